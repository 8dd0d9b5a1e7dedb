// LevelHost: what the shell offers a level — a built-in room, its props and
// puzzles, or a level module. Levels see only this, never the whole shell:
// the clocks and scores of levels 1 to 18, the save, the adverts, the shell's
// overlays and the result screens. Mainclass implements it.
#pragma once

#include <string>

#include "platform/clip.h"
#include "platform/stage.h"

namespace esc {

// A level that shows its own way back on screen (an examine panel's close, a
// close-up's Back button) answers the back key there: the shell asks it
// before it asks whether to leave the game. The room framework implements it.
class BackKeyTarget {
public:
    virtual ~BackKeyTarget() = default;
    // Goes back as a tap on the shown control would; false where the level
    // shows no way back (its main scene), so the shell asks to leave.
    virtual bool goBack() = 0;
};

class LevelHost {
public:
    virtual ~LevelHost() = default;

    // The host of the clip's stage (its root), or null outside the game.
    static LevelHost* of(const Clip& anyClip) { return dynamic_cast<LevelHost*>(anyClip.stage().root()); }

    virtual int currentLevel() const = 0;  // lev
    // The current built-in room (held by the level screen), or null.
    virtual Clip* bgClip() const = 0;
    // The room the level screen plays: the built-in room, or a level module's
    // room once it is in place. Props and puzzles find their room here.
    virtual Clip* levelRoom() const { return bgClip(); }

    // --- the level clocks (tId<N> / timerFunc<N>) and scores ---
    virtual void startClock(int n) = 0;   // a new 1000 ms interval; at most one runs per level
    virtual void stopClock(int n) = 0;
    virtual int clockTime(int n) const = 0;  // timeCount<N>, whole seconds
    virtual int score(int n) const = 0;      // gameScore<N>
    virtual void scoreFunc(int n) = 0;       // stop the clock and score (levels 1-9 save first)
    virtual void incFunc() = 0;              // save and unlock the next level

    // --- adverts and sound ---
    virtual void interAdFun() = 0;
    // A short sound effect by name; nothing while the music is switched off.
    virtual void sfx(const std::string& name) = 0;
    // A tone the game synthesises (a bell, a pipe): pitch in hertz, length in
    // milliseconds; the same rule as the effects. Default: silence.
    virtual void tone(double hz, double ms) { (void)hz, (void)ms; }

    // --- the shell's controls and overlays (null when not shown on the screen) ---
    virtual Clip* options() const = 0;
    virtual Clip* ophide() const = 0;
    virtual Clip* stopPanel() const = 0;

    // --- the result screens ---
    virtual void showLevelComplete() = 0;  // "escapepage"
    virtual void showFinal() = 0;          // the totals of every level
};

}  // namespace esc
