// Owning handles for SDL's objects, and threads to decode files on.
#pragma once

#include <SDL.h>

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace engine::sdl {

template <auto destroy>
struct Deleter {
    void operator()(auto* object) const { destroy(object); }
};

template <typename Object, auto destroy>
using Handle = std::unique_ptr<Object, Deleter<destroy>>;

using Surface = Handle<SDL_Surface, SDL_FreeSurface>;

// Raises SDL's last error if `result` is null or false.
template <typename Result>
Result checked(Result result, const char* failure) {
    if (!result) throw std::runtime_error(std::string(failure) + ": " + SDL_GetError());
    return result;
}

// Keeps one of SDL's subsystems running.
class Subsystem {
public:
    Subsystem(Uint32 which, const char* failure) : flag(which) { checked(SDL_InitSubSystem(flag) == 0, failure); }
    Subsystem(const Subsystem&) = delete;
    Subsystem& operator=(const Subsystem&) = delete;
    ~Subsystem() { SDL_QuitSubSystem(flag); }

private:
    Uint32 flag;
};

class Workers {
public:
    explicit Workers(unsigned count);

    // The future raises what the job raised.
    template <typename Job>
    auto start(Job job) {
        auto task = std::make_shared<std::packaged_task<decltype(job())()>>(std::move(job));
        auto result = task->get_future();
        add([task] { (*task)(); });
        return result;
    }

private:
    void add(std::function<void()> job);
    void work(const std::stop_token& stop);

    std::mutex mutex;
    std::condition_variable_any wake;
    std::deque<std::function<void()>> jobs;
    std::vector<std::jthread> threads;
};

template <typename Result>
bool is_ready(const std::future<Result>& future) {
    return future.valid() && future.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

}  // namespace engine::sdl
