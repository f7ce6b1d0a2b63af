// The shared house's frame and dialogs on fakes (recording makers and dialogs, the hand-moved
// clocks): the order in which the open dialogs get a server message, the house's own ids (13061,
// 14006 and its request's rate, 19005, 63301), the openers and their guards, the chains as a
// dialog closes, the waiting outing result, the marker's frames, the minute reports, the replay
// files the television chooses and the slots a leave deletes.
#include <algorithm>
#include <utility>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "data/player/MailBox.h"
#include "data/player/MailHeader.h"
#include "data/room/CohabitRoomSession.h"
#include "dialog/chat/ChatSysMgr.h"
#include "dialog/popups/ActiveDegreeDlg.h"
#include "dialog/refine/RefineDlg.h"
#include "dialog/refine/RefineExDlg.h"
#include "platform/clock/TimeSource.h"
#include "state/cohabit/CohabitHouseLinks.h"
#include "state/cohabit/StateCohabitHouse.h"
#include "2DControl/CtlBase.h"
#include "2DControl/effects/EftBase.h"
#include "platform/audio/Mixer.h"
#include "sound/MusicPlayer.h"
#include "2DControl/TestCtl.h"
#include "state/myhouse/MyHouseFixture.h"
#include "system/scene/BillboardSet.h"

namespace cohabit_house_dialogs_test {
namespace {

using H = CStateCohabitHouse;
using myhousetest::CRecordingDlg;

// Stands still until a test moves `now`. It is apart from fx->clock, which Frame moves, so a test
// can let time pass for one and not the other.
struct SRealTime : plat::clock::ITimeSource {
    uint32_t NowMs() const override { return now; }
    uint32_t now = 100000;
};

// Holds a house with the managers it needs. Tests call Own before Enter, and RecordEveryMaker
// where the dialogs opened later are to be recording ones. `made` gets a name as a dialog is
// created; `log` gets what the dialogs themselves write, such as deliveries and deletions.
class CohabitHouseDialogs : public ::testing::Test {
protected:
    void SetUp() override
    {
        net = new CFakeNetHandler;
        net->SetConnected(true);
        fx = std::make_unique<testsupport::CLoginFixture>(net);
        scene = std::make_unique<CSceneMgr>();
        cameras = std::make_unique<CCameraMgr>();
        chat = std::make_unique<CChatSysMgr>();
        nav = std::make_unique<CDlgNav>();
        GetStateServices().changeScene = [this](int n) { scenes.push_back(n); };
        GetStateServices().realTime = &real;
        ResetCohabitHouseDialogLog();
        std::strcpy(session.houseName, "甜蜜小窝");
        session.houseStyle = 2;
        session.district = 3;
        // The own player is resident 0, which is why tests seat resident 0 to seat the player.
        session.ownResident = 0;
    }
    void TearDown() override
    {
        // The house goes first, while its managers still exist, and is released before it is
        // deleted. Clearing fx->current keeps the login fixture from using the deleted house.
        if (house) {
            house->ReleaseResources();
            delete house;
            fx->current = nullptr;
        }
        fx.reset();
        nav.reset();
        chat.reset();
        cameras.reset();
        scene.reset();
        // The links and services are global and their lambdas hold `this`, so they must be emptied
        // before the fixture is gone and the next test starts.
        CohabitHouseLinks() = SCohabitHouseLinks{};
        MyHouseLinks() = SMyHouseLinks{};
        GetStateServices() = CStateServices{};
        CStateFactory::ClearRegistered();
    }
    CPlayerInfo& Own()
    {
        CPlayerInfo own;
        std::strcpy(own.m_name, "新舞者");
        own.m_level = 12;
        own.m_familyEmblem = -1;
        for (int32_t& badge : own.m_kindValues)
            badge = -1;
        // `own` is a local copy. The reference returned is to the record the player data keeps, so
        // pointers a test sets on it, such as the pet and the baby, are seen by the house.
        fx->players->AddOrUpdatePlayer(own, true, true);
        return *fx->players->GetOwnInfo();
    }
    H* Enter()
    {
        house = new H;
        fx->Enter(house);
        // What the house sends while entering is dropped, so counts by Sent start from here.
        net->m_sent.clear();
        return house;
    }
    void Frame(int n = 1, uint32_t step = 20)
    {
        // The clock moves before the step, so the step already sees the new time. A step of 0 runs
        // a frame in which no local time passes. The real-time source is not touched.
        for (int i = 0; i < n; ++i) {
            fx->clock->now += step;
            house->MainStep();
        }
    }
    IUIDialog* Made(const std::string& name)
    {
        made.push_back(name);
        return new CRecordingDlg(name, &log);
    }
    void RecordEveryMaker()
    {
        for (int slot = 0; slot < H::DLG_COUNT; ++slot) {
            const std::string name = CohabitHouseDialogClass(slot);
            // The name is captured by value, since it ends with each turn while the maker is
            // called much later.
            CohabitHouseLinks().dialogs[slot] = [this, name] { return Made(name); };
        }
        CohabitHouseLinks().playerInfo = [this](const std::string& name, int32_t sex) {
            return Made("info " + name + " " + std::to_string(sex));
        };
        CohabitHouseLinks().houseVisit = [this](const std::string& name) { return Made("visit " + name); };
        // Arguments go into the dialog's name, where a test can read them. Here that is the first
        // and last of six values, so {2, 11, 12, 13, 14, 15} becomes "outing 2,15".
        CohabitHouseLinks().outingResult = [this](const int32_t (&v)[6]) {
            return Made("outing " + std::to_string(v[0]) + "," + std::to_string(v[5]));
        };
        MyHouseLinks().itemSplit = [this](const SRoomSplitRequest& r) { return Made("split " + std::to_string(r.item)); };
    }
    // Null for an empty slot and also for a dialog that is not a recording one, so tests that
    // follow the pointer need RecordEveryMaker or Made first.
    CRecordingDlg* Slot(H::EDialog slot) const { return dynamic_cast<CRecordingDlg*>(house->GetDialog(slot)); }
    void OpenEverySlot()
    {
        for (int slot = 0; slot < H::DLG_COUNT; ++slot)
            house->SetDialog(H::EDialog(slot), Made(CohabitHouseDialogClass(slot)));
    }
    void Deliver(uint16_t id, myhousetest::Bytes body = {1, 2, 3})
    {
        CMsg msg(id, body.data(), body.size());
        // One byte is read beforehand, so a delivery logged with @0 shows that the house set the
        // message back to its start before handing it on.
        msg.ReadData(body.data(), 1); // as the router leaves it, read into
        house->OnNetMsg(&msg);
    }
    std::vector<std::string> Deliveries() const
    {
        std::vector<std::string> out;
        for (const std::string& line : log)
            if (line.find('@') != std::string::npos)
                out.push_back(line);
        return out;
    }
    std::vector<uint16_t> SentIds() const
    {
        std::vector<uint16_t> out;
        for (const CMsg& m : net->m_sent)
            out.push_back(m.GetID());
        return out;
    }
    int Sent(uint16_t id) const
    {
        const auto ids = SentIds();
        return int(std::count(ids.begin(), ids.end(), id));
    }

    CFakeNetHandler* net = nullptr;
    std::unique_ptr<testsupport::CLoginFixture> fx;
    std::unique_ptr<CSceneMgr> scene;
    std::unique_ptr<CCameraMgr> cameras;
    std::unique_ptr<CChatSysMgr> chat;
    std::unique_ptr<CDlgNav> nav;
    CCohabitRoomSession session;
    SRealTime real;
    std::vector<int> scenes;
    std::vector<std::string> log, made;
    H* house = nullptr;
};

TEST_F(CohabitHouseDialogs, EveryOpenDialogGetsTheMessageFromItsFirstFieldInTheirOrder)
{
    Own();
    Enter();
    RecordEveryMaker();
    OpenEverySlot();
    log.clear();
    Deliver(7001);
    // CMailDlg stands in both groups, once for each mail slot. The list has 32 lines for the 38
    // slots that the frame-order test names, so an open slot is not by itself enough to get this
    // message.
    const std::vector<std::string> expected = {
        "CPhotoStickerDlg@0",
        // The first group.
        "CCertificateDlg@0", "CBangleSystemShowDlg@0", "CVipSystemDlg@0", "CMailDlg@0", "CHouseCabinetDlg@0",
        "CBabyInfoDlg@0", "CEventInquiresDlg@0", "CItemDlg@0", "CHousePlayerDlg@0", "CHouseTvDlg@0", "CPetInfoDlg@0",
        "CRiskResultDlg@0", "CMyCohabitHouseInfoDlg@0", "CCohabitationDlg@0",
        // The second group.
        "CExchangeAwardDlg@0", "CCohabitTaskDlg@0", "CPlantDlg@0", "CPlayerInformationDlg@0", "CMailDlg@0",
        "CTreasureHouseDlg@0", "CRightsGameDlg@0", "CLoveTreeSystemDlg@0", "CRainbowDlg@0", "CCarnieDlg@0",
        "CAngelGiftDlg@0", "CWishDlg@0", "CAngelDlg@0", "CWishListDlg@0", "CWishGiftListDlg@0", "CPiecesDlg@0",
        "CAvtDepartDlg@0"};
    EXPECT_EQ(Deliveries(), expected);
}

TEST_F(CohabitHouseDialogs, TheFirstGroupHearsOnlyWhileOneOfItsHoldersIsOpen)
{
    Own();
    Enter();
    RecordEveryMaker();
    house->SetDialog(H::DLG_PIECES, Made("CPiecesDlg"));
    house->SetDialog(H::DLG_TV, Made("CHouseTvDlg"));
    house->SetDialog(H::DLG_HOUSE_STYLE, nullptr);
    // The TV is a holder itself: an open TV lets the group hear.
    log.clear();
    Deliver(7001);
    // The pieces dialog was set first yet hears after the TV: the order is that of the groups, not
    // of opening.
    EXPECT_EQ(Deliveries(), (std::vector<std::string>{"CHouseTvDlg@0", "CPiecesDlg@0"}));
    // The task dialog is not a holder.
    house->SetDialog(H::DLG_TV, nullptr);
    // With no holder open, the first group is passed over, while the task and pieces dialogs, both
    // of the second group, still hear.
    house->SetDialog(H::DLG_TASK, Made("CCohabitTaskDlg"));
    log.clear();
    Deliver(7001);
    EXPECT_EQ(Deliveries(), (std::vector<std::string>{"CCohabitTaskDlg@0", "CPiecesDlg@0"}));
    // The activity dialog in the state manager's slot is a holder.
    house->SetDialog(H::DLG_CABINET, Made("CHouseCabinetDlg"));
    house->SetDialog(H::DLG_CABINET, nullptr);
    fx->states->SetDialog(CStateMgr::DLG_OVERLAY, new CActiveDegreeDlg);
    house->SetDialog(H::DLG_MAIL, nullptr);
    house->SetDialog(H::DLG_BABY, Made("CBabyInfoDlg"));
    log.clear();
    Deliver(7001);
    EXPECT_EQ(Deliveries(), (std::vector<std::string>{"CBabyInfoDlg@0", "CCohabitTaskDlg@0", "CPiecesDlg@0"}));
}

TEST_F(CohabitHouseDialogs, TheTaskDoneMessageSetsTheMarkerEvenWithoutItsBillboards)
{
    Own();
    Enter();
    Deliver(13061, {});
    EXPECT_EQ(house->GetMarkerState(), H::kMarkerDone);
    // 56017 and 63301 lie above 32767: 63301 reaches the rainbow data (result -1: nothing opens).
    RecordEveryMaker();
    // 63301 would be -2235 in a signed 16-bit number, so ids must be compared unsigned for this
    // message to be found. The body is the result -1 in four bytes.
    Deliver(63301, myhousetest::Bytes{0xFF, 0xFF, 0xFF, 0xFF});
    EXPECT_EQ(house->GetDialog(H::DLG_RAINBOW), nullptr);
    // The accepted answer is 20 bytes: result 0, four single bytes 0 to 3, then the numbers 7, 8
    // and 9 in four bytes each.
    myhousetest::Bytes ok;
    myhousetest::I32(ok, 0);
    for (int i = 0; i < 4; ++i)
        myhousetest::U8(ok, uint8_t(i));
    for (int i = 0; i < 3; ++i)
        myhousetest::I32(ok, 7 + i);
    CMsg msg(63301, ok.data(), ok.size());
    house->OnNetMsg(&msg);
    ASSERT_NE(Slot(H::DLG_RAINBOW), nullptr);
    EXPECT_EQ(Slot(H::DLG_RAINBOW)->name, "CRainbowDlg");
}

TEST_F(CohabitHouseDialogs, TheItemPackRequestGoesAtOnceThenEachSecondUntilAPackComes)
{
    Own();
    Enter();
    EXPECT_TRUE(house->IsItemPackRequested());
    // The first frame sends at once. The wait then counts from that send: 49 frames of 20 ms are
    // 980 ms and bring nothing, the 50th makes 1000 and sends again.
    Frame(1, 20);
    EXPECT_EQ(Sent(14007), 1);
    Frame(49, 20); // 980 ms later
    EXPECT_EQ(Sent(14007), 1);
    Frame(1, 20); // 1000 ms
    EXPECT_EQ(Sent(14007), 2);
    Deliver(14006, {});
    EXPECT_FALSE(house->IsItemPackRequested());
    EXPECT_EQ(house->GetItemPackCount(), 1);
    Frame(100, 20);
    EXPECT_EQ(Sent(14007), 2);
}

TEST_F(CohabitHouseDialogs, TheRefineAnswerOpensRefineOnceAndClosesCompose)
{
    Own();
    Enter();
    for (bool refineOpen : {false, true})
        for (bool composeOpen : {false, true}) {
            CRefineDlgHost& host = house->GetRefineHost();
            host.CloseAll();
            if (refineOpen)
                Deliver(19005);
            if (composeOpen)
                host.OpenCompose();
            // Taken after compose was opened, so the comparison covers the second 19005 alone: an
            // open refine dialog is kept, not replaced.
            CRefineDlg* before = host.GetDialog();
            Deliver(19005);
            ASSERT_NE(host.GetDialog(), nullptr);
            if (refineOpen)
                EXPECT_EQ(host.GetDialog(), before);
            EXPECT_EQ(host.GetCompose(), nullptr);
        }
}

TEST_F(CohabitHouseDialogs, OpenersKeepAnOpenDialogAndRefuseTheSeatedOnes)
{
    Own();
    Enter();
    RecordEveryMaker();
    // Rows pair an opener with its slot. The wardrobe, the item bag and the pet refuse while the
    // own resident sits; the others open all the same.
    struct Case {
        void (H::*open)();
        H::EDialog slot;
        bool seatedRefuses;
    } cases[] = {{&H::OpenMail, H::DLG_MAIL, false},           {&H::OpenBabyInfo, H::DLG_BABY, false},
                 {&H::OpenHousePlayer, H::DLG_RECORD_PLAYER, false}, {&H::OpenHouseTv, H::DLG_TV, false},
                 {&H::OpenHouseInfo, H::DLG_HOUSE_INFO, false}, {&H::OpenHouseStyle, H::DLG_HOUSE_STYLE, false},
                 {&H::OpenExchangeAward, H::DLG_EXCHANGE_AWARD, false}, {&H::OpenCarnie, H::DLG_CARNIE, false},
                 {&H::OpenWardrobe, H::DLG_CABINET, true},     {&H::OpenItemBag, H::DLG_ITEM, true},
                 {&H::OpenPetInfo, H::DLG_PET, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(CohabitHouseDialogClass(c.slot));
        house->SetResidentSeated(0, true);
        (house->*c.open)();
        EXPECT_EQ(house->GetDialog(c.slot) != nullptr, !c.seatedRefuses);
        house->SetResidentSeated(0, false);
        (house->*c.open)();
        // In rows that open while seated this dialog dates from the first call; in the refusing
        // rows it is made by the second. Either way the third call must leave it in place.
        IUIDialog* first = house->GetDialog(c.slot);
        ASSERT_NE(first, nullptr);
        (house->*c.open)();
        EXPECT_EQ(house->GetDialog(c.slot), first) << "a second click keeps the open one";
    }
    // The event inquiries replace the open one.
    house->OpenEventInquiries();
    IUIDialog* first = house->GetDialog(H::DLG_EVENT_INQUIRIES);
    house->OpenEventInquiries();
    EXPECT_NE(house->GetDialog(H::DLG_EVENT_INQUIRIES), first);
    // The player information twice leaves one, for the second name; an unknown name has sex 1.
    house->OpenPlayerInfo("甲");
    house->OpenPlayerInfo("新舞者");
    EXPECT_EQ(Slot(H::DLG_PLAYER_INFO)->name, "info 新舞者 0");
    EXPECT_NE(std::find(log.begin(), log.end(), "delete info 甲 1"), log.end());
    // The certificate stores code 11 first.
    house->OpenCertificate();
    EXPECT_EQ(nav->m_nextCode, 11);
    EXPECT_NE(house->GetDialog(H::DLG_CERTIFICATE), nullptr);
}

TEST_F(CohabitHouseDialogs, TwoActivityRequestsServeTheWardrobeAndOneMore)
{
    Own();
    Enter();
    RecordEveryMaker();
    auto* activity = new CActiveDegreeDlg;
    fx->states->SetDialog(CStateMgr::DLG_OVERLAY, activity);
    activity->m_requests[3] = 1; // wardrobe
    activity->m_requests[4] = 1; // item bag
    activity->m_requests[5] = 1; // pet: not in the same frame
    Frame();
    // Requests 3 and 4 are served in one frame, the wardrobe before the item bag. The activity
    // dialog then leaves the manager's slot, and request 5 has opened nothing.
    EXPECT_EQ(made, (std::vector<std::string>{"CHouseCabinetDlg", "CItemDlg"}));
    EXPECT_EQ(fx->states->GetDialog(CStateMgr::DLG_OVERLAY), nullptr);
}

TEST_F(CohabitHouseDialogs, ClosingADialogOpensTheOneThatFollowsIt)
{
    Own();
    Enter();
    RecordEveryMaker();
    // The wardrobe with a split request → the split; the split closing → the wardrobe.
    house->OpenWardrobe();
    Slot(H::DLG_CABINET)->split = SRoomSplitRequest{300101, {}, 2};
    // Close marks the dialog; it is the house's next frame that deletes it and opens what follows.
    // The split request must be set before that frame.
    Slot(H::DLG_CABINET)->Close();
    Frame();
    ASSERT_NE(Slot(H::DLG_ITEM_SPLIT), nullptr);
    EXPECT_EQ(Slot(H::DLG_ITEM_SPLIT)->name, "split 300101");
    EXPECT_EQ(house->GetDialog(H::DLG_CABINET), nullptr);
    Slot(H::DLG_ITEM_SPLIT)->Close();
    Frame();
    EXPECT_EQ(house->GetDialog(H::DLG_ITEM_SPLIT), nullptr);
    EXPECT_EQ(Slot(H::DLG_CABINET)->name, "CHouseCabinetDlg");
    // The wish pool by its codes (row: closing slot, code set, slot opened).
    struct Case {
        H::EDialog closing;
        int32_t code;
        H::EDialog opened;
    } cases[] = {{H::DLG_CARNIE, 6, H::DLG_COUNT},         {H::DLG_CARNIE, 7, H::DLG_PIECES},
                 {H::DLG_CARNIE, 8, H::DLG_TREASURE_HOUSE}, {H::DLG_CARNIE, 9, H::DLG_RIGHTS_GAME},
                 {H::DLG_CARNIE, 11, H::DLG_CERTIFICATE},   {H::DLG_CARNIE, 13, H::DLG_LOVE_TREE},
                 {H::DLG_CARNIE, 14, H::DLG_VIP},           {H::DLG_WISH, 2, H::DLG_ANGEL},
                 {H::DLG_WISH, 4, H::DLG_WISH_LIST},        {H::DLG_ANGEL, 1, H::DLG_WISH},
                 {H::DLG_WISH_LIST, 2, H::DLG_ANGEL},       {H::DLG_ANGEL_GIFT, 0, H::DLG_WISH}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(CohabitHouseDialogClass(c.closing)) + " " + std::to_string(c.code));
        // Dialogs left from the row before would satisfy the checks below, so each row starts with
        // empty slots.
        for (int slot = 0; slot < H::DLG_COUNT; ++slot)
            house->SetDialog(H::EDialog(slot), nullptr);
        house->GetRefineHost().CloseAll();
        house->SetDialog(c.closing, Made(CohabitHouseDialogClass(c.closing)));
        nav->m_nextCode = c.code;
        Slot(c.closing)->Close();
        Frame();
        EXPECT_EQ(house->GetDialog(c.closing) != nullptr, c.opened == c.closing);
        if (c.opened == H::DLG_COUNT)
            EXPECT_NE(house->GetRefineHost().GetCompose(), nullptr) << "code 6: compose";
        else
            EXPECT_NE(house->GetDialog(c.opened), nullptr);
    }
}

TEST_F(CohabitHouseDialogs, ThePlayerInformationsCodesOpenForAKnownName)
{
    Own();
    Enter();
    RecordEveryMaker();
    struct Case {
        const char* name;
        int32_t code;
        H::EDialog opened;
    } cases[] = {{"新舞者", 11, H::DLG_CERTIFICATE}, {"新舞者", 12, H::DLG_BANGLE_SHOW},
                 {"新舞者", 14, H::DLG_VIP},         {"无此人", 11, H::DLG_COUNT}};
    for (const Case& c : cases) {
        for (H::EDialog slot : {H::DLG_CERTIFICATE, H::DLG_BANGLE_SHOW, H::DLG_VIP})
            house->SetDialog(slot, nullptr);
        house->OpenPlayerInfo(c.name);
        // Set after the dialog is open and before the frame that sees it closed, which is where
        // the code is read.
        nav->m_nextCode = c.code;
        Slot(H::DLG_PLAYER_INFO)->Close();
        Frame();
        EXPECT_EQ(house->GetDialog(H::DLG_PLAYER_INFO), nullptr);
        // The code is used up even for the unknown name, for which nothing opens; left standing,
        // it could act on the next dialog to close.
        EXPECT_EQ(nav->m_nextCode, 0);
        for (H::EDialog slot : {H::DLG_CERTIFICATE, H::DLG_BANGLE_SHOW, H::DLG_VIP})
            EXPECT_EQ(house->GetDialog(slot) != nullptr, slot == c.opened) << c.name << " " << c.code;
    }
}

TEST_F(CohabitHouseDialogs, TheOutingResultWaitsForItsSlotsThenRunsAndGoes)
{
    Own();
    Enter();
    RecordEveryMaker();
    const int32_t values[6] = {2, 11, 12, 13, 14, 15};
    house->SetPendingOutingResult(values);
    const H::EDialog waits[] = {H::DLG_CABINET, H::DLG_RECORD_PLAYER, H::DLG_PET, H::DLG_MAIL, H::DLG_TV,
                                H::DLG_ITEM, H::DLG_SECOND_MAIL, H::DLG_PLAYER_INFO, H::DLG_EXCHANGE_AWARD,
                                H::DLG_HOUSE_INFO, H::DLG_HOUSE_STYLE, H::DLG_BABY, H::DLG_INTER_MOTION,
                                H::DLG_TREASURE_HOUSE, H::DLG_RIGHTS_GAME, H::DLG_LOVE_TREE, H::DLG_RAINBOW};
    // Each of the 17 slots alone is enough to hold the result back. The slot is emptied after the
    // frame and the next one filled before another frame runs, so no frame sees them all free
    // until the loop has ended.
    for (H::EDialog slot : waits) {
        SCOPED_TRACE(CohabitHouseDialogClass(slot));
        house->SetDialog(slot, Made(CohabitHouseDialogClass(slot)));
        Frame();
        EXPECT_EQ(house->GetDialog(H::DLG_RISK_RESULT), nullptr);
        house->SetDialog(slot, nullptr);
    }
    Frame();
    CRecordingDlg* result = Slot(H::DLG_RISK_RESULT);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->name, "outing 2,15");
    // It runs, hears messages as the pet dialog does, and goes once closed.
    const int runs = result->runs;
    Frame();
    EXPECT_GT(result->runs, runs);
    log.clear();
    Deliver(7001);
    EXPECT_EQ(Deliveries(), std::vector<std::string>{"outing 2,15@0"});
    result->Close();
    Frame();
    EXPECT_EQ(house->GetDialog(H::DLG_RISK_RESULT), nullptr);
}

TEST_F(CohabitHouseDialogs, TheMarkerShowsItsFramesEvery150Milliseconds)
{
    Own();
    Enter();
    struct Case {
        uint8_t state;
    } cases[] = {{255}, {0}, {1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.state));
        // The marker takes its state from the tasks at entry, so the house is torn down and
        // entered again after the task has been changed. Enter just overwrites the pointer, so the
        // old house has to be deleted here.
        house->ReleaseResources();
        delete house;
        house = nullptr;
        fx->current = nullptr;
        fx->players->m_houseTasks.clear();
        auto task = std::make_unique<CCohabitTask>();
        task->id = 5;
        task->kind = 3;
        task->state = c.state;
        fx->players->m_houseTasks[5] = std::move(task);
        Enter();
        ASSERT_NE(house->GetMarker(), nullptr);
        ASSERT_EQ(house->GetMarkerState(), c.state);
        std::vector<STexRect> frames(3);
        // Handles differ by state and rectangles by frame, so a wrong list or a wrong frame shows
        // up. State 1 gives handle 2 throughout; state 255 gives 256, as the sum is made in 32
        // bits.
        for (int i = 0; i < 3; ++i)
            frames[size_t(i)] = STexRect{uint32_t(c.state) + 1, 10 * i + c.state, 20 * i, 10 * i + 9, 20 * i + 19, 1};
        house->SetMarkerFrames(c.state, frames);
        CBillboardSet* marker = house->GetMarker();
        // 12345 occurs in no frame, so it proves that nothing was written before the first 150 ms
        // were up.
        marker->rectLeft = 12345;
        Frame(1, 0); // 0 ms
        Frame(1, 149);
        EXPECT_EQ(marker->rectLeft, 12345u);
        // Frames change at 150, 300, 450 and 600 ms, showing 0, 1, 2 and then 0 again. The limit
        // is inclusive: 149 ms change nothing.
        Frame(1, 1); // 150 ms: frame 0
        EXPECT_EQ(marker->rectLeft, uint32_t(frames[0].left));
        EXPECT_EQ(marker->texture, frames[0].handle);
        Frame(1, 150); // 300 ms: frame 1
        EXPECT_EQ(marker->rectLeft, uint32_t(frames[1].left));
        EXPECT_EQ(marker->rectTop, uint32_t(frames[1].top));
        Frame(1, 150);
        Frame(1, 150); // 600 ms: frame 0 again
        EXPECT_EQ(marker->rectLeft, uint32_t(frames[0].left));
    }
}

TEST_F(CohabitHouseDialogs, ThePetAndBabyReportEveryMinute)
{
    CPlayerInfo& own = Own();
    CPetInfo pet;
    CBabyInfo baby;
    own.m_pCurrentPet = &pet;
    own.m_pBaby = &baby;
    Enter();
    // The pet's minute is measured on the real-time source from m_createTime, and a step of 0
    // keeps the baby's clock still meanwhile. 59,999 ms send nothing, 60,001 one message.
    fx->players->m_createTime = real.now;
    real.now += 59999;
    Frame(1, 0);
    EXPECT_EQ(Sent(11018), 0);
    real.now += 2; // 60,001
    Frame(1, 0);
    EXPECT_EQ(Sent(11018), 1);
    // The baby: the local clock's minute.
    const int before = Sent(11506);
    Frame(1, 59999);
    const int atMinute = Sent(11506);
    Frame(1, 2);
    // The start of the baby's minute is not fixed by this test, so its report may fall on either
    // side of the first check; after 60,001 ms there must be exactly one.
    EXPECT_LE(atMinute - before, 1);
    EXPECT_EQ(Sent(11506) - before, 1);
    // pet and baby are locals that end before TearDown, so the record must let go of them. It also
    // shows that without them two more minutes send nothing.
    own.m_pCurrentPet = nullptr;
    own.m_pBaby = nullptr;
    real.now += 120000;
    Frame(1, 120000);
    EXPECT_EQ(Sent(11018), 1);
    EXPECT_EQ(Sent(11506) - before, 1);
}

TEST_F(CohabitHouseDialogs, TheReplayStateFollowsTheFilesTagAndStyleByte)
{
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "cohabit_replay_test";
    std::filesystem::create_directories(dir);
    struct Case {
        const char* tag;
        uint8_t style;
        size_t extra;
        // State 19 needs three things: a tag such as 000005 or 000010, style byte 1, and a file
        // long enough to hold that byte. Tags 000011 and 000013 give 18 even with style 1.
        int state;
    } cases[] = {{"REPLAY000010", 1, 376, 19}, {"REPLAY000010", 0, 376, 18}, {"REPLAY000005", 1, 376, 19},
                 {"REPLAY000011", 1, 376, 18}, {"REPLAY000013", 1, 376, 18}, {"REPLAY000010", 1, 100, 18}};
    for (const Case& c : cases) {
        const std::filesystem::path file = dir / "r.rep";
        std::vector<uint8_t> bytes(c.tag, c.tag + 12);
        bytes.resize(12 + c.extra, 0);
        // `extra` counts the bytes after the 12-byte tag. With 376 the file has 388 bytes and
        // reaches offset 156; with 100 it ends at 112 and there is no style byte to write.
        if (c.extra > 144)
            bytes[156] = c.style; // file offset 156 = byte 144 of the header block
        // The temporary stream closes at the end of this statement, so the file is complete before
        // it is read, and opening it truncates the one from the row before.
        std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        EXPECT_EQ(H::ReplayStateOfFile(file.string()), c.state) << c.tag << " " << c.extra;
    }
    EXPECT_EQ(H::ReplayStateOfFile((dir / "missing.rep").string()), 18);
    std::filesystem::remove_all(dir);
}

TEST_F(CohabitHouseDialogs, LeavingDeletesTheElevenSlotsAndKeepsTheOthers)
{
    Own();
    Enter();
    RecordEveryMaker();
    OpenEverySlot();
    Deliver(19005);
    house->GetRefineHost().OpenCompose();
    house->RequestLeave(12);
    myhousetest::Bytes ok;
    myhousetest::I32(ok, 0);
    CMsg answer(13023, ok.data(), ok.size());
    house->OnNetMsg(&answer);
    ASSERT_TRUE(house->IsLeaving());
    // The change of state is requested once the screen's fade is over, so the fade is stopped by
    // hand before the step.
    fx->ui->StopFade();
    house->MainStep();
    EXPECT_EQ(fx->states->GetRequestedStateId(), 16);
    // Nine slots are checked here; with the refine and compose dialogs, both in the refine host,
    // that makes the eleven.
    const std::vector<H::EDialog> gone = {H::DLG_CERTIFICATE, H::DLG_BANGLE_SHOW, H::DLG_VIP, H::DLG_PLAYER_INFO,
                                          H::DLG_SECOND_MAIL, H::DLG_TREASURE_HOUSE, H::DLG_RIGHTS_GAME,
                                          H::DLG_LOVE_TREE,   H::DLG_RAINBOW};
    for (H::EDialog slot : gone)
        EXPECT_EQ(house->GetDialog(slot), nullptr) << CohabitHouseDialogClass(slot);
    EXPECT_FALSE(house->GetRefineHost().IsAnyOpen());
    EXPECT_NE(house->GetDialog(H::DLG_PIECES), nullptr) << "the others wait for the release";
}

} // namespace
} // namespace cohabit_house_dialogs_test

namespace cohabit_house_dialogs_test {
namespace {

// A player's press on the control: the mouse moves to its middle, the left button goes down and
// up, through the UI manager.
void Press(testsupport::CLoginFixture& fx, const char* name)
{
    Ctl2D::CCtlBase* c = fx.Ctl(name);
    ASSERT_NE(c, nullptr) << name;
    // The press goes through the UI manager and not straight to the control, so the control has to
    // be shown and enabled to receive it.
    c->SetShow(true);
    c->SetEnable(true);
    Ctl2D::SRectI r = c->m_localRect;
    // LocalToScreen rewrites the copy in place; the middle must be computed in screen coordinates,
    // since the mouse input carries those.
    c->LocalToScreen(&r);
    const int x = (r.left + r.right) / 2, y = (r.top + r.bottom) / 2;
    for (uint32_t type : {uint32_t(INPUT_MOUSE_MOVE), uint32_t(INPUT_LBUTTON_DOWN), uint32_t(INPUT_LBUTTON_UP)})
        fx.ui->OnInput(testctl::Mouse(type, x, y));
}

TEST_F(CohabitHouseDialogs, TheBarsButtonsOpenTheirDialogsAndTheWardrobeWaitsForTheSofa)
{
    Own();
    Enter();
    RecordEveryMaker();
    house->SetResidentSeated(0, true);
    Press(*fx, "yigui");
    EXPECT_EQ(house->GetDialog(H::DLG_CABINET), nullptr) << "seated: nothing opens";
    house->SetResidentSeated(0, false);
    const std::pair<const char*, H::EDialog> buttons[] = {
        {"mail", H::DLG_MAIL},          {"yigui", H::DLG_CABINET},    {"daoju", H::DLG_ITEM},
        {"chongwu", H::DLG_PET},        {"changpianji", H::DLG_RECORD_PLAYER}, {"dianshi", H::DLG_TV},
        {"Visit", H::DLG_HOUSE_INFO},   {"xiaowu", H::DLG_HOUSE_STYLE}, {"houserank", H::DLG_EVENT_INQUIRIES}};
    for (const auto& [name, slot] : buttons) {
        Press(*fx, name);
        EXPECT_NE(house->GetDialog(slot), nullptr) << name;
    }
    Press(*fx, "housefamily");
    // The activity dialog goes into the state manager's slot, not the house's, and is the real
    // class, since RecordEveryMaker sets no maker for it.
    EXPECT_NE(dynamic_cast<CActiveDegreeDlg*>(fx->states->GetDialog(CStateMgr::DLG_OVERLAY)), nullptr);
}

} // namespace
} // namespace cohabit_house_dialogs_test

namespace cohabit_house_dialogs_test {
namespace {

// The new-mail marker: a mail list with an unread mail puts 新邮件 (NotesButtonFlash) where 邮件
// stood; a press on it opens the mail dialog, and once the dialog closes with every mail read,
// 邮件 is back and the marker gone.
TEST_F(CohabitHouseDialogs, NewMailStandsWhereTheMailButtonWasUntilItIsRead)
{
    Own();
    Enter();
    RecordEveryMaker();
    // The test makes a mailbox when none exists and uses the present one otherwise. Either way it
    // is shared through Get, hence the Clear at both ends.
    std::unique_ptr<CMailBox> box = CMailBox::Get() ? nullptr : std::make_unique<CMailBox>();
    CMailBox::Get()->Clear();
    Ctl2D::CCtlBase* mail = fx->Ctl("mail");
    Ctl2D::CCtlBase* marker = fx->Ctl("NotesButtonFlash");
    ASSERT_NE(mail, nullptr);
    ASSERT_NE(marker, nullptr);
    EXPECT_TRUE(mail->IsVisible());
    EXPECT_FALSE(marker->IsVisible()) << "no marker before a mail list";
    // 6001: count 1, flag 0; mail 9 from "甲", title "T", list text "L", no attachment, unread.
    Deliver(6001, {1, 0, 0, 0, 0, 9, 0, 0, 0, 2, 0, 0xBC, 0xD7, 1, 0, 'T', 1, 0, 'L', 0xFF, 0xFF, 0xFF, 0x7F, 0});
    EXPECT_TRUE(house->HasNewMail());
    EXPECT_TRUE(marker->IsVisible());
    EXPECT_FALSE(marker->IsDisabled());
    EXPECT_FALSE(mail->IsVisible());
    fx->Click("NotesButtonFlash");
    ASSERT_NE(house->GetDialog(H::DLG_MAIL), nullptr);
    // The recording dialog reads no mail, so the test marks it read itself; the house looks at
    // this flag again as the dialog closes.
    CMailBox::Get()->Find(9)->read = 1; // read in the dialog
    Slot(H::DLG_MAIL)->Close();
    Frame();
    EXPECT_EQ(house->GetDialog(H::DLG_MAIL), nullptr);
    EXPECT_FALSE(house->HasNewMail());
    EXPECT_FALSE(marker->IsVisible());
    EXPECT_TRUE(mail->IsVisible());
    EXPECT_FALSE(mail->IsDisabled());
    CMailBox::Get()->Clear();
}

TEST_F(CohabitHouseDialogs, UnreadMailHidesTheMailButtonAsTheSecondMailCloses)
{
    Own();
    Enter();
    RecordEveryMaker();
    std::unique_ptr<CMailBox> box = CMailBox::Get() ? nullptr : std::make_unique<CMailBox>();
    CMailBox::Get()->Clear();
    CMailHeader header;
    header.id = 9;
    header.read = 0;
    CMailBox::Get()->Add(header);
    Ctl2D::CCtlBase* mail = fx->Ctl("mail");
    ASSERT_NE(mail, nullptr);
    // The unread turn comes first: it hides the button, so the second turn shows that closing with
    // the mail read brings it back and does not just leave it as it was.
    for (bool unread : {true, false}) {
        CMailBox::Get()->Find(9)->read = unread ? 0 : 1;
        house->OpenMailTo("甲");
        Frame();
        EXPECT_NE(house->GetDialog(H::DLG_SECOND_MAIL), nullptr) << "open: the button stays as it was";
        Slot(H::DLG_SECOND_MAIL)->Close();
        Frame();
        EXPECT_EQ(house->GetDialog(H::DLG_SECOND_MAIL), nullptr);
        EXPECT_EQ(mail->IsVisible(), !unread);
        EXPECT_EQ(mail->IsDisabled(), unread);
    }
    CMailBox::Get()->Clear();
}

} // namespace
} // namespace cohabit_house_dialogs_test

namespace cohabit_house_dialogs_test {
namespace {

TEST_F(CohabitHouseDialogs, ThePhotoBoothClosingGivesTheChatLineBackToTheHouse)
{
    Own();
    Enter();
    house->SetDialog(H::DLG_PHOTO_BOOTH, Made("CPhotoStickerDlg"));
    // Stands in for the booth taking the chat line: the edit is gone, and while the booth is open
    // the house's frame must not set it again.
    chat->DetachControls();
    ASSERT_EQ(chat->GetEdit(), nullptr);
    Frame();
    EXPECT_EQ(chat->GetEdit(), nullptr) << "open: the booth keeps it";
    Slot(H::DLG_PHOTO_BOOTH)->Close();
    Frame();
    EXPECT_EQ(house->GetDialog(H::DLG_PHOTO_BOOTH), nullptr);
    EXPECT_EQ(static_cast<Ctl2D::CCtlBase*>(chat->GetEdit()), fx->Ctl("ChatEdit"));
}

} // namespace
} // namespace cohabit_house_dialogs_test

namespace cohabit_house_dialogs_test {
namespace {

// The house information dialog with its disband buttons.
class CHouseInfoDlg : public CRecordingDlg, public ICohabitHouseInfoRequests {
public:
    using CRecordingDlg::CRecordingDlg;
    bool TakeDisbandRequest() override { return std::exchange(disband, false); }
    bool TakeCancelDisbandRequest() override { return std::exchange(cancel, false); }
    bool disband = false, cancel = false;
};

TEST_F(CohabitHouseDialogs, TheHouseInformationAsksBeforeDisbandingOrCancelling)
{
    Own();
    Enter();
    struct Case {
        bool disband, cancel;
        const char* question;
    } cases[] = {
        {true, false,
         "解除爱的小屋需要花费1000M币，而且爱的小屋中的物品将全部消失，不过您可以在1天之内恢复爱的小屋，是否真的解散"},
        {false, true, "确定取消解散"},
        {false, false, ""}};
    for (const Case& c : cases) {
        // A question left from the row before would spoil the check for an empty notice text.
        fx->ui->CloseNotice();
        // The slot owns the dialog from SetDialog on, and the frame after Close deletes it, so
        // `info` must not be used after that.
        auto* info = new CHouseInfoDlg("info", &log);
        info->disband = c.disband;
        info->cancel = c.cancel;
        house->SetDialog(H::DLG_HOUSE_INFO, info);
        Frame();
        EXPECT_NE(house->GetDialog(H::DLG_HOUSE_INFO), nullptr);
        EXPECT_EQ(fx->NoticeText(), "") << "open: nothing asked";
        info->Close();
        Frame();
        EXPECT_EQ(house->GetDialog(H::DLG_HOUSE_INFO), nullptr);
        EXPECT_EQ(fx->NoticeText(), c.question);
        if (*c.question)
            EXPECT_EQ(fx->NoticeKind(), 3);
    }
}

} // namespace
} // namespace cohabit_house_dialogs_test

namespace cohabit_house_dialogs_test {
namespace {

TEST_F(CohabitHouseDialogs, TheTrackIsNamedForTenSecondsThenFaded)
{
    auto mixer = std::make_shared<plat::audio::Mixer>();
    mixer->SetManualOutput(true);
    CSysMusic music(mixer);
    ASSERT_TRUE(music.Init());
    music.SetTrackTitles({"zero", "one"});
    Own();
    Enter();
    CSysMusic::SBackgroundTrack& track = music.GetBackgroundTrack();
    track.nKind = 1;
    // Ten seconds count from nStartTime and the limit must be passed: 10,000 ms leave the name up,
    // 10,001 fade it. bAnnounce is cleared when the name is shown, bStarted when it is faded.
    track.nStartTime = fx->clock->now;
    track.bStarted = 1;
    track.bAnnounce = 1;
    Ctl2D::CEftBase* fade = fx->ui->FindEffect("AlphaTran");
    ASSERT_NE(fade, nullptr);
    fade->Reset();
    Frame(1, 0);
    EXPECT_EQ(track.bAnnounce, 0) << "the name is shown";
    EXPECT_TRUE(fade->IsRunning()) << "the fade plays as the name shows";
    EXPECT_EQ(track.bStarted, 1) << "the name stays its ten seconds";
    Frame(1, 10000);
    EXPECT_EQ(track.bStarted, 1);
    Frame(1, 1); // 10,001 ms
    EXPECT_EQ(track.bStarted, 0) << "faded";
}

} // namespace
} // namespace cohabit_house_dialogs_test

namespace cohabit_house_dialogs_test {
namespace {

// A dialog that notes each run.
class CRunNotedDlg : public CRecordingDlg {
public:
    using CRecordingDlg::CRecordingDlg;
    // A count kept by each dialog could not tell their order; a line in the shared log can.
    void Run() override { log->push_back("run " + name); }
};

TEST_F(CohabitHouseDialogs, TheFrameRunsEverySlotInItsOrder)
{
    Own();
    Enter();
    // The slot number goes before the class name because two slots share CMailDlg and would look
    // alike.
    for (int slot = 0; slot < H::DLG_COUNT; ++slot)
        house->SetDialog(H::EDialog(slot), new CRunNotedDlg(std::to_string(slot) + CohabitHouseDialogClass(slot), &log));
    log.clear();
    Frame();
    std::vector<std::string> runs;
    for (const std::string& line : log)
        if (line.rfind("run ", 0) == 0)
            runs.push_back(line.substr(4));
    auto at = [](H::EDialog slot) { return std::to_string(slot) + CohabitHouseDialogClass(slot); };
    const H::EDialog order[] = {
        H::DLG_EVENT_INQUIRIES, H::DLG_PHOTO_BOOTH, H::DLG_INTER_MOTION, H::DLG_GARDEN_GAME, H::DLG_GARDEN_CHECKOUT,
        H::DLG_PLANT, H::DLG_LINGQU, H::DLG_PLANT_DO, H::DLG_HARVEST, H::DLG_MAIL, H::DLG_CABINET,
        H::DLG_ITEM_SPLIT, H::DLG_BABY, H::DLG_ITEM, H::DLG_RECORD_PLAYER, H::DLG_EXCHANGE_AWARD, H::DLG_TASK,
        H::DLG_TV, H::DLG_PET, H::DLG_RISK_RESULT, H::DLG_HOUSE_INFO, H::DLG_HOUSE_STYLE, H::DLG_PLAYER_INFO,
        H::DLG_TREASURE_HOUSE, H::DLG_RIGHTS_GAME, H::DLG_LOVE_TREE, H::DLG_RAINBOW, H::DLG_SECOND_MAIL,
        H::DLG_CARNIE, H::DLG_ANGEL_GIFT, H::DLG_WISH, H::DLG_ANGEL, H::DLG_CERTIFICATE, H::DLG_BANGLE_SHOW,
        H::DLG_VIP, H::DLG_WISH_LIST, H::DLG_WISH_GIFT_LIST, H::DLG_PIECES};
    std::vector<std::string> expected;
    for (H::EDialog slot : order)
        expected.push_back(at(slot));
    EXPECT_EQ(runs, expected);
    // The size check ties the list to the enumeration: a slot added without a place in the frame's
    // order makes it fail. As the names are unique, equal lists then mean one run for each slot.
    EXPECT_EQ(expected.size(), size_t(H::DLG_COUNT)) << "every slot runs once";
}

} // namespace
} // namespace cohabit_house_dialogs_test
