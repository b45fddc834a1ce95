// Seven pencils come up through a tray of three rows, and each is dragged to its own place in the pencil cover.
// Then the box is put over them.

#include "activities/room/room_cleaning.h"

namespace sudsholm {
namespace {

constexpr Point cover_centre{579, 342};
constexpr Point box_home{141.52, 342};
constexpr Point tray_below{97, -322};
constexpr auto rows = std::to_array<Point>({{94, 459}, {94, 279}, {94, 99}});
// The first three wait exactly 600 below their rows, as the tray does below its raised place: -141
// + 600 = 459. The other four wait at one spot below the screen until fill_row() calls them up.
constexpr auto waiting_places =
    std::to_array<Point>({{94, -141}, {94, -321}, {94, -501}, {94, -200}, {94, -200}, {94, -200}, {94, -200}});
// Indexed by pencil, like the landings. A pencil is tested against its slot at y 202 but comes to
// rest at y 319.2.
constexpr auto slot_places =
    std::to_array<Point>({{649, 202}, {504, 202}, {722, 202}, {575, 202}, {363, 202}, {795, 202}, {434, 202}});
constexpr auto landings = std::to_array<Point>(
    {{647.21, 319.2}, {503, 319.2}, {722, 319.2}, {573.3, 319.2}, {361.46, 319.2}, {795, 319.2}, {433.58, 319.2}});
// The slot furthest right, at x 795, so the box has to be drawn across the whole cover before it
// counts as put on.
constexpr int slot_for_box = 5;
constexpr int tray_z = 3;
constexpr int cover_front_z = 4;

}  // namespace

void Room_Cleaning::add_pencils() {
    pencil_bg = add_sprite("pencil_bg.png", {838.31, 64.8});
    pencil_popup_back = add_sprite("popup_pencil_cover_back.png", cover_centre, {.z = 1, .scale = 0});
    pencil_tray = add_sprite("thumb_penal.png", tray_below, {.z = tray_z});
    tray_pencils = add_sprites(*this, "thumb_pencil_%d.png", waiting_places, {.z = tray_z});
    pencil_slots = add_sprites(*this, "CloseSelected.png", slot_places, {.visible = false});
    pencil_tray_front = add_sprite("thumb_penal_up.png", tray_below, {.z = tray_z});
    pencil_popup_front = add_sprite("popup_pencil_cover_up.png", cover_centre, {.z = cover_front_z, .scale = 0});
    pencil_box = add_sprite("popup_pencil_cover_box.png", {-358.48, 342}, {.z = 5});
}

void Room_Cleaning::offer_pencils() {
    enter(Stage::pencils);
    close_popup({board_popup, board_dust_layers[0], board_dust_layers[1], board_dust_layers[2]});
    hop_on(*hint_hand, {885, 25});
    invite_touch_after(1500ms);
}

void Room_Cleaning::touch_pencils() {
    // open_popup() marks the spot as done, so this holds for the first touch only, and later ones
    // go on to the pencils.
    if (is_touching(*pencil_bg)) return open_pencil_popup();
    // place_pencil() leaves the selection set on purpose of this test: no other pencil can be
    // picked until allow_next_pencil() clears it.
    if (selected_item) return;
    selected_item = first_under(touch_point, tray_pencils, Mark::waiting);
    if (!selected_item) return;
    // It can be caught on its way to its row.
    tray_pencils[*selected_item]->stop_actions();
    take("tools_picked.mp3");
}

void Room_Cleaning::open_pencil_popup() {
    open_popup(*pencil_bg, {pencil_popup_back, pencil_popup_front});
    pencil_bg->run(scale_to(0, 1s));
    run_on({pencil_tray, pencil_tray_front}, delay(1s).then(move_to({97, 278}, 1s, Ease::back_out)));
    // The tray stands still after 2 s. The pencils set out at 2.1 s and arrive at 4.1 s, when
    // touches are let in.
    for (std::size_t row = 0; row < rows.size(); ++row) tray_pencils[row]->after(2100ms, move_to(rows[row], 2s));
    after(2200ms, [] { audio().loop("panel_sound.mp3"); });
    after(3900ms, silence());

    trace(*hint_hand, {110, 365}, {{665, 150}}, 1s);
    invite_touch_after(4100ms);
}

// The tray holds the waiting pencils in number order, so a pencil's row is the count of those before it.
int Room_Cleaning::row_of(int pencil) const {
    // With pencil 0 done and the rest waiting, pencil 1 is in row 0, pencil 2 in row 1 and pencil
    // 3 in row 2. A result above 2 means that the pencil is not in the tray yet.
    return place_in_queue(pencil, tray_pencils, Mark::done);
}

void Room_Cleaning::drag_pencil() {
    const int index = selected_item.value();
    Sprite& pencil = *tray_pencils[index];
    // Lifts the pencil to the level of the cover's front while it is dragged. place_pencil() puts
    // it back to 3, behind that front.
    pencil.set_z(cover_front_z);
    pencil.set_picture(formatted("use_pencil_%d.png", index + 1));
    pencil.position = touch_point;
    // Only the pencil's own slot counts, so crossing the others does nothing.
    if (pencil.meets(*pencil_slots[index])) place_pencil(index);
}

void Room_Cleaning::place_pencil(int index) {
    Sprite& pencil = *tray_pencils[index];
    dragging = false;
    // The mark must come before the checks below, or the last pencil would not complete the set.
    pencil.mark(Mark::done);
    pencil.set_z(tray_z);
    pencil.run(jump_to(landings[index], 500ms, {.height = 100}));
    audio().play("gas_mask_put_on_face_2.mp3");
    rendomsound();
    if (all_marked(tray_pencils, Mark::done)) return offer_pencil_box();
    // The count looks only at pencils before this one, so it still gives the row just emptied,
    // even though the pencil is now done.
    refill_from(row_of(index), 300ms);
}

void Room_Cleaning::release_pencil() {
    let_go();
    const int index = selected_item.value();
    tray_pencils[index]->set_picture(formatted("thumb_pencil_%d.png", index + 1));
    // The row is worked out afresh, so a pencil caught while moving up goes on to its new row and
    // not back to the old one.
    tray_pencils[index]->run(move_to(rows.at(row_of(index)), 100ms));
    selected_item.reset();
}

void Room_Cleaning::refill_from(int row, Seconds wait) {
    constexpr std::array refills{&Room_Cleaning::pencil_move1, &Room_Cleaning::pencil_move2,
                                 &Room_Cleaning::pencil_move3};
    // The scheduled methods take no argument, so the row number chooses one of three. Row 3 would
    // throw here, which fill_row() prevents by checking row + 1.
    schedule_once(refills.at(row), wait);
}

// The pencils below a gap move up one after another. Picking waits only if a new one rises into the bottom row.
void Room_Cleaning::fill_row(int row) {
    for (int index = 0; index < std::ssize(tray_pencils); ++index) {
        // A done pencil still has a count: with pencil 0 done, both 0 and 1 give row 0. Without
        // the first test, pencil 0 would be pulled out of the cover.
        if (tray_pencils[index]->is(Mark::done) || row_of(index) != row) continue;
        audio().play("panel_sound.mp3");
        after(1500ms, silence());
        tray_pencils[index]->run(move_to(rows[row], 2s, Ease::back_out));
        if (row + 1 < std::ssize(rows)) return refill_from(row + 1, 0s);
        return schedule_once(&Room_Cleaning::allow_next_pencil, 2100ms);
    }
    // No pencil is left for this row, so nothing rises into the tray and picking can go on at
    // once.
    allow_next_pencil();
}

void Room_Cleaning::offer_pencil_box() {
    // Set without enter(), so the old selection stays. That does no harm to the box, whose pick
    // does not look at it.
    stage = Stage::pencil_box;
    run_on({pencil_tray, pencil_tray_front}, delay(500ms).then(move_to({97, -722}, 1s, Ease::back_in)));
    pencil_box->after(1500ms, move_to(box_home, 1s, Ease::back_out));

    hint_hand->position = {143, 215};
    hint_hand->run(move_through({{700, 240}, {143, 240}}, 1s).forever());
    invite_touch_after(2100ms);
}

void Room_Cleaning::pick_pencil_box() {
    if (is_touching(*pencil_box)) take("item_pick_up_2.mp3");
}

void Room_Cleaning::drag_pencil_box() {
    // Touches open at 2.1 s but the box slides in until 2.5 s, so it may be caught on the way. The
    // slide would then pull against the finger.
    pencil_box->stop_actions();
    pencil_box->position = touch_point;
    if (!pencil_box->meets(*pencil_slots[slot_for_box])) return;

    // Ends the drag here, so that lifting the finger does not send the box home through
    // release_pencil_box().
    dragging = false;
    touch_locked = true;
    pencil_box->mark(Mark::done);
    pencil_box->run(jump_to(cover_centre, 500ms, {.height = 50}));
    audio().play("touch_4.mp3");
    // Waits for the jump of 500 ms, so the sparkle comes as the box lands.
    after(500ms, [this] {
        sparkle("hair_pa.plist", screen_centre, 0.5);
        rendomsound();
    });
    schedule_once(&Room_Cleaning::Change_texture, 2s);
}

void Room_Cleaning::release_pencil_box() {
    let_go();
    pencil_box->run(move_to(box_home, 100ms));
}

void Room_Cleaning::close_pencil_popup() {
    close_popup({pencil_popup_back, pencil_popup_front, pencil_box});
    // The cover and the box are centred on this point, but the pencils stand between x 361 and
    // 795, so they are given it as the point to shrink into.
    run_on(tray_pencils, shrink_into(cover_centre));
}

}  // namespace sudsholm
