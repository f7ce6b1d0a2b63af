// The treasure house from the starter set, drawn by the UI manager on OpenGL and read back: a
// board whose second jar is a gold jar and whose ninth was opened (an extra chance) shows the
// gold picture and the opened jar's content over the other jars' own pictures.
#include <gtest/gtest.h>

#include <vector>

#include "dialog/StarterDialogPixels.h"
#include "dialog/events/TreasureHouseDlg.h"
#include "net/Msg.h"
#include "support/render/NearColour.h"
#include "support/starter/TreasureHouseStarter.h"

namespace treasure_house_pixel_test {

TEST(TreasureHousePixels, OneGoldJarAndOneOpenedJar)
{
    using namespace testsupport;
    DrawStarterDialog(
        "TreasureHouse\\", [](CPlayerInfoMgr&) {}, [] { return new CTreasureHouseDlg; },
        [](CDlgBase& dlg) {
            CMsg open(CTreasureHouseDlg::kMsgOpenAck);
            const int32_t body[] = {0, 1, 2, 3, 0, 0, 0, 0, 5, 1, 3, 0, 2, 0, 0, 0, 0, 0, 0, -3,
                                    4, -3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 12, 0, 0};
            for (int32_t v : body)
                open.Write(v);
            dlg.OnNetMsg(&open);
        },
        [](const ScreenPixels& px) {
            for (int jar = 0; jar < 9; ++jar) {
                const STreasurePoint at = TreasureJarCentre(jar);
                const uint32_t shown = PixelAt(px, at.x, at.y);
                const uint32_t expected = jar == 1 ? kTreasureGoldColour : jar == 8 ? TreasureContentColour(-3) : TreasureJarColour(jar);
                EXPECT_TRUE(NearColour(shown, expected, 8)) << jar << " " << std::hex << shown;
            }
        },
        "/tmp/treasure_house.png");
}

} // namespace treasure_house_pixel_test
