// The puzzle classes, one line each: a symbol of that name gets the class.
#include "puzzles/register.h"

#include <memory>

#include "puzzles/ball_maze.h"
#include "puzzles/colouring.h"
#include "puzzles/dial_lock.h"
#include "puzzles/pick_pieces.h"
#include "puzzles/rotate_three.h"
#include "puzzles/tile_swap.h"

namespace esc {

namespace {
// A puzzle of the game: the family's class with its row of the family's table.
ClassFactory dialLock(const char* name) {
    const DialLockRules* rules = dialLockRules(name);
    return [rules] { return std::make_shared<DialLock>(*rules); };
}
ClassFactory tileSwap(const char* name) {
    const TileSwapRules* rules = tileSwapRules(name);
    return [rules] { return std::make_shared<TileSwap>(*rules); };
}
ClassFactory rotateThree(const char* name) {
    const RotateThreeRules* rules = rotateThreeRules(name);
    return [rules] { return std::make_shared<RotateThree>(*rules); };
}
ClassFactory pickPieces(const char* name) {
    const PickPiecesRules* rules = pickPiecesRules(name);
    return [rules] { return std::make_shared<PickPieces>(*rules); };
}
ClassFactory colouring(const char* name) {
    const ColouringRules* rules = colouringRules(name);
    return [rules] { return std::make_shared<Colouring>(*rules); };
}
}  // namespace

void registerPuzzleClasses(SymbolLibrary& library) {
    library.registerClass("puzzle1", dialLock("puzzle1"));
    library.registerClass("puzzlec1", dialLock("puzzlec1"));
    library.registerClass("puzzlec2", dialLock("puzzlec2"));
    library.registerClass("puzzlec3", dialLock("puzzlec3"));
    library.registerClass("puzzlec4", dialLock("puzzlec4"));
    library.registerClass("puzzlee1", dialLock("puzzlee1"));
    library.registerClass("puzzlee2", dialLock("puzzlee2"));
    library.registerClass("puzzlee3", dialLock("puzzlee3"));
    library.registerClass("puzzlee4", dialLock("puzzlee4"));
    library.registerClass("puzzlef2", dialLock("puzzlef2"));
    library.registerClass("puzzlef3", dialLock("puzzlef3"));
    library.registerClass("puzzleff1", dialLock("puzzleff1"));
    library.registerClass("puzzleff2", dialLock("puzzleff2"));
    library.registerClass("puzzleff3", dialLock("puzzleff3"));
    library.registerClass("puzzlec1swap", tileSwap("puzzlec1swap"));
    library.registerClass("puzzledswap", tileSwap("puzzledswap"));
    library.registerClass("puzzlef1swap", tileSwap("puzzlef1swap"));
    library.registerClass("puzzlefswap", tileSwap("puzzlefswap"));
    library.registerClass("puzzleswap", tileSwap("puzzleswap"));
    library.registerClass("puzzlefl", rotateThree("puzzlefl"));
    library.registerClass("puzzlefmatch", pickPieces("puzzlefmatch"));
    library.registerClass("puzzlec5", colouring("puzzlec5"));
    library.registerClass<puzzenter>("puzzenter");
}

}  // namespace esc
