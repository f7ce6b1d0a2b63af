/*
 * Zooms tiles by changing scale and position a little at a time. Grow and Shrink just set a tile's
 * step and counter; StepSet then moves the tiles that have steps left, at the pace Due allows.
 * SavePlace must come before a shrink ends, because the last step reads the saved place.
 */
#include "state/shop/ShopTileZoom.h"

#include <algorithm>

#include "2DControl/batch/2DElement.h"

void CShopTileZoom::SavePlace(ESet set, int tile, const Ctl2D::C2DElement& show)
{
    STile& t = Tile(set, tile);
    t.savedX = show.m_x;
    t.savedY = show.m_y;
}

void CShopTileZoom::Grow(ESet set, int tile)
{
    STile& t = Tile(set, tile);
    // A finished grow leaves step positive with counter 0, so another enter does nothing until
    // Shrink turns the sign.
    if (t.counter == 0 && t.step <= 0.0f) {
        t.step = kStep;
        t.counter = kSteps;
    }
}

void CShopTileZoom::Shrink(ESet set, int tile)
{
    STile& t = Tile(set, tile);
    t.step = -kStep;
    t.counter = kSteps;
}

void CShopTileZoom::StepTile(STile& tile, Ctl2D::C2DElement& show)
{
    show.m_scaleX += tile.step;
    show.m_scaleY += tile.step;
    if (show.m_scaleX >= 2.0f || show.m_scaleY >= 2.0f)
        show.m_scaleX = show.m_scaleY = 2.0f;
    if (show.m_scaleX <= 1.0f || show.m_scaleY <= 1.0f)
        show.m_scaleX = show.m_scaleY = 1.0f;
    const float dx = float(show.m_localRect.right - show.m_localRect.left) * (show.m_scaleX - 1.0f) * 0.25f;
    const float dy = float(show.m_localRect.bottom - show.m_localRect.top) * (show.m_scaleY - 1.0f) * 0.25f;
    if (tile.step > 0.0f) {
        show.m_x -= dx;
        show.m_y -= dy;
    } else {
        show.m_x += dx;
        show.m_y += dy;
        // Growing shifts by 0.25 x (0.07 + 0.14 + 0.21 + 0.28) = 0.175 of the width, shrinking
        // gives back 0.105, so the saved place must end it.
        if (tile.counter == 1) {
            show.m_x = tile.savedX;
            show.m_y = tile.savedY;
        }
    }
    --tile.counter;
}

void CShopTileZoom::StepSet(ESet set, Ctl2D::C2DElement* const* shows, int count)
{
    count = std::min(count, kTileCount[set]);
    for (int i = 0; i < count; ++i) {
        STile& t = Tile(set, i);
        if (t.counter > 0 && shows[i])
            StepTile(t, *shows[i]);
    }
}

bool CShopTileZoom::Due(uint32_t now)
{
    if (m_stepped && now - m_lastStep < kIntervalMs)
        return false;
    m_stepped = true;
    m_lastStep = now;
    return true;
}
