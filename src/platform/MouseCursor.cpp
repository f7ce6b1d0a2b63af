/*
 * Sets SDL's pointer to a system arrow, made once and kept, or to a colour cursor built from the
 * caller's pixels. The ImageCursor that carries such a cursor belongs to the caller, who hands it
 * back to FreeImageCursor.
 */
#include "platform/MouseCursor.h"

#include <SDL.h>

namespace plat {

class ImageCursor {
public:
    SDL_Cursor* cursor = nullptr;
};

void ShowArrowCursor() {
    static SDL_Cursor* arrow = nullptr;
    // Leaving before the arrow is made lets a later call, with video up, still create it.
    if (!SDL_WasInit(SDL_INIT_VIDEO))
        return;
    if (!arrow)
        arrow = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
    if (arrow)
        SDL_SetCursor(arrow);
    SDL_ShowCursor(SDL_ENABLE);
}

ImageCursor* CreateImageCursor(const uint32_t* argb, int width, int height, int hotX, int hotY) {
    if (!argb || width <= 0 || height <= 0 || width > 1024 || height > 1024 || !SDL_WasInit(SDL_INIT_VIDEO))
        return nullptr;
    // The surface borrows the caller's pixels without copying them; a row of 32 pixels takes 128
    // bytes.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(argb), width, height, 32,
                                                              width * 4, SDL_PIXELFORMAT_ARGB8888);
    if (!surface)
        return nullptr;
    SDL_Cursor* cursor = SDL_CreateColorCursor(surface, hotX, hotY);
    SDL_FreeSurface(surface);
    if (!cursor)
        return nullptr;
    auto* made = new ImageCursor;
    made->cursor = cursor;
    return made;
}

void ShowImageCursor(ImageCursor* cursor) {
    if (!cursor || !cursor->cursor)
        return;
    SDL_SetCursor(cursor->cursor);
    SDL_ShowCursor(SDL_ENABLE);
}

void FreeImageCursor(ImageCursor* cursor) {
    if (!cursor)
        return;
    if (cursor->cursor)
        SDL_FreeCursor(cursor->cursor);
    delete cursor;
}

} // namespace plat
