// The dancers of a song, built on the first frame of play: for each seated player the avatar in
// the player's clothes, the companion (a baby before a pet), the hand trail, the expression
// bubble, the seat's plate and anchor, and the place on the stage by the room's team layout; then
// whether the local player dances or only watches.
#include <cstring>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlLabel.h"
#include "2DControl/CtlStatic.h"
#include "2DControl/labels/CtlNumLabel.h"
#include "avatar/AvatarBuilders.h"
#include "avatar/AvatarModel.h"
#include "avatar/DancerVZ.h"
#include "data/player/PlayerInfo.h"
#include "data/room/RoomSession.h"
#include "state/gameplay/DancerBoard.h"
#include "state/gameplay/GameplayRoomValues.h"
#include "state/gameplay/GameplayTables.h"
#include "state/gameplay/screen/GameplayScreenFind.h"
#include "state/vz/mode/VZLog.h"
#include "state/vz/play/StateGamePlayVZ.h"
#include "state/vz/play/VZDancerValues.h"
#include "state/vz/stage/VZStageTables.h"
#include "system/files/Package.h"
#include "system/motion/MotionLib.h"
#include "system/render/TextureMgr.h"
#include "system/render/UIPicMgr.h"
#include "system/scene/BillboardSet.h"
#include "system/scene/SceneMgr.h"
#include "system/scene/SceneNode.h"

using plat::math::Vector3;

namespace {

using gameplay::screen::Find;
using gameplay::screen::Show;

constexpr int kCostumeSlot = 4;
constexpr int32_t kCostumeOverrides[2] = {16569, 16570};
const Vector3 kBubbleOffset{15, 60, -20};

void LinkToScene(CSceneNode* node)
{
    CSceneMgr* scene = CSceneMgr::Get();
    CSceneNode* root = scene ? scene->GetRoot() : nullptr;
    if (root && node && !root->HasChild(node))
        root->AddChild(node);
}

// The companion of a player: the baby when there is one (a pet is then not built), else the pet;
// outside the pet modes it starts its idle.
CAvatarModel* MakeStageCompanion(CPlayerInfo& p, bool idle)
{
    CMotionLib* motions = CMotionLib::Get();
    if (p.m_pBaby) {
        SetCurrentPackage("Datas\\Baby\\BabyAvatar.bin");
        CAvatarModel* baby = CreateBabyAvatar(*p.m_pBaby);
        if (baby && idle && motions) {
            SetCurrentPackage("Datas\\Baby\\BabyMotion.bin");
            baby->PlayMotion(motions->GetRandomBabyMotion(5, p.m_pBaby->m_value1), 1, true, 0, 0, -1, -1);
        }
        return baby;
    }
    CPetInfo* pet = p.m_pCurrentPet;
    if (!pet)
        return nullptr;
    SetCurrentPackage("Datas\\PetAvatar.bin");
    CAvatarModel* model = CreatePetAvatar(*pet, false, 1);
    if (!model || !idle)
        return model;
    if (pet->m_stage != 0) {
        SetCurrentPackage("Datas\\VZMotion.bin");
        model->PlayPetMotion(22, uint32_t(pet->m_kind), pet->m_stage, 1, true, 0);
    } else if (motions) {
        model->PlayMotion(motions->GetRandomPetMotion(3, uint32_t(pet->m_kind)), 1, true, 0, 0, -1, -1);
    }
    return model;
}

} // namespace

STexRect CStateGamePlay_VZ::LoadTrailsAndBubbleFrame()
{
    SetCurrentPackage("Datas\\3DEft.bin");
    if (CTextureMgr* textures = CTextureMgr::Get())
        for (int i = 0; i < 7; ++i)
            if (!m_texLocus[i])
                m_texLocus[i] = textures->LoadTexture(gameplay::kLocusTextures[i], 1, false, false);
    STexRect empty;
    if (CUIPicMgr* pics = CUIPicMgr::Get())
        empty = pics->GetPic(gameplay::kEmptyExpression);
    m_bubbles.SetEmptyFrame(empty);
    return empty;
}

void CStateGamePlay_VZ::LoadDancers()
{
    if (!m_room)
        return;
    CRoomSession& room = *m_room;
    m_nDancers = uint32_t(room.CountSeatedPlayers());
    const STexRect empty = LoadTrailsAndBubbleFrame();

    int variant = int(room.stageLayout);
    if (variant < 0 || variant > 2) {
        VZLogWarning("CStateGamePlay_VZ::LoadDancers", "stage variant above 2: variant 0");
        variant = 0;
    }
    // The room's leader seat; none given: the host's.
    const uint8_t centre = GameplayRoomValues().centreSeat;
    uint8_t leaderSeat = centre != 255 ? centre : room.hostSeat;
    // A leader seat nobody sits in would leave the front empty and the last dancer past its row:
    // the first seated player leads instead.
    if (leaderSeat >= kSeats || !room.seatPlayers[leaderSeat])
        for (uint8_t s = kSeats; s-- > 0;)
            if (room.seatPlayers[s])
                leaderSeat = s;
    const int teamLayout = int(room.teamLayout);
    const bool idles = !IsPetMode(m_nModeByte);
    int k = 0;
    int freeEntry = 1;
    int groupOwner[3] = {0, 0, 0}; // the team number of each group, in the order first met
    int groupCount[3] = {};
    for (int s = 0; s < kSeats && k < kSeats; ++s) {
        CPlayerInfo* pp = room.seatPlayers[s];
        if (!pp)
            continue;
        CPlayerInfo& p = *pp;
        SetCurrentPackage("Datas\\Avatar.bin");
        for (int32_t item : kCostumeOverrides)
            if (p.m_wornItems[kCostumeSlot] == item)
                p.m_wornItems[kCostumeSlot] = p.m_baseParts[kCostumeSlot];
        CAvatarModel* avatar = CreatePlayerAvatar(p, true, true, false);
        if (avatar && idles)
            if (CMotionLib* motions = CMotionLib::Get())
                avatar->PlayMotion(motions->GetRandomMotion(p.m_costumeFlag ? 45 : 21, p.m_gender), 1, true, 0, 0, -1, -1);
        CAvatarModel* companion = MakeStageCompanion(p, idles);
        auto* d = new CDancerVZ(p.m_gender, avatar, companion);
        m_pDancers[k] = d;
        LinkToScene(avatar);
        LinkToScene(companion);
        if (m_ui.namePlate[s]) {
            m_ui.namePlate[s]->SetText(p.m_name);
            m_ui.namePlate[s]->SetTextColor(gameplay::TeamColour(p.m_roomTeam));
        }
        Show(m_ui.anchor[s], true);
        vzplay::TakePlayerValues(*d, p, p.m_roomTeam);
        // The expression bubble beside the head; none when no billboard can be made.
        d->m_pMilestoneBoard = gameplay::MakeDancerBoard(kBubbleOffset, empty);
        if (!d->m_pMilestoneBoard)
            VZLogWarning("CStateGamePlay_VZ::LoadDancers", "no billboard for the expression bubble");
        d->CDancer::StartStageEffect();

        Vector3 at = d->m_vBasePos;
        bool placed = false;
        if (teamLayout == 0) {
            const int entry = s == leaderSeat ? 0 : freeEntry++;
            placed = gameplay::StagePosition(variant, int(m_nDancers), entry, at);
            m_nWatchedSeat = leaderSeat;
            // The dancer in the front place is the leader from the start: a better score swaps
            // places with it. Without this the first leader chosen would glide onto the front
            // place with no former leader to make way, and two dancers would stand there.
            if (s == leaderSeat)
                m_nLeader[0] = s;
        } else if (teamLayout >= 1 && teamLayout <= 3 && !(teamLayout == 2 && m_nModeByte == kFamilyMode)) {
            const int t = p.m_roomTeam;
            int group = -1;
            for (int g = 0; g < 3 && group < 0 && t >= 1 && t <= 3; ++g)
                if (groupOwner[g] == t || groupOwner[g] == 0) {
                    groupOwner[g] = t;
                    group = g;
                }
            if (group >= 0)
                placed = gameplay::TeamSidePosition(teamLayout, group, groupCount[group]++, at);
            if (!placed) {
                // Past the layout's rows: the free place of the dancer's index.
                VZLogWarning("CStateGamePlay_VZ::LoadDancers", "no team place: free place of the index");
                placed = gameplay::StagePosition(variant, int(m_nDancers), k, at);
            }
        }
        if (placed)
            d->m_vBasePos = at;
        d->Update();
        d->PlaceCompanion();
        m_nSeatToDancer[s] = uint8_t(k);
        if (s == LocalSeat()) {
            // The arrows hang under the seats' anchors: the local seat's arrow is shown.
            Show(m_ui.turnArrow[s], true);
        }
        ++k;
    }
    if (m_nModeByte == kFamilyMode) {
        const uint8_t* sides[2] = {room.vzTeamBytesA, room.vzTeamBytesB};
        for (int side = 0; side < 2; ++side)
            for (int i = 0; i < 3; ++i) {
                CDancerVZ* d = sides[side][i] < kSeats ? SeatDancer(sides[side][i]) : nullptr;
                if (!d)
                    continue;
                d->m_vBasePos = vzstage::FamilyWaitPlace(side, i);
                d->m_fHeading = vzstage::FamilyWaitHeading(side, i);
                d->m_nFamilyPos = uint8_t(i);
                d->Update();
                d->PlaceCompanion();
            }
    }
    if (LocalSeat() >= kSeats) {
        // An onlooker dances nobody: its local index is none, never its seat.
        m_nLocalIndex = kNoDancer;
        m_pLocalDancer = nullptr;
        m_bWatchOnly = 1;
        if (m_nModeByte != kFamilyMode)
            Show(m_ui.myScore, false);
    } else {
        m_nLocalIndex = SeatToDancer(LocalSeat());
        m_pLocalDancer = m_nLocalIndex < kSeats ? m_pDancers[m_nLocalIndex] : nullptr;
    }
}
