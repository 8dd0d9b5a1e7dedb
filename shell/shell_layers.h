// ShellLayers: the ad network client and the rating dialog of the game, both
// drawn by the game itself above the screens.
//
// The ad client records what was asked of it (start, banner, interstitials).
// By default it shows nothing that could get in the way of play; with
// placeholders it shows a clearly marked banner at the bottom (presses go
// through it) and a full-screen interstitial that the player closes.
//
// The rating dialog shows the texts it was created with; "Rate Now" and
// "Don't ask again" count as rated and are remembered across runs through
// the storage ("rating" store).
#pragma once

#include <memory>
#include <string>

#include "platform/context.h"
#include "platform/services.h"

namespace esc {

class ShellAds : public Ads {
public:
    ShellAds(Context& ctx, bool placeholders) : ctx_(ctx), placeholders_(placeholders) {}
    void start(const std::string& publisherKey, int flags) override;
    void showBanner() override;
    void showInterstitial() override;
    bool dismiss() override;

    int starts = 0, banners = 0, interstitials = 0;
    bool started() const { return starts > 0; }
    bool hasKey() const { return !key_.empty(); }

    void closeInterstitial();
    Clip* banner() const { return banner_.lock().get(); }
    Clip* interstitial() const { return interstitial_.lock().get(); }

private:
    Context& ctx_;
    bool placeholders_;
    std::string key_;  // never printed
    std::weak_ptr<Clip> banner_, interstitial_;
};

class ShellRating : public Rating {
public:
    static constexpr const char* kStore = "rating";
    explicit ShellRating(Context& ctx) : ctx_(ctx) {}
    void create(const RatingSetup& setup) override;
    bool hasRated() override;
    bool declined() override;
    void show(const std::string& title, const std::string& message) override;
    bool dismiss() override;  // the back key: as "Ask Me Later"

    // The dialog's answers.
    void rateNow();
    void askLater();
    void neverAsk();
    Clip* dialog() const { return dialog_.lock().get(); }

private:
    void remember();
    void close();
    Context& ctx_;
    RatingSetup setup_{"", "Rate This App", "If you like this app, please rate it!", "Rate Now", "Ask Me Later",
                       "Don't ask again", 0, 6, 0};
    int rated_ = -1;  // -1: not read from the storage yet
    bool declined_ = false;
    std::weak_ptr<Clip> dialog_;
};

class ShellLayers {
public:
    // Sets ctx.services.ads and ctx.services.rating to its own. The shell's
    // back key dismisses a placeholder advert or the rating dialog (they lie
    // over the game) before anything else.
    ShellLayers(Context& ctx, bool placeholders);
    ShellLayers(const ShellLayers&) = delete;
    ShellLayers& operator=(const ShellLayers&) = delete;
    ShellAds ads;
    ShellRating rating;
};

}  // namespace esc
