// A figure of pieces on a tree of bones. Its position is the rig's origin, and its box is around the pieces as posed.
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/node.h"
#include "engine/rig.h"

namespace engine {

struct Picture;

class Skeleton : public Node {
public:
    // Reads NAME.json and NAME.atlas.
    explicit Skeleton(const std::string& name);

    // Loops an animation from now on, in place of all others.
    void play(const std::string& animation);
    // Loops it when the one before has played through, or now if there is none.
    void queue(const std::string& animation);
    // Stands still as it is.
    void clear_animations() { playlist.clear(); }
    void return_to_setup_pose() { posed_by = nullptr; }

    float time_scale = 1;

private:
    struct PosedPiece {
        const Rig::Piece* piece;
        Transform placement;
        float opacity;
    };

    void animate(Seconds interval, bool shown) override;
    void draw(Canvas& canvas, const Transform& to_screen) const override;
    Rect content() const override;
    std::vector<Transform> posed_bones() const;
    std::vector<PosedPiece> posed_pieces() const;

    std::shared_ptr<const Rig> rig;
    std::shared_ptr<const Picture> page;
    std::deque<const Rig::Animation*> playlist;
    const Rig::Animation* posed_by = nullptr;
    float time = 0;
};

}  // namespace engine
