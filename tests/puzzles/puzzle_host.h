// A puzzle hosted the way the game hosts it: the shell's root with a bare room
// as its bgClip (tests/assets/puzzles_host.json), the puzzle placed by its class
// name in a holder clip of the room (frame 1 holds it, frames 2 and 3 do not),
// and every press made through the stage's real hit testing on the real art.
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "platform/random.h"
#include "puzzles/puzzle.h"
#include "puzzles/register.h"
#include "room/room.h"
#include "shell/mainclass.h"
#include "support/harness.h"

namespace esc::test {

// Logs the room functions the puzzles call.
class PuzzlesHostRoom : public Room {
public:
    std::vector<int> freefuns;
    void freefun(int n) override {
        freefuns.push_back(n);
        Room::freefun(n);
    }
};

// Plays a fixed list of draws, then 0.
class ScriptedRandom : public Random {
public:
    explicit ScriptedRandom(std::deque<double> values) : values_(std::move(values)) {}
    double next() override {
        ++draws;
        if (values_.empty()) return 0;
        double v = values_.front();
        values_.pop_front();
        return v;
    }
    int draws = 0;

private:
    std::deque<double> values_;
};

inline const std::vector<std::string> kPuzzleNames = {
    "puzzle1", "puzzlec1", "puzzlec2", "puzzlec3", "puzzlec4", "puzzlee1", "puzzlee2", "puzzlee3",
    "puzzlee4", "puzzlef2", "puzzlef3", "puzzleff1", "puzzleff2", "puzzleff3", "puzzlec1swap", "puzzledswap",
    "puzzlef1swap", "puzzlefswap", "puzzleswap", "puzzlefl", "puzzlefmatch", "puzzlec5", "puzzenter"};

class PuzzleHost : public Harness {
public:
    PuzzleHost() {
        ctx.library.registerClass<Mainclass>("Mainclass");
        ctx.library.registerClass<PuzzlesHostRoom>("PuzzlesHostRoom");
        registerPuzzleClasses(ctx.library);
        for (auto& f : ctx.library.loadFile(ESCAPE_SOURCE_ASSETS "/puzzles.json", "puzzles.json")) ADD_FAILURE() << f;
        for (auto& f : ctx.library.loadFile(ESCAPE_TEST_ASSETS "/puzzles_host.json", "puzzles_host.json"))
            ADD_FAILURE() << f;
        std::string holders;
        for (const std::string& n : kPuzzleNames)
            holders += std::string(holders.empty() ? "" : ",") + "\"puzzles_hold_" + n +
                       "\": {\"frames\": 3, \"children\": [{\"name\": \"" + n + "\", \"symbol\": \"" + n +
                       "\", \"frames\": 1}]}";
        loadAssetText("{\"symbols\": {" + holders + "}}", "puzzles_holders.json");
        checkLibrary();
        shell = dynamic_cast<Mainclass*>(&start("puzzles_host_root"));
        if (!shell) {
            ADD_FAILURE() << "the host root is not a Mainclass";
            return;
        }
        newRoom();
    }

    // A new room in the level screen's holder, as the shell starts a level.
    void newRoom() {
        Clip* cont = shell->child("cont_mc");
        if (room) cont->removeChild(room);
        auto r = ctx.library.createAs<PuzzlesHostRoom>("puzzles_host_room");
        room = r.get();
        cont->addChild(r);
        shell->setBgClip(r);
        advance(0);  // the room's start
    }

    // Places the puzzle in a new holder on the room and returns it; not yet armed.
    Clip& host(const std::string& name) {
        auto h = ctx.library.create("puzzles_hold_" + name);
        h->name = "holder";
        h->x = 60;
        h->y = 110;
        holderClip = h.get();
        room->addChild(h);
        puzzleName = name;
        return *puzzle();
    }
    Clip* puzzle() const { return holderClip ? holderClip->child(puzzleName) : nullptr; }
    Clip& piece(const std::string& name) const { return *puzzle()->child(name); }
    int frameOf(const std::string& name) const { return piece(name).currentFrame(); }
    // Leaving the puzzle's scene and coming back: the holder shows a frame without it and back.
    void leave() { holderClip->gotoAndStop(2); }
    void comeBack() { holderClip->gotoAndStop(1); }

    int adverts() const { return fakes.ads.interstitials; }
    std::string scene() const {
        const std::string* l = room->currentLabel();
        return l ? *l : "";
    }
    // Taps a piece n times.
    void tapN(Clip& c, int n) {
        for (int i = 0; i < n; ++i) tap(c);
    }

    Mainclass* shell = nullptr;
    PuzzlesHostRoom* room = nullptr;
    Clip* holderClip = nullptr;
    std::string puzzleName;
};

}  // namespace esc::test
