#pragma once
// Contracts: the small objects through which optional modules talk to the rest of the game. A
// module publishes its outputs and takes its inputs on its contract; others find the contract by
// class (through Modules::All) without knowing the module.
//
// Contract<> is the non-generic base; Contract<T> (T the concrete contract class itself, with a
// public constructor without arguments: CQM : Contract<CQM>) keeps the live contracts of its
// class and finds them by target and identifier. Contracts are shared: whoever finds one keeps it
// alive, and Dispose only takes it out of the live list.
#include "engine/core/Component.h"
#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Selvane::Common {

template <class T = void> class Contract;

template <> class Contract<void> {
public:
    virtual ~Contract() = default;
    Contract(const Contract&) = delete;
    Contract& operator=(const Contract&) = delete;

    // What the contract is attached to (a scene object in practice); null once it is destroyed.
    Engine::Object* Target() const { return _target.TryGet(); }
    // Tells apart several contracts of one class on one target; nullopt is not "".
    const std::optional<std::string>& Identifier() const { return _identifier; }
    // Ends the contract; the base does nothing.
    virtual void Dispose() {}

protected:
    // Marks of a contract's fields, for the people who read the contract; nothing reads them.
    class DescriptionAttribute {
    public:
        const std::string& Description() const { return _description; }

    protected:
        DescriptionAttribute() = default;
        explicit DescriptionAttribute(std::string description) : _description(std::move(description)) {}

    private:
        std::string _description;
    };

public:
    // A field the module reads.
    class InputAttribute final : public DescriptionAttribute {
    public:
        InputAttribute() = default;
        explicit InputAttribute(std::string description) : DescriptionAttribute(std::move(description)) {}
    };
    // A field the module writes for others.
    class OutputAttribute final : public DescriptionAttribute {
    public:
        OutputAttribute() = default;
        explicit OutputAttribute(std::string description) : DescriptionAttribute(std::move(description)) {}
    };
    // A field for the module's own use.
    class InternalAttribute final : public DescriptionAttribute {
    public:
        InternalAttribute() = default;
        explicit InternalAttribute(std::string description) : DescriptionAttribute(std::move(description)) {}
    };

protected:
    Contract() = default;
    // Runs once when the contract is made through Contract<T>; empty in the base.
    virtual void Initialize() {}
    void Target(Engine::Object* target) { _target = Engine::Ref<Engine::Object>(target); }
    void Identifier(std::optional<std::string> identifier) { _identifier = std::move(identifier); }
    // Whether the contract is attached to exactly this object (dead or alive).
    bool IsOn(const Engine::Object& obj) const { return _target.ControlBlock() == obj.Control(); }

private:
    Engine::Ref<Engine::Object> _target;
    std::optional<std::string> _identifier;
};

template <class T> class Contract : public Contract<> {
public:
    // The live contracts of class T, in the order they were made.
    inline static std::vector<std::shared_ptr<T>> Contracts;

    // A new contract on `target` (no identifier), initialised and live. Stands for the contract's
    // constructor with a target, which in C++ could neither run the subclass's Initialize nor
    // share itself.
    static std::shared_ptr<T> Create(Engine::Object* target) { return Make(target, std::nullopt); }

    // ---- Finding: the contract on the target with an equal identifier (two nullopts are equal),
    // made when there is none. A null target throws ArgumentNullException naming the parameter.
    static std::shared_ptr<T> Get(Engine::Object* obj, const std::optional<std::string>& identifier) {
        if (std::shared_ptr<T> found = TryGet(obj, identifier)) return found;
        return Make(obj, identifier);
    }
    // The same on the scene object itself.
    static std::shared_ptr<T> Get(Engine::GameObject* gameObject,
                                  const std::optional<std::string>& identifier) {
        if (!gameObject) throw Engine::ArgumentNullException("gameObject");
        return Get(static_cast<Engine::Object*>(gameObject), identifier);
    }
    // The same on the component's scene object.
    static std::shared_ptr<T> Get(Engine::Component* component,
                                  const std::optional<std::string>& identifier) {
        if (!component) throw Engine::ArgumentNullException("component");
        return Get(&component->gameObject(), identifier);
    }
    // The contract on the target with an equal identifier, or null.
    static std::shared_ptr<T> TryGet(Engine::Object* obj, const std::optional<std::string>& identifier) {
        if (!obj) throw Engine::ArgumentNullException("obj");
        for (const std::shared_ptr<T>& contract : Contracts) {
            const Contract<T>& live = *contract;
            if (live.IsOn(*obj) && live.Identifier() == identifier) return contract;
        }
        return nullptr;
    }
    static std::shared_ptr<T> TryGet(Engine::GameObject* gameObject,
                                     const std::optional<std::string>& identifier) {
        if (!gameObject) throw Engine::ArgumentNullException("gameObject");
        return TryGet(static_cast<Engine::Object*>(gameObject), identifier);
    }
    static std::shared_ptr<T> TryGet(Engine::Component* component,
                                     const std::optional<std::string>& identifier) {
        if (!component) throw Engine::ArgumentNullException("component");
        return TryGet(&component->gameObject(), identifier);
    }

    // Takes the contract out of Contracts; a container it is registered in keeps it.
    void Dispose() override {
        const auto at =
            std::find_if(Contracts.begin(), Contracts.end(),
                         [this](const std::shared_ptr<T>& contract) { return contract.get() == this; });
        // Held until the end of the call: the list may have been the last owner.
        std::shared_ptr<T> self;
        if (at != Contracts.end()) {
            self = std::move(*at);
            Contracts.erase(at);
        }
        Contract<>::Dispose();
    }

protected:
    Contract() = default;

    // The contract of class T1 on the same target.
    template <class T1> std::shared_ptr<T1> GetSub(const std::optional<std::string>& identifier) const {
        return Contract<T1>::Get(Target(), identifier);
    }

private:
    static std::shared_ptr<T> Make(Engine::Object* target, std::optional<std::string> identifier) {
        auto contract = std::make_shared<T>();
        Contract<T>& made = *contract;
        made.Target(target);
        made.Identifier(std::move(identifier));
        made.Initialize();
        Contracts.push_back(contract);
        return contract;
    }
};

} // namespace Selvane::Common
