// The four rooms of the hub's house, each showing its work over and over.

#include "engine/motions.h"
#include "screens/hub.h"

namespace sudsholm {
namespace {

// Halfway across and at the bottom edge, so that a box or bin wobbles about its foot.
constexpr Point at_foot{0.5, 0};
constexpr auto toy_homes = std::to_array<Point>({{392, 489}, {436, 508}, {465, 484}});
constexpr auto cloth_homes = std::to_array<Point>({{829, 277}, {843, 280}, {839, 278}});
constexpr Point green_dirt_home{679, 479};
constexpr Point blue_paper_home{674, 500};
constexpr Point machine_door{711, 309};
constexpr Seconds between_toys = 3s;

// Takes two seconds: one to the mouth, half a second for a jump on the spot with a full turn, and
// half a second to sink to inside_y, after which the thing is hidden. The mouths lie at heights of
// 511 to 533, all above 500, so the last move goes downwards.
Action drop_in(Point mouth, float jump_height) {
    constexpr float inside_y = 500;
    return move_to(mouth, 1s)
        .then(rotate_by(360, 500ms).with(jump_to(mouth, 500ms, {.height = jump_height})))
        .then(move_to({mouth.x, inside_y}, 500ms))
        .then(vanish());
}

// Undoes what drop_in changed, the place and the visibility. Its turn is a full 360 degrees, so
// the angle needs no reset.
void put_back(Sprite& thing, Point home) {
    thing.position = home;
    thing.show();
}

}  // namespace

void Level_Screen::build_kids_room() {
    kids_room_area = add_sprite("kids_room_clean-up_bg_2.png", {400, 542});
    toy_box[0] = add_sprite("toy_box_back_2.png", {325, 473}, {.anchor = at_foot});
    // Added between the two halves of the box, so that a toy sinks behind the front and before the
    // back.
    for (int i = 0; i < std::ssize(toys); ++i) {
        toys[i] = add_sprite(formatted("kids_rc_toy_%d.png", i + 1), toy_homes[i], {.scale = 0.4});
    }
    toy_box[1] = add_sprite("toy_box_up_2.png", {325, 473}, {.anchor = at_foot});
}

void Level_Screen::Toy_Move() {
    for (int i = 0; i < std::ssize(toys); ++i) {
        put_back(*toys[i], toy_homes[i]);
        // The toys set off 0, 3 and 6 seconds into the round, and each is at the mouth a second
        // later.
        toys[i]->after(i * between_toys, drop_in({336, 533}, 50));
    }
    // Timed to match the arrivals, at 1, 4 and 7 seconds. A change to between_toys moves both, but
    // the number of repeats has to be kept one below the number of toys.
    schedule(&Level_Screen::Room_Cleaning_Activity, between_toys, {.repeats = 2, .first_after = 1s});
    // The last toy is hidden after 8 seconds, which leaves 2 seconds with an empty floor before
    // the toys return. A shorter wait could put a toy back while it is still moving.
    schedule_once(&Level_Screen::Toy_Move, 10s);
}

void Level_Screen::Room_Cleaning_Activity() {
    // Both halves get the same wobble and so move as one box.
    run_on(toy_box, wobble());
}

void Level_Screen::build_kitchen() {
    kitchen_area = add_sprite("kitchen_clean-up_view_bg.png", {694, 543});
    green_bin[0] = add_sprite("green_dustbin_back_2.png", {616, 469}, {.anchor = at_foot});
    blue_bin[0] = add_sprite("blue_dustbin_back_2.png", {735, 469}, {.anchor = at_foot});
    // Raised because the paper starts close to the green bin, whose front is added later and would
    // cover it. The blue bin's front has the same z and comes after the paper, so the paper still
    // sinks behind it.
    blue_paper = add_sprite("blue_dustbin_paper_1.png", blue_paper_home, {.z = 1});
    add_sprite("blue_dustbin_paper_2.png", {711, 496}, {.scale = 0.5});
    add_sprite("green_dustbin_dust_1.png", {650, 482});
    add_sprite("green_dustbin_dust_2.png", {649, 508}, {.scale = 0.5});
    green_dirt = add_sprite("green_dustbin_dust_3.png", green_dirt_home, {.scale = 0.3});
    green_bin[1] = add_sprite("green_dustbin_up_2.png", {616, 469}, {.anchor = at_foot});
    blue_bin[1] = add_sprite("blue_dustbin_up_2.png", {735, 469}, {.z = 1, .anchor = at_foot});
}

// Green and blue take turns. The first call finds nobody, so it starts with green, and that branch
// puts both pieces back: by then the blue paper, the last to go, has vanished.
void Level_Screen::Dust_Move() {
    if (bin_turn == BinTurn::green) {
        bin_turn = BinTurn::blue;
        blue_paper->run(drop_in({741, 511}, 20));
    } else {
        bin_turn = BinTurn::green;
        put_back(*blue_paper, blue_paper_home);
        put_back(*green_dirt, green_dirt_home);
        green_dirt->run(drop_in({619, 514}, 20));
    }
    // One second is how long drop_in needs to reach the mouth.
    schedule_once(&Level_Screen::Kitchen_Cleaning_Activity, 1s);
}

void Level_Screen::Kitchen_Cleaning_Activity() {
    // The turn has not changed since Dust_Move set it, so it still names the bin that is being
    // filled.
    run_on(bin_turn == BinTurn::green ? green_bin : blue_bin, wobble());
    // Together with the second before the wobble this makes 2.5 seconds a piece, half a second
    // more than drop_in takes.
    schedule_once(&Level_Screen::Dust_Move, 1500ms);
}

void Level_Screen::build_bathroom() {
    bathroom_area = add_sprite("bathroom_clean-up_view_bg.png", {333, 324});
    Sprite* tub_dirt = add_sprite("bathroom_clean-up_view_tub_dust.png", {358, 294}, {.scale = 0.25});
    Sprite* brush = add_sprite("brush.png", {252, 264});

    constexpr Point tub_left{307, 297};
    constexpr Point tub_right{398, 298};
    // A round lasts 12.1 seconds: the dirt fades over 8, stays away for 1, and is back in a tenth
    // of a second.
    tub_dirt->run(delay(3s).then(fade_out(8s)).then(delay(1s)).then(fade_in(100ms)).forever());
    // The strokes end at tub_left, so from the second round on the brush is there already and the
    // first move is just a second's rest.
    brush->run(delay(3s).then(move_to(tub_left, 1s)).then(move_through({tub_right, tub_left}, 1s).times(3)).forever());
}

void Level_Screen::build_laundry() {
    laundry_area = add_sprite("washing_mastion_view_bg.png", {780, 324});
    add_sprite("ls_washing_mastion_up.png", {713, 320});
    add_sprite("ls_washing_mastion_tub_back.png", {838, 263});
    // Added before the front of the tub and after its back, so the clothes lie inside it.
    for (int i = 0; i < std::ssize(clothes); ++i) {
        clothes[i] = add_sprite(formatted("cloth_%d.png", i + 1), cloth_homes[i], {.scale = 0.3});
    }
    add_sprite("ls_washing_mastion_tub_up.png", {838, 263});
}

void Level_Screen::Washing_Machine_Activity() {
    // The clothes leave after 1, 2 and 3 seconds, so the last is in the machine at 4, one second
    // before Cloth_Reset.
    for (int i = 0; i < std::ssize(clothes); ++i) clothes[i]->after((i + 1) * 1s, move_to(machine_door, 1s));
    schedule_once(&Level_Screen::Cloth_Reset, 5s);
}

void Level_Screen::Cloth_Reset() {
    for (int i = 0; i < std::ssize(clothes); ++i) {
        // The order is reversed: the third cloth leaves after 1 second and the first after 3. All
        // are home at 4 seconds, and the next wash is scheduled at 6.
        clothes[i]->after((std::ssize(clothes) - i) * 1s, move_to(cloth_homes[i], 1s));
    }
    schedule_once(&Level_Screen::Washing_Machine_Activity, 6s);
}

}  // namespace sudsholm
