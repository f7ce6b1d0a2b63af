// The password dialog of the starter set over the server page, drawn by OpenGL on the test
// display and read back: the dialog's frame stands over the page's background at its place, and
// the box shows the mask, never the typed text ("1234" and "abcd" draw the same pixels, which
// differ from an empty box).
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "2DControl/CtlEdit.h"
#include "2DControl/CtlStatic.h"
#include "2DControl/edit/EditBoxList.h"
#include "2DControl/edit/EditText.h"
#include "2DControl/layout/XMLInterfacePharse.h"
#include "dialog/password/SecurityPasswordDlg.h"
#include "platform/clock/LocalTime.h"
#include "platform/gfx/Device.h"
#include "support/TempCwd.h"
#include "support/files/LayoutNames.h"
#include "support/render/GfxTestDevice.h"
#include "support/render/NearColour.h"
#include "support/render/PixelDisplay.h"
#include "support/render/Ui2DHarness.h"
#include "support/starter/LoginLayouts.h"
#include "support/starter/SecurityPasswordLayout.h"
#include "support/starter/StarterData.h"
#include "system/InstanceMgr.h"
#include "system/files/ArcFile.h"
#include "system/files/Package.h"
#include "system/render/UIPicMgr.h"
#include "ui/PicFolder.h"

namespace security_password_pixel_test {

namespace gfx = plat::gfx;

bool Near(uint32_t got, uint32_t want) { return testsupport::NearColour(got, want); }

class SecurityPasswordPixels : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!m_h.Start(gfx::BackendKind::OpenGL))
            QEL_NO_DISPLAY();
        ASSERT_TRUE(testsupport::WriteStarterData(m_cwd.Path()));
        m_clock = CreateLocalTime();
        m_instance = std::make_unique<CInstanceMgr>(nullptr, m_clock, nullptr);
        m_clock->SetTime(1); // the caret's blink off
        SaveStartDirectory();
        CArcFile::StartArc("Datas");
        m_pics = std::make_unique<CUIPicMgr>();
        for (const char* folder : {"lobbysel\\", CSecurityPasswordDlg::kPicFolder})
            ASSERT_TRUE(m_pics->LoadPics(folder, 0)) << folder;
        m_root = std::make_unique<Ctl2D::CCtlStatic>();
        const Ctl2D::SRectI screen{0, 0, 800, 600};
        m_root->Create(nullptr, &screen, nullptr, -1);
        // The first child of a control is drawn last: the dialog's screen goes in first.
        Load(CSecurityPasswordDlg::kLayout);
        Load("LobbySel\\QelLobbySel.xml");
        m_edit = dynamic_cast<Ctl2D::CCtlEdit*>(m_names.FindRegisteredCtl("SecPassword"));
    }
    void TearDown() override
    {
        m_root.reset();
        Ctl2D::SetKeyFocus(nullptr);
        m_pics.reset();
        CArcFile::StopArc();
        ResetCurrentPackage();
        m_instance.reset();
    }
    // Each layout in a screen of its own.
    void Load(const char* layout)
    {
        Ctl2D::CXMLInterfacePharse parser(&m_names);
        auto* screen = new Ctl2D::CCtlStatic();
        const Ctl2D::SRectI rect{0, 0, 800, 600};
        screen->Create(nullptr, &rect, m_root.get(), -1);
        SetCurrentPackage("Datas\\UI.bin");
        Ctl2D::SetCurPicFolder(Ctl2D::PicFolderOf(layout));
        EXPECT_TRUE(parser.LoadScreen(screen, layout)) << layout;
    }
    std::vector<uint32_t> Frame(const char* typed)
    {
        m_edit->GetEngine()->SetTextNoNotify(typed);
        m_root->Update();
        m_h.DrawFrame(m_root.get());
        return testsupport::ReadTarget(m_h.device);
    }
    std::vector<uint32_t> EditArea(const std::vector<uint32_t>& img) const
    {
        const testsupport::SSecurityPasswordPlaces p;
        std::vector<uint32_t> area;
        for (int y = p.editY; y < p.editY + p.editH; ++y)
            for (int x = p.editX; x < p.editX + p.editW; ++x)
                area.push_back(img[size_t(y) * 800 + size_t(x)] & 0xFFFFFFu);
        return area;
    }

    testsupport::CUi2DHarness m_h;
    CTempCwd m_cwd;
    ILocalTime* m_clock = nullptr; // owned by the instance manager
    std::unique_ptr<CInstanceMgr> m_instance;
    std::unique_ptr<CUIPicMgr> m_pics;
    testsupport::LayoutNames m_names;
    std::unique_ptr<Ctl2D::CCtlStatic> m_root;
    Ctl2D::CCtlEdit* m_edit = nullptr;
};

TEST_F(SecurityPasswordPixels, DialogOverTheServerPageWithItsTextMasked)
{
    ASSERT_NE(m_edit, nullptr);
    ASSERT_NE(m_edit->GetEngine()->GetOptions() & Ctl2D::CEditText::kPassword, 0u);
    const std::vector<uint32_t> digits = Frame("1234");
    ASSERT_EQ(digits.size(), 800u * 600u);
    const testsupport::SSecurityPasswordPlaces p;
    // The frame just inside its white border, over the page; the page beside it.
    EXPECT_TRUE(Near(digits[size_t(p.windowY + 5) * 800 + size_t(p.windowX + 5)], testsupport::kSecurityPasswordFrameColour))
        << std::hex << digits[size_t(p.windowY + 5) * 800 + size_t(p.windowX + 5)];
    EXPECT_FALSE(Near(digits[size_t(p.windowY + 5) * 800 + size_t(p.windowX - 20)], testsupport::kSecurityPasswordFrameColour));
    // The OK button's picture.
    EXPECT_TRUE(Near(digits[size_t(p.buttonY + 3) * 800 + size_t(p.okX + 3)], testsupport::kSecurityPasswordButtonColour));

    const std::vector<uint32_t> letters = Frame("abcd");
    const std::vector<uint32_t> empty = Frame("");
    EXPECT_EQ(EditArea(digits), EditArea(letters)) << "both show four mask characters";
    EXPECT_NE(EditArea(digits), EditArea(empty)) << "the mask shows";
}

} // namespace security_password_pixel_test
