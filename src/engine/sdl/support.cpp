/*
 * Runs queued jobs on background threads, oldest first; an idle thread sleeps until add() or a
 * stop request wakes it.
 */
#include "engine/sdl/support.h"

namespace engine::sdl {

Workers::Workers(unsigned count) {
    while (threads.size() < count) threads.emplace_back([this](const std::stop_token& stop) { work(stop); });
}

void Workers::add(std::function<void()> job) {
    const std::scoped_lock lock(mutex);
    jobs.push_back(std::move(job));
    wake.notify_one();
}

void Workers::work(const std::stop_token& stop) {
    while (true) {
        std::unique_lock lock(mutex);
        wake.wait(lock, stop, [this] { return !jobs.empty(); });
        // Stopping takes precedence over the queue: jobs still waiting are dropped without being
        // run.
        if (stop.stop_requested()) return;
        const auto job = std::move(jobs.front());
        jobs.pop_front();
        lock.unlock();
        job();
    }
}

}  // namespace engine::sdl
