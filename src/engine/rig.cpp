/*
 * Reads an atlas and a skeleton, both JSON, into a rig whose parts refer to each other by index.
 * The reader maps names to indices as it goes, so whatever is referred to must be read first:
 * pieces, then bones, then slots, then animations. Bad values and unknown names throw, and
 * `read_json` adds the file to blame.
 */
#include "engine/rig.h"

#include <algorithm>
#include <cmath>

#include "engine/json_file.h"

namespace engine {
namespace {

using nlohmann::json;

float number(const json& value) {
    constexpr double largest = 1e6;
    // The conversion throws if the value is not a number.
    const double read = value;
    if (std::abs(read) > largest) throw std::invalid_argument("a number is out of range");
    return static_cast<float>(read);
}

Point pair_at(const json& values, std::size_t first = 0) {
    return {number(values.at(first)), number(values.at(first + 1))};
}

// What an entry leaves out gets a neutral value: no offset, no turn, a scale of 1.
Rig::Pose pose_in(const json& entry) {
    const Point scale = pair_at(entry.value("scale", json{1, 1}));
    return {pair_at(entry.value("at", json{0, 0})), number(entry.value("turn", json(0))), {scale.x, scale.y}};
}

template <typename Value, typename Read>
Rig::Keys<Value> keys_in(const json& entry, const char* property, Read value_of) {
    Rig::Keys<Value> keys;
    // A key is an array with its time first: [0.5, 10, 20] under "move" means the point (10, 20)
    // at 0.5.
    for (const json& key : entry.value(property, json::array())) keys.push_back({number(key.at(0)), value_of(key)});
    // Equal times pass; only a step back in time is refused.
    if (!std::ranges::is_sorted(keys, {}, &Rig::Key<Value>::time)) throw std::invalid_argument("keys are out of order");
    return keys;
}

float key_number(const json& key) {
    return number(key.at(1));
}

Point key_pair(const json& key) {
    return pair_at(key, 1);
}

class RigReader {
public:
    void read_atlas(const json& atlas) {
        rig.page = atlas.at("page");
        for (const auto& [name, piece] : atlas.at("pieces").items()) {
            // The box holds x, y, width and height, so the extent starts at index 2.
            const Point extent = pair_at(piece.at("box"), 2);
            const Point joint = pair_at(piece.at("joint"));
            const Size size{extent.x, extent.y};
            pieces[name] = rig.pieces.size();
            // The second rectangle puts the joint at the origin and turns y upwards, as the joint
            // is measured down from the top. A piece of 30 by 40 with its joint at (10, 15) spans
            // -10 to 20 across and -25 to 15 up.
            rig.pieces.push_back({Rect::from_corner(pair_at(piece.at("box")), size),
                                  Rect::from_corner({-joint.x, joint.y - size.height}, size)});
        }
    }

    void read_skeleton(const json& skeleton) {
        for (const json& bone : skeleton.at("bones")) read_bone(bone);
        for (const json& slot : skeleton.at("slots")) read_slot(slot);
        for (const auto& [name, animation] : skeleton.at("animations").items()) {
            rig.animations.emplace(name, read_animation(animation));
        }
    }

    Rig rig;

private:
    using Names = std::map<std::string, std::size_t>;

    static std::size_t index_in(const Names& names, const std::string& name) {
        const auto found = names.find(name);
        if (found == names.end()) throw std::invalid_argument("nothing is named " + name);
        return found->second;
    }

    // An empty name stands for no piece at all, which lets a slot start empty or a key clear it.
    Rig::PieceChoice piece_named(const std::string& name) const {
        return name.empty() ? Rig::PieceChoice{} : index_in(pieces, name);
    }

    void read_bone(const json& bone) {
        rig.bones.push_back({.parent = {}, .setup = pose_in(bone)});
        // The parent is looked up before the bone's own name is entered, so it must come earlier
        // in the list. Parents thus have lower indices than their children, which rules out
        // cycles.
        if (bone.contains("parent")) rig.bones.back().parent = index_in(bones, bone.at("parent"));
        bones[bone.at("name")] = rig.bones.size() - 1;
    }

    void read_slot(const json& slot) {
        slots[slot.at("name")] = rig.slots.size();
        rig.slots.push_back({index_in(bones, slot.at("bone")), pose_in(slot), piece_named(slot.at("piece")),
                             number(slot.value("opacity", json(1)))});
    }

    Rig::Animation read_animation(const json& entry) const {
        // There is one entry per bone and per slot, so those the animation does not mention simply
        // have no keys.
        Rig::Animation animation{number(entry.at("length")), std::vector<Rig::BoneKeys>(rig.bones.size()),
                                 std::vector<Rig::SlotKeys>(rig.slots.size())};
        if (animation.length <= 0) throw std::invalid_argument("an animation has no length");
        // Held in a variable because `items()` only refers to the object, and a temporary would be
        // gone before the loop ran.
        const json keyed_bones = entry.value("bones", json::object());
        for (const auto& [name, keys] : keyed_bones.items()) {
            animation.bones[index_in(bones, name)] = {
                keys_in<Point>(keys, "move", key_pair), keys_in<float>(keys, "turn", key_number),
                keys_in<Point>(keys, "scale", key_pair), keys.value("linear", false)};
        }
        const auto key_piece = [this](const json& key) { return piece_named(key.at(1)); };
        const json keyed_slots = entry.value("slots", json::object());
        for (const auto& [name, keys] : keyed_slots.items()) {
            animation.slots[index_in(slots, name)] = {keys_in<Rig::PieceChoice>(keys, "piece", key_piece),
                                                      keys_in<float>(keys, "opacity", key_number)};
        }
        return animation;
    }

    Names pieces;
    Names bones;
    Names slots;
};

}  // namespace

Rig read_rig(const std::filesystem::path& skeleton_file, const std::filesystem::path& atlas_file) {
    RigReader reader;
    // The atlas goes first, since slots and piece keys look their pieces up by name. Separate
    // calls let each error name the right file.
    read_json(atlas_file, [&](const json& atlas) { reader.read_atlas(atlas); });
    read_json(skeleton_file, [&](const json& skeleton) { reader.read_skeleton(skeleton); });
    // A member of a local is not moved on return by itself, so without the move the whole rig
    // would be copied.
    return std::move(reader.rig);
}

}  // namespace engine
