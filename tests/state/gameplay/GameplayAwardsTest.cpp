// The award stage and the award scenes of state 10 on a fake clock: the gift lists 2116 and
// 57018 written by hand, the 2111 records handed over one by one, the award rows, and the
// red-envelope and love scenes walked frame by frame with the gift overlays in place, as tables
// of (time -> what appeared, sounds, motions, phase, requested state).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "2DControl/CtlLabel.h"
#include "2DControl/CtlStatic.h"
#include "2DControl/effects/EftBase.h"
#include "2DControl/labels/CtlNumLabel.h"
#include "avatar/Dancer.h"
#include "data/room/RoomSession.h"
#include "net/Msg.h"
#include "state/StateMgr.h"
#include "state/StateServices.h"
#include "state/gameplay/songend/GameplayAwardTables.h"
#include "state/gameplay/GameplayRoomValues.h"
#include "state/gameplay/StateGameplay.h"
#include "support/FakeNetHandler.h"
#include "support/LoginFixture.h"
#include "support/StandInStates.h"
#include "system/scene/CameraMgr.h"
#include "ui/QelUIMgr.h"
#include "GameplayFixture.h"
#include "GameplayStateFixture.h"
#include "GiftSceneWords.h"

namespace gameplayawards {

using gameplayfixture::CSongRoom;
using gameplay::SGiftScene;
using giftscenewords::RedBagList;
using giftscenewords::SGroup;

// An effect that only runs and stops when the test says so.
class CTestEffect : public Ctl2D::CEftBase {
public:
    explicit CTestEffect(Ctl2D::C2DElement* target) : CEftBase(target, 0, 1) {}
    void Update() override {}
    const char* GetKindName() const override { return "test"; }
};

// Three players on seats 0, 1 and 2 (P0 local, a woman; P1 a man; P2 a woman).
class GameplayAwards : public gameplayfixture::StateTest {
public:
    // The room and the community hall have no class yet; the scenes' ends are followed to the request.
    testsupport::CStandInStates m_standIns{6, 16};
    struct SRow {
        uint32_t at;         // ms after the list arrived
        int phase;
        const char* added;   // overlay words that appeared since the row before
        std::vector<int> sounds;
        const char* motions; // award motions of slots 0..2
        int requested;       // state requested of the state manager (-1: none yet)
    };

protected:
    GameplayAwards()
    {
        m_savedSound = GetStateServices().playEffect;
        GetStateServices().playEffect = [this](int effect, int, int) { m_sounds.push_back(effect); };
        m_savedScene = GetStateServices().changeScene;
        GetStateServices().changeScene = [this](int number) { m_requested = number; };
    }
    ~GameplayAwards() override
    {
        GetStateServices().playEffect = m_savedSound;
        GetStateServices().changeScene = m_savedScene;
    }

    CStateGameplay* Enter(std::vector<int> seats = {0, 1, 2})
    {
        // The state before leaves (and empties the room's seats) before the new room is seated.
        if (m_fx.current) {
            delete m_fx.current;
            m_fx.current = nullptr;
        }
        m_song.reset();
        delete[] m_fx.room->startBuffers[0][0];
        m_fx.room->startBuffers[0][0] = nullptr;
        m_song = std::make_unique<CSongRoom>(m_fx.cwd.Path(), *m_fx.room, seats);
        return EnterReady();
    }
    // Every overlay control of the three slots, kept by the test.
    void AddOverlays(CStateGameplay* st)
    {
        auto pic = [this] { return Keep(new Ctl2D::CCtlStatic); };
        auto num = [this] { return Keep(new Ctl2D::CCtlNumLabel); };
        for (int k = 0; k < 3; ++k) {
            SGiftScene& o = st->GiftOverlay(k);
            for (int i = 0; i < 2; ++i) {
                o.sentPicture[i] = pic();
                o.sentCounter[i] = num();
                o.flightEffect[i] = new CTestEffect(pic());
                for (int r = 0; r < 2; ++r) {
                    o.totalPicture[r][i] = pic();
                    o.totalCounter[r][i] = num();
                }
            }
            o.flight = pic();
            for (auto& p : o.packet)
                p = pic();
            for (int r = 0; r < SGiftScene::kRows; ++r) {
                o.rowText[r] = Keep(new Ctl2D::CCtlLabel);
                for (int i = 0; i < 2; ++i) {
                    o.rowCounter[r][i] = num();
                    o.rowPicture[r][i] = pic();
                }
            }
            o.noGift = pic();
            o.noGiftEffect = new CTestEffect(pic());
            for (auto& c : m_controls)
                c->SetVisible(false);
        }
    }
    template <class T>
    T* Keep(T* control)
    {
        m_controls.emplace_back(control);
        return control;
    }

    static std::vector<std::string> Shown(CStateGameplay* st) { return giftscenewords::Shown(st); }

    // Steps the state at each row's time (and at `extra` times between rows) and compares.
    void RunTable(CStateGameplay* st, uint32_t t0, const std::vector<SRow>& rows)
    {
        // The tables time the scenes without the transition (see the effect-wait test).
        m_fx.ui->RegisterEffect("TransHongbao2", nullptr);
        std::vector<std::string> before = Shown(st);
        m_sounds.clear();
        m_requested = -1;
        for (const SRow& row : rows) {
            m_fx.clock->now = t0 + row.at;
            m_fx.ui->RenderFade();
            st->Step();
            std::vector<std::string> now = Shown(st);
            const std::string added = giftscenewords::Added(now, before);
            std::string motions;
            for (int k = 0; k < 3; ++k)
                motions += (k ? " " : "") + std::to_string(st->AwardMotion(k));
            SCOPED_TRACE("at " + std::to_string(row.at));
            EXPECT_EQ(st->AwardPhase(), row.phase);
            EXPECT_EQ(added, row.added);
            EXPECT_EQ(m_sounds, row.sounds);
            EXPECT_EQ(motions, row.motions);
            EXPECT_EQ(m_requested, row.requested);
            before = now;
            m_sounds.clear();
        }
    }
    void Deliver(CMsg m) { m_fx.current->OnNetMsg(&m); }

    std::unique_ptr<CSongRoom> m_song;
    std::function<void(int, int, int)> m_savedSound;
    std::function<void(int)> m_savedScene;
    int m_requested = -1; // the last scene and state requested
    std::vector<int> m_sounds;
    std::vector<std::unique_ptr<Ctl2D::CCtlBase>> m_controls;
};

// P1 gave P0 two of kind A, P2 gave P0 one of kind B, P0 gave P1 one of kind B.
const std::vector<SGroup> kGifts = {{100965, "P1", "P0", 2}, {100966, "P2", "P0", 1}, {202103, "P0", "P1", 1}};

TEST_F(GameplayAwards, RedBagListsAreStoredAsGiftRecords)
{
    CStateGameplay* st = Enter();
    // Count 3: the record three times with count byte 3; the love entry once with kind 5.
    CMsg m(2116);
    const uint8_t body[] = {1, 0, 0, 0,                 // one group
                            0x65, 0x89, 0x01, 0,        // kind 100709
                            2, 0, 'P', '1',             // first name
                            2, 0, 'Z', 'z',             // second name (not seated)
                            3, 0, 0, 0};                // count 3
    m.WriteData(body, sizeof body);
    m.Clear();
    st->OnRedBagList(&m);
    ASSERT_TRUE(st->AwardStage());
    EXPECT_TRUE(st->RedBags().empty()); // grouped at once
    ASSERT_EQ(st->SentGifts(1).size(), 3u);
    for (const gameplay::SGiftRecord& r : st->SentGifts(1)) {
        EXPECT_EQ(r.kind, 100709u);
        EXPECT_STREQ(r.first, "P1");
        EXPECT_STREQ(r.second, "Zz");
        EXPECT_EQ(r.count, 3);
    }
    EXPECT_EQ(st->MaxRedBags(), 3);
    // A later list is appended, not grouped.
    Deliver(RedBagList({{100965, "P0", "P1", 1}}));
    ASSERT_EQ(st->RedBags().size(), 1u);
    EXPECT_TRUE(st->ReceivedGifts(1).empty());
}

TEST_F(GameplayAwards, LoveEntriesAreKindFiveWithoutCount)
{
    CStateGameplay* st = Enter();
    CMsg m(57018);
    const uint8_t body[] = {1, 0, 0, 0, 2, 0, 'P', '2', 2, 0, 'P', '0'};
    m.WriteData(body, sizeof body);
    m.Clear();
    st->OnNetMsg(&m);
    ASSERT_TRUE(st->AwardStage2());
    EXPECT_FALSE(st->AwardStage());
    EXPECT_TRUE(st->LoveScene());
    ASSERT_EQ(st->ReceivedGifts(0).size(), 1u);
    EXPECT_EQ(st->ReceivedGifts(0)[0].kind, 5u);
    EXPECT_EQ(st->ReceivedGifts(0)[0].count, 0);
    EXPECT_STREQ(st->SentGifts(2)[0].first, "P2");
    // The second kind keeps the dancers' places and takes them off the stage.
    EXPECT_EQ(gameplay::SavedAwardPositions()[1].x, -50);
    EXPECT_EQ(st->GetDancer(1)->m_vBasePos.x, 10000);
}

TEST_F(GameplayAwards, BadGiftListsAreBounded)
{
    CStateGameplay* st = Enter();
    // A count above the count byte keeps 255 copies; the list holds at most 256 records in all;
    // a group cut by the body's end is dropped with the rest.
    Deliver(RedBagList({{1, "P1", "P0", 300}, {2, "P2", "P0", 5}}));
    EXPECT_EQ(st->SentGifts(1).size(), 255u);
    EXPECT_EQ(st->SentGifts(1)[0].count, 255);
    EXPECT_EQ(st->SentGifts(2).size(), 1u);
    st->AddGiftRecord(7, "P1", "P0", 1);
    EXPECT_TRUE(st->RedBags().empty());

    CMsg cut(2116);
    cut.Write(uint32_t(2)).Write(uint32_t(100965)).WriteString("P1").WriteString("P0").Write(uint32_t(1));
    cut.Write(uint32_t(100965)).WriteString("P1");
    cut.Clear();
    CStateGameplay* second = Enter();
    second->OnRedBagList(&cut);
    EXPECT_EQ(second->SentGifts(1).size(), 1u);
}

TEST_F(GameplayAwards, NamesAreCutOnCharacterBoundaries)
{
    // Fifteen ASCII bytes then a double-byte character: the 16-byte field keeps only the fifteen.
    const std::string name = std::string(15, 'a') + "\xB0\xA1" + "b";
    const gameplay::SGiftRecord r = gameplay::MakeGiftRecord(100965, name, "\xB0\xA1\xB0\xA1", 1);
    EXPECT_EQ(std::string(r.first), std::string(15, 'a'));
    EXPECT_EQ(std::string(r.second), "\xB0\xA1\xB0\xA1");
    EXPECT_EQ(gameplay::GiftKindIndex(100965), 0);
    EXPECT_EQ(gameplay::GiftKindIndex(202102), 0);
    EXPECT_EQ(gameplay::GiftKindIndex(100966), 1);
    EXPECT_EQ(gameplay::GiftKindIndex(202103), 1);
    EXPECT_EQ(gameplay::GiftKindIndex(5), -1);
}

TEST_F(GameplayAwards, GiftRecordsOfTheDispatcherEnterTheSameLists)
{
    CStateGameplay* st = Enter();
    st->AddGiftRecord(100965, "P1", "P0", 1);
    st->AddGiftRecord(100966, "P0", "P2", 1);
    st->FinishGiftList(2);
    EXPECT_TRUE(st->AwardStage());
    EXPECT_TRUE(st->RedEnvelopeScene());
    EXPECT_EQ(st->SentGifts(1).size(), 1u);
    EXPECT_EQ(st->ReceivedGifts(2).size(), 1u);
    EXPECT_EQ(st->ReceivedGifts(0)[0].kind, 100965u);
}

TEST_F(GameplayAwards, EmptyListFadesTowardsTheRoom)
{
    CStateGameplay* st = Enter();
    st->FinishGiftList(0);
    EXPECT_FALSE(st->AwardStage());
    EXPECT_TRUE(m_fx.ui->IsFading());
    EXPECT_TRUE(m_fx.ui->IsFadingOut());
    EXPECT_EQ(st->GetNextState(), 6);
}

TEST_F(GameplayAwards, AwardStagePlacesThePlayers)
{
    CCameraMgr cameras;
    CStateGameplay* st = Enter();
    Deliver(RedBagList(kGifts));
    ASSERT_TRUE(st->AwardStage());
    // Three players: (12, 0, 40), (-26, 0, 2), (47, 0, 2).
    EXPECT_EQ(st->GetDancer(0)->m_vBasePos.x, 12);
    EXPECT_EQ(st->GetDancer(1)->m_vBasePos.x, -26);
    EXPECT_EQ(st->GetDancer(2)->m_vBasePos.z, 2);
    for (int seat = 0; seat < 6; ++seat)
        EXPECT_EQ(st->GetSeatDancer(seat), nullptr);
    EXPECT_TRUE(st->PlayerTag(0)->IsVisible());
    EXPECT_TRUE(st->SelfArrow(0)->IsVisible());
    EXPECT_FALSE(st->SelfArrow(1)->IsVisible());
    EXPECT_TRUE(st->Screen().giftHolder[2]->IsVisible());
    EXPECT_NE(cameras.GetActiveCamera(), nullptr);
    gameplay::SAwardPos pos;
    EXPECT_FALSE(gameplay::AwardPosition(7, 0, &pos));
    EXPECT_FALSE(gameplay::AwardPosition(2, 2, &pos));
    ASSERT_TRUE(gameplay::AwardPosition(6, 5, &pos));
    EXPECT_EQ(pos.x, 90);
}

TEST_F(GameplayAwards, AwardRowsByMenAndWomen)
{
    struct SCase {
        std::vector<int> men; // by seat: 1 a man, 0 a woman
        int32_t rows[4];      // row A, row B, pair layout A, pair layout B
    } cases[] = {
        {{1, 1, 0, 0, 0}, {1, 2, 3, 1}}, // two men, three women
        {{1, 0}, {0, 0, 0, 0}},          // one of each
        {{1, 1, 1}, {2, 2, 3, 3}},       // men only: as for 6 - 3 women
        {{0, 0, 0}, {1, 0, 0, 1}},       // women only: the rows of two men and a woman are kept
        {{1, 1, 1, 1, 1, 1}, {1, 3, 6, 1}}, // six men: those of two men and four women kept
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.men));
        std::vector<int> seats;
        for (size_t s = 0; s < c.men.size(); ++s)
            seats.push_back(int(s));
        CStateGameplay* st = Enter(seats);
        // The first kind of stage leaves the rows alone.
        Deliver(RedBagList({{100965, "P0", "P1", 1}}));
        int32_t rows[4];
        st->AwardRows(rows);
        EXPECT_EQ(std::vector<int32_t>(rows, rows + 4), std::vector<int32_t>(4, 0));
        // Rows with the first two dancers as men first, so that kept rows show.
        for (int s = 0; s < 6; ++s)
            if (CDancer* d = st->GetDancer(s))
                d->m_bMale = s < 2;
        st->ChooseAwardRows();
        for (size_t s = 0; s < c.men.size(); ++s)
            st->GetDancer(int(s))->m_bMale = uint8_t(c.men[s]);
        st->ChooseAwardRows();
        st->AwardRows(rows);
        EXPECT_EQ(std::vector<int32_t>(rows, rows + 4), std::vector<int32_t>(c.rows, c.rows + 4));
    }
}

std::vector<GameplayAwards::SRow> OneRowPerInterval()
{
    return {
        {3000, 0, "", {}, "-1 -1 -1", -1},
        // After 3000 ms (strictly) the transition runs; without its effect it is over at once:
        // the senders throw and show what they sent.
        {3001, 1, "0:SB 0:SB=1 1:SA 1:SA=2 2:SB 2:SB=1", {258, 258, 258}, "64 64 64", -1},
        {4301, 1, "", {}, "64 64 64", -1},
        {4302, 2, "0:FEB 0:F 1:FEA 1:F 2:FEB 2:F", {262, 262, 262}, "64 64 64", -1},
        {5801, 2, "", {}, "64 64 64", -1},
        {5802, 2, "0:P0 0:R0A 0:R0A=3", {260}, "64 64 64", -1},
        {7302, 2, "0:P1 0:R1A 0:R1A=3", {260}, "64 64 64", -1},
        // The last row: the others show their totals (P1 one of kind B, P2 nothing).
        {8802, 3, "0:P2 0:R2B 0:R2B=3 1:P6 1:O1B 1:O1B=1 2:X 2:XE", {260}, "64 64 64", -1},
        {13802, 3, "", {}, "64 64 64", -1},
        {13803, 4, "", {}, "65 65 63", -1},
        {18804, 5, "", {}, "65 65 63", -1},
        {19803, 5, "", {}, "65 65 63", -1},
        {19804, -1, "", {}, "65 65 63", 6},
    };
}

TEST_F(GameplayAwards, RedEnvelopeSceneOneRowPerInterval)
{
    // Themes 0 and 1 open one row a tick, and so does theme 3 here.
    for (int theme : {0, 1, 3}) {
        SCOPED_TRACE("theme " + std::to_string(theme));
        GameplayRoomValues().eventValue = 0; // the screen is built without the gift overlays
        CStateGameplay* st = Enter();
        m_controls.clear();
        AddOverlays(st);
        GameplayRoomValues().eventValue = uint8_t(theme);
        const uint32_t t0 = m_fx.clock->now;
        Deliver(RedBagList(kGifts));
        RunTable(st, t0, OneRowPerInterval());
        EXPECT_EQ(st->GetNextState(), 6);
    }
}

TEST_F(GameplayAwards, RedEnvelopeSceneAllAtOnce)
{
    CStateGameplay* st = Enter();
    AddOverlays(st);
    GameplayRoomValues().eventValue = 2;
    const uint32_t t0 = m_fx.clock->now;
    Deliver(RedBagList(kGifts));
    RunTable(st, t0, {
        {3001, 1, "0:SB 0:SB=1 1:SA 1:SA=2 2:SB 2:SB=1", {258, 258, 258}, "64 64 64", -1},
        {4302, 2, "0:FEB 0:F 1:FEA 1:F 2:FEB 2:F", {262, 262, 262}, "64 64 64", -1},
        {5802, 3,
         "0:P0 0:P1 0:P2 0:R0A 0:R0A=3 0:R1A 0:R1A=3 0:R2B 0:R2B=3 1:P6 1:O1B 1:O1B=1 2:X 2:XE", {260},
         "64 64 64", -1},
        {10803, 4, "", {}, "65 65 63", -1},
    });
}

TEST_F(GameplayAwards, NobodyReceivedAnything)
{
    CStateGameplay* st = Enter();
    AddOverlays(st);
    GameplayRoomValues().eventValue = 1;
    const uint32_t t0 = m_fx.clock->now;
    Deliver(RedBagList({{100965, "P1", "Someone", 1}}));
    RunTable(st, t0, {
        {3001, 1, "1:SA 1:SA=1", {258}, "-1 64 -1", -1},
        {4302, 2, "1:FEA 1:F", {262}, "-1 64 -1", -1},
        // U = 0: the local crow once, the others stay as they are, then on.
        {5802, 3, "0:X 0:XE", {263}, "-1 64 -1", -1},
        {7302, 3, "", {}, "-1 64 -1", -1},
        {10803, 4, "", {}, "63 63 63", -1},
    });
}

TEST_F(GameplayAwards, GiftsOfNeitherKindCountButShowNothing)
{
    CStateGameplay* st = Enter();
    AddOverlays(st);
    GameplayRoomValues().eventValue = 1;
    const uint32_t t0 = m_fx.clock->now;
    Deliver(RedBagList({{123, "P1", "P0", 2}}));
    RunTable(st, t0, {
        {3001, 1, "", {}, "-1 64 -1", -1},
        {4302, 2, "1:F", {262}, "-1 64 -1", -1},
        {5802, 2, "", {}, "-1 64 -1", -1},
        {7302, 3, "1:X 1:XE 2:X 2:XE", {}, "-1 64 -1", -1},
        {12303, 4, "", {}, "65 63 63", -1},
    });
}

TEST_F(GameplayAwards, IntervalTestMovesItsMark)
{
    CStateGameplay* st = Enter();
    AddOverlays(st);
    GameplayRoomValues().eventValue = 1;
    const uint32_t t0 = m_fx.clock->now;
    Deliver(RedBagList(kGifts));
    // A late tick (at 5900 instead of 5802) puts the next one 1500 ms after it.
    RunTable(st, t0, {
        {3001, 1, "0:SB 0:SB=1 1:SA 1:SA=2 2:SB 2:SB=1", {258, 258, 258}, "64 64 64", -1},
        {4302, 2, "0:FEB 0:F 1:FEA 1:F 2:FEB 2:F", {262, 262, 262}, "64 64 64", -1},
        {5900, 2, "0:P0 0:R0A 0:R0A=3", {260}, "64 64 64", -1},
        {7399, 2, "", {}, "64 64 64", -1},
        {7400, 2, "0:P1 0:R1A 0:R1A=3", {260}, "64 64 64", -1},
    });
    EXPECT_EQ(st->AwardRow(), 2);
    EXPECT_EQ(st->AwardRowCount(), 3);
}

TEST_F(GameplayAwards, TransitionEffectHoldsTheThrow)
{
    CStateGameplay* st = Enter();
    AddOverlays(st);
    auto* effect = new CTestEffect(Keep(new Ctl2D::CCtlStatic));
    m_fx.ui->RegisterEffect("TransHongbao2", effect);
    const uint32_t t0 = m_fx.clock->now;
    Deliver(RedBagList(kGifts));
    m_fx.clock->now = t0 + 3001;
    st->Step();
    EXPECT_TRUE(effect->IsRunning());
    EXPECT_EQ(st->AwardPhase(), 0);
    m_fx.clock->now = t0 + 4000;
    st->Step();
    EXPECT_EQ(st->AwardPhase(), 0);
    effect->m_running = 0; // the transition has run out
    st->Step();
    EXPECT_EQ(st->AwardPhase(), 1);
    m_fx.ui->ClearNames();
}

TEST_F(GameplayAwards, AngelPassWaitsForTheBackToHallAnswer)
{
    m_fx.room->specialMode = 3;
    CStateGameplay* st = Enter();
    AddOverlays(st);
    const uint32_t t0 = m_fx.clock->now;
    Deliver(RedBagList(kGifts));
    RunTable(st, t0, {
        {3001, 1, "0:SB 0:SB=1 1:SA 1:SA=2 2:SB 2:SB=1", {258, 258, 258}, "64 64 64", -1},
        {4302, 2, "0:FEB 0:F 1:FEA 1:F 2:FEB 2:F", {262, 262, 262}, "64 64 64", -1},
        {5802, 2, "0:P0 0:R0A 0:R0A=3", {260}, "64 64 64", -1},
        {7302, 2, "0:P1 0:R1A 0:R1A=3", {260}, "64 64 64", -1},
        {8802, 3, "0:P2 0:R2B 0:R2B=3 1:P6 1:O1B 1:O1B=1 2:X 2:XE", {260}, "64 64 64", -1},
        {13803, 4, "", {}, "65 65 63", -1},
        {18804, 5, "", {}, "65 65 63", -1},
        // The fade is over, but the hall's answer has not come: the scene stays.
        {19804, 5, "", {}, "65 65 63", -1},
        {30000, 5, "", {}, "65 65 63", -1},
    });
    EXPECT_EQ(st->GetNextState(), 16);
    CMsg refused(3006);
    refused.Write(int32_t(1));
    refused.Clear();
    st->OnNetMsg(&refused);
    st->Step();
    EXPECT_EQ(st->AwardPhase(), 5);
    CMsg answer(3006);
    answer.Write(int32_t(0));
    answer.Clear();
    st->OnNetMsg(&answer);
    // The answer fades out once more before the hall.
    RunTable(st, t0, {{30050, 5, "", {}, "65 65 63", -1}, {31050, -1, "", {}, "65 65 63", 16}});
}

TEST_F(GameplayAwards, FirstResultSendsThePlayerToTheHall)
{
    CStateGameplay* st = Enter();
    GameplayRoomValues().firstResultFlag = 0;
    m_fx.ui->RegisterEffect("TransHongbao2", nullptr); // timed without the transition
    const uint32_t t0 = m_fx.clock->now;
    Deliver(RedBagList({{100965, "P1", "Someone", 1}}));
    for (uint32_t t = 0; t <= 30000 && st->AwardPhase() != -1; t += 50) {
        m_fx.clock->now = t0 + t;
        m_fx.ui->RenderFade();
        st->Step();
    }
    EXPECT_EQ(st->AwardPhase(), -1);
    EXPECT_EQ(m_requested, 16);
    EXPECT_EQ(GameplayRoomValues().firstResultFlag, 1);
}

TEST_F(GameplayAwards, LoveScene)
{
    CStateGameplay* st = Enter();
    AddOverlays(st);
    GameplayRoomValues().eventValue = 3;
    const uint32_t t0 = m_fx.clock->now;
    CMsg m(57018);
    m.Write(uint32_t(3)).WriteString("P1").WriteString("P0").WriteString("P2").WriteString("P0");
    m.WriteString("P0").WriteString("P1");
    m.Clear();
    st->OnNetMsg(&m);
    ASSERT_TRUE(st->LoveScene());
    RunTable(st, t0, {
        {3000, 0, "", {}, "-1 -1 -1", -1},
        // The man (P1, no turn-plate result) takes the love pose; every sender's sound.
        {3001, 1, "", {258, 258, 258}, "-1 103 -1", -1},
        {5301, 1, "", {}, "-1 103 -1", -1},
        {5302, 1, "", {}, "-1 103 -1", -1},
        {6302, 2, "", {}, "-1 103 -1", -1},
        {6303, 2, "", {}, "-1 103 -1", -1},
        {9202, 2, "", {}, "-1 103 -1", -1},
        // The women senders take the love pose.
        {9203, 3, "", {262, 262, 262}, "103 103 103", -1},
        {11503, 3, "", {}, "103 103 103", -1},
        {11504, 4, "", {}, "103 103 103", -1},
        // One row a tick with the sender's name; theme 3 adds the total.
        {13004, 4, "0:P0 0:T0:P1 0:R0B 0:O1B=2", {260}, "103 103 103", -1},
        {14504, 5, "0:P1 0:T1:P2 0:R1B 1:F 1:O1B 1:O1B=1 2:X 2:XE", {260}, "103 103 103", -1},
        {15504, 5, "", {}, "103 103 103", -1},
        // P0 and P1 gave each other gifts: they pose as a couple, P2 cheers.
        {15505, 6, "", {}, "86 86 36", -1},
        {20506, 7, "", {}, "86 86 36", -1},
        {21506, -1, "", {}, "86 86 36", 6},
    });
}

TEST_F(GameplayAwards, StepPlacesNameLabelsAndRunsThePlayUpdate)
{
    CStateGameplay* st = Enter();
    // In the ready phase the play update keeps waiting for the start.
    st->Step();
    EXPECT_EQ(st->GetPlayPhase(), CStateGameplay::PLAY_READY);
    int32_t x = 0, y = 0;
    if (st->GetDancer(1)->GetScreenPosition(&x, &y)) {
        EXPECT_EQ(st->PlayerTag(1)->m_x, float(x));
        EXPECT_EQ(st->PlayerTag(1)->m_y, float(y));
    }
    // Game modes without a play update of their own (3, 4, 10) do nothing.
    m_fx.room->gameMode = 3;
    CStateGameplay* other = Enter();
    const int phase = other->GetPlayPhase();
    other->Step();
    EXPECT_EQ(other->GetPlayPhase(), phase);
}

} // namespace gameplayawards
