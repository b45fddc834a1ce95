/*
 * Checks actions and timed member calls step by step on the fixture's layer. Sixty steps make a
 * second, so a duration becomes a step count: 700ms is 42 steps. Several tests stop one step short
 * of the end and then take the last one, so that timing off by a single step fails. Order is read
 * from the layer's log, which `note`, `tick` and `tock` write to.
 */
#include "engine/fixture.h"

namespace sudsholm {
namespace {

using Actions = EngineTest;

TEST_F(Actions, EndExactlyOnTheirValuesWhateverTheEasing) {
    for (const Ease ease :
         {Ease::linear, Ease::out, Ease::back_in, Ease::back_out, Ease::back_in_out, Ease::elastic_in_out}) {
        Sprite* sprite = layer->add_sprite("a", {0.1, 733.7}, {.scale = 0.3});
        sprite->run(move_to({155.9, 46.8}, 700ms, ease).with(scale_to(1.1, 700ms, ease)));
        // One step short of the end. The limit of 100 leaves room for easings that overshoot.
        step(41);
        EXPECT_NE(sprite->position, Point(155.9, 46.8));
        EXPECT_LT(distance(sprite->position, {155.9, 46.8}), 100);
        step();
        // Compared exactly, since a start plus a rounded difference could miss the end by a
        // little.
        EXPECT_EQ(sprite->position, Point(155.9, 46.8));
        EXPECT_EQ(sprite->scale, Scale(1.1));
    }
}

TEST_F(Actions, TakeTheirStartValuesWhenTheyStart) {
    Sprite* sprite = layer->add_sprite("a", {}, {.opacity = 100});
    sprite->run(fade_to(160, 1s));
    // The fade started in `run` and keeps 100 as its start, so one step of 60 / 60 gives 101 and
    // this 7 is overwritten.
    sprite->opacity = 7;
    sprite->after(1s, move_by({10, 0}, 1s));
    step();
    EXPECT_EQ(sprite->opacity, 101);
    // The delayed move has not started yet, so it will count its 10 from here.
    sprite->position = {500, 0};
    step(119);
    EXPECT_EQ(sprite->position, Point(510, 0));
}

TEST_F(Actions, ARisingFadeReachesItsEndOnlyWhenItIsOver) {
    Sprite* sprite = layer->add_sprite("a", {}, {.opacity = 254});
    sprite->run(fade_in(300ms));
    // After 17 of 18 steps the value is about 254.94, which must be cut and not rounded.
    step(17);
    EXPECT_EQ(sprite->opacity, 254);
    step();
    EXPECT_EQ(sprite->opacity, 255);
}

TEST_F(Actions, TheLaterOfTwoWins) {
    Sprite* sprite = layer->add_sprite("a", {});
    sprite->run(move_to({100, 0}, 1s));
    sprite->run(move_to({0, 100}, 500ms));
    step(30);
    EXPECT_EQ(sprite->position, Point(0, 100));
    // The shorter move is over, so the longer one has the position to itself and still ends on its
    // own target.
    step(30);
    EXPECT_EQ(sprite->position, Point(100, 0));
}

TEST_F(Actions, LoopsDoNotDriftOrSkipACall) {
    layer->run(note("start").then(delay(100ms).then(note("a")).then(note("b")).forever()));
    // A round takes 6 steps and makes two notes; "start" stands outside the loop and is noted
    // once. A rounding error that added up over 1000 rounds would shift the last call.
    step(6 * 1000 - 1);
    EXPECT_EQ(layer->log.size(), 1 + 2 * 999);
    step();
    EXPECT_EQ(layer->log.size(), 1 + 2 * 1000);
}

TEST_F(Actions, AJumpArcsToItsHeight) {
    Sprite* sprite = layer->add_sprite("a", {});
    sprite->run(jump_to({100, 0}, 1s, {.height = 80}));
    step(30);
    EXPECT_THAT(sprite->position, IsNear(Point(50, 80)));
}

TEST_F(Actions, FramesFollowOneAnotherAndABlinkLeavesNoTrace) {
    Sprite* sprite = layer->add_sprite("a", {});
    sprite->run(flip_through({"b", "c"}, 500ms).with(blink(2, 1s)));
    // At 167ms the first of two 250ms frames shows, and the first 500ms blink is in its hidden
    // half.
    step(10);
    EXPECT_EQ(sprite->name(), "b");
    EXPECT_FALSE(sprite->visible);
    step(60);
    EXPECT_EQ(sprite->name(), "c");
    EXPECT_TRUE(sprite->visible);
}

TEST_F(Actions, ACallMayStopItsOwnActionRemoveItsNodeOrReplaceTheScene) {
    Sprite* stopped = layer->add_sprite("a", {});
    Sprite* removed = layer->add_sprite("b", {});
    stopped->run(Action([=] { stopped->stop_actions(); }).then(note("after stop")));
    removed->run(Action([=] { removed->remove(); }).then(note("after removal")));
    removed->add_sprite("c", {})->run(note("child of the removed"));
    step(2);
    EXPECT_THAT(layer->log, IsEmpty());
    EXPECT_THAT(drawn(), ElementsAre("a"));

    bool went_on = false;
    // `layer` still points to the old scene's layer afterwards, so the outcome is kept in a local
    // flag.
    layer->run(Action([this] { replace_scene(); }).then([&] { went_on = true; }));
    step();
    EXPECT_TRUE(went_on);
    EXPECT_THAT(drawn(), IsEmpty());
}

using Timers = EngineTest;

TEST_F(Timers, EqualDelaysFallDueInOneStepWithActionsFirst) {
    const auto start_both = [this] {
        layer->schedule_once(&Probe::tick, 100ms);
        layer->after(100ms, note("action"));
    };
    const auto expect_due_in_six_steps = [this] {
        layer->log.clear();
        step(5);
        EXPECT_THAT(layer->log, IsEmpty());
        step();
        EXPECT_THAT(layer->log, ElementsAre("action", "tick"));
    };
    start_both();
    expect_due_in_six_steps();

    // Starting both from inside an action must give the same count: the step that starts them is
    // not one of the six.
    layer->run(start_both);
    step();
    expect_due_in_six_steps();
}

TEST_F(Timers, SchedulingAgainStartsOver) {
    layer->schedule_once(&Probe::tick, 1s);
    layer->schedule_once(&Probe::tock, 1s);
    step(30);
    layer->schedule_once(&Probe::tick, 1s);
    // This is step 89: tock came at 60, while tick now falls due at 30 + 60 = 90.
    step(59);
    EXPECT_THAT(layer->log, ElementsAre("tock"));
    step(200);
    EXPECT_THAT(layer->log, ElementsAre("tock", "tick"));
}

TEST_F(Timers, AMemberMayScheduleItselfForALaterStep) {
    // A zero delay set during the call waits for the next step, so five steps give five calls and
    // no endless loop.
    layer->on_tick = [this] { layer->schedule_once(&Probe::tick, 0s); };
    layer->schedule_once(&Probe::tick, 0s);
    step(5);
    EXPECT_EQ(layer->log.size(), 5);
    layer->unschedule(&Probe::tick);
    step(5);
    EXPECT_EQ(layer->log.size(), 5);
}

TEST_F(Timers, RepeatsComeAfterTheFirstCall) {
    layer->schedule(&Probe::tick, 300ms, {.repeats = 4, .first_after = 1s});
    // Calls fall on steps 60, 78, 96, 114 and 132; this stops at 131. Four repeats therefore mean
    // five calls.
    step(60 + 4 * 18 - 1);
    EXPECT_EQ(layer->log.size(), 4);
    step(600);
    EXPECT_EQ(layer->log.size(), 5);
}

}  // namespace
}  // namespace sudsholm
