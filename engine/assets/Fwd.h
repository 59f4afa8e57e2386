#pragma once
// Forward declarations of the assets module's types.
namespace Engine {
class AssetError;
class AsyncOperation;
template <class T> class ResourceRequest;
class ReadContext;
class Repointer;
struct ValueConverter;
struct FieldBinding;
class ScriptableObject;
class PreferencesStore;
} // namespace Engine
