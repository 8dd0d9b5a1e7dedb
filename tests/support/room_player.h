// A player's hands on a room: the shell's root on the stage, the `room` alias in
// paths, what the room shows and holds, and the moves a player makes (take an
// item, select it, use it on a target, examine it, close its panel).
//
// Header-only, so that the support library itself needs no room layer: only the
// test executables that include this link one.
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "room/room.h"
#include "shell/mainclass.h"
#include "support/harness.h"

namespace esc::test {

class RoomPlayer : public Harness {
public:
    RoomPlayer() {
        aliases["room"] = [this]() -> Clip* { return playedRoom(); };
    }

    Mainclass* shell = nullptr;

    // Puts a new clip of rootSymbol on the stage as the shell; a root that is no
    // Mainclass fails the test (fatally: callers wrap it in ASSERT_NO_FATAL_FAILURE).
    void startShell(const std::string& rootSymbol) {
        shell = dynamic_cast<Mainclass*>(&start(rootSymbol));
        ASSERT_NE(shell, nullptr) << rootSymbol << " is no Mainclass";
    }

    // The room being played, null if there is none: the shell's current room, as
    // props and puzzles reach it.
    virtual RoomBase* playedRoom() const { return shell ? dynamic_cast<RoomBase*>(shell->bgClip()) : nullptr; }

    // --- what the room shows ---
    std::string scene() const {
        const std::string* l = playedRoom()->currentLabel();
        return l ? *l : "";
    }
    bool flag(const char* f) const { return playedRoom()->flag(f); }
    Clip& obj(int k) { return *playedRoom()->item(k); }
    int frameAt(const std::string& path) { return at(path).currentFrame(); }
    // The blocker is up: the room takes no presses while something plays.
    bool blocked() { return shown("room.stop_mc"); }
    int adverts() const { return fakes.ads.interstitials; }

    // --- what the inventory holds ---
    // The item in slot s, 0 if empty.
    int inSlot(int s) const {
        const Inventory& inv = playedRoom()->inv();
        return inv.pos[s].free ? inv.pos[s].objId : 0;
    }
    // The slot of item k, 0 if it is not held.
    int slotOf(int k) const {
        const Inventory& inv = playedRoom()->inv();
        return inv.holds(k) ? inv.obj[k].refid : 0;
    }
    int takenSlots() const {
        int n = 0;
        for (int s = 1; s <= Inventory::kSlots; ++s) n += playedRoom()->inv().pos[s].free;
        return n;
    }

    // --- the player's moves ---
    // Jumps to a scene as a prop would (its hook runs as for any move).
    void goTo(const std::string& label) {
        playedRoom()->showScene(label);
        advance(0);
    }
    // Taps each path in turn.
    void taps(std::initializer_list<std::string> paths) {
        for (const std::string& p : paths) tap(p);
    }
    // Turns dial z<dial> of the dial lock at puzzle on by times states.
    void turn(const std::string& puzzle, int dial, int times) {
        for (int i = 0; i < times; ++i) tap(puzzle + ".z" + std::to_string(dial));
    }
    // Swaps a tile puzzle's tiles s1..sn two by two, from whatever shuffled
    // start they show, until tile i shows frame n + 1 - i (the picture whole).
    void sortTiles(const std::string& puzzle, int n) {
        auto tile = [&](int i) { return puzzle + ".s" + std::to_string(i); };
        for (int i = 1; i <= n; ++i) {
            if (frameAt(tile(i)) == n + 1 - i) continue;
            for (int j = i + 1; j <= n; ++j)
                if (frameAt(tile(j)) == n + 1 - i) {
                    tap(tile(i));
                    tap(tile(j));
                    break;
                }
        }
    }
    // From a fresh start to level `level`: the preloader, the title's Play, the
    // level's button, and the 10 ms and 0 ms the shell and the room take to start.
    void startFromTitle(int level) {
        advance(6000);  // the preloader: 100 frames, then 1000 ms, then on to the title
        tap("play_btn");
        ASSERT_EQ(*shell->currentLabel(), "levelpage");
        tap("coml..levl" + std::to_string(level));
        advance(10);
        advance(0);
    }
    // Picks up item k wherever it lies in the scene shown.
    void take(int k) { tap("room..object" + std::to_string(k)); }
    void select(int k) { tap("room.inventory.obj" + std::to_string(k)); }
    void useOn(int k, int target) {
        select(k);
        tap("room..hitobj" + std::to_string(target));
    }
    // Presses an item that has a panel and waits for the panel to slide in.
    void examine(int k) {
        select(k);
        advance(1000);
    }
    // The exit prop has just reached its final frame: the back and options buttons
    // are gone, the level's clock stopped at more than `startedAt` seconds, the
    // score follows the formula and is saved, and the level-complete screen comes
    // 400 ms later showing it.
    // Called as the exit's last frame shows: the open way out stays in view
    // unscored for RoomBase::kExitShowMs, then the level is scored and saved,
    // and the level-complete screen follows 400 ms later.
    void expectEscaped(int level, int startedAt) {
        EXPECT_FALSE(shown("room.backbtn"));
        EXPECT_FALSE(shown("options"));
        EXPECT_EQ(shell->gameScore[level], 0) << "the open door is seen before the score";
        EXPECT_EQ(shell->tId[level], 0) << "the clock stops as the door opens";
        advance(RoomBase::kExitShowMs - 1);
        EXPECT_EQ(shell->gameScore[level], 0);
        advance(1);
        EXPECT_EQ(shell->tId[level], 0);
        const int seconds = shell->timeCount[level];
        EXPECT_GT(seconds, startedAt);
        EXPECT_EQ(shell->gameScore[level], int(50000.0 / seconds * 100.0));
        const auto& doc = fakes.storage.docs.at("Zedaz");
        const std::string n = std::to_string(level);
        EXPECT_EQ(doc.at("gameScore" + n).get<double>(), shell->gameScore[level]);
        EXPECT_EQ(doc.at("timeCount" + n).get<double>(), seconds);
        advance(399);
        EXPECT_NE(*shell->currentLabel(), "escapepage");
        advance(1);
        EXPECT_EQ(*shell->currentLabel(), "escapepage");
        EXPECT_EQ(at("levelscore_txt").text, std::to_string(shell->gameScore[level]));
    }
    // Closes panel m and waits for it to slide out.
    void closePanel(int m) {
        tap("room.panel" + std::to_string(m) + "_mc.close" + std::to_string(m));
        advance(1000);
    }
};

// A room of RoomT hosted on the shell's level screen the way the shell starts a
// level: a new room in cont_mc, made the shell's bgClip, then 0 ms for its start.
template <class RoomT = Room>  // either form of room
class HostedRoom : public RoomPlayer {
public:
    RoomT* room = nullptr;
    std::shared_ptr<RoomT> roomHold;  // a room that leaves the stage stays readable in the test

    RoomBase* playedRoom() const override { return room; }

    // Starts the shell's root, then its level with a room of roomSymbol.
    void startLevel(const std::string& rootSymbol, std::string roomSymbol) {
        levelRoom_ = std::move(roomSymbol);
        ASSERT_NO_FATAL_FAILURE(startShell(rootSymbol));
        enterLevel();
    }

    // Starts the level again: the room shown so far leaves, a fresh one comes in.
    void enterLevel() {
        Clip* holder = shell->child("cont_mc");
        ASSERT_NE(holder, nullptr);
        if (room) holder->removeChild(room);
        auto r = ctx.library.createAs<RoomT>(levelRoom_);
        ASSERT_NE(r, nullptr) << levelRoom_;
        room = r.get();
        roomHold = r;
        holder->addChild(r);
        shell->setBgClip(r);
        advance(0);  // the start runs 0 ms after the main scene's hook
    }

private:
    std::string levelRoom_;
};

}  // namespace esc::test
