// The stage match's messages: its own round schedule (2506, read in every key style), the round
// result 4057 with the round change, the stage results 4060 and the final ranking 4063 into the
// stage dialog, the award 2507 for the dialog, 4022 without a round change, 4028's start time of
// the replay events and the leave answer 3006; the others as in the match.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "data/player/PlayerInfo.h"
#include "data/room/RoomSession.h"
#include "dialog/results/StatisticStageDlg.h"
#include "avatar/Dancer.h"
#include "net/Msg.h"
#include "note/engine/NewNote.h"
#include "note/engine/NoteTrack.h"
#include "note/replay/ReplayRecorder.h"
#include "state/StateNet.h"
#include "state/matchplay/MatchSeatRecord.h"
#include "system/motion/DanceSeq.h"
#include "system/options/GameOption.h"
#include "system/scene/CameraMgr.h"
#include "state/matchplay/stage/StateGameplayMatchStage.h"
#include "ui/QelUIMgr.h"

namespace stagenetmsgcpp {

constexpr int kScheduleEntries = 6;
constexpr uint8_t kNoRank = 255;
constexpr uint32_t kCamerasFew = 38, kCamerasMany = 39, kCamerasEnd = 74;

} // namespace stagenetmsgcpp

void CStateGameplayMatch_Stage::OnNetMsg(CMsg* msg)
{
    if (!msg)
        return;
    msg->Clear();
    // A dialog the player has just closed is settled before a message acts on the round.
    if (m_stageDlg && m_stageDlg->Closed())
        OnRoundDialogClosed();
    switch (msg->GetID()) {
    case kMsgTimeSample:
        // No time sample while the round's dialog is open.
        if (!m_stageDlg)
            CStateGameplayMatch::OnNetMsg(msg);
        break;
    case kMsgSchedule: OnStageSchedule(msg); break;
    case kMsgNoSchedule: OnStageBuild(msg); break;
    case kMsgProgress: OnStageProgress(msg); break;
    case kMsgAward:
        if (m_stageDlg)
            m_stageDlg->OnMatchAward(msg);
        break;
    case kMsgLeaveAck: OnStageLeaveAck(msg); break;
    case kMsgNextRound: {
        uint32_t start = 0;
        msg->Read(start);
        if (msg->HasError()) {
            LogBad("CStateGameplayMatch_Stage::OnNetMsg", "4022 cut short");
            break;
        }
        m_roundStartTime = start;
        if (!m_matchOver)
            m_danceStarted = 0;
        break;
    }
    case kMsgStart: OnStageStart(msg); break;
    case kMsgRoundResult: OnRoundResult(msg); break;
    case kMsgStageResults: OnStageResults(msg); break;
    case kMsgFinalRanking: OnFinalRanking(msg); break;
    // Another player's combo effect shows in modes 0 to 2 only; elsewhere it is not even recorded.
    case kMsgComboEffect:
        if (m_gameMode >= 0 && m_gameMode <= 2)
            CStateGameplayMatch::OnNetMsg(msg);
        break;
    // The stage has no results message, show-time solos or item battle.
    case kMsgResults:
    case kMsgShowTimeSolo:
    case kMsgItemHit:
    case kMsgItemEnded:
    case kMsgItemUsed: break;
    default: CStateGameplayMatch::OnNetMsg(msg); break;
    }
}

void CStateGameplayMatch_Stage::OnStageSchedule(CMsg* msg)
{
    using stagenetmsgcpp::kScheduleEntries;
    if (!m_stageSchedule.empty())
        return; // the stage is built once by a schedule
    if (!m_roundsLoaded || m_matchPhase > MATCH_STAGE) {
        LogBad("CStateGameplayMatch_Stage::OnStageSchedule",
               "round schedule 2506 in match phase " + std::to_string(m_matchPhase) + ": dropped");
        return;
    }
    // Every key style keeps the schedule; entries are read only while the body holds them.
    for (int i = 0; i < kScheduleEntries; ++i) {
        stage::SScheduleEntry e;
        msg->Read(e.round).Read(e.remainingSeconds).Read(e.effect);
        if (msg->HasError()) {
            LogBad("CStateGameplayMatch_Stage::OnStageSchedule",
                   "round schedule 2506 ends after " + std::to_string(i) + " entries");
            break;
        }
        if (i == 0 || e.round != kNone)
            m_stageSchedule.push_back(e);
    }
    OnStageBuild(nullptr);
}

void CStateGameplayMatch_Stage::OnStageBuild(CMsg*)
{
    // The stage is built on the loaded rounds: earlier it would read what is not there yet.
    if (!m_roundsLoaded) {
        LogBad("CStateGameplayMatch_Stage::OnStageBuild", "stage build before the rounds were loaded: dropped");
        return;
    }
    m_matchPhase = MATCH_STAGE;
    StateNetSend(CMsg(kMsgReady), 0);
    BuildStage();
}

void CStateGameplayMatch_Stage::OnStageStart(CMsg* msg)
{
    CStateGameplayMatch::OnNetMsg(msg); // start time, friend names, win2, the title banner
    if (m_matchPhase != MATCH_COUNTDOWN)
        return;
    m_stateStartTime = Now();
    // The other side's counter goes: the PK counter in modes 0 and 2, the normal one in mode 1.
    if (m_gameMode == 0 || m_gameMode == 2)
        ShowCtl("PKgame", false);
    else if (m_gameMode == 1)
        ShowCtl("normalgame", false);
    char name[32];
    for (int d = 0; d < kSeats; ++d) {
        std::snprintf(name, sizeof name, "nick%d", d);
        SetLabel(name, "");
        std::snprintf(name, sizeof name, "score%d", d);
        SetLabel(name, "");
        std::snprintf(name, sizeof name, "hp%d_progress", d);
        ShowCtl(name, false);
    }
    // Scene 38 for three players or fewer, 39 for more, then 74.
    if (CCameraMgr* cameras = CCameraMgr::Get()) {
        cameras->LoadCameraLists(m_seatedAtStart <= 3 ? stagenetmsgcpp::kCamerasFew : stagenetmsgcpp::kCamerasMany);
        cameras->LoadCameraLists(stagenetmsgcpp::kCamerasEnd);
        cameras->PlayCameraList();
        const CGameOption* options = CGameOption::Get();
        if (options && options->GetFixedView()) {
            m_cameraIndex = 0;
            if (m_seatCameras[0])
                cameras->ChangeCamera(m_seatCameras[0]);
        }
    }
}

void CStateGameplayMatch_Stage::OnStageProgress(CMsg* msg)
{
    uint8_t seat = 0;
    int32_t segment = 0, score = 0, life = 0;
    float segmentTime = 0.0f;
    uint16_t count = 0;
    msg->Read(seat).Read(segment).Read(segmentTime).Read(score).Read(life).Read(count);
    if (msg->HasError()) {
        LogBad("CStateGameplayMatch_Stage::OnStageProgress", "progress 4015 cut short: ignored");
        return;
    }
    const uint8_t index = seat < kSeats ? m_seatToDancer[seat] : kNone;
    CDancer* dancer = index < kSeats ? m_dancers[index] : nullptr;
    const CDanceSeq* dance = m_roundDances[m_round];
    const int64_t segments = dance ? int64_t(dance->GetSegmentCount()) : 0;
    const bool inDance = segment >= 0 && int64_t(segment) < segments;
    // The seat records carry no score in the stage.
    if (m_replay && inDance && int64_t(segment) < segments - 2) {
        const CNewNote* note = m_roundTracks[m_round] ? m_roundTracks[m_round]->GetNote() : nullptr;
        const uint32_t kind = note ? note->NowStamp() : 0;
        if (segment == 0)
            m_replay->AddSeatRecord(matchplay::SeatRecord(seat, 1, kind, dance->GetSegmentDuration(1), 0,
                                                          dancer ? dancer->m_nLife : life, m_round));
        m_replay->AddSeatRecord(matchplay::SeatRecord(seat, uint32_t(segment) + 2, kind, segmentTime, 0, life, m_round));
    }
    if (!dancer)
        return;
    dancer->m_nScore = score;
    UpdateRankBoard();
    if (dancer == m_ownDancer)
        return;
    dancer->m_nLife = life;
    if (inDance)
        FollowPeerDance(index, uint32_t(segment), segmentTime);
}

void CStateGameplayMatch_Stage::OnStageLeaveAck(CMsg* msg)
{
    int32_t result = 0;
    msg->Read(result);
    if (msg->HasError() || result == 0)
        return;
    if (CQelUIMgr* ui = CQelUIMgr::Get())
        ui->CloseNotice();
}

void CStateGameplayMatch_Stage::OnRoundResult(CMsg* msg)
{
    uint8_t count = 0;
    msg->Read(count);
    const uint8_t local = LocalSeat();
    for (int i = 0; i < count; ++i) {
        uint8_t seat = 0, stays = 1;
        msg->Read(seat).Read(stays);
        if (msg->HasError()) {
            LogBad("CStateGameplayMatch_Stage::OnRoundResult", "4057 ends after " + std::to_string(i) + " of " +
                                                                    std::to_string(count) + " entries");
            break;
        }
        if (stays)
            continue;
        if (CDancer* d = DancerOfSeat(seat))
            d->m_nLife = kOutLife;
        if (seat == local) {
            m_isOnlooker = 1;
            ShowCtl("normalgame", false);
            ShowCtl("PKgame", false);
            ShowCtl("AudiLabel", true);
        }
    }
    ChangeStageRound();
}

void CStateGameplayMatch_Stage::OnStageResults(CMsg* msg)
{
    if (!m_roundDialogOpened && !m_isOnlooker) {
        OpenRoundDialog(m_matchOver != 0);
        m_stageDlg->Run();
    }
    if (m_room)
        m_room->resultsArrived = 0;
    if (!m_stageDlg)
        return;
    m_stageDlg->StartRowTimer();
    int32_t count = 0;
    msg->Read(count);
    m_stageDlg->SetRevealCount(count);
    uint8_t own = 0;
    // Records are read only while the body holds them.
    for (int32_t i = 0; i < count; ++i) {
        uint8_t seat = 0, gain = 0, r7 = 0, flag = 0;
        int32_t r[6] = {}, score = 0;
        msg->Read(seat);
        for (int k = 0; k < 5; ++k)
            msg->Read(r[k]);
        msg->Read(score).Read(gain).Read(r[5]).Read(r7).Read(flag);
        if (msg->HasError()) {
            LogBad("CStateGameplayMatch_Stage::OnStageResults",
                   "4060 ends after " + std::to_string(i) + " of " + std::to_string(count) + " records");
            break;
        }
        // The computer dancer's score is its own, whatever the server counted.
        if (CDancer* computer = seat == 0 ? ComputerDancer() : nullptr)
            score = computer->m_nScore;
        if (seat == LocalSeat())
            own = flag;
        if (seat < kSeats) {
            SStageResult& result = m_stageResults[seat];
            result.seat = seat;
            std::copy(r, r + 5, result.values);
            result.score = score;
            result.levelGain = gain;
            result.value6 = r[5];
            result.value7 = r7;
            result.ownFlag = flag;
        }
        if (CPlayerInfo* p = m_room && seat < kRoomSeats ? m_room->seatPlayers[seat] : nullptr)
            if (p->m_roomTeam != kNone)
                p->m_level = uint16_t(p->m_level + gain);
    }
    m_localOwnFlag = own;
    m_stageDlg->StartStageTimer(own == 1 ? 1 : 0);
}

void CStateGameplayMatch_Stage::OnFinalRanking(CMsg* msg)
{
    using stagenetmsgcpp::kNoRank;
    RecordEvent(-1, 7);
    uint8_t count = 0;
    msg->Read(count);
    if (!m_stageDlg) {
        m_roundDialogOpened = 1;
        OpenRoundDialog(true);
        m_stageDlg->Run();
    }
    m_stageDlg->SetRevealCount(count);
    if (m_stageDlg->Decided() || m_isOnlooker)
        m_stageDlg->ShowFinalTable();
    if (CQelUIMgr* ui = CQelUIMgr::Get())
        ui->CloseNotice();
    m_stageDlg->SetRevealState(1);
    uint8_t ranks[kSeats];
    std::memset(ranks, kNoRank, sizeof ranks);
    int unranked = 0;
    for (int i = 0; i < count; ++i) {
        uint8_t seat = 0, a = 0, rank = kNoRank, b = 0, recordByte = 0;
        uint32_t recordValue = 0;
        msg->Read(seat).Read(a).Read(rank).Read(b).Read(recordByte).Read(recordValue);
        if (msg->HasError()) {
            LogBad("CStateGameplayMatch_Stage::OnFinalRanking",
                   "4063 ends after " + std::to_string(i) + " of " + std::to_string(count) + " entries");
            break;
        }
        if (seat >= kSeats) {
            LogBad("CStateGameplayMatch_Stage::OnFinalRanking", "4063 names seat " + std::to_string(seat) + ": skipped");
            continue;
        }
        CPlayerInfo* player = m_room ? m_room->seatPlayers[seat] : nullptr;
        if (player) {
            player->m_seat = seat;
            player->m_stageRecordByte = recordByte;
            player->m_stageRecordValue = recordValue;
        }
        if (rank == kNoRank) {
            ++unranked;
            continue;
        }
        rank = uint8_t(rank - 1);
        // Each rank once: a rank another seat holds moves on, checked again from seat 0.
        for (int s = 0; s < kSeats; ++s)
            if (s != seat && ranks[s] == rank) {
                rank = uint8_t(rank + 1);
                s = -1;
            }
        ranks[seat] = rank;
        CPlayerInfo record;
        if (player)
            record = *player;
        record.m_seat = seat;
        record.m_profileByte2 = uint8_t(rank + 1);
        m_stageDlg->FillRow(record, rank, a, b);
    }
    // The unranked players follow the ranked ones in seat order; the computer dancer gets none.
    int next = count - unranked;
    for (int s = 1; s < kSeats && unranked > 0; ++s) {
        const CPlayerInfo* p = m_room ? m_room->seatPlayers[s] : nullptr;
        if (ranks[s] != kNoRank || !p)
            continue;
        CPlayerInfo record = *p;
        record.m_seat = uint8_t(s);
        record.m_profileByte2 = kNoRank;
        m_stageDlg->FillRow(record, next++, 0, 0);
        --unranked;
    }
    m_rankingShown = 1;
    if (CQelUIMgr* ui = CQelUIMgr::Get())
        ui->ShowNoticeBackground(false);
}
