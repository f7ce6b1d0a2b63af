// The item battle's panel: the wide board with the column of three item slots and the lane
// flashes, the two scrolling layers in the tilted view, and the wave and squeeze that item
// effects put on them. Also the taking of an item out of its slot.
#include <cstdio>

#include "2DControl/batch/2DElement.h"
#include "note/engine/ItemDistortion.h"
#include "note/engine/NewNote.h"
#include "note/engine/NoteContext.h"
#include "system/render/TextureMgr.h"

using Ctl2D::SRectI;

namespace {

constexpr uint32_t kItemHoldMs = 20000, kItemBlinkMs = 15000;

// Opaque until the item has been held 15 s, then blinking with a 1,020 ms period.
uint32_t SlotColour(uint32_t held)
{
    if (held < kItemBlinkMs)
        return 0xFFFFFFFFu;
    uint32_t a = (held % 1020) / 2;
    if (a > 255)
        a = 510 - a;
    return (a << 24) | 0x00FFFFFFu;
}

} // namespace

uint8_t CNewNote::TakeItemSlot(uint8_t slot)
{
    if (slot >= 3 || m_itemSlots[slot].active == 0)
        return 0;
    const uint8_t kind = m_itemSlots[slot].kind;
    m_itemSlots[slot].kind = 0;
    m_itemSlots[slot].time = 0;
    return kind;
}

// The icons of the slots in use, slot i at (x, y0 + step i) or (x + step i, y0); a slot held
// 20 s is emptied instead. Kinds above 15 have no icon.
void CNewNote::DrawItemSlotIcons(uint32_t now, float x, float y0, float step, bool horizontal, int distortion)
{
    const SRectI icon{0, 0, 50, 50};
    char name[32];
    for (uint8_t i = 0; i < 3; ++i) {
        const SItemSlot& s = m_itemSlots[i];
        if (!s.active || !s.kind)
            continue;
        const uint32_t held = now - s.time;
        if (held >= kItemHoldMs) {
            TakeItemSlot(i);
            continue;
        }
        if (s.kind > 15)
            continue;
        std::snprintf(name, sizeof(name), "Items\\Item%d.png", s.kind);
        const float px = horizontal ? x + step * i : x, py = horizontal ? y0 : y0 + step * i;
        const uint32_t colour = SlotColour(held);
        if (distortion == 1) {
            const plat::math::Matrix m = note::ItemWaveMatrix(now - m_itemStart, 10);
            const uint32_t corners[4] = {colour, colour, colour, colour};
            Ctl2D::DrawPicStrips(GetPicture(name), icon, px, py, 1, corners, &m);
        } else {
            m_drawElement->DrawPic(px, py, GetPicture(name), &icon, colour);
        }
    }
}

void CNewNote::DrawItemSlots()
{
    const SRectI frame{0, 0, 200, 200};
    m_drawElement->DrawPic(596, 476, GetPicture("Items\\ItemBack.png"), &frame, 0xFFFFFFFFu);
    DrawItemSlotIcons(ReadClock(), 610, 488, 47, true, 0);
}

void CNewNote::DrawItemBattlePanel()
{
    INoteContext& room = Context();
    const int view = room.NoteView();
    const uint32_t now = ReadClock();
    const int distortion = BoardDistortion(); // 0 plain, 1 wave, 2 squeeze
    if (view == 1) {
        CTextureMgr* mgr = CTextureMgr::Get();
        const int right = mgr ? static_cast<int>(mgr->GetWidth(GetPicture("notes_board5.png"))) : 0;
        DrawTiltedLayers(GetPicture("notes_board2.png"), right, true);
        return;
    }
    if (view != 0 && view != 2)
        return;
    const bool down = view == 2;
    const bool hunt = room.SpecialMode() == 2;
    const char* name = down ? (hunt ? (m_keyStyle == 5 ? "notes_board6_down.png" : "notes_board7.png") : "notes_board5.png")
                            : (hunt ? "notes_board1.png" : "notes_board4.png");
    const uint32_t board = GetPicture(name);
    const SRectI rect{0, 0, 500, 600};
    const uint32_t c = (static_cast<uint32_t>(room.Transparence() & 0xFF) << 24) | 0x00FFFFFFu;
    const uint32_t corners[4] = {c, c, c, c};
    const float x = static_cast<float>(m_panelX);
    const uint32_t t = now - m_itemStart;
    const bool waveOnly = m_itemStart != 0 && m_itemKind == 3;
    if (distortion == 1 && !waveOnly) {
        const plat::math::Matrix m = note::ItemWaveMatrix(t, 10);
        Ctl2D::DrawPicStrips(board, rect, x, 0, 1, corners, &m);
        ExpireHitFlashes();
        return;
    }
    if (distortion == 2) {
        const float s = note::ItemSqueezeScale(t);
        const float w = CTextureMgr::Get() ? static_cast<float>(CTextureMgr::Get()->GetWidth(board)) : 0;
        const plat::math::Matrix m = note::ScaleAboutPoint(1, s, s, x + w / 2, 300);
        Ctl2D::DrawPicStrips(board, rect, x, 0, 1, corners, &m);
        ExpireHitFlashes();
        return;
    }
    if (waveOnly) {
        const plat::math::Matrix m = note::ItemWaveMatrix(t, 10);
        Ctl2D::DrawPicStrips(board, rect, x, 0, 1, corners, &m);
    } else if (IsNewLean()) {
        // The same board on each of the three new-lean boards' places, unless hidden.
        const SPanelMove& p = m_panel;
        const float xs[3] = {p.centreX, p.leftX, p.rightX};
        const int hidden[3] = {p.hidden[1], p.hidden[0], p.hidden[2]};
        for (int i = 0; i < 3; ++i)
            if (!hidden[i])
                m_drawElement->DrawPic(xs[i], 0, board, &rect, c);
    } else {
        m_drawElement->DrawPic(x, 0, board, &rect, c);
    }
    DrawItemSlotIcons(now, x + 292, down ? 407.0f : 45.0f, 49, false, waveOnly ? 1 : 0);
    if (waveOnly) {
        const plat::math::Matrix m = note::ItemWaveMatrix(t, 10);
        DrawLaneFlashes(view, &m);
    } else {
        DrawLaneFlashes(view, nullptr);
    }
    ExpireHitFlashes();
}
