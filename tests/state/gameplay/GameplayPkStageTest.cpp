// The stage of a PK or family match: slots and places of four and six seated players, the
// pointers and name labels, the items the stage replaces, the companions, the hand trails and the
// replay's room block written out byte by byte; and the loading of the rounds.
#include "GameplayPkFixture.h"

#include <array>
#include <ctime>
#include <filesystem>

#include "2DControl/CtlLabel.h"
#include "2DControl/bars/CtlProgressBar.h"
#include "avatar/AvatarModel.h"
#include "note/replay/ReplayTypes.h"
#include "support/files/SceneFiles.h"
#include "system/scene/RibbonTrail.h"

namespace gameplaypkstage {

using gameplaypk::CPkProbe;
using gameplaypk::CPkRoom;

// Adds nothing to its base. It exists because TEST_F takes the suite name from the class, so these
// tests are listed under a name of their own.
class GameplayPkStage : public gameplaypk::GameplayPk {};

// Runs the same checks for a match of four and one of six. Each pass fills a room with CPkRoom
// first and calls Build after it, as the stage takes its players from the room.
TEST_F(GameplayPkStage, FourAndSixSeatedStandOnTheirRows)
{
    struct SPlace {
        float x, z, heading;
    };
    // The places list holds exactly as many entries as there are seated players, so it may only be
    // indexed by a seated slot; the early continue in the loop below sees to that.
    struct SRow {
        int seated;
        int local;
        std::vector<SPlace> places; // by slot
    } rows[] = {
        {4, 1, {{-30, -20, 270}, {-50, 60, 305}, {30, -20, 90}, {50, 60, 30}}},
        {6, 2, {{-30, -20, 270}, {-50, 60, 305}, {-90, 20, 330}, {30, -20, 90}, {50, 60, 30}, {90, 20, 55}}},
    };
    for (const SRow& row : rows) {
        CPkRoom pk(m_fx.cwd.Path(), *m_fx.room, row.seated, row.local);
        CPkProbe* st = Build();
        ASSERT_FALSE(st->PkRounds().setupFailed) << row.seated;
        // Two players meet in each round, so four seated give 2 rounds and six give 3.
        EXPECT_EQ(st->PkRounds().count, row.seated / 2);
        // All six seats are walked even in the match of four, so that seats 4 and 5 are seen to
        // map to 255 and to have neither a stage dancer nor a seat dancer.
        for (int s = 0; s < 6; ++s) {
            const bool seated = s < row.seated;
            EXPECT_EQ(st->SeatToSlot(s), seated ? s : 255) << row.seated << " seat " << s;
            // An assertion that ends the test, not a mere expectation, because the dancer is
            // dereferenced further down.
            ASSERT_EQ(st->GetDancer(s) != nullptr, seated);
            ASSERT_EQ(st->GetSeatDancer(s) != nullptr, seated);
            // Only the local seat's slot shows its pointer.
            EXPECT_EQ(st->SelfArrow(s) && st->SelfArrow(s)->IsVisible(), s == row.local) << s;
            if (!seated)
                continue;
            const CDancer* d = st->GetDancer(s);
            // The seat number can index a list kept by slot, since each seated player's slot was
            // just found to equal the seat.
            const SPlace& at = row.places[size_t(s)];
            EXPECT_EQ(d->m_vBasePos.x, at.x) << s;
            EXPECT_EQ(d->m_vBasePos.z, at.z) << s;
            EXPECT_EQ(d->m_fHeading, at.heading) << s;
            EXPECT_EQ(st->GetSeatDancer(s)->m_vBasePos.x, at.x);
            EXPECT_EQ(st->GetSeatDancer(s)->m_fHeading, 0.0f); // only the stage dancer turns
            EXPECT_STREQ(d->m_szName, pk.Player(s).m_name);
            EXPECT_EQ(d->m_nLife, 1000);
            EXPECT_EQ(d->m_nGaugeMax, 400);
            EXPECT_EQ(d->m_nRecordValue[1], 5);
            // The first half of the seats is team 1, the second half team 2. With six seated,
            // seats 0 to 2 are team 1 and seats 3 to 5 team 2; the label colour below follows the
            // same split.
            EXPECT_EQ(d->m_nTeam, s < row.seated / 2 ? 1 : 2);
            EXPECT_EQ(st->NameLabel(s)->GetText(), pk.Player(s).m_name);
            EXPECT_EQ(st->NameLabel(s)->GetTextColor(), s < row.seated / 2 ? 0xFFFFA500u : 0xFF4FE400u);
            EXPECT_TRUE(st->PlayerTag(s)->IsVisible());
            EXPECT_NE(d->m_pMilestoneBoard, nullptr);
        }
        EXPECT_EQ(st->GetReplayRecorder()->GetPlayerCount(), row.seated);
    }
}

// Each base part has a number of its own, so a value put into the wrong slot or taken from another
// player would show up in the checks.
TEST_F(GameplayPkStage, StageItemsAreReplacedAfterTheReplayKeptThem)
{
    CPkRoom pk(m_fx.cwd.Path(), *m_fx.room, 4, 0);
    // References to the room's own records, not copies: Build changes the worn items in place, and
    // the checks below read the result through the same names.
    CPlayerInfo& a = pk.Player(0);
    CPlayerInfo& b = pk.Player(1);
    a.m_wornItems[8] = 28940; // in the stage's wings list
    a.m_baseParts[8] = 111;
    a.m_wornItems[18] = 5;
    a.m_baseParts[18] = 118;
    a.m_wornItems[4] = 16570;
    a.m_baseParts[4] = 104;
    b.m_wornItems[8] = 28950; // not in it
    b.m_baseParts[8] = 222;
    b.m_wornItems[4] = 16571;
    b.m_baseParts[4] = 204;
    pk.Player(2).m_wornItems[8] = 26393; // only the ordinary stage's list holds it
    pk.Player(2).m_baseParts[8] = 333;
    CPkProbe* st = Build();
    EXPECT_EQ(a.m_wornItems[8], 111);
    EXPECT_EQ(a.m_wornItems[18], 118);
    EXPECT_EQ(a.m_wornItems[4], 104);
    EXPECT_EQ(b.m_wornItems[8], 28950);
    EXPECT_EQ(b.m_wornItems[4], 16571);
    EXPECT_EQ(pk.Player(2).m_wornItems[8], 26393);
    // The recorder still has 28940 where the record now reads 111. If the items were replaced
    // before the recorder took them, it would hold 111 here.
    EXPECT_EQ(st->GetReplayRecorder()->GetPlayer(0)->items[8], 28940u);
    EXPECT_EQ(st->GetReplayRecorder()->GetPlayer(0)->items[4], 16570u);
}

// Player 0 carries two competing marks, at index 0 and index 8, and only the first takes effect:
// m_bFlying is set and m_bStyleB stays 0. Player 1 has index 8 alone and gets m_bStyleB.
TEST_F(GameplayPkStage, MarksAndHandTrailsFollowTheRecord)
{
    CPkRoom pk(m_fx.cwd.Path(), *m_fx.room, 4, 0);
    pk.Player(0).m_itemFlags[0] = 1;
    pk.Player(0).m_itemFlags[8] = 1; // the first mark wins
    pk.Player(0).m_itemIds3[0] = 100953;
    pk.Player(1).m_itemFlags[8] = 1;
    pk.Player(1).m_itemFlags[1] = 2;
    pk.Player(1).m_itemFlags[6] = 1;
    pk.Player(1).m_itemIds3[0] = 101224;
    pk.Player(2).m_itemIds3[0] = 100954;
    pk.Player(3).m_itemFlags[4] = 7;
    // Player 1 has 1 at this index and ends with m_bItemMark[2] set; player 3 has 2 and does not,
    // so a check for merely non-zero would not do.
    pk.Player(3).m_itemFlags[6] = 2;
    CPkProbe* st = Build();
    // These marks have to reach both the stage dancer and the seat dancer of seat 0. That is not
    // so for m_bLifted, which at the end of the test is 1 on seat 3's seat dancer and 0 on its
    // stage dancer.
    for (CDancer* d : {st->GetDancer(0), st->GetSeatDancer(0)}) {
        EXPECT_EQ(d->m_bFlying, 1);
        EXPECT_EQ(d->m_bStyleB, 0);
        EXPECT_EQ(d->GetTrailKind(), 3);
    }
    const CDancer* b = st->GetDancer(1);
    EXPECT_EQ(b->m_bFlying, 0);
    EXPECT_EQ(b->m_bStyleB, 1);
    EXPECT_EQ(b->m_bPetHover, 1);
    EXPECT_EQ(b->m_bItemMark[2], 1);
    // 100953 and 101224 share the texture locus_z with kinds 3 and 4.
    EXPECT_EQ(b->GetTrailKind(), 4);
    EXPECT_EQ(b->GetTrail(false).GetTexture(), st->GetDancer(0)->GetTrail(false).GetTexture());
    EXPECT_EQ(st->GetDancer(2)->GetTrailKind(), 1);
    EXPECT_EQ(st->GetDancer(3)->m_bItemMark[0], 1);
    EXPECT_EQ(st->GetDancer(3)->m_bItemMark[2], 0);
    EXPECT_EQ(st->GetSeatDancer(3)->m_bLifted, 1);
    EXPECT_EQ(st->GetSeatDancer(3)->m_bPetLifted, 1);
    EXPECT_EQ(st->GetDancer(3)->m_bLifted, 0);
}

// The scale tells which companion was made: player 0 has only a pet and gets 1.8, player 1 has a
// pet and a baby and gets 1.0, player 2 has neither and gets no companion.
TEST_F(GameplayPkStage, TheBabyWinsOverThePet)
{
    const std::string root = m_fx.cwd.Path();
    // The folders and both skeleton files have to be there before Build, which makes the
    // companions. The file names start with the same numbers that are given to the pet and the
    // baby below.
    std::filesystem::create_directories(root + "/Datas/PetAvatar");
    std::filesystem::create_directories(root + "/Datas/Baby/BabyAvatar");
    gameplayfixture::WriteFile(root + "/Datas/PetAvatar/1000224_daxiang_one_1.hrc",
                               fixture::WriteHrc(fixture::ThreeBoneFrames()));
    gameplayfixture::WriteFile(root + "/Datas/Baby/BabyAvatar/1100000_baobaoman.hrc",
                               fixture::WriteHrc(fixture::ThreeBoneFrames()));
    CPkRoom pk(m_fx.cwd.Path(), *m_fx.room, 4, 0);
    // The player records hold plain pointers to these locals. They are declared after pk and so
    // are destroyed before it, which is why the pointers are set back to null at the end.
    CPetInfo pets[2];
    CBabyInfo baby;
    baby.m_value1 = 1100000;
    for (int i = 0; i < 2; ++i) {
        pets[i].m_kind = 1000224; // a pet drawn at 1.8 times its size
        pets[i].m_stage = 1;
        pk.Player(i).m_pCurrentPet = &pets[i];
    }
    pk.Player(1).m_pBaby = &baby;
    CPkProbe* st = Build();
    ASSERT_NE(st->GetDancer(0)->GetCompanion(), nullptr);
    EXPECT_FLOAT_EQ(st->GetDancer(0)->GetCompanion()->localScale.x, 1.8f);
    ASSERT_NE(st->GetDancer(1)->GetCompanion(), nullptr);
    EXPECT_FLOAT_EQ(st->GetDancer(1)->GetCompanion()->localScale.x, 1.0f);
    ASSERT_NE(st->GetSeatDancer(1)->GetCompanion(), nullptr);
    EXPECT_FLOAT_EQ(st->GetSeatDancer(1)->GetCompanion()->localScale.x, 1.0f);
    EXPECT_EQ(st->GetDancer(2)->GetCompanion(), nullptr);
    // The stage dancer keeps the pet's kind and stage, the seat dancer does not.
    EXPECT_EQ(st->GetDancer(1)->m_nPetKind, 1000224);
    EXPECT_EQ(st->GetDancer(1)->m_nPetStage, 1);
    EXPECT_EQ(st->GetSeatDancer(1)->m_nPetKind, 0);
    for (int i = 0; i < 2; ++i)
        pk.Player(i).m_pCurrentPet = nullptr;
    pk.Player(1).m_pBaby = nullptr;
}

TEST_F(GameplayPkStage, RoomBlockBytes)
{
    CPkRoom pk(m_fx.cwd.Path(), *m_fx.room, 4, 1);
    m_fx.room->teamLayout = 2;
    const std::time_t before = std::time(nullptr);
    CPkProbe* st = Build();
    const std::time_t after = std::time(nullptr);
    const uint8_t* block = reinterpret_cast<const uint8_t*>(st->RoomBlockWords());
    // Starts as zeros, so every byte not set below must be zero in the block too. That includes
    // bytes 4 to 11, although the recorder's copy carries its tag from byte 4.
    std::array<uint8_t, 188> want{};
    want[0] = 188;                                   // size
    std::memcpy(&want[12], block + 12, 4);           // the random word (checked apart)
    want[16] = 3;                                    // scene
    want[20] = 4;                                    // seated players
    want[24] = gameplaypk::kPkSong;                  // song
    want[28] = 1;                                    // local seat
    want[32] = 9;                                    // play time of level 1
    want[40] = 1;                                    // level
    want[41] = 1;                                    // catalogue
    want[42] = 1;                                    // game mode
    want[43] = 2;                                    // the copied mode byte
    std::memcpy(&want[44], "PK room", 7);            // room name, zero-terminated
    want[108] = 3;                                   // the copied setting byte
    // Six 32-bit numbers that depend on the clock. Copying them from the block itself makes the
    // comparison of all 188 bytes pass over them.
    std::memcpy(&want[112], block + 112, 24);        // date and time (checked apart)
    EXPECT_EQ(std::vector<uint8_t>(block, block + 188), std::vector<uint8_t>(want.begin(), want.end()));
    // The recorder keeps the block with its tag.
    EXPECT_EQ(std::memcmp(st->GetReplayRecorder()->GetRoomBlock() + 4, "WYXR", 5), 0);
    std::tm local{};
    localtime_r(&before, &local);
    int32_t fields[6];
    std::memcpy(fields, block + 112, sizeof fields);
    // tm_year counts from 1900, so the remainder is the year in two digits: 2024 is held as 124
    // and gives 24. tm_mon starts at 0, hence the 1 added to the month.
    EXPECT_EQ(fields[0], local.tm_year % 100);
    EXPECT_EQ(fields[1], local.tm_mon + 1);
    // Compared as seconds of the day, since the clock may tick during Build. With 10:59:59 before
    // and 11:00:01 in the block, 39601 is not less than 39599, while comparing the minutes alone
    // would fail.
    EXPECT_GE(fields[3] * 3600 + fields[4] * 60 + fields[5], local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec);
    EXPECT_LE(after - before, 2);
}

TEST_F(GameplayPkStage, RoundsLoadWithTheBeatOfTheFirstRound)
{
    CPkRoom pk(m_fx.cwd.Path(), *m_fx.room, 6, 0);
    CPkProbe* st = Build();
    const gameplay::SPkRounds& r = st->PkRounds();
    ASSERT_EQ(r.count, 3);
    ASSERT_EQ(r.rounds.size(), 3u);
    for (const gameplay::SPkRound& round : r.rounds) {
        EXPECT_EQ(round.songId, gameplaypk::kPkSong);
        EXPECT_EQ(round.dance->GetSegmentCount(), gameplaypk::kSegments);
        EXPECT_EQ(round.recorderDance->GetSegmentCount(), gameplaypk::kSegments);
        EXPECT_EQ(round.track->GetNote()->GetMeasureCount(), 3u);
    }
    // 9 s x 1000 / (3 measures x 4 beats a measure).
    EXPECT_EQ(st->MsPerBeat(), 750);
    EXPECT_EQ(st->PkRounds().rounds[0].track->GetNote()->GetSongTime(), 9u);
}

// Each row has one defect: an odd number of players, an empty seat, a round without its record or
// a song that is not listed.
TEST_F(GameplayPkStage, ABrokenMatchLoadsNoRounds)
{
    struct SRow {
        int seated;
        int emptySeat;  // -1 none
        int missing;    // round without its chart record, -1 none
        int unlisted;   // round whose song is not listed, -1 none
    } rows[] = {{5, -1, -1, -1}, {3, -1, -1, -1}, {4, 2, -1, -1}, {6, -1, 2, -1}, {4, -1, -1, 1}};
    // The damage is done after CPkRoom has filled the room and before Build reads it. In the row
    // of six only the last of three rounds is broken, and still no round may remain: loading is
    // all or nothing.
    for (const SRow& row : rows) {
        CPkRoom pk(m_fx.cwd.Path(), *m_fx.room, row.seated, 0);
        if (row.emptySeat >= 0)
            m_fx.room->seatPlayers[row.emptySeat] = nullptr;
        if (row.missing >= 0)
            m_fx.room->SetStartBuffer(0, row.missing, nullptr);
        if (row.unlisted >= 0)
            m_fx.room->startValues[row.unlisted] = 4321;
        CPkProbe* st = Build();
        EXPECT_EQ(st->PkRounds().setupFailed, 1) << row.seated;
        EXPECT_TRUE(st->PkRounds().rounds.empty());
        // A failed set-up is marked by -1, not by 0 rounds. The recorder is there all the same.
        EXPECT_EQ(st->PkRounds().count, -1);
        EXPECT_NE(st->GetReplayRecorder(), nullptr);
    }
}

TEST_F(GameplayPkStage, LeavingFreesTheRoundsAndTheRoomsRecords)
{
    CPkRoom pk(m_fx.cwd.Path(), *m_fx.room, 4, 0);
    // Set beforehand so that the 0 expected after Leave shows a real reset.
    m_fx.room->resultsArrived = 1;
    CPkProbe* st = Build();
    st->Leave();
    EXPECT_TRUE(st->PkRounds().rounds.empty());
    EXPECT_EQ(m_fx.room->resultsArrived, 0);
    EXPECT_EQ(m_fx.room->localSeat, 255);
    // Goes over all the buffers of the first index, not just the two that a match of four has
    // rounds for.
    for (int r = 0; r < CRoomSession::kStartBuffers; ++r)
        EXPECT_EQ(m_fx.room->startBuffers[0][r], nullptr);
    // The records belong to their owner, not to the session.
    EXPECT_STREQ(pk.Player(0).m_name, "P0");
}

TEST_F(GameplayPkStage, TheSideBarsTakeATeamsFrames)
{
    CPkRoom pk(m_fx.cwd.Path(), *m_fx.room, 4, 0);
    Build();
    // The cast gives null for a missing control as well as for one of another type, and the
    // assertion below stops the test in both cases.
    auto* bar = dynamic_cast<Ctl2D::CCtlProgressBar*>(m_fx.Ctl("lefthp_progress"));
    ASSERT_NE(bar, nullptr);
    // A 40 x 10 part of a texture, and a frame without a rectangle.
    const std::vector<STexRect> frames = {{7, 20, 0, 60, 10, 1}, {7, 0, 0, 0, 0, 0}};
    bar->SetForeFrames(frames);
    ASSERT_EQ(bar->GetBarFrames().size(), 2u);
    EXPECT_EQ(bar->GetBarFrames()[0].handle, 7u);
    bar->SetRange(0, 1000);
    bar->SetFillMode(Ctl2D::CCtlProgressBar::kFromLeft);
    // Half of the range 0 to 1000, so half of the bar's width is shown. A bar 100 wide would show
    // the texture from 20 to 70; the frame's own width of 40 does not enter into it.
    bar->SetPos(500);
    bar->UpdateInput();
    std::vector<STexRect> shown;
    bar->GetForeground()->GetFrames(shown);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].left, 20);
    // Filled from the frame's own left edge by half the bar's width (the bar keeps its width).
    EXPECT_EQ(shown[0].right, 20 + (bar->m_localRect.right - bar->m_localRect.left) / 2);
    // The frame without a rectangle stays without one: filling the bar must not give it a cut.
    EXPECT_EQ(shown[1].rectFlag, 0);
}

} // namespace gameplaypkstage
