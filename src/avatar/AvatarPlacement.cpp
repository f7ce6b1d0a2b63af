// Per-frame work of an avatar model and where its skeleton, children and followers stand.
#include <cmath>

#include "avatar/AvatarModel.h"
#include "platform/clock/LocalTime.h"
#include "platform/math/Math.h"
#include "system/InstanceMgr.h"
#include "system/base/RandomMT.h"
#include "system/motion/Hierarchy.h"
#include "system/scene/MeshInstance.h"

using namespace plat::math;

namespace {

// Rotation matrix of yaw, pitch and roll steps, each applied after the one before.
Matrix RotationOfSteps(const Vector3& first, const Vector3& second, const Vector3& third)
{
    Quaternion a, b, c, ab, all;
    QuaternionRotationYawPitchRoll(&a, first.y, first.x, first.z);
    QuaternionRotationYawPitchRoll(&b, second.y, second.x, second.z);
    QuaternionRotationYawPitchRoll(&c, third.y, third.x, third.z);
    QuaternionMultiply(&ab, &a, &b);
    QuaternionMultiply(&all, &ab, &c);
    Matrix r;
    MatrixRotationQuaternion(&r, &all);
    return r;
}

const Vector3 kTurnAround(0, kPi, 0);    // yaw pi
const Vector3 kLieOnSide(0, 0, -kPi / 2); // roll -pi/2

void SetFrameScale(CHierarchy* skeleton, const char* name, float x, float y, float z)
{
    if (SHierarchyFrame* f = skeleton->FindFrame(name))
        f->boneScale = Vector3(x, y, z);
}

void Translate(Matrix& m, float x, float y, float z)
{
    m._41 = x;
    m._42 = y;
    m._43 = z;
}
} // namespace

SHierarchyFrame* CAvatarModel::Frame(const char* name) const
{
    CHierarchy* skeleton = GetSkeleton();
    return skeleton ? skeleton->FindFrame(name) : nullptr;
}

void CAvatarModel::Update()
{
    CModelNode::Update();
    if (m_pFollowBone) {
        // Each follower keeps its own offset from the root bone, so two of them stand apart.
        for (CAvatarModel* f : m_vecFollowers) {
            f->localPosition = Vector3(f->m_vFollowOffset.x + m_pFollowBone->_41, f->localPosition.y,
                                       f->m_vFollowOffset.z + m_pFollowBone->_43);
            f->dirty = 1;
        }
    }
    if (m_bBlinkEnabled && m_bBlinkActive)
        StepBlink();
    UpdateChildAttachments();
    UpdateItemEffects(ItemEffectViewFlag);
}

void CAvatarModel::SetBlinkSources(ILocalTime* clock, CRandomMT* random)
{
    m_pClock = clock;
    m_pRandom = random;
}

void CAvatarModel::StartEyeBlink()
{
    m_bBlinkEnabled = 1;
    m_bBlinkActive = 1;
    m_nBlinkIndex = 0;
    ILocalTime* clock = m_pClock;
    if (!clock && CInstanceMgr::Get())
        clock = CInstanceMgr::Get()->GetLocalTime();
    m_dwBlinkStamp = clock ? clock->GetTime() : 0;
}

// One blink step when its time has passed. The schedule is read only inside its lists: the
// flags outlive ClearParts, which empties them.
void CAvatarModel::StepBlink()
{
    const int count = int(m_vecBlinkDurations.size());
    if (count == 0)
        return;
    if (m_nBlinkIndex < 0 || m_nBlinkIndex >= count)
        m_nBlinkIndex = 0;
    ILocalTime* clock = m_pClock;
    if (!clock && CInstanceMgr::Get())
        clock = CInstanceMgr::Get()->GetLocalTime();
    if (!clock || !clock->IsElapsed(&m_dwBlinkStamp, uint32_t(m_vecBlinkDurations[m_nBlinkIndex]), true))
        return;
    if (m_nBlinkIndex == 0) {
        CRandomMT& random = m_pRandom ? *m_pRandom : CRandomMT::Get();
        m_vecBlinkDurations[0] = int32_t((random.Next() / 2) % 1000 + 3000);
    }
    if (m_pParts[0] && m_nBlinkIndex < int(m_vecBlinkTextures.size()))
        m_pParts[0]->SetSubsetTexture(0, m_vecBlinkTextures[m_nBlinkIndex]);
    m_nBlinkIndex = (m_nBlinkIndex + 1) % count;
}

void CAvatarModel::UpdateChildAttachments()
{
    for (CAvatarModel* child : {m_pWingsChild, m_pTailChild, m_pPateChild, m_pUpperArmChild})
        if (child)
            PlaceChild(child);
}

// Head, upper spine and pelvis are tried in this order; each placement that applies overwrites
// the one before.
void CAvatarModel::PlaceChild(CAvatarModel* child)
{
    if (child->m_nHeadAttachKind != 0)
        if (SHierarchyFrame* head = Frame("Bip01_Head")) {
            Matrix s;
            MatrixScaling(&s, m_vHeadEarScale.x, m_vHeadEarScale.y, m_vHeadEarScale.z);
            const Vector3 own(m_vHeadEarRot.x, m_vHeadEarRot.y, m_vHeadEarRot.z);
            Matrix m = s * RotationOfSteps(kTurnAround, own, kLieOnSide);
            Translate(m, m_vHeadEarPos.x - m_vAttachBase.x, m_vHeadEarPos.y - m_vAttachBase.y,
                      -(m_vHeadEarPos.z - m_vAttachBase.z));
            child->SetWorldMatrix(m * head->world);
            child->matrixLock = 1;
        }
    if (child->m_nSpineAttachKind != 0)
        if (SHierarchyFrame* spine = Frame("Bip01_Spine1")) {
            Matrix m = RotationOfSteps(kTurnAround, Vector3(), kLieOnSide);
            if (child->m_nSpineAttachKind == 1)
                Translate(m, -38 - m_vAttachBase.x, -m_vAttachBase.y, 1 - m_vAttachBase.z);
            else if (child->m_nSpineAttachKind == 2)
                Translate(m, -40 - m_vAttachBase.x, -m_vAttachBase.y, -1 - m_vAttachBase.z);
            child->SetWorldMatrix(m * spine->world);
            child->matrixLock = 1;
        }
    if (child->m_nPelvisAttachKind != 0)
        if (SHierarchyFrame* pelvis = Frame("Bip01_Pelvis")) {
            Matrix m = RotationOfSteps(Vector3(), Vector3(), kLieOnSide);
            if (child->m_nPelvisAttachKind == 1 || child->m_nSpineAttachKind == 2)
                Translate(m, -35, 0, -3.5f);
            child->SetWorldMatrix(m * pelvis->world);
            child->matrixLock = 1;
        }
}

void CAvatarModel::SetBodyScale(float factor)
{
    CHierarchy* skeleton = GetSkeleton();
    if (!skeleton)
        return;
    const float d = factor - 1.0f;
    SetFrameScale(skeleton, "Bip01_Head", 1, 1 + 0.2725275f * d, 1);
    const float limb = 1 + 1.9128205f * d;
    for (const char* name : {"Bip01_Pelvis", "Bip01_Spine", "Bip01_Neck", "Bip01_L_Thigh", "Bip01_R_Thigh",
                             "Bip01_L_Calf", "Bip01_R_Calf", "Bip01_L_UpperArm", "Bip01_R_UpperArm"})
        SetFrameScale(skeleton, name, 1, limb, limb);
    for (const char* name : {"Bip01_Spine1", "Bip01_L_Clavicle", "Bip01_L_Forearm", "Bip01_L_Hand",
                             "Bip01_R_Clavicle", "Bip01_R_Forearm", "Bip01_R_Hand"})
        SetFrameScale(skeleton, name, 1, factor, factor);
}

void CAvatarModel::SetHeadEarAttachInfo(float x, float y, float z, float pitch, float yaw, float roll, float sx,
                                        float sy, float sz)
{
    m_vHeadEarPos = Vector3(x, y, z);
    m_vHeadEarRot = Vector3(pitch, yaw, roll);
    m_vHeadEarScale = Vector3(sx, sy, sz);
}

// Puts the model so that its head bone, not its root, stands at (x, y, z): the pose is built
// once at the point, then again moved back by the head's offset from it. (Taking off the head's
// whole translation would bring the head to the origin whatever the point.)
void CAvatarModel::PlaceHeadAt(float x, float y, float z)
{
    localPosition = Vector3(x, y, z);
    CHierarchy* skeleton = GetSkeleton();
    auto rebuild = [&] {
        Matrix world;
        BuildWorldMatrix(&world);
        SetWorldMatrix(world);
        if (skeleton)
            skeleton->UpdateFrameMatrices(world);
    };
    UpdateWorldValues();
    rebuild();
    SHierarchyFrame* head = Frame("Bip01_Head");
    if (head) {
        const Vector3 point = worldPosition;
        worldPosition = point - (Vector3(head->world._41, head->world._42, head->world._43) - point);
        rebuild();
    }
    dirty = 0; // the placement holds until the model is moved again
}

void CAvatarModel::AttachPateModel(CAvatarModel* child)
{
    if (!child)
        return;
    AddChild(child);
    m_pPateChild = child;
}

void CAvatarModel::AttachUpperArmModel(CAvatarModel* child)
{
    if (!child)
        return;
    AddChild(child);
    m_pUpperArmChild = child;
}

void CAvatarModel::AttachChild(CAvatarModel* follower)
{
    SHierarchyFrame* root = Frame("Bip01");
    if (!root || !follower)
        return;
    m_pFollowBone = &root->world;
    AddChild(follower);
    follower->absolute = 1;
    m_vecFollowers.push_back(follower);
}
