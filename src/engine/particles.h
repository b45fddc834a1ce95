// A particle system. It emits only while it is shown, and starts out empty whenever it is shown again.
#pragma once

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/draw_list.h"
#include "engine/node.h"

namespace engine {

struct ParticleRecipe;
struct Picture;
struct Span;

// As a duration: until the scene ends.
inline constexpr Seconds endless{-1};

class Particles : public Node {
public:
    explicit Particles(const std::string& file);

    // How long it emits. The file gives the first value.
    Seconds duration;

    bool is_finished() const { return !is_emitting() && alive.empty(); }

private:
    struct Particle {
        const Picture* picture;
        Colour colour;
        Point birthplace;  // where the system stood on the screen
        Point position;
        Point velocity;
        float life;
        float width;
        float turn;
        float spin;
        float sway;
        float flutter;
        float phase;
        float age = 0;
    };

    void animate(Seconds interval, bool shown) override;
    void draw(Canvas& canvas, const Transform& to_screen) const override;
    bool is_emitting() const { return duration < 0s || emitted_for < duration; }
    void emit(Seconds interval);
    Particle new_particle(Point birthplace);
    float drawn_from(Span span);
    Transform pose_of(const Particle& particle) const;
    Colour colour_of(const Particle& particle) const;

    std::shared_ptr<const ParticleRecipe> recipe;
    std::vector<std::shared_ptr<const Picture>> pictures;
    std::vector<Particle> alive;
    Seconds emitted_for{};
    double owed;  // particles due, with the fraction left over from earlier steps
    // Its own, so that what is only seen never changes what the game draws at random.
    std::minstd_rand random;
};

}  // namespace engine
