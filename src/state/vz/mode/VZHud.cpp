/*
 * Draws the judge bar, skill boards and key rows through one shared sprite, choosing pictures by
 * texture handles loaded once in the constructor. SetRows stores the rows and typed keys; row
 * drawing then turns the phase into a quarter and an opacity, tints the boards and picks each
 * key's picture from its digit, masks and press time. The active flag links the calls of a frame:
 * row drawing sets it, the level and round panels and the judge bar are dimmed without it, and
 * DrawJudgeBar clears it. So rows come first, then panels, then the bar. A picture that is missing
 * has handle 0 and is skipped.
 */
#include "state/vz/mode/VZHud.h"

#include <algorithm>
#include <cmath>

#include "2DControl/batch/2DElement.h"
#include "data/room/RoomSession.h"
#include "platform/clock/LocalTime.h"
#include "platform/math/Matrix.h"
#include "state/vz/mode/VZHudDraw.h"
#include "state/vz/mode/VZLog.h"
#include "system/InstanceMgr.h"
#include "system/files/Package.h"
#include "system/render/TextureMgr.h"

using vzhud::Blend;
using vzhud::kDim;
using vzhud::kWhite;

namespace {

constexpr int kShownRows = 3;
constexpr float kBoardTop = 371, kBoardStep = 52, kKeyTop = 373, kKeyStep = 34;
constexpr int kPressFrameMs = 45, kPressFrames = 7;
constexpr uint32_t kFadeMs = 500;

// The exponent that makes the eased pulse pass 0.05 where the raw one does: computed once.
const float kEaseExponent = static_cast<float>(-1.4427 * std::log(0.05));

} // namespace

// Phase 0 gives p 0.75, quarter 3 and pulse 1, hence alpha 255. Phase 0.125 gives p 0.875 and
// pulse 0, hence alpha 0, and there the quarter turns from 3 to 0. The quarter thus changes just
// when the light is out, so a change of tint does not show as a jump.
CVZHud::SPhase CVZHud::PhaseOf(float phase)
{
    // A phase that is not a number would poison every position and alpha below.
    if (!std::isfinite(phase))
        phase = 0;
    SPhase s;
    const float shifted = phase + 0.75f;
    s.p = shifted - std::floor(shifted);
    // Adding 0.5 centres each quarter on a peak of the pulse instead of starting it there; the
    // mask keeps the result within 0..3.
    s.quarter = static_cast<int>(std::fmod(4 * s.p + 0.5f, 4.0f)) & 3;
    s.pulse = std::fabs(std::fmod(s.p, 0.25f) * 4 - 0.5f) * 2;
    // The power flattens low values and the cube then widens the peak: pulse 0.5 becomes about
    // 0.05, ease 1 - 0.95^3 = 0.14, and alpha 36.
    const float inner = 1 - std::pow(s.pulse, kEaseExponent);
    s.ease = std::clamp(1 - inner * inner * inner, 0.0f, 1.0f);
    s.alpha = static_cast<uint32_t>(255 * s.ease);
    return s;
}

CVZHud::CVZHud() : sprite(std::make_unique<Ctl2D::C2DSprite>())
{
    typed.Clear();
    *sprite->m_world = plat::math::Matrix::Identity();
    // Selected before the loads below, because the pictures are looked up in this package.
    SetCurrentPackage("Datas\\VZMode.bin");
    const std::vector<std::string>& names = VZHudImageNames();
    // Sized and zeroed before loading, so that without a texture manager every picture counts as
    // missing and drawing does nothing.
    handles.assign(names.size(), 0);
    if (CTextureMgr* textures = CTextureMgr::Get())
        for (size_t i = 0; i < names.size(); ++i)
            handles[i] = textures->LoadTexture(names[i].c_str(), 1, true, false);
}

// Defined here, where the sprite's type is complete: the header only declares it, and unique_ptr
// needs the full type to delete it.
CVZHud::~CVZHud() = default;

uint32_t CVZHud::Handle(int set, int a, int b) const
{
    const int i = VZHudImageIndex(set, a, b);
    return i >= 0 && static_cast<size_t>(i) < handles.size() ? handles[static_cast<size_t>(i)] : 0;
}

void CVZHud::SetRows(const std::vector<VZStep>& shown, const VZStep& typedKeys)
{
    rows = shown;
    typed = typedKeys;
}

// Compares the typed keys with the start of each row: typed 4 6 against rows 4 8 2 and 4 6 8 gives
// 1. With nothing typed the first row matches at once. The result 0 therefore does not prove a
// match.
uint8_t CVZHud::FindTypedRow() const
{
    const uint32_t n = std::min<uint32_t>(typed.count, VZStep::kMaxKeys);
    for (size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].count < n)
            continue;
        if (std::equal(typed.keys, typed.keys + n, rows[i].keys))
            return static_cast<uint8_t>(std::min<size_t>(i, 255));
    }
    return 0;
}

float CVZHud::ClampFill(float r) { return std::isfinite(r) ? std::clamp(r, 0.0f, 1.0f) : 0.0f; }

int CVZHud::OppositeDigit(int digit)
{
    return digit >= 1 && digit <= 9 && digit != 5 ? 10 - digit : 0;
}

// The flag set by DrawKeyModeIcon wins; the room's mode is asked only while the flag is off, and
// without a room the answer is the plain style.
bool CVZHud::EightKeyStyle() const
{
    if (eightKeyArrows)
        return true;
    const CRoomSession* room = CRoomSession::Get();
    if (!room)
        return false;
    switch (room->vzMode) {
    case 3: case 4: case 6: case 103: case 104: case 108:
        return true;
    default:
        return false;
    }
}

// The scale stays on the shared sprite for whatever is drawn next, so each caller sets it back to
// 1, 1 after its picture.
void CVZHud::SetScale(float sx, float sy, float centreX, float centreY)
{
    sprite->m_scaleX = sx;
    sprite->m_scaleY = sy;
    sprite->m_scaleCentreX = centreX;
    sprite->m_scaleCentreY = centreY;
    sprite->UpdateTransform();
}

void CVZHud::Draw(uint32_t pic, float x, float y, uint32_t colour)
{
    if (pic)
        sprite->DrawPic(x, y, pic, nullptr, colour);
}

// Cuts the source rectangle and does not scale it: a picture 200 wide at fraction 0.333 shows its
// left 66 pixels. A cut that rounds down to 0 draws nothing.
void CVZHud::DrawFilled(uint32_t pic, float x, float y, uint32_t colour, float fraction)
{
    if (!pic)
        return;
    CTextureMgr* textures = CTextureMgr::Get();
    if (!textures)
        return;
    const int32_t w = static_cast<int32_t>(textures->GetWidth(pic));
    const int32_t h = static_cast<int32_t>(textures->GetHeight(pic));
    const auto cut = static_cast<int32_t>(ClampFill(fraction) * static_cast<float>(w));
    if (cut <= 0 || h <= 0)
        return;
    const Ctl2D::SRectI source{0, 0, cut, h};
    sprite->DrawPic(x, y, pic, &source, colour);
}

void CVZHud::DrawRows(float phase, int boards, uint8_t finish) { DrawBoardsAndRows(phase, boards, finish, false); }

// Up to level 9 this does nothing at all, so the active flag also keeps its value.
void CVZHud::DrawCrazyRows(int level, float phase, int boards, uint8_t finish)
{
    if (level > 9)
        DrawBoardsAndRows(phase, boards, finish, true);
}

void CVZHud::DrawBoardsAndRows(float phase, int boards, uint8_t finish, bool crazy)
{
    active = 1;
    const SPhase s = PhaseOf(phase);
    const uint32_t now = vzhud::Now();
    // During a finish the tint follows the clock and not the music, one step per 100 ms: at 1250
    // ms the step is 12 & 3 = 0. The opacity still comes from the phase.
    const int quarter = finish == 1 ? static_cast<int>((now / 100) & 3) : s.quarter;
    bool drawn[kShownRows] = {};
    // The first pass draws this many boards even if there are fewer rows; drawn[] keeps the second
    // pass from laying a board over them again. With boards 3 and one row, three boards appear and
    // only the first has keys.
    const int first = std::clamp(boards, 0, kShownRows);
    for (int i = 0; i < first; ++i) {
        DrawBoard(i, false, finish, quarter, s.alpha);
        drawn[i] = true;
    }
    const int shown = static_cast<int>(std::min<size_t>(rows.size(), kShownRows));
    // Must come before the fade below, which reads the first row.
    if (shown == 0)
        return;
    uint32_t colour = kWhite;
    // All rows fade in by the first row's start time: after 250 ms the alpha is 250 * 255 / 500 =
    // 127. The subtraction is unsigned, so a start time still ahead of the clock gives a huge
    // value and full white.
    const uint32_t d = now - rows[0].times[0];
    if (d < kFadeMs)
        colour = ((d * 255 / kFadeMs) << 24) | 0xFFFFFFu;
    const bool eightKeys = EightKeyStyle();
    for (int j = 0; j < shown; ++j) {
        if (!drawn[j])
            DrawBoard(j, crazy, finish, quarter, s.alpha);
        DrawRowKeys(j, rows[static_cast<size_t>(j)], crazy, now, colour, eightKeys);
    }
}

// Lays the two halves of the plain board, then adds a coloured overlay on top with additive
// blending. Normal blending is restored at the end because the keys are drawn next and would
// otherwise be added to the board.
void CVZHud::DrawBoard(int i, bool levelElevenSet, uint8_t finish, int quarter, uint32_t alpha)
{
    const float y = kBoardTop + kBoardStep * static_cast<float>(i);
    const int normal = levelElevenSet ? VZIMG_BOARD11_NORMAL : VZIMG_BOARD_NORMAL;
    const int tinted = levelElevenSet ? VZIMG_BOARD11_COLOR : VZIMG_BOARD_COLOR;
    const int light = levelElevenSet ? VZIMG_BOARD11_LIGHT : VZIMG_BOARD_LIGHT;
    Draw(Handle(normal, 0), 247, y, kWhite);
    Draw(Handle(normal, 1), 503, y, kWhite);
    Blend(vzhud::kSrcAlpha, vzhud::kOne);
    int overlay = tinted;
    uint32_t colour = 0;
    const uint32_t a = alpha << 24;
    // In a finish the even quarters have a fixed opacity of 0xC8 and only the odd ones, in red,
    // follow the pulse. Otherwise each quarter pulses, and quarter 3 swaps the tinted picture for
    // the white light.
    if (finish == 1) {
        colour = quarter == 0 ? 0xC8000054u : quarter == 2 ? 0xC8005400u : (a | 0xFF0000u);
    } else {
        switch (quarter) {
        case 0: colour = a | 0x000054u; break;
        case 1: colour = a | 0x540000u; break;
        case 2: colour = a | 0x005400u; break;
        default: overlay = light; colour = a | 0xFFFFFFu; break;
        }
    }
    Draw(Handle(overlay, 0), 244, y, colour);
    Draw(Handle(overlay, 1), 500, y, colour);
    Blend(vzhud::kSrcAlpha, vzhud::kInvSrcAlpha);
}

void CVZHud::DrawRowKeys(int j, const VZStep& r, bool crazy, uint32_t now, uint32_t colour, bool eightKeyStyle)
{
    const uint32_t count = std::min<uint32_t>(r.count, VZStep::kMaxKeys);
    const float y = kKeyTop + kBoardStep * static_cast<float>(j);
    // Half a key step is taken off per key, which keeps the row centred: three keys start at 387 -
    // 51 = 336 and follow at 370 and 404. A key without a picture still advances x and leaves a
    // gap.
    float x = static_cast<float>((crazy ? 423 : 387) - 17 * static_cast<int>(count));
    for (uint32_t k = 0; k < count; ++k, x += kKeyStep)
        Draw(KeyPicture(r, static_cast<int>(k), crazy, now, eightKeyStyle), x, y, colour);
}

uint32_t CVZHud::KeyPicture(const VZStep& r, int k, bool crazy, uint32_t now, bool eightKeyStyle)
{
    const int value = r.keys[k] & 0xFF;
    const uint32_t bit = 1u << k;
    const bool reversed = (r.reverseMask & bit) != 0;
    const bool hardPet = !crazy && (r.hardPetMask & bit) != 0;
    const bool pet = !crazy && (r.petMask & bit) != 0;
    // A companion key of the hard kind is stored as 10 plus its digit; pictures take the digit.
    const int digit = hardPet ? value - 10 : value;
    // The check comes before the reversed lookup, where OppositeDigit would turn a bad digit into
    // 0 and a wrong arrow would be drawn.
    if (digit < 0 || digit > 9) {
        if (!badKeyLogged) {
            badKeyLogged = true;
            VZLogWarning("CVZHud::KeyPicture", "a key outside the keypad digits is not drawn");
        }
        return 0;
    }
    const int opposite = OppositeDigit(digit);
    // Only keys of a row marked as matched react to typing; the other rows keep their idle
    // pictures.
    const bool isTyped = static_cast<uint32_t>(k) < std::min<uint32_t>(typed.count, VZStep::kMaxKeys) && r.matched == 1;
    if (isTyped) {
        // The press animation runs for 7 frames of 45 ms, 315 ms from the key's own press time.
        // The eight-key style is tested first, then reversed, then the two companion kinds.
        const uint32_t frame = (now - typed.times[k]) / kPressFrameMs;
        if (frame < kPressFrames) {
            const int f = static_cast<int>(frame);
            if (eightKeyStyle)
                return reversed ? Handle(VZIMG_PUSH_C8, opposite, f) : Handle(VZIMG_PUSH_8, digit, f);
            if (reversed)
                return Handle(VZIMG_PUSH_C, opposite, f);
            if (hardPet)
                return Handle(VZIMG_PET_HARD_PUSH, digit, f);
            return pet ? Handle(VZIMG_PET_NORMAL_PUSH, digit, f) : Handle(VZIMG_PUSH, digit, f);
        }
        // The count goes on from the press, so the loop is entered at (7 % 16) / 2 = 3. Each
        // picture lasts two counts, 90 ms, and the loop 720 ms. Companion keys have a single still
        // here.
        const int g = static_cast<int>((frame % 16) / 2);
        if (eightKeyStyle)
            return Handle(VZIMG_HIT_8, digit, g);
        if (hardPet)
            return Handle(VZIMG_PET_HARD_HIT, digit);
        return pet ? Handle(VZIMG_PET_NORMAL_HIT, digit) : Handle(VZIMG_HIT, digit, g);
    }
    // Taken from the clock itself, so all waiting keys animate in step.
    const int g = static_cast<int>(((now / kPressFrameMs) % 16) / 2);
    if (reversed)
        return Handle(VZIMG_NORMAL_C, opposite, g);
    if (hardPet)
        return Handle(VZIMG_PET_HARD_NORMAL, digit);
    return pet ? Handle(VZIMG_PET_NORMAL_NORMAL, digit) : Handle(VZIMG_NORMAL, digit, g);
}

void CVZHud::DrawJudgeBar(float phase)
{
    const SPhase s = PhaseOf(phase);
    const uint32_t base = active ? kWhite : kDim;
    Draw(Handle(VZIMG_JUDGE_BAR), 391, 356, base);
    const uint32_t light = Handle(VZIMG_JUDGE_LIGHT);
    // The light never goes fully out: the floor of 0.2 leaves an alpha of 51.
    const auto lightAlpha = static_cast<uint32_t>(255 * std::max(s.ease, 0.2f));
    const uint32_t lightColour = (lightAlpha << 24) | 0xFFFFFFu;
    // Around the start of the bar the light also stretches sideways about its own centre, up to
    // 1.75 times at phase 0.
    if (s.quarter == 3 && light) {
        float w = 0, h = 0;
        if (CTextureMgr* textures = CTextureMgr::Get()) {
            w = static_cast<float>(textures->GetWidth(light));
            h = static_cast<float>(textures->GetHeight(light));
        }
        SetScale(1 + 0.75f * s.ease, 1, 445 + w / 2, 364 + h / 2);
        Draw(light, 445, 364, lightColour);
        SetScale(1, 1);
    } else {
        Draw(light, 445, 364, lightColour);
    }
    // The ball moves in whole pixels: at phase 0, p is 0.75 and it stands at 391 + 102 = 493.
    Draw(Handle(VZIMG_JUDGE_BALL), 391 + static_cast<float>(static_cast<int>(136 * s.p)), 356, base);
    active = 0;
}

// Leaves lighting on and blending set to plain overwriting for whatever is rendered after the
// display.
void CVZHud::EndDraw()
{
    vzhud::Lighting(true);
    Blend(vzhud::kOne, vzhud::kZero);
}
