// The show control's frame on screen: the draw steps, the developer adjustment keys, drags,
// the effect in its own perspective and the fitted item picture.
#include <cstdint>
#include <string>

#include "2DControl/CtlLabel.h"
#include "2DControl/avtshow/AvtShowDrawItems.h"
#include "2DControl/avtshow/CtlAvtShow.h"
#include "platform/Settings.h"
#include "platform/clock/LocalTime.h"
#include "platform/math/Matrix.h"
#include "platform/math/Quaternion.h"
#include "system/effect/EffectInstance.h"
#include "system/effect/EffectMgr.h"
#include "system/input/InputMgr.h"
#include "system/render/UIPicMgr.h"
#include "ui/PicFolder.h"

namespace Ctl2D {

namespace {
constexpr float kDegToRad = 0.0174533f;
// Degrees per unit of drag: 100 units across turn the model by 40 degrees.
constexpr float kDragFactor = 0.4f;
constexpr float kZoomFactor = 0.001f;
constexpr float kTiltMin = -30.0f, kTiltMax = 15.0f;

// DirectInput key codes of the developer adjustment keys.
enum EDevKey : uint32_t {
    kKey1 = 0x02, kKey2 = 0x03, kKey3 = 0x04, kKey4 = 0x05, kKeyO = 0x18, kKeyP = 0x19, kKeyA = 0x1E,
    kKeyZ = 0x2C, kKeyUp = 0xC8, kKeyLeft = 0xCB, kKeyRight = 0xCD, kKeyDown = 0xD0,
};

float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }

// The adjustment keys move the framing of two items on every screen, so they act only for a
// developer (the developer setting), never while a player types.
void ReadDevKeys() {
    if (plat::GetSettings().GetInt(CCtlAvtShow::kDeveloperSetting, 0) != 1)
        return;
    IInputMgr* input = IInputMgr::Get();
    if (!input)
        return;
    CCtlAvtShow::SDevAdjust& d = CCtlAvtShow::DevAdjust();
    const auto held = [&](uint32_t key) { return input->IsKeyDown(key) != 0; };
    // O and P change offset[3], which FrameItem adds to a scale, so they step by fine; the
    // position offsets step by coarse.
    if (held(kKeyO))
        d.offset[3] += 5.0f * d.fine;
    if (held(kKeyP))
        d.offset[3] -= 5.0f * d.fine;
    if (held(kKeyUp))
        d.offset[1] += 5.0f * d.coarse;
    if (held(kKeyDown))
        d.offset[1] -= 5.0f * d.coarse;
    if (held(kKeyLeft))
        d.offset[0] -= d.coarse;
    if (held(kKeyRight))
        d.offset[0] += d.coarse;
    if (held(kKeyA))
        d.offset[2] -= d.coarse;
    if (held(kKeyZ))
        d.offset[2] += d.coarse;
    // The number keys pick the steps for later frames: after key 2, Up adds 5 * 2 = 10 a frame and
    // O adds 5 * 0.1 = 0.5. The loop has no break, so the last held key in the table wins.
    const struct {
        uint32_t key;
        float coarse, fine;
    } steps[] = {{kKey1, 0.5f, 0.01f}, {kKey2, 2.0f, 0.1f}, {kKey3, 10.0f, 0.5f}, {kKey4, 50.0f, 1.0f}};
    for (const auto& s : steps)
        if (held(s.key)) {
            d.coarse = s.coarse;
            d.fine = s.fine;
        }
}
} // namespace

// The root has to be framed before the models are submitted. The picture draws with this control
// as its parent because its rectangle is relative to the control; the label draws with the
// control's own parent.
bool CCtlAvtShow::Draw(C2DElement* parent) {
    if (!CCtlBase::Draw(parent))
        return false;
    if (m_pMain) {
        ReadDevKeys();
        FrameRoot();
        SubmitModels();
    }
    if (m_pPicture)
        m_pPicture->Draw(this);
    if (m_pLabel)
        m_pLabel->Draw(parent);
    return true;
}

void CCtlAvtShow::FrameRoot() {
    if (!m_pMain)
        return;
    FrameRootByMode();
    // Timed turning: 5 degrees whenever the interval has passed at a frame.
    if (m_dwTurnStamp != kTurnOff)
        if (ILocalTime* clock = AvtShowClock(); clock && clock->IsElapsed(&m_dwTurnStamp, m_dwTurnInterval, true))
            RotateInc();
    // Turn about the vertical axis, then tilt about the horizontal one; the zoom scales the
    // framing's own scale (never a scale already zoomed in an earlier frame).
    using namespace plat::math;
    Quaternion turn, tilt;
    const Vector3 up(0.0f, 1.0f, 0.0f), side(1.0f, 0.0f, 0.0f);
    QuaternionRotationAxis(&turn, &up, m_fTurn * kDegToRad);
    QuaternionRotationAxis(&tilt, &side, m_fTilt * kDegToRad);
    QuaternionMultiply(&m_pRoot->localRotation, &turn, &tilt);
    // Some view modes leave the framing alone, so localScale may still hold last frame's zoomed
    // value. Starting from m_fRootScale keeps a zoom of 1.2 on a scale of 10 at 12 instead of
    // letting it grow every frame.
    m_pRoot->localScale = {m_fRootScale * m_fZoom, m_fRootScale * m_fZoom, m_fRootScale * m_fZoom};
    m_pRoot->dirty = 1;
    m_pRoot->UpdateWorld(1);
}

void CCtlAvtShow::SubmitModels() {
    SDrawItems& d = *m_draw;
    // The list is refilled from the start each frame. Add skips null models, so optional ones such
    // as wings need no check here.
    d.count = 0;
    d.Add(m_pMain);
    if (m_nViewMode == 5 && m_pExtra)
        d.Add(m_pExtra);
    if ((m_nViewMode == 3 || m_nViewMode == 11 || m_nViewMode == 8 || m_nViewMode == 9) && m_pPartner) {
        d.Add(m_pPartner);
        d.Add(m_pPartner->m_pWingsChild);
    }
    if (m_nViewMode == 7 && (m_pPet || m_pBaby)) {
        d.Add(m_pPet ? m_pPet : m_pBaby);
        d.Add(m_pExtra);
    }
    d.Add(m_pMain->m_pWingsChild);
    // The viewport: the control's origin on screen, the size of the drawn rectangle.
    SRectI rect{0, 0, 0, 0};
    LocalToScreen(&rect);
    rect.right = rect.left + (m_rcView.right - m_rcView.left);
    rect.bottom = rect.top + (m_rcView.bottom - m_rcView.top);
    m_lastViewport = rect;
    Draw3DObjects(&rect, d.list, int32_t(d.count), 0, 0);
}

void CCtlAvtShow::OnMouse(int32_t code, uintptr_t, uint32_t packed) {
    if (!m_bDragEnabled)
        return;
    // The position is packed as two signed 16-bit halves, x low and y high: 0xFFFE000A is x 10, y
    // -2. The casts keep the sign.
    SPointF p{float(int16_t(packed & 0xFFFF)), float(int16_t(packed >> 16))};
    ScreenToLocal(&p);
    switch (code) {
    case CCtlDragStatic::kLeftDragMove: {
        // dx is measured from the press and m_fDragX holds the part already applied, so only the
        // difference turns the model: moves to 10 and then 25 turn it by -4 and then -6 degrees.
        const float dx = p.x - m_leftPress.x;
        const float dy = p.y - m_leftPress.y;
        m_fTurn -= (dx - m_fDragX) * kDragFactor;
        if (m_nViewMode != 5)
            m_fTilt -= (dy - m_fDragY) * kDragFactor;
        m_fDragX = dx;
        m_fDragY = dy;
        // The drag distance is stored even when the tilt stops at a limit, so reversing the drag
        // tilts back at once.
        m_fTilt = Clamp(m_fTilt, kTiltMin, kTiltMax);
        break;
    }
    case CCtlDragStatic::kLeftDragEnd:
        // Without the reset the next drag would begin by undoing this one's distance.
        m_fDragX = m_fDragY = 0.0f;
        break;
    case CCtlDragStatic::kRightDragMove: {
        const float dy = p.y - m_rightPress.y;
        m_fZoom -= (dy - m_fZoomDrag) * kZoomFactor;
        m_fZoomDrag = dy;
        m_fZoom = Clamp(m_fZoom, m_fZoomMin, m_fZoomMax);
        break;
    }
    case CCtlDragStatic::kRightDragEnd:
        m_fZoomDrag = 0.0f;
        break;
    default:
        break;
    }
}

void CCtlAvtShow::ShowEffect(const int32_t& effectId, const float& size, const uint8_t& showLabel) {
    using namespace plat::math;
    const float w = float(m_rcArea.right - m_rcArea.left);
    const float h = float(m_rcArea.bottom - m_rcArea.top);
    if (!m_Effect->IsFinished())
        m_Effect->Stop();
    // An empty area has no perspective to play in.
    if (w > 0.0f && h > 0.0f) {
        Matrix view, projection;
        const Vector3 eye(0.0f, 0.0f, -1000.0f), at(0.0f, 0.0f, 0.0f), up(0.0f, 1.0f, 0.0f);
        MatrixLookAtLH(&view, &eye, &at, &up);
        MatrixPerspectiveLH(&projection, w, h, 800.0f, 1200.0f);
        m_Effect->Play(effectId, 2, 5, 1, &view, &projection, CEffectMgr::KeyOf(m_EffectOwner.get()));
        m_Effect->SetViewportRect({m_rcArea.left, m_rcArea.top, m_rcArea.right, m_rcArea.bottom});
        // For a 200 x 100 area the effect sits at x 200 * 0.05 - 4 = 6 and y 4 - 100 * 0.05 = -1;
        // a size of 2 gives a scale of 20.
        m_Effect->SetTransform(Vector3(w * 0.05f - 4.0f, 4.0f - h * 0.05f, 0.0f), Vector3(0.0f, 0.0f, 0.0f),
                               Vector3(size * 10.0f, size * 10.0f, size * 10.0f));
    } else {
        AvtShowLog("Ctl2D::CCtlAvtShow::ShowEffect",
                   "effect " + std::to_string(effectId) + " not shown: the control has no area");
    }
    if (m_pLabel)
        m_pLabel->SetVisible(showLabel != 0);
}

SRectI FitPicture(const SRectI& area, int32_t pw, int32_t ph) {
    const int64_t w = int64_t(area.right) - area.left;
    const int64_t h = int64_t(area.bottom) - area.top;
    // An unknown picture (0 x 0) or an empty control has nothing to fit.
    if (w <= 0 || h <= 0 || pw <= 0 || ph <= 0)
        return {0, 0, 0, 0};
    // Compares the aspect ratios by cross-multiplying, in 64 bits so the products fit. A 50 x 50
    // picture in a 200 x 100 area gives 10000 > 5000, so the height is filled and the width of 100
    // is centred from x 50 to 150.
    if (w * ph > int64_t(pw) * h) {
        const int64_t fw = h * pw / ph;
        const int64_t x = uint64_t(w - fw) >> 1;
        return {int32_t(x), 0, int32_t(x + fw), int32_t(h)};
    }
    // Here the width is filled, also for equal ratios: a 100 x 50 picture in a 100 x 200 area gets
    // height 50, from y 75 to 125.
    const int64_t fh = w * ph / pw;
    const int64_t y = uint64_t(h - fh) >> 1;
    return {0, int32_t(y), int32_t(w), int32_t(y + fh)};
}

// The old picture goes first, so a null or empty name just clears it and a failed fit leaves none.
void CCtlAvtShow::SetPicture(const char* picName) {
    delete m_pPicture;
    m_pPicture = nullptr;
    if (!picName || !*picName)
        return;
    int32_t pw = 0, ph = 0;
    if (CUIPicMgr* pics = CUIPicMgr::Get())
        pics->GetPicRect((GetCurPicFolder() + picName).c_str(), &pw, &ph);
    const SRectI fitted = FitPicture(m_rcArea, pw, ph);
    // Catches a size that stayed 0 x 0 and also a fit that rounds away: a 1 x 500 picture in a 100
    // x 100 area gets width 100 * 1 / 500 = 0.
    if (fitted.right <= fitted.left || fitted.bottom <= fitted.top) {
        AvtShowLog("Ctl2D::CCtlAvtShow::SetPicture", std::string("picture ") + picName + " (" + std::to_string(pw) +
                                                         " x " + std::to_string(ph) + ") has no area to be shown in");
        return;
    }
    m_pPicture = new CCtlLabel;
    m_pPicture->Create(picName, &fitted, nullptr, -1);
    m_pPicture->m_stretch = 1;
}

} // namespace Ctl2D
