#pragma once
// Where a finger taps an active button of the interface: the middle of its rectangle, in screen
// pixels from the bottom-left (a failure and (-1, -1) when no such button is active).
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <string>

namespace TestSupport {

inline Engine::Vector2 ButtonCentre(const std::string& name) {
    const Engine::GameObject* button = Engine::GameObject::Find(name);
    if (!button) {
        ADD_FAILURE() << "no active button " << name;
        return {-1, -1};
    }
    const auto corners = button->GetComponent<Engine::RectTransform>()->GetWorldCorners();
    return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
}

} // namespace TestSupport
