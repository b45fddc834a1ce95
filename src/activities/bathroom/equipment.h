// What the floor, the basin and the tub are cleaned with. A row is what tells one of a kind from the others.
#pragma once

#include <vector>

#include "activities/bathroom/steps.h"
#include "app/globals.h"

namespace sudsholm::bathroom {

struct PanelRow {
    Point parked_at;
    const char* frame;
    Point frame_place;
    const char* fill;
    Point thumb_place;
};

// Slides in from the left with a bar, at whose foot a thumb shows the tool on offer.
struct Panel {
    Sheet* sheet;
    Point parked_at;
    ProgressBar* bar;
    Sprite* thumb;
};

// What comes out of a tool's working end while it is at work.
struct Spray {
    const char* file = nullptr;
    Point from{};
    bool behind_tool = false;
};

struct ToolRow {
    const char* picture;
    float rotation = 0;
    const char* thumb;
    const char* sound;
    Spray spray{};
    Stage stage;
    Step hint;
    // What follows when its work is done, and how long after its panel has left.
    Step next;
    Seconds wait_for_next = 1s;
};

struct Tool {
    const ToolRow* row;
    const Panel* panel;
    Sprite* sprite;
    Particles* spray;
};

struct PopupRow {
    Point plug_home;
    Step plug_hint;
    Step when_drained;
    float line_fade_per_scrub;
    float dust_fade_per_move;
    // The shower is held by its hose. Once the finger passes the limit it stays low, with its head on the screen.
    float shower_limit;
    float shower_held_at;
    Stage when_rinsed;
};

// The basin or the tub from close by.
struct Popup {
    const PopupRow* row;
    Sheet* sheet;
    Sprite* dirty_water;
    Sprite* dust;
    Sprite* plug;
    Sprite* plug_rest;
    Sprite* liquid_line;
    std::vector<Sprite*> bubbles;
    Panel panel;
    Tool bottle;
    Tool brush;
    Tool shower;
    // The opacity, with its fraction, of what is fading: the soap under the brush, and then the dirt under the shower.
    float fade_level = opaque;

    bool is_open() const { return sheet->scale == 1; }
    bool is_closed() const { return sheet->scale == 0; }
};

}  // namespace sudsholm::bathroom
