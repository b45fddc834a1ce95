/*
 * Checks loading and playing of particle systems and skeletons, and the errors for bad or absent
 * assets. Helpers write small files into the fixture's folder and load them through the layer, so
 * a test states just the settings or animations it is about. Results are read from the composed
 * vertices or from a skeleton's box. Each load that fails must throw an `AssetError` that names
 * the file.
 */
#include "engine/fixture.h"

namespace sudsholm {
namespace {

auto Blames(const std::string& file) {
    return testing::ThrowsMessage<AssetError>(testing::HasSubstr(file));
}

class ParticleSystems : public EngineTest {
protected:
    Particles* add(const std::string& settings) {
        write("p.plist",
              "<plist><dict><key>pictures</key><array><string>a</string></array>" + settings + "</dict></plist>");
        return layer->add_particles("p.plist", screen_centre);
    }
    // A particle is drawn as two triangles, so six vertices count as one. This holds while the
    // layer shows nothing else.
    std::size_t count() { return loop.compose().vertices.size() / 6; }
};

TEST_F(ParticleSystems, EmitWhileShownForTheirDurationAndThenFinish) {
    Particles* particles = add("<key>burst</key><integer>5</integer><key>rate</key><real>20</real>");
    particles->duration = 500ms;
    particles->hide();
    // Ten seconds hidden must use up none of the 500ms duration.
    step(600);
    particles->show();
    step();
    EXPECT_EQ(count(), 5);
    step(40);
    // The burst of 5 plus 20 a second for half a second makes 15.
    EXPECT_NEAR(static_cast<double>(count()), 15, 1);
    step(60);
    EXPECT_TRUE(particles->is_finished());
    EXPECT_EQ(count(), 0);
}

TEST_F(ParticleSystems, AMalformedFileIsNamed) {
    for (const char* settings :
         {"<key>rate", "<key>rate</key>", "<key>rate</key><real>nan</real>", "<key>rate</key><real>1e30</real>",
          "<key>life</key><real>0</real>", "<key>area</key><array/>", "<key>pictures</key><array/>",
          "<key>what</key><true/>", "<key>colours</key><array><string>red</string></array>"}) {
        EXPECT_THAT([&] { add(settings); }, Blames("p.plist")) << settings;
    }
}

// An arm 100 long, hanging on a shoulder that is 10 above the origin.
class Skeletons : public EngineTest {
protected:
    // `parent` is open so that a test can hang the shoulder on itself.
    Skeleton* add(const std::string& animations, const std::string& parent = "root") {
        write("s.atlas", R"({"page": "a", "pieces": {"arm": {"box": [0, 0, 100, 20], "joint": [0, 10]}}})");
        write("s.json", R"({"bones": [{"name": "root"}, {"name": "shoulder", "at": [0, 10], "parent": ")" + parent +
                            R"("}],
                            "slots": [{"name": "arm", "bone": "shoulder", "piece": "arm"}], "animations": )" +
                            animations + "}");
        return layer->add_skeleton("s", {});
    }
    Skeleton* add_mover() {
        return add(R"({"slide": {"length": 1, "bones": {"root": {"move": [[0, 0, 0], [1, 60, 0]], "linear": true}}},
                       "drop": {"length": 1, "bones": {"shoulder": {"turn": [[0, 90]]}}}})");
    }
};

TEST_F(Skeletons, BonesCarryTheirChildrenAtTheTimeScaleAndLoop) {
    Skeleton* figure = add_mover();
    figure->play("slide");
    figure->time_scale = 0.5;
    step(30);
    // Thirty steps at half speed are 0.25s, so the root has moved 15 and the arm ends at 115. The
    // next 120 steps are one full round and lead back to the same pose.
    EXPECT_THAT(figure->box().high, IsNear(Point(115, 20)));
    step(120);
    figure->scale.x = -1;
    EXPECT_THAT(figure->box().low, IsNear(Point(-115, 0)));
}

TEST_F(Skeletons, AQueuedAnimationFollowsAndAClearedOneHoldsItsPose) {
    Skeleton* figure = add_mover();
    figure->queue("slide");
    figure->queue("drop");
    step(59);
    EXPECT_THAT(figure->box().low, IsNear(Point(59, 0)));
    step(2);
    figure->clear_animations();
    step(10);
    // The turn of 90 is clockwise, so the arm hangs from 10 down to -90. The root is back at 0:
    // "drop" does not inherit the slide.
    EXPECT_THAT(figure->box().low, IsNear(Point(-10, -90)));
    figure->return_to_setup_pose();
    EXPECT_THAT(figure->box().low, IsNear(Point(0, 0)));
}

TEST_F(Skeletons, AMalformedFileIsNamed) {
    EXPECT_THAT([&] { add("{}", "shoulder"); }, Blames("s.json"));
    for (const char* animations :
         {"", R"({"a": 1})", R"({"a": {"length": 0}})", R"({"a": {"length": 1, "bones": {"tail": {}}}})",
          R"({"a": {"length": 1, "bones": {"root": {"move": [[0, 1]]}}}})",
          R"({"a": {"length": 1, "bones": {"root": {"turn": [[1, 0], [0, 0]]}}}})",
          R"({"a": {"length": 1, "slots": {"arm": {"piece": [[0, "leg"]]}}}})"}) {
        EXPECT_THAT([&] { add(animations); }, Blames("s.json")) << animations;
    }
}

using MissingAssets = EngineTest;

TEST_F(MissingAssets, AreNamed) {
    EXPECT_THAT([&] { layer->add_sprite("gone.png", {}); }, Blames("gone.png"));
    // Neither skeleton file exists; the atlas is the one reported.
    EXPECT_THAT([&] { layer->add_skeleton("gone", {}); }, Blames("gone.atlas"));
    EXPECT_THAT([&] { audio().play("gone.mp3"); }, Blames("gone.mp3"));
}

}  // namespace
}  // namespace sudsholm
