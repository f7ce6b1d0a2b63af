// What the server relays of the other players during a song (judgements 4036, events 4045,
// show times 4047, drum rolls 4072) and its own values: time samples (2030), the answer to
// leaving (3006), the shared reverse-key list (4024), the life-restore count (4071), the
// record value (4075), the challenge text (14005) and the names for the results (58002).
// Every seat, slot, count and string from the server is bounded before it indexes anything.
#include <cstring>
#include <string>

#include "avatar/Dancer.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/room/RoomSession.h"
#include "net/Msg.h"
#include "note/engine/NewNote.h"
#include "note/engine/NoteTrack.h"
#include "note/replay/ReplayRecorder.h"
#include "platform/clock/NormalTimer.h"
#include "state/gameplay/GameplayLog.h"
#include "state/gameplay/StateGameplay.h"
#include "system/InstanceMgr.h"
#include "system/motion/DanceSeq.h"
#include "ui/QelUIMgr.h"

namespace otherscpp {

// Handles the server messages that arrive while a song runs. A handler reads its fields first and,
// except for the shared list, drops a short message through Cut before it uses them. Messages
// about another player turn the seat into a stage slot, then reach that slot's dancer, the
// registered listeners or the per-slot arrays. Show times and drum rolls share OtherSlot for the
// seat test and GatherShowLength for the running time in m_nShowLength. The rest store a value in
// the room or player manager, or pass it to the timer, the notes or the UI.
constexpr int kReplayEventJudge = 6;
constexpr int kShuffleEntries = 60;
// Bounds the rows OnResultNames writes in the room's name arrays, whatever count the message
// announces.
constexpr int kResultNames = 5;
constexpr size_t kResultNameBytes = 16;

// Indexed by challenge number minus one, so the five entries and the 1 to 5 range test in
// OnMissionInfo must change together.
const char* const kMissionTexts[5] = {
    "完成自由模式下的2局歌曲等级大于等于10级 且不GAME OVER",
    "歌曲等级不低于8 然后P要699以上 且不GAME OVER",
    "歌曲等级不低于10 然后GOOD要599以上 且不GAME OVER",
    "BAD不少于50个 COOL不少100个 且不GAME OVER",
    "分数累积达到13318分 且不GAME OVER",
};

// The first `limit` bytes of a GBK text, never ending inside a double-byte character.
size_t GbkPrefix(const std::string& text, size_t limit)
{
    size_t i = 0;
    while (i < text.size()) {
        // A byte from 0x81 up takes the next byte with it; alone at the end of the text it counts
        // as one. The cast matters because a signed char would never compare as 0x81 or more.
        const size_t step = (uint8_t(text[i]) >= 0x81 && i + 1 < text.size()) ? 2 : 1;
        // With a limit of 16, fifteen ASCII bytes followed by a double-byte character stop here:
        // 15 + 2 is over 16, so the result is 15.
        if (i + step > limit)
            break;
        i += step;
    }
    return i;
}

// Callers test once after a whole chain of reads, so no field of that chain may be used before
// this returns false. True means the message is already logged and must be dropped.
bool Cut(CMsg* msg, const char* where, const std::string& what)
{
    if (!msg->HasError())
        return false;
    GameplayLogWarning(where, what + " cut short: ignored");
    return true;
}

} // namespace otherscpp

void CStateGameplay::OnXGTimeSampleAck(CMsg* msg)
{
    int32_t a = 0, b = 0;
    msg->Read(a).Read(b);
    if (otherscpp::Cut(msg, "CStateGameplay::OnXGTimeSampleAck", "time sample 2030"))
        return;
    // A sample counts only from the PLAY_HUD phase on and while no statistic dialog exists.
    if (m_nPlayPhase < PLAY_HUD || m_pStatisticDlg)
        return;
    CInstanceMgr* instance = CInstanceMgr::Get();
    // A missing instance manager also gives a null timer, so one test covers both cases.
    if (INormalTimer* timer = instance ? instance->GetNormalTimer() : nullptr)
        timer->CheckTimeSample(a, b);
}

void CStateGameplay::OnLeaveAck(CMsg* msg)
{
    int32_t result = 0;
    msg->Read(result);
    if (otherscpp::Cut(msg, "CStateGameplay::OnLeaveAck", "leave answer 3006"))
        return;
    CQelUIMgr* ui = CQelUIMgr::Get();
    // A nonzero result only closes the notice; the next state and the award flags stay as they
    // were.
    if (result != 0) {
        if (ui)
            ui->CloseNotice();
        return;
    }
    m_bAwardStage = m_bAwardStage2 = 0;
    m_nNextState = kStateHall;
    if (ui)
        ui->StartFadeOut(1000);
    if (m_nSpecialMode == 3)
        m_bLeavePending = 1;
    // For room mode value 8 the fade is started again only if the call above left none running.
    if (m_room && m_room->modeValue == 8 && ui && !ui->IsFading())
        ui->StartFadeOut(1000);
}

void CStateGameplay::OnShuffleList(CMsg* msg)
{
    std::vector<uint16_t> picks;
    for (int i = 0; i < otherscpp::kShuffleEntries; ++i) {
        // 0xFFFF marks an empty entry and is reset on each pass. Empty entries are skipped, not
        // kept as gaps: 5, 0xFFFF, 9 gives the picks 5 and 9.
        uint16_t v = 0xFFFF;
        msg->Read(v);
        // Tested before the value is stored, so a failed read adds nothing to the picks.
        if (msg->HasError())
            break;
        if (v != 0xFFFF)
            picks.push_back(v);
    }
    // A cut list keeps what arrived: the song still starts on it.
    if (msg->HasError())
        GameplayLogWarning("CStateGameplay::OnShuffleList", "shared list 4024 cut short: " +
                                                                std::to_string(picks.size()) + " entries kept");
    if (CNewNote* note = m_pNoteTrack ? m_pNoteTrack->GetNote() : nullptr)
        note->SetMirrorPicks(std::move(picks));
    // Set on every path, also for an empty or cut list and when there is no note to take the
    // picks.
    m_bShuffleListReceived = 1;
}

void CStateGameplay::OnPlayerJudge(CMsg* msg)
{
    uint8_t seat = 0;
    uint16_t code = 0;
    msg->Read(seat).Read(code);
    if (otherscpp::Cut(msg, "CStateGameplay::OnPlayerJudge", "judgement 4036"))
        return;
    // In these modes a judgement is neither recorded nor shown.
    if (m_nGameMode == 3 || m_nGameMode == 4 || m_nGameMode == 10 || m_nGameMode > 11)
        return;
    // Recorded before the tests for the local player, so a relayed judgement of the local seat
    // also enters the replay. The event holds the seat as sent, not the slot.
    if (m_pReplayRecorder)
        m_pReplayRecorder->AddEvent(seat, otherscpp::kReplayEventJudge, Now() - m_dwInitTime, code);
    // Without a room the local seat is kNone, which matches no playing seat.
    const uint8_t local = m_room ? m_room->localSeat : kNone;
    if (m_nGameMode == 1 || m_nGameMode == 7) {
        // The team modes keep their dancers by seat: only the six playing seats have one.
        if (seat == local || seat >= kSlots)
            return;
        if (m_pDancer[seat])
            m_pDancer[seat]->ShowJudgeEffect(code);
        return;
    }
    // All other modes index the dancers by slot. A seat out of range comes back as kNone, which
    // the bound test below rejects.
    const uint8_t slot = GetSlotOfSeat(seat);
    if (slot == m_nMySlot || slot >= kSlots)
        return;
    if (m_pDancer[slot])
        m_pDancer[slot]->ShowJudgeEffect(code);
}

void CStateGameplay::OnPlayerEvent(CMsg* msg)
{
    uint8_t seat = 0;
    uint16_t value = 0;
    msg->Read(seat).Read(value);
    if (otherscpp::Cut(msg, "CStateGameplay::OnPlayerEvent", "player event 4045"))
        return;
    const uint8_t slot = GetSlotOfSeat(seat);
    if (slot >= kSlots) {
        GameplayLogWarning("CStateGameplay::OnPlayerEvent",
                           "player event 4045 of seat " + std::to_string(seat) + " without a dancer ignored");
        return;
    }
    // The local player's own relayed events stop here; the listeners get the stage slot of the
    // others, not the seat.
    if (slot == m_nMySlot)
        return;
    for (const auto& listener : m_vecDelegates)
        if (listener)
            listener(slot, value);
}

// Adds the segments after `first` to the slot's length until it reaches the limit or the sequence
// ends, and tells whether the slot has any length. Whole segments are added, so the sum may pass
// the limit: from 0, with length 4, 500 ms per beat and a limit of 7000, it goes 2000, 4000, 6000,
// 8000. The length is not reset here, so whatever the slot still holds counts towards the limit.
bool CStateGameplay::GatherShowLength(uint8_t slot, uint8_t first, int32_t limit)
{
    if (!m_pDanceSeq)
        return m_nShowLength[slot] != 0;
    // The index is 32 bits wide, so a `first` of 255 continues at 256 instead of wrapping to 0.
    for (uint32_t k = uint32_t(first) + 1; m_nShowLength[slot] < limit; ++k) {
        const uint32_t len = m_pDanceSeq->GetSegmentLength(k);
        // Without this stop a zero length would never bring the sum to the limit and the loop
        // would not end.
        if (len == 0)
            break;
        m_nShowLength[slot] += int32_t(len) * m_nMsPerBeat;
    }
    return m_nShowLength[slot] != 0;
}

// The slot of another player's show time or drum roll; kNone for the local seat or a seat
// without a dancer (logged: the per-slot arrays have six entries).
uint8_t CStateGameplay::OtherSlot(uint8_t seat, const char* where)
{
    // The local seat is left out silently; only a seat without a dancer is logged.
    if (m_room && seat == m_room->localSeat)
        return kNone;
    const uint8_t slot = GetSlotOfSeat(seat);
    if (slot >= kSlots || !m_pDancer[slot]) {
        GameplayLogWarning(where, "seat " + std::to_string(seat) + " has no stage slot: ignored");
        return kNone;
    }
    return slot;
}

void CStateGameplay::OnPlayerShowTime(CMsg* msg)
{
    int32_t result = 0;
    uint8_t seat = 0, first = 0, count = 0, level = 0;
    msg->Read(result).Read(seat).Read(first).Read(count).Read(level);
    if (otherscpp::Cut(msg, "CStateGameplay::OnPlayerShowTime", "show time 4047") || result != 0)
        return;
    const uint8_t slot = OtherSlot(seat, "CStateGameplay::OnPlayerShowTime");
    if (slot == kNone)
        return;
    m_nShowSegStart[slot] = first;
    m_nShowSegEnd[slot] = uint8_t(first + count);
    // Before the local player reached a level the budget follows the sender's level.
    uint8_t index = m_nShowTimeLevel;
    // Keeps the index within the three budgets. With no local level yet, a sender's level 1 picks
    // budget 1, while a level of 7 falls back to budget 0.
    if (index > 2)
        index = level <= 2 ? level : 0;
    // With no length gathered the elapsed time and the level keep their old values, though the
    // segment range above is already stored.
    if (!GatherShowLength(slot, first, m_nDanceBudgetMs[index]))
        return;
    m_nShowElapsed[slot] = 0;
    m_nShowLevel[slot] = level;
}

void CStateGameplay::OnPlayerRoll(CMsg* msg)
{
    int32_t result = 0;
    uint8_t seat = 0, first = 0, count = 0;
    msg->Read(result).Read(seat).Read(first).Read(count);
    if (otherscpp::Cut(msg, "CStateGameplay::OnPlayerRoll", "drum roll 4072") || result != 0)
        return;
    const uint8_t slot = OtherSlot(seat, "CStateGameplay::OnPlayerRoll");
    if (slot == kNone)
        return;
    m_nRollSegStart[slot] = first;
    // Widened before the addition, so 250 plus 10 stays 260.
    m_nRollSegEnd[slot] = uint32_t(first) + count;
    // A roll takes the fixed budget 1 and adds to the same per-slot length as a show time, and
    // becomes active only if that length is not 0.
    if (!GatherShowLength(slot, first, m_nDanceBudgetMs[1]))
        return;
    m_bRollActive[slot] = 1;
}

void CStateGameplay::OnLifeRestoreCount(CMsg* msg)
{
    uint8_t unused = 0;
    int32_t count = 0;
    // The first byte is not used but must be read, or the count would start one byte too early.
    msg->Read(unused).Read(count);
    if (otherscpp::Cut(msg, "CStateGameplay::OnLifeRestoreCount", "life-restore count 4071"))
        return;
    if (CPlayerInfoMgr* players = CPlayerInfoMgr::Get())
        players->m_lifeRestoreCount = count;
}

void CStateGameplay::OnRecordValue(CMsg* msg)
{
    int32_t result = 0;
    msg->Read(result);
    // The result is tested before the value is read, so a nonzero result that carries no value is
    // not logged as cut short.
    if (otherscpp::Cut(msg, "CStateGameplay::OnRecordValue", "record value 4075") || result != 0)
        return;
    int16_t value = 0;
    msg->Read(value);
    if (otherscpp::Cut(msg, "CStateGameplay::OnRecordValue", "record value 4075"))
        return;
    if (CPlayerInfoMgr* players = CPlayerInfoMgr::Get())
        players->m_nRecordValue = value;
}

void CStateGameplay::OnMissionInfo(CMsg* msg)
{
    int32_t challenge = 0;
    msg->Read(challenge);
    if (otherscpp::Cut(msg, "CStateGameplay::OnMissionInfo", "challenge 14005") || challenge < 1 || challenge > 5)
        return;
    if (CQelUIMgr* ui = CQelUIMgr::Get())
        ui->SetNoticeText(otherscpp::kMissionTexts[challenge - 1]);
}

void CStateGameplay::OnResultNames(CMsg* msg)
{
    CRoomSession* room = m_room ? m_room : CRoomSession::Get();
    if (!room)
        return;
    // Cleared before the count is read, so a cut message leaves no names of an earlier song
    // behind.
    std::memset(room->gameplayNames, 0, sizeof room->gameplayNames);
    std::memset(room->gameplayNameBytes, 0, sizeof room->gameplayNameBytes);
    int32_t n = 0;
    msg->Read(n);
    if (otherscpp::Cut(msg, "CStateGameplay::OnResultNames", "result names 58002"))
        return;
    // A negative count reads nothing, and names past the fifth stay unread.
    for (int32_t i = 0; i < n && i < otherscpp::kResultNames; ++i) {
        std::string name;
        uint8_t value = 0;
        msg->ReadString(name).Read(value);
        // Names read before the cut are kept; the rows after them stay zero.
        if (otherscpp::Cut(msg, "CStateGameplay::OnResultNames", "result name " + std::to_string(i) + " of 58002"))
            return;
        // Copies at most 16 bytes; after a shorter name the zeros from the memset above remain.
        std::memcpy(room->gameplayNames[i], name.data(), otherscpp::GbkPrefix(name, otherscpp::kResultNameBytes));
        room->gameplayNameBytes[i] = value;
    }
}
