#pragma once
// Chooses the mouse pointer: the system arrow (0), the game pointer made from the first frame
// of "Cursor\cs.an" (1, asked for again every frame while wanted) or the bitmap pointer
// "Cursor\humer.bmp" (2, kept until another shape is asked for). Applied once per frame.
#include <cstdint>
#include <vector>

namespace plat {
class ImageCursor;
}

class CCursor {
public:
    enum EShape : uint8_t { SHAPE_ARROW = 0, SHAPE_GAME = 1, SHAPE_BITMAP = 2 };

    CCursor();
    ~CCursor();
    CCursor(const CCursor&) = delete;
    CCursor& operator=(const CCursor&) = delete;
    static CCursor* Get();

    void Load();
    void SetCursorType(uint8_t shape) { m_requested = shape; }
    void Update();
    // Reads a bitmap file (through the data package) into a pointer; null when it cannot.
    plat::ImageCursor* CreateCursorFromBitmap(const char* fileName);

    // A .bmp file's pixels as 0xAARRGGBB rows, top row first (24 and 32 bits per pixel, rows
    // padded to four bytes as the format stores them); false for anything else or a short file.
    static bool DecodeBitmap(const std::vector<uint8_t>& file, std::vector<uint32_t>* argb, int32_t* width,
                             int32_t* height);

    uint8_t GetRequested() const { return m_requested; }
    uint8_t GetApplied() const { return m_applied; }
    const std::vector<uint32_t>& Textures() const { return m_textures; }
    uint32_t BitmapLoads() const { return m_bitmapLoads; }

private:
    void ShowGamePointer();
    void FreeImage();

    std::vector<uint32_t> m_textures;
    uint8_t m_requested = SHAPE_ARROW;
    uint8_t m_applied = SHAPE_ARROW;
    plat::ImageCursor* m_image = nullptr;
    uint32_t m_bitmapLoads = 0;
};
