// The room's life: construction, Escape over the dialogs, the leave request and the ways out.
#include <gtest/gtest.h>

#include "2DControl/effects/EftBase.h"
#include "data/player/PlayerInfo.h"
#include "dialog/popups/ActiveDegreeDlg.h"
#include "state/StateFactory.h"
#include "state/room/RoomFixture.h"

namespace roomlifetest {
using namespace roomtest;

class RoomLife : public RoomFixture {};

TEST_F(RoomLife, ConstructionResetsItemBytesAndServer7Flags)
{
    struct Row {
        uint16_t lineKind;
        uint8_t server7;
    } rows[] = {{7, 1}, {0, 0}, {8, 0}};
    for (const Row& row : rows) {
        fx->room->lineKind = row.lineKind;
        fx->room->hostAlwaysReady = 7;
        std::fill(std::begin(fx->room->itemBytes), std::end(fx->room->itemBytes), 9);
        Enter();
        EXPECT_EQ(room->IsServer7(), row.server7 != 0) << row.lineKind;
        EXPECT_EQ(fx->room->hostAlwaysReady, row.server7);
        const uint8_t bytes[5] = {0, 0, 255, 255, 255};
        EXPECT_TRUE(std::equal(std::begin(bytes), std::end(bytes), fx->room->itemBytes));
        EXPECT_EQ(room->GetNextState(), -1);
        EXPECT_EQ(room->GetItemRequestPending(), 1u);
        ASSERT_EQ(room->GetLoadingPictures().size(), 1u) << "one loading picture, even without a texture manager";
    }
}

TEST_F(RoomLife, ConstructionDeletesTheReminders)
{
    fx->states->SetDialog(CStateMgr::DLG_OVERLAY, new CActiveDegreeDlg);
    Enter();
    EXPECT_EQ(fx->states->GetDialog(CStateMgr::DLG_OVERLAY), nullptr); // deleted: ASan sees a leak otherwise
}

TEST_F(RoomLife, DestructionMarksTheSessionAndDeletesEveryOpenDialog)
{
    Enter();
    for (int kind = 0; kind < RDLG_COUNT; ++kind)
        Open(ERoomDialog(kind));
    EXPECT_EQ(live.size(), size_t(RDLG_COUNT));
    fx->room->roomOption = fx->room->lastRoomMark = 3;
    delete fx->current;
    fx->current = nullptr;
    EXPECT_TRUE(live.empty());
    EXPECT_EQ(fx->room->roomOption, 255);
    EXPECT_EQ(fx->room->lastRoomMark, 255);
}

// The ring effects stay only for the song state with key style 0 or 6; the house number and the
// dialogs that UnloadPics deletes go in every case.
TEST_F(RoomLife, UnloadKeepsTheRingsOnlyForTheSongInKeyStyles0And6)
{
    struct Row {
        int next;
        uint8_t keyStyle;
        bool kept;
    } rows[] = {{10, 0, true}, {10, 6, true}, {10, 2, false}, {13, 0, false}, {3, 6, false}};
    for (const Row& row : rows) {
        CStateFactory::Register(row.next, [] { return static_cast<IState*>(nullptr); });
        fx->room->keyStyle = row.keyStyle;
        fx->room->SaveModes(); // as the room's answer keeps them
        fx->room->houseId = 9;
        Enter();
        Open(RDLG_BOSS);
        Open(RDLG_EVENT_INQUIRIES);
        Open(RDLG_MAIL);
        fx->room->ringEffect1 = fx->room->ringEffect2 = 4;
        fx->states->ChangeState(row.next);
        fx->states->Update(); // the next state exists: the room unloads
        ASSERT_EQ(fx->states->GetCurrentStateId(), row.next);
        room->UnloadPics();
        EXPECT_EQ(fx->room->ringEffect1 == 4 && fx->room->ringEffect2 == 4, row.kept) << row.next << " " << int(row.keyStyle);
        EXPECT_EQ(fx->room->houseId, -1);
        EXPECT_EQ(room->GetDialog(RDLG_BOSS), nullptr);
        EXPECT_EQ(room->GetDialog(RDLG_EVENT_INQUIRIES), nullptr);
        EXPECT_NE(room->GetDialog(RDLG_MAIL), nullptr) << "the destructor's";
        CStateFactory::ClearRegistered();
    }
}

TEST_F(RoomLife, EscapeClosesOnlyTheFirstOpenDialogInItsOrder)
{
    Enter();
    CTestRoomDlg* mail = Open(RDLG_MAIL);
    CTestRoomDlg* music = Open(RDLG_MUSIC_SELECT);
    CTestRoomDlg* award = Open(RDLG_EXCHANGE_AWARD);
    room->GoBack();
    EXPECT_EQ(music->escapes, 1);
    EXPECT_EQ(mail->escapes, 0);
    EXPECT_EQ(award->escapes, 0);
    EXPECT_EQ(net->m_sent.size(), afterEntry) << "nothing after the entry requests";
}

// The way in leaves the lobby's "entering" notice (modal: it would take Escape) and its fade to
// black: the room's entry closes the one and ends the other, so the screen shows and takes keys.
TEST_F(RoomLife, EntryClosesTheNoticeAndTheFadeOfTheWayIn)
{
    fx->ui->ShowNotice(0, 1, 0, 0);
    fx->ui->SetNoticeText("进入舞台中……");
    fx->ui->StartFadeOut(1000);
    Enter();
    EXPECT_EQ(fx->NoticeKind(), -1);
    EXPECT_FALSE(fx->ui->IsFading());
    EXPECT_NE(fx->ui->GetTopModalLayer(), 7) << "no notice takes the keys";
}

TEST_F(RoomLife, EscapeWithoutDialogsAsksToLeave)
{
    MakeOwn();
    Enter();
    Open(RDLG_ANGEL_ENTRY); // not one that Escape closes
    room->GoBack();
    ASSERT_EQ(SentIds(afterEntry), std::vector<uint16_t>{3005});
    EXPECT_EQ(net->m_sent.back().GetBodySize(), 0u);
    EXPECT_EQ(fx->NoticeKind(), 0);
    EXPECT_EQ(fx->NoticeText(), "退回大厅……");
}

TEST_F(RoomLife, LeaveRequestIsRefusedSilently)
{
    struct Row {
        uint16_t lineKind;
        uint8_t ready, local, hostSeen;
        bool sent;
    } rows[] = {
        {7, 0, 0, 0, false}, // server-7 rooms cannot be left
        {0, 1, 1, 0, false}, // a ready player who is not the host
        {0, 1, 0, 0, true},  // the ready host
        {0, 0, 1, 0, true},
    };
    CPlayerInfo* own = MakeOwn();
    for (const Row& row : rows) {
        net->m_sent.clear();
        fx->room->lineKind = row.lineKind;
        fx->room->localSeat = row.local;
        own->m_roomReady = row.ready;
        Enter();
        room->SetHostSeatSeen(row.hostSeen);
        room->GoBack();
        EXPECT_EQ(CountSent(3005), row.sent ? 1u : 0u) << row.lineKind << " " << int(row.ready) << " " << int(row.local);
    }
}

// The answer 3006: the hall, or the match lobby in a server-7 room. On a screen without the leave animation the room leaves once the
// fade is over.
TEST_F(RoomLife, LeaveAnswerLeadsOutOnceTheFadeEnds)
{
    struct Row {
        uint16_t lineKind;
        const char* notice;
    } rows[] = {{0, ""}, {7, "因双方人数不均等，无法开局"}};
    for (const Row& row : rows) {
        fx->room->lineKind = row.lineKind;
        fx->room->selectionStateValues[0] = 5;
        scenes.clear();
        // A request of the log-in marks the start: the room's own request must replace it.
        fx->states->ChangeState(CStateMgr::kStateLogin);
        Enter();
        DropLeaveAnimation();
        Frame();
        CTestRoomDlg* options = Open(RDLG_OPTION);
        (void)options;
        CMsg ack(3006);
        ack.Write(int32_t(0)).Write(uint8_t(0));
        Deliver(ack);
        EXPECT_EQ(fx->room->selectionStateValues[0], 0);
        const int next = row.lineKind == 7 ? CStateMgr::kStateMatchLobby : CStateMgr::kStateCommunityHall;
        EXPECT_EQ(room->GetNextState(), next);
        EXPECT_TRUE(room->GetChangeBackground());
        EXPECT_TRUE(room->IsLeavePending());
        EXPECT_EQ(LastEffect(), 230);
        EXPECT_EQ(fx->NoticeText(), row.notice);
        ASSERT_TRUE(fx->ui->IsFading());
        Frame(); // the fade runs: the room waits
        EXPECT_EQ(fx->states->GetRequestedStateId(), CStateMgr::kStateLogin);
        EXPECT_NE(Live("option"), nullptr);
        fx->clock->now += 1001;
        fx->ui->RenderFade();
        ASSERT_TRUE(fx->ui->IsFadeDone());
        Frame();
        EXPECT_EQ(Live("option"), nullptr) << "the leave step deletes the dialogs";
        EXPECT_EQ(scenes, std::vector<int>{next});
        EXPECT_EQ(fx->states->GetRequestedStateId(), next);
        EXPECT_FALSE(room->IsLeavePending());
    }
}

TEST_F(RoomLife, LeaveWithoutAFadeChangesStateInTheSameFrame)
{
    Enter();
    DropLeaveAnimation();
    Frame();
    Deliver(CMsg(3010));
    fx->ui->StopFade(); // no fade runs
    fx->states->ChangeState(CStateMgr::kStateLogin);
    Frame();
    EXPECT_EQ(fx->states->GetRequestedStateId(), 16);
    EXPECT_EQ(scenes, std::vector<int>{16});
}

TEST_F(RoomLife, RefusedLeaveAnswerOnlyClosesTheNotice)
{
    Enter();
    room->GoBack();
    ASSERT_EQ(fx->NoticeKind(), 0);
    CMsg ack(3006);
    ack.Write(int32_t(-1));
    Deliver(ack);
    EXPECT_EQ(fx->NoticeKind(), -1);
    EXPECT_EQ(room->GetNextState(), -1);
    EXPECT_FALSE(room->IsLeavePending());
}

TEST_F(RoomLife, KickLeadsToTheHallOrTheLobby)
{
    Enter();
    DropLeaveAnimation();
    Deliver(CMsg(3010));
    EXPECT_EQ(room->GetNextState(), CStateMgr::kStateCommunityHall);
    EXPECT_TRUE(room->IsLeavePending());
    EXPECT_EQ(LastEffect(), -1) << "no leave sound without the leave animation";
    EXPECT_TRUE(fx->ui->IsFading());
}

// With the screen's leave animation, its end sets leave pending and the room goes once the fade
// is over; with the interface hidden (nobody sees the animation) leave pending is set at once.
TEST_F(RoomLife, LeaveAnimationEndSetsLeavePending)
{
    Enter();
    Frame();
    Deliver(CMsg(3010));
    EXPECT_FALSE(room->IsLeavePending());
    Ctl2D::CEftBase* leave = fx->ui->FindEffect("tranwin12");
    ASSERT_NE(leave, nullptr);
    EXPECT_TRUE(leave->IsRunning());
    EXPECT_EQ(LastEffect(), 230);
    RunScreen(2000, [&] { return room->IsLeavePending(); });
    EXPECT_TRUE(room->IsLeavePending()) << "the animation ended";
    fx->ui->RenderFade();
    RunScreen(2000, [&] { fx->ui->RenderFade(); return fx->ui->IsFadeDone(); });
    Frame();
    EXPECT_EQ(fx->states->GetRequestedStateId(), 16);

    Enter();
    fx->Ctl("uidisplay")->SetVisible(true);
    Deliver(CMsg(3010));
    EXPECT_TRUE(room->IsLeavePending()) << "the interface is hidden: nobody sees the animation";
}

TEST_F(RoomLife, FadeEndFinishesALeaveWhoseAnimationNeverEnds)
{
    Enter();
    Frame();
    Deliver(CMsg(3010));
    Ctl2D::CEftBase* leave = fx->ui->FindEffect("tranwin12");
    ASSERT_NE(leave, nullptr);
    leave->Reset(); // stopped without counting its pass: its end never comes
    EXPECT_FALSE(room->IsLeavePending());
    RunScreen(2000, [&] { fx->ui->RenderFade(); return fx->ui->IsFadeDone(); });
    Frame();
    EXPECT_EQ(fx->states->GetRequestedStateId(), 16);
}

} // namespace roomlifetest
