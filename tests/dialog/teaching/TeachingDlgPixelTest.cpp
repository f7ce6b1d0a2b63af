// The lesson dialog drawn by the UI manager on OpenGL and read back: with one lesson unlocked the
// dark covers lie over lessons 2 and 3 and not over lessons 0 and 1.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "2DControl/batch/2DBatch.h"
#include "dialog/teaching/TeachingDlg.h"
#include "support/FakeNetHandler.h"
#include "support/LoginFixture.h"
#include "support/render/GfxTestDevice.h"
#include "support/render/PixelDisplay.h"
#include "support/render/Ui2DHarness.h"
#include "support/starter/GameplayPictures.h"
#include "support/starter/TeachingStarter.h"
#include "system/options/GameOption.h"
#include "system/render/RenderSysD3D.h"
#include "system/render/UIPicMgr.h"
#include "ui/QelUIMgr.h"

namespace teachingdlgpixeltest {

// Compares the three low bytes one by one and leaves out the top byte, alpha. Each may differ by
// up to 24, so 0x40 matches 0x58 but not 0x59.
bool Near(uint32_t got, uint32_t want)
{
    for (int shift : {0, 8, 16})
        if (std::abs(int((got >> shift) & 0xFF) - int((want >> shift) & 0xFF)) > 24)
            return false;
    return true;
}

class TeachingDlgPixels : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The device comes first, because the batch and the pictures made below draw through it.
        if (!m_h.Start(plat::gfx::BackendKind::OpenGL))
            QEL_NO_DISPLAY();
        m_fx = std::make_unique<testsupport::CLoginFixture>(new CFakeNetHandler, [] { return new Ctl2D::C2DBatch(); });
        // The dialog's pictures as the starter set has them, one texture each.
        std::vector<testsupport::SGameplayPicture> pictures;
        for (const testsupport::SFrontDoorPicture& p : testsupport::TeachingDlgPictureList())
            pictures.push_back({p.folder, p.name, p.width, p.height, 1, p.top});
        testsupport::WriteUIFiles(m_fx->cwd.Path(), testsupport::PictureFolderFiles(pictures));
        m_pics = std::make_unique<CUIPicMgr>();
        ASSERT_TRUE(m_pics->LoadPics("TeachingDlg\\", 2));
    }
    void TearDown() override
    {
        // The dialog goes while the UI manager still exists, and the pictures go after both.
        // Leaving this to the members' destructors would release the pictures before the login
        // fixture.
        m_dlg.reset();
        m_fx.reset();
        m_pics.reset();
    }
    // Updates the UI once and draws it over opaque black, then returns the pixels row by row, so
    // (x, y) is at y * 800 + x.
    std::vector<uint32_t> Frame()
    {
        m_fx->ui->Update();
        m_h.rs->BeginScene();
        m_h.rs->Clear(3, 0xFF000000, 1.0f, 0);
        m_fx->ui->RenderScreens();
        m_h.rs->EndScene();
        return testsupport::ReadTarget(m_h.device);
    }

    testsupport::CUi2DHarness m_h;
    std::unique_ptr<testsupport::CLoginFixture> m_fx;
    std::unique_ptr<CUIPicMgr> m_pics;
    std::unique_ptr<CTeachingDlg> m_dlg;
};

TEST_F(TeachingDlgPixels, TwoCoversOverTheLockedLessons)
{
    m_fx->options->SetLessonsDone(1);
    m_dlg = std::make_unique<CTeachingDlg>();
    // At most 200 steps of 50 ms, ten seconds on the test's clock; a dialog that never opens fails
    // the assertion below instead of hanging.
    for (int i = 0; i < 200 && !m_dlg->IsOpened(); ++i) {
        m_fx->clock->now += 50;
        m_dlg->Run();
        m_fx->ui->Update();
    }
    ASSERT_TRUE(m_dlg->IsOpened());
    const std::vector<uint32_t> px = Frame();
    // Cover i: the lesson page at (40, 100), the cover 20 + 175 i, 20 inside it, 160 x 260.
    for (int i = 0; i < 4; ++i) {
        // The sample is midway across the cover and 200 down it. For lesson 2 the cover spans x
        // 410 to 570 and y 120 to 380, and the point is (490, 320).
        const int x = 40 + 20 + 175 * i + 80, y = 100 + 20 + 200;
        EXPECT_EQ(Near(px[size_t(y) * 800 + size_t(x)], testsupport::kTeachingCoverColour), i >= 2)
            << "lesson " << i << std::hex << " " << px[size_t(y) * 800 + size_t(x)];
    }
}

} // namespace teachingdlgpixeltest
