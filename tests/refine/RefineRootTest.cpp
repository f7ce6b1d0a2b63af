// The whole client on the starter set: over the log-in screen a host of the item dialogs opens
// the refine dialog on 19005; the dialog loads its layout and its six frame lists from the
// starter archive, takes a material list and shows the grid, and closes and is deleted.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlInput.h"
#include "dialog/popups/PopupSupport.h"
#include "dialog/refine/RefineDlg.h"
#include "dialog/refine/RefineDlgHost.h"
#include "net/Msg.h"
#include "platform/EventPump.h"
#include "state/StateMgr.h"
#include "state/login/StateLogin.h"
#include "system/QelGameMgr.h"
#include "system/QelMain.h"
#include "system/WindowWnd.h"
#include "support/CloseQuestion.h"
#include "support/StarterRootTest.h"
#include "ui/QelUIMgr.h"

namespace refine_root_test {

namespace {

struct SSeen {
    bool opened = false;
    bool layoutLoaded = false;
    std::string firstName;
    bool gridShown = false;
    bool deleted = false;
};
SSeen g_seen;
std::vector<std::string> g_boxes;
std::unique_ptr<CRefineDlgHost> g_host;
int g_frames = 0;

void KeepBox(const std::string&, const std::string& text, plat::MessageBoxIcon)
{
    g_boxes.push_back(text);
}

Ctl2D::CCtlBase* Ctl(const char* name)
{
    CQelUIMgr* ui = CQelUIMgr::Get();
    return ui ? ui->FindRegisteredCtl(name) : nullptr;
}

void Finish()
{
    g_host.reset();
    if (CWindowWnd* wnd = CWindowWnd::Get())
        plat::EventPump::Get().PostMessage(wnd->GetTopWindow(), plat::WM_CLOSE, 0, 0);
}

void Drive(CQelGameMgr::EEvent event, const char*, bool)
{
    if (event != CQelGameMgr::EEvent::Render || testsupport::AnswerCloseQuestion())
        return;
    CStateMgr* mgr = CStateMgr::Get();
    auto* login = mgr ? dynamic_cast<CStateLogin*>(mgr->GetCurrentState()) : nullptr;
    if (!login || login->GetPhase() != IState::PHASE_RUNNING)
        return;
    if (!g_host) {
        if (g_seen.opened)
            return;
        g_host = std::make_unique<CRefineDlgHost>();
        CMsg open(CRefineDlgHost::kMsgOpen);
        g_seen.opened = g_host->OnNetMsg(&open);
    }
    ++g_frames;
    g_host->Run();
    if (g_frames == 2) {
        g_seen.layoutLoaded = Ctl("win_refineWay") && Ctl("ScrollL") && Ctl("numper");
        const uint8_t body[] = {7, 2, 0, 20, 7, 1};
        CMsg list(CRefineDlg::kMsgMaterials, body, sizeof(body));
        g_host->OnNetMsg(&list);
        g_seen.firstName = popups::TextOf(Ctl("daojuname1"));
        Ctl2D::CCtlBase* cell = Ctl("upBoard1");
        g_seen.gridShown = cell && cell->IsVisible();
        if (Ctl2D::CCtlBase* close = Ctl("closes"))
            close->Raise(Ctl2D::kOnClick, 0, reinterpret_cast<uintptr_t>(static_cast<Ctl2D::ICtlInput*>(close)), 0);
    }
    if (g_frames > 2 && !g_host->GetDialog()) {
        g_seen.deleted = true;
        Finish();
    } else if (g_frames > 600) {
        Finish();
    }
}

class RefineRoot : public testsupport::CStarterRootTest {
protected:
    RefineRoot() : CStarterRootTest(&KeepBox) {}
    void SetUp() override
    {
        g_seen = SSeen{};
        g_boxes.clear();
        g_frames = 0;
        CStarterRootTest::SetUp();
        CQelGameMgr::SetObserver(&Drive);
    }
    void TearDown() override
    {
        CQelGameMgr::SetObserver(nullptr);
        g_host.reset();
        CStarterRootTest::TearDown();
    }
};

} // namespace

TEST_F(RefineRoot, HostOpensTheDialogOn19005OverTheStarterSet)
{
    EXPECT_EQ(QelWinMain("127.0.0.1 9000 0", m_hooks), 0);
    EXPECT_TRUE(g_boxes.empty()) << (g_boxes.empty() ? "" : g_boxes.front());
    EXPECT_TRUE(g_seen.opened);
    EXPECT_TRUE(g_seen.layoutLoaded);
    EXPECT_EQ(g_seen.firstName, "暗香发型");
    EXPECT_TRUE(g_seen.gridShown) << "recipe 0 partly owned (glass)";
    EXPECT_TRUE(g_seen.deleted);
}

} // namespace refine_root_test
