// The calls between the song state's parts: the hunt's attacks and heal and the angel pass on a
// judgement, the item effect seen by the judgements, the award flags on the leave answer, the
// dancers' lock step and the monster at the game over, the monster in the ceremony, the centre
// during a show time, effect 55 of the replay seats, the replay on the state's clock, the break
// dances with their replay events, the other players' milestones, the hunt's camera listener,
// the rank board's item pictures and the screen's hunt values from the system root.
#include "GameplayKeysFixture.h"

#include <cstring>

#include "2DControl/CtlByName.h"
#include "2DControl/CtlStatic.h"
#include "avatar/AvatarModel.h"
#include "data/player/AngelBadgeMgr.h"
#include "note/replay/ReplayRecorder.h"
#include "note/replay/ReplayTypes.h"
#include "state/gameplay/screen/GameplayScreenRefs.h"
#include "state/gameplay/SegmentReport.h"
#include "support/HeadlessClientEnv.h"
#include "support/TempCwd.h"
#include "system/SysRoot.h"
#include "system/scene/CameraMgr.h"

namespace gameplaywiring {

using gameplaykeys::Bytes;
using gameplaykeys::SSent;

// Puts a gameplay state into a song room, pokes one of its calls, and checks what arrives in the
// other parts: messages sent, effects played, replay events recorded, marks and fields on the
// dancers. The probe lifts members of the state into public reach so that a test can set up the
// middle of a song without playing up to it. Room settings such as specialMode and showTime are
// written before the state enters, while fields of the state and its dancers are written
// afterwards. Tables of rows often share one state, so sounds, messages and events left by an
// earlier row have to be cleared or counted off. The last test leaves the fixture aside and builds
// a system root of its own.
class CWiringProbe : public CStateGameplay {
public:
    using CStateGameplay::m_bAwardStage;
    using CStateGameplay::m_bAwardStage2;
    using CStateGameplay::m_bHuntCaught;
    using CStateGameplay::m_bHuntMonsterActive;
    using CStateGameplay::m_bItemActive;
    using CStateGameplay::m_bRollActive;
    using CStateGameplay::m_bSlotDrumPending;
    using CStateGameplay::m_bCompanionEffect;
    using CStateGameplay::m_dwMilestoneTime;
    using CStateGameplay::m_dwShowTimeStart;
    using CStateGameplay::m_nCurSegment;
    using CStateGameplay::m_nGameMode;
    using CStateGameplay::m_nHuntMonsterState;
    using CStateGameplay::m_nItemHits;
    using CStateGameplay::m_nKeyStyle;
    using CStateGameplay::m_nShowTimeLength;
    using CStateGameplay::m_nShowTimeLevel;
    using CStateGameplay::m_queSlotDance;
    using CStateGameplay::m_texItem;
    using CStateGameplay::RecordSongEnd;
    using CStateGameplay::ShowReplaySeat;
    using CStateGameplay::SetupIntroCameras;
};

// A dancer's effect marks, read through pointers to its own members.
struct CDancerMarks : CDancer {
    // The member is named through the derived struct, which is what the language asks for when a
    // protected member's address is taken. The resulting pointer still belongs to the class that
    // declares the member, so it applies to a plain CDancer and needs no cast.
    static bool Heal(const CDancer& d) { return d.*(&CDancerMarks::m_b155On) != 0; }
    static bool Aura(const CDancer& d) { return d.*(&CDancerMarks::m_bAuraOn) != 0; }
    static bool Break(const CDancer& d) { return d.*(&CDancerMarks::m_bBreakOn) != 0; }
};

// Adds three observers to the key fixture: the effects played, the recorder's events by kind, and
// a hunt manager whose cards the tests can change.
class GameplayWiring : public gameplaykeys::GameplayKeys {
protected:
    GameplayWiring()
    {
        // The hook captures this fixture, so it must not outlive it; the destructor takes it out
        // again. Only the effect number is kept, the other two arguments are dropped.
        GetStateServices().playEffect = [this](int effect, int, int) { m_sounds.push_back(effect); };
    }
    // Without this reset, an effect played after the test would push into a destroyed vector,
    // since the services are shared beyond one fixture.
    ~GameplayWiring() override { GetStateServices().playEffect = nullptr; }

    static void Judge(CStateGameplay* st, int cls)
    {
        // OnJudge takes the class through a pointer, so the value needs an address of its own. In
        // these tests class 4 extends the combo and class 1 is the miss.
        int c = cls;
        st->OnJudge(&c);
    }
    // Gives the state a hunt monster without any message from the server. The returned pointer is
    // for reading and changing the monster; no test deletes it.
    static CDancer* AdoptMonster(CStateGameplay* st, int32_t life)
    {
        auto* monster = new CDancer(0, nullptr, new CAvatarModel(nullptr));
        st->AdoptHuntDancer(monster, 1000150, 1);
        // Set after the adoption, so the row's value is the one that stands whatever life the
        // adoption gave.
        monster->m_nLife = life;
        return monster;
    }
    int Played(int effect) const
    {
        // Each comparison adds 0 or 1, so the sum is how often the effect played since m_sounds
        // was last cleared.
        int n = 0;
        for (int e : m_sounds)
            n += e == effect;
        return n;
    }
    // The recorder's events of one kind, in order.
    static std::vector<SReplayEvent> Events(CStateGameplay* st, int kind)
    {
        // The events are copied out, so a result stays valid while the recorder goes on adding
        // events.
        std::vector<SReplayEvent> out;
        for (const SReplayEvent& e : st->GetReplayRecorder()->GetEvents())
            if (e.kind == kind)
                out.push_back(e);
        return out;
    }

    // No test hands this manager to the state, yet the cards equipped here decide what a judgement
    // does. It has to exist for as long as the state may look for it.
    CMonsterHuntMgr m_hunt;
    std::vector<int> m_sounds;
};

// ---- judgements ------------------------------------------------------------------------------

TEST_F(GameplayWiring, HuntAttacksAndHealFollowTheComboAndTheCards)
{
    // Marks the room as a hunt; the next test leaves this out and gets neither attack nor heal.
    m_fx.room->specialMode = 2;
    auto* st = Enter<CWiringProbe>({0, 1});
    CDancer* me = st->GetMyDancer();
    ASSERT_NE(me, nullptr);
    CDancer* monster = AdoptMonster(st, 100);
    // The life that one class 4 judgement adds, read from the state so that the expected totals
    // below follow its table.
    const int32_t hit = st->LifeDeltas()[0];
    struct SRow {
        const char* name;
        // The rows sit on and beside the steps of 30 and 50. 150 is a multiple of both, so one hit
        // brings the bonus attack, the extra attack and the heal together, while 31 brings nothing
        // even with all three cards.
        uint32_t combo; // after the hit
        std::vector<int32_t> cards;
        int32_t monsterLife;
        bool caught;
        int32_t locked;
        std::vector<Bytes> attacks;
        bool healed;
    } rows[] = {
        {"30th hit: plain attack", 30, {}, 100, false, 0, {{0x00}}, false},
        {"30th hit with the bonus card", 30, {3}, 100, false, 0, {{0x02}}, false},
        {"30th hit, the monster is down", 30, {3}, 0, false, 0, {}, false},
        {"31st hit", 31, {3, 4, 5}, 100, false, 0, {}, false},
        {"50th hit with the extra card", 50, {4}, 100, false, 0, {{0x01}}, false},
        {"50th hit without cards", 50, {}, 100, false, 0, {}, false},
        {"50th hit with the defence card heals, monster or not", 50, {5}, 0, false, 0, {}, true},
        {"150th hit: both attacks and the heal", 150, {3, 4, 5}, 100, false, 0, {{0x02}, {0x01}}, true},
        {"the monster was caught", 150, {3, 4, 5}, 100, true, 0, {}, false},
        {"the dancer is out of the game", 150, {3, 4, 5}, 100, false, 1, {}, false},
    };
    // Indexed by kind minus 3: kind 3 is the bonus card, 4 the extra card, 5 the defence card.
    // Each card also sits in the equipped slot of the same index.
    const int32_t cardIds[3] = {101028, 101029, 101030};
    for (const SRow& row : rows) {
        SCOPED_TRACE(row.name);
        m_hunt.ClearEquippedCards();
        for (int32_t kind : row.cards)
            m_hunt.GetEquippedCards()[kind - 3] = cardIds[kind - 3];
        // A monster at 0 life stops the attacks but not the heal, which is why the heal row uses
        // 0.
        monster->m_nLife = row.monsterLife;
        st->m_bHuntCaught = row.caught ? 1 : 0;
        me->m_bLifeLocked = row.locked;
        me->m_nLife = 100;
        // One below the row's combo, because the judgement itself adds the last hit before the
        // hunt step looks at it.
        me->m_nCombo = row.combo - 1;
        // The heal mark would otherwise carry over from a healed row and make the next one look
        // healed as well.
        me->StopEffect155();
        // The result is thrown away on purpose: it drops the messages sent so far, so the
        // comparison below sees this judgement alone.
        Sent();
        m_sounds.clear();
        Judge(st, 4);
        std::vector<SSent> expected;
        // One message per attack, in this order: the 30-step attack (0x00 plain, 0x02 with the
        // bonus card), then the 50-step attack of the extra card (0x01).
        for (const Bytes& body : row.attacks)
            expected.push_back({12300, body, 0});
        EXPECT_EQ(Sent(), expected);
        EXPECT_EQ(Played(323), int(row.attacks.size()));
        EXPECT_EQ(Played(321), row.healed ? 1 : 0);
        EXPECT_EQ(CDancerMarks::Heal(*me), row.healed);
        // From 100 life a plain hit gives 100 + hit and a healed one 400 + hit. A locked dancer
        // stays at 100, so not even the hit itself counts.
        EXPECT_EQ(me->m_nLife, row.locked ? 100 : 100 + hit + (row.healed ? 300 : 0));
    }
    // The last row leaves the lock at 1; it is taken off before the fixture winds down.
    me->m_bLifeLocked = 0;
}

// Same monster, all three cards and a combo going from 149 to 150, which in a hunt room would
// attack twice and heal. Here the room's mode is left alone, so the life changes by the hit and
// nothing is sent.
TEST_F(GameplayWiring, HuntStepOnlyInHuntRooms)
{
    auto* st = Enter<CWiringProbe>({0});
    AdoptMonster(st, 100);
    // Gives 101028, 101029 and 101030 for the kinds 3, 4 and 5.
    for (int32_t kind = 3; kind <= 5; ++kind)
        m_hunt.GetEquippedCards()[kind - 3] = 101025 + kind;
    st->GetMyDancer()->m_nCombo = 149;
    st->GetMyDancer()->m_nLife = 100;
    Judge(st, 4);
    EXPECT_EQ(Sent(), std::vector<SSent>{});
    EXPECT_EQ(st->GetMyDancer()->m_nLife, 100 + st->LifeDeltas()[0]);
}

// Shows that a task has to be among the first three open ones to be offered, and that finishing a
// task lets the next one in on a later judgement, not on the same one.
TEST_F(GameplayWiring, AngelPassIsOfferedOnEveryJudgement)
{
    m_fx.room->specialMode = 3;
    CAngelBadgeMgr badges;
    auto* st = Enter<CWiringProbe>({0});
    CDancer* me = st->GetMyDancer();
    ASSERT_NE(me, nullptr);
    // Already enough for the score task, whose target is 1, so only its place as fourth in the
    // list holds it back at first.
    me->m_nScore = 5;
    // Kind 9 offers the longest combo, 7 the misses of the running segment, 5 the class-3 count
    // with the class-2 count, 1 the score; only the first three open tasks are offered.
    badges.GetTasks() = {{9, 3}, {7, 1}, {5, 2, 1}, {1, 1}};
    // Traced: the first hit finishes nothing. The miss finishes the second task, so the next hit
    // can offer the score task, which is done at once. That hit and two of class 3 make a combo of
    // 3 for the first task. The closing class 2 then completes the pair of two class 3 and one
    // class 2.
    struct SStep {
        int cls;
        std::vector<bool> done;
    } steps[] = {
        {4, {false, false, false, false}}, {1, {false, true, false, false}}, {4, {false, true, false, true}},
        {3, {false, true, false, true}},   {3, {true, true, false, true}},   {2, {true, true, true, true}},
    };
    int step = 0;
    for (const SStep& s : steps) {
        SCOPED_TRACE(step++);
        m_sounds.clear();
        // Counted before and after, because finished tasks stay finished; the difference is the
        // number completed by this judgement, and effect 284 must play exactly that often.
        int before = 0;
        for (const SAngelTask& t : badges.GetTasks())
            before += t.done;
        Judge(st, s.cls);
        int after = 0;
        for (size_t k = 0; k < 4; ++k) {
            const SAngelTask& t = badges.GetTasks()[k];
            EXPECT_EQ(t.done != 0, s.done[k]) << k;
            // The position stored with a finished task is its index in the whole list, not its
            // place among the open ones.
            if (t.done)
                EXPECT_EQ(t.position, int32_t(k));
            after += t.done;
        }
        EXPECT_EQ(Played(284), after - before);
    }
}

// The first two counts are hits and all four form the total, cut down to whole hundredths: {1, 1,
// 1, 0} is 2 of 3, or 6666 and not 6667. An empty total gives 0 instead of a division by zero. The
// last row needs arithmetic wider than 32 bits, as both the sum and its product with 10000
// overflow there.
TEST_F(GameplayWiring, AngelHitRatioInHundredths)
{
    struct SRow {
        uint32_t counts[4];
        int32_t value;
    } rows[] = {{{0, 0, 0, 0}, 0}, {{1, 0, 0, 0}, 10000}, {{1, 1, 1, 0}, 6666}, {{2, 0, 0, 1}, 6666},
                {{0, 0, 3, 1}, 0},  {{0xFFFFFFFFu, 0xFFFFFFFFu, 0, 0}, 10000}};
    for (const SRow& r : rows)
        EXPECT_EQ(CStateGameplay::AngelHitHundredths(r.counts), r.value) << r.counts[0] << " " << r.counts[2];
}

// Without an item effect the count stays at 0. With one set on the dancer each judgement counts,
// the miss of class 1 just like the hit of class 4.
TEST_F(GameplayWiring, JudgementsCountWhileTheItemEffectRuns)
{
    auto* st = Enter<CWiringProbe>({0});
    CDancer* me = st->GetMyDancer();
    Judge(st, 4);
    EXPECT_EQ(st->m_nItemHits, 0);
    me->m_nItemBattle[0] = 3;
    Judge(st, 4);
    Judge(st, 1);
    EXPECT_EQ(st->m_nItemHits, 2);
}

// ---- messages --------------------------------------------------------------------------------

TEST_F(GameplayWiring, LeaveAnswerEndsTheAwardStage)
{
    auto* st = Enter<CWiringProbe>({0, 1});
    struct SRow {
        // Only 0 means that the leave was accepted; a positive code leaves the award flags
        // standing just as a negative one does. The accepted row comes last because the next state
        // is checked after the loop.
        int32_t result;
        bool cleared;
    } rows[] = {{1, false}, {-3, false}, {0, true}};
    for (const SRow& row : rows) {
        // Raised again for each row, so every answer is judged on its own.
        st->m_bAwardStage = st->m_bAwardStage2 = 1;
        CMsg m(3006);
        m.Write<int32_t>(row.result);
        m.Clear();
        st->OnLeaveAck(&m);
        EXPECT_EQ(st->AwardStage(), !row.cleared) << row.result;
        EXPECT_EQ(st->AwardStage2(), !row.cleared) << row.result;
    }
    EXPECT_EQ(st->GetNextState(), CStateGameplay::kStateHall);
}

TEST_F(GameplayWiring, OtherPlayersMilestonesReachTheirDancers)
{
    auto* st = Enter<CWiringProbe>({0, 1});
    auto event = [&](uint8_t seat, uint16_t kind) {
        CMsg m(4045);
        m.Write<uint8_t>(seat).Write<uint16_t>(kind);
        m.Clear();
        st->OnPlayerEvent(&m);
    };
    st->m_dwMilestoneTime = 0;
    // Moves the clock off its starting value, so a stamp taken now can be told from the 0 written
    // above.
    m_fx.clock->now += 1234;
    event(0, 4); // the local player's own milestones come from its judgements
    EXPECT_EQ(st->m_dwMilestoneTime, 0u);
    event(1, 4);
    EXPECT_EQ(st->m_dwMilestoneTime, m_fx.clock->now);
}

// ---- game over and ceremony ------------------------------------------------------------------

TEST_F(GameplayWiring, GameOverMovesTheOthersOnWhileSomeAreOut)
{
    struct SRow {
        const char* name;
        std::vector<int> out;
        // 0 is still playing. An out dancer ends at 3 while somebody plays on, but at 1 once
        // everybody is out, because the step from 1 to 3 depends on at least one remaining player.
        int32_t locked[3];
    } rows[] = {
        {"nobody out", {}, {0, 0, 0}},
        {"one of three out: its lock moves on", {2}, {0, 0, 3}},
        {"two of three out", {1, 2}, {0, 3, 3}},
        {"all out: nobody is left to move on", {0, 1, 2}, {1, 1, 1}},
    };
    for (const SRow& row : rows) {
        SCOPED_TRACE(row.name);
        // Every row enters a new state: the locks and lives changed by one row would otherwise
        // count in the next.
        auto* st = Enter<CWiringProbe>({0, 1, 2});
        for (int slot : row.out)
            st->GetDancer(slot)->m_nLife = CDancer::kLifeFloor;
        // A single call is enough both to lock the dancers at the life floor and to move them on.
        st->UpdateGameOver();
        for (int slot = 0; slot < 3; ++slot)
            EXPECT_EQ(st->GetDancer(slot)->m_bLifeLocked, row.locked[slot]) << slot;
    }
}

// In a room of one, the local player at the life floor means everybody is out. The first update,
// with the player still alive, must leave the monster active, so the calming is tied to the game
// over and not to the call itself.
TEST_F(GameplayWiring, GameOverCalmsTheMonster)
{
    m_fx.room->specialMode = 2;
    auto* st = Enter<CWiringProbe>({0});
    AdoptMonster(st, 100);
    st->m_bHuntMonsterActive = 1;
    st->UpdateGameOver();
    EXPECT_TRUE(st->HuntMonsterActive()) << "nobody is out yet";
    st->GetMyDancer()->m_nLife = CDancer::kLifeFloor;
    st->UpdateGameOver();
    EXPECT_GE(st->GameOverState(), 2);
    EXPECT_FALSE(st->HuntMonsterActive());
}

// State 1 of the monster selects motion 23 and the other states tried select 24. The motion is
// read from the replay, where seat 255 stands for the monster in the pose events of kind 13.
TEST_F(GameplayWiring, CeremonyRecordsTheMonstersEnd)
{
    m_fx.room->specialMode = 2;
    auto* st = Enter<CWiringProbe>({0});
    AdoptMonster(st, 100);
    struct SRow {
        uint8_t monsterState;
        int32_t motion;
    } rows[] = {{1, 23}, {0, 24}, {2, 24}};
    for (const SRow& row : rows) {
        st->m_nHuntMonsterState = row.monsterState;
        // Put back for each row, since one run carries the ceremony on to step 5.
        st->SetCeremonyStep(1);
        st->RunCeremony();
        EXPECT_EQ(st->CeremonyStep(), 5);
        std::vector<SReplayEvent> poses;
        for (const SReplayEvent& e : Events(st, 13))
            if (e.seat == 255)
                poses.push_back(e);
        ASSERT_FALSE(poses.empty());
        // The events of earlier rows are still in the recorder, so the newest pose is the one that
        // belongs to this row.
        EXPECT_EQ(poses.back().Word(16), row.motion) << int(row.monsterState);
    }
}

// Outside a show time the centre goes to the best score, here seat 1 with 50 against 10. Once the
// show time runs, the same scores bring the local seat 0 back.
TEST_F(GameplayWiring, ShowTimeKeepsTheLocalDancerInTheCentre)
{
    m_fx.room->showTime = 1;
    auto* st = Enter<CWiringProbe>({0, 1});
    CDancer* other = st->GetDancer(st->SeatToSlot(1));
    ASSERT_NE(other, nullptr);
    other->m_nScore = 50;
    st->GetMyDancer()->m_nScore = 10;
    st->UpdateCentreDancer();
    EXPECT_EQ(st->CentreSeat(0), 1);
    // The full move time passes and a second update closes the swap, so the show time is tested
    // from a settled centre and not in the middle of a move.
    m_fx.clock->now += CStateGameplay::kCentreMoveMs;
    st->UpdateCentreDancer(); // the swap ends on its targets
    ASSERT_FALSE(st->CentreMoving(0));
    st->GetNoteTrack()->BeginShowTime();
    ASSERT_TRUE(st->ShowTimeActive());
    st->UpdateCentreDancer();
    EXPECT_EQ(st->CentreSeat(0), 0);
}

// ---- replay ----------------------------------------------------------------------------------

TEST_F(GameplayWiring, ReplaySeatsStartTheCompanionEffect)
{
    auto* st = Enter<CWiringProbe>({0});
    struct SRow {
        // The aura needs three things at once: a companion, the effect flag, and a game mode other
        // than 6. Each row after the first takes one of them away.
        int gameMode;
        uint8_t companionEffect;
        bool companion;
        bool aura;
    } rows[] = {{0, 1, true, true}, {6, 1, true, false}, {0, 0, true, false}, {0, 1, false, false}};
    for (const SRow& row : rows) {
        st->m_nGameMode = row.gameMode;
        st->m_bCompanionEffect = row.companionEffect;
        // Built on the stack for one row, with a null companion where the row has none.
        CDancer d(0, new CAvatarModel(nullptr), row.companion ? new CAvatarModel(nullptr) : nullptr);
        st->ShowReplaySeat(0, &d);
        EXPECT_EQ(CDancerMarks::Aura(d), row.aura) << row.gameMode << " " << int(row.companionEffect);
        // The dancer ends with this pass of the loop, so its nodes are taken off their parents
        // first; the scene would otherwise keep pointers to nodes of a dancer that is gone. The
        // companion may be null, hence the check.
        for (CSceneNode* node : {static_cast<CSceneNode*>(d.GetAvatar()), static_cast<CSceneNode*>(d.GetCompanion())})
            if (node && node->GetParent())
                node->GetParent()->RemoveChild(node);
    }
    st->m_nGameMode = 0;
}

// The recorder has to count from the moment the playback starts, on the clock the state uses. The
// 5000 added beforehand give the end event a time above zero, so polling at once must find nothing
// due.
TEST_F(GameplayWiring, ReplayOfTheSongPlaysOnTheStatesClock)
{
    auto* st = Enter<CWiringProbe>({0});
    m_fx.clock->now += 5000;
    st->RecordSongEnd();
    CReplayRecorder* rec = st->GetReplayRecorder();
    ASSERT_EQ(rec->GetState(), CReplayRecorder::STATE_PLAYING);
    std::vector<SReplayEvent> ends = Events(st, 7);
    ASSERT_EQ(ends.size(), 1u);
    rec->PollDueEvents();
    EXPECT_EQ(rec->TakeDueEvent(nullptr), 0) << "no time has passed on the state's clock";
    // Advances by exactly the event's own time, which also shows that an event is due at its time
    // and not just after it.
    m_fx.clock->now += ends[0].time;
    rec->PollDueEvents();
    SReplayEvent e;
    ASSERT_EQ(rec->TakeDueEvent(&e), 1);
    EXPECT_EQ(e.kind, 7);
}

// Calls the same step three times: with no length set it does nothing, with a length it starts the
// break and records it, and after that it must not record a second one.
TEST_F(GameplayWiring, LocalShowTimeStartsItsBreakDance)
{
    m_fx.room->showTime = 1;
    auto* st = Enter<CWiringProbe>({0, 1});
    CDancer* me = st->GetMyDancer();
    st->m_nCurSegment = 1;
    st->StepSegmentShowTime();
    EXPECT_EQ(st->m_dwShowTimeStart, 0u) << "no show time was asked for";
    EXPECT_TRUE(Events(st, 22).empty());
    st->m_nShowTimeLength = 3000;
    st->m_nShowTimeLevel = 1;
    st->StepSegmentShowTime();
    EXPECT_NE(st->m_dwShowTimeStart, 0u);
    EXPECT_TRUE(CDancerMarks::Break(*me));
    std::vector<SReplayEvent> breaks = Events(st, 22);
    ASSERT_EQ(breaks.size(), 1u);
    EXPECT_EQ(breaks[0].seat, 0);
    EXPECT_EQ(breaks[0].Byte(32), 1);
    EXPECT_EQ(breaks[0].Byte(33), uint8_t(me->m_nBreakIndex));
    // The length goes into the event in milliseconds, unchanged.
    EXPECT_EQ(breaks[0].Word(28), 3000);
    st->StepSegmentShowTime();
    EXPECT_EQ(Events(st, 22).size(), 1u) << "the break starts once";
}

// Another player's roll takes its length from that slot's queue. With segment 2 running, the entry
// for segment 2 is too old and is dropped, and the one for segment 3 gives 2.5 s, recorded as 2500
// ms.
TEST_F(GameplayWiring, OthersPendingDrumRollStartsItsBreakDance)
{
    auto* st = Enter<CWiringProbe>({0, 1});
    st->m_nKeyStyle = 4; // the drum mode (the song room is made with key style 0)
    const uint8_t slot = st->SeatToSlot(1);
    // The slot indexes the per-slot arrays below, so a seat without a slot must stop the test
    // here.
    ASSERT_LT(slot, 6);
    CDancer* other = st->GetDancer(slot);
    struct SRow {
        uint8_t pending;
        size_t events;
        size_t queueLeft;
    } rows[] = {{0, 0, 2}, {1, 1, 0}}; // a roll that is not pending leaves the queue alone
    for (const SRow& row : rows) {
        st->m_nCurSegment = 2;
        st->m_bRollActive[slot] = 1;
        // Cleared by the step once the break has started, as checked below, so the roll is used
        // up.
        st->m_bSlotDrumPending[slot] = row.pending;
        st->m_queSlotDance[slot].clear();
        st->m_queSlotDance[slot].push_back({2, 9.0f}); // stale
        st->m_queSlotDance[slot].push_back({3, 2.5f});
        // Events pile up over the rows, so the check uses the growth and not the total.
        const size_t before = Events(st, 22).size();
        st->StepSegmentDrum();
        std::vector<SReplayEvent> breaks = Events(st, 22);
        ASSERT_EQ(breaks.size() - before, row.events) << int(row.pending);
        EXPECT_EQ(st->m_queSlotDance[slot].size(), row.queueLeft);
        if (row.events) {
            EXPECT_EQ(breaks.back().seat, 1);
            EXPECT_EQ(breaks.back().Byte(32), 1);
            EXPECT_EQ(breaks.back().Byte(33), uint8_t(other->m_nBreakIndex));
            EXPECT_EQ(breaks.back().Word(28), 2500);
            EXPECT_EQ(st->m_bSlotDrumPending[slot], 0);
        }
    }
}

// The budget in the 4014 report depends on the length of the stretch it covers: 2 s when no roll
// is active, or the roll's own 4000 ms, taken as 4 s.
TEST_F(GameplayWiring, LocalDrumRollReportsItsOwnLength)
{
    auto* st = Enter<CWiringProbe>({0, 1});
    st->m_nKeyStyle = 4;
    // No judgements at all, matching a state in which nothing was hit, so the expected accuracy
    // comes from the same function the report uses.
    const uint16_t counts[4] = {};
    const float a = gameplay::SegmentAccuracy(counts);
    struct SRow {
        uint8_t rolling;
        float duration; // s: the segment two ahead (2 s), or the roll's 4000 ms
    } rows[] = {{0, 2.0f}, {1, 4.0f}};
    for (const SRow& row : rows) {
        st->m_nCurSegment = 0;
        st->m_bRollActive[st->GetMySlot()] = row.rolling;
        st->m_nShowTimeLength = 4000;
        Sent();
        st->StepSegmentDrum();
        std::vector<SSent> sent = Sent();
        ASSERT_FALSE(sent.empty());
        EXPECT_EQ(sent[0].id, 4014);
        // The float lies in bytes 4 to 7 of the body, so at least 8 are needed before it is copied
        // out.
        ASSERT_GE(sent[0].body.size(), 8u);
        float budget = 0;
        std::memcpy(&budget, sent[0].body.data() + 4, 4);
        EXPECT_FLOAT_EQ(budget, gameplay::SegmentBudget(row.duration, a)) << int(row.rolling);
    }
}

// ---- intro, board and screen -----------------------------------------------------------------

TEST_F(GameplayWiring, HuntIntroListensToTheCamerasEvenWithoutHunters)
{
    CCameraMgr cameras;
    m_fx.room->specialMode = 2;
    for (std::vector<int> seats : {std::vector<int>{}, std::vector<int>{0}}) {
        // The manager outlives both passes, so the listener of the previous state is removed
        // before the next one registers.
        cameras.listeners.clear();
        // An empty room has no first seat to read, so -1 is passed instead.
        auto* st = Enter<CWiringProbe>(seats, seats.empty() ? -1 : seats[0]);
        st->SetupIntroCameras();
        // The second call must not add another listener; one listener is expected below.
        st->SetupIntroCameras();
        ASSERT_EQ(cameras.listeners.size(), 1u) << seats.size();
        EXPECT_TRUE(st->IntroCamerasSet());
        cameras.listeners[0](0);
        // Calling the listener again must not undo or upset the ready flag.
        cameras.listeners[0](0);
        EXPECT_EQ(st->HunterCameraReady(), !seats.empty());
    }
}

// The board is sorted, so a player's picture is found through ItemOrder after the ranks are
// updated. The handles tell the pictures apart: item 3 shows handle 103 and item 12 shows 112.
TEST_F(GameplayWiring, ItemBattleBoardShowsEachPlayersItem)
{
    auto* st = Enter<CWiringProbe>({0, 1});
    st->m_nGameMode = 5; // the item battle (the song room is made in game mode 0)
    // Sixteen pictures told apart by their handles (the pictures are loaded once per state).
    st->m_texItem.clear();
    for (uint32_t i = 0; i < 16; ++i)
        st->m_texItem.push_back(STexRect{100 + i, 0, 0, 8, 8, 1});
    const uint8_t other = st->SeatToSlot(1);
    st->GetMyDancer()->m_nItemBattle[0] = 3;
    st->GetDancer(other)->m_nItemBattle[0] = 4;
    // Both item fields are filled for this dancer, so the board has to choose; 4 in the first
    // field gives way to 12 in the second.
    st->GetDancer(other)->m_nItemBattle[1] = 12; // the self item wins
    st->UpdateNormalRanks();
    for (int slot : {int(st->GetMySlot()), int(other)}) {
        const uint8_t item = slot == other ? 12 : 3;
        auto* picture = dynamic_cast<Ctl2D::CCtlStatic*>(GetCtlByNumber("item%d", st->ItemOrder(slot)));
        ASSERT_NE(picture, nullptr) << slot;
        std::vector<STexRect> frames;
        picture->GetFrames(frames);
        ASSERT_EQ(frames.size(), 1u);
        EXPECT_EQ(frames[0].handle, st->m_texItem[item].handle) << slot;
    }
}

// Creating the managers installs the hook that feeds hunt values to the screen, and destroying
// them has to remove it, or it would be left pointing at a system that is gone.
TEST(GameplayWiringRoot, SystemRootFillsTheHuntValues)
{
    CTempCwd cwd;
    CHeadlessClientEnv env(cwd.Path(), [](const std::string&, const std::string&, plat::MessageBoxIcon) {});
    CSysRoot root;
    root.CreateManagers();
    auto& hook = gameplay::ScreenHooks().huntValues;
    ASSERT_TRUE(hook);
    CMonsterHuntMgr* hunt = CMonsterHuntMgr::Get();
    ASSERT_NE(hunt, nullptr);
    const int32_t count = 7, ball = 2;
    hunt->SetBallCount(&count);
    hunt->SelectBall(&ball);
    {
        // The inner block ends the state's life before the managers are destroyed.
        CStateGameplay st;
        // The starting values for balls and type differ from the expected 7 and 2, so a hook that
        // wrote nothing would fail.
        int32_t life = -1, balls = 0, type = 0;
        hook(st, life, balls, type);
        EXPECT_EQ(life, st.HuntFullLife());
        EXPECT_EQ(balls, 7);
        EXPECT_EQ(type, 2);
    }
    root.DestroyManagers();
    EXPECT_FALSE(gameplay::ScreenHooks().huntValues);
}

} // namespace gameplaywiring
