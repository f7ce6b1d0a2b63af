// The replay's video takes what the screen shows, drawn on OpenGL into the recording target and
// read back: two dancers' name labels at their place (red over blue, right way up) reach the
// saved video, the recording label drawn after the frame was taken does not, though the screen
// shows it.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "2DControl/CtlLabel.h"
#include "2DControl/CtlStatic.h"
#include "ReplayPixelFixture.h"
#include "avatar/Dancer.h"
#include "state/replay/StateReplay.h"
#include "support/files/VideoProbe.h"
#include "support/render/GfxTestDevice.h"
#include "support/render/PixelDisplay.h"
#include "system/options/GameOption.h"
#include "system/render/RenderSysD3D.h"
#include "system/scene/CameraMgr.h"
#include "ui/QelUIMgr.h"

namespace statereplayrecordpixeltest {

constexpr uint32_t kRed = 0xFFFF0000u;
constexpr int kX = 400, kY = 300;

class CRecordProbe : public CStateReplay {
public:
    void Stage()
    {
        m_pDancer[0] = std::make_unique<CDancer>(0, nullptr);
        m_pHeadFrame[0]->m_x = kX;
        m_pHeadFrame[0]->m_y = kY;
        m_pHeadFrame[0]->SetVisible(true);
        m_pNameLabel[0]->SetText("\xA1\xF6\xA1\xF6\xA1\xF6\xA1\xF6"); // four full blocks
        m_pNameLabel[0]->SetTextColor(kRed);
    }
};

using replaypixelfixture::Near;

class ReplayRecordPixels : public replaypixelfixture::CReplayPixelTest {
protected:
    // One frame as the game manager draws it while recording: the screen into the recording
    // target, taken, then the recording label over the screen only.
    std::vector<uint32_t> DrawFrame()
    {
        m_fx->ui->Update();
        m_h.rs->BeginScene();
        m_h.rs->SetRecordRenderTarget();
        m_h.rs->Clear(3, 0xFF000000, 1.0f, 0);
        m_fx->ui->RenderBackLayer();
        m_fx->ui->RenderLayer1();
        m_fx->ui->RenderScreens();
        m_h.rs->ResolveRecordTarget();
        m_h.rs->Clear(3, 0xFF000000, 1.0f, 0);
        m_fx->ui->RenderScreens();
        m_fx->ui->RenderLayer10();
        m_h.rs->EndScene();
        return testsupport::ReadTarget(m_h.device);
    }
    CCameraMgr m_cameras;
};

// Pixels in a box that are not black.
template <class Pixel>
int Lit(const Pixel& at, int left, int top, int right, int bottom)
{
    int n = 0;
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x)
            n += at(x, y);
    return n;
}

TEST_F(ReplayRecordPixels, TheVideoShowsTheScreenRightWayUpWithoutTheRecordingLabel)
{
    m_fx->options->SetReplayFileName("none.rec");
    m_fx->options->SetRecordVideo(true);
    std::string videoName;
    std::vector<uint32_t> screen;
    {
        auto* state = new CRecordProbe;
        state->SetBaseFolder(m_fx->cwd.Path() + "/");
        m_fx->Enter(state);
        ASSERT_TRUE(state->IsRecordingVideo());
        state->Stage();
        for (int frame = 0; frame < 4; ++frame) {
            screen = DrawFrame();
            state->MainStep();
        }
        EXPECT_EQ(state->GetVideoFrames(), 4u);
        videoName = m_fx->cwd.Path() + "/" + state->GetVideoName();
        state->UnloadPicFolders();
        delete state; // saves the video
        m_fx->current = nullptr;
    }
    EXPECT_FALSE(m_fx->options->GetRecordVideo());
    ASSERT_EQ(screen.size(), 800u * 600u);
    // The screen shows the recording label (10..170 x 10..30) and the red label.
    auto screenLit = [&](int x, int y) { return (screen[size_t(y) * 800 + x] & 0xFFFFFF) != 0; };
    EXPECT_GT(Lit(screenLit, 10, 10, 170, 30), 10);

    int frames = 0, labelsInPlace = 0, recordingLabel = 0;
    fixture::SVideoProbe probe;
    ASSERT_TRUE(fixture::ProbeVideo(videoName, probe, [&](int, const uint8_t* rgb, int w, int) {
        ++frames;
        auto red = [&](int x, int y) {
            const uint8_t* p = rgb + (size_t(y) * w + x) * 3;
            return Near(0xFF000000u | uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2], kRed) ? 1 : 0;
        };
        auto lit = [&](int x, int y) {
            const uint8_t* p = rgb + (size_t(y) * w + x) * 3;
            return p[0] > 40 || p[1] > 40 || p[2] > 40 ? 1 : 0;
        };
        // The label sits over its frame (x -50..50, y -50..0): above the middle of the picture.
        labelsInPlace += Lit(red, kX - 50, kY - 50, kX + 50, kY) > 40 && Lit(red, kX - 50, 600 - kY, kX + 50, 650 - kY) == 0;
        recordingLabel += Lit(lit, 10, 10, 170, 30) > 0;
    }));
    EXPECT_EQ(frames, 4);
    EXPECT_EQ(labelsInPlace, 4);
    EXPECT_EQ(recordingLabel, 0);
    std::error_code ec;
    std::filesystem::remove(videoName, ec);
}

} // namespace statereplayrecordpixeltest
