// The couple game's frame driven through the state's own step on a fake network client: the
// set-up once loaded (4027, the note count and its class, a stage that cannot be built sends
// 4016), the start 4028 (also one that comes while loading), the last couple's greeting, the
// life bars, the time labels, a player leaving from the middle slot, the game over of a
// two-player song, the song-end dance handing over to the finale, the partner game after the
// results, and the couple board.
#include "GameplayPkFixture.h"

#include <algorithm>

#include "2DControl/CtlByName.h"
#include "2DControl/CtlLabel.h"
#include "2DControl/bars/CtlProgressBar.h"
#include "avatar/BillboardAnim.h"
#include "dialog/results/StatisticDlg.h"
#include "state/gameplay/GameplayLinks.h"
#include "state/gameplay/couple/CoupleTables.h"
#include "state/gameplay/screen/LifeEndMark.h"
#include "support/starter/GameplayPictures.h"
#include "support/starter/ReplayLayouts.h"
#include "support/starter/StatisLayouts.h"
#include "system/render/UIPicMgr.h"

namespace gameplaycoupleplay {

using gameplaypk::CPkRoom;

// Runs a real couple game through the state's own frames: the fixture seats players, enters this
// probe, delivers server messages and steps frames until a play phase is reached. The cases then
// read the sent messages, the recorded events and the state's fields. The probe overrides nothing
// and only makes inherited members public, so a case can force a phase, a life or a score and call
// one step alone while the state's own code does the work.
class CCoupleProbe : public CStateGameplay {
public:
    using CStateGameplay::m_bOnlooker;
    using CStateGameplay::m_bPartnerGame;
    using CStateGameplay::m_couple;
    using CStateGameplay::m_nGameOverState;
    using CStateGameplay::m_nMySlot;
    using CStateGameplay::m_nPlayPhase;
    using CStateGameplay::m_nSeatToSlot;
    using CStateGameplay::m_nTeamLayout;
    using CStateGameplay::m_pDancer;
    using CStateGameplay::m_pMyDancer;
    using CStateGameplay::m_pStatisticDlg;
    using CStateGameplay::StepCoupleLifeBars;
    using CStateGameplay::StepCouplePlaying;
    using CStateGameplay::StepCoupleResultDialogs;
};

std::string LabelText(const char* name)
{
    auto* label = dynamic_cast<Ctl2D::CCtlLabel*>(GetCtlByName(name));
    return label ? label->GetText() : std::string("<none>");
}

class GameplayCouplePlay : public gameplaypk::GameplayPk {
protected:
    void SetUp() override
    {
        testsupport::WriteUIFiles(m_fx.cwd.Path(), testsupport::PictureFolderFiles(testsupport::HeartPictures(1)));
    }
    // Entered in game mode 2 (the hearts' pictures on hand) and stepped until set up.
    CCoupleProbe* Start(const std::function<void()>& beforeFrames = {})
    {
        // The song screen's own folders are not written here: the picture manager comes once
        // the state is entered.
        m_pics.reset();
        // Handed to Enter; no case here deletes it, and the pointer returned is for looking and
        // poking only.
        auto* st = new CCoupleProbe;
        m_fx.Enter(st);
        // Has to happen before the first frame: the set-up that builds the heart meters runs
        // inside Frames below and needs these pictures loaded.
        m_pics = std::make_unique<CUIPicMgr>();
        m_pics->LoadPics("Hearts\\", 0);
        // The one point where the state is entered but has not had a frame, so a message delivered
        // here meets it while still loading. An empty function tests false and is skipped.
        if (beforeFrames)
            beforeFrames();
        // Stops at whatever phase follows loading: ready after a good set-up, leaving after a
        // failed one, intro when a start was already waiting. Callers therefore check the phase
        // themselves.
        Frames(st, [st] { return st->GetPlayPhase() != CStateGameplay::PLAY_LOADING; });
        return st;
    }
    // `start` is a moment on the fixture's clock, not a delay: callers add their lead to the
    // current time.
    void StartAt(uint32_t start)
    {
        Deliver(4028, [start](CMsg& m) { m.Write<uint32_t>(start); });
    }
    // A member, so that the pictures outlast Start; the next Start drops it before entering a new
    // state.
    std::unique_ptr<CUIPicMgr> m_pics;
};

TEST(GameplayCouplePlayRules, NoteCountClasses)
{
    struct SCase {
        uint32_t notes;
        uint8_t cls;
    };
    // Both sides of each limit: 299 is still class 0 and 300 already class 1, 499 still class 1
    // and 500 already class 2.
    for (const SCase& c : {SCase{0, 0}, SCase{299, 0}, SCase{300, 1}, SCase{499, 1}, SCase{500, 2}, SCase{9000, 2}})
        EXPECT_EQ(gameplay::NoteCountClass(c.notes), c.cls) << c.notes;
}

TEST(GameplayCouplePlayRules, LifeMarkerNeverLeftOfTheBarAndWithoutWidthKeepsItsPlace)
{
    // The expected places fit left = bar x + (life + 150) * 230 / 1150 + 14 - mark width, held at
    // the bar's x. Life 0 gives 100 + 30 + 14 - 20 = 124; life -140 gives 100 + 2 + 14 - 20 = 96,
    // which is raised to 100.
    struct SCase {
        int32_t life;
        uint32_t markWidth;
        int32_t left, value;
    };
    // Bar at x 100, 230 wide; the mark 20 wide with a range of 1150 (14 px = 805).
    for (const SCase& c : {SCase{-150, 20, 100, 655}, SCase{-140, 20, 100, 665}, SCase{0, 20, 124, 805},
                           SCase{1000, 20, 324, 1805}, SCase{500, 0, 244, 500}})
        EXPECT_EQ(gameplay::LifeEndMark(c.life, 100, 230, c.markWidth, 1150).left, c.left) << c.life;
    // The value is the life plus 14 pixels turned into the mark's range: 14 * 1150 / 20 = 805. A
    // width of 0 would divide by zero, hence the separate case below.
    EXPECT_EQ(gameplay::LifeEndMark(0, 100, 230, 20, 1150).value, 805);
    EXPECT_EQ(gameplay::LifeEndMark(500, 100, 230, 0, 1150).value, 500); // no width: no offset
}

TEST_F(GameplayCouplePlay, SetUpReportsReadyWithTheNoteCountAndAFailedStageSends4016)
{
    {
        // The inner block ends this room's life before the second one seats its players in the
        // same session.
        CPkRoom room(m_fx.cwd.Path(), *m_fx.room, 2, 0, 2);
        CCoupleProbe* st = Start();
        ASSERT_EQ(st->GetPlayPhase(), CStateGameplay::PLAY_READY);
        EXPECT_EQ(SentIds(), std::vector<uint16_t>{4027});
        // Compared with the class of the state's own count, so the check does not depend on how
        // many notes the song has.
        EXPECT_EQ(st->m_couple.noteClass, gameplay::NoteCountClass(st->m_couple.noteCount));
        EXPECT_EQ(st->m_couple.count, 1);
        EXPECT_NE(st->m_couple.meter[0].big, nullptr);
        EXPECT_EQ(LabelText("musictime"), "0 : 09    -- : --");
    }
    // Without this the 4027 of the first half would still be in the list, and the second half
    // expects 4016 alone.
    ClearSent();
    CPkRoom room(m_fx.cwd.Path(), *m_fx.room, 3, 0, 2); // three seated make no couples
    CCoupleProbe* st = Start();
    EXPECT_EQ(st->GetPlayPhase(), CStateGameplay::PLAY_LEAVING);
    EXPECT_EQ(Sent(4016), (std::vector<std::vector<uint8_t>>{{1, 0}}));
    // The condition is never true, so all five frames run; they show that 4016 is not repeated and
    // that no 4027 follows.
    Frames(st, [] { return false; }, 5);
    EXPECT_EQ(SentIds(), std::vector<uint16_t>{4016});
}

TEST_F(GameplayCouplePlay, TheLastCoupleGreetsAndOnlyPartnerAIsRecorded)
{
    struct SCase {
        int seated;
        int couple;
    };
    for (const SCase& c : {SCase{4, 1}, SCase{6, 2}}) {
        CPkRoom room(m_fx.cwd.Path(), *m_fx.room, c.seated, 0, 2);
        // Integer division pairs the seats: 0 and 1 get team 1, 2 and 3 team 2, 4 and 5 team 3. It
        // must be done before Start, whose set-up forms the couples from these teams.
        for (int s = 0; s < c.seated; ++s)
            room.Player(s).m_roomTeam = uint8_t(1 + s / 2);
        CCoupleProbe* st = Start();
        ASSERT_EQ(st->GetPlayPhase(), CStateGameplay::PLAY_READY) << c.seated;
        // Half a second ahead, so the song has not begun when the phase is read and the greeting
        // is the only motion recorded.
        StartAt(m_fx.clock->now + 500);
        EXPECT_EQ(st->GetPlayPhase(), CStateGameplay::PLAY_INTRO);
        const auto motions = SeatMotions(*st);
        ASSERT_EQ(motions.size(), 1u) << c.seated;
        const uint8_t partnerA = st->m_couple.list[c.couple][0];
        // The couple list holds slots while the recorded motion names a seat, so the slot is
        // searched back to its seat. If none matches, -1 stays and the comparison fails.
        int seatA = -1;
        for (int s = 0; s < 6; ++s)
            if (st->m_nSeatToSlot[s] == partnerA)
                seatA = s;
        EXPECT_EQ(motions[0][0], seatA);
        EXPECT_EQ(motions[0][1], 12);
        EXPECT_LT(motions[0][2], 3);
        EXPECT_EQ(EventKinds(*st).back(), 18);
    }
}

TEST_F(GameplayCouplePlay, AStartWhileLoadingIsAppliedOnceSetUp)
{
    CPkRoom room(m_fx.cwd.Path(), *m_fx.room, 2, 0, 2);
    // Filled by the hook through a reference, because the clock moves on during the loading frames
    // and the exact value sent is needed afterwards.
    uint32_t start = 0;
    CCoupleProbe* st = Start([&] {
        start = m_fx.clock->now + 2000;
        StartAt(start); // before the first frame: the stage is still loading
    });
    // Intro rather than ready: the waiting start was applied in the same run of frames that
    // finished the set-up.
    EXPECT_EQ(st->GetPlayPhase(), CStateGameplay::PLAY_INTRO);
    EXPECT_EQ(st->StartValue(), start);
    EXPECT_EQ(st->m_couple.startPending, 0);
    ASSERT_TRUE(Frames(st, [st] { return st->GetPlayPhase() == CStateGameplay::PLAY_HUD; }, 200));
    EXPECT_GE(m_fx.clock->now, start);
}

TEST_F(GameplayCouplePlay, LifeBarsAndTimeLabels)
{
    CPkRoom room(m_fx.cwd.Path(), *m_fx.room, 2, 0, 2);
    CCoupleProbe* st = Start();
    ASSERT_NE(st->m_pMyDancer, nullptr);
    auto* bar = dynamic_cast<Ctl2D::CCtlProgressBar*>(GetCtlByName("myhp_progress"));
    auto* mark = dynamic_cast<Ctl2D::CCtlProgressBar*>(GetCtlByName("HpEft_Progress"));
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(mark, nullptr);
    // The low values are where the mark would fall left of the bar; 999 and 1000 lie on either
    // side of the full-life sign.
    for (int32_t life : {-149, -100, 0, 999, 1000}) {
        st->m_pMyDancer->m_nLife = life;
        st->StepCoupleLifeBars();
        EXPECT_GE(mark->m_x, bar->m_x) << life;
        EXPECT_EQ(GetCtlByName("MyFullHp")->IsVisible(), life >= 1000) << life;
    }
    // The phase is set by hand and the step called directly, so the labels are checked without
    // playing a song through.
    st->m_nPlayPhase = CStateGameplay::PLAY_PLAYING;
    st->StepCouplePlaying();
    EXPECT_EQ(LabelText("musictime"), "0 : 00    0 : 09"); // remaining first, then the song
    st->m_nPlayPhase = CStateGameplay::PLAY_END;
    st->StepCouplePlaying();
    EXPECT_EQ(LabelText("musictime"), "0 : 00    0 : 00"); // the remaining time twice
}

TEST_F(GameplayCouplePlay, APlayerLeavingTheMiddleSlotHandsItToTheLastDancer)
{
    CPkRoom room(m_fx.cwd.Path(), *m_fx.room, 6, 0, 2);
    for (int s = 0; s < 6; ++s)
        room.Player(s).m_roomTeam = uint8_t(1 + s / 2);
    CCoupleProbe* st = Start();
    ASSERT_EQ(st->m_couple.count, 3);
    // Pointer and couple numbers are taken before the message, since the removal rewrites the
    // slots and the couple lists.
    CDancer* last = st->m_pDancer[5];
    const int lastCouple = st->m_couple.CoupleOfSlot(5);
    const int leaverCouple = st->m_couple.CoupleOfSlot(2);
    // The byte names a seat. Seat 2's slot is emptied and the dancer of slot 5 moves into it, so
    // the slots stay without a gap: seat 5 now maps to slot 2 and slot 5 is empty.
    Deliver(3007, [](CMsg& m) { m.Write<uint8_t>(2); });
    EXPECT_EQ(st->m_pDancer[2], last);
    EXPECT_EQ(st->m_pDancer[5], nullptr);
    EXPECT_EQ(st->m_nSeatToSlot[2], CStateGameplay::kNone);
    EXPECT_EQ(st->m_nSeatToSlot[5], 2);
    EXPECT_EQ(st->GetPlayerCount(), 5);
    if (Ctl2D::CCtlLabel* label = st->NameLabel(2))
        EXPECT_EQ(label->GetText(), "P5");
    // Couple lists store slots, so the moved dancer's entry must change from 5 to 2 as well;
    // otherwise its couple would point at an empty slot.
    EXPECT_EQ(st->m_couple.CoupleOfSlot(5), -1);
    EXPECT_EQ(st->m_couple.CoupleOfSlot(2), lastCouple);
    EXPECT_EQ(m_fx.room->seatPlayers[2], nullptr); // the record is let go, not destroyed
    // The leaver's partner goes too: its couple is empty and hides its heart.
    const uint8_t partner = st->m_couple.list[leaverCouple][0] != CStateGameplay::kNone
                                ? st->m_couple.list[leaverCouple][0]
                                : st->m_couple.list[leaverCouple][1];
    // The partner is known by slot but the leave message wants a seat, so the map is searched
    // backwards.
    int partnerSeat = -1;
    for (int s = 0; s < 6; ++s)
        if (st->m_nSeatToSlot[s] == partner)
            partnerSeat = s;
    // A seat of -1 would turn into 255 in the byte sent below.
    ASSERT_GE(partnerSeat, 0);
    // One partner left is enough to keep the big heart shown; it hides once both entries are
    // empty.
    EXPECT_TRUE(st->m_couple.meter[leaverCouple].big->IsVisible());
    Deliver(3007, [partnerSeat](CMsg& m) { m.Write<uint8_t>(uint8_t(partnerSeat)); });
    EXPECT_EQ(st->m_couple.list[leaverCouple][0], CStateGameplay::kNone);
    EXPECT_EQ(st->m_couple.list[leaverCouple][1], CStateGameplay::kNone);
    EXPECT_FALSE(st->m_couple.meter[leaverCouple].big->IsVisible());
}

TEST_F(GameplayCouplePlay, BothDancersOutEndTheSongWithOneReportAndTheResults)
{
    testsupport::WriteStatisFiles(m_fx.cwd.Path());
    // A plimo byte other than 0 and 2 (the seven-lane room) reports as a plain room does.
    for (uint8_t plimo : {uint8_t(0), uint8_t(1)}) {
        SCOPED_TRACE("plimo byte " + std::to_string(plimo));
        ClearSent();
        GameplayRoomValues().plimoFlag = plimo;
        CPkRoom room(m_fx.cwd.Path(), *m_fx.room, 2, 0, 2);
        CCoupleProbe* st = Start();
        StartAt(m_fx.clock->now + 100);
        ASSERT_TRUE(Frames(st, [st] { return st->GetPlayPhase() >= CStateGameplay::PLAY_HUD; }, 100));
        ClearSent();
        st->m_pMyDancer->m_nScore = 4321;
        // -150 is the life at which a dancer counts as out.
        st->m_pMyDancer->m_nLife = -150;
        // Three frames rather than one, so that a report sent on every frame would show up as more
        // than one.
        Frames(st, [] { return false; }, 3);
        ASSERT_EQ(Sent(4014).size(), 1u);
        const std::vector<uint8_t> body = Sent(4014)[0];
        ASSERT_EQ(body.size(), 28u);
        // The number is stored low byte first: 4321 arrives as E1 10 00 00, that is 225 + 16 *
        // 256.
        const int32_t score = int32_t(body[16] | body[17] << 8 | body[18] << 16 | body[19] << 24);
        // The top byte is widened to unsigned before the shift, because a negative life has FF
        // there, which does not fit a signed int when moved up 24 bits. -150 arrives as 6A FF FF
        // FF.
        const int32_t life = int32_t(body[20] | body[21] << 8 | body[22] << 16 | uint32_t(body[23]) << 24);
        EXPECT_EQ(score, 4321);
        EXPECT_EQ(life, -150);
        EXPECT_EQ(std::vector<uint8_t>(body.begin() + 4, body.begin() + 8), (std::vector<uint8_t>{0, 0, 0, 0}));
        EXPECT_EQ(st->m_nGameOverState, 0); // the partner still dances
        // Two players fill slots 0 and 1, so 1 minus the own slot is the partner's.
        st->m_pDancer[1 - st->m_nMySlot]->m_nLife = -150;
        ASSERT_TRUE(Frames(st, [st] { return st->GetStatisticDlg() != nullptr; }, 400));
        // Still one: the partner going out ends the song but adds no report from this client.
        EXPECT_EQ(Sent(4014).size(), 1u);
        EXPECT_EQ(st->m_couple.songEndPhase, 0); // no dance after a game over
        // These values outlive the state, so the byte is put back for whatever runs next.
        GameplayRoomValues().plimoFlag = 0;
    }
}

TEST_F(GameplayCouplePlay, TheSongEndsInTheDanceAndHandsOverToTheFinale)
{
    CPkRoom room(m_fx.cwd.Path(), *m_fx.room, 2, 0, 2);
    CCoupleProbe* st = Start();
    StartAt(m_fx.clock->now + 100);
    ASSERT_TRUE(Frames(st, [st] { return st->m_couple.songEndPhase != 0; }, 1000));
    ASSERT_TRUE(Frames(st, [st] { return st->m_couple.endingPhase != 0; }, 400));
    EXPECT_EQ(GameplayRoomValues().shrinkOff, 1);
    // The dance starts the finale at 1 and the same frame's finale step already moves it on.
    EXPECT_GE(st->m_couple.endingPhase, 1);
    // The phase returns to 0 at the handover, so 0 alone does not mean that no dance took place;
    // the started mark stays at 1.
    EXPECT_EQ(st->m_couple.songEndPhase, 0);
    EXPECT_EQ(st->m_couple.songEndStarted, 1);
}

TEST_F(GameplayCouplePlay, APartnerRoomOpensItsGameOnlyAfterAPlacedRow)
{
    testsupport::WriteStatisFiles(m_fx.cwd.Path());
    CPkRoom room(m_fx.cwd.Path(), *m_fx.room, 2, 0, 2);
    CCoupleProbe* st = Start();
    st->m_bPartnerGame = 1;
    int made = 0;
    // Stands in for the real partner game and counts the calls. It holds a reference to a local
    // variable, so it must be taken out again before the test returns.
    GameplayLinks().partnerGame = [&](uint8_t) {
        ++made;
        return SPartnerGameLink{};
    };
    // No placed row: the results leave the state as usual.
    st->m_couple.noPlace = 1;
    st->OpenStatisticDlg(0, 0);
    m_fx.Click("ok");
    ASSERT_TRUE(st->GetStatisticDlg()->IsLeaving());
    m_fx.ui->StopFade();
    st->StepCoupleResultDialogs();
    EXPECT_EQ(made, 0);
    EXPECT_EQ(st->GetStatisticDlg(), nullptr);
    EXPECT_EQ(st->GetPlayPhase(), CStateGameplay::PLAY_LEAVING);
    // A placed row: the partner game is made with the dialog's won byte.
    st->m_nPlayPhase = CStateGameplay::PLAY_END;
    // The first round left the state leaving, so the phase is set back by hand and the same state
    // goes through the results again with only this mark changed.
    st->m_couple.noPlace = 0;
    st->OpenStatisticDlg(0, 0);
    m_fx.Click("ok");
    ASSERT_TRUE(st->GetStatisticDlg()->IsLeaving());
    EXPECT_TRUE(st->StepCoupleResultDialogs());
    EXPECT_EQ(made, 1);
    EXPECT_EQ(st->GetStatisticDlg(), nullptr);
    EXPECT_EQ(m_fx.room->roomMessagesOn, 1);
    GameplayLinks().partnerGame = nullptr;
}

// ---- the couple board --------------------------------------------------------------------------

class GameplayCoupleBoard : public GameplayCouplePlay {
protected:
    // Six seated, teams 1, 1, 2, 2, 3, 3; the room plays in teams (flag `flag`).
    CCoupleProbe* Six(CPkRoom& room, uint8_t flag, int localSeat)
    {
        for (int s = 0; s < 6; ++s)
            room.Player(s).m_roomTeam = uint8_t(1 + s / 2);
        m_fx.room->teamLayout = flag;
        m_fx.room->localSeat = uint8_t(localSeat);
        CCoupleProbe* st = Start();
        // Written on the state too, after the set-up, so the board is ranked by the flag the case
        // asks for.
        st->m_nTeamLayout = flag;
        return st;
    }
    static void Scores(CCoupleProbe* st, std::initializer_list<int32_t> bySeat)
    {
        int s = 0;
        for (int32_t v : bySeat) {
            // Scores are listed by seat but dancers are stored by slot. The range check below
            // skips an empty seat, whose slot is kNone.
            const uint8_t slot = st->m_nSeatToSlot[s++];
            if (slot < 6 && st->m_pDancer[slot])
                st->m_pDancer[slot]->m_nScore = v;
        }
    }
    // For occupied seats only: an empty seat's kNone is no valid index into the board rows.
    static int RowOfSeat(CCoupleProbe* st, int seat) { return st->m_couple.boardRow[st->m_nSeatToSlot[seat]]; }
};

TEST_F(GameplayCoupleBoard, ThreeTeamsBySummedScores)
{
    CPkRoom room(m_fx.cwd.Path(), *m_fx.room, 6, 2, 2);
    CCoupleProbe* st = Six(room, 3, 2);
    Scores(st, {500, 400, 450, 450, 300, 200}); // sums 900, 900, 500
    st->RefreshCoupleScoreBoard();
    std::vector<int> rows;
    for (int s = 0; s < 6; ++s)
        rows.push_back(RowOfSeat(st, s));
    // Each team takes two neighbouring rows, and partners may stand in either order, as seats 2
    // and 3 do with 450 each. Sorting within each pair checks the team's rows and leaves that
    // order open.
    std::sort(rows.begin(), rows.begin() + 2);
    std::sort(rows.begin() + 2, rows.begin() + 4);
    std::sort(rows.begin() + 4, rows.end());
    EXPECT_EQ(rows, (std::vector<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(RowOfSeat(st, 0), 0); // the better partner leads its team's rows
    EXPECT_EQ(LabelText("nick0"), "P0");
    // The local player sits in seat 2 and ties with seat 3, so it may hold row 2 or row 3; the
    // colour expected on row 2 depends on which.
    EXPECT_EQ(dynamic_cast<Ctl2D::CCtlLabel*>(GetCtlByName("nick2"))->GetTextColor(),
              RowOfSeat(st, 2) == 2 ? 0xFFFEFF96u : 0xFFFFAE11u);
    // Rank and count go by teams here, not players: seat 2's team is second of three.
    EXPECT_EQ(LabelText("MyCurRank"), "2");
    EXPECT_EQ(LabelText("PlayerCount"), "3");
}

TEST_F(GameplayCoupleBoard, InputGroupOneRanksAfterGroupZero)
{
    CPkRoom room(m_fx.cwd.Path(), *m_fx.room, 6, 0, 2);
    CCoupleProbe* st = Six(room, 0, 0);
    Scores(st, {100, 900, 200, 200, 300, 50});
    // Group 1 ranks below group 0 whatever the score, so 900 ends in row 5, behind even the 50 of
    // seat 5, and the 300 of seat 4 takes row 0.
    st->m_pDancer[st->m_nSeatToSlot[1]]->m_nTeam2 = 1; // the best score, but input byte 1
    st->RefreshCoupleScoreBoard();
    EXPECT_EQ(RowOfSeat(st, 1), 5);
    EXPECT_EQ(RowOfSeat(st, 4), 0);
    // Equal scores in one group: the lower slot first.
    EXPECT_LT(RowOfSeat(st, 2), RowOfSeat(st, 3));
}

TEST_F(GameplayCoupleBoard, ACoupleGoneFallsBackToTwoTeamsForGood)
{
    CPkRoom room(m_fx.cwd.Path(), *m_fx.room, 6, 0, 2);
    CCoupleProbe* st = Six(room, 3, 0);
    Scores(st, {500, 400, 450, 450, 300, 200});
    Deliver(3007, [](CMsg& m) { m.Write<uint8_t>(4); });
    // The first leave moved this dancer to slot 4, but the message goes by seat, so 5 still names
    // it. Team 3 is now empty.
    Deliver(3007, [](CMsg& m) { m.Write<uint8_t>(5); });
    st->RefreshCoupleScoreBoard();
    EXPECT_EQ(st->m_nTeamLayout, 1);
    // The second refresh shows that the changed layout holds and is not worked out anew to
    // something else.
    st->RefreshCoupleScoreBoard();
    EXPECT_EQ(st->m_nTeamLayout, 1);
    EXPECT_EQ(RowOfSeat(st, 0), 0); // team 1 (900) before team 2 (900 too: the earlier leader)
    // Rows 2 and 3 both give 1, since the partners tie at 450 and either may come first.
    EXPECT_EQ(RowOfSeat(st, 2) / 2, 1);
}

} // namespace gameplaycoupleplay
