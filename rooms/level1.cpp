// Room 1 (see level1.h): its hub pages, scenes, use flags, removals and panels.
#include "rooms/level1.h"

#include <algorithm>
#include <array>
#include <vector>

#include "platform/find.h"
#include "shell/level_host.h"

namespace esc {

namespace {

// Where the hotspots hit1 .. hit8 of each hub page lead (entry 0 unused).
const std::array<std::vector<std::string>, 4> kHubTargets = {{
    {},
    {"", "s7", "s4", "s5", "s17", "s14"},
    {"", "s20", "s3", "s12", "s8", "s9", "s15", "s13", "s2"},
    {"", "s10", "s1", "s19", "s16", "s11", "s6"},
}};

// The plain items whose use flags a new selection clears. The examinable items
// 2, 3, 7, 12 and 14 keep theirs: once raised, they tell the close rules that
// the panel was opened.
constexpr int kClearedUseFlags[] = {1, 4, 5, 6, 8, 9, 10, 11, 13, 15, 16, 17, 18, 19, 20, 21};

// The examinable items, their panels, and what closing a panel does to the
// item: the icon frame its furthest step calls for, and whether it is used up.
struct PanelOf {
    int item;
    int panel;
    std::vector<std::pair<const char*, int>> icon;  // {condition, frame}: the last that holds wins
    const char* usedUpBy;                           // the item leaves once this is set ("" = never)
};
const PanelOf kPanels[] = {
    // The blue box, opened by the knife; gone once the clock key is taken.
    {2, 1, {{"ph12", 4}}, "n4"},
    // The box with four hollows; its tokens show on the icon as they go in (below).
    {3, 2, {{"ph34 & ph35 & ph36 & ph37 & ph38", 2}}, "n19"},
    // The parcel, unwrapped layer by layer; the desk drawer takes it.
    {12, 3, {{"ph19", 2}, {"ph20", 3}, {"ph21", 4}}, ""},
    // The book, opened; the bookcase takes it.
    {7, 4, {{"ph17", 2}}, ""},
    // The remote, made to work; gone once the working one is taken.
    {14, 5, {{"ph23", 2}, {"ph24", 3}, {"ph25", 4}, {"ph26", 5}, {"ph27", 6}}, "n20"},
};

// Where an examine panel stands while open.
constexpr double kPanelX = 529.45, kPanelY = 353.9;

// The pale glow an item keeps when the player turns to the study with it pressed.
const Glow kPaleGlow{0xffff99, 1, 2, 2, 2, 2};


}  // namespace

// The bookcase's lock takes the book (freefun1), the desk drawer's the parcel (freefun2).
level1::level1()
    : RoomBase(RoomDef{.level = 1, .items = kItems,
                       .removals = {{.n = 1, .when = "ph18", .item = 7}, {.n = 2, .when = "ph22", .item = 12}},
                       .exitShowMs = RoomBase::kExitShowMs}) {
    counters_["stonecount"] = 0;
    counters_["sncnt"] = 0;
}

int level1::counterValue(const char* name) const {
    auto it = counters_.find(name);
    return it == counters_.end() ? 0 : it->second;
}

void level1::onCreated() {
    RoomBase::onCreated();
    // Frame 1 is only the moment the room is made: it runs on to the first wall.
    setHook(1, [this] { play(); });
    for (int page = 1; page <= 3; ++page)
        setHook(numbered("pg", page), [this, page] {
            hubHook(page);
            wireSays(numbered("pg", page));
        });
    for (int s = 1; s <= 20; ++s)
        setHook(numbered("s", s), [this, s] {
            sceneHook(s);
            wireSays(numbered("s", s));
        });
}

// --- hub pages ---

void level1::hubHook(int page) {
    stop();
    sceneLabel_ = numbered("pg", page);
    if (page == 1) {
        if (LevelHost* h = host())
            if (Clip* o = h->ophide()) o->visible = false;
    }
    for (size_t k = 1; k < kHubTargets[page].size(); ++k)
        if (Clip* hs = child(numbered("hit", (int)k))) {
            hs->buttonMode = true;
            hs->on(PointerEvent::Press, numbered("startfun", page), [this, page](Clip& self) { startfun(page, self); });
        }
    if (page == 1 && !gameStart()) {
        startLevel();  // the level clock, the empty band, no glow, the items wired to the selection
        if (Clip* p = child("panel_mc")) p->visible = false;
    }
    wireItems();
    if (Clip* n = child("next_inv")) n->on(PointerEvent::Press, "movenext_inv", [this](Clip&) { movenext_inv(); });
    if (Clip* p = child("prev_inv")) p->on(PointerEvent::Press, "moveprev_inv", [this](Clip&) { moveprev_inv(); });
    auto pageButton = [this](const char* name, std::string to) {
        if (Clip* b = child(name)) b->on(PointerEvent::Press, std::string(name) + "fun", [this, to](Clip&) { showScene(to); });
    };
    switch (page) {
    case 1:
        pageButton("backbutton", "pg2");
        if (flag("n6"))
            if (Clip* c = child("sobj6_mc")) c->visible = false;
        if (flag("n14"))
            if (Clip* c = child("remote")) c->visible = false;
        break;
    case 2:
        pageButton("pre_btn", "pg1");
        if (Clip* b = child("pre1_btn")) b->on(PointerEvent::Press, "pre1func", [this](Clip&) { pre1func(); });
        if (flag("ph2")) toFrame("rock.dress_mc", 2);
        if (flag("n12"))
            if (Clip* c = at("rock.tall_mc")) c->visible = false;
        if (flag("ph7")) toFrame("pillow_mc", 2);
        if (flag("ph8")) toFrame("flower_mc", 2);
        break;
    case 3:
        pageButton("back_btn1", "pg2");
        if (flag("ph1")) toFrame("draw_mc", 2);
        if (flag("ph15")) toFrame("sr_mc", 3);
        break;
    }
}

void level1::wireItems() {
    showEggsHeld();
    for (int k = 1; k <= kItems; ++k)
        if (Clip* it = item(k)) it->on(PointerEvent::Over, "zoomin", [this](Clip& self) { zoomin(self); });
}

void level1::startfun(int page, Clip& hotspot) {
    int k = numberAfterChars(hotspot.name, 3);
    if (k < 1 || k >= (int)kHubTargets[page].size()) return;
    showScene(kHubTargets[page][k]);
    if (Clip* b = backBtn()) {
        b->visible = true;
        // One back button, re-aimed at the wall the player came from.
        b->off(PointerEvent::Press, "backbutton");
        b->on(PointerEvent::Press, "backbutton", [this, page](Clip&) { backbutton(page); });
    }
}

void level1::backbutton(int page) { showScene(numbered("pg", page)); }

void level1::pre1func() {
    if (Clip* it = num_ ? item(num_) : nullptr) {
        objvarfunc();
        it->alpha = 1;
        it->glow = kPaleGlow;
    }
    showScene("pg3");
}

// --- close-up scenes ---

void level1::sceneHook(int scene) {
    stop();
    sceneLabel_ = numbered("s", scene);
    showEggsHeld();
    // Scene items stay hidden once taken, wherever they lie.
    for (auto& c : children()) {
        int k = numberAfter(c->name, "object");
        if (k > 0 && flag(numbered("n", k))) c->visible = false;
    }
    auto pickUp = [this](int k) {
        if (Clip* o = child(numbered("object", k))) {
            o->buttonMode = true;
            o->on(PointerEvent::Press, "addfun", [this](Clip& self) { addfun(self); });
        }
    };
    switch (scene) {
    case 1:
        if (flag("ph1")) toFrame("draw_mc", 2);
        break;
    case 3:
        if (Clip* p = child("pillow_mc"); p && flag("ph7")) {
            p->gotoAndStop(2);
        } else if (p) {
            p->buttonMode = true;
            p->on(PointerEvent::Press, "pillow_mcfun", [this](Clip& self) {
                self.offAll(PointerEvent::Press);
                self.buttonMode = false;
                setFlag("ph7");
                self.gotoAndStop(2);
            });
        }
        break;
    case 4: pickUp(6); break;
    case 8:
        if (flag("ph14")) toFrame("table", 3);
        break;
    case 9:
        if (Clip* f = child("flower_mc"); f && flag("ph8")) {
            f->gotoAndStop(2);
        } else if (f) {
            f->buttonMode = true;
            f->on(PointerEvent::Press, "flower_mcfun", [](Clip& self) {
                self.offAll(PointerEvent::Press);
                self.buttonMode = false;
                self.gotoAndStop(2);  // its frame 2 raises ph8
            });
        }
        break;
    case 13: pickUp(12); break;
    case 14: pickUp(14); break;
    default: break;
    }
}

// --- picking up ---

void level1::addstone(Clip& egg) {
    int k = numberAfterChars(egg.name, 5);
    egg.visible = false;
    if (k < 1 || flag(numbered("sn", k))) return;  // a second press on its way out counts nothing
    setFlag(numbered("sn", k));
    ++counters_["sncnt"];
    // The first egg held takes a slot; the others join it there.
    if (++counters_["stonecount"] == 1) {
        inv().addstorage(1);
        move_inv();
    }
    showEggsHeld();
}

void level1::dropEgg() {
    if (counters_["stonecount"] > 0) --counters_["stonecount"];
    showEggsHeld();
}

void level1::showEggsHeld() {
    // The eggs' icon draws as many eggs as are held (its frames 1 to 3).
    if (Clip* it = item(1); it && stonecount() > 0) it->gotoAndStop(std::min(stonecount(), it->totalFrames()));
}

void level1::zoomin(Clip& it) {
    it.on(PointerEvent::Out, "zoomout", [this](Clip&) { zoomout(); });
    Clip* t = child("name_txt");
    if (!t) return;
    int eggs = stonecount();
    if (numberAfterChars(it.name, 3) != 1 || eggs == 0) {
        t->visible = false;
        return;
    }
    t->text = std::to_string(eggs) + (eggs == 1 ? "Egg" : "Eggs");
    if (Clip* drawn = t->child("count")) drawn->text = t->text;  // the pill draws it
    Point p = it.localToGlobal({0, 0});
    Point in = globalToLocal(p);
    t->x = in.x;
    t->y = in.y + 2;
    t->visible = true;
}

void level1::zoomout() {
    if (Clip* t = child("name_txt")) t->visible = false;
}

// --- selection, use flags, removals ---

void level1::onSelected(int k) {
    objvarfunc();
    setFlag(numbered("h", k));
    for (const PanelOf& p : kPanels)
        if (p.item == k && !panel_) openPanelOf(k);
}

bool level1::examines(int k) const {
    for (const PanelOf& p : kPanels)
        if (p.item == k) return true;
    return false;
}

void level1::objvarfunc() {
    for (int k : kClearedUseFlags) setFlag(numbered("h", k), false);
}

void level1::moveinventory() {
    for (int k = 1; k <= kItems; ++k) {
        std::string request = numbered("mi", k);
        if (!flag(request)) continue;
        // The knife serves two targets: it leaves only when both have asked.
        if (k == 6) {
            if (!flag("mi61")) continue;
            setFlag("mi61", false);
        }
        setFlag(request, false);
        removeItem(k);
    }
}

// --- examine panels ---

Clip* level1::wayBack() const {
    if (panel_) return RoomBase::wayBack();
    Clip* b = backBtn();
    return b && isShown(*b) ? b : nullptr;
}

void level1::openPanelOf(int k) {
    int m = 0;
    for (const PanelOf& p : kPanels)
        if (p.item == k) m = p.panel;
    Clip* panel = child(numbered("panel", m) + "_mc");
    if (!panel) return;
    if (LevelHost* h = host())
        if (Clip* o = h->ophide()) o->visible = true;
    if (Clip* it = item(k)) it->visible = false;
    panel->visible = true;
    if (Clip* b = child("panel_mc")) b->visible = true;
    panel->x = kPanelX;
    panel->y = kPanelY;
    if (Clip* close = at(numbered("panel", m) + "_mc." + numbered("close", m)))
        close->on(PointerEvent::Press, "closefunc", [this, m](Clip&) { closePanel(m); });
    panel_ = m;
}

void level1::closePanel(int m) {
    if (panel_ != m) return;
    const PanelOf* rule = nullptr;
    for (const PanelOf& p : kPanels)
        if (p.panel == m) rule = &p;
    if (!rule) return;
    if (LevelHost* h = host())
        if (Clip* o = h->ophide()) o->visible = false;
    if (Clip* panel = child(numbered("panel", m) + "_mc")) panel->visible = false;
    if (Clip* b = child("panel_mc")) b->visible = false;
    panel_ = 0;
    const int k = rule->item;
    if (Clip* it = item(k)) {
        for (auto& [when, frame] : rule->icon)
            if (holds(Cond(when))) it->gotoAndStop(frame);
        // The box's icon shows each token that has gone into it.
        if (k == 3)
            for (int i = 1; i <= 4; ++i)
                if (Clip* f = it->child(numbered("f", i)); f && flag(numbered("ph", 33 + i))) f->alpha = 1;
        if (inv().holds(k)) it->visible = true;
    }
    if (*rule->usedUpBy && flag(rule->usedUpBy)) {
        setFlag(numbered("mi", k));
        moveinventory();
    }
    fillnull();
}

}  // namespace esc
