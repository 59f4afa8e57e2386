#pragma once
// The info registry: for each registration class, the live infos in the order they joined, and
// the two announcements NewInfoAdded and InfoRemoved, each carrying (registration class, info).
// Subscribers hear them synchronously, in subscription order, after the list has changed. Lists
// are made on first use and kept for the registry's life, so a list handed out once is the list
// that every later join fills. With "_logDebug" set (content only), each join and leave is logged.
#include "engine/core/Log.h"
#include "engine/core/Types.h"
#include "engine/rx/ReactiveCommand.h"
#include "framework/common/InfoLinkedList.h"
#include "framework/common/Singleton.h"

#include <unordered_map>
#include <utility>

namespace Selvane::Common::InfoSystems::SystemImplementation {

// An announcement: the class the info registered under, and the info.
using InfoData = std::pair<const Engine::TypeInfo*, Engine::Ref<InfoImplementation::BaseInfoCore<>>>;

class Infos final : public Singleton<Infos> {
    ENGINE_TYPE(Infos, Singleton<Infos>)
public:
    static void Describe(Engine::TypeBuilder<Infos>& type) { type.Field("_logDebug", &Infos::_logDebug); }

    Infos() = default;

    Engine::ReactiveCommand<InfoData> NewInfoAdded;
    Engine::ReactiveCommand<InfoData> InfoRemoved;

    // Appends the info to the list of class T, stores its entry in listNode, then announces it.
    template <class T> void AddInfo(T& newInfo, InfoNodes::iterator& listNode) {
        InfoNodes& list = _infos[&T::StaticType()];
        listNode = list.insert(list.end(), Engine::Ref<InfoImplementation::BaseInfoCore<>>(&newInfo));
        NewInfoAdded.Execute({&T::StaticType(), Engine::Ref<InfoImplementation::BaseInfoCore<>>(&newInfo)});
        if (_logDebug)
            Engine::Debug::Log(
                Engine::Format("[Infos]:\tAdded info of type #{0}#", T::StaticType().fullName));
    }
    // Removes the info's entry from the list of class T, then announces it; nothing when the
    // registry has no list of T.
    template <class T> void RemoveInfo(T& info, InfoNodes::iterator listNode) {
        const auto list = _infos.find(&T::StaticType());
        if (list == _infos.end()) return;
        list->second.erase(listNode);
        InfoRemoved.Execute({&T::StaticType(), Engine::Ref<InfoImplementation::BaseInfoCore<>>(&info)});
        if (_logDebug)
            Engine::Debug::Log(
                Engine::Format("[Infos]:\tRemoved info of type #{0}#", T::StaticType().fullName));
    }
    // The live list of the class, made empty when missing; never null, always the same list.
    const InfoNodes& GetInfosOfType(const Engine::TypeInfo& infoType) { return _infos[&infoType]; }

private:
    bool _logDebug = false;
    std::unordered_map<const Engine::TypeInfo*, InfoNodes> _infos;
};

} // namespace Selvane::Common::InfoSystems::SystemImplementation
