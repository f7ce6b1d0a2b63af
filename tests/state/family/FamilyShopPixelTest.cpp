// The family shop drawn by the UI manager on OpenGL and read back: page 1 of the starter goods
// file with board 1 owned (its mark drawn, its buy button in the disabled look) and board 2 free
// (no mark, the buy button in its normal look), each board's goods picture in its slot.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "2DControl/batch/2DBatch.h"
#include "data/player/FamilyData.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "net/Msg.h"
#include "platform/gfx/Device.h"
#include "state/family/StateFamilyShop.h"
#include "support/FakeNetHandler.h"
#include "support/LoginFixture.h"
#include "support/files/FamilyGoodsWriter.h"
#include "support/render/GfxTestDevice.h"
#include "support/render/PixelDisplay.h"
#include "support/render/Ui2DHarness.h"
#include "support/starter/FamilyShopStarter.h"
#include "support/starter/LobbyLayout.h"
#include "system/base/QelException.h"
#include "system/render/RenderSysD3D.h"
#include "system/render/UIPicMgr.h"
#include "ui/QelUIMgr.h"

namespace familyshoppixel_test {

using testsupport::SFamilyShopBox;

// Compares the three low bytes one by one and ignores the top byte. Each may differ by up to 6, so
// 0x80 against 0x86 passes and 0x80 against 0x87 fails.
bool Near(uint32_t got, uint32_t want)
{
    for (int shift : {0, 8, 16})
        if (std::abs(int((got >> shift) & 0xFF) - int((want >> shift) & 0xFF)) > 6)
            return false;
    return true;
}

class FamilyShopPixels : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!m_h.Start(plat::gfx::BackendKind::OpenGL))
            QEL_NO_DISPLAY();
        m_net = new CFakeNetHandler;
        m_net->SetConnected(true);
        // The second argument makes the fixture's batch a real C2DBatch; FamilyShopTest, which
        // reads no pixels back, leaves it out.
        m_fx = std::make_unique<testsupport::CLoginFixture>(m_net, [] { return new Ctl2D::C2DBatch(); });
        ASSERT_TRUE(testsupport::WritePictureList(m_fx->cwd.Path(), testsupport::FamilyShopPictures()));
        static const std::vector<testsupport::SFrontDoorPicture> supercall = {
            {"SuperCallDlg\\", "supercall_mark", 8, 8, 0xFF808080u, 0xFF808080u}};
        ASSERT_TRUE(testsupport::WritePictureList(m_fx->cwd.Path(), supercall));
        // Has to be written before the state is entered: without a goods file the shop's pages
        // stay empty and no board is shown.
        ASSERT_TRUE(testsupport::WriteFamilyGoodsFile(m_fx->cwd.Path(), testsupport::StarterFamilyGoods()));
        m_pics = std::make_unique<CUIPicMgr>();
        m_family = std::make_unique<CFamilyData>();
        // The own player needs a family. Without one the shop disables the buy button of every
        // board, and board 2 could not show its normal look.
        CPlayerInfo own;
        std::snprintf(own.m_familyName, sizeof(own.m_familyName), "%s", "f");
        own.m_familyId = 7;
        own.m_familyByte = 1;
        own.m_familyRole = 255;
        m_fx->players->AddOrUpdatePlayer(own, true, true);
        m_state = new CStateFamilyShop;
        try {
            m_fx->Enter(m_state);
        } catch (CQelException& e) {
            // FAIL returns from SetUp as a fatal failure, so gtest skips the test body but still
            // runs TearDown.
            FAIL() << e.GetMessage();
        }
    }
    void TearDown() override
    {
        // The fixture goes first, while the picture manager and the family data still exist. Left
        // to the destructor, members would go in reverse order of declaration and these two would
        // be freed before it.
        m_fx.reset();
        m_pics.reset();
        m_family.reset();
    }
    std::vector<uint32_t> Frame()
    {
        // Moves the fake clock by 500 before the state and the UI are stepped, so effects progress
        // without real waiting; the four calls in the test add up to 2000.
        m_fx->clock->now += 500;
        m_state->MainStep();
        m_fx->ui->Update();
        m_h.rs->BeginScene();
        m_h.rs->Clear(3, 0xFF000000, 1.0f, 0);
        // Drawing order matters: a later layer covers an earlier one, so the pixels read back are
        // what ends up on top.
        m_fx->ui->RenderBackLayer();
        m_fx->ui->RenderLayer1();
        m_fx->ui->RenderScreens();
        m_fx->ui->RenderFade();
        m_fx->ui->RenderTopLayer();
        m_h.rs->EndScene();
        return testsupport::ReadTarget(m_h.device);
    }
    // Pixels lie row by row, 800 to a row: x 10, y 2 is index 1610. There is no bounds check.
    static uint32_t At(const std::vector<uint32_t>& px, int x, int y) { return px[size_t(y) * 800 + size_t(x)]; }
    static uint32_t Middle(const std::vector<uint32_t>& px, SFamilyShopBox box) { return At(px, box.x + box.w / 2, box.y + box.h / 2); }

    // Declared first and therefore destroyed last, after TearDown has released everything that was
    // drawn with it.
    testsupport::CUi2DHarness m_h;
    CFakeNetHandler* m_net = nullptr;
    std::unique_ptr<testsupport::CLoginFixture> m_fx;
    std::unique_ptr<CUIPicMgr> m_pics;
    std::unique_ptr<CFamilyData> m_family;
    CStateFamilyShop* m_state = nullptr;
};

TEST_F(FamilyShopPixels, PageOneWithAnOwnedBoardAndItsDisabledBuyButton)
{
    // The family owns check-in board 1 (code 1).
    const uint8_t owned[] = {0, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1};
    // The 13 bytes are little-endian: i32 result 0, i32 count 1, then one entry of i32 code 1 and
    // u8 state 1.
    CMsg states(CStateFamilyShop::kMsgGoodsStatesAck, owned, sizeof owned);
    m_state->OnNetMsg(&states);
    std::vector<uint32_t> px;
    // The entry effects fade and end.
    for (int i = 0; i < 4; ++i)
        px = Frame();
    // Must stop the test on a wrong size, because the lookups below index the vector unchecked.
    ASSERT_EQ(px.size(), 800u * 600u);
    // Boxes count from 0, so index 0 is board 1 and index 1 is board 2.
    const uint32_t mark = Middle(px, testsupport::FamilyShopOwnedBox(0));
    EXPECT_TRUE(Near(mark, testsupport::kFamilyShopOwnedColour)) << std::hex << mark;
    EXPECT_FALSE(Near(Middle(px, testsupport::FamilyShopOwnedBox(1)), testsupport::kFamilyShopOwnedColour));
    // Left of the caption, inside the picture's frame.
    auto corner = [&px](SFamilyShopBox box) { return At(px, box.x + 4, box.y + 4); };
    const uint32_t disabled = corner(testsupport::FamilyShopBuyBox(0));
    const uint32_t free = corner(testsupport::FamilyShopBuyBox(1));
    // Only a difference from the normal colour is asked for, more than 6 in at least one channel;
    // the disabled look has no exact colour here.
    EXPECT_FALSE(Near(disabled, testsupport::kFamilyShopBuyColour)) << std::hex << disabled;
    EXPECT_TRUE(Near(free, testsupport::kFamilyShopBuyColour)) << std::hex << free;
    // Board 1's goods picture in slot 1.
    const SFamilyShopBox slot = testsupport::FamilyShopSlotBox(0);
    const uint32_t goods = At(px, slot.x + 50, slot.y + 40);
    EXPECT_TRUE(Near(goods, testsupport::FamilyShopGoodsColour(1, 1))) << std::hex << goods;
}

} // namespace familyshoppixel_test
