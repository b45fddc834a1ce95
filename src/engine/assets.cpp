/*
 * Loads assets by name and shares them. The catalogue of picture sizes is read once at the start,
 * while files are loaded at the first request and then served from a cache per kind. Missing files
 * and unlisted pictures end in an AssetError.
 */
#include "engine/assets.h"

#include "engine/json_file.h"
#include "engine/particle_recipe.h"
#include "engine/rig.h"

namespace engine {
namespace {

// The load runs before anything is stored, so one that throws leaves no entry behind and the next
// request tries again.
template <typename Kind, typename Load>
std::shared_ptr<const Kind> cached(std::unordered_map<std::string, std::shared_ptr<const Kind>>& cache,
                                   const std::string& name, Load load) {
    if (const auto found = cache.find(name); found != cache.end()) return found->second;
    return cache.emplace(name, std::make_shared<const Kind>(load())).first->second;
}

}  // namespace

std::filesystem::path existing(std::filesystem::path file) {
    // Taking the error code keeps the check from throwing its own exception, so a path that cannot
    // be examined is reported as an AssetError too.
    std::error_code ignored;
    if (!std::filesystem::is_regular_file(file, ignored)) throw AssetError(file, "no such file");
    return file;
}

Assets::Assets(std::filesystem::path from, Display& shown_on) : folder(std::move(from)), display(shown_on) {
    read_json(folder / "pictures.json", [this](const nlohmann::json& listings) {
        for (const auto& [name, listing] : listings.items()) {
            const auto& size = listing.at("size");
            catalogue[name] = {{size.at(0), size.at(1)}, listing.at("coarse")};
        }
    });
}

std::shared_ptr<const Picture> Assets::picture(const std::string& name) {
    return cached(pictures, name, [&] {
        const auto listed = catalogue.find(name);
        // A picture must be listed as well as present, because its size comes from the catalogue
        // and not from the file.
        if (listed == catalogue.end()) throw AssetError(folder / name, "no such picture");
        PictureFiles files{existing(folder / name), {}};
        if (listed->second.has_coarse) files.coarse = existing(folder / "coarse" / name);
        return Picture{listed->second.size, display.load(files)};
    });
}

std::shared_ptr<const ParticleRecipe> Assets::particle_recipe(const std::string& name) {
    return cached(particle_recipes, name, [&] { return read_particle_recipe(folder / name); });
}

std::shared_ptr<const Rig> Assets::rig(const std::string& name) {
    return cached(rigs, name, [&] { return read_rig(folder / (name + ".json"), folder / (name + ".atlas")); });
}

// Not cached: each call writes the text anew.
Lettering Assets::lettering(const std::string& text, const std::string& font, float height, Ink ink) {
    return display.write(text, existing(folder / font), height, ink);
}

void Assets::release_unused() {
    // A count of 1 means that only the cache still holds the picture. Recipes and rigs are kept.
    std::erase_if(pictures, [](const auto& entry) { return entry.second.use_count() == 1; });
}

}  // namespace engine
