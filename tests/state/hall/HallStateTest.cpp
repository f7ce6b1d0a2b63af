// The community hall's life on fakes: entry from the server selection, a room and elsewhere with
// the requests it sends, the arrival flight, Esc by place, leaving (and what it keeps), the
// lobby view's leave flag and the dialogs' follow-ups.
#include "state/hall/HallFixture.h"

#include "data/player/PlayerInfo.h"
#include "dialog/angel/AngelGiftDlg.h"
#include "dialog/angel/CarnieDlg.h"
#include "dialog/angel/WishDlg.h"
#include "system/scene/SceneNode.h"
#include "system/services/DlgNav.h"

namespace halltest {
namespace {

TEST_F(HallFixture, EntryFromServerSelectionAsksInOrderAndFliesIntoTheOverview)
{
    fx->states->SetHallPage(0);
    hall = new CStateCommunityHall;
    hall->SetPreviousState(2);
    fx->Enter(hall);
    const std::vector<uint16_t> expected = {7589, 57009, 2000, 7017, 13020, 12100, 12102, 13031, 13033, 11500, 11512,
                                            2010, 2031, 2071, 7000, 7017, 13041, 2117};
    EXPECT_EQ(SentIds(), expected);
    // 2071: an empty tag (u16 length 0) and the number 0; 7000 {i32 0}; 13041 {u8 1}.
    EXPECT_EQ(Body(2071), (Bytes{0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(Body(7000), (Bytes{0, 0, 0, 0}));
    EXPECT_EQ(Body(13041), (Bytes{1}));
    EXPECT_EQ(Body(57009), (Bytes{0, 0})); // the lobby view's screen asks for the angel values
    for (const CMsg& m : net->m_sent)
        EXPECT_TRUE(m.GetID() == 2071 || m.GetID() == 7000 || m.GetID() == 13041 || m.GetID() == 57009 ||
                    m.GetBodySize() == 0)
            << m.GetID();
    EXPECT_EQ(Destination(), 46);
    EXPECT_EQ(hall->flightState, 1);
    EXPECT_EQ(hall->hallPlace, 8);
    EXPECT_EQ(fx->states->GetHallPlace(), 8);
    EXPECT_EQ(cameras->hallCamera, 1);
    // The flight starts (scene mode 8), its empty camera list ends, the overview follows.
    Frame();
    EXPECT_EQ(hall->flightStarted, 1);
    Frame();
    EXPECT_EQ(hall->hallPlace, -1);
    EXPECT_EQ(fx->states->GetHallPlace(), -1);
    EXPECT_EQ(Destination(), 0);
    EXPECT_EQ(hall->flightState, 2);
    EXPECT_TRUE(Visible("guangyun0"));
}

TEST_F(HallFixture, QueryFlagsLeaveOutTheTaskAndHouseRequests)
{
    fx->players->m_dailyTaskQuery = 0;
    fx->players->m_cohabitQuery = 0;
    hall = new CStateCommunityHall;
    hall->SetPreviousState(3);
    fx->Enter(hall);
    const std::vector<uint16_t> expected = {7589, 57009, 2000, 7017, 13020, 11500, 11512, 2010, 2031, 2071, 2117};
    EXPECT_EQ(SentIds(), expected);
}

TEST_F(HallFixture, EntryFromElsewhereAttachesTheSceneAndStandsInTheOverview)
{
    Enter(3);
    EXPECT_EQ(hall->hallPlace, -1);
    EXPECT_TRUE(scene->GetRoot()->HasChild(Scene()->GetSceneRoot()));
    EXPECT_EQ(hall->flightState, 0);
    Frame();
    EXPECT_EQ(Scene()->hallPhase, 1); // the scene takes clicks
}

TEST_F(HallFixture, EntryCamerasByDestination)
{
    const struct {
        int code, place;
    } cases[] = {{9, 3}, {16, 3}, {48, 3}, {10, 4}, {41, 4}, {11, 5}, {12, 6}, {21, 6}, {13, 2}, {14, 0}, {15, 1}, {0, -1}, {30, -1}};
    for (const auto& c : cases) {
        Enter(3, c.code);
        EXPECT_EQ(hall->hallPlace, c.code == 48 ? 3 : c.place) << c.code;
        hall->LeaveTo(15);
    }
}

TEST_F(HallFixture, EntryFromARoomLandsInTheLobbyViewAndStaysThere)
{
    Enter(6);
    EXPECT_EQ(hall->hallPlace, 4);
    EXPECT_EQ(Destination(), 0);
    EXPECT_EQ(hall->lobbyNotEntered, 0);
    EXPECT_EQ(hall->nextStateId, -1);
    // No hand-over: the lobby view is where the player stays.
    for (int i = 0; i < 3; ++i)
        Frame();
    EndFade();
    Frame();
    EXPECT_EQ(fx->states->GetRequestedStateId(), 0);
    EXPECT_TRUE(scenes.empty());
}

TEST_F(HallFixture, EscDuringAFlightDoesNothing)
{
    Enter(3);
    Frame();
    hall->ClickBuilding(3);
    EXPECT_EQ(Destination(), 4);
    hall->GoBack();
    EXPECT_EQ(Destination(), 4);
    EXPECT_EQ(hall->nextStateId, -1);
}

TEST_F(HallFixture, EscInTheOverviewFliesBackToServerSelectionSending1009First)
{
    Enter(3);
    Frame();
    hall->GoBack();
    EXPECT_EQ(Destination(), 47);
    EXPECT_EQ(hall->nextStateId, 2);
    EXPECT_EQ(Scene()->hallPhase, 8);
    // The flight ends (scene mode 9 -> 5), the arrival asks for state 2 after the fade.
    for (int i = 0; i < 6 && !hall->leaveRequested; ++i)
        Frame();
    ASSERT_TRUE(hall->leaveRequested);
    EndFade();
    net->m_sent.clear();
    Frame();
    ASSERT_FALSE(net->m_sent.empty());
    EXPECT_EQ(net->m_sent.front().GetID(), 1009);
    EXPECT_EQ(fx->states->GetRequestedStateId(), 2);
}

TEST_F(HallFixture, EscInTheLobbyViewClosesOneDialogAPressThenReturns)
{
    FakeDialogs();
    Enter(3);
    hall->EnterLobbyView();
    hall->lobbyLeaveRequested = 0;
    hall->nextStateId = -1;
    hall->OpenDialog(HALL_MAIL);
    hall->OpenDialog(HALL_ROOM_CREATE);
    hall->GoBack();
    EXPECT_TRUE(Fake(HALL_ROOM_CREATE)->closed);
    EXPECT_FALSE(Fake(HALL_MAIL)->closed);
    Frame();
    EXPECT_EQ(hall->GetDialog(HALL_ROOM_CREATE), nullptr);
    hall->GoBack();
    EXPECT_TRUE(Fake(HALL_MAIL)->closed);
    Frame();
    hall->GoBack();
    EXPECT_EQ(Destination(), 10);
    EXPECT_EQ(hall->nextStateId, 0);
}

// Escape pressed in the lobby view with no dialog open is its return: the view closes and the hall
// flies back to the overview, without a notice and without asking for a state; there a second
// Escape is the overview's, the flight back to server selection. (With no dialog over the state's
// screen the UI manager hands Escape to the current state's OnBack; the fixture's hall is not the
// state manager's, so the test calls it.)
TEST_F(HallFixture, EscapeInTheLobbyViewReturnsToTheOverviewWithoutANotice)
{
    FakeDialogs();
    Enter(3);
    Frame();
    hall->EnterLobbyView();
    // The entry's connecting notice closes with the own item list, and the screen takes input again.
    fx->ui->CloseNotice();
    fx->ui->EnableScreen(true);
    Frame(5);
    EndFade();
    Frame();
    ASSERT_EQ(hall->hallPlace, 4);
    ASSERT_EQ(fx->NoticeText(), "");
    hall->OnBack();
    EXPECT_EQ(Destination(), 10);
    // The view's closing effect ends while the hall is still in the view (the fixture's flights
    // end at once, the effect would end after them): its end sets the view's leave flag.
    hall->lobbyLeaveRequested = 1;
    std::string notices;
    for (int i = 0; i < 200 && hall->hallPlace == 4; ++i) {
        Frame();
        if (!fx->NoticeText().empty())
            notices += fx->NoticeText() + ";";
        if (fx->ui->IsFading())
            EndFade();
    }
    Frame(5);
    EXPECT_EQ(notices, "");
    EXPECT_NE(hall->hallPlace, 4);
    EXPECT_EQ(fx->states->GetRequestedStateId(), 0);
    hall->OnBack();
    EXPECT_EQ(Destination(), 47);
    EXPECT_EQ(hall->nextStateId, 2);
}

TEST_F(HallFixture, ALeaveFromTheLobbyViewWaitsForItsOwnFlag)
{
    testsupport::CStandInStates standIns{14};
    Enter(3);
    hall->hallPlace = 4;
    hall->nextStateId = 14;
    hall->leaveRequested = 1;
    Frame();
    EXPECT_EQ(fx->states->GetRequestedStateId(), 0);
    hall->lobbyLeaveRequested = 1;
    Frame();
    EXPECT_EQ(fx->states->GetRequestedStateId(), 14);
}

TEST_F(HallFixture, AForcedLeaveWithoutANextStateAsksForNone)
{
    Enter(3);
    hall->hallPlace = 4;
    hall->lobbyLeaveRequested = 1;
    Frame();
    EXPECT_EQ(fx->states->GetRequestedStateId(), 0);
    EXPECT_EQ(hall->lobbyLeaveRequested, 0);
}

// 我的小屋 leaves for the own house once the fade has ended.
TEST_F(HallFixture, TheHouseButtonLeavesForTheOwnHouse)
{
    Enter(3);
    fx->Click("MyHouse");
    EXPECT_EQ(hall->nextStateId, 15);
    EndFade();
    Frame();
    EXPECT_EQ(fx->states->GetRequestedStateId(), 15);
}

// A way towards a state this client does not make (28, a number without a class): after the fade the hall
// asks once, keeps its background and stays, its leave flags cleared, so that its frames go on
// being drawn.
TEST_F(HallFixture, ALeaveTowardsAStateNotMadeLeavesTheHallAsItWas)
{
    Enter(3);
    hall->LeaveFor(28, true);
    EXPECT_EQ(hall->nextStateId, 28);
    EndFade();
    Frame();
    EXPECT_EQ(fx->states->GetRequestedStateId(), 0);
    EXPECT_EQ(hall->leaveRequested, 0);
    EXPECT_EQ(hall->changeBackground, 0);
    EXPECT_TRUE(scenes.empty());
    Frame();
    EXPECT_EQ(fx->states->GetRequestedStateId(), 0);
    EXPECT_TRUE(scenes.empty());
}

TEST_F(HallFixture, TheSceneStaysAttachedOnlyForServerSelectionAndTheFamilyCentre)
{
    for (int next : {2, 23, 14, 6}) {
        Enter(3);
        ASSERT_TRUE(scene->GetRoot()->HasChild(Scene()->GetSceneRoot()));
        hall->LeaveTo(next);
        EXPECT_EQ(scene->GetRoot()->HasChild(Scene()->GetSceneRoot()), next == 2 || next == 23) << next;
        EXPECT_EQ(Destination(), 0);
    }
}

TEST_F(HallFixture, TheShopButtonLeavesAfterTheFadeWithItsBackground)
{
    testsupport::CStandInStates standIns{14};
    Enter(3);
    fx->Click("shop1");
    EXPECT_EQ(hall->nextStateId, 14);
    Frame();
    EXPECT_EQ(fx->states->GetRequestedStateId(), 0);
    EndFade();
    Frame();
    EXPECT_EQ(fx->states->GetRequestedStateId(), 14);
    EXPECT_EQ(scenes, (std::vector<int>{14}));
}

TEST_F(HallFixture, MissingMakersOpenNothingAndTheBuiltDialogsOpen)
{
    Enter(3);
    EXPECT_EQ(hall->OpenDialog(HALL_MARRIAGE), nullptr);
    EXPECT_EQ(hall->OpenDialog(HALL_MARRIAGE), nullptr);
    EXPECT_NE(dynamic_cast<CCarnieDlg*>(hall->OpenDialog(HALL_PLAY_ZONE)), nullptr);
    EXPECT_NE(dynamic_cast<CWishDlg*>(hall->OpenDialog(HALL_WISH)), nullptr);
}

TEST_F(HallFixture, ThePlayZoneOpensTheDialogItsCodeNames)
{
    FakeDialogs();
    CDlgNav request;
    Enter(3);
    const struct {
        int32_t code;
        uint8_t flag;
        int opens;
    } cases[] = {{1, 1, HALL_ANGEL_GIFT}, {1, 0, HALL_WISH}, {6, 0, HALL_COMPOSE}, {7, 0, HALL_PIECES},
                 {8, 0, HALL_TREASURE_HOUSE}, {9, 0, HALL_RIGHTS_GAME}, {10, 0, HALL_RAINBOW}, {13, 0, HALL_LOVE_TREE}};
    for (const auto& c : cases) {
        for (int slot = 0; slot < HALL_SLOT_COUNT; ++slot)
            hall->SetDialog(slot, nullptr);
        hall->OpenDialog(HALL_PLAY_ZONE);
        request.m_nextCode = c.code;
        request.m_firstEntry = c.flag;
        Fake(HALL_PLAY_ZONE)->Close();
        Frame();
        EXPECT_NE(hall->GetDialog(c.opens), nullptr) << c.code;
        EXPECT_EQ(hall->GetDialog(HALL_PLAY_ZONE), nullptr);
        if (c.flag)
            EXPECT_EQ(request.m_firstEntry, 0);
    }
}

TEST_F(HallFixture, TheWishPoolPassesTheCodeOn)
{
    FakeDialogs();
    CDlgNav request;
    Enter(3);
    const struct {
        int closing;
        int32_t code;
        int opens;
        int32_t after;
    } cases[] = {{HALL_WISH, 3, HALL_ANGEL_GIFT, 0}, {HALL_WISH, 2, HALL_ANGEL, 1},    {HALL_WISH, 4, HALL_WISH_LIST, 1},
                 {HALL_WISH, 5, HALL_WISH_GIFT_LIST, 1}, {HALL_ANGEL, 1, HALL_WISH, 0}, {HALL_ANGEL, 4, HALL_WISH_LIST, 2},
                 {HALL_ANGEL, 5, HALL_WISH_GIFT_LIST, 2}, {HALL_WISH_LIST, 1, HALL_WISH, 0}, {HALL_WISH_GIFT_LIST, 2, HALL_ANGEL, 1},
                 {HALL_ANGEL_GIFT, 0, HALL_WISH, 0}};
    for (const auto& c : cases) {
        for (int slot = 0; slot < HALL_SLOT_COUNT; ++slot)
            hall->SetDialog(slot, nullptr);
        hall->OpenDialog(c.closing);
        request.m_nextCode = c.code;
        Fake(c.closing)->Close();
        Frame();
        EXPECT_NE(hall->GetDialog(c.opens), nullptr) << HallDialogClass(c.closing) << " " << c.code;
        EXPECT_EQ(request.m_nextCode, c.after) << HallDialogClass(c.closing) << " " << c.code;
    }
}

TEST_F(HallFixture, APlayZoneDialogClosingThereReturnsTheCamera)
{
    FakeDialogs();
    CDlgNav request;
    Enter(3);
    hall->hallPlace = 1;
    hall->OpenDialog(HALL_RAINBOW);
    Fake(HALL_RAINBOW)->Close();
    hall->Update();
    EXPECT_EQ(Destination(), 15);
}

TEST_F(HallFixture, FollowUpsOfTheInquiriesAndTheCohabitDialogs)
{
    FakeDialogs();
    Enter(3);
    hall->OpenDialog(HALL_EVENT_INQUIRIES);
    Fake(HALL_EVENT_INQUIRIES)->mailTo = "阿杰";
    Frame();
    EXPECT_EQ(hall->GetDialog(HALL_EVENT_INQUIRIES), nullptr);
    EXPECT_NE(hall->GetDialog(HALL_MAIL), nullptr);

    hall->OpenDialog(HALL_COHABIT_CREATE);
    Fake(HALL_COHABIT_CREATE)->search = true;
    Fake(HALL_COHABIT_CREATE)->Close();
    Frame();
    EXPECT_NE(hall->GetDialog(HALL_ROOMMATE_SEARCH), nullptr);

    hall->OpenDialog(HALL_COHABIT_INVITE);
    Fake(HALL_COHABIT_INVITE)->viewRequest = "小舞";
    made.clear();
    Frame();
    EXPECT_EQ(hall->GetDialog(HALL_COHABIT_INVITE), nullptr);
    EXPECT_EQ(made, (std::vector<std::string>{"CPlayerInformationDlg(小舞)"}));
}

TEST_F(HallFixture, MessagesReachEveryOpenDialogFromTheStart)
{
    FakeDialogs();
    Enter(3);
    hall->OpenDialog(HALL_MAIL);
    hall->OpenDialog(HALL_RAINBOW);
    Deliver(12345, {7, 8});
    EXPECT_EQ(read, (std::vector<std::string>{"CRainbowDlg:12345:7", "CMailDlg:12345:7"}));
}

TEST_F(HallFixture, LeavingDeletesTheDialogsAndUnloadsTheFolders)
{
    FakeDialogs();
    Enter(3);
    hall->OpenDialog(HALL_WISH);
    hall->OpenDialog(HALL_PIECES);
    hall->LeaveTo(14);
    EXPECT_EQ(hall->GetDialog(HALL_WISH), nullptr);
    EXPECT_EQ(hall->GetDialog(HALL_PIECES), nullptr);
}

} // namespace
} // namespace halltest
