// The cracked tile is cut loose, scraped away, and replaced by a new one on a bed of filler.

#include "activities/pool/pool_cleaning.h"

namespace sudsholm {
namespace {

constexpr Point tile_place{677, 344};
constexpr Point sparkle_place{653, 330};
constexpr float tray_y = 73;
constexpr float sunk_y = -100;

// From the middle of each tool.
constexpr Point blade_hub{42, -30};
constexpr Point blade_edge{55, -66};
constexpr Point remover_edge{30, -22};
constexpr Point gun_nozzle{66, -13};

// Opacities.
constexpr int crack_per_scrape = 2;
// The crack loses 2 at each touch while it is at 16 or more. From 16 it drops to 14, and the next
// touch clears the rest at one go.
constexpr int crack_gone_below = 16;
constexpr int filler_per_squeeze = 5;
// From 0, 48 squeezes of 5 reach 240, and the 49th makes the filler opaque and ends the job.
constexpr int filled_from = 240;

}  // namespace

void Pool_Cleaning::add_tile_popup() {
    tile_popup = add_popup("pool_popup.png");
    Sprite& popup = *tile_popup;
    // The bed starts unseen under the crack at the same place, and scrape fades the one in as it
    // fades the other out.
    tile_bed = popup.add_sprite("tailsh_back.png", tile_place, {.opacity = 0});
    crack = popup.add_sprite("crack_tailsh.png", tile_place);
    filler = popup.add_sprite("gun_tube_us.png", {665, 348}, {.opacity = 0});
    cut_lines = add_sprites(popup, "cutter_machine_dot_line_%d.png", std::to_array<Point>({{740, 439}, {576, 265}}));
    // Added before the cutter, so it is drawn behind it. As a sprite of its own, it must be shown,
    // moved and sent off along with the cutter.
    cutter_blade = popup.add_sprite("cutter_machine_back.png", parking_place, {.visible = false});
    cutter = add_popup_tool(popup, "cutter_machine_thumb.png", "cutter_machine_up.png", -73);
    gun = add_popup_tool(popup, "gun_thumb.png", "gun_us.png", -75);
    remover = add_popup_tool(popup, "tailsh_remover_tool_thumb.png", "tailsh_remover_tool_us.png", -73);
    // The new tile is dragged by its thumb.
    new_tile.thumb = new_tile.in_use = popup.add_sprite("tailsh_back_thumb.png", {512, -75}, {.visible = false});
}

void Pool_Cleaning::tap_cracked_tile() {
    if (!is_touching(*cracked_tile)) return;
    stage = Stage::tile_and_toys;
    cancel_hint();
    open_popup(*tile_popup, Ease::back_out);
    cutter.offer(500ms, tray_y);
}

void Pool_Cleaning::pick_tile_tool() {
    if (take_tile_tool(cutter)) {
        cutter.take_out_to(touch_point);
        cutter_blade->show();
        cutter_blade->position = touch_point + blade_hub;
    }
    if (take_tile_tool(remover)) {
        remover.take_out_to(touch_point);
        start_tool_sound();
    }
    if (take_tile_tool(gun)) gun.take_out_to(touch_point);
    // The new tile is its own thumb, so take_out_to would hide the very sprite that is being
    // dragged. The mark alone lets lay_tile move it.
    take_tile_tool(new_tile);
}

bool Pool_Cleaning::take_tile_tool(const ThumbedTool& tool) {
    if (tool.thumb->is(Mark::done) || !tool.thumb->holds(touch_point)) return false;
    tool.thumb->mark(Mark::in_use);
    click();
    return true;
}

void Pool_Cleaning::work_on_tile() {
    // A job that ends marks its tool done, and the next tool is only offered, so one call doesn't
    // run on into the next job.
    if (cutter.thumb->is(Mark::in_use)) cut();
    if (remover.thumb->is(Mark::in_use)) scrape();
    if (gun.thumb->is(Mark::in_use)) glue();
    if (new_tile.thumb->is(Mark::in_use)) lay_tile();
}

void Pool_Cleaning::cut() {
    cutter.in_use->position = touch_point;
    cutter_blade->position = touch_point + blade_hub;
    for (int i = 0; i < std::ssize(cut_lines); ++i) {
        if (!contact_at(touch_point + blade_edge).meets(cut_lines[i]->box())) continue;
        cut_lines[i]->mark(Mark::dealt_with);
        cut_lines[i]->set_picture(formatted("cutter_machine_line_%d.png", i + 1));
    }
    if (!all_marked(cut_lines, Mark::dealt_with)) return;

    finish_tile_job(cutter, "well_done.mp3");
    cutter.in_use->run(move_to({off_to_the_right, touch_point.y}, 500ms).then(vanish()));
    cutter_blade->run(move_to({off_to_the_right + blade_hub.x, touch_point.y}, 500ms).then(vanish()));
    remover.offer(500ms, tray_y);
}

void Pool_Cleaning::scrape() {
    remover.in_use->position = touch_point;
    if (!contact_at(touch_point + remover_edge).meets(crack->box())) return;
    if (crack->opacity >= crack_gone_below) {
        audio().resume(tool_sound);
        crack->opacity -= crack_per_scrape;
        tile_bed->opacity += crack_per_scrape;
        return;
    }
    audio().stop(tool_sound);
    crack->opacity = 0;
    tile_bed->opacity = opaque;
    swap_tile_tool(remover, gun);
}

void Pool_Cleaning::release_remover() {
    // Scraping can go on later from where it stopped, since the opacities keep what has been done.
    // The sound has to stop here because the next pick starts a new loop.
    audio().stop(tool_sound);
    remover.thumb->mark(Mark::waiting);
    remover.send_home();
}

void Pool_Cleaning::glue() {
    gun.in_use->position = touch_point;
    if (!contact_at(touch_point + gun_nozzle).meets(filler->box())) return;
    if (filler->opacity < filled_from) {
        filler->opacity += filler_per_squeeze;
        return;
    }
    filler->opacity = opaque;
    swap_tile_tool(gun, new_tile);
}

void Pool_Cleaning::lay_tile() {
    new_tile.in_use->position = touch_point;
    if (!new_tile.in_use->meets(*tile_bed)) return;
    finish_tile_job(new_tile, "perfect.mp3");
    // The crack isn't listed, its opacity being 0 already. cracked_tile lies on the pool outside
    // the popup, and is hidden while the popup still covers it.
    for (Sprite* gone : {cut_lines[0], cut_lines[1], filler, tile_bed, new_tile.in_use, cracked_tile}) gone->hide();
    close_popup(*tile_popup, 1s);
    // The popup waits 1s and shrinks for 500ms, so it is closed half a second before the panel
    // comes.
    schedule_once(&Pool_Cleaning::Panel_Come, 2s);
}

void Pool_Cleaning::finish_tile_job(const ThumbedTool& tool, const char* praise_clip) {
    tool.thumb->mark(Mark::done);
    sparkle(sparkle_place);
    audio().play(praise_clip);
}

// The finished tool goes back into the tray and sinks out of it, and the next one rises.
void Pool_Cleaning::swap_tile_tool(const ThumbedTool& finished, const ThumbedTool& next) {
    finish_tile_job(finished, "great.mp3");
    finished.send_home();
    // Waits out send_home's 300ms, after which the thumb shows again. It has sunk by 800ms, so the
    // next tool, at 1s, finds the tray empty.
    finished.thumb->after(300ms, move_to({finished.thumb->position.x, sunk_y}, 500ms).then(vanish()));
    next.offer(1s, tray_y);
}

}  // namespace sudsholm
