// A panel brings one tool at a time. The tool is taken from its thumb, fills the bar as it works, and flies back.

#include <algorithm>

#include "activities/bathroom/bath_scene.h"

namespace sudsholm::bathroom {
namespace {

// With its sheet here, a panel shows its bar and thumb at the very places given in their rows.
constexpr Point slid_in{0, 0};
// The tool's flight, the thumb's return and the wait before the next invitation share this time,
// so that they end together.
constexpr Seconds flight_time = 300ms;

}  // namespace

Panel BathScene::add_panel(const PanelRow& row) {
    auto* sheet = add<Sheet>(row.parked_at, {});
    Sprite* frame = sheet->add_sprite(row.frame, row.frame_place);
    auto* bar = frame->add<ProgressBar>({56.8, 153.6}, {.z = 2, .anchor = Point{0.1, 0}}, row.fill, Fills::upwards);
    auto* thumb = sheet->add<Sprite>(row.thumb_place, {});
    return {.sheet = sheet, .parked_at = row.parked_at, .bar = bar, .thumb = thumb};
}

// The tool keeps the addresses of its row and panel, so both must outlive it, and the panel must
// be filled in before this is called.
Tool BathScene::add_tool(Node& parent, const Panel& panel, const ToolRow& row) {
    Sprite* sprite =
        parent.add_sprite(row.picture, panel.thumb->position, {.rotation = row.rotation, .visible = false});
    const Look spray_look{.z = row.spray.behind_tool ? -1 : 0, .visible = false};
    Particles* spray = row.spray.file ? sprite->add_particles(row.spray.file, row.spray.from, spray_look) : nullptr;
    return {.row = &row, .panel = &panel, .sprite = sprite, .spray = spray};
}

// One panel serves several tools in turn, so its bar and thumb are set afresh before it slides in.
// The mark keeps take_tool from accepting the tool until the slide has ended and invite_to_tool
// has run.
void BathScene::offer(const Tool& offered, Seconds slide_time) {
    tool = &offered;
    tool_stage = tool->row->stage;
    tool->sprite->mark(Mark::arriving);
    tool->panel->bar->percentage = 0;
    tool->panel->thumb->set_picture(tool->row->thumb);
    soundcall(Sound::panel_comes);
    tool->panel->sheet->run(move_to(slid_in, slide_time, Ease::back_in_out).then([this] { invite_to_tool(); }));
}

// The hint appears in the moment that the tool can be taken.
void BathScene::invite_to_tool() {
    tool->sprite->mark(Mark::waiting);
    handponinter(tool->row->hint);
}

void BathScene::take_tool() {
    if (!tool || !tool->sprite->is(Mark::waiting) || !tool->panel->thumb->holds(touch_point)) return;
    take(*tool->sprite);
    // return_tool left it at 0.2 if it was used before.
    tool->sprite->scale = 1;
    // The floor's thumb stays until the finger moves.
    if (tool->panel != &floor_panel) tool->panel->thumb->hide();
    audio().play("fill_up_bar.mp3");
    // Silent until the tool meets something to work on.
    tool_sound = audio().loop_paused(tool->row->sound);
}

bool BathScene::is_tool_in_hand() const {
    return tool && tool->sprite->is(Mark::taken);
}

void BathScene::wield(Point at) {
    tool->panel->thumb->hide();
    tool->sprite->position = at;
    tool->sprite->show();
}

void BathScene::rub(double bar_step) {
    audio().resume(tool_sound);
    if (tool->spray) tool->spray->show();
    tool->panel->bar->raise(bar_step);
}

// The caller keeps the level because opacity holds whole numbers only. Five scrubs of 0.7 from 255
// give 251.5, shown as 251; counting down from the opacity itself would lose the fractions and
// give 250.
void BathScene::fade(Sprite& dirt, float& level, float amount) {
    level = std::max(level - amount, 0.F);
    dirt.opacity = static_cast<int>(level);
}

// The bar is left as it stands, so the work goes on from there when the tool is taken again.
void BathScene::release_tool() {
    audio().stop(tool_sound);
    tool->sprite->mark(Mark::arriving);
    return_tool();
    after(flight_time, [this] { invite_to_tool(); });
}

void BathScene::finish_tool() {
    // This silences the tool's loop too. It must come before return_tool, or it would cut off the
    // sound of the flight.
    audio().stop_effects();
    tool->sprite->mark(Mark::done);
    tool->panel->bar->percentage = 100;
    return_tool();
    rendomsound();

    const Action stars = [this] { particle(Reward::task_done); };
    const Action slide_out = cue(Sound::back_to_place).then(move_to(tool->panel->parked_at, 1s, Ease::back_in_out));
    const Action go_on = delay(tool->row->wait_for_next).then(step_to(tool->row->next));
    // The 500 ms outlast the flight of 300 ms, so the thumb is back in its place before the stars
    // come and the panel slides out.
    tool->panel->sheet->after(500ms, stars.then(slide_out).then(go_on));
}

void BathScene::return_tool() {
    Sprite& thumb = *tool->panel->thumb;
    if (tool->spray) tool->spray->hide();
    soundcall(Sound::fly_back);
    tool->sprite->run(zoom_to(0.2, thumb.position, flight_time).then(vanish()));
    thumb.after(flight_time, appear());
}

}  // namespace sudsholm::bathroom
