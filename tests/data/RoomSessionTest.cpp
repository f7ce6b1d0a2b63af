// The room session: settings normalisation, seats, the guard while results show, and the
// handlers' edge cases.
#include <climits>
#include <cstring>

#include "data/RoomSessionFixture.h"
#include "system/base/RuntimeRand.h"

namespace {
using Ids = std::vector<uint16_t>;

TEST_F(RoomSessionTest, ConstructorStateAndSlot)
{
    EXPECT_EQ(CRoomSession::Get(), m_room.get());
    EXPECT_EQ(m_room->roomNumber, 255);
    EXPECT_EQ(m_room->gameMode, 11);
    EXPECT_EQ(m_room->scrollSpeedIndex, 3);
    EXPECT_EQ(m_room->lastSongId, 0xFFFFFF);
    EXPECT_EQ(m_room->freeMode.difficulty, 3);
    EXPECT_EQ(m_room->houseId, -1);
    EXPECT_EQ(m_room->roomKind, 3);
    // Destroying the session must clear the global pointer too.
    m_room.reset();
    EXPECT_EQ(CRoomSession::Get(), nullptr);
}

// One row holds the four values received and the six the session is expected to hold after
// normalising them.
struct SNormCase {
    uint8_t roomClass, gameMode;
    int32_t song, scene;
    uint8_t wantGameMode, wantShowTime, wantSpecial, wantClass;
    int32_t wantSong, wantScene;
};

TEST_F(RoomSessionTest, CreateAnswerNormalisesTheSettings)
{
    // Game mode 4 is turned into mode 0 with showTime set, and mode 9 and class 2 bring their own
    // scenes, 7 and 38, in place of the 3 received. A song has 0xFFFFFF taken off in the sky dance
    // row, while 0x2000000 stays as it is. The scene 0x02000011 is reduced to 0x11.
    const SNormCase cases[] = {
        {0, 4, 5, 3, 0, 1, 0, 0, 5, 3},                         // ShowTime
        {0, 9, 5, 3, 9, 0, 3, 0, 5, 7},                         // angel certification
        {2, 0, 5, 3, 0, 0, 2, 0, 5, 38},                        // monster hunt
        {1, 0, 6 + 0xFFFFFF, 3, 0, 0, 1, 0, 6, 3},              // sky dance, song offset
        {7, 0, 0x2000000, 0x02000011, 0, 0, 0, 7, 0x2000000, 0x11}, // unknown class kept
    };
    MakeOwn();
    // The rows go through one and the same session, so each answer also has to overwrite what the
    // previous row left, such as showTime going back to 0.
    for (const SNormCase& c : cases) {
        SCreateRoomSpec s;
        s.header.roomClass = c.roomClass;
        s.header.gameMode = c.gameMode;
        s.header.songId = c.song;
        s.header.sceneId = c.scene;
        EXPECT_TRUE(Room(MakeCreateRoomAck(s)));
        EXPECT_EQ(m_room->gameMode, c.wantGameMode);
        EXPECT_EQ(m_room->showTime, c.wantShowTime);
        EXPECT_EQ(m_room->specialMode, c.wantSpecial);
        EXPECT_EQ(m_room->roomClass, c.wantClass);
        EXPECT_EQ(m_room->songId, c.wantSong);
        EXPECT_EQ(m_room->sceneId, c.wantScene);
        EXPECT_EQ(m_room->savedGameMode, c.wantGameMode);
        EXPECT_EQ(m_room->roomLimit, 255);
    }
    // Game mode 0: the remembered song is the one received, before the offset comes off.
    EXPECT_EQ(m_room->lastSongId, 0x2000000);
}

TEST_F(RoomSessionTest, CreateAnswerSeatsTheOwnPlayerAndSendsRings)
{
    CPlayerInfo* own = MakeOwn();
    // Flag 16 stands for item 100980, which is 0x18A74 and goes out lowest byte first in the 3050
    // message below.
    m_room->ringEffect1 = 16;
    m_room->hostAlwaysReady = 1;
    SCreateRoomSpec s;
    s.header.localTeam = 2;
    // The lowest bit is the random flag and the rest is the layout: 5 = 2 * 2 + 1.
    s.header.stageValue = 5; // layout 2, random
    s.x = 1.5f;
    s.kinds = {{44, 2}, {9, 8}};
    s.v11 = 1;
    ASSERT_TRUE(Room(MakeCreateRoomAck(s)));
    EXPECT_EQ(m_room->seatPlayers[0], own);
    EXPECT_EQ(m_room->seatStates[0], 1);
    EXPECT_EQ(own->m_roomTeam, 2);
    EXPECT_EQ(own->m_roomReady, 1);
    EXPECT_EQ(own->m_room.seat.x, 1.5f);
    // Kind 2 lands in slot 1, and slot 0, for which no kind came, holds -1.
    EXPECT_EQ(own->m_kindValues[1], 44);
    EXPECT_EQ(own->m_kindValues[0], -1);
    EXPECT_EQ(own->m_room.levelHidden, 1);
    EXPECT_EQ(m_room->stageLayout, 2u);
    EXPECT_EQ(m_room->stageLayoutRandom, 1);
    EXPECT_EQ(m_room->sceneByte, 1);
    ASSERT_EQ(SentIds(), (Ids{3050}));
    const uint8_t want[] = {0x74, 0x8A, 0x01, 0x00, 0, 0, 0, 0}; // 100980, 0
    ASSERT_EQ(m_net->m_sent[0].GetBodySize(), sizeof(want));
    EXPECT_EQ(std::memcmp(m_net->m_sent[0].GetBody(), want, sizeof(want)), 0);
}

TEST_F(RoomSessionTest, CreateAnswerWithoutOwnRecordStopsAfterTheSettings)
{
    // There is no MakeOwn here: the room number is still taken over, but nobody can be seated.
    SCreateRoomSpec s;
    s.header.roomNumber = 12;
    ASSERT_TRUE(Room(MakeCreateRoomAck(s)));
    EXPECT_EQ(m_room->roomNumber, 12);
    EXPECT_EQ(m_room->seatPlayers[0], nullptr);
}

TEST_F(RoomSessionTest, CountsConsiderPlayingSeatsOnly)
{
    Seat("a", 0, 0);
    Seat("b", 3, 2);
    Seat("c", 7, 1);
    // States 2 and 3 are set on seats without a player and must not be counted. Three players sit
    // in state 1, yet both results are 2, because seat 7 lies outside the playing seats: that
    // leaves a and b, with teams 0 and 2.
    m_room->seatStates[4] = 2;
    m_room->seatStates[5] = 3;
    EXPECT_EQ(m_room->CountTeams(), 2u);
    EXPECT_EQ(m_room->CountSeatedPlayers(), 2);
}

TEST_F(RoomSessionTest, ResetGameResetsTheGameModeOnMatchLines)
{
    m_room->gameMode = 5;
    // Line kind 3 leaves the game mode alone, while kind 6 resets it to 0.
    m_room->lineKind = 3;
    m_room->ResetGame();
    EXPECT_EQ(m_room->gameMode, 5);
    m_room->lineKind = 6;
    Seat("a", 2);
    // Switched off beforehand, to show that a reset does not switch the room messages back on.
    m_room->roomMessagesOn = 0;
    m_room->ResetGame();
    EXPECT_EQ(m_room->gameMode, 0);
    EXPECT_EQ(m_room->roomLimit, 0);
    EXPECT_EQ(m_room->seatPlayers[2], nullptr);
    EXPECT_EQ(m_room->roomMessagesOn, 0);
    EXPECT_EQ(m_room->seatBytesA[5], 255);
}

TEST_F(RoomSessionTest, RingMapping)
{
    // Each item has a flag with a single bit, and the mapping has to work in both directions. The
    // order is not regular: 100979 is 256, but 100981 is 1.
    const std::pair<int32_t, uint32_t> rings[] = {{100979, 256},     {100980, 16},       {100981, 1},
                                                  {100982, 0x100000}, {100983, 0x1000000}, {100984, 0x10000}};
    for (const auto& [item, flag] : rings) {
        EXPECT_EQ(NoteModItemToFlag(item), flag);
        EXPECT_EQ(NoteModFlagToItem(flag), item);
    }
    // The item just past the last ring and a flag that belongs to none both give 0.
    EXPECT_EQ(NoteModItemToFlag(100985), 0u);
    EXPECT_EQ(NoteModFlagToItem(2), 0);
}

TEST_F(RoomSessionTest, WhileResultsShowGuardedMessagesAreWithheld)
{
    // This is the state while results show. A return value of false means that the message was
    // withheld.
    m_room->roomMessagesOn = 0;
    SRoomPlayerSpec p;
    p.name = "x";
    EXPECT_FALSE(Room(MakePlayerEntered(0, 2, p)));
    EXPECT_EQ(m_room->seatPlayers[2], nullptr);
    EXPECT_EQ(m_mgr->FindPlayer("x"), nullptr);
    // The results message is not guarded: it goes through and is recorded.
    EXPECT_TRUE(Room(MakeBytes(4018, {})));
    EXPECT_EQ(m_room->resultsArrived, 1);
    // A withheld message may still leave a mark for later. 3006 sets ownerLeftClosed, 3010 drops
    // roomKept and 3049 sets its notice, whereas 7522 leaves familyFlag unchanged.
    EXPECT_FALSE(Room(MakeBytes(3006, {0, 0, 0, 0, 1})));
    EXPECT_EQ(m_room->roomKept, 0);
    EXPECT_EQ(m_room->ownerLeftClosed, 1);
    m_room->roomKept = 1;
    EXPECT_FALSE(Room(MakeBytes(3010, {})));
    EXPECT_EQ(m_room->roomKept, 0);
    EXPECT_FALSE(Room(MakeBytes(7522, {1})));
    EXPECT_EQ(m_room->familyFlag, 0);
    EXPECT_FALSE(Room(MakeBytes(3049, {})));
    EXPECT_EQ(m_room->notice3049, 1);
    // An id the session does not know counts as passed on, even while the guard is active.
    EXPECT_TRUE(Room(MakeBytes(1234, {})));
}

TEST_F(RoomSessionTest, SeatMoveFromOnlookerIntoHostSeat)
{
    CPlayerInfo* p = Seat("a", 8, 2);
    p->m_roomReady = 1;
    m_room->hostAlwaysReady = 1;
    // The own player is the one who moves, so localSeat has to follow from 8 to 0.
    m_room->localSeat = 8;
    // from 8 to 0, host 0, style 4, then walk 3, standing 1, x 2.0f, y 0, z 0
    EXPECT_TRUE(Room(MakeBytes(3022, {8, 0, 0, 4, 3, 1, 0, 0, 0, 0x40, 0, 0, 0, 0, 0, 0, 0, 0})));
    EXPECT_EQ(m_room->seatPlayers[0], p);
    EXPECT_EQ(m_room->seatPlayers[8], nullptr);
    EXPECT_EQ(m_room->seatStates[8], 0);
    EXPECT_EQ(m_room->localSeat, 0);
    // The move clears team 2 and the ready state, even though hostAlwaysReady is set.
    EXPECT_EQ(p->m_roomTeam, 0);
    EXPECT_EQ(p->m_roomReady, 0);
    EXPECT_EQ(p->m_room.seat.walkDirection, 3);
    EXPECT_EQ(p->m_room.seat.x, 2.0f);
}

TEST_F(RoomSessionTest, SeatMoveIntoOccupiedSeatChangesNothing)
{
    CPlayerInfo* a = Seat("a", 1);
    CPlayerInfo* b = Seat("b", 2);
    // The body ends after the walk bytes, without coordinates. Since the target seat is taken, the
    // handler must stop before it stores any of them: a 9 in walkDirection would show that it went
    // on.
    EXPECT_TRUE(Room(MakeBytes(3022, {1, 2, 0, 0, 9, 9})));
    EXPECT_EQ(m_room->seatPlayers[1], a);
    EXPECT_EQ(m_room->seatPlayers[2], b);
    EXPECT_EQ(a->m_room.seat.walkDirection, 0);
}

TEST_F(RoomSessionTest, SeatSwapMovesTheLocalSeat)
{
    CPlayerInfo* a = Seat("a", 1);
    CPlayerInfo* b = Seat("b", 9);
    m_room->localSeat = 1;
    std::vector<uint8_t> body = {1, 9, 0, 0};
    // Fourteen bytes for each player: walk direction, standing, and three floats of four bytes.
    // The first byte is 1 or 2, so the two blocks can be told apart afterwards.
    for (int i = 0; i < 2; ++i)
        body.insert(body.end(), {uint8_t(i + 1), 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    EXPECT_TRUE(Room(MakeBytes(3056, body)));
    EXPECT_EQ(m_room->localSeat, 9);
    EXPECT_EQ(m_room->seatPlayers[1], b);
    EXPECT_EQ(m_room->seatPlayers[9], a);
    // The first block follows the player who left the first seat, so a gets 1 in the new seat 9
    // and b gets 2.
    EXPECT_EQ(a->m_room.seat.walkDirection, 1); // now in seat b
    EXPECT_EQ(b->m_room.seat.walkDirection, 2);
}

TEST_F(RoomSessionTest, SeatStateMessages)
{
    CPlayerInfo* a = Seat("a", 4);
    // State 0 leaves the player in the seat, whereas state 3 further down takes the player out.
    Room(MakeBytes(3009, {4, 0}));
    EXPECT_EQ(m_room->seatStates[4], 0);
    EXPECT_EQ(m_room->seatPlayers[4], a);
    Room(MakeBytes(3009, {4, 3}));
    EXPECT_EQ(m_room->seatStates[4], 3);
    EXPECT_EQ(m_room->seatPlayers[4], nullptr);
    // Seat bytes above 15 change nothing.
    Seat("b", 5);
    const unsigned logged = LogCount();
    // 16 is the first byte past the last seat, 15. These handlers use it as an index, so they have
    // to refuse it, and the refusal is logged.
    for (uint16_t id : {3007, 3009, 3022, 3056, 4005, 4009, 3032}) {
        Room(MakeBytes(id, {16, 0, 0, 0}));
        EXPECT_NE(m_room->seatPlayers[5], nullptr) << id;
    }
    EXPECT_GT(LogCount(), logged);
}

TEST_F(RoomSessionTest, IntimacyListKeepsSixteenClampedEntries)
{
    std::vector<std::pair<std::string, int32_t>> entries;
    // Entry 0 lies above the upper limit and becomes 3000, and entry 1 is negative and becomes 0.
    // Of the twenty entries, 16 to 19 are dropped, because the arrays have sixteen places.
    for (int i = 0; i < 20; ++i)
        entries.emplace_back("n" + std::to_string(i), i == 0 ? 5000 : i == 1 ? -7 : i);
    EXPECT_TRUE(Room(MakeIntimacyList(20, entries)));
    EXPECT_EQ(m_room->intimacyValues[0], 3000);
    EXPECT_EQ(m_room->intimacyValues[1], 0);
    EXPECT_EQ(m_room->intimacyValues[15], 15);
    EXPECT_STREQ(m_room->intimacyNames[15], "n15");
}

TEST_F(RoomSessionTest, SmallHandlers)
{
    CPlayerInfo* a = Seat("a", 3);
    m_room->gameMode = 0;
    // In this special mode the chosen song is also stored as colorfulSongId.
    m_room->specialMode = 4;
    Room(MakeBytes(4001, {0x05, 0, 0, 0x01, 2, 1})); // 6 + 0xFFFFFF
    EXPECT_EQ(m_room->songId, 6);
    EXPECT_EQ(m_room->colorfulSongId, 6);
    // The song is remembered as received, 0x1000005, while songId has the offset taken off.
    EXPECT_EQ(m_room->lastSongId, 0x1000005);
    EXPECT_EQ(m_room->difficulty, 2);
    // 0x02000005 comes out as scene 5, so the highest byte does not count.
    Room(MakeBytes(4003, {0x05, 0, 0, 0x02, 1}));
    EXPECT_EQ(m_room->sceneId, 5);
    EXPECT_EQ(m_room->sceneByte, 1);
    Room(MakeBytes(4005, {3, 2}));
    Room(MakeBytes(4009, {3, 1}));
    EXPECT_EQ(a->m_roomTeam, 2);
    EXPECT_EQ(a->m_roomReady, 1);
    Room(MakeBytes(4007, {0, 4, 3, 0}));
    EXPECT_EQ(m_room->gameMode, 0);
    EXPECT_EQ(m_room->showTime, 1);
    // This message saves the mode as received, 4. The create answer, in contrast, saves the mode
    // after normalising, which is 0 for the same input.
    EXPECT_EQ(m_room->savedGameMode, 4);
    EXPECT_EQ(m_room->keyStyle, 3);
    // 7 = 3 * 2 + 1, so the random flag is set and the layout would be 3; that falls back to 0.
    Room(MakeBytes(3026, {7, 0, 0, 0}));
    EXPECT_EQ(m_room->stageLayout, 0u); // 3 is no layout
    EXPECT_EQ(m_room->stageLayoutRandom, 1);
    Room(MakeBytes(3059, {3, 9, 0, 0, 0}));
    EXPECT_EQ(a->m_room.value3059, 9);
    Room(MakeBytes(9102, {2}));
    EXPECT_EQ(m_room->idleCheckFailed, 1);
    // Each byte equals its position, which shows the split: four targets first, then sixteen
    // sources, so the last source is byte 4 + 15 = 19.
    std::vector<uint8_t> idle(20);
    for (size_t i = 0; i < idle.size(); ++i)
        idle[i] = uint8_t(i);
    Room(MakeBytes(9100, idle));
    EXPECT_EQ(m_room->idleTargets[3], 3);
    EXPECT_EQ(m_room->idleSources[15], 19);
}

TEST_F(RoomSessionTest, RingAnswerNeedsTheOwnRecord)
{
    // Items 100979 and 100984, then the value 5. They become the flags 256 and 0x10000.
    const std::vector<uint8_t> body = {0x73, 0x8A, 0x01, 0x00, 0x78, 0x8A, 0x01, 0x00, 5, 0, 0, 0};
    Room(MakeBytes(3052, body));
    EXPECT_EQ(m_room->ringEffect1, 0u);
    CPlayerInfo* own = MakeOwn();
    // The same bytes are sent again, so the own record is the one thing that differs between the
    // two attempts.
    Room(MakeBytes(3052, body));
    EXPECT_EQ(m_room->ringEffect1, 256u);
    EXPECT_EQ(m_room->ringEffect2, 0x10000u);
    EXPECT_EQ(own->m_room.ringValue, 5);
}

TEST_F(RoomSessionTest, IntoRoomFillsSeatsAndAsksForIntimacy)
{
    MakeOwn();
    SIntoRoomSpec s;
    s.header.localSeat = 0;
    s.ring1 = 100981;
    // The third seat has state 2 and no player. Its state must be stored without a record being
    // made for it.
    s.seats = {SeatSpec(0, "Me"), SeatSpec(2, "Bob"), {5, 2, {}}};
    s.seats[1].player.worn = {26393, 30010};
    s.seats[1].player.petId = 4;
    s.seats[1].player.pet.name = "dog";
    s.seats[1].player.title = 101;
    ASSERT_TRUE(Room(MakeIntoRoomAck(s)));
    CPlayerInfo* bob = m_mgr->FindPlayer("Bob");
    ASSERT_NE(bob, nullptr);
    EXPECT_EQ(m_room->seatPlayers[2], bob);
    EXPECT_EQ(m_room->seatPlayers[0], m_mgr->GetOwnInfo());
    EXPECT_EQ(m_room->seatStates[5], 2);
    EXPECT_EQ(m_room->ringEffect1, 1u);
    EXPECT_EQ(bob->m_itemFlags[22], 1);
    EXPECT_EQ(bob->m_wornItems[3], 26393);
    // Part code 105 leads to slot 5, and code 3 to slot 3.
    EXPECT_EQ(bob->m_wornItems[5], 30010);
    ASSERT_NE(bob->m_pCurrentPet, nullptr);
    EXPECT_STREQ(bob->m_pCurrentPet->m_name, "dog");
    EXPECT_EQ(bob->m_room.title, 101);
    EXPECT_EQ(bob->m_seat, 7);
    // Entering asks for the intimacy list with 58003 and, unlike creating, sends no ring message.
    EXPECT_EQ(SentIds(), (Ids{58003}));
}

TEST_F(RoomSessionTest, WornFlagTwentyTwoInAllThreeReaders)
{
    SRoomPlayerSpec p;
    p.name = "W";
    p.worn = {26393};
    Room(MakePlayerEntered(0, 3, p));
    EXPECT_EQ(m_mgr->FindPlayer("W")->m_itemFlags[22], 1);
    // Cleared by hand, so that the second check cannot pass on the flag left by the first message.
    // The third reader, the answer to entering a room, is covered by
    // IntoRoomFillsSeatsAndAsksForIntimacy.
    m_mgr->FindPlayer("W")->m_itemFlags[22] = 0;
    SRoomRefreshSpec r;
    r.seats = {SeatSpec(3, "W")};
    r.seats[0].player.worn = {26393};
    Room(MakeRoomRefresh(r));
    EXPECT_EQ(m_mgr->FindPlayer("W")->m_itemFlags[22], 1);
    EXPECT_EQ(m_room->roomOption, 4);
    EXPECT_EQ(m_room->roomTrailerByte, 9);
}

TEST_F(RoomSessionTest, RefusedRoomMessagesChangeNothing)
{
    Seat("a", 1);
    m_room->roomNumber = 3;
    SIntoRoomSpec s;
    s.seats = {SeatSpec(1, "b")};
    CMsg full = MakeIntoRoomAck(s);
    // Three bytes are missing at the end, so nearly everything could be read. Even so nothing may
    // be taken over: the number stays 3 and "b" is not stored.
    CMsg shortBody(3003, full.GetBody(), full.GetBodySize() - 3);
    Room(shortBody);
    EXPECT_EQ(m_room->roomNumber, 3);
    EXPECT_EQ(m_mgr->FindPlayer("b"), nullptr);
    // The intimacy request goes out even though the body was refused.
    EXPECT_EQ(SentIds(), (Ids{58003}));
    // A seat byte unlike its position.
    SRoomRefreshSpec r;
    r.seats = {SeatSpec(1, "b")};
    CMsg refresh = MakeRoomRefresh(r);
    std::vector<uint8_t> bytes(refresh.GetBody(), refresh.GetBody() + refresh.GetBodySize());
    CMsg good = MakeRoomRefresh(SRoomRefreshSpec{});
    // An empty seat takes five bytes and three more follow the sixteen seats, so counting back
    // from the end of an empty message finds seat 0. The offset also fits the message with a
    // player, because that player sits behind seat 0.
    const size_t firstSeat = good.GetBodySize() - 16 * 5 - 3;
    // Seat 0 now claims to be seat 4, and the whole message has to be refused for it.
    bytes[firstSeat] = 4;
    Room(MakeBytes(3014, bytes));
    EXPECT_EQ(m_room->roomNumber, 3);
    EXPECT_NE(m_room->seatPlayers[1], nullptr);
    // Room number 255: no room, nothing more read.
    Room(MakeBytes(3014, {255}));
    EXPECT_EQ(m_room->roomNumber, 255);
}

TEST_F(RoomSessionTest, RefreshPicksARandomLayout)
{
    SRoomRefreshSpec r;
    r.header.stageValue = 1;
    // The fixed seed makes the layout predictable: 41 % 3 = 2.
    RuntimeSrand(1);
    Room(MakeRoomRefresh(r));
    EXPECT_EQ(m_room->stageLayout, 41u % 3); // first draw of seed 1 is 41
    EXPECT_EQ(m_room->stageLayoutRandom, 1);
}

TEST_F(RoomSessionTest, RoomSettingsAnswerCutsTheNameAndKeepsThePassword)
{
    const char words[] = "bad\nend\n";
    // The list is shared by the whole process, and the length leaves out the terminator. The last
    // line of the test empties the list again so that other tests are not filtered.
    CChatFilter::SetWordList(words, sizeof(words) - 1);
    CMsg m(3001);
    m << "bad-name-that-is-27-bytes!!";
    m.Write(uint8_t(1)) << "abadpw";
    Room(m);
    // Filtering comes before cutting: the full name keeps its 27 bytes, and roomName holds the
    // first 24 of the filtered text.
    EXPECT_EQ(m_room->filteredRoomName, "***-name-that-is-27-bytes!!");
    EXPECT_STREQ(m_room->roomName, "***-name-that-is-27-byte");
    // The password contains the word "bad" and must stay untouched, or nobody could enter with it.
    EXPECT_STREQ(m_room->roomPassword, "abadpw");
    EXPECT_EQ(m_room->specialMode, 1);
    EXPECT_EQ(m_room->roomClassAsCreated, 1);
    CChatFilter::SetWordList("", 0);
}

// Sky-dance rooms are the second play style's rooms: each reading of the room class sets the
// play style; another class ends it; a plimo style the client set stays.
TEST_F(RoomSessionTest, SkyDanceRoomsTakeTheSecondPlayStyle)
{
    struct Case {
        const char* what;
        uint8_t before;
        std::vector<uint8_t> body; // 4007: class, then its mode bytes
        uint8_t style;
    };
    // Style 1 belongs to class 1 and is dropped by classes 0 and 2. Style 2 was not set by a room
    // class, so class 3 must not reset it.
    const Case cases[] = {
        {"4007 sky dance", 0, {1, 3}, 1},
        {"4007 normal after sky dance", 1, {0, 0, 0, 0}, 0},
        {"4007 hunt after sky dance", 1, {2, 0}, 0},
        {"4007 colorful keeps plimo", 2, {3, 0, 0, 0}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_room->playStyle = c.before;
        Room(MakeBytes(4007, c.body));
        EXPECT_EQ(m_room->playStyle, c.style);
    }
    // The settings answer 3001 also carries the class, after the name, and has to set and end the
    // style in the same way.
    CMsg sky(3001);
    sky << "sky";
    sky.Write(uint8_t(1)) << "";
    m_room->playStyle = 0;
    Room(sky);
    EXPECT_EQ(m_room->playStyle, 1);
    CMsg normal(3001);
    normal << "normal";
    normal.Write(uint8_t(0)) << "";
    Room(normal);
    EXPECT_EQ(m_room->playStyle, 0);
}

TEST_F(RoomSessionTest, SeatsFollowRecordsTheManagerReplacesOrFrees)
{
    CPlayerInfo* a = Seat("a", 1);
    Seat("b", 2);
    m_mgr->AddOrUpdatePlayer(Record("a"), false, true); // a full update stores a new copy
    // The seat has to be compared with a fresh lookup, because the pointer from Seat refers to the
    // copy that was replaced.
    EXPECT_EQ(m_room->seatPlayers[1], m_mgr->FindPlayer("a"));
    (void)a;
    m_mgr->RemovePlayer("b");
    // Removing a record must empty its seat, or the seat would point at freed memory. ClearPlayers
    // below has to do the same for the remaining seats.
    EXPECT_EQ(m_room->seatPlayers[2], nullptr);
    m_mgr->ClearPlayers();
    EXPECT_EQ(m_room->seatPlayers[1], nullptr);
}

TEST_F(RoomSessionTest, PetChangeKeepsTheOwnPets)
{
    CPlayerInfo* own = MakeOwn();
    own->m_pets[0] = new CPetInfo();
    own->m_pets[0]->m_id = 1;
    own->m_petCount = 1;
    m_room->seatPlayers[0] = own;
    CMsg m(3032);
    // Seat 0 and pet id 2, followed by the pet itself. The id is not among the own pets yet.
    m.Write(uint8_t(0)).Write(int32_t(2));
    SPetBlock pet;
    pet.name = "cat";
    WriteRoomPet(m, pet);
    Room(m);
    ASSERT_NE(own->m_pets[0], nullptr);
    EXPECT_EQ(own->m_pets[0]->m_id, 1);
    ASSERT_NE(own->m_pCurrentPet, nullptr);
    EXPECT_STREQ(own->m_pCurrentPet->m_name, "cat");
    // The new pet is put behind the existing one and is also the current pet, so both pointers
    // lead to the same object.
    EXPECT_EQ(own->m_pets[1], own->m_pCurrentPet);
}
} // namespace

namespace {
TEST_F(RoomSessionTest, BeginSongEmptiesThePrizeListBetweenTheRoomKinds)
{
    std::vector<int> kinds;
    // The callback notes the room kind at the moment it is called. It must still see 3, and
    // BeginSong may change the kind to 0 after that.
    m_room->emptyPrizeList = [&] { kinds.push_back(m_room->GetRoomKind()); };
    m_room->BeginSong();
    EXPECT_EQ(kinds, (std::vector<int>{3}));
    EXPECT_EQ(m_room->GetRoomKind(), 0);
    int shown = 0;
    // 14005 has an empty body and is handed on to this callback, once per message.
    m_room->missionInfo = [&](CMsg*) { ++shown; };
    EXPECT_TRUE(Room(MakeBytes(14005, {})));
    EXPECT_EQ(shown, 1);
}
} // namespace
