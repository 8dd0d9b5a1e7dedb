// Module: a level module as the reader found it — its art (symbols in the
// asset schema), its room as a RoomDef, its props as lists of the prop
// toolkit's actions and its puzzles as rows of their families. Nothing in it is
// code: the room framework runs it like any built-in room.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "puzzles/ball_maze.h"
#include "puzzles/colouring.h"
#include "puzzles/dial_lock.h"
#include "puzzles/pick_pieces.h"
#include "puzzles/rotate_three.h"
#include "puzzles/tile_swap.h"
#include "platform/symbol.h"
#include "room/room_def.h"

namespace esc {

// The format version this game reads (modules/README.md).
constexpr int kModuleFormatVersion = 1;
// Bounds every module must keep; anything past them is refused whole.
struct ModuleLimits {
    size_t fileBytes = 4u << 20;
    int jsonDepth = 24;       // brackets inside brackets, anywhere in the file
    int nesting = 12;         // symbols inside symbols, from the room down
    size_t symbols = 1000;
    size_t childrenPerSymbol = 400;
    size_t artPerSymbol = 2000;
    int frames = 400;
    size_t rows = 400;        // rows of any one table, actions of one prop
    size_t nameLength = 64;   // instance, symbol, flag and label names, paths
    size_t textLength = 512;  // the text of a text shape
    int stepDepth = 4;        // steps inside steps ("after", "if")
    size_t tones = 64;        // tones of one step, keys of one code
    // What one symbol builds with everything it places (the room: the whole
    // module on screen). The game's own rooms build at most about 1,200 clips
    // and draw about 46,000 points; their shapes have at most 40 points.
    size_t clips = 20000;
    size_t points = 200000;         // polygon and line points drawn
    size_t pointsPerShape = 1000;
};

// A tone the game synthesises: a pitch and a length (a bell, a pipe, a key).
struct Tone {
    double hz = 440;
    double ms = 300;
};

// One step of what a press (or a shown frame, a drag let go, a game won) does.
// Paths are parts of the prop unless the step says the room.
struct Step {
    enum Kind {
        Set, Clear, Frame, Part, Show, Hide, RoomClip, Scene, Block, Sound, Tones, After, If, Remove, Exit, Advert, Refuse, Say,
        RoomShow, RoomHide, Stop, Count
    };
    Kind kind = Set;
    std::string name;        // Set, Clear: the flag; Sound: the effect; Scene: the label; Say: the line
    std::string path;        // Part, Show, Hide, RoomClip, RoomShow, RoomHide, Stop ("" = the prop); Count: the counter
    int frame = 0;           // Frame, Part, RoomClip; Remove: the item; Count: the value (or the change, with `on`)
    bool on = false;         // Block: shown; Part: played from the frame instead of stopped; Count: `frame` is a change;
                             // Say: quiet (no "locked" sound, for good news)
    double ms = 0;           // After: the delay; Tones: the gap between tones
    std::vector<Tone> tones;
    Cond when;               // If
    std::vector<Step> then, otherwise;  // After (then), If
};

// A window of a timed game: the clip at `path` shows a frame in one of the ranges.
struct TimedWindow {
    std::string path;
    std::vector<std::pair<int, int>> ranges;
};

// A button of a timed game: a press counts while every window holds.
struct TimedCatch {
    std::string button;
    std::vector<TimedWindow> windows;
    int mark = 2;  // the button's frame once caught
    std::vector<Step> then;  // what a catch does (default: a click)
};

// One action of a prop: what the toolkit call of that name takes, or one of the
// module's own actions (press, drag, timed game, code...).
struct PropAction {
    std::string action;         // "stepEvery", "pickable", "press", ...
    int frame = 0;              // the frame it belongs to (steps: where they start); 0 = every frame
    double ms = 0;
    int from = 0, to = 0;       // stepEvery, pieces; flagAndFrame's and showIf's frame is `to`
    std::vector<int> frames;    // stepThrough
    std::string path, flag, scene;  // press: `scene` holds the line it says when too early
    int handler = 0;            // piece / pieceDrawn / pieces
    Cond when;                  // press, showIf, hideIf, drag
    std::vector<Step> then, otherwise;  // press (else), on, drag, timed (miss), code (wrong)
    bool view = false;          // holder: the display form; pieces: drawn only
    std::string prefix;         // pieces
    // drag: by angle round `pivot` (a part's rotation, less `offset`) or along the
    // line from `lineFrom` to `lineTo` (0 at its start, 1 at its end); released
    // with the value inside [lo, hi] (and `when` holding) it sets `flag`.
    bool byAngle = true;
    double pivotX = 0, pivotY = 0, offset = 0;
    bool pivotGiven = false;
    bool whileFollowing = false;  // the window is checked as the part moves, not only on release
    double lineFromX = 0, lineFromY = 0, lineToX = 0, lineToY = 0;
    double lo = 0, hi = 0;
    // timed: the clips set playing, the buttons to catch.
    std::vector<std::string> runners;
    std::vector<TimedCatch> catches;
    // code: the keys in the order pressed must be `code` (numbers into `keys`).
    std::vector<std::string> keys;
    std::vector<int> code;
    std::vector<Tone> keyTones;  // one per key, or none
    bool silent = false;         // keys without a sound of their own
};

struct PropDef {
    std::string symbol;  // the module's symbol this class is bound to
    std::vector<PropAction> actions;
};

struct Module {
    int version = 0;
    int level = 0;
    // The module's own art, read and checked, named for this load: each name
    // begins with `prefix` ("level7#3/"), and so does every placement of one.
    std::string prefix;
    std::vector<std::shared_ptr<const Symbol>> symbols;
    RoomDef room;
    std::vector<PropDef> props;
    std::vector<DialLockRules> dialLocks;
    std::vector<TileSwapRules> tileSwaps;
    std::vector<BallMazeRules> ballMazes;
    std::vector<RotateThreeRules> rotateThrees;
    std::vector<PickPiecesRules> pickPieces;
    std::vector<ColouringRules> colourings;

    std::string roomSymbol() const { return "level" + std::to_string(level); }
};

}  // namespace esc
