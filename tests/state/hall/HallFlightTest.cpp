// The hall's flights and view on fakes: the flight table, what each flight starts and where it
// arrives, the hall-first routing, the place actions, glows and tips, picking rules, the pop
// menus, building buttons, family items and task givers.
#include "state/hall/HallFixture.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include "data/player/AngelBadgeMgr.h"
#include "data/player/FamilyData.h"
#include "data/player/PlayerInfo.h"
#include "data/room/RoomSession.h"
#include "state/hall/HallFlights.h"
#include "system/scene/Camera.h"
#include "support/StandInStates.h"
#include "support/files/ArchiveWriter.h"
#include "support/files/FamilyGoodsWriter.h"
#include "support/starter/HallStarter.h"

namespace halltest {
namespace {

// Each row of the flight table is looked up in the map by its code. `at` throws on a code the map
// lacks, so a flight added to the table without an entry here fails the test.
TEST(HallFlightTable, EveryCodeHasItsCameraOnce)
{
    // Code -> camera scene number, as the flights are listed.
    const std::map<int, int> cameras = {
        {1, 89},   {2, 91},   {3, 87},   {4, 79},   {5, 81},   {6, 83},   {7, 85},   {9, 80},   {10, 82},  {11, 84},
        {12, 86},  {13, 88},  {14, 90},  {15, 92},  {16, 95},  {17, 93},  {18, 94},  {19, 96},  {20, 97},  {21, 108},
        {22, 109}, {23, 110}, {24, 111}, {25, 112}, {26, 118}, {27, 122}, {28, 120}, {29, 119}, {30, 121}, {31, 103},
        {32, 105}, {33, 106}, {34, 104}, {35, 107}, {36, 113}, {37, 116}, {38, 115}, {39, 114}, {40, 117}, {41, 98},
        {42, 100}, {43, 99},  {44, 102}, {45, 101}, {46, 124}, {47, 123},
    };
    ASSERT_EQ(hallflight::Count(), 46u);
    std::set<int> seen;
    for (size_t i = 0; i < hallflight::Count(); ++i) {
        const hallflight::SFlight& f = hallflight::At(i);
        EXPECT_EQ(cameras.at(f.code), f.camera) << f.code;
        seen.insert(f.camera);
    }
    // 46 different cameras with 79 lowest and 124 highest leave no gap, as 124 - 79 + 1 = 46. A
    // camera used twice would make the set smaller.
    EXPECT_EQ(seen.size(), 46u);
    EXPECT_EQ(*seen.begin(), 79);
    EXPECT_EQ(*seen.rbegin(), 124);
    // 8 is the hole inside the code range 1 to 47, and 48 is the first code past its end. Both
    // give a null pointer, so a caller has to test the result of Find.
    EXPECT_EQ(hallflight::Find(8), nullptr);
    EXPECT_EQ(hallflight::Find(48), nullptr);
}

// StartFlight runs once per row on the same hall. Every watched field first gets a known value, so
// "unchanged" in a row can be told from a value the flight wrote.
TEST_F(HallFixture, WhatEachFlightStarts)
{
    Enter(3);
    const struct {
        int code;
        int mode;         // scene mode after the start (-1 unchanged)
        int arrivalFade;  // arrivalFadePending
        int exitFade;     // lobbyExitFadePending
        int place;        // hall place after the start (-1 unchanged)
    } cases[] = {{5, -1, 1, 0, -1}, {9, 8, 0, 0, -1}, {10, -1, 0, 1, -1}, {19, -1, 0, 0, 0}, {36, 2, 0, 0, -1},
                 {39, 2, 1, 0, -1}, {45, -1, 0, 1, 0}, {46, 8, 0, 0, -1}, {1, -1, 0, 0, -1}};
    for (const auto& c : cases) {
        // Cleared for each row because flags outlive a flight: code 5 leaves arrivalFadePending at
        // 1, which would otherwise show up in the row of code 9, where 0 is expected.
        hall->arrivalFadePending = hall->lobbyExitFadePending = 0;
        hall->hallPlace = 7; // a value no flight sets
        Scene()->hallPhase = 42;
        hall->flightStarted = 0;
        hall->flightState = 0;
        fx->states->SetHallPage(c.code);
        hall->StartFlight();
        EXPECT_EQ(hall->flightState, 1) << c.code;
        EXPECT_EQ(Scene()->hallPhase, c.mode < 0 ? 42 : c.mode) << c.code;
        EXPECT_EQ(hall->arrivalFadePending, c.arrivalFade) << c.code;
        EXPECT_EQ(hall->lobbyExitFadePending, c.exitFade) << c.code;
        EXPECT_EQ(hall->hallPlace, c.place < 0 ? 7 : c.place) << c.code;
    }
    // Code 8 and codes above 124 start nothing.
    for (int code : {8, 125, 1000}) {
        // flightState has to stay 0 through CheckFlightEnd as well, so a code without a flight is
        // not taken for one in progress on the next check.
        hall->flightState = 0;
        hall->flightStarted = 0;
        fx->states->SetHallPage(code);
        hall->StartFlight();
        hall->CheckFlightEnd();
        EXPECT_EQ(hall->flightState, 0) << code;
    }
}

// OnArrival is called directly with the code set as hall page, so no camera has to play. -99 is
// both the value written before the call and the expected value in rows where the arrival leaves
// the place alone.
TEST_F(HallFixture, WhereEachFlightArrives)
{
    testsupport::CStandInStates standIns{23, 26};
    FakeDialogs();
    const struct {
        int code;
        int place;            // -99 unchanged
        int next;             // nextStateId afterwards
        const char* dialog;   // a dialog made ("" none)
    } cases[] = {
        {1, 0, -1, "CPlutocratSystemDlg"}, {19, -99, -1, "CPlutocratSystemDlg"}, {2, 1, -1, "CCarnieDlg"},
        {3, 2, -1, ""},                    {25, 2, -1, ""},                        {4, 3, -1, ""},
        {41, 3, -1, ""},                   {5, 4, -1, ""},                         {34, 4, -1, ""},
        {6, 5, 23, ""},                    {38, -99, 23, ""},                      {7, 6, -1, ""},
        {42, 6, -1, ""},                   {47, -99, 2, ""},                       {8, -99, 2, ""},
        {28, -99, -1, ""},
    };
    for (const auto& c : cases) {
        // The hall is entered anew for each row and left again at its end, so that a dialog or a
        // nextStateId from one arrival cannot pass for the result of the next.
        Enter(3);
        made.clear();
        hall->hallPlace = -99;
        fx->states->SetHallPage(c.code);
        hall->OnArrival();
        EXPECT_EQ(hall->hallPlace, c.place) << c.code;
        EXPECT_EQ(hall->nextStateId, c.next) << c.code;
        // Comparing the whole list also catches a second dialog, or one made in a row that expects
        // none.
        EXPECT_EQ(made, std::string(c.dialog).empty() ? std::vector<std::string>{} : std::vector<std::string>{c.dialog})
            << c.code;
        if (c.code == 3)
            EXPECT_EQ(SentIds(), (std::vector<uint16_t>{2000}));
        // Code 8 has no row in the flight table, yet the arrival handles it: like code 47 it leads
        // to state 2, and it tells the player so.
        if (c.code == 8)
            EXPECT_EQ(fx->NoticeText(), "退回服务器选择界面……");
        hall->LeaveTo(15);
    }
}

// A flight begun in the state before (the own house's places menu) hides the hall-button bar as
// a flight begun in the hall does, and so does the way back from a room into the lobby view; an
// entry into the overview keeps the bar.
TEST_F(HallFixture, AFlightContinuedFromTheStateBeforeHidesTheButtonBar)
{
    // The second argument of Enter is the flight code still pending from the state before. The
    // running effect is what hides the bar.
    for (const int code : {17, 22, 34}) {
        Enter(CStateCommunityHall::kStateMyHouse, code);
        ASSERT_NE(CStateCommunityHall::Effect("tranhallwin0_1"), nullptr);
        EXPECT_TRUE(CStateCommunityHall::Effect("tranhallwin0_1")->IsRunning()) << code;
        hall->LeaveTo(15);
    }
    // Same previous state but no pending flight: the bar stays, so it is the code and not the
    // house state that hides it.
    Enter(CStateCommunityHall::kStateMyHouse, 0);
    EXPECT_FALSE(CStateCommunityHall::Effect("tranhallwin0_1")->IsRunning());
    hall->LeaveTo(15);
    // Back from a room the player lands in the lobby view, without the bar.
    Enter(CStateCommunityHall::kStateRoom, 0);
    EXPECT_EQ(hall->hallPlace, 4);
    EXPECT_TRUE(CStateCommunityHall::Effect("tranhallwin0_1")->IsRunning());
}

// With hall-first set, a state change is parked as the deferred state while the flight plays. The
// arrival moves it into nextStateId, asks to leave, and clears both the flag and the deferred
// state so that it is used once.
TEST_F(HallFixture, AStateChangeRoutedThroughTheHallGoesOnAfterTheArrival)
{
    Enter(3);
    fx->states->SetHallFirst(1);
    fx->states->SetDeferredState(23);
    fx->states->SetHallPage(43);
    hall->OnArrival();
    EXPECT_EQ(fx->states->GetHallFirst(), 0);
    EXPECT_EQ(fx->states->GetDeferredState(), 0);
    EXPECT_EQ(hall->nextStateId, 23);
    EXPECT_TRUE(hall->leaveRequested);
    EXPECT_FALSE(fx->ui->IsFading()); // 43 arrives without a fade
    // Through the house building the arrival shows its buttons instead.
    fx->states->SetHallFirst(1);
    fx->states->SetHallPage(32);
    // The first arrival left 23 here. Only after this reset does -1 below prove that the arrival
    // through code 32 chose no next state.
    hall->nextStateId = -1;
    hall->OnArrival();
    EXPECT_EQ(hall->hallPlace, 6);
    EXPECT_EQ(hall->nextStateId, -1);
}

TEST_F(HallFixture, TheAngelGiftIsToldAtTheEndOfAFlight)
{
    // The hall is never handed this object, yet it clears the gift flag below, so constructing it
    // is what makes it reachable. It has to live until the checks are done.
    CAngelBadgeMgr angel;
    angel.angelGift[0] = angel.angelGift[1] = 1;
    Enter(3);
    fx->states->SetHallPage(14);
    // The flight is marked as under way by hand instead of through StartFlight, so a single
    // CheckFlightEnd call takes it as finished and carries out the arrival of code 14.
    hall->flightState = 1;
    hall->flightStarted = 1;
    hall->CheckFlightEnd();
    EXPECT_EQ(fx->NoticeText(), "恭喜获得天使大礼包，请去邮箱查看");
    // Cleared once told, so the next flight does not announce the same gift again.
    EXPECT_EQ(angel.angelGift[0], 0);
    EXPECT_EQ(hall->hallPlace, -1);
}

// One action leads to different flights depending on where the player stands: FlyToRankHall gives
// code 19 from place 3 but 24 from place 6. The place is set directly, so no earlier flight has to
// finish first.
TEST_F(HallFixture, PlaceActionsByPlace)
{
    Enter(3);
    const struct {
        int place;
        void (CStateCommunityHall::*action)(int, Ctl2D::ICtlInput*, int);
        int code;
    } cases[] = {{3, &CStateCommunityHall::FlyToRankHall, 19}, {6, &CStateCommunityHall::FlyToRankHall, 24},
                 {9, &CStateCommunityHall::FlyToRankHall, 40}, {-1, &CStateCommunityHall::FlyToRankHall, 1},
                 {3, &CStateCommunityHall::FlyToWedding, 20},  {2, &CStateCommunityHall::FlyToWedding, 3},
                 {6, &CStateCommunityHall::FlyToShop, 21},     {10, &CStateCommunityHall::FlyToShop, 36},
                 {2, &CStateCommunityHall::FlyToLobby, 39},    {-1, &CStateCommunityHall::FlyToLobby, 5},
                 {6, &CStateCommunityHall::FlyToFamily, 23},   {3, &CStateCommunityHall::FlyToHouses, 16},
                 {6, &CStateCommunityHall::FlyToHouses, 7}};
    for (const auto& c : cases) {
        hall->hallPlace = c.place;
        fx->states->SetHallPage(0);
        // Emptied for each row so that the 7000 body checked below was sent by this action and not
        // by an earlier one.
        net->m_sent.clear();
        (hall->*c.action)(0, nullptr, 0);
        EXPECT_EQ(Destination(), c.code) << c.place << " " << c.code;
        EXPECT_EQ(Scene()->hallPhase, 2);
        // Nothing resets flightState between rows, so from the second row on the action is called
        // with it already at 1 and still has to set its new code.
        EXPECT_EQ(hall->flightState, 1);
        if (c.action == &CStateCommunityHall::FlyToWedding)
            EXPECT_EQ(Body(7000), (Bytes{0, 0, 0, 0}));
    }
}

// While the shop buttons' effect is running, FlyToLobby does nothing at all: the call is dropped,
// not queued, and has to be made again once the effect has finished.
TEST_F(HallFixture, FlyToLobbyWaitsForTheShopButtons)
{
    Enter(3);
    hall->hallPlace = 3;
    CStateCommunityHall::RestartEffect("transhop1");
    ASSERT_FALSE(CStateCommunityHall::EffectFinished("transhop1"));
    hall->FlyToLobby();
    EXPECT_EQ(Destination(), 0);
    EXPECT_EQ(hall->flightState, 0);
    CStateCommunityHall::Effect("transhop1")->Reset();
    hall->FlyToLobby();
    EXPECT_EQ(Destination(), 17);
}

// glowState runs 0 off, 1 fading in, 2 fully on, 3 fading out, then 0 again. A frame starts a fade
// when the hovered building changes; the end of the fade effect completes it.
TEST_F(HallFixture, GlowTwoFadesOutAndThreeInAsThePointerMoves)
{
    Enter(3);
    Frame();
    Scene()->hallHovered = 2;
    Frame();
    EXPECT_EQ(hall->glowState[2], 1);
    EXPECT_FALSE(Visible("weddingtips")); // not before the glow is fully on
    // The end of the fade is reported by hand, so the test need not play the effect. It moves the
    // glow from 1 to 2, and the next frame shows the tip.
    hall->OnHallEffectEnd(CStateCommunityHall::Effect("AlphaGuangyun2Show"));
    EXPECT_EQ(hall->glowState[2], 2);
    Frame();
    EXPECT_TRUE(Visible("weddingtips"));
    EXPECT_EQ(hall->hoverTransitionBuilding, 2);
    // The pointer goes straight from one building to the other. Each building has its own glow
    // state, so 2 fades out while 3 fades in.
    Scene()->hallHovered = 3;
    Frame();
    EXPECT_EQ(hall->glowState[2], 3);
    EXPECT_EQ(hall->glowState[3], 1);
    // The tip goes as soon as the fade-out starts, not when it ends.
    EXPECT_FALSE(Visible("weddingtips"));
    hall->OnHallEffectEnd(CStateCommunityHall::Effect("AlphaGuangyun2Hide"));
    EXPECT_EQ(hall->glowState[2], 0);
}

TEST_F(HallFixture, OnServerEightOnlyTheLobbyBuildingOpens)
{
    Enter(3);
    Frame();
    fx->room->lineKind = 8;
    hall->ClickAt(400, 200); // nothing to pick in the empty scene: not the lobby building
    EXPECT_EQ(Destination(), 0);
    EXPECT_TRUE(fx->Ctl("hallhouse")->IsDisabled());
    EXPECT_TRUE(fx->Ctl("hallrank")->IsDisabled());
}

TEST_F(HallFixture, BuildingClicksOnlyInModeOne)
{
    Enter(3);
    Scene()->hallPhase = 2;
    hall->ClickAt(400, 200);
    EXPECT_EQ(Destination(), 0);
    // ClickBuilding takes the building number directly and does not look at hallPhase, so it
    // starts code 3 even though the phase is still 2.
    hall->ClickBuilding(2);
    EXPECT_EQ(Destination(), 3);
    EXPECT_EQ(Body(7000), (Bytes{0, 0, 0, 0}));
    EXPECT_FALSE(Visible("guangyun2"));
}

TEST_F(HallFixture, SignedUpPlayersStayInTheHall)
{
    // A player signed up for automatic matching is refused before any flight is chosen: the
    // destination stays 0 and a notice gives the reason.
    HallLinks().autoMatchSignedUp = [] { return true; };
    Enter(3);
    hall->ClickBuilding(4);
    EXPECT_EQ(Destination(), 0);
    EXPECT_EQ(fx->NoticeText(), "您正处于报名状态，请在大厅等候自动匹配对手。");
}

TEST_F(HallFixture, TheExitGateIsEsc)
{
    Enter(3);
    // Building 7 starts code 47, whose arrival sets state 2 as the next one.
    hall->ClickBuilding(7);
    EXPECT_EQ(Destination(), 47);
}

// The two pop menus exclude each other: opening one hides the other. What an item does can depend
// on the place.
TEST_F(HallFixture, ThePopMenus)
{
    FakeDialogs();
    Enter(3);
    fx->states->SetHallPlace(4);
    fx->Click("hallrank");
    EXPECT_TRUE(Visible("Apply_Pop_Menu"));
    EXPECT_FALSE(Visible("Formal_Pop_Menu"));
    EXPECT_TRUE(fx->Ctl("Apply_Pop0")->IsDisabled());
    fx->Click("hallhouse");
    EXPECT_TRUE(Visible("Formal_Pop_Menu"));
    EXPECT_FALSE(Visible("Apply_Pop_Menu"));
    hall->DoFormalItem(1);
    EXPECT_NE(hall->GetDialog(HALL_AWARD_EXCHANGE), nullptr);
    // Item 3 flies with code 2 from place -1, while at place 3 it opens the play zone dialog
    // without a flight.
    hall->hallPlace = -1;
    hall->DoApplyItem(3);
    EXPECT_EQ(Destination(), 2);
    hall->hallPlace = 3;
    hall->DoApplyItem(3);
    EXPECT_NE(hall->GetDialog(HALL_PLAY_ZONE), nullptr);
}

TEST_F(HallFixture, TheCloseFriendDialogIsForGirls)
{
    FakeDialogs();
    Enter(3);
    CPlayerInfo own;
    // Gender 1 is refused by the close friend button with a notice and no dialog. The marriage
    // button next to it has no such check and also sets place 10.
    own.m_gender = 1;
    fx->players->AddOrUpdatePlayer(own, true, true);
    fx->Click("wedding2");
    EXPECT_EQ(fx->NoticeText(), "男生不能使用");
    EXPECT_EQ(hall->GetDialog(HALL_CLOSE_FRIEND), nullptr);
    fx->Click("wedding1");
    EXPECT_NE(hall->GetDialog(HALL_MARRIAGE), nullptr);
    EXPECT_EQ(hall->hallPlace, 10);
}

// 家族道具 lists the family's items by the names the starter set's family-item table gives them,
// in the server's order, up to the first id the table does not hold.
TEST_F(HallFixture, TheFamilyItemsButtonNamesEachItem)
{
    // Written before the family data and the hall exist, so the table is on disk whichever of them
    // reads it.
    ASSERT_TRUE(testsupport::WriteFamilyGoodsFile(fx->cwd.Path(), testsupport::StarterFamilyGoods()));
    CFamilyData family;
    Enter(3);
    // 601, 602, 611, then 900 (no such item) and 603 after it.
    Deliver(7590, {0, 0, 0, 0, 5, 0, 0, 0, 0x59, 0x02, 0, 0, 0x5A, 0x02, 0, 0, 0x63, 0x02, 0, 0, 0x84, 0x03, 0, 0,
                   0x5B, 0x02, 0, 0});
    ASSERT_TRUE(Visible("BnBubble"));
    fx->Click("BnBubble");
    // Five ids arrive but three names are listed: the lookup stops at 900, so 603 behind it is not
    // reached.
    EXPECT_EQ(fx->NoticeText(), "你的家族已开启家族道具：\n\n【家族喇叭】\n【家族经验卡】\n【家族彩虹门】\n");
}

TEST_F(HallFixture, FamilyItems)
{
    Enter(3);
    EXPECT_FALSE(Visible("BnBubble"));
    // A count past the body stops where the body ends.
    Deliver(7590, {0, 0, 0, 0, 5, 0, 0, 0, 0x59, 0x02, 0, 0, 0x5A, 0x02, 0, 0});
    // The body is a result of 0, a count of 5, then ids with the low byte first: 0x59, 0x02 is
    // 0x0259 = 601. Only two ids are present, so two are kept.
    EXPECT_EQ(hall->familyItemIds, (std::vector<int32_t>{601, 602}));
    EXPECT_TRUE(Visible("BnBubble"));
    EXPECT_EQ(hall->familyItemsKnown, 1);
    // A refusal empties the list; the lobby view does not read it.
    Deliver(7590, {1, 0, 0, 0});
    EXPECT_TRUE(hall->familyItemIds.empty());
    // The refusal before this left the list empty, so if the message were read at place 4, 601
    // would show up in it.
    hall->hallPlace = 4;
    Deliver(7590, {0, 0, 0, 0, 1, 0, 0, 0, 0x59, 0x02, 0, 0});
    EXPECT_TRUE(hall->familyItemIds.empty());
}

// Clicking a task giver opens the daily task dialog, tells the player that the task is done (state
// 2), or does nothing when there is no usable task.
TEST_F(HallFixture, TaskGivers)
{
    FakeDialogs();
    Enter(3);
    fx->players->m_dailyTasks[1].taskId = 112;
    fx->players->m_dailyTasks[3].taskId = 305;
    fx->players->m_dailyTasks[3].state = 2; // group 4's tasks are done
    fx->players->m_dailyTasks[0].taskId = 600;
    hall->ClickBuilding(35);
    EXPECT_EQ(made, (std::vector<std::string>{"CDailyTaskDlg"}));
    // The dialog just made is dropped so that the next click does not find it still open.
    hall->SetDialog(HALL_DAILY_TASK, nullptr);
    hall->ClickBuilding(41);
    EXPECT_EQ(fx->NoticeText(), "任务已经完成，不能重复接受．");
    // Still holds the dialog of the first click, so it is emptied before checking that the next
    // two clicks make none.
    made.clear();
    hall->ClickBuilding(32); // an id past 499
    hall->ClickBuilding(39);
    EXPECT_TRUE(made.empty());
}

TEST_F(HallFixture, TaskMarkersShowOnePerSlot)
{
    Enter(3);
    fx->players->AddOrUpdatePlayer(CPlayerInfo{}, true, true);
    fx->players->m_dailyTasks[0].taskId = 5;
    fx->players->m_dailyTasks[1].taskId = 112;
    fx->players->m_dailyTasks[1].received = 1;
    fx->players->m_dailyTasks[1].state = 1;
    fx->players->m_dailyTasks[3].taskId = 305;
    fx->players->m_dailyTasks[3].received = 1;
    hall->ShowTaskMarkers();
    std::vector<int> shown;
    for (int i = 0; i < 15; ++i)
        if (Visible(("task" + std::to_string(i)).c_str()))
            shown.push_back(i);
    // Each task slot has three markers, numbered slot * 3 + look: 0 not yet received, 1 received,
    // 2 received with state 1. Slot 0 gives 0, slot 1 gives 3 + 2 = 5, slot 3 gives 9 + 1 = 10.
    // Slots 2 and 4 were given no task and show none.
    EXPECT_EQ(shown, (std::vector<int>{0, 5, 10}));
    hall->HideTaskMarkers();
    EXPECT_FALSE(Visible("task0"));
}

} // namespace
} // namespace halltest

namespace halltest {
namespace {

// The starter camera files of every flight on disk, as the client reads loose files.
void WriteHallCameras(const std::string& folder)
{
    // The archive serves only as a list of names and bytes in memory; its camera members are
    // written out as single files.
    ArchiveWriter archive;
    testsupport::AddHallStarterFiles(archive);
    for (const ArchiveWriter::Member& m : archive.Members()) {
        // Searching backwards from position 0 can match only at the start, so this keeps the
        // members whose name begins with the camera folder.
        if (m.name.rfind("Camera\\", 0) != 0)
            continue;
        std::string path = folder + "/Datas/" + m.name;
        for (char& c : path)
            if (c == '\\')
                c = '/';
        // An output stream does not create missing folders, so they have to exist before the file
        // is opened. The separators are converted first, since outside Windows a backslash is an
        // ordinary character in a file name.
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(m.data.data()), std::streamsize(m.data.size()));
    }
}

TEST_F(HallFixture, EveryFlightPlaysItsStarterCameraListToTheEnd)
{
    // The files must be in place before the flights start, as StartFlight builds its camera list
    // from them.
    WriteHallCameras(fx->cwd.Path());
    Enter(3);
    for (size_t i = 0; i < hallflight::Count(); ++i) {
        const int code = hallflight::At(i).code;
        fx->states->SetHallPage(code);
        hall->flightStarted = 0;
        hall->flightState = 0;
        hall->StartFlight();
        // The list holds the flight itself and then the destination's view. An assertion, because
        // entry 1 is read below.
        ASSERT_EQ(cameras->mainCount, 2u) << code;
        hall->CheckFlightEnd();
        int ms = 0;
        // Time moves in steps of 4 ms on the fake clock. The limit of 5000 ms ends the loop if a
        // list never reports its end.
        while (!cameras->IsMainListDone() && ms < 5000) {
            fx->clock->now += 4;
            ms += 4;
            cameras->Update();
        }
        EXPECT_LE(ms, int(testsupport::kHallFlightMs) + 100) << code;
        // The lower bound catches a list that ends at once, which would pass the upper bound with
        // ms at 0.
        EXPECT_GE(ms, int(testsupport::kHallFlightMs) - 100) << code;
        // The camera holds the destination's view.
        EXPECT_EQ(cameras->GetActiveCamera(), cameras->mainList[1].get()) << code;
    }
}

} // namespace
} // namespace halltest
