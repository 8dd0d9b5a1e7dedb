// Room 2's tables (see level2.h and room/room_def.h for what each row means).
#include "rooms/level2.h"

#include <string>

namespace esc {

namespace {

// The mirror and its screws as the flags have left them: a screw that was taken
// out shows its empty hole; all four out and the mirror stands open.
void restoreMirror(Room& r, bool workingForm) {
    // Target k stands for screw k-1: with use3 up, the clip sent to its end frame is scrow2, and
    // the target hidden is hitobj3.
    for (int k = 2; k <= 5; ++k) {
        if (!r.flag(numbered("use", k))) continue;
        // Frame 9 lies past r2_scrow's timed steps (2 to 7) and its frame 8 handler, so rebuilding
        // a scene neither replays the turning nor touches the block or the screwdriver.
        r.toFrame("mirrorframe.scrow" + std::to_string(k - 1), 9);
        // Only s6 passes true; bg1, s16 and s17 show the mirror without its use targets.
        if (workingForm)
            if (Clip* t = r.at("hitobj" + std::to_string(k))) t->visible = false;
    }
    if (r.allFlags({"use2", "use3", "use4", "use5"})) r.toFrame("mirrorframe", 2);
}

// Item 5 on screw k-1: the screw turns out behind the blocker while the
// screwdriver is out of its slot; the fourth screw uses it up.
void turnScrew(Room& r, int k) {
    // Frame 2 starts r2_scrow's steps. Its frame 8 handler lifts the block set by the use rule
    // and, unless all four screws are out, makes the screwdriver visible again.
    r.toFrame("mirrorframe.scrow" + std::to_string(k - 1), 2);
    if (Clip* screwdriver = r.item(5)) screwdriver->visible = false;
    if (Clip* t = r.at("hitobj" + std::to_string(k))) t->visible = false;
    // This screw's own use flag must already be up when the effect runs, or the fourth screw would
    // not count here.
    if (r.allFlags({"use2", "use3", "use4", "use5"})) {
        r.removeItem(5);
        r.interAdFun();
    }
}

}  // namespace

RoomDef level2Def() {
    RoomDef d;
    d.level = 2;
    d.items = 14;
    d.zoomarr = {"", "s1", "s3", "s4", "s17", "s17", "s7", "s9", "s10", "s13", "s14", "s1"};
    d.scenes = {
        {.label = "s1", .parent = "bg1"},
        {.label = "s2", .parent = "s1", .items = {1}},
        {.label = "s3", .parent = "bg1", .items = {2, 14}},
        {.label = "s4", .parent = "bg1", .hotspots = {{"hita1", "s5"}}},
        {.label = "s5", .parent = "s4"},
        {.label = "s6", .parent = "s17", .targets = {2, 3, 4, 5}},
        {.label = "s43", .parent = "s7", .targets = {6}},
        {.label = "s7", .parent = "bg1", .hotspots = {{"hita4", "s43"}}},
        {.label = "s8", .parent = "s9", .targets = {7}},
        {.label = "s9", .parent = "bg1", .hotspots = {{"hita5", "s8"}}},
        {.label = "s10", .parent = "bg1", .hotspots = {{"hita6", "s11"}}},
        {.label = "s11", .parent = "s10"},
        {.label = "s12", .parent = "s13"},
        {.label = "s13", .parent = "bg1", .hotspots = {{"hita7", "s12"}}},
        {.label = "s14", .parent = "bg1", .targets = {8}},
        {.parent = "bg1", .frame = 17},  // an empty wall nothing leads to
        {.label = "s16", .parent = "s17", .targets = {10}},
        {.label = "s17", .parent = "bg1", .hotspots = {{"hita2", "s6"}, {"hita3", "s16"}}},
        {.label = "s18", .parent = "bg1", .items = {11, 12}},
        {.label = "s19", .parent = "s20", .targets = {9}},
        {.label = "s20", .parent = "bg1", .hotspots = {{"hitae", "s19"}}},
        {.parent = "bg1", .frame = 23},  // likewise
    };
    d.restores = {
        {.scenes = {"bg1", "s1"}, .frames = {{"ph1", "handle", 2}, {"ph2", "handle", 3}, {"ph3", "handle", 4}}},
        {.scenes = {"bg1", "s4", "s5", "s10"}, .frames = {{"openrose", "rosecup", 2}}},
        {.scenes = {"bg1", "s4", "s10", "s11"}, .frames = {{"openflower", "happycup", 2}}},
        {.scenes = {"bg1", "s12", "s13", "s17"}, .frames = {{"openhappy", "cluesscup", 2}}},
        {.scenes = {"bg1", "s1", "s7", "s43"}, .frames = {{"use6", "puzzswap", 2}, {"opennature", "puzzswap", 3}}},
        {.scenes = {"s43"}, .hides = {{"use6", "hitobj6"}}},
        {.scenes = {"bg1", "s16", "s17"}, .apply = [](Room& r) { restoreMirror(r, false); }},
        {.scenes = {"s6"}, .apply = [](Room& r) { restoreMirror(r, true); }},
        {.scenes = {"bg1"}, .frames = {{"use7", "cluebox", 5}}},
        {.scenes = {"s9"}, .frames = {{"use7", "cluebox", 5}}, .hides = {{"use7", "hita5"}}},
        {.scenes = {"s8"}, .frames = {{"use7", "cluebox", 4}}, .hides = {{"use7", "hitobj7"}}},
        {.scenes = {"bg1"}, .frames = {{"use8", "alamary", 4}, {"use9", "alamary.escapeway", 2}}, .hides = {{"use8", "hit10"}}},
        {.scenes = {"s14"}, .frames = {{"use8", "alamary", 4}}, .hides = {{"use8", "hitobj8"}}},
        {.scenes = {"bg1", "s6", "s17"}, .frames = {{"use10", "light", 4}}},
        {.scenes = {"s16"}, .frames = {{"use10", "light", 5}}, .hides = {{"use10", "hitobj10"}}},
        {.scenes = {"bg1", "s17"}, .frames = {{"use10", "books", 2}}},
        {.scenes = {"s19"}, .frames = {{"use9", "escapeway", 5}}, .hides = {{"use9", "hitobj9"}}},
        {.scenes = {"s20"}, .frames = {{"use9", "escapeway", 6}}, .hides = {{"use9", "hitae"}}},
    };
    d.uses = {
        {.item = 1, .targets = {1}, .block = true, .frames = {{"", "panel1_mc.boxx", 2}}},
        {.item = 5, .targets = {2, 3, 4, 5}, .block = true, .effect = turnScrew,
         .hideTarget = false, .consume = false, .advert = false},
        {.item = 6, .targets = {6}, .frames = {{"", "puzzswap", 2}}},
        {.item = 7, .targets = {7}, .block = true, .frames = {{"", "cluebox", 2}}},
        {.item = 10, .targets = {8}, .block = true, .frames = {{"", "alamary", 2}}},
        {.item = 13, .targets = {9}, .block = true, .frames = {{"", "escapeway", 2}}},
        {.item = 11, .targets = {10}, .block = true, .frames = {{"", "light", 2}}},
    };
    d.panels = {
        {.item = 2, .panel = 1, .frames = {{"use1", "", 5}}, .usedUpBy = "n3", .onceFlag = "a3"},
        {.item = 3, .panel = 2, .frames = {{"ph4", "", 2}}},
        {.item = 4, .panel = 3, .frames = {{"ph5", "", 2}}, .usedUpBy = "n5", .onceFlag = "a5"},
        {.item = 8, .panel = 4, .frames = {{"ph6", "", 2}}},
        {.item = 9, .panel = 5, .frames = {{"ph7", "", 2}}},
        // An opened colour box that was not solved closes again, and its dials
        // start afresh; a solved one stays open on item 13.
        {.item = 12, .panel = 6,
         .frames = {{"ph8", "", 1}, {"ph8", "panel6_mc.colorbox", 1},
                    {"opencolors", "", 2}, {"opencolors", "panel6_mc.colorbox", 3}},
         .usedUpBy = "n13", .onceFlag = "a13"},
        {.item = 14, .panel = 7, .frames = {{"ph50", "", 2}}},
    };
    d.slide = kSlideHorizontal;
    d.removals = {{.n = 1, .when = "openrose", .item = 3},
                  {.n = 2, .when = "openflower", .item = 8},
                  {.n = 3, .when = "openhappy", .item = 9},
                  {.n = 4, .when = "opennature", .item = 14}};
    d.exitShowMs = RoomBase::kExitShowMs;
    return d;
}

}  // namespace esc
