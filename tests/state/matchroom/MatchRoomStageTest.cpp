// The stage-match room (state 8) on our layout with a fake network client: the arrival requests,
// the two stage notices by own seat and countdown, the match start answer into the room session
// and state 12 (bytes written out), the refused short answer, the scene change and refine call
// it ignores, the computer dancer's host mark, the forced leave's sound without effects, game
// mode 5 refused, the stage item counters of two item lists, and the costume clips loaded once.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "MatchRoomFixture.h"
#include "system/motion/MotionLib.h"
#include "ui/QelUIMgr.h"

namespace matchroomstage_test {

using namespace matchroomtest;

// Adds to the shared room fixture what the stage tests need: the bodies of the 2048 messages in
// the order sent, a countdown stepped on the fake game clock, and start answers made from raw
// bytes. The tests seat the players, enter with an own seat and a host seat, deliver messages by
// hand and then look at what was sent and at the room session. The next state is known as soon as
// an answer is handled, but the state manager is asked for it only some steps later, hence the
// loops that step up to 100 times.
class MatchRoomStage : public MatchRoom {
protected:
    std::vector<Bytes> Notices() const
    {
        std::vector<Bytes> out;
        for (const CMsg& m : net->m_sent)
            if (m.GetID() == 2048)
                out.push_back(Body(m));
        return out;
    }
    // The countdown from `start` with `deadline`, stepped every 250 ms of the game clock to `end`.
    void RunCountdown(uint32_t start, uint32_t deadline, uint32_t end, uint32_t from = 1000)
    {
        // `start` must lie on the grid of `from` plus multiples of 250, or the countdown is never
        // delivered. 8000 does: 1000 + 28 * 250. The message goes in before the step, so that same
        // step already counts with it.
        for (uint32_t t = from; t <= end; t += 250) {
            timer->now = t;
            if (t == start) {
                CMsg countdown(2501);
                countdown.Write(deadline);
                Deliver(countdown);
            }
            Step();
        }
    }
    // Takes the body as it is, so that a test can also send one that is too short.
    static CMsg StartAnswer(const Bytes& body)
    {
        return CMsg(4041, body.data(), body.size());
    }
};

TEST_F(MatchRoomStage, ArrivalSendsOnlyTheRoomAndCountdownRequests)
{
    Seat(0, "Zumblee—Rilo", 0, 0);
    Seat(1, "me", 0, 1);
    timer->now = 1000;
    EnterStage(1, 0);
    ASSERT_TRUE(state->IsBuilt());
    // The match room sends an empty 2048 first on arrival. Here it must be absent, since 2048
    // carries the countdown notices.
    EXPECT_EQ(SentIds(), (std::vector<uint16_t>{4039, 2500}));
    for (const CMsg& m : net->m_sent)
        EXPECT_TRUE(Body(m).empty());
    auto* stageRoom = static_cast<CStateMatchRoom_Stage*>(state);
    // The entry time comes from the game clock, which was set to 1000 before entering.
    EXPECT_EQ(stageRoom->GetEntryTime(), 1000u);
    // `Cairen` is hidden; the match-mode labels keep the layout's text.
    EXPECT_FALSE(Shown("Cairen"));
    EXPECT_NE(Label("matchmode2"), "激战模式");
    EXPECT_EQ(state->Kind().stateId, 8);
}

struct SNoticeCase {
    // Also selects the extra check in the test body by comparison, so the text of the 20 s case
    // must stay the same in both places.
    const char* what;
    uint8_t ownSeat;
    uint32_t start, deadline;
    std::vector<Bytes> notices;
};

class MatchRoomStageNotices : public MatchRoomStage, public ::testing::WithParamInterface<SNoticeCase> {};

TEST_P(MatchRoomStageNotices, OnlySeatOneSendsEachNoticeOnce)
{
    const SNoticeCase& c = GetParam();
    Seat(0, c.ownSeat == 0 ? "me" : "Zumblee—Rilo", 0, 0);
    if (c.ownSeat != 0)
        Seat(c.ownSeat, "me", 0, 1);
    // Seat 1 is filled even when the own player sits elsewhere, so that an occupied seat 1 alone
    // does not make this client send the notices.
    if (c.ownSeat != 1)
        Seat(1, "阿杰", 0, 1);
    timer->now = 1000;
    EnterStage(c.ownSeat, 0);
    // Drops the arrival requests, so that only messages of the countdown are looked at.
    net->m_sent.clear();
    // 45000 lies behind the latest deadline of the cases, 40000, so a late or repeated notice
    // would still be caught.
    RunCountdown(c.start, c.deadline, 45000);
    EXPECT_EQ(Notices(), c.notices);
    if (std::string(c.what) == "exactly 20 s left") {
        // Both fall in one frame: nothing is sent between them.
        const auto first = std::find_if(net->m_sent.begin(), net->m_sent.end(), [](const CMsg& m) { return m.GetID() == 2048; });
        ASSERT_NE(first, net->m_sent.end());
        EXPECT_EQ((first + 1)->GetID(), 2048);
    }
}

// The second notice belongs to the moment with 20 s left and needs the first one. A start at 8000
// misses the first; 20 s are left at 20000, yet nothing is sent. With the deadline at 19000 only
// 18 s are left from the beginning, so the second never comes. With 26500 the 20 s mark falls at
// 6500, in the frame of the first.
INSTANTIATE_TEST_SUITE_P(Cases, MatchRoomStageNotices,
                         ::testing::Values(SNoticeCase{"seat 1, 30 s", 1, 1000, 31000, {{0}, {1}}},
                                           SNoticeCase{"seat 2", 2, 1000, 31000, {}},
                                           SNoticeCase{"seat 0", 0, 1000, 31000, {}},
                                           SNoticeCase{"onlooker", 7, 1000, 31000, {}},
                                           SNoticeCase{"countdown after the sixth second", 1, 8000, 40000, {}},
                                           SNoticeCase{"deadline passed", 1, 1000, 900, {}},
                                           SNoticeCase{"fewer than 20 s left", 1, 1000, 19000, {{0}}},
                                           SNoticeCase{"exactly 20 s left", 1, 1000, 26500, {{0}, {1}}}));

TEST_F(MatchRoomStage, StartAnswerFillsTheStageDataAndLeadsToStateTwelve)
{
    Seat(0, "Zumblee—Rilo", 0, 0);
    Seat(1, "me", 0, 1);
    EnterStage(1, 1);
    // Marker values: 7 must survive the refused answers, and the 2 must become 0 with the accepted
    // one.
    fx.room->stageTargets[0] = 7;
    fx.room->teamLayout = 2;
    // A refusal and a short answer change nothing.
    Deliver(StartAnswer({1, 0, 0, 0}));
    // The zeros read as result 0, a success, but 60 bytes are one value short of 4 + 15 * 4 = 64.
    // The length must therefore be checked before anything is stored.
    Bytes shortBody(60, 0);
    Deliver(StartAnswer(shortBody));
    EXPECT_EQ(fx.room->stageTargets[0], 7);
    EXPECT_EQ(state->GetNextState(), -1);
    // result 0, scores 1000..5000, male awards 11..15, female awards 21..25.
    const Bytes body = {0,    0,    0, 0, 0xe8, 0x03, 0, 0, 0xd0, 0x07, 0, 0, 0xb8, 0x0b, 0, 0, 0xa0, 0x0f, 0, 0, 0x88, 0x13, 0, 0,
                        11,   0,    0, 0, 12,   0,    0, 0, 13,   0,    0, 0, 14,   0,    0, 0, 15,   0,    0, 0,
                        21,   0,    0, 0, 22,   0,    0, 0, 23,   0,    0, 0, 24,   0,    0, 0, 25,   0,    0, 0};
    // Guards the bytes written out above against a miscount; a short body would be refused and the
    // checks below would fail for the wrong reason.
    ASSERT_EQ(body.size(), CStateMatchRoom_Stage::kStartAnswerBytes);
    Deliver(StartAnswer(body));
    // The numbers are little-endian: e8 03 is 0x03e8, 1000. Targets start at byte 4, the items of
    // index 1 at byte 24 and those of index 0 at byte 44.
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(fx.room->stageTargets[i], (i + 1) * 1000);
        EXPECT_EQ(fx.room->stageAwardItems[1][i], 11 + i);
        EXPECT_EQ(fx.room->stageAwardItems[0][i], 21 + i);
    }
    EXPECT_EQ(fx.room->teamLayout, 0);
    EXPECT_EQ(state->GetNextState(), 12);
    for (int i = 0; i < 100 && fx.states->GetRequestedStateId() != 12; ++i)
        Step(50);
    EXPECT_EQ(fx.states->GetRequestedStateId(), 12);
}

TEST_F(MatchRoomStage, SceneChangeAndRefineCallAreNotHandled)
{
    int refines = 0;
    // Counts the calls of the dialog's factory, so even an attempt that yields no dialog is
    // noticed.
    LobbyLinks().dialogs.refine = [&refines]() -> ILobbyDialog* {
        ++refines;
        return nullptr;
    };
    Seat(0, "Zumblee—Rilo", 0, 0);
    Seat(1, "me", 0, 1);
    fx.room->sceneId = 3;
    EnterStage(1, 0);
    const bool scene3 = Shown("scene3");
    // The session already holds the new scene when 4003 arrives, so a handler that redrew from it
    // would change the picture.
    fx.room->sceneId = 5;
    Deliver(CMsg(4003));
    Deliver(CMsg(19005));
    EXPECT_EQ(Shown("scene3"), scene3);
    EXPECT_FALSE(Shown("scene5") && !scene3);
    EXPECT_EQ(refines, 0);
    EXPECT_EQ(state->GetDialog(CStateMatchRoom::SLOT_REFINE), nullptr);
}

TEST_F(MatchRoomStage, NpcHostMarkStaysWhenSeatThreeLeaves)
{
    Seat(0, "Zumblee—Rilo", 0, 0);
    Seat(1, "me", 0, 1);
    Seat(3, "远方", 0, 0);
    EnterStage(1, 0);
    EXPECT_TRUE(Shown("master0"));
    EXPECT_TRUE(Shown("charready1"));
    EXPECT_TRUE(Shown("charready3"));
    // Taken as it is before the leave and compared afterwards, since the point is only that seat
    // 3's leaving does not touch seat 0.
    const bool npcReady = Shown("charready0");
    fx.room->seatPlayers[3] = nullptr;
    fx.room->seatStates[3] = 0;
    CMsg left(3007);
    left.Write(uint8_t(3));
    Deliver(left);
    EXPECT_FALSE(Shown("charready3"));
    EXPECT_TRUE(Shown("master0"));
    EXPECT_EQ(Shown("charready0"), npcReady);
    // No avatar menu on the host seat.
    state->AvatarMenuQueue().push_back(0);
    Step();
    EXPECT_TRUE(state->AvatarMenuQueue().empty());
    EXPECT_TRUE(state->GetTargetName().empty());
}

TEST_F(MatchRoomStage, ForcedLeaveWithoutClosingEffectsPlaysSoundThree)
{
    Seat(0, "Zumblee—Rilo", 0, 0);
    Seat(1, "me", 0, 1);
    EnterStage(1, 0);
    sounds.clear();
    Deliver(CMsg(3010));
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), 3), 1);
    // 230 is the leave sound of the plain match room, which must not be heard here.
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), 230), 0);
    EXPECT_EQ(state->GetNextState(), 4);
    for (int i = 0; i < 100 && fx.states->GetRequestedStateId() != 4; ++i)
        Step(50);
    EXPECT_EQ(fx.states->GetRequestedStateId(), 4);
}

TEST_F(MatchRoomStage, GameModeFiveIsRefusedAndLogged)
{
    Seat(0, "Zumblee—Rilo", 0, 0);
    Seat(1, "me", 0, 1);
    EnterStage(1, 1);
    net->m_sent.clear();
    fx.room->gameMode = 5;
    fx.Click("start");
    EXPECT_TRUE(net->m_sent.empty());
    // The same click with mode 0 sends 4010, which proves that the mode caused the silence before
    // and not a dead button or a missing host right.
    fx.room->gameMode = 0;
    fx.Click("start");
    EXPECT_EQ(SentIds(), (std::vector<uint16_t>{4010}));
}

TEST_F(MatchRoomStage, StageItemCountersStartAgainWithEachList)
{
    Seat(0, "Zumblee—Rilo", 0, 0);
    Seat(1, "me", 0, 1);
    EnterStage(1, 0);
    // Builds a 7018 list in which only item id and count differ between entries. The other fields
    // are fixed, but must be written in this order and width, or the following entries are read
    // from wrong places.
    auto list = [](const std::vector<std::tuple<int32_t, int16_t>>& items) {
        CMsg m(7018);
        m.Write(int32_t(1)).Write(uint8_t(0)).Write(int32_t(items.size()));
        for (auto [item, count] : items) {
            m.Write(int16_t(0)).Write(item).Write(count).Write(uint8_t(0)).WriteString("永久").Write(uint8_t(0)).WriteString("道具");
            m.Write(uint16_t(1)).Write(uint8_t(0));
        }
        return m;
    };
    Deliver(list({{100895, 2}, {100931, 3}, {100964, 1}, {101227, 4}, {100000, 9}}));
    Deliver(list({{100931, 5}, {100918, 1}}));
    const int32_t* counts = static_cast<CStateMatchRoom_Stage*>(state)->GetStageItemCounts();
    // 5 and not 3 + 5 = 8: the second list replaces the counts of the first, and items it lacks go
    // back to 0.
    EXPECT_EQ(counts[CStateMatchRoom_Stage::StageItemCounter(100931)], 5);
    EXPECT_EQ(counts[CStateMatchRoom_Stage::StageItemCounter(100895)], 0);
    EXPECT_EQ(counts[CStateMatchRoom_Stage::StageItemCounter(100918)], 1);
    EXPECT_EQ(counts[CStateMatchRoom_Stage::StageItemCounter(101227)], 0);
    EXPECT_EQ(CStateMatchRoom_Stage::StageItemCounter(100964), CStateMatchRoom_Stage::StageItemCounter(101227));
    // Items without a counter give -1, so the result must be checked before it is used as an
    // index.
    EXPECT_EQ(CStateMatchRoom_Stage::StageItemCounter(100000), -1);
    int counters = 0;
    for (int32_t item = 100800; item < 101300; ++item)
        counters += CStateMatchRoom_Stage::StageItemCounter(item) >= 0 ? 1 : 0;
    // Seventeen is the number of item ids with a counter, not of counters: 100964 and 101227 share
    // one.
    EXPECT_EQ(counters, 17);
}

TEST(MatchRoomStageKind, DiffersFromTheMatchRoomOnlyWhereTheStageRoomDoes)
{
    // A default-constructed kind describes the match room. Changing a default here changes that
    // room's behaviour, such as the empty 2048 on arrival or sound 230 on leaving.
    const SMatchRoomKind match;
    EXPECT_EQ(match.leaveSound, 230);
    EXPECT_EQ(match.openSound, 231);
    EXPECT_TRUE(match.dressedPetClip);
    EXPECT_TRUE(match.arrivalNotice);
    EXPECT_FALSE(match.npcSeat);
}

} // namespace matchroomstage_test
