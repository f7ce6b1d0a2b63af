// The board behind one panel's lanes, by key style, view and room, with the hit and miss
// flashes over it, and the bonus window of event rooms.
#include <cmath>
#include <cstdio>

#include "2DControl/batch/2DElement.h"
#include "note/engine/NewNote.h"
#include "note/engine/NoteContext.h"
#include "note/engine/NoteFeedback.h"
#include "platform/math/Matrix.h"
#include "system/render/TextureMgr.h"

using Ctl2D::SRectI;

namespace {
// Age in clock units past which ExpireHitFlashes clears a flash; one aged exactly 200 still stays.
constexpr uint32_t kFlashAge = 200;
}

// Returns white whose alpha carries the panel's transparency, so the board pictures keep their own
// colours. For the first 3000 clock units of the show time, a pulse replaces the room's alpha.
uint32_t CNewNote::PanelColour() const
{
    uint32_t alpha = static_cast<uint32_t>(Context().Transparence()) & 0xFF;
    if (m_showTime) {
        const uint32_t t = ReadClock() - m_showTimeStart;
        if (t <= 3000) {
            // A triangle wave over 256 clock units: a remainder of 100 gives alpha 200, while 200
            // gives 400, which folds back to 110. The result stays within 0 to 254, so the shift
            // in the return loses no bits.
            alpha = 2 * (t % 256);
            if (alpha >= 256)
                alpha = 510 - alpha;
        }
    }
    return (alpha << 24) | 0x00FFFFFFu;
}

// Gives two answers: applies tells whether this room has a bonus window at all, and the return
// value whether the song is inside it now. DrawLanePanel needs both, because it clears the bonus
// only in rooms where applies is true.
bool CNewNote::InBonusWindow(bool& applies) const
{
    INoteContext& room = Context();
    applies = room.KeyStyle() == 0 && (room.GameMode() == 0 || room.GameMode() == 11) && room.ModeByte() == 0 &&
              room.SpecialMode() == 0 && room.RoomFlagByte() == 0 && room.EventByte() == 1;
    if (!applies)
        return false;
    // Keeps the division below from failing when the pixel scale is still zero.
    const int ppt = m_pixelsPerTick > 0 ? m_pixelsPerTick : 1;
    // Rounds to the nearest tick, after moving back by the ticks that fit in 48 pixels. At
    // position 1000 with 4 pixels a tick, 1000 - 12 - 0.5 rounds up to 988, which is measure 5.
    const int t = static_cast<int>(std::ceil(m_position - 48 / ppt - 0.5));
    const int m = t / 192;
    const uint32_t q = m_measureCount / 5;
    // Both ends are excluded, so the window spans nine measures: 100 measures give q = 20 and a
    // window from 21 to 29. The sign is tested first, since a negative measure would turn into a
    // huge unsigned number.
    return m >= 0 && q < static_cast<uint32_t>(m) && static_cast<uint32_t>(m) < q + 10;
}

// DrawLanePanel calls this on each frame of a bonus room, so listeners are told only when the
// value changes. The member is written before the loop, and the pointer they receive already shows
// the new state.
void CNewNote::SetBonus(uint8_t on)
{
    if (m_bonus == on)
        return;
    m_bonus = on;
    for (auto& listener : bonusListeners)
        listener(&m_bonus);
}

// The panel asks for the sound on each frame inside the window; the latch lets only the first
// request through.
void CNewNote::PlayBonusSoundOnce()
{
    if (m_bonusSoundPlayed)
        return;
    m_bonusSoundPlayed = 1;
    NotePlayEffect(340);
}

void CNewNote::ExpireHitFlashes()
{
    const uint32_t now = ReadClock();
    // A slot of -1 holds no flash. The unsigned subtraction keeps the age right when the clock
    // wraps past its largest value.
    for (int32_t& t : m_hitFlash)
        if (t != -1 && now - static_cast<uint32_t>(t) > kFlashAge)
            t = -1;
}

// Slot 7 is the miss flash and outranks the lane slots: while it is set, all four lanes show the
// miss picture. Otherwise each lane shows its own click picture, if its slot is set. A matrix in
// wave sends the picture through the strip drawing.
void CNewNote::DrawLaneFlashes(int view, const plat::math::Matrix* wave)
{
    const uint32_t corners[4] = {0xB2FFFFFFu, 0xB2FFFFFFu, 0xB2FFFFFFu, 0xB2FFFFFFu};
    SRectI rect{0, 0, 67, 558};
    const float y = view == 2 ? 0.0f : 42.0f;
    char name[40];
    for (int k = 0; k < 4; ++k) {
        // Lanes lie 69 pixels apart and the flash is 67 wide, so a gap of two pixels stays between
        // neighbours: the offsets are 15, 84, 153 and 222.
        const float x = static_cast<float>(m_panelX + 15 + 69 * k);
        uint32_t pic = 0;
        if (m_hitFlash[7] != -1) {
            pic = GetPicture(view == 2 ? "notes_board_miss1.png" : "notes_board_miss.png");
        } else if (m_hitFlash[k] != -1) {
            std::snprintf(name, sizeof(name), view == 2 ? "notes_board_click%d1.png" : "notes_board_click%d.png", k + 1);
            pic = GetPicture(name);
        }
        if (pic && wave)
            Ctl2D::DrawPicStrips(pic, rect, x, y, 1, corners, wave);
        else if (pic)
            m_drawElement->DrawPic(x, y, pic, &rect, 0xB2FFFFFFu);
    }
}

// Picks one board and returns as soon as it is drawn. The order matters: game mode 5 comes first,
// then the key styles with boards of their own, then the tilted view, and last the flat views, the
// only path here that adds lane flashes.
void CNewNote::DrawLanePanel(uint8_t)
{
    INoteContext& room = Context();
    const int view = room.NoteView();
    if (view == 1 && ReadClock() - m_scrollStamp >= 30) {
        // The tilted panel's two background bands scroll with the song's speed.
        m_scrollStamp = ReadClock();
        // A tempo of 120 at speed 2 gives 240, which moves the bands by 3 pixels in opposite
        // directions. The cast drops fractions, so 200 gives 2.5 and moves them by 2. Each band
        // jumps to the other end on reaching 0 or 600.
        const float d = m_header.StartTempo() * m_scrollSpeed;
        m_scrollBottom[0] += static_cast<int>(d * -0.0125f);
        if (m_scrollBottom[0] <= 0)
            m_scrollBottom[0] = 600;
        m_scrollBottom[1] += static_cast<int>(d * 0.0125f);
        if (m_scrollBottom[1] >= 600)
            m_scrollBottom[1] = 0;
    }
    if (room.GameMode() == 5) {
        DrawItemBattlePanel();
        return;
    }
    const uint8_t keyStyle = room.KeyStyle();
    const uint32_t colour = PanelColour();
    // Source rectangle of a whole picture, left empty when there is no texture manager to ask for
    // its size.
    auto whole = [](uint32_t pic, SRectI& r) {
        r = {0, 0, 0, 0};
        if (CTextureMgr* mgr = CTextureMgr::Get())
            r = {0, 0, static_cast<int32_t>(mgr->GetWidth(pic)), static_cast<int32_t>(mgr->GetHeight(pic))};
    };
    if (keyStyle == 3) {
        if (!m_moveUpReady)
            return;
        SRectI r;
        const uint32_t board = GetPicture("MoveUp_1\\notes_board.png");
        whole(board, r);
        // Takes the room's transparency directly, so this board does not follow the pulse of
        // PanelColour.
        m_drawElement->DrawPic(275, 339, board, &r, (static_cast<uint32_t>(room.Transparence() & 0xFF) << 24) | 0xFFFFFF);
        const uint32_t anim = NoteTexture(160 + m_animPhase);
        whole(anim, r);
        m_drawElement->DrawPic(275, 328, anim, &r, 0xFFFFFFFFu);
        for (int i = 0; i < 6; ++i) {
            if (!m_pressed[i])
                continue;
            const uint32_t key = GetPicture(i == 1 || i == 4 ? "MoveUp_1\\KeyDown1.png" : "MoveUp_1\\KeyDown0.png");
            whole(key, r);
            m_drawElement->DrawPic(278.0f + 35 * i, 347, key, &r, 0xFFFFFFFFu);
        }
        return;
    }
    if (keyStyle == 4) {
        plat::math::Matrix turn, move;
        plat::math::MatrixRotationZ(&turn, -1.5707964f);
        plat::math::MatrixTranslation(&move, -20, 500, 0);
        // The turn acts first, then the move: a point (x, y) lands at (y - 20, 500 - x), which
        // lays the tall board on its side. DrawNoteSprite uses the same pair of matrices, so a
        // change here must be made there too or the notes leave the board.
        const plat::math::Matrix m = turn * move;
        m_drawElement->m_stretch = 1;
        const SRectI r{0, 0, 100, 900};
        const uint32_t c = (static_cast<uint32_t>(room.Transparence() & 0xFF) << 24) | 0xFFFFFF;
        const uint32_t corners[4] = {c, c, c, c};
        m_drawElement->DrawPicEx2(static_cast<float>(m_panelX), 69,
                                  GetPicture(m_altDrumBoard ? "notes_board_drum1.png" : "notes_board_drum.png"), &r,
                                  corners, &m);
        return;
    }
    const SRectI board{0, 0, 315, 600};
    if (keyStyle == 5 || keyStyle == 6) {
        if (view == 1) {
            DrawTiltedPanel(8);
            return;
        }
        const char* name = view == 2 ? (keyStyle == 5 ? "notes_board6_down.png" : "notes_board7.png") : "notes_board6.png";
        m_drawElement->DrawPic(static_cast<float>(m_panelX), 0, GetPicture(name), &board, colour);
        ExpireHitFlashes();
        return;
    }
    bool applies = false;
    const bool inside = InBonusWindow(applies);
    if (view == 1) {
        if (room.SpecialMode() == 1 || room.SpecialMode() == 3) {
            DrawTiltedPanel(15);
            return;
        }
        if (applies && inside) {
            PlayBonusSoundOnce();
            DrawTiltedPanel(1);
            SetBonus(1);
            return;
        }
        // Rooms without a bonus window leave the flag as it is.
        if (applies)
            SetBonus(0);
        DrawTiltedPanel(1);
        return;
    }
    if (view != 0 && view != 2)
        return;
    // Steps the new-lean panels before the board is chosen, so the boards and flashes below are
    // drawn from this frame's state.
    StepNewLeanPanels();
    const bool down = view == 2;
    const uint8_t special = room.SpecialMode();
    const char* name = down ? "notes_board7.png" : "notes_board1.png";
    if (special == 1 || special == 3) {
        name = down ? "notes_board_degree_down.png" : "notes_board_degree_up.png";
    } else if (special == 2) {
        name = down ? "notes_board_hunt_down.png" : "notes_board_hunt.png";
    } else if (special == 4 && keyStyle == 7) {
        name = nullptr; // the three new-lean panels
    } else if (applies) {
        // The window applies only when the special mode is 0, so the special boards tested above
        // can never hide it.
        if (inside) {
            PlayBonusSoundOnce();
            m_drawElement->DrawPic(static_cast<float>(m_panelX), 0, GetPicture(name), &board, colour);
            SetBonus(1);
            return;
        }
        SetBonus(0);
    }
    if (name) {
        m_drawElement->DrawPic(static_cast<float>(m_panelX), 0, GetPicture(name), &board, colour);
    } else {
        const uint32_t corners[4] = {colour, colour, colour, colour};
        DrawNewLeanBoards(0, board, corners, false);
    }
    // Drawing comes before expiry, so a flash set since the last frame is seen at least once, even
    // after a frame longer than its lifetime.
    DrawLaneFlashes(view, nullptr);
    ExpireHitFlashes();
}
