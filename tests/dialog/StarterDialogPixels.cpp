/*
 * Runs one dialog through its whole life on an OpenGL test device and hands the finished frame to
 * the caller as pixels. The outer function owns the process-wide setup (temporary folder, archive,
 * current package), and the inner one owns the objects that live on it, from the instance manager
 * to the dialog. Time moves just when the fake clock is advanced, so opening effects take the same
 * number of frames on each run. A network client set beforehand serves one drawing.
 */
#include "dialog/StarterDialogPixels.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "2DControl/batch/2DBatch.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "dialog/DlgBase.h"
#include "platform/gfx/Device.h"
#include "state/StateServices.h"
#include "support/FakeLocalTime.h"
#include "support/TempCwd.h"
#include "support/files/ImageFixtures.h"
#include "support/render/GfxTestDevice.h"
#include "support/render/PixelDisplay.h"
#include "support/render/Ui2DHarness.h"
#include "support/starter/StarterData.h"
#include "net/NetHandler.h"
#include "system/InstanceMgr.h"
#include "system/files/ArcFile.h"
#include "system/files/Package.h"
#include "system/render/RenderSysD3D.h"
#include "system/render/UIPicMgr.h"
#include "ui/PicFolder.h"
#include "ui/QelUIMgr.h"

namespace testsupport {

namespace {
INetHandler* g_net = nullptr;

// A separate function, so that a failed fatal assertion returns from here and DrawStarterDialog
// still undoes the archive, package and picture folder.
void DrawOn(CUi2DHarness& h, INetHandler* net, const char* pictureFolder, const std::function<void(CPlayerInfoMgr&)>& prepare,
            const std::function<CDlgBase*()>& make, const std::function<void(CDlgBase&)>& feed,
            const std::function<void(const ScreenPixels&)>& look, const char* dump)
{
    GetStateServices() = CStateServices{};
    auto* clock = new CFakeLocalTime;
    clock->now = 5000;
    CInstanceMgr instance(nullptr, clock, net); // the instance deletes the network client
    CUIPicMgr pics;
    ASSERT_TRUE(pics.LoadPics(pictureFolder, 0));
    CPlayerInfoMgr players;
    CPlayerInfo own;
    players.AddOrUpdatePlayer(own, true, true);
    prepare(players);
    auto ui = std::make_unique<CQelUIMgr>();
    ui->SetBatchFactory([] { return new Ctl2D::C2DBatch(); });
    ui->Initialize();
    {
        // The inner block ends the dialog's life before the UI manager shuts down below.
        std::unique_ptr<CDlgBase> dlg(make());
        // A dialog with opening effects counts as opened once they end; one without them is
        // shown once built.
        for (int frame = 0; frame < 200 && !dlg->IsOpened(); ++frame) {
            // At 10 ms a frame, 200 frames give an opening at most two seconds of fake time.
            clock->now += 10;
            dlg->Run();
            ui->Update();
        }
        ASSERT_TRUE(dlg->IsCreated());
        feed(*dlg);
        ui->Update();
        ASSERT_TRUE(h.rs->BeginScene());
        // The background is opaque black, so pixels that no control covers have a known colour.
        h.rs->Clear(3, 0xFF000000, 1.0f, 0);
        ui->RenderScreens();
        h.rs->EndScene();
        const ScreenPixels px = ReadTarget(h.device);
        ASSERT_EQ(px.size(), 800u * 600u);
        if (std::getenv("QEL_DUMP"))
            WritePng(dump, 800, 600, px);
        look(px);
    }
    ui->Shutdown();
    pics.UnloadAnimPics();
    GetStateServices() = CStateServices{};
}
} // namespace

void SetStarterDialogNet(INetHandler* net) { g_net = net; }

void DrawStarterDialog(const char* pictureFolder, const std::function<void(CPlayerInfoMgr&)>& prepare,
                       const std::function<CDlgBase*()>& make, const std::function<void(CDlgBase&)>& feed,
                       const std::function<void(const ScreenPixels&)>& look, const char* dump)
{
    // Taken into a unique_ptr at once, so a run that stops before DrawOn still deletes the client;
    // release() later passes it to the instance manager. Clearing g_net keeps the next drawing
    // from using it again.
    std::unique_ptr<INetHandler> net(g_net);
    g_net = nullptr;
    CTempCwd cwd;
    CUi2DHarness h;
    if (!h.Start(plat::gfx::BackendKind::OpenGL))
        QEL_NO_DISPLAY();
    ASSERT_TRUE(WriteStarterData(cwd.Path()));
    SaveStartDirectory();
    CArcFile::StartArc("Datas");
    DrawOn(h, net.release(), pictureFolder, prepare, make, feed, look, dump);
    Ctl2D::SetCurPicFolder("");
    ResetCurrentPackage();
    CArcFile::StopArc();
}

} // namespace testsupport
