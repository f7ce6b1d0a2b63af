// The rights game from the starter set, drawn by the UI manager on OpenGL and read back as a
// noble with two attendants sees it: the grey crown beside the page buttons, the panel behind.
#include <gtest/gtest.h>

#include "dialog/StarterDialogPixels.h"
#include "dialog/events/RightsGameDlg.h"
#include "net/Msg.h"
#include "support/starter/RightsGameLayout.h"

namespace rights_game_pixel_test {

TEST(RightsGamePixels, ANobleSeesTheGreyCrownOnThePanel)
{
    using namespace testsupport;
    DrawStarterDialog(
        "RightsGame\\", [](CPlayerInfoMgr&) {}, [] { return new CRightsGameDlg; },
        [](CDlgBase& dlg) {
            CMsg status(rights_msg::kState);
            status.Write(int32_t(0)).Write(uint32_t(2));
            for (int i = 0; i < 8; ++i)
                status.Write(uint32_t(3));
            dlg.OnNetMsg(&status);
            CMsg state(rights_msg::kDataAck);
            state.Write(int32_t(0)).Write(uint32_t(1)).Write(uint32_t(3)).Write(uint32_t(2));
            state.WriteString("amy").Write(uint32_t(7200)).WriteString("cat").Write(uint32_t(300));
            state.Write(uint32_t(0)).Write(uint32_t(800)).Write(uint32_t(1)).Write(uint32_t(1));
            state.Write(uint32_t(2)).WriteString("amy");
            dlg.OnNetMsg(&state);
        },
        [](const ScreenPixels& px) {
            // The crown (40 x 30 at (200, 36) in the panel) in its grey, the panel beside it.
            EXPECT_EQ(PixelAt(px, kRightsGameX + 220, kRightsGameY + 51) & 0xFFFFFFu, 0x808080u);
            EXPECT_EQ(PixelAt(px, kRightsGameX + 300, kRightsGameY + 100) & 0xFFFFFFu, 0x3A2850u);
        },
        "/tmp/rights_game.png");
}

} // namespace rights_game_pixel_test
