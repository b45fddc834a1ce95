// What the engine asks of the game as a whole.
#pragma once

#include "engine/devices.h"

namespace engine {

class Application {
public:
    // The newest one is the one that the engine calls.
    Application() { newest = this; }
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    virtual ~Application() {
        if (newest == this) newest = nullptr;
    }

    static Application* current() { return newest; }

    // Runs the first scene.
    virtual bool launch() = 0;
    virtual void enter_background() = 0;
    virtual void enter_foreground() = 0;
    virtual ContextAttributes context_attributes() const = 0;

private:
    static inline Application* newest = nullptr;
};

}  // namespace engine
