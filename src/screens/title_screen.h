#pragma once

#include "app/globals.h"

namespace sudsholm {

// The title screen: the name, the dog, and a button that leads to the hub.
class HelloWorld : public Layer {
public:
    static std::unique_ptr<Scene> createScene() { return Scene::of<HelloWorld>(); }
    HelloWorld();

private:
    void touch_down(Point point) override;
    void key_released() override { game_loop().end(); }

    Sprite* play_button;
};

}  // namespace sudsholm
