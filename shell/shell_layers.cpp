#include "shell/shell_layers.h"

#include <cmath>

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

// The shell's lamp hangs above and to the left: a face it lights is a touch
// brighter at its top and darker at its foot, its own colour half way down
// (as the shell's drawn buttons are).
Color shaded(Color c, double k) {
    auto channel = [&](int shift) {
        const double v = (c >> shift) & 0xff;
        return (Color)std::lround(k > 0 ? v + (255 - v) * k : v * (1 + k)) << shift;
    };
    return channel(24) | channel(16) | channel(8) | (c & 0xff);
}

void lamplit(Shape& s, double top = 0.3, double foot = 0.2) {
    Gradient g;
    g.from = {0, 0};
    g.to = {0, s.h};
    g.stops = {{0, shaded(s.fill, top)}, {0.5, s.fill}, {1, shaded(s.fill, -foot)}};
    s.gradient = g;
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

// A button as the game's own art draws them: a darker band below, a light rim.
std::shared_ptr<Clip> textButton(Context& ctx, const std::string& name, double x, double y, double w, double h,
                                 const std::string& t, Color fill, Color ink, double size = 24) {
    auto b = Clip::make(ctx, name);
    b->x = x;
    b->y = y;
    b->buttonMode = true;
    b->addChild(box(ctx, "shadow", 0, 6, w, h, 0x8a6a2cff, 22));
    auto face = box(ctx, "face", 0, 0, w, h, fill, 22);
    if (Shape* s = face->ownShape()) {
        // Pale words would fade in the lamp's brighter top: under them the face keeps
        // its own colour up there and only darkens towards its foot.
        const int inkLight = (int)((ink >> 24) & 0xff) + (int)((ink >> 16) & 0xff) + (int)((ink >> 8) & 0xff);
        if (inkLight > 3 * 160) lamplit(*s, 0.0, 0.25);
        else lamplit(*s);
        s->hasStroke = true;
        s->stroke = 0xffe3a3ff;
        s->strokeWidth = 3;
    }
    b->addChild(face);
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

bool ShellAds::dismiss() {
    if (!interstitial()) return false;
    closeInterstitial();
    return true;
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

// "Don't ask again" is kept as an answer like a rating (the prompt never comes
// back); a word beside it says which, so Rate us can answer truthfully.
bool ShellRating::declined() {
    if (!hasRated()) return false;
    if (Storage* s = ctx_.services.storage)
        if (auto doc = s->read(kStore); doc && doc->is_object())
            if (auto it = doc->find("declined"); it != doc->end() && it->is_boolean()) return it->get<bool>();
    return declined_;
}

// The prompt has the look of the game's other dialogs: a bordered card with a
// shadow, the words above three rounded answers that each keep a margin.
void ShellRating::show(const std::string& title, const std::string& message) {
    if (dialog() || !root(ctx_)) return;
    constexpr double kCardX = 290, kCardY = 196, kCardW = 700, kCardH = 320;
    auto d = box(ctx_, "rate_dialog", 0, 0, 1280, 720, 0x0b0e19b8);  // swallows presses behind it
    auto lip = box(ctx_, "shadow", kCardX, kCardY + 6, kCardW, kCardH, 0x8a6a2cff, 30);
    if (Shape* s = lip->ownShape()) s->shadow = ShadowStyle{12, 8, 24, 0x00000080};
    d->addChild(lip);
    auto card = box(ctx_, "card", kCardX, kCardY, kCardW, kCardH, 0x2a3352ff, 30);
    if (Shape* frame = card->ownShape()) {
        lamplit(*frame, 0.18, 0.3);
        frame->hasStroke = true;
        frame->stroke = 0xe0b45aff;
        frame->strokeWidth = 4;
    }
    d->addChild(card);
    d->addChild(label(ctx_, "title_txt", kCardX, kCardY + 30, kCardW, title, 44, 0xffe3a3ff, true));
    d->addChild(label(ctx_, "message_txt", kCardX, kCardY + 104, kCardW, message, 28, 0xeef1faff));
    // The three answers share one size of text, small enough that each keeps a margin inside its button.
    constexpr double kAnswerSize = 18, kAnswerW = 200, kAnswerH = 80, kGap = 25;
    constexpr double kAnswerY = kCardY + kCardH - 40 - kAnswerH;
    const double x0 = kCardX + (kCardW - 3 * kAnswerW - 2 * kGap) / 2;
    struct Answer { const char* name; const std::string& text; Color fill, ink; void (ShellRating::*fn)(); };
    const Answer answers[] = {
        {"rate_btn", setup_.rateText, 0xe0b45aff, 0x0b0e19ff, &ShellRating::rateNow},
        {"later_btn", setup_.laterText, 0x8f9ab8ff, 0x0b0e19ff, &ShellRating::askLater},
        {"never_btn", setup_.neverText, 0x59627fff, 0xeef1faff, &ShellRating::neverAsk},
    };
    for (int i = 0; i < 3; ++i) {
        const Answer& a = answers[i];
        auto b = textButton(ctx_, a.name, x0 + i * (kAnswerW + kGap), kAnswerY, kAnswerW, kAnswerH, a.text, a.fill, a.ink,
                            kAnswerSize);
        b->on(PointerEvent::Click, "answer", [this, fn = a.fn](Clip&) { (this->*fn)(); });
        d->addChild(b);
    }
    dialog_ = d;
    root(ctx_)->addChild(d);
}

bool ShellRating::dismiss() {
    if (!dialog()) return false;
    askLater();
    return true;
}

void ShellRating::rateNow() {
    remember();
    close();
}

// Records nothing, so hasRated() stays as it was and a later show() can ask again.
void ShellRating::askLater() { close(); }

void ShellRating::neverAsk() {
    declined_ = true;
    remember();
    close();
}

void ShellRating::remember() {
    rated_ = 1;
    nlohmann::json doc = {{"rated", true}};
    if (declined_) doc["declined"] = true;
    if (Storage* s = ctx_.services.storage) s->write(kStore, doc);
}

void ShellRating::close() {
    if (Clip* d = dialog())
        if (Clip* p = d->parent()) p->removeChild(d);
    dialog_.reset();
}

ShellLayers::ShellLayers(Context& ctx, bool placeholders) : ads(ctx, placeholders), rating(ctx) {
    ctx.services.ads = &ads;
    ctx.services.rating = &rating;
}

}  // namespace esc
