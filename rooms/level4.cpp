// Room 4's tables (see level4.h and room/room_def.h for what each row means).
#include "rooms/level4.h"

#include <string>

namespace esc {

namespace {


bool allTabletsIn(const Room& r) {
    for (int k = 7; k <= 11; ++k)
        if (!r.flag(numbered("use", k))) return false;
    return true;
}

// The hole panel as the flags have left it: a tablet in every hole that took
// one, a turned piece for every press point pressed. The cupboard seen whole
// also opens once the picture is complete, and stands empty once item 4 is
// taken; the close-up of the holes stays a panel.
void restoreHoles(Room& r, const std::string& path, bool wholeCupboard) {
    for (int k = 1; k <= 5; ++k)
        if (r.flag(numbered("use", k + 6))) r.toFrame(path + numbered(".hole", k), 2);
    if (allTabletsIn(r)) r.toFrame(path, 2);
    for (const HolePoint& p : kHolePoints)
        if (r.flag(p.flag)) r.toFrame(path + numbered(".s", p.piece), 2);
    if (!wholeCupboard) return;
    if (allHolePoints(r)) r.toFrame(path, 3);
    if (r.flag("n4")) r.toFrame(path, 4);
}

// 300 ms after each piece is placed, the room looks whether every place is
// filled; if so the prop wakes up, with an interstitial. Two pieces placed
// close together may both find it complete: the prop is simply woken twice.
void checkLater(Room& r, bool (*complete)(const Room&), const char* prop) {
    r.after(300, [&r, complete, prop] {
        if (!complete(r)) return;
        r.toFrame(prop, 2);
        r.interAdFun();
    });
}

bool bothButtonsIn(const Room& r) { return r.allFlags({"use1", "use2"}); }

void buttonIn(Room& r, int target) {
    r.toFrame(numbered("meter.but", target), 2);
    checkLater(r, bothButtonsIn, "meter");
}

void tabletIn(Room& r, int target) {
    r.toFrame(numbered("holes.hole", target - 6), 2);
    checkLater(r, allTabletsIn, "holes");
}

}  // namespace

bool allHolePoints(const RoomBase& r) {
    for (const HolePoint& p : kHolePoints)
        if (!r.flag(p.flag)) return false;
    return true;
}

RoomDef level4Def() {
    RoomDef d;
    d.level = 4;
    d.items = 12;
    d.zoomarr = {"", "s1", "s2", "s3", "s5", "s6", "s43", "s9", "s14", "s15", "s19", "s20", "s22", "s21", "s11", "s28"};
    d.scenes = {
        {.label = "s1", .parent = "bg1"},
        {.label = "s2", .parent = "bg1", .targets = {1, 2}},
        {.label = "s3", .parent = "bg1"},
        {.label = "s43", .parent = "bg1", .hotspots = {{"hita", "s8"}, {"hita1", "s17"}}},
        {.label = "s5", .parent = "bg1", .targets = {3}},
        {.label = "s6", .parent = "bg1", .hotspots = {{"hita1", "s26"}}},
        {.parent = "bg1", .frame = 8},  // bare walls nothing leads to
        {.label = "s8", .parent = "s43", .targets = {7, 8, 9, 10, 11}},
        {.label = "s9", .parent = "bg1", .targets = {4, 13}},
        {.parent = "bg1", .frame = 11},
        {.label = "s11", .parent = "bg1", .hotspots = {{"hita1", "s13"}}},
        {.parent = "bg1", .frame = 13},
        {.label = "s13", .parent = "s11", .targets = {12}},
        {.label = "s14", .parent = "bg1", .targets = {5}},
        {.label = "s15", .parent = "bg1"},
        {.parent = "bg1", .frame = 17},
        {.label = "s17", .parent = "s43"},
        {.parent = "bg1", .frame = 19},
        {.label = "s19", .parent = "bg1"},
        {.label = "s20", .parent = "bg1", .items = {7}},
        {.label = "s21", .parent = "bg1", .hotspots = {{"hita1", "s25"}}},
        {.label = "s22", .parent = "bg1", .hotspots = {{"hita1", "s23"}}},
        {.label = "s23", .parent = "s22", .targets = {6}},
        {.label = "s24", .parent = "s3"},
        {.label = "s25", .parent = "s21"},
        {.label = "s26", .parent = "s6"},
        {.label = "s27", .parent = "s19"},
        {.label = "s28", .parent = "bg1", .items = {12}},
    };
    d.restores = {
        {.scenes = {"bg1", "s1"}, .frames = {{"ph2", "clock1", 3}}},
        // With both buttons in, the game is on; a won game stays won.
        {.scenes = {"bg1", "s2", "s43"},
         .frames = {{"use1", "meter.but1", 2}, {"use2", "meter.but2", 2},
                    {"use1 & use2 & !count3", "meter", 2}, {"count3", "meter", 3}}},
        {.scenes = {"s2"}, .hides = {{"use1", "hitobj1"}, {"use2", "hitobj2"}}},
        {.scenes = {"bg1", "s3", "s19", "s22"}, .frames = {{"ph3", "bookstall", 2}, {"opennum", "bookstall", 3}}},
        {.scenes = {"bg1", "s5", "s43"}, .frames = {{"use3", "bluebox", 7}}},
        {.scenes = {"s5"}, .hides = {{"use3", "hitobj3"}}},
        {.scenes = {"bg1", "s6", "s11", "s19", "s22"}, .frames = {{"openflower", "tabbottle", 2}}},
        {.scenes = {"s6"}, .hides = {{"openflower", "hita1"}}},
        {.scenes = {"bg1", "s43"}, .apply = [](Room& r) { restoreHoles(r, "cupboard1", true); }},
        {.scenes = {"s43"}, .hides = {{"ph7 & ph8 & ph9 & ph10 & ph11", "hita"}, {"openmatch", "hita1"}}},
        {.scenes = {"s8"}, .apply = [](Room& r) {
             restoreHoles(r, "holes", false);
             for (int k = 7; k <= 11; ++k)
                 if (r.flag(numbered("use", k)))
                     if (Clip* t = r.at(numbered("hitobj", k))) t->visible = false;
         }},
        {.scenes = {"bg1", "s43"}, .frames = {{"openmatch", "cupboard2", 2}}},
        {.scenes = {"bg1", "s9"}, .frames = {{"use4", "lamp", 3}, {"use13", "stones", 7}}},
        {.scenes = {"s9"}, .hides = {{"use4", "hitobj4"}, {"use13", "hitobj13"}, {"use4", "shade"}}},
        {.scenes = {"bg1", "s9", "s11", "s19"}, .frames = {{"ph6", "potclue", 3}}},
        // Lit and not yet burnt down, the fire burns again from its first flames.
        {.scenes = {"bg1", "s11", "s22"}, .frames = {{"use12 & !ph15", "notfire", 9}, {"ph15", "notfire", 24}}},
        {.scenes = {"s11"}, .hides = {{"use12", "hita1"}}},
        {.scenes = {"s13"}, .frames = {{"use12", "notfire", 8}}, .hides = {{"use12", "hitobj12"}}},
        {.scenes = {"bg1", "s14"}, .frames = {{"use5", "player", 4}, {"use5", "tv", 2}}},
        {.scenes = {"s14"}, .hides = {{"use5", "hitobj5"}}},
        {.scenes = {"s15"}, .frames = {{"use5", "tv", 2}}},
        {.scenes = {"bg1", "s21"}, .frames = {{"openletter", "boxx", 2}}},
        {.scenes = {"s21"}, .hides = {{"openletter", "hita1"}}},
        {.scenes = {"bg1", "s22", "s23"}, .frames = {{"use6", "escapeway", 7}}},
        {.scenes = {"s22"}, .hides = {{"use6", "hita1"}}},
        {.scenes = {"s23"}, .hides = {{"use6", "hitobj6"}}},
    };
    d.uses = {
        // A piece of a counted item per place: the last one takes the item out of the band.
        {.item = 1, .targets = {1, 2}, .when = "ggvar", .effect = buttonIn, .advert = false, .lowers = 1},
        {.item = 2, .targets = {3}, .block = true, .frames = {{"", "bluebox", 2}}},
        {.item = 4, .targets = {4}, .block = true, .frames = {{"", "lamp", 2}}},
        {.item = 5, .targets = {5}, .block = true, .frames = {{"", "player", 2}}},
        {.item = 8, .targets = {6}, .block = true, .frames = {{"", "escapeway", 2}}},
        {.item = 10, .targets = {7, 8, 9, 10, 11}, .when = "gvar", .effect = tabletIn, .advert = false, .lowers = 2},
        {.item = 11, .targets = {12}, .block = true, .frames = {{"", "notfire", 3}}},
        // The stones need the lamp's light; lifting them earns no interstitial.
        {.item = 12, .targets = {13}, .when = "use4", .block = true, .frames = {{"", "stones", 2}}, .advert = false},
        {.item = 9, .targets = {14}, .frames = {{"", "panel3_mc.blackbook", 3}}},
    };
    d.panels = {
        // An opened yellow box whose lock was left unsolved shuts again, its
        // dials afresh; solved, it stays open; once its key is taken the box goes.
        {.item = 6, .panel = 1,
         .frames = {{"ph1", "", 1}, {"ph1", "panel1_mc.yboxx", 1},
                    {"opennumber", "", 2}, {"opennumber", "panel1_mc.yboxx", 3}},
         .usedUpBy = "n9", .onceFlag = "a9"},
        {.item = 3, .panel = 2, .frames = {{"ph4", "", 2}}},
        {.item = 7, .panel = 3, .frames = {{"ph5", "", 2}, {"use14", "", 3}}},
    };
    d.slide = kSlideVertical;
    d.counted = {
        {.handler = 1, .item = 1, .counter = "ggcout", .text = "butt_txt", .completeAt = 2, .completeFlag = "ggvar",
         .pieceFlag = "k", .prefixLength = 6},
        {.handler = 2, .item = 10, .counter = "gcout", .text = "tab_txt", .completeAt = 5, .completeFlag = "gvar",
         .pieceFlag = "l", .prefixLength = 6},
    };
    d.removals = {{.n = 1, .when = "openflower", .item = 3}, {.n = 2, .when = "openletter", .item = 7}};
    d.exitShowMs = RoomBase::kExitShowMs;
    return d;
}

}  // namespace esc
