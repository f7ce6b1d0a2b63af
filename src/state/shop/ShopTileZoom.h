#pragma once
// The hover zoom of the shop's tile models: a tile under the pointer grows in four steps of 0.07
// towards the top left (so it grows about its own middle), a tile left shrinks back in four steps
// and takes its saved place again; the scale stays within 1..2. One step at most per 15 ms.
#include <array>
#include <cstddef>
#include <cstdint>

namespace Ctl2D {
class C2DElement;
}

class CShopTileZoom {
public:
    enum ESet { SET_GOODS = 0, SET_RECOMMEND = 1, SET_SUIT = 2, SET_COUNT = 3 };
    static constexpr float kStep = 0.07f;
    static constexpr int kSteps = 4;
    static constexpr uint32_t kIntervalMs = 15;
    static constexpr int kMaxTiles = 8;
    static constexpr int kTileCount[SET_COUNT] = {8, 3, 2};

    struct STile {
        float step = 0.0f; // +0.07 growing, -0.07 shrinking
        int32_t counter = 0; // steps left
        float savedX = 0.0f, savedY = 0.0f;
    };

    STile& Tile(ESet set, int tile) { return m_tiles[set][size_t(tile)]; }
    // Keeps the place of a tile's item show, where the last shrinking step puts it back.
    void SavePlace(ESet set, int tile, const Ctl2D::C2DElement& show);
    // Pointer enter: grows unless a zoom is under way or the tile is grown already.
    void Grow(ESet set, int tile);
    // Pointer leave: shrinks back in four steps.
    void Shrink(ESet set, int tile);
    // One step of every tile of a set whose counter is above 0 (null shows are skipped).
    void StepSet(ESet set, Ctl2D::C2DElement* const* shows, int count);
    static void StepTile(STile& tile, Ctl2D::C2DElement& show);
    // True (and the time kept) when at least 15 ms passed since the last step.
    bool Due(uint32_t now);

    int32_t turning = -1; // the tile whose model turns, -1 none

private:
    std::array<std::array<STile, kMaxTiles>, SET_COUNT> m_tiles{};
    uint32_t m_lastStep = 0;
    bool m_stepped = false;
};
