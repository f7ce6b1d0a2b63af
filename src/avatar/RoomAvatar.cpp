// The room actor's life: construction from a player record, destruction, bones, scale and the
// action-state switches.
#include "avatar/RoomAvatar.h"

#include <cstring>
#include <string_view>

#include "2DControl/edit/GbkChars.h"
#include "avatar/AvatarModel.h"
#include "avatar/RoomAvatarLog.h"
#include "data/player/PlayerInfo.h"
#include "platform/clock/LocalTime.h"
#include "state/StateMgr.h"
#include "system/InstanceMgr.h"
#include "system/motion/Hierarchy.h"

namespace {

constexpr int kStateStarAgency = 27;

// Yields 0 while the instance manager or its clock is missing, so a stamp taken then is 0 and not
// a real time.
uint32_t Now() {
    CInstanceMgr* inst = CInstanceMgr::Get();
    ILocalTime* clock = inst ? inst->GetLocalTime() : nullptr;
    return clock ? clock->GetTime() : 0;
}

} // namespace

uint32_t RoomAvatarNow() { return Now(); }

// Without a clock the answer is false, so work gated by an interval waits instead of running.
bool RoomAvatarElapsed(uint32_t* stamp, uint32_t interval) {
    CInstanceMgr* inst = CInstanceMgr::Get();
    ILocalTime* clock = inst ? inst->GetLocalTime() : nullptr;
    return clock && clock->IsElapsed(stamp, interval, true);
}

// A null record is allowed: sex and costumes then stay 0, the form stays kNoForm and the name
// stays empty.
CRoomAvatar::CRoomAvatar(CPlayerInfo* record, CAvatarModel* model, const CBitArray* walkMap, uint8_t sceneCode)
    : m_pModel(model), m_pRecord(record), m_pWalkMap(walkMap), m_bySceneCode(sceneCode) {
    if (record) {
        m_bySex = record->m_gender;
        m_byForm = record->m_form;
        // Entry 6 is left out, so m_byCostume[6] keeps its initial 0 whatever the record holds.
        for (int i = 0; i < kCostumeCount; ++i)
            if (i != 6)
                m_byCostume[i] = record->m_itemFlags[i];
        m_byCostume0Copy = record->m_itemFlags[0];
        // The name field holds 18 bytes and its terminator; a double-byte character is never
        // split by the cut.
        const std::string_view name(record->m_name, strnlen(record->m_name, sizeof record->m_name));
        // strnlen bounds the view by the array's size, so a record name that fills its array
        // without a terminator is not read past the end.
        const size_t keep = Ctl2D::GbkWholePrefix(name, kNameSize - 1);
        std::memcpy(m_szName, name.data(), keep);
        m_szName[keep] = '\0';
    }
    // One reading serves all three stamps, so their intervals start from the same moment.
    const uint32_t now = Now();
    m_dwTrailStamp = m_dwSpiritStamp = m_dwWanderStamp = now;
    // The star agency shows players without companions.
    CStateMgr* states = CStateMgr::Get();
    // A missing state manager counts as any other scene, so the companions are made then too.
    if (!states || states->GetCurrentStateId() != kStateStarAgency) {
        CreatePetModel();
        CreateBabyModel();
        SetSpirit();
    }
    FindBones();
}

// The chat panel is unbound first, so it lets go of this actor before anything is torn down. The
// record, the walk map and the head anchor are not owned and stay untouched.
CRoomAvatar::~CRoomAvatar() {
    BindChatInput(nullptr);
    for (CEffectInstance& e : m_slots)
        e.Stop();
    delete m_pModel;
    m_pModel = nullptr;
    delete m_pPetModel;
    DeleteCompanionIcons(m_petIcons);
    delete m_pBabyModel;
    DeleteCompanionIcons(m_babyIcons);
    delete m_pSpiritModel;
    delete m_pCustomerModel;
    for (CEffectInstance& e : m_trailA)
        e.Stop();
    for (CEffectInstance& e : m_trailB)
        e.Stop();
    for (CEffectInstance& e : m_pelvis)
        e.Stop();
}

// The pointers belong to the skeleton and are all rewritten here, to null where there is no model
// or skeleton. Call it again whenever the model's skeleton changes, or the effects would follow
// stale frames.
void CRoomAvatar::FindBones() {
    CHierarchy* skeleton = m_pModel ? m_pModel->GetSkeleton() : nullptr;
    m_pBip01 = skeleton ? skeleton->FindFrame("Bip01") : nullptr;
    m_pPelvis = skeleton ? skeleton->FindFrame("Bip01_Pelvis") : nullptr;
    m_pRightHand = skeleton ? skeleton->FindFrame("Bip01_R_Hand") : nullptr;
}

void CRoomAvatar::SetPosition(const Vector3& position) {
    // Tested before anything is written, so a refused position leaves the avatar and its
    // companions where they were.
    if (!IsFinite(position)) {
        LogRoomAvatar("CRoomAvatar::SetPosition", "position not finite: ignored");
        return;
    }
    m_vPos = position;
    m_vStop = position;
    // The companions jump with their owner, 20 behind, without the walkable test a new pet gets:
    // the next update places them there.
    const Vector3 behind(position.x, position.y, position.z - 20.0f);
    m_pet.pos = behind;
    m_pet.placementArmed = 1;
    m_baby.pos = behind;
    m_baby.placementArmed = 1;
    m_baby.placementAllowed = 1;
    UpdateSpirit();
}

void CRoomAvatar::SetScale(float x, float y, float z) {
    if (m_pModel)
        m_pModel->SetScale(x, y, z);
}

// Refused while the model is held or an action runs, so a caller learns from IsFrozen whether it
// took hold. Unfreeze only clears the flag; a walk ended here does not resume.
void CRoomAvatar::Freeze() {
    if (m_bModelHold || m_bActionRunning || m_nFrozen)
        return;
    m_nFrozen = 1;
    m_bWalking = 0;
}

// Directions 0 to 3 give 180, 90, 0 and 270 degrees; any other value keeps the present heading.
// DirectionHeading in RoomAvatarActions.cpp holds the same table, and the two must agree for
// effects to line up with the avatar.
void CRoomAvatar::SetFacing(int32_t direction) {
    static constexpr float kHeadings[4] = {180.0f, 90.0f, 0.0f, 270.0f};
    if (direction >= 0 && direction < 4)
        m_fHeading = kHeadings[direction];
}
