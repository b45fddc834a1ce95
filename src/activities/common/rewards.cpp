/*
 * Plays a random clip of praise and sets off particles; the clips must not be empty, since the
 * index is drawn below their number.
 */
#include "activities/common/rewards.h"

namespace sudsholm {

void praise(std::span<const char* const> clips) {
    audio().play(clips[random_below(static_cast<int>(clips.size()))]);
}

Particles* burst(Node& parent, const std::string& file, Point at, const Burst& how) {
    Particles* particles = parent.add_particles(file, at, {.z = how.z, .global_z = how.global_z, .scale = how.scale});
    particles->duration = how.duration.value_or(particles->duration);
    return particles;
}

}  // namespace sudsholm
