// The pet dialog from the starter set, drawn by the UI manager on OpenGL and read back: a pet on
// an adventure with 7 units left shows the digit pictures 0 and 7, a quarter-full experience bar
// and a full action bar; the clothes page of the cabinet shows the expired mark on an expired
// piece and the equipped strip on a worn one.
#include <functional>
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "data/player/PlayerInfoMgr.h"
#include "dialog/pet/PetInfoDlg.h"
#include "net/Msg.h"
#include "support/render/NearColour.h"
#include "dialog/StarterDialogPixels.h"
#include "support/starter/PetInfoDlgLayout.h"

namespace petinfopixeltest {

// 11011 with one pet on an adventure (level 10: 51 of 204 experience), then the adventure time 7.
CMsg AdventureList()
{
    CMsg list(CPetInfoDlg::kMsgListAck);
    list.Write(uint8_t(1)).Write(int32_t(4)) << std::string("pet");
    list.Write(int32_t(1000003)) << std::string("2027年12月31日");
    list.Write(uint8_t(3)).Write(uint8_t(10)).Write(int32_t(51)).Write(int16_t(80)).Write(int16_t(80)).Write(int16_t(100));
    list.Write(uint8_t(0));
    for (int i = 0; i < 13; ++i)
        list.Write(int32_t(INT_MAX));
    list.Write(uint8_t(0)).Write(int32_t(0)).Write(int32_t(-1));
    list.Write(int32_t(7));
    return list;
}

// 11015 with two pieces of clothing: the first expired, the second worn.
CMsg ClothesBag()
{
    CMsg bag(11015);
    bag.Write(int32_t(2));
    bag.Write(int32_t(1041001)).Write(int16_t(-1)).Write(uint8_t(1)) << std::string("2026-06-30");
    bag.Write(uint8_t(1)) << std::string("hat");
    bag.Write(int16_t(5)).Write(uint8_t(0));
    bag.Write(int32_t(1041002)).Write(int16_t(-1)).Write(uint8_t(0)) << std::string("2027-12-31");
    bag.Write(uint8_t(1)) << std::string("coat");
    bag.Write(int16_t(5)).Write(uint8_t(1));
    return bag;
}

using Pixels = testsupport::ScreenPixels;
using testsupport::PixelAt;

// Opens the dialog from the starter set, hands it the messages and reads the drawn screen back.
void DrawDialog(const std::vector<CMsg>& messages, const std::function<void(CPetInfoDlg&)>& check,
                const std::function<void(const Pixels&)>& look, const char* dump)
{
    testsupport::DrawStarterDialog(
        "PetInfoDlg\\", [](CPlayerInfoMgr&) {}, [] { return new CPetInfoDlg; },
        [&](CDlgBase& base) {
            auto& dlg = static_cast<CPetInfoDlg&>(base);
            ASSERT_TRUE(dlg.IsOpened());
            for (const CMsg& message : messages) {
                CMsg copy = message;
                dlg.OnNetMsg(&copy);
            }
            check(dlg);
        },
        look, dump);
}

uint32_t At(const Pixels& px, int x, int y) { return PixelAt(px, x, y); }

TEST(PetInfoPixels, TheAdventureDigitsAndTheBars)
{
    using namespace testsupport;
    DrawDialog(
        {AdventureList()}, [](CPetInfoDlg& dlg) { ASSERT_EQ(dlg.GetAdventureTime(), 7); },
        [](const Pixels& px) {
            const int digitY = kPetInfoY + kPetDigitY + kPetDigitH / 2;
            const int tensX = kPetInfoX + kPetDigitX + kPetDigitW / 2, unitsX = tensX + kPetDigitW + 2;
            EXPECT_TRUE(NearColour(At(px, tensX, digitY), PetDigitColour(0), 8)) << std::hex << At(px, tensX, digitY);
            EXPECT_TRUE(NearColour(At(px, unitsX, digitY), PetDigitColour(7), 8)) << std::hex << At(px, unitsX, digitY);
            // Experience 51 of 204: a quarter of the bar.
            const int barX = kPetInfoX + kPetBarX, expY = kPetInfoY + kPetBarY + kPetBarH / 2;
            EXPECT_TRUE(NearColour(At(px, barX + kPetBarW / 8, expY), kPetBarColour, 8)) << std::hex << At(px, barX + kPetBarW / 8, expY);
            EXPECT_FALSE(NearColour(At(px, barX + kPetBarW / 2, expY), kPetBarColour, 8)) << std::hex << At(px, barX + kPetBarW / 2, expY);
            // Action power 100: the whole bar.
            const int powY = expY + 3 * kPetBarGap;
            EXPECT_TRUE(NearColour(At(px, barX + kPetBarW - 4, powY), kPetBarColour, 8)) << std::hex << At(px, barX + kPetBarW - 4, powY);
        },
        "/tmp/pet_dialog.png");
}

TEST(PetInfoPixels, TheClothesPageMarksTheExpiredAndTheWornPiece)
{
    using namespace testsupport;
    DrawDialog(
        {AdventureList(), ClothesBag()}, [](CPetInfoDlg&) {},
        [](const Pixels& px) {
            const int top = kPetInfoY + kPetCellY;
            const int first = kPetInfoX + kPetCellX, second = first + kPetCellStep;
            // The expired piece: its mark in the corner, no strip beside it.
            EXPECT_TRUE(NearColour(At(px, first + 6, top + 8), kPetExpiredColour, 8)) << std::hex << At(px, first + 6, top + 8);
            EXPECT_FALSE(NearColour(At(px, first + 24, top + 1), kPetEquippedColour, 8)) << std::hex << At(px, first + 24, top + 1);
            // The worn piece: the strip along its top, no expired mark.
            EXPECT_TRUE(NearColour(At(px, second + 24, top + 1), kPetEquippedColour, 8)) << std::hex << At(px, second + 24, top + 1);
            EXPECT_FALSE(NearColour(At(px, second + 6, top + 8), kPetExpiredColour, 8)) << std::hex << At(px, second + 6, top + 8);
            // The third cell holds nothing: no mark, no strip.
            const int third = second + kPetCellStep;
            EXPECT_FALSE(NearColour(At(px, third + 6, top + 8), kPetExpiredColour, 8)) << std::hex << At(px, third + 6, top + 8);
            EXPECT_FALSE(NearColour(At(px, third + 24, top + 1), kPetEquippedColour, 8)) << std::hex << At(px, third + 24, top + 1);
        },
        "/tmp/pet_clothes.png");
}

} // namespace petinfopixeltest
