// BadgePool: ready-made badges, the active ones first. Activating takes the first spare one or makes a new
// one; disabling one resets it and moves it behind the active ones. The pool belongs to its controller, so a
// new scene starts with a new pool.
#pragma once
#include <algorithm>
#include <cstddef>
#include <functional>
#include <vector>

template <class T>
class BadgePool {
public:
    explicit BadgePool(std::function<T*()> make) : make(std::move(make)) {}

    // Makes n spare badges now.
    void Prepare(std::size_t n) {
        while (badges.size() < n) badges.push_back(make());
    }
    T& Activate() {
        if (poolIndex == badges.size()) badges.push_back(make());
        T& badge = *badges[poolIndex++];
        badge.active = true;
        badge.Object().SetActive(true);
        return badge;
    }
    void Disable(T& badge) {
        auto found = std::find(badges.begin(), badges.begin() + static_cast<std::ptrdiff_t>(poolIndex), &badge);
        if (found == badges.begin() + static_cast<std::ptrdiff_t>(poolIndex)) return;
        badge.ResetBadge();
        badges.erase(found);
        badges.push_back(&badge);
        --poolIndex;
    }
    void DisableAll() {
        for (T* badge : badges) badge->ResetBadge();
        poolIndex = 0;
    }
    // The active badges, in activation order.
    std::vector<T*> Active() const { return {badges.begin(), badges.begin() + static_cast<std::ptrdiff_t>(poolIndex)}; }
    std::size_t Size() const { return badges.size(); }
    std::size_t PoolIndex() const { return poolIndex; }
    const std::vector<T*>& All() const { return badges; }

private:
    std::function<T*()> make;
    std::vector<T*> badges;
    std::size_t poolIndex = 0;
};
