// Multicast event with handler identity; the handler list is replaced as a whole on every change,
// so a raise walks the list as it stood when the raise began.
#pragma once
#include <functional>
#include <memory>
#include <utility>
#include <vector>

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    // Events are process-wide: at exit an owner destroyed after its event (the order among statics of
    // different files is not fixed) may still remove its handler, and then finds an empty list.
    ~Event() { handlers.reset(); }
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    // A handler is identified by its owner and a slot number (for owners with several handlers).
    // Adding replaces an existing handler of the same identity, so nothing is registered twice.
    void Add(const void* owner, Handler handler, int slot = 0) {
        auto next = std::make_shared<List>();
        if (handlers) {
            for (const auto& entry : *handlers)
                if (entry.owner != owner || entry.slot != slot) next->push_back(entry);
        }
        next->push_back({owner, slot, std::move(handler)});
        handlers = std::move(next);
    }

    void Remove(const void* owner, int slot = 0) {
        if (!handlers) return;
        auto next = std::make_shared<List>();
        for (const auto& entry : *handlers)
            if (entry.owner != owner || entry.slot != slot) next->push_back(entry);
        handlers = next->empty() ? nullptr : std::move(next);
    }

    // Removes every handler of an owner, whatever its slot.
    void RemoveAll(const void* owner) {
        if (!handlers) return;
        auto next = std::make_shared<List>();
        for (const auto& entry : *handlers)
            if (entry.owner != owner) next->push_back(entry);
        handlers = next->empty() ? nullptr : std::move(next);
    }

    void Clear() { handlers.reset(); }
    bool HasHandlers() const { return handlers && !handlers->empty(); }
    std::size_t Count() const { return handlers ? handlers->size() : 0; }

    void Raise(Args... args) const {
        auto snapshot = handlers;
        if (!snapshot) return;
        for (const auto& entry : *snapshot) entry.handler(args...);
    }

private:
    struct Entry {
        const void* owner;
        int slot;
        Handler handler;
    };
    using List = std::vector<Entry>;
    std::shared_ptr<const List> handlers;
};
