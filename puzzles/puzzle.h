// Puzzle: what every puzzle clip of the game shares. A puzzle is a clip with
// named pieces (a piece's state is the frame it shows), placed by the room's art
// in a scene, a prop or an examine panel. It reads the current room's flags,
// and on its solution sets the room's solved flag, may call one of the room's
// freefun1..4 and moves the room on (the outcome). The room never calls a
// puzzle: a puzzle finds its room through the shell (its bgClip, or the room
// of a level module once it is in place).
//
// Timing: the arming runs on Clip::after, so a puzzle thrown away by its scene
// before it is armed does nothing. The outcome belongs to the room, not to the
// puzzle: once a puzzle is solved its outcome runs after the family's delay even
// if the player has left the scene meanwhile (the lock is gone, the room is
// still there and keeps the solution); it is dropped only when the room itself
// is gone (the level was left).
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/clip.h"

namespace esc {

class RoomBase;

// How a solved puzzle moves the room on.
struct NextView {
    enum Kind { None, Scene, RoomClip, Holder };
    Kind kind = None;
    std::string target{};  // the scene's label, or the clip's dotted path below the room
    int frame = 0;         // the frame a room clip or the holder shows
};

struct Outcome {
    std::string solvedFlag{};
    int roomFunction = 0;  // freefun<n>; 0 = none
    NextView next{};
};

// Next views, as the tables write them.
inline NextView scene(std::string label) { return {NextView::Scene, std::move(label), 0}; }
inline NextView roomClip(std::string path, int frame) { return {NextView::RoomClip, std::move(path), frame}; }
inline NextView holder(int frame) { return {NextView::Holder, {}, frame}; }

class Puzzle : public Clip {
public:
    // The mark of a solved puzzle while its solution shows: a green glow.
    static constexpr Glow kSolvedGlow{0x7ee05a, 1, 12, 12, 3, 2};
    // The mark of a puzzle whose pieces are right while the room is not ready for
    // it yet (its precondition is missing): a pale blue glow for a moment.
    static constexpr Glow kWaitingGlow{0x9cc4ff, 1, 12, 12, 3, 2};
    static constexpr double kWaitingShown = 800;

    // The current room (the shell's level room), or null outside a level.
    RoomBase* room() const;

protected:
    // Whether the room has every one of the flags set (false without a room).
    bool roomHas(const std::vector<std::string>& flags) const;
    bool roomFlag(std::string_view name) const;
    // A piece that reacts to presses and shows as pressable / one that no longer does.
    void arm(Clip& piece, std::function<void(Clip&)> onPress);
    static void disarm(Clip& piece);
    // Pieces come in numbered families: piece n is the child named prefix + n
    // ("z3", "s12") of the holder (this puzzle unless given).
    Clip* familyPiece(std::string_view prefix, int n, const Clip* holder = nullptr) const;
    // Whether pieces prefix1.. show the target frames in order; a missing piece never does.
    bool familyShows(std::string_view prefix, std::span<const int> target) const;
    void disarmFamily(std::string_view prefix, int count, const Clip* holder = nullptr) const;
    // The interstitial advert of a solution.
    void advert() const;
    // The pieces show the solution but the room's precondition is missing: the
    // puzzle answers "right, not yet" (a pale glow and a soft sound) so that the
    // player knows the arrangement was seen; the rules are untouched.
    void notYet();
    // Runs the outcome on the room after ms (0 ms: at once); with `advertToo`
    // the interstitial follows the outcome.
    void settle(const Outcome& outcome, double ms, bool advertToo = false);

public:
    // How a puzzle looks while it waits for something the player finds
    // elsewhere: its pieces still move, but no solution would count yet.
    static constexpr double kWaitingAlpha = 0.45;
    // A clip the art may place beside the puzzle (same parent), named after the
    // puzzle plus this, saying what it waits for.
    static constexpr std::string_view kWaitingNote = "_waiting";

protected:
    // Draws the pieces prefix1..prefix<count> dimmed, and the note beside the
    // puzzle shown, while `ready` does not hold; looks again every 250 ms, so
    // the puzzle brightens and the note goes as soon as the room is ready
    // (the player may find what it needs in a panel without leaving the scene).
    void drawWaiting(std::function<bool()> ready, std::string prefix, int count);

private:
    int waitingMarks_ = 0;  // only the latest "not yet" takes its glow away
};

// The row of a family's table that configures one class: rows are named after
// their class, as the symbols are. Null if the table has none.
template <class Row>
const Row* findRow(const std::vector<Row>& table, std::string_view className) {
    for (const Row& r : table)
        if (r.name == className) return &r;
    return nullptr;
}

// Runs an outcome on a room; holderClip is the clip that held the puzzle (may be null).
void applyOutcome(RoomBase& room, const Outcome& outcome, Clip* holderClip);

}  // namespace esc
