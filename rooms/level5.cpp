// Room 5's tables (see level5.h and room/room_def.h for what each row means).
#include "rooms/level5.h"

#include <string>
#include <vector>

namespace esc {

namespace {


const char* const kAllHung = "use5 & use6 & use7 & use8";

// The bells on the stand as their buttons were placed: bell k by use<k+4>; all
// four hung, the stand shows its clapper ball (frame 2).
std::vector<FrameIf> hungBells() {
    std::vector<FrameIf> rows;
    for (int k = 1; k <= 4; ++k) rows.push_back({numbered("use", k + 4), numbered("dingbell.s", k), 2});
    rows.push_back({kAllHung, "dingbell", 2});
    return rows;
}

// The stand's button places that are filled: hitobj<t> gone once use<t>.
std::vector<HideIf> filledPlaces() {
    std::vector<HideIf> rows;
    for (int t = 5; t <= 8; ++t) rows.push_back({numbered("use", t), numbered("hitobj", t)});
    return rows;
}

// A button placed on hitobj<t> hangs bell t-4; the last one calls the advert
// at once, and the stand shows its clapper ball 300 ms later. (The row itself
// lowers the count and uses the item up with the last button.)
void placeButton(Room& r, int t) {
    r.toFrame(numbered("dingbell.s", t - 4), 2);
    if (r.holds(kAllHung)) {
        r.interAdFun();
        r.after(300, [&r] { r.toFrame("dingbell", 2); });
    }
}

}  // namespace

RoomDef level5Def() {
    RoomDef d;
    d.level = 5;
    d.items = 9;
    d.zoomarr = {"", "s1", "s2", "s4", "s6", "s7", "s11", "s13", "s14", "s16", "s19"};
    d.scenes = {
        {.label = "s1", .parent = "bg1"},
        {.label = "s2", .parent = "bg1", .hotspots = {{"hita", "s3"}}},
        {.label = "s3", .parent = "s2"},
        {.label = "s4", .parent = "bg1", .hotspots = {{"hita5", "s5"}}},
        {.label = "s5", .parent = "s4", .targets = {5, 6, 7, 8}},
        {.label = "s6", .parent = "bg1", .hotspots = {{"hita1", "s43"}}},
        {.label = "s43", .parent = "s6"},
        {.label = "s7", .parent = "bg1", .targets = {1}},
        {.label = "s11", .parent = "bg1", .targets = {2}},
        {.label = "s13", .parent = "bg1", .items = {7}},
        {.label = "s14", .parent = "bg1", .hotspots = {{"hitap", "s15"}}},
        // The machine's inside is entered from its front, but back leads to the room.
        {.label = "s15", .parent = "bg1", .targets = {9}},
        {.label = "s16", .parent = "bg1", .hotspots = {{"hita2", "s17"}}},
        {.label = "s17", .parent = "s16"},
        {.label = "s18", .parent = "s19", .targets = {4}},
        {.label = "s19", .parent = "bg1", .hotspots = {{"hita3", "s18"}}},
    };
    d.restores = {
        {.scenes = {"bg1", "s1"}, .frames = {{"openswap", "frameswap", 2}}},
        {.scenes = {"bg1", "s2"}, .frames = {{"opennumber", "ballcupboard", 2}}},
        {.scenes = {"s2"}, .hides = {{"opennumber", "hita"}}},
        // The cup: open once its lock is solved; empty once both its things are
        // taken (one taken, it stays open with that one hidden).
        {.scenes = {"bg1", "s6", "s14", "s16"}, .frames = {{"opennum", "scrowcup", 2}, {"n1 & n9", "scrowcup", 3}}},
        {.scenes = {"s6"}, .hides = {{"opennum", "hita1"}}},
        {.scenes = {"bg1", "s7"}, .frames = {{"use1", "table", 6}}},
        {.scenes = {"s7"}, .hides = {{"use1", "hitobj1"}}},
        {.scenes = {"bg1", "s11"}, .frames = {{"use2", "boxx", 7}}},
        {.scenes = {"s11"}, .hides = {{"use2", "hitobj2"}}},
        // The key cupboard, also seen under the jar beside the machine (s14).
        {.scenes = {"bg1", "s6", "s14", "s16"}, .frames = {{"opencup", "keycupboard", 2}, {"n8", "keycupboard", 3}}},
        {.scenes = {"s16"}, .hides = {{"opencup", "hita2"}}},
        // Seen from afar, bells that have rung hang still (frame 8).
        {.scenes = {"bg1", "s4"}, .frames = hungBells(),
         .apply = [](Room& r) {
             if (r.flag("ph5"))
                 for (int k = 1; k <= 4; ++k) r.toFrame(numbered("dingbell.s", k), 8);
         }},
        {.scenes = {"s5"}, .frames = hungBells(), .hides = filledPlaces()},
        // The machine's gate lamp shows whether the battery is in the book.
        {.scenes = {"bg1", "s14", "s15"},
         .frames = {{"use9", "gearfix", 2}, {"openenter", "gearfix", 3}, {"use3", "gearfix.lamp", 2}}},
        {.scenes = {"s15"}, .hides = {{"use9", "hitobj9"}}},
        {.scenes = {"bg1", "s18", "s19"}, .frames = {{"use4", "escapeway", 6}}},
        {.scenes = {"s18"}, .hides = {{"use4", "hitobj4"}}},
        {.scenes = {"s19"}, .hides = {{"use4", "hita3"}}},
    };
    d.uses = {
        {.item = 1, .targets = {1}, .block = true, .frames = {{"", "table", 2}}},
        {.item = 6, .targets = {2}, .block = true, .frames = {{"", "boxx", 2}}},
        // The battery in the book lights the machine's gate lamp, should the machine be in view.
        {.item = 5, .targets = {3}, .frames = {{"", "panel2_mc.books", 3}, {"", "gearfix.lamp", 2}},
         .hideTarget = false},
        {.item = 8, .targets = {4}, .block = true, .frames = {{"", "escapeway", 2}}},
        {.item = 3, .targets = {5, 6, 7, 8}, .when = "ggvar", .effect = placeButton, .advert = false, .lowers = 1},
        {.item = 4, .targets = {9}, .frames = {{"", "gearfix", 2}, {"use3", "gearfix.lamp", 2}}},
    };
    d.panels = {
        // A box opened but not solved shuts again; a solved one stays open.
        {.item = 2, .panel = 1,
         .frames = {{"ph1", "", 1}, {"ph1", "panel1_mc.brbox", 1},
                    {"openarrow", "", 2}, {"openarrow", "panel1_mc.brbox", 3}},
         .usedUpBy = "n6", .onceFlag = "a6"},
        {.item = 7, .panel = 2, .frames = {{"ph2", "", 2}, {"use3", "", 3}}},
        {.item = 9, .panel = 3, .frames = {{"ph3", "", 2}}},
    };
    d.slide = kSlideVertical;
    d.counted = {{.handler = 1, .item = 3, .counter = "ggcout", .text = "butt_txt", .completeAt = 4,
                  .completeFlag = "ggvar"}};
    d.removals = {{.n = 1, .when = "openarrow", .item = 9}, {.n = 2, .when = "openenter", .item = 7}};
    // The drawer is drawn shut on the desk: a press on it says what winds it out.
    d.says = {{.scenes = {"s7"}, .path = "table.drawer", .when = "!use1", .line = "The drawer winds out: its socket needs a handle"}};
    d.exitShowMs = RoomBase::kExitShowMs;
    return d;
}

}  // namespace esc
