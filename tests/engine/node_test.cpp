/*
 * Checks what nodes put on the screen: drawing order, visibility, boxes, coordinates and the life
 * of pictures. Tests build a small tree under the fixture's layer and read the result from
 * `drawn`, the composed vertices or `box`. Composing needs no step, so a change to a node shows at
 * once; steps are there for input, actions and scene changes.
 */
#include "engine/fixture.h"
#include "engine/wave_grid.h"

namespace sudsholm {
namespace {

using Nodes = EngineTest;

TEST_F(Nodes, DrawByZThenArrivalAndGlobalZGoesOverAll) {
    Sprite* a = layer->add_sprite("a", screen_centre, {.z = 1});
    Sprite* b = layer->add_sprite("b", screen_centre, {.z = 2});
    Sprite* c = b->add_sprite("c", {}, {.z = -1});
    EXPECT_THAT(drawn(), ElementsAre("a", "c", "b"));
    // a joins z 2 after b and so goes in front of it. Setting b to the z it already has does not
    // count as a new arrival.
    a->set_z(2);
    b->set_z(2);
    EXPECT_THAT(drawn(), ElementsAre("c", "b", "a"));
    c->global_z = 1;
    EXPECT_THAT(drawn(), ElementsAre("b", "a", "c"));
}

TEST_F(Nodes, WhatCannotBeSeenIsNotDrawnButOpacitySparesChildren) {
    layer->add_sprite("a", {2000, 2000});
    // Being invisible or scaled to 0 hides the children too, while opacity 0 hides just the node
    // itself.
    layer->add_sprite("a", screen_centre, {.visible = false})->add_sprite("b", {});
    layer->add_sprite("a", screen_centre, {.scale = 0})->add_sprite("b", {});
    layer->add_sprite("a", screen_centre, {.opacity = 0})->add_sprite("c", {});
    EXPECT_THAT(drawn(), ElementsAre("c"));
    EXPECT_EQ(loop.compose().vertices.front().colour.alpha, 255);
}

TEST_F(Nodes, ABoxIsInTheParentsSpace) {
    struct Case {
        Look look;
        Tilt tilt;
        Rect box;
    };
    Sprite* parent = layer->add_sprite("a", {700, 700}, {.scale = 3});
    // The parent's place and scale must not show in the numbers. A quarter turn is clockwise: the
    // width of 100 runs down from 20 to -80. A tilt of 60 halves the height, as cos 60° = 0.5, and
    // a hidden sprite still has its box.
    for (const auto& [look, tilt, box] : std::to_array<Case>({
             {{.visible = false}, {}, {{-40, -5}, {60, 45}}},
             {{.scale = {-2, 1}, .anchor = Point{0, 0}}, {}, {{-190, 20}, {10, 70}}},
             {{.rotation = 90, .anchor = Point{0, 0}}, {}, {{10, -80}, {60, 20}}},
             {{}, {.x = 60}, {{-40, 7.5}, {60, 32.5}}},
             {{.scale = 0}, {}, {{10, 20}, {10, 20}}},
         })) {
        Sprite* sprite = parent->add_sprite("b", {10, 20}, look);
        sprite->tilt = tilt;
        EXPECT_THAT(sprite->box().low, IsNear(box.low));
        EXPECT_THAT(sprite->box().high, IsNear(box.high));
    }
}

TEST_F(Nodes, ALayerScalesAboutItsAnchorAndUndoesThatForTouches) {
    layer->anchor = {0.5, 0};
    layer->scale = 0.5;
    // The anchor is at x = 512, so 0 goes to 512 - 512 / 2 = 256.
    EXPECT_EQ(layer->to_screen()({0, 768}), Point(256, 384));
    loop.input().press({0.25, 0.5});
    step();
    // A scale of 0 cannot be undone; the touch then arrives at 0 0.
    layer->scale = 0;
    loop.input().release({0.25, 0.5});
    step();
    EXPECT_THAT(layer->log, ElementsAre("down 0 768", "up 0 0"));
}

TEST_F(Nodes, ABarShowsItsShareFromTheEndThatItFillsFrom) {
    for (const auto& [way, shown] :
         {std::pair{Fills::rightwards, Rect{{0, 0}, {25, 50}}}, std::pair{Fills::leftwards, Rect{{75, 0}, {100, 50}}},
          std::pair{Fills::upwards, Rect{{0, 0}, {100, 12.5}}}}) {
        layer->remove_children();
        // Centred on {50, 25}, the picture has its lower corner at the origin, so positions
        // divided by its size are the texture coordinates.
        layer->add<ProgressBar>({50, 25}, {}, "a", way)->raise(25);
        const auto& vertices = loop.compose().vertices;
        EXPECT_EQ(vertices.at(0).position, shown.low);
        EXPECT_EQ(vertices.at(2).position, shown.high);
        EXPECT_EQ(vertices.at(2).source, Point(shown.high.x / 100, shown.high.y / 50));
    }
}

TEST_F(Nodes, AWaveGridRipplesItsChildren) {
    auto* grid = layer->add<WaveGrid>({}, {}, Waves{.columns = 3, .rows = 2, .count = 1, .amplitude = 5});
    grid->add_sprite("a", screen_centre);
    grid->run(grid->ripple(1s));
    const Point before = loop.compose().vertices.front().position;
    step(20);
    // Two triangles for each of the 3 by 2 cells.
    EXPECT_EQ(loop.compose().vertices.size(), 3 * 2 * 6);
    EXPECT_NE(loop.compose().vertices.front().position, before);
}

TEST_F(Nodes, PicturesGoWithTheLastSceneThatShowsThem) {
    layer->add_sprite("a", {});
    layer->add_sprite("b", {});
    // Weak pointers, since holding the pictures here would keep them alive.
    const std::weak_ptr dropped = loop.assets().picture("a");
    const std::weak_ptr kept = loop.assets().picture("b");
    replace_scene()->add_sprite("b", {});
    step();
    EXPECT_TRUE(dropped.expired());
    EXPECT_FALSE(kept.expired());
}

}  // namespace
}  // namespace sudsholm
