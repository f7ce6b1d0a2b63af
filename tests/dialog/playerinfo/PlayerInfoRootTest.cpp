// The whole client on the starter set against the demo server's rules over TLS: in the channel
// lobby the own-card button opens the real player's card through the lobby's link; the card asks
// for its background (2169) and its record (2037), and the answer 2038 fills the name, the level
// and the avatar. Closed, the card of a player of the lobby's list (its row menu) is opened; its
// whisper button puts "[name] " into the lobby's chat input. Each card shows the level the lobby
// shows for that player: the own panel's level, the list's record of the other player.
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>
#include <vector>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlEdit.h"
#include "2DControl/CtlInput.h"
#include "2DControl/CtlLabel.h"
#include "2DControl/avtshow/CtlAvtShow.h"
#include "2DControl/buttons/CtlButton.h"
#include "2DControl/lists/CtlReportList.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "dialog/noticebox/NoticeDlg.h"
#include "net/NetHandler.h"
#include "platform/Settings.h"
#include "state/StateBase.h"
#include "state/StateMgr.h"
#include "state/lobby/StateLobby.h"
#include "state/login/StateLogin.h"
#include "support/CloseQuestion.h"
#include "support/DemoRulesPeer.h"
#include "support/HangGuard.h"
#include "support/LobbyRootRun.h"
#include "support/RootTestUi.h"
#include "support/StarterRootTest.h"
#include "support/net/PeerScript.h"
#include "support/net/TestPeer.h"
#include "system/InstanceMgr.h"
#include "system/QelGameMgr.h"
#include "system/QelMain.h"
#include "ui/QelUIMgr.h"

namespace player_info_root_test {

namespace {

struct SSeen {
    std::string ownName, ownLevel, lobbyLevel;
    bool ownAvatar = false;
    std::string otherName, otherLevel, otherListedLevel;
    std::string chatInput;
};
SSeen g_seen;
testsupport::SLobbyRootRun& g_run = testsupport::LobbyRootRun();
using namespace testsupport::lobbyroot;

using testsupport::UiCtl;

void Drive(CQelGameMgr::EEvent event, const char*, bool)
{
    IState* state = Frame(event);
    if (!state)
        return;
    CStateMgr* mgr = CStateMgr::Get();
    auto* lobby = dynamic_cast<CStateLobby*>(state);
    switch (g_run.stage) {
    case 0: return ConnectThenLobby(mgr, state);
    case 1: // the lobby asks about the unread mail: No; then the own-card button
        return AnswerMailQuestion(state, "Dialog-No");
    case 2:
        if (++g_run.wait < 5)
            return;
        g_seen.lobbyLevel = testsupport::UiLabel("charlevel");
        Click("DetailButton");
        return Next();
    case 3: { // the card arrives: name, level and avatar
        auto* show = dynamic_cast<Ctl2D::CCtlAvtShow*>(UiCtl("AvatarShow"));
        if (testsupport::UiLabel("name").empty() || !show || !show->m_pMain)
            return;
        g_seen.ownName = testsupport::UiLabel("name");
        g_seen.ownLevel = testsupport::UiLabel("level");
        g_seen.ownAvatar = true;
        Click("close");
        return Next();
    }
    case 4: { // closed: the card of the list's first player
        // The closing effects take a moment; the lobby then deletes the card.
        if (!lobby || ++g_run.wait < 60)
            return;
        // As the row menu of the checked list does for its first row.
        auto* users = dynamic_cast<Ctl2D::CCtlReportList*>(UiCtl("AllUserList"));
        auto* tab = dynamic_cast<Ctl2D::CCtl3StateButton*>(UiCtl("AllUserButton"));
        if (!users || users->GetRowCount() < 1 || !tab || !tab->GetCheck())
            return Fail("the lobby's user list: " + std::to_string(users ? users->GetRowCount() : -1) + " rows, tab " +
                        (tab ? (tab->GetCheck() ? "ticked" : "clear") : "missing"));
        lobby->OnUserListRightClick(nullptr, 0);
        return Next();
    }
    case 5: { // another player's card: whisper
        if (testsupport::UiLabel("name").empty() || !UiCtl("Dialog") || UiCtl("Dialog")->IsDisabled())
            return;
        g_seen.otherName = testsupport::UiLabel("name");
        g_seen.otherLevel = testsupport::UiLabel("level");
        if (CPlayerInfoMgr* players = CPlayerInfoMgr::Get())
            if (const CPlayerInfo* listed = players->FindPlayer(g_seen.otherName.c_str()))
                g_seen.otherListedLevel = std::to_string(listed->m_level);
        if (auto* dialog = dynamic_cast<Ctl2D::CCtl3StateButton*>(UiCtl("Dialog")))
            dialog->SetCheck(true);
        Click("Dialog");
        return Next();
    }
    case 6: {
        auto* chat = dynamic_cast<Ctl2D::CCtlEdit*>(UiCtl("ChatEdit"));
        if (++g_run.wait == 200) {
            auto* d = dynamic_cast<Ctl2D::CCtl3StateButton*>(UiCtl("Dialog"));
            return Fail(std::string("chat ") + (chat ? "[" + chat->GetText() + "]" : "none") + " dialog " +
                        (d ? (d->GetCheck() ? "ticked" : "clear") : "none") + " checkme " + (UiCtl("checkme") ? "yes" : "no"));
        }
        if (!chat || chat->GetText().empty())
            return;
        g_seen.chatInput = chat->GetText();
        g_run.done = true;
        Net()->Close();
        testsupport::CloseClientWindow();
        return;
    }
    default: return;
    }
}

void KeepBox(const std::string&, const std::string&, plat::MessageBoxIcon) {}

class PlayerInfoRoot : public testsupport::CStarterRootTest {
protected:
    PlayerInfoRoot() : CStarterRootTest(&KeepBox) {}
    void SetUp() override
    {
        g_seen = SSeen{};
        g_run = {};
        g_run.stage = 0;
        g_run.wait = 0;
        g_run.deadline = testsupport::HangGuardDeadline();
        CStarterRootTest::SetUp();
        CQelGameMgr::SetObserver(&Drive);
    }
    void TearDown() override
    {
        CQelGameMgr::SetObserver(nullptr);
        plat::GetSettings().Erase("net.caFile");
        CStarterRootTest::TearDown();
    }
};

std::vector<uint8_t> Body(const CMsg& m) { return std::vector<uint8_t>(m.GetBody(), m.GetBody() + m.GetBodySize()); }

std::vector<uint8_t> NameBody(const std::string& name)
{
    std::vector<uint8_t> body = {uint8_t(name.size()), uint8_t(name.size() >> 8)};
    body.insert(body.end(), name.begin(), name.end());
    return body;
}

} // namespace

TEST_F(PlayerInfoRoot, LobbyOpensTheOwnCardAndAListedPlayersCardWhoseWhisperReachesTheChat)
{
    CTestPeer peer;
    ASSERT_TRUE(testsupport::LoadChannelLobbyDemoRules(peer));
    peer.TrustInSettings();
    peer.Start();
    g_run.port = peer.GetPort();
    const std::string args = "127.0.0.1 " + std::to_string(peer.GetPort()) + " 0";
    EXPECT_EQ(QelWinMain(args.c_str(), m_hooks), 0);
    peer.RequestStop();
    EXPECT_TRUE(peer.WaitDone(10000));

    EXPECT_EQ(g_run.failure, "");
    EXPECT_TRUE(g_run.done);
    EXPECT_EQ(g_seen.ownName, "新舞者");
    // One level for the player on every screen: the lobby's panel and the card (the own record
    // and the card's answer carry the experience of level 12, the rooms' blocks level 12).
    EXPECT_EQ(g_seen.lobbyLevel, "12");
    EXPECT_EQ(g_seen.ownLevel, "Level:" + g_seen.lobbyLevel);
    EXPECT_TRUE(g_seen.ownAvatar);
    EXPECT_FALSE(g_seen.otherName.empty());
    EXPECT_FALSE(g_seen.otherListedLevel.empty());
    EXPECT_EQ(g_seen.otherLevel, "Level:" + g_seen.otherListedLevel);
    EXPECT_EQ(g_seen.chatInput, "[" + g_seen.otherName + "] ");

    // The card's requests as the peer received them, byte by byte.
    std::vector<std::vector<uint8_t>> backgrounds, records;
    for (const CMsg& m : peer.GetReceived()) {
        if (m.GetID() == 2169 && m.GetBodySize() > 0)
            backgrounds.push_back(Body(m));
        if (m.GetID() == 2037)
            records.push_back(Body(m));
    }
    ASSERT_GE(backgrounds.size(), 2u);
    EXPECT_EQ(backgrounds[0], NameBody("新舞者"));
    EXPECT_EQ(backgrounds[1], NameBody(g_seen.otherName));
    ASSERT_GE(records.size(), 2u);
    EXPECT_EQ(records[0], NameBody("新舞者"));
    EXPECT_EQ(records.back(), NameBody(g_seen.otherName));
}

} // namespace player_info_root_test
