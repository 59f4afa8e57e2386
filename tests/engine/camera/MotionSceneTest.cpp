// The motion modules together, as a level uses them: a column carried along its path with a
// bobbing body and an exhaust effect, watched by a virtual camera through the main camera.
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/spline/SplineFollower.h"
#include "engine/tween/Tweens.h"

#include <gtest/gtest.h>

namespace {

using Engine::GameObject;
using Engine::Vector3;
namespace Tweens = Engine::Tweens;

class MotionScene : public ::testing::Test {
protected:
    MotionScene() {
        runtime.FrameDuration(0.125);
        auto* path = GameObject::Create("path")->AddComponent<Engine::SplinePath>();
        path->SetPoints({{0, 0, 0}, {0, 0, 20}, {0, 0, 40}});
        column = GameObject::Create("column");
        auto* follower = column->AddComponent<Engine::SplineFollower>();
        follower->spline = path;
        follower->followSpeed = 8;
        body = &GameObject::Create("body", &column->transform())->transform();
        Tweens::BlendableLocalMoveBy(*body, {0, 0.5f, 0}, 0.5f)
            .SetEase(Engine::Ease::Linear)
            .SetLoops(-1, Engine::LoopType::Yoyo);
        GameObject* exhaust = GameObject::Create("exhaust", &column->transform());
        exhaust->SetActive(false);
        fx = exhaust->AddComponent<Engine::ParticleSystem>();
        fx->main.simulationSpace = Engine::ParticleSimulationSpace::World;
        fx->main.startLifetime = 0.5f;
        fx->main.startSpeed = 0;
        fx->shape.radius = 0;
        fx->emission.rateOverTime = 16;
        exhaust->SetActive(true);
        auto* cam = GameObject::Create("player cam")->AddComponent<Engine::VirtualCamera>();
        cam->follow = &column->transform();
        cam->lookAt = &column->transform();
        cam->followOffset = {0, 6, -8};
        brain = GameObject::Create("Main Camera")->AddComponent<Engine::CameraBrain>();
    }
    Engine::Runtime runtime;
    GameObject* column;
    Engine::Transform* body;
    Engine::ParticleSystem* fx;
    Engine::CameraBrain* brain;
};

TEST_F(MotionScene, TwoMomentsDifferWhereTheyShould) {
    runtime.RunFor(1);
    const Vector3 view1 = brain->transform().position();
    const Vector3 forward1 = brain->transform().forward();
    const float bob1 = body->localPosition().y;
    const int particles1 = fx->particleCount();
    runtime.RunFor(1.25);

    // The column drove 10 units along the path and the camera kept its distance.
    EXPECT_NEAR(column->transform().position().z, 18, 1e-3);
    EXPECT_NEAR(brain->transform().position().z - view1.z, 10, 1e-3);
    EXPECT_NEAR(brain->transform().position().y, view1.y, 1e-4);
    // It still looks down at the column, from the same angle.
    EXPECT_NEAR(glm::length(brain->transform().forward() - forward1), 0, 1e-4);
    EXPECT_LT(forward1.y, 0);
    // The body bobs on its own: up at 1 s, half way down a quarter second later.
    EXPECT_FLOAT_EQ(bob1, 0);
    EXPECT_FLOAT_EQ(body->localPosition().y, 0.25f);
    // The exhaust keeps eight particles alive, left behind in the world as the column moves.
    EXPECT_EQ(particles1, 8);
    EXPECT_EQ(fx->particleCount(), 8);
    for (const Engine::Particle& p : fx->Particles())
        EXPECT_LE(p.position.z, column->transform().position().z);
}

} // namespace
