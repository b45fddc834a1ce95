// The packaged files, read by name and cached. A missing or corrupt one raises an AssetError.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/devices.h"

namespace engine {

struct ParticleRecipe;
struct Rig;

struct Picture {
    Size size;  // in design units
    std::shared_ptr<Texture> texture;
};

class Assets {
public:
    Assets(std::filesystem::path from, Display& shown_on);

    std::shared_ptr<const Picture> picture(const std::string& name);
    std::shared_ptr<const ParticleRecipe> particle_recipe(const std::string& name);
    std::shared_ptr<const Rig> rig(const std::string& name);
    Lettering lettering(const std::string& text, const std::string& font, float height, Ink ink);

    // Lets go of the pictures that no node shows.
    void release_unused();

private:
    struct Listing {
        Size size;
        bool has_coarse;
    };

    template <typename Kind>
    using Cache = std::unordered_map<std::string, std::shared_ptr<const Kind>>;

    std::filesystem::path folder;
    Display& display;
    std::unordered_map<std::string, Listing> catalogue;
    Cache<Picture> pictures;
    Cache<ParticleRecipe> particle_recipes;
    Cache<Rig> rigs;
};

// Returns the path if there is such a file, and raises an AssetError if not.
std::filesystem::path existing(std::filesystem::path file);

}  // namespace engine
