// Module: a level module as the reader found it — its art (symbols in the
// asset schema), its room as a RoomDef, its props as lists of the prop
// toolkit's actions and its puzzles as rows of their families. Nothing in it is
// code: the room framework runs it like any built-in room.
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "puzzles/ball_maze.h"
#include "puzzles/dial_lock.h"
#include "puzzles/tile_swap.h"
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
    // What one symbol builds with everything it places (the room: the whole
    // module on screen). The game's own rooms build at most about 1,200 clips
    // and draw about 46,000 points; their shapes have at most 40 points.
    size_t clips = 20000;
    size_t points = 200000;         // polygon and line points drawn
    size_t pointsPerShape = 1000;
};

// One action of a prop: what the toolkit call of that name takes.
struct PropAction {
    std::string action;         // "stepEvery", "pickable", ...
    int frame = 0;              // the frame it belongs to (steps: where they start)
    double ms = 0;
    int from = 0, to = 0;       // stepEvery; flagAndFrame's frame is `to`
    std::vector<int> frames;    // stepThrough
    std::string path, flag, scene;
    int handler = 0;            // piece / pieceDrawn
};

struct PropDef {
    std::string symbol;  // the module's symbol this class is bound to
    std::vector<PropAction> actions;
};

struct Module {
    int version = 0;
    int level = 0;
    nlohmann::json symbols;  // the module's own symbols, as written
    RoomDef room;
    std::vector<PropDef> props;
    std::vector<DialLockRules> dialLocks;
    std::vector<TileSwapRules> tileSwaps;
    std::vector<BallMazeRules> ballMazes;

    std::string roomSymbol() const { return "level" + std::to_string(level); }
};

}  // namespace esc
