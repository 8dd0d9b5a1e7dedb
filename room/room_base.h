// RoomBase: what every room shares, whatever form its navigation takes — the
// progress flags and counters, the inventory band with its paging and counted
// items, selection and its glow, the room's removals, the blocker, the exit
// sequence, and the members that props, puzzles and level modules call.
//
// Two forms stand on it: Room (room.h), scenes with a back stack and tables of
// uses and panels (rooms 2 to 5), and the hub-page form of room 1, which wires
// its own pages, use flags and panels. Props and puzzles know only RoomBase.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/clip.h"
#include "room/cond.h"
#include "room/inventory.h"
#include "room/room_def.h"
#include "shell/level_host.h"

namespace esc {

class RoomBase : public Clip, public BackKeyTarget {
public:
    // The last level of the game: its exit shows the final screen.
    static constexpr int kFinalLevel = 10;

    explicit RoomBase(RoomDef def = {});

    // The current room of the clip's stage (the shell's level room: bgClip, or
    // a level module's room once in place), or null.
    static RoomBase* current(const Clip& anyClip);

    const RoomDef& def() const { return def_; }
    int level() const { return def_.level; }

    // --- progress flags: all false when the room is made, never stored ---
    bool flag(std::string_view name) const;
    void setFlag(std::string_view name, bool on = true);
    bool allFlags(std::initializer_list<std::string_view> names) const;
    bool holds(const Cond& c) const;
    // Counters of counted items ("ggcout"); 0 until first raised.
    int& counter(const std::string& name) { return counters_[name]; }

    // --- scenes, the blocker and the exit ---
    // Shows one of the room's scenes by label; its hook runs as for any move.
    virtual void showScene(std::string_view label) { gotoAndStop(label); }
    Clip* stopMc() const { return child("stop_mc"); }
    void block(bool shown);
    // The exit prop's final frame: back and options buttons go; the open way
    // out stays in view for the room's exitShowMs, then the level is scored and
    // saved, and the level-complete screen follows kResultMs later.
    void exitSequence();
    // About a second of the open door before the result: this much of it, then kResultMs.
    static constexpr double kExitShowMs = 600, kResultMs = 400;
    virtual void tweeningFunc();  // stop the clock; the root shows "escapepage" (level 10: the final screen)
    bool gameStart() const { return gameStart_; }
    // The back key: a tap on the way back the room shows (wayBack), through the
    // control's own handlers; false when it shows none.
    bool goBack() override;
    // The open examine panel's number, 0 = none.
    virtual int openPanel() const { return 0; }
    // The clip at a dotted path below the room ("panel1_mc.boxx"), or null.
    Clip* at(std::string_view path) const;
    // Shows a frame of the clip at the path, if it is there.
    void toFrame(std::string_view path, int frame) const;

    // --- the shell ---
    LevelHost* host() const;
    void interAdFun() const;
    void sfx(const std::string& name) const;
    void tone(double hz, double ms) const;
    // A press that cannot act yet: the "locked" sound and a short shake of
    // what was pressed.
    void refusePress(Clip& pressed);
    // A short line in the caption strip over the scene, for about two seconds
    // (the latest line wins), with the "locked" sound.
    void say(const std::string& line, bool withSound = true);
    static constexpr double kCaptionMs = 2200;
    static constexpr double kCaptionBlinkMs = 120;   // a line said again dims the strip this long
    static constexpr double kCaptionBlinkAlpha = 0.35;
    // What a selected item pressed on a scene thing that takes nothing hears.
    static constexpr const char* kNoUseHere = "That does not go there.";
    // What a use target pressed with nothing in hand says, unless the room has a line of its own.
    static constexpr const char* kNeedsSomething = "Something from your bag is needed here.";
    static constexpr double kBandX = 1150;  // where the inventory band begins, in room units
    const std::string& caption() const { return caption_; }
    void hideCaption();

    // --- inventory (the band `inventory`) ---
    Clip* inventoryClip() const { return child("inventory"); }
    Clip* item(int k) const;      // obj<k>
    Clip* slot(int s) const;      // pos<s>
    Inventory& inv() { return inv_; }
    const Inventory& inv() const { return inv_; }
    void addfun(Clip& sceneItem);   // object<k> pressed
    void addfun1(Clip& piece) { countPiece(piece, 1); }  // a piece of the first counted item
    void addfun2(Clip& piece) { countPiece(piece, 2); }  // a piece of the second
    void countPiece(Clip& piece, int handler);
    // Whether the piece of a counted item with this instance name was taken.
    bool pieceTaken(std::string_view name, int handler) const;
    // A prop's picture of a loose thing that is not taken where it is drawn
    // (hideIfTaken, pieceDrawn): the scene on view may draw it faint.
    void drawnOnly(Clip& c);
    // A use of one piece: the counter goes down by one and the item shows it.
    // Returns the count left.
    int lowerCounter(int handler);
    void addstorage(Clip& item, int k);
    int getfreespace();
    void placeobj(Clip& item);
    void removeItem(int k);         // hide obj<k>, free its slot, pack (the icon fades out, then the others slide up)
    static constexpr double kLeaveMs = 300;      // a used-up item's icon shrinking and fading
    static constexpr double kSlideSeconds = 0.2; // the items behind it sliding up
    static constexpr double kIconSize = 100;    // about the size of an item's icon in its slot
    virtual void freefun(int n);    // freefun1 .. freefun4 (the room's removals)
    void freefun1() { freefun(1); }
    void freefun2() { freefun(2); }
    void freefun3() { freefun(3); }
    void freefun4() { freefun(4); }
    void move_inv();
    void movenext_inv();
    void moveprev_inv();
    void checkout();
    int page() const { return inv_.scount1; }

    // --- selection and use ---
    static const Glow glowVarh;
    // obj<k> pressed: the highlight moves to it and its slot, and it is selected;
    // then the form's own step (onSelected).
    void selectfn(Clip& item);
    int selected() const { return selected_; }  // the selected item's number, 0 = none
    Clip* dummy() const { return selected_ ? item(selected_) : nullptr; }
    int num() const { return num_; }  // the item last pressed in the inventory
    // A use target hitobj<k> pressed. The back-stack form runs its table of
    // uses; by default the selection only ends.
    virtual void hitfunction(Clip& target);
    // The selected item k does not fit where it was tried: its icon gives a
    // short shake and a soft sound, before the selection drops.
    void refuse(int k);
    void stagefix();                // clear highlights, drop the selection
    void fillnull();                // clear the highlights of items and slots 1..K
    void dropSelection() { selected_ = 0; }
    virtual bool panelvar1() const { return false; }
    // Whether pressing item k opens its close-up (an examine panel), and opening it.
    virtual bool examines(int k) const { (void)k; return false; }
    virtual void openExamine(int k) { (void)k; }

    nlohmann::json debugState() const override;

protected:
    std::vector<std::weak_ptr<Clip>> drawnOnly_;  // since the last scene was shown
    void onCreated() override;
    void onDiscarded() override;
    // The one-time start every form makes: the level clock, the empty band,
    // no highlight and no selection, the items wired to selectfn.
    void startLevel();
    // After selectfn has selected item k.
    virtual void onSelected(int k) { (void)k; }
    // After the selected item k was pressed again and let go.
    virtual void onDeselected(int k) { (void)k; }
    // Item k selected again, with its glow (after a close-up opened over it).
    void reselect(int k);
    // The control the room shows as its way back right now, or null: the open
    // panel's close<m>, else a shown backbtn.
    virtual Clip* wayBack() const;
    // What the dump shows as the scene and back stack.
    virtual std::string sceneName() const;
    // Wires the table's lines of the scene shown (every form's scene hooks call it).
    void wireSays(std::string_view label);
    virtual std::vector<std::string> backStack() const { return {}; }
    const CountedDef* countedFor(int handler) const;
    void showCount(const CountedDef& c, Clip& icon, int count);

    std::map<std::string, bool, std::less<>> flags_;
    std::map<std::string, int> counters_;
    std::map<const Clip*, std::pair<double, bool>> shakeHome_;  // where a shaking clip stands still
    std::string caption_;  // the line shown, "" when none
    int captionSerial_ = 0;
    int64_t refusedAtUs_ = -1;  // when an item was last refused, on the loop's clock
    RoomDef def_;
    std::string sceneLabel_;
    int selected_ = 0;
    int num_ = 0;
    bool keptByGame_ = false;  // the selection was kept by the game, not pressed by the player

private:
    void wireInventory();
    void wireAnswers();
    void answerBarePress(Clip* top, Clip* button);
    void markExaminable();
    void leaveGhost(Clip& icon);
    bool inView(const Clip& c) const;
    void packLater(int item, double ms);
    void pulseWait();
    std::string answersKey_;

    bool gameStart_ = false;
    Inventory inv_;
    bool escaping_ = false;
};

}  // namespace esc
