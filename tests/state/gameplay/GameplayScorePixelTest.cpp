// The plain song screen of the starter set drawn on OpenGL and read back: the own life bar below
// the dancers fills its picture as far as the life goes, and the own score beside it shows its
// value in the score's digit strip (the digits the starter set draws, leading zeros hidden).
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "2DControl/bars/CtlProgressBar.h"
#include "2DControl/batch/2DBatch.h"
#include "2DControl/labels/CtlNumLabel.h"
#include "platform/gfx/Device.h"
#include "support/FakeNetHandler.h"
#include "support/LoginFixture.h"
#include "support/render/GfxTestDevice.h"
#include "support/render/NearColour.h"
#include "support/render/PixelDisplay.h"
#include "support/render/Ui2DHarness.h"
#include "support/starter/GameplayLayouts.h"
#include "support/starter/GameplayPictures.h"
#include "support/starter/StarterData.h"
#include "system/files/ArcFile.h"
#include "system/files/Package.h"
#include "system/render/RenderSysD3D.h"
#include "system/render/UIPicMgr.h"
#include "ui/PicFolder.h"
#include "ui/QelUIMgr.h"

namespace gameplayscorepixeltest {

class StarterScorePixels : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!m_h.Start(plat::gfx::BackendKind::OpenGL))
            QEL_NO_DISPLAY();
        m_fx = std::make_unique<testsupport::CLoginFixture>(new CFakeNetHandler, [] { return new Ctl2D::C2DBatch(); });
        ASSERT_TRUE(testsupport::WriteStarterData(m_fx->cwd.Path()));
        CArcFile::StartArc("Datas");
        SaveStartDirectory();
        m_pics = std::make_unique<CUIPicMgr>();
        SetCurrentPackage("Datas\\UI.bin");
        ASSERT_TRUE(m_pics->LoadPics("gameplay\\PlayNormal\\", 0));
        SetCurrentPackage("Datas\\UI.bin"); // as the song state loads its screen
        m_fx->ui->LoadScreen(testsupport::kGameplayNormalLayout);
    }
    void TearDown() override
    {
        if (m_fx)
            m_fx->ui->Shutdown();
        if (m_pics)
            m_pics->UnloadAnimPics();
        m_pics.reset();
        m_fx.reset();
        Ctl2D::SetCurPicFolder("");
        CArcFile::StopArc();
        ResetCurrentPackage();
    }
    std::vector<uint32_t> Frame()
    {
        m_fx->ui->Update();
        m_h.rs->BeginScene();
        m_h.rs->Clear(3, 0xFF000000, 1.0f, 0);
        m_fx->ui->RenderScreens();
        m_h.rs->EndScene();
        return testsupport::ReadTarget(m_h.device);
    }
    // Pixels near `colour` in the rectangle (left, top inclusive; right, bottom exclusive).
    static int Count(const std::vector<uint32_t>& px, int left, int top, int right, int bottom, uint32_t colour)
    {
        int n = 0;
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x)
                n += testsupport::NearColour(px[size_t(y) * 800 + size_t(x)], colour & 0xFFFFFF, 24) ? 1 : 0;
        return n;
    }

    testsupport::CUi2DHarness m_h;
    std::unique_ptr<testsupport::CLoginFixture> m_fx;
    std::unique_ptr<CUIPicMgr> m_pics;
};

TEST_F(StarterScorePixels, TheLifeBarFillsToTheLifeAndTheScoreShowsItsDigits)
{
    auto* life = dynamic_cast<Ctl2D::CCtlProgressBar*>(m_fx->ui->FindCtl("myhp_progress"));
    auto* score = dynamic_cast<Ctl2D::CCtlNumLabel*>(m_fx->ui->FindCtl("myscore"));
    ASSERT_TRUE(life && score);
    // The layout's places: the life bar 240 x 14 at (330, 576), the score's seven 14-pixel digit
    // positions from (640, 558), 18 high.
    life->SetPos(500);
    score->SetNumber(40500);
    std::vector<uint32_t> px = Frame();
    ASSERT_EQ(px.size(), 800u * 600u);
    // Half the life: the bar's left half (120 of its 240 pixels) in the life's green, its right
    // half not.
    const uint32_t green = testsupport::kNormalLifeColour, gold = testsupport::kNormalScoreColour;
    EXPECT_GT(Count(px, 330, 576, 450, 590, green), 120 * 14 * 9 / 10);
    EXPECT_EQ(Count(px, 452, 576, 570, 590, green), 0);
    // 40500 in seven positions: the first two (zeros) hidden, then 4, 0, 5, 0, 0 in gold. A digit
    // is a 5 x 7 block letter of 2-pixel cells: a "0" has 19 cells lit (76 pixels), a "4" 14 (56),
    // a "5" 17 (68), a "1" 10 (40).
    const auto digitAt = [&](int position) {
        return Count(px, 640 + 14 * position, 558, 640 + 14 * (position + 1), 576, gold);
    };
    const int shown[7] = {0, 0, 56, 76, 68, 76, 76};
    for (int position = 0; position < 7; ++position)
        EXPECT_NEAR(digitAt(position), shown[position], 4) << position;
    EXPECT_EQ(Count(px, 640 + 14 * 7, 558, 794, 576, gold), 0);

    // A full life and another score: the whole bar green, the score's digits changed.
    life->SetPos(1000);
    score->SetNumber(1000);
    px = Frame();
    EXPECT_GT(Count(px, 330, 576, 570, 590, green), 240 * 14 * 9 / 10);
    const int thousand[7] = {0, 0, 0, 40, 76, 76, 76};
    for (int position = 0; position < 7; ++position)
        EXPECT_NEAR(digitAt(position), thousand[position], 4) << position;
}

} // namespace gameplayscorepixeltest
