// A bird round lasts until the clock has run down.

#include "activities/laundry/drying/cloth_dry_view.h"

namespace sudsholm {
namespace {

constexpr Point clock_place{911, 626};
constexpr Point clock_offstage{1300, 626};

}  // namespace

void Cloth_Dry_View::add_clock() {
    clock = add_sprite("bird_clock.png", clock_offstage);
    clock_label = add<Label>({908, 629}, {.visible = false}, std::to_string(clock_value), label_font, 40, Ink::white);
}

void Cloth_Dry_View::start_round() {
    stage = Stage::bird_round;
    clock_started = false;
    forget_birds();
    send_away(yellow_tub, 0s);
    schedule_once(&Cloth_Dry_View::Bird_Generate, 500ms);
    schedule_once(&Cloth_Dry_View::Gun_Come, 1300ms);
    schedule(&Cloth_Dry_View::Prtogress_Bar_Decrease, watch_interval);
}

void Cloth_Dry_View::Gun_Come() {
    for (Cloth& cloth : clothes) cloth.has_bird = false;
    clock->run(slide_to(clock_place));
    clock_label->after(1s, appear());
    bring_pistol();
}

// The round's first bird does this.
void Cloth_Dry_View::start_clock() {
    clock_started = true;
    schedule(&Cloth_Dry_View::Timer_Counter_Start, 3s);
}

// Starting the ticks over swallows every third, so the clock ticks twice in three seconds.
void Cloth_Dry_View::Timer_Counter_Start() {
    schedule(&Cloth_Dry_View::Timer_Method, 1s);
}

// It goes on ticking between rounds, unseen.
void Cloth_Dry_View::Timer_Method() {
    clock_label->set_text(std::to_string(--clock_value));
    if (clock_value == 0 && stage == Stage::bird_round) end_round();
}

void Cloth_Dry_View::end_round() {
    audio().stop_effects();
    clock_label->hide();
    clock->run(slide_to(clock_offstage));
    put_pistol_away();
    send_birds_away();
    offer_tubs();
}

}  // namespace sudsholm
