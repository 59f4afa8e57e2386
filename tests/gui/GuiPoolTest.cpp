// The interface's own small pool, its manager and the spawn notices.
#include "GuiFixture.h"

#include "gui/GentleAnimation.h"
#include "gui/GuiPool/IPoolable.h"
#include "gui/GuiPool/Pool.h"
#include "gui/GuiPool/PoolComponent.h"
#include "gui/GuiPool/PoolManager.h"
#include "gui/GuiPool/PoolableUtils.h"

namespace {

using namespace Quarvin::Gui::GuiPool;

// Writes the object's name before the kind of notice, so one shared list shows both who was told
// and in what order. The list must be set before the first notice, as it is used unchecked.
class Counted : public Engine::Behaviour, public IPoolable {
    ENGINE_TYPE(Counted, Engine::Behaviour)
public:
    Counted() = default;
    std::vector<std::string>* notes = nullptr;
    void OnSpawn() override { notes->push_back(gameObject().Name() + " spawn"); }
    void OnUnspawn() override { notes->push_back(gameObject().Name() + " unspawn"); }
};

ENGINE_REGISTER(Counted);

class InterfacePool : public TestSupport::FrameworkTest {
protected:
    Engine::GameObject* Template(const std::string& name) {
        Engine::GameObject* prefab = Engine::GameObject::Create(name);
        // Templates are inactive, so an active copy shows that the pool itself switched it on.
        prefab->SetActive(false);
        return prefab;
    }
    Engine::GameObject* parent = Engine::GameObject::Create("Free");
};

// The second return must leave the free list unchanged. If it were accepted, the copy would be
// listed twice and both later spawns would give out the same object.
TEST_F(InterfacePool, HandsOutTheCopyReturnedLastAndRefusesOneItDidNotHandOut) {
    Pool pool(*Template("Coin"), parent->transform());
    Engine::GameObject* first = pool.Spawn();
    // The template has no parent, so the children of "Free" are copies only.
    EXPECT_EQ(parent->transform().childCount(), 1) << "exactly one copy";
    EXPECT_TRUE(first->activeSelf());
    // The link from copy to pool is cleared when the pool goes away, as a later test checks.
    EXPECT_EQ(first->GetComponent<PoolComponent>()->Pool, &pool);
    pool.Unspawn(*first);
    EXPECT_FALSE(first->activeSelf());
    pool.Unspawn(*first); // refused: it is free already
    EXPECT_EQ(pool.Spawn(), first);
    EXPECT_NE(pool.Spawn(), first) << "it was free only once";
}

// Position and scale are changed after the move, so the return has to undo three things: the
// parent, the offset of 3, 4, 5 and the doubled scale.
TEST_F(InterfacePool, ACopyMovedElsewhereComesBackUnderThePoolReset) {
    Pool pool(*Template("Coin"), parent->transform());
    Engine::GameObject* copy = pool.Spawn();
    Engine::GameObject* elsewhere = Engine::GameObject::Create("Elsewhere");
    copy->transform().SetParent(&elsewhere->transform());
    copy->transform().localPosition({3, 4, 5});
    copy->transform().localScale(Engine::Vector3(2));
    pool.Unspawn(*copy);
    EXPECT_EQ(copy->transform().parent(), &parent->transform());
    EXPECT_EQ(copy->transform().localPosition(), Engine::Vector3(0));
    EXPECT_EQ(copy->transform().localScale(), Engine::Vector3(1));
}

TEST_F(InterfacePool, SpawnInParentPlacesTheCopyAndCanKeepTheTemplatesOffsets) {
    Engine::GameObject* prefab = Template("Card");
    auto* rect = prefab->AddComponent<Engine::RectTransform>();
    rect->anchorMin(Engine::Vector2(0));
    rect->anchorMax(Engine::Vector2(1));
    // With stretched anchors these offsets are insets: 10 from the left, 20 from the bottom, 30
    // from the right and 40 from the top. They must survive the move to another parent.
    rect->offsetMin({10, 20});
    rect->offsetMax({-30, -40});
    prefab->AddComponent<Engine::CanvasGroup>();
    Pool pool(*prefab, parent->transform());
    Engine::GameObject* list = Engine::GameObject::Create("List");
    list->AddComponent<Engine::RectTransform>();
    auto* group = pool.SpawnInParent<Engine::CanvasGroup>(list->transform(), true);
    ASSERT_NE(group, nullptr);
    auto& copy = static_cast<Engine::RectTransform&>(group->transform());
    EXPECT_EQ(copy.parent(), &list->transform());
    EXPECT_EQ(copy.offsetMin(), Engine::Vector2(10, 20));
    EXPECT_EQ(copy.offsetMax(), Engine::Vector2(-30, -40));

    // This template has a plain transform and so no offsets to keep. The unchanged child count
    // shows that the call throws before it makes a copy.
    Pool plain(*Template("Plain"), parent->transform());
    const int before = parent->transform().childCount();
    EXPECT_THROW(plain.SpawnInParent<Engine::Transform>(list->transform(), true),
                 Engine::InvalidOperationException);
    EXPECT_EQ(parent->transform().childCount(), before) << "nothing was spawned for it";
}

TEST_F(InterfacePool, TheManagerKeepsOnePoolPerTemplateUnderOneObject) {
    Engine::GameObject* coin = Template("Coin");
    Engine::GameObject* gem = Template("Gem");
    // Pools are looked up by template object: asking twice for the same one gives the same pool,
    // and another template gets its own.
    EXPECT_EQ(&PoolManager::GetPool(*coin), &PoolManager::GetPool(*coin));
    EXPECT_NE(&PoolManager::GetPool(*coin), &PoolManager::GetPool(*gem));
    Engine::GameObject* a = PoolManager::Spawn(*coin);
    Engine::GameObject* b = PoolManager::Spawn(*gem);
    PoolManager::Unspawn(*a);
    PoolManager::Unspawn(*b);
    Engine::GameObject* manager = Engine::GameObject::Find("PoolManager");
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(a->transform().parent(), &manager->transform());
    EXPECT_EQ(b->transform().parent(), &manager->transform());

    // Held through a Ref, which tests false once its object is destroyed; the step gives the
    // destruction a frame to take effect.
    Engine::Ref<Engine::GameObject> stray(Engine::GameObject::Create("Stray"));
    PoolManager::Unspawn(*stray);
    runtime.Step();
    EXPECT_FALSE(stray) << "an object no pool made is destroyed";
}

TEST_F(InterfacePool, ACopyOutlivingItsPoolIsDestroyedWhenReturned) {
    Engine::Ref<Engine::GameObject> copy;
    {
        Pool pool(*Template("Coin"), parent->transform());
        copy = pool.Spawn();
        // Detached from "Free" before the pool leaves its scope, so the copy stands alone when the
        // pool is destroyed.
        copy->transform().SetParent(nullptr);
    }
    EXPECT_EQ(copy->GetComponent<PoolComponent>()->Pool, nullptr);
    // With its link null the copy is treated like an object that no pool made, and is destroyed
    // instead of parked.
    PoolManager::Unspawn(*copy);
    runtime.Step();
    EXPECT_FALSE(copy);
}

// The parent comes first, then its children in sibling order. "Hidden" sits between the two active
// objects, so leaving out inactive ones would show as a gap in both halves of the list.
TEST_F(InterfacePool, NoticesReachEveryPoolableInHierarchyOrderInactiveOnesToo) {
    std::vector<std::string> notes;
    Engine::GameObject* root = Engine::GameObject::Create("Root");
    Engine::GameObject* hidden = Engine::GameObject::Create("Hidden", &root->transform());
    hidden->SetActive(false);
    Engine::GameObject* shown = Engine::GameObject::Create("Shown", &root->transform());
    for (Engine::GameObject* object : {root, hidden, shown})
        object->AddComponent<Counted>()->notes = &notes;
    PoolableUtils::NotifySpawn(*root);
    PoolableUtils::NotifyUnspawn(*root);
    EXPECT_EQ(notes, (std::vector<std::string>{"Root spawn", "Hidden spawn", "Shown spawn", "Root unspawn",
                                               "Hidden unspawn", "Shown unspawn"}));
}

TEST_F(InterfacePool, AClipPlayerForgetsItsClipWhenTakenBack) {
    Engine::GameObject* object = Engine::GameObject::Create("Clip");
    auto clip = std::make_shared<Engine::AnimationClip>();
    clip->name = "open";
    clip->length = 1;
    object->AddComponent<Engine::Animation>()->AddClip(clip);
    auto* gentle = object->AddComponent<Quarvin::Utils::GentleAnimation>();
    bool finished = false;
    gentle->Play("open", [&](const std::string&) { finished = true; });
    ASSERT_TRUE(gentle->IsPlaying());
    // The notice must drop both the clip and its callback. A one-second clip finishes in 62 frames
    // at 60 a second, so the 90 frames below would reveal a callback that was kept.
    PoolableUtils::NotifyUnspawn(*object);
    EXPECT_FALSE(gentle->IsPlaying());
    runtime.RunFrames(90);
    EXPECT_FALSE(finished);
}

} // namespace
