// RoomDef: a room of levels 2 to 5 written as data. The Room class runs these
// tables; a room's own file fills them in and adds a few lambdas where a rule
// is more than "set a flag, show a frame".
//
// Every struct has defaults, so a row names only what it needs (designated
// initialisers, in the order the fields are declared):
//
//   Use{.item = 7, .targets = {7}, .block = true, .frames = {{"cluebox", 2}}}
//
// Paths ("panel1_mc.boxx", "mirrorframe.scrow1") are dotted instance names
// below the room. See room/README.md for a worked example.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "room/cond.h"

namespace esc {

class Room;
class Clip;

// "Show frame `frame` of the clip at `path` if `when` holds" ("" = always;
// "a & !b" = a set and b not, see cond.h).
// In a panel's close steps an empty path stands for the panel's inventory item.
struct FrameIf {
    Cond when{};
    std::string path{};
    int frame = 1;
};

// "Hide the clip at `path` if `when` holds" ("" = always).
struct HideIf {
    Cond when{};
    std::string path{};
};

// A sub-scene hotspot: a press shows one fixed scene (handler `<name>fun`).
struct Hotspot {
    std::string name{};    // "hita1"
    std::string target{};  // "s5"
};

// One frame of the room. The main scene "bg1" needs a row only when it has
// hotspots, items or targets of its own besides hit1..hitK.
struct SceneDef {
    std::string label{};            // "s5"; empty when the frame has no label (then `frame`)
    std::string parent{};           // pushed on the back stack when shown; empty for "bg1"
    std::vector<Hotspot> hotspots{};
    std::vector<int> items{};       // scene items object<k> pressable here (addfun)
    std::vector<int> targets{};     // use targets hitobj<k> of the scene (hitfunction)
    int frame = 0;                // for an unlabelled frame
    // Pieces of counted items lying here (addfun1 / addfun2), by instance name;
    // each is hidden once its own flag is set.
    std::vector<std::string> pieces1{}, pieces2{};
    // Entering the scene ends the selection (room 1's turn to the study).
    bool endsSelection = false;
};

// How a scene is rebuilt from the flags each time it is shown. A row applies to
// every scene it names; frames and hides run in order, then `apply`.
struct Restore {
    std::vector<std::string> scenes{};
    std::vector<FrameIf> frames{};
    std::vector<HideIf> hides{};
    std::function<void(Room&)> apply{};
};

// A rule of use: the selected item `item` pressed on one of `targets`.
// Effects, in this order: set `flag` (default "use<target>"), show stop_mc if
// `block`, the frame steps, `effect`, hide the pressed target, remove the item
// (`consume`), the interstitial (`advert`).
struct Use {
    int item = 0;
    std::vector<int> targets{};
    Cond when{};                    // further flags that must hold ("" = none)
    std::string flag{};             // "" = "use<target>"; "-" = no flag
    bool block = false;
    std::vector<FrameIf> frames{};
    std::function<void(Room&, int target)> effect{};
    bool hideTarget = true;
    bool consume = true;
    bool advert = true;
    // A counted item (handler 1 or 2, as in CountedDef) spends one piece: its
    // counter goes down by one and its number shows it; with `consume` the item
    // leaves the band only with its last piece.
    int lowers = 0;
};

// An examine panel panel<panel>_mc of inventory item `item`, closed by close<panel>.
// Close steps of the room, run in this order after the common ones: the frame
// steps (empty path = the item's icon), `onClose`, then the item comes back
// unless `usedUpBy` is set, in which case it is removed once (guard `onceFlag`).
struct PanelDef {
    int item = 0;
    int panel = 0;
    std::vector<FrameIf> frames{};
    std::function<void(Room&)> onClose{};
    Cond usedUpBy{};                // "" = the item always comes back
    std::string onceFlag{};         // e.g. "a3"
};

// How the panels of a room slide (both in and out take `seconds`).
struct PanelSlide {
    double inX = 529.45, inY = 353.9;
    double outX = -850.55, outY = 353.9;
    double seconds = 1;
};
// Rooms 2 and 3: in from the left, out to the left, 1 s.
inline const PanelSlide kSlideHorizontal{};
// Rooms 4 and 5: down from above, back up, 0.5 s.
inline const PanelSlide kSlideVertical{529.3, 331.5, 529.3, -568.5, 0.5};
// Room 1's form: a panel stands in its place at once and goes at once.
inline const PanelSlide kSlideNone{529.45, 353.9, -850.55, 353.9, 0};

// A counted item (addfun1 / addfun2): one inventory item for several pieces.
struct CountedDef {
    int handler = 1;              // 1 = addfun1, 2 = addfun2
    int item = 0;
    std::string counter{};          // "ggcout"
    std::string text{};             // the item's number text child, "puzz_txt"
    int completeAt = 0;
    std::string completeFlag{};     // "ggvar"
    std::string pieceFlag = "k";  // a piece sets <pieceFlag><n> ("k" or "l")
    int prefixLength = 6;         // letters before the number in a piece's name
    // The item's icon shows the count as a picture too: frame n for n pieces
    // held (one egg, two eggs, three), the last frame for more.
    bool iconFrames = false;
};

// What a pressable says when it cannot act yet: in the scenes named, a press
// on the clip at `path` while `when` holds shows `line` in the caption strip
// ("It's locked."). The line is chosen on the release, after the press has
// done whatever it could: a use that opened the door leaves nothing to say.
struct Say {
    std::vector<std::string> scenes{};
    std::string path{};
    Cond when{};
    std::string line{};
};

// freefun<n>: once `when` is set, remove `item` once (guard "fr<n>").
struct Removal {
    int n = 0;
    std::string when{};
    int item = 0;
};

struct RoomDef {
    int level = 0;                      // the room's level: its clock and score
    int items = 0;                      // K: inventory items obj1..objK
    std::vector<std::string> zoomarr{};   // entry k: the scene of hit<k>; entry 0 unused
    std::vector<SceneDef> scenes{};
    std::vector<Restore> restores{};
    std::vector<Use> uses{};
    std::vector<PanelDef> panels{};
    PanelSlide slide = kSlideHorizontal;
    std::vector<CountedDef> counted{};
    std::vector<Removal> removals{};
    std::vector<Say> says{};
    // The hub form: no back stack; a scene's back button always leads to its
    // parent (the page or close-up it belongs to), however it was reached.
    bool hub = false;
    // How long the opened way out stays in view before the level is scored and
    // its result follows (RoomBase::kExitShowMs for the built-in rooms).
    double exitShowMs = 0;
};

}  // namespace esc
