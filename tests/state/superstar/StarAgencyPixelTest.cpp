// The agency screen drawn by the UI manager on OpenGL and read back: the company figures' panel
// with the demo company's figures written on it, the close button in its own colour, the open
// street between the backdrop's bands; the street's customers with their labels over them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstdio>
#include <memory>
#include <vector>

#include "2DControl/CtlStatic.h"
#include "2DControl/effects/EftAlphaBlend.h"
#include "2DControl/effects/EftTransform.h"
#include "2DControl/batch/2DBatch.h"
#include "avatar/AvatarModel.h"
#include "avatar/RoomAvatar.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/superstar/SuperStarCompany.h"
#include "data/superstar/SuperStarData.h"
#include "net/Msg.h"
#include "platform/gfx/Device.h"
#include "state/superstar/StateSuperStar.h"
#include "support/FakeNetHandler.h"
#include "state/DancerPixels.h"
#include "support/LoginFixture.h"
#include "support/render/GfxTestDevice.h"
#include "support/render/PixelDisplay.h"
#include "system/render/RenderSysD3D.h"
#include "support/render/NearColour.h"
#include "support/render/PixelDisplay.h"
#include "system/render/RenderSysD3D.h"
#include "support/files/ImageFixtures.h"
#include "support/starter/LobbyLayout.h"
#include "support/starter/SuperStarStarter.h"
#include "system/base/QelException.h"
#include "system/render/RenderSysD3D.h"
#include "system/render/UIPicMgr.h"
#include "system/services/TimerTable.h"
#include "ui/QelUIMgr.h"

namespace staragencypixel_test {

using testsupport::SSuperStarBox;

bool Near(uint32_t got, uint32_t want)
{
    for (int shift : {0, 8, 16})
        if (std::abs(int((got >> shift) & 0xFF) - int((want >> shift) & 0xFF)) > 6)
            return false;
    return true;
}

class StarAgencyPixels : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!m_h.Start(plat::gfx::BackendKind::OpenGL))
            QEL_NO_DISPLAY();
        m_net = new CFakeNetHandler;
        m_net->SetConnected(true);
        m_fx = std::make_unique<testsupport::CLoginFixture>(m_net, [] { return new Ctl2D::C2DBatch(); });
        ASSERT_TRUE(testsupport::WritePictureList(m_fx->cwd.Path(), testsupport::SuperStarPictures()));
        // The dialogs' folders hold one small picture each (their dialogs are not built here).
        std::vector<testsupport::SFrontDoorPicture> folders;
        for (const std::string& folder : testsupport::SuperStarFolders())
            if (folder != "StateSuperStar\\")
                folders.push_back({folder.c_str(), "pixel_mark", 8, 8, 0xFF808080u, 0xFF808080u});
        ASSERT_TRUE(testsupport::WritePictureList(m_fx->cwd.Path(), folders));
        m_pics = std::make_unique<CUIPicMgr>();
        CPlayerInfo own;
        std::snprintf(own.m_name, sizeof(own.m_name), "%s", "me");
        m_fx->players->AddOrUpdatePlayer(own, true, true);
        m_state = new CStateSuperStar;
        try {
            m_fx->Enter(m_state);
        } catch (CQelException& e) {
            FAIL() << e.GetMessage();
        }
    }
    void TearDown() override
    {
        m_fx.reset();
        m_pics.reset();
    }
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
    static uint32_t At(const std::vector<uint32_t>& px, int x, int y) { return px[size_t(y) * 800 + size_t(x)]; }
    // Light pixels (the labels' white text) in a part of the figures' panel.
    static int LightPixels(const std::vector<uint32_t>& px, int x0, int x1)
    {
        const SSuperStarBox box = testsupport::SuperStarFigureBox();
        int n = 0;
        for (int y = box.y + 2; y < box.y + box.h - 2; ++y)
            for (int x = box.x + x0; x < box.x + x1; ++x)
                if (Near(At(px, x, y) | 0xFF000000u, 0xFFFFFFFFu))
                    ++n;
        return n;
    }

    testsupport::CUi2DHarness m_h;
    CFakeNetHandler* m_net = nullptr;
    std::unique_ptr<testsupport::CLoginFixture> m_fx;
    std::unique_ptr<CUIPicMgr> m_pics;
    CTimerTable m_timers;
    CSuperStarData m_data;
    CSuperStarCompany m_company;
    CStateSuperStar* m_state = nullptr;
};

// Before the company is known the star-coin field is empty; the company answer writes the
// figures on the panel. The panel and the close button show their own colours.
TEST_F(StarAgencyPixels, TheFiguresAppearOnTheirPanel)
{
    std::vector<uint32_t> px = Frame();
    ASSERT_EQ(px.size(), 800u * 600u);
    const SSuperStarBox panel = testsupport::SuperStarFigureBox();
    EXPECT_TRUE(Near(At(px, panel.x + 4, panel.y + panel.h - 4), testsupport::kSuperStarPanelColour)) << std::hex << At(px, panel.x + 4, panel.y + panel.h - 4);
    const SSuperStarBox close = testsupport::SuperStarCloseBox();
    EXPECT_TRUE(Near(At(px, close.x + 3, close.y + 3), testsupport::kSuperStarButtonColour)) << std::hex << At(px, close.x + 3, close.y + 3);
    EXPECT_TRUE(Near(At(px, 300, 50), testsupport::kSuperStarBackColour)) << std::hex << At(px, 300, 50);
    // The street between the backdrop's bands is open: what is under the screen shows.
    EXPECT_FALSE(Near(At(px, 600, 250), testsupport::kSuperStarBackColour)) << std::hex << At(px, 600, 250);
    const int coinsBefore = LightPixels(px, 70, 150);
    const uint8_t company[] = {0, 0, 0, 0, 0xDC, 0x05, 0, 0, 4, 0, 0, 0, 44, 1, 0, 0, 60, 0, 0, 0, 85, 0, 0, 0};
    CMsg msg(CStateSuperStar::kMsgCompanyInfoAck, company, sizeof company);
    m_state->OnNetMsg(&msg);
    px = Frame();
    EXPECT_EQ(coinsBefore, 0);
    EXPECT_GT(LightPixels(px, 70, 150), 10); // "1500"
    EXPECT_GT(LightPixels(px, 200, 240), 3); // "4"
}

} // namespace staragencypixel_test

namespace staragencystreetpixel_test {

// The street drawn as the client draws a frame, over the starter set (its street scene, the
// customer of kind 0 and the label pictures): the own company's customers walk in from their
// routes' starts, each with its purchase level's label over its head.
class StarAgencyStreetPixels : public testsupport::DancerPixels {
protected:
    CStateSuperStar* EnterOwnCompany()
    {
        CPlayerInfo own = Player("me", 1);
        m_fx->players->AddOrUpdatePlayer(own, true, true);
        auto record = std::make_unique<CompanyRecord>();
        std::snprintf(record->name, sizeof record->name, "%s", "me");
        record->level = 1;
        record->customerKinds = 1;
        m_company.SetCompany(std::move(record));
        auto* state = new CStateSuperStar;
        m_fx->Enter(state);
        return state;
    }
    // Pixels of the colour in a box of the screen.
    static int CountNear(const std::vector<uint32_t>& px, int x0, int y0, int w, int h, uint32_t colour)
    {
        int n = 0;
        for (int y = std::max(y0, 0); y < std::min(y0 + h, 600); ++y)
            for (int x = std::max(x0, 0); x < std::min(x0 + w, 800); ++x)
                n += testsupport::NearColour(px[size_t(y) * 800 + size_t(x)], colour, 6) ? 1 : 0;
        return n;
    }

    CTimerTable m_timers;
    CSuperStarData m_data;
    CSuperStarCompany m_company;
};

TEST_F(StarAgencyStreetPixels, LabelsStandOverTwoCustomers)
{
    CStateSuperStar* state = EnterOwnCompany();
    state->SetActiveCustomers(2, 1.0f);
    // One customer kind (kind 0 of value 10, purchase level 1): both walking customers take it.
    const uint8_t kinds[] = {0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 10, 0, 0, 0, 1, 0, 0, 0};
    CMsg msg(CStateSuperStar::kMsgCustomerKindsAck, kinds, sizeof kinds);
    state->OnNetMsg(&msg);
    for (int i = 0; i < 2; ++i)
        ASSERT_TRUE(state->GetCustomer(i).hasModel) << i;
    m_fx->clock->now += 2000;
    Steps(*state, 3);
    const std::vector<uint32_t> px = Frame(*state);
    ASSERT_EQ(px.size(), 800u * 600u);
    if (const char* keep = std::getenv("QEL_KEEP_PIXELS"))
        testsupport::WritePng(keep, 800, 600, px);
    const AgencyCustomer& a = state->GetCustomer(0);
    const AgencyCustomer& b = state->GetCustomer(1);
    EXPECT_GT(std::abs(a.anchorX - b.anchorX), 48) << "routes 0 and 1 start apart";
    for (const AgencyCustomer* c : {&a, &b}) {
        ASSERT_TRUE(c->labelWindow && c->labelWindow->IsVisible());
        // The level picture (48 x 16) at the label window's corner, 60 left of and 20 above the head.
        EXPECT_GT(CountNear(px, c->anchorX - 60, c->anchorY - 20, 48, 16, testsupport::kSuperStarCustomerLabelColour), 300)
            << c->anchorX << "," << c->anchorY;
        // The customer's own colour below its label.
        EXPECT_GT(CountNear(px, c->left, c->top, c->right - c->left, c->bottom - c->top, testsupport::kSuperStarCustomerColour), 20)
            << c->left << "," << c->top << " " << c->right << "," << c->bottom;
    }
}

// The signing stars (state 3) stand on the street's four places in name order, dressed in the
// default dress of their sex with their worn items over it, scaled 1.1; a fifth waits.
TEST_F(StarAgencyStreetPixels, SigningStarsStandInNameOrder)
{
    const std::pair<const char*, int32_t> stars[] = {{"e", kStarSigning}, {"a", kStarSigning}, {"b", kStarIdle},
                                                     {"d", kStarSigning}, {"c", kStarSigning}, {"f", kStarSigning}};
    int32_t id = 1;
    for (const auto& [name, starState] : stars) {
        auto star = std::make_unique<SuperStarInfo>();
        std::snprintf(star->name, sizeof star->name, "%s", name);
        star->id = id++;
        star->state = starState;
        star->sex = 1;
        if (name[0] == 'c')
            star->items.push_back({1, 1130011, 1, 30}); // a worn coat: kind 1 goes to slot 2
        m_data.AddStar("me", std::move(star));
    }
    CStateSuperStar* state = EnterOwnCompany();
    state->BuildStreetStars();
    ASSERT_EQ(state->GetStreetStarCount(), 4);
    const char* const order[4] = {"a", "c", "d", "e"};
    const float places[4][3] = {{80, 0, 20}, {-80, 0, 20}, {140, 0, 20}, {-140, 0, 20}};
    for (int p = 0; p < 4; ++p) {
        const CRoomAvatar* avatar = state->GetStreetStar(p);
        ASSERT_NE(avatar, nullptr) << p;
        ASSERT_NE(avatar->GetModel(), nullptr) << p;
        EXPECT_FLOAT_EQ(avatar->GetModel()->localPosition.x, places[p][0]) << order[p];
        EXPECT_FLOAT_EQ(avatar->GetModel()->localPosition.z, places[p][2]) << order[p];
        EXPECT_FLOAT_EQ(avatar->GetModel()->localScale.x, 1.1f) << order[p];
        const CPlayerInfo* record = state->GetStreetRecord(p);
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->m_wornItems[0], 900001);
        EXPECT_EQ(record->m_wornItems[4], 900005);
        EXPECT_EQ(record->m_wornItems[1], m_data.GetDefaultDress(1, 0));
        EXPECT_EQ(record->m_wornItems[2], p == 1 ? 1130011 : m_data.GetDefaultDress(1, 1)) << order[p];
    }
}

// The satisfaction label given by a click rises 32 pixels (1000 ms, in steps of 50 ms), drifts
// 16 more (4000 ms) and fades from 1 to 0 (4000 ms), then hides; the frame step runs it (the
// state's step, then the UI manager's update on the local clock). A one-way pass of an effect
// takes half its duration. A replaced customer's label stands back at its place.
TEST_F(StarAgencyStreetPixels, SatisfactionLabelRisesDriftsAndFadesInTheFrame)
{
    CStateSuperStar* state = EnterOwnCompany();
    state->SetActiveCustomers(1, 1.0f);
    // One customer kind (kind 0 of value 10, purchase level 1).
    const uint8_t kinds[] = {0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 10, 0, 0, 0, 1, 0, 0, 0};
    CMsg msg(CStateSuperStar::kMsgCustomerKindsAck, kinds, sizeof kinds);
    state->OnNetMsg(&msg);
    m_fx->clock->frameTime = 50;
    auto frame = [&] {
        m_fx->clock->now += 50;
        Steps(*state, 1);
    };
    frame();
    AgencyCustomer& c = state->Customer(0);
    ASSERT_NE(c.satisfactionLabel, nullptr);
    ASSERT_NE(c.riseEffect, nullptr);
    EXPECT_EQ(c.riseEffect->m_duration, 1000u);
    EXPECT_EQ(c.driftEffect->m_duration, 4000u);
    EXPECT_EQ(c.fadeEffect->m_duration, 4000u);
    EXPECT_EQ(c.riseEffect->GetInterval(), 50u);
    Ctl2D::CCtlStatic* label = c.satisfactionLabel;
    EXPECT_FALSE(label->IsVisible());
    ASSERT_TRUE(c.labelWindow && c.labelWindow->IsVisible());
    c.happy = 1;
    m_company.GetCompany()->satisfaction = 3;
    state->OnCustomerClicked(0);
    ASSERT_TRUE(label->IsVisible());
    EXPECT_FLOAT_EQ(label->m_x, 15.0f);
    EXPECT_FLOAT_EQ(label->m_y, 0.0f);
    EXPECT_FLOAT_EQ(label->m_alpha, 1.0f);

    // The first frame starts the effects; each later one makes one step.
    frame();
    for (int i = 0; i < 5; ++i)
        frame();
    EXPECT_NEAR(label->m_y, -16.0f, 0.01f);
    EXPECT_NEAR(label->m_alpha, 1.0f - 5 * 0.025f, 0.001f);
    for (int i = 0; i < 5; ++i)
        frame();
    EXPECT_NEAR(label->m_y, -32.0f, 0.01f);
    EXPECT_FALSE(c.driftEffect->IsRunning());
    frame(); // the rise has ended: the drift starts from where it left the label
    EXPECT_TRUE(c.driftEffect->IsRunning());
    float lowest = label->m_y;
    int frames = 0;
    for (; frames < 200 && label->IsVisible(); ++frames) {
        frame();
        lowest = std::min(lowest, label->m_y);
        EXPECT_FLOAT_EQ(label->m_x, 15.0f);
    }
    ASSERT_LT(frames, 200);
    EXPECT_NEAR(lowest, -48.0f, 0.01f);
    EXPECT_FLOAT_EQ(label->m_alpha, 0.0f);
    // The drift's first frame, then its 40 steps (2000 ms); the last step's frame hides it.
    EXPECT_EQ(frames, 41);

    // At the exit the customer is replaced: its label is back at its place, opaque and hidden.
    std::copy(CStateSuperStar::kRoutePoints[0][2], CStateSuperStar::kRoutePoints[0][2] + 3, c.pos);
    c.atCounter = 1;
    c.leg2Pending = 0;
    state->StepCustomers();
    EXPECT_EQ(c.satisfied, 0);
    EXPECT_FALSE(label->IsVisible());
    EXPECT_FLOAT_EQ(label->m_y, 0.0f);
    EXPECT_FLOAT_EQ(label->m_alpha, 1.0f);
}

// The friend page: two friends' companies on the right, each friend's avatar drawn in its entry
// (the company's clothes on the friend), the third entry empty.
TEST_F(StarAgencyStreetPixels, TheFriendPageShowsTwoAvatars)
{
    for (const char* name : {"f0", "f1"})
        m_fx->players->AddOrUpdatePlayer(Player(name, 1), false, false);
    CStateSuperStar* state = EnterOwnCompany();
    const std::vector<uint8_t> friends = {0, 0, 0, 0, 2, 0, 0, 0, 2, 0, 'f', '0', 0, 0, 0, 0, 0, 0,
                                          2, 0, 'f', '1', 0, 0, 0, 0, 0, 0};
    CMsg list(CStateSuperStar::kMsgFriendListAck, friends.data(), friends.size());
    state->OnNetMsg(&list);
    // Two companies of level 3 in the men's starter clothes (slots 1, 2, 3, 5, 0), no items.
    std::vector<uint8_t> page = {0, 0, 0, 0, 2, 0, 0, 0};
    for (const char* name : {"f0", "f1"}) {
        const uint8_t entry[] = {2, 0, uint8_t(name[0]), uint8_t(name[1])};
        page.insert(page.end(), std::begin(entry), std::end(entry));
        for (int32_t v : {3, 1, 0, 0})
            for (int k = 0; k < 4; ++k)
                page.push_back(uint8_t(v >> (8 * k)));
        page.push_back(1);
        page.push_back(0);
        for (int32_t v : {900002, 900003, 900004, 900006, 900001, 0})
            for (int k = 0; k < 4; ++k)
                page.push_back(uint8_t(v >> (8 * k)));
    }
    CMsg companies(CStateSuperStar::kMsgFriendPageAck, page.data(), page.size());
    state->OnNetMsg(&companies);
    Steps(*state, 3);
    Frame(*state);
    const std::vector<uint32_t> px = Frame(*state);
    ASSERT_EQ(px.size(), 800u * 600u);
    if (const char* keep = std::getenv("QEL_KEEP_PIXELS"))
        testsupport::WritePng(keep, 800, 600, px);
    // The entries' avatar views (36 x 38 at (682, 82 + 40 j)): anything but the list's panel.
    auto drawn = [&](int j) {
        int n = 0;
        for (int y = 82 + 40 * j; y < 82 + 40 * j + 38; ++y)
            for (int x = 682; x < 718; ++x)
                n += testsupport::NearColour(px[size_t(y) * 800 + size_t(x)], testsupport::kSuperStarPanelColour, 6) ? 0 : 1;
        return n;
    };
    EXPECT_GT(drawn(0), 60);
    EXPECT_GT(drawn(1), 60);
    EXPECT_LT(drawn(2), 10);
}

} // namespace staragencystreetpixel_test
