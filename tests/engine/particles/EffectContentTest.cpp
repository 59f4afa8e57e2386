/*
 * Reads effect components from JSON text and checks the resulting fields. Each test adds a
 * component to a fresh object, and Read fills it through a ReadContext using the component's own
 * type description. Bad content surfaces as an AssetError that names the asset and the field.
 */
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/TrailRenderer.h"

#include "engine/assets/AssetError.h"
#include "engine/assets/Serialization.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

#include <gtest/gtest.h>

namespace {

using Engine::Json;
using Engine::ParticleSystem;
using Engine::ReadContext;

class EffectContent : public ::testing::Test {
protected:
    // The path labels the content in error messages, while the JSON itself comes from text. The
    // address and T::StaticType() must describe the same object, which the template ensures by
    // taking both from T.
    template <class T> void Read(T& component, const char* text) {
        ReadContext context("Prefabs/FX_Hit.json", ReadContext::UnknownKeys::Refuse);
        context.ReadFields(Json::parse(text), &component, T::StaticType());
    }
    Engine::Runtime runtime;
    // Created after the runtime, which is declared first. The test holds a plain pointer and
    // doesn't delete the object.
    Engine::GameObject* fx = Engine::GameObject::Create("FX_Hit");
};

TEST_F(EffectContent, ParticleSystemReadsEveryModuleWithRangesAsConstantsOrBothEnds) {
    auto* ps = fx->AddComponent<ParticleSystem>();
    Read(*ps, R"({
        "main": {"duration": 0.6, "looping": false, "startLifetime": {"min": 0.2, "max": 0.4}, "startSpeed": 3,
                 "startColor": "#FF8000", "simulationSpace": "World", "gravityModifier": 0.5},
        "emission": {"rateOverTime": 0, "bursts": [{"time": 0, "count": 12}]},
        "shape": {"shape": "Sphere", "radius": 0.3},
        "colorOverLifetime": {"enabled": true,
                              "color": {"colorKeys": [{"time": 0, "color": [1, 1, 1]}], "alphaKeys": [{"time": 1, "alpha": 0}]}},
        "randomSeed": 7
    })");
    EXPECT_EQ(ps->main.duration, 0.6f);
    EXPECT_FALSE(ps->main.looping);
    EXPECT_EQ(ps->main.startLifetime.min, 0.2f);
    EXPECT_EQ(ps->main.startLifetime.max, 0.4f);
    // A single number fills both ends of a range, so 3 gives min 3 and max 3.
    EXPECT_EQ(ps->main.startSpeed.min, 3);
    EXPECT_EQ(ps->main.startSpeed.max, 3);
    // Hex pairs are divided by 255: 80 is 128, giving 128 / 255. Without an alpha pair the colour
    // is opaque.
    EXPECT_EQ(ps->main.startColor.max, (Engine::Color{1, 128.0f / 255, 0, 1}));
    EXPECT_EQ(ps->main.simulationSpace, Engine::ParticleSimulationSpace::World);
    ASSERT_EQ(ps->emission.bursts.size(), 1u);
    EXPECT_EQ(ps->emission.bursts[0].count, 12);
    EXPECT_EQ(ps->shape.shape, Engine::ParticleShape::Sphere);
    EXPECT_TRUE(ps->colorOverLifetime.enabled);
    EXPECT_EQ(ps->randomSeed, 7u);
}

TEST_F(EffectContent, RefusesAMistypedRangeNamingThePlace) {
    auto* ps = fx->AddComponent<ParticleSystem>();
    try {
        // An object range needs both ends, so min without max must be refused and not filled in.
        Read(*ps, R"({"main": {"startSize": {"min": 1}}})");
        FAIL() << "a range without its max was accepted";
    } catch (const Engine::AssetError& e) {
        EXPECT_NE(std::string(e.what()).find("Prefabs/FX_Hit.json"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("startSize"), std::string::npos) << e.what();
    }
}

TEST_F(EffectContent, TrailReadsItsGradientAndTimes) {
    auto* trail = fx->AddComponent<Engine::TrailRenderer>();
    Read(*trail, R"({"time": 0.3, "startWidth": 0.2, "endWidth": 0,
                     "colorGradient": {"colorKeys": [{"time": 0, "color": [0, 1, 0]}], "alphaKeys": [{"time": 0, "alpha": 1}]}})");
    EXPECT_EQ(trail->time, 0.3f);
    EXPECT_EQ(trail->startWidth, 0.2f);
    // With one colour key and one alpha key, both at time 0, the gradient holds their values at
    // later times too.
    EXPECT_EQ(trail->colorGradient.Evaluate(0.5f), (Engine::Color{0, 1, 0, 1}));
}

} // namespace
