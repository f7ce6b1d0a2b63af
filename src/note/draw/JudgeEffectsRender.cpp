// Drawing of the effect layer: the item battle's covers and curtain, every running slot (hit
// sparks additive, words zoomed and faded, under the tilted camera where the panel is tilted),
// the sliding banner, the combo counter and the icons.
#include <cmath>

#include "2DControl/batch/2DElement.h"
#include "note/engine/ItemDistortion.h"
#include "note/draw/JudgeEffects.h"
#include "note/engine/NoteContext.h"
#include "platform/math/Matrix.h"
#include "system/render/RenderSysD3D.h"
#include "system/render/RenderSysMap.h"
#include "system/render/TextureMgr.h"

using Ctl2D::SRectI;

namespace {

// Slots from SLOT_COVER on are skipped inside the loop, but its last passes still matter: they put
// the screen camera and a known blend mode in place for what is drawn after it.
constexpr int kSlotLoopEnd = 168;

// Indexed by a slot's frame; frames past the tables take their last entry.
uint32_t FrameColour(int frame)
{
    // Fades in by alpha: 0x66, 0x7F, 0xB2, 0xCC, then opaque from frame 14. Slots that are not
    // words use the entry of frame 8 throughout, a steady 0xCC.
    if (frame < 3)
        return 0x66FFFFFFu;
    if (frame < 5)
        return 0x7FFFFFFFu;
    if (frame < 7)
        return 0xB2FFFFFFu;
    return frame < 14 ? 0xCCFFFFFFu : 0xFFFFFFFFu;
}

float FrameZoom(int frame)
{
    // Starts at double size, shrinks to 1 by frame 6, swells to 1.1 at frame 8 and settles at 1
    // from frame 12.
    static const float kZoom[12] = {2.0f, 2.0f, 1.6f, 1.6f, 1.4f, 1.4f, 1.0f, 1.0f, 1.1f, 1.1f, 1.05f, 1.05f};
    return frame >= 0 && frame < 12 ? kZoom[frame] : 1.0f;
}

void Size(uint32_t pic, float& w, float& h)
{
    // Both sizes stay 0 when there is no texture manager.
    w = h = 0;
    if (CTextureMgr* mgr = CTextureMgr::Get()) {
        w = static_cast<float>(mgr->GetWidth(pic));
        h = static_cast<float>(mgr->GetHeight(pic));
    }
}

void SetJudgeBlend(uint32_t source, uint32_t destination)
{
    if (CRenderSysD3D* rs = CRenderSysD3D::Get())
        rs->SetBlendMode(source, destination);
}

} // namespace

void CJudgeEffects::StartCoverSprite(float x, float y, int interval, int i)
{
    if (i < 0 || i > 4)
        return;
    // One looping frame: the slot runs until stopped, and each interval only gives it a new place
    // and scale. Render picks the picture by sprite number, not by frame.
    StartSlot(SLOT_COVER + i, x, y, 4, 1, interval, 0, 1);
    // Update overwrites the slot's own x and y with jittered values, so the starting point is kept
    // apart.
    SetCoverBase(i, x, y);
}

void CJudgeEffects::StartCurtainSprite(float x, float y, int interval, int i)
{
    if (i < 0 || i > 14)
        return;
    // Looping with a single frame keeps the sprite active until StopCurtainSprites; which of the
    // fifteen is seen depends on m_curtainStep.
    StartSlot(SLOT_CURTAIN + i, x, y, 5, 1, interval, 0, 1);
    m_curtainBase[i][0] = x;
    m_curtainBase[i][1] = y;
    m_curtainScale[i] = 1.5f;
}

void CJudgeEffects::StopCoverSprites()
{
    for (int i = SLOT_COVER; i < SLOT_COVER + 5; ++i)
        StopSlot(i);
}

void CJudgeEffects::StopCurtainSprites()
{
    for (int i = SLOT_CURTAIN; i < SLOT_CURTAIN + 15; ++i)
        StopSlot(i);
}

// The picture through the layer's element, scaled about (cx, cy).
void CJudgeEffects::DrawScaled(uint32_t pic, float x, float y, uint32_t colour, float scale, float cx, float cy)
{
    Ctl2D::C2DElement& e = *m_element;
    // The element is shared and keeps its scale between draws, so scale and centre are set anew
    // each time, before UpdateTransform.
    e.m_scaleX = e.m_scaleY = scale;
    e.m_scaleCentreX = cx;
    e.m_scaleCentreY = cy;
    e.UpdateTransform();
    float w, h;
    Size(pic, w, h);
    const SRectI r{0, 0, static_cast<int32_t>(w), static_cast<int32_t>(h)};
    e.DrawPic(x, y, pic, &r, colour);
}

// Draws one slot centred on its position and returns false when there is no picture for it. With
// an item effect running it leaves early through DrawPicStrips, so the drum and plimo placement
// further down does not apply then.
bool CJudgeEffects::DrawSlot(int j, int kind, uint32_t start)
{
    const SSlot& s = m_slots[j];
    const uint8_t keyStyle = m_room.keyStyle;
    const std::vector<uint32_t>& list = m_lists[s.list < 0 || s.list >= kLists ? 0 : s.list];
    int index = s.frame;
    // Key styles 3 and 4 have no pictures per variant. For the others, variant 2 with stride 4 at
    // frame 1 gives picture 9. The signed cast turns variant 255 into -1, whose index falls below
    // 0 and is refused by the next test.
    if (keyStyle != 3 && keyStyle != 4)
        index += static_cast<int>(static_cast<int8_t>(s.variant)) * s.stride;
    if (index < 0 || static_cast<size_t>(index) >= list.size())
        return false; // an image set with fewer pictures than the slot reaches draws nothing
    const uint32_t pic = list[static_cast<size_t>(index)];
    float w, h;
    Size(pic, w, h);
    const bool drumDouble = keyStyle == 4 && (s.list == 2 || s.list == 13);
    // Doubled before the corner is worked out, so the larger picture keeps its centre.
    if (drumDouble) {
        w *= 2;
        h *= 2;
    }
    const bool word = j >= SLOT_WORD && j < SLOT_WORD + 4;
    // A word goes from 1.6 at frame 0 to 0.8 at frame 6 and rests at 0.8.
    const float scale = word ? FrameZoom(s.frame) * 0.8f : 1.0f;
    const uint32_t colour = word ? FrameColour(s.frame) : FrameColour(8);
    // Compares the whole options word, so the lift applies only when no other option is set. The
    // shift 135 + lift is then -45 instead of 135.
    const float lift = m_room.noteOptions == 0x1000000u ? -180.0f : 0.0f;
    float cy = s.y;
    if (word && keyStyle == 6)
        cy += 135 + lift;
    Ctl2D::C2DElement& e = *m_element;
    e.m_scaleX = e.m_scaleY = scale;
    e.m_scaleCentreX = s.x;
    e.m_scaleCentreY = cy;
    e.UpdateTransform();
    const float x = s.x - w / 2, y = s.y - h / 2;
    const uint32_t corners[4] = {colour, colour, colour, colour};
    const SRectI r{0, 0, static_cast<int32_t>(w), static_cast<int32_t>(h)};
    // A start of 0 means no item effect. Kinds 3 and 101 wave; 12 and 105 squeeze about the slot's
    // own x and height 300.
    if (start != 0) {
        const uint32_t t = Now() - start;
        if (kind == 3 || kind == 101) {
            const plat::math::Matrix m = note::ItemWaveMatrix(t, 10);
            Ctl2D::DrawPicStrips(pic, r, x, y, 1, corners, &m);
            return true;
        }
        if (kind == 12 || kind == 105) {
            const float z = note::ItemSqueezeScale(t);
            const plat::math::Matrix m = note::ScaleAboutPoint(z, z, z, s.x, 300);
            Ctl2D::DrawPicStrips(pic, r, x, y, 1, corners, &m);
            return true;
        }
    }
    if (keyStyle == 4) {
        // Switched on only for the doubled drum sparks and put back to 0 after the draw, because
        // later draws use the same element.
        e.m_stretch = drumDouble ? 1 : 0;
        if (drumDouble) {
            plat::math::Matrix turn, move;
            // A quarter turn, -pi/2, joined with a shift of (-20, 500).
            plat::math::MatrixRotationZ(&turn, -1.5707964f);
            plat::math::MatrixTranslation(&move, -20, 500, 0);
            const plat::math::Matrix m = turn * move;
            e.DrawPicEx2(x, y, pic, &r, corners, &m);
            e.m_stretch = 0;
            return true;
        }
    }
    float py = y;
    // Plimo panels move hit sparks up 30, releases down 8, and words by the same 135 + lift used
    // for the scale centre above.
    if (m_room.plimo) {
        if (s.list == 2)
            py = y - 30;
        else if (s.list == 13)
            py = y + 8;
        else if (word)
            py = y + 135 + lift;
    }
    e.DrawPic(x, py, pic, &r, colour);
    return true;
}

void CJudgeEffects::DrawBanner()
{
    // If both banners run, the first one is drawn; the step counter is common to both.
    const SSlot* b = m_slots[SLOT_BANNER].active ? &m_slots[SLOT_BANNER]
                     : m_slots[SLOT_BANNER2].active ? &m_slots[SLOT_BANNER2]
                                                    : nullptr;
    if (!b)
        return;
    const std::vector<uint32_t>& list = m_lists[b->list < 0 || b->list >= kLists ? 0 : b->list];
    if (b->frame < 0 || static_cast<size_t>(b->frame) >= list.size())
        return;
    const uint32_t pic = list[static_cast<size_t>(b->frame)];
    float w, h;
    Size(pic, w, h);
    // Slides in from the left in 30ths of (w + 800), rests 20 steps at the centre, slides on.
    const int step = static_cast<int>((w + 800) / 30);
    // Steps needed to bring the picture's centre to x = 400. For w = 400, step is 40 and hold 15:
    // after 15 steps p is 600 and the left edge 200. It rests through step 35, then moves on 14
    // more steps to a left edge of 760.
    const int hold = step > 0 ? static_cast<int>((w / 2 + 400) / static_cast<float>(step)) : 0;
    int p = 0;
    for (int k = 0; k < m_bannerStep && k < 49; ++k)
        if (k < hold || k >= hold + 20)
            p += step;
    DrawScaled(pic, static_cast<float>(p) - w, 300 - h / 2, 0xFFFFFFFFu, 1, 0, 0);
}

void CJudgeEffects::DrawGemScorePopup()
{
    int kind = 0;
    while (kind < 3 && !m_slots[SLOT_GEM_POPUP + 2 * kind].active)
        ++kind;
    if (kind == 3)
        return;
    const SSlot& s = m_slots[SLOT_GEM_POPUP + 2 * kind];
    const bool centred = m_room.centred;
    const float cx = centred ? 413.0f : 170.0f;
    // The label slides right 40 pixels a frame and jumps to 240 from frame 7 on.
    const float slide = s.frame >= 7 ? 240.0f : 40.0f * static_cast<float>(s.frame);
    const std::vector<uint32_t>& labels = m_lists[s.list < 0 || s.list >= kLists ? 0 : s.list];
    if (s.frame >= 0 && static_cast<size_t>(s.frame) < labels.size()) {
        const uint32_t pic = labels[static_cast<size_t>(s.frame)];
        float w, h;
        Size(pic, w, h);
        DrawScaled(pic, s.x - w / 2 + slide, s.y - h / 2, 0xCFFFFFFFu, 1, cx, 286);
    }
    static const float kStart[3][5] = {{0, 10, 20, 30, 40}, {0, 15, 30, 45, 60}, {0, 18, 36, 54, 72}};
    static const float kSpacing[3] = {24, 30, 36};
    const std::vector<uint32_t>& digitsList = m_lists[25 + 2 * kind];
    uint32_t n = m_gemNumber;
    int digits[10], count = 0;
    // Digits come out ones first. The do-while gives 0 one digit, and ten places hold the largest
    // 32-bit number.
    do {
        digits[count++] = static_cast<int>(n % 10);
        n /= 10;
    } while (n && count < 10);
    // Past five digits the start moves on by the table's last step.
    const float lastStep = kStart[kind][4] - kStart[kind][3];
    // The x of the ones digit; the loop then walks left. Kind 0, centred, number 250: 0 at 433, 5
    // at 409, 2 at 385, each plus slide.
    float x = cx + (count <= 5 ? kStart[kind][count - 1] : kStart[kind][4] + lastStep * static_cast<float>(count - 5)) + slide;
    auto drawDigit = [&](size_t entry) {
        if (entry >= digitsList.size())
            return;
        const uint32_t pic = digitsList[entry];
        float w, h;
        Size(pic, w, h);
        DrawScaled(pic, x - w / 2, 346 - h / 2, 0xCFFFFFFFu, 1, cx, 326);
    };
    for (int i = 0; i < count; ++i, x -= kSpacing[kind])
        drawDigit(static_cast<size_t>(digits[i]));
    // The lambda reads x by reference, and the loop has left it one spacing past the leading
    // digit, so the sign lands there: 361 plus slide for 250 in the case above.
    drawDigit(10); // the sign
}

void CJudgeEffects::DrawCombo()
{
    const SSlot& s = m_slots[SLOT_COMBO];
    if (!s.active)
        return;
    const uint8_t keyStyle = m_room.keyStyle;
    const bool plimo = m_room.plimo, centred = m_room.centred;
    const float z = FrameZoom(s.frame) * (plimo ? 0.55f : 0.8f);
    const uint32_t colour = FrameColour(s.frame);
    const std::vector<uint32_t>& words = m_lists[s.list < 0 || s.list >= kLists ? 0 : s.list];
    // Key style 6 shows the number without the word.
    if (keyStyle != 6 && s.frame >= 0 && static_cast<size_t>(s.frame) < words.size()) {
        const uint32_t pic = words[static_cast<size_t>(s.frame)];
        float w, h;
        Size(pic, w, h);
        const float x0 = keyStyle == 3 ? 170.0f : keyStyle == 4 ? 130.0f : plimo ? 102.0f : centred ? 413.0f : 170.0f;
        DrawScaled(pic, s.x - w / 2, s.y - h / 2, colour, z, x0, 286);
    }
    // Digits, ones first, each 50 pixels left of the one before.
    static const float kStart[5][4] = {
        {180, 200, 225, 250}, {135, 155, 180, 205}, {102, 122, 147, 172}, {413, 433, 458, 483}, {170, 190, 215, 240}};
    // The row must match the order of kStart: key styles 3 and 4 first, then plimo, centred, and
    // the rest.
    const int row = keyStyle == 3 ? 0 : keyStyle == 4 ? 1 : plimo ? 2 : centred ? 3 : 4;
    float y0 = 346;
    if (keyStyle == 3)
        y0 = 376;
    else if (keyStyle == 6 && !centred)
        y0 = m_room.noteOptions == 0x1000000u ? 26.0f : 266.0f;
    // All digits share one scale centre, so the number zooms as a whole. At the resting scale of
    // 0.8 the 50 pixel spacing appears as 40.
    float cx = 170, cy = 326;
    if (plimo) {
        cx = 102;
        cy = 246;
    } else if (keyStyle == 4)
        cx = 135;
    else if (keyStyle != 3 && centred)
        cx = 413;
    uint32_t n = m_comboCount;
    int digits[10], count = 0;
    do {
        digits[count++] = static_cast<int>(n % 10);
        n /= 10;
    } while (n && count < 10);
    // Past four digits the start moves on by the last step of the table.
    float x = kStart[row][count <= 4 ? count - 1 : 3] + (count > 4 ? 25.0f * static_cast<float>(count - 4) : 0.0f);
    const std::vector<uint32_t>& numbers = m_lists[12];
    // With row 4, combo 125 puts 5 at 215, 2 at 165 and 1 at 115 before scaling; five digits start
    // at 240 + 25 = 265. A digit without a picture leaves its gap, as x still moves.
    for (int i = 0; i < count; ++i, x -= 50) {
        if (static_cast<size_t>(digits[i]) >= numbers.size())
            continue;
        const uint32_t pic = numbers[static_cast<size_t>(digits[i])];
        float w, h;
        Size(pic, w, h);
        DrawScaled(pic, x - w / 2, y0 - h / 2, colour, z, cx, cy);
    }
}

void CJudgeEffects::Render(int kind, uint32_t start)
{
    const bool tilted = INoteContext::Get().NoteView() == 1;
    // Covers: sprite k draws entry k of its list, scaled about its own centre.
    for (int k = 0; k < 5; ++k) {
        const SSlot& s = m_slots[SLOT_COVER + k];
        const std::vector<uint32_t>& list = m_lists[s.list < 0 || s.list >= kLists ? 0 : s.list];
        if (!s.active || static_cast<size_t>(k) >= list.size())
            continue;
        float w, h;
        Size(list[static_cast<size_t>(k)], w, h);
        DrawScaled(list[static_cast<size_t>(k)], s.x, s.y, 0xFFFFFFFFu, m_coverScale[k], s.x + w / 2, s.y + h / 2);
    }
    // Curtain: one sprite at a time, the next every 150 ms.
    const int n = m_curtainStep;
    // Only the current step's sprite is looked at, and the step moves on only while that slot is
    // active. A list too short for n skips the draw but not the advance.
    const SSlot& curtain = m_slots[SLOT_CURTAIN + n];
    if (curtain.active) {
        const std::vector<uint32_t>& list = m_lists[curtain.list < 0 || curtain.list >= kLists ? 0 : curtain.list];
        if (static_cast<size_t>(n) < list.size()) {
            float w, h;
            Size(list[static_cast<size_t>(n)], w, h);
            DrawScaled(list[static_cast<size_t>(n)], curtain.x, curtain.y, 0xFFFFFFFFu, m_curtainScale[n],
                       curtain.x + w / 2, curtain.y + h / 2);
        }
        if (Elapsed(m_curtainTime, 150))
            m_curtainStep = static_cast<uint8_t>(n >= 14 ? 0 : n + 1);
    }
    for (int j = 0; j < kSlotLoopEnd; ++j) {
        // Set again for every slot because a drawn slot ends by restoring ordinary alpha blending.
        // Key style 6 adds with source alpha everywhere; otherwise the slots below SLOT_RELEASE
        // are purely additive.
        if (m_room.keyStyle == 6)
            SetJudgeBlend(kEngineBlendSrcAlpha, kEngineBlendOne);
        else if (j < SLOT_RELEASE)
            SetJudgeBlend(kEngineBlendOne, kEngineBlendOne);
        else
            SetJudgeBlend(kEngineBlendSrcAlpha, kEngineBlendInvSrcAlpha);
        if (tilted) {
            // Every slot number switches the camera: the sparks and words up to 109 lean with
            // the panel, the rest stand on the screen.
            if (j <= SLOT_RELEASE) {
                // Passes that are skipped below leave this camera on, so the loop has to run
                // beyond slot 109 for the screen camera to be back before the banner, pop-up,
                // combo and icons.
                SetPanelViewport();
                BeginTiltedView();
            } else {
                SetScreenViewport();
                EndTiltedView();
            }
        }
        // The combo and the banners have their own drawers, and the slots from the covers on are
        // handled before or after this loop.
        if (!m_slots[j].active || j == SLOT_COMBO || j == SLOT_BANNER || j == SLOT_BANNER2 || j >= SLOT_COVER)
            continue;
        if (m_3dDisplay && j >= SLOT_HOLD && j <= SLOT_HOLD + 6)
            continue;
        if (j == SLOT_READY && !m_readyWord)
            continue;
        if (!DrawSlot(j, kind, start))
            continue;
        if (tilted) {
            EndTiltedView();
            SetScreenViewport();
        }
        SetJudgeBlend(kEngineBlendSrcAlpha, kEngineBlendInvSrcAlpha);
    }
    DrawBanner();
    DrawGemScorePopup();
    DrawCombo();
    for (int i = 0; i < 4; ++i) {
        const SSlot& s = m_slots[SLOT_ICON + i];
        const std::vector<uint32_t>& list = m_lists[s.list < 0 || s.list >= kLists ? 0 : s.list];
        if (!s.active || s.frame < 0 || static_cast<size_t>(s.frame) >= list.size())
            continue;
        // Icons come last, over everything else, at a fixed place; the 400, 300 given to their
        // slots is not used.
        DrawScaled(list[static_cast<size_t>(s.frame)], m_room.centred ? 368.0f : 128.0f, 268, 0xFFFFFFFFu, 1, 0, 0);
    }
}
