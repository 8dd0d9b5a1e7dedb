// The prop clips of room 1 (see level1_props.h).
#include "rooms/level1_props.h"

#include <cmath>
#include <map>
#include <vector>

#include "platform/context.h"
#include "rooms/level1.h"

namespace esc {

namespace {


void showBackButton(RoomBase& r, bool shown) {
    if (auto* room = dynamic_cast<level1*>(&r))
        if (Clip* b = room->backBtn()) b->visible = shown;
}

}  // namespace

// --- the toolkit ---

level1* Prop1::r1() const { return dynamic_cast<level1*>(room()); }

void Prop1::disarm(const std::string& path) {
    if (Clip* c = part(path)) {
        c->off(PointerEvent::Press, "prop");
        c->buttonMode = false;
    }
}

void Prop1::takes(const std::string& path, int k, std::string request, std::function<void()> used, std::string line) {
    pressable(path, [this, path, k, request, used, line] {
        level1* r = r1();
        if (!r) return;
        if (!r->useFlag(k)) {
            // Another item, or nothing pressed since the last clearing: the selection ends, the item stays.
            if (r->selected()) r->refuse(r->selected());
            r->say(line);
            r->objvarfunc();
            r->fillnull();
            r->dropSelection();
            return;
        }
        disarm(path);
        r->setFlag(request);
        r->moveinventory();
        if (used) used();
        r->fillnull();
    });
}

void Prop1::restoreOn(std::string when, int last) {
    onFrame(1, [this, when = Cond(when), last] {
        if (RoomBase* r = room(); r && r->holds(when)) gotoAndStop(last);
    });
}

namespace {

// An egg lying in a prop: hidden once taken, else a press picks it up.
void eggIn(Clip* egg, level1* r) {
    if (!egg || !r) return;
    int k = numberAfterChars(egg->name, 5);
    if (r->flag(numbered("sn", k))) {
        egg->visible = false;
        return;
    }
    egg->buttonMode = true;
    egg->on(PointerEvent::Press, "addstone", [r](Clip& self) { r->addstone(self); });
}

}  // namespace

// --- plain props ---

void l1_pillow::onCreated() {
    onFrame(2, [this] { pickable("object3"); });
}

void l1_flower::onCreated() {
    flagOn(2, "ph8");
    onFrame(2, [this] { pickable("object8"); });
}

void l1_draw::onCreated() {
    onFrame(1, [this] {
        pressable("cup_mc", [this] {
            disarm("cup_mc");
            setFlag("ph1");
            gotoAndStop(2);
        });
    });
    onFrame(2, [this] { eggIn(part("stone1"), r1()); });
}

void l1_dress::onCreated() {
    // The belt, then buttons 2 to 5; each frame remembers its step and moves on
    // at once when the next step was made earlier.
    restoreOn("ph2", 2);
    onFrame(1, [this] {
        pressable("bk1", [this] {
            disarm("bk1");
            gotoAndStop(2);
        });
    });
    for (int f = 2; f <= 5; ++f) {
        flagOn(f, numbered("ph", f));
        const int next = f < 5 ? f + 1 : 7;  // the last button opens the coat (frame 6 is not used)
        onFrame(f, [this, f, next] {
            if (flag(numbered("ph", f + 1))) {
                gotoAndStop(next);
                return;
            }
            std::string button = numbered("dr", f) + "_mc";
            pressable(button, [this, button, f, next] {
                disarm(button);
                if (f == 5) setFlag("ph6");
                gotoAndStop(next);
            });
        });
    }
    onFrame(7, [this] { pickable("object2"); });
}

void l1_pillow2::onCreated() {
    restoreOn("ph11", 2);
    onFrame(1, [this] {
        pressable("pillow", [this] {
            disarm("pillow");
            setFlag("ph11");
            gotoAndStop(2);
        });
    });
    onFrame(2, [this] { pickable("object16"); });
}

void l1_book::onCreated() {
    restoreOn("ph17", 2);
    onFrame(1, [this] { flagAndFrame("book", "ph17", 2); });
}

void l1_wrap::onCreated() {
    // Three layers, outside in: the brown paper, the tissue, the box's lid.
    static const std::map<std::string, std::string, std::less<>> layers = {
        {"nest_mc", "ph19"}, {"nest1_mc", "ph20"}, {"nest3_mc", "ph21"}};
    onFrame(1, [this] {
        auto it = layers.find(name);
        if (it == layers.end()) return;
        const std::string layerFlag = it->second;
        if (flag(layerFlag)) {
            gotoAndStop(2);
            return;
        }
        buttonMode = true;
        on(PointerEvent::Press, "unwrap", [this, layerFlag](Clip&) {
            off(PointerEvent::Press, "unwrap");
            buttonMode = false;
            setFlag(layerFlag);
            gotoAndStop(2);
        });
    });
}

void l1_remote::onCreated() {
    onFrame(1, [this] { flagAndFrame("r1_mc", "ph23", 2); });  // turned over
    onFrame(2, [this] { flagAndFrame("back_mc", "ph24", 3); });  // the cover slides off
    onFrame(3, [this] {  // the batteries go in
        takes("bat_mc", 13, "mi13", [this] {
            setFlag("ph25");
            gotoAndStop(4);
        }, "The battery box is empty.");
    });
    onFrame(4, [this] {  // the cover back on
        if (flag("ph26")) gotoAndStop(5);
        else flagAndFrame("r3_mc", "ph26", 5);
    });
    onFrame(5, [this] {  // turned face up: it works
        if (flag("ph27")) gotoAndStop(6);
        else flagAndFrame("remo_mc", "ph27", 6);
    });
    onFrame(6, [this] { pickable("object20"); });
}

void l1_table::onCreated() {
    onFrame(3, [this] { pickable("object7"); });
}

// --- use targets with timed steps ---

void l1_hits::onCreated() {
    restoreOn("ph15", 3);
    onFrame(1, [this] {
        takes("hits", 8, "mi8", [this] {
            // On the wall the trowel finds the bag at once; in the close-up the digging shows.
            if (name == "sr_mc") {
                setFlag("ph15");
                gotoAndStop(3);
            } else {
                gotoAndStop(2);
            }
        }, "Dig here? Not with bare hands.");
    });
    stepEvery(300, 2, 2);
    flagOn(3, "ph15");
    onFrame(3, [this] { pickable("object9"); });
}

void l1_hitg::onCreated() {
    // The bird comes down for the seed in seven steps; the player waits in the scene meanwhile.
    restoreOn("ph16", 9);
    onFrame(1, [this] {
        takes("hitg", 9, "mi9", [this] {
            if (RoomBase* r = room()) showBackButton(*r, false);
            gotoAndStop(2);
        }, "The bird will not come down for nothing.");
    });
    stepEvery(300, 2, 8);
    roomOn(9, [](RoomBase& r) {
        showBackButton(r, true);
        r.setFlag("ph16");
    });
    onFrame(9, [this] { eggIn(part("stone2"), r1()); });
}

void l1_keybox::onCreated() {
    restoreOn("ph30", 4);
    onFrame(1, [this] { takes("hit_key", 16, "mi16", [this] { gotoAndStop(2); }, "The chest is locked."); });
    stepEvery(300, 2, 3);
    flagOn(4, "ph30");
    onFrame(4, [this] { eggIn(part("stone3"), r1()); });
}

void l1_gum::onCreated() {
    // The knife is kept for item 2's box: its use flag stays up after this use.
    restoreOn("ph13", 4);
    onFrame(1, [this] { takes("gum", 6, "mi61", [this] { gotoAndStop(3); }, "Gum, stuck fast. It needs a blade."); });
    stepEvery(200, 3, 3);
    flagOn(4, "ph13");
}

void l1_hitmc::onCreated() {
    onFrame(1, [this] {
        takes("hit_mc", 6, "mi6", [this] {
            if (level1* r = r1()) r->setFlag("h6", false);
            gotoAndStop(2);
        }, "The box is taped shut.");
    });
    stepEvery(300, 2, 3);
    flagOn(4, "ph12");
    onFrame(4, [this] { pickable("object4"); });
}

void l1_winder::onCreated() {
    restoreOn("last2", 3);
    onFrame(1, [this] { takes("hit1", 4, "mi4", [this] { gotoAndStop(2); }, "The clock has stopped. It needs winding."); });
    stepEvery(300, 2, 2);
    flagOn(3, "last2");
    roomOn(3, [](RoomBase& r) { l1_clock::showGrips(r); });
}

void l1_tv::onCreated() {
    restoreOn("ph28", 3);
    onFrame(1, [this] { takes("tv_mc", 20, "mi20", [this] { gotoAndStop(2); }, "The screen is dark. No remote, no picture."); });
    stepEvery(300, 2, 2);
    flagOn(3, "ph28");
}

void l1_door::onCreated() {
    onFrame(1, [this] {
        takes("hit_key", 19, "mi19", [this] {
            if (RoomBase* r = room()) {
                showBackButton(*r, false);
                r->sfx("open");
            }
            gotoAndStop(2);
        }, "It's locked.");
    });
    stepEvery(400, 2, 2);
    stepEvery(300, 3, 3);
    roomOn(4, [](RoomBase& r) {
        showBackButton(r, false);
        r.exitSequence();
    });
}

// --- the dial locks of the bookcase and the desk ---

namespace {

// Turned without their precondition the dials never open. Solved, the lock
// takes its item (the room's freefun1 / freefun2) 400 ms later and its prop
// opens; every visit starts the dials afresh at state 1.
const DialLockRules kBookDials{
    .name = "l1_bookdials", .prefix = "g", .dials = 4, .states = 3, .target = {2, 3, 3, 2}, .needs = {"ph17"},
    .outcome = {.solvedFlag = "ph18", .roomFunction = 1, .next = holder(2)}, .successDelay = 400, .advert = true,
    .armDelay = 0};
const DialLockRules kDrawerDials{
    .name = "l1_drawerdials", .prefix = "g", .dials = 4, .states = 5, .target = {4, 2, 4, 5}, .needs = {"ph21"},
    .outcome = {.solvedFlag = "ph22", .roomFunction = 2, .next = holder(2)}, .successDelay = 400, .advert = false,
    .armDelay = 0};

}  // namespace

l1_bookdials::l1_bookdials() : DialLock(kBookDials) {}
l1_drawerdials::l1_drawerdials() : DialLock(kDrawerDials) {}

void l1_booklock::onCreated() {
    // The book slides into its gap and the compartment opens on the blue square.
    restoreOn("ph18", 3);
    stepEvery(200, 2, 2);
    onFrame(3, [this] { pickable("object11"); });
}

void l1_drawer::onCreated() {
    restoreOn("ph22", 3);
    stepEvery(200, 2, 2);
    onFrame(3, [this] { pickable("object13"); });
}

// --- the safe's keypad ---

void l1_micro::onCreated() {
    restoreOn("ph29", 3);
    onFrame(1, [this] {
        expected_ = 0;
        ++attempt_;
        show("", false);
        // The keypad has power only once the television has been turned on.
        if (!flag("ph28")) return;
        for (int d = 1; d <= 9; ++d) pressable(numbered("l", d), [this, d] { press(d); });
    });
    stepEvery(200, 2, 2);
    flagOn(3, "ph29");
    onFrame(3, [this] { pickable("object15"); });
}

void l1_micro::show(const std::string& typed, bool wrong) {
    if (Clip* t = part("code_txt")) t->text = typed;
    if (Clip* red = part("red_mc")) red->visible = wrong;
}

void l1_micro::press(int digit) {
    static constexpr int code[] = {1, 5, 9};
    typed_ = (expected_ == 0 ? "" : typed_ + " ") + std::to_string(digit);
    if (digit != code[expected_]) {
        // A wrong key starts the code again from its first digit. The display
        // lights red on what was typed for a moment, then clears, unless a
        // key pressed meanwhile began a new try.
        expected_ = 0;
        show(typed_, true);
        if (RoomBase* r = room()) r->sfx("locked");
        after(kWrongMs, [this, attempt = ++attempt_] {
            if (attempt == attempt_ && expected_ == 0) show("", false);
        });
        return;
    }
    ++attempt_;
    show(typed_, false);
    if (++expected_ < 3) return;
    for (int d = 1; d <= 9; ++d) disarm(numbered("l", d));
    gotoAndStop(2);
    if (RoomBase* r = room()) {
        r->sfx("solve");
        r->interAdFun();
    }
}

// --- the clock ---

int l1_clock::handRotation(Point pivot, Point p, int offset) {
    double deg = std::atan2(p.y - pivot.y, p.x - pivot.x) * 180 / M_PI;
    int r = (int)std::floor(deg + 0.5) - offset;
    while (r > 180) r -= 360;
    while (r < -180) r += 360;
    return r;
}

void l1_clock::onCreated() {
    onFrame(1, [this] {
        if (RoomBase* r = room(); r && r->allFlags({"ph10", "last2"})) {
            for (const char* h : {"s_mc", "b_mc"})
                if (Clip* c = part(h)) c->visible = false;
            gotoAndStop(3);
            return;
        }
        // A stopped clock's hands do not turn: winding it comes first.
        for (const char* h : {"s_mc", "b_mc"})
            pressable(h, [this, h] {
                RoomBase* r = room();
                if (!r || r->flag("last2")) {
                    grab(h);
                    return;
                }
                r->say(kNotWound);
            });
        if (RoomBase* r = room(); r && r->flag("last2")) showGrips(*r);
    });
    onFrame(3, [this] { pickable("object5"); });
}

void l1_clock::showGrips(RoomBase& r) {
    for (const char* h : {"clock.s_mc", "clock.b_mc"})
        if (Clip* c = r.at(h)) c->gotoAndStop(2);
}

void l1_clock::grab(const std::string& hand) {
    held_ = hand;
    std::weak_ptr<Clip> weak = weak_from_this();
    ctx().loop.addFrameListener(weak, "clockhand", [this] {
        followed_ = true;
        follow();
    });
    followed_ = false;
    // A quick flick can press, move and lift within one frame, before any tick
    // has read the pointer: then the hand takes the place where the finger
    // lifted. A drag the ticks have followed stops where they left it.
    stage().addReleaseListener("l1_clock", [weak] {
        if (auto p = weak.lock()) {
            auto* clock = static_cast<l1_clock*>(p.get());
            if (!clock->followed_) clock->follow();
            clock->letGo();
        }
    });
}

void l1_clock::follow() {
    Clip* hand = held_.empty() ? nullptr : part(held_);
    if (!hand || !alive()) return;
    const bool big = held_ == "b_mc";
    hand->rotation = handRotation({hand->x, hand->y}, pointer(), big ? kBigOffset : kSmallOffset);
    Clip* s = part("s_mc");
    Clip* b = part("b_mc");
    RoomBase* r = room();
    if (!s || !b || !r || !r->flag("last2")) return;
    // A quarter to three: the small hand near the three, the big one near the nine.
    if (s->rotation > 150 && s->rotation < 180 && b->rotation > 57 && b->rotation < 78) {
        r->setFlag("ph10");
        r->sfx("solve");
        letGo();
        s->visible = false;
        b->visible = false;
        gotoAndStop(3);
        if (big) r->interAdFun();
    }
}

void l1_clock::letGo() {
    held_.clear();
    ctx().loop.removeFrameListener(this, "clockhand");
    stage().removeReleaseListener("l1_clock");
}

void l1_clock::onDiscarded() { letGo(); }

// --- the egg tray and the four-slot box ---

void l1_tray::onCreated() {
    auto full = [](RoomBase& r) { return r.allFlags({"ph31", "ph32", "ph33"}); };
    onFrame(1, [this, full] {
        RoomBase* room0 = room();
        if (room0 && full(*room0)) {
            gotoAndStop(2);
            return;
        }
        for (int j = 1; j <= 3; ++j) {
            std::string cup = numbered("s", j);
            if (flag(numbered("ph", 30 + j))) {
                if (Clip* c = part(cup)) c->gotoAndStop(2);
                disarm(cup);
                continue;
            }
            pressable(cup, [this, j, cup, full] {
                level1* r = r1();
                if (!r) return;
                // The eggs go in only when all three are held, one egg a press, the eggs pressed anew each time.
                if (r->sncnt() == 3 && r->useFlag(1)) {
                    r->dropEgg();
                    r->setFlag(numbered("ph", 30 + j));
                    r->setFlag("h1", false);
                    disarm(cup);
                    if (Clip* c = part(cup)) c->gotoAndStop(2);
                    r->fillnull();
                    r->dropSelection();
                } else {
                    if (r->selected()) r->refuse(r->selected());
                    r->say(r->sncnt() < 3 ? "Three cups for three eggs. Bring all three." : "Press the eggs, then the cups.");
                    r->objvarfunc();
                    r->fillnull();
                    r->dropSelection();
                }
                std::weak_ptr<Clip> weak = weak_from_this();
                r->after(300, [r, weak, full] {
                    if (!full(*r)) return;
                    r->setFlag("mi1");
                    r->moveinventory();
                    if (auto p = weak.lock(); p && p->alive() && p->currentFrame() == 1) p->gotoAndStop(2);
                });
            });
        }
    });
    onFrame(2, [this] { pickable("object18"); });
}

void l1_box4::onCreated() {
    // Slot i takes its token: the red circle (item 5), the green triangle (18),
    // the blue square (11) and the gold star (15).
    static constexpr int tokens[] = {5, 18, 11, 15};
    restoreOn("ph38", 2);
    onFrame(1, [this] {
        for (int i = 1; i <= 4; ++i) {
            std::string slot = numbered("f", i);
            std::string filled = numbered("ph", 33 + i);
            Clip* c = part(slot);
            if (!c) continue;
            c->alpha = flag(filled) ? 1 : 0;
            if (flag(filled)) {
                disarm(slot);
                continue;
            }
            takes(slot, tokens[i - 1], numbered("mi", tokens[i - 1]), [this, slot, filled] {
                setFlag(filled);
                if (Clip* t = part(slot)) t->alpha = 1;
            });
            alsoPressable(slot, "boxcheck", [this] {
                std::weak_ptr<Clip> weak = weak_from_this();
                if (RoomBase* r = room())
                    r->after(300, [r, weak] {
                        if (!r->allFlags({"ph34", "ph35", "ph36", "ph37"})) return;
                        r->setFlag("ph38");
                        if (auto p = weak.lock(); p && p->alive()) p->gotoAndStop(2);
                    });
            });
        }
    });
    onFrame(2, [this] { pickable("object19"); });
}

// --- views ---

void l1_view::onCreated() {
    struct Part { const char* when; const char* path; int frame; };
    struct Rules {
        std::vector<std::pair<const char*, int>> frames;  // the frame a flag calls for; the furthest wins
        std::vector<Part> parts;                          // frames of parts
        std::vector<std::pair<const char*, const char*>> hides;  // pictures of what was taken
    };
    static const std::map<std::string, Rules, std::less<>> views = {
        {"r1_pillow_view", {{{"ph7", 2}}, {}, {{"n3", "object3"}}}},
        {"r1_flower_view", {{{"ph8", 2}}, {}, {{"n8", "object8"}}}},
        {"r1_draw_view", {{{"ph1", 2}}, {}, {{"sn1", "sobj1_mc"}}}},
        {"r1_dress_view", {{{"ph2", 2}, {"ph3", 3}, {"ph4", 4}, {"ph5", 5}, {"ph6", 7}}, {}, {{"n2", "tab"}}}},
        {"r1_pillow2_view", {{{"ph11", 2}}, {}, {{"n16", "sobj16_mc"}}}},
        {"r1_hitg_view", {{{"ph16", 9}}, {}, {{"sn2", "egg_mc"}}}},
        {"r1_micro_view", {{{"ph29", 3}}, {}, {{"n15", "flow_mc"}}}},
        {"r1_table_view", {{{"ph14", 3}}, {}, {{"n7", "sobj7_mc"}}}},
        {"r1_tv_view", {{{"ph28", 3}}, {}, {}}},
        {"r1_clock_view", {{{"ph10", 3}}, {}, {{"n5", "sobj5_mc"}}}},
        {"r1_keybox_view", {{{"ph30", 4}}, {}, {{"sn3", "egg_mc"}}}},
        {"r1_gum_view", {{{"ph13", 4}}, {}, {}}},
        {"r1_booklock_view", {{{"ph18", 3}}, {}, {{"n11", "sobj11_mc"}}}},
        {"r1_dra_view", {{{"ph22", 3}}, {}, {{"n13", "sobj13_mc"}}}},
        {"r1_tray_view", {{{"ph31 & ph32 & ph33", 2}}, {{"ph31", "s1", 2}, {"ph32", "s2", 2}, {"ph33", "s3", 2}},
                          {{"n18", "sobj18_mc"}}}},
    };
    const Symbol* s = symbol();
    if (!s) return;
    auto it = views.find(s->name);
    if (it == views.end()) return;
    const Rules* rules = &it->second;
    for (int f = 1; f <= totalFrames(); ++f)
        onFrame(f, [this, rules] {
            RoomBase* r = room();
            if (!r) return;
            int want = currentFrame();
            for (auto& [when, frame] : rules->frames)
                if (frame > want && r->holds(Cond(when))) want = frame;
            if (want != currentFrame()) {
                gotoAndStop(want);
                return;
            }
            for (const Part& p : rules->parts)
                if (r->flag(p.when))
                    if (Clip* c = part(p.path)) c->gotoAndStop(p.frame);
            for (auto& [when, path] : rules->hides)
                if (r->flag(when))
                    if (Clip* c = part(path)) c->visible = false;
        });
}

}  // namespace esc
