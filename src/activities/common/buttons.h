// The ways out of an activity.
#pragma once

#include "app/globals.h"

namespace sudsholm {

// Lays the exit popup over the activity and ends the touch that was going on there. It pauses nothing.
void open_exit_popup(Layer& activity);

// What the back key does: opens the popup unless it is open, and pauses the music and the game.
void ask_to_leave(Layer& activity);

// What some level buttons do instead: click, open the popup and pause the game, while the music plays on.
void ask_to_leave_with_music(Layer& activity);

// How some buttons click: whatever was sounding falls silent.
void click_alone();

// What a next button does: on to the activity after this one, by way of the interstitial scene.
void go_on_from(Activity finished);

}  // namespace sudsholm
