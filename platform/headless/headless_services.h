// The app around a headless run: nothing to show or keep awake; quitting ends
// the scripted run after the command that asked for it.
#pragma once

#include "platform/services.h"

namespace esc {

class HeadlessLifecycle : public Lifecycle {
public:
    void quit() override { quitAsked = true; }
    void keepAwake() override {}
    void alignTopLeft() override {}
    void stretchToScreen() override {}
    void fullScreen() override {}
    bool quitAsked = false;
};

}  // namespace esc
