// The basin and the tub are washed alike: the plug is pulled, soap is squirted in, scrubbed to foam and rinsed away.

#include <algorithm>

#include "activities/bathroom/bath_scene.h"

namespace sudsholm::bathroom {
namespace {

// Runs the washing for the basin and the tub, with the differences read from the popup's row. The
// plug is dragged to its rest, the water drains, and the row's when_drained step offers the first
// tool. squirt_soap(), scrub() and rinse() then each do one move's worth of work and call
// finish_tool() when their goal is met. Scrubbing and rinsing share fade_level, so the brush must
// come before the shower.
constexpr PanelRow panel_row{
    .parked_at = {-500, 0},
    .frame = "basin_popup_progress_bar_back.png",
    .frame_place = {150.5, 381.6},
    .fill = "basin_popup_progress_bar_up.png",
    .thumb_place = {150.5, 165.6},
};

constexpr int soap_per_squirt = 2;
constexpr double bar_per_squirt = 1;
// With the bar starting at 0, this takes 99 squirts, which bring the soap line to opacity 198.
// That is why squirt_soap() sets it to opaque at the end.
constexpr float bar_when_soaped = 99;
// For each bubble that the brush or the shower meets.
constexpr int foam_per_stroke = 5;
// With opaque at 255, a bubble takes 255 / 5 = 51 strokes. The basin's 13 bubbles make 663
// strokes, and 663 * 0.15 = 99.45 all but fills the bar.
constexpr double bar_per_stroke = 0.15;

// Tests for equality, so the foam step must divide opaque evenly or the bubbles would miss the
// mark. An empty list counts as done.
bool is_all_foam_at(const Popup& popup, int opacity) {
    return std::ranges::all_of(popup.bubbles, [opacity](const Sprite* bubble) { return bubble->opacity == opacity; });
}

}  // namespace

Panel BathScene::add_popup_panel() {
    return add_panel(panel_row);
}

// is_open() holds only at scale 1, so the plug cannot be taken while the sheet is growing. Its
// hint comes when the growth ends.
void BathScene::open_popup(Popup& popup, Sprite& fixture) {
    take(fixture);
    popup_back_page->show();
    soundcall(Sound::popup_opens);
    popup.sheet->run(scale_to(1, 1s).then(step_to(popup.row->plug_hint)));
}

void BathScene::close_popup(Popup& popup, const Action& afterwards) {
    popup_back_page->hide();
    soundcall(Sound::popup_closes);
    popup.sheet->run(scale_to(0, 1s).then(afterwards));
}

void BathScene::take_plug(Popup& popup) {
    if (!popup.is_open() || !can_take(*popup.plug)) return;
    take(*popup.plug);
    audio().play("fill_up_bar.mp3");
}

void BathScene::drag_plug(Popup& popup) {
    if (!popup.plug->is(Mark::taken)) return;
    popup.plug->position = touch_point;
    if (popup.plug->meets(*popup.plug_rest)) drain(popup);
}

// Marking the plug done ends the drag, so later moves cannot drain twice and release_plug() leaves
// it alone. The resting plug appears after 500 ms, just as the bouncing one vanishes.
void BathScene::drain(Popup& popup) {
    constexpr Seconds bounce_time = 500ms;
    const Point rest = popup.plug_rest->position;
    audio().play("put_on_tray_metal.mp3");
    popup.plug->mark(Mark::done);
    popup.plug->position = rest;
    popup.plug->run(jump_to(rest, bounce_time, {.height = 20}).then(vanish()));
    popup.plug_rest->after(bounce_time, appear().then([this, rest] { particle(Reward::placed, rest); }));

    // The water sound loops, so it has to be stopped once the water has shrunk away. Only then
    // does the next step follow.
    const Action run_out = cue(Sound::water_runs).then(scale_to(0, 3s)).then(cue(Sound::stop_all));
    popup.dirty_water->run(run_out.then(step_to(popup.row->when_drained)));
}

void BathScene::release_plug(Popup& popup) {
    Sprite* plug = popup.plug;
    if (!plug->is(Mark::taken)) return;
    plug->mark(Mark::arriving);
    soundcall(Sound::fly_back);
    // Captures the pointer by value, because it runs 200 ms later, when this method has long
    // returned.
    const Action land = [plug] { plug->mark(Mark::waiting); };
    plug->run(move_to(popup.row->plug_home, 200ms).then(land).then(step_to(popup.row->plug_hint)));
}

void BathScene::squirt_soap(Popup& popup) {
    wield(touch_point);
    if (!popup.bottle.sprite->meets(*popup.liquid_line)) return;
    popup.liquid_line->opacity += soap_per_squirt;
    rub(bar_per_squirt);
    if (popup.panel.bar->percentage < bar_when_soaped) return;
    popup.liquid_line->opacity = opaque;
    finish_tool();
}

// One move may meet several bubbles, and each counts as a stroke for the foam, the soap line and
// the bar.
void BathScene::scrub(Popup& popup) {
    wield(touch_point);
    for (Sprite* bubble : popup.bubbles) {
        if (bubble->opacity == opaque || !popup.brush.sprite->meets(*bubble)) continue;
        bubble->opacity += foam_per_stroke;
        fade(*popup.liquid_line, popup.fade_level, popup.row->line_fade_per_scrub);
        rub(bar_per_stroke);
    }
    if (!is_all_foam_at(popup, opaque)) return;
    // In the basin 663 strokes fade the line by 232.05 of 255, so the rest is cleared here.
    // fade_level keeps its 22.95, and rinse() takes it up for the dust.
    popup.liquid_line->opacity = 0;
    finish_tool();
}

void BathScene::rinse(Popup& popup) {
    // In the basin a finger at y = 285 holds the shower at 285, and one at y = 300 holds it at
    // 280.
    wield({touch_point.x, touch_point.y < popup.row->shower_limit ? touch_point.y : popup.row->shower_held_at});
    fade(*popup.dust, popup.fade_level, popup.row->dust_fade_per_move);
    for (Sprite* bubble : popup.bubbles) {
        if (bubble->opacity == 0 || !popup.shower.sprite->meets(*bubble)) continue;
        bubble->opacity -= foam_per_stroke;
        rub(bar_per_stroke);
    }
    if (!is_all_foam_at(popup, 0)) return;
    // A bubble needs at least 51 moves to go. In the basin these may take only 17.85 of the 22.95
    // left on the dust, so the remainder is cleared here.
    popup.dust->opacity = 0;
    // Set before finish_tool(), so that use_tool() finds no more rinsing to do.
    tool_stage = popup.row->when_rinsed;
    finish_tool();
}

}  // namespace sudsholm::bathroom
