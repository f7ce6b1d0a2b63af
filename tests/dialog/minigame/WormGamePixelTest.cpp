// The worm game from the starter set, drawn by the UI manager on OpenGL and read back: once play
// has started, the first worms crawl into `BUNote` in the worm picture's colour, inside the field
// only.
#include <gtest/gtest.h>

#include "2DControl/CtlBase.h"
#include "2DControl/worm/CtlBeatupNote.h"
#include "dialog/DlgBase.h"
#include "dialog/StarterDialogPixels.h"
#include "dialog/minigame/WormGameDlg.h"
#include "platform/clock/LocalTime.h"
#include "support/RootTestUi.h"
#include "support/starter/MiniGameStarter.h"
#include "system/InstanceMgr.h"
#include "ui/QelUIMgr.h"

namespace WormGamePixelTest {

// Alpha is masked out and the colour must match exactly, so a pixel blended with its surroundings
// does not count as worm.
bool Worm(uint32_t argb) { return (argb & 0xFFFFFF) == (testsupport::kWormColour & 0xFFFFFF); }

// The first long callback plays the game and fills field and state; the second counts pixels
// against that field. The checks come after both, from the locals they share.
TEST(WormGamePixels, TheFirstWormsCrawlIntoTheField)
{
    Ctl2D::SRectI field{};
    int32_t state = -1;
    int inside = 0, outside = 0;
    testsupport::DrawStarterDialog(
        testsupport::kMiniGameFolder, [](CPlayerInfoMgr&) {}, [] { return new CWormGameDlg(2, 0); },
        [&](CDlgBase& base) {
            auto& game = static_cast<CWormGameDlg&>(base);
            ILocalTime* clock = CInstanceMgr::Get()->GetLocalTime();
            // Time is moved before the update, so the manager and the dialog both see the new 10
            // ms frame.
            auto frame = [&] {
                clock->SetFrameTime(10);
                clock->SetTime(clock->GetTime() + 10);
                CQelUIMgr::Get()->Update();
                game.Run();
            };
            for (int i = 0; i < 100 && game.State() == CWormGameDlg::kIdle; ++i)
                frame();
            // The start handler is called directly, without a mouse click on the button.
            game.OnStartGame(0, nullptr, 0);
            auto* note = dynamic_cast<Ctl2D::CCtlBeatupNote*>(testsupport::UiCtl("BUNote"));
            ASSERT_NE(note, nullptr);
            // Play until a worm is well inside the field.
            auto wormInside = [&] {
                // The manager may still be null before the field is built, hence the test of m in
                // the loop.
                Ctl2D::CWormNoteMgr* m = note->GetManager();
                for (int l = 0; m && l < m->GetLaneCount(); ++l)
                    for (const Ctl2D::CBeatupNote* w : m->GetLane(l))
                        if (w->m_x > 20.0f && w->m_x < float(testsupport::kWormFieldW - 40))
                            return true;
                return false;
            };
            // At most 3000 frames, 30 seconds of game time. Running out is not reported here but
            // shows in the state and pixel checks below.
            for (int i = 0; i < 3000 && !(game.State() == CWormGameDlg::kPlaying && wormInside()); ++i)
                frame();
            state = game.State();
            field = note->m_localRect;
            // The pixels are read in screen coordinates, so the rectangle is converted before it
            // is compared with them.
            note->LocalToScreen(&field);
        },
        [&](const testsupport::ScreenPixels& px) {
            for (int y = 0; y < 600; ++y)
                for (int x = 0; x < 800; ++x) {
                    if (!Worm(testsupport::PixelAt(px, x, y)))
                        continue;
                    const bool in = x >= field.left && x < field.right && y >= field.top && y < field.bottom;
                    ++(in ? inside : outside);
                }
        },
        "/tmp/worm_field.png");
    // A fatal assertion in the callback leaves only the callback, so the test has to stop here
    // itself; it also stops when drawing was skipped.
    if (HasFatalFailure() || IsSkipped())
        return;
    EXPECT_EQ(state, CWormGameDlg::kPlaying);
    EXPECT_GT(inside, 100) << "the first worms are drawn";
    EXPECT_EQ(outside, 0) << "only inside the field";
}

} // namespace WormGamePixelTest
