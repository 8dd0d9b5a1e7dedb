// Room: the common behaviour of the rooms of levels 2 to 5 — scenes as frames
// with a back stack, the one-time start, the blocker, the exit sequence, the
// inventory, selection, examine panels and item use — and the members that
// props and puzzles reach through the shell's bgClip.
//
// A room's content is a RoomDef (room_def.h) handed to the constructor; a bare
// Room (no tables) is a valid host for a puzzle in tests. A room class that
// overrides onCreated calls Room::onCreated first (it installs the scene hooks).
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/clip.h"
#include "room/inventory.h"
#include "room/room_def.h"

namespace esc {

class Mainclass;

class Room : public Clip {
public:
    Room();
    explicit Room(RoomDef def);

    // The current room of the clip's stage (the shell's bgClip), or null.
    static Room* current(const Clip& anyClip);

    const RoomDef& def() const { return def_; }
    int level() const { return def_.level; }

    // --- progress flags: all false when the room is made, never stored ---
    bool flag(std::string_view name) const;
    void setFlag(std::string_view name, bool on = true);
    bool allFlags(std::initializer_list<std::string_view> names) const;
    // Counters of counted items ("ggcout"); 0 until first raised.
    int& counter(const std::string& name) { return counters_[name]; }

    // --- scenes and navigation ---
    // Shows one of the room's scenes by label; its hook runs as for any move.
    void showScene(std::string_view label) { gotoAndStop(label); }
    void startGame();
    void hitfun(Clip& hotspot);   // hit<k>: show zoomarr[k]
    void backfun();               // back one scene, if the stack holds one
    const std::vector<std::string>& backArray() const { return backArray_; }
    bool gameStart() const { return gameStart_; }
    // The blocker over the whole room.
    Clip* stopMc() const { return child("stop_mc"); }
    void block(bool shown);
    // The exit prop's final frame: back and options buttons go, the level is
    // scored and saved, and the level-complete screen follows 400 ms later.
    void exitSequence();
    void tweeningFunc();          // stop the clock; the root shows "escapepage"
    // The clip at a dotted path below the room ("panel1_mc.boxx"), or null.
    Clip* at(std::string_view path) const;
    // Shows a frame of the clip at the path, if it is there.
    void toFrame(std::string_view path, int frame) const;
    Mainclass* shell() const;
    void interAdFun() const;

    // --- inventory (the band `inventory`) ---
    Clip* inventoryClip() const { return child("inventory"); }
    Clip* item(int k) const;      // obj<k>
    Clip* slot(int s) const;      // pos<s>
    Inventory& inv() { return inv_; }
    const Inventory& inv() const { return inv_; }
    void addfun(Clip& sceneItem);   // object<k> pressed
    void addfun1(Clip& piece);      // a piece of the first counted item
    void addfun2(Clip& piece);      // a piece of the second
    void addstorage(Clip& item, int k);
    int getfreespace();
    void placeobj(Clip& item);
    void removeItem(int k);         // hide obj<k>, free its slot, pack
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

    // --- selection, panels, use ---
    static const Glow glowVarh;
    void selectfn(Clip& item);      // obj<k> pressed
    int selected() const { return selected_; }  // the selected item's number, 0 = none
    Clip* dummy() const { return selected_ ? item(selected_) : nullptr; }
    void hitfunction(Clip& target); // hitobj<k> pressed
    void stagefix();                // clear highlights, drop the selection
    void fillnull();                // clear the highlights of items and slots 1..K
    bool panelvar1() const { return openPanel_ != 0; }
    int openPanel() const { return openPanel_; }  // the open panel's number, 0 = none
    void openPanelOf(int item);     // opens the examine panel of the item
    void closePanel(int panel);
    int str1() const { return str1_; }
    int num() const { return num_; }  // the item last pressed in the inventory

    nlohmann::json debugState() const override;

protected:
    void onCreated() override;
    // The room's own code at the end of each scene hook (after the tables ran).
    virtual void onScene(std::string_view label) { (void)label; }

    std::map<std::string, bool, std::less<>> flags_;
    std::map<std::string, int> counters_;

private:
    void mainSceneHook();
    void sceneHook(const SceneDef& scene);
    void wireScene(const SceneDef& scene);
    void runRestores(std::string_view label);
    void wireInventory();
    void clearHighlights();
    const PanelDef* panelOfItem(int item) const;
    const PanelDef* panelNumbered(int panel) const;
    const CountedDef* countedFor(int handler) const;
    void countPiece(Clip& piece, int handler);

    RoomDef def_;
    bool gameStart_ = false;
    std::vector<std::string> backArray_;
    std::string sceneLabel_;
    Inventory inv_;
    int selected_ = 0;
    int openPanel_ = 0;
    int str1_ = 0;
    int num_ = 0;
    bool escaping_ = false;
};

}  // namespace esc
