// The song state's dispatcher on a fake network client: each id reaches its handler, the routes
// follow the game mode, the results dialogs each read a message from its start; the other
// players' progress (move-up, other styles, show time) with the dancer sync, seat records,
// alive flags and the bubble game's partner-down mark; seat motions, walking and the gift list.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <functional>
#include <string>
#include <vector>

#include "avatar/Dancer.h"
#include "data/room/RoomSession.h"
#include "net/Msg.h"
#include "note/engine/NewNote.h"
#include "note/engine/NoteTrack.h"
#include "note/replay/ReplayRecorder.h"
#include "state/StateDialog.h"
#include "state/StateServices.h"
#include "state/gameplay/GameplayNetMsg.h"
#include "state/gameplay/GameplayRoomValues.h"
#include "state/gameplay/StateGameplay.h"
#include "support/FakeNetHandler.h"
#include "support/LoginFixture.h"
#include "system/motion/DanceSeq.h"
#include "system/services/RecentNameList.h"
#include "ui/QelUIMgr.h"
#include "GameplayFixture.h"
#include "GameplayStateFixture.h"

namespace gameplaydispatch {

using gameplayfixture::CSongRoom;

// The state with the members the tests set by hand opened up.
class CProbe : public CStateGameplay {
public:
    using CStateGameplay::m_bShowTime;
    using CStateGameplay::m_dwSegmentStart;
    using CStateGameplay::m_nCurSegment;
    using CStateGameplay::m_nGameMode;
    using CStateGameplay::m_nKeyStyle;
    using CStateGameplay::m_nPartnerSeat;
    using CStateGameplay::m_nSlotSegment;
    using CStateGameplay::m_pPetDanceSeq;
    using CStateGameplay::m_queSlotDance;
    using CStateGameplay::m_queSlotPetDance;
};

// A progress report 4015 written out byte by byte.
std::vector<uint8_t> Progress(uint8_t seat, uint32_t segment, float time, uint32_t score, int32_t life,
                              const uint16_t (&counts)[4])
{
    std::vector<uint8_t> b;
    auto put = [&](const void* p, size_t n) { b.insert(b.end(), (const uint8_t*)p, (const uint8_t*)p + n); };
    b.push_back(seat);
    put(&segment, 4);
    put(&time, 4);
    put(&score, 4);
    put(&life, 4);
    for (uint16_t c : counts)
        put(&c, 2);
    return b;
}

class GameplayDispatch : public gameplayfixture::StateTest {
protected:

    // Seats 0, 2 and 5 (slots 0, 1, 2), the local player on seat 0, a dance of eight segments.
    CProbe* Ready()
    {
        if (!m_song) {
            m_song = std::make_unique<CSongRoom>(m_fx.cwd.Path(), *m_fx.room, std::vector<int>{0, 2, 5}, 0, 8);
        } else { // seat everybody again after a song whose players left
            const int seats[3] = {0, 2, 5};
            for (int i = 0; i < 3; ++i) {
                m_fx.room->seatPlayers[seats[i]] = m_song->players[size_t(i)].get();
                m_fx.room->seatStates[seats[i]] = 1;
            }
        }
        return EnterReady<CProbe>();
    }
    void Deliver(uint16_t id, const std::vector<uint8_t>& body)
    {
        CMsg m(id, body.data(), body.size());
        m_fx.current->OnNetMsg(&m);
    }
    void Deliver(uint16_t id, const std::function<void(CMsg&)>& fill)
    {
        CMsg m(id);
        fill(m);
        m.Clear();
        m_fx.current->OnNetMsg(&m);
    }

    std::unique_ptr<CSongRoom> m_song;
};

TEST_F(GameplayDispatch, EachIdReachesItsHandler)
{
    CProbe* st = Ready();
    const uint16_t none[4] = {};
    Deliver(4015, Progress(2, 0, 1.5f, 700, 500, none));
    EXPECT_EQ(st->GetDancer(1)->m_nScore, 700);
    Deliver(4107, Progress(5, 0, 1.5f, 900, 500, none));
    EXPECT_EQ(st->GetDancer(2)->m_nScore, 900);
    Deliver(4032, {1, 3});
    EXPECT_EQ(st->GetDancer(1)->m_bPosing, 1);
    Deliver(2111, [](CMsg& m) {
        m.Write<int32_t>(1).Write<uint32_t>(7) << "P0" << "P2";
        m.Write<uint8_t>(1);
    });
    EXPECT_EQ(st->GiftRecords().size(), 1u);
    CRecentNameList names;
    names.m_vNames = {"Zed"};
    Deliver(2032, std::vector<uint8_t>{});
    EXPECT_EQ(st->ChatNames(), std::vector<std::string>{"Zed"});
    m_net->m_sent.clear();
    Deliver(4109, {1, 0, 0, 0}); // a bubble hit answers with the bubble lanes
    ASSERT_EQ(m_net->m_sent.size(), 1u);
    EXPECT_EQ(m_net->m_sent[0].GetID(), 4112);
    // Read and dropped: one byte (4030), two words (4111); unknown ids do nothing.
    Deliver(4030, {9});
    Deliver(4111, {1, 0, 0, 0, 2, 0, 0, 0});
    Deliver(9999, {1, 2, 3});
    Deliver(3007, {2});
    EXPECT_EQ(st->GetPlayerCount(), 2);
    Deliver(4028, [&](CMsg& m) { m.Write<uint32_t>(m_fx.clock->now + 500); });
    EXPECT_EQ(st->GetPlayPhase(), CStateGameplay::PLAY_INTRO);
}

TEST_F(GameplayDispatch, RoutesFollowTheGameMode)
{
    struct SRow {
        int mode;
        bool starts, progresses, leaves;
    } rows[] = {
        {0, true, true, true},   {5, true, true, true},    {6, true, true, true},    {8, true, true, true},
        {9, true, true, true},   {11, true, true, true},   {1, true, true, true},    {7, true, true, true},
        {2, true, true, true},   {3, false, false, false}, {4, false, false, false}, {10, false, false, false},
        {12, false, false, false},
    };
    const uint16_t none[4] = {};
    for (const SRow& row : rows) {
        CProbe* st = Ready();
        st->m_nGameMode = row.mode;
        Deliver(4015, Progress(2, 0, 1.0f, 321, 500, none));
        EXPECT_EQ(st->GetDancer(1)->m_nScore == 321, row.progresses) << row.mode;
        Deliver(3007, {5});
        EXPECT_EQ(st->GetPlayerCount() == 2, row.leaves) << row.mode;
        Deliver(4028, [&](CMsg& m) { m.Write<uint32_t>(m_fx.clock->now + 500); });
        EXPECT_EQ(st->GetPlayPhase() == CStateGameplay::PLAY_INTRO, row.starts) << row.mode;
    }
}

// A dialog that reads the first word of every message it is given.
class CReader : public IStateDialog {
public:
    void Run() override {}
    bool IsClosed() const override { return false; }
    void OnNetMsg(CMsg* msg) override
    {
        uint32_t v = 0;
        msg->Read(v);
        words.push_back(v);
    }
    std::vector<uint32_t> words;
};

TEST(GameplayResultDialogs, EachDialogReadsTheMessageFromItsStart)
{
    const std::vector<uint8_t> body{0x11, 0, 0, 0, 0x22, 0, 0, 0};
    CMsg msg(4018, body.data(), body.size());
    uint32_t first = 0;
    msg.Read(first); // the state's own handler read before
    CReader second, results;
    gameplay::PassToResultDialogs(msg, &second, &results);
    EXPECT_EQ(second.words, std::vector<uint32_t>{0x11});
    EXPECT_EQ(results.words, std::vector<uint32_t>{0x11});
    // Only the open one reads; with both closed the message is not rewound.
    gameplay::PassToResultDialogs(msg, nullptr, &results);
    EXPECT_EQ(results.words, (std::vector<uint32_t>{0x11, 0x11}));
    msg.Read(first);
    gameplay::PassToResultDialogs(msg, nullptr, nullptr);
    EXPECT_EQ(msg.GetReadPos(), 8u);
}

TEST_F(GameplayDispatch, DancerSyncAgainstTheCurrentSegment)
{
    struct SRow {
        uint32_t reported;
        uint8_t mark;
        int32_t danced; // segment set on the dancer; -1 none (queued)
    } rows[] = {
        {3, CStateGameplay::SYNC_IN_STEP, 5}, // c - 2: seeks into the running segment
        {4, CStateGameplay::SYNC_WAITING, -1}, // c - 1: queued for segment 6
        {5, CStateGameplay::SYNC_WAITING, -1}, // c: queued for segment 7
        {2, CStateGameplay::SYNC_BEHIND, 2},   // lower: jumps to the reported segment
        {0, CStateGameplay::SYNC_BEHIND, 0},
    };
    const uint16_t none[4] = {};
    for (const SRow& row : rows) {
        CProbe* st = Ready();
        st->m_nCurSegment = 5;
        st->m_dwSegmentStart = m_fx.clock->now - 400;
        CDancer* d = st->GetDancer(1);
        d->SetDanceSequence(nullptr, 0.0f);
        Deliver(4015, Progress(2, row.reported, 1.25f, 10, 500, none));
        EXPECT_EQ(st->SyncMark(1), row.mark) << row.reported;
        if (row.danced < 0) {
            EXPECT_EQ(d->m_pDanceSeq, nullptr);
            ASSERT_FALSE(st->m_queSlotDance[1].empty());
            EXPECT_EQ(st->m_queSlotDance[1].back().segment, row.reported + 2);
            EXPECT_FLOAT_EQ(st->m_queSlotDance[1].back().budget, 1.25f);
        } else {
            EXPECT_EQ(d->m_pDanceSeq, st->GetDanceSeq()->GetSegment(uint32_t(row.danced))) << row.reported;
        }
        // The local dancer never follows a report.
        EXPECT_EQ(st->SyncMark(0), CStateGameplay::SYNC_NONE);
    }
}

TEST_F(GameplayDispatch, PetSyncInThePetGame)
{
    struct SRow {
        uint32_t current, slotSegment, reported;
        uint8_t mark;
        int32_t danced; // pet segment set; -1 queued
    } rows[] = {
        {0, 0, 5, CStateGameplay::SYNC_IN_STEP, 5}, // base 0: s = 8 + 0 - 3 seeks
        {0, 0, 2, CStateGameplay::SYNC_WAITING, -1},
        {6, 2, 1, CStateGameplay::SYNC_BEHIND, 1}, // base 4: s + 1 below it jumps
        {6, 2, 3, CStateGameplay::SYNC_WAITING, -1},
    };
    const uint16_t none[4] = {};
    for (const SRow& row : rows) {
        CProbe* st = Ready();
        std::ifstream in(m_fx.cwd.Path() + "/Datas/Dance/song01.dps", std::ios::binary);
        const std::vector<uint8_t> dance((std::istreambuf_iterator<char>(in)), {});
        m_fx.room->gameMode = 6; // the room's own byte decides the pet game
        auto* pet = new CDanceSeq;
        ASSERT_TRUE(pet->LoadFromMemory(dance.data(), dance.size()));
        st->m_pPetDanceSeq[1] = pet;
        st->m_nCurSegment = row.current;
        st->m_nSlotSegment[1] = row.slotSegment;
        Deliver(4015, Progress(2, row.reported, 0.5f, 10, 500, none));
        m_fx.room->gameMode = 0;
        EXPECT_EQ(st->PetSyncMark(1), row.mark) << row.reported;
        if (row.danced < 0) {
            ASSERT_FALSE(st->m_queSlotPetDance[1].empty());
            EXPECT_EQ(st->m_queSlotPetDance[1].back().segment, row.reported + 2);
        } else {
            EXPECT_EQ(st->GetDancer(1)->m_pPetDanceSeq, pet->GetSegment(uint32_t(row.danced)));
        }
        EXPECT_EQ(st->PetSyncMark(2), CStateGameplay::SYNC_NONE); // no pet sequence there
    }
}

TEST_F(GameplayDispatch, ReportsPastTheSequenceMoveNobody)
{
    CProbe* st = Ready();
    const uint16_t none[4] = {};
    Deliver(4015, Progress(2, 8, 1.0f, 55, 500, none)); // segment count 8
    EXPECT_EQ(st->GetDancer(1)->m_nScore, 55);
    EXPECT_EQ(st->SyncMark(1), CStateGameplay::SYNC_NONE);
}

TEST_F(GameplayDispatch, SeatRecordsAlongTheReports)
{
    CProbe* st = Ready();
    const uint16_t none[4] = {};
    st->GetDancer(1)->m_nLife = 640;
    Deliver(4015, Progress(2, 0, 1.5f, 100, 600, none));
    Deliver(4015, Progress(2, 5, 1.75f, 300, 580, none));
    Deliver(4015, Progress(2, 6, 1.75f, 400, 570, none)); // count 8 - 2: no record
    const auto& records = st->GetReplayRecorder()->GetSeatRecords(0, 2);
    ASSERT_EQ(records.size(), 3u);
    const uint32_t noteTime = st->GetNoteTrack()->GetNote()->NowStamp();
    // {seat, segment 1, note time, duration of segment 1 (2 s), score 0, the dancer's life before}
    uint8_t first[56] = {2, 0, 0, 0, 1, 0, 0, 0};
    std::memcpy(first + 8, &noteTime, 4);
    const uint8_t twoSeconds[4] = {0x00, 0x00, 0x00, 0x40};
    std::memcpy(first + 12, twoSeconds, 4);
    const uint8_t life640[4] = {0x80, 0x02, 0, 0};
    std::memcpy(first + 20, life640, 4);
    EXPECT_EQ(std::memcmp(records[0].bytes, first, 56), 0);
    uint8_t second[56] = {2, 0, 0, 0, 2, 0, 0, 0};
    std::memcpy(second + 8, &noteTime, 4);
    const uint8_t oneAndHalf[4] = {0x00, 0x00, 0xC0, 0x3F};
    std::memcpy(second + 12, oneAndHalf, 4);
    const uint8_t score100[4] = {100, 0, 0, 0}, life600[4] = {0x58, 0x02, 0, 0};
    std::memcpy(second + 16, score100, 4);
    std::memcpy(second + 20, life600, 4);
    EXPECT_EQ(std::memcmp(records[1].bytes, second, 56), 0);
    EXPECT_EQ(records[2].bytes[4], 7);
}

TEST_F(GameplayDispatch, JudgementCountsAndAliveFlags)
{
    CProbe* st = Ready();
    const uint16_t counts[4] = {3, 2, 1, 4};
    Deliver(4015, Progress(2, 0, 1.0f, 10, -149, counts));
    CDancer* d = st->GetDancer(1);
    EXPECT_EQ(d->m_nJudgeCount[0], 3u);
    EXPECT_EQ(d->m_nJudgeCount[2], 1u);
    EXPECT_EQ(d->m_nJudgeCount[3], 4u);
    EXPECT_EQ(d->m_nLife, -149);
    EXPECT_TRUE(st->SeatAlive(2));
    Deliver(4015, Progress(2, 1, 1.0f, 10, -150, counts));
    EXPECT_FALSE(st->SeatAlive(2));
    EXPECT_EQ(d->m_nJudgeCount[0], 3u); // an out player's counts are not added
    // The own report adds to the reported totals, and never moves or revives the own dancer.
    st->GetMyDancer()->m_nLife = 700;
    Deliver(4015, Progress(0, 1, 1.0f, 880, 100, counts));
    EXPECT_EQ(st->ReportedJudgeTotals()[0], 3u);
    EXPECT_EQ(st->ReportedJudgeTotals()[3], 4u);
    EXPECT_EQ(st->GetMyDancer()->m_nScore, 880);
    EXPECT_EQ(st->GetMyDancer()->m_nLife, 700);
    EXPECT_EQ(st->SyncMark(0), CStateGameplay::SYNC_NONE);
}

TEST_F(GameplayDispatch, PartnerDownOnlyInTheBubbleGame)
{
    for (int mode : {8, 0}) {
        CProbe* st = Ready();
        st->m_nGameMode = mode;
        st->m_nPartnerSeat = 2;
        const uint16_t none[4] = {};
        CNewNote* note = st->GetNoteTrack()->GetNote();
        Deliver(4015, Progress(5, 0, 1.0f, 10, -150, none)); // not the partner
        EXPECT_EQ(note->GetPartnerDown(), 0);
        Deliver(4015, Progress(2, 0, 1.0f, 10, -150, none));
        EXPECT_EQ(note->GetPartnerDown(), mode == 8 ? 1 : 0) << mode;
    }
}

TEST_F(GameplayDispatch, MoveUpStyleStoresScoresOnly)
{
    CProbe* st = Ready();
    st->m_nKeyStyle = 3;
    auto moveUp = [](uint8_t seat, uint32_t score, uint8_t level) {
        const uint16_t counts[4] = {5, 5, 5, 5};
        auto b = Progress(seat, 3, 1.0f, score, -300, counts);
        b.push_back(level);
        return b;
    };
    Deliver(4015, moveUp(2, 420, 3));
    Deliver(4015, moveUp(5, 430, 2));
    Deliver(4015, moveUp(0, 440, 4));
    EXPECT_EQ(st->GetDancer(1)->m_nScore, 420);
    EXPECT_EQ(st->GetDancer(2)->m_nScore, 430);
    EXPECT_EQ(st->GetMyDancer()->m_nScore, 440);
    EXPECT_TRUE(st->HighLevelMark(1));
    EXPECT_FALSE(st->HighLevelMark(2));
    EXPECT_FALSE(st->HighLevelMark(0)); // never for the own seat
    EXPECT_EQ(st->GetDancer(1)->m_nJudgeCount[0], 0u);
    EXPECT_TRUE(st->SeatAlive(2));
    EXPECT_EQ(st->SyncMark(1), CStateGameplay::SYNC_NONE);
    EXPECT_EQ(st->ReportedJudgeTotals()[0], 0u);
    // Without its level byte the report is cut short.
    const uint16_t counts[4] = {};
    Deliver(4015, Progress(2, 3, 1.0f, 999, 0, counts));
    EXPECT_EQ(st->GetDancer(1)->m_nScore, 420);
}

TEST_F(GameplayDispatch, ShowTimeKeepsTheLifeApart)
{
    CProbe* st = Ready();
    st->m_bShowTime = 1;
    const uint16_t none[4] = {};
    auto withEnergy = [&](uint8_t seat, int32_t life, uint32_t energy) {
        auto b = Progress(seat, 0, 1.0f, 77, life, none);
        for (int i = 0; i < 4; ++i)
            b.push_back(uint8_t(energy >> (8 * i)));
        return b;
    };
    st->GetDancer(1)->m_nLife = 1000;
    Deliver(4015, withEnergy(2, 300, 9));
    EXPECT_EQ(st->ShowTimeLife(1), 300);
    EXPECT_EQ(st->GetDancer(1)->m_nLife, 1000);
    EXPECT_EQ(st->GetDancer(1)->m_nScore, 77);
    // The energy field is required in show time.
    Deliver(4015, Progress(2, 0, 1.0f, 99, 200, none));
    EXPECT_EQ(st->ShowTimeLife(1), 300);
}

TEST_F(GameplayDispatch, BadSeatsEndTheMessage)
{
    CProbe* st = Ready();
    const uint16_t none[4] = {};
    for (uint8_t seat : {6, 255, 1, 3}) { // above 5, none, and seats without a player
        Deliver(4015, Progress(seat, 0, 1.0f, 555, -500, none));
        for (int s = 0; s < 6; ++s)
            EXPECT_TRUE(st->SeatAlive(s)) << int(seat);
    }
    for (int slot = 0; slot < 3; ++slot)
        EXPECT_NE(st->GetDancer(slot)->m_nScore, 555);
    Deliver(4015, std::vector<uint8_t>{2, 0, 0}); // cut short
    EXPECT_EQ(st->GetDancer(1)->m_nScore, 0);
    Deliver(4032, {6, 1});
    Deliver(4032, {3, 1}); // an empty slot
    Deliver(4032, {1});    // cut short
    EXPECT_EQ(st->GetDancer(1)->m_bPosing, 0);
}

TEST_F(GameplayDispatch, SeatMotionIsRecordedOnce)
{
    CProbe* st = Ready();
    Deliver(4032, {2, 7});
    Deliver(4032, {2, 8}); // busy with the first motion
    int motions = 0;
    for (const SReplayEvent& e : st->GetReplayRecorder()->GetEvents())
        if (e.kind == 5) {
            ++motions;
            EXPECT_EQ(e.seat, 2);
            EXPECT_EQ(e.payload[33 - 16], 7);
            EXPECT_EQ(e.payload[34 - 16], 255);
        }
    EXPECT_EQ(motions, 1);
}

TEST_F(GameplayDispatch, WalkingWaitsForTheTeamGames)
{
    CProbe* st = Ready();
    m_net->m_sent.clear();
    st->RequestWalk(1);
    st->StopWalk();
    EXPECT_TRUE(m_net->m_sent.empty());
    EXPECT_FALSE(st->WalkPending());
    // 4034 of a slot that may not walk changes nothing.
    Deliver(4034, [](CMsg& m) {
        m.Write<uint8_t>(1).Write<uint8_t>(3).Write<uint8_t>(0).Write<float>(5).Write<float>(0).Write<float>(7);
    });
    EXPECT_EQ(st->GetDancer(1)->m_bWalking, 0);
}

TEST_F(GameplayDispatch, WalkStartAndStop)
{
    CProbe* st = Ready();
    CDancer* d = st->GetDancer(1);
    st->ApplySeatWalk(1, 3, 0, 10.0f, 0.0f, 20.0f);
    EXPECT_EQ(d->m_bWalking, 1);
    EXPECT_EQ(d->m_nWalkDir, 3);
    EXPECT_EQ(d->m_vBasePos.x, 10.0f);
    EXPECT_EQ(d->m_vBasePos.z, 20.0f);
    st->ApplySeatWalk(1, 3, 1, 10.0f, 0.0f, 20.0f); // reached at once
    EXPECT_EQ(d->m_bWalking, 0);
    st->ApplySeatWalk(1, 0, 2, 0, 0, 0); // other phases do nothing
    EXPECT_EQ(d->m_bWalking, 0);
    std::vector<int> kinds;
    for (const SReplayEvent& e : st->GetReplayRecorder()->GetEvents())
        if (e.kind == 8 || e.kind == 9) {
            kinds.push_back(e.kind);
            float x = 0;
            std::memcpy(&x, e.payload, 4);
            EXPECT_EQ(x, 10.0f);
            EXPECT_EQ(e.payload[32 - 16], 3);
        }
    EXPECT_EQ(kinds, (std::vector<int>{8, 9}));
}

std::vector<uint8_t> GiftBody(int32_t count, int records)
{
    CMsg m(2111);
    m.Write<int32_t>(count);
    for (int i = 0; i < records; ++i) {
        m.Write<uint32_t>(uint32_t(1000 + i)) << "P0" << "P2";
        m.Write<uint8_t>(uint8_t(i & 1));
    }
    return std::vector<uint8_t>(m.GetBody(), m.GetBody() + m.GetBodySize());
}

TEST_F(GameplayDispatch, GiftListRecords)
{
    CProbe* st = Ready();
    // Count 2: item 1001 from "P0" to "P2" with flag 1, then item 1002 the other way, flag 0.
    const std::vector<uint8_t> body{2,    0,   0,   0,   0xE9, 0x03, 0, 0, 2, 0, 'P', '0', 2, 0, 'P', '2', 1,
                                    0xEA, 0x03, 0, 0, 2, 0, 'P', '2', 2, 0, 'P', '0', 0};
    Deliver(2111, body);
    ASSERT_EQ(st->GiftRecords().size(), 2u);
    EXPECT_EQ(st->GiftRecords()[0].kind, 1001u);
    EXPECT_STREQ(st->GiftRecords()[0].first, "P0");
    EXPECT_STREQ(st->GiftRecords()[0].second, "P2");
    EXPECT_EQ(st->GiftRecords()[0].count, 1);
    EXPECT_STREQ(st->GiftRecords()[1].first, "P2");
    EXPECT_TRUE(st->GiftListProcessed());
    EXPECT_EQ(st->GetNextState(), -1);
    // A count larger than the body reads what is there; more than 256 in all are dropped.
    Deliver(2111, GiftBody(5, 1));
    EXPECT_EQ(st->GiftRecords().size(), 3u);
    Deliver(2111, GiftBody(300, 300));
    EXPECT_EQ(st->GiftRecords().size(), CStateGameplay::kMaxGiftRecords);
    // A negative count is refused; a name longer than its field ends the reading.
    CProbe* other = Ready();
    Deliver(2111, {0xFF, 0xFF, 0xFF, 0xFF});
    EXPECT_FALSE(other->GiftListProcessed());
    Deliver(2111, [](CMsg& m) {
        m.Write<int32_t>(2).Write<uint32_t>(1) << "ABCDEFGHIJKLMNOPQRS" << "P2";
        m.Write<uint8_t>(0);
    });
    EXPECT_TRUE(other->GiftRecords().empty());
}

TEST_F(GameplayDispatch, EmptyGiftListLeavesForTheRoom)
{
    CProbe* st = Ready();
    Deliver(2111, GiftBody(0, 0));
    EXPECT_EQ(st->GetNextState(), CStateGameplay::kStateRoom);
    EXPECT_TRUE(m_fx.ui->IsFadingOut());
    EXPECT_FALSE(st->GiftListProcessed());
}

} // namespace gameplaydispatch
