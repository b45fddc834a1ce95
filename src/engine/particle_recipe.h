// What a particle system's property list says. assets/README.md explains the settings.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/draw_list.h"

namespace engine {

// A value drawn anew for each particle.
struct Span {
    float least = 0;
    float most = 0;
};

struct ParticleRecipe {
    std::vector<std::string> pictures;
    std::vector<Colour> colours{Colour{}};
    float duration = -1;
    float burst = 0;
    float rate = 0;
    Span life{1, 1};
    Point offset;
    Point area;
    Span direction{0, 360};
    Span speed;
    Point gravity;
    float drag = 0;
    Span size{20, 20};
    float growth = 1;
    Span turn;
    Span spin;
    bool aligned = false;
    Span sway;
    Span flutter;
    float opacity = 1;
    float fade_in = 0;
    float fade_out = 0.3F;
    bool trail = false;
};

ParticleRecipe read_particle_recipe(const std::filesystem::path& file);

}  // namespace engine
