#pragma once
// The local notification's settings, held for the module that would schedule it: when (`hours`
// after leaving, again and again with `isCyclic`, `minutesDev` in developer builds), the
// preference key, the title and body texts, the identifiers per platform and the Android
// channel's name and description. Nothing runs: no notification is scheduled.
#include "engine/core/Component.h"
#include "engine/rx/CompositeDisposable.h"

#include <string>

namespace Selvane::Common::Modules::Notifications {

class MobileNotification final : public Engine::Behaviour {
    ENGINE_TYPE(MobileNotification, Engine::Behaviour)
public:
    MobileNotification() = default;
    static void Describe(Engine::TypeBuilder<MobileNotification>& type) {
        type.Field("hours", &MobileNotification::hours)
            .Field("isCyclic", &MobileNotification::isCyclic)
            .Field("minutesDev", &MobileNotification::minutesDev)
            .Field("ANDROID_PREFS_KEY", &MobileNotification::ANDROID_PREFS_KEY)
            .Field("TITLE_TEXT", &MobileNotification::TITLE_TEXT)
            .Field("BODY_TEXT", &MobileNotification::BODY_TEXT)
            .Field("IosIdentifier", &MobileNotification::IosIdentifier)
            .Field("AndroidIdentifier", &MobileNotification::AndroidIdentifier)
            .Field("AndroidNotificationChannelName", &MobileNotification::AndroidNotificationChannelName)
            .Field("AndroidNotificationChannelDescription",
                   &MobileNotification::AndroidNotificationChannelDescription);
    }

    int hours = 0;
    bool isCyclic = false;
    int minutesDev = 0;
    std::string ANDROID_PREFS_KEY;
    std::string TITLE_TEXT;
    std::string BODY_TEXT;
    std::string IosIdentifier;
    std::string AndroidIdentifier;
    std::string AndroidNotificationChannelName;
    std::string AndroidNotificationChannelDescription;

private:
    Engine::CompositeDisposable _lifetimeDisposables;
    bool _canScheduleNotification = false;
};

} // namespace Selvane::Common::Modules::Notifications
