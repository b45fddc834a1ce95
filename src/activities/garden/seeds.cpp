// Three seed packets come in turn. Each is torn open and poured over its own holes, from the outside inwards.

#include <vector>

#include "activities/garden/garden_clean_view.h"

namespace sudsholm {
namespace {

constexpr auto seed_places =
    std::to_array<Point>({{159.55, 266.4}, {329.01, 278.4}, {518.31, 256.8}, {724.73, 260.4}, {873.46, 273.6}});

// Which packet sows a spot, and where things are while it does.
struct Sowing {
    int packet;
    GardenStage stage;
    Point stream;
    Point packet_place;
};

constexpr auto sowings = std::to_array<Sowing>({
    {0, GardenStage::sowing_tulips, {158.65, 328.8}, {247.63, 363.6}},
    {1, GardenStage::sowing_daisies, {321.8, 320.4}, {399.07, 362.4}},
    {2, GardenStage::sowing_sunflower, {508.39, 325.2}, {587.46, 361.2}},
    {1, GardenStage::sowing_daisies, {727.44, 334.8}, {806.51, 373.2}},
    {0, GardenStage::sowing_tulips, {876.17, 321.6}, {958.85, 356.4}},
});

constexpr Point packet_home{369.58, 112.8};
constexpr float packet_depth = -300;

// Of the marks of all five spots, those that a packet sows.
std::vector<Sprite*> marks_of(int packet, std::span<Sprite* const> marks) {
    std::vector<Sprite*> own;
    for (std::size_t spot = 0; spot < marks.size(); ++spot) {
        if (sowings[spot].packet == packet) own.push_back(marks[spot]);
    }
    return own;
}

}  // namespace

void Garden_Clean_View::add_seeds() {
    seeds = add_sprites(*bed_popup, "garden_big_bg_seed.png", seed_places, {.scale = 0});
    // On the garden's layer, so that no packet can hide them.
    seed_marks = add_sprites(*this, "garden_big_bg_seed_marcker.png", bed_spots, {.scale = 0, .visible = false});
    packets = add_sprites(*bed_popup, "garden_big_bg_seed_packet_%d.png", all_at<3>({packet_home.x, -400}),
                          {.visible = false});
    for (std::size_t i = 0; i < packets.size(); ++i) {
        packet_tops[i] = packets[i]->add_sprite("garden_big_bg_seed_packet_cut.png", {0, 121.2});
    }
}

void Garden_Clean_View::offer_packet() {
    stage = Stage::packet_sealed;
    cue(Cue::flies_in, 200ms);
    packets[packet]->run(appear().then(move_to(packet_home, 500ms, Ease::back_out)).then(remind()).then(hint()));
}

void Garden_Clean_View::tear_packet() {
    if (!take(*packets[packet], "progress_bar.mp3")) return;
    dismiss(*hint_hand);
    // One that is tapped on its way in would otherwise stay where it is, half off the screen.
    packets[packet]->run(move_to(packet_home, 200ms));
    packet_tops[packet]->after(100ms, move_by({0, -300}, 500ms).then(vanish()).then(hint()));
}

void Garden_Clean_View::take_packet() {
    if (take(*packets[packet], "lamp.mp3")) show_waiting(marks_of(packet, seed_marks), 1.2F, 1.1F);
}

void Garden_Clean_View::drag_packet() {
    Sprite& held = *packets[packet];
    held.position = touch_point;
    const auto spot = target_of(held, seed_marks);
    if (!spot) return;
    const Sowing& sowing = sowings[*spot];
    stage = sowing.stage;
    clear(*seed_marks[*spot]);
    audio().loop("Effect_seed.mp3");
    burst(*this, "seeds_pa.plist", sowing.stream, {.z = earth_z, .duration = 3s});
    seeds[*spot]->run(scale_to(1, 2s));
    held.position = sowing.packet_place;
    held.run(rotate_to(-30, 500ms).then(delay(3s)).then(go_on()));
}

void Garden_Clean_View::release_packet() {
    audio().stop_effects();
    put_back(*packets[packet], move_to(packet_home, 500ms, Ease::back_out));
}

void Garden_Clean_View::finish_sowing() {
    audio().stop_effects();
    praise_after();
    if (all_marked(marks_of(packet, seed_marks), Mark::gone)) {
        stage = Stage::packet_coming;
        audio().play("correctObject.mp3");
        send_off(*packets[packet], packet_home, 300ms, packet_depth);
        ++packet;
    } else {
        stage = Stage::packet_offered;
        packets[packet]->run(move_to(packet_home, 300ms, Ease::back_in).with(rotate_to(0, 300ms)).then(remind()));
    }
}

void Garden_Clean_View::finish_last_sowing() {
    stage = Stage::last_packet_leaving;
    audio().stop_effects();
    praise_after();
    scatter_stars("star_blink_star.plist", 600ms);
    cue(Cue::flies_in, 600ms);
    send_off(*packets[packet], packet_home, 300ms, packet_depth);
}

}  // namespace sudsholm
