// The social-page button: a clip placed on a screen by the art, wired by
// nothing else. A click opens the maker's page on a social network.
#pragma once

#include "platform/clip.h"

namespace esc {

class SocialButton : public Clip {
public:
    void decorefun();

protected:
    void onCreated() override;
};

}  // namespace esc
