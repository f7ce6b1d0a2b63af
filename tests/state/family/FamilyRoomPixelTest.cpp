// The family room drawn by the UI manager on OpenGL and read back: the starter room with the
// clock's goods 402 in use shows the clock's variant 2 (its own colour, not the plain clock's),
// and the notice board's scrolling text shows the family notice over the board.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "2DControl/batch/2DBatch.h"
#include "data/player/FamilyData.h"
#include "net/Msg.h"
#include "platform/gfx/Device.h"
#include "state/family/StateFamilyRoom.h"
#include "support/FakeNetHandler.h"
#include "support/LoginFixture.h"
#include "support/render/GfxTestDevice.h"
#include "support/render/PixelDisplay.h"
#include "support/render/Ui2DHarness.h"
#include "support/starter/FamilyRoomStarter.h"
#include "support/starter/LobbyLayout.h"
#include "system/base/QelException.h"
#include "system/render/RenderSysD3D.h"
#include "system/render/UIPicMgr.h"
#include "ui/QelUIMgr.h"

namespace familyroompixel_test {

using testsupport::SFamilyRoomBox;

// Compares the three low colour bytes one by one and ignores the top one, alpha. A difference of
// up to 6 passes: 0x80 matches 0x86 but not 0x87.
bool Near(uint32_t got, uint32_t want)
{
    for (int shift : {0, 8, 16})
        if (std::abs(int((got >> shift) & 0xFF) - int((want >> shift) & 0xFF)) > 6)
            return false;
    return true;
}

class FamilyRoomPixels : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Everything below needs the device, so this comes first. When it fails, the pointers
        // reset in TearDown are still null.
        if (!m_h.Start(plat::gfx::BackendKind::OpenGL))
            QEL_NO_DISPLAY();
        m_net = new CFakeNetHandler;
        m_net->SetConnected(true);
        // The factory gives the fixture real 2D batches, as the test reads back what they draw.
        m_fx = std::make_unique<testsupport::CLoginFixture>(m_net, [] { return new Ctl2D::C2DBatch(); });
        // The pictures must lie in the fixture's working folder before the picture manager is made
        // and the room is entered.
        ASSERT_TRUE(testsupport::WritePictureList(m_fx->cwd.Path(), testsupport::FamilyRoomPictures()));
        // The room loads the folders of its dialogs and the super-call dialog's as well.
        std::vector<testsupport::SFrontDoorPicture> others;
        // One small grey picture per folder is enough, since none of these dialogs is opened here.
        for (const char* folder : {"MessageBoardDlg\\", "CheckInDlg\\", "FamilyFortuneDlg\\", "BadgeExchange\\", "SuperCallDlg\\"})
            others.push_back({folder, "mark", 8, 8, 0xFF808080u, 0xFF808080u});
        ASSERT_TRUE(testsupport::WritePictureList(m_fx->cwd.Path(), others));
        m_pics = std::make_unique<CUIPicMgr>();
        m_family = std::make_unique<CFamilyData>();
        m_family->m_visitedFamilyId = 7;
        // The clock's two goods.
        m_family->m_goods[3].resize(2);
        m_state = new CStateFamilyRoom;
        // A picture or layout that fails to load surfaces as this exception; its message then
        // becomes the failure's text.
        try {
            m_fx->Enter(m_state);
        } catch (CQelException& e) {
            FAIL() << e.GetMessage();
        }
    }
    void TearDown() override
    {
        // The room goes first, then the pictures and the family data it uses. The harness with the
        // device is the first member, so it is destroyed after them all.
        m_fx.reset();
        m_pics.reset();
        m_family.reset();
    }
    void Deliver(uint16_t id, const std::vector<uint8_t>& body)
    {
        CMsg msg(id, body.data(), body.size());
        m_state->OnNetMsg(&msg);
    }
    // Moves the clock, lets the room and the controls step, then draws the layers from back to
    // front on opaque black and reads the target. At 500 ms a frame, the 16 frames of the test
    // cover eight seconds.
    std::vector<uint32_t> Frame()
    {
        m_fx->clock->now += 500;
        m_state->MainStep();
        m_fx->ui->Update();
        m_h.rs->BeginScene();
        m_h.rs->Clear(3, 0xFF000000, 1.0f, 0);
        m_fx->ui->RenderBackLayer();
        m_fx->ui->RenderLayer1();
        m_fx->ui->RenderScreens();
        m_fx->ui->RenderFade();
        m_fx->ui->RenderTopLayer();
        m_h.rs->EndScene();
        return testsupport::ReadTarget(m_h.device);
    }
    // The pixels lie row by row, 800 to a row. There is no range check, so the caller makes sure
    // of the full 800 x 600 first.
    static uint32_t At(const std::vector<uint32_t>& px, int x, int y) { return px[size_t(y) * 800 + size_t(x)]; }
    // Counts the pixels in the box that differ from the colour by more than Near allows; the right
    // and bottom edges are not included.
    static int Others(const std::vector<uint32_t>& px, SFamilyRoomBox box, uint32_t colour)
    {
        int n = 0;
        for (int y = box.y; y < box.y + box.h; ++y)
            for (int x = box.x; x < box.x + box.w; ++x)
                n += !Near(At(px, x, y), colour);
        return n;
    }

    testsupport::CUi2DHarness m_h;
    CFakeNetHandler* m_net = nullptr;
    std::unique_ptr<testsupport::CLoginFixture> m_fx;
    std::unique_ptr<CUIPicMgr> m_pics;
    std::unique_ptr<CFamilyData> m_family;
    CStateFamilyRoom* m_state = nullptr;
};

TEST_F(FamilyRoomPixels, TheClockInUseAndTheNoticeAreDrawn)
{
    // Goods 402 in use; the notice "家族公告".
    Deliver(7588, {0, 0, 0, 0, 1, 0, 0, 0, 0x92, 1, 0, 0, 1});
    // The text's length, 8, comes before it in two bytes, as each of the four characters takes two
    // bytes in GBK.
    Deliver(7594, {0, 0, 0, 0, 8, 0, 0xBC, 0xD2, 0xD7, 0xE5, 0xB9, 0xAB, 0xB8, 0xE6});
    std::vector<uint32_t> px;
    // The notice scrolls in from the right, a step each quarter second.
    for (int i = 0; i < 16; ++i)
        px = Frame();
    ASSERT_EQ(px.size(), 800u * 600u);
    const SFamilyRoomBox clock = testsupport::FamilyRoomClockBox();
    // The middle of the box is clear of its edges, where blending could shift the colour.
    const uint32_t centre = At(px, clock.x + clock.w / 2, clock.y + clock.h / 2);
    EXPECT_TRUE(Near(centre, testsupport::FamilyRoomVariantColour(3, 2))) << std::hex << centre;
    // Makes sure the two looks differ by more than the tolerance, without which the check above
    // would prove nothing.
    EXPECT_FALSE(Near(centre, testsupport::FamilyRoomVariantColour(3, 0)));
    const SFamilyRoomBox notice = testsupport::FamilyRoomNoticeBox();
    // Pixels unlike the board's own colour are taken as text. This shows that something is drawn
    // over the board, not which characters they are.
    EXPECT_GT(Others(px, notice, testsupport::kFamilyRoomNoticeColour), 10) << "no notice text on the board";
}

} // namespace familyroompixel_test
