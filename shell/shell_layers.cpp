/*
 * Draws the advert placeholders and the rating dialog as clips made in code and hangs them on the
 * stage's root. The root keeps them alive; the classes hold weak pointers, and a live one means
 * "already up", which stops a second copy. ShellLayers puts both services into the context, so it
 * has to outlive every use made of them there. Answers to the rating dialog pass through
 * remember(), which feeds what hasRated() reports.
 */
#include "shell/shell_layers.h"

#include "platform/stage.h"

namespace esc {

namespace {

// Clips drawn from code: a box, a line of text, a button made of both.
// One shape at (x, y).
std::shared_ptr<Clip> shapeClip(Context& ctx, const std::string& name, double x, double y, const Shape& s) {
    auto c = Clip::make(ctx, name);
    c->setOwnShape(s);
    c->x = x;
    c->y = y;
    return c;
}

std::shared_ptr<Clip> box(Context& ctx, const std::string& name, double x, double y, double w, double h, Color fill,
                          double radius = 0) {
    Shape s;
    s.kind = radius > 0 ? ShapeKind::RoundRect : ShapeKind::Rect;
    s.w = w;
    s.h = h;
    s.radius = radius;
    s.fill = fill;
    return shapeClip(ctx, name, x, y, s);
}

std::shared_ptr<Clip> label(Context& ctx, const std::string& name, double x, double y, double w, const std::string& t,
                            double size, Color color, bool bold = false) {
    Shape s;
    s.kind = ShapeKind::Text;
    s.w = w;
    // A line is 1.3 times its font size high: 31.2 for size 24. textButton() relies on this factor
    // to centre its words.
    s.h = size * 1.3;
    s.fontSize = size;
    s.bold = bold;
    s.align = TextAlign::Centre;
    s.fill = color;
    s.text = t;
    s.ownerText = true;
    auto c = shapeClip(ctx, name, x, y, s);
    c->text = t;
    c->passThrough = true;  // the words never take a press from what lies under them
    return c;
}

std::shared_ptr<Clip> textButton(Context& ctx, const std::string& name, double x, double y, double w, double h,
                                 const std::string& t, Color fill, Color ink, double size = 24) {
    auto b = box(ctx, name, x, y, w, h, fill, 16);
    b->buttonMode = true;
    // Half the line height is size * 0.65, so the words sit midway: with h 90 and size 24 the
    // label starts at 29.4 and ends at 60.6, leaving 29.4 below. The position is relative to the
    // button.
    b->addChild(label(ctx, "label", 0, h / 2 - size * 0.65, w, t, size, ink, true));
    return b;
}

Clip* root(Context& ctx) { return ctx.stage.root(); }

}  // namespace

// --- adverts ---

void ShellAds::start(const std::string& publisherKey, int) {
    ++starts;
    key_ = publisherKey;
}

void ShellAds::showBanner() {
    // Counted before the checks, so the figure tells how often a banner was asked for, even when
    // nothing is drawn.
    ++banners;
    if (!placeholders_ || banner() || !root(ctx_)) return;
    auto b = box(ctx_, "ad_banner", 340, 662, 600, 58, 0xfff4c2ff);
    b->passThrough = true;  // a stand-in must not take presses meant for the game
    b->addChild(label(ctx_, "label", 0, 14, 600, "AD PLACEHOLDER \u2014 banner", 24, 0x5a4300ff, true));
    banner_ = b;
    root(ctx_)->addChild(b);
}

void ShellAds::showInterstitial() {
    ++interstitials;
    if (!placeholders_ || interstitial() || !root(ctx_)) return;
    // Not passThrough, unlike the banner: the page covers the whole 1280 by 720 area until it is
    // closed.
    auto page = box(ctx_, "ad_interstitial", 0, 0, 1280, 720, 0x202020f0);
    page->addChild(box(ctx_, "card", 240, 140, 800, 440, 0xfff4c2ff, 24));
    page->addChild(label(ctx_, "title", 240, 250, 800, "AD PLACEHOLDER", 56, 0x5a4300ff, true));
    page->addChild(label(ctx_, "note", 240, 350, 800, "An interstitial advert would show here.", 28, 0x5a4300ff));
    auto close = textButton(ctx_, "ad_close", 1130, 40, 110, 90, "Close", 0x5a4300ff, 0xfff4c2ff);
    close->on(PointerEvent::Click, "close", [this](Clip&) { closeInterstitial(); });
    page->addChild(close);
    interstitial_ = page;
    root(ctx_)->addChild(page);
}

// Does nothing when no page is up, so the back key can call it without asking first.
void ShellAds::closeInterstitial() {
    if (Clip* page = interstitial())
        if (Clip* p = page->parent()) p->removeChild(page);
    // Clears the pointer at once, so interstitial() is null even if something still holds the
    // removed clip.
    interstitial_.reset();
}

// --- the rating dialog ---

void ShellRating::create(const RatingSetup& setup) { setup_ = setup; }

bool ShellRating::hasRated() {
    // Reads the storage once, at the first question. rated_ becomes 0 beforehand, so a missing
    // store, a document of another shape or a value that is not a boolean counts as not rated.
    if (rated_ < 0) {
        rated_ = 0;
        if (Storage* s = ctx_.services.storage)
            if (auto doc = s->read(kStore); doc && doc->is_object())
                if (auto it = doc->find("rated"); it != doc->end() && it->is_boolean()) rated_ = it->get<bool>();
    }
    return rated_ == 1;
}

void ShellRating::show(const std::string& title, const std::string& message) {
    // A call while the dialog is up is dropped, and the first title and message stay.
    if (dialog() || !root(ctx_)) return;
    auto d = box(ctx_, "rate_dialog", 0, 0, 1280, 720, 0x0b0e19b8);  // swallows presses behind it
    d->addChild(box(ctx_, "card", 290, 150, 700, 420, 0x2a3352ff, 28));
    d->addChild(label(ctx_, "title_txt", 290, 180, 700, title, 44, 0xffe3a3ff, true));
    d->addChild(label(ctx_, "message_txt", 290, 262, 700, message, 30, 0xeef1faff));
    // The three answers share one size of text, small enough that each keeps a margin inside its button.
    constexpr double kAnswerSize = 19;
    // Three buttons 190 wide with gaps of 25 fill 330 to 950, which leaves 40 on either side of
    // the card (290 to 990).
    auto rate = textButton(ctx_, "rate_btn", 330, 380, 190, 90, setup_.rateText, 0xe0b45aff, 0x0b0e19ff, kAnswerSize);
    auto later = textButton(ctx_, "later_btn", 545, 380, 190, 90, setup_.laterText, 0x8f9ab8ff, 0x0b0e19ff, kAnswerSize);
    auto never = textButton(ctx_, "never_btn", 760, 380, 190, 90, setup_.neverText, 0x59627fff, 0xeef1faff, kAnswerSize);
    rate->on(PointerEvent::Click, "rate", [this](Clip&) { rateNow(); });
    later->on(PointerEvent::Click, "later", [this](Clip&) { askLater(); });
    never->on(PointerEvent::Click, "never", [this](Clip&) { neverAsk(); });
    d->addChild(rate);
    d->addChild(later);
    d->addChild(never);
    dialog_ = d;
    root(ctx_)->addChild(d);
}

void ShellRating::rateNow() {
    remember();
    close();
}

// Records nothing, so hasRated() stays as it was and a later show() can ask again.
void ShellRating::askLater() { close(); }

void ShellRating::neverAsk() {
    remember();
    close();
}

void ShellRating::remember() {
    // Set before the write and whether or not there is a storage, so the answer holds at least for
    // this run.
    rated_ = 1;
    if (Storage* s = ctx_.services.storage) s->write(kStore, {{"rated", true}});
}

void ShellRating::close() {
    if (Clip* d = dialog())
        if (Clip* p = d->parent()) p->removeChild(d);
    dialog_.reset();
}

ShellLayers::ShellLayers(Context& ctx, bool placeholders) : ads(ctx, placeholders), rating(ctx) {
    ctx.services.ads = &ads;
    ctx.services.rating = &rating;
    // keyToken_ is declared after ads and rating and so is destroyed before them: the listener's
    // owner goes before the objects its callback uses.
    ctx.stage.addKeyListener(keyToken_, [this](KeyEvent& ev) {
        if (ev.key != Key::Back) return;
        ads.closeInterstitial();
        // Back counts as "later", not as a refusal, so nothing is remembered.
        if (rating.dialog()) rating.askLater();
    });
}

}  // namespace esc
