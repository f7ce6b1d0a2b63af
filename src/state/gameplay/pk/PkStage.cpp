// The stage of a PK or family match: the room block of the replay, the pointer picture, the
// stage scene, the trail textures, and for every seated player a stage dancer (by slot, in seat
// order) and a seat dancer (by seat) with companions, idles, marks, trails and places, the name
// labels and pointers of the seat overlays and the expression board over each stage dancer.
#include <cstring>
#include <ctime>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlLabel.h"
#include "avatar/AvatarBuilders.h"
#include "avatar/AvatarModel.h"
#include "avatar/Dancer.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerNames.h"
#include "data/room/RoomSession.h"
#include "note/engine/NewNote.h"
#include "note/engine/NoteTrack.h"
#include "note/replay/ReplayRecorder.h"
#include "state/gameplay/GameplayTables.h"
#include "state/gameplay/StateGameplay.h"
#include "state/gameplay/pk/PkTables.h"
#include "state/gameplay/screen/GameplayScreenFind.h"
#include "state/replay/ReplayPlayerRecord.h"
#include "system/base/RandomMT.h"
#include "system/files/Package.h"
#include "system/motion/MotionLib.h"
#include "system/render/TextureMgr.h"
#include "system/render/UIPicMgr.h"
#include "system/stage/StageScene.h"

namespace pkstage {

using gameplay::screen::Show;

constexpr float kBoardDepth = 0.0f;

// The dancer's marks from the player's item marks 1, 4, 5 and 6 over what every team stage sets.
void SetUpDancer(CDancer& d, const CPlayerInfo& p)
{
    gameplay::SetUpTeamStageDancer(d, p);
    d.m_bPetHover = p.m_itemFlags[1] != 0 ? 1 : 0;
    d.m_bItemMark[0] = p.m_itemFlags[4] != 0 ? 1 : 0;
    d.m_bItemMark[1] = p.m_itemFlags[5] != 0 ? 1 : 0;
    d.m_bItemMark[2] = p.m_itemFlags[6] == 1 ? 1 : 0;
}

} // namespace pkstage

CDancer* CStateGameplay::MakeTeamStageDancers(int slot, int seat, CPlayerInfo& p, uint32_t seatPetSituation)
{
    // The body skeleton comes from the avatar package: the previous seat's milestone board left
    // the UI package current, where it would not be found.
    SetCurrentPackage("Datas\\Avatar.bin");
    CAvatarModel* modelA = CreatePlayerAvatar(p, true, true, false);
    CAvatarModel* modelB = CreatePlayerAvatar(p, true, true, false);
    CAvatarModel* companionA = gameplay::MakeCompanion(p, 1, 3, 5, false);
    CAvatarModel* companionB = gameplay::MakeCompanion(p, 1, seatPetSituation, 5, false);
    SetCurrentPackage("Datas\\Avatar.bin");
    if (CMotionLib* motions = CMotionLib::Get(); motions && modelA)
        modelA->PlayMotion(motions->GetRandomMotion(gameplay::StageIdleCategory(p), p.m_gender), 1, true, 0, 0, -1, -1);
    if (m_room && seat == m_room->localSeat)
        pkstage::Show(m_pSelfArrow[slot], true);
    delete m_pDancer[slot];
    auto* d = new CDancer(p.m_gender, modelA, companionA);
    m_pDancer[slot] = d;
    if (m_pNameLabel[slot]) {
        m_pNameLabel[slot]->SetText(p.m_name);
        m_pNameLabel[slot]->SetTextColor(gameplay::PkTeamColour(p.m_roomTeam));
    }
    pkstage::Show(m_pPlayerTag[slot], true);
    CopyGbkField(d->m_szName, sizeof d->m_szName, p.m_name);
    delete m_pSeatDancer[seat];
    auto* seatDancer = new CDancer(p.m_gender, modelB, companionB);
    m_pSeatDancer[seat] = seatDancer;
    CopyGbkField(seatDancer->m_szName, sizeof seatDancer->m_szName, p.m_name);
    seatDancer->m_bLifted = seatDancer->m_bPetLifted = 1;
    return d;
}

void CStateGameplay::SetupStage()
{
    if (!m_room)
        return;
    CRoomSession& room = *m_room;
    const int seated = room.CountSeatedPlayers();

    // 1. The room block: what the room played, the copied room bytes, the first round's play time.
    gameplay::SRoomBlockInput in;
    in.scene = room.sceneId;
    in.songId = room.songId;
    in.level = room.difficulty;
    in.keyboard = room.keyboardPlay;
    in.gameMode = room.gameMode;
    in.teamLayout = uint8_t(room.teamLayout);
    in.scrollSpeed = room.scrollSpeedIndex;
    std::strncpy(in.roomName, room.roomName, sizeof in.roomName - 1);
    const gameplay::SPkRound* first = m_pk.rounds.empty() ? nullptr : &m_pk.rounds.front();
    if (first && first->track && first->track->GetNote())
        in.playTime = first->track->GetNote()->GetSongTime();
    std::memset(in.pairFirst, 0, sizeof in.pairFirst);
    std::memset(in.pairSecond, 0, sizeof in.pairSecond);

    // 2.-4. The pointer picture, the stage and the trail textures.
    SetCurrentPackage("Datas\\UI.bin");
    m_vecArrowFrames.clear();
    if (CUIPicMgr* pics = CUIPicMgr::Get())
        pics->GetPic("Arrow\\arrow.an", &m_vecArrowFrames);
    delete m_pStageScene;
    m_pStageScene = new CStageScene(room.sceneId);
    if (CTextureMgr* textures = CTextureMgr::Get()) {
        SetCurrentPackage("Datas\\3DEft.bin");
        for (int i = 0; i < 7; ++i) {
            if (m_texLocus[i])
                textures->ReleaseTexture(m_texLocus[i]);
            m_texLocus[i] = textures->LoadTexture(gameplay::kLocusTextures[i], 1, true, false);
        }
    }

    // 5. Who sat where and when.
    SetCurrentPackage("Datas\\Avatar.bin");
    in.seated = seated;
    in.localSeat = room.localSeat;
    std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    in.year = local.tm_year % 100, in.month = local.tm_mon + 1, in.day = local.tm_mday;
    in.hour = local.tm_hour, in.minute = local.tm_min, in.second = local.tm_sec;
    in.random = CRandomMT::Get().Next();

    // 6. The dancers of the occupied seats.
    int slot = 0;
    for (int s = 0; s < kSlots; ++s) {
        CPlayerInfo* pp = room.seatPlayers[s];
        if (!pp)
            continue;
        CPlayerInfo& p = *pp;
        // The replay keeps the record as the player came.
        AddReplayPlayer(replayplayer::FromRecord(p), s);
        gameplay::ReplaceStageItems(p, gameplay::IsPkWingsItem);
        CDancer* d = MakeTeamStageDancers(slot, s, p, 3);
        CDancer* seatDancer = m_pSeatDancer[s];
        pkstage::SetUpDancer(*d, p);
        pkstage::SetUpDancer(*seatDancer, p);
        if (const CPetInfo* pet = p.m_pCurrentPet) {
            d->m_nPetKind = pet->m_kind;
            d->m_nPetStage = pet->m_stage;
        }
        const gameplay::SPkSpot& spot = gameplay::PkSpot(gameplay::PkSpotRow(s, seated));
        d->m_vBasePos = spot.position;
        seatDancer->m_vBasePos = spot.position;
        d->m_fHeading = spot.heading;
        CreateMilestoneBoard(slot, pkstage::kBoardDepth);
        m_nSeatToSlot[s] = uint8_t(slot);
        ++slot;
    }

    // 7.-9. The block to the recorder, the playback records, the seats' places.
    m_nReplayStep = 0;
    gameplay::BuildRoomBlock(in, m_roomBlock);
    if (m_pReplayRecorder)
        m_pReplayRecorder->SetRoomInfo(m_roomBlock);
    for (int j = 0; j < kSlots; ++j) {
        m_seatMove[j] = SReplayMove{};
        if (const CDancer* sd = m_pSeatDancer[j]; sd && m_pReplayRecorder)
            m_pReplayRecorder->SetSeatValues(j, sd->m_vBasePos.x, sd->m_vBasePos.y, sd->m_vBasePos.z);
    }
    m_pk.nextPrepared = 0;
}
