// Each tool slides in at the foot of a bar, which fills as the tool works, and both slide out when it is full.

#include <algorithm>

#include "activities/common/rewards.h"
#include "activities/kitchen/kitchen_view.h"

namespace sudsholm {
namespace {

// Dirt loses this much opacity to each rub, until only the last trace is left.
constexpr int rubbed_off = 3;
constexpr int last_trace = 3;

bool is_dirty(const Sprite& dirt) {
    return dirt.opacity >= last_trace + rubbed_off;
}

}  // namespace

const kitchen_view::Dock kitchen_view::room_dock{{84, 325}, {69, 225}, {85, 160}};
const kitchen_view::Dock kitchen_view::room_exit{{-100, 325}, {-100, 225}, {-100, 160}};

void kitchen_view::add_progress_bar() {
    progress_back = add_sprite("kitchen_progress_bar_back.png", {-84, 325});
    progress_bar =
        add<ProgressBar>({-69, 225}, {.anchor = Point{0.1, 0}}, "kitchen_progress_bar_up.png", Fills::upwards);
}

Sprite* kitchen_view::add_room_thumb(const char* picture) {
    return add_sprite(picture, {-85, 160}, waiting);
}

// Out of sight, on the side from which it will next slide in over a popup.
void kitchen_view::park_bar(Point back, Point bar, int z) {
    progress_back->position = back;
    progress_bar->position = bar;
    for (Sprite* part : std::initializer_list<Sprite*>{progress_back, progress_bar}) {
        part->hide();
        part->set_z(z);
    }
}

void kitchen_view::bring_tool(Sprite& thumb, const Dock& dock, Seconds wait) {
    progress_back->after(wait, appear().then(move_to(dock.back, 1s)));
    progress_bar->after(wait, appear().then(move_to(dock.bar, 1s)));
    thumb.after(wait, move_to(dock.thumb, 1s).then(become_offered()));
}

// The bar is emptied where that cannot be seen.
void kitchen_view::send_tool_off(Sprite& thumb, const Dock& exit, Seconds wait, Seconds slide) {
    thumb.show();
    thumb.mark(Mark::done);
    thumb.after(wait, move_to(exit.thumb, slide));
    progress_back->after(wait, move_to(exit.back, slide));
    progress_bar->after(wait, move_to(exit.bar, slide).then(fill_to(0, 100ms)));
}

void kitchen_view::take_up(Sprite& thumb, Sprite& in_use) {
    click();
    thumb.hide();
    thumb.mark(Mark::in_use);
    in_use.show();
}

// Its sound stays paused until it first meets dirt.
void kitchen_view::take_up(const Tool& tool) {
    take_up(tool.thumb, tool.in_use);
    tool.sound_id = audio().loop_paused(tool.rub_sound);
}

void kitchen_view::put_back(Sprite& thumb, Sprite& in_use, Point home) {
    audio().play("woosh.mp3");
    in_use.hide();
    in_use.position = home;
    thumb.show();
    thumb.mark(Mark::offered);
}

void kitchen_view::put_back(const Tool& tool) {
    audio().stop(tool.sound_id);
    put_back(tool.thumb, tool.in_use, tool.home);
}

void kitchen_view::retire(const Tool& tool, const Dock& exit, Seconds slide) {
    chime();
    audio().stop(tool.sound_id);
    hide_markers();
    progress_bar->percentage = 100;
    tool.in_use.hide();
    send_tool_off(tool.thumb, exit, 500ms, slide);
}

void kitchen_view::work(const Tool& tool, double bar_step) {
    hide_hint();
    audio().resume(tool.sound_id);
    progress_bar->raise(bar_step);
}

// Returns whether there was anything to rub off.
bool kitchen_view::wear_away(Sprite& dirt, const Sprite& contact, const Tool& tool, double bar_step) {
    if (!is_dirty(dirt) || !contact.meets(dirt)) return false;
    dirt.opacity -= rubbed_off;
    work(tool, bar_step);
    return true;
}

// Nothing has been rubbed more than once, so the child may not have seen what the tool does.
bool kitchen_view::is_barely_rubbed(std::span<Sprite* const> dirt) {
    return std::ranges::all_of(dirt, [](const Sprite* spot) { return spot->opacity >= opaque - rubbed_off; });
}

void kitchen_view::show_markers(const Chore& chore) {
    for (int spot = 0; spot < std::ssize(chore.spots); ++spot) {
        if (is_dirty(*chore.spots[spot])) show_marker(chore.first_marker.value() + spot);
    }
}

// Returns whether the chore is done.
bool kitchen_view::rub(const Chore& chore) {
    chore.tool.in_use.position = touch_point;
    for (int spot = 0; spot < std::ssize(chore.spots); ++spot) {
        if (!wear_away(*chore.spots[spot], chore.tool.in_use, chore.tool, chore.bar_step)) continue;
        if (!is_dirty(*chore.spots[spot])) finish_spot(chore, spot);
        if (progress_bar->percentage >= chore.done_at) return true;
    }
    return false;
}

void kitchen_view::finish_spot(const Chore& chore, int spot) {
    random_sound_kitchen_view();
    chime();
    burst(*this, "okicon.plist", chore.reward_points[spot], {.z = particle_z, .duration = 500ms});
    chore.spots[spot]->opacity = 0;
    if (chore.first_marker) dismiss(*hint_markers[*chore.first_marker + spot]);
}

}  // namespace sudsholm
