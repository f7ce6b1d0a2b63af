// The recorded players on the stage: on the first frame after loading each seat with a player
// record gets its avatar in the recorded clothes, its pet, its name, trail and expression
// bubble at the seat's recorded place (the family teams facing each other); every frame the
// recorded moves glide the dancers and the seat windows follow them.
#include <cmath>
#include <cstring>
#include <string>

#include "2DControl/CtlLabel.h"
#include "2DControl/CtlStatic.h"
#include "avatar/AvatarBuilders.h"
#include "avatar/AvatarModel.h"
#include "avatar/DancerVZ.h"
#include "data/player/PlayerInfo.h"
#include "platform/clock/LocalTime.h"
#include "state/gameplay/DancerBoard.h"
#include "state/gameplay/GameplayTables.h"
#include "state/gameplay/screen/GameplayScreenFind.h"
#include "state/replay/vz/StateReplayVZ.h"
#include "state/vz/play/VZDancerValues.h"
#include "state/vz/stage/VZStageTables.h"
#include "system/InstanceMgr.h"
#include "system/base/LogMgr.h"
#include "system/files/Package.h"
#include "system/motion/MotionLib.h"
#include "system/render/TextureMgr.h"
#include "system/render/UIPicMgr.h"
#include "system/scene/SceneMgr.h"
#include "system/scene/SceneNode.h"

using plat::math::Vector3;

namespace statereplayvzdancers {

// Turns the seat records and the room block into dancers once, then moves them frame by frame.
// CreateDancers fills m_pDancers, indexed by seat, and leaves null where there is no record, so
// both methods test for null. The base position links them: creation reads it from the block,
// UpdateDancers glides it towards m_moveTargets, and the dancer's Update follows before the seat's
// anchor is put at the screen position. Loading has to finish first, since it fills the records
// and the block.
constexpr char kLogSource[] = ".\\state\\StateReplay_VZ";
constexpr char kFunction[] = "CStateReplay_VZ::CreateDancers";
constexpr int kCostumeSlot = 4;
constexpr int32_t kCostumeOverrides[2] = {16569, 16570};
constexpr uint8_t kNameColours = 8;
const Vector3 kBubbleOffset{15, 60, -20};
constexpr size_t kSeatPlacesAt = 236;
constexpr size_t kOwnSeatAt = 28;
constexpr size_t kFamilyTeamsAt = 180;
// A recorded place that is no number, or that lies past any stage, stands at the origin.
constexpr float kFarthestPlace = 1.0e6f;
constexpr float kGlideShare = 0.1f;

void Warn(const std::string& text)
{
    if (CLogMgr* log = CLogMgr::Get())
        log->Write(LOG_WARNING, kLogSource, 0, kFunction, text.c_str());
}

// Null nodes are accepted, as a seat may have no companion, and a node already under the root is
// not added twice.
void LinkToScene(CSceneNode* node)
{
    CSceneMgr* scene = CSceneMgr::Get();
    CSceneNode* root = scene ? scene->GetRoot() : nullptr;
    if (root && node && !root->HasChild(node))
        root->AddChild(node);
}

// Copied with memcpy because the block is plain bytes with no float alignment promised. The caller
// keeps all four bytes inside the block.
float Coordinate(const uint8_t* room, size_t at)
{
    float v = 0;
    std::memcpy(&v, room + at, 4);
    return std::isfinite(v) && std::fabs(v) <= kFarthestPlace ? v : 0.0f;
}

// Null means no pet or a failed build, and the dancer is then made without a companion. The
// current package is left changed.
CAvatarModel* MakeCompanion(CPlayerInfo& p)
{
    CPetInfo* pet = p.m_pCurrentPet;
    if (!pet)
        return nullptr;
    SetCurrentPackage("Datas\\PetAvatar.bin");
    CAvatarModel* model = CreatePetAvatar(*pet, false, 1);
    if (!model)
        return nullptr;
    // A pet with a stage plays the motion of its kind and stage; stage 0 takes a random one from
    // the motion library.
    if (pet->m_stage != 0) {
        SetCurrentPackage("Datas\\VZMotion.bin");
        model->PlayPetMotion(22, uint32_t(pet->m_kind), pet->m_stage, 1, true, 0);
    } else if (CMotionLib* motions = CMotionLib::Get()) {
        model->PlayMotion(motions->GetRandomPetMotion(3, uint32_t(pet->m_kind)), 1, true, 0, 0, -1, -1);
    }
    return model;
}

} // namespace statereplayvzdancers

using namespace statereplayvzdancers;
using gameplay::screen::Show;

void CStateReplay_VZ::CreateDancers()
{
    const STexRect empty = LoadTrailsAndBubbleFrame();
    const uint8_t ownSeat = RoomByte(kOwnSeatAt);
    for (int s = 0; s < kSeats; ++s) {
        CPlayerInfo* record = m_seatRecords[s].get();
        // Seats that already have a dancer are passed over, so a second call makes no duplicates.
        if (!record || m_pDancers[s])
            continue;
        CPlayerInfo& p = *record;
        // Chosen again for each seat, because MakeCompanion can leave a pet package current.
        SetCurrentPackage("Datas\\Avatar.bin");
        // This changes the record itself and has to come before the avatar is built from it.
        for (int32_t item : kCostumeOverrides)
            if (p.m_wornItems[kCostumeSlot] == item)
                p.m_wornItems[kCostumeSlot] = p.m_baseParts[kCostumeSlot];
        CAvatarModel* avatar = CreatePlayerAvatar(p, true, true, false);
        if (avatar)
            if (CMotionLib* motions = CMotionLib::Get())
                avatar->PlayMotion(motions->GetRandomMotion(p.m_costumeFlag ? 45 : 21, p.m_gender), 1, true, 0, 0, -1, -1);
        if (s == ownSeat)
            Show(m_ui.turnArrow[s], true);
        CAvatarModel* companion = MakeCompanion(p);
        auto* d = new CDancerVZ(p.m_gender, avatar, companion);
        m_pDancers[s] = d;
        m_nSeatToDancer[s] = uint8_t(s);
        LinkToScene(avatar);
        LinkToScene(companion);
        uint8_t colour = p.m_roomTeam;
        // The colour must be 0 to 7: a recorded 9 is logged and becomes 0, and TakePlayerValues
        // below gets the corrected value too.
        if (colour >= kNameColours) {
            Warn("seat " + std::to_string(s) + " has the name colour " + std::to_string(colour) + ": colour 0");
            colour = 0;
        }
        if (m_ui.namePlate[s]) {
            m_ui.namePlate[s]->SetText(p.m_name);
            m_ui.namePlate[s]->SetTextColor(gameplay::TeamColour(colour));
        }
        Show(m_ui.anchor[s], true);
        vzplay::TakePlayerValues(*d, p, colour);
        d->m_pMilestoneBoard = gameplay::MakeDancerBoard(kBubbleOffset, empty);
        // Seat 2 starts at 236 + 24 = 260, so x is at 260, y at 264 and z at 268.
        const size_t at = kSeatPlacesAt + 12 * size_t(s);
        d->m_vBasePos = Vector3{Coordinate(m_replayRoom, at), Coordinate(m_replayRoom, at + 4),
                                Coordinate(m_replayRoom, at + 8)};
        d->Update();
        d->PlaceCompanion();
        if (s == ownSeat)
            m_pLocalDancer = d;
    }
    // A recorded own seat that is out of range or empty leaves the replay without a local dancer.
    m_nLocalIndex = ownSeat < kSeats && m_pDancers[ownSeat] ? ownSeat : kNoDancer;
    if (Mode() != kFamilyMode)
        return;
    for (int side = 0; side < 2; ++side)
        for (int i = 0; i < 3; ++i) {
            // Side 1, place 2 reads byte 180 + 3 + 2 = 185. A byte that names no seat, or an empty
            // one, is passed over.
            const uint8_t seat = RoomByte(kFamilyTeamsAt + 3 * size_t(side) + size_t(i));
            CDancerVZ* d = seat < kSeats ? m_pDancers[seat] : nullptr;
            if (!d)
                continue;
            // Turned as the live game turns them (its table values read as unsigned degrees).
            d->m_fHeading = vzstage::FamilyWaitHeading(side, i);
            d->Update();
            d->PlaceCompanion();
        }
}

void CStateReplay_VZ::UpdateDancers()
{
    CInstanceMgr* instance = CInstanceMgr::Get();
    ILocalTime* clock = instance ? instance->GetLocalTime() : nullptr;
    for (int s = 0; s < kSeats; ++s) {
        CDancerVZ* d = m_pDancers[s];
        SMoveTarget& move = m_moveTargets[s];
        if (move.active && d) {
            // IsElapsed takes a pointer, so it gets a copy and the move's own start stays as it
            // was. Without a clock the move keeps gliding and is not ended here.
            uint32_t since = move.startMs;
            if (clock && clock->IsElapsed(&since, kMoveMs, false)) {
                d->m_vBasePos = Vector3{move.x, move.y, move.z};
                if (Mode() == 1 || Mode() == 7)
                    d->ResetMoveTarget();
                move = SMoveTarget{};
            } else {
                // Each frame covers a tenth of what is left: from 0 towards 10 the place goes 1,
                // 1.9, 2.71. It nears the target without landing on it, which is why the branch
                // above sets the exact place when the time is up.
                Vector3& at = d->m_vBasePos;
                at.x = kGlideShare * move.x + (1 - kGlideShare) * at.x;
                at.y = kGlideShare * move.y + (1 - kGlideShare) * at.y;
                at.z = kGlideShare * move.z + (1 - kGlideShare) * at.z;
            }
        }
        if (!d)
            continue;
        d->PlayIdle();
        if (IsPetMode(Mode()) && m_seatRecords[s])
            d->PlayPetIdle(*m_seatRecords[s]);
        d->Update();
        int32_t x = 0, y = 0;
        if (m_ui.anchor[s] && d->GetScreenPosition(&x, &y)) {
            m_ui.anchor[s]->m_x = float(x);
            m_ui.anchor[s]->m_y = float(y);
        }
    }
}
