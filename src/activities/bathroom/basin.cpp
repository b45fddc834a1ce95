// The wash basin from close by.

#include "activities/bathroom/bath_scene.h"

namespace sudsholm::bathroom {
namespace {

// Gives the shared popup code the basin's pictures, places and rates, and adds the steps that are
// the basin's own. A tap on the basin opens the popup, and pulling the plug leads to the bottle.
// From there each tool row names its successor in next: bottle, brush, shower, then close_basin().
// Popup and Tool keep pointers to these rows, so the rows must live as long as the scene.
constexpr PopupRow popup_row{
    .plug_home = {606.65, 397.2},
    .plug_hint = Step::hint_basin_plug,
    .when_drained = Step::offer_basin_bottle,
    .line_fade_per_scrub = 0.35F,
    .dust_fade_per_move = 0.35F,
    .shower_limit = 285.60025F,
    .shower_held_at = 280,
    .when_rinsed = Stage::basin_done,
};
constexpr ToolRow bottle_row{
    .picture = "basin_liqvit_bottel.png",
    .thumb = "basin_progress_bar_liqvit_bottel_tool.png",
    .sound = "Button_Drop_Sound.mp3",
    .spray = {.file = "liqviddrop.plist", .from = {28.8, 165.6}},
    .stage = Stage::basin_bottle,
    .hint = Step::hint_basin_tool,
    .next = Step::offer_basin_brush,
};
constexpr ToolRow brush_row{
    .picture = "basin_brush.png",
    .thumb = "basin_progress_bar_brush_tool.png",
    .sound = "soap_rubbing.mp3",
    .spray = {.file = "brushuseparticle.plist", .from = {82, 57.6}, .behind_tool = true},
    .stage = Stage::basin_brush,
    .hint = Step::hint_basin_tool,
    .next = Step::offer_basin_shower,
};
constexpr ToolRow shower_row{
    .picture = "basin_showernew.png",
    .thumb = "basin_progress_bar_shawoer_tool.png",
    .sound = "shower_water.mp3",
    .spray = {.file = "hand_spa_shower.plist", .from = {20.7, 620.4}, .behind_tool = true},
    .stage = Stage::basin_shower,
    .hint = Step::hint_basin_tool,
    .next = Step::close_basin,
};

// clang-format off
constexpr auto bubble_places = std::to_array<Point>({
    {468.7, 547.2}, {738.3, 546}, {671.5, 463.2}, {568.8, 486}, {757.2, 415.2}, {432.7, 435.6}, {503, 362.4},
    {525.5, 434.4}, {594.9, 334.8}, {695, 309.6}, {644.5, 372}, {612.1, 546}, {594, 312}});
// clang-format on

}  // namespace

// The sheet starts at scale 0, which is_closed() reads as shut. The soap line and the bubbles
// start at opacity 0, from where squirt_soap() and scrub() raise them.
void BathScene::add_basin_popup() {
    Popup& popup = basin_popup;
    popup.row = &popup_row;
    popup.sheet = add<Sheet>({}, {.scale = 0});
    Sheet& sheet = *popup.sheet;
    sheet.add_sprite("wash_basin_popup_bath.png", screen_centre);
    popup.dirty_water = sheet.add_sprite("basin_durty_whater.png", {606.6, 397.2});
    popup.dust = sheet.add_sprite("basin_dust.png", {569.7, 447.6});
    popup.plug = sheet.add_sprite("bsin_durty_whater_buch.png", popup_row.plug_home);
    // Hidden until drain() shows it, yet it already marks the plug's goal: drag_plug() tests
    // against it and drain() reads its position.
    popup.plug_rest = sheet.add_sprite("bsin_durty_whater_buch.png", {865.4, 180}, {.visible = false});
    popup.liquid_line = sheet.add_sprite("basin_liqvit_bottel_line.png", {600.3, 441.6}, {.opacity = 0});
    const auto bubbles = add_sprites(sheet, "basin_bubble_%d.png", bubble_places, {.opacity = 0});
    popup.bubbles.assign(bubbles.begin(), bubbles.end());
    sheet.add_sprite("wash_basin_popup_nall.png", {603, 520.8});

    // The panel has to be in its place in the popup before the tools are made, because a Tool
    // holds a pointer to its Panel.
    popup.panel = add_popup_panel();
    popup.bottle = add_tool(*popup.panel.sheet, popup.panel, bottle_row);
    popup.shower = add_tool(*popup.panel.sheet, popup.panel, shower_row);
    popup.brush = add_tool(*popup.panel.sheet, popup.panel, brush_row);
}

// A tap does nothing until the tub-side brush is done. open_popup() marks the basin taken, so
// can_take() refuses later taps.
void BathScene::touch_basin() {
    if (tub_side_brush.sprite->is(Mark::done) && can_take(*basin)) open_popup(basin_popup, *basin);
}

// The fade level stays where the brush has left it, so most of the dirt goes with the first splash.
void BathScene::offer_basin_shower() {
    // The basin's three tools share one thumb. The shower comes last, so the thumb's new place and
    // size need not be undone.
    basin_popup.panel.thumb->position = {150.5, 153.6};
    basin_popup.panel.thumb->scale = 1.3;
    offer(basin_popup.shower);
}

void BathScene::close_basin() {
    // The sheet takes 1 s to shrink and the delay adds 500 ms, so the tub hint is due 1.5 s after
    // this call. The stars do not wait for that.
    close_popup(basin_popup, delay(500ms).then(step_to(Step::hint_tub)));
    particle(Reward::task_done);
}

}  // namespace sudsholm::bathroom
