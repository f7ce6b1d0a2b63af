#pragma once
// The mouse pointer over the window: the system arrow or a pointer made from 0xAARRGGBB
// pixels. Without a video driver that has cursors (tests), the calls do nothing.
#include <cstdint>

namespace plat {

class ImageCursor;

void ShowArrowCursor();
// Null when the pixels cannot become a cursor.
ImageCursor* CreateImageCursor(const uint32_t* argb, int width, int height, int hotX, int hotY);
void ShowImageCursor(ImageCursor* cursor);
void FreeImageCursor(ImageCursor* cursor);

} // namespace plat
