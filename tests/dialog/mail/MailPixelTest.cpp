// The mail dialog's read pane from the starter set, drawn by the UI manager on OpenGL and read
// back: a mail on stationery 3 shows the stationery's two pictures at the top and the bottom of
// the pane and its text in the middle; a plain mail (kind 19) shows neither picture.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "2DControl/batch/2DBatch.h"
#include "2DControl/lists/CtlReportList.h"
#include "data/player/MailBox.h"
#include "dialog/mail/MailDlg.h"
#include "net/Msg.h"
#include "platform/gfx/Device.h"
#include "state/StateServices.h"
#include "support/FakeLocalTime.h"
#include "support/TempCwd.h"
#include "support/files/ImageFixtures.h"
#include "support/render/GfxTestDevice.h"
#include "support/render/NearColour.h"
#include "support/render/PixelDisplay.h"
#include "support/render/Ui2DHarness.h"
#include "support/starter/MailDlgLayout.h"
#include "support/starter/StarterData.h"
#include "system/InstanceMgr.h"
#include "system/files/ArcFile.h"
#include "system/files/Package.h"
#include "system/render/RenderSysD3D.h"
#include "system/render/UIPicMgr.h"
#include "ui/PicFolder.h"
#include "ui/QelUIMgr.h"

namespace mailpixeltest {

// Draws the real dialog and judges it by the pixels read back. This helper plays both sides of
// reading a mail: it selects the row, raises the click that the dialog listens to, then delivers
// the 6003 content with the wanted kind. The test opens the dialog over a store of two mails,
// lists them and reads one after the other, drawing a frame after each. Files, archive and
// pictures must be ready before the dialog runs, and they are released only after it is gone.
void Read(CMailDlg& dlg, Ctl2D::CCtlReportList& list, int32_t row, int32_t id, uint8_t kind)
{
    list.SelectRow(row);
    // The cast to ICtlInput comes first because a base class may sit at another address within the
    // object; the handler receives that address as a number.
    list.m_clickHandlers.Raise(reinterpret_cast<uintptr_t>(static_cast<Ctl2D::ICtlInput*>(&list)), static_cast<uintptr_t>(row));
    CMsg content(6003);
    content.Write(id).Write(int32_t(0)) << "WWWWWWWW WWWWWWWW";
    content.Write(int32_t(CMailHeader::kNoAttachment)).Write(uint16_t(0)) << "";
    content.Write(uint8_t(0)) << "";
    // The kind is the last field, so leaving out an earlier one, even an empty string, would shift
    // it.
    content.Write(uint16_t(0)).Write(kind);
    dlg.OnNetMsg(&content);
}

TEST(MailPixels, TheReadPaneShowsStationeryThree)
{
    using testsupport::MailStationeryColour;
    CTempCwd cwd;
    testsupport::CUi2DHarness h;
    if (!h.Start(plat::gfx::BackendKind::OpenGL))
        QEL_NO_DISPLAY();
    // The files have to be on disk before the archive is started on "Datas".
    ASSERT_TRUE(testsupport::WriteStarterData(cwd.Path()));
    SaveStartDirectory();
    CArcFile::StartArc("Datas");
    {
        // The services are global, so they are reset here and again at the end to keep tests
        // apart.
        GetStateServices() = CStateServices{};
        auto* clock = new testsupport::CFakeLocalTime;
        clock->now = 5000;
        CInstanceMgr instance(nullptr, clock, nullptr);
        CUIPicMgr pics;
        ASSERT_TRUE(pics.LoadPics("MailDlg\\", 0));
        CMailBox box;
        for (int32_t id : {1, 2}) {
            CMailHeader h;
            h.id = id;
            std::snprintf(h.sender, sizeof(h.sender), "s%d", id);
            h.attachItemId = CMailHeader::kNoAttachment;
            box.Add(h);
        }
        auto ui = std::make_unique<CQelUIMgr>();
        ui->SetBatchFactory([] { return new Ctl2D::C2DBatch(); });
        ui->Initialize();
        {
            CMailDlg dlg;
            dlg.Run();
            // The opening effects follow the fake clock, so time is moved by hand, 10 a pass. The
            // limit of 100 passes makes a dialog that fails to open end in a failed assertion, not
            // an endless loop.
            for (int frame = 0; frame < 100 && !dlg.IsOpened(); ++frame) {
                clock->now += 10; // the opening effects
                ui->Update();
            }
            ASSERT_TRUE(dlg.IsOpened());
            CMsg list(6001);
            // The flag after the number must be 0, or the list is not filled.
            list.Write(int32_t(2)).Write(uint8_t(0));
            dlg.OnNetMsg(&list);
            auto* rows = dynamic_cast<Ctl2D::CCtlReportList*>(ui->FindRegisteredCtl("MailShowList"));
            ASSERT_NE(rows, nullptr);
            auto draw = [&] {
                ui->Update();
                EXPECT_TRUE(h.rs->BeginScene());
                // Starting from opaque black keeps the first mail's pixels out of the second
                // frame.
                h.rs->Clear(3, 0xFF000000, 1.0f, 0);
                ui->RenderScreens();
                h.rs->EndScene();
                return testsupport::ReadTarget(h.device);
            };
            const int x = testsupport::kMailPaneX + 3;
            // Half a picture's height in from the pane's edge hits the middle of the strip, clear
            // of its borders.
            const int top = testsupport::kMailPaneY + testsupport::kMailStationeryH / 2;
            const int bottom = testsupport::kMailPaneY + testsupport::kMailPaneH - testsupport::kMailStationeryH / 2;

            Read(dlg, *rows, 0, 1, 3);
            std::vector<uint32_t> px = draw();
            ASSERT_EQ(px.size(), 800u * 600u);
            if (std::getenv("QEL_DUMP"))
                testsupport::WritePng("/tmp/mail_stationery3.png", 800, 600, px);
            // Pixels are stored row by row: at(10, 2) reads index 2 * 800 + 10 = 1610. The lambda
            // holds px by reference, so after the second draw it reads the new frame.
            auto at = [&](int px_x, int px_y) { return px[size_t(px_y) * 800 + size_t(px_x)]; };
            EXPECT_TRUE(testsupport::NearColour(at(x, top), MailStationeryColour(3, 1, false), 6)) << std::hex << at(x, top);
            EXPECT_TRUE(testsupport::NearColour(at(x, bottom), MailStationeryColour(3, 2, false), 6)) << std::hex << at(x, bottom);
            // The text: dark glyph pixels over the frame's colour inside the label's box.
            int glyph = 0;
            for (int y = testsupport::kMailTextY; y < testsupport::kMailTextY + testsupport::kMailTextH; ++y)
                for (int tx = testsupport::kMailTextX; tx < testsupport::kMailTextX + testsupport::kMailTextW; ++tx)
                    glyph += testsupport::NearColour(at(tx, y), 0xFF000000u, 0x18);
            EXPECT_GT(glyph, 20) << "the mail's text is drawn";

            // The same dialog is used again, so this also shows that stationery 3 is hidden when a
            // plain mail follows.
            Read(dlg, *rows, 1, 2, 19);
            px = draw();
            EXPECT_FALSE(testsupport::NearColour(at(x, top), MailStationeryColour(3, 1, false), 6)) << std::hex << at(x, top);
            EXPECT_FALSE(testsupport::NearColour(at(x, bottom), MailStationeryColour(3, 2, false), 6)) << std::hex << at(x, bottom);
        }
        // The dialog's scope has ended by now, so its controls are gone before the manager shuts
        // down and the pictures are unloaded.
        ui->Shutdown();
        pics.UnloadAnimPics();
        GetStateServices() = CStateServices{};
    }
    Ctl2D::SetCurPicFolder("");
    ResetCurrentPackage();
    CArcFile::StopArc();
}

} // namespace mailpixeltest
