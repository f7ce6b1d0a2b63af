// The room's dialogs per frame: running and retiring, the follow-ups between dialogs, the mail
// poll, the activity reminders' requests and the waiting pet adventure result.
#include <gtest/gtest.h>

#include "2DControl/buttons/CtlButton.h"
#include "dialog/angel/CarnieDlg.h"
#include "dialog/popups/ActiveDegreeDlg.h"
#include "dialog/popups/EventInquiresDlg.h"
#include "state/room/RoomFixture.h"
#include "support/starter/PlayZoneStarter.h"

namespace roomdialogstest {
using namespace roomtest;

// Plays out what a dialog leaves behind when it closes and checks how the room answers. The
// recorders opened through the fixture carry the fields the room reads on closing, such as closed,
// split or mailTo, and followUp holds the number that picks the next dialog. Results show in two
// places: GetDialog tells whether a kind's slot is filled, and live lists the recorders that still
// exist. The outcome takes effect inside Frame, so the order is enter, open, set the outcome, run
// a frame, check.
class RoomDialogs : public RoomFixture {};

TEST_F(RoomDialogs, ClosedDialogsAreRetiredAfterTheirRun)
{
    Enter();
    CTestRoomDlg* vip = Open(RDLG_VIP);
    Frame();
    EXPECT_EQ(vip->runs, 1);
    vip->closed = true;
    // The recorder is gone after this frame, so vip must not be read any more; the checks ask the
    // slot and the live list instead.
    Frame();
    EXPECT_EQ(room->GetDialog(RDLG_VIP), nullptr);
    EXPECT_EQ(Live("CVipSystemDlg"), nullptr);
}

TEST_F(RoomDialogs, ASecondDialogOfAnOpenKindIsDropped)
{
    Enter();
    CTestRoomDlg* first = Open(RDLG_CHEER);
    // A kind has a single slot: while it is filled, Create returns false and the dialog already in
    // it stays.
    EXPECT_FALSE(room->Create(RDLG_CHEER));
    EXPECT_EQ(room->GetDialog(RDLG_CHEER), first);
    EXPECT_EQ(live.size(), 1u) << "the second was deleted, nothing leaks";
}

TEST_F(RoomDialogs, MissingMakerLogsAndOpensNothing)
{
    Enter();
    RoomLinks().dialogs.plain[RDLG_INVITE] = nullptr;
    // An empty entry in the maker table is a plain refusal: Create returns false and the slot
    // stays empty.
    EXPECT_FALSE(room->Create(RDLG_INVITE));
    EXPECT_EQ(room->GetDialog(RDLG_INVITE), nullptr);
}

TEST_F(RoomDialogs, KindsWithAClassInThisClientNeedNoMaker)
{
    Enter();
    // Without these makers no recorder can stand in, so a kind that still opens comes from the
    // client's own class. The empty live list at the end confirms it.
    for (ERoomDialog kind : {RDLG_EVENT_INQUIRIES, RDLG_ANGEL_ENTRY, RDLG_ANGEL_GIFT, RDLG_WISH, RDLG_ANGEL})
        RoomLinks().dialogs.plain[kind] = nullptr;
    EXPECT_TRUE(room->Create(RDLG_EVENT_INQUIRIES));
    EXPECT_NE(dynamic_cast<CEventInquiresDlg*>(room->GetDialog(RDLG_EVENT_INQUIRIES)), nullptr);
    EXPECT_TRUE(room->Create(RDLG_ANGEL_ENTRY));
    EXPECT_NE(dynamic_cast<CCarnieDlg*>(room->GetDialog(RDLG_ANGEL_ENTRY)), nullptr);
    EXPECT_TRUE(room->Create(RDLG_WISH));
    EXPECT_TRUE(live.empty());
}

TEST_F(RoomDialogs, RefineClosingOpensComposeAndComposeOpensNothing)
{
    Enter();
    Open(RDLG_REFINE)->closed = true;
    // The compose dialog comes up in the same frame that retires the refine dialog, so a single
    // frame is enough to find it.
    Frame();
    CTestRoomDlg* compose = dynamic_cast<CTestRoomDlg*>(room->GetDialog(RDLG_COMPOSE));
    ASSERT_NE(compose, nullptr);
    compose->closed = true;
    Frame();
    EXPECT_TRUE(live.empty());
}

TEST_F(RoomDialogs, MailPollEveryFiveMinutesWhileClosed)
{
    Enter();
    ASSERT_EQ(CountSent(6000), 1u) << "the entry's";
    Frame();
    EXPECT_EQ(CountSent(6000), 1u);
    // One millisecond past five minutes (5 * 60 * 1000 = 300000), so the test does not settle
    // whether a poll is due at exactly 300000.
    fx->clock->now += 300001;
    Frame();
    ASSERT_EQ(CountSent(6000), 2u);
    const CMsg& poll = net->m_sent.back();
    ASSERT_EQ(poll.GetBodySize(), 1u);
    EXPECT_EQ(poll.GetBody()[0], 0);
    CTestRoomDlg* mail = Open(RDLG_MAIL);
    fx->clock->now += 300001;
    Frame();
    EXPECT_EQ(CountSent(6000), 2u) << "not while the mail dialog is open";
    EXPECT_EQ(mail->runs, 1);
    // The clock is not moved again: the interval that ran out while the mail dialog was open is
    // still due, and the poll goes out as soon as the mode allows it.
    fx->room->specialMode = 3;
    Frame();
    EXPECT_EQ(CountSent(6000), 3u) << "special mode 3 polls anyway";
    EXPECT_EQ(mail->runs, 1) << "and does not run the open dialog";
}

TEST_F(RoomDialogs, ClosingMailWithUnreadShowsTheFlashingButton)
{
    CMailHeader read{}, unread{};
    read.id = 1;
    read.read = 1;
    unread.id = 2;
    unread.read = 0;
    mail.Add(read);
    mail.Add(unread);
    Enter();
    auto* plain = dynamic_cast<Ctl2D::CCtlButton*>(fx->Ctl("NotesButton"));
    auto* flash = dynamic_cast<Ctl2D::CCtlButton*>(fx->Ctl("NotesButtonFlash"));
    ASSERT_TRUE(plain && flash) << "the screen's buttons";
    // The box already holds an unread mail at this point; the switch to the flashing button shows
    // after the frame that retires the mail dialog.
    EXPECT_FALSE(flash->IsVisible()) << "until there is unread mail";
    Open(RDLG_MAIL)->closed = true;
    Frame();
    EXPECT_TRUE(room->HasUnreadMail());
    EXPECT_TRUE(flash->IsVisible());
    // The two buttons trade places in both respects, visibility and m_disabled, so the hidden one
    // is disabled as well.
    EXPECT_EQ(flash->m_disabled, 0);
    EXPECT_FALSE(plain->IsVisible());
    EXPECT_EQ(plain->m_disabled, 1);
}

TEST_F(RoomDialogs, WardrobeSplitAndBack)
{
    Enter();
    CTestRoomDlg* wardrobe = Open(RDLG_WARDROBE);
    wardrobe->split = true;
    wardrobe->closed = true;
    Frame();
    CTestRoomDlg* split = Live("CAvtDepartDlg");
    ASSERT_NE(split, nullptr);
    EXPECT_EQ(split->args, "7/2");
    // The split dialog takes the wardrobe's place instead of lying over it, so the way back has to
    // make a new wardrobe; the pointer from the first one is stale by now.
    EXPECT_EQ(room->GetDialog(RDLG_WARDROBE), nullptr);
    split->closed = true;
    Frame();
    EXPECT_EQ(Live("CAvtDepartDlg"), nullptr);
    EXPECT_NE(room->GetDialog(RDLG_WARDROBE), nullptr) << "the wardrobe opens again";
}

TEST_F(RoomDialogs, PlayerInformationFollowUps)
{
    // Three rows go by the number, the mailTo and house rows work with number 0, and row 14 has
    // the number and the compose flag act in one frame, which opens two dialogs. Number 5 is one
    // this dialog does not act on.
    struct Row {
        int32_t number;
        const char* mailTo;
        const char* house;
        bool compose;
        std::vector<std::string> open;
    } rows[] = {
        {11, "", "", false, {"CCertificateDlg"}},
        {12, "", "", false, {"CBangleSystemShowDlg"}},
        {14, "", "", true, {"CVipSystemDlg", "CRefineExDlg"}},
        {0, "ann", "", false, {"mail"}},
        {0, "", "garden", false, {"CMyCohabitHouseInfoDlg"}},
        {5, "", "", false, {}},
    };
    for (const Row& row : rows) {
        Enter();
        followUp.m_nextCode = row.number;
        CTestRoomDlg* info = Open(RDLG_PLAYER_INFO);
        info->mailTo = row.mailTo;
        info->house = row.house;
        info->compose = row.compose;
        info->closed = true;
        Frame();
        EXPECT_EQ(room->GetDialog(RDLG_PLAYER_INFO), nullptr);
        std::vector<std::string> open;
        for (CTestRoomDlg* d : live)
            open.push_back(d->kind);
        // Both lists are sorted because the order in which two dialogs open in one frame is not
        // part of the check.
        std::sort(open.begin(), open.end());
        std::vector<std::string> expected = row.open;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(open, expected) << row.number;
        // A number that was acted on is reset to 0; the unhandled 5 is left as it was.
        EXPECT_EQ(followUp.m_nextCode, row.number == 5 ? 5 : 0);
        if (CTestRoomDlg* m = Live("mail"))
            EXPECT_EQ(m->recipient, "ann");
        if (CTestRoomDlg* h = Live("CMyCohabitHouseInfoDlg"))
            EXPECT_EQ(h->args, "garden");
    }
}

TEST_F(RoomDialogs, PlayerInformationOpensHalfASecondAfterASeatClick)
{
    Enter();
    CPlayerInfo p;
    std::snprintf(p.m_name, sizeof p.m_name, "kim");
    p.m_gender = 0;
    fx->room->seatPlayers[4] = &p;
    room->ClickSeat(4, fx->clock->now);
    // The limit is inclusive: at 499 ms after the click nothing opens, at 500 ms the dialog does.
    fx->clock->now += 499;
    Frame();
    EXPECT_EQ(Live("player"), nullptr);
    fx->clock->now += 1;
    Frame();
    ASSERT_NE(Live("player"), nullptr);
    EXPECT_EQ(Live("player")->args, "kim/0");
    // The seat only points at p, which dies with this test, so the pointer is taken out before the
    // fixture is torn down.
    fx->room->seatPlayers[4] = nullptr;
}

// The angel chain by the follow-up number (and flag) the closing dialog leaves.
TEST_F(RoomDialogs, AngelChain)
{
    // The same number means different things by the dialog that closes, and the number left behind
    // can serve as the way back. For example, the wish dialog closing with 4 opens the wish list
    // and leaves 1, and the list closing with 1 returns to the wish dialog. Reached from the angel
    // dialog the list gets 2 instead, and closing with 2 returns there. Numbers without a
    // follow-up, 15 after the entry and 3 after the gift list, open nothing and stay.
    struct Row {
        ERoomDialog closing;
        int32_t number;
        uint8_t flag;
        ERoomDialog next; // RDLG_COUNT: none
        int32_t numberAfter;
        uint8_t flagAfter;
    } rows[] = {
        {RDLG_ANGEL_ENTRY, 1, 1, RDLG_ANGEL_GIFT, 1, 0},
        {RDLG_ANGEL_ENTRY, 1, 0, RDLG_WISH, 1, 0},
        {RDLG_ANGEL_ENTRY, 6, 0, RDLG_COMPOSE, 6, 0},
        {RDLG_ANGEL_ENTRY, 7, 0, RDLG_PIECES, 7, 0},
        {RDLG_ANGEL_ENTRY, 13, 0, RDLG_LOVE_TREE, 13, 0},
        {RDLG_ANGEL_ENTRY, 14, 0, RDLG_VIP, 14, 0},
        {RDLG_ANGEL_ENTRY, 15, 0, RDLG_COUNT, 15, 0},
        {RDLG_ANGEL_GIFT, 9, 0, RDLG_WISH, 9, 0},
        {RDLG_WISH, 3, 0, RDLG_ANGEL_GIFT, 0, 0},
        {RDLG_WISH, 2, 0, RDLG_ANGEL, 1, 0},
        {RDLG_WISH, 4, 0, RDLG_WISH_LIST, 1, 0},
        {RDLG_WISH, 5, 0, RDLG_WISH_GIFT_LIST, 1, 0},
        {RDLG_ANGEL, 1, 0, RDLG_WISH, 0, 0},
        {RDLG_ANGEL, 4, 0, RDLG_WISH_LIST, 2, 0},
        {RDLG_ANGEL, 5, 0, RDLG_WISH_GIFT_LIST, 2, 0},
        {RDLG_WISH_LIST, 1, 0, RDLG_WISH, 0, 0},
        {RDLG_WISH_LIST, 2, 0, RDLG_ANGEL, 1, 0},
        {RDLG_WISH_GIFT_LIST, 1, 0, RDLG_WISH, 0, 0},
        {RDLG_WISH_GIFT_LIST, 2, 0, RDLG_ANGEL, 1, 0},
        {RDLG_WISH_GIFT_LIST, 3, 0, RDLG_COUNT, 3, 0},
    };
    for (const Row& row : rows) {
        Enter();
        IUIDialog* closing = Make("closing");
        ASSERT_TRUE(room->Open(row.closing, closing));
        static_cast<CTestRoomDlg*>(closing)->closed = true;
        followUp.m_nextCode = row.number;
        followUp.m_firstEntry = row.flag;
        Frame();
        // Only the address is compared, since the closed dialog may no longer exist.
        EXPECT_EQ(room->GetDialog(row.closing) == closing, false);
        // Sweeping all kinds also catches a dialog opened besides the expected one. RDLG_COUNT
        // equals no kind in the loop, so those rows expect every slot to be empty.
        for (int kind = 0; kind < RDLG_COUNT; ++kind)
            EXPECT_EQ(room->GetDialog(ERoomDialog(kind)) != nullptr, kind == row.next)
                << "closing " << row.closing << " number " << row.number << " kind " << kind;
        EXPECT_EQ(followUp.m_nextCode, row.numberAfter) << row.closing << " " << row.number;
        EXPECT_EQ(followUp.m_firstEntry, row.flagAfter);
    }
}

// The hub's star agency entry in the room: nothing while the room cannot be left (a server-7
// room), the ready notice for a ready player who is not the owner; otherwise the room has no way
// out to the agency yet, so it is not left (no 3005) and the player is told so.
TEST_F(RoomDialogs, TheHubsStarAgencyEntryAsksTheRoomFirst)
{
    // The first two rows differ in lineKind alone, which shows that the room that cannot be left
    // is silent even for a ready player. In the third row localSeat equals hostSeat, so being
    // ready does not hold the owner back.
    struct Row {
        uint16_t lineKind;
        uint8_t ready, localSeat, hostSeat;
        const char* notice;
    } rows[] = {
        {7, 1, 1, 0, ""},
        {0, 1, 1, 0, CCarnieDlg::kReadyText},
        {0, 1, 0, 0, CStateMgr::kNotOpenText},
        {0, 0, 1, 0, CStateMgr::kNotOpenText},
    };
    RoomLinks().dialogs.plain[RDLG_ANGEL_ENTRY] = nullptr; // the hub itself, not a recorder
    testsupport::WritePlayZoneFiles(fx->cwd.Path());
    CPlayerInfo* own = MakeOwn();
    for (const Row& row : rows) {
        fx->room->lineKind = row.lineKind;
        fx->room->localSeat = row.localSeat;
        fx->room->hostSeat = row.hostSeat;
        Enter();
        // Fetched again after each entry, so that the ready flag is set on the record the player
        // manager holds now.
        own = fx->players->GetOwnInfo();
        ASSERT_NE(own, nullptr);
        own->m_roomReady = row.ready;
        ASSERT_TRUE(room->Create(RDLG_ANGEL_ENTRY));
        Frame(); // the hub builds its screen in its first run
        ASSERT_NE(fx->Ctl("SuperStarCheck"), nullptr);
        // Clears a notice left from the entry or the row before, so an empty text after the click
        // means that the click raised none.
        fx->ui->CloseNotice();
        const size_t before = net->m_sent.size();
        const int nextState = room->GetNextState();
        fx->Click("SuperStarCheck");
        EXPECT_EQ(fx->NoticeText(), row.notice) << row.lineKind << " " << int(row.localSeat);
        EXPECT_EQ(net->m_sent.size(), before) << "nothing is sent: the room is not left";
        EXPECT_NE(room->GetDialog(RDLG_ANGEL_ENTRY), nullptr) << "the hub stays";
        EXPECT_EQ(room->GetNextState(), nextState) << "no way out to the star agency";
    }
}

TEST_F(RoomDialogs, OnlyTheFirstActivityRequestIsTakenUp)
{
    Enter();
    auto* activity = new CActiveDegreeDlg;
    fx->states->SetDialog(CStateMgr::DLG_OVERLAY, activity);
    // The room's own order decides, not the index: 5 wins over 3. The wardrobe request is lost
    // with the activity dialog that held it.
    activity->m_requests[3] = 1; // wardrobe
    activity->m_requests[5] = 1; // pet information, first in the room's order
    Frame();
    EXPECT_NE(Live("pet"), nullptr);
    EXPECT_EQ(room->GetDialog(RDLG_WARDROBE), nullptr);
    EXPECT_EQ(fx->states->GetDialog(CStateMgr::DLG_OVERLAY), nullptr) << "marked closed and deleted in the same frame";
}

TEST_F(RoomDialogs, ActivityRequestsInTheirOrder)
{
    struct Row {
        int flag;
        const char* opened;
    } rows[] = {{4, "items"}, {5, "pet"}, {7, "CRefineExDlg"}, {3, "CHouseCabinetDlg"}};
    for (const Row& row : rows) {
        Enter();
        auto* activity = new CActiveDegreeDlg;
        fx->states->SetDialog(CStateMgr::DLG_OVERLAY, activity);
        activity->m_requests[row.flag] = 1;
        Frame();
        EXPECT_NE(Live(row.opened), nullptr) << row.flag;
    }
    Enter();
    auto* activity = new CActiveDegreeDlg;
    fx->states->SetDialog(CStateMgr::DLG_OVERLAY, activity);
    activity->m_requests[2] = 1;
    Frame();
    // Checked by its slot, because this kind can be filled by a class of the client that the live
    // list does not record.
    EXPECT_NE(room->GetDialog(RDLG_EVENT_INQUIRIES), nullptr);
}

TEST_F(RoomDialogs, PendingAdventureResultWaitsForTheOptions)
{
    Enter();
    CTestRoomDlg* options = Open(RDLG_OPTION);
    const int32_t values[6] = {2, 11, 12, 13, 14, 15};
    room->SetPendingRisk(values);
    Frame();
    EXPECT_EQ(Live("risk"), nullptr);
    options->closed = true;
    Frame(); // retired in step 38, after the result's step 21
    EXPECT_EQ(Live("risk"), nullptr);
    // The options' slot has been empty since the end of the last frame, so the result's step now
    // finds the way free. Opening the result also clears the pending values.
    Frame();
    ASSERT_NE(Live("risk"), nullptr);
    EXPECT_EQ(Live("risk")->args, "2,11,12,13,14,15");
    EXPECT_FALSE(room->HasPendingRisk());
}

} // namespace roomdialogstest
