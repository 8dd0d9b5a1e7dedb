// Hotspot hints (see hotspot_hints.h).
#include "shell/hotspot_hints.h"

#include <algorithm>
#include <string_view>

#include "platform/context.h"
#include "platform/find.h"
#include "platform/stage.h"

namespace esc {

namespace {

constexpr const char* kLayerName = "hotspot_hints";
constexpr double kFadeSeconds = 0.5;
constexpr double kMargin = 6;  // the outline stands a little off the thing it marks

// The band and its page buttons are not "in the scene": their use is no secret.
// Nor are the back buttons, nor the blockers (they answer a press only to say "wait").
bool isBandPart(std::string_view name) {
    return name == "inventory" || name == "next_inv" || name == "prev_inv" || name == "next_hit" ||
           name == "prev_hit" || name == "backbtn" || name == "back_btn" || name == "stop_mc" || name == "panel_stop";
}

bool descendsFrom(const Clip* c, const Clip* ancestor) {
    for (; c; c = c->parent())
        if (c == ancestor) return true;
    return false;
}

void collect(Clip& c, Clip& level, std::vector<Rect>& out) {
    if (!c.alive() || !c.visible) return;
    if (isBandPart(c.name)) return;
    if (&c != &level && (c.hasHandlers(PointerEvent::Press) || c.hasHandlers(PointerEvent::Click))) {
        Rect b = c.screenBounds();
        if (b.right > b.left && b.bottom > b.top) {
            Point centre{(b.left + b.right) / 2, (b.top + b.bottom) / 2};
            // A panel waiting out of view is no spot.
            bool onStage = centre.x >= 0 && centre.y >= 0 && centre.x < Stage::kWidth && centre.y < Stage::kHeight;
            // Reached only if the topmost thing of the level at its centre is
            // itself or its own part (a blocker or a panel over it hides it).
            Clip* top = level.hitTest(centre);
            if (onStage && top && descendsFrom(top, &c)) out.push_back(b);
        }
    }
    auto kids = c.children();  // a copy: nothing changes while we look, but stay safe
    for (auto& k : kids) collect(*k, level, out);
}

}  // namespace

std::vector<Rect> pressableSpots(Clip& level) {
    std::vector<Rect> out;
    if (isShown(level)) collect(level, level, out);
    return out;
}

void hideHotspotHints(Clip& level) {
    if (Clip* old = level.child(kLayerName)) {
        level.ctx().loop.cancelTweens(*old);
        level.removeChild(old);
    }
}

void showHotspotHints(Clip& level, double holdMs) {
    Context& ctx = level.ctx();
    hideHotspotHints(level);
    auto layer = Clip::make(ctx, kLayerName);
    layer->passThrough = true;  // the outlines never take a press
    for (const Rect& b : pressableSpots(level)) {
        Point tl = level.globalToLocal({b.left - kMargin, b.top - kMargin});
        Point br = level.globalToLocal({b.right + kMargin, b.bottom + kMargin});
        Shape s;
        s.kind = ShapeKind::RoundRect;
        s.x = tl.x;
        s.y = tl.y;
        s.w = br.x - tl.x;
        s.h = br.y - tl.y;
        s.radius = 12;
        s.hasFill = true;
        s.fill = 0xffd24a30;
        s.hasStroke = true;
        s.stroke = 0xffd24aff;
        s.strokeWidth = 4;
        auto mark = Clip::make(ctx, "spot");
        mark->setOwnShape(s);
        mark->passThrough = true;
        layer->addChild(mark);
    }
    level.addChild(layer);
    std::weak_ptr<Clip> weak = layer;
    layer->after(holdMs, [&ctx, weak] {
        auto l = weak.lock();
        if (!l) return;
        ctx.loop.tween(l, {.alpha = 0.0}, kFadeSeconds, [weak] {
            if (auto gone = weak.lock())
                if (Clip* p = gone->parent()) p->removeChild(gone.get());
        });
    });
}

}  // namespace esc
