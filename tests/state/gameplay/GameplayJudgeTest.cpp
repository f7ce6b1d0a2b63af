// Judgements of the local player in state 10: a fixed-step frame loop over a dense chart with
// recorded keys (combo messages and milestones), and single judgements handed to the listener
// in the item battle (pills, item requests), the bubble room, the free-item room (bonus), show
// time (level value), revival, onlookers, and the note-engine reactions.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "GameplayFixture.h"
#include "GameplayJudgeChart.h"
#include "GameplayStateFixture.h"
#include "avatar/Dancer.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/room/RoomSession.h"
#include "net/Msg.h"
#include "note/script/JudgeScript.h"
#include "note/engine/NewNote.h"
#include "note/engine/NoteTrack.h"
#include "note/script/ScriptSlotMgr.h"
#include "state/StateServices.h"
#include "state/gameplay/GameplayRoomValues.h"
#include "state/gameplay/StateGameplay.h"
#include "support/FakeNetHandler.h"
#include "support/LoginFixture.h"

namespace gameplayjudge {

using gameplayfixture::CSongRoom;
using Bytes = std::vector<uint8_t>;

// The state with the judgement's counters in reach of the tests.
class CJudgeProbe : public CStateGameplay {
public:
    using CStateGameplay::m_bItemActive;
    using CStateGameplay::m_nBonusScore;
    using CStateGameplay::m_nHitStreak;
    using CStateGameplay::m_nHitStreak2;
    using CStateGameplay::m_nItemRequests;
    using CStateGameplay::m_nPendingItem;
    using CStateGameplay::m_nPillRounds;
    using CStateGameplay::m_nShownBonus;
    using CStateGameplay::m_nEventTokenCount;
    using CStateGameplay::m_bPlayStarted;
    using CStateGameplay::m_vecShowTimeInput;
};

class GameplayJudge : public gameplayfixture::StateTest {
protected:
    GameplayJudge() { m_keys.Bind(gameplayjudgechart::kLane0Key, gameplayjudgechart::kLane0Key); }

    using StateTest::Frames;
    // Frames that press the recorded keys due by each frame's time.
    bool Frames(CStateGameplay* st, const std::function<bool()>& done, int limit, uint32_t step,
                gameplayjudgechart::CRecordedKeys* keys)
    {
        return gameplayfixture::RunFrames(m_fx, st, done, limit, step, [&] { keys->Feed(m_keys, m_fx.clock->now); });
    }
    CJudgeProbe* EnterReady()
    {
        CJudgeProbe* st = StateTest::EnterReady<CJudgeProbe>();
        ClearSent();
        return st;
    }
    int Flag(uint16_t id) const
    {
        for (size_t i = 0; i < m_net->m_sent.size(); ++i)
            if (m_net->m_sent[i].GetID() == id)
                return m_net->m_flags[i];
        return -1;
    }
    void Judge(CStateGameplay* st, int cls, int times = 1)
    {
        for (int i = 0; i < times; ++i) {
            int c = cls;
            st->OnJudge(&c);
        }
    }

    CKeyMap m_keys;
    CScriptSlotMgr m_slots; // the judge script's slot
};

// 640 notes pressed at their stamps: the milestones go out when the engine's counter rises to
// 50, 150, 350 and 550, and the combo message at every hundred, its value capped at 4 from 500.
TEST_F(GameplayJudge, FrameLoopSendsComboMessagesAndMilestones)
{
    CSongRoom song(m_fx.cwd.Path(), *m_fx.room, {0, 1});
    gameplayjudgechart::WriteDenseChart(m_fx.cwd.Path(), *m_fx.room, 40, 16);
    gameplayjudgechart::LoadJudgeRules(song.songs);
    CJudgeProbe* st = EnterReady();
    const uint32_t start = m_fx.clock->now + 500;
    CMsg go(4028);
    go.Write<uint32_t>(start);
    go.Clear();
    st->OnNetMsg(&go);
    CNewNote* note = st->GetNoteTrack()->GetNote();
    ASSERT_NE(note, nullptr);
    ASSERT_TRUE(note->Script().IsLoaded());
    ASSERT_TRUE(Frames(st, [&] { return note->GetState() == CNewNote::PLAY_RUNNING && note->GetPosition() > -180; }, 2000, 20));
    gameplayjudgechart::CRecordedKeys keys(gameplayjudgechart::TickZeroStamp(*note), 40, 16, {});
    // Stop on the frame of the first milestone: the counter went from 49 to 50 on it.
    ASSERT_TRUE(Frames(st, [&] { return !Sent(4044).empty(); }, 20000, 20, &keys));
    EXPECT_EQ(note->GetCombo(), 50);
    EXPECT_EQ(Sent(4044), (std::vector<Bytes>{{0x04, 0x00}}));
    EXPECT_EQ(Flag(4044), 0);
    ASSERT_TRUE(Frames(st, [&] { return st->GetPlayPhase() == CStateGameplay::PLAY_END; }, 20000, 20, &keys));
    EXPECT_EQ(Sent(4035), (std::vector<Bytes>{{0x00, 0x00}, {0x01, 0x00}, {0x02, 0x00}, {0x03, 0x00}, {0x04, 0x00},
                                              {0x04, 0x00}}));
    EXPECT_EQ(Sent(4044), (std::vector<Bytes>{{0x04, 0x00}, {0x05, 0x00}, {0x06, 0x00}, {0x07, 0x00}}));
    CDancer* me = st->GetMyDancer();
    EXPECT_EQ(me->m_nCombo, 640u);
    EXPECT_EQ(me->m_nMaxCombo, 640u);
    EXPECT_EQ(me->m_nJudgeCount[0], 640u);
    EXPECT_EQ(me->m_nJudgeCount[3], 0u);
    EXPECT_EQ(me->m_nLife, me->m_nLifeMax);
    st->Leave();
}

// Misses first: the miss milestones of 10 and 20, life lost by the miss delta, the combo kept
// at 0; the segment counts still add up to every judgement.
TEST_F(GameplayJudge, FrameLoopMissesGiveMissMilestones)
{
    CSongRoom song(m_fx.cwd.Path(), *m_fx.room, {0, 1});
    gameplayjudgechart::WriteDenseChart(m_fx.cwd.Path(), *m_fx.room, 3, 8);
    gameplayjudgechart::LoadJudgeRules(song.songs);
    CJudgeProbe* st = EnterReady();
    const uint32_t start = m_fx.clock->now + 500;
    CMsg go(4028);
    go.Write<uint32_t>(start);
    go.Clear();
    st->OnNetMsg(&go);
    std::vector<bool> press(24, false);
    for (size_t i = 21; i < 24; ++i)
        press[i] = true;
    CNewNote* note = st->GetNoteTrack()->GetNote();
    ASSERT_TRUE(Frames(st, [&] { return note->GetState() == CNewNote::PLAY_RUNNING && note->GetPosition() > -180; }, 2000, 20));
    gameplayjudgechart::CRecordedKeys keys(gameplayjudgechart::TickZeroStamp(*note), 3, 8, press);
    ASSERT_TRUE(Frames(st, [&] { return st->GetPlayPhase() == CStateGameplay::PLAY_END; }, 20000, 20, &keys));
    EXPECT_EQ(Sent(4044), (std::vector<Bytes>{{0x00, 0x00}, {0x01, 0x00}}));
    EXPECT_TRUE(Sent(4035).empty());
    CDancer* me = st->GetMyDancer();
    EXPECT_EQ(me->m_nJudgeCount[3], 21u);
    EXPECT_EQ(me->m_nJudgeCount[0], 3u);
    EXPECT_EQ(me->m_nCombo, 3u);
    EXPECT_EQ(me->m_nLife, me->m_nLifeMax - 21 * 50 + 3 * 6);
    st->Leave();
}

// Item battle (game mode 5): a pill holder's miss becomes class 4 and uses a pill; 25 hits in
// a row earn one (at most three); a pill asker sends 4054 (flag 1) at (rounds + 2) x 50 hits;
// every 100 hits ask for an item with 4048 (flag 1).
TEST_F(GameplayJudge, ItemBattlePillsAndItemRequests)
{
    CSongRoom song(m_fx.cwd.Path(), *m_fx.room, {0, 1});
    m_fx.room->gameMode = 5;
    CJudgeProbe* st = EnterReady();
    m_fx.players->m_nItemBattleRole = 1;
    m_fx.room->pillCount = 2;
    int c = 1;
    st->OnJudge(&c);
    EXPECT_EQ(c, 4);
    EXPECT_EQ(m_fx.room->pillCount, 1);
    EXPECT_EQ(st->ReportCounts()[0], 1);
    EXPECT_EQ(st->ReportCounts()[3], 0);
    EXPECT_EQ(st->GetMyDancer()->m_nCombo, 1u);
    // The streak reaches 25 with 24 more hits: a pill comes back.
    Judge(st, 4, 24);
    EXPECT_EQ(m_fx.room->pillCount, 2);
    EXPECT_EQ(st->m_nPillRounds, 1);
    EXPECT_EQ(st->m_nHitStreak2, 0);
    // The hundredth hit of the item streak asks for an item, with flag 1 and an empty body;
    // the pill streak earned the third pill on the way.
    Judge(st, 4, 74);
    EXPECT_TRUE(Sent(4048).empty());
    Judge(st, 3);
    EXPECT_EQ(Sent(4048), (std::vector<Bytes>{Bytes{}}));
    EXPECT_EQ(Flag(4048), 1);
    EXPECT_EQ(st->m_nHitStreak, 0);
    EXPECT_EQ(st->m_nItemRequests, 1);
    EXPECT_EQ(m_fx.room->pillCount, 3);
    EXPECT_EQ(st->m_nPillRounds, 2);

    // A pill asker without pills: the first request at 100 hits, the next at 150 more.
    m_fx.players->m_nItemBattleRole = 2;
    m_fx.room->pillCount = 0;
    st->m_nPillRounds = 0;
    st->m_nHitStreak2 = 0;
    m_net->m_sent.clear();
    m_net->m_flags.clear();
    Judge(st, 4, 99);
    EXPECT_TRUE(Sent(4054).empty());
    Judge(st, 4);
    EXPECT_EQ(Sent(4054), (std::vector<Bytes>{Bytes{}}));
    EXPECT_EQ(Flag(4054), 1);
    Judge(st, 4, 150);
    EXPECT_EQ(Sent(4054).size(), 2u);
    EXPECT_EQ(st->m_nPillRounds, 2);
    st->Leave();
}

// Bubble room (game mode 8) at level 0: N = 25; the attack goes out at combo 26 and 51 with
// combo / N + 3, never at 1 or 25.
TEST_F(GameplayJudge, BubbleAttacksStartAtNPlusOne)
{
    CSongRoom song(m_fx.cwd.Path(), *m_fx.room, {0, 1});
    m_fx.room->gameMode = 8;
    m_fx.room->difficulty = 0;
    CJudgeProbe* st = EnterReady();
    Judge(st, 4, 25);
    EXPECT_TRUE(Sent(4108).empty());
    Judge(st, 3);
    EXPECT_EQ(Sent(4108), (std::vector<Bytes>{{0x04, 0x00, 0x00, 0x00}}));
    Judge(st, 4, 25);
    EXPECT_EQ(Sent(4108), (std::vector<Bytes>{{0x04, 0x00, 0x00, 0x00}, {0x05, 0x00, 0x00, 0x00}}));
    // A break starts over: combo 1 sends nothing.
    Judge(st, 2);
    Judge(st, 4);
    EXPECT_EQ(Sent(4108).size(), 2u);
    st->Leave();
}

// Revival: below -149 with the revival item the life comes back to 500 once per item.
TEST_F(GameplayJudge, RevivalUsesTheItemCount)
{
    CSongRoom song(m_fx.cwd.Path(), *m_fx.room, {0, 1});
    CJudgeProbe* st = EnterReady();
    m_fx.players->m_nRevivalItem = 100889;
    m_fx.players->m_nRevivalCount = 1;
    CDancer* me = st->GetMyDancer();
    me->m_nLife = -110;
    Judge(st, 0);
    EXPECT_EQ(Sent(4074), (std::vector<Bytes>{Bytes{}}));
    EXPECT_EQ(me->m_nLife, 500);
    EXPECT_EQ(m_fx.players->m_nRevivalCount, 0);
    me->m_nLife = -110;
    Judge(st, 1);
    EXPECT_EQ(me->m_nLife, -150);
    EXPECT_EQ(Sent(4074).size(), 1u);
    // Without the item nothing is sent even with a count.
    m_fx.players->m_nRevivalItem = 100890;
    m_fx.players->m_nRevivalCount = 3;
    Judge(st, 1);
    EXPECT_EQ(Sent(4074).size(), 1u);
    st->Leave();
}

// Show time: the level value moves by +2, +1, -1 and -2, the decreases scaled by the threshold
// the value has passed; the log gets class - 1 of every judgement; no life moves.
TEST_F(GameplayJudge, ShowTimeMovesTheLevelValue)
{
    CSongRoom song(m_fx.cwd.Path(), *m_fx.room, {0, 1});
    m_fx.room->showTime = 1;
    CJudgeProbe* st = EnterReady();
    CDancer* me = st->GetMyDancer();
    me->m_nLevel = 100;
    const int32_t life = me->m_nLife;
    struct SCase {
        int cls;
        int32_t level;
        int count;
    } cases[] = {{4, 102, 0}, {3, 103, 1}, {2, 93, 2}, {1, 63, 3}, {0, 33, 3}};
    for (const SCase& k : cases) {
        const uint16_t before = st->ReportCounts()[k.count];
        Judge(st, k.cls);
        EXPECT_EQ(me->m_nLevel, k.level) << "class " << k.cls;
        EXPECT_EQ(st->ReportCounts()[k.count], before + 1) << "class " << k.cls;
    }
    EXPECT_EQ(me->m_nLife, life);
    // A miss enters the log as 0, like class 1 (as -1 it spilled into its packed neighbours).
    EXPECT_EQ(st->m_vecShowTimeInput, (std::vector<uint8_t>{3, 2, 1, 0, 0}));
    EXPECT_EQ(me->m_nJudgeCount[3], 2u);
    st->Leave();
}

// The free-item room (game mode 11): while the bonus runs, every hit adds
// (combo x 18 + addend) / 50 to the reported and the shown bonus.
TEST_F(GameplayJudge, FreeItemBonusFollowsTheCombo)
{
    CSongRoom song(m_fx.cwd.Path(), *m_fx.room, {0, 1});
    m_fx.room->gameMode = 11;
    CJudgeProbe* st = EnterReady();
    Judge(st, 4);
    EXPECT_EQ(st->m_nBonusScore, 0);
    st->m_bItemActive = 1;
    Judge(st, 4); // combo 2: (36 + 50) / 50 = 1
    Judge(st, 3); // combo 3: (54 + 40) / 50 = 1
    Judge(st, 2); // combo 0: 20 / 50 = 0
    EXPECT_EQ(st->m_nBonusScore, 2);
    EXPECT_EQ(st->m_nShownBonus, 2);
    st->GetMyDancer()->m_nCombo = 99;
    Judge(st, 4); // combo 100: (1800 + 50) / 50 = 37
    EXPECT_EQ(st->m_nBonusScore, 39);
    // A prepared item takes effect at the hundredth hit of the streak.
    m_fx.room->preparedItems[1] = 7;
    st->m_nHitStreak = 99;
    Judge(st, 4);
    EXPECT_EQ(st->m_nPendingItem, 7);
    EXPECT_EQ(m_fx.room->preparedItems[1], 255);
    st->Leave();
}

// An onlooker's judgements only reach the log.
TEST_F(GameplayJudge, OnlookerOnlyLogs)
{
    CSongRoom song(m_fx.cwd.Path(), *m_fx.room, {0, 1}, 7);
    CJudgeProbe* st = EnterReady();
    ASSERT_TRUE(st->IsOnlooker());
    Judge(st, 4, 3);
    Judge(st, 1);
    EXPECT_EQ(st->m_vecShowTimeInput.size(), 4u);
    EXPECT_EQ(st->ReportCounts()[0], 0);
    EXPECT_EQ(st->ReportCounts()[3], 0);
    EXPECT_TRUE(m_net->m_sent.empty());
    st->Leave();
}

// The low-life voice plays when the life falls below 100 from 100 or more, at most once in 30 s.
TEST_F(GameplayJudge, LowLifeVoiceIsMarkedOncePerHalfMinute)
{
    CSongRoom song(m_fx.cwd.Path(), *m_fx.room, {0, 1});
    CJudgeProbe* st = EnterReady();
    CDancer* me = st->GetMyDancer();
    m_fx.clock->now = 100000;
    me->m_dwTimeMark = 0;
    me->m_nLife = 120;
    Judge(st, 1);
    EXPECT_EQ(me->m_dwTimeMark, 100000u);
    me->m_nLife = 120;
    m_fx.clock->now += 20000;
    Judge(st, 1);
    EXPECT_EQ(me->m_dwTimeMark, 100000u);
    st->Leave();
}

// Note-engine reactions: tokens are silent once the life is spent; play start runs once; the
// partner section counts by class and shows the share of class 4; a move-up code 3 marks the
// hit but breaks the combo.
TEST_F(GameplayJudge, NoteEngineReactions)
{
    CSongRoom song(m_fx.cwd.Path(), *m_fx.room, {0, 1});
    CJudgeProbe* st = EnterReady();
    CDancer* me = st->GetMyDancer();
    st->OnTokenNote1();
    st->OnTokenNote2();
    st->OnTokenNote3();
    st->OnAngelToken();
    const uint8_t remaining = 3;
    st->OnCountToken(&remaining);
    ASSERT_EQ(m_net->m_sent.size(), 4u);
    EXPECT_EQ(m_net->m_sent[0].GetID(), 4090);
    EXPECT_EQ(m_net->m_sent[1].GetID(), 63215);
    EXPECT_EQ(m_net->m_sent[2].GetID(), 63500);
    EXPECT_EQ(m_net->m_sent[3].GetID(), 57023);
    EXPECT_EQ(m_fx.room->eventFlags[0], 1);
    EXPECT_EQ(m_fx.room->eventFlags[1], 1);
    EXPECT_EQ(st->m_nEventTokenCount, 3);
    me->m_nLife = -150;
    st->OnTokenNote1();
    st->OnTokenNote2();
    st->OnAngelToken();
    st->OnCountToken(&remaining);
    EXPECT_EQ(m_net->m_sent.size(), 4u);
    EXPECT_EQ(st->m_nEventTokenCount, 3);
    me->m_nLife = 500;

    st->OnPlayStart();
    st->m_bPlayStarted = 1;
    st->OnPlayStart();
    EXPECT_EQ(st->m_bPlayStarted, 1);

    const uint8_t on = 1, off = 0;
    st->OnPartnerSection(&on);
    Judge(st, 4, 3);
    Judge(st, 1);
    st->OnPartnerSection(&off);
    Judge(st, 4);
    EXPECT_EQ(st->MarkedJudge()[0], 3);
    EXPECT_EQ(st->MarkedJudge()[3], 1);

    me->m_nCombo = 5;
    st->OnMoveUpJudge(0, 5);
    EXPECT_EQ(me->m_nCombo, 6u);
    EXPECT_EQ(me->m_bMoveUpHit, 1);
    st->OnMoveUpJudge(0, 3);
    EXPECT_EQ(me->m_bMoveUpHit, 1);
    EXPECT_EQ(me->m_nCombo, 0u);
    st->OnMoveUpJudge(0, 2);
    EXPECT_EQ(me->m_bMoveUpHit, 0);

    m_net->m_sent.clear();
    st->SendEventTokens(9);
    EXPECT_EQ(Sent(4129), (std::vector<Bytes>{{0x09, 0x00, 0x00, 0x00}}));
    st->Leave();
}

} // namespace gameplayjudge
