// A skeleton as its files describe it. assets/README.md explains the format.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/geometry.h"

namespace engine {

struct Rig {
    struct Piece {
        Rect on_page;  // in design units, from the page's top left corner downwards
        Rect around_joint;
    };
    // An index into `pieces`; empty shows nothing.
    using PieceChoice = std::optional<std::size_t>;

    struct Pose {
        Point at;
        float turn = 0;
        Scale scale;
    };
    struct Bone {
        std::optional<std::size_t> parent;
        Pose setup;
    };
    struct Slot {
        std::size_t bone;
        Pose setup;
        PieceChoice piece;
        float opacity;
    };

    template <typename Value>
    struct Key {
        float time;
        Value value;
    };
    // In order of time.
    template <typename Value>
    using Keys = std::vector<Key<Value>>;

    struct BoneKeys {
        Keys<Point> move;
        Keys<float> turn;
        Keys<Point> scale;
        bool linear = false;
    };
    struct SlotKeys {
        Keys<PieceChoice> piece;
        Keys<float> opacity;
    };
    struct Animation {
        float length;
        std::vector<BoneKeys> bones;  // one for each bone
        std::vector<SlotKeys> slots;  // one for each slot
    };

    std::string page;
    std::vector<Piece> pieces;
    std::vector<Bone> bones;  // parents first
    std::vector<Slot> slots;  // in drawing order
    std::map<std::string, Animation> animations;
};

Rig read_rig(const std::filesystem::path& skeleton_file, const std::filesystem::path& atlas_file);

}  // namespace engine
