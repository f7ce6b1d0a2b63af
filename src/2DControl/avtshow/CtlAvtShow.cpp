#include "2DControl/avtshow/CtlAvtShow.h"

#include <cmath>

#include "data/PlayerInfo.h"
#include "system/files/Resource.h"

namespace Ctl2D {

namespace {
IResource* g_shared[CCtlAvtShow::kSharedResourceCount] = {};
} // namespace

CCtlAvtShow::CCtlAvtShow() : m_pPetInfo(std::make_unique<CPetInfo>()), m_pBabyInfo(std::make_unique<CBabyInfo>()) {}

CCtlAvtShow::~CCtlAvtShow() = default;

IResource*& CCtlAvtShow::SharedResource(int index) {
    return g_shared[index >= 0 && index < kSharedResourceCount ? index : 0];
}

void CCtlAvtShow::ReleaseSharedResources() {
    for (IResource*& r : g_shared) {
        if (r)
            r->Release();
        r = nullptr;
    }
}

bool CCtlAvtShow::OnInput(const SInputEvent& event) {
    if (!m_bDragEnabled)
        return false;
    return CCtlDragStatic::OnInput(event);
}

void CCtlAvtShow::SetStyleIndex(int32_t index) {
    if (index >= 0 && index <= kLastStyle)
        m_nFramePart = static_cast<uint8_t>(index);
}

void CCtlAvtShow::SetMotion(int32_t motion, bool loop) {
    m_nMotion = motion;
    m_bMotionFlag = loop ? 1 : 0;
}

void CCtlAvtShow::SetMotionForPlayer(int32_t motion, const CPlayerInfo* player, bool loop) {
    SetMotion(motion, loop);
    if (player) {
        m_playerValue1 = player->m_gender;
        m_playerValue2 = player->m_bodyVariant;
    }
}

void CCtlAvtShow::SetMotionForItem(int32_t motion, const int32_t* item, bool loop) {
    m_nMotion = m_motionId2 = motion;
    m_bMotionFlag = loop ? 1 : 0;
    if (item)
        m_motionItem = *item;
}

void CCtlAvtShow::SetHeldItem(int32_t a, int32_t b, int32_t c, int32_t d) {
    m_heldItem[0] = a;
    m_heldItem[1] = b;
    m_heldItem[2] = c;
    m_heldItem[3] = d;
}

void CCtlAvtShow::SetItemMotion(int32_t kind, int32_t item, int32_t flag1, int32_t flag2) {
    m_itemMotion[0] = kind;
    m_itemMotion[1] = item;
    m_itemMotion[2] = flag1;
    m_itemMotion[3] = flag2;
}

void CCtlAvtShow::SetItemMotionEx(int32_t kind, int32_t item, int32_t flag1, int32_t flag2, int32_t extra) {
    SetItemMotion(kind, item, flag1, flag2);
    m_itemMotion[4] = extra;
}

namespace {
// Any angle back into [0, 360) in one step, however far it was pushed.
float WrapAngle(float a) {
    a = std::fmod(a, 360.0f);
    return a < 0.0f ? a + 360.0f : a;
}
} // namespace

void CCtlAvtShow::RotateInc() { m_fTurn = WrapAngle(m_fTurn + kTurnStep); }
void CCtlAvtShow::RotateDec() { m_fTurn = WrapAngle(m_fTurn - kTurnStep); }

void CCtlAvtShow::ResetMotion() {
    m_pendingMotion = -1;
    m_pendingMotionTime = 0;
}

void CCtlAvtShow::Clear() {
    m_nFramePart = 255;
    m_nItemId = -1;
    m_nMotion = -1;
    m_pPetInfo->Reset();
    m_pBabyInfo->Reset();
    if (m_pPicture)
        m_pPicture->SetVisible(false);
}

void CCtlAvtShow::SetCamera(float x, float y, float z) {
    m_vFramePos[0] = x;
    m_vFramePos[1] = y;
    m_vFramePos[2] = z;
}

} // namespace Ctl2D
