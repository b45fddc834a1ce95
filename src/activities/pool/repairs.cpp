// The umbrella, the chairs and the slide are each put together in a popup, one part after another.
// A chair's last "part" is a spanner, which tightens the two bolts that came just before it.

#include "activities/pool/pool_cleaning.h"

namespace sudsholm {
namespace {

// How a part goes the last bit of the way to its shadow.
enum class Landing { spins, sparkles_and_spins, snaps_and_sparkles };

// The parts of one kind of thing. The pictures' names count from 1.
struct Kit {
    const char* frame;
    const char* thumbs;
    const char* parts;
    const char* shadows;
    // The span only looks into one of the tables below, so a table has to outlive its kit. Each
    // place gives one shadow and one part, in the order in which the child places them.
    std::span<const Point> places;
    // At 1 the shadows lie over every part, and at 0 only over the earlier ones.
    int shadow_z = 0;
    Ease opening = Ease::back_out;
    const char* pick_sound = "general_button3.mp3";
    // Radius of the circle round a shadow, or round a bolt, that the finger's contact has to meet.
    float reach = 10;
    Landing landing;
    Seconds shown_whole_for = 1s;
};

struct Spanner {
    // Where it sits on each bolt.
    std::array<Point, 2> grips;
    bool flies_home;
};

constexpr auto umbrella_places = std::to_array<Point>(
    {{536, 352}, {434, 552}, {481, 548}, {518, 546}, {558, 545}, {591, 541}, {643, 550}, {541, 552}});
// The last two places are the bolts, at indexes 5 and 6. Moving them in the table means changing
// first_bolt and the order of the chare_ pictures too.
constexpr auto chair_places =
    std::to_array<Point>({{424, 494}, {263, 324}, {647, 320}, {469, 374}, {248, 416}, {269, 372}, {625, 371}});
constexpr auto slide_places = std::to_array<Point>({{418, 318}, {495, 394}, {607, 505}, {702, 440}});

constexpr Kit umbrella_kit{.frame = "pool_view_umbrella_popup.png",
                           .thumbs = "Panel_Umbrella_Object_%d.png",
                           .parts = "Umbrella_object_Use_%d.png",
                           .shadows = "shadow_umbrella_%d.png",
                           .places = umbrella_places,
                           .opening = Ease::back_in,
                           .pick_sound = "popup_open.mp3",
                           .reach = 20,
                           .landing = Landing::spins};
constexpr Kit chair_kit{.frame = "pool_view_umbrella_popup.png",
                        .thumbs = "chare_thumb_%d.png",
                        .parts = "chare_us_%d.png",
                        .shadows = "chare_shadow_%d.png",
                        .places = chair_places,
                        .shadow_z = 1,
                        .landing = Landing::sparkles_and_spins,
                        .shown_whole_for = 2s};
constexpr Kit slide_kit{.frame = "slayder_popup.png",
                        .thumbs = "slayder_thumb_%d.png",
                        .parts = "slayder_us_%d.png",
                        .shadows = "slayder_shadow_%d.png",
                        .places = slide_places,
                        .landing = Landing::snaps_and_sparkles};

constexpr Point first_chair_place{111, 282};
constexpr Point second_chair_place{121, 336};
constexpr Point slide_place{813, 434};
constexpr float tray_y = 70;
constexpr Point spanner_jaw{0.1, 0.5};
// Counts from 0 in a repair's parts, whereas the picture numbers count from 1, so the bolts are
// pictures 6 and 7 and the spanner is picture 8.
constexpr std::size_t first_bolt = 5;

// Each swing is undone by the next, so the spanner ends at the angle it started from, after 4
// times 300ms = 1.2s. That is over before it leaves at 2s.
Action tighten() {
    return rotate_by(30, 300ms).then(rotate_by(-30, 300ms)).times(2);
}

}  // namespace

struct Pool_Cleaning::RepairPlan {
    const Kit& kit;
    std::optional<Spanner> spanner{};
    const char* whole_picture;
    Stage next_stage;
    HintPath next_hint;
    // Counted from the same moment as the kit's shown_whole_for. The umbrella's popup starts to
    // close after 1s and takes 500ms, so its hint at 1500ms comes just as the popup is gone.
    Seconds hint_wait = 2s;
};

// The order must be that of the stages from Stage::umbrella on, since repair_of turns a stage into
// an index and add_furniture pairs plans with repairs by that index.
const std::array<Pool_Cleaning::RepairPlan, 4> Pool_Cleaning::repair_plans{{
    {.kit = umbrella_kit,
     .whole_picture = "umbrella_1.png",
     .next_stage = Stage::first_chair,
     .next_hint = tap_hint(first_chair_place),
     .hint_wait = 1500ms},
    {.kit = chair_kit,
     .spanner = Spanner{.grips = {{{268, 355}, {625, 352}}}, .flies_home = false},
     .whole_picture = "clean_chare_1_bg.png",
     .next_stage = Stage::second_chair,
     .next_hint = tap_hint(second_chair_place)},
    {.kit = chair_kit,
     .spanner = Spanner{.grips = {{{266, 355}, {625, 352}}}, .flies_home = true},
     .whole_picture = "clean_chare_2_bg.png",
     .next_stage = Stage::slide,
     .next_hint = tap_hint(slide_place)},
    {.kit = slide_kit,
     .whole_picture = "clean_slayder_bg.png",
     .next_stage = Stage::cracked_tile,
     .next_hint = {{922, 225}, {932, 210}, 500ms}},
}};

// The plans are linked first, because set_out reads each picture from its repair's plan.
// add_repair_popup needs the link as well.
void Pool_Cleaning::add_furniture() {
    for (std::size_t i = 0; i < repairs.size(); ++i) repairs[i].plan = &repair_plans[i];
    const auto set_out = [this](Repair& repair, Point at) {
        repair.thing = add_sprite(repair.plan->whole_picture, at);
    };
    // This is drawing order, not stage order: what is added later is drawn over what came before,
    // so the first chair ends up in front.
    set_out(repair_of(Stage::slide), slide_place);
    set_out(repair_of(Stage::umbrella), {136, 445});
    set_out(repair_of(Stage::second_chair), second_chair_place);
    set_out(repair_of(Stage::first_chair), first_chair_place);
}

void Pool_Cleaning::add_repair_popup(Repair& repair) {
    const Kit& kit = repair.plan->kit;
    repair.popup = add_popup(kit.frame);
    const auto add_part = [&](int number) {
        repair.parts.push_back(
            add_popup_tool(*repair.popup, formatted(kit.thumbs, number), formatted(kit.parts, number), -tray_y));
    };
    int number = 1;
    for (const Point place : kit.places) {
        // A shadow goes in before its own part, so with equal z it lies under that part but over
        // the earlier ones.
        repair.shadows.push_back(repair.popup->add_sprite(formatted(kit.shadows, number), place, {.z = kit.shadow_z}));
        add_part(number++);
    }
    if (repair.plan->spanner) {
        add_part(number);
        repair.parts.back().in_use->anchor = spanner_jaw;
    }
}

Pool_Cleaning::Repair& Pool_Cleaning::repair_of(Stage when) {
    // The stages of the four repairs have to follow one another without a gap.
    // Stage::second_chair, two after the umbrella, gives index 2; a stage outside the four makes
    // at() throw.
    return repairs.at(static_cast<int>(when) - static_cast<int>(Stage::umbrella));
}

// Only the repair in hand takes a pick, and only of the part whose turn it is.
void Pool_Cleaning::touch_repair(Repair& repair) {
    const Kit& kit = repair.plan->kit;
    const ThumbedTool& part = repair.next_part();
    if (is_touching(*repair.thing)) {
        repair.thing->mark(Mark::dealt_with);
        open_popup(*repair.popup, kit.opening);
        // The wait equals the popup's 500ms of growing, so the thumb rises once the frame has its
        // full size.
        part.offer(500ms, tray_y);
    } else if (is_open(*repair.popup) && part.thumb->holds(touch_point)) {
        audio().play(kit.pick_sound);
        holding_part = true;
        part.take_out_to(touch_point);
    }
}

void Pool_Cleaning::drag_part(Repair& repair) {
    repair.next_part().in_use->position = touch_point;
    // The spanner has no shadow, so this must return before shadows is indexed: with 7 chair parts
    // placed, shadows[7] would be past the end.
    if (repair.is_spanner_next()) return work_spanner(repair);
    const Point place = repair.shadows[repair.placed]->position;
    if (contact_at(touch_point).meets_circle(place, repair.plan->kit.reach)) place_part(repair);
}

void Pool_Cleaning::place_part(Repair& repair) {
    Sprite& part = *repair.next_part().in_use;
    Sprite& shadow = *repair.shadows[repair.placed];
    holding_part = false;
    part.mark(Mark::dealt_with);
    land(*repair.plan, part, shadow.position);
    shadow.hide();
    praise_soon();
    // A chair has 8 parts but 7 shadows, so the seventh landing offers the spanner and doesn't
    // finish the repair. The slide finishes here with its fourth part.
    if (++repair.placed == repair.parts.size()) return finish_repair(repair);
    repair.next_part().offer(500ms, tray_y);
}

void Pool_Cleaning::land(const RepairPlan& plan, Sprite& part, Point place) {
    switch (plan.kit.landing) {
        case Landing::spins: chime(); return part.run(spin_into(part.position, place));
        case Landing::sparkles_and_spins: sparkle(part.position); return part.run(spin_into(part.position, place));
        case Landing::snaps_and_sparkles:
            return part.run(move_to(place, 200ms, Ease::back_in).then([this, place] { sparkle(place); }));
    }
}

void Pool_Cleaning::work_spanner(Repair& repair) {
    Sprite& spanner = *repair.next_part().in_use;
    for (std::size_t bolt = 0; bolt < repair.bolt_tight.size(); ++bolt) {
        const Point head = repair.parts[first_bolt + bolt].in_use->position;
        // The bolts can be done in either order. One that is tight is passed over, or each drag
        // near it would start the turning again.
        if (repair.bolt_tight[bolt] || !contact_at(touch_point).meets_circle(head, repair.plan->kit.reach)) continue;
        repair.bolt_tight[bolt] = true;
        // Overrides the finger's position that drag_part has just set, so that the spanner sits on
        // the bolt. The next drag takes it along with the finger again.
        spanner.position = repair.plan->spanner->grips[bolt];
        spanner.run(tighten());
    }
    if (repair.bolt_tight != std::array{true, true}) return;
    holding_part = false;
    spanner.after(2s, move_to({off_to_the_right, spanner.position.y}, 500ms));
    finish_repair(repair);
}

void Pool_Cleaning::release_part(Repair& repair) {
    // Returns before holding_part is cleared: the first chair's spanner stays in hand, where it
    // was let go.
    if (repair.is_spanner_next() && !repair.plan->spanner->flies_home) return;
    holding_part = false;
    repair.next_part().send_home();
}

void Pool_Cleaning::finish_repair(Repair& repair) {
    const RepairPlan& plan = *repair.plan;
    stage = plan.next_stage;
    sparkle(screen_centre);
    repair.thing->set_picture(plan.whole_picture);
    close_popup(*repair.popup, plan.kit.shown_whole_for);
    hint_after(plan.hint_wait, plan.next_hint);
}

}  // namespace sudsholm
