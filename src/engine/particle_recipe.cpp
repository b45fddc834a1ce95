/*
 * Reads a particle system's settings from an XML property list into a recipe. A table ties each
 * key to a member, and the type of that member picks the `read` overload for the element after the
 * key. Faults inside are thrown as `std::invalid_argument`, and the entry point turns them into an
 * `AssetError` that names the file.
 */
#include "engine/particle_recipe.h"

#include <charconv>
#include <cmath>
#include <map>
#include <pugixml.hpp>
#include <string_view>
#include <variant>

#include "engine/assets.h"

namespace engine {
namespace {

using Recipe = ParticleRecipe;
using Field = std::variant<float Recipe::*, bool Recipe::*, Span Recipe::*, Point Recipe::*,
                           std::vector<std::string> Recipe::*, std::vector<Colour> Recipe::*>;

// A new setting needs an entry here, and a `read` overload if its type is new to the variant.
const std::map<std::string_view, Field> fields{
    {"pictures", &Recipe::pictures}, {"colours", &Recipe::colours}, {"duration", &Recipe::duration},
    {"burst", &Recipe::burst},       {"rate", &Recipe::rate},       {"life", &Recipe::life},
    {"offset", &Recipe::offset},     {"area", &Recipe::area},       {"direction", &Recipe::direction},
    {"speed", &Recipe::speed},       {"gravity", &Recipe::gravity}, {"drag", &Recipe::drag},
    {"size", &Recipe::size},         {"growth", &Recipe::growth},   {"turn", &Recipe::turn},
    {"spin", &Recipe::spin},         {"aligned", &Recipe::aligned}, {"sway", &Recipe::sway},
    {"flutter", &Recipe::flutter},   {"opacity", &Recipe::opacity}, {"fade_in", &Recipe::fade_in},
    {"fade_out", &Recipe::fade_out}, {"trail", &Recipe::trail}};

void require(bool holds, const std::string& fault) {
    if (!holds) throw std::invalid_argument(fault);
}

bool is_a(pugi::xml_node value, std::string_view kind) {
    return value.name() == kind;
}

void read(pugi::xml_node value, float& number) {
    constexpr float largest = 1e5F;
    require(is_a(value, "real") || is_a(value, "integer"), "a number is missing");
    const std::string_view text = value.text().get();
    const bool parsed = std::from_chars(text.begin(), text.end(), number).ec == std::errc{};
    // Written as "at most" so that NaN, which `from_chars` accepts, fails too.
    require(parsed && std::abs(number) <= largest, "a number is out of range");
}

void read(pugi::xml_node value, bool& flag) {
    flag = is_a(value, "true");
}

// If a coordinate is absent, pugixml hands over a null node with an empty name, which the number
// check refuses.
void read(pugi::xml_node value, Point& point) {
    read(value.first_child(), point.x);
    read(value.first_child().next_sibling(), point.y);
}

// A lone number fills both ends, so 5 gives 5 to 5, while an array takes its first and last
// elements.
void read(pugi::xml_node value, Span& span) {
    read(is_a(value, "array") ? value.first_child() : value, span.least);
    read(is_a(value, "array") ? value.last_child() : value, span.most);
}

void read(pugi::xml_node value, std::string& text) {
    text = value.text().get();
}

void read(pugi::xml_node value, Colour& colour) {
    const std::string_view text = value.text().get();
    unsigned rgb = 0;
    // Comparing the end pointer makes sure that all six digits were hexadecimal.
    require(text.size() == 7 && std::from_chars(text.begin() + 1, text.end(), rgb, 16).ptr == text.end(),
            "a colour is not #rrggbb");
    // The casts keep the low byte: #ff8040 gives 255, then 0xff80 cut to 128, then 64.
    colour = {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
              static_cast<std::uint8_t>(rgb)};
}

// The overloads for the items must stand above this template, as argument-dependent lookup would
// not find the one for `std::string`.
template <typename Item>
void read(pugi::xml_node value, std::vector<Item>& items) {
    // Drops the defaults, or the recipe's initial colour would mix with those from the file.
    items.clear();
    for (const pugi::xml_node item : value.children("string")) read(item, items.emplace_back());
}

Recipe recipe_in(pugi::xml_node dictionary) {
    Recipe recipe;
    for (const pugi::xml_node key : dictionary.children("key")) {
        const auto field = fields.find(key.text().get());
        require(field != fields.end(), std::string("unknown setting ") + key.text().get());
        std::visit([&](auto member) { read(key.next_sibling(), recipe.*member); }, field->second);
    }
    // Particles pick both by a remainder of the list's size, which must therefore not be 0.
    require(!recipe.pictures.empty() && !recipe.colours.empty(), "there is no picture or no colour");
    // Age is divided by life when a particle is drawn.
    require(recipe.life.least > 0 && recipe.life.most > 0, "life must be above 0");
    require(recipe.burst >= 0 && recipe.rate >= 0 && recipe.drag >= 0, "burst, rate and drag must not be negative");
    return recipe;
}

}  // namespace

ParticleRecipe read_particle_recipe(const std::filesystem::path& file) {
    pugi::xml_document document;
    if (const auto parsed = document.load_file(existing(file).c_str()); !parsed) {
        throw AssetError(file, parsed.description());
    }
    try {
        // A missing `plist` or `dict` yields a null node without keys, so it ends in the fault
        // about pictures.
        return recipe_in(document.child("plist").child("dict"));
    } catch (const std::invalid_argument& fault) {
        throw AssetError(file, fault.what());
    }
}

}  // namespace engine
