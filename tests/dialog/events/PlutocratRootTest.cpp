// The rich list and the VIP dialog in the running client on the starter set, against the demo
// server's rules over TLS, each made by the community hall's maker of its slot (which the system
// root installs): the rich list asks for the list (18000), shows the demo's three players with
// 阿杰 on top, and a click on his row asks for his page (18004), which opens with his record; the
// VIP dialog asks for the own state (17000) and shows level 2's six privilege lines; the rights
// game asks for the status (63401), the noble's answer for the state (63403), whose two attendants
// and two events fill the list and the log, and a click on the first row's 互动 sends 63417 for
// 阿杰, whose granted answer writes its line.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "2DControl/CtlLabel.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "2DControl/lists/CtlListCtrl.h"
#include "dialog/events/PlutocratSystemDlg.h"
#include "dialog/events/RightsGameDlg.h"
#include "dialog/events/VipSystemDlg.h"
#include "net/Msg.h"
#include "net/NetHandler.h"
#include "state/StateBase.h"
#include "state/StateFactory.h"
#include "state/hall/HallLinks.h"
#include "support/CloseQuestion.h"
#include "support/HangGuard.h"
#include "support/StarterRootTest.h"
#include "support/net/PeerScript.h"
#include "support/net/TestPeer.h"
#include "system/InstanceMgr.h"
#include "ui/QelUIMgr.h"

namespace plutocrat_root_test {

struct SSeen {
    std::vector<std::string> failures;
    std::vector<std::string> boxes;
    int stage = 0;
    bool real = false;
    std::vector<std::string> texts;
    uint32_t torment = 0;
};
SSeen g_seen;
CTestPeer* g_peer = nullptr;
uint64_t g_deadline = 0;
int g_slot = HALL_RICH_LIST;

void Fail(const std::string& what)
{
    g_seen.failures.push_back("stage " + std::to_string(g_seen.stage) + ": " + what);
    g_seen.stage = -1;
    testsupport::CloseClientWindow();
}

Ctl2D::CCtlBase* Find(const char* name)
{
    CQelUIMgr* ui = CQelUIMgr::Get();
    return ui ? ui->FindRegisteredCtl(name) : nullptr;
}

std::string LabelText(const char* name)
{
    auto* label = dynamic_cast<Ctl2D::CCtlLabel*>(Find(name));
    return label ? label->GetText() : std::string();
}

std::vector<std::string> Rows(const char* name)
{
    std::vector<std::string> rows;
    auto* list = dynamic_cast<Ctl2D::CCtlListCtrl*>(Find(name));
    for (int32_t row = 0; list && row < list->GetRowCount(); ++row) {
        std::string text;
        list->GetItemText(row, 0, text);
        rows.push_back(text);
    }
    return rows;
}

// State 1 connects, names the own player, opens the slot's dialog, runs it and hands it its
// messages; the rich list's row is clicked once the list is in.
class CDriver : public IState {
public:
    void Initialize() override {}
    void UnloadPicFolders() override {}
    void Render() override {}
    void RenderOverlay() override {}
    void OnNetMsg(CMsg* msg) override
    {
        if (m_dialog && msg)
            m_dialog->OnNetMsg(msg);
    }
    void MainStep() override
    {
        if (testsupport::AnswerCloseQuestion() || g_seen.stage < 0)
            return;
        if (SDL_GetTicks64() > g_deadline)
            return Fail("no progress");
        INetHandler* net = CInstanceMgr::Get() ? CInstanceMgr::Get()->GetNetHandler() : nullptr;
        if (!net)
            return Fail("no network");
        if (g_seen.stage == 0) {
            if (!net->Connect("127.0.0.1", g_peer->GetPort()))
                return Fail("connect did not start");
            g_seen.stage = 1;
        } else if (g_seen.stage == 1 && net->IsConnected()) {
            CPlayerInfo own;
            std::snprintf(own.m_name, sizeof(own.m_name), "%s", "新舞者");
            if (CPlayerInfoMgr* players = CPlayerInfoMgr::Get())
                players->AddOrUpdatePlayer(own, true, true);
            const auto& maker = HallLinks().dialogs[g_slot];
            if (!maker)
                return Fail("the hall has no maker for the slot");
            m_dialog.reset(maker(SHallDialogArgs{}));
            g_seen.real = g_slot == HALL_RICH_LIST ? dynamic_cast<CPlutocratSystemDlg*>(m_dialog.get()) != nullptr
                          : g_slot == HALL_VIP   ? dynamic_cast<CVipSystemDlg*>(m_dialog.get()) != nullptr
                                                 : dynamic_cast<CRightsGameDlg*>(m_dialog.get()) != nullptr;
            g_seen.stage = 2;
        } else if (g_seen.stage >= 2) {
            m_dialog->Run();
            if (g_slot == HALL_VIP)
                return VipStep();
            if (g_slot == HALL_RIGHTS_GAME)
                return RightsStep();
            if (g_seen.stage == 2 && !LabelText("PlutocratName2").empty()) {
                for (const char* name : {"PlutocratName0", "PlutocratName1", "PlutocratName2", "PlutocratNowNum"})
                    g_seen.texts.push_back(LabelText(name));
                Ctl2D::CCtlBase* row = Find("PlutocratBtnName0");
                if (!row)
                    return Fail("no row button");
                row->Raise(Ctl2D::kOnClick, 0, reinterpret_cast<uintptr_t>(static_cast<Ctl2D::ICtlInput*>(row)), 0);
                g_seen.stage = 3;
            } else if (g_seen.stage == 3 && Find("PlayPlutocrat") && Find("PlayPlutocrat")->IsVisible()) {
                g_seen.texts.push_back(LabelText("PlayPlutocratPlayerRecord"));
                g_seen.texts.push_back(static_cast<CPlutocratSystemDlg*>(m_dialog.get())->GetViewedName());
                Finish();
            }
        }
    }

private:
    void VipStep()
    {
        if (LabelText("VipFranchise0").empty())
            return;
        for (const char* name : {"VipLevelNB", "VipFranchise0", "VipFranchise5", "VipFranchise6"})
            g_seen.texts.push_back(LabelText(name));
        Finish();
    }
    // 互动 on the first row once the state is in; then its line.
    void RightsStep()
    {
        Ctl2D::CCtlBase* torment = Find("Torment0");
        if (g_seen.stage == 2 && Rows("MyInteractive").size() == 2 && torment && !torment->IsDisabled()) {
            g_seen.texts = Rows("AllUserList");
            torment->Raise(Ctl2D::kOnClick, 0, reinterpret_cast<uintptr_t>(static_cast<Ctl2D::ICtlInput*>(torment)), 0);
            g_seen.torment = static_cast<CRightsGameDlg*>(m_dialog.get())->Game().tormentAction;
            g_seen.stage = 3;
        } else if (g_seen.stage == 3 && Rows("MyInteractive").size() == 3) {
            for (const std::string& line : Rows("MyInteractive"))
                g_seen.texts.push_back(line);
            Finish();
        }
    }
    void Finish()
    {
        g_seen.stage = 9;
        m_dialog.reset();
        g_peer->RequestStop();
        testsupport::CloseClientWindow();
    }
    std::unique_ptr<IUIDialog> m_dialog;
};

void KeepBox(const std::string&, const std::string& text, plat::MessageBoxIcon)
{
    g_seen.boxes.push_back(text);
}

class PlutocratRoot : public testsupport::CStarterRootTest {
protected:
    PlutocratRoot() : CStarterRootTest(&KeepBox) {}
    void SetUp() override
    {
        CStarterRootTest::SetUp();
        g_seen = SSeen();
        g_deadline = testsupport::HangGuardDeadline();
        CStateFactory::Register(1, [] { return static_cast<IState*>(new CDriver); });
    }
    void Run()
    {
        CTestPeer peer;
        std::string error;
        ASSERT_TRUE(LoadPeerScriptFile(std::string(QEL_TEST_SOURCE_DIR) + "/tools/demo/frontdoor.peer", peer, error))
            << error;
        peer.TrustInSettings();
        g_peer = &peer;
        peer.Start();
        EXPECT_EQ(QelWinMain("127.0.0.1 9000 0", m_hooks), 0);
        peer.RequestStop();
        EXPECT_TRUE(peer.WaitDone(10000));
        EXPECT_EQ(peer.GetFailure(), "");
        g_peer = nullptr;
        EXPECT_EQ(g_seen.failures, std::vector<std::string>{});
        EXPECT_EQ(g_seen.boxes, std::vector<std::string>{});
        EXPECT_EQ(g_seen.stage, 9);
        EXPECT_TRUE(g_seen.real);
    }
};

TEST_F(PlutocratRoot, TheHallOpensTheRichListAndARowOpensItsPage)
{
    g_slot = HALL_RICH_LIST;
    Run();
    EXPECT_EQ(g_seen.texts, (std::vector<std::string>{"阿杰", "小舞", "小美", "未上榜", "120 胜 80 负", "阿杰"}));
}

TEST_F(PlutocratRoot, TheHallsVipDialogShowsTheOwnLevelsLines)
{
    g_slot = HALL_VIP;
    Run();
    EXPECT_EQ(g_seen.texts, (std::vector<std::string>{"VIP 特权: 2级", "VIP2特权0", "VIP2特权5", ""}));
}

TEST_F(PlutocratRoot, TheHallsRightsGameListsTheAttendantsAndATormentWritesItsLine)
{
    g_slot = HALL_RIGHTS_GAME;
    Run();
    ASSERT_GE(g_seen.torment, 11u);
    ASSERT_LE(g_seen.torment, 20u);
    EXPECT_EQ(g_seen.texts, (std::vector<std::string>{"阿杰", "小舞", "【迷惑】你成功迷惑阿杰成为你的侍从。",
                                                      "【互动】你让小舞为你做足底按摩，他被熏得半死。你经验+1000",
                                                      RightsNewsLine(SRightsNews{g_seen.torment, "阿杰", ""})}));
}

} // namespace plutocrat_root_test
