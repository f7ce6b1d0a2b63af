// Placing avatar and companion every frame: the lift, the glide, heading and companion offset,
// the stage bounds and the screen points of bones.
#include <algorithm>
#include <cmath>

#include "avatar/AvatarModel.h"
#include "avatar/Dancer.h"
#include "avatar/DancerRoom.h"
#include "avatar/ScreenProjection.h"
#include "platform/clock/LocalTime.h"
#include "platform/math/Matrix.h"
#include "platform/math/Quaternion.h"
#include "system/motion/Hierarchy.h"
#include "system/scene/CameraMgr.h"

using namespace plat::math;

namespace {
// Min x, min z, max x, max z by stage scene id (256 and 257 use the last two rows). Rows 31 and
// 32 hold their z bounds in rising order so the clamp keeps the dancer inside the stage.
constexpr float kStageBounds[CDancer::kStageBoundsRows][4] = {
    {-130, -6, 130, 220},   {-160, 5, 160, 310},    {-122, 18, 125, 144},  {-105, 0, 168, 120},
    {-168, -2, 168, 255},   {-130, -5, 125, 240},   {-150, 15, 150, 130},  {-160, 18, 185, 144},
    {-160, 10, 160, 90},    {-130, 10, 130, 120},   {-122, 10, 103, 100},  {-150, 12, 160, 148},
    {-150, 12, 160, 148},   {-489, 0, 440, 484},    {-489, 0, 440, 484},   {-126, 64, 126, 148},
    {-251, 0, 184, 264},    {-200, 200, 160, 270},  {-132, 177, 135, 223}, {-114, 194, 112, 314},
    {-100, 100, 70, 174},   {-131, 188, 191, 260},  {-113, 110, 62, 178},  {-127, 113, 110, 174},
    {-150, 170, 110, 225},  {-184, 81, 116, 197},   {-184, 81, 116, 197},  {-141, 114, 136, 201},
    {-200, 84, 198, 200},   {-186, 160, 136, 270},  {62, 278, 250, 442},   {-177, -43, 155, 110},
    {-148, 199, 218, 334},  {-100, 110, 98, 152},
};
constexpr int32_t kPetSlideMs = 300;
} // namespace

// Ids 256 and 257 map to rows 32 and 33. On false, out is left untouched.
bool CDancer::GetStageBounds(int32_t sceneId, float out[4])
{
    int32_t row = sceneId;
    if (sceneId == 256)
        row = 32;
    else if (sceneId == 257)
        row = 33;
    if (row < 0 || row >= kStageBoundsRows)
        return false;
    std::copy(kStageBounds[row], kStageBounds[row] + 4, out);
    return true;
}

// An unknown scene leaves the point unclamped. In scene 0, x 150 becomes 130 and z -20 becomes -6.
void CDancer::ClampToStage(Vector3& p, int32_t sceneId)
{
    float b[4];
    if (!GetStageBounds(sceneId, b))
        return;
    p.x = std::min(std::max(p.x, b[0]), b[2]);
    p.z = std::min(std::max(p.z, b[1]), b[3]);
}

// Order matters: height and glide are settled first, then the avatar and companion are placed from
// them, and the walk comes last because it moves the base position and overrides both placements.
// Without an avatar only the height is updated.
void CDancer::Update()
{
    if (m_bFlying && m_bLifted) {
        // The effect starts only when the height changes and m_bHoverOn is clear, not on every
        // hovering frame.
        if (m_vBasePos.y != m_fHoverHeight) {
            m_vBasePos.y = m_fHoverHeight;
            if (!m_bHoverOn && m_pAvatar) {
                m_hoverEffect.Play(79, 2, 0);
                m_bHoverOn = 1;
            }
        }
    } else if (!m_bFlying) {
        m_vBasePos.y = 0.0f;
    }
    if (!m_pAvatar)
        return;
    // Progress runs down from 1 to 0. At a rate of 0.002 the glide takes 500 units of frame time.
    if (m_fMoveProgress > 0.0f) {
        m_fMoveProgress -= m_fMoveRate * float(Clock().GetFrameTime());
        if (m_fMoveProgress < 0.0f)
            m_fMoveProgress = 0.0f;
    }
    // Progress is the share of the way still to go: 1 gives m_vMoveFrom, and 0.25 is three
    // quarters of the way to m_vMoveTo. The exact comparison with 0 works because the value is
    // clamped above.
    m_vMoveOffset = m_fMoveProgress == 0.0f ? m_vMoveTo : m_vMoveTo + (m_vMoveFrom - m_vMoveTo) * m_fMoveProgress;

    Quaternion q;
    const Vector3 up(0, 1, 0);
    // The heading is kept in degrees; the factor turns it into radians.
    QuaternionRotationAxis(&q, &up, m_fHeading * 0.017453292f);
    const Vector3 at = m_vBasePos + m_vMoveOffset;
    m_pAvatar->SetOrientation(q);
    m_pAvatar->SetPosition(at.x, at.y, at.z);

    if (m_pCompanion) {
        float y = 0.0f;
        if (m_bPetHover) {
            y = m_vBasePos.y;
            if (m_bPetLifted && m_vBasePos.y == 0.0f)
                y += m_fHoverHeight;
        }
        Vector3 offset(-30.0f, y, -10.0f);
        const int32_t mode = DancerRoom().GetGameMode();
        if ((mode == 1 || mode == 2 || mode == 7) && !DancerRoom().HasPlimo()) {
            offset = Vector3(0.0f, y, -10.0f);
        } else if (m_bPetEntering || m_bPetLeaving) {
            // The cap is applied to the unsigned time, so a long wait cannot turn negative in the
            // cast. Entering slides x, z from 0, -30 to -15, 20, and leaving runs back. The
            // divisions are whole-number ones: at 150 ms an entering companion is at -7, -5.
            const int32_t s = int32_t(std::min<uint32_t>(Now() - m_dwPetMoveTime, kPetSlideMs));
            if (m_bPetEntering)
                offset = Vector3(float(-(s * 15 / kPetSlideMs)), y, float(s * 50 / kPetSlideMs - 30));
            else
                offset = Vector3(float(-(15 - s * 15 / kPetSlideMs)), y, float(20 - s * 50 / kPetSlideMs));
        }
        m_pCompanion->SetOrientation(q);
        const Vector3 c = at + offset;
        m_pCompanion->SetPosition(c.x, c.y, c.z);
    }
    UpdateWalk();
}

Vector3 CDancer::BonePosition(const SHierarchyFrame* bone) { return BoneWorldPosition(bone); }

bool CDancer::ProjectToScreen(const Vector3& world, int32_t* x, int32_t* y)
{
    return ProjectToScreen800(world, x, y, &m_fScreenDepth);
}

bool CDancer::GetScreenPosition(int32_t* x, int32_t* y)
{
    if (!m_pBip01)
        return false;
    const Vector3 bone = BonePosition(m_pBip01);
    // A fixed height replaces the bone's own y, so the point follows the dancer across the stage
    // but does not bob with the motion.
    return ProjectToScreen(Vector3(bone.x, (m_bFlying && m_bLifted) ? 85.0f : 70.0f, bone.z), x, y);
}

bool CDancer::GetCompanionScreenPosition(const char* bone, int32_t* x, int32_t* y)
{
    if (!m_pCompanion || !m_pCompanion->GetSkeleton() || !bone)
        return false;
    const SHierarchyFrame* frame = m_pCompanion->GetSkeleton()->FindFrame(bone);
    if (!frame)
        return false;
    const Vector3 p = BonePosition(frame);
    // As for the avatar, the height is fixed, here at 40, and only x and z come from the bone.
    return ProjectToScreen(Vector3(p.x, 40.0f, p.z), x, y);
}
