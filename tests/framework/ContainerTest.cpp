/*
 * Covers two ways of finding contracts. A Container holds one contract per exact class, hands it
 * to waiting and later subscribers, and gives back a handle that removes it. Separately, each
 * contract class keeps a static list of its contracts, searched by target object and identifier,
 * where Get creates what is missing and TryGet does not. Seen and Watch record what a stream
 * delivers, so the tests can tell a delivery inside a call from a later one.
 */
#include "FixtureMarker.h"
#include "FrameworkFixture.h"

#include "engine/core/Exceptions.h"
#include "engine/rx/Disposable.h"
#include "framework/common/Container.h"
#include "framework/common/Contract.h"
#include "framework/common/ContractExtension.h"
#include "framework/common/IDisposableExtension.h"
#include "framework/common/Modules.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Fixtures {

// Counts its initialisations so that a test can tell a contract found again from one set up twice.
// The using line opens GetSub to callers outside the class.
class CAlpha : public Selvane::Common::Contract<CAlpha> {
public:
    int initializations = 0;
    using Contract::GetSub;

protected:
    void Initialize() override { ++initializations; }
};

// A contract of a class derived from another contract class.
class CAlphaPlus final : public CAlpha {};

class CBeta final : public Selvane::Common::Contract<CBeta> {};

} // namespace Fixtures

namespace {

using Fixtures::CAlpha;
using Fixtures::CAlphaPlus;
using Fixtures::CBeta;
using Selvane::Common::Modules::Container;

class Contracts : public TestSupport::FrameworkTest {
protected:
    // The lists are static and outlive a test; leftovers would upset the one that counts their
    // entries.
    ~Contracts() override {
        CAlpha::Contracts.clear();
        CBeta::Contracts.clear();
    }

    // Every value a stream gives, and whether it completed.
    template <class T> struct Seen {
        std::vector<std::shared_ptr<T>> values;
        bool completed = false;
    };
    template <class T>
    Engine::Disposable Watch(const Engine::Observable<std::shared_ptr<T>>& stream, Seen<T>& seen) {
        // Both callbacks keep a reference to seen, which must outlive the subscription. Callers
        // may drop the returned handle: the tests do so and still receive later values.
        return stream.Subscribe([&seen](const std::shared_ptr<T>& v) { seen.values.push_back(v); },
                                [&seen] { seen.completed = true; });
    }

    Container container;
};

TEST_F(Contracts, AwaitingBeforeRegistrationHearsItInsideTheRegisterCallAndAfterwardsAtOnce) {
    Seen<CAlpha> early;
    Watch(container.ResolveAsync<CAlpha>(), early);
    EXPECT_TRUE(early.values.empty());
    auto alpha = std::make_shared<CAlpha>();
    const Engine::Disposable handle = container.Register(alpha);
    ASSERT_EQ(early.values.size(), 1u);
    EXPECT_EQ(early.values[0], alpha);
    EXPECT_TRUE(early.completed);

    Seen<CAlpha> late;
    Watch(container.ResolveAsync<CAlpha>(), late);
    EXPECT_EQ(late.values, early.values);
    EXPECT_TRUE(late.completed);
    EXPECT_EQ(container.Resolve<CAlpha>(), alpha);
    EXPECT_EQ(container.Resolve<CBeta>(), nullptr);

    handle.Dispose();
    EXPECT_EQ(container.Resolve<CAlpha>(), nullptr);
}

TEST_F(Contracts, ADerivedContractReachesTheWaitersButNotTheExactLookUp) {
    Seen<CAlpha> pending, stream;
    Watch(container.ResolveAsync<CAlpha>(), pending);
    auto plus = std::make_shared<CAlphaPlus>();
    container.Register(plus);
    ASSERT_EQ(pending.values.size(), 1u);
    EXPECT_EQ(pending.values[0], plus);
    // Look-up goes by the exact class, so a CAlphaPlus does not answer for CAlpha. For the same
    // reason registering a CAlpha next is not a duplicate.
    EXPECT_EQ(container.Resolve<CAlpha>(), nullptr);
    EXPECT_EQ(container.Resolve<CAlphaPlus>(), plus);

    auto alpha = std::make_shared<CAlpha>();
    container.Register(alpha);
    Watch(container.ResolveStream<CAlpha>(), stream);
    auto another = std::make_shared<CAlphaPlus>();
    // Makes room for a second CAlphaPlus, which would be refused while the first is held. The open
    // stream survives the emptying and still gets the new one.
    container.Dispose();
    container.Register(another);
    container.Register(std::make_shared<CBeta>());
    EXPECT_EQ(stream.values, (std::vector<std::shared_ptr<CAlpha>>{alpha, another}));
    EXPECT_FALSE(stream.completed);
}

TEST_F(Contracts, ASecondRegistrationOfAClassOrOfTheSameContractIsRefused) {
    auto first = std::make_shared<CAlpha>();
    container.Register(first);
    try {
        container.Register(std::make_shared<CAlpha>());
        FAIL() << "a second contract of one class was accepted";
    } catch (const Engine::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "Current type Fixtures.CAlpha of contract is exists in container");
    }
    // The refused call must leave the first contract in place, and registering that same object
    // again counts as a duplicate too.
    EXPECT_EQ(container.Resolve<CAlpha>(), first);
    EXPECT_THROW(container.Register(first), Engine::InvalidOperationException);
    try {
        container.Register(nullptr);
        FAIL() << "a null contract was accepted";
    } catch (const Engine::ArgumentNullException& e) {
        EXPECT_EQ(e.ParamName(), "contract");
    }
}

TEST_F(Contracts, AnOldHandleRemovesWhateverContractItsClassHoldsNow) {
    const Engine::Disposable old = container.Register(std::make_shared<CAlpha>());
    container.Dispose();
    auto replacement = std::make_shared<CAlpha>();
    container.Register(replacement);
    EXPECT_EQ(container.Resolve<CAlpha>(), replacement);
    // The handle remembers the class and not the object, so it takes out the replacement.
    old.Dispose();
    EXPECT_EQ(container.Resolve<CAlpha>(), nullptr);
}

TEST_F(Contracts, EmptyingTheContainerKeepsWaitersWaiting) {
    container.Register(std::make_shared<CBeta>());
    container.Dispose();
    Seen<CBeta> pending;
    // The CBeta dropped above is not replayed; this waiter holds out for the next registration.
    Watch(container.ResolveAsync<CBeta>(), pending);
    EXPECT_TRUE(pending.values.empty());
    auto beta = std::make_shared<CBeta>();
    container.Register(beta);
    EXPECT_EQ(pending.values, (std::vector<std::shared_ptr<CBeta>>{beta}));
}

TEST_F(Contracts, ContractsAreFoundByTargetAndIdentifier) {
    Fixtures::Marker* holder = Spawn<Fixtures::Marker>("Module");
    Engine::GameObject* other = Engine::GameObject::Create("Other");

    const std::shared_ptr<CAlpha> onHolder =
        Selvane::Common::Extensions::ContractExtension::Get<CAlpha>(*holder, "");
    EXPECT_EQ(onHolder->Target(), &holder->gameObject());
    EXPECT_EQ(onHolder->initializations, 1);
    EXPECT_EQ(CAlpha::Get(&holder->gameObject(), ""), onHolder);
    EXPECT_EQ(Selvane::Common::Extensions::ContractExtension::TryGet<CAlpha>(holder->gameObject(), ""),
              onHolder);
    // Another identifier on the same target means another contract, created here.
    EXPECT_NE(CAlpha::Get(holder, "second"), onHolder);
    EXPECT_EQ(CAlpha::TryGet(other, ""), nullptr);

    const std::shared_ptr<CAlpha> unnamed = CAlpha::Create(&holder->gameObject());
    EXPECT_EQ(unnamed->Identifier(), std::nullopt);
    EXPECT_EQ(unnamed->initializations, 1);
    // Having no identifier is a key of its own, told apart from having one, so each search finds
    // its own contract.
    EXPECT_EQ(CAlpha::TryGet(holder, std::nullopt), unnamed);
    EXPECT_EQ(CAlpha::TryGet(holder, ""), onHolder);
    // Counts the first contract, the one called second and the unnamed one; the TryGet on other
    // added nothing.
    EXPECT_EQ(CAlpha::Contracts.size(), 3u);

    // The sub-contract shares the target but is listed under CBeta, leaving CAlpha's list alone.
    const std::shared_ptr<CBeta> sub = onHolder->GetSub<CBeta>("");
    EXPECT_EQ(CBeta::TryGet(holder, ""), sub);

    onHolder->Dispose();
    EXPECT_EQ(CAlpha::Contracts.size(), 2u);
    EXPECT_EQ(CAlpha::TryGet(holder, ""), nullptr);
    // onHolder still keeps the disposed object alive, so a new contract cannot reuse its address
    // and pass for the old one.
    EXPECT_NE(CAlpha::Get(holder, ""), onHolder);
}

TEST_F(Contracts, NullTargetsAreRefusedWithTheParameterName) {
    const auto paramOf = [](auto call) -> std::string {
        try {
            call();
        } catch (const Engine::ArgumentNullException& e) {
            return e.ParamName();
        }
        return "nothing thrown";
    };
    // The casts choose the overload, and each overload reports its own parameter name.
    EXPECT_EQ(paramOf([] { CAlpha::Get(static_cast<Engine::Object*>(nullptr), ""); }), "obj");
    EXPECT_EQ(paramOf([] { CAlpha::TryGet(static_cast<Engine::Object*>(nullptr), ""); }), "obj");
    EXPECT_EQ(paramOf([] { CAlpha::Get(static_cast<Engine::GameObject*>(nullptr), ""); }), "gameObject");
    EXPECT_EQ(paramOf([] { CAlpha::TryGet(static_cast<Engine::Component*>(nullptr), ""); }), "component");
}

TEST_F(Contracts, ADisposableTiedToAContractEndsWithItsSceneObject) {
    Engine::GameObject* module = Engine::GameObject::Create("Module");
    const std::shared_ptr<CAlpha> contract = CAlpha::Get(module, "");
    int ended = 0;
    const Engine::Disposable tied = Selvane::Common::Extensions::IDisposableExtension::AddTo(
        Engine::Disposable([&] { ++ended; }), contract.get());
    EXPECT_FALSE(tied.IsDisposed());
    Engine::Object::Destroy(module);
    runtime.Step();
    EXPECT_EQ(ended, 1);
    // With no contract to be tied to, the disposable ends at once.
    Selvane::Common::Extensions::IDisposableExtension::AddTo(Engine::Disposable([&] { ++ended; }), nullptr);
    EXPECT_EQ(ended, 2);
}

TEST_F(Contracts, TheApplicationContainerIsOne) {
    using Selvane::Common::Modules::Modules;
    auto beta = std::make_shared<CBeta>();
    const Engine::Disposable handle = Modules::All.Register(beta);
    Seen<CBeta> seen;
    Watch(Modules::All.ResolveAsync<CBeta>(), seen);
    // Disposed before the checks, because this container is shared by the whole program and a
    // leftover CBeta would make a later registration of that class fail.
    handle.Dispose();
    EXPECT_EQ(seen.values, (std::vector<std::shared_ptr<CBeta>>{beta}));
    EXPECT_EQ(Modules::All.Resolve<CBeta>(), nullptr);
}

} // namespace
