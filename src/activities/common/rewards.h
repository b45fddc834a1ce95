// What a finished piece of work is rewarded with.
#pragma once

#include <optional>
#include <span>

#include "app/globals.h"

namespace sudsholm {

// Plays one of the clips, drawn at random.
void praise(std::span<const char* const> clips);

struct Burst {
    int z = 0;
    int global_z = 0;
    Scale scale{};
    // Without one, it emits for as long as its file says.
    std::optional<Seconds> duration{};
};

Particles* burst(Node& parent, const std::string& file, Point at, const Burst& how = {});

}  // namespace sudsholm
