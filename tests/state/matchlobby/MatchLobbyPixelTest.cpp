// The match lobby drawn by the UI manager on OpenGL and read back: the own profile panel and
// the user list show their blocks, and the countdown's labels are empty on their panel until
// the countdown (2501) arrives, then hold the minutes and seconds.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "2DControl/batch/2DBatch.h"
#include "platform/gfx/Device.h"
#include "support/FakeNetHandler.h"
#include "support/LoginFixture.h"
#include "support/render/GfxTestDevice.h"
#include "support/render/PixelDisplay.h"
#include "support/render/Ui2DHarness.h"
#include "support/starter/LobbyLayout.h"
#include "support/starter/MatchLobbyStarter.h"
#include "system/base/QelException.h"
#include "system/render/RenderSysD3D.h"
#include "system/render/UIPicMgr.h"
#include "ui/QelUIMgr.h"
#include "MatchLobbyFixture.h"

namespace mlobbypixel_test {

using testsupport::SMatchLobbyBox;

// Compares the three low bytes and ignores the top one, so alpha never matters. A channel may
// differ by up to 6: 0x80 against 0x86 still matches, 0x80 against 0x87 does not.
bool Near(uint32_t got, uint32_t want)
{
    for (int shift : {0, 8, 16})
        if (std::abs(int((got >> shift) & 0xFF) - int((want >> shift) & 0xFF)) > 6)
            return false;
    return true;
}

class MatchLobbyPixels : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!m_h.Start(plat::gfx::BackendKind::OpenGL))
            QEL_NO_DISPLAY();
        m_net = new CFakeNetHandler;
        m_net->SetConnected(true);
        m_fx = std::make_unique<testsupport::CLoginFixture>(m_net, [] { return new Ctl2D::C2DBatch(); });
        m_timer = new mlobbytest::CFakeGameTimer;
        m_fx->instance->SetNormalTimer(m_timer);
        // The pictures go into the fixture's working folder before Enter, because the lobby loads
        // them as it opens.
        ASSERT_TRUE(testsupport::WriteMatchLobbyPictures(m_fx->cwd.Path()));
        // The common folders the lobby loads as well (the starter set has them among its own).
        static const std::vector<testsupport::SFrontDoorPicture> common = {
            {"AngelBadge\\", "angelbadge_mark", 8, 8, 0xFF808080u, 0xFF808080u},
            {"SuperCallDlg\\", "supercall_mark", 8, 8, 0xFF808080u, 0xFF808080u}};
        ASSERT_TRUE(testsupport::WritePictureList(m_fx->cwd.Path(), common));
        m_pics = std::make_unique<CUIPicMgr>();
        // The links are shared beyond this object, so they go back to their defaults here and
        // again in TearDown, and no test inherits another's.
        LobbyLinks() = SLobbyLinks{};
        m_fx->room->lineKind = CStateMatchLobby::CHANNEL_MATCH;
        m_state = new CStateMatchLobby;
        // A CQelException thrown on entry becomes a fatal failure with its own message; gtest then
        // skips the test body but still runs TearDown.
        try {
            m_fx->Enter(m_state);
        } catch (CQelException& e) {
            FAIL() << e.GetMessage();
        }
    }
    void TearDown() override
    {
        // The login fixture goes first, while the picture manager still exists.
        m_fx.reset();
        m_pics.reset();
        LobbyLinks() = SLobbyLinks{};
    }
    // Runs one whole client frame: the clock jumps by 1500, the state and the UI step, then the
    // layers are drawn between BeginScene and EndScene and the target is read back. The result is
    // a snapshot, so whatever is clicked or delivered later needs another call.
    std::vector<uint32_t> Frame()
    {
        m_fx->clock->now += 1500;
        m_fx->ui->RenderFade();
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
    // Rows lie one after another, 800 pixels each, so (10, 2) is index 1610. The caller keeps x
    // below 800 and y within the frame.
    static uint32_t At(const std::vector<uint32_t>& px, int x, int y) { return px[size_t(y) * 800 + size_t(x)]; }
    // Pixels of the box that are not the colour.
    static int Others(const std::vector<uint32_t>& px, SMatchLobbyBox box, uint32_t colour)
    {
        int n = 0;
        for (int y = box.y; y < box.y + box.h; ++y)
            for (int x = box.x; x < box.x + box.w; ++x)
                n += !Near(At(px, x, y), colour);
        return n;
    }

    // Declared first and therefore destroyed last, so it outlives the fixture and the picture
    // manager even where those are not reset by hand.
    testsupport::CUi2DHarness m_h;
    CFakeNetHandler* m_net = nullptr;
    std::unique_ptr<testsupport::CLoginFixture> m_fx;
    std::unique_ptr<CUIPicMgr> m_pics;
    mlobbytest::CFakeGameTimer* m_timer = nullptr;
    CStateMatchLobby* m_state = nullptr;
};

TEST_F(MatchLobbyPixels, ProfileListsAndCountdown)
{
    const std::vector<uint32_t> before = Frame();
    ASSERT_EQ(before.size(), 800u * 600u);
    const SMatchLobbyBox profile = testsupport::MatchLobbyProfileBox();
    EXPECT_TRUE(Near(At(before, profile.x + 200, profile.y + profile.h - 20), testsupport::kMatchLobbyProfileColour))
        << std::hex << At(before, profile.x + 200, profile.y + profile.h - 20);
    const SMatchLobbyBox list = testsupport::MatchLobbyUserListBox();
    EXPECT_TRUE(Near(At(before, list.x + list.w / 2, list.y + list.h - 10), testsupport::kMatchLobbyListColour))
        << std::hex << At(before, list.x + list.w / 2, list.y + list.h - 10);
    const SMatchLobbyBox time = testsupport::MatchLobbyCountdownBox();
    EXPECT_EQ(Others(before, time, testsupport::kMatchLobbyTimeColour), 0) << "the countdown's labels start empty";

    // The message carries 105000 against a timer at 5000, so 100000 remain to be shown.
    m_timer->now = 5000;
    CMsg countdown(2501);
    countdown.Write(uint32_t(5000 + 100000));
    countdown.Clear();
    m_net->DeliverNow(countdown);
    const std::vector<uint32_t> after = Frame();
    EXPECT_GT(Others(after, time, testsupport::kMatchLobbyTimeColour), 20) << "minutes and seconds are drawn";
    // A point 150 pixels to the right of the box keeps the panel's colour, so the new pixels
    // inside it are text and not a changed panel.
    EXPECT_TRUE(Near(At(after, time.x + time.w + 150, time.y + 35), testsupport::kMatchLobbyTimeColour));
}

// Pixels of the box near the colour.
int Count(const std::vector<uint32_t>& px, SMatchLobbyBox box, uint32_t colour)
{
    // The complement of Others: for the same box and colour the two results add up to w * h.
    int n = 0;
    for (int y = box.y; y < box.y + box.h; ++y)
        for (int x = box.x; x < box.x + box.w; ++x)
            n += Near(px[size_t(y) * 800 + size_t(x)], colour);
    return n;
}

TEST_F(MatchLobbyPixels, ListsWithColouredNamesGreyRowsAndSexMarks)
{
    auto deliver = [this](CMsg m) {
        m.Clear();
        m_net->DeliverNow(m);
    };
    CMsg open(2011);
    open.Write(int32_t(0)).Write(uint8_t(0));
    deliver(open);
    auto enter = [&](const char* name, uint16_t level, uint8_t sex) {
        CMsg m(2026);
        m.WriteString(name).Write(level).Write(sex).Write(uint8_t(1)).Write(int32_t(0));
        deliver(m);
    };
    // Level and sex differ between the two, so that each row must show its own name colour and its
    // own mark.
    enter("高手高手", 196, 1);
    enter("普通舞者", 12, 0);
    CMsg friends(2032);
    // A zero, then the number of entries. The first name never entered and the second did, so row
    // 0 is absent and row 1 present. No level is sent here: the orange expected for row 1 rests on
    // the 196 from its 2026 message.
    friends.Write(int32_t(0)).Write(int32_t(2));
    friends.WriteString("远方远方").Write(uint8_t(0)).Write(uint8_t(0)).Write(int32_t(0));
    friends.WriteString("高手高手").Write(uint8_t(0)).Write(uint8_t(0)).Write(int32_t(0));
    deliver(friends);
    CMsg black(2060);
    black.Write(int32_t(0)).Write(int32_t(1)).WriteString("坏人坏人");
    deliver(black);

    const SMatchLobbyBox list = testsupport::MatchLobbyUserListBox();
    // Rows of 20 pixels; column 4 (the name) starts 94 pixels in, column 1 (sex) at 0.
    auto nameCell = [&](int row) { return SMatchLobbyBox{list.x + 94, list.y + row * 20, 136, 20}; };
    auto sexCell = [&](int row) { return SMatchLobbyBox{list.x, list.y + row * 20, 20, 20}; };
    const std::vector<uint32_t> all = Frame();
    EXPECT_GT(Count(all, nameCell(0), 0xffff7600), 5) << "level 196 writes the name in orange";
    EXPECT_EQ(Count(all, nameCell(1), 0xffff7600), 0);
    EXPECT_GT(Count(all, nameCell(1), 0xffffffff), 5) << "other names keep the column's colour";
    EXPECT_GT(Count(all, sexCell(0), 0xFF3070F0), 20) << "the male mark";
    EXPECT_GT(Count(all, sexCell(1), 0xFFF04080), 20) << "the female mark";

    // Each button changes the rows inside the same box, so the same cells are read again from a
    // fresh Frame.
    m_fx->Click("FriendButton");
    const std::vector<uint32_t> friendList = Frame();
    EXPECT_GT(Count(friendList, nameCell(0), 0xff515151), 5) << "an absent friend is grey";
    EXPECT_GT(Count(friendList, nameCell(1), 0xffff7600), 5);
    m_fx->Click("BlacklistButton");
    const std::vector<uint32_t> blackList = Frame();
    // Not the friends' grey: 0x65 and 0x51 differ by 20 in each channel, past Near's limit of 6,
    // so the two cannot be mistaken for each other.
    EXPECT_GT(Count(blackList, nameCell(0), 0xff656565), 5) << "an absent blacklisted player is grey";
    m_fx->Click("FamilyButton");
    const std::vector<uint32_t> family = Frame();
    // Neither the blacklist's grey nor plain white may remain from the list shown before.
    EXPECT_EQ(Count(family, nameCell(0), 0xff656565) + Count(family, nameCell(0), 0xffffffff), 0) << "no family: empty";
}

} // namespace mlobbypixel_test
