// The app's one activity: SDL's, loading the game's libmain.so and the SDL
// libraries it links. Full screen, landscape and the keep-awake flag come from
// the manifest and from the game itself (SDL_DisableScreenSaver sets
// FLAG_KEEP_SCREEN_ON); the back key reaches the game as SDLK_AC_BACK.
package org.escaperooms.escape;

import org.libsdl.app.SDLActivity;

public class EscapeActivity extends SDLActivity {
    @Override
    protected String[] getLibraries() {
        return new String[] {"SDL2", "SDL2_ttf", "SDL2_mixer", "SDL2_image", "main"};
    }
}
