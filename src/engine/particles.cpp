/*
 * Simulates and draws the particles of one system. Each step ages and moves the living, drops
 * those past their life, and then emits new ones while the duration lasts. Each particle keeps the
 * values drawn at its birth, from which its pose and colour are worked out afresh whenever it is
 * drawn. Positions are in the system's own space; a trail recipe swaps the system's origin for the
 * particle's birthplace.
 */
#include "engine/particles.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>
#include <glm/trigonometric.hpp>

#include "engine/canvas.h"
#include "engine/engine.h"
#include "engine/particle_recipe.h"

namespace engine {
namespace {

constexpr std::size_t most_alive = 600;
constexpr float sway_radians_per_second = 3;

// Rises from 0 to 1 while `progress` goes from 0 to `length`.
float ramp(float progress, float length) {
    // A length of 0 means no ramp: the comparison fails and the result is 1, without a division by
    // zero.
    return progress < length ? progress / length : 1;
}

}  // namespace

// The burst is owed from the start, so the first step of emission pays it out. The serial seeds
// the generator, which gives each system a sequence of its own.
Particles::Particles(const std::string& file)
    : recipe(Engine::current().assets().particle_recipe(file)),
      owed(recipe->burst),
      random(static_cast<std::minstd_rand::result_type>(serial() * 7919)) {
    asset_name = file;
    duration = Seconds{recipe->duration};
    for (const std::string& name : recipe->pictures) pictures.push_back(Engine::current().assets().picture(name));
}

void Particles::animate(Seconds interval, bool shown) {
    if (!shown || is_finished()) {
        alive = std::vector<Particle>();
        return;
    }
    const auto seconds = static_cast<float>(interval.count());
    // The exponential makes drag independent of the step length: with a drag of 1, two half
    // seconds keep 0.61 each, or 0.37 together, just as one full second does.
    const float speed_kept = std::exp(-recipe->drag * seconds);
    for (Particle& particle : alive) {
        particle.age += seconds;
        particle.velocity = (particle.velocity + recipe->gravity * seconds) * speed_kept;
        particle.position = particle.position + particle.velocity * seconds;
    }
    // Done before emitting, so that the dead make room under the limit, and what is drawn has an
    // age below its life.
    std::erase_if(alive, [](const Particle& particle) { return particle.age >= particle.life; });
    if (is_emitting()) emit(interval);
}

void Particles::emit(Seconds interval) {
    emitted_for += interval;
    // At a rate of 90 and steps of 1/60 s, 1.5 are due: one is born now, and the half left over
    // makes it two in the next step.
    owed += recipe->rate * interval.count();
    const Point birthplace = to_screen().origin;
    for (; owed >= 1; --owed) {
        // Particles over the limit are forgone, not postponed, as the debt shrinks either way.
        if (alive.size() < most_alive) alive.push_back(new_particle(birthplace));
    }
}

float Particles::drawn_from(Span span) {
    return std::lerp(span.least, span.most, std::generate_canonical<float, 24>(random));
}

// The spread is centred on the offset: an area 100 wide gives -50 to 50. The order of the draws
// decides which random number goes where, so reordering them changes how a system looks.
Particles::Particle Particles::new_particle(Point birthplace) {
    const Point spread = recipe->area * 0.5;
    const float across = drawn_from({-spread.x, spread.x});
    const float up = drawn_from({-spread.y, spread.y});
    const float direction = glm::radians(drawn_from(recipe->direction));
    return {.picture = pictures[random() % pictures.size()].get(),
            .colour = recipe->colours[random() % recipe->colours.size()],
            .birthplace = birthplace,
            .position = recipe->offset + Point{across, up},
            .velocity = Point{std::cos(direction), std::sin(direction)} * drawn_from(recipe->speed),
            .life = drawn_from(recipe->life),
            .width = drawn_from(recipe->size),
            .turn = drawn_from(recipe->turn),
            .spin = drawn_from(recipe->spin),
            .sway = drawn_from(recipe->sway),
            .flutter = drawn_from(recipe->flutter),
            .phase = drawn_from({0, glm::two_pi<float>()})};
}

Transform Particles::pose_of(const Particle& particle) const {
    const float age = particle.age;
    // A width of 20 with a growth of 2 is 30 at half its life; for a picture 60 wide that is a
    // zoom of 0.5.
    const float zoom =
        particle.width * std::lerp(1.F, recipe->growth, age / particle.life) / particle.picture->size.width;
    // Flutter counts full flips per second. The cosine squeezes the height and mirrors it when
    // negative.
    const float flip =
        particle.flutter == 0 ? 1 : std::cos(particle.phase + age * particle.flutter * glm::two_pi<float>());
    // Subtracting the sine of the phase makes the drift 0 at birth, so no particle jumps sideways.
    const float drift =
        particle.sway * (std::sin(particle.phase + age * sway_radians_per_second) - std::sin(particle.phase));
    // With x before y the angle is measured from straight up: a velocity of (0, 1) gives 0, and
    // (1, 0) gives 90.
    const float turn = recipe->aligned ? glm::degrees(std::atan2(particle.velocity.x, particle.velocity.y))
                                       : particle.turn + particle.spin * age;
    return Transform::of(particle.position + Point{drift, 0}, turn, {zoom, zoom * flip});
}

Colour Particles::colour_of(const Particle& particle) const {
    const float lived = particle.age / particle.life;
    const float share = recipe->opacity * ramp(lived, recipe->fade_in) * ramp(1 - lived, recipe->fade_out);
    Colour colour = particle.colour;
    // Clamped before the cast, since converting a float beyond the byte's range is undefined.
    colour.alpha = static_cast<std::uint8_t>(std::clamp(share * static_cast<float>(opacity), 0.F, 255.F));
    return colour;
}

void Particles::draw(Canvas& canvas, const Transform& to_screen) const {
    // One picture after the other, so that each takes a single batch.
    for (const auto& picture : pictures) {
        for (const Particle& particle : alive) {
            if (particle.picture != picture.get()) continue;
            Transform system = to_screen;
            // Only the origin is replaced; turn and scale still follow the system as it stands
            // now.
            if (recipe->trail) system.origin = particle.birthplace;
            canvas.patch(picture->texture.get(), system * pose_of(particle), Rect::around({}, picture->size),
                         whole_texture, colour_of(particle));
        }
    }
}

}  // namespace engine
