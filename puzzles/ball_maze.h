// puzzenter: the ball maze. The ball runs on its own in one of four directions;
// the buttons s1..s4 (up, right, down, left) set the direction. It must pass
// the checkpoints k1..k10 in order without touching a wall (r1..r6, l1..l20);
// a wall puts it back at the start and clears the progress. The last
// checkpoint counts only once the room's use3 is set. Contact is the overlap
// of bounding boxes on screen.
//
// What the player sees of it, where the art offers it: a mark with a second
// frame lights up (frame 2) once passed and goes dark with the progress; a
// child `bump` shows for a moment when a wall sends the ball back; a child
// `unpowered` shows when the ball reaches the last mark in order while that
// mark cannot count, until the next press. None of this touches the rules.
#pragma once

#include <string>

#include "puzzles/puzzle.h"

namespace esc {

// A maze's layout and outcome: how many checkpoints k1..kN and walls r1..rS,
// l1..lI it has, where the ball starts, what the last checkpoint waits for.
// The room's own maze is the first row (ballMaze()); a level module's maze
// brings its own.
struct BallMazeRules {
    std::string name = "puzzenter";
    int checkpoints = 10;
    int sideWalls = 6, innerWalls = 20;
    double startX = 4.7, startY = 145.85;
    std::string lastNeeds = "use3";  // a room flag the last checkpoint waits for ("" = none)
    Outcome outcome{.solvedFlag = "openenter", .roomFunction = 2, .next = roomClip("gearfix", 3)};
    double armDelay = 300;
    double successDelay = 800;
};

const BallMazeRules& ballMaze();

class puzzenter : public Puzzle {
public:
    puzzenter() : rules_(ballMaze()) {}
    explicit puzzenter(const BallMazeRules& rules) : rules_(rules) {}
    const BallMazeRules& rules() const { return rules_; }

    enum Direction { None = 0, Up = 1, Right = 2, Down = 3, Left = 4 };
    static constexpr double kStartX = 4.7, kStartY = 145.85;
    static constexpr double kJump = 5;   // a button press moves the ball at once
    static constexpr double kStep = 2;   // then, every displayed frame
    static constexpr int kCheckpoints = 10;
    static constexpr int kSideWalls = 6, kInnerWalls = 20;
    static constexpr double kArmDelay = 300;
    static constexpr double kSuccessDelay = 800;
    static constexpr double kBumpShown = 700;  // how long `bump` shows after a wall
    static inline const Outcome kOutcome{.solvedFlag = "openenter", .roomFunction = 2, .next = roomClip("gearfix", 3)};

    Clip* ball() const { return child("ball"); }
    int passed() const { return count_; }
    bool running() const { return running_; }
    Direction direction() const { return dir_; }

protected:
    void onCreated() override;
    void onDiscarded() override;

private:
    void press(Clip& button);
    void step();
    void move(double d);
    bool touchesWall(const Clip& b) const;
    void halt();
    void showButtons(int active);
    void showMarks();
    void show(const char* name, bool on);

    Direction dir_ = None;
    int count_ = 0;
    bool running_ = false;
    bool solved_ = false;
    int bumps_ = 0;  // wall contacts so far: only the latest one's timer hides `bump`
    const BallMazeRules& rules_;
};

}  // namespace esc
