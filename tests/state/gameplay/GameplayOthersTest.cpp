// The server's play messages of the other players in state 10 with bodies written out by hand:
// show times and drum rolls by the length rule, judgements and events of other seats, the shared
// reverse-key list, the leave answer, the record values, the challenge text and the result
// names; short and hostile bodies change nothing.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "GameplayFixture.h"
#include "GameplayStateFixture.h"
#include "avatar/Dancer.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/room/RoomSession.h"
#include "net/Msg.h"
#include "note/engine/NewNote.h"
#include "note/engine/NoteTrack.h"
#include "note/replay/ReplayRecorder.h"
#include "state/StateServices.h"
#include "state/gameplay/GameplayRoomValues.h"
#include "state/gameplay/StateGameplay.h"
#include "support/FakeNetHandler.h"
#include "support/LoginFixture.h"
#include "system/options/GameOption.h"
#include "ui/QelUIMgr.h"

namespace gameplayothers {

using gameplayfixture::CSongRoom;
using Bytes = std::vector<uint8_t>;

// The state with its game mode in reach (the PK modes have a frame of their own).
class CModeProbe : public CStateGameplay {
public:
    void SetGameMode(int mode) { m_nGameMode = mode; }
};

class GameplayOthers : public gameplayfixture::StateTest {
protected:

    // Seats 0 (local, slot 0), 2 (slot 1) and 3 (slot 2); eight dance segments of 2000 ms.
    CStateGameplay* EnterReady(std::unique_ptr<CSongRoom>& song)
    {
        song = std::make_unique<CSongRoom>(m_fx.cwd.Path(), *m_fx.room, std::vector<int>{0, 2, 3}, 0, 8);
        return StateTest::EnterReady<CModeProbe>();
    }
    static void Deliver(CStateGameplay* st, void (CStateGameplay::*handler)(CMsg*), uint16_t id, const Bytes& body)
    {
        CMsg m(id);
        if (!body.empty())
            m.WriteData(body.data(), int(body.size()));
        m.Clear();
        (st->*handler)(&m);
    }

    static void Mission(const Bytes& body)
    {
        CMsg m(14005);
        if (!body.empty())
            m.WriteData(body.data(), int(body.size()));
        m.Clear();
        CStateGameplay::OnMissionInfo(&m);
    }
};

// 4047: the length of another player's show time gathers segment lengths from the segment
// after the first until the budget of the level; before the local player reached a level the
// sender's level (0..2) picks the budget, any other level the first one.
TEST_F(GameplayOthers, ShowTimeLengthByTheRule)
{
    std::unique_ptr<CSongRoom> song;
    CStateGameplay* st = EnterReady(song);
    ASSERT_EQ(st->MsPerBeat(), 500);
    struct SCase {
        Bytes body; // i32 result, u8 seat, u8 first, u8 count, u8 level
        int slot;
        int32_t length;
        uint8_t start, end, level;
    } cases[] = {
        {{0, 0, 0, 0, 2, 0, 3, 0}, 1, 8000, 0, 3, 0},
        {{0, 0, 0, 0, 3, 1, 2, 1}, 2, 12000, 1, 3, 1},
        {{0, 0, 0, 0, 2, 0, 3, 2}, 1, 18000, 0, 3, 2},     // adds to the length left before
        {{0, 0, 0, 0, 3, 250, 10, 7}, 2, 12000, 250, 4, 7}, // past the end, but a length is left
    };
    for (const SCase& k : cases) {
        Deliver(st, &CStateGameplay::OnPlayerShowTime, 4047, k.body);
        EXPECT_EQ(st->ShowLength(k.slot), k.length) << int(k.body[6]);
        EXPECT_EQ(st->ShowSegStart(k.slot), k.start);
        EXPECT_EQ(st->ShowSegEnd(k.slot), k.end);
        EXPECT_EQ(st->ShowLevel(k.slot), k.level);
    }
    st->Leave();
}

TEST_F(GameplayOthers, ShowTimeAtTheLastSegmentWithoutLengthStops)
{
    std::unique_ptr<CSongRoom> song;
    CStateGameplay* st = EnterReady(song);
    Deliver(st, &CStateGameplay::OnPlayerShowTime, 4047, {0, 0, 0, 0, 2, 7, 1, 2});
    EXPECT_EQ(st->ShowLength(1), 0);
    EXPECT_EQ(st->ShowSegStart(1), 7);
    EXPECT_EQ(st->ShowSegEnd(1), 8);
    EXPECT_EQ(st->ShowLevel(1), 0);
    // A level above 2 before the local level: the first budget.
    Deliver(st, &CStateGameplay::OnPlayerShowTime, 4047, {0, 0, 0, 0, 2, 0, 1, 9});
    EXPECT_EQ(st->ShowLength(1), 8000);
    EXPECT_EQ(st->ShowLevel(1), 9);
    st->Leave();
}

// Show times and rolls of the local seat, of seats without a slot, with a result, or cut
// short change nothing.
TEST_F(GameplayOthers, ShowTimeAndRollRefusals)
{
    std::unique_ptr<CSongRoom> song;
    CStateGameplay* st = EnterReady(song);
    const Bytes refused[] = {
        {0, 0, 0, 0, 0, 0, 2, 1},    // the local seat
        {0, 0, 0, 0, 1, 0, 2, 1},    // an empty seat
        {0, 0, 0, 0, 9, 0, 2, 1},    // an onlooker's seat
        {0, 0, 0, 0, 255, 0, 2, 1},  // no seat
        {1, 0, 0, 0, 2, 0, 2, 1},    // a result
        {0, 0, 0, 0, 2, 0, 2},       // cut short
        {},
    };
    for (const Bytes& body : refused) {
        Deliver(st, &CStateGameplay::OnPlayerShowTime, 4047, body);
        const Bytes roll(body.begin(), body.empty() ? body.end() : body.end() - 1);
        Deliver(st, &CStateGameplay::OnPlayerRoll, 4072, roll);
    }
    for (int slot = 0; slot < 3; ++slot) {
        EXPECT_EQ(st->ShowLength(slot), 0);
        EXPECT_EQ(st->ShowLevel(slot), 0);
        EXPECT_FALSE(st->RollActive(slot));
    }
    st->Leave();
}

// 4072: another player's drum roll with the second budget (12000 ms).
TEST_F(GameplayOthers, DrumRollOfAnotherPlayer)
{
    std::unique_ptr<CSongRoom> song;
    CStateGameplay* st = EnterReady(song);
    Deliver(st, &CStateGameplay::OnPlayerRoll, 4072, {0, 0, 0, 0, 3, 1, 2});
    EXPECT_TRUE(st->RollActive(2));
    EXPECT_EQ(st->RollSegStart(2), 1u);
    EXPECT_EQ(st->RollSegEnd(2), 3u);
    EXPECT_EQ(st->ShowLength(2), 12000);
    st->Leave();
}

// 4036: recorded for every seat (kind 6, the code as value) outside modes 3, 4 and 10; shown
// on the other dancers only.
TEST_F(GameplayOthers, OtherPlayersJudgementShowsOnTheirDancer)
{
    std::unique_ptr<CSongRoom> song;
    CStateGameplay* st = EnterReady(song);
    m_fx.options->SetPlayerEffect(true);
    CReplayRecorder* rec = st->GetReplayRecorder();
    ASSERT_NE(rec, nullptr);
    const size_t before = rec->GetEvents().size();
    Deliver(st, &CStateGameplay::OnPlayerJudge, 4036, {2, 3, 0});
    EXPECT_EQ(st->GetDancer(1)->GetJudgeEffect().GetEffectId(), 15);
    Deliver(st, &CStateGameplay::OnPlayerJudge, 4036, {0, 4, 0});
    EXPECT_NE(st->GetMyDancer()->GetJudgeEffect().GetEffectId(), 16);
    ASSERT_EQ(rec->GetEvents().size(), before + 2);
    EXPECT_EQ(rec->GetEvents()[before].kind, 6);
    EXPECT_EQ(rec->GetEvents()[before].seat, 2);
    EXPECT_EQ(rec->GetEvents()[before].Word(16), 3);
    EXPECT_EQ(rec->GetEvents()[before + 1].seat, 0);
    // Cut short, or a seat without a dancer: nothing shown, nothing more recorded than the seat.
    Deliver(st, &CStateGameplay::OnPlayerJudge, 4036, {2, 3});
    Deliver(st, &CStateGameplay::OnPlayerJudge, 4036, {200, 3, 0});
    EXPECT_EQ(rec->GetEvents().size(), before + 2);
    st->Leave();
}

// 4036 in the PK modes shows by seat number, and seats above 5 are ignored there.
TEST_F(GameplayOthers, PkJudgementIgnoresSeatsAboveFive)
{
    std::unique_ptr<CSongRoom> song;
    CStateGameplay* st = EnterReady(song);
    static_cast<CModeProbe*>(st)->SetGameMode(1);
    m_fx.options->SetPlayerEffect(true);
    Deliver(st, &CStateGameplay::OnPlayerJudge, 4036, {7, 2, 0});
    Deliver(st, &CStateGameplay::OnPlayerJudge, 4036, {255, 2, 0});
    Deliver(st, &CStateGameplay::OnPlayerJudge, 4036, {0, 2, 0});
    for (int slot = 0; slot < 3; ++slot)
        EXPECT_EQ(st->GetDancer(slot)->GetJudgeEffect().GetEffectId(), -1);
    // The PK modes keep their dancers at the seat's own number: seat 2 is dancer 2.
    Deliver(st, &CStateGameplay::OnPlayerJudge, 4036, {2, 2, 0});
    EXPECT_EQ(st->GetDancer(2)->GetJudgeEffect().GetEffectId(), 14);
    st->Leave();
}

// 4045: every game-event listener hears (slot, value) of another seat, never of the local one.
TEST_F(GameplayOthers, PlayerEventReachesTheListeners)
{
    std::unique_ptr<CSongRoom> song;
    CStateGameplay* st = EnterReady(song);
    std::vector<std::pair<int, int>> heard;
    st->m_vecDelegates.push_back([&](int slot, int value) { heard.emplace_back(slot, value); });
    Deliver(st, &CStateGameplay::OnPlayerEvent, 4045, {3, 0x34, 0x12});
    Deliver(st, &CStateGameplay::OnPlayerEvent, 4045, {0, 1, 0});
    Deliver(st, &CStateGameplay::OnPlayerEvent, 4045, {5, 1, 0});
    Deliver(st, &CStateGameplay::OnPlayerEvent, 4045, {3, 1});
    EXPECT_EQ(heard, (std::vector<std::pair<int, int>>{{2, 0x1234}}));
    st->Leave();
}

// 4024: the sixty entries become the engine's list (0xFFFF marks an empty entry); a cut list
// keeps what arrived and the song still goes on.
TEST_F(GameplayOthers, SharedListFillsTheEngine)
{
    std::unique_ptr<CSongRoom> song;
    CStateGameplay* st = EnterReady(song);
    Bytes body(120, 0xFF);
    body[0] = 5, body[1] = 0;
    body[2] = 0x10, body[3] = 0x01;
    Deliver(st, &CStateGameplay::OnShuffleList, 4024, body);
    CNewNote* note = st->GetNoteTrack()->GetNote();
    EXPECT_EQ(note->GetMirrorPicks(), (std::vector<uint16_t>{5, 0x110}));
    Deliver(st, &CStateGameplay::OnShuffleList, 4024, {7, 0, 8});
    EXPECT_EQ(note->GetMirrorPicks(), (std::vector<uint16_t>{7}));
    st->Leave();
}

// 3006: a refusal closes the notice; success asks for the hall after the fade, and in special
// mode 3 marks the leave.
TEST_F(GameplayOthers, LeaveAnswer)
{
    m_fx.room->specialMode = 3;
    std::unique_ptr<CSongRoom> song;
    CStateGameplay* st = EnterReady(song);
    Deliver(st, &CStateGameplay::OnLeaveAck, 3006, {1, 0, 0, 0});
    EXPECT_NE(st->GetNextState(), 16);
    EXPECT_FALSE(st->LeavePending());
    Deliver(st, &CStateGameplay::OnLeaveAck, 3006, {0, 0, 0});
    EXPECT_NE(st->GetNextState(), 16);
    Deliver(st, &CStateGameplay::OnLeaveAck, 3006, {0, 0, 0, 0});
    EXPECT_EQ(st->GetNextState(), 16);
    EXPECT_TRUE(st->LeavePending());
    EXPECT_TRUE(m_fx.ui->IsFading());
    st->Leave();
}

// 4071 and 4075: the local record's values; 4075 only with result 0, sign-extended.
TEST_F(GameplayOthers, RecordValues)
{
    std::unique_ptr<CSongRoom> song;
    CStateGameplay* st = EnterReady(song);
    Deliver(st, &CStateGameplay::OnLifeRestoreCount, 4071, {9, 3, 0, 0, 0});
    EXPECT_EQ(m_fx.players->m_lifeRestoreCount, 3);
    Deliver(st, &CStateGameplay::OnLifeRestoreCount, 4071, {9, 4, 0});
    EXPECT_EQ(m_fx.players->m_lifeRestoreCount, 3);
    Deliver(st, &CStateGameplay::OnRecordValue, 4075, {0, 0, 0, 0, 0xFE, 0xFF});
    EXPECT_EQ(m_fx.players->m_nRecordValue, -2);
    Deliver(st, &CStateGameplay::OnRecordValue, 4075, {1, 0, 0, 0, 5, 0});
    Deliver(st, &CStateGameplay::OnRecordValue, 4075, {0, 0, 0, 0, 5});
    EXPECT_EQ(m_fx.players->m_nRecordValue, -2);
    st->Leave();
}

// 58002: five entries at most, each name cut to 16 bytes on a character boundary; the entries
// past the fifth stay unread; a cut body leaves the cleared entries and the whole ones.
TEST_F(GameplayOthers, ResultNamesFillFiveEntries)
{
    std::unique_ptr<CSongRoom> song;
    CStateGameplay* st = EnterReady(song);
    CMsg m(58002);
    m.Write<int32_t>(7);
    const std::string names[7] = {"A", "BB", std::string(20, 'x'), std::string(15, 'y') + "\xC4\xE3", "E", "F", "G"};
    for (int i = 0; i < 7; ++i)
        m.WriteString(names[i]).Write<uint8_t>(uint8_t(10 + i));
    m.Clear();
    st->OnResultNames(&m);
    CRoomSession& room = *m_fx.room;
    EXPECT_STREQ(room.gameplayNames[0], "A");
    EXPECT_STREQ(room.gameplayNames[1], "BB");
    EXPECT_EQ(std::string(room.gameplayNames[2]), std::string(16, 'x'));
    EXPECT_EQ(std::string(room.gameplayNames[3]), std::string(15, 'y'));
    EXPECT_STREQ(room.gameplayNames[4], "E");
    EXPECT_EQ(room.gameplayNameBytes[4], 14);
    EXPECT_EQ(m.GetReadPos(), 60u); // n and five entries read
    // Fewer entries, then a cut one: the rest stay cleared.
    CMsg cut(58002);
    cut.Write<int32_t>(3).WriteString("Q").Write<uint8_t>(1).WriteString("R");
    cut.Clear();
    st->OnResultNames(&cut);
    EXPECT_STREQ(room.gameplayNames[0], "Q");
    EXPECT_STREQ(room.gameplayNames[1], "");
    EXPECT_STREQ(room.gameplayNames[4], "");
    EXPECT_EQ(room.gameplayNameBytes[0], 1);
    st->Leave();
}

// 14005: the challenge texts 1..5 go into the open notice box; other values show nothing.
TEST_F(GameplayOthers, ChallengeTextGoesToTheNotice)
{
    std::unique_ptr<CSongRoom> song;
    CStateGameplay* st = EnterReady(song);
    m_fx.ui->ShowNotice(0, 0, 0, 0);
    Mission({2, 0, 0, 0});
    EXPECT_EQ(m_fx.NoticeText(), "歌曲等级不低于8 然后P要699以上 且不GAME OVER");
    Mission({6, 0, 0, 0});
    Mission({0, 0, 0, 0});
    Mission({5, 0});
    EXPECT_EQ(m_fx.NoticeText(), "歌曲等级不低于8 然后P要699以上 且不GAME OVER");
    st->Leave();
}

// The dispatcher hands each of these ids to its handler.
TEST_F(GameplayOthers, DispatcherRoutesTheIds)
{
    std::unique_ptr<CSongRoom> song;
    CStateGameplay* st = EnterReady(song);
    auto deliver = [&](uint16_t id, const Bytes& body) {
        CMsg m(id);
        m.WriteData(body.data(), int(body.size()));
        m.Clear();
        st->OnNetMsg(&m);
    };
    deliver(4047, {0, 0, 0, 0, 2, 0, 3, 1});
    EXPECT_EQ(st->ShowLevel(1), 1);
    deliver(4072, {0, 0, 0, 0, 3, 1, 2});
    EXPECT_TRUE(st->RollActive(2));
    deliver(4071, {0, 6, 0, 0, 0});
    EXPECT_EQ(m_fx.players->m_lifeRestoreCount, 6);
    deliver(4075, {0, 0, 0, 0, 9, 0});
    EXPECT_EQ(m_fx.players->m_nRecordValue, 9);
    int heard = 0;
    st->m_vecDelegates.push_back([&](int, int) { ++heard; });
    deliver(4045, {2, 1, 0});
    EXPECT_EQ(heard, 1);
    CMsg names(58002);
    names.Write<int32_t>(1).WriteString("N").Write<uint8_t>(3);
    names.Clear();
    st->OnNetMsg(&names);
    EXPECT_STREQ(m_fx.room->gameplayNames[0], "N");
    deliver(3006, {0, 0, 0, 0});
    EXPECT_EQ(st->GetNextState(), 16);
    st->Leave();
}

} // namespace gameplayothers
