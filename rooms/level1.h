// Room 1: the flat with the golden eggs. Three walls side by side are the hub
// pages ("pg1" the door wall, "pg2" the bedroom, "pg3" the study); each piece
// of furniture on them leads to its close-up scene ("s1" .. "s20"), and every
// close-up has one back button to the wall it was entered from.
//
// This is the hub-page form of room: no back stack and no table of uses.
// Pressing an item in the inventory raises its use flag h<k>; the use targets
// live in the props (level1_props.h) and test that flag themselves, asking the
// room to take the item away through a removal request mi<k>. The examine
// panels appear and vanish at once over one shared backdrop, panel_mc. The
// three golden eggs share one slot and show their count while the pointer is
// over them.
#pragma once

#include <string>
#include <string_view>

#include "room/room_base.h"

namespace esc {

class level1 : public RoomBase {
public:
    static constexpr int kItems = 21;

    level1();

    // --- the hub pages and the moves between them ---
    void startfun(int page, Clip& hotspot);  // hit<k> of hub page 1, 2 or 3
    void backbutton(int page);               // back_btn: back to that hub page
    void pre1func();                         // from "pg2" on to "pg3"

    // --- picking up ---
    void addstone(Clip& egg);                // stone<k> pressed
    int stonecount() const { return counterValue("stonecount"); }
    int sncnt() const { return counterValue("sncnt"); }
    // One egg goes into the tray: the eggs held go down by one.
    void dropEgg();
    void showEggsHeld();                     // the eggs' icon draws the eggs held

    // --- selection, use flags and removals ---
    bool useFlag(int k) const { return flag("h" + std::to_string(k)); }
    void objvarfunc();                       // clear the use flags of the plain items
    void moveinventory();                    // make the removals asked for by mi<k>
    int dummyObjMc() const { return num(); } // the item last pressed, 0 = none yet
    void zoomin(Clip& item);
    void zoomout();

    // --- examine panels ---
    bool panelvar1() const override { return panel_ != 0; }
    int openPanel() const override { return panel_; }
    void closePanel(int m);                  // close<m> pressed
    bool examines(int k) const override;
    void openExamine(int k) override { openPanelOf(k); }

    // The back button of the close-ups (hidden while some props play).
    Clip* backBtn() const { return child("back_btn"); }

protected:
    void onCreated() override;
    void onSelected(int k) override;
    void onDeselected(int k) override { setFlag(numbered("h", k), false); }
    // The close-ups' back button is back_btn here.
    Clip* wayBack() const override;

private:
    int counterValue(const char* name) const;
    void hubHook(int page);
    void sceneHook(int scene);
    void wireItems();
    void openPanelOf(int k);

    int panel_ = 0;
};

}  // namespace esc
