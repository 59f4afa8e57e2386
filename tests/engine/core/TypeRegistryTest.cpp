/*
 * Checks what the type registry knows of a class: its names, base chain, factory, fields,
 * attributes, bindable methods and the hooks it declares. The sample classes each show one trait,
 * such as a missing hook, a pure virtual method or a template base. A class tells the registry
 * about its members in a static Describe, and the tests read them back through the TypeInfo that
 * StaticType or Types::Find returns.
 */
#include "engine/core/Component.h"
#include "engine/core/Types.h"

#include <gtest/gtest.h>

namespace Studio::Game {

struct Plain : Engine::Behaviour {
    ENGINE_TYPE(Plain, Engine::Behaviour)
};

// Declares one hook at each access level, so the test can show that access does not hide a hook.
struct Hooked : Engine::Behaviour {
    ENGINE_TYPE(Hooked, Engine::Behaviour)
public:
    void Update() override {}

protected:
    void Awake() override {}

private:
    void OnDestroy() override {}
};

// Adds no hook of its own; the inherited ones must not be listed for it.
struct InheritsHooks : Hooked {
    ENGINE_TYPE(InheritsHooks, Hooked)
};

// The pure virtual method makes it impossible to create, so its TypeInfo is marked abstract and
// has no factory.
struct Abstract : Engine::Behaviour {
    ENGINE_TYPE(Abstract, Engine::Behaviour)
public:
    virtual void Act() = 0;
};

struct Concrete : Abstract {
    ENGINE_TYPE(Concrete, Abstract)
public:
    void Act() override {}
    int speed = 0;
    float range = 0;
    static void Describe(Engine::TypeBuilder<Concrete>& type) {
        // The attribute's value is made a std::string here because std::any_cast, used to read it
        // back, accepts only the exact type stored.
        type.Field("speed", &Concrete::speed)
            .Field("range", &Concrete::range)
            .Attribute("SystemTags", std::string("Battle"));
    }
};

// A template base that takes the derived class as its argument, to check the name given to a class
// made from a template.
template <class T> struct Generic : Engine::Behaviour { ENGINE_TYPE(Generic<T>, Engine::Behaviour) };
struct FromGeneric : Generic<FromGeneric> {
    ENGINE_TYPE(FromGeneric, Generic<FromGeneric>)
};

// Bindable methods: a private one, and a derived class that names one of its own the same.
struct Lamp : Engine::Behaviour {
    ENGINE_TYPE(Lamp, Engine::Behaviour)
public:
    std::string calls;
    static void Describe(Engine::TypeBuilder<Lamp>& type) {
        // Being a member, Describe may take the address of private methods; a caller can then run
        // them by name without having access to them.
        type.Method("SwitchOn", &Lamp::SwitchOn).Method("Blink", &Lamp::Blink);
    }

private:
    void SwitchOn() { calls += "on "; }
    void Blink() { calls += "blink "; }
};

struct Torch : Lamp {
    ENGINE_TYPE(Torch, Lamp)
public:
    // Binds Flash under the name "Blink", so the name used for lookup need not be the name in C++.
    static void Describe(Engine::TypeBuilder<Torch>& type) { type.Method("Blink", &Torch::Flash); }

private:
    void Flash() { calls += "flash "; }
};

ENGINE_REGISTER(Lamp);
ENGINE_REGISTER(Torch);
ENGINE_REGISTER(Plain);
ENGINE_REGISTER(Hooked);
ENGINE_REGISTER(InheritsHooks);
ENGINE_REGISTER(Concrete);
ENGINE_REGISTER(FromGeneric);

} // namespace Studio::Game

namespace {
using namespace Studio::Game;

TEST(TypeRegistry, NamesFollowTheDottedNamespace) {
    EXPECT_EQ(Concrete::StaticType().fullName, "Studio.Game.Concrete");
    EXPECT_EQ(Concrete::StaticType().shortName, "Concrete");
    // The template argument keeps its C++ spelling with "::", unlike the dotted full names.
    EXPECT_EQ(FromGeneric::StaticType().base->shortName, "Generic<Studio::Game::FromGeneric>");
    EXPECT_EQ(Engine::Types::Find("Studio.Game.Concrete"), &Concrete::StaticType());
    // Lookup takes the short name as well as the full one, and an unknown name gives null.
    EXPECT_EQ(Engine::Types::Find("Concrete"), &Concrete::StaticType());
    EXPECT_EQ(Engine::Types::Find("Nowhere.Missing"), nullptr);
}

TEST(TypeRegistry, BaseChainAbstractFlagAndFactory) {
    const Engine::TypeInfo& t = Concrete::StaticType();
    EXPECT_TRUE(t.IsA(Abstract::StaticType()));
    EXPECT_TRUE(t.IsA(Engine::Behaviour::StaticType()));
    // IsA goes from derived to base and not the other way.
    EXPECT_FALSE(Abstract::StaticType().IsA(t));
    EXPECT_TRUE(Abstract::StaticType().isAbstract);
    EXPECT_FALSE(Abstract::StaticType().factory);
    ASSERT_TRUE(t.factory);
    EXPECT_EQ(t.factory()->GetType().fullName, "Studio.Game.Concrete");
    auto subtypes = Engine::Types::ConcreteSubtypes(Abstract::StaticType());
    // Abstract itself is not counted among its concrete subtypes, which leaves Concrete alone.
    ASSERT_EQ(subtypes.size(), 1u);
    EXPECT_EQ(subtypes[0], &t);
}

TEST(TypeRegistry, FieldsAndAttributesAreDescribed) {
    const Engine::TypeInfo& t = Concrete::StaticType();
    Concrete c;
    const Engine::FieldInfo* speed = t.FindField("speed");
    ASSERT_NE(speed, nullptr);
    // The type is checked before the write below, which casts an untyped address and would be
    // wrong for a field of another type.
    EXPECT_EQ(speed->type, std::type_index(typeid(int)));
    *static_cast<int*>(speed->address(&c)) = 42;
    EXPECT_EQ(c.speed, 42);
    EXPECT_EQ(t.FindField("missing"), nullptr);
    const Engine::AttributeInfo* tags = t.FindAttribute("SystemTags");
    ASSERT_NE(tags, nullptr);
    EXPECT_EQ(std::any_cast<std::string>(tags->args.at(0)), "Battle");
}

TEST(TypeRegistry, MethodsAreFoundByNameOnTheClassThenItsBases) {
    Torch torch;
    const Engine::TypeInfo& t = torch.GetType();
    for (const char* name : {"SwitchOn", "Blink"}) {
        const Engine::MethodInfo* method = t.FindMethod(name);
        ASSERT_NE(method, nullptr) << name;
        // SwitchOn is found on the base Lamp and adds "on "; Blink is found on Torch first and
        // runs Flash, which adds "flash ".
        method->invoke(torch);
    }
    EXPECT_EQ(torch.calls, "on flash ") << "the derived class's own Blink comes first";
    EXPECT_EQ(t.FindMethod("Missing"), nullptr);
    EXPECT_EQ(t.FindMethod("switchon"), nullptr) << "names are exact";
    EXPECT_EQ(Lamp::StaticType().methods.size(), 2u);
    EXPECT_EQ(t.methods.size(), 1u) << "a class lists only its own";
}

struct HookCase {
    // A function rather than a pointer to the type, so StaticType is called when the test runs and
    // not when the table is built.
    const Engine::TypeInfo* (*type)();
    std::vector<std::string> hooks;
};
class DeclaredHooks : public ::testing::TestWithParam<HookCase> {};

TEST_P(DeclaredHooks, OnlyThoseTheClassItselfDeclaresAtAnyAccess) {
    // The comparison includes the order: Hooked declares Update first, yet the expected list
    // starts with Awake.
    EXPECT_EQ(GetParam().type()->declaredHooks, GetParam().hooks);
}

INSTANTIATE_TEST_SUITE_P(Classes, DeclaredHooks,
                         ::testing::Values(HookCase{[] { return &Plain::StaticType(); }, {}},
                                           HookCase{[] { return &Hooked::StaticType(); },
                                                    {"Awake", "OnDestroy", "Update"}},
                                           HookCase{[] { return &InheritsHooks::StaticType(); }, {}}));

} // namespace
