// The front door's screens from the starter set, drawn by OpenGL on the test display and read
// back: the log-in screen, the notice box, the server page and the new-player dialog show our
// pictures at their places, and the edit boxes of the log-in, the token card and the channel
// lobby's chat show their caret.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "2DControl/CtlEdit.h"
#include "2DControl/CtlStatic.h"
#include "2DControl/edit/EditBoxList.h"
#include "2DControl/layout/XMLInterfacePharse.h"
#include "platform/clock/LocalTime.h"
#include "platform/gfx/Device.h"
#include "support/render/GfxTestDevice.h"
#include "support/files/LayoutNames.h"
#include "support/starter/LoginLayouts.h"
#include "support/render/PixelDisplay.h"
#include "support/starter/StarterData.h"
#include "support/TempCwd.h"
#include "support/render/Ui2DHarness.h"
#include "system/files/ArcFile.h"
#include "system/files/Package.h"
#include "system/InstanceMgr.h"
#include "system/render/UIPicMgr.h"
#include "ui/PicFolder.h"

namespace gfx = plat::gfx;

namespace {

const testsupport::SFrontDoorPicture& Picture(const char* name)
{
    for (const auto& p : testsupport::FrontDoorPictures())
        if (std::string(p.name) == name)
            return p;
    static testsupport::SFrontDoorPicture none{};
    return none;
}

bool Near(uint32_t got, uint32_t want)
{
    for (int shift : {0, 8, 16})
        if (std::abs(int((got >> shift) & 0xFF) - int((want >> shift) & 0xFF)) > 4)
            return false;
    return true;
}

class FrontDoorPixels : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!m_h.Start(gfx::BackendKind::OpenGL))
            QEL_NO_DISPLAY();
        ASSERT_TRUE(testsupport::WriteStarterData(m_cwd.Path()));
        SaveStartDirectory();
        CArcFile::StartArc("Datas");
        m_pics = std::make_unique<CUIPicMgr>();
        for (const char* folder : {"logindlg\\", "login\\", "lobbysel\\", "NewPlayerDlg\\", "Lobby\\"})
            ASSERT_TRUE(m_pics->LoadPics(folder, 0)) << folder;
    }
    void TearDown() override
    {
        m_pics.reset();
        CArcFile::StopArc();
        ResetCurrentPackage();
    }
    // Draws one layout of the UI package on a black screen and reads it back; `frames` sees the
    // built screen's names and draws it as often as it likes (one frame without).
    std::vector<uint32_t> Draw(const char* layout,
                               const std::function<void(testsupport::LayoutNames&, const std::function<std::vector<uint32_t>()>&)>&
                                   frames = nullptr)
    {
        testsupport::LayoutNames names;
        Ctl2D::CXMLInterfacePharse parser(&names);
        auto root = std::make_unique<Ctl2D::CCtlStatic>();
        const Ctl2D::SRectI screen{0, 0, 800, 600};
        root->Create(nullptr, &screen, nullptr, -1);
        SetCurrentPackage("Datas\\UI.bin");
        Ctl2D::SetCurPicFolder(Ctl2D::PicFolderOf(layout));
        EXPECT_TRUE(parser.LoadScreen(root.get(), layout)) << layout;
        root->Update(); // places the tree as a frame of the UI manager does
        auto frame = [&] {
            m_h.DrawFrame(root.get());
            return testsupport::ReadTarget(m_h.device);
        };
        if (!frames)
            return frame();
        frames(names, frame);
        Ctl2D::SetKeyFocus(nullptr);
        return {};
    }
    // The screen at (x, y) shows pixel (px, py) of the named picture.
    void Expect(const std::vector<uint32_t>& img, int x, int y, const char* picture, int px, int py)
    {
        const auto& p = Picture(picture);
        ASSERT_NE(p.name, nullptr) << picture;
        const uint32_t want = testsupport::FrontDoorPixels(p)[size_t(py) * p.width + size_t(px)];
        const uint32_t got = img[size_t(y) * 800 + size_t(x)];
        EXPECT_TRUE(Near(got, want)) << picture << " at " << x << "," << y << ": " << std::hex << got << " want " << want;
    }

    testsupport::CUi2DHarness m_h;
    CTempCwd m_cwd;
    std::unique_ptr<CUIPicMgr> m_pics;
};

TEST_F(FrontDoorPixels, LoginScreen)
{
    const std::vector<uint32_t> img = Draw("Login\\QelLogin.xml");
    ASSERT_EQ(img.size(), 800u * 600u);
    Expect(img, 100, 50, "login_bg", 100, 50);
    Expect(img, 700, 550, "login_bg", 700, 550);
    Expect(img, 260, 190, "login_panel", 10, 10);
    Expect(img, 540, 400, "login_panel", 290, 220);
    // The OK button at 290,330 inside the panel, its picture at its own size.
    Expect(img, 300, 335, "login_button", 10, 5);
    Expect(img, 385, 355, "login_button", 95, 25);
}

TEST_F(FrontDoorPixels, NoticeBox)
{
    const std::vector<uint32_t> img = Draw("logindlg\\NoticeDlg.xml");
    ASSERT_EQ(img.size(), 800u * 600u);
    Expect(img, 260, 210, "notice_frame", 10, 10);
    Expect(img, 540, 370, "notice_frame", 290, 170);
    EXPECT_TRUE(Near(img[size_t(100) * 800 + 100], 0xFF000000u)) << "nothing outside the box";
}

TEST_F(FrontDoorPixels, ServerPage)
{
    const std::vector<uint32_t> img = Draw("LobbySel\\QelLobbySel.xml");
    ASSERT_EQ(img.size(), 800u * 600u);
    Expect(img, 20, 20, "lobbysel_bg", 20, 20);
    Expect(img, 45, 300, "lobbysel_panel", 5, 240);
    // Server button 0 at 50,70 (200 x 40).
    Expect(img, 60, 80, "lobbysel_server0", 10, 10);
    Expect(img, 245, 105, "lobbysel_server0", 195, 35);
}

TEST_F(FrontDoorPixels, NewPlayerDialog)
{
    const std::vector<uint32_t> img = Draw("NewPlayerDlg\\NewPlayerDlg.xml");
    ASSERT_EQ(img.size(), 800u * 600u);
    // The panel at 200,70 (400 x 460), beside and below the avatar show.
    Expect(img, 210, 80, "newplayer_panel", 10, 10);
    Expect(img, 590, 520, "newplayer_panel", 390, 450);
    // The left arrow of row 0 at 412,122 and the OK button at 350,474.
    Expect(img, 417, 127, "newplayer_arrow", 5, 5);
    Expect(img, 360, 480, "newplayer_button", 10, 6);
    EXPECT_TRUE(Near(img[size_t(20) * 800 + 20], 0xFF000000u)) << "nothing outside the dialog";
}

// Every edit box draws its caret, "|" in opaque white, while it holds the keyboard: on the
// blink's visible half (local time 0) white pixels stand at the start of the empty box, on the
// hidden half (500 ms) none. The boxes' backgrounds are dark or middle tones, so white shows.
TEST_F(FrontDoorPixels, EditBoxesShowTheirCaretWhileFocused)
{
    ILocalTime* clock = CreateLocalTime(); // owned by the instance manager
    CInstanceMgr instance(nullptr, clock, nullptr);
    const struct {
        const char* layout;
        const char* box;
    } boxes[] = {
        {"Login\\QelLogin.xml", "UserName"},
        {"Login\\QelLogin.xml", "Password"},
        {"logindlg\\LingPaiDlg.xml", "EditLingPai"},
        {"Lobby\\QelLobby.xml", "ChatEdit"},
    };
    for (const auto& b : boxes) {
        Draw(b.layout, [&](testsupport::LayoutNames& names, const std::function<std::vector<uint32_t>()>& frame) {
            auto* edit = dynamic_cast<Ctl2D::CCtlEdit*>(names.FindRegisteredCtl(b.box));
            ASSERT_NE(edit, nullptr) << b.box;
            edit->TakeFocus();
            Ctl2D::SPointF at{0.0f, 0.0f};
            edit->LocalToScreenPoint(&at);
            const int x0 = int(at.x), y0 = int(at.y);
            const int h = edit->m_localRect.bottom - edit->m_localRect.top;
            // White: every channel above the pictures' light frame (0xE0).
            auto white = [&](const std::vector<uint32_t>& img) {
                int n = 0;
                for (int y = y0 + 1; y < y0 + h - 1; ++y)
                    for (int x = x0 + 1; x < x0 + 9; ++x) {
                        const uint32_t c = img[size_t(y) * 800 + size_t(x)];
                        n += ((c >> 16) & 0xFF) > 0xF0 && ((c >> 8) & 0xFF) > 0xF0 && (c & 0xFF) > 0xF0;
                    }
                return n;
            };
            clock->SetTime(0);
            const std::vector<uint32_t> shown = frame();
            ASSERT_EQ(shown.size(), 800u * 600u);
            EXPECT_GE(white(shown), 6) << b.layout << " " << b.box << ": the caret on the visible half";
            clock->SetTime(500);
            EXPECT_EQ(white(frame()), 0) << b.layout << " " << b.box << ": no caret on the hidden half";
        });
    }
}

} // namespace
