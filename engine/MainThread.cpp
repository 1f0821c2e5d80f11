/*
 * Keeps posted calls in one list guarded by a mutex; Drain takes the whole list and runs it in
 * order.
 */
#include "engine/MainThread.h"

#include <mutex>
#include <vector>

namespace engine {

namespace {
std::mutex& Lock() {
    static std::mutex lock;
    return lock;
}
std::vector<std::function<void()>>& Queue() {
    static std::vector<std::function<void()>> queue;
    return queue;
}
} // namespace

void MainThread::Post(std::function<void()> call) {
    std::lock_guard guard(Lock());
    Queue().push_back(std::move(call));
}

void MainThread::Drain() {
    std::vector<std::function<void()>> calls;
    {
        std::lock_guard guard(Lock());
        // Swapping lets the calls run after the lock is released. The mutex is not recursive, so a
        // call that posts again would otherwise deadlock.
        calls.swap(Queue());
    }
    for (auto& call : calls) call();
}

std::size_t MainThread::Pending() {
    std::lock_guard guard(Lock());
    return Queue().size();
}

void MainThread::Clear() {
    std::lock_guard guard(Lock());
    Queue().clear();
}

} // namespace engine
