/*
 * Loads templates, config assets and files of a registered kind through Resources, and compares
 * the result with the expected objects or with the exact text of the AssetError. A test sets the
 * resource root and has a live Runtime before it loads, because loaded templates belong to that
 * runtime. Loads at once return directly, while asynchronous ones finish during runtime.Step(),
 * whether a callback, a plain coroutine or a Task waits for them. The resource root and the Probe
 * journal are shared between tests, so the fixtures set or clear what they rely on. Later tests
 * cover files that cannot be read or are nested too deeply.
 */
#include "TestFiles.h"
#include "TestObjects.h"
#include "TestTypes.h"

#include "engine/assets/AssetError.h"
#include "engine/assets/Resources.h"
#include "engine/async/Task.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

#include <gtest/gtest.h>

#include <coroutine>
#include <fstream>
#include <sstream>

using AssetsTest::Barrel;
using AssetsTest::Kind;
using AssetsTest::Probe;
using AssetsTest::TurretConfig;
using Engine::GameObject;
namespace Resources = Engine::Resources;
namespace fs = std::filesystem;

namespace {

using TestObjects::CountAllObjects;

// The runtime is a member, so it exists before the constructor body runs. The journal outlives a
// single test, and clearing it here lets a test demand that it is empty.
class ResourcesTest : public ::testing::Test {
protected:
    ResourcesTest() {
        Resources::Root(TANKMERGE_ASSET_FIXTURES);
        Probe::Journal().clear();
    }
    Engine::Runtime runtime;
};

TEST_F(ResourcesTest, TemplateLoadsOnceOutsideEveryScene) {
    GameObject* turret = Resources::Load<GameObject>("Prefabs/Turret");
    ASSERT_NE(turret, nullptr);
    // The same pointer comes back, so a second load hands out the template already in memory and
    // does not build another. Whoever changes a loaded template changes it for later callers too.
    EXPECT_EQ(Resources::Load<GameObject>("Prefabs/Turret"), turret);
    // The template keeps the active flag from its file but does not count as active in a
    // hierarchy, and neither search below finds it.
    EXPECT_FALSE(turret->activeInHierarchy());
    EXPECT_TRUE(turret->activeSelf());
    EXPECT_EQ(GameObject::FindObjectOfType<Probe>(), nullptr);
    EXPECT_EQ(GameObject::Find("Turret"), nullptr);
    EXPECT_TRUE(Probe::Journal().empty()) << "a template never runs a hook";

    // Asking for a component type looks at the root object alone: the Probe is on the root, while
    // the Barrel sits on a child and gives null. A type that does not fit and a file that does not
    // exist also give null, not an error.
    EXPECT_EQ(Resources::Load<Probe>("Prefabs/Turret"), turret->GetComponent<Probe>());
    EXPECT_EQ(Resources::Load<Barrel>("Prefabs/Turret"), nullptr) << "the root has no Barrel";
    EXPECT_EQ(Resources::Load<TurretConfig>("Prefabs/Turret"), nullptr);
    EXPECT_EQ(Resources::Load<GameObject>("Prefabs/Nothing"), nullptr);
}

TEST_F(ResourcesTest, ObjectsOfATemplateCarryWhatTheFileSays) {
    GameObject* turret = Resources::Load<GameObject>("Prefabs/Turret");
    ASSERT_NE(turret, nullptr);
    EXPECT_EQ(turret->tag(), "Enemy");
    EXPECT_EQ(turret->layer(), 3);
    const Engine::Transform& t = turret->transform();
    EXPECT_EQ(t.localPosition(), Engine::Vector3(1, 2, 3));
    // Rotations are compared by the angle between them, since rounding makes the components differ
    // slightly and a quaternion and its negative are the same turn.
    EXPECT_NEAR(Engine::Quaternions::Angle(t.localRotation(), Engine::Quaternions::Euler(0, 90, 0)), 0.0f,
                1e-3f);
    EXPECT_EQ(t.localScale(), Engine::Vector3(2));

    Engine::Transform* muzzle = t.Find("Barrel/Muzzle");
    GameObject& spare = t.Find("Spare")->gameObject();
    auto* barrel = t.Find("Barrel")->gameObject().GetComponent<Barrel>();
    ASSERT_NE(muzzle, nullptr);
    ASSERT_NE(barrel, nullptr);
    // References written in the file must end up as pointers to the objects of this very template,
    // so identity is compared, not content. They may lead to a child, a sibling's component or
    // back up to the root, as points[0] does.
    EXPECT_EQ(barrel->muzzle, muzzle);
    EXPECT_EQ(barrel->twin, spare.GetComponent<Barrel>());
    ASSERT_EQ(barrel->points.size(), 2u);
    EXPECT_EQ(barrel->points[0], &t);
    EXPECT_EQ(barrel->points[1], muzzle);
    // A reference to another file goes through the same store as a direct load, so both give one
    // shared config.
    EXPECT_EQ(barrel->config, Resources::Load<TurretConfig>("Configs/TurretConfig"));
    EXPECT_FLOAT_EQ(barrel->heat, 0.5f);
    EXPECT_EQ(barrel->charges.Value(), 2);
    EXPECT_EQ(turret->GetComponent<Probe>()->target, muzzle);
    // The spare object is inactive and its Barrel disabled, yet the twin reference above still
    // found it: resolving references does not depend on either state.
    EXPECT_FALSE(spare.activeSelf());
    EXPECT_FALSE(spare.GetComponent<Barrel>()->enabled());
    EXPECT_EQ(spare.GetComponent<Probe>()->label, "spare");
}

TEST_F(ResourcesTest, ConfigAssetReadsEveryKindOfValue) {
    TurretConfig* config = Resources::Load<TurretConfig>("Configs/TurretConfig");
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->Name(), "TurretConfig");
    EXPECT_EQ(config->count, 3);
    EXPECT_FLOAT_EQ(config->speed, 2.5f);
    EXPECT_DOUBLE_EQ(config->precise, 0.125);
    EXPECT_TRUE(config->armed);
    EXPECT_EQ(config->title, "Heavy");
    EXPECT_EQ(config->offset, Engine::Vector2(1, 2));
    EXPECT_EQ(config->aim, Engine::Vector3(0, 1, 0));
    EXPECT_NEAR(Engine::Quaternions::Angle(config->turn, Engine::Quaternions::Euler(0, 90, 0)), 0.0f, 1e-3f);
    // Channels of eight bits are divided by 255, so 128 becomes about 0.502 and an expected value
    // of 0.5 would not match.
    EXPECT_EQ(config->tint, (Engine::Color{1, 128 / 255.0f, 0, 128 / 255.0f}));
    EXPECT_EQ(config->kind, Kind::aoe);
    EXPECT_EQ(config->ease, Engine::Ease::OutBack);
    EXPECT_EQ(config->levels, (std::vector<int>{1, 2, 3}));
    ASSERT_EQ(config->stats.size(), 2u);
    EXPECT_EQ(config->stats[1], (AssetsTest::Stats{Kind::aoe, 2, 6.5f}));
    EXPECT_EQ(config->best, (AssetsTest::Stats{Kind::aoe, 9, 0}));
    EXPECT_EQ(config->bonus, (std::map<Kind, float>{{Kind::ot, 1.5f}, {Kind::aoe, 2.0f}}));
    EXPECT_EQ(config->named.at("boss").lvl, 5);
    EXPECT_FLOAT_EQ(config->curve.Evaluate(0), 1);
    EXPECT_FLOAT_EQ(config->curve.Evaluate(4), 9);
    EXPECT_FLOAT_EQ(config->curve.Evaluate(40), 9) << "past its last key a curve holds its end value";
    EXPECT_FLOAT_EQ(config->curve.Keys()[1].inTangent, 2);
    const Engine::Color half = config->fade.Evaluate(0.5f);
    EXPECT_FLOAT_EQ(half.r, 0.5f);
    EXPECT_FLOAT_EQ(half.b, 0.5f);
    EXPECT_FLOAT_EQ(half.a, 0.5f);
    EXPECT_EQ(config->startLevel.Value(), 4);
    // The reference is tested first because the lines below go through it to the prefab's
    // transform.
    ASSERT_TRUE(config->prefab);
    EXPECT_EQ(config->prefab.Get(), Resources::Load<GameObject>("Prefabs/Shell"));
    EXPECT_EQ(config->prefab->transform().localScale(), Engine::Vector3(0.5f));
}

// The paths fail in turn for a step to the parent, a leading slash, an empty name between slashes,
// a "." step, a backslash, no text at all and a drive colon. They throw, whereas a well-formed
// path with no file behind it gives null.
TEST_F(ResourcesTest, PathsThatAreNotPlainAreRefused) {
    for (const char* path : {"../Configs/TurretConfig", "/etc/passwd", "Prefabs//Turret", "Prefabs/./Turret",
                             "Prefabs\\Turret", "", "C:/Turret"})
        EXPECT_THROW(Resources::Load<GameObject>(path), Engine::AssetError) << path;
}

// The path is written as for Load, without an extension. The message is the whole error text, so
// rewording an error means changing its case here.
struct Broken {
    const char* path;
    const char* message;
};

class BrokenAssets : public ResourcesTest, public ::testing::WithParamInterface<Broken> {};

TEST_P(BrokenAssets, AreRefusedWithOneClearErrorAndLeaveNothing) {
    // The first template load adds a holder object that stays. Loading a good template before
    // counting keeps that holder out of the difference; otherwise the count after the refused load
    // could be higher with nothing left over from it.
    ASSERT_NE(Resources::Load<GameObject>("Prefabs/Shell"), nullptr); // templates have their holder already
    const int before = CountAllObjects(runtime);
    try {
        // The base type is requested so that one test body can serve templates and config assets
        // alike.
        Resources::Load<Engine::Object>(GetParam().path);
        FAIL() << "accepted " << GetParam().path;
    } catch (const Engine::AssetError& e) {
        EXPECT_EQ(std::string(e.what()), GetParam().message);
    }
    EXPECT_EQ(CountAllObjects(runtime), before) << "nothing half-loaded stays";
    EXPECT_TRUE(Probe::Journal().empty());
}

// An error reads as file, JSON path, what was expected and what was found. When the fault lies in
// a referenced file, that file comes first and the referring one is added in brackets. Loading
// LoopA, for example, starts LoopB, whose target leads back to LoopA while that is still being
// read, so LoopB is named first. BadEnum appears twice: loaded directly, and through
// BrokenReference, where the same text gains the bracketed part.
INSTANTIATE_TEST_SUITE_P(
    Fixtures, BrokenAssets,
    ::testing::Values(
        Broken{"Broken/NotJson",
               "fixtures/Broken/NotJson.json: not JSON: parse error at line 1, column 30: syntax error while "
               "parsing object key - unexpected ','; expected string literal"},
        Broken{
            "Broken/NotAsset",
            "fixtures/Broken/NotAsset.json: /: expected an object with \"objects\" (a template) or \"class\" "
            "(a config asset), got [1,2,3]"},
        Broken{"Broken/UnknownMember",
               "fixtures/Broken/UnknownMember.json: /objects/0/position: unknown member \"position\" "
               "(expected name, active, layer, tag, transform, components, children)"},
        Broken{"Broken/UnknownClass",
               "fixtures/Broken/UnknownClass.json: /objects/0/components/0/class: expected the name of a "
               "registered class, got \"AssetsTest.Nope\""},
        Broken{"Broken/UnknownField",
               "fixtures/Broken/UnknownField.json: /objects/0/components/0/hot: Barrel has no field \"hot\" "
               "(its fields: muzzle, twin, config, points, heat, charges)"},
        Broken{"Broken/WrongType",
               "fixtures/Broken/WrongType.json: /objects/0/children/0/components/0/heat: expected a number, "
               "got \"far\""},
        Broken{
            "Broken/Dangling",
            "fixtures/Broken/Dangling.json: /objects/0/components/0/muzzle: a reference to a missing object: "
            "no object at \"Root/Missing\" in this file"},
        Broken{"Broken/WrongTarget",
               "fixtures/Broken/WrongTarget.json: /objects/0/components/0/twin: a reference to a Barrel, but "
               "\"Root/Plain\" has none"},
        Broken{
            "Broken/Ambiguous",
            "fixtures/Broken/Ambiguous.json: /objects/0/components/0/muzzle: an ambiguous reference: several "
            "objects are at \"Root/Cell\"; give them different names"},
        Broken{
            "Broken/MissingAsset",
            "fixtures/Broken/MissingAsset.json: /objects/0/components/0/config: a reference to an existing "
            "asset, but there is no \"Configs/Nothing\""},
        Broken{"Broken/UnsafePath",
               "fixtures/Broken/UnsafePath.json: /objects/0/components/0/config: a plain resource path "
               "(relative, "
               "\"/\"-separated names, no \".\", \"..\", \"\\\" or \":\"), got \"../Configs/TurretConfig\""},
        Broken{"Broken/TwoRoots",
               "fixtures/Broken/TwoRoots.json: /objects: expected a template's one root object, got 2"},
        Broken{"Broken/LoopA",
               "fixtures/Broken/LoopB.json: /objects/0/components/0/target: a reference to \"Broken/LoopA\", "
               "which "
               "is being loaded: assets cannot refer to each other in a loop (referenced from "
               "fixtures/Broken/LoopA.json: /objects/0/components/0/target)"},
        Broken{"Broken/BrokenReference",
               "fixtures/Broken/BadEnum.json: /kind: expected one of ot, aoe, none (AssetsTest.Kind), got "
               "\"huge\" "
               "(referenced from fixtures/Broken/BrokenReference.json: /objects/0/components/0/config)"},
        Broken{"Broken/TwoTransforms",
               "fixtures/Broken/TwoTransforms.json: /objects/0/components/1: Root already has a Pivot"},
        Broken{"Broken/BadEnum", "fixtures/Broken/BadEnum.json: /kind: expected one of ot, aoe, none "
                                 "(AssetsTest.Kind), got \"huge\""}));

TEST_F(ResourcesTest, AsynchronousLoadCompletesOnTheNextFrame) {
    Engine::ResourceRequest<GameObject> request = Resources::LoadAsync<GameObject>("Prefabs/Turret");
    std::vector<std::string> calls;
    // The callback reads the request it is attached to, so it also shows that the asset is already
    // in place when callbacks run. Both captured variables live until the end of the test.
    request.OnCompleted([&] { calls.push_back(request.Asset() ? request.Asset()->Name() : "null"); });
    EXPECT_FALSE(request.IsDone());
    EXPECT_EQ(request.Asset(), nullptr);
    runtime.Step();
    ASSERT_TRUE(request.IsDone());
    EXPECT_EQ(request.Asset(), Resources::Load<GameObject>("Prefabs/Turret"));
    EXPECT_EQ(request.Error(), "");
    // A callback added after completion is not lost: it has run by the end of the next step, and
    // the first one is not called again.
    request.OnCompleted([&] { calls.push_back("late"); });
    runtime.Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"Turret", "late"}));
}

// A coroutine that starts at once and keeps its frame until the test drops it.
struct Held {
    // The compiler looks up these member names to run a coroutine that returns Held.
    struct promise_type {
        Held get_return_object() { return Held{std::coroutine_handle<promise_type>::from_promise(*this)}; }
        // Not suspending at the start runs the body up to its first co_await before the caller
        // gets the Held back, so the load is already requested when the test calls Step.
        std::suspend_never initial_suspend() noexcept { return {}; }
        // Suspending at the end keeps the frame alive after the body has finished. Without it the
        // frame would free itself, and both Done and the destructor would use a dead handle.
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        // Anything the body does not catch ends the test program. AwaitLoad catches AssetError, so
        // an exception of another kind cannot pass unnoticed.
        void unhandled_exception() { std::terminate(); }
    };
    explicit Held(std::coroutine_handle<promise_type> h) : handle(h) {}
    // The source is left with an empty handle, which its destructor skips, so the frame is
    // destroyed once. Declaring this constructor also rules out copies.
    Held(Held&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    ~Held() {
        if (handle) handle.destroy();
    }
    // Requires a handle that still refers to a frame, so it must not be called on a Held that has
    // been moved from.
    bool Done() const { return handle.done(); }
    std::coroutine_handle<promise_type> handle;
};

// The path is taken by value because the frame then owns it across the suspension. The outcome is
// a reference, so the caller's string must outlive the frame; the tests declare their strings
// before the Held objects, which are destroyed first.
Held AwaitLoad(std::string path, std::string& outcome) {
    try {
        // A failed load throws from this co_await when the coroutine resumes, not when the load is
        // requested, which is why the try block spans the suspension.
        GameObject* loaded = co_await Resources::LoadAsync<GameObject>(path);
        outcome = loaded ? loaded->Name() : "null";
    } catch (const Engine::AssetError& e) {
        outcome = e.what();
    }
}

TEST_F(ResourcesTest, AwaitedLoadResumesWithTheAssetOrItsError) {
    std::string loaded, missing, broken;
    Held a = AwaitLoad("Prefabs/Turret", loaded), b = AwaitLoad("Prefabs/Nothing", missing),
         c = AwaitLoad("Broken/TwoRoots", broken);
    EXPECT_FALSE(a.Done());
    // One step completes the three loads together. The missing file resumes its coroutine with
    // null and the broken one with an exception, the same split as for a load at once.
    runtime.Step();
    EXPECT_TRUE(a.Done() && b.Done() && c.Done());
    EXPECT_EQ(loaded, "Turret");
    EXPECT_EQ(missing, "null");
    EXPECT_EQ(broken,
              "fixtures/Broken/TwoRoots.json: /objects: expected a template's one root object, got 2");
}

// There is no catch here: an AssetError leaves the body and is kept by the Task, which then counts
// as faulted and throws it again from Result.
Engine::Task<std::string> LoadInTask(std::string path) {
    GameObject* loaded = co_await Resources::LoadAsync<GameObject>(path);
    co_return loaded ? loaded->Name() : "null";
}

TEST_F(ResourcesTest, TaskBodiesAwaitLoadsAndTheirErrors) {
    Engine::Task<std::string> loaded = LoadInTask("Prefabs/Turret");
    Engine::Task<std::string> broken = LoadInTask("Broken/TwoRoots");
    EXPECT_FALSE(loaded.IsCompleted());
    runtime.Step();
    ASSERT_TRUE(loaded.IsCompleted());
    EXPECT_EQ(loaded.Result(), "Turret");
    ASSERT_TRUE(broken.IsFaulted());
    EXPECT_THROW(broken.Result(), Engine::AssetError);
}

TEST_F(ResourcesTest, CoroutineDestroyedWhileWaitingIsNeverResumed) {
    // The inner block destroys the coroutine while it waits for its load. The step after it would
    // complete that load, and resuming the destroyed frame then would be undefined behaviour, so
    // the outcome must keep its first value.
    std::string outcome = "waiting";
    { Held dropped = AwaitLoad("Prefabs/Turret", outcome); }
    runtime.Step();
    EXPECT_EQ(outcome, "waiting");
}

// An asset of a kind read by a registered loader.
class Note final : public Engine::Object {
    ENGINE_TYPE(Note, Engine::Object)
public:
    std::string text;
};

TEST_F(ResourcesTest, RegisteredLoadersReadOtherKindsOfFile) {
    // The loader is chosen by the file's extension and passes ownership of the new object to its
    // caller. It reads the first line only and sets no name, yet the note is called "Hello" below,
    // after the file without its extension.
    Resources::RegisterLoader(".txt", [](const std::filesystem::path& file) {
        auto note = std::make_unique<Note>();
        std::ifstream in(file);
        std::getline(in, note->text);
        return note;
    });
    Note* note = Resources::Load<Note>("Notes/Hello");
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->text, "hello");
    EXPECT_EQ(note->Name(), "Hello");
    // Verify takes the file name with its extension, unlike Load, and picks the reader from it.
    // That is how the .wav name fails for want of a loader.
    EXPECT_NO_THROW(Resources::Verify("Notes/Hello.txt"));
    try {
        Resources::Verify("Notes/Hello.wav");
        FAIL();
    } catch (const Engine::AssetError& e) {
        EXPECT_EQ(std::string(e.what()), "fixtures/Notes/Hello.wav: no loader reads \".wav\" files");
    }
}

TEST_F(ResourcesTest, VerifyReadsScenesWithoutRunningHooks) {
    // Counted before anything is verified, so that the turret template, which stays loaded, shows
    // up as growth at the end.
    const int before = CountAllObjects(runtime);
    EXPECT_NO_THROW(Resources::Verify("Scenes/Second.json"));
    EXPECT_THROW(Resources::Verify("Scenes/Broken.json"), Engine::AssetError);
    EXPECT_NO_THROW(Resources::Verify("Prefabs/Turret.json"));
    // Verify throws for an absent file, where Load would return null.
    EXPECT_THROW(Resources::Verify("Prefabs/Nothing.json"), Engine::AssetError);
    EXPECT_TRUE(Probe::Journal().empty());
    EXPECT_EQ(GameObject::Find("Manager"), nullptr);
    EXPECT_GT(CountAllObjects(runtime), before) << "the verified template stays loaded";
}

// This test uses no fixture because it has to end one runtime and start another itself.
TEST(ResourcesAcrossRuntimes, TemplatesGoWithTheirRuntimeAndLoadAgainInTheNext) {
    Resources::Root(TANKMERGE_ASSET_FIXTURES);
    Engine::Ref<GameObject> first;
    {
        Engine::Runtime runtime;
        first = Resources::Load<GameObject>("Prefabs/Turret");
        ASSERT_TRUE(first);
    }
    // The reference outlives the runtime that owned the template and must then read as empty
    // rather than point at a destroyed object.
    EXPECT_FALSE(first);
    Engine::Runtime runtime;
    GameObject* second = Resources::Load<GameObject>("Prefabs/Turret");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->scene(), &runtime.DontDestroyOnLoadScene());
    // Loading the turret in the first runtime also read its config and, through that, the shell
    // prefab. A config kept from then would hold a reference to a template that is gone, so a
    // filled prefab shows that it was read anew.
    EXPECT_TRUE(Resources::Load<TurretConfig>("Configs/TurretConfig")->prefab)
        << "configs are read again with their templates";
}

// Files that the file system itself refuses, and text nested past any content of ours: each is
// one AssetError naming the file, never an exception of another kind.
struct Hostile {
    // Becomes the last part of the test's name, where GoogleTest accepts letters, digits and
    // underscores only.
    const char* name;
    const char* file; // as given to Verify
    // A plain function pointer, so the lambdas below cannot capture anything and get the folder as
    // an argument.
    void (*make)(const fs::path& root);
    std::string error; // after "<folder>/<file>: "
};

// The root is a setting that outlives the test, so the destructor points it back at the fixtures
// before the temporary folder is destroyed with the other members.
class HostileFiles : public ::testing::TestWithParam<Hostile> {
protected:
    HostileFiles() { Resources::Root(folder.Path()); }
    ~HostileFiles() override { Resources::Root(TANKMERGE_ASSET_FIXTURES); }
    TestFiles::TempFolder folder;
    Engine::Runtime runtime;
};

TEST_P(HostileFiles, AreOneAssetErrorNamingTheFile) {
    // Both folders must exist before make runs, since it puts its files inside them.
    fs::create_directories(folder.Path() / "Levels");
    fs::create_directories(folder.Path() / "Scenes");
    GetParam().make(folder.Path());
    // Errors name a file by the last part of the root and the path below it. With a root ending in
    // "abc", the link case is expected to start with "abc/Levels/Loop.json".
    const std::string shown = (folder.Path().filename() / GetParam().file).generic_string();
    try {
        Resources::Verify(GetParam().file);
        FAIL() << "accepted";
    } catch (const Engine::AssetError& e) {
        EXPECT_EQ(std::string(e.what()), shown + ": " + GetParam().error);
    }
}

// Gives depth opening brackets followed by as many closing ones, so Nested(2) is "[[]]". A
// negative depth would turn into a huge size in the cast.
std::string Nested(int depth) {
    return std::string(static_cast<std::size_t>(depth), '[') +
           std::string(static_cast<std::size_t>(depth), ']');
}

// The first two cases are refused by the file system, and their endings are the system's own error
// texts. The long name needs no file, since the length alone is refused; the link names itself and
// can never be followed to an end.
INSTANTIATE_TEST_SUITE_P(
    Files, HostileFiles,
    ::testing::Values(
        Hostile{
            "LongName",
            "Levels/"
            "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx"
            "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx"
            "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx."
            "json",
            [](const fs::path&) {}, "cannot be read: File name too long"},
        Hostile{"LinkLoop", "Levels/Loop.json",
                [](const fs::path& root) { fs::create_symlink("Loop.json", root / "Levels" / "Loop.json"); },
                "cannot be read: Too many levels of symbolic links"},
        Hostile{"DeepTemplate", "Levels/Deep.json",
                [](const fs::path& root) {
                    // The text before the brackets is 12 characters long and opens one level. The
                    // 256th bracket is therefore level 257, the first one too deep, and stands at
                    // column 12 + 256 = 268.
                    TestFiles::WriteFile(root / "Levels" / "Deep.json",
                                         "{\"objects\": " + Nested(10000) + "}");
                },
                "not JSON: nested deeper than 256 levels at line 1, column 268"},
        Hostile{"DeepScene", "Scenes/Deep.json",
                [](const fs::path& root) {
                    // Here 34 characters come first and open three levels, so bracket 254 is level
                    // 257, at column 34 + 254 = 288.
                    TestFiles::WriteFile(root / "Scenes" / "Deep.json",
                                         "{\"objects\": [{\"name\": \"a\", \"tag\": " + Nested(10000) +
                                             "}]}");
                },
                "not JSON: nested deeper than 256 levels at line 1, column 288"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ResourcesUnderPermissions, AFolderThatMayNotBeReadIsOneAssetError) {
    TestFiles::TempFolder folder;
    fs::create_directories(folder.Path() / "Levels");
    TestFiles::WriteFile(folder.Path() / "Levels" / "Secret.json", R"({"objects": [{"name": "Secret"}]})");
    // The outer folder is opened to everybody so that the ordinary user can pass through it and
    // the refusal comes from Levels alone. Levels is closed last, after the file has been written
    // into it.
    fs::permissions(folder.Path(), fs::perms::all);
    fs::permissions(folder.Path() / "Levels", fs::perms::none);
    // A superuser is not held back by permission bits, so the load has to run as an ordinary user
    // for the refusal to happen. The outcome comes back as text, with "accepted" standing for a
    // load that did not throw.
    const std::string seen = TestFiles::AsOrdinaryUser([&] {
        Engine::Runtime runtime;
        Resources::Root(folder.Path());
        try {
            Resources::Load<GameObject>("Levels/Secret");
            return std::string("accepted");
        } catch (const Engine::AssetError& e) {
            return std::string(e.what());
        }
    });
    EXPECT_EQ(seen, (folder.Path().filename() / "Levels/Secret.json").string() +
                        ": cannot be read: Permission denied");
}

} // namespace

ENGINE_REGISTER(Note);
