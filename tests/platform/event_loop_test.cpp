// The event loop on the virtual clock: what falls due, and in which order.
#include <gtest/gtest.h>

#include "platform/context.h"

namespace esc {
namespace {

TEST(EventLoop, RunsEverythingInTimeOrderTiesInSchedulingOrder) {
    EventLoop loop;
    std::vector<std::string> log;
    loop.delay(300, [&] { log.push_back("300a"); });
    // The inner delay of 0 is scheduled while the clock stands at 100, so it falls due at 100 too
    // and runs within the same advance, ahead of the tick at 150.
    loop.delay(100, [&] { log.push_back("100"); loop.delay(0, [&] { log.push_back("100+0"); }); });
    loop.delay(300, [&] { log.push_back("300b"); });
    loop.delay(0, [&] { log.push_back("0"); });
    int id = loop.interval(150, [&] { log.push_back("tick@" + std::to_string((int)loop.now())); });
    loop.advance(299);
    EXPECT_EQ(log, (std::vector<std::string>{"0", "100", "100+0", "tick@150"}));
    loop.advance(1);  // exactly due counts
    // The interval's second tick was scheduled at 150, after both delays (at 0).
    EXPECT_EQ(std::vector<std::string>(log.end() - 3, log.end()),
              (std::vector<std::string>{"300a", "300b", "tick@300"}));
    loop.clear(id);
    loop.advance(1000);
    // Four entries from the first advance and three from the second make 7. An interval still
    // alive would have ticked again at 450, 600 and so on during these 1000 ms.
    EXPECT_EQ(log.size(), 7u);
}

TEST(EventLoop, AnIntervalCanClearItselfFromItsCallback) {
    EventLoop loop;
    int ticks = 0;
    TimerId id = 0;
    // The callback captures id by reference because interval() returns the id only after the
    // lambda is built; by the first tick, inside advance(), it holds the real value. Ten ticks
    // would fit into the 10000 ms.
    id = loop.interval(1000, [&] { if (++ticks == 3) loop.clear(id); });
    loop.advance(10000);
    EXPECT_EQ(ticks, 3);
    EXPECT_FALSE(loop.pending(id));
    // An empty optional compares less than any number, so the has_value() test must come first, or
    // an idle loop would count as having a negative due time.
    EXPECT_FALSE(loop.nextDueUs().has_value() && loop.nextDueUs() < 0);
}

TEST(EventLoop, ClearedDelaysNeverRunAndUnknownIdsAreIgnored) {
    EventLoop loop;
    bool ran = false;
    TimerId id = loop.delay(10, [&] { ran = true; });
    loop.clear(id);
    loop.clear(12345);
    loop.advance(100);
    EXPECT_FALSE(ran);
}

TEST(EventLoop, TweensEndExactlyOnTimeWithTheirTargetValues) {
    Context ctx;
    auto clip = Clip::make(ctx, "panel");
    ctx.stage.setRoot(clip);
    clip->x = -850;
    std::vector<double> doneAt;
    ctx.loop.tween(clip, {.x = 529.45}, 1.0, [&] { doneAt.push_back(ctx.loop.now()); });
    // The two tweens share a clip but name different properties, so both run to their own end, at
    // 500 and 1000. The end values are compared exactly, so the last step must land on the target
    // itself.
    ctx.loop.tween(clip, {.alpha = 0}, 0.5, [&] { doneAt.push_back(ctx.loop.now()); });
    ctx.loop.advance(500);
    EXPECT_EQ(clip->alpha, 0);
    EXPECT_GT(clip->x, -850);  // moving
    EXPECT_LT(clip->x, 529.45);
    ctx.loop.advance(500);
    EXPECT_EQ(clip->x, 529.45);
    EXPECT_EQ(doneAt, (std::vector<double>{500, 1000}));
    EXPECT_FALSE(ctx.loop.animating());
}

TEST(EventLoop, ANewTweenOfAPropertyReplacesTheRunningOne) {
    Context ctx;
    auto clip = Clip::make(ctx, "panel");
    ctx.stage.setRoot(clip);
    int firstDone = 0, secondDone = 0;
    ctx.loop.tween(clip, {.y = 333.8}, 0.5, [&] { ++firstDone; });
    // At 200 ms the first tween still has 300 ms to go. The later advance passes both end times,
    // 500 and 700, so a first tween that was still alive would show in firstDone.
    ctx.loop.advance(200);
    ctx.loop.tween(clip, {.y = -333.8}, 0.5, [&] { ++secondDone; });
    ctx.loop.advance(1000);
    EXPECT_EQ(clip->y, -333.8);
    EXPECT_EQ(firstDone, 0);
    EXPECT_EQ(secondDone, 1);
}

TEST(EventLoop, FrameTicksRunOnlyWhileSomethingAnimates) {
    Context ctx;
    auto owner = std::make_shared<int>(0);
    int frames = 0;
    ctx.loop.addFrameListener(owner, "count", [&] { ++frames; });
    ctx.loop.advance(1000);
    EXPECT_EQ(frames, kFrameRate);
    // Removal takes the owner's raw address together with the name, the same pair that registered
    // the listener.
    ctx.loop.removeFrameListener(owner.get(), "count");
    ctx.loop.advance(1000);
    EXPECT_EQ(frames, kFrameRate);
    EXPECT_FALSE(ctx.loop.nextDueUs().has_value());  // a still game has nothing to wake for
}

}  // namespace
}  // namespace esc
