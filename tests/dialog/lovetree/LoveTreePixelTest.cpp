// The love tree drawn by the UI manager on OpenGL and read back: at 140 points the full tree
// shows, and the two icon buttons whose slots are unlit glow while the others do not.
#include <gtest/gtest.h>

#include "../family/DialogPixels.h"

#include <memory>
#include <vector>

#include "2DControl/batch/2DBatch.h"
#include "dialog/lovetree/LoveTreeSystemDlg.h"
#include "net/Msg.h"
#include "support/FakeNetHandler.h"
#include "support/LoginFixture.h"
#include "support/render/Ui2DHarness.h"
#include "support/starter/LobbyLayout.h"
#include "support/starter/LoveTreeStarter.h"
#include "system/files/Package.h"
#include "system/render/UIPicMgr.h"

namespace lovetreepixel_test {

using dialogpixels::At;
using dialogpixels::Near;

// The display is tried first, then the login fixture, the picture manager and the dialog are built
// on it. The raw m_net goes into the login fixture and is not deleted here.
class LoveTreePixels : public ::testing::Test {
protected:
    void SetUp() override
    {
        // If the backend does not start, nothing else has been built yet, so TearDown meets three
        // null pointers, which reset() accepts.
        if (!m_h.Start(plat::gfx::BackendKind::OpenGL))
            QEL_NO_DISPLAY();
        m_net = new CFakeNetHandler;
        m_net->SetConnected(true);
        m_fx = std::make_unique<testsupport::CLoginFixture>(m_net, [] { return new Ctl2D::C2DBatch(); });
        // The picture files must be on disk before LoadPics below, which needs them.
        ASSERT_TRUE(testsupport::WritePictureList(m_fx->cwd.Path(), testsupport::LoveTreePictures()));
        m_pics = std::make_unique<CUIPicMgr>();
        // The package is current only while the pictures load and is put back before the dialog is
        // made.
        SetCurrentPackage("Datas\\UI.bin");
        ASSERT_TRUE(m_pics->LoadPics("LoveTreeSys\\", 0));
        ResetCurrentPackage();
        m_dlg = std::make_unique<CLoveTreeSystemDlg>();
    }
    void TearDown() override
    {
        // The dialog goes first and the picture manager last, so the pictures outlive both the
        // dialog and the fixture.
        m_dlg.reset();
        m_fx.reset();
        m_pics.reset();
    }
    std::vector<uint32_t> Frame()
    {
        // The clock moves before Run, so each frame sees 100 more than the one before; five frames
        // after the answer make 500.
        m_fx->clock->now += 100;
        m_dlg->Run();
        return dialogpixels::DrawUi(m_h, *m_fx);
    }
    // 140 points; slots 1 and 3 (icons 1 and 3) unlit, 2 and 4 lit; buttons show icons 1, 2, 3, 5, 6.
    void Deliver()
    {
        // The order is result, points, value, refreshes, four slot pairs of icon and lit flag,
        // then five button icons: 17 numbers in all.
        CMsg m(16001);
        m.Write(int32_t(0)).Write(int32_t(140)).Write(int32_t(9)).Write(int32_t(1));
        const int32_t slots[4][2] = {{1, 0}, {2, 1}, {3, 0}, {4, 1}};
        for (const auto& slot : slots)
            m.Write(slot[0]).Write(slot[1]);
        for (int32_t icon : {1, 2, 3, 5, 6})
            m.Write(icon);
        m_dlg->OnNetMsg(&m);
    }

    testsupport::CUi2DHarness m_h;
    CFakeNetHandler* m_net = nullptr;
    std::unique_ptr<testsupport::CLoginFixture> m_fx;
    std::unique_ptr<CUIPicMgr> m_pics;
    std::unique_ptr<CLoveTreeSystemDlg> m_dlg;
};

TEST_F(LoveTreePixels, TheFullTreeAndTwoGlowsAtAHundredAndFortyPoints)
{
    std::vector<uint32_t> px = Frame();
    // The size is asserted before At reads a pixel.
    ASSERT_EQ(px.size(), 800u * 600u);
    const testsupport::SLoveTreeBox tree = testsupport::LoveTreePictureBox();
    // Without this check, a match after the answer would not prove that the answer brought the
    // tree up.
    EXPECT_FALSE(Near(At(px, tree.x + 10, tree.y + 10), testsupport::kLoveTreeFullColour)) << "no tree before the answer";
    Deliver();
    // Only the last frame's pixels are kept and compared.
    for (int i = 0; i < 5; ++i)
        px = Frame();
    EXPECT_TRUE(Near(At(px, tree.x + 10, tree.y + 10), testsupport::kLoveTreeFullColour)) << std::hex << At(px, tree.x + 10, tree.y + 10);
    // Buttons 0 and 2 show icons 1 and 3, whose slots are unlit. Icon 2 is already lit, and icons
    // 5 and 6 have no slot.
    const bool glows[5] = {true, false, true, false, false};
    for (int i = 0; i < 5; ++i) {
        const testsupport::SLoveTreeBox glow = testsupport::LoveTreeGlowBox(i);
        EXPECT_EQ(Near(At(px, glow.x + 2, glow.y + 10), testsupport::kLoveTreeGlowColour), glows[i])
            << i << " " << std::hex << At(px, glow.x + 2, glow.y + 10);
    }
}

} // namespace lovetreepixel_test
