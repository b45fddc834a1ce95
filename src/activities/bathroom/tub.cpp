// The tub from close by. When it is washed, its tap runs a fresh bath, and the bathroom is done.

#include "activities/bathroom/bath_scene.h"

namespace sudsholm::bathroom {
namespace {

constexpr PopupRow popup_row{
    .plug_home = {781.52, 423.6},
    .plug_hint = Step::hint_tub_plug,
    .when_drained = Step::offer_tub_bottle,
    .line_fade_per_scrub = 0.7F,
    .dust_fade_per_move = 3,
    .shower_limit = 272.400269F,
    .shower_held_at = 270,
    .when_rinsed = Stage::tub_done,
};
// The rows form a chain that finish_tool follows through `next`: the bottle leads to the brush,
// the brush to the shower, and the shower to the hint for the tap.
constexpr ToolRow bottle_row{
    .picture = "tub_liquit_bottel.png",
    .rotation = -30,
    .thumb = "tub_progress_bar_liqyit_bottel.png",
    .sound = "Button_Drop_Sound.mp3",
    .spray = {.file = "liqviddrop.plist", .from = {53.2, 121.2}},
    .stage = Stage::tub_bottle,
    .hint = Step::hint_tub_tool,
    .next = Step::offer_tub_brush,
};
// The file names mislead here: the one called a progress bar is the tool in the hand, and the
// other is the thumb.
constexpr ToolRow brush_row{
    .picture = "tub_progress_bar_brush.png",
    .thumb = "basin_progress_bar_brush_tool.png",
    .sound = "soap_rubbing.mp3",
    .spray = {.file = "brushuseparticle.plist", .from = {46, 0}, .behind_tool = true},
    .stage = Stage::tub_brush,
    .hint = Step::hint_tub_tool,
    .next = Step::offer_tub_shower,
};
// With no wait, the hint for the tap comes as soon as the panel has slid out.
constexpr ToolRow shower_row{
    .picture = "tub_showernew.png",
    .thumb = "tub_progress_bar_shower.png",
    .sound = "shower_water.mp3",
    .spray = {.file = "hand_spa_shower.plist", .from = {29.7, 607.2}, .behind_tool = true},
    .stage = Stage::tub_shower,
    .hint = Step::hint_tub_tool,
    .next = Step::hint_tap,
    .wait_for_next = 0s,
};

struct Bubble {
    Point at;
    const char* picture;
};

// The foam round the edge is cut to the tub's hollow, so that the rim shows; in the middle it lies wholly inside.
constexpr auto bubbles = std::to_array<Bubble>({
    {{311.9, 550.8}, "tub_bubble_1.png"},
    {{477.7, 561.6}, "tub_bubble_2.png"},
    {{642.7, 554.4}, "tub_bubble_3.png"},
    {{819.4, 555.6}, "tub_bubble_4.png"},
    {{852.7, 460}, "tub_bubble_5.png"},
    {{313.7, 464.4}, "tub_bubble_6.png"},
    {{492.2, 478.8}, "bubble22.png"},
    {{672.5, 468}, "bubble22.png"},
    {{318.2, 373.2}, "tub_bubble_9.png"},
    {{500.3, 398.4}, "bubble22.png"},
    {{681.5, 384}, "bubble22.png"},
    {{838.3, 369.6}, "tub_bubble_12.png"},
    {{314.6, 291.6}, "tub_bubble_13.png"},
    {{496.7, 296.4}, "tub_bubble_14.png"},
    {{682.4, 296.4}, "tub_bubble_15.png"},
    {{836.5, 291.6}, "tub_bubble_16.png"},
});

// The dirty water shrinks into the plug hole, and the clean water spreads from under the tap.
constexpr Point at_plug_hole{0.9, 0.5};
constexpr Point under_tap{0.1, 0.4};
// The stream from the tap and the growth of the clean water both take this long, so the stream
// ends when the tub is full.
constexpr Seconds filling_time = 3s;

}  // namespace

// What is added later is drawn over what came before, so the dirty water covers the dust, the foam
// covers both, and the tools pass over the foam. Changing the order changes what hides what.
void BathScene::add_tub_popup() {
    Popup& popup = tub_popup;
    popup.row = &popup_row;
    popup.sheet = add<Sheet>({}, {.scale = 0});
    // The tools below start at this panel's thumb and keep the panel's address, so it has to be
    // filled in before they are added.
    popup.panel = add_popup_panel();
    Sheet& sheet = *popup.sheet;
    sheet.add_sprite("tub_popup.png", screen_centre);
    popup.dust = sheet.add_sprite("tub_dust.png", {565.2, 426});
    popup.dirty_water = sheet.add_sprite("tub_durty_whater.png", {776.1, 420}, {.anchor = at_plug_hole});
    popup.plug = sheet.add_sprite("tub_durty_whater_buch.png", popup_row.plug_home, {.scale = 1.5});
    // It grows about its anchor, so the position given is that of the point under the tap and not
    // of the picture's middle.
    tub_clean_water = sheet.add_sprite("tub_whater.png", {362.4, 399.6}, {.scale = 0, .anchor = under_tap});
    popup.liquid_line = sheet.add_sprite("tub_liquit_line.png", {572.4, 421.2}, {.opacity = 0});
    for (const Bubble& bubble : bubbles) {
        popup.bubbles.push_back(sheet.add_sprite(bubble.picture, bubble.at, {.opacity = 0}));
    }
    bath_water_particle = sheet.add_particles("bathtubwater.plist", {324.5, 403}, {.visible = false});
    tub_tap = sheet.add_sprite("tub_nall_popup.png", {289.4, 426});
    popup.bottle = add_tool(sheet, popup.panel, bottle_row);
    popup.brush = add_tool(sheet, popup.panel, brush_row);
    popup.shower = add_tool(sheet, popup.panel, shower_row);
    popup.plug_rest = sheet.add_sprite("tub_durty_whater_buch.png", {866.3, 162}, {.visible = false});
}

// The tub opens only after the basin is done and its popup has closed. Moving the stage on at once
// makes a second touch fail the first test while the popup is still opening.
void BathScene::touch_tub() {
    if (tool_stage != Stage::basin_done || !basin_popup.is_closed() || !can_take(*tub)) return;
    tool_stage = Stage::tub_plug;
    open_popup(tub_popup, *tub);
}

void BathScene::offer_tub_shower() {
    // fade counts down from a stored level and not from the sprite's own opacity. A level left low
    // by earlier work would make the next dirt jump to nearly clear at the first touch.
    tub_popup.fade_level = opaque;
    offer(tub_popup.shower);
}

// The stage tested here is the one that popup_row names for a rinsed tub, so the tap does nothing
// before the shower's work is over.
void BathScene::touch_tap() {
    if (tool_stage != Stage::tub_done || !can_take(*tub_tap)) return;
    take(*tub_tap);
    tub_popup.panel.sheet->hide();
    audio().play("fill_up_bar.mp3");
    bath_water_particle->run(appear().then(delay(filling_time)).then(vanish()));

    // The steps run one after another: the water grows for 3 s, then the sounds stop and the stars
    // come, the popup is told to close at 4 s, and the celebration follows at 5 s.
    const Action fill = cue(Sound::water_runs).then(cue(Sound::tub_fills)).then(scale_to(1, filling_time));
    const Action admire = cue(Sound::stop_all).then([this] { particle(Reward::task_done); }).then(delay(1s));
    const Action close = step_to(Step::close_tub).then(delay(1s));
    // The whole chain hangs on the clean water, a child of the popup's sheet. That sprite must
    // outlast the closing of the popup, or the celebration would not come.
    tub_clean_water->run(fill.then(admire).then(close).then([this] { particle(Reward::celebration); }));
}

}  // namespace sudsholm::bathroom
