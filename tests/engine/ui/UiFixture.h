#pragma once
// A small interface built in the test: a runtime, a screen of a known size and helpers that make
// canvases and elements with explicit placement.
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <string>

class UiTest : public ::testing::Test {
protected:
    UiTest() { Engine::Screen::SetResolution(1080, 1920); }

    // A root overlay canvas (scale 1: units are pixels) with the given sorting order.
    Engine::Canvas& MakeCanvas(const std::string& name, int sortingOrder = 0) {
        auto* canvas = Engine::GameObject::Create(name)->AddComponent<Engine::Canvas>();
        canvas->sortingOrder(sortingOrder);
        return *canvas;
    }

    // An element under `parent` with fixed anchors at the parent's lower-left corner, its pivot
    // there too, placed at `position` with `size`.
    template <class T = Engine::RectTransform>
    T& MakeAt(const std::string& name, Engine::Transform& parent, Engine::Vector2 position,
              Engine::Vector2 size) {
        Engine::GameObject* object = Engine::GameObject::Create(name, &parent);
        auto* rect = object->AddComponent<Engine::RectTransform>();
        rect->anchorMin(Engine::Vector2(0));
        rect->anchorMax(Engine::Vector2(0));
        rect->pivot(Engine::Vector2(0));
        rect->sizeDelta(size);
        rect->anchoredPosition(position);
        if constexpr (std::is_same_v<T, Engine::RectTransform>)
            return *rect;
        else
            return *object->AddComponent<T>();
    }

    Engine::Runtime runtime;
};
