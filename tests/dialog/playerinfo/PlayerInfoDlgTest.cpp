// The card's requests, its frame (tabs, switches, 2043, 13090, 2170, levels, owner requests)
// and the pet poll.
#include "dialog/playerinfo/PlayerInfoFixture.h"

#include "2DControl/CtlEdit.h"
#include "dialog/playerinfo/PlayerInfoLinks.h"
#include "state/lobby/LobbyHooks.h"

namespace PlayerInfoTest {
namespace {

std::vector<uint8_t> NameBody(const std::string& name)
{
    std::vector<uint8_t> body;
    Str(body, name);
    return body;
}

TEST_F(PlayerInfo, OpeningAsksForTheBackgroundTheBagTermsAndTheAngelValues)
{
    Open("bob", 0);
    ASSERT_EQ(Sent(2169).size(), 1u);
    EXPECT_EQ(Sent(2169)[0], NameBody("bob"));
    EXPECT_EQ(FlagOf(2169), 0);
    EXPECT_EQ(m_players.m_viewedName, "bob");
    EXPECT_EQ(m_players.m_viewedSex, 0);
    ASSERT_EQ(Sent(5023).size(), 1u);
    EXPECT_TRUE(Sent(5023)[0].empty());
    EXPECT_EQ(FlagOf(5023), 1);
    ASSERT_EQ(Sent(57009).size(), 1u);
    EXPECT_EQ(Sent(57009)[0], NameBody("bob"));
    // Until the card arrives the actions stay off.
    for (const char* off : {"Dialog", "AddFriend", "SendMail", "Radar", "Confirm", "OpenBill", "checkcouple"})
        EXPECT_FALSE(Enabled(off)) << off;
    EXPECT_TRUE(Checked("checkme"));
}

TEST_F(PlayerInfo, OwnCardAsksAngelValuesWithAnEmptyName)
{
    Open("me");
    ASSERT_EQ(Sent(57009).size(), 1u);
    EXPECT_EQ(Sent(57009)[0], NameBody(""));
    EXPECT_TRUE(Enabled("hechengshu"));
}

TEST_F(PlayerInfo, ALongNameIsCutInTheRecordOnACharacterBoundaryAndSentWhole)
{
    // 15 ASCII bytes then a double-byte character: 17 bytes; the record keeps 15.
    const std::string name = std::string("abcdefghijklmno") + "\xC4\xE3";
    Open(name);
    EXPECT_STREQ(m_dlg->GetShownRecord()->m_name, "abcdefghijklmno");
    EXPECT_EQ(Sent(2169)[0], NameBody(name));
    EXPECT_EQ(Sent(57009)[0], NameBody("abcdefghijklmno"));
}

TEST_F(PlayerInfo, BackgroundAnswersZeroAndMinusOneShowTheDefault)
{
    for (int32_t id : {0, -1}) {
        Open("bob");
        Answer(2170, {uint8_t(id), uint8_t(id >> 8), uint8_t(id >> 16), uint8_t(id >> 24)});
        EXPECT_EQ(m_dlg->GetBackgroundId(), id);
        EXPECT_TRUE(ShowsPicture("DailogBg", "PlayerInformationDlg\\PlayerInformationDlg0_man.an")) << id;
    }
    // A short answer changes nothing.
    Open("bob");
    Answer(2170, {7, 0});
    EXPECT_EQ(m_dlg->GetBackgroundId(), 0);
}

TEST_F(PlayerInfo, LevelTextsAndEmblems)
{
    Open("bob");
    struct {
        uint16_t level;
        const char* text;
        const char* emblem; // null: unchanged
    } cases[] = {
        {0, "Level:0", "PlayerInformationDlg\\empty.an"},
        {190, "Level:190", "PlayerInformationDlg\\empty.an"},
        {191, "", "PlayerInformationDlg\\level_pic191.an"},
        {195, "", "PlayerInformationDlg\\level_pic195.an"},
        {196, "Level:S1", "PlayerInformationDlg\\empty.an"},
        {0xFFFF, "Level:???", "PlayerInformationDlg\\empty.an"}, // after 196: the emblem stays
    };
    for (const auto& c : cases) {
        CPlayerInfo record;
        record.m_level = c.level;
        m_dlg->ShowLevel(record, false);
        EXPECT_EQ(Text("level"), c.text) << c.level;
        EXPECT_TRUE(ShowsPicture("levelEmblem", c.emblem)) << c.level;
    }
}

TEST_F(PlayerInfo, ConfirmOnOwnCardSendsTheProfileAndCloses)
{
    Open("me");
    Answer(MakePlayerCard([] {
        SPlayerCardSpec s;
        s.name = "me";
        s.openBill = 1;
        s.openInfo = 0;
        s.age = 20;
        s.city = "city";
        return s;
    }()));
    Click("OpenInvite"); // own card: the switch turns on
    auto* age = dynamic_cast<Ctl2D::CCtlEdit*>(Ctl("age_edit"));
    ASSERT_NE(age, nullptr);
    age->SetText("300"); // atoi 300, low byte 44
    age->ChangeHandlers().Raise(reinterpret_cast<uintptr_t>(static_cast<Ctl2D::ICtlInput*>(age)), 0); // as typing does
    Click("Confirm");
    ASSERT_EQ(Sent(2043).size(), 1u);
    std::vector<uint8_t> expected = {1, 1, 0, 44};
    Str(expected, "city");
    Str(expected, "");
    Str(expected, "");
    EXPECT_EQ(Sent(2043)[0], expected);
    EXPECT_EQ(FlagOf(2043), 1);
    Frames(1000);
    EXPECT_TRUE(m_dlg->IsClosed());
}

TEST_F(PlayerInfo, ConfirmOnAnothersCardOnlyCloses)
{
    Open("bob");
    AnswerPlainCard("bob");
    Click("OpenBill");
    EXPECT_EQ(m_dlg->GetOpenBill(), 0);
    Click("Confirm");
    EXPECT_TRUE(Sent(2043).empty());
    Frames(1000);
    EXPECT_TRUE(m_dlg->IsClosed());
}

TEST_F(PlayerInfo, FifthTabHidesThePrivacySwitches)
{
    Open("bob");
    Click("playerTabCheck4");
    for (const char* s : {"OpenBill", "OpenInvite", "OpenInfo"})
        EXPECT_FALSE(Visible(s) || Enabled(s)) << s;
    Click("playerTabCheck1");
    for (const char* s : {"OpenBill", "OpenInvite", "OpenInfo"})
        EXPECT_TRUE(Visible(s) && Enabled(s)) << s;
}

TEST_F(PlayerInfo, ChatRequestIsTakenOnceAndMailRequestStays)
{
    Open("bob");
    AnswerPlainCard("bob");
    ASSERT_TRUE(Enabled("Dialog"));
    auto* dialog = dynamic_cast<Ctl2D::CCtl3StateButton*>(Ctl("Dialog"));
    dialog->SetCheck(true);
    Click("Dialog");
    std::string text;
    EXPECT_TRUE(m_dlg->GetChatRequest(text));
    EXPECT_EQ(text, "[bob] ");
    EXPECT_FALSE(m_dlg->GetChatRequest(text));
    std::string name;
    EXPECT_FALSE(m_dlg->GetMailRequest(name));
    Click("SendMail");
    EXPECT_TRUE(m_dlg->GetMailRequest(name));
    EXPECT_EQ(name, "bob");
    EXPECT_TRUE(m_dlg->GetMailRequest(name));
}

// The card as the lobby, the hall and the rooms hold it: the compose book closes it and its owner
// learns that the compose dialog is wanted; a card closed otherwise asks for nothing.
TEST_F(PlayerInfo, TheOwnersCardPassesTheComposeRequestOn)
{
    for (bool compose : {true, false}) {
        SCOPED_TRACE(compose);
        std::unique_ptr<ILobbyDialog> card(MakePlayerInfoLobbyDialog("me", 1));
        card->Run();
        for (int frame = 0; frame < 50; ++frame) {
            m_clock.Advance(10);
            m_instance->GetLocalTime()->Tick();
            m_ui->Update();
            if (!card->IsClosed())
                card->Run();
        }
        ASSERT_TRUE(Enabled("hechengshu"));
        Click(compose ? "hechengshu" : "close");
        EXPECT_EQ(card->IsComposeRequested(), compose);
        EXPECT_EQ(card->GetHouseRequest(), "");
        card.reset();
        m_ui->Update();
    }
}

TEST_F(PlayerInfo, NoLoveHouseGivesTheMessageAndSendsNothing)
{
    Open("bob");
    AnswerPlainCard("bob");
    Click("CohabitInfo");
    EXPECT_TRUE(Sent(13090).empty());
    EXPECT_EQ(NoticeText(), "尚未开启爱的小屋功能，可通过大厅-小屋-创建爱的小屋来购置");
    EXPECT_FALSE(m_dlg->TakeHouseVisitRequest());
}

TEST_F(PlayerInfo, PetPollOncePer300000Ms)
{
    CPlayerInfo& own = *m_players.GetOwnInfo();
    own.m_pets[0] = new CPetInfo;
    own.m_pCurrentPet = own.m_pets[0];
    Open("bob");
    m_players.m_createTime = m_instance->GetLocalTime()->GetTime();
    m_dlg->Update();
    EXPECT_TRUE(Sent(11018).empty());
    m_clock.Advance(300001);
    m_instance->GetLocalTime()->Tick();
    m_dlg->Update();
    m_dlg->Update();
    EXPECT_EQ(Sent(11018).size(), 1u);
    EXPECT_EQ(FlagOf(11018), 1);
    // Without a pet out nothing is asked.
    own.m_pCurrentPet = nullptr;
    m_clock.Advance(300001);
    m_instance->GetLocalTime()->Tick();
    m_dlg->Update();
    EXPECT_EQ(Sent(11018).size(), 1u);
}

TEST_F(PlayerInfo, BagTermsFillTheBulletinAsText)
{
    Open("bob");
    std::vector<uint8_t> body = {80, 0x10, 0x27, 0, 0};
    Str(body, "100% off");
    Answer(5024, body);
    EXPECT_EQ(m_dlg->GetDiscountPercent(), 80);
    EXPECT_EQ(m_dlg->GetDiscountThreshold(), 10000);
    // The bulletin scrolls (text mode 5): its text is the scrolled source.
    auto* bulletin = dynamic_cast<Ctl2D::CCtlLabel*>(Ctl("bulletin"));
    ASSERT_NE(bulletin, nullptr);
    EXPECT_EQ(bulletin->GetTextMode(), 5);
    EXPECT_EQ(bulletin->m_marqueeSource, "100% off");
}

TEST_F(PlayerInfo, MessagesOfOtherPagesAreSkipped)
{
    Open("bob");
    std::vector<uint8_t> body = {0, 0, 0, 0};
    for (uint16_t id : {2034, 56007, 63420, 17009})
        Answer(id, body);
    EXPECT_EQ(Text("name"), "");
}

} // namespace
} // namespace PlayerInfoTest

namespace PlayerInfoTest {
namespace {

// A control of the screen under the card shares a name with the card: it gets the name back
// when the card goes, unless the screen was deleted meanwhile.
TEST_F(PlayerInfo, AShadowedNameComesBackOnlyToAControlStillOnScreen)
{
    for (const bool screenGoes : {false, true}) {
        SCOPED_TRACE(screenGoes);
        auto* screen = new Ctl2D::CCtlStatic;
        m_ui->GetLayer(3)->AddChild(screen);
        m_ui->RegisterCtl("score", screen);
        Open("bob");
        EXPECT_NE(m_ui->FindRegisteredCtl("score"), screen); // the card's own
        if (screenGoes) {
            screen->RemoveFromParent();
            delete screen;
        }
        m_dlg.reset();
        EXPECT_EQ(m_ui->FindRegisteredCtl("score"), screenGoes ? nullptr : screen);
        if (!screenGoes) {
            m_ui->UnregisterCtl("score");
            screen->RemoveFromParent();
            delete screen;
        }
    }
}

} // namespace
} // namespace PlayerInfoTest

namespace PlayerInfoTest {
namespace {

// The lobby's player list is named "AllUserList" like the servant game's list, which the card's
// layout may leave out: the card never takes the lobby's list for its own.
TEST_F(PlayerInfo, ANameTheLayoutLacksIsNotTakenFromTheScreenUnderTheCard)
{
    auto* lobbyList = new Ctl2D::CCtlStatic;
    m_ui->GetLayer(3)->AddChild(lobbyList);
    m_ui->RegisterCtl("AllUserList", lobbyList);
    Open("me");
    EXPECT_EQ(m_dlg->Ctl("AllUserList"), nullptr);
    m_dlg.reset();
    EXPECT_EQ(m_ui->FindRegisteredCtl("AllUserList"), lobbyList); // and it keeps its name
    m_ui->UnregisterCtl("AllUserList");
    lobbyList->RemoveFromParent();
    delete lobbyList;
}

} // namespace
} // namespace PlayerInfoTest
