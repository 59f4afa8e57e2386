#pragma once
// The subscriber list behind every hot stream (subjects, properties, commands, collections).
//
// A dispatch calls, in subscription order, the subscribers present when it began and not ended
// by the time their turn comes. Subscribers added during a dispatch wait for the next one. The
// list never shrinks during a dispatch: ended subscribers stay as tombstones and are removed when
// the outermost dispatch ends, so a dispatch neither copies the list nor allocates.
#include "engine/rx/detail/Sink.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

namespace Engine::Detail {

template <class T> class Hub;

template <class T> class HubNode final : public Sink<T> {
public:
    HubNode(Handlers<T> handlers, const char* where, std::weak_ptr<Hub<T>> hub, std::uint64_t id)
        : Sink<T>(std::move(handlers), where), _hub(std::move(hub)), _id(id) {}
    std::uint64_t Id() const { return _id; }

private:
    void Detach() override {
        if (auto hub = _hub.lock()) hub->Unlink(_id);
    }
    std::weak_ptr<Hub<T>> _hub;
    std::uint64_t _id;
};

template <class T> class Hub : public Source<T>, public std::enable_shared_from_this<Hub<T>> {
public:
    explicit Hub(const char* where) : _where(where) {}
    ~Hub() override {
        for (auto& node : _nodes)
            node->Orphan();
    }
    Hub(const Hub&) = delete;
    Hub& operator=(const Hub&) = delete;

    // Adds a subscriber; after completion or an error it hears that at once instead.
    Disposable Subscribe(Handlers<T> handlers) override { return Disposable(Add(std::move(handlers))); }

    // Event dispatch: every subscriber hears every value, also when a handler emits again.
    void Emit(const T& value) { Dispatch<false>(value); }
    // State dispatch: a nested EmitLatest supersedes this one, so that nobody hears an older
    // value after a newer one (the rest of this dispatch is dropped; the nested one reached all).
    void EmitLatest(const T& value) { Dispatch<true>(value); }
    void Complete() { Terminate(nullptr); }
    void Fail(std::exception_ptr error) { Terminate(std::move(error)); }
    bool HasSubscribers() const { return !_nodes.empty(); }

    // The owning publisher is going: ends every subscription without a call. When this happens
    // inside one of the hub's own dispatches, the hub stays alive until that dispatch returns.
    static void CloseOwned(std::shared_ptr<Hub> hub) {
        hub->Close();
        if (hub->_depth > 0) hub->_keepAlive = std::move(hub);
    }

protected:
    std::shared_ptr<HubNode<T>> Add(Handlers<T> handlers) {
        auto node =
            std::make_shared<HubNode<T>>(std::move(handlers), _where, this->weak_from_this(), _nextId++);
        if (_closed)
            node->Orphan();
        else if (_terminated)
            DeliverTerminal(*node);
        else
            _nodes.push_back(node);
        return node;
    }
    // Delivers one value to one subscriber (a property's current value) under the dispatch rules.
    void Replay(HubNode<T>& node, const T& value) {
        ++_depth;
        node.Next(value);
        EndDispatch();
    }

private:
    friend class HubNode<T>;

    template <bool Latest> void Dispatch(const T& value) {
        const std::size_t count = _nodes.size();
        if (count == 0) return;
        const std::uint64_t version = Latest ? ++_version : 0;
        ++_depth;
        for (std::size_t i = 0; i < count; ++i) {
            if constexpr (Latest) {
                if (_version != version) break;
            }
            _nodes[i]->Next(value);
        }
        EndDispatch();
    }
    void Terminate(std::exception_ptr error) {
        if (_terminated || _closed) return;
        _terminated = true;
        _error = std::move(error);
        ++_depth;
        const std::size_t count = _nodes.size();
        for (std::size_t i = 0; i < count; ++i)
            DeliverTerminal(*_nodes[i]);
        EndDispatch();
    }
    void DeliverTerminal(HubNode<T>& node) {
        if (_error)
            node.Error(_error);
        else
            node.Completed();
    }
    void Close() {
        _closed = true;
        if (_depth > 0) {
            for (auto& node : _nodes)
                node->Orphan();
            _dirty = true;
            return;
        }
        auto nodes = std::move(_nodes);
        _nodes.clear();
        for (auto& node : nodes)
            node->Orphan();
    }
    void Unlink(std::uint64_t id) {
        if (_depth > 0) {
            _dirty = true;
            return;
        }
        auto it = std::lower_bound(_nodes.begin(), _nodes.end(), id,
                                   [](const auto& node, std::uint64_t key) { return node->Id() < key; });
        if (it != _nodes.end() && (*it)->Id() == id) _nodes.erase(it);
    }
    void EndDispatch() {
        if (--_depth > 0) return;
        if (_dirty) {
            _dirty = false;
            std::erase_if(_nodes, [](const auto& node) { return node->IsDisposed(); });
        }
        // Last statement: releasing the hub's own reference may destroy it.
        if (_keepAlive) {
            auto self = std::move(_keepAlive);
        }
    }

    std::vector<std::shared_ptr<HubNode<T>>> _nodes; // ordered by id, that is by subscription
    std::shared_ptr<Hub> _keepAlive;
    std::exception_ptr _error;
    const char* _where;
    std::uint64_t _nextId = 0;
    std::uint64_t _version = 0;
    int _depth = 0;
    bool _dirty = false;
    bool _closed = false;
    bool _terminated = false;
};

} // namespace Engine::Detail
