/*
 * Adapts the common match room to stage matches by handing the base class a set of switches and
 * overriding a few of its steps. While the countdown runs, one particular seat sends two timed
 * notices to the server. The answer to the start request brings the targets and award items, which
 * are stored in the room session before the state changes to the game. Each item list is read a
 * second time to count the stage items the player holds.
 */
#include "state/matchroom/StateMatchRoomStage.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "data/room/RoomSession.h"
#include "net/Msg.h"
#include "state/StateNet.h"
#include "state/lobby/OwnItemMsgs.h"
#include "system/base/LogMgr.h"

namespace {

constexpr uint16_t kMsgStageNotice = 2048;

SMatchRoomKind StageKind()
{
    SMatchRoomKind kind;
    kind.stateId = CStateMatchRoom_Stage::kStateId;
    kind.name = "CStateMatchRoom_Stage";
    kind.source = CStateMatchRoom_Stage::kSource;
    kind.leaveSound = 3;
    kind.openSound = 3;
    kind.leaveSoundWithoutEffects = true;
    kind.matchModes = false;
    kind.refineCompose = false;
    kind.sceneChanges = false;
    // Makes seat 0 the computer dancer's: the base loads its costume clips, plays cheers for it
    // and leaves its badge alone.
    kind.npcSeat = true;
    kind.dressedPetClip = false;
    kind.arrivalNotice = false;
    kind.modeFive = false;
    kind.onlookerOwnDressCategoryZero = true;
    kind.roomNameFormat = 1;
    kind.roomNameColour = 0xff920052;
    kind.noteViewFormat = 2;
    kind.noteViewColour = 0xff593e0a;
    kind.hideCairen = true;
    kind.cheerbandFirst = true;
    return kind;
}

void WarnStage(const char* function, const std::string& text)
{
    if (CLogMgr* log = CLogMgr::Get())
        log->Write(LOG_WARNING, CStateMatchRoom_Stage::kSource, __LINE__, function, text.c_str());
}

// The stage items and their counters; 100964 and 101227 share the last.
struct SStageItem {
    int32_t item;
    int counter;
};
// The highest counter is 15, so m_stageItemCounts needs at least 16 places; a new counter needs a
// larger array.
constexpr SStageItem kStageItems[] = {
    {100895, 0},  {100896, 1},  {100907, 2},  {100908, 3},  {100909, 4},  {100910, 5},
    {100911, 6},  {100916, 7},  {100917, 8},  {100918, 9},  {100931, 10}, {100932, 11},
    {100933, 12}, {100934, 13}, {100963, 14}, {100964, 15}, {101227, 15},
};
static_assert(std::size(kStageItems) == 17);

} // namespace

CStateMatchRoom_Stage::CStateMatchRoom_Stage() : CStateMatchRoom(StageKind()) {}

// Returns -1 for an item that is not a stage item; callers must test this before indexing.
int CStateMatchRoom_Stage::StageItemCounter(int32_t item)
{
    for (const SStageItem& s : kStageItems)
        if (s.item == item)
            return s.counter;
    return -1;
}

void CStateMatchRoom_Stage::BeforeChatAttached()
{
    // Starts the clock for the first notice; UpdateCountdown sends nothing while this is 0.
    m_entryTime = GameNow();
}

void CStateMatchRoom_Stage::SendNotice(uint8_t which)
{
    CMsg msg(kMsgStageNotice);
    msg.Write(which);
    StateNetSend(msg, 1);
}

void CStateMatchRoom_Stage::UpdateCountdown()
{
    const uint32_t now = GameNow();
    const uint32_t deadline = m_countdown.GetDeadline();
    const CRoomSession* room = CRoomSession::Get();
    // Testing now against the deadline also keeps the unsigned subtraction below from wrapping
    // round.
    if (now < deadline && room && room->localSeat == kNoticeSeat && m_entryTime != 0) {
        const uint32_t remaining = (deadline - now) / 1000;
        const uint32_t elapsed = (now - m_entryTime) / 1000;
        // Division drops the fraction, so 5000 to 5999 ms all count as second 5. The condition
        // therefore holds for many frames, and m_noticeProgress limits each notice to one sending.
        // The second notice waits for the first.
        if (m_noticeProgress == 0 && elapsed == kFirstNoticeSecond) {
            SendNotice(0);
            m_noticeProgress = 1;
        }
        if (m_noticeProgress == 1 && remaining == kSecondNoticeRemaining) {
            SendNotice(1);
            m_noticeProgress = 2;
        }
    }
    CStateMatchRoom::UpdateCountdown();
}

void CStateMatchRoom_Stage::OnStartMatchAck(CMsg* msg)
{
    // Starts as a failure, so an unread result is not taken for success.
    int32_t result = -1;
    msg->Read(result);
    if (msg->HasError() || result != 0)
        return;
    // Fifteen values or none: a short answer leaves the stage data of an earlier start.
    if (msg->GetBodySize() < kStartAnswerBytes) {
        WarnStage("CStateMatchRoom_Stage::OnStartMatchAck",
                  "4041 of " + std::to_string(msg->GetBodySize()) + " bytes, shorter than its fifteen stage values: refused");
        return;
    }
    // Everything is read into local arrays first, so a failed read leaves the session untouched.
    int32_t scores[kStages] = {}, male[kStages] = {}, female[kStages] = {};
    for (int32_t& v : scores)
        msg->Read(v);
    for (int32_t& v : male)
        msg->Read(v);
    for (int32_t& v : female)
        msg->Read(v);
    if (msg->HasError())
        return;
    CRoomSession* room = CRoomSession::Get();
    if (room) {
        std::copy(std::begin(scores), std::end(scores), room->stageTargets);
        // Award rows are indexed by sex: male items in row 1, female in row 0.
        std::copy(std::begin(male), std::end(male), room->stageAwardItems[1]);
        std::copy(std::begin(female), std::end(female), room->stageAwardItems[0]);
        room->teamLayout = 0;
    }
    LeaveForGame(kStateGameplayMatchStage);
}

void CStateMatchRoom_Stage::OnItemListAck(CMsg* msg)
{
    CStateMatchRoom::OnItemListAck(msg);
    // The base has already read this message, so it is reset before the second reading.
    msg->Clear();
    ownitems::SItemsInUseHead head;
    if (!ownitems::ReadItemsInUseHead(*msg, head))
        return;
    // Every counter starts again at each list (the four of 100931..100934 as well, which would
    // otherwise grow with every list).
    std::fill(std::begin(m_stageItemCounts), std::end(m_stageItemCounts), 0);
    ownitems::ReadItemEntries(*msg, head.count, true, [this](const ownitems::SItemEntry& entry) {
        const int counter = StageItemCounter(entry.item);
        // Entries add up: 3 of 100964 and 2 of 101227 make 5 in counter 15. The unsigned sum
        // avoids undefined signed overflow.
        if (counter >= 0)
            m_stageItemCounts[counter] = int32_t(uint32_t(m_stageItemCounts[counter]) + uint32_t(int32_t(entry.count)));
    });
}
