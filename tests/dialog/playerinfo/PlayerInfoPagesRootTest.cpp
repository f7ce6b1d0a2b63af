// The whole client on the starter set against the demo server's rules over TLS: in the channel
// lobby the card of 阿杰 (the player list's row menu) locates him with the radar (2050 -> 2051:
// the first channel of the first server) and buys what he wears from its shopping bag (5020 with
// the catalogue's offers, through the security password's guard); in a room the own card shows
// the promoter buttons, and the study-point exchange opens (4526 -> 4527), refuses experience at
// the player's upgrade-task level and exchanges charm (4524 {2, 1}); its achievement page is
// filled by 54121 and a double click puts an achievement on (54122 -> 54123). In the channel lobby
// the own card (its own-card button) asks for its constellation page after the VIP answer
// (17009 -> 56000 -> 56001), lights the next star of sign 7 after the question (56013 {7, 3}),
// whose answer asks for the page again; the servant game's state that follows (63402) asks for
// the page data (63403), which fills the attendants and the heart score (63404).
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>
#include <vector>

#include "2DControl/CtlBase.h"
#include "2DControl/lists/CtlReportList.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "net/NetHandler.h"
#include "platform/Settings.h"
#include "state/StateBase.h"
#include "state/StateMgr.h"
#include "state/lobby/StateLobby.h"
#include "state/lobbysel/StateLobbySel.h"
#include "state/login/StateLogin.h"
#include "state/room/StateRoom.h"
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

namespace player_info_pages_root_test {

namespace {

struct SSeen {
    std::string radarText;
    int bagRows = 0;
    bool promoterShown = false;
    std::string points;
    std::string capped, question;
    bool effortsFilled = false;
};
SSeen g_seen;
testsupport::SLobbyRootRun& g_run = testsupport::LobbyRootRun();
using namespace testsupport::lobbyroot;

// The channel entry leads into the hall; the card's tests run in the channel lobby, which is
// asked for as soon as the hall stands. True once asked.
bool LeaveHallForChannelLobby(CStateMgr* mgr)
{
    if (mgr->GetCurrentStateId() != CStateMgr::kStateCommunityHall)
        return false;
    mgr->ChangeState(CStateMgr::kStateLobby);
    return true;
}

using testsupport::UiCtl;

bool Shown(const char* name)
{
    Ctl2D::CCtlBase* c = UiCtl(name);
    return c && c->IsVisible();
}

void Drive(CQelGameMgr::EEvent event, const char*, bool)
{
    if (event != CQelGameMgr::EEvent::Render || testsupport::AnswerCloseQuestion() || g_run.stage < 0 || g_run.done)
        return;
    if (SDL_GetTicks64() > g_run.deadline) {
        CStateMgr* states = CStateMgr::Get();
        return Fail("no progress in state " + std::to_string(states ? states->GetCurrentStateId() : -1) + ", notice \"" +
                    testsupport::UiNoticeText() + "\"");
    }
    CStateMgr* mgr = CStateMgr::Get();
    IState* state = mgr ? mgr->GetCurrentState() : nullptr;
    if (!state || state->GetPhase() != IState::PHASE_RUNNING)
        return;
    auto* lobby = dynamic_cast<CStateLobby*>(state);
    switch (g_run.stage) {
    case 0:
        if (!Connected(state))
            return;
        // Through the server selection, which learns the servers' and channels' names.
        mgr->ChangeState(CStateMgr::kStateLobbySel);
        g_run.stage = 100;
        return;
    case 100: {
        const int entered = testsupport::EnterFirstChannel(state, g_run.wait);
        if (entered <= 0)
            return entered < 0 ? Fail("no EnterRoom") : void();
        g_run.stage = 101;
        g_run.wait = 0;
        return;
    }
    case 101:
        if (LeaveHallForChannelLobby(mgr))
            g_run.stage = 1;
        return;
    case 1: // the lobby asks about the unread mail: No
        return AnswerMailQuestion(state, "Dialog-No");
    case 2: { // 阿杰's row of the player list, as its menu opens his card
        auto* users = dynamic_cast<Ctl2D::CCtlReportList*>(UiCtl("AllUserList"));
        if (!lobby || !users || ++g_run.wait < 5)
            return;
        for (int row = 0; row < users->GetRowCount(); ++row) {
            std::string name;
            if (users->GetItemText(row, 0, name) && name == "阿杰") {
                lobby->OnUserListRightClick(nullptr, row);
                return Next();
            }
        }
        return Fail("阿杰 is not in the player list");
    }
    case 3: // the card arrives: the radar
        if (testsupport::UiLabel("name") != "阿杰" || !UiCtl("Radar") || UiCtl("Radar")->IsDisabled())
            return;
        Click("Radar");
        return Next();
    case 4:
        if (testsupport::UiNoticeText().rfind("超级雷达", 0) != 0)
            return;
        g_seen.radarText = testsupport::UiNoticeText();
        Click("Dialog-OK");
        return Next();
    case 5: // the bag of his worn goods
        if (++g_run.wait < 30)
            return;
        Click("BuyOtherEquipedButton");
        return Next();
    case 6:
        if (!Shown("PlayerShoppingBag"))
            return;
        for (const char* row : {"WinItem0", "WinItem1", "WinItem2"})
            g_seen.bagRows += Shown(row) ? 1 : 0;
        Click("ok");
        return Next();
    case 7: // bought: the card closes, the room opens
        if (testsupport::UiNoticeText().rfind("购买成功", 0) != 0)
            return;
        Click("Dialog-OK");
        Click("close");
        return Next();
    case 8:
        if (!lobby || ++g_run.wait < 60)
            return;
        mgr->ChangeState(6);
        return Next();
    case 9: { // the own card in the room
        auto* room = dynamic_cast<CStateRoom*>(state);
        CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
        const CPlayerInfo* own = players ? players->GetOwnInfo() : nullptr;
        if (!room || !own || ++g_run.wait < 30)
            return;
        room->OpenPlayerInfo(own->m_name, own->m_gender);
        return Next();
    }
    case 10:
        if (testsupport::UiLabel("name") != "新舞者" || ++g_run.wait < 10)
            return;
        g_seen.promoterShown = Shown("PointChange");
        Click("PointChange");
        return Next();
    case 11:
        if (!Shown("PointChangeWindow"))
            return;
        g_seen.points = testsupport::UiLabel("PC_CntPoint");
        Click("PC_Change");
        return Next();
    case 12: // level 12 with 23000 of 23400 experience: the experience waits for the upgrade task
        if (testsupport::UiNoticeText().empty() || ++g_run.wait < 3)
            return;
        g_seen.capped = testsupport::UiNoticeText();
        Click("Dialog-OK");
        Click("PC_TypeNext");
        Click("PC_Change");
        return Next();
    case 13:
        if (testsupport::UiNoticeText() == g_seen.capped || ++g_run.wait < 3)
            return;
        g_seen.question = testsupport::UiNoticeText();
        Click("Dialog-Yes");
        return Next();
    case 14: // the achievement page of the own card: 百日心 owned, 贵族气质 in slot 1
        if (testsupport::UiLabel("PC_CntPoint") != "2100")
            return;
        g_seen.effortsFilled = UiCtl("BtnEffort0") && !UiCtl("BtnEffort0")->IsDisabled() && UiCtl("BtnEqipEffort0") &&
                               !UiCtl("BtnEqipEffort0")->IsDisabled();
        Click("PCClose");
        if (Ctl2D::CCtlBase* first = UiCtl("BtnEffort0")) // a double click puts 百日心 on
            first->Raise(Ctl2D::kOnDoubleClick, reinterpret_cast<uintptr_t>(static_cast<Ctl2D::ICtlInput*>(first)), 0);
        return Next();
    case 15: // 54123: in slot 2
        if (!UiCtl("BtnEqipEffort1") || UiCtl("BtnEqipEffort1")->IsDisabled())
            return;
        return Finish();
    default: return;
    }
}

namespace zodiac {

struct SSeen {
    std::string spirits, attendants, score;
    bool nextStarOffered = false;
    std::string question;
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
    case 0:
        if (!Connected(state))
            return;
        mgr->ChangeState(CStateMgr::kStateLobbySel);
        g_run.stage = 1;
        return;
    case 1: {
        const int entered = testsupport::EnterFirstChannel(state, g_run.wait);
        if (entered <= 0)
            return entered < 0 ? Fail("no EnterRoom") : void();
        g_run.stage = 200;
        g_run.wait = 0;
        return;
    }
    case 200:
        if (LeaveHallForChannelLobby(mgr))
            g_run.stage = 2;
        return;
    case 2: // the lobby asks about the unread mail: No; then the own card
        if (!lobby || testsupport::UiNoticeText().rfind("尊敬的玩家，您的信箱中有新邮件", 0) != 0 || ++g_run.wait < 3)
            return;
        Click("Dialog-No");
        Click("DetailButton");
        g_run.stage = 3;
        return;
    case 3: // the constellation page arrives; sign 7 opens with its fourth star offered
        if (testsupport::UiLabel("elfNum") != "130")
            return;
        g_seen.spirits = testsupport::UiLabel("elfNum");
        Click("ZoTabGrayCheck7");
        g_seen.nextStarOffered = UiCtl("Star73") && UiCtl("Star73")->IsVisible() && !UiCtl("Star73")->IsDisabled() &&
                                 UiCtl("Star74") && !UiCtl("Star74")->IsVisible();
        Click("Star73");
        g_run.stage = 4;
        return;
    case 4:
        if (testsupport::UiNoticeText().empty())
            return;
        g_seen.question = testsupport::UiNoticeText();
        Click("Dialog-OK");
        g_run.stage = 5;
        g_run.wait = 0;
        return;
    case 5: // the servant game page, and time for the page's second request
        if (testsupport::UiLabel("MyAttendantsNum") != "2/3" || ++g_run.wait < 60)
            return;
        g_seen.attendants = testsupport::UiLabel("MyAttendantsNum");
        g_seen.score = testsupport::UiLabel("score");
        return Finish();
    default: return;
    }
}

} // namespace zodiac

void KeepBox(const std::string&, const std::string&, plat::MessageBoxIcon) {}

class PlayerInfoPagesRoot : public testsupport::CStarterRootTest {
protected:
    PlayerInfoPagesRoot() : CStarterRootTest(&KeepBox) {}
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

} // namespace

TEST_F(PlayerInfoPagesRoot, RadarAndBagOnAnothersCardPromoterExchangeAndAchievementsOnTheOwnCardInARoom)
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
    EXPECT_EQ(g_seen.radarText, "超级雷达搜索到玩家阿杰在\r\n一区自由一线");
    EXPECT_EQ(g_seen.bagRows, 2);
    EXPECT_TRUE(g_seen.promoterShown);
    EXPECT_EQ(g_seen.points, "2600");
    EXPECT_EQ(g_seen.capped, "您的经验值已达到上限，请先完成升级任务");
    EXPECT_EQ(g_seen.question, "确定要花费 500 点学习点数兑换 5 点 魅力 值吗?");

    // The requests as the peer received them, byte by byte.
    EXPECT_TRUE(g_seen.effortsFilled);
    std::vector<std::vector<uint8_t>> radar, purchase, query, exchange, equip;
    for (const CMsg& m : peer.GetReceived()) {
        if (m.GetID() == 2050)
            radar.push_back(Body(m));
        if (m.GetID() == 5020)
            purchase.push_back(Body(m));
        if (m.GetID() == 4526)
            query.push_back(Body(m));
        if (m.GetID() == 4524)
            exchange.push_back(Body(m));
        if (m.GetID() == 54122)
            equip.push_back(Body(m));
    }
    ASSERT_EQ(radar.size(), 1u);
    EXPECT_EQ(radar[0], (std::vector<uint8_t>{4, 0, 0xB0, 0xA2, 0xBD, 0xDC})); // "阿杰" in GBK
    ASSERT_EQ(purchase.size(), 1u);
    // Two offers: the coat's first G offer (goods 1001) and the trousers' (1003).
    EXPECT_EQ(purchase[0], (std::vector<uint8_t>{2, 0, 0, 0, 0xE9, 3, 0, 0, 0xEB, 3, 0, 0}));
    ASSERT_EQ(query.size(), 1u);
    EXPECT_TRUE(query[0].empty());
    ASSERT_EQ(exchange.size(), 1u);
    EXPECT_EQ(exchange[0], (std::vector<uint8_t>{2, 1}));
    ASSERT_EQ(equip.size(), 1u);
    EXPECT_EQ(equip[0], (std::vector<uint8_t>{0, 0, 0, 0, 2})); // achievement 0 into slot 2
}

TEST_F(PlayerInfoPagesRoot, TheOwnCardLightsAStarAndFillsTheServantGamePage)
{
    zodiac::g_seen = zodiac::SSeen{};
    zodiac::g_run.stage = 0;
    zodiac::g_run.wait = 0;
    zodiac::g_run.deadline = testsupport::HangGuardDeadline();
    CQelGameMgr::SetObserver(&zodiac::Drive);
    CTestPeer peer;
    ASSERT_TRUE(testsupport::LoadChannelLobbyDemoRules(peer));
    peer.TrustInSettings();
    peer.Start();
    zodiac::g_run.port = peer.GetPort();
    const std::string args = "127.0.0.1 " + std::to_string(peer.GetPort()) + " 0";
    EXPECT_EQ(QelWinMain(args.c_str(), m_hooks), 0);
    peer.RequestStop();
    EXPECT_TRUE(peer.WaitDone(10000));

    EXPECT_EQ(zodiac::g_run.failure, "");
    EXPECT_TRUE(zodiac::g_run.done);
    EXPECT_EQ(zodiac::g_seen.spirits, "130");
    EXPECT_TRUE(zodiac::g_seen.nextStarOffered);
    EXPECT_EQ(zodiac::g_seen.question, "你确定要点亮这颗星星吗？需要消耗24星座精灵。");
    EXPECT_EQ(zodiac::g_seen.attendants, "2/3");
    EXPECT_EQ(zodiac::g_seen.score, "800");

    // The requests as the peer received them, byte by byte.
    std::vector<std::vector<uint8_t>> zodiac, star, data;
    for (const CMsg& m : peer.GetReceived()) {
        if (m.GetID() == 56000)
            zodiac.push_back(Body(m));
        if (m.GetID() == 56013)
            star.push_back(Body(m));
        if (m.GetID() == 63403)
            data.push_back(Body(m));
    }
    const std::vector<uint8_t> own = {6, 0, 0xD0, 0xC2, 0xCE, 0xE8, 0xD5, 0xDF}; // "新舞者" in GBK
    ASSERT_GE(zodiac.size(), 2u); // after the VIP answer, and after the lit star
    EXPECT_EQ(zodiac[0], own);
    EXPECT_EQ(zodiac[1], own);
    ASSERT_EQ(star.size(), 1u);
    EXPECT_EQ(star[0], (std::vector<uint8_t>{7, 3}));
    ASSERT_GE(data.size(), 1u);
    EXPECT_TRUE(data[0].empty());
}

} // namespace player_info_pages_root_test
