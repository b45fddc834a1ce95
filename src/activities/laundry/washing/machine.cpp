// The machine itself: its door, its switch, and the wash with its countdown.

#include "activities/laundry/washing/washing_machine_view.h"

namespace sudsholm {
namespace {

constexpr int bubbles_global_z = 8;
constexpr int closed_door_global_z = 10;
// Whole turns, so drum and clothes end at the angle they began with; at 2 s each the spin lasts 10
// s.
constexpr int turns_in_a_wash = 5;

}  // namespace

void Washing_Machine_View::add_machine() {
    // The parts added to the machine ride in with it, and their places are measured within it. The
    // open door belongs to the scene instead and uses scene coordinates.
    machine = add_sprite("washing_mastion_up.png", {-500, 389});
    time_box = machine->add_sprite("washing_mastion_off_time_box.png", {157, 375});
    on_off_button = machine->add_sprite("washing_mastion_off_button.png", {277, 377});
    closed_drawer = machine->add_sprite("washing_mastion_close_box.png", {474, 376});
    drum = machine->add_sprite("washing_mastion_back.png", {331, 202});
    closed_door = machine->add_sprite("washing_mastion_close_dor.png", {325, 201});
    opened_door = add_sprite("washing_mastion_open_dor.png", {516, 375}, {.visible = false});

    machine->after(500ms, slide_to({276, 389}));
    schedule_once(&Washing_Machine_View::Tool_Come_Sound, 1s);
}

void Washing_Machine_View::add_controls() {
    door_hint = add_tapping_hand({163, 340}, {.global_z = 15});
    // The machine's slide ends at 1500 ms. `touch_down` asks for this hint, so the door can't be
    // opened before the machine has arrived.
    door_hint->after(1500ms, appear());
    door_close_hint = add_tapping_hand({420, 303}, {.z = hand_z});
    on_off_hint = bobbing(add_hand({275, 632}, {.rotation = downwards}), {0, -10});
    countdown_label = add<Label>({148, 550}, {.visible = false}, std::to_string(countdown), label_font, 28, Ink::black);
    drum_bubbles = add_particles("bubblenew.plist", {333, 386}, {.global_z = bubbles_global_z, .visible = false});
}

// The visible hint says which step is due, so a touch on the open door or the switch at another
// time does nothing here.
void Washing_Machine_View::touch_machine(Point point) {
    if (door_close_hint->visible && opened_door->holds(point)) close_door();
    if (on_off_hint->visible && is_on_machine_part(*on_off_button, point)) press_switch();
}

bool Washing_Machine_View::is_on_machine_part(const Sprite& part, Point point) const {
    // The part tests points in the machine's coordinates, so the scene's point is first taken back
    // through the machine's transform.
    return part.holds(machine->to_parent().inverse()(point));
}

void Washing_Machine_View::open_door() {
    audio().play("Door_Open_Sound.mp3");
    door_hint->hide();
    closed_door->hide();
    opened_door->show();
    // The door is opened twice, once before loading and once after the wash.
    if (stage == Stage::unloading) return offer_washed_clothes();
    offer_plain_clothes();
}

void Washing_Machine_View::close_door() {
    audio().play("Door_Close_Sound.mp3");
    door_close_hint->hide();
    opened_door->hide();
    closed_door->show();
    // Lifts the door above the bubbles, whose global z is 8, so they stay behind it during the
    // wash.
    closed_door->global_z = closed_door_global_z;
    drawer_hint->after(300ms, appear());
}

// One switch serves both ways. Its hint stays hidden while the countdown runs, so the second press
// comes at 0 and stops the machine.
void Washing_Machine_View::press_switch() {
    on_off_hint->hide();
    if (countdown > 0) {
        start_wash();
    } else {
        stop_wash();
    }
    // After the stop has silenced the machine, or the click would not be heard.
    audio().play("On_Switch.mp3");
}

void Washing_Machine_View::start_wash() {
    audio().loop("washing-machine-3.mp3");
    show_running(true);
    machine->run(rotate_through({-0.3F, 0.3F}, 100ms).forever());

    const Action spin = rotate_by(360, 2s).times(turns_in_a_wash);
    drum->run(spin);
    // The clothes are sprites of the scene, not children of the drum, so they don't turn with it
    // and need the spin themselves.
    for (Cloth& cloth : clothes) cloth.sprite->run(spin);
    for (int number = 1; Cloth & cloth : delicates()) {
        cloth.sprite->set_picture(formatted("liquid_clean_tub_cloth_%d.png", number++));
    }
    drum_bubbles->after(1s, appear());
    countdown_label->show();
    schedule(&Washing_Machine_View::label_method, 1s, {.first_after = 500ms});
}

void Washing_Machine_View::show_running(bool running) {
    on_off_button->set_picture(running ? "washing_mastion_on_button.png" : "washing_mastion_off_button.png");
    time_box->set_picture(running ? "washing_mastion_on_time_box.png" : "washing_mastion_off_time_box.png");
}

// Starting from 3, say, the ticks at 0.5, 1.5 and 2.5 s show 2, 1 and 0; the tick at 3.5 s brings
// up the switch hint and ends the timer. So 0 stays on show for a second before the switch can be
// used.
void Washing_Machine_View::label_method() {
    if (countdown == 0) {
        on_off_hint->show();
        return unschedule(&Washing_Machine_View::label_method);
    }
    audio().play("numberclick.mp3");
    countdown_label->set_text(std::to_string(--countdown));
}

void Washing_Machine_View::stop_wash() {
    audio().stop_effects();
    show_running(false);
    drum_bubbles->hide();
    machine->stop_actions();
    // The endless shaking may be caught up to 0.3 degrees off, so the machine is set straight by
    // hand.
    machine->rotation = 0;

    // From now on opening the door offers the washed clothes.
    stage = Stage::unloading;
    door_hint->after(300ms, appear());
    schedule_once(&Washing_Machine_View::Sound_Play, 100ms);
}

}  // namespace sudsholm
