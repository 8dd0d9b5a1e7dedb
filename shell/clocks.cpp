// The level clocks, the scores and the save, over the tables of progress/.
#include "shell/mainclass.h"

#include "platform/context.h"

namespace esc {

void Mainclass::startClock(int n) {
    if (!isLevel(n)) return;
    stopClock(n);  // at most one interval per clock
    tId[n] = ctx().loop.interval(1000, [this, n] { timerFunc(n); });
}

void Mainclass::stopClock(int n) {
    if (!isLevel(n) || !tId[n]) return;
    ctx().loop.clear(tId[n]);
    tId[n] = 0;
}

void Mainclass::timerFunc(int n) {
    if (!isLevel(n)) return;
    // The clock stops at the store's largest time rather than running past
    // what the count can hold (a stored time near it would otherwise wrap).
    if (timeCount[n] < kMaxTime) ++timeCount[n];
    clockText_[n] = clockText(timeCount[n]);
}

// scoreFunc<N>: levels 1 to 9 save first (which may reset the time to the
// stored one), then the clock stops and the time becomes the score.
void Mainclass::scoreFunc(int n) {
    if (!isLevel(n)) return;
    if (n <= 9) incFunc();
    stopClock(n);
    gameScore[n] = scoreFor(timeCount[n]);
}

// A save the device refused is never silent: the storage says why on stderr,
// and the level-complete screen says that progress could not be saved.
void Mainclass::incFunc() {
    saveFailed_ = !store_.save(fields(), lev) && ctx().services.storage != nullptr;
    for (int n = 1; n <= kLevels; ++n) clockText_[n] = clockText(timeCount[n]);
}

void Mainclass::final_refresh() {
    store_.finalRefresh(fields());
    for (int n = 1; n <= kLevels; ++n) clockText_[n] = clockText(timeCount[n]);
}

Totals Mainclass::totalScrCalculation() const { return esc::totalScrCalculation(timeCount, gameScore); }

// interAdFun -> interAdFunMain: one interstitial; the game never waits for it.
void Mainclass::interAdFun() {
    ++interstitials_;
    if (Ads* ads = ctx().services.ads) ads->showInterstitial();
}

// The music toggle silences the effects too: a player who switched the sound
// off hears nothing.
void Mainclass::sfx(const std::string& name) {
    if (pauseSoundVar) return;
    if (Sound* sound = ctx().services.sound) sound->playEffect(name);
}

void Mainclass::tone(double hz, double ms) {
    if (pauseSoundVar) return;
    if (Sound* sound = ctx().services.sound) sound->playTone(hz, ms);
}

}  // namespace esc
