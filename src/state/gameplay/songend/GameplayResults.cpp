// The results of a song: the results dialog the ceremony opens (the state is its owner), the
// results message 4018 read into rows, the local player's and the room's bookings, the rows
// handed to the dialog in ring, team or rank order, and the leave once the dialog closes.
#include <cstring>
#include <string>

#include "2DControl/avtshow/CtlAvtShow.h"
#include "avatar/AvatarBuilders.h"
#include "avatar/AvatarModel.h"
#include "data/player/AngelBadgeMgr.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/room/RoomSession.h"
#include "dialog/results/StatisticDlg.h"
#include "net/Msg.h"
#include "note/replay/ReplayRecorder.h"
#include "platform/math/Matrix.h"
#include "state/gameplay/GameplayLog.h"
#include "state/gameplay/GameplayNetMsg.h"
#include "state/gameplay/songend/GameplayResultRows.h"
#include "state/gameplay/GameplayRoomValues.h"
#include "state/gameplay/GameplayTables.h"
#include "state/gameplay/StateGameplay.h"
#include "state/gameplay/songend/StatisticOwnerServices.h"
#include "system/effect/EffectInstance.h"
#include "system/files/Package.h"
#include "system/input/KeyPressReport.h"
#include "system/motion/MotionLib.h"
#include "system/scene/CameraMgr.h"
#include "ui/QelUIMgr.h"

namespace {

// Valid effect slots are 0 to 12. PlayStatisticEffect and StopStatisticEffect both test a slot
// against this count before they index the array.
constexpr int kEffectSlots = 13;

// The dialog's 3D effects live as long as the program's effect nodes: one per slot.
CEffectInstance& StatisticEffect(int slot)
{
    // The array is built on the first call and is shared by all callers, not held per state
    // object. The index is not tested here, so the caller has to do that first.
    static CEffectInstance effects[kEffectSlots];
    return effects[slot];
}

// Taking the array by reference keeps sizeof at 17; with a plain pointer it would be the pointer's
// size. At most 16 characters are copied, and the last byte is set by hand because strncpy writes
// no terminator when the source fills the space.
void CopyResultName(char (&out)[17], const char* name)
{
    std::strncpy(out, name, sizeof out - 1);
    out[sizeof out - 1] = '\0';
}


// A seat's record may be a different object from the own record, so a different address is
// followed by a comparison of the names. If either record is null the answer is false, which makes
// the row count as another player's.
bool IsOwnRecord(const CPlayerInfo* p)
{
    const CPlayerInfo* own = gameplay::OwnPlayerRecord();
    return p && own && (p == own || std::strncmp(p->m_name, own->m_name, sizeof p->m_name) == 0);
}

} // namespace

void CStateGameplay::OnGameResult(CMsg* msg)
{
    if (!msg)
        return;
    if (!m_pStatisticDlg) {
        // The results may overtake the ceremony: they are kept until the dialog opens (the
        // latest one wins) rather than lost, which would leave the dialog without rows.
        m_pendingResult = std::make_unique<CMsg>(*msg);
        m_pendingResult->Clear();
        GameplayLogWarning("CStateGameplay::OnGameResult", "results before the results dialog: kept until it opens");
        return;
    }
    // The listed modes share one reader for a list of rows, mode 9 has a single row of its own
    // form, and modes 1 and 7 go to the PK reader.
    switch (m_nGameMode) {
    case 0: case 5: case 6: case 8: case 11: ReadGameResults(msg); break;
    case 9: ReadDegreeResult(msg); break;
    case 1: case 7: OnPkGameResult(msg); break;
    default: break; // the couple results are its mode's own
    }
}

// While no dialog is open the pointer handed on is null; only a null message is stopped here.
void CStateGameplay::ForwardToStatisticDlg(CMsg* msg)
{
    if (msg)
        gameplay::PassToResultDialogs(*msg, nullptr, m_pStatisticDlg.get());
}

// Both result readers call this first, because it takes the row count off the front of the
// message. The dialog's reveal count is capped at its six rows, but the full count is returned so
// that the caller can read past the surplus: a count of 8 reveals 6 and returns 8. The dialog and
// the message must exist, which the callers check.
uint32_t CStateGameplay::BeginResults(CMsg* msg)
{
    SGameplayRoomValues& values = GameplayRoomValues();
    values.resultMarks[0] = 0;
    // The value 255 stays in place unless the local player's row brings an award byte.
    values.awardByte = 255;
    uint32_t n = 0;
    msg->Read(n);
    m_pStatisticDlg->SetRevealCount(int(n < 6 ? n : 6));
    return n;
}

// The closing event is stamped with the time since m_dwInitTime. Playback starts only for a
// player; an onlooker's recorder just gets the event.
void CStateGameplay::RecordSongEnd()
{
    if (!m_pReplayRecorder)
        return;
    m_pReplayRecorder->AddEvent(-1, 7, Now() - m_dwInitTime, 0, 0, 0, -1);
    if (!m_bOnlooker) {
        PlaybackOnStateClock();
        m_pReplayRecorder->StartPlayback();
    }
}

// Rows are read in message order and each is booked before it is shown. In ring order a row goes
// to the dialog at once, since its place is known; the other orders depend on all ranks, so those
// rows are collected and handed over after the loop.
void CStateGameplay::ReadGameResults(CMsg* msg)
{
    if (!m_pStatisticDlg || !msg)
        return;
    SGameplayRoomValues& values = GameplayRoomValues();
    const uint32_t n = BeginResults(msg);
    // A gem battle with six seated players shows the full-room bonus; the dialog reads the
    // flag while it fills the rows, so it is set before them.
    if (m_nGameMode == 8 && m_room && m_room->CountSeatedPlayers() == 6)
        m_statRoom.bonusMode = 1;
    // Free mode's bonus grows with the players: its places read 8 too.
    if (m_room && m_room->freeMode.active)
        m_statRoom.bonusMode = 1;

    // The row's length depends on these flags. One wrong flag would shift every later field of the
    // row and all rows behind it, so they must be complete before the first row is read.
    gameplay::SResultLayout layout;
    layout.petMode = m_nGameMode == 6;
    layout.gainsDE = m_nGameMode == 11 && m_nSpecialMode == 0;
    layout.showTime = m_bShowTime != 0;
    layout.itemBattle = m_nGameMode == 5;
    layout.moveUp = m_nKeyStyle == 3;
    layout.hunt = m_nSpecialMode == 2;
    layout.degree = m_nSpecialMode == 1;
    layout.partner = m_bPartnerGame != 0;
    layout.award = values.awardKind == 0 || values.awardKind == 3;

    for (auto& list : m_vecTeamRows)
        list.clear(); // a second results message replaces the first
    std::vector<gameplay::SResultRow> kept;
    // Rows without a ring position are placed behind the first m_nPlayerCount dialog rows. With
    // four players the first such row takes index 4 and the next 5; index 6 is turned away by
    // FillResultRow.
    int nextFree = m_nPlayerCount;
    for (uint32_t i = 0; i < n; ++i) {
        gameplay::SResultRow row;
        if (!gameplay::ReadResultRow(*msg, layout, row)) {
            GameplayLogWarning("CStateGameplay::ReadGameResults",
                               "results end inside row " + std::to_string(i) + " of " + std::to_string(n));
            // After a short row there is no known start for another one, so the loop ends whatever
            // count was announced. Rows read before it are still used.
            break;
        }
        if (row.m_bySeat >= kRoomSeats) {
            GameplayLogWarning("CStateGameplay::ReadGameResults", "results row of seat " +
                                                                      std::to_string(row.m_bySeat) + " dropped");
            // The row has been read in full, so the message already stands at the next row and the
            // loop can go on.
            continue;
        }
        // Without a room there is no seat record. The row then keeps an empty name and team 0 and
        // is still shown.
        CPlayerInfo* seatRecord = m_room ? m_room->SeatPlayer(row.m_bySeat) : nullptr;
        CPlayerInfo* own = gameplay::OwnPlayerRecord();
        const bool local = IsOwnRecord(seatRecord);
        if (layout.hunt && local && own) {
            // The message carries the new total, so the gain has to be taken before the stored
            // total is overwritten. With 120 stored and 150 received the row shows 30 and the
            // record becomes 150; a total of 100 would show -20.
            row.m_nHuntShown = int32_t(row.m_nHuntValue - uint32_t(own->m_hunterPoints));
            own->m_hunterPoints = int32_t(row.m_nHuntValue);
        } else {
            row.m_nHuntShown = int32_t(row.m_nHuntValue);
        }
        if (layout.degree && local && own) {
            // Here the message carries a change, not a total. The new points are stored in the own
            // record first and then copied into the row; rows of other players keep 0 for points
            // and level.
            own->m_angelPoints =
                int32_t(gameplay::ApplyDegreeDelta(uint32_t(own->m_angelPoints), row.m_nDegreeDelta, own->m_angelLevel));
            row.m_nDegreePoints = uint32_t(own->m_angelPoints);
            row.m_byDegreeLevel = own->m_angelLevel;
        }
        // Tokens are added before the team checks below, so a row that is not shown still counts
        // towards the total.
        m_nTokenTotal += row.m_byTokens;
        row.m_byTeam = seatRecord ? seatRecord->m_roomTeam : 0;
        // seatBytesB is read only for playing seats; higher seats, and a game without a room, get
        // 255.
        row.m_bySecondTeam = row.m_bySeat < kPlayingSeats && m_room ? m_room->seatBytesB[row.m_bySeat] : 255;
        // layout.award follows the award kind alone, so pet mode has to be excluded here.
        if (local && layout.award && !layout.petMode)
            values.awardByte = row.m_byAward;
        // Team 255 hides the row from the dialog without a warning. The own points, the tokens and
        // the award byte are already booked by now, but the seat's song counter is not touched.
        if (row.m_byTeam == 255)
            continue;
        // The team is used below as an index into the four team lists, so a value above 3 must not
        // get past this point.
        if (row.m_byTeam > 3) {
            GameplayLogWarning("CStateGameplay::ReadGameResults", "results row of seat " + std::to_string(row.m_bySeat) +
                                                                      " with team " + std::to_string(row.m_byTeam) +
                                                                      " dropped");
            continue;
        }
        if (seatRecord) {
            // The counter has 16 bits and wraps: 65530 plus a bonus of 10 becomes 4.
            seatRecord->m_songCounter = uint16_t(seatRecord->m_songCounter + row.m_bySongBonus);
            CopyResultName(row.m_szName, seatRecord->m_name);
            if (layout.petMode && seatRecord->m_pCurrentPet)
                row.m_byPetLevel = seatRecord->m_pCurrentPet->m_level;
        }
        if (m_bRingResults) {
            // The place is found in two steps, from seat to slot and from slot to ring position.
            // The seat is tested before the first lookup and the slot before the second.
            const uint8_t slot = row.m_bySeat < kSlots ? m_nSeatToSlot[row.m_bySeat] : kNone;
            // A slot without a ring position (ranks not yet computed, or outside the teams)
            // takes the next free row like a seat without a slot, rather than being lost.
            const bool ringed = slot < kSlots && m_nItemOrder[slot] < kSlots;
            // nextFree moves on only when it is used, so rows with a ring position leave no gaps
            // behind them.
            FillResultRow(row, ringed ? int(m_nItemOrder[slot]) : nextFree++);
        } else if (m_nGameMode == 11) {
            kept.push_back(row);
        } else if (m_nGameMode == 0 || m_nGameMode == 5 || m_nGameMode == 6 || m_nGameMode == 8) {
            m_vecTeamRows[row.m_byTeam].push_back(row);
        }
    }

    uint8_t roomResult = 0;
    // These two values follow the rows in the message, so they can be read only after the loop has
    // taken the rows off.
    msg->Read(m_nResultValue).Read(roomResult);
    values.resultByte = roomResult;
    m_statRoom.eventByte = roomResult;

    RecordSongEnd();
    if (!m_bRingResults) {
        if (m_nGameMode == 0 || m_nGameMode == 5 || m_nGameMode == 6 || m_nGameMode == 8) {
            int k = 0;
            // The returned pointers point into m_vecTeamRows, so the lists must not change until
            // the loop is done. The index runs on across the teams, so the rows stand without
            // gaps.
            for (const gameplay::SResultRow* r : gameplay::OrderTeamRows(m_vecTeamRows))
                FillResultRow(*r, k++);
        } else if (m_nGameMode == 11) {
            // Mode 11 has no team grouping: one list over all players, best rank first.
            gameplay::SortResultRows(kept);
            for (size_t k = 0; k < kept.size(); ++k)
                FillResultRow(kept[k], int(k));
        }
    }
    m_bResultFlag = m_statRoom.eventByte;
    values.resultMarks[1] = 1;
    uint8_t trailing = 0;
    msg->Read(trailing);
    // A short message is only logged here; the rows already given to the dialog stay.
    if (msg->HasError())
        GameplayLogWarning("CStateGameplay::ReadGameResults", "results message shorter than its rows and values");
    if (CPlayerInfo* own = gameplay::OwnPlayerRecord())
        own->m_roomFlag1 = 0;
}

// An index outside 0 to 5 is ignored, so callers may number their rows without a limit of their
// own. The record is built for this one call and ends with it.
void CStateGameplay::FillResultRow(const gameplay::SResultRow& row, int index)
{
    if (!m_pStatisticDlg || index < 0 || index >= 6)
        return;
    CPlayerInfo record;
    gameplay::ToResultRecord(row, record);
    m_pStatisticDlg->FillResults(record, index);
}

void CStateGameplay::ReadDegreeResult(CMsg* msg)
{
    if (!m_pStatisticDlg || !msg)
        return;
    // Only one row is read below, whatever the count says, but the count must be taken off the
    // message first or the row would be read from the wrong place.
    BeginResults(msg);
    if (!m_room || m_room->gameMode != 9)
        return;
    gameplay::SResultRow row;
    if (!gameplay::ReadDegreeRow(*msg, row)) {
        GameplayLogWarning("CStateGameplay::ReadDegreeResult", "degree result shorter than its row");
        return;
    }
    // The seat is tested before the lookup. A bad or empty seat loses only the song bonus; the row
    // is still shown.
    if (CPlayerInfo* seatRecord = row.m_bySeat < kRoomSeats ? m_room->SeatPlayer(row.m_bySeat) : nullptr)
        seatRecord->m_songCounter = uint16_t(seatRecord->m_songCounter + row.m_bySongBonus);
    if (CPlayerInfo* own = gameplay::OwnPlayerRecord()) {
        CopyResultName(row.m_szName, own->m_name);
        own->m_tailByte1 = row.m_byPassFlag;
        if (CAngelBadgeMgr* badges = CAngelBadgeMgr::Get())
            badges->degreePass = row.m_byPassFlag;
        // The level is raised before it is copied into the row, so a pass at level 4 is shown as
        // level 5.
        if (row.m_byPassFlag)
            ++own->m_angelLevel;
        row.m_byDegreeLevel = own->m_angelLevel;
        row.m_nDegreePoints = uint32_t(own->m_angelPoints);
    }
    FillResultRow(row, 0);
    RecordSongEnd();
}

// An open dialog makes this call do nothing. The room values are reset before the dialog is built,
// and results that arrived early are read last, because reading them sets some of those values
// again and needs a dialog to fill.
void CStateGameplay::OpenStatisticDlg(uint8_t challenge, uint8_t percentage, uint8_t familyWin, int petReport)
{
    if (m_pStatisticDlg)
        return;
    SGameplayRoomValues& values = GameplayRoomValues();
    m_statRoom = SStatisticRoom{};
    m_statRoom.teamFlag = m_nTeamLayout != 0;
    m_statRoom.eventKind = values.eventValue;
    m_statRoom.coupleMode = m_nGameMode == 2;
    // A negative petReport means that none was given, and the room's couple result is used
    // instead.
    const uint8_t pet = petReport >= 0 ? uint8_t(petReport) : values.coupleResult;
    m_pStatisticDlg = std::make_unique<CStatisticDlg>(this, uint8_t(m_nGameMode), challenge, pet, familyWin,
                                                      m_nEventTokenCount, percentage);
    // The count has been handed to the dialog, so it starts again at 0 for the next one.
    m_nEventTokenCount = 0;
    m_pStatisticDlg->SetOwnerSeat(m_bOnlooker);
    m_pStatisticDlg->Run(); // the first run builds it: rows can be filled from now on
    if (m_pendingResult) {
        // The message is moved out of the member first, so nothing is left pending for a later
        // dialog. The dialog now exists, so OnGameResult reads the message and does not store it
        // again.
        std::unique_ptr<CMsg> pending = std::move(m_pendingResult);
        OnGameResult(pending.get());
    }
}

// True means that a dialog took this step, including the step in which it closes; false means that
// there was none.
bool CStateGameplay::StepStatisticDlg()
{
    if (!m_pStatisticDlg)
        return false;
    if (!m_pStatisticDlg->IsLeaving()) {
        m_pStatisticDlg->Run();
        return true;
    }
    // Leaving waits for the fade to finish. Without a UI manager there is no fade to wait for.
    CQelUIMgr* ui = CQelUIMgr::Get();
    if (ui && !ui->IsFadeDone())
        return true;
    // The save wish and the next state are both asked of the dialog, so this has to happen before
    // it is destroyed below.
    if (m_pStatisticDlg->WantsReplaySave() && !m_bOnlooker && m_pReplayRecorder)
        m_pReplayRecorder->SaveToFile();
    m_nNextState = m_pStatisticDlg->GetNextState();
    if (m_nSpecialMode == 3)
        m_nNextState = kStateHall;
    SGameplayRoomValues& values = GameplayRoomValues();
    // The first leave with this flag unset goes to the hall whatever the dialog chose; later ones
    // keep the choice, except in special mode 3.
    if (!values.firstResultFlag) {
        values.firstResultFlag = 1;
        m_nNextState = kStateHall;
    }
    m_pStatisticDlg.reset();
    m_bSongEndDone = 0;
    m_nPlayPhase = PLAY_LEAVING;
    RequestSceneAndState(m_nNextState);
    return true;
}

// The share of the first judge count in all four, cut to a whole percent: counts of 30, 10, 5 and
// 5 give 60, and 2 out of 3 gives 66. Any special way of play gives 0, as does a song without
// marked notes, which also avoids a division by zero.
uint8_t CStateGameplay::MarkedHitPercentage() const
{
    const bool plain = m_nKeyStyle == 0 && (m_nGameMode == 0 || m_nGameMode == 11) && !m_bShowTime &&
                       m_nSpecialMode == 0 && !m_bFamilyBattle;
    if (!plain)
        return 0;
    const uint16_t sum = uint16_t(m_wMarkedJudge[0] + m_wMarkedJudge[1] + m_wMarkedJudge[2] + m_wMarkedJudge[3]);
    return sum ? uint8_t(uint32_t(m_wMarkedJudge[0]) * 100 / sum) : 0;
}

// The leading :: in the body picks the free function; without it the method would call itself.
void CStateGameplay::SendKeyPressCount()
{
    ::SendKeyPressCount();
}

void CStateGameplay::ClearActiveCamera()
{
    if (CCameraMgr* cameras = CCameraMgr::Get())
        cameras->ClearActiveCamera();
}

void gameplay::PlayStatisticEffect(int slot, int effect, const float pos[3], const float rot[3], float scale,
                                   bool fixedCamera)
{
    if (slot < 0 || slot >= kEffectSlots || !pos || !rot)
        return;
    using plat::math::Matrix;
    using plat::math::Vector3;
    // These are filled and passed on only for the fixed camera; otherwise PlayAt gets null for
    // both.
    Matrix view, projection;
    if (fixedCamera) {
        // The 800 x 600 screen seen from z -1000.
        const Vector3 eye(0.0f, 0.0f, -1000.0f), at(0.0f, 0.0f, 0.0f), up(0.0f, 1.0f, 0.0f);
        plat::math::MatrixLookAtLH(&view, &eye, &at, &up);
        // The near plane is 1000 in front of the eye, which puts it at z 0, and there the view is
        // 800 by 600 units. One unit at z 0 is therefore one pixel of that screen.
        plat::math::MatrixPerspectiveLH(&projection, 800.0f, 600.0f, 1000.0f, 3000.0f);
    }
    StatisticEffect(slot).PlayAt(effect, Vector3(pos[0], pos[1], pos[2]), Vector3(rot[0], rot[1], rot[2]),
                                 Vector3(scale, scale, scale), 2, 0, fixedCamera ? 1 : 0,
                                 fixedCamera ? &view : nullptr, fixedCamera ? &projection : nullptr);
}

void gameplay::StopStatisticEffect(int slot)
{
    if (slot >= 0 && slot < kEffectSlots)
        StatisticEffect(slot).Stop();
}

// A control of another kind, or null, is left alone. If no model can be made the view keeps what
// it had, apart from its view mode; a missing motion library only means that no motion is started.
void gameplay::ShowStatisticHead(Ctl2D::CCtlBase* view, const CPlayerInfo& seatPlayer)
{
    auto* show = dynamic_cast<Ctl2D::CCtlAvtShow*>(view);
    if (!show)
        return;
    show->SetViewMode(0);
    CAvatarModel* model = CreatePlayerAvatar(seatPlayer, false, true, false);
    if (!model)
        return;
    if (CMotionLib* motions = CMotionLib::Get())
        model->PlayMotion(motions->GetRandomMotion(21, seatPlayer.m_gender), 1, true, 0, 0, -1, -1);
    show->SetAvatar(model, seatPlayer.m_gender);
    show->m_fZoom = 0.9f;
}

// The effect slots belong to the free function, so this shares them with its other callers.
void CStateGameplay::PlayEffect3D(int slot, int effect, const float pos[3], const float rot[3], float scale,
                                  bool fixedCamera)
{
    gameplay::PlayStatisticEffect(slot, effect, pos, rot, scale, fixedCamera);
}

void CStateGameplay::StopEffect3D(int slot) { gameplay::StopStatisticEffect(slot); }

void CStateGameplay::ShowPlayerHead(Ctl2D::CCtlBase* view, const CPlayerInfo& seatPlayer)
{
    gameplay::ShowStatisticHead(view, seatPlayer);
}
