// Mainclass: the root clip of the game. Its frames are the screens; it owns what
// outlives a level: the current level, the current room, the clocks and scores
// of levels 1 to 18, the save store and the shell-wide overlays.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "platform/clip.h"

namespace esc {

constexpr int kLevels = 18;  // clocks and scores exist for levels 1 to 18

class Mainclass : public Clip {
public:
    // The game's root, reached from any clip on its stage (props and puzzles
    // reach the current room through it: Mainclass::of(*this)->bgClip()).
    static Mainclass* of(const Clip& anyClip);

    // --- the current level and the level select ---
    int lev = 6;          // current level
    double selectCnt = 6; // levels 1 to selectCnt are unlocked
    int cc = 0;           // level-select page shown, 0 to 6
    double aa = -50;      // x the strip was last sent to
    bool pauseSoundVar = false;  // music muted (the options panel's soundVar is the same flag)

    // The current room (held by cont_mc); null before the first built-in level.
    Clip* bgClip() const { return bgClip_.lock().get(); }
    void setBgClip(const std::shared_ptr<Clip>& room) { bgClip_ = room; }

    // --- clocks and scores, indexed by level 1..18 (index 0 unused) ---
    // timeCount<N>, gameScore<N>, tId<N> of each level.
    std::array<int, kLevels + 1> timeCount{};
    std::array<int, kLevels + 1> gameScore{};
    std::array<int, kLevels + 1> tId{};  // 0 = no interval
    // Starting clock N: tId<N> := a new 1000 ms interval of timerFunc<N>.
    void startClock(int n);
    void stopClock(int n);       // clears tId<N>
    void timerFunc(int n);       // timerFunc<N>: one tick
    void scoreFunc(int n);       // scoreFunc<N>: (save for 1..9), stop clock, score
    void incFunc();              // the save
    void interAdFun();           // an interstitial advert

    // Shell-wide overlays and controls (null when not on the current frame).
    Clip* stopPanel() const { return child("stopPanel"); }
    Clip* ophide() const { return child("ophide"); }
    Clip* options() const { return child("options"); }

    nlohmann::json debugState() const override;

private:
    std::weak_ptr<Clip> bgClip_;
};

}  // namespace esc
