// The server's messages of the song: the dispatcher, the friends' names (2032), the activity
// status (2097), the gift lists (2111, 2116), the onlooker's leave answer (3006), a player
// leaving (3007) and the start (4028). The judgements, bonuses and results have their own files.
#include <cstring>
#include <string>

#include "2DControl/CtlLabel.h"
#include "avatar/AvatarModel.h"
#include "avatar/DancerVZ.h"
#include "data/ActivityPrizeTable.h"
#include "data/player/PlayerInfo.h"
#include "data/room/RoomSession.h"
#include "dialog/DlgControls.h"
#include "dialog/results/StatisticDlgVZ.h"
#include "net/Msg.h"
#include "note/replay/ReplayRecorder.h"
#include "state/StateMgr.h"
#include "state/gameplay/RecentNames.h"
#include "state/gameplay/screen/GameplayScreenFind.h"
#include "state/vz/mode/VZLog.h"
#include "state/vz/mode/VZMode.h"
#include "state/vz/play/StateGamePlayVZ.h"
#include "state/vz/play/VZPlayTables.h"
#include "system/files/Package.h"
#include "system/files/ResourceMgr.h"
#include "system/motion/Motion.h"
#include "system/motion/MotionLib.h"
#include "system/scene/CameraMgr.h"
#include "ui/BgSceneMgr.h"
#include "ui/QelUIMgr.h"

namespace vzplaynet {

// Takes the server's messages during the song and applies them to the room, the dancers and the
// screen. OnNetMsg picks a handler by message number; the handlers here that take values from the
// body check for a read error before acting on them, and report a short message through this
// helper. The seat helpers LocalSeat, SeatRecord and FamilySide turn the room's tables into
// answers that also cover a missing room. OnPlayerLeave and OnGameStart change the most state: the
// first keeps the dancer array and the seat map in step, the second moves the play phase from
// ready to started.
void LogDropped(const char* function, const std::string& text) { VZLogWarning(function, text.c_str()); }

} // namespace vzplaynet

using vzplaynet::LogDropped;

// A null message or a number without a case is ignored. The two gift messages share one handler,
// and the flag tells it whether each record ends with an extra kind byte.
void CStateGamePlay_VZ::OnNetMsg(CMsg* msg)
{
    if (!msg)
        return;
    switch (msg->GetID()) {
    case kMsgFriendList: OnFriendList(msg); break;
    case kMsgActivityStatus: OnActivityStatus(msg); break;
    case kMsgGiftList2: OnGiftList(msg, true); break;
    case kMsgGiftList: OnGiftList(msg, false); break;
    case kMsgLeaveAck: OnLeaveAck(msg); break;
    case kMsgPlayerLeave: OnPlayerLeave(msg); break;
    case kMsgStart: OnGameStart(msg); break;
    case kMsgPlayerJudge: OnPlayerJudge(msg); break;
    case kMsgGameResult: OnGameResult(msg); break;
    case kMsgBonus: OnBonusAndExpressions(msg); break;
    case kMsgPlayerJudge2: OnPlayerJudge2(msg); break;
    default: break;
    }
}

// Without a room the answer is kNoDancer, the same mark the seat map uses for a seat without a
// dancer.
uint8_t CStateGamePlay_VZ::LocalSeat() const { return m_room ? m_room->localSeat : kNoDancer; }

// Null covers three cases alike: no room, a seat number out of range and an empty seat. Callers
// can therefore pass a seat without checking it first.
const CPlayerInfo* CStateGamePlay_VZ::SeatRecord(uint8_t seat) const
{
    return m_room && seat < kRoomSeats ? m_room->seatPlayers[seat] : nullptr;
}

// Returns 0 for side A, 1 for side B and -1 for a seat in neither. Callers have to test for -1
// before comparing sides, or two seats outside the teams would count as partners.
int CStateGamePlay_VZ::FamilySide(uint8_t seat) const
{
    if (!m_room)
        return -1;
    for (int i = 0; i < 3; ++i) {
        if (m_room->vzTeamBytesA[i] == seat)
            return 0;
        if (m_room->vzTeamBytesB[i] == seat)
            return 1;
    }
    return -1;
}

void CStateGamePlay_VZ::FillLookers()
{
    for (Ctl2D::CCtlLabel* label : m_ui.looker)
        if (label)
            label->SetText("");
    int written = 0;
    // Onlookers sit in the seats from kSeats up. Names fill the labels without gaps: with
    // onlookers in the first and third of these seats, labels 0 and 1 are used.
    for (uint8_t seat = kSeats; seat < kRoomSeats && written < 10; ++seat)
        if (const CPlayerInfo* record = SeatRecord(seat)) {
            // The stored name may fill its whole array without a closing zero, so its length is
            // bounded by the array size.
            if (Ctl2D::CCtlLabel* label = m_ui.looker[written])
                label->SetText(std::string(record->m_name, strnlen(record->m_name, sizeof record->m_name)));
            ++written;
        }
    gameplay::screen::Show(m_ui.lookerTitle, written > 0);
}

// The message is not read, which is why OnGameStart can call this with null to refresh the names.
void CStateGamePlay_VZ::OnFriendList(CMsg*)
{
    // Only names not listed yet: a friend sent again is offered once.
    gameplay::AppendNewRecentNames(m_friendNames);
}

void CStateGamePlay_VZ::OnActivityStatus(CMsg* msg)
{
    // The gauge is hidden before the message is read, so this happens even when the status turns
    // out to be cut short.
    if (vzplay::IsCrazyMode(m_nModeByte))
        gameplay::screen::Show(m_ui.crazyMain, false);
    SActivityStatus status;
    // The whole status is read into a local first; a short message leaves the prize table
    // untouched.
    if (!CActivityPrizeTable::ReadStatus(*msg, status)) {
        LogDropped("CStateGamePlay_VZ::OnActivityStatus", "activity status 2097 cut short");
        return;
    }
    CActivityPrizeTable* table = CActivityPrizeTable::Get();
    if (table && !table->ApplyStatus(status))
        LogDropped("CStateGamePlay_VZ::OnActivityStatus",
                   "activity status 2097 of kind " + std::to_string(status.kind) + " ignored");
}

void CStateGamePlay_VZ::OnGiftList(CMsg* msg, bool secondForm)
{
    const char* const where = "CStateGamePlay_VZ::OnGiftList";
    uint32_t count = 0;
    msg->Read(count);
    if (msg->HasError()) {
        LogDropped(where, "gift list without its count ignored");
        return;
    }
    // An empty list ends the wait for gifts. With the result dialog open its OK button is enabled;
    // without one the screen fades out and the next state is the room.
    if (count == 0) {
        if (m_pResultDlg) {
            EnableCtl(m_pResultDlg->GetOkButton(), true);
            return;
        }
        ClearActiveCamera();
        if (CQelUIMgr* ui = CQelUIMgr::Get())
            ui->StartFadeOut(1000);
        m_nNextState = kStateRoom;
        return;
    }
    // Records are read while the body holds them; the list keeps kMaxGifts in all.
    uint32_t read = 0;
    // The remaining bytes bound the loop as well as the count, so a count larger than the body
    // cannot keep it running. With a count of 5 and three whole records, read ends at 3 and the
    // shortfall is logged below.
    for (; read < count && msg->GetRemaining() > 0; ++read) {
        uint32_t item = 0;
        std::string giver, receiver;
        uint8_t kind = 0;
        msg->Read(item);
        msg->ReadString(giver).ReadString(receiver);
        if (secondForm)
            msg->Read(kind);
        // Checked after the whole record and before it is stored, so a half-read gift does not
        // enter the list. Records read earlier stay.
        if (msg->HasError()) {
            LogDropped(where, "gift record " + std::to_string(read) + " cut short");
            break;
        }
        if (m_vGifts.size() >= kMaxGifts) {
            LogDropped(where, "gift list full: records from " + std::to_string(read) + " on dropped");
            break;
        }
        m_vGifts.push_back(gameplay::MakeGiftRecord(item, giver, receiver, kind));
    }
    // Logs only a body that ended cleanly between records; a cut record and a full list have
    // already been logged in the loop.
    if (read < count && !msg->HasError() && m_vGifts.size() < kMaxGifts)
        LogDropped(where, "gift list of " + std::to_string(count) + " holds " + std::to_string(read) + " records");
    // Matching runs once, after the first list that holds gifts. Later lists only add their
    // records.
    if (m_bGiftsMatched)
        return;
    m_bGiftsMatched = 1;
    MatchGifts();
}

void CStateGamePlay_VZ::OnLeaveAck(CMsg* msg)
{
    uint32_t result = 0;
    msg->Read(result);
    if (msg->HasError()) {
        LogDropped("CStateGamePlay_VZ::OnLeaveAck", "leave answer 3006 cut short");
        return;
    }
    CQelUIMgr* ui = CQelUIMgr::Get();
    // A result other than 0 means the player stays: the notice is closed and no state changes.
    // Only 0 leads to the hall.
    if (result != 0) {
        if (ui)
            ui->CloseNotice();
        return;
    }
    m_bStageShow = 0;
    m_nNextState = kStateHall;
    if (ui)
        ui->StartFadeOut(1000);
}

void CStateGamePlay_VZ::OnPlayerLeave(CMsg* msg)
{
    uint8_t seat = 0;
    msg->Read(seat);
    if (msg->HasError()) {
        LogDropped("CStateGamePlay_VZ::OnPlayerLeave", "player leave 3007 without its seat ignored");
        return;
    }
    if (m_room && seat == m_room->localSeat) {
        // The own seat is gone: the hall at once, without a fade.
        m_nPlayPhase = PLAY_LEFT;
        m_nNextState = kStateHall;
        if (CBgSceneMgr* scenes = CBgSceneMgr::Get())
            scenes->ChangeScene(kStateHall);
        if (CStateMgr* states = CStateMgr::Get())
            states->ChangeState(kStateHall);
    }
    // The room's entry is cleared before FillLookers, which reads the same table and would
    // otherwise list the player who has left.
    if (m_room && seat < kRoomSeats && m_room->seatPlayers[seat]) {
        m_room->seatPlayers[seat] = nullptr;
        m_room->seatStates[seat] = 0;
    }
    FillLookers();
    // The leave is recorded only once the song has a start time, from which the play time counts.
    if (m_nStartTime && m_pRecorder)
        m_pRecorder->AddEvent(seat, 1, GetPlayTime(), 0, 0, 0, -1);
    // The dancer's index is read before the seat map changes below; afterwards the seat no longer
    // leads to it.
    const uint8_t d = SeatToDancer(seat);
    if (d < kSeats && m_nDancers > 0) {
        const uint8_t last = uint8_t(m_nDancers - 1);
        --m_nDancers;
        // The local dancer goes with its slot: nothing may use it in the frames left.
        if (m_pLocalDancer == m_pDancers[d]) {
            m_pLocalDancer = nullptr;
            m_nLocalIndex = kNoDancer;
        }
        delete m_pDancers[d];
        m_pDancers[d] = nullptr;
        // The last dancer moves into the freed slot, so the dancers stay packed from 0 to
        // m_nDancers - 1. With four dancers and slot 1 leaving, the one in slot 3 moves to 1 and
        // slot 3 becomes null.
        if (d != last && last < kSeats) {
            m_pDancers[d] = m_pDancers[last];
            m_pDancers[last] = nullptr;
        }
        if (seat < kSeats)
            gameplay::screen::Show(m_ui.anchor[seat], false);
        // The leaving seat is unmapped before the moved dancer's seat gets the index. In the other
        // order two seats would hold d for a moment, and this search could clear the wrong one.
        for (uint8_t& s : m_nSeatToDancer)
            if (s == d) {
                s = kNoDancer;
                break;
            }
        if (d != last)
            for (uint8_t& s : m_nSeatToDancer)
                if (s == last) {
                    s = d;
                    break;
                }
    }
    // The local dancer may be the one just moved, so its index and pointer are taken afresh from
    // the map. An index of kSeats or more leaves the pointer null.
    if (!m_bWatchOnly && m_room) {
        m_nLocalIndex = SeatToDancer(m_room->localSeat);
        m_pLocalDancer = m_nLocalIndex < kSeats ? m_pDancers[m_nLocalIndex] : nullptr;
    }
    UpdateRanking();
}

void CStateGamePlay_VZ::OnGameStart(CMsg* msg)
{
    uint32_t start = 0;
    msg->Read(start);
    if (msg->HasError()) {
        VZLogWarning("CStateGamePlay_VZ::OnGameStart", "start 4028 without its start value ignored");
        return;
    }
    // A second start while the song runs would start it over.
    if (m_nPlayPhase != PLAY_READY) {
        LogDropped("CStateGamePlay_VZ::OnGameStart",
                   "start 4028 in play phase " + std::to_string(m_nPlayPhase) + " dropped");
        return;
    }
    // The start value and the phase are stored only after the message has proved whole and the
    // phase ready, so a dropped start changes nothing.
    m_startValue = start;
    m_nPlayPhase = PLAY_STARTED;
    if (CCameraMgr* cameras = CCameraMgr::Get())
        cameras->PlayCameraList();
    m_bSongCardPending = 1;
    for (int i = 0; i < kSeats; ++i) {
        if (m_ui.nick[i])
            m_ui.nick[i]->SetText("");
        if (m_ui.score[i])
            m_ui.score[i]->SetText("");
    }
    OnFriendList(nullptr);
    CMotionLib* lib = CMotionLib::Get();
    for (uint32_t i = 0; i < m_nSeated && i < uint32_t(kSeats); ++i) {
        CDancerVZ* dancer = m_pDancers[i];
        if (!dancer)
            continue;
        if (m_nModeByte == 9) {
            // The family's opening: each place of side A, then of side B, opens with its clip.
            for (int place = 0; place < 3 && m_room; ++place)
                for (int side = 0; side < 2; ++side) {
                    const uint8_t seat = side == 0 ? m_room->vzTeamBytesA[place] : m_room->vzTeamBytesB[place];
                    const uint8_t d = SeatToDancer(seat);
                    CDancerVZ* member = d < kSeats ? m_pDancers[d] : nullptr;
                    if (!member)
                        continue;
                    member->PlayMotionOnce(lib ? lib->GetMotion(58, 0, member->m_bMale) : nullptr);
                    RecordSeatEvent(GetPlayTime(), d, 58, uint8_t(side));
                    member->SetDanceStart();
                }
            dancer->SetDanceStart();
        } else if (vzplay::IsPetMode(m_nModeByte)) {
            uint8_t seat = kNoDancer;
            // Finds the seat behind this dancer by searching the seat map, since the player's
            // record is kept by seat.
            for (uint8_t s = 0; s < kSeats; ++s)
                if (SeatToDancer(s) == i)
                    seat = s;
            const CPlayerInfo* record = SeatRecord(seat);
            const CPetInfo* pet = record ? record->m_pCurrentPet : nullptr;
            // Without a pet, or with one of kind 0, there is no opening to play and the dancer
            // starts at once.
            if (!pet || pet->m_kind == 0) {
                dancer->SetDanceStart();
                continue;
            }
            dancer->EndCompanionDance();
            if (m_pRecorder)
                m_pRecorder->AddVZEvent3(seat, GetPlayTime());
            // The motion package is made current before the opening motions of the avatar and the
            // companion are asked for.
            SetCurrentPackage("Datas\\VZMotion.bin");
            if (CAvatarModel* avatar = dancer->GetAvatar())
                avatar->PlayPetEventMotion(9, uint32_t(pet->m_kind), pet->m_stage, 0, true, dancer->m_bMale);
            if (CAvatarModel* companion = dancer->GetCompanion())
                companion->PlayPetMotion(19, uint32_t(pet->m_kind), pet->m_stage, 0, true, dancer->m_bMale);
            // The baby's clip is requested after the pet motion on the same companion, so the
            // order of the two calls matters. A missing clip leaves the pet motion as requested.
            if (record->m_pBaby && lib && dancer->GetCompanion())
                if (CMotion* clip = lib->GetRandomBabyMotion(5, record->m_pBaby->m_value1))
                    dancer->GetCompanion()->PlayMotion(clip, 0, true, 0.0f, 0.0f, -1, -1);
            // This branch raises the flag and does not call SetDanceStart, unlike the dancers
            // without a pet opening.
            dancer->m_bStartMotion = 1;
        } else {
            dancer->SetDanceStart();
        }
    }
}
