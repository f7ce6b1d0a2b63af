// The hall's lobby view on fakes: its entry (the chat's controls, the first entry's requests
// with their bodies, the connecting notice, the new track), the plain server, the upkeep's mail
// poll, password and title line, the own item list (7018) with the loudspeaker tip and the
// notices, the pet outings (11013) and the panel's messages (2087, 2152).
#include "state/hall/HallFixture.h"

#include <algorithm>
#include <climits>
#include <cstring>

#include "2DControl/CtlTipWindow.h"
#include "2DControl/CtlLabel.h"
#include "2DControl/avtshow/CtlAvtShow.h"
#include "data/player/MailBox.h"
#include "data/player/PlayerInfo.h"
#include "data/room/RoomSession.h"
#include "dialog/popups/ActiveDegreeDlg.h"
#include "sound/MusicPlayer.h"
#include "sound/SoundMgr.h"
#include "state/lobby/LobbyUi.h"
#include "support/RootTestUi.h"
#include "system/base/QelException.h"
#include "system/options/GameOption.h"

namespace halltest {
namespace {

// One entry of 7018 by hand: i16 kind, u32 item, i16 count, u8, "", u8, "", u16, u8 worn.
void PutEntry(Bytes& b, int16_t kind, uint32_t item, int16_t count, uint8_t worn)
{
    const Bytes entry = {uint8_t(kind),        uint8_t(kind >> 8),   uint8_t(item),         uint8_t(item >> 8),
                         uint8_t(item >> 16),  uint8_t(item >> 24),  uint8_t(count),        uint8_t(count >> 8),
                         0,                    0,                    0,                     0,
                         0,                    0,                    0,                     0,
                         worn};
    b.insert(b.end(), entry.begin(), entry.end());
}

// 7018 head by hand: i32 value 9, u8 0, i32 count.
Bytes ItemList(int32_t count)
{
    return {9, 0, 0, 0, 0, uint8_t(count), 0, 0, 0};
}

class HallLobbyView : public HallFixture {
public:
    void SetUp() override
    {
        HallFixture::SetUp();
        FakeDialogs();
        LobbyLinks().chat.attachHall = [this](const std::vector<Ctl2D::CCtlBase*>& controls) {
            for (Ctl2D::CCtlBase* c : controls)
                attached.push_back(c ? c->m_name : "<none>");
        };
        CPlayerInfo own;
        std::strcpy(own.m_name, "me");
        own.m_gender = 1;
        fx->players->AddOrUpdatePlayer(own, true, true);
    }
    // The hall entered from state 3 with the lobby view of its own (no hand-over).
    void EnterHall()
    {
        Enter(3);
        net->m_flags.clear();
    }
    std::string Tip(const char* name) const
    {
        Ctl2D::CCtlBase* control = fx->Ctl(name);
        auto* tip = control ? dynamic_cast<Ctl2D::CCtlTipWindow*>(control->m_tipWnd) : nullptr;
        return tip && tip->GetCaption() ? tip->GetCaption()->GetText() : "<none>";
    }
    // The control's own input state (the hall's screen is disabled while it loads).
    bool Enabled(const char* name) const
    {
        Ctl2D::CCtlBase* c = fx->Ctl(name);
        return c && !c->m_disabled;
    }
    // The entry empties the player records; the own one comes back with 2001.
    void EnterView()
    {
        hall->EnterLobbyView();
        CPlayerInfo own;
        std::strcpy(own.m_name, "me");
        own.m_gender = 1;
        fx->players->AddOrUpdatePlayer(own, true, true);
    }
    CPlayerInfo* Own() const { return fx->players->GetOwnInfo(); }
    std::vector<std::string> attached;
};

TEST_F(HallLobbyView, FirstEntrySendsTheLobbyRequestsOnceWithTheirBodies)
{
    EnterHall();
    EnterView();
    EXPECT_EQ(hall->hallPlace, 4);
    EXPECT_EQ(fx->states->GetHallPlace(), 4);
    EXPECT_EQ(attached, (std::vector<std::string>{"ChatEdit", "RecordChatList", "AllChatList", "FriendChatList",
                                                  "FamilyChatList", "chatmode", "friendchatmode", "Familychatmode",
                                                  "expression", "ChatSendButton", "win4", "LoudSpeaker"}));
    const std::vector<uint16_t> lobbyIds = {2000, 7017, 2073, 2010, 2002, 2031, 2071, 2088, 2098, 2090, 2120, 2059, 6000};
    // (then the activity degree dialog's own request)
    std::vector<uint16_t> ids = SentIds();
    ASSERT_GE(ids.size(), lobbyIds.size());
    EXPECT_EQ(std::vector<uint16_t>(ids.begin(), ids.begin() + 13), lobbyIds);
    EXPECT_EQ(Body(2000), Bytes{});
    EXPECT_EQ(Body(2071), (Bytes{0, 0, 0, 0, 0, 0})); // no cached configuration: "" and 0
    EXPECT_EQ(Body(2088), (Bytes{0, 0}));
    EXPECT_EQ(Body(6000), (Bytes{0}));
    for (size_t i = 0; i < lobbyIds.size(); ++i)
        EXPECT_EQ(net->m_flags[i], 1) << i;
    EXPECT_EQ(fx->NoticeText(), "与服务器连接中……");
    EXPECT_EQ(fx->NoticeKind(), 0);
    EXPECT_NE(fx->states->GetDialog(CStateMgr::DLG_OVERLAY), nullptr); // the activity degree dialog
    // A later entry in the same hall state sends nothing and attaches nothing again.
    net->m_sent.clear();
    net->m_flags.clear();
    attached.clear();
    hall->hallPlace = -1;
    EnterView();
    for (uint16_t id : SentIds())
        EXPECT_EQ(std::count(lobbyIds.begin(), lobbyIds.end(), id), 0) << id;
    EXPECT_TRUE(attached.empty());
    // 7018 closes the connecting notice.
    Deliver(7018, ItemList(0));
    EXPECT_EQ(fx->NoticeText(), "");
}

TEST_F(HallLobbyView, BackFromARoomLandsInTheLobbyViewWithANewTrack)
{
    CSoundMgr sound;
    sound.SetMusicOff(true);
    sound.SetRestartFlag(false);
    fx->states->SetHallPage(0);
    hall = new CStateCommunityHall;
    hall->SetPreviousState(6);
    fx->Enter(hall);
    EXPECT_EQ(hall->hallPlace, 4);
    EXPECT_FALSE(sound.IsMusicOff());
    EXPECT_TRUE(sound.GetRestartFlag());
    const std::vector<uint16_t> ids = SentIds();
    const std::vector<uint16_t> lobby = {2000, 7017, 2073, 2010, 2002, 2031, 2071, 2088, 2098, 2090, 2120, 2059, 6000};
    EXPECT_NE(std::search(ids.begin(), ids.end(), lobby.begin(), lobby.end()), ids.end());
}

TEST_F(HallLobbyView, OptionsOnArrivalSendNoLevelAwardRequest)
{
    fx->options->LoginAnswer().openOptions = 1;
    EnterHall();
    EnterView();
    const std::vector<uint16_t> ids = SentIds();
    EXPECT_EQ(std::count(ids.begin(), ids.end(), 2073), 0);
    EXPECT_EQ(fx->options->LoginAnswer().openOptions, 0);
    EXPECT_NE(hall->GetDialog(HALL_OPTIONS), nullptr);
}

TEST_F(HallLobbyView, PlainServerDisablesRoomsAndBuildingsAndOpensNoActivityDialog)
{
    fx->room->lineKind = 8;
    EnterHall();
    for (int r = 0; r < 6; ++r)
        EXPECT_FALSE(Enabled(lobbyui::Format("room%d", r).c_str())) << r;
    for (const char* name : {"createroom", "qiuckintoroom", "lobbyhouse", "lobbyrank", "lobbywedding", "lobbypieces",
                             "partner"})
        EXPECT_FALSE(Enabled(name)) << name;
    EXPECT_TRUE(Enabled("NotesButton"));
    EnterView();
    EXPECT_EQ(fx->states->GetDialog(CStateMgr::DLG_OVERLAY), nullptr);
}

TEST_F(HallLobbyView, MailFlagPollAndButtons)
{
    CMailBox box;
    EnterHall();
    EnterView();
    const Bytes allRead = {1, 0, 0, 0, 0, 7, 0, 0, 0, 1, 0, 'a', 1, 0, 't', 1, 0, 'x', 0, 0, 0, 0, 1};
    Deliver(6001, allRead);
    EXPECT_EQ(hall->lobby.newMail, 0);
    // The first list asks for the item list from its start and the items in use.
    EXPECT_EQ(Body(7000), (Bytes{0, 0, 0, 0}));
    net->m_sent.clear();
    Bytes unread = allRead;
    unread.back() = 0;
    Deliver(6001, unread);
    EXPECT_EQ(hall->lobby.newMail, 1);
    EXPECT_TRUE(SentIds().empty()); // only the first list asks
    Deliver(6001, allRead);
    EXPECT_EQ(hall->lobby.newMail, 1); // only ever set by a list
    // While the mail dialog is open no poll goes out, however long.
    hall->OpenDialog(HALL_MAIL);
    fx->clock->now += 400000;
    Frame();
    EXPECT_TRUE(SentIds().empty());
    // Closed with every mail read: the plain button again.
    box.Clear();
    Fake(HALL_MAIL)->closed = true;
    Frame();
    EXPECT_EQ(hall->GetDialog(HALL_MAIL), nullptr);
    EXPECT_EQ(hall->lobby.newMail, 0);
    EXPECT_TRUE(Visible("NotesButton"));
    EXPECT_FALSE(Visible("NotesButtonFlash"));
    // Then the poll after five minutes (unsigned) empties the box until the answer.
    hall->lobby.lastMailPoll = fx->clock->now;
    fx->clock->now += 299970;
    Frame();
    EXPECT_TRUE(SentIds().empty());
    Frame();
    EXPECT_EQ(Body(6000), (Bytes{0}));
}

TEST_F(HallLobbyView, PasswordDialogSendsTheEntryOnlyWithAText)
{
    struct CPassword : CFakeHallDialog {
        using CFakeHallDialog::CFakeHallDialog;
        std::string GetPassword() const override { return text; }
        std::string text;
    };
    EnterHall();
    EnterView();
    net->m_sent.clear();
    auto* empty = new CPassword(nullptr, "CRoomPasswordDlg");
    hall->SetDialog(HALL_ROOM_PASSWORD, empty);
    empty->closed = true;
    Frame();
    EXPECT_EQ(hall->GetDialog(HALL_ROOM_PASSWORD), nullptr);
    EXPECT_TRUE(SentIds().empty());
    EXPECT_EQ(hall->lobby.entering, 0);
    hall->lobby.selectedRoom = 17;
    auto* typed = new CPassword(nullptr, "CRoomPasswordDlg");
    typed->text = "ab";
    hall->SetDialog(HALL_ROOM_PASSWORD, typed);
    typed->closed = true;
    Frame();
    EXPECT_EQ(Body(3002), (Bytes{17, 2, 0, 'a', 'b', 0}));
    EXPECT_EQ(hall->lobby.entering, 1);
}

TEST_F(HallLobbyView, TitleShowsForTenSecondsOnEachEntry)
{
    CSysMusic music;
    music.SetTrackTitles({"第一首", "第二首"});
    EnterHall();
    fx->clock->now = 100000;
    EnterView();
    Frame(); // the opening restarts the title's clock
    EXPECT_TRUE(Visible("MusicName"));
    auto* title = dynamic_cast<Ctl2D::CCtlLabel*>(testsupport::UiCtl("MusicName"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->m_marqueeSource, "第一首"); // scrolled in the label's width
    Ctl2D::CEftBase* fade = hall->Effect("AlphaTran");
    ASSERT_NE(fade, nullptr);
    EXPECT_FALSE(fade->IsRunning());
    fx->clock->now += 9000;
    Frame();
    EXPECT_FALSE(fade->IsRunning());
    fx->clock->now += 1100;
    Frame();
    EXPECT_TRUE(fade->IsRunning());
    // Entered again: shown again.
    testsupport::UiCtl("MusicName")->SetVisible(false);
    EnterView();
    Frame();
    EXPECT_TRUE(Visible("MusicName"));
}

TEST_F(HallLobbyView, OwnItemListCountsLoudspeakersAndWornItems)
{
    EnterHall();
    EnterView();
    auto* tip = new Ctl2D::CCtlTipWindow;
    const Ctl2D::SRectI rect{0, 0, 100, 20};
    tip->Create("", &rect, nullptr);
    fx->Ctl("ChatSendButton")->SetTipWindow(tip);
    Bytes b = ItemList(4);
    PutEntry(b, 4, 100000, 3, 1);
    PutEntry(b, 4, 100000, 2, 0);
    PutEntry(b, 7, 123456, 1, 0); // listed, not worn
    PutEntry(b, 48, 100925, 1, 0);
    Deliver(7018, b);
    EXPECT_EQ(Own()->m_smallSpeakerCount, 5);
    EXPECT_EQ(Tip("ChatSendButton"), "剩余小喇叭个数: 5");
    EXPECT_EQ(Own()->m_speakerItem, 100000);
    EXPECT_EQ(Own()->m_itemSlots[6].item, INT_MAX); // kind 7
    EXPECT_EQ(fx->players->m_currentValue, 9);
    // Nothing worn: no loudspeaker.
    Bytes none = ItemList(1);
    PutEntry(none, 4, 100140, 2, 0);
    Deliver(7018, none);
    EXPECT_EQ(Tip("ChatSendButton"), "没有喇叭");
    EXPECT_EQ(Own()->m_speakerItem, INT_MAX);
    // A count past the body keeps the entries read whole.
    Bytes cut = ItemList(3);
    PutEntry(cut, 4, 100140, 2, 1);
    cut.push_back(1);
    Deliver(7018, cut);
    EXPECT_EQ(Tip("ChatSendButton"), "剩余大喇叭个数: 2");
}

TEST_F(HallLobbyView, LevelAwardShowsBeforeTheMailQuestion)
{
    EnterHall();
    EnterView();
    fx->states->SetDialog(CStateMgr::DLG_OVERLAY, nullptr);
    hall->lobby.newMail = 1;
    Deliver(2074, {12, 0, 0, 0});
    Deliver(7018, ItemList(0));
    EXPECT_EQ(fx->NoticeKind(), 6);
    EXPECT_EQ(fx->NoticeText(), "恭喜您，您的等级达到12级，我们已将您的奖品通过短信发送给您，请注意查收！");
    EXPECT_TRUE(Visible("NotesButtonFlash"));
    EXPECT_EQ(hall->lobby.levelAward, -1);
    Deliver(7018, ItemList(0));
    EXPECT_EQ(fx->NoticeText(), "尊敬的玩家，您的信箱中有新邮件，需要现在查看吗？");
    // An open dialog of the ten holds every notice back.
    Deliver(2076, {30, 0, 0, 0});
    hall->OpenDialog(HALL_ITEM_BAG);
    Deliver(7018, ItemList(0));
    EXPECT_EQ(hall->lobby.onlineAward, 30);
}

TEST_F(HallLobbyView, PetOutingResults)
{
    EnterHall();
    EnterView();
    LobbyLinks().dialogs.riskResult = [this](int count, const int32_t (&items)[5]) -> ILobbyDialog* {
        made.push_back("risk:" + std::to_string(count) + ":" + std::to_string(items[0]));
        return nullptr;
    };
    net->m_sent.clear();
    // Mode 1, no items, bonus 150: one money bag.
    Deliver(11013, {0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 150, 0, 0, 0});
    EXPECT_EQ(made, std::vector<std::string>{"risk:1:1090901"});
    EXPECT_EQ(SentIds(), std::vector<uint16_t>{2000});
    // Bonus 0: the empty-haul notice, no dialog.
    made.clear();
    Deliver(11013, {0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    EXPECT_EQ(fx->NoticeText(), "很遗憾,您的伙伴一无所获,下次努力吧!  ");
    EXPECT_TRUE(made.empty());
    // With the mail dialog open the result waits.
    hall->OpenDialog(HALL_MAIL);
    made.clear();
    Deliver(11013, {0, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 7, 0, 0, 0, 0, 0, 0, 0});
    EXPECT_TRUE(made.empty());
    EXPECT_EQ(hall->riskResultPending, 1);
    Fake(HALL_MAIL)->closed = true;
    Frame();
    Frame();
    EXPECT_EQ(made, std::vector<std::string>{"risk:1:7"});
    // Mode 0: the event's text.
    Deliver(11013, {0, 0, 0, 0, 0, 0, 0, 0, 7, 0, 0, 0});
    EXPECT_EQ(fx->NoticeText(), "您的伙伴在外打工，经验值增加了");
}

// The pet message (11015) rebuilds the own show: the pet shown beside the dancer gives the show
// its species and growth stage, which choose the pet's clips; without a pet the show keeps them.
TEST_F(HallLobbyView, ThePetChangeShowsThePetWithItsOwnClips)
{
    EnterHall();
    EnterView();
    auto* show = dynamic_cast<Ctl2D::CCtlAvtShow*>(fx->Ctl("AvatarShow"));
    ASSERT_NE(show, nullptr);
    CPetInfo pet;
    pet.m_kind = 1000121;
    pet.m_stage = 2;
    Own()->m_pCurrentPet = &pet;
    Deliver(11015, {});
    EXPECT_EQ(show->m_nMotion, 3);
    EXPECT_EQ(show->m_bMotionFlag, 1);
    EXPECT_EQ(show->m_nPetKind, 1000121);
    EXPECT_EQ(show->m_nPetStage, 2);
    EXPECT_FLOAT_EQ(show->m_fTurn, -30.0f);
    // The pet goes home: the dancer alone, motion 3; the pet fields are left as they were.
    Own()->m_pCurrentPet = nullptr;
    Own()->m_babyId = -1;
    show->m_nMotion = -1;
    Deliver(11015, {});
    EXPECT_EQ(show->m_nMotion, 3);
    EXPECT_FLOAT_EQ(show->m_fZoom, 2.6f);
    EXPECT_EQ(show->m_nPetKind, 1000121);
}

TEST_F(HallLobbyView, CurrenciesAndHiddenLevel)
{
    EnterHall();
    EnterView();
    Deliver(2087, {1, 0, 0, 0, 50, 0, 0, 0, 60, 0, 0, 0, 70, 0, 0, 0, 80, 0, 0, 0});
    EXPECT_EQ(testsupport::UiLabel("charM"), "50");
    EXPECT_EQ(testsupport::UiLabel("charG"), "60");
    EXPECT_EQ(testsupport::UiLabel("charP"), "70");
    EXPECT_EQ(Own()->m_mCoins, 50);
    Deliver(2087, {1, 0, 0, 0, 51}); // cut short: nothing changes
    EXPECT_EQ(Own()->m_mCoins, 50);
    Deliver(2152, {2, 0, 'm', 'e', 1, 0, 0, 0});
    EXPECT_EQ(Own()->m_room.levelHidden, 1);
    // A name without a record changes no record.
    Deliver(2152, {3, 0, 'y', 'o', 'u', 5, 0, 0, 0});
    EXPECT_EQ(fx->players->FindPlayer("you"), nullptr);
    EXPECT_EQ(Own()->m_room.levelHidden, 1);
}

TEST_F(HallLobbyView, PanelButtonsAndTabs)
{
    EnterHall();
    EnterView();
    EXPECT_TRUE(Visible("ListShow"));
    EXPECT_FALSE(Visible("AvtShow"));
    fx->Click("ListShow");
    EXPECT_TRUE(Visible("win3"));
    EXPECT_TRUE(Visible("AvtShow"));
    EXPECT_FALSE(Enabled("AvtShow")); // until its effect has ended
    fx->Click("recordchatmode");
    EXPECT_TRUE(Visible("RecordChatList"));
    EXPECT_FALSE(Visible("recordchatmode"));
    fx->Click("FriendButton");
    EXPECT_TRUE(Visible("FriendList"));
    EXPECT_TRUE(Visible("qingMiDu"));
    fx->Click("BlacklistButton");
    EXPECT_FALSE(Visible("qingMiDu"));
    // Creating a room waits for the whole room list; the quick entry for no entry on its way.
    made.clear();
    fx->Click("createroom");
    EXPECT_TRUE(made.empty());
    hall->lobby.entering = 1;
    fx->Click("qiuckintoroom");
    EXPECT_TRUE(made.empty());
    hall->lobby.entering = 0;
    fx->Click("qiuckintoroom");
    EXPECT_EQ(made, std::vector<std::string>{"CQuickEnterDlg"});
    // Return: the flight back to the overview and no next state.
    fx->Click("returnlubbysel");
    EXPECT_EQ(Destination(), 10);
    EXPECT_EQ(hall->nextStateId, 0);
}

TEST_F(HallLobbyView, RoomRowSelection)
{
    EnterHall();
    hall->SelectRoomRow(2);
    for (int r = 0; r < 6; ++r) {
        EXPECT_EQ(Visible(lobbyui::Format("room_chk%d", r).c_str()), r == 2) << r;
        EXPECT_EQ(Visible(lobbyui::Format("emptyroom%d", r).c_str()), r != 2) << r;
    }
}

} // namespace
} // namespace halltest
