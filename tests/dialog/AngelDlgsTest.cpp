// The wish-pool dialogs' sub-window handlers, the gift dialog's avatars around the effects and
// the carnival dialog's next-dialog codes, on layouts written to disk.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <memory>
#include <string>

#include "2DControl/CtlBase.h"
#include "dialog/angel/AngelDlg.h"
#include "dialog/angel/AngelGiftDlg.h"
#include "dialog/angel/CarnieDlg.h"
#include "dialog/angel/WishDlg.h"
#include "state/StateServices.h"
#include "support/files/LayoutWriter.h"
#include "support/TempCwd.h"
#include "system/files/Package.h"
#include "system/services/DlgNav.h"
#include "ui/QelUIMgr.h"

namespace {

// Runs the angel, wish, gift and carnival dialogs on layouts that hold nothing but small plain
// windows with the names each test lists. A test writes its layout, runs the dialog, then raises
// clicks or calls the dialog, and reads the windows' enabled and visible state through the UI
// manager. The carnival test also keeps a CDlgNav alive and reads the code the dialog leaves in
// it.
class AngelDlgs : public ::testing::Test {
protected:
    void SetUp() override
    {
        SaveStartDirectory();
        m_ui = std::make_unique<CQelUIMgr>();
        m_ui->Initialize();
    }
    void TearDown() override
    {
        m_ui->Shutdown();
        m_ui.reset();
        ResetCurrentPackage();
        // The state services are shared by the whole process, so they are set back to their
        // defaults for the next test.
        GetStateServices() = CStateServices{};
    }
    // A screen of plain windows with these names.
    void Layout(const char* file, std::initializer_list<std::string> names)
    {
        testsupport::LayoutWriter w("Screen", {{"name", "Angel"}});
        int x = 0;
        for (const std::string& n : names) {
            // Windows are 10 wide and placed at x = 0, 10, 20 and so on, so none covers another.
            w.Leaf("Window", {{"name", n}, {"x", std::to_string(x)}, {"y", "0"}, {"w", "10"}, {"h", "10"}});
            x += 10;
        }
        std::filesystem::create_directories(m_cwd.Path() + "/Datas/UI/angel");
        std::ofstream(m_cwd.Path() + "/Datas/UI/angel/" + file, std::ios::binary) << w.Str();
    }
    Ctl2D::CCtlBase* Ctl(const char* name) { return m_ui->FindRegisteredCtl(name); }
    void Click(const char* name)
    {
        Ctl2D::CCtlBase* c = Ctl(name);
        ASSERT_NE(c, nullptr) << name;
        c->Raise(Ctl2D::kOnClick, 0, reinterpret_cast<uintptr_t>(static_cast<Ctl2D::ICtlInput*>(c)), 0);
    }

    CTempCwd m_cwd;
    std::unique_ptr<CQelUIMgr> m_ui;
};

} // namespace

TEST_F(AngelDlgs, AngelSubWindowsAndThePriceList)
{
    Layout("AngelDlg.xml", {"WinAngel", "WinMakeWish", "WinGetMoney", "priceselcombo", "wishcancel", "getmoneycancel",
                            "getmoneycanceX", "pricesel"});
    CAngelDlg dlg;
    dlg.Run();
    // Both buttons must do the same. The state of an open money window is set by hand before each
    // click, so the second pass can't succeed on what the first one left.
    for (const char* cancel : {"getmoneycancel", "getmoneycanceX"}) {
        Ctl("WinAngel")->SetEnable(false);
        Ctl("WinGetMoney")->SetVisible(true);
        Click(cancel);
        EXPECT_FALSE(Ctl("WinAngel")->IsDisabled()) << cancel;
        EXPECT_FALSE(Ctl("WinGetMoney")->IsVisible()) << cancel;
    }
    Ctl("WinAngel")->SetEnable(false);
    Click("wishcancel");
    EXPECT_FALSE(Ctl("WinAngel")->IsDisabled());
    EXPECT_FALSE(Ctl("WinMakeWish")->IsVisible());
    // The start state is read, not assumed: the first click must flip it and the second must bring
    // it back.
    const bool before = Ctl("priceselcombo")->IsVisible();
    Click("pricesel");
    EXPECT_NE(Ctl("priceselcombo")->IsVisible(), before);
    Click("pricesel");
    EXPECT_EQ(Ctl("priceselcombo")->IsVisible(), before);
}

TEST_F(AngelDlgs, WishPoolOpensOverTheDisabledMainWindow)
{
    Layout("WishDlg.xml", {"WinWish", "WinWishSel", "WinGetMoney", "EnterPool", "getmoneycanceX"});
    CWishDlg dlg;
    dlg.Run();
    // Hidden by hand, so that its being visible later can only come from the click.
    Ctl("WinWishSel")->SetVisible(false);
    Click("EnterPool");
    EXPECT_TRUE(Ctl("WinWish")->IsDisabled());
    EXPECT_TRUE(Ctl("WinWishSel")->IsVisible());
    // This button belongs to the other sub-window, yet it enables WinWish again although EnterPool
    // was what disabled it.
    Click("getmoneycanceX");
    EXPECT_FALSE(Ctl("WinWish")->IsDisabled());
    EXPECT_FALSE(Ctl("WinGetMoney")->IsVisible());
}

TEST_F(AngelDlgs, GiftAvatarsHideAroundTheEffects)
{
    Layout("AngelGift.xml", {"Avatar0", "Avatar1", "Avatar2", "Avatar3", "Avatar4", "Avatar5", "Avatar6", "Avatar7",
                             "Avatar8", "Avatar9", "Avatar10"});
    CAngelGiftDlg dlg;
    dlg.Run(); // Create, then HideContents before the opening
    // Avatar0 to Avatar10 make eleven windows, so a loop that stopped at 9 would miss the last.
    for (int i = 0; i < 11; ++i)
        EXPECT_FALSE(Ctl(("Avatar" + std::to_string(i)).c_str())->IsVisible()) << i;
    // Called directly, so the test doesn't have to play the opening effects to their end.
    dlg.ShowContents();
    for (int i = 0; i < 11; ++i)
        EXPECT_TRUE(Ctl(("Avatar" + std::to_string(i)).c_str())->IsVisible()) << i;
}

TEST_F(AngelDlgs, CarnivalButtonsNameTheNextDialogAndClose)
{
    Layout("carnie.xml", {"carnieCancel", "carnieClose", "carnieCheck", "PiecesCheck", "RefineCheck"});
    // No dialog is handed this object, yet their codes arrive in it, so it has to live through the
    // whole loop.
    CDlgNav request;
    // Three buttons name a dialog to open next (1, 7, 8); the two that just leave must write 0.
    const std::pair<const char*, int32_t> cases[] = {
        {"carnieCheck", 1}, {"PiecesCheck", 7}, {"RefineCheck", 8}, {"carnieClose", 0}, {"carnieCancel", 0}};
    for (const auto& [button, code] : cases) {
        // 5 is not among the expected codes, so a button that wrote nothing would fail, those
        // expecting 0 included.
        request.m_nextCode = 5; // another dialog's code is replaced
        // A click closes the dialog for good, so each button gets a new one, destroyed at the end
        // of its pass.
        auto dlg = std::make_unique<CCarnieDlg>();
        dlg->Run();
        Click(button);
        EXPECT_EQ(request.m_nextCode, code) << button;
        EXPECT_TRUE(dlg->IsClosed()) << button;
    }
}
