#include "shell/social_button.h"

#include "platform/context.h"
#include "shell/mainclass.h"

namespace esc {

void SocialButton::onCreated() {
    setHook(1, [this] {
        buttonMode = true;
        on(PointerEvent::Click, "decorefun", [this](Clip&) { decorefun(); });
    });
}

void SocialButton::decorefun() {
    if (Mainclass* m = Mainclass::of(*this)) m->openLink(m->settings().socialPage);
}

}  // namespace esc
