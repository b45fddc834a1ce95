/*
 * Checks the engine's clock, its input queue, scene transitions and sound channels. Input is
 * queued through `loop.input()` in window shares from 0 to 1 with y downwards, and reaches the
 * layer at the next step in units of 1024 by 768 with y upwards. Tests therefore send input, step,
 * and then read the layer's log. Transitions are measured on the composed vertices, sound on the
 * recording speaker.
 */
#include "engine/fixture.h"

namespace sudsholm {
namespace {

using Loop = EngineTest;

TEST_F(Loop, TakesSixtyStepsASecondAtAnyDisplayRateAndFewAfterAStall) {
    for (const int rate : {30, 60, 75, 144}) {
        const auto before = loop.step_number();
        for (int frame = 0; frame < 10 * rate; ++frame) loop.catch_up(1.0s / rate);
        // One step of slack covers the fraction of a step left over at the start or end.
        EXPECT_NEAR(static_cast<double>(loop.step_number() - before), 600, 1) << rate;
    }
    const auto before = loop.step_number();
    // A stall is mostly dropped, not caught up with: 30s would otherwise be 1800 steps.
    loop.catch_up(30s);
    EXPECT_LE(loop.step_number() - before, 4);
}

TEST_F(Loop, PausedItStillDrawsAndDeliversInput) {
    layer->add_sprite("a", {});
    layer->schedule_once(&Probe::tick, 0s);
    layer->run(note("action"));
    loop.pause();
    loop.input().release_key();
    step(10);
    EXPECT_THAT(layer->log, ElementsAre("key"));
    EXPECT_THAT(drawn(), ElementsAre("a"));
    loop.resume();
    step();
    EXPECT_THAT(layer->log, ElementsAre("key", "action", "tick"));
}

TEST_F(Loop, AStepDeliversOneMoveAndKeepsPointsInTheWindow) {
    Input& input = loop.input();
    // No touch is down yet, so this leaves no trace.
    input.move({0.3, 0.3});
    input.press({0.5, 0.5});
    // The moves merge into the last one, {1.9, -0.5}, which is held to the window's corner {1, 0}
    // and arrives as 1024 768.
    for (int i = 0; i < 20; ++i) input.move({0.1 * i, -0.5});
    input.cancel();
    input.press({0, 1});
    // The step has already delivered a move, so this one waits for the next step.
    input.move({0.25, 0.75});
    step();
    EXPECT_THAT(layer->log, ElementsAre("down 512 384", "move 1024 768", "up 1024 768", "down 0 0"));
    step();
    EXPECT_EQ(layer->log.back(), "move 256 192");
}

TEST_F(Loop, AButtonKeepsItsWholeTouchFromTheLayer) {
    std::vector<TouchPhase> phases;
    layer->add<Button>(screen_centre, {}, "a", [&](TouchPhase phase) { phases.push_back(phase); });
    loop.input().press({0.5, 0.5});
    loop.input().move({0, 0});
    loop.input().release({0, 0});
    // At 768 this is outside the button, which reaches 50 to either side of 512, so the layer gets
    // it.
    loop.input().press({0.75, 0.5});
    step();
    EXPECT_THAT(phases, ElementsAre(TouchPhase::began, TouchPhase::moved, TouchPhase::ended));
    EXPECT_THAT(layer->log, ElementsAre("down 768 384"));
}

TEST_F(Loop, NoInputArrivesFromARequestUntilTheNextSceneRuns) {
    Probe* next = replace_scene(Transition{Transition::Style::fade_down, 1s});
    next->schedule_once(&Probe::tick, 0s);
    loop.input().press({0.5, 0.5});
    // 61 steps: the transition's 60 and one more. Keys and the timer must stay silent throughout.
    for (int i = 0; i <= 60; ++i) {
        loop.input().release_key();
        step();
    }
    EXPECT_THAT(next->log, IsEmpty());

    // The press never reached the new scene, so its release must not arrive as a lone "up".
    loop.input().release({0.5, 0.5});
    loop.input().release_key();
    step();
    EXPECT_THAT(next->log, ElementsAre("key", "tick"));
}

TEST_F(Loop, TransitionsTakeTheOldSceneAwayTileByTile) {
    // The share of the screen's upper and lower half that the old scene still covers.
    const auto covered = [this] {
        std::array<float, 2> halves{};
        const auto& vertices = loop.compose().vertices;
        for (std::size_t i = 0; i < vertices.size(); i += 6) {
            // Vertices 0 and 2 of a tile are opposite corners. The whole tile counts for the half
            // that holds its centre, hence the wide tolerances below.
            const Rect tile{vertices[i].position, vertices[i + 2].position};
            halves.at(tile.centre().y > 384 ? 0 : 1) += tile.size().width * tile.size().height / (1024 * 384);
        }
        return halves;
    };
    using testing::FloatNear;
    // The old scene is empty, but the display's photograph is a "still" for any scene, so there is
    // something to cover the screen.
    replace_scene(Transition{Transition::Style::tiles_turning_off, 1s});
    step();
    EXPECT_THAT(covered(), ElementsAre(FloatNear(1, 0.001F), FloatNear(1, 0.001F)));
    step(30);
    EXPECT_THAT(covered(), ElementsAre(FloatNear(0.5F, 0.15F), FloatNear(0.5F, 0.15F)));
    step(30);
    EXPECT_THAT(drawn(), IsEmpty());

    replace_scene(Transition{Transition::Style::fade_down, 1s});
    step(31);
    EXPECT_THAT(covered(), ElementsAre(FloatNear(0.1F, 0.15F), FloatNear(0.9F, 0.15F)));
}

using Sound = EngineTest;

TEST_F(Sound, WhenChannelsRunOutTheOldestPausedEffectGivesWay) {
    const EffectId first = audio().loop("a");
    const EffectId oldest_paused = audio().loop("b");
    audio().pause(oldest_paused);
    // With `first` and `oldest_paused` this fills the last channel.
    for (int i = 2; i < Speaker::channel_count; ++i) audio().pause(audio().loop("b"));
    audio().loop("c");
    EXPECT_THAT(speaker->sounding(), ElementsAre("a", "c"));

    // Its channel now plays "c", which a stale id must not stop.
    audio().stop(oldest_paused);
    audio().pause(EffectId::none);
    audio().stop(first);
    EXPECT_THAT(speaker->sounding(), ElementsAre("c"));
}

TEST_F(Sound, PausedMusicIsNotPlaying) {
    EXPECT_FALSE(audio().is_music_playing());
    audio().loop_music("a");
    audio().pause_music();
    EXPECT_FALSE(audio().is_music_playing());
    audio().resume_music();
    EXPECT_TRUE(audio().is_music_playing());
}

}  // namespace
}  // namespace sudsholm
