#pragma once
// Forward declarations of the device services' types.
namespace Engine {
class HapticsDevice;
class RecordingHaptics;
class BootClock;
class UrlOpener;
class AnalyticsClient;
class HttpRequest;
class HttpClient;
} // namespace Engine
