#pragma once
// Which groups of the developers' cheat menu are unfolded; without a stored asset only "root" is.
#include "framework/studio/ScriptableSingleton.h"

#include <string>
#include <vector>

class CheatFoldouts final : public ScriptableSingleton<CheatFoldouts> {
    ENGINE_TYPE(CheatFoldouts, ScriptableSingleton<CheatFoldouts>)
public:
    static void Describe(Engine::TypeBuilder<CheatFoldouts>& type) {
        type.Field("unfolded", &CheatFoldouts::unfolded);
    }

    CheatFoldouts() = default;

    std::vector<std::string> unfolded;

protected:
    void OnCreate() override { unfolded = {"root"}; }
};
