// Room: the back-stack form of a room (rooms 2 to 5) — scenes as frames with a
// back stack, the one-time start, examine panels that slide, and a table of
// uses — on top of what every room shares (RoomBase: flags, inventory,
// selection, the exit).
//
// A room's content is a RoomDef (room_def.h) handed to the constructor; a bare
// Room (no tables) is a valid host for a puzzle in tests. A room class that
// overrides onCreated calls Room::onCreated first (it installs the scene hooks).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "room/room_base.h"

namespace esc {

class Room : public RoomBase {
public:
    Room();
    explicit Room(RoomDef def);

    // The current room of the clip's stage if it is of this form, or null.
    static Room* current(const Clip& anyClip);

    // How faint a hotspot is drawn once the close-up it leads to holds nothing
    // more to find (a hotspot whose art has a second frame shows that instead).
    static constexpr double kSpentAlpha = 0.35;
    // How faint a loose thing is drawn where it is only a picture, with
    // nothing to press there.
    static constexpr double kDrawnOnlyAlpha = 0.6;

    // --- scenes and navigation ---
    void startGame();
    void hitfun(Clip& hotspot);   // hit<k>: show zoomarr[k]
    void backfun();               // back one scene, if the stack holds one
    const std::vector<std::string>& backArray() const { return backArray_; }

    // --- panels and use ---
    void hitfunction(Clip& target) override;  // hitobj<k> pressed: the table of uses
    bool panelvar1() const override { return openPanel_ != 0; }
    int openPanel() const override { return openPanel_; }  // the open panel's number, 0 = none
    void openPanelOf(int item);     // opens the examine panel of the item
    bool examines(int k) const override { return panelOfItem(k) != nullptr; }
    void openExamine(int k) override { openPanelOf(k); }
    void closePanel(int panel);
    int str1() const { return str1_; }

protected:
    void onCreated() override;
    // The room's own code at the end of each scene hook (after the tables ran).
    virtual void onScene(std::string_view label) { (void)label; }
    void onSelected(int k) override;
    std::vector<std::string> backStack() const override { return backArray_; }

private:
    void mainSceneHook();
    void sceneHook(const SceneDef& scene);
    void wireScene(const SceneDef& scene);
    void runRestores(std::string_view label);
    bool spent(std::string_view label, int depth = 0) const;
    void markIfSpent(const std::string& hotspot, std::string_view label);
    void fadeDrawnOnly();
    void judge(Clip& thing);
    const PanelDef* panelOfItem(int item) const;
    const PanelDef* panelNumbered(int panel) const;

    std::vector<std::string> backArray_;
    int openPanel_ = 0;
    int str1_ = 0;
};

}  // namespace esc
