#pragma once
// The game as it starts (the shipped content on the manual clock, its saved data in a folder of
// its own), with a finger to tap its interface, and the sound and haptics it plays recorded.
#include "app/flow/GameSceneFixture.h"

#include "engine/audio/RecordingAudioDevice.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/RectTransform.h"

#include <string>
#include <typeinfo>
#include <vector>

namespace TestSupport {

class ScreensTest : public GameSceneTest {
protected:
    // The serialised field of a component, as content sets it.
    template <class V> static V& FieldOf(Engine::Object& component, const char* name) {
        const Engine::FieldInfo* field = component.GetType().FindField(name);
        if (!field) throw std::logic_error(component.GetType().fullName + " has no field " + name);
        if (field->type != typeid(V)) throw std::logic_error(std::string(name) + " is of another type");
        return *static_cast<V*>(field->address(dynamic_cast<void*>(&component)));
    }
    // The screen point at the centre of an interface element.
    static Engine::Vector2 CentreOf(const Engine::Component& element) {
        const auto* rect = dynamic_cast<const Engine::RectTransform*>(&element.transform());
        const auto corners = rect->GetWorldCorners();
        return Engine::Vector2(corners[0] + corners[2]) * 0.5f;
    }
    void Touch(Engine::InputEvent::Kind kind, Engine::Vector2 at) {
        finger.Push(Engine::InputEvent::Pointer(kind, 0, at));
        runtime.Step();
    }
    // A press and a release on the element's centre, one frame apart.
    void Tap(const Engine::Component& element) {
        const Engine::Vector2 at = CentreOf(element);
        Touch(Engine::InputEvent::Kind::PointerDown, at);
        Touch(Engine::InputEvent::Kind::PointerUp, at);
    }
    void Run(double seconds) { runtime.RunFrames(static_cast<int>(seconds / runtime.FrameDuration() + 0.5)); }
    // The clips started since the test began, by name.
    std::vector<std::string> Sounds() const {
        std::vector<std::string> names;
        for (const auto& start : audio.Starts())
            names.push_back(start.clip);
        return names;
    }

    Engine::RecordingAudioDevice audio;
    Engine::InputSystem finger;
};

} // namespace TestSupport
