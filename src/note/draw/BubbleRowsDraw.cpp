// The gem battle's bubble rows drawn over lanes 0..3: garbage bubbles fall one pixel a
// millisecond to their places, shots fly up the row and, when they arrive, sound by their grade,
// pop themselves and every marked bubble, and start the score pop-up; pops show 13 frames of
// 50 ms and are then freed. Beside the panel a small copy of the opponent's rows with the name.
#include <algorithm>
#include <cstring>

#include "2DControl/batch/2DElement.h"
#include "note/draw/JudgeEffects.h"
#include "note/engine/NewNote.h"
#include "note/engine/NoteContext.h"
#include "note/engine/NoteFeedback.h"
#include "note/draw/PictureRect.h"
#include "platform/clock/LocalTime.h"
#include "platform/math/Matrix.h"
#include "system/render/FontMgr.h"
#include "system/render/RenderSysD3D.h"

using Ctl2D::SRectI;
using note::ListEntry;
using note::WholePictureRect;

namespace {
constexpr uint32_t kBlendOne = 1, kBlendSrcAlpha = 4, kBlendInvSrcAlpha = 5;
// 650 / 50 gives pop frames 0 to 12.
constexpr uint32_t kPopMs = 650, kPopFrameMs = 50;
constexpr int kPlaceStep = 57, kBottomPlace = 516;

void Blend(uint32_t source, uint32_t destination)
{
    if (CRenderSysD3D* rs = CRenderSysD3D::Get())
        rs->SetBlendMode(source, destination);
}

// The background's fade: transparent at the top of the screen, 80 % at row 600.
uint32_t FadeAlpha(int v)
{
    // Clamping keeps the result within 0..204, so it fits the alpha byte it is shifted into. For
    // 300: 300 * 255 / 600 = 127, then 127 * 80 / 100 = 101.
    const int clamped = std::min(std::max(v, 0), 600);
    return static_cast<uint32_t>(clamped * 255 / 600 * 80 / 100);
}

// Sizes up to 3 give 0, 4 and 5 give 1, 6 and more give 2.
int PopupKind(int size) { return size <= 3 ? 0 : size <= 5 ? 1 : 2; }
} // namespace

// Replaces the flags instead of adding to them: without its shot and mark flags the bubble can
// neither arrive nor be popped a second time. GRADE3 survives because it selects the pop pictures
// drawn later.
void CNewNote::PopBubble(SBubble& b, uint32_t now)
{
    b.flags = BUBBLE_POPPING | (b.flags & BUBBLE_GRADE3);
    b.popTime = now;
}

// Moves and draws in one pass, so each call advances the fall by the frame time. For each bubble
// the order is fall, removal of a finished pop, shot and arrival, then pop or resting picture; an
// arriving shot therefore shows its first pop frame in the same call.
void CNewNote::DrawBubbleRows()
{
    ILocalTime* clock = LocalClock();
    if (clock) {
        // Wraps after 24, giving the 25 pictures each colour has; the glow below wraps after 6,
        // giving 7. DrawOpponentBubbles uses m_bubbleFrame too, so both boards animate in step.
        if (clock->IsElapsed(&m_bubbleFrameTime, 200, true))
            m_bubbleFrame = m_bubbleFrame >= 24 ? 0 : m_bubbleFrame + 1;
        if (clock->IsElapsed(&m_glowTime, 100, true))
            m_glowFrame = m_glowFrame >= 6 ? 0 : m_glowFrame + 1;
    }
    // Without a clock nothing falls.
    const int d = clock ? static_cast<int>(clock->GetFrameTime()) : 0;
    const uint32_t now = ReadClock();
    const SRectI backRect = WholePictureRect(m_bubbleBack);
    INoteContext& room = Context();
    const int view = room.NoteView();
    const float baseX = room.NotePanelCentred() && view != 1 ? 243.0f : 0.0f;
    const int p = m_animPhase;
    Ctl2D::C2DElement& e = *m_drawElement;
    auto drawWhole = [&](uint32_t pic, float x, float y) {
        const SRectI r = WholePictureRect(pic);
        e.DrawPic(x, y, pic, &r, 0xFFFFFFFFu);
    };
    for (int row = 0; row < 4; ++row) {
        const float X = baseX + 69.0f * static_cast<float>(row);
        BubbleList& list = m_bubbleAnims[row];
        int k = 0;
        for (auto it = list.begin(); it != list.end(); ++k) {
            SBubble& b = **it;
            // The place depends on the position in the list: 516 for the first bubble, 459 for the
            // second, 402 for the third. When one is erased, those behind it get a larger cap and
            // fall on from where they are.
            const int cap = kBottomPlace - kPlaceStep * k;
            int y = b.drop + d;
            if (y >= cap)
                y = cap;
            b.drop = y;
            // Tested before drawing, so the pop frame computed further down never exceeds 12.
            if ((b.flags & BUBBLE_POPPING) && now - b.popTime >= kPopMs) {
                it = list.erase(it); // the place of the freed record still counts this frame
                continue;
            }
            // Views other than 0 are mirrored: the first place, 516, is drawn at 546 - 516 = 30.
            // The movement itself stays in unmirrored rows.
            const float Y = static_cast<float>(view == 0 ? y : 546 - y);
            if (b.flags & (BUBBLE_WILD_SHOT | BUBBLE_SHOT)) {
                const bool wild = (b.flags & BUBBLE_WILD_SHOT) != 0;
                if (b.colour >= 1 && b.colour <= 4) {
                    // Colour 1 starts at picture 88 and colour 4 at 84 + 16 = 100, the same start
                    // as the wild shot.
                    const uint32_t shot = ListEntry(m_bubblePics, wild ? 100 + p : 84 + 4 * b.colour + p);
                    const SRectI shotRect = WholePictureRect(shot);
                    e.DrawPic(X - 1, Y - 13, shot, &shotRect, 0xFFFFFFFFu);
                    // The glow is added to what is behind it; the normal blend has to come back
                    // before the next picture is drawn.
                    Blend(kBlendSrcAlpha, kBlendOne);
                    e.DrawPic(X - 15, Y - 37, ListEntry(m_bubblePics, (wild ? 195 : 188) + m_glowFrame), &shotRect,
                              0xFFFFFFFFu);
                    Blend(kBlendSrcAlpha, kBlendInvSrcAlpha);
                }
                // Equality is enough because y was cut to cap above. The grades are tested from
                // the highest down, so one sound plays, and this must precede PopBubble, which
                // drops grades 1 and 2.
                if (y == cap) { // arrived
                    if (b.flags & BUBBLE_GRADE3)
                        NotePlayEffect(266);
                    else if (b.flags & BUBBLE_GRADE2)
                        NotePlayEffect(265);
                    else if (b.flags & BUBBLE_GRADE1)
                        NotePlayEffect(264);
                    PopBubble(b, now);
                    if (b.popSize >= 2) {
                        const uint32_t notes = m_header.NoteCount(static_cast<int>(m_level));
                        // The value about doubles with each bubble and grows with the chart's note
                        // count. For popSize 4 and 800 notes: (8 - 1) * (8000 / 400) * 5 = 700.
                        // The division truncates, so fewer than 40 notes give 0.
                        const uint32_t value = ((1u << (b.popSize - 1)) - 1u) * (notes * 10u / 400u) * 5u;
                        m_effects->StartGemScorePopup(PopupKind(b.popSize), 30, value);
                    }
                    // Reaches into all four lanes but changes only flags and times, never the
                    // lists, so the iterator of the outer loop stays valid. Marked bubbles in
                    // lanes already drawn show their pop from the next call on.
                    for (BubbleList& other : m_bubbleAnims)
                        for (auto& marked : other)
                            if (marked->flags & BUBBLE_MARKED)
                                PopBubble(*marked, now);
                }
            }
            if (b.flags & BUBBLE_POPPING) {
                Blend(kBlendSrcAlpha, kBlendOne);
                // Frame 0 to 12. Each colour's pop pictures start 14 apart: colour 1 at 104,
                // colour 2 at 118.
                const int f = static_cast<int>((now - b.popTime) / kPopFrameMs);
                if (b.colour >= 1 && b.colour <= 4) {
                    if (b.flags & BUBBLE_GRADE3)
                        drawWhole(ListEntry(m_bubblePics, 146 + f), X - 79, Y - 101);
                    else
                        drawWhole(ListEntry(m_bubblePics, 90 + 14 * b.colour + f), X - 15, Y - 37);
                }
                Blend(kBlendSrcAlpha, kBlendInvSrcAlpha);
            } else if (!(b.flags & (BUBBLE_WILD_SHOT | BUBBLE_SHOT))) {
                // The fade follows the unmirrored row in every view. At y = 300 the top corners
                // get alpha 101 and the bottom ones, at 354, get 120.
                const uint32_t top = FadeAlpha(y) << 24 | 0xFFFFFFu, bottom = FadeAlpha(y + 54) << 24 | 0xFFFFFFu;
                const uint32_t corners[4] = {top, top, bottom, bottom};
                e.DrawPicEx(X + 22, Y, m_bubbleBack, &backRect, corners);
                if (b.colour >= 1 && b.colour <= 3) {
                    // Colours 1 to 3 use pictures 0..24, 25..49 and 50..74 while the game runs,
                    // and the single pictures 75, 76 and 77 once it is over.
                    const int pic = m_bubblesOver ? 74 + b.colour : 25 * (b.colour - 1) + m_bubbleFrame;
                    e.DrawPic(X + 22, Y, ListEntry(m_bubblePics, pic), &backRect, 0xFFFFFFFFu);
                }
            }
            ++it;
        }
    }
}

// Draws from the colour queues alone, so the opponent's bubbles appear at their final places
// without falling, shots or pops.
void CNewNote::DrawOpponentBubbles()
{
    INoteContext& room = Context();
    const int view = room.NoteView();
    const bool centred = room.NotePanelCentred();
    const float tx = view == 1 ? 100.0f : centred ? 143.0f : 310.0f;
    const float ty = view == 0 ? 70.0f : 400.0f;
    plat::math::Matrix scale, move;
    plat::math::MatrixScaling(&scale, 0.3f, 0.3f, 0.3f);
    plat::math::MatrixTranslation(&move, tx, ty, 0);
    const plat::math::Matrix m = scale * move;
    static const uint32_t kWhite[4] = {0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu};
    const uint32_t board = GetPicture("notes_board1.png");
    // Positions stay in the units of the full-size panel, with the same lane and place steps as
    // the player's own rows; m shrinks them to 0.3 and moves them beside the panel.
    Ctl2D::DrawPicStrips(board, WholePictureRect(board), 0, 0, 1, kWhite, &m);
    const SRectI backRect = WholePictureRect(m_bubbleBack);
    for (int row = 0; row < 4; ++row) {
        const std::vector<uint8_t>& colours = m_colourQueues[row];
        for (size_t i = 0; i < colours.size(); ++i) {
            const int c = colours[i];
            // A skipped colour still uses up its index, so it leaves a gap and the bubbles after
            // it keep their places.
            if (c < 1 || c > 3)
                continue;
            const uint32_t pic = ListEntry(m_bubblePics, m_opponentOver ? 74 + c : 25 * (c - 1) + m_bubbleFrame);
            Ctl2D::DrawPicStrips(pic, backRect, 69.0f * static_cast<float>(row) + 22,
                                 static_cast<float>(kBottomPlace - kPlaceStep * static_cast<int>(i)), 1, kWhite, &m);
        }
    }
    // Without fonts only the name is left out; the board is already drawn.
    CFontMgr* fonts = CFontMgr::Get();
    if (!fonts)
        return;
    // The font is looked up once and kept. While the lookup gives 0, the default font is used and
    // the next call tries again.
    if (!m_nameFont)
        m_nameFont = fonts->GetFont("SimSun", 0, 12, 700, false);
    const uint32_t font = m_nameFont ? m_nameFont : fonts->GetDefaultFont();
    plat::gfx::Rect r;
    const int left = view == 1 ? 100 : centred ? 143 : 310;
    // The 20-pixel name box ends exactly where the board begins: 50 + 20 = 70, or 380 + 20 = 400.
    const int top = view == 0 ? 50 : 380;
    r.left = left;
    r.top = top;
    r.right = left + 90;
    r.bottom = top + 20;
    fonts->DrawText(font, m_opponent.c_str(), static_cast<int32_t>(m_opponent.size()), &r, 37, 0xFFFFFFFFu,
                    0xFF000000u, 3);
}
