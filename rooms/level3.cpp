// Room 3's tables (see level3.h and room/room_def.h for what each row means).
#include "rooms/level3.h"

#include <string>

namespace esc {

namespace {

std::string num(int k) { return std::to_string(k); }

// The sticks are numbered 17 to 26 after the scene items, and the ten positions
// of the stick frame 1 to 10.
constexpr int kFirstStick = 17, kLastStick = 26, kPositions = 10;

// A stick drawn in a scene other than the one it is picked up in is only a
// picture of it: once taken it is gone everywhere. (The hotspots that led to a
// lone stick fade by themselves once it is taken, as every spent close-up's do.)
void hideTakenSticks(Room& r) {
    for (int n = kFirstStick; n <= kLastStick; ++n)
        if (r.flag("l" + num(n)))
            if (Clip* s = r.child("sticks" + num(n))) s->visible = false;
}

// The stick frame's ten positions as the flags have left them, in the close-up
// ("framestick") or inside the book cupboard ("bookcups.framestick").
void restorePositions(Room& r, const std::string& framePath) {
    for (int p = 1; p <= kPositions; ++p) r.toFrame(framePath + ".s" + num(p), r.flag("px" + num(p)) ? 2 : 1);
}

// Item 5 on the piece frame: one piece goes in and the frame shows one more.
// The use row spends the piece after this, so a count of 1 here is the last
// piece: the frame is the tile puzzle now and takes no more.
void layPiece(Room& r, int) {
    if (Clip* f = r.at("puzclick")) f->gotoAndStop(f->currentFrame() + 1);
    if (r.counter("ggcout") == 1)
        if (Clip* t = r.child("hitobj1")) t->visible = false;
}

// Item 17 on position k - 4 of the stick frame: a stick goes in if the place is
// empty; a place that holds one already changes nothing, and the sticks shake
// as any misfit does, so the player sees the press was taken and refused. The
// tenth stick opens the book cupboard.
void layStick(Room& r, int target) {
    const int p = target - 4;
    Clip* place = r.at("framestick.s" + num(p));
    if (!place || place->currentFrame() != 1) {
        r.refuse(17);
        return;
    }
    r.setFlag("px" + num(p));
    const int left = r.lowerCounter(2);
    place->gotoAndStop(2);
    if (left > 0) return;
    r.setFlag("openstick");
    r.freefun4();
    r.showScene("s16");
    r.removeItem(17);
    r.interAdFun();
}

// Item 17 on the frame's rim: every stick laid comes back out, and laying
// starts again from ten.
void takeSticksBack(Room& r, int) {
    for (int p = 1; p <= kPositions; ++p) {
        r.setFlag("px" + num(p), false);
        r.toFrame("framestick.s" + num(p), 1);
    }
    r.counter("gmcout") = 10;
    if (Clip* it = r.item(17))
        if (Clip* t = it->child("stic_txt")) t->text = "10";
}

std::vector<int> range(int from, int to) {
    std::vector<int> v;
    for (int k = from; k <= to; ++k) v.push_back(k);
    return v;
}

}  // namespace

RoomDef level3Def() {
    RoomDef d;
    d.level = 3;
    d.items = 17;
    d.zoomarr = {"",    "s1",  "s4",  "s4",  "s5",  "s6",  "s43", "s7",  "s8",  "s9", "s10",
                 "s11", "s12", "s13", "s16", "s17", "s20", "s21", "s23", "s17", "s26"};
    d.scenes = {
        {.label = "s1", .parent = "bg1", .items = {1, 2, 3, 4}},
        {.parent = "s1", .frame = 3},  // an empty view nothing leads to
        {.label = "s3", .parent = "s4", .targets = {1}},
        {.label = "s4", .parent = "bg1", .hotspots = {{"hita1", "s3"}, {"hita7", "s18"}, {"hita8", "s14"}}},
        {.label = "s5", .parent = "bg1", .hotspots = {{"hita2", "s24"}}},
        {.label = "s6", .parent = "bg1"},
        {.label = "s43", .parent = "bg1", .pieces2 = {"sticks17"}},
        {.label = "s7", .parent = "bg1", .pieces2 = {"sticks18"}},
        {.label = "s8", .parent = "bg1", .pieces2 = {"sticks19"}},
        {.label = "s9", .parent = "bg1", .pieces2 = {"sticks20"}},
        {.label = "s10", .parent = "bg1", .pieces2 = {"sticks21"}},
        {.label = "s11", .parent = "bg1", .pieces2 = {"sticks22"}},
        {.label = "s12", .parent = "bg1", .pieces2 = {"sticks23"}},
        {.label = "s13", .parent = "bg1", .pieces2 = {"sticks24"}},
        {.label = "s14", .parent = "s4", .pieces2 = {"sticks25"}},
        {.label = "s15", .parent = "s16", .targets = range(5, 21)},
        {.label = "s16", .parent = "bg1", .hotspots = {{"hita3", "s15"}}},
        {.label = "s17", .parent = "bg1", .hotspots = {{"hita6", "s25"}}, .items = {13}},
        {.label = "s18", .parent = "s4"},
        {.label = "s19", .parent = "s20"},
        {.label = "s20", .parent = "bg1", .hotspots = {{"hita5", "s19"}}},
        {.label = "s21", .parent = "bg1", .targets = {22}},
        {.label = "s22", .parent = "s23"},
        {.label = "s23", .parent = "bg1", .hotspots = {{"hita4", "s22"}}},
        {.label = "s24", .parent = "s5"},
        {.label = "s25", .parent = "s17"},
        {.label = "s26", .parent = "bg1", .pieces2 = {"sticks26"}},
        {.label = "s27", .parent = "s21"},
    };
    const std::vector<FrameIf> pieceFrames = {{"ph5", "puzclick", 2}, {"ph6", "puzclick", 3},
                                              {"ph7", "puzclick", 4}, {"ph8", "puzclick", 5}};
    std::vector<FrameIf> cupPieceFrames;
    for (const FrameIf& f : pieceFrames) cupPieceFrames.push_back({f.when, "swapcup." + f.path, f.frame});
    d.restores = {
        {.scenes = {"bg1", "s4", "s17", "s18", "s23"}, .apply = hideTakenSticks},
        {.scenes = {"s3"}, .frames = pieceFrames, .hides = {{"ph8", "hitobj1"}}},
        {.scenes = {"bg1", "s4"}, .frames = cupPieceFrames},
        {.scenes = {"bg1", "s23"}, .frames = {{"openswap", "swapcup", 2}}},
        {.scenes = {"s4"}, .frames = {{"openswap", "swapcup", 2}}, .hides = {{"openswap", "hita1"}}},
        {.scenes = {"bg1", "s17"}, .frames = {{"opencolors", "keycupboard", 2}}},
        {.scenes = {"s5"}, .frames = {{"opencolors", "keycupboard", 2}}, .hides = {{"opencolors", "hita2"}}},
        {.scenes = {"bg1", "s5"}, .frames = {{"opennumber", "numcups", 2}}},
        {.scenes = {"s17"}, .frames = {{"opennumber", "numcups", 2}}, .hides = {{"opennumber", "hita6"}}},
        {.scenes = {"bg1", "s6"}, .frames = {{"ph10", "clocker", 2}, {"use2", "clocker", 7}}},
        // Once the plan is mended the frame's note no longer asks for it.
        {.scenes = {"s15"}, .hides = {{"use3", "mend_note"}}, .apply = [](Room& r) { restorePositions(r, "framestick"); }},
        {.scenes = {"bg1", "s16", "s20"}, .apply = [](Room& r) { restorePositions(r, "bookcups.framestick"); }},
        {.scenes = {"bg1", "s20"}, .frames = {{"openstick", "bookcups", 2}, {"n12", "bookcups", 3}}},
        {.scenes = {"s16"},
         .frames = {{"openstick", "bookcups", 2}, {"n12", "bookcups", 3}},
         .hides = {{"openstick", "hita3"}}},
        {.scenes = {"bg1", "s16"}, .frames = {{"opendiase", "keydiase", 2}}},
        {.scenes = {"s20"}, .frames = {{"opendiase", "keydiase", 2}}, .hides = {{"opendiase", "hita5"}}},
        {.scenes = {"bg1"}, .frames = {{"use22", "zoomlite", 2}, {"ph19", "zoomlite", 4}}},
        {.scenes = {"s21"},
         .frames = {{"use22", "zoomlite", 2}, {"ph19", "zoomlite", 4}},
         .hides = {{"use22", "hitobj22"}}},
        {.scenes = {"bg1"}, .frames = {{"opendoor", "escapeway", 2}}},
        {.scenes = {"s23"}, .frames = {{"opendoor", "escapeway", 2}}, .hides = {{"opendoor", "hita4"}}},
        // Seeing the shelf of the swap cup is what the number box's code needs.
        {.scenes = {"s4"}, .apply = [](Room& r) { r.setFlag("ph16"); }},
    };
    d.uses = {
        {.item = 5, .targets = {1}, .when = "ggvar", .flag = "-", .effect = layPiece,
         .hideTarget = false, .advert = false, .lowers = 1},
        {.item = 7, .targets = {2}, .block = true, .frames = {{"", "clocker", 3}}},
        {.item = 11, .targets = {3}, .frames = {{"", "panel8_mc.clueattach", 2}}},
        {.item = 13, .targets = {4}, .block = true, .frames = {{"", "panel9_mc.greenbook", 4}}},
        // Only with the clue fixed on item 10 does the frame take sticks.
        {.item = 17, .targets = range(5, 14), .when = "gmvar & use3", .flag = "-", .effect = layStick,
         .hideTarget = false, .consume = false, .advert = false},
        {.item = 17, .targets = range(15, 21), .when = "gmvar & use3", .flag = "-", .effect = takeSticksBack,
         .hideTarget = false, .consume = false, .advert = false},
        {.item = 16, .targets = {22}, .frames = {{"", "zoomlite", 2}}, .advert = false},
    };
    // The boxes of items 1 to 4 leave once their piece is out.
    const char* boxOnce[] = {"a5", "kk6", "kk7", "kk8"};
    for (int n = 1; n <= 4; ++n)
        d.panels.push_back({.item = n, .panel = n, .frames = {{"ph" + num(n), "", 2}},
                            .usedUpBy = "k" + num(n + 4), .onceFlag = boxOnce[n - 1]});
    d.panels.insert(d.panels.end(), {
        {.item = 6, .panel = 5, .frames = {{"ph9", "", 2}}},
        {.item = 8, .panel = 6, .frames = {{"ph11", "", 2}}, .usedUpBy = "n10", .onceFlag = "a10"},
        {.item = 9, .panel = 7, .frames = {{"ph12", "", 2}}, .usedUpBy = "n11", .onceFlag = "a11"},
        {.item = 10, .panel = 8, .frames = {{"use3", "", 2}}},
        {.item = 12, .panel = 9, .frames = {{"ph13", "", 2}, {"ph14", "", 3}, {"use4", "", 5}}},
        // An opened number box that was not solved closes again and its dials
        // start afresh; a solved one stays open on item 15.
        {.item = 14, .panel = 10,
         .frames = {{"ph15", "", 1}, {"ph15", "panel10_mc.boxxx", 1},
                    {"open25", "", 2}, {"open25", "panel10_mc.boxxx", 3}},
         .usedUpBy = "n15", .onceFlag = "a15"},
        {.item = 15, .panel = 11, .frames = {{"ph18", "", 2}}},
    });
    d.slide = kSlideHorizontal;
    d.counted = {
        {.handler = 1, .item = 5, .counter = "ggcout", .text = "puzz_txt", .completeAt = 4,
         .completeFlag = "ggvar", .pieceFlag = "k", .prefixLength = 7},
        {.handler = 2, .item = 17, .counter = "gmcout", .text = "stic_txt", .completeAt = 10,
         .completeFlag = "gmvar", .pieceFlag = "l", .prefixLength = 6},
    };
    d.removals = {{.n = 1, .when = "opencolors", .item = 6},
                  {.n = 2, .when = "opendiase", .item = 15},
                  {.n = 3, .when = "opennumber", .item = 12},
                  {.n = 4, .when = "openstick", .item = 10}};
    d.exitShowMs = RoomBase::kExitShowMs;
    return d;
}

}  // namespace esc
