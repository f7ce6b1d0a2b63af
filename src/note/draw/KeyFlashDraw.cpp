// The key pictures at the judge line: each lane's idle picture blinks every 300 ms, and a
// pressed lane plays five flash frames of 50 ms each. Positions follow the key style, the note
// view and the centred panel; item waves and squeezes move them in the item rooms.
#include "2DControl/batch/2DElement.h"
#include "note/engine/ItemDistortion.h"
#include "note/engine/NewNote.h"
#include "note/engine/NoteContext.h"
#include "note/draw/PictureRect.h"
#include "platform/math/Matrix.h"
#include "system/render/TextureMgr.h"

using Ctl2D::SRectI;

using note::ListEntry;
using note::WholePictureRect;

namespace {

// A flash of five frames therefore takes at least 250 ms. The steps are taken only when a lane is
// drawn, one frame at a time, so a slow screen stretches a flash and skips no frame.
constexpr uint32_t kFlashFrameMs = 50, kIdleMs = 300;
enum EKeyDistortion { KEY_PLAIN, KEY_WAVE, KEY_SQUEEZE };

} // namespace

// Turns the held state into flash starts. m_heldLast remembers that a press was already seen, so a
// key kept down starts one flash and must be released before it can start another. Only a value of
// exactly 1 in m_held counts as down.
void CNewNote::UpdatePressEdges()
{
    for (int lane = 0; lane < chart::kLanes; ++lane) {
        if (m_held[lane] == 1) {
            if (m_heldLast[lane] == 0) {
                // Key style 4 has one picture for the whole board, so a press in any lane goes to
                // entry 0, the one that style draws and steps.
                m_keyFlash[m_keyStyle == 4 ? 0 : lane].flashing = 1;
                m_heldLast[lane] = 1;
            }
        } else {
            m_heldLast[lane] = 0;
        }
    }
}

void CNewNote::DrawKeyPicture(float x, float y, uint32_t texture, int distortion, float waveExtra)
{
    const SRectI r = WholePictureRect(texture);
    const uint32_t t = ReadClock() - m_itemStart;
    const uint32_t white[4] = {0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu};
    if (distortion == KEY_WAVE) {
        const plat::math::Matrix m = note::ItemWaveMatrix(t, waveExtra);
        Ctl2D::DrawPicStrips(texture, r, x, y, 1, white, &m);
    } else if (distortion == KEY_SQUEEZE) {
        const float s = note::ItemSqueezeScale(t);
        // The scale centre is the middle of the picture across and row 300 down, half of the
        // 600-row screen, so the picture shrinks towards its own column and not towards a corner.
        const plat::math::Matrix m = note::ScaleAboutPoint(s, s, s, x + static_cast<float>(r.right) / 2, 300);
        Ctl2D::DrawPicStrips(texture, r, x, y, 1, white, &m);
    } else {
        m_drawElement->DrawPic(x, y, texture, &r, 0xFFFFFFFFu);
    }
}

// One lane by the common rules: the flash frame or the idle picture, then their time steps.
void CNewNote::DrawKeyLane(int lane, float x, float y, int keyStyle, bool distort)
{
    // Both lists are laid out lane after lane, five flash frames or two idle pictures each. Lane 3
    // at flash frame 2 takes entry 5 * 3 + 2 = 17, and its idle pictures are entries 6 and 7.
    SKeyFlash& k = m_keyFlash[lane];
    const std::vector<uint32_t>& idle = m_currentLists[LIST_IDLE_KEYS];
    const std::vector<uint32_t>& flash = m_currentLists[LIST_KEY_FLASHES];
    int distortion = KEY_PLAIN;
    // A start time of 0 means that no item is running. Key style 2 reacts to kind 3 alone, while
    // the other styles also wave for 101 and 107 and squeeze for 105.
    if (distort && m_itemStart != 0) {
        const uint8_t kind = m_itemKind;
        if (keyStyle == 2)
            distortion = kind == 3 ? KEY_WAVE : KEY_PLAIN;
        else if (kind == 3 || kind == 101 || kind == 107)
            distortion = KEY_WAVE;
        else if (kind == 105)
            distortion = KEY_SQUEEZE;
    }
    // The picture is drawn before the time step, so a new flash shows its current frame at least
    // once even if the step is already due.
    if (k.flashing)
        DrawKeyPicture(x, y, ListEntry(flash, 5 * lane + k.frame), distortion, 10);
    else
        DrawKeyPicture(x, y, ListEntry(idle, m_idleIndex + 2 * lane), distortion, m_centred ? 0.0f : 10.0f);
    StepKeyLane(lane);
}

// The time steps after a lane is drawn: the flash frame every 50 ms (ending at frame 0, or in
// plimo rooms once the key is up), else the shared idle blink every 300 ms.
void CNewNote::StepKeyLane(int lane)
{
    SKeyFlash& k = m_keyFlash[lane];
    const uint32_t now = ReadClock();
    if (k.flashing) {
        if (now - k.stamp >= kFlashFrameMs) {
            k.stamp = now;
            k.frame = (k.frame + 1) % 5;
            // Outside plimo rooms the flash plays once and stops on its return to frame 0, even if
            // the key is still down. With plimo value 2 it loops while the key is held.
            if (Context().PlimoValue() == 2 ? m_held[lane] == 0 : k.frame == 0)
                k.flashing = 0;
        }
    } else if (now - m_idleStamp >= kIdleMs) {
        // The stamp and index serve all lanes. The first idle lane to find the time up flips them,
        // and the new stamp keeps the lanes after it from flipping them back in the same pass.
        m_idleStamp = now;
        m_idleIndex = 1 - m_idleIndex;
    }
}

// The plimo test comes first and overrides the key style. After it, each style either draws and
// returns or reaches the shared four-lane code at the end.
void CNewNote::DrawKeyFlashes()
{
    INoteContext& room = Context();
    const int view = room.NoteView();
    const std::vector<uint32_t>& idle = m_currentLists[LIST_IDLE_KEYS];
    const std::vector<uint32_t>& flash = m_currentLists[LIST_KEY_FLASHES];
    const SRectI first = WholePictureRect(ListEntry(idle, 0));
    // Taking the height from a fixed row sets the lower edge: a picture 40 rows high drawn at 119
    // - 40 = 79 ends at row 119.
    const float h0 = static_cast<float>(first.bottom);
    const float judgeY = static_cast<float>(m_judgeLineOffset);
    const uint32_t now = ReadClock();

    if (room.PlimoValue() == 2) {
        static const float kPlimoX[chart::kLanes] = {6, 36, 47, 86, 117, 146, 157};
        for (int i = 0; i < chart::kLanes; ++i)
            DrawKeyLane(i, kPlimoX[i], judgeY, m_keyStyle, false);
        return;
    }
    switch (m_keyStyle) {
    case 1:
        return;
    case 3: {
        if (!m_moveUpLine)
            return;
        const uint32_t line = GetPicture("MoveUp_1\\MoveUpJudgeLine.png");
        SRectI r = WholePictureRect(line);
        // The picture starts 50 rows below the moving line and is cut so that its lower edge stays
        // at row 557. With the line at 100 it starts at 150 and keeps 407 rows.
        r.bottom = static_cast<int32_t>(507 - m_moveUpLineY);
        m_drawElement->DrawPic(275, m_moveUpLineY + 50, line, &r, 0xFFFFFFFFu);
        const uint32_t key = ListEntry(idle, m_idleIndex + 17);
        const SRectI kr = WholePictureRect(key);
        m_drawElement->DrawPic(275, m_moveUpLineY, key, &kr, 0xFFFFFFFFu);
        // This style cycles through three pictures, entries 17 to 19, so it steps the index
        // itself; StepKeyLane only swaps between two.
        if (now - m_idleStamp >= kIdleMs) {
            m_idleStamp = now;
            m_idleIndex = (m_idleIndex + 1) % 3;
        }
        return;
    }
    case 4: {
        plat::math::Matrix turn, move;
        plat::math::MatrixRotationZ(&turn, -1.5707964f);
        plat::math::MatrixTranslation(&move, -20, 500, 0);
        // The quarter turn is applied first and the shift second. In the other order the shift
        // would be turned as well and the board would land elsewhere.
        const plat::math::Matrix m = turn * move;
        const uint32_t white[4] = {0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu};
        SKeyFlash& k = m_keyFlash[0];
        // The alternate board uses the second group of each list: flash entries 5 to 9 and idle
        // entries 2 and 3.
        const int alt = m_altDrumBoard ? 1 : 0;
        const uint32_t pic = k.flashing ? ListEntry(flash, 5 * alt + k.frame) : ListEntry(idle, m_idleIndex + 2 * alt);
        const SRectI r = WholePictureRect(pic);
        m_drawElement->DrawPicEx2(-51, 169 - h0, pic, &r, white, &m);
        StepKeyLane(0);
        return;
    }
    case 5:
    case 6: {
        const float x0 = view == 1 ? -13.0f : m_centred ? 230.0f : -13.0f;
        const float y = view == 0 ? 111 - h0 : judgeY;
        for (int i = 0; i < 6; ++i)
            DrawKeyLane(i, x0 + 46.0f * static_cast<float>(i), y, m_keyStyle, false);
        return;
    }
    case 7: {
        if (view < 0 || view > 2)
            return;
        const float x0 = view == 1 ? -1.0f : 242.0f;
        const float y = view == 0 ? 119 - h0 : view == 1 ? 484.0f : judgeY;
        const SPanelMove& p = m_panel;
        for (int i = 0; i < 4; ++i) {
            const float x = x0 + 69.0f * static_cast<float>(i);
            if (!p.running || p.stage != 1) {
                DrawKeyLane(i, x, y, 7, false);
                continue;
            }
            // During this stage the other views draw no key picture, but StepKeyLane below still
            // runs, so flash and blink times go on.
            if (view == 1) {
                // The squeezed centre panel: the idle picture, stretched sideways with it.
                const uint32_t pic = ListEntry(idle, m_idleIndex + 2 * i);
                const SRectI r = WholePictureRect(pic);
                plat::math::Matrix m;
                plat::math::MatrixScaling(&m, 1 + p.k, 1, 1);
                const uint32_t white[4] = {0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu};
                Ctl2D::DrawPicStrips(pic, r, x + (p.centreX - p.k * 180), y, 1, white, &m);
            }
            StepKeyLane(i);
        }
        return;
    }
    default:
        break;
    }
    // Key styles 0 and 2 (and any other four-lane style).
    float x0, y;
    // Style 2 places its keys by the centred flag alone, whatever the view. The others need a view
    // from 0 to 2, and view 1 keeps them at the left even when centred.
    if (m_keyStyle == 2) {
        x0 = m_centred ? 242.0f : -1.0f;
        y = 119 - h0;
    } else {
        if (view < 0 || view > 2)
            return;
        x0 = view == 1 ? -1.0f : m_centred ? 242.0f : -1.0f;
        y = view == 0 ? 119 - h0 : judgeY;
    }
    const bool distort = m_keyStyle == 0 || m_keyStyle == 2;
    for (int i = 0; i < 4; ++i)
        DrawKeyLane(i, x0 + 69.0f * static_cast<float>(i), y, m_keyStyle, distort);
}
