// What the room actor shows each frame: the display offset, headings, the camera that follows
// the local player, the model's place, the floating controls over the head, and the picks of
// the avatar and its pet.
#include <cmath>

#include "2DControl/CtlBase.h"
#include "2DControl/bubbles/CtlChatBubble.h"
#include "avatar/AvatarModel.h"
#include "avatar/RoomAvatar.h"
#include "avatar/ScreenProjection.h"
#include "platform/clock/LocalTime.h"
#include "platform/math/Quaternion.h"
#include "system/InstanceMgr.h"
#include "system/input/InputEvent.h"
#include "system/input/KeyMap.h"
#include "system/motion/Hierarchy.h"
#include "system/scene/CameraMgr.h"

using plat::math::Quaternion;
using plat::math::Vector3;

namespace {

// Camera bounds shared by up to eight scene codes, with unused code places left at zero. Depth has
// only a lower bound, so the camera may move forward freely.
struct SCameraLimits {
    uint8_t codes[8];
    float eyeXMin, eyeXMax, eyeZMin, targetXMin, targetXMax, targetZMin;
};

constexpr SCameraLimits kCameraLimits[] = {
    {{38, 41}, -250, 265, -432, -255, 270, -103},
    {{39}, -300, 115, -482, -305, 120, -103},
    {{40}, -270, 195, -492, -275, 200, -103},
    {{44, 45}, -215, 195, -421, -215, 195, -181},
    {{46, 47, 48, 52, 53, 60, 61}, -340, 180, -300, -340, 180, -201},
    {{50}, -6, 659, -502, -6, 659, -115},
};

// Bone names are tried in this order and the first one found is used; the null ends the list and
// must stay last.
constexpr const char* kAvatarHead[] = {"Bip01_Head", nullptr};
constexpr const char* kPetHead[] = {"Bip01_Head", "Bip01_Head01", "Bone02", nullptr};
constexpr const char* kBabyHead[] = {"Bip01_Head", "Bip01_Head01", nullptr};

// Without a clock the frame time is 0, so the offset fade in Update stands still.
uint32_t FrameTime() {
    CInstanceMgr* inst = CInstanceMgr::Get();
    ILocalTime* clock = inst ? inst->GetLocalTime() : nullptr;
    return clock ? clock->GetFrameTime() : 0;
}

void Orient(CAvatarModel* model, float radians) {
    if (!model)
        return;
    const Vector3 up(0, 1, 0);
    Quaternion q;
    plat::math::QuaternionRotationAxis(&q, &up, radians);
    model->SetOrientation(q);
}

float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }

} // namespace

// Returns false and leaves both points alone for a scene without a row. In scene 39 an avatar at x
// 200, z -350 asks for an eye at (200, -630) and gets (115, -482); its target becomes (120, -103).
bool CRoomAvatar::ClampCamera(uint8_t sceneCode, Vector3* eye, Vector3* target) {
    for (const SCameraLimits& row : kCameraLimits) {
        for (uint8_t c : row.codes) {
            // Zero is padding, so a scene code of 0 must not match it.
            if (!c || c != sceneCode)
                continue;
            eye->x = Clamp(eye->x, row.eyeXMin, row.eyeXMax);
            eye->z = std::fmax(eye->z, row.eyeZMin);
            target->x = Clamp(target->x, row.targetXMin, row.targetXMax);
            target->z = std::fmax(target->z, row.targetZMin);
            return true;
        }
    }
    return false;
}

void CRoomAvatar::FollowCamera() {
    // The active camera, or the manager's default camera when none is active.
    CCameraMgr* cameras = CCameraMgr::Get();
    CCamera* camera = cameras ? cameras->GetCurrentCamera() : nullptr;
    if (!camera)
        return;
    // Only the height survives from this sum, as x and z are replaced next. The camera thus keeps
    // its own height and rises or sinks with the avatar, which needs m_vLastPos to still hold the
    // previous position.
    Vector3 eye = camera->GetEyePosition() + (m_vPos - m_vLastPos);
    eye.x = m_vPos.x;
    eye.z = m_vPos.z - 280.0f;
    Vector3 target(m_vPos.x, m_vPos.y + 70.0f, m_vPos.z);
    ClampCamera(m_bySceneCode, &eye, &target);
    m_vCameraEye = eye;
    camera->SetEyeTarget(eye, target);
    cameras->Update();
}

// Projects a point raised above the first head bone found. On failure x and y are 0, the result is
// false and the rectangle keeps its former value.
bool CRoomAvatar::ProjectHead(CAvatarModel* model, const char* const* bones, float raise, SRect* rect, float* depth,
                              int32_t* x, int32_t* y) {
    *x = 0;
    *y = 0;
    CHierarchy* skeleton = model ? model->GetSkeleton() : nullptr;
    const SHierarchyFrame* bone = nullptr;
    for (int i = 0; skeleton && bones[i] && !bone; ++i)
        bone = skeleton->FindFrame(bones[i]);
    if (!bone)
        return false;
    Vector3 head = BoneWorldPosition(bone);
    head.y += raise;
    if (!ProjectToScreen800(head, x, y, depth)) {
        *x = 0;
        *y = 0;
        return false;
    }
    SRect r;
    // The box reaches 10 units to each side, 100 above and 35 below the raised point. It is stored
    // only when both corners project; if one fails, the old box stays although the call still
    // succeeds.
    if (ProjectToScreen800(Vector3(head.x - 10.0f, head.y + 100.0f, head.z), &r.left, &r.top, nullptr) &&
        ProjectToScreen800(Vector3(head.x + 10.0f, head.y - 35.0f, head.z), &r.right, &r.bottom, nullptr))
        *rect = r;
    return true;
}

bool CRoomAvatar::GetHeadScreenPosition(int32_t* x, int32_t* y) {
    return ProjectHead(m_pModel, kAvatarHead, 15.0f, &m_rcAvatar, &m_fHeadDepth, x, y);
}

bool CRoomAvatar::GetPetHeadScreenPosition(int32_t* x, int32_t* y) {
    return ProjectHead(m_pPetModel, kPetHead, 19.0f, &m_rcPet, &m_fPetHeadDepth, x, y);
}

// The rectangle goes to the caller and the depth is dropped, so the avatar's own pick box and
// depth are not overwritten by the customer's.
bool CRoomAvatar::GetCustomerHeadScreenPosition(int32_t* x, int32_t* y, SRect* rect) {
    float depth = 0.0f;
    return ProjectHead(m_pCustomerModel, kAvatarHead, 15.0f, rect, &depth, x, y);
}

bool CRoomAvatar::GetBabyHeadScreenPosition(int32_t* x, int32_t* y) {
    return ProjectHead(m_pBabyModel, kBabyHead, 15.0f, &m_rcBaby, &m_fBabyHeadDepth, x, y);
}

// Besides moving the controls, the head lookup refreshes m_rcAvatar, which UpdateMouseHover tests
// the pointer against.
void CRoomAvatar::PlaceFloatingControls() {
    int32_t x = 0, y = 0;
    // Without a head bone the controls stay where they are.
    if (!GetHeadScreenPosition(&x, &y))
        return;
    if (Ctl2D::CCtlBase* panel = m_pChatBubble) {
        panel->m_x = static_cast<float>(x);
        panel->m_y = static_cast<float>(y);
    }
    if (Ctl2D::CCtlBase* anchor = m_pHeadAnchor) {
        anchor->m_x = static_cast<float>(x) + m_fAnchorOffset[0];
        anchor->m_y = static_cast<float>(y) + m_fAnchorOffset[1];
    }
}

// Takes the control's present position as its offset from the head: set at (-20, -30), it is
// placed at (380, 270) for a head at (400, 300). Passing a control that was already placed would
// make its screen position the offset. Null detaches it.
void CRoomAvatar::SetHeadAnchor(Ctl2D::CCtlBase* anchor) {
    m_pHeadAnchor = anchor;
    if (anchor) {
        m_fAnchorOffset[0] = anchor->m_x;
        m_fAnchorOffset[1] = anchor->m_y;
    }
}

void CRoomAvatar::Update() {
    // While an action runs, headings, camera, model and companions are left as they are; only the
    // controls keep following the head.
    if (m_bActionRunning) {
        PlaceFloatingControls();
        return;
    }
    if (!m_pModel) {
        FollowCompanions();
        return;
    }
    if (m_fOffsetFade > 0.0f) {
        m_fOffsetFade -= static_cast<float>(FrameTime()) * m_fOffsetFadeRate;
        // Ending at exactly 0 matters, because the next line compares with 0 to settle on the end
        // offset.
        if (m_fOffsetFade < 0.0f)
            m_fOffsetFade = 0.0f;
    }
    // The fade is the share of the start offset that remains: with start 0, end 40 and fade 0.25
    // the offset is 30.
    m_vOffset = m_fOffsetFade == 0.0f ? m_vOffsetEnd : m_vOffsetEnd + (m_vOffsetStart - m_vOffsetEnd) * m_fOffsetFade;
    // The avatar's heading is kept in degrees and converted here; those of the pet, baby and
    // spirit are already in radians.
    Orient(m_pModel, m_fHeading * 0.017453292f);
    Orient(m_pPetModel, m_fPetHeading);
    Orient(m_pBabyModel, m_fBabyHeading);
    Orient(m_pSpiritModel, m_fSpiritHeading);
    if (m_bCameraFollow)
        FollowCamera();
    // Must come after FollowCamera, which uses the difference from the last position; set earlier,
    // the camera would never follow a change of height.
    m_vLastPos = m_vPos;
    PlaceCompanions();
    PlaceModel(StandingLift());
    PlaceFloatingControls();
    PlaceCompanionLabels();
    FollowCompanions();
    PlaceCompanionIcons();
}

void CRoomAvatar::UpdateMouseHover() {
    CKeyMap* keys = CKeyMap::Get();
    if (!keys)
        return;
    const uintptr_t self = reinterpret_cast<uintptr_t>(this);
    for (const SInputEvent& e : keys->GetEvents()) {
        // The pointer position is packed with x in the low 16 bits and y in the high 16:
        // 0x012C0190 is x 400, y 300.
        const auto x = static_cast<int32_t>(e.nData & 0xFFFF);
        const auto y = static_cast<int32_t>(e.nData >> 16);
        if (!m_rcAvatar.Contains(x, y))
            m_bPetHighlighted = m_bAvatarHighlighted = 0;
        const auto fx = static_cast<float>(x), fy = static_cast<float>(y);
        // The picks are those of this event: kept from an earlier left click (a dialog's button
        // over the dancer), they made the next right click anywhere open this dancer's menu.
        m_bPetPicked = 0;
        m_bAvatarPicked = 0;
        if (m_pPetModel && m_pPetModel->HitTest(fx, fy, nullptr)) {
            // A hit on either model clears both highlights, and only event types 1 and 2 below set
            // one again, so any other event over a model leaves it without a highlight.
            m_bPetHighlighted = m_bAvatarHighlighted = 0;
            m_bPetPicked = 1;
        }
        if (m_pModel && m_pModel->HitTest(fx, fy, nullptr)) {
            m_bPetHighlighted = m_bAvatarHighlighted = 0;
            m_bAvatarPicked = 1;
        }
        const bool pet = m_bPetPicked != 0, avatar = m_bAvatarPicked != 0;
        switch (e.nType) {
        case 1:
            // The single picks exclude each other: where pet and avatar overlap, neither is
            // highlighted.
            if (pet && !avatar)
                m_bPetHighlighted = 1;
            break;
        case 2:
            if (avatar && !pet)
                m_bAvatarHighlighted = 1;
            break;
        case 4:
            if (avatar && !pet) {
                m_bPetHighlighted = 0;
                OnAvatarPress.Raise(self);
            }
            break;
        case 5:
            if (pet && !avatar) {
                m_bAvatarHighlighted = 0;
                OnPetClick.Raise(self);
            } else if (avatar && !pet) {
                m_bAvatarHighlighted = 0;
                OnAvatarClick.Raise(self);
            } else if (avatar && pet) {
                // Both were hit, so the smaller world z wins, which is the side where FollowCamera
                // puts the eye. With the avatar at -40 and the pet at -10 the avatar gets the
                // click; at equal depth neither does.
                const float az = m_pModel->GetWorldMatrix()._43;
                const float pz = m_pPetModel->GetWorldMatrix()._43;
                if (az < pz)
                    OnAvatarClick.Raise(self);
                else if (az > pz)
                    OnPetClick.Raise(self);
            }
            // Cleared only after the handlers have run, so they can still read the picks, while
            // nothing is left picked after this event.
            m_bPetPicked = 0;
            m_bAvatarPicked = 0;
            break;
        case 8:
            // Raised only where avatar and pet overlap under the pointer; over just one of them
            // the event does nothing here, but its pick stays set until the next event.
            if (avatar && pet)
                OnAvatarPetClick.Raise(self);
            break;
        default:
            break;
        }
    }
}
