#include "2DControl/effects/EftBase.h"
#include "support/TempCwd.h"
#include "system/base/LogMgr.h"
#include "system/base/QelException.h"
#include "ui/UIMgrFixture.h"

using namespace uitest;

namespace {

TEST_F(UIMgrTest, InitializeMakesSixteenLayersAndSixteenSubLayersInLayer1)
{
    for (int n = 0; n < CQelUIMgr::kLayerCount; ++n) {
        ASSERT_NE(m_mgr->GetLayer(n), nullptr);
        EXPECT_EQ(m_mgr->GetLayer(n)->m_level, 0);
        ASSERT_NE(m_mgr->GetSubLayer(n), nullptr);
        EXPECT_EQ(m_mgr->GetSubLayer(n)->m_parent, m_mgr->GetLayer(1));
    }
    EXPECT_EQ(m_mgr->GetLayer(16), nullptr);
    EXPECT_EQ(m_mgr->GetSubLayer(16), nullptr);
    EXPECT_EQ(m_mgr->GetLayer(-1), nullptr);
    // Sub-layer 15 was added last, so it comes first in layer 1's list.
    EXPECT_EQ(m_mgr->GetLayer(1)->m_firstChild, m_mgr->GetSubLayer(15));
    EXPECT_EQ(ChildCount(m_mgr->GetLayer(1)), 16);
    // Dialogs, pop menu and tips cover the screen.
    for (int n : {6, 8, 9})
        EXPECT_EQ(m_mgr->GetLayer(n)->m_localRect.right, 800) << n;
    EXPECT_EQ(m_mgr->GetLayer(3)->m_localRect.right, 0);
    // The spare edit box is hidden and disabled.
    ASSERT_NE(m_mgr->GetSpareEdit(), nullptr);
    EXPECT_FALSE(m_mgr->GetSpareEdit()->IsVisible());
    EXPECT_TRUE(m_mgr->GetSpareEdit()->IsDisabled());
    // The batch is the process-wide one until shutdown.
    EXPECT_EQ(Ctl2D::Get2DBatch(), m_batch);
}

TEST_F(UIMgrTest, SubLayerOrderRebuildsLayer1)
{
    auto* stray = new CLogCtl("stray", nullptr);
    m_mgr->AddToLayer(1, stray);
    const int order[16] = {3, 1, 2, 0, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
    m_mgr->SetSubLayerOrder(order);
    std::vector<Ctl2D::CCtlBase*> list;
    for (Ctl2D::CCtlBase* c = m_mgr->GetLayer(1)->m_firstChild; c; c = c->m_nextSibling)
        list.push_back(c);
    ASSERT_EQ(list.size(), 16u);
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(list[i], m_mgr->GetSubLayer(order[i])) << i;
    // The stray child is no longer listed, so the list no longer owns it.
    EXPECT_EQ(stray->m_nextSibling, nullptr);
    delete stray;
}

TEST_F(UIMgrTest, StateScreensLoadIntoLayer3WithTheirFolderAndDepth)
{
    Layout("Room\\QelRoom.xml", "room");
    m_mgr->LoadStateScreen(6);
    m_mgr->LoadStateScreen(7);
    ASSERT_EQ(m_loader->calls.size(), 2u);
    EXPECT_EQ(m_loader->calls[0], "screen Room\\QelRoom.xml Room\\");
    EXPECT_EQ(m_loader->calls[1], m_loader->calls[0]);
    Ctl2D::CCtlBase* layer = m_mgr->GetLayer(3);
    EXPECT_EQ(m_mgr->GetLastScreenLayer(), 3);
    // The screen and its Escape catcher (the newest child).
    EXPECT_EQ(ChildCount(layer), 2);
    EXPECT_EQ(layer->m_depth, 3000);
    EXPECT_EQ(layer->m_firstChild->m_nextSibling->m_depth, 3001);
    EXPECT_EQ(layer->m_firstChild->m_localRect.right, 1);
    // Numbers outside the table and the empty rows load nothing that a state could ask for.
    m_mgr->LoadStateScreen(10);
    m_mgr->LoadStateScreen(-1);
    EXPECT_EQ(m_loader->calls.size(), 2u);
    EXPECT_STREQ(CQelUIMgr::GetStateScreenPath(1), "Login\\QelLogin.xml");
    EXPECT_STREQ(CQelUIMgr::GetStateScreenPath(5), "MatchLobbyStage\\QelLobby.xml");
    EXPECT_STREQ(CQelUIMgr::GetStateScreenPath(9), "");
    EXPECT_EQ(CQelUIMgr::GetStateScreenPath(10), nullptr);
}

TEST_F(UIMgrTest, EscapeCatchersOnlyUnderLayers1To3)
{
    Layout("A\\a.xml", "a");
    m_mgr->LoadBackScreen("A\\a.xml");
    EXPECT_EQ(ChildCount(m_mgr->GetLayer(0)), 1);
    m_mgr->LoadOverlayScreen("A\\a.xml");
    EXPECT_EQ(ChildCount(m_mgr->GetLayer(10)), 1);
    EXPECT_EQ(m_mgr->GetLayer(10)->m_depth, 10000);
    m_mgr->LoadScreen("A\\a.xml");
    EXPECT_EQ(ChildCount(m_mgr->GetLayer(3)), 2);
    m_mgr->ClearScreen();
    m_mgr->ClearBackScreen();
    EXPECT_EQ(ChildCount(m_mgr->GetLayer(3)), 0);
    EXPECT_EQ(ChildCount(m_mgr->GetLayer(0)), 0);
    // A null path only empties the layer.
    m_mgr->LoadOverlayScreen(nullptr);
    EXPECT_EQ(ChildCount(m_mgr->GetLayer(10)), 0);
}

TEST_F(UIMgrTest, UnreadableLayoutIsFatalWithTheParserMessage)
{
    CTempCwd cwd;
    auto* log = new CLogMgr();
    try {
        m_mgr->LoadScreen("Missing\\none.xml");
        FAIL() << "no exception";
    } catch (const CQelException& e) {
        EXPECT_STREQ(e.GetMessage(),
                     "解析xml文件错误！\n请安装IE6.0或以上版本,  或者安装微软XML Parser(MSXML) 3.0的最新版本。");
    }
    EXPECT_THROW(m_mgr->CreatePopMenu("Missing\\none.xml"), CQelException);
    CLogCtl parent("parent", nullptr);
    EXPECT_THROW(m_mgr->CreateWindowFromXml(&parent, "Missing\\none.xml"), CQelException);
    // A null path builds nothing and fails nothing.
    m_mgr->CreateWindowFromXml(&parent, nullptr);
    delete log;
    // The log names the file that failed, each time before the parser's message.
    const std::string text = cwd.Read("DefaultLog.xml");
    size_t at = 0;
    for (const char* function : {"CQelUIMgr::CreateScreenFromXml", "CQelUIMgr::CreatePopMenu", "CQelUIMgr::CreateWindowFromXml"}) {
        at = text.find("<Message>Fail to load layout Missing\\none.xml</Message>", at);
        ASSERT_NE(at, std::string::npos) << function;
        EXPECT_NE(text.rfind(std::string("<Function>") + function + "</Function>", at), std::string::npos) << function;
        at = text.find("<Message>解析xml文件错误！", at);
        ASSERT_NE(at, std::string::npos) << function;
    }
}

TEST_F(UIMgrTest, WindowsBuildUnderTheirParentWithTheirFolder)
{
    Layout("Shop\\Sub\\Item.xml", "item");
    CLogCtl parent("parent", nullptr);
    m_mgr->CreateWindowFromXml(&parent, "Shop\\Sub\\Item.xml");
    ASSERT_EQ(m_loader->calls.size(), 1u);
    EXPECT_EQ(m_loader->calls[0], "window Shop\\Sub\\Item.xml Shop\\Sub\\");
    ASSERT_NE(parent.m_firstChild, nullptr);
    EXPECT_EQ(parent.m_firstChild->m_name, "item");
}

TEST_F(UIMgrTest, PicFolderKeepsDoubleByteCharactersWhole)
{
    // "\x95\x5c" is one GBK character whose second byte is a backslash.
    EXPECT_EQ(Ctl2D::PicFolderOf("Ab\\c.xml"), "Ab\\");
    EXPECT_EQ(Ctl2D::PicFolderOf("c.xml"), "");
    EXPECT_EQ(Ctl2D::PicFolderOf("A/b/c.xml"), "A/b/");
    EXPECT_EQ(Ctl2D::PicFolderOf("X\\\x95\x5c.xml"), "X\\");
    EXPECT_EQ(Ctl2D::PicFolderOf(nullptr), "");
    {
        Ctl2D::CPicFolderScope scope("LoginDlg\\");
        EXPECT_EQ(Ctl2D::GetCurPicFolder(), "LoginDlg\\");
    }
    EXPECT_EQ(Ctl2D::GetCurPicFolder(), "");
}

TEST_F(UIMgrTest, PopMenuIsRebuiltVisibleAndEnabled)
{
    Layout("Menu\\Pop.xml", "pop");
    m_mgr->CreatePopMenu("Menu\\Pop.xml");
    Ctl2D::CCtlBase* layer = m_mgr->GetLayer(8);
    EXPECT_EQ(ChildCount(layer), 1);
    EXPECT_EQ(layer->m_depth, 8000);
    m_mgr->HidePopMenu();
    EXPECT_FALSE(layer->IsVisible());
    layer->SetEnable(false);
    m_mgr->CreatePopMenu(nullptr);
    EXPECT_EQ(ChildCount(layer), 0);
    EXPECT_TRUE(layer->IsVisible());
    EXPECT_FALSE(layer->IsDisabled());
}

// ---- Name tables

TEST_F(UIMgrTest, NamesAreFoundAfterRegisteringEvenWhenAskedBefore)
{
    EXPECT_EQ(m_mgr->FindCtl("Btn_OK"), nullptr);
    EXPECT_EQ(m_mgr->GetCtlNameCount(), 1u); // remembered with no control
    CLogCtl ok("Btn_OK", nullptr);
    m_mgr->RegisterCtl("Btn_OK", &ok);
    EXPECT_EQ(m_mgr->FindCtl("Btn_OK"), &ok);

    CLogCtl item3("Item3", nullptr);
    m_mgr->RegisterCtl("Item3", &item3);
    EXPECT_EQ(m_mgr->FindCtlIndexed("Item", 3), &item3);
    EXPECT_EQ(m_mgr->FindCtlF("Item%d", 3), &item3);

    // A name with conversion characters is looked up as it is, never used as a format.
    CLogCtl odd("%s%n%x", nullptr);
    m_mgr->RegisterCtl("%s%n%x7", &odd);
    EXPECT_EQ(m_mgr->FindCtlIndexed("%s%n%x", 7), &odd);

    // Names longer than the limit are cut to 255 characters.
    const std::string longName(300, 'a');
    CLogCtl cut("cut", nullptr);
    m_mgr->RegisterCtl(std::string(255, 'a').c_str(), &cut);
    EXPECT_EQ(m_mgr->FindCtlIndexed(longName.c_str(), 1), &cut);

    m_mgr->UnregisterCtl("Btn_OK");
    EXPECT_EQ(m_mgr->FindCtl("Btn_OK"), nullptr);
    m_mgr->ClearNames();
    EXPECT_EQ(m_mgr->GetCtlNameCount(), 0u);
    EXPECT_EQ(m_mgr->FindCtl("Item3"), nullptr);
}

TEST_F(UIMgrTest, EffectNames)
{
    EXPECT_EQ(m_mgr->FindEffect("Eft_Open"), nullptr);
    auto* effect = reinterpret_cast<Ctl2D::CEftBase*>(0x1000);
    m_mgr->RegisterEffect("Eft_Open2", effect);
    EXPECT_EQ(m_mgr->FindEffectIndexed("Eft_Open", 2), effect);
    m_mgr->ClearNames();
    EXPECT_EQ(m_mgr->GetEffectNameCount(), 0u);
}

// ---- Tips

TEST_F(UIMgrTest, TipsAreShownInLayer9AndTakenOffWithoutDeleting)
{
    CLogCtl tipA("tipA", nullptr);
    CLogCtl tipB("tipB", nullptr);
    m_mgr->ShowTip(120, 40, &tipA);
    EXPECT_EQ(tipA.m_x, 120);
    EXPECT_EQ(tipA.m_y, 40);
    EXPECT_EQ(m_mgr->GetLayer(9)->m_depth, 9000);
    EXPECT_EQ(tipA.m_depth, 9001);
    m_mgr->ShowTip(0, 0, &tipB);
    // Showing a listed tip again moves it to the front instead of linking a ring.
    m_mgr->ShowTip(5, 5, &tipA);
    EXPECT_EQ(ChildCount(m_mgr->GetLayer(9)), 2);
    EXPECT_EQ(m_mgr->GetLayer(9)->m_firstChild, &tipA);
    m_mgr->HideTips();
    EXPECT_EQ(ChildCount(m_mgr->GetLayer(9)), 0);
    // Opening any screen hides the tips first.
    m_mgr->ShowTip(0, 0, &tipA);
    m_mgr->OpenSuperCallScreen(nullptr);
    EXPECT_EQ(ChildCount(m_mgr->GetLayer(9)), 0);
}

// ---- Drawing

TEST_F(UIMgrTest, ScreensDrawLayers3To14ButLayer10WhichOnlyItsOwnPassDraws)
{
    auto pic = [](Ctl2D::CCtlBase* c, uint32_t texture) {
        c->m_pic = texture;
        return c;
    };
    for (int n = 0; n < CQelUIMgr::kLayerCount; ++n) {
        if (n != 9)
            m_mgr->AddToLayer(n, pic(new CLogCtl("L" + std::to_string(n), nullptr), 100 + n));
    }
    CLogCtl tip("tip", nullptr); // tips belong to their controls, not to the layer
    m_mgr->ShowTip(0, 0, pic(&tip, 109));
    auto textures = [this] {
        std::vector<uint32_t> t;
        for (const auto& call : m_batch->calls)
            t.push_back(call.texture);
        return t;
    };

    m_mgr->RenderScreens();
    EXPECT_EQ(textures(), (std::vector<uint32_t>{103, 104, 105, 106, 107, 108, 109, 111, 112, 113, 114}));
    m_mgr->RenderLayer10();
    EXPECT_EQ(textures(), (std::vector<uint32_t>{110}));
    m_mgr->RenderBackLayer();
    EXPECT_EQ(textures(), (std::vector<uint32_t>{100}));
    m_mgr->RenderLayer2();
    EXPECT_EQ(textures(), (std::vector<uint32_t>{102}));
    m_mgr->RenderLayer1();
    EXPECT_EQ(textures(), (std::vector<uint32_t>{101}));
    m_batch->calls.clear();
    m_mgr->RenderTopLayer();
    EXPECT_EQ(textures(), (std::vector<uint32_t>{115}));
    // The 2D projection maps the 800 x 600 screen.
    const plat::math::Matrix& p = m_mgr->GetProjection2D();
    EXPECT_FLOAT_EQ(p._11, 2.0f / 800.0f);
    EXPECT_FLOAT_EQ(p._22, -2.0f / 600.0f);
    EXPECT_TRUE(m_batch->GetProjection2D() == p); // handed to the batch for its 3D objects
    m_mgr->HideTips();
}

TEST_F(UIMgrTest, NoticesDrawAfterTheScreens)
{
    int drawn = 0;
    m_mgr->Links().drawNotices = [&] { ++drawn; };
    m_mgr->RenderScreens();
    EXPECT_EQ(drawn, 1);
}

} // namespace
