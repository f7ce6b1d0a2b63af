// The channel lobby drawn by the UI manager on OpenGL and read back: after the room list and the
// user list arrive, a waiting room's slot shows its details window with two female and one male
// seat, an empty slot its empty picture, and the user list its rows with the gender icons.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "2DControl/batch/2DBatch.h"
#include "data/player/PlayerInfoMgr.h"
#include "platform/gfx/Device.h"
#include "support/FakeLocalTime.h"
#include "support/FakeNetHandler.h"
#include "support/render/GfxTestDevice.h"
#include "support/starter/LobbyLayout.h"
#include "support/LoginFixture.h"
#include "support/render/PixelDisplay.h"
#include "support/render/Ui2DHarness.h"
#include "system/render/RenderSysD3D.h"
#include "system/render/UIPicMgr.h"
#include "state/lobby/StateLobby.h"
#include "state/lobby/LobbyHooks.h"
#include "ui/QelUIMgr.h"
#include "LobbyFixture.h"

namespace lobbypixel_test {

using testsupport::SLobbyBox;

bool Near(uint32_t got, uint32_t want)
{
    for (int shift : {0, 8, 16})
        if (std::abs(int((got >> shift) & 0xFF) - int((want >> shift) & 0xFF)) > 6)
            return false;
    return true;
}

class LobbyPixels : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!m_h.Start(plat::gfx::BackendKind::OpenGL))
            QEL_NO_DISPLAY();
        m_net = new CFakeNetHandler;
        m_net->SetConnected(true);
        m_fx = std::make_unique<testsupport::CLoginFixture>(m_net, [] { return new Ctl2D::C2DBatch(); });
        ASSERT_TRUE(testsupport::WriteLobbyPictures(m_fx->cwd.Path()));
        m_pics = std::make_unique<CUIPicMgr>();
        LobbyLinks() = SLobbyLinks{};
        m_state = new CStateLobby;
        m_fx->Enter(m_state);
    }
    void TearDown() override
    {
        m_fx.reset();
        m_pics.reset();
        LobbyLinks() = SLobbyLinks{};
    }
    void Deliver(CMsg m)
    {
        m.Clear();
        m_net->DeliverNow(m);
    }
    std::vector<uint32_t> Frame() { return m_h.DrawUiFrame(*m_fx->ui); }
    uint32_t At(const std::vector<uint32_t>& px, int x, int y) { return px[size_t(y) * 800 + size_t(x)]; }
    bool Holds(const std::vector<uint32_t>& px, SLobbyBox box, uint32_t colour)
    {
        for (int y = box.y; y < box.y + box.h; ++y)
            for (int x = box.x; x < box.x + box.w; ++x)
                if (Near(At(px, x, y), colour))
                    return true;
        return false;
    }

    testsupport::CUi2DHarness m_h;
    CFakeNetHandler* m_net = nullptr;
    std::unique_ptr<testsupport::CLoginFixture> m_fx;
    std::unique_ptr<CUIPicMgr> m_pics;
    CStateLobby* m_state = nullptr;
};

TEST_F(LobbyPixels, APageOfRoomsAndTheUserList)
{
    // Two waiting rooms; slot 0 has three players of whom one is male.
    CMsg rooms(2003);
    rooms.Write(int32_t(2)).Write(uint8_t(0));
    lobbytest::PutRoom(rooms, 1, 1, "one", 0, 0, 0, 3, 1, 6, 1);
    lobbytest::PutRoom(rooms, 2, 1, "two", 0, 0, 1, 6, 6, 6, 2);
    Deliver(rooms);
    // Two players in the channel: a man and a woman.
    for (const auto& [name, gender] : {std::pair{"he", uint8_t(1)}, std::pair{"she", uint8_t(0)}}) {
        CPlayerInfo p;
        std::snprintf(p.m_name, sizeof(p.m_name), "%s", name);
        p.m_gender = gender;
        p.m_inUserList = 1;
        p.m_statusByte = 255;
        m_fx->players->AddOrUpdatePlayer(p, false, false);
    }
    CMsg users(2011);
    users.Write(int32_t(0)).Write(uint8_t(0));
    Deliver(users);
    // With the own record (2001), the item bag ends the waiting notice; the fade-in runs out.
    CPlayerInfo own;
    std::snprintf(own.m_name, sizeof(own.m_name), "me");
    m_fx->players->AddOrUpdatePlayer(own, true, true);
    CMsg bag(7018);
    bag.Write(int32_t(0)).Write(uint8_t(0)).Write(int32_t(0));
    Deliver(bag);
    m_fx->clock->now += 1500;
    m_fx->ui->RenderFade();
    m_state->MainStep();
    m_fx->ui->Update();
    const std::vector<uint32_t> px = Frame();
    ASSERT_EQ(px.size(), 800u * 600u);

    const SLobbyBox slot0 = testsupport::LobbyRoomSlotBox(0);
    EXPECT_TRUE(Near(At(px, slot0.x + 200, slot0.y + 56), testsupport::kLobbySlotColour))
        << std::hex << At(px, slot0.x + 200, slot0.y + 56);
    // Seats: two female, one male, three empty.
    const uint32_t seats[] = {testsupport::kLobbyFemaleColour, testsupport::kLobbyFemaleColour, testsupport::kLobbyMaleColour,
                              0xFF404040u, 0xFF404040u, 0xFF404040u};
    for (int s = 0; s < 6; ++s) {
        const int x = slot0.x + 50 + s * 18 + 7, y = slot0.y + 52 + 7;
        EXPECT_TRUE(Near(At(px, x, y), seats[s])) << "seat " << s << ": " << std::hex << At(px, x, y);
    }
    const SLobbyBox slot3 = testsupport::LobbyRoomSlotBox(3);
    EXPECT_TRUE(Near(At(px, slot3.x + 120, slot3.y + 50), testsupport::kLobbyEmptyColour))
        << std::hex << At(px, slot3.x + 120, slot3.y + 50);
    const SLobbyBox list = testsupport::LobbyUserListBox();
    EXPECT_TRUE(Near(At(px, list.x + 200, list.y + list.h - 10), testsupport::kLobbyListColour));
    // Row 0 and row 1 hold a gender icon each (a male and a female one).
    EXPECT_TRUE(Holds(px, {list.x, list.y, 60, 40}, testsupport::kLobbyMaleColour));
    EXPECT_TRUE(Holds(px, {list.x, list.y, 60, 40}, testsupport::kLobbyFemaleColour));
}

} // namespace lobbypixel_test
