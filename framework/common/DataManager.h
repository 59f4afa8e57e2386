#pragma once
// The base of a manager whose state lives in the preferences store (MData : DataManager<MData>).
// It reads with a default for a missing key, writes without flushing, and binds a reactive
// property to a key: the property starts from the stored value (or the default, which is then
// stored at once) and every later change is written within the call that makes it.
//
// Stored forms: int and float as themselves (a stored int reads as a float too), bool as 1 or 0
// (any non-zero int reads true), string as itself, a record as its compact JSON text.
// A key that holds a value of another kind is bad saved data: its binding starts from the default
// with one warning and leaves the stored value alone until the property changes.
// Bindings live in LifetimeDisposables, so disabling the manager ends them and enabling it binds
// again from the store. Main thread only.
#include "engine/assets/Json.h"
#include "engine/core/Log.h"
#include "engine/rx/ReactiveProperty.h"
#include "framework/common/Manager.h"

#include <string>
#include <string_view>

namespace Selvane::Common::Modules::Data {

namespace Prefs {
// Reads of a stored key; `wrongKind` tells that the key holds a value of another kind.
int ReadInt(std::string_view key, int noKeyValue, bool& wrongKind);
float ReadFloat(std::string_view key, float noKeyValue, bool& wrongKind);
std::string ReadString(std::string_view key, std::string_view noKeyValue, bool& wrongKind);
// The warning for a key of the wrong kind.
void ReportWrongKind(std::string_view key, std::string_view expected);
// The error for a serialised value that is empty or does not read as the record.
void ReportBadSerialized(std::string_view key, const std::string& problem);
} // namespace Prefs

template <class T> class DataManager : public ManagersCore::Manager<T> {
    ENGINE_TYPE(DataManager<T>, ManagersCore::Manager<T>)
public:
    // Deletes every key of the store, not only this manager's; the properties keep their values.
    void ResetData();
    // Writes the store to disk now.
    void SaveData();

protected:
    DataManager() = default;

    // ---- Reads: the stored value, or the default when the key is missing or holds another kind.
    int GetIntFromPrefs(std::string_view prefKey, int noKeyValue);
    float GetFloatFromPrefs(std::string_view prefKey, float noKeyValue);
    bool GetBoolFromPrefs(std::string_view prefKey, bool noKeyValue);
    std::string GetStringFromPrefs(std::string_view prefKey, std::string_view noKeyResult);
    // A missing key gives the default silently; an empty or unreadable text logs
    // [DataManager]: couldn't get correct data for serializable from key "KEY" and gives the default.
    template <class U> U GetSerializedFromPrefs(std::string_view prefKey, U noKeyResult);

    // ---- Writes: one key each, none flushes.
    void SetIntToPrefs(std::string_view prefKey, int setValue);
    void SetFloatToPrefs(std::string_view prefKey, float setValue);
    void SetBoolToPrefs(std::string_view prefKey, bool setValue);
    void SetStringToPrefs(std::string_view prefKey, std::string_view setValue);
    template <class U> void SetSerializableToPrefs(std::string_view prefKey, const U& setValue);

    // ---- Bindings, made in ManagerInitialization: see the file comment. With saveOnChange every
    // write is flushed too.
    void BindIntRP(Engine::ReactiveProperty<int>& reactiveProperty, std::string prefKey, int noKeyValue,
                   bool saveOnChange);
    void BindFloatRP(Engine::ReactiveProperty<float>& reactiveProperty, std::string prefKey, float noKeyValue,
                     bool saveOnChange);
    void BindBoolRP(Engine::ReactiveProperty<bool>& reactiveProperty, std::string prefKey, bool noKeyValue,
                    bool saveOnChange);
    void BindStringRP(Engine::ReactiveProperty<std::string>& reactiveProperty, std::string prefKey,
                      std::string noKeyValue, bool saveOnChange);

private:
    // Sets the property from the store, then writes each value it takes; the loaded value is
    // written back at once unless the key held another kind.
    template <class V, class Write>
    void Bind(Engine::ReactiveProperty<V>& property, V loaded, bool wrongKind, bool saveOnChange,
              Write write);
};

} // namespace Selvane::Common::Modules::Data

#include "framework/common/detail/DataManager.inl"
