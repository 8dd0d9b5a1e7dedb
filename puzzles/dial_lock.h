// The dial locks: a row of dials, each turned one state per press (the last
// state wraps to the first), solved when every dial shows its state of the
// combination while the room's precondition holds. One class for the whole
// family; each lock of the game is a row of the table in dial_lock.cpp.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "puzzles/puzzle.h"

namespace esc {

struct DialLockRules {
    std::string name{};              // the class and symbol name, "puzzlec1"
    std::string prefix = "z";        // dials <prefix>1 .. <prefix><dials>
    int dials = 0;
    int states = 0;                  // M: frames 1..M of every dial
    std::vector<int> target{};       // the state of dial 1..N that opens the lock
    std::vector<std::string> needs{};  // precondition: room flags that must all be set
    Outcome outcome{};
    double successDelay = 300;       // from the solution to the outcome
    std::string lockedBy{};          // a room flag that makes presses do nothing ("" = none)
    bool advert = true;              // an interstitial on the solution
    double armDelay = 300;           // from the lock's creation until its dials take presses
    bool showsWaiting = false;       // drawn dimmed while `needs` is missing (Puzzle::drawWaiting)
};

// Every dial lock of the game, and one by name (null if there is none).
const std::vector<DialLockRules>& dialLocks();
const DialLockRules* dialLockRules(std::string_view name);

class DialLock : public Puzzle {
public:
    explicit DialLock(const DialLockRules& rules) : rules_(rules) {}
    const DialLockRules& rules() const { return rules_; }
    Clip* dial(int i) const { return familyPiece(rules_.prefix, i); }

protected:
    void onCreated() override;

private:
    void armDials();
    void turn(Clip& dial);
    // A press on a dial's lower third turns it back one state (its arrow shows where).
    static bool backwards(Clip& dial);
    void markBackwards(Clip& dial);
    bool open() const;

    const DialLockRules& rules_;
};

}  // namespace esc
