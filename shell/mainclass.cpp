// Mainclass: the parts the rooms and puzzles lean on (a first cut; the screens
// come with the shell).
#include "shell/mainclass.h"

#include "platform/context.h"

namespace esc {

Mainclass* Mainclass::of(const Clip& anyClip) { return dynamic_cast<Mainclass*>(anyClip.stage().root()); }

void Mainclass::startClock(int n) {
    if (n < 1 || n > kLevels) return;
    stopClock(n);  // at most one interval per clock
    tId[n] = ctx().loop.interval(1000, [this, n] { timerFunc(n); });
}

void Mainclass::stopClock(int n) {
    if (n < 1 || n > kLevels || !tId[n]) return;
    ctx().loop.clear(tId[n]);
    tId[n] = 0;
}

void Mainclass::timerFunc(int n) { ++timeCount[n]; }

void Mainclass::scoreFunc(int n) {
    if (n < 1 || n > kLevels) return;
    if (n <= 9) incFunc();
    stopClock(n);
    gameScore[n] = timeCount[n] > 0 ? (int)(50000.0 / timeCount[n] * 100.0) : 0;
}

void Mainclass::incFunc() {}

void Mainclass::interAdFun() {
    if (auto* ads = ctx().services.ads) ads->showInterstitial();
}

nlohmann::json Mainclass::debugState() const { return nullptr; }

}  // namespace esc
