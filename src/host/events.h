// Turns the desktop's events into one finger, the back key, and the application's comings and goings.
#pragma once

#include <SDL.h>

#include <optional>

#include "engine/application.h"
#include "engine/engine.h"

namespace host {

class Events {
public:
    Events(engine::Engine& game_loop, engine::Application& game) : loop(game_loop), application(game) {}

    void handle(const SDL_Event& event);

private:
    void handle_window(const SDL_WindowEvent& event);
    void handle_pointer(engine::TouchPhase phase, SDL_FingerID pointer, engine::Point point);
    void end_touch();

    engine::Engine& loop;
    engine::Application& application;
    // The mouse or finger that came down first. All others are ignored until it lifts.
    std::optional<SDL_FingerID> touching;
};

}  // namespace host
