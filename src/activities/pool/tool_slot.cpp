// The towel, the shower and the mop wait in turn at the foot of a bar, which fills as their work goes on.

#include "activities/pool/pool_cleaning.h"

namespace sudsholm {
namespace {

constexpr Point slot{90, 138};
constexpr Point back_place{90, 300};
constexpr Point bar_place{90, 348};
// Added to a place, this moves it off the left edge: the slot's x of 90 becomes -90.
constexpr Point away{-180, 0};
constexpr float full_from = 99;
constexpr Seconds flight_home = 500ms;

Action come_to(Point place) {
    return move_to(place, 500ms, Ease::back_in);
}

Action leave_from(Point place) {
    // The 700ms let a tool finish its 500ms flight home, so that it lands before its thumb slides
    // off.
    return delay(700ms).then(move_to(place + away, 500ms, Ease::back_out));
}

}  // namespace

void Pool_Cleaning::add_slot_tools() {
    bar_back = add_sprite("pool_progress_bar_back.png", back_place + away);
    bar = add<ProgressBar>(bar_place + away, {}, "pool_progress_bar_up.png", Fills::upwards);
    towel.thumb = add_sprite("towel_thumb.png", slot + away);
    towel.in_use = add_sprite("towel_us.png", far_away);
    shower.thumb = add_sprite("shower_thumb.png", slot + away);
    shower_spray = add_particles("shower_side_pool.plist", {805, -250});
    shower.in_use = add_sprite("shower_us.png", {945, -250});
    mop.thumb = add_sprite("pool_view_mop_thumb.png", slot + away);
    mop.in_use = add_sprite("pool_view_mop_us.png", far_away);
}

void Pool_Cleaning::Tool_Come() {
    // The stage, not the caller, decides which tool comes, so it must be set before this runs. In
    // any other stage nothing happens.
    switch (stage) {
        case Stage::towel: return bring_slot_tool(towel, *pool_dirt);
        case Stage::refill: return bring_slot_tool(shower, *pool_dirt);
        case Stage::mop: return bring_slot_tool(mop, *puddles.front());
        default: return;
    }
}

void Pool_Cleaning::bring_slot_tool(const ThumbedTool& tool, const Sprite& work) {
    audio().play("panel_come.mp3");
    // The three tools share one bar, so what the last one filled is emptied before it slides in
    // again.
    bar->percentage = 0;
    bar_back->run(come_to(back_place));
    bar->run(come_to(bar_place));
    tool.thumb->run(come_to(slot));
    hint_after(500ms, {slot, work.position});
}

bool Pool_Cleaning::is_bar_full() const {
    return bar->percentage >= full_from;
}

// It is silent until the tool rubs.
void Pool_Cleaning::start_tool_sound() {
    tool_sound = audio().loop_paused("towel.mp3");
}

void Pool_Cleaning::pick_slot_tool(const ThumbedTool& tool) {
    if (!is_touching(*tool.thumb)) return;
    click();
    start_tool_sound();
    park_hint_hand();
    tool.thumb->mark(Mark::in_use);
    // With hold_at, unlike take_out_to, the thumb stays in the slot while the tool is out.
    tool.hold_at(touch_point);
}

void Pool_Cleaning::release_slot_tool(const ThumbedTool& tool) {
    // The bar is left alone, so work that is broken off goes on from the level it had.
    audio().stop(tool_sound);
    tool.thumb->mark(Mark::waiting);
    tool.send_home(flight_home, Ease::linear);
}

void Pool_Cleaning::retire_slot_tool(const ThumbedTool& tool) {
    release_slot_tool(tool);
    // Has to follow release_slot_tool, which marks the thumb as waiting and would undo this.
    tool.thumb->mark(Mark::done);
    tool.thumb->run(leave_from(slot));
    bar_back->run(leave_from(back_place));
    bar->run(leave_from(bar_place));
}

}  // namespace sudsholm
