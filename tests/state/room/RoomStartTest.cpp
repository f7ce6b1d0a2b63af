// The start of a song from the room: the team tables, the angel flower question, the start
// requests of each mode against bytes written out by hand, and the server's start answers with
// the hand-over to gameplay.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <vector>

#include "2DControl/CtlBase.h"
#include "note/chart/SongListMgr.h"
#include "note/chart/SongRecord.h"
#include "state/StateFactory.h"
#include "state/room/RoomRealFixture.h"
#include "state/room/RoomStartRules.h"
#include "system/base/RuntimeRand.h"
#include "system/options/GameOption.h"

namespace roomstarttest {

using roomtest::Bytes;
using roomtest::BodyOf;
using roomtest::Put;
using roomtest::PutI32;
using roomtest::Record;
using RoomStart = roomtest::RoomReal;

// ---- the team tables -----------------------------------------------------------------------

TEST(RoomStartRules, TeamTablesOfEveryKind)
{
    using namespace roomstart;
    // t0 to t3 are the numbers of players without a team and in teams 1 to 3. The same line-up can
    // differ by table: one against one is refused by TEAMS_COMMON, layout 0 for TEAMS_BATTLE and
    // TEAMS_ANSWER_B, and layout 1 for TEAMS_GEM and TEAMS_ANSWER_A.
    struct SCase {
        ETeamTable table;
        int t0, t1, t2, t3;
        int layout;
    } cases[] = {
        {TEAMS_COMMON, 0, 2, 2, 2, 3},      {TEAMS_COMMON, 2, 2, 2, 0, 1},  {TEAMS_COMMON, 0, 0, 3, 3, 2},
        {TEAMS_COMMON, 3, 0, 0, 0, 0},      {TEAMS_COMMON, 0, 1, 1, 0, kRefused}, {TEAMS_COMMON, 0, 0, 0, 0, kRefused},
        {TEAMS_COMMON, 0, 2, 1, 0, kRefused}, {TEAMS_BATTLE, 0, 1, 1, 0, 0}, {TEAMS_BATTLE, 0, 2, 0, 2, 1},
        {TEAMS_BATTLE, 1, 3, 3, 0, 2},      {TEAMS_BATTLE, 0, 2, 2, 2, kRefused}, {TEAMS_BATTLE, 1, 1, 0, 0, kRefused},
        {TEAMS_BATTLE, 0, 2, 0, 0, kRefused}, {TEAMS_GEM, 0, 1, 1, 0, 1},  {TEAMS_GEM, 0, 2, 2, 0, 1},
        {TEAMS_GEM, 0, 3, 0, 3, 2},         {TEAMS_GEM, 2, 0, 0, 0, 0},      {TEAMS_GEM, 0, 1, 1, 1, kRefused},
        {TEAMS_ANSWER_A, 0, 1, 1, 0, 1},    {TEAMS_ANSWER_A, 0, 2, 2, 2, 3}, {TEAMS_ANSWER_A, 0, 3, 3, 0, 2},
        {TEAMS_ANSWER_A, 4, 0, 0, 0, 0},    {TEAMS_ANSWER_B, 0, 1, 1, 0, 0}, {TEAMS_ANSWER_B, 0, 2, 0, 2, 1},
    };
    for (const SCase& c : cases) {
        STeamCounts counts;
        counts.t[0] = c.t0, counts.t[1] = c.t1, counts.t[2] = c.t2, counts.t[3] = c.t3;
        EXPECT_EQ(TeamLayoutOf(c.table, counts), c.layout)
            << "table " << c.table << " teams " << c.t0 << c.t1 << c.t2 << c.t3;
    }
}

TEST(RoomStartRules, CurrencyCodesPricesAndQuestions)
{
    using namespace roomstart;
    // The two code tables differ only for currency 3, which is 50 in the first and 3 in the
    // second. Currency 2 becomes 4 in both, so an index must not be sent as it stands.
    EXPECT_EQ((Bytes{CurrencyCodeA(0), CurrencyCodeA(1), CurrencyCodeA(2), CurrencyCodeA(3)}), (Bytes{0, 1, 4, 50}));
    EXPECT_EQ((Bytes{CurrencyCodeB(0), CurrencyCodeB(1), CurrencyCodeB(2), CurrencyCodeB(3)}), (Bytes{0, 1, 4, 3}));
    // The first argument is the flower choice and the second the currency, so the same choice can
    // cost very different numbers.
    EXPECT_EQ(AngelFlowerPrice(3, 0), 150000);
    EXPECT_EQ(AngelFlowerPrice(1, 2), 2);
    EXPECT_EQ(AngelFlowerQuestion(2, 0),
              "您选择在游戏里掉落普通寻宝袋，击中普通寻宝袋形状的NOTES后，会消耗20000G,可以获得普通寻宝袋的哦，确定吗？");
    EXPECT_EQ(AngelFlowerQuestion(1, 1),
              "您选择在游戏里掉落鲜花，击中鲜花形状的NOTES后，可以赠送给异性，赠送成功会消耗150M的哦，确定吗？");
    EXPECT_EQ(AngelFlowerQuestion(1, 3),
              "您选择在游戏里掉落鲜花，击中鲜花形状的NOTES后，可以赠送给异性，赠送成功会消耗一个天使花束礼包的哦，确定吗？");
    EXPECT_EQ(std::string(StartRefusalText(1)), "无法开局,有人尚未准备!");
    // Null means that the code has no text. The handler of 4011 must cope with it, as code 5 still
    // opens a box, an empty one.
    EXPECT_EQ(StartRefusalText(5), nullptr);
    EXPECT_EQ(StartRefusalText(11), nullptr);
}

// ---- the start requests ------------------------------------------------------------------

TEST_F(RoomStart, APlainStartSendsTheScrollSpeedThenTheStart)
{
    EnterRoom();
    Start();
    // The order counts: the scroll speed goes out before the start. The two bytes of 4010 are the
    // angel flower choice and its currency code, both 0 when no flower is chosen.
    EXPECT_EQ(Sent(), (std::vector<std::pair<uint16_t, Bytes>>{{4130, {3}}, {4010, {0, 0}}}));
    EXPECT_EQ(fx->room->teamLayout, 0);
}

TEST_F(RoomStart, FreeModeTeamsDecideTheLayout)
{
    fx->room->gameMode = GAME_FREE;
    // Two teams of two stand beside a player without a team. The common table lets such players
    // through as long as the teams themselves are equal in size.
    Player(1, "a", 1), Player(2, "b", 1), Player(3, "c", 2), Player(4, "d", 2), Player(5, "e", 0);
    EnterRoom();
    Start();
    EXPECT_EQ(Sent().back(), (std::pair<uint16_t, Bytes>{4010, {0, 0}}));
    EXPECT_EQ(fx->room->teamLayout, 1);
}

TEST_F(RoomStart, OneAgainstOneByGameMode)
{
    own->m_roomTeam = 1;
    Player(1, "a", 2);
    EnterRoom();
    struct SCase {
        uint8_t gameMode;
        const char* refusal; // null: sent
        int layout;
    } cases[] = {
        {GAME_NORMAL, roomstart::kTeamsWrong, 0},
        {GAME_BATTLE, nullptr, 0},
        {GAME_GEM_BATTLE, nullptr, 1},
        // No rule takes these modes: refused instead of ending the program.
        {GAME_TILT, roomstart::kTeamsWrong, 0},
        {10, roomstart::kTeamsWrong, 0},
    };
    for (const SCase& c : cases) {
        fx->room->gameMode = c.gameMode;
        // 7 is a layout no table gives, so a start that is sent without setting the layout would
        // show up here.
        fx->room->teamLayout = 7;
        fx->ui->CloseNoticeNow();
        Start();
        if (c.refusal) {
            // A refused start leaves a single message in Sent(), while one that passes has its
            // 4010 at the end.
            EXPECT_EQ(Sent().size(), 1u) << int(c.gameMode);
            EXPECT_EQ(fx->NoticeText(), c.refusal) << int(c.gameMode);
        } else {
            EXPECT_EQ(Sent().back(), (std::pair<uint16_t, Bytes>{4010, {0, 0}})) << int(c.gameMode);
            EXPECT_EQ(fx->room->teamLayout, c.layout) << int(c.gameMode);
        }
    }
}

TEST_F(RoomStart, ThreePairsInBattleAndTeamsInShowTimeAreRefused)
{
    // With the local player in team 1 this makes three teams of two. The common table would accept
    // them as layout 3, so the refusals below come from the battle mode, the show time and the
    // special mode, not from uneven teams.
    own->m_roomTeam = 1;
    Player(1, "a", 1), Player(2, "b", 2), Player(3, "c", 2), Player(4, "d", 3), Player(5, "e", 3);
    EnterRoom();
    fx->room->gameMode = GAME_BATTLE;
    Start();
    EXPECT_EQ(fx->NoticeText(), roomstart::kBattleTeams);
    fx->room->gameMode = GAME_NORMAL;
    // Show time is tested in the normal game mode, where these teams alone would pass.
    fx->room->showTime = 1;
    Start();
    EXPECT_EQ(fx->NoticeText(), roomstart::kShowTimeTeams);
    EXPECT_EQ(Sent().size(), 1u);
    // The certification room of another game mode is refused too.
    fx->room->showTime = 0;
    fx->room->specialMode = 3;
    Start();
    EXPECT_EQ(fx->NoticeText(), roomstart::kTeamsWrong);
}

TEST_F(RoomStart, PetDanceNeedsACompanionForEverySeat)
{
    fx->room->gameMode = GAME_PET_DANCE;
    Player(1, "a", 0);
    EnterRoom();
    Start();
    EXPECT_EQ(fx->NoticeText(), roomstart::kPetDanceNoCompanion);
}

TEST_F(RoomStart, PartnerPairsWithAndWithoutServer7)
{
    // Gender 1 is a man and 0 a woman. Team 1 is a proper pair, but team 2 holds two men, which is
    // enough to refuse the whole start.
    fx->room->gameMode = GAME_PARTNER;
    own->m_roomTeam = 1; // a man
    Player(1, "a", 1, 0);
    Player(2, "b", 2, 1);
    Player(3, "c", 2, 1);
    EnterRoom();
    Start();
    EXPECT_EQ(fx->NoticeText(), roomstart::kPartnerTeams);
    EXPECT_EQ(Sent().size(), 1u);
    // Seat 3 is player c, so this turns team 2 into a man and a woman. Partner mode then starts
    // with 4037 instead of 4010.
    fx->room->seatPlayers[3]->m_gender = 0;
    fx->ui->CloseNoticeNow();
    Start();
    EXPECT_EQ(Sent().back(), (std::pair<uint16_t, Bytes>{4037, {0, 0}}));
}

TEST_F(RoomStart, PartnerTwoMenInATeamPassInAServer7Room)
{
    fx->room->gameMode = GAME_PARTNER;
    fx->room->lineKind = 7;
    own->m_roomTeam = 1;
    Player(1, "a", 1, 0);
    Player(2, "b", 2, 1);
    Player(3, "c", 2, 1);
    EnterRoom();
    // The seats are those the ordinary room refuses, so the start below means something only if
    // the room really counts as a server 7 room.
    ASSERT_TRUE(real->IsServer7());
    Start();
    EXPECT_EQ(Sent().back().first, 4037);
}

// The song list is replaced by five records of the fixture's own, of which four are short enough
// to be drawn. The tests can then rely on the number of candidates whatever list was loaded
// before.
class RoomStartPk : public RoomStart {
protected:
    void SetUp() override
    {
        RoomStart::SetUp();
        fx->room->gameMode = GAME_SEX_PK;
        fx->room->levelBand = 2;
        for (int32_t id : {101, 102, 103, 104, 105}) {
            auto* song = new SSongRecord;
            song->SetId(id);
            // 151 is the first value past the limit of 150 seconds. The length is written into the
            // raw record bytes with memcpy, which needs no alignment at that offset.
            const int32_t seconds = id == 104 ? 151 : 120; // 104 is too long
            std::memcpy(song->bytes + 728, &seconds, 4);
            records.push_back(song);
        }
        // A manager is made, and owned by songs, only when none exists yet. One that is already
        // there is borrowed, so its list has to be saved and given back.
        if (!CSongListMgr::Get())
            songs = std::make_unique<CSongListMgr>();
        auto& list = CSongListMgr::Get()->m_availableByKind[0];
        saved = list;
        list.assign(records.begin(), records.end());
    }
    void TearDown() override
    {
        // The old list goes back first, while the manager still exists. After that nothing in the
        // list points at the test's records, and they can be deleted.
        CSongListMgr::Get()->m_availableByKind[0] = saved;
        songs.reset();
        for (SSongRecord* r : records)
            delete r;
        RoomStart::TearDown();
    }
    std::unique_ptr<CSongListMgr> songs;
    std::vector<SSongRecord*> records, saved;
};

TEST_F(RoomStartPk, FourPlayersSendThreeSongsAndTheTwoTeams)
{
    own->m_roomTeam = 1;
    Player(1, "a", 2);
    Player(2, "b", 1, 1);
    Player(4, "c", 2);
    EnterRoom();
    // A fixed seed makes a failing draw repeatable. The checks below do not depend on which songs
    // or seat order it gives.
    RuntimeSrand(7);
    Start();
    const auto sent = Sent();
    ASSERT_EQ(sent.size(), 2u);
    const auto& [id, body] = sent[1];
    ASSERT_EQ(id, 4012);
    // The 29 bytes are the two flower bytes, five 32-bit song values, six seat bytes and the level
    // band.
    ASSERT_EQ(body.size(), 2u + 20 + 6 + 1);
    EXPECT_EQ(body[0], 0);
    EXPECT_EQ(body[1], 0);
    std::set<int32_t> drawn;
    for (int i = 0; i < 5; ++i) {
        int32_t v;
        std::memcpy(&v, &body[2 + 4 * i], 4);
        // Song ids travel with 0xFFFFFF added. Four players fill three of the five slots, and an
        // unused slot holds -1, which becomes 0xFFFFFE.
        if (i < 3)
            drawn.insert(v - 0xFFFFFF);
        else
            EXPECT_EQ(v, 0xFFFFFE);
    }
    // drawn is a set, so a size of 3 also proves that no song was drawn twice.
    EXPECT_EQ(drawn.size(), 3u);
    EXPECT_FALSE(drawn.count(104)); // longer than 150 s
    // Bytes 22 and 23 are the seats of team 1, 24 and 25 those of team 2. Sets are compared
    // because the order within a team is free, and the two places left over hold 255.
    const std::set<uint8_t> teamA{body[22], body[23]}, teamB{body[24], body[25]};
    EXPECT_EQ(teamA, (std::set<uint8_t>{0, 2}));
    EXPECT_EQ(teamB, (std::set<uint8_t>{1, 4}));
    EXPECT_EQ(body[26], 255);
    EXPECT_EQ(body[27], 255);
    EXPECT_EQ(body[28], 2); // the level band
}

TEST_F(RoomStartPk, RefusalsOfCountTeamsAndSongs)
{
    // The refusals come in a fixed order: the number of players, then the teams, then the songs.
    // Each step of the test repairs the earlier fault so that the next check is reached.
    own->m_roomTeam = 1;
    Player(1, "a", 2);
    Player(2, "b", 1);
    EnterRoom();
    Start();
    EXPECT_EQ(fx->NoticeText(), roomstart::kPkPlayerCount);
    // Four players are enough, but they stand two, one and one in three teams. Moving seat 3 to
    // team 2 below makes it two against two.
    Player(3, "c", 3);
    Start();
    EXPECT_EQ(fx->NoticeText(), roomstart::kPkTeams);
    fx->room->seatPlayers[3]->m_roomTeam = 2;
    // Six players need five songs; four fit.
    Player(4, "d", 1), Player(5, "e", 2);
    Start();
    EXPECT_EQ(fx->NoticeText(), roomstart::kPkSongs);
    EXPECT_EQ(Sent().size(), 1u);
}

// ---- the angel flower --------------------------------------------------------------------

class RoomStartFlower : public RoomStart {
protected:
    void SetUp() override
    {
        RoomStart::SetUp();
        fx->options->SetWebPage(3);
    }
};

TEST_F(RoomStartFlower, TheBalanceDecidesBetweenRefusalAndQuestion)
{
    EnterRoom();
    real->SetAngelFlowerChoice(2, 0);
    // Choice 2 in currency 0 costs 20000, so 19999 is one short and exactly 20000 is enough. Even
    // then only the question appears, and no start is sent before it is answered.
    own->m_gCoins = 19999;
    Start();
    EXPECT_EQ(fx->NoticeText(), roomstart::kNoMoney);
    EXPECT_EQ(Sent().size(), 1u);
    own->m_gCoins = 20000;
    Start();
    EXPECT_EQ(fx->NoticeKind(), 3);
    EXPECT_NE(fx->NoticeText().find("20000G"), std::string::npos);
    EXPECT_EQ(Sent().size(), 1u);
}

TEST_F(RoomStartFlower, OkStartsOnTheNextFrameAndCancelAsksAgain)
{
    EnterRoom();
    real->SetAngelFlowerChoice(1, 3); // the gift pack: no balance is asked
    Start();
    EXPECT_NE(fx->NoticeText().find("天使花束礼包"), std::string::npos);
    // The click only records the answer. The next frame runs the start again from the top, with
    // the scroll speed sent a second time, and uses the answer up so that it cannot start another
    // game.
    fx->Click("Dialog-OK");
    EXPECT_TRUE(real->IsAngelFlowerAnswered());
    afterEntry = net->m_sent.size();
    Frame();
    EXPECT_EQ(Sent(), (std::vector<std::pair<uint16_t, Bytes>>{{4130, {3}}, {4010, {1, 3}}}));
    EXPECT_FALSE(real->IsAngelFlowerAnswered());

    Start();
    // After Cancel the next frame still runs the start once, but it stops behind the scroll speed
    // and sends no 4010. The second frame adds nothing, and a new Start puts the question again.
    fx->Click("Dialog-Cancel");
    afterEntry = net->m_sent.size();
    Frame();
    EXPECT_EQ(Sent(), (std::vector<std::pair<uint16_t, Bytes>>{{4130, {3}}}));
    Frame();
    EXPECT_EQ(Sent().size(), 1u);
    Start();
    EXPECT_EQ(fx->NoticeKind(), 3);
}

TEST_F(RoomStartFlower, CurrencyThreeTravelsAsFiftyInReadyAndTheHunt)
{
    // Another seat is the host, which makes the local player a guest whose button sends the
    // readiness message 4008 instead of a start.
    fx->room->hostSeat = 1;
    Player(1, "host", 0);
    EnterRoom();
    real->SetAngelFlowerChoice(1, 3);
    own->m_roomReady = 1; // cancelling readiness never asks
    afterEntry = net->m_sent.size();
    real->OnReadyButtonClick(0, nullptr, 0);
    EXPECT_EQ(Sent(), (std::vector<std::pair<uint16_t, Bytes>>{{4008, {3, 1, 50}}}));
    fx->room->specialMode = 2;
    // In the hunt the start goes out at once, without the question. It carries currency 3 as 50,
    // where the plain start after OK sends 3.
    Start();
    EXPECT_EQ(Sent().back(), (std::pair<uint16_t, Bytes>{4010, {1, 50}}));
}

// ---- the start answers ---------------------------------------------------------------------

TEST_F(RoomStart, ARefusedStartKeepsTheRoom)
{
    EnterRoom();
    // 3 is a marker: a successful start sets the room kind to 0, so a 3 that survives shows that
    // the refusal returned before that step.
    fx->room->SetRoomKind(3);
    Answer(4011, {1, 0, 0, 0});
    EXPECT_EQ(fx->NoticeText(), "无法开局,有人尚未准备!");
    fx->ui->CloseNoticeNow(); // the notice holds the screen while it stands
    EXPECT_TRUE(StartEnabled());
    EXPECT_EQ(real->GetNextState(), -1);
    // The song begins only with a start (the refusal left the room kind alone).
    EXPECT_EQ(fx->room->GetRoomKind(), 3);
    Answer(4011, {5, 0, 0, 0});
    EXPECT_EQ(fx->NoticeText(), "");
    EXPECT_EQ(fx->NoticeKind(), 1);
}

TEST_F(RoomStart, TheStartHandsTheRoomToGameplay)
{
    // One against one gives layout 1 here, although the normal mode refuses the same teams when
    // the start is requested. The answer uses a table of its own.
    own->m_roomTeam = 1;
    Player(1, "a", 2);
    own->m_room.presetOutfit = 3;
    EnterRoom();
    Bytes body;
    PutI32(body, 0);
    body.push_back(1); // the drop byte
    Put(body, Record(0xA1));
    Put(body, Record(0xB2));
    Answer(4011, body);
    EXPECT_EQ(real->GetNextState(), 10);
    EXPECT_TRUE(real->IsLeavePending());
    EXPECT_TRUE(real->GetChangeBackground());
    EXPECT_EQ(fx->NoticeText(), "游戏开始……");
    EXPECT_EQ(fx->NoticeKind(), 0);
    EXPECT_FALSE(StartEnabled());
    // A keyboard player dances record B.
    ASSERT_NE(fx->room->startBuffers[0][0], nullptr);
    EXPECT_EQ(fx->room->startBuffers[0][0][0], 0xB2);
    EXPECT_EQ(fx->room->teamLayout, 1);
    // The single drop byte of the answer ends up in both fields.
    EXPECT_EQ(fx->room->markedNotes1, 1);
    EXPECT_EQ(fx->room->markedNotes2, 1);
    EXPECT_EQ(fx->room->GetRoomKind(), 0);
    EXPECT_EQ(fx->room->seatTexts[1], "a");
    EXPECT_EQ(fx->room->seatBytesA[1], 2);
    EXPECT_EQ(fx->room->seatBytesB[0], 1);
    // The preset outfit was 3 before the start. The hand-over puts it back to 255.
    EXPECT_EQ(own->m_room.presetOutfit, 255);
}

// The starting notice is built once: another answer while it stands sets its text again, while
// a refusal's notice or a closed box has the next answer open it anew.
TEST_F(RoomStart, AnotherAnswerKeepsTheStartingNoticeAndARefusalReplacesIt)
{
    EnterRoom();
    Bytes body;
    PutI32(body, 0);
    body.push_back(1);
    Put(body, Record(0xA1));
    Put(body, Record(0xB2));
    Answer(4011, body);
    const IUINoticeDlg* first = fx->ui->GetNoticeDlg();
    ASSERT_NE(first, nullptr);
    // A new box could be given the address of the old one, so the serial is compared as well as
    // the pointer. An unchanged serial proves that no second notice was built.
    const uint32_t serial = fx->ui->NoticeSerial();
    Answer(4011, body);
    EXPECT_EQ(fx->ui->NoticeSerial(), serial);
    EXPECT_EQ(fx->ui->GetNoticeDlg(), first);
    EXPECT_EQ(fx->NoticeText(), "游戏开始……");
    Answer(4011, {1, 0, 0, 0});
    EXPECT_EQ(fx->NoticeKind(), 1);
    Answer(4011, body);
    EXPECT_EQ(fx->NoticeKind(), 0);
    EXPECT_EQ(fx->NoticeText(), "游戏开始……");
    fx->ui->CloseNoticeNow();
    ASSERT_EQ(fx->ui->GetNoticeDlg(), nullptr);
    Answer(4011, body);
    EXPECT_EQ(fx->NoticeKind(), 0);
    EXPECT_EQ(fx->NoticeText(), "游戏开始……");
}

TEST_F(RoomStart, TheRecordKeptByDeviceKeyStyleAndMode)
{
    // drop and b say which optional parts the body carries, and kept is the first byte of the
    // record that must be stored. A reader that expects a part the row leaves out would take the
    // body as too short.
    struct SCase {
        uint8_t keyStyle, specialMode;
        bool mat, drop, b;
        uint8_t kept;
    } cases[] = {
        {0, 0, true, true, true, 0xA1},    // a dance-mat player: A
        {3, 0, false, false, false, 0xA1}, // move-up: no drop byte, no record B
        {0, 4, false, true, false, 0xA1},  // colourful: no record B
        {4, 0, false, false, false, 0xA1},
    };
    EnterRoom();
    for (const SCase& c : cases) {
        fx->room->keyStyle = c.keyStyle;
        fx->room->specialMode = c.specialMode;
        // Play side 0 is the dance mat. It changes which of the two records is kept, not what the
        // server sends.
        own->m_playSide = c.mat ? 0 : 1;
        Bytes body;
        PutI32(body, 0);
        if (c.drop)
            body.push_back(0);
        Put(body, Record(0xA1));
        if (c.b)
            Put(body, Record(0xB2));
        Answer(4011, body);
        ASSERT_NE(fx->room->startBuffers[0][0], nullptr);
        EXPECT_EQ(fx->room->startBuffers[0][0][0], c.kept) << int(c.keyStyle) << "/" << int(c.specialMode);
        EXPECT_EQ(real->GetNextState(), 10);
    }
}

TEST_F(RoomStart, AShortAnswerChangesNothing)
{
    EnterRoom();
    fx->room->SetRoomKind(3);
    Bytes body;
    PutI32(body, 0);
    body.push_back(0);
    // Everything up to record A is complete and could be read. The buffers, the room kind and the
    // next state must still stay as they were, so the body has to be checked whole before anything
    // is stored.
    Put(body, Record(0xA1)); // record B missing
    Answer(4011, body);
    EXPECT_EQ(real->GetNextState(), -1);
    EXPECT_EQ(fx->room->startBuffers[0][0], nullptr);
    EXPECT_EQ(fx->room->GetRoomKind(), 3);
    EXPECT_TRUE(StartEnabled());
    // The battle block must fit the body too.
    fx->room->gameMode = GAME_BATTLE;
    // Adding record B repairs the first shortage, so the battle block alone stops this answer. It
    // claims 200 rows of 200 columns, 40000 bytes, and brings two.
    Put(body, Record(0xB2));
    Put(body, Bytes{200, 200, 1, 2});
    Answer(4011, body);
    EXPECT_EQ(real->GetNextState(), -1);
}

TEST_F(RoomStart, TheBattleBlockReplacesTheOldOne)
{
    fx->room->gameMode = GAME_BATTLE;
    EnterRoom();
    // A one by one block is already in place, so the new size and all six bytes must come from the
    // answer.
    fx->room->SetBattleBlock(1, 1, Bytes{9}.data());
    Bytes body;
    PutI32(body, 0);
    body.push_back(0);
    Put(body, Record(0xA1));
    Put(body, Record(0xB2));
    // The first two bytes are the rows and columns, and 2 times 3 cells follow.
    Put(body, Bytes{2, 3, 1, 2, 3, 4, 5, 6});
    Answer(4011, body);
    EXPECT_EQ(fx->room->battleRows, 2);
    EXPECT_EQ(fx->room->battleColumnsCopy, 3);
    EXPECT_EQ(Bytes(fx->room->matchBuffer, fx->room->matchBuffer + 6), (Bytes{1, 2, 3, 4, 5, 6}));
}

// 4013 of a game of four: seat bytes 3, 1, 255, 0, 255, 2; two men in team 1, two women in 2.
TEST_F(RoomStart, APkAnswerReseatsThePlayers)
{
    own->m_roomTeam = 1;
    CPlayerInfo* a = Player(1, "a", 1, 1);
    CPlayerInfo* b = Player(2, "b", 2, 0);
    CPlayerInfo* c = Player(3, "c", 2, 0);
    EnterRoom();
    Bytes body;
    PutI32(body, 0);
    body.push_back(0);
    // There are five record slots, but all seven records must be stepped over, or the song values
    // behind them would be read from the wrong place.
    PutI32(body, 7); // seven records: the last two are dropped
    for (uint8_t r = 1; r <= 7; ++r)
        Put(body, Record(r));
    for (int32_t song : {101, 102, 103, -1, -1})
        PutI32(body, song + 0xFFFFFF);
    // Each byte names the old seat of the player who takes that new seat: seat 0 gets old seat 3,
    // and old seat 0, the local player, moves to seat 3. The local seat and the host seat have to
    // follow him. The seventh byte is the difficulty.
    Put(body, Bytes{3, 1, 255, 0, 255, 2, 1});
    Answer(4013, body);
    CRoomSession& s = *fx->room;
    EXPECT_EQ(s.seatPlayers[0], c);
    EXPECT_EQ(s.seatPlayers[1], a);
    EXPECT_EQ(s.seatPlayers[2], nullptr);
    EXPECT_EQ(s.seatPlayers[3], own);
    EXPECT_EQ(s.seatPlayers[4], nullptr);
    EXPECT_EQ(s.seatPlayers[5], b);
    EXPECT_EQ(s.localSeat, 3);
    EXPECT_EQ(s.hostSeat, 3);
    EXPECT_EQ(s.difficulty, 1);
    EXPECT_EQ((std::vector<int32_t>(s.startValues, s.startValues + 5)), (std::vector<int32_t>{101, 102, 103, -1, -1}));
    for (int slot = 0; slot < 5; ++slot) {
        ASSERT_NE(s.startBuffers[0][slot], nullptr);
        EXPECT_EQ(s.startBuffers[0][slot][0], slot + 1);
    }
    // The flag is set because neither team mixes men and women. The next test has a mixed team and
    // ends with 0.
    EXPECT_EQ(s.startFlag, 1);
    EXPECT_EQ(s.seatTexts[0], "c");
    EXPECT_EQ(real->GetNextState(), 10);
}

TEST_F(RoomStart, APkAnswerLeavesBadAndRepeatedSeatsEmptyAndAMixedTeamClearsTheFlag)
{
    own->m_roomTeam = 1;
    Player(1, "a", 1, 0); // a woman with the man in team 1
    EnterRoom();
    Bytes body;
    PutI32(body, 0);
    body.push_back(0);
    PutI32(body, 0);
    for (int i = 0; i < 5; ++i)
        PutI32(body, 0);
    // The second 0 names a player who is already seated, and 16 lies past the six seats, so new
    // seats 1 and 2 stay empty. The 1 is valid and moves the other player to seat 3.
    Put(body, Bytes{0, 0, 16, 1, 255, 255, 0});
    Answer(4013, body);
    EXPECT_EQ(fx->room->seatPlayers[0], own);
    EXPECT_EQ(fx->room->seatPlayers[1], nullptr);
    EXPECT_EQ(fx->room->seatPlayers[2], nullptr);
    EXPECT_NE(fx->room->seatPlayers[3], nullptr);
    EXPECT_EQ(fx->room->startFlag, 0);
}

TEST_F(RoomStart, TheVzAnswerReadsTeamBytesOnlyForTwoFamilyTeamsOfThree)
{
    // The local player completes team 1, which makes three against three, the one line-up for
    // which six team bytes follow the value.
    own->m_roomTeam = 1;
    Player(1, "a", 1), Player(2, "b", 1), Player(3, "c", 2), Player(4, "d", 2), Player(5, "e", 2);
    fx->room->vzMode = 9;
    EnterRoom();
    Bytes body;
    PutI32(body, 0);
    PutI32(body, 4079);
    Put(body, Bytes{0, 1, 2, 3, 4, 5});
    Answer(4079, body);
    // State 13 leads to the lobby while the client has no such state.
    EXPECT_EQ(real->GetNextState(), CStateFactory::CanCreate(13) ? 13 : 3);
    EXPECT_EQ(fx->room->vzValue, 4079);
    EXPECT_EQ(fx->room->teamLayout, 2);
    // The six bytes are split in halves, and the last of them, 5, is the third byte of the second
    // half.
    EXPECT_EQ(fx->room->vzTeamBytesB[2], 5);
    EXPECT_EQ(fx->room->inGame, 1);
}

TEST_F(RoomStart, TwoTeamsOfOneAreLayoutZeroForTheLaterAnswers)
{
    own->m_roomTeam = 1;
    Player(1, "a", 2);
    EnterRoom();
    Bytes body;
    PutI32(body, 0);
    body.push_back(0);
    Put(body, Record(0xA1));
    Put(body, Record(0xB2));
    Answer(4101, body);
    EXPECT_EQ(fx->room->teamLayout, 0);
    // 4101 stores its record in the second row of the start buffers, where 4011 uses the first.
    // The keyboard player's choice of record B is the same.
    EXPECT_EQ(fx->room->startBuffers[1][0][0], 0xB2);
    // This body ends after the two numbers. With one player in each team no team bytes are
    // expected, so it counts as complete.
    Bytes vz;
    PutI32(vz, 0);
    PutI32(vz, 1);
    Answer(4079, vz);
    EXPECT_EQ(fx->room->teamLayout, 0);
}

} // namespace roomstarttest
