/*
 * Sorts SDL events into touches, the back key and window changes, and passes them to the engine's
 * input or to the application. Mouse and fingers meet in handle_pointer, which follows one pointer
 * at a time, with places given as shares of the window. Losing focus or being minimized cancels
 * the touch, so a press does not stay held while the window is away.
 */
#include "host/events.h"

#include <algorithm>
#include <limits>

namespace host {
namespace {

using engine::Point;
using engine::TouchPhase;

// Mouse events carry no finger ID, so the lowest value of the type stands in for one and lets the
// mouse compete with fingers on equal terms.
constexpr SDL_FingerID mouse = std::numeric_limits<SDL_FingerID>::min();

template <typename MouseEvent>
Point share_of_window(const MouseEvent& event) {
    int width = 1;
    int height = 1;
    SDL_GetWindowSize(SDL_GetWindowFromID(event.windowID), &width, &height);
    // SDL gives fingers as shares already but the mouse in window units: x 512 in a window 1024
    // wide becomes 0.5. The factor 1.0 keeps the division from dropping the fraction.
    return {1.0 * event.x / std::max(width, 1), 1.0 * event.y / std::max(height, 1)};
}

bool is_back_key(SDL_Keycode key) {
    return key == SDLK_ESCAPE || key == SDLK_AC_BACK;
}

}  // namespace

void Events::handle(const SDL_Event& event) {
    const auto finger = [&](TouchPhase phase) {
        handle_pointer(phase, event.tfinger.fingerId, {event.tfinger.x, event.tfinger.y});
    };
    const auto button = [&](TouchPhase phase) {
        if (event.button.button == SDL_BUTTON_LEFT) handle_pointer(phase, mouse, share_of_window(event.button));
    };
    switch (event.type) {
        case SDL_QUIT: return loop.end();
        case SDL_WINDOWEVENT: return handle_window(event.window);
        case SDL_MOUSEBUTTONDOWN: return button(TouchPhase::began);
        // Sent whether or not a button is down. handle_pointer drops it unless the mouse is the
        // pointer being followed.
        case SDL_MOUSEMOTION: return handle_pointer(TouchPhase::moved, mouse, share_of_window(event.motion));
        case SDL_MOUSEBUTTONUP: return button(TouchPhase::ended);
        case SDL_FINGERDOWN: return finger(TouchPhase::began);
        case SDL_FINGERMOTION: return finger(TouchPhase::moved);
        case SDL_FINGERUP: return finger(TouchPhase::ended);
        case SDL_KEYUP:
            if (is_back_key(event.key.keysym.sym)) loop.input().release_key();
            return;
        default: return;
    }
}

void Events::handle_window(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST: return end_touch();
        // The touch is cancelled first, while the application is still in the foreground.
        case SDL_WINDOWEVENT_MINIMIZED: end_touch(); return application.enter_background();
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: return application.enter_foreground();
        default: return;
    }
}

void Events::handle_pointer(TouchPhase phase, SDL_FingerID pointer, Point point) {
    if (phase == TouchPhase::began && !touching) touching = pointer;
    // If finger A is down when B lands, touching stays A and B is dropped here, as are its moves
    // and its lift. With no touch at all, the empty optional equals no pointer, so stray moves and
    // lifts stop here too.
    if (touching != pointer) return;
    switch (phase) {
        case TouchPhase::began: return loop.input().press(point);
        case TouchPhase::moved: return loop.input().move(point);
        case TouchPhase::ended: touching.reset(); return loop.input().release(point);
    }
}

// Forgets the pointer as well as cancelling the press, so later moves and the lift of a finger
// still held down are ignored until something is pressed anew.
void Events::end_touch() {
    touching.reset();
    loop.input().cancel();
}

}  // namespace host
