// Mainclass: the root clip of the game. Its frames are the screens; it owns what
// outlives a level: the current level, the current room, the clocks and scores
// of levels 1 to 18, the save store and the shell-wide overlays.
//
//   frame 1            preloader (PreloaderClass runs here)
//   frame 2            passed through on the way to the title
//   frame 3 playPage   title: Play, music toggle, rating
//   frame 4 levelpage  level select: the carousel of level buttons
//   frame 5 addlevel   level screen: the room in cont_mc, the options panel
//   frame 6 escapepage level complete: the score
//   frame 7            final screen: total time and score
//
// The code is split by screen: mainclass.cpp (start-up, overlays, dump),
// screens.cpp (title, result screens, music, focus, exit dialog),
// level_select.cpp (carousel and level start), options_panel.cpp (the panel and
// the links), clocks.cpp (clocks, scores, the save).
#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/clip.h"
#include "progress/levels.h"
#include "progress/save_store.h"
#include "progress/scoring.h"
#include "shell/level_host.h"
#include "platform/services.h"
#include "shell/settings.h"

namespace esc {

class Mainclass : public Clip, public LevelHost {
public:
    Mainclass();

    // The game's root, reached from any clip on its stage (props and puzzles
    // reach the current room through it: Mainclass::of(*this)->bgClip()).
    static Mainclass* of(const Clip& anyClip);

    // --- the current level and the level select ---
    static constexpr int kLastLevel = 10;  // levels 1 to 5 built in, 6 to 10 level modules
    static constexpr int kPages = 4;       // the strip's pages: help, scores, rooms, bonus rooms
    int lev = 6;          // current level
    double selectCnt = 6; // levels 1 to selectCnt are unlocked
    int cc = 0;           // level-select page shown, 0 to 6
    double aa = -50;      // x the strip was last sent to
    bool pauseSoundVar = false;  // music muted (the options panel's soundVar is the same flag)

    // The current room (held by cont_mc); null before the first built-in level.
    Clip* bgClip() const override { return bgClip_.lock().get(); }
    void setBgClip(const std::shared_ptr<Clip>& room) { bgClip_ = room; }
    // The room being played: a level module's once it is in place, else bgClip.
    Clip* levelRoom() const override;

    // --- clocks and scores, indexed by level 1..18 (index 0 unused) ---
    // timeCount<N>, gameScore<N>, tId<N> of each level.
    std::array<int, kLevels + 1> timeCount{};
    std::array<int, kLevels + 1> gameScore{};
    std::array<int, kLevels + 1> tId{};  // 0 = no interval
    // min<N> and sec<N>: level N's clock as text, refreshed by every tick.
    const std::string& min(int n) const { return clockText_[isLevel(n) ? n : 0].min; }
    const std::string& sec(int n) const { return clockText_[isLevel(n) ? n : 0].sec; }
    // Starting clock N: tId<N> := a new 1000 ms interval of timerFunc<N>.
    void startClock(int n) override;
    void stopClock(int n) override;       // clears tId<N>
    void timerFunc(int n);       // timerFunc<N>: one tick
    void scoreFunc(int n) override;       // scoreFunc<N>: (save for 1..9), stop clock, score
    void incFunc() override;              // the save
    void final_refresh();        // scores and times back from the store
    void interAdFun() override;           // an interstitial advert
    // The final screen's figures over levels 1 to 10 (overallScore, overallTime, mint, sec).
    Totals totalScrCalculation() const;

    // Shell-wide overlays and controls (null when not on the current frame).
    Clip* stopPanel() const override { return child("stopPanel"); }
    Clip* ophide() const override { return child("ophide"); }
    Clip* options() const override { return child("options"); }

    // --- the rest of what a level is offered (LevelHost) ---
    int currentLevel() const override { return lev; }
    int clockTime(int n) const override { return isLevel(n) ? timeCount[n] : 0; }
    int score(int n) const override { return isLevel(n) ? gameScore[n] : 0; }
    void sfx(const std::string& name) override;
    void tone(double hz, double ms) override;
    void showLevelComplete() override { gotoAndStop("escapepage"); }
    void showFinal() override { gotoAndStop(7); }

    nlohmann::json debugState() const override;

    // --- the rest of the shell ---
    const Settings& settings() const { return settings_; }
    // URLArray: the module addresses of levels 6 to 10, base address + the
    // module's path on the content server.
    std::map<int, std::string> URLArray;
    static constexpr const char* kModulePath = "/game/varnholt/level";  // + N + kModuleSuffix
    static constexpr const char* kModuleSuffix = ".lvl";
    void setContentServer(std::string base);  // "" = no addresses
    // The digests the application ships for levels 6 to 10 (those of the
    // settings, when given, take their place). A module without one is never loaded.
    std::map<int, std::string> shippedDigests;
    std::string digestFor(int level) const;

    // --- level modules: fetching, checking, loading, in place (or failed) ---
    enum class ModuleState { Fetching, Checking, Loading, InPlace, Failed };
    struct ModuleStatus {
        int level = 0;  // 0: no module level is shown
        ModuleState state = ModuleState::Fetching;
        std::string error;
        int64_t received = 0, total = 0;
    };
    const ModuleStatus& moduleStatus() const { return module_; }
    // target: the module's root clip once it is in place.
    Clip* target() const { return target_.lock().get(); }
    void onBytesComplete(unsigned ticket, HttpResult result);
    void onChildComplete(unsigned ticket, ModuleLoad loaded);
    void retryModule();  // the failure line's button
    // How the level screen makes the room of a built-in level: by default the
    // room symbol "level<N>" from the library; null when there is none yet.
    std::function<std::shared_ptr<Clip>(int level)> createRoom;
    // The asset files a level draws on: the art every room shares (the item
    // band, the puzzles) and a built-in level's own room. The game reads them
    // when the level first starts, not at launch (SymbolLibrary::need).
    static std::vector<std::string> levelAssetFiles(int level);

    // Handlers, by the names the screens use (public for the tests and scripts).
    void playfun();
    void muteFunc1();
    void ratefun2();
    void decorefun();
    void nextfunc();
    void againfunc();
    void onActivate();
    void onDeactivate();
    // The back key: the way back the screen shows, topmost first (an advert,
    // the rating prompt, the exit dialog's No, the options panel's close, the
    // room's own way back; from the level select the title); only where none
    // is shown, the exit dialog.
    void handleBack();
    void showExitDialog();
    void yesFunclose1();
    void noFunclose1();
    // Level select.
    void bigf();
    void nextfunction();
    void prevlevelfun();
    void slideStrip(bool allowed, int step);
    void pageDotFun(int page);  // a page button under the strip: that page
    void homefun();             // the level select's home button: the title
    void swipeStart();          // a press on the page: where a sideways swipe starts
    void swipeEnd();            // its release: a page on or back, as the arrows
    void levelSelected(Clip& button);
    void startFunc();
    // Options panel.
    void optionsFunc();
    void closeOptionsPanel();
    void menuFunc();
    void optionsLevSel();
    void muteFunc();
    void walkFun();
    void hintsFunc();
    // A link in the browser, and the line that says what became of it.
    void openLink(const std::string& url);

    // One short line over the screen for a moment (notice_mc): what a press
    // did where the screen itself shows nothing (a link, a locked room).
    void say(const std::string& line);
    const std::string& notice() const { return notice_; }
    static constexpr const char* kOpeningText = "Opening the page in your browser...";
    static constexpr const char* kOfflineText = "This needs a connection.";
    static constexpr const char* kThanksText = "Thank you for rating!";
    static constexpr const char* kNotAskedText = "You asked not to be asked again.";
    static std::string lockedText(int level);  // "Finish room 6 to open it."
    // The name the level-complete screen gives a level ("Room 3", "Bonus room 7").
    static std::string levelName(int level);

    int interstitialsAsked() const { return interstitials_; }
    bool lastSaveFailed() const { return saveFailed_; }
    // The level-complete screen's line when the last save was refused.
    static constexpr const char* kSaveFailedText = "Your progress could not be saved.";
    bool bannerShown() const { return bannerShown_; }

protected:
    void onCreated() override;

private:
    ProgressFields fields() { return {selectCnt, gameScore, timeCount}; }
    // Frame hooks.
    void enterPreloader();
    void enterTitle();
    void enterLevelSelect();
    void enterLevel();
    void enterLevelComplete();
    void enterFinal();
    // Music.
    void startTune();
    void stopAllSounds();
    void toggleMusic(Clip& toggle);
    void initFun2();
    void listenForFocus(bool on);
    void wireResultScreen();
    void askForRating();  // the prompt, unless this version was rated
    void clearNotice();
    Clip* strip() const;
    void showPage() const;
    void showChild(const char* name, bool shown) const;
    // Level modules (level_modules.cpp).
    void startModule();
    bool moduleCurrent(unsigned ticket) const;
    void onModuleProgress(unsigned ticket, int64_t received, int64_t total);
    void moduleFailed(const std::string& why);
    void putModuleInPlace();
    void showLoader(const std::string& status, bool failed);
    nlohmann::json moduleDump() const;

    std::weak_ptr<Clip> bgClip_;
    Settings settings_;
    SaveStore store_{nullptr};
    std::array<ClockText, kLevels + 1> clockText_{};
    bool displaySet_ = false;
    bool bannerShown_ = false;
    int interstitials_ = 0;
    bool saveFailed_ = false;  // the last save was refused
    std::string panelLabel_;  // the root's label when the options panel opened
    bool panelOpen_ = false;
    bool exitDialogOpen_ = false;  // shown, and not fading out after its No
    std::string notice_;
    unsigned noticeTicket_ = 0;    // each line draws a new one; only the latest clears itself
    bool swiping_ = false;         // a press on the level-select page is held
    Point swipeFrom_;
    bool clockWasRunning_ = false;  // the level's clock ran when the options panel opened
    ModuleStatus module_;
    unsigned moduleTicket_ = 0;  // each level screen and each module start draws a new one
    std::shared_ptr<Clip> pendingModule_;  // loaded while the options panel was open
    std::weak_ptr<Clip> target_;
};

}  // namespace esc
