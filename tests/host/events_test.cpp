/*
 * Checks how SDL events turn into engine input, pauses and the end of the loop. Events are built
 * by hand and given to `host::Events`, and the layer's log shows what got through.
 */
#include "host/events.h"

#include "app/application.h"
#include "engine/fixture.h"

namespace sudsholm {
namespace {

class DesktopEvents : public EngineTest {
protected:
    void send(const SDL_Event& event) {
        events.handle(event);
        // A step after each event delivers it at once, so moves don't merge.
        step();
    }
    // y stays 0, the window's top edge, so touches arrive at 768.
    void finger(Uint32 type, SDL_FingerID id, float x) {
        SDL_Event event{};
        event.tfinger.type = type;
        event.tfinger.fingerId = id;
        event.tfinger.x = x;
        send(event);
    }
    void key_up(SDL_Keycode key) {
        SDL_Event event{};
        event.key.type = SDL_KEYUP;
        event.key.keysym.sym = key;
        send(event);
    }
    void window(SDL_WindowEventID change) {
        SDL_Event event{};
        event.window.type = SDL_WINDOWEVENT;
        event.window.event = change;
        send(event);
    }

    Game game;
    host::Events events{loop, game};
};

TEST_F(DesktopEvents, OnlyTheFirstFingerCountsAndLostFocusLiftsIt) {
    finger(SDL_FINGERDOWN, 1, 0.25F);
    // Ignored, with its motion and release, while finger 1 is down.
    finger(SDL_FINGERDOWN, 2, 0.75F);
    finger(SDL_FINGERMOTION, 2, 1);
    finger(SDL_FINGERUP, 2, 1);
    finger(SDL_FINGERMOTION, 1, 0.5F);
    window(SDL_WINDOWEVENT_FOCUS_LOST);
    // Finger 1 was lifted by the lost focus, so its further motion counts for nothing.
    finger(SDL_FINGERMOTION, 1, 0);
    EXPECT_THAT(layer->log, ElementsAre("down 256 768", "move 512 768", "up 512 768"));
}

TEST_F(DesktopEvents, OnlyEscapeAndBackAreKeys) {
    for (const SDL_Keycode key : {SDLK_RETURN, SDLK_ESCAPE, SDLK_SPACE, SDLK_AC_BACK}) key_up(key);
    EXPECT_THAT(layer->log, ElementsAre("key", "key"));
}

TEST_F(DesktopEvents, TimeStandsStillWhileMinimisedAndClosingQuitsEvenIfPaused) {
    layer->schedule_once(&Probe::tick, 0s);
    // `send` also steps, yet the timer due at once must not run until the window is restored.
    window(SDL_WINDOWEVENT_MINIMIZED);
    EXPECT_THAT(layer->log, IsEmpty());
    window(SDL_WINDOWEVENT_RESTORED);
    EXPECT_THAT(layer->log, ElementsAre("tick"));

    loop.pause();
    send({.type = SDL_QUIT});
    EXPECT_TRUE(loop.has_ended());
}

}  // namespace
}  // namespace sudsholm
