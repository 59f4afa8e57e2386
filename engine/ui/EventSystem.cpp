/*
 * Turns polled pointer states into enter, exit, press, click, drag, drop and scroll calls on the
 * components under each pointer. Process reads the states, raycasts at each position and feeds the
 * topmost hit to ProcessPress, then to either ProcessRelease or the hover and drag steps. What
 * must last between frames, such as the pressed object and the hovered list, lives in one
 * PointerEventData per pointer id, kept in _pointers until the input stops reporting that id.
 * Objects are held there through Ref and looked up again with TryGet, since a handler may destroy
 * them.
 */
#include "engine/ui/EventSystem.h"

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/GraphicRaycaster.h"

#include <algorithm>

namespace Engine {

ENGINE_REGISTER(EventSystem);

namespace {

// Enabled systems in the order they were enabled; current() takes the last, so disabling it hands
// control back to the one enabled before it.
std::vector<EventSystem*>& Enabled() {
    static std::vector<EventSystem*> systems;
    return systems;
}

bool Listening(const Component& c) {
    if (c.IsDestroyed()) return false;
    auto* b = dynamic_cast<const Behaviour*>(&c);
    return !b || b->isActiveAndEnabled();
}

template <class Handler> bool CanHandle(const GameObject& object) {
    for (const auto& c : object.AllComponents())
        if (dynamic_cast<Handler*>(c.get()) && Listening(*c)) return true;
    return false;
}

// The object itself or the nearest one above it with a handler of the kind, or null.
template <class Handler> GameObject* GetEventHandler(GameObject* root) {
    for (Transform* t = root ? &root->transform() : nullptr; t; t = t->parent())
        if (CanHandle<Handler>(t->gameObject())) return &t->gameObject();
    return nullptr;
}

// Calls every listening handler of the kind on the object; a handler that throws is logged (with
// its kind and its behaviour) and the others still run. Handlers are gathered first, so one may destroy
// another.
template <class Handler, class Call> void Execute(GameObject* target, Call call) {
    if (!target) return;
    std::vector<Ref<Component>> handlers;
    for (const auto& c : target->AllComponents())
        if (dynamic_cast<Handler*>(c.get()) && Listening(*c)) handlers.emplace_back(c.get());
    for (const Ref<Component>& ref : handlers) {
        Component* c = ref.TryGet();
        // Checked again because a handler called earlier in this loop may have destroyed or
        // disabled this one.
        if (!c || !Listening(*c)) continue;
        Runtime::Guard(ShortTypeName<Handler>() + " of " + c->ToString(),
                       [&] { call(*dynamic_cast<Handler*>(c)); });
    }
}

template <class Handler, class Call> GameObject* ExecuteHierarchy(GameObject* root, Call call) {
    GameObject* handler = GetEventHandler<Handler>(root);
    Execute<Handler>(handler, call);
    return handler;
}

// The nearest object that has both below it (or is one of them), or null.
GameObject* FindCommonRoot(GameObject* a, GameObject* b) {
    if (!a || !b) return nullptr;
    // Walks up from a and, at each step, up the whole chain of b, so the first match is the
    // deepest shared object. With b below a, the answer is a itself.
    for (Transform* t = &a->transform(); t; t = t->parent())
        for (Transform* u = &b->transform(); u; u = u->parent())
            if (t == u) return &t->gameObject();
    return nullptr;
}

constexpr float DoubleClickSeconds = 0.3f;

} // namespace

Camera* PointerEventData::pressEventCamera() const {
    GraphicRaycaster* r = pointerPressRaycast.module.TryGet();
    return r ? r->eventCamera() : nullptr;
}

Camera* PointerEventData::enterEventCamera() const {
    GraphicRaycaster* r = pointerCurrentRaycast.module.TryGet();
    return r ? r->eventCamera() : nullptr;
}

EventSystem::EventSystem() = default;

EventSystem::~EventSystem() = default;

EventSystem* EventSystem::current() {
    return Enabled().empty() ? nullptr : Enabled().back();
}

void EventSystem::OnEnable() {
    Enabled().push_back(this);
}

void EventSystem::OnDisable() {
    // Leaves the list first, so exit handlers that ask for current() already get another system or
    // null.
    std::erase(Enabled(), this);
    for (auto& [id, data] : _pointers)
        HandlePointerExitAndEnter(*data, nullptr);
    _pointers.clear();
}

void EventSystem::Update() {
    if (current() == this) Process();
}

void EventSystem::SetPointerInput(std::unique_ptr<PointerInput> input) {
    _input = std::move(input);
}

void EventSystem::RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) const {
    results.clear();
    for (GraphicRaycaster* raycaster : GraphicRaycaster::All())
        raycaster->Raycast(eventData, results);
    // Depths are unique: the order is total.
    std::sort(results.begin(), results.end(), [](const RaycastResult& a, const RaycastResult& b) {
        // For example, a world canvas with sorting order 5 comes before one with order 3 even when
        // it is farther away; distance decides only between world canvases of equal order, and
        // depth settles what is left.
        if (a.overlay != b.overlay) return a.overlay;
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
        if (!a.overlay && a.distance != b.distance) return a.distance < b.distance;
        return a.depth > b.depth;
    });
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    const PointerEventData* data = GetPointerData(pointerId);
    return data && data->pointerCurrentRaycast.isValid();
}

const PointerEventData* EventSystem::GetPointerData(int pointerId) const {
    auto it = _pointers.find(pointerId);
    return it == _pointers.end() ? nullptr : it->second.get();
}

void EventSystem::Process() {
    if (!_input) _input = std::make_unique<TouchPointerInput>();
    _input->Read(_states);
    // Pointers no longer reported (a touch lifted in an earlier frame) are forgotten.
    for (auto it = _pointers.begin(); it != _pointers.end();) {
        const bool seen = std::any_of(_states.begin(), _states.end(),
                                      [&](const PointerState& s) { return s.id == it->first; });
        if (seen) {
            ++it;
            continue;
        }
        // The exits go out while the data still exists, then the entry is erased. Its lastPress
        // goes with it, so a press by a pointer that comes back under the same id starts again at
        // a click count of 1.
        HandlePointerExitAndEnter(*it->second, nullptr);
        it = _pointers.erase(it);
    }
    for (const PointerState& state : _states) {
        auto [it, added] = _pointers.try_emplace(state.id, nullptr);
        if (added) {
            it->second = std::make_unique<PointerEventData>();
            it->second->pointerId = state.id;
            // Starting at the reported position makes the first delta zero instead of a jump from
            // the origin.
            it->second->position = state.position;
        }
        PointerEventData& data = *it->second;
        data.delta = state.position - data.position;
        data.position = state.position;
        data.scrollDelta = state.scrollDelta;
        data.button = PointerEventData::InputButton::Left;
        RaycastAll(data, _hits);
        data.pointerCurrentRaycast = _hits.empty() ? RaycastResult{} : _hits.front();
        GameObject* over = data.pointerCurrentRaycast.gameObject.TryGet();

        // The press goes before the release, so a tap that starts and ends within one frame still
        // gets both. In a release frame the hover and drag steps are left out: ProcessRelease
        // sends the exits, and a last movement brings no OnDrag.
        if (state.pressed) ProcessPress(data);
        if (state.released) {
            ProcessRelease(data);
        } else {
            HandlePointerExitAndEnter(data, over);
            ProcessDrag(data);
        }
        if (data.IsScrolling() && over)
            ExecuteHierarchy<IScrollHandler>(over, [&](IScrollHandler& h) { h.OnScroll(data); });
    }
}

void EventSystem::ProcessPress(PointerEventData& data) {
    GameObject* over = data.pointerCurrentRaycast.gameObject.TryGet();
    data.eligibleForClick = true;
    // With no delta, ProcessDrag returns early in the press frame, so a drag begins in a later
    // frame at the earliest.
    data.delta = Vector2(0);
    data.dragging = false;
    data.useDragThreshold = true;
    data.pressPosition = data.position;
    data.pointerPressRaycast = data.pointerCurrentRaycast;
    HandlePointerExitAndEnter(data, over);

    GameObject* pressed =
        ExecuteHierarchy<IPointerDownHandler>(over, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
    // Nobody took the pointer down, so an object that only handles clicks is remembered as
    // pressed; ProcessRelease compares against it.
    if (!pressed) pressed = GetEventHandler<IPointerClickHandler>(over);
    const float now = Time::unscaledTime();
    // Each press restarts the interval: presses on one object at 1.0, 1.2 and 1.4 seconds count 1,
    // 2 and 3, though the first and third are 0.4 apart.
    if (pressed && data.lastPress == pressed && now - data.clickTime < DoubleClickSeconds)
        ++data.clickCount;
    else
        data.clickCount = 1;
    data.clickTime = now;
    data.pointerPress = Ref<GameObject>(pressed);
    data.rawPointerPress = Ref<GameObject>(over);
    data.lastPress = Ref<GameObject>(pressed);
    data.pointerDrag = Ref<GameObject>(GetEventHandler<IDragHandler>(over));
    Execute<IInitializePotentialDragHandler>(
        data.pointerDrag.TryGet(),
        [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(data); });
}

void EventSystem::ProcessRelease(PointerEventData& data) {
    GameObject* over = data.pointerCurrentRaycast.gameObject.TryGet();
    GameObject* pressed = data.pointerPress.TryGet();
    Execute<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    GameObject* clickHandler = GetEventHandler<IPointerClickHandler>(over);
    if (pressed && pressed == clickHandler && data.eligibleForClick)
        Execute<IPointerClickHandler>(pressed, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
    else if (data.pointerDrag && data.dragging)
        ExecuteHierarchy<IDropHandler>(over, [&](IDropHandler& h) { h.OnDrop(data); });
    data.eligibleForClick = false;
    data.pointerPress = nullptr;
    data.rawPointerPress = nullptr;
    // End drag comes after the drop, so drop handlers still find pointerDrag set, while end drag
    // handlers already see pointerPress cleared.
    if (data.pointerDrag && data.dragging)
        Execute<IEndDragHandler>(data.pointerDrag.TryGet(), [&](IEndDragHandler& h) { h.OnEndDrag(data); });
    data.dragging = false;
    data.pointerDrag = nullptr;
    // A lifted finger leaves whatever it was over.
    HandlePointerExitAndEnter(data, nullptr);
}

void EventSystem::ProcessDrag(PointerEventData& data) {
    GameObject* dragged = data.pointerDrag.TryGet();
    if (!dragged || !data.IsPointerMoving()) return;
    const Vector2 moved = data.position - data.pressPosition;
    const float threshold = static_cast<float>(_dragThreshold);
    // Lengths are compared squared, which spares a square root: with the threshold at 10, a move
    // of (6, 8) gives 36 + 64 = 100 and begins the drag. The distance counts from the press, so
    // slow movement over several frames adds up.
    if (!data.dragging && (!data.useDragThreshold || glm::dot(moved, moved) >= threshold * threshold)) {
        Execute<IBeginDragHandler>(dragged, [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
        data.dragging = true;
    }
    if (!data.dragging) return;
    // Once a drag begins, the press it started from is over: no click will follow.
    if (GameObject* pressed = data.pointerPress.TryGet(); pressed && pressed != dragged) {
        Execute<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
        data.eligibleForClick = false;
        data.pointerPress = nullptr;
        data.rawPointerPress = nullptr;
    }
    Execute<IDragHandler>(dragged, [&](IDragHandler& h) { h.OnDrag(data); });
}

// Sends only the difference between the old and new parent chains. Moving from a label in one
// button to a second button under the same panel exits the label and the first button, enters the
// second button, and leaves the panel alone. A null newEnter means the pointer is over nothing.
void EventSystem::HandlePointerExitAndEnter(PointerEventData& data, GameObject* newEnter) {
    GameObject* oldEnter = data.pointerEnter.TryGet();
    // oldEnter is null also when the hovered object was destroyed. Its chain can no longer be
    // walked, so the surviving entries of hovered get their exits here, and newEnter is then
    // entered all the way up.
    if (!newEnter || !oldEnter) {
        // Leaves from the object under the pointer upwards, then whatever else was entered.
        std::vector<Ref<GameObject>> left;
        for (Transform* t = oldEnter ? &oldEnter->transform() : nullptr; t; t = t->parent())
            if (std::erase(data.hovered, Ref<GameObject>(&t->gameObject())))
                left.emplace_back(&t->gameObject());
        left.insert(left.end(), data.hovered.begin(), data.hovered.end());
        data.hovered.clear();
        for (const Ref<GameObject>& h : left)
            Execute<IPointerExitHandler>(h.TryGet(), [&](IPointerExitHandler& x) { x.OnPointerExit(data); });
        if (!newEnter) {
            data.pointerEnter = nullptr;
            return;
        }
    }
    if (oldEnter == newEnter) return;
    GameObject* common = FindCommonRoot(oldEnter, newEnter);
    for (Transform* t = oldEnter ? &oldEnter->transform() : nullptr; t && &t->gameObject() != common;
         t = t->parent()) {
        Execute<IPointerExitHandler>(&t->gameObject(),
                                     [&](IPointerExitHandler& x) { x.OnPointerExit(data); });
        std::erase(data.hovered, Ref<GameObject>(&t->gameObject()));
    }
    data.pointerEnter = Ref<GameObject>(newEnter);
    for (Transform* t = &newEnter->transform(); t && &t->gameObject() != common; t = t->parent()) {
        Execute<IPointerEnterHandler>(&t->gameObject(),
                                      [&](IPointerEnterHandler& x) { x.OnPointerEnter(data); });
        data.hovered.emplace_back(&t->gameObject());
    }
}

} // namespace Engine
