// The camera manager's fit to the screen's shape, the billboards and look-at behaviours, and the
// virtual camera's axis lock.
#include "framework/FrameworkFixture.h"

#include "app/AppManagers/MCamera.h"
#include "app/Camera/CBillboard.h"
#include "app/Camera/LookAtCameraYOnly.h"
#include "app/Camera/VirtualCameraAxisLock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Screen.h"
#include "framework/common/Managers.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using Quarvin::Ostrand::AppManagers::MCamera;
using Selvane::Common::ManagersCore::Managers;

// Puts an orthographic camera of size 10, tagged as the main one, in place before each test, so
// that any other size seen later comes from the code under test.
class CameraRig : public TestSupport::FrameworkTest {
protected:
    CameraRig() {
        Engine::GameObject* go = Engine::GameObject::Create("Main Camera");
        go->tag("MainCamera");
        camera = go->AddComponent<Engine::Camera>();
        camera->orthographic(true);
        camera->orthographicSize(10);
    }
    // The resolution is shared by the whole process, so the size a test sets is undone here;
    // otherwise it would leak into the next test.
    ~CameraRig() override { Engine::Screen::SetResolution(width, height); }

    MCamera* StartManager(Engine::Camera* mainCamera, bool fit) {
        return Spawn<MCamera>("MCamera", [&](MCamera& manager) {
            // The fields are set by name through the type information. `address` gives an untyped
            // pointer, so each cast has to name exactly the type the field is declared with; the
            // compiler cannot check it.
            const Engine::TypeInfo& type = MCamera::StaticType();
            *static_cast<Engine::Ref<Engine::Camera>*>(type.FindField("_mainCamera")->address(&manager)) =
                mainCamera;
            *static_cast<bool*>(type.FindField("_applyReferenceOrthographicSize")->address(&manager)) = fit;
        });
    }

    // These initialisers run while the fixture is being constructed, before a test body can change
    // the resolution, so they hold the values to restore.
    const int width = Engine::Screen::width(), height = Engine::Screen::height();
    Engine::Camera* camera = nullptr;
};

// A screen, whether the fit is on, and the orthographic size expected afterwards from a start of
// 10.
struct FitCase {
    int width, height;
    bool fit;
    float size;
};
class OrthographicFit : public CameraRig, public ::testing::WithParamInterface<FitCase> {};
TEST_P(OrthographicFit, KeepsTheReferenceWidthOnAnyScreen) {
    // The screen's shape is set before the manager starts, because the test reads the fitted size
    // without stepping a frame.
    Engine::Screen::SetResolution(GetParam().width, GetParam().height);
    MCamera* manager = StartManager(camera, GetParam().fit);
    EXPECT_EQ(Managers::Resolve<MCamera>(), manager);
    EXPECT_FLOAT_EQ(camera->orthographicSize(), GetParam().size);
    EXPECT_EQ(manager->MainCamera(), camera);
    EXPECT_EQ(manager->CamT(), &camera->transform());
}
// The size is half the visible height, and the reference shape is 1080 by 1920. At 1080 by 2400
// the size becomes 10 * (2400 / 1080) / (1920 / 1080) = 12.5, and the visible half width stays
// 12.5 * 1080 / 2400 = 5.625, as at the reference. The 540 by 960 case shows that the shape counts
// and not the number of pixels; the last case leaves the size alone with the fit off.
INSTANTIATE_TEST_SUITE_P(Screens, OrthographicFit,
                         ::testing::Values(FitCase{1080, 2400, true, 12.5f}, FitCase{1080, 1920, true, 10.0f},
                                           FitCase{1440, 1920, true, 7.5f}, FitCase{540, 960, true, 10.0f},
                                           FitCase{1080, 2400, false, 10.0f}));

TEST_F(CameraRig, WithoutACameraTheManagerSaysSoAndStaysOutOfTheRegistry) {
    StartManager(nullptr, true);
    EXPECT_EQ(log.Messages(Engine::LogType::Error),
              (std::vector<std::string>{"[CameraManager]: Main camera is not stated"}));
    EXPECT_EQ(Managers::Resolve<MCamera>(), nullptr);
}

class Billboard : public CameraRig {
protected:
    // The camera looks down at the origin at 45 degrees, so a billboard that merely turned about
    // the vertical axis would fail the facing check.
    Billboard() {
        camera->transform().position({0, 10, -10});
        camera->transform().LookAt(Engine::Vector3(0, 0, 0));
        parent = Engine::GameObject::Create("Tank");
    }
    CBillboard* Make(bool flip) {
        Engine::GameObject* bar = Engine::GameObject::Create("Bar", &parent->transform());
        // The object is inactive while the component is added and its flag set, so the flag
        // already has its value when the object is activated.
        bar->SetActive(false);
        bar->transform().localScale({2, 1, 1});
        auto* billboard = bar->AddComponent<CBillboard>();
        billboard->_flipTransform = flip;
        bar->SetActive(true);
        return billboard;
    }
    // Whether the object faces away from the camera's view, its up along the camera's up.
    void ExpectFacing(const Engine::Transform& t) {
        // For unit vectors a dot product of 1 means the same direction. Forward alone would leave
        // a roll about the view axis unnoticed, so up is compared as well.
        const Engine::Vector3 back = camera->transform().rotation() * Engine::Vector3(0, 0, -1);
        const Engine::Vector3 up = camera->transform().up();
        EXPECT_NEAR(glm::dot(t.forward(), back), 1.0f, 1e-4f);
        EXPECT_NEAR(glm::dot(t.up(), up), 1.0f, 1e-4f);
    }
    Engine::GameObject* parent = nullptr;
};

TEST_F(Billboard, FacesTheCameraEveryLateFrameAndAgainAfterBeingReused) {
    CBillboard* billboard = Make(false);
    runtime.Step();
    runtime.Step();
    ExpectFacing(billboard->transform());
    billboard->gameObject().SetActive(false);
    // A wrong rotation is given while the object is off, so the second check cannot pass on the
    // facing left from before.
    billboard->transform().rotation(Engine::Quaternions::Euler(0, 90, 0));
    billboard->gameObject().SetActive(true);
    runtime.Step();
    runtime.Step();
    ExpectFacing(billboard->transform());
}

// `xScale` is the expected width after the billboard has run; Make starts it at 2, so -2 means
// mirrored.
struct FlipCase {
    Engine::Vector3 parentRotation;
    float xScale;
};
class BillboardFlip : public Billboard, public ::testing::WithParamInterface<FlipCase> {};
TEST_P(BillboardFlip, MirrorsItsWidthByWhereItsParentFaces) {
    // The parent is turned before the billboard is made, so the billboard meets the final
    // direction from its first frame.
    parent->transform().eulerAngles(GetParam().parentRotation);
    CBillboard* billboard = Make(true);
    runtime.Step();
    runtime.Step();
    EXPECT_FLOAT_EQ(billboard->transform().localScale().x, GetParam().xScale);
    EXPECT_FLOAT_EQ(billboard->_vScale.x, GetParam().xScale);
}
// A pitch of -30 keeps the width at 2, while 0 and 30 both mirror it, so a level parent falls on
// the mirrored side.
INSTANTIATE_TEST_SUITE_P(ParentForward, BillboardFlip,
                         ::testing::Values(FlipCase{{-30, 0, 0}, 2.0f}, FlipCase{{0, 0, 0}, -2.0f},
                                           FlipCase{{30, 0, 0}, -2.0f}));

TEST_F(CameraRig, LookingAtTheCameraAboutTheVerticalAxisOnly) {
    // The camera is as far above as it is to the side. Full aiming would tilt the object, so x and
    // z angles of 0 show that the height is ignored, and the offset along x alone gives the 90
    // degrees about y.
    camera->transform().position({10, 10, 0});
    auto* look = Spawn<Quarvin::Ostrand::LookAtCameraYOnly>("Coin");
    runtime.Step();
    const Engine::Vector3 angles = look->transform().localEulerAngles();
    EXPECT_NEAR(angles.x, 0, 1e-3f);
    EXPECT_NEAR(angles.z, 0, 1e-3f);
    EXPECT_NEAR(angles.y, 90, 1e-3f) << "turned toward the camera's side";
}

TEST_F(CameraRig, TheAxisLockPinsTheVirtualCamerasXWhileEnabled) {
    Engine::GameObject* target = Engine::GameObject::Create("Column");
    target->transform().position({3, 0, 20});
    Engine::GameObject* rig = Engine::GameObject::Create("PlayerCam");
    auto* vcam = rig->AddComponent<Engine::VirtualCamera>();
    vcam->follow = &target->transform();
    vcam->followOffset = {0, 9, -9};
    auto* lock = rig->AddComponent<VirtualCameraAxisLock>();
    // Follow target plus offset is (3 + 0, 0 + 9, 20 - 9). The lock replaces the x of 3 with 0 and
    // leaves z at 11.
    EXPECT_FLOAT_EQ(vcam->State(0).position.x, 0);
    EXPECT_FLOAT_EQ(vcam->State(0).position.z, 11);
    // The lock stays attached and is merely disabled, after which x follows the target again at 3.
    lock->enabled(false);
    EXPECT_FLOAT_EQ(vcam->State(0).position.x, 3);
}

} // namespace
