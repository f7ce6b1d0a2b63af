// The names a closed layer's controls and effects took: a dialog whose layout names a control or
// an effect as the screen below it does takes the name over while it is open; once its layer is
// emptied the name leads nowhere (never to a deleted control or effect), and the names of the
// screen's own other controls stay.
#include <string>

#include "2DControl/effects/EftAlphaBlend.h"
#include "ui/UIMgrFixture.h"

using namespace uitest;

namespace uimgrlayernames {

class LayerNamesTest : public UIMgrTest {
protected:
    void SetUp() override
    {
        UIMgrTest::SetUp();
        // The dialog: a window with a child label and a fade on the window.
        m_loader->layouts["Dlg\\Names.xml"] = [this](Ctl2D::CCtlBase* root) {
            auto* window = new CLogCtl("DlgWindow", &m_log);
            root->AddChild(window);
            auto* title = new CLogCtl("MusicName", &m_log);
            window->AddChild(title);
            Ctl2D::SEftAlphaBlendParam fade;
            fade.target = window;
            fade.duration = 100;
            auto* effect = new Ctl2D::CEftAlphaBlend(fade);
            m_mgr->RegisterCtl("DlgWindow", window);
            m_mgr->RegisterCtl("MusicName", title);
            m_mgr->RegisterEffect("tranwin52", effect);
            m_dialogTitle = title;
            m_dialogEffect = effect;
            return true;
        };
    }
    Ctl2D::CCtlBase* m_dialogTitle = nullptr;
    Ctl2D::CEftBase* m_dialogEffect = nullptr;
};

TEST_F(LayerNamesTest, AClosedDialogsNamesLeadNowhere)
{
    CLogCtl screenTitle("MusicName", &m_log), screenOther("HallOther", &m_log);
    m_mgr->RegisterCtl("MusicName", &screenTitle);
    m_mgr->RegisterCtl("HallOther", &screenOther);
    m_mgr->OpenDialogScreen("Dlg\\Names.xml", true);
    ASSERT_NE(m_dialogTitle, nullptr);
    EXPECT_EQ(m_mgr->FindRegisteredCtl("MusicName"), m_dialogTitle);
    EXPECT_EQ(m_mgr->FindEffect("tranwin52"), m_dialogEffect);
    m_mgr->CloseDialogScreen();
    EXPECT_EQ(m_mgr->FindRegisteredCtl("MusicName"), nullptr);
    EXPECT_EQ(m_mgr->FindRegisteredCtl("DlgWindow"), nullptr);
    EXPECT_EQ(m_mgr->FindEffect("tranwin52"), nullptr);
    EXPECT_EQ(m_mgr->FindRegisteredCtl("HallOther"), &screenOther);
    m_mgr->UnregisterCtl("HallOther");
}

} // namespace uimgrlayernames
