// Room 5 on the real assets, hosted by the stand-in level screen of room 2's
// tests, played through taps on the real hit testing; with the moves its
// tests share: turning dials, reading and sorting the shuffled tiles, steering
// the ball through the maze, and getting items the short way.
#pragma once

#include <cmath>
#include <string>

#include "room2_fixture.h"

namespace esc::test {

// A player's moves on room 5's puzzles, for any fixture that plays it.
class Room5Moves {
public:
    virtual ~Room5Moves() = default;
    virtual RoomPlayer& player() = 0;

    // Sets every dial of the lock: dial i turned on by taps[i].
    void dial(const std::string& puzzle, std::initializer_list<int> taps) {
        int d = 1;
        for (int t : taps) player().turn(puzzle, d++, t);
    }
    // The way through the maze of the machine (scene s15): each leg's button
    // and how far the ball's centre runs; the ball jumps 5 at the press and runs
    // 2 a frame after it.
    void runTheMaze(int legs = 8) {
        static const std::pair<const char*, double> kWay[] = {
            {"s2", 190.3}, {"s3", 160}, {"s2", 160}, {"s1", 160}, {"s2", 160}, {"s3", 240}, {"s4", 480}, {"s1", 80}};
        for (int i = 0; i < legs; ++i) {
            player().tap(std::string("room.gearfix.puzzenter.") + kWay[i].first);
            player().advance(std::ceil((kWay[i].second - 5) / 2) * 1000.0 / kFrameRate);
        }
    }
};

class Room5 : public ::testing::Test, public HostedRoom<>, public Room5Moves {
protected:
    void SetUp() override {
        loadTheGame(*this);
        loadAssetFile(ESCAPE_TEST_ASSETS "/room2_host.json", "room2_host.json");
        checkLibrary();
        startLevel("room2_host_root", "level5");
    }

public:
    RoomPlayer& player() override { return *this; }

    // Each of the three panels slid in, the prop it holds shown on each of its
    // frames in turn (the black box's lock armed): check(panel, prop, frame).
    template <class Check> void eachPanelFrame(Check check) {
        room->setFlag("ph3");
        const std::pair<const char*, const char*> props[] = {
            {"panel1_mc", "brbox"}, {"panel2_mc", "books"}, {"panel3_mc", "clue"}};
        for (auto& [panel, prop] : props) {
            Clip& p = at(std::string("room.") + panel);
            p.x = kSlideVertical.inX;
            p.y = kSlideVertical.inY;
            Clip& holder = at(std::string("room.") + panel + "." + prop);
            for (int f = 1; f <= holder.totalFrames(); ++f) {
                holder.gotoAndStop(f);
                advance(300);
                check(p, prop, f);
            }
        }
    }
    // The four buttons from the opened cupboard, in the order given.
    void takeButtons(std::initializer_list<int> buttons = {3, 4, 5, 6}) {
        room->setFlag("opennumber");
        goTo("s2");
        for (int k : buttons) tap("room.ballcupboard.button" + std::to_string(k));
    }
    // All four buttons placed, in the order of the targets given, on the stand of s5.
    void hangBells(std::initializer_list<int> targets = {5, 6, 7, 8}) {
        takeButtons();
        goTo("s5");
        for (int t : targets) useOn(3, t);
        advance(300);
    }
    // Item k picked up from where its furniture holds it, opened by its flag.
    void takeFrom(const char* openFlag, const char* scene, int k) {
        room->setFlag(openFlag);
        goTo(scene);
        take(k);
    }
};

}  // namespace esc::test
