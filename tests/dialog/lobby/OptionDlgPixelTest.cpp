// The options dialog's four-key page drawn on the real renderer: each key label shows the
// picture of its key, and a key caught for a lane shows at once.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlInput.h"
#include "2DControl/batch/2DBatch.h"
#include "dialog/lobby/OptionDlg.h"
#include "platform/gfx/Device.h"
#include "state/StateServices.h"
#include "support/FakeLocalTime.h"
#include "support/TempCwd.h"
#include "support/files/ImageFixtures.h"
#include "support/render/GfxTestDevice.h"
#include "support/render/NearColour.h"
#include "support/render/PixelDisplay.h"
#include "support/render/Ui2DHarness.h"
#include "support/starter/OptionDlgLayout.h"
#include "support/starter/StarterData.h"
#include "system/InstanceMgr.h"
#include "system/files/ArcFile.h"
#include "system/files/Package.h"
#include "system/input/InputEvent.h"
#include "system/options/GameOption.h"
#include "system/render/RenderSysD3D.h"
#include "system/render/UIPicMgr.h"
#include "ui/PicFolder.h"
#include "ui/QelUIMgr.h"

namespace optionpixeltest {

// Opens the options dialog over a real renderer and judges it by pixels read back from the render
// target. The archive, the services, the clock, the options and the pictures are set up before the
// UI manager and the dialog, and they are taken down in nested blocks, dialog first. One frame is
// read on the opening page, then clicks and a key event go in, and a second frame is compared with
// positions summed from the layout constants and with colours from KeyPictureColour.
TEST(OptionDlgPixels, TheFourKeyPageShowsEachKeysPicture)
{
    using namespace testsupport;
    // Declared before the harness, so it is destroyed after it.
    CTempCwd cwd;
    CUi2DHarness h;
    if (!h.Start(plat::gfx::BackendKind::OpenGL))
        QEL_NO_DISPLAY();
    ASSERT_TRUE(WriteStarterData(cwd.Path()));
    SaveStartDirectory();
    CArcFile::StartArc("Datas");
    {
        // The block that starts here ends before StopArc, so the instance manager, the options and
        // the pictures are destroyed while the archive is still open.
        GetStateServices() = CStateServices{};
        // The pointer is kept because the frame loop below moves this clock by hand.
        auto* clock = new CFakeLocalTime;
        clock->now = 5000;
        CInstanceMgr instance(nullptr, clock, nullptr);
        CGameOption options((cwd.Path() + "/config.dat").c_str());
        options.ResetToDefaults();
        CUIPicMgr pics;
        ASSERT_TRUE(pics.LoadPics("OptionDlg\\", 0));
        auto ui = std::make_unique<CQelUIMgr>();
        ui->SetBatchFactory([] { return new Ctl2D::C2DBatch(); });
        ui->Initialize();
        {
            // The inner block destroys the dialog before the UI manager shuts down and the
            // pictures are unloaded.
            COptionDlg dlg;
            dlg.Run();
            // 150 frames of 10 ms take the clock from 5000 to 6500. The time moves first, so the
            // UI and the dialog both see the new time in each frame.
            for (int frame = 0; frame < 150; ++frame) { // the opening effects end
                clock->now += 10;
                ui->Update();
                dlg.Run();
            }
            ASSERT_FALSE(dlg.IsClosed());
            // Raises the click on the control itself, with no mouse position involved. The cast to
            // ICtlInput comes before the integer cast because a base pointer may differ from the
            // object's address. A failed ASSERT here leaves only the lambda, not the test.
            auto click = [&](const char* name) {
                Ctl2D::CCtlBase* control = ui->FindRegisteredCtl(name);
                ASSERT_NE(control, nullptr) << name;
                control->Raise(Ctl2D::kOnClick, 0, reinterpret_cast<uintptr_t>(static_cast<Ctl2D::ICtlInput*>(control)), 0);
            };
            // The lambda returns the pixels, so it has to use EXPECT: an ASSERT needs a function
            // that returns void.
            auto draw = [&] {
                ui->Update();
                EXPECT_TRUE(h.rs->BeginScene());
                h.rs->Clear(3, 0xFF000000, 1.0f, 0);
                ui->RenderScreens();
                h.rs->EndScene();
                return ReadTarget(h.device);
            };
            // The dialog opens on the volume page alone: no key picture shows through it.
            const int firstKeyX = kOptionX + kOptionPageX + kOptionKeyLabelX + 2;
            // Two pixels inside the label's top left corner, where the key's own colour is
            // expected rather than its caption.
            const int firstKeyY = kOptionY + kOptionPageY + kOptionKeyPageY + kOptionKeyLabelY + 2;
            {
                const std::vector<uint32_t> opened = draw();
                ASSERT_EQ(opened.size(), 800u * 600u);
                // Pixels lie row by row, 800 to a row, so (x, y) is at y * 800 + x.
                const uint32_t seen = opened[size_t(firstKeyY) * 800 + size_t(firstKeyX)];
                EXPECT_FALSE(NearColour(seen, KeyPictureColour(30), 8)) << "the key page shows under the volume page";
            }
            click("OptionKeyCheck");
            // Chooses the fourth lane, which is index 3 of the four-key copy checked below.
            click("k4-4");
            SInputEvent key;
            key.nType = INPUT_KEY_DOWN;
            key.nParam = 36; // J
            // Only the key down is sent; the next line expects the lane to have changed without a
            // key up.
            ui->OnInput(key);
            ASSERT_EQ(dlg.GetFourKeys()[3], 36);

            // Neither the clock nor the dialog's Run moves between the key and this frame, so the
            // new picture has to show without them.
            ui->Update();
            ASSERT_TRUE(h.rs->BeginScene());
            h.rs->Clear(3, 0xFF000000, 1.0f, 0);
            ui->RenderScreens();
            h.rs->EndScene();
            const std::vector<uint32_t> px = ReadTarget(h.device);
            ASSERT_EQ(px.size(), 800u * 600u);
            // Setting QEL_DUMP to any value writes the frame out for viewing; the checks don't
            // depend on it.
            if (std::getenv("QEL_DUMP"))
                WritePng("/tmp/option_keys.png", 800, 600, px);
            auto at = [&](int x, int y) { return px[size_t(y) * 800 + size_t(x)]; };

            // A, S, W and the caught J above; the arrows below: each key's colour in its corner and
            // its name in white letters across its middle (a letter's strokes, a word's more).
            const uint8_t shown[2][4] = {{30, 31, 17, 36}, {203, 208, 200, 205}};
            std::vector<std::vector<uint8_t>> inks;
            for (int row = 0; row < 2; ++row)
                for (int lane = 0; lane < 4; ++lane) {
                    // Row 1, lane 2 is two label steps right and one row step down from the first
                    // label, and expects key 200.
                    const int x = kOptionX + kOptionPageX + kOptionKeyLabelX + lane * kOptionKeyLabelStep;
                    const int y = kOptionY + kOptionPageY + kOptionKeyPageY + kOptionKeyLabelY + row * kOptionKeyRowStep;
                    const uint32_t want = KeyPictureColour(shown[row][lane]);
                    EXPECT_TRUE(NearColour(at(x + 2, y + 2), want, 8))
                        << row << "," << lane << " " << std::hex << at(x + 2, y + 2) << " want " << want;
                    // One byte per pixel of the label's square, 1 where the caption colour shows,
                    // so that captions can be compared apart from the background colours.
                    std::vector<uint8_t> ink;
                    for (int dy = 0; dy < kOptionKeySide; ++dy)
                        for (int dx = 0; dx < kOptionKeySide; ++dx)
                            ink.push_back(NearColour(at(x + dx, y + dy), kKeyCaptionColour, 16) ? 1 : 0);
                    // Fewer than 20 caption pixels counts as no name drawn.
                    EXPECT_GE(std::count(ink.begin(), ink.end(), uint8_t(1)), 20) << "no name on key " << row << "," << lane;
                    inks.push_back(ink);
                }
            // Compares each of the 28 pairs of the eight masks once; equal masks would mean two
            // keys carry the same caption.
            for (size_t i = 0; i < inks.size(); ++i)
                for (size_t j = i + 1; j < inks.size(); ++j)
                    EXPECT_NE(inks[i], inks[j]) << "keys " << i << " and " << j << " read the same";
            // Six pixels in from the right edge at half height, where the bare panel is expected.
            const int panelX = kOptionX + kOptionW - 6, panelY = kOptionY + kOptionH / 2;
            EXPECT_TRUE(NearColour(at(panelX, panelY), kOptionPanelColour, 8)) << std::hex << at(panelX, panelY);
        }
        ui->Shutdown();
        pics.UnloadAnimPics();
        // The services are global, so they are reset for whatever test runs next in this process.
        GetStateServices() = CStateServices{};
    }
    Ctl2D::SetCurPicFolder("");
    ResetCurrentPackage();
    CArcFile::StopArc();
}

} // namespace optionpixeltest
