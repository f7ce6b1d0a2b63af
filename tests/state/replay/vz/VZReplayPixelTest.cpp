// The replay's screen drawn on the test display (OpenGL, read back) over the starter set: the
// normal screen of a replay of two dancers with the perfect of the second seat's window shown
// where its holder stands, and the crazy gauge's level picture 2 after its blink.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlStatic.h"
#include "avatar/DancerVZ.h"
#include "state/DancerPixels.h"
#include "state/replay/vz/StateReplayVZ.h"
#include "state/vz/play/VZPlayScreenWords.h"
#include "support/LoginFixture.h"
#include "support/files/ReplayWriter.h"
#include "support/render/ClientFrame.h"
#include "support/starter/VZGameplayLayouts.h"
#include "system/options/GameOption.h"

namespace vzreplaypixeltest {

constexpr uint32_t kBlock = 0xFF60A040u; // our song screens' block picture
constexpr size_t kSeatPlacesAt = 236;

// A control's rectangle on the 800 x 600 screen.
Ctl2D::SRectI OnScreen(Ctl2D::CCtlBase* c)
{
    Ctl2D::SRectI r{0, 0, c->m_localRect.right - c->m_localRect.left, c->m_localRect.bottom - c->m_localRect.top};
    c->LocalToScreen(&r);
    return r;
}

// Block pixels in a hidden picture's rectangle outside the shown picture's: the gauge's level
// pictures take turns on one place, so a frame tells them apart only where they do not overlap.
int BlockOutside(const std::vector<uint32_t>& px, Ctl2D::CCtlBase* hidden, Ctl2D::CCtlBase* shown)
{
    const Ctl2D::SRectI h = OnScreen(hidden), s = OnScreen(shown);
    const int left = std::max(h.left, s.left), top = std::max(h.top, s.top);
    const int right = std::min(h.right, s.right), bottom = std::min(h.bottom, s.bottom);
    const int covered =
        left < right && top < bottom ? testsupport::CountNear(px, left, top, right, bottom, kBlock) : 0;
    return testsupport::CountNear(px, h.left, h.top, h.right, h.bottom, kBlock) - covered;
}

class CPixelReplay : public CStateReplay_VZ {
public:
    vzplay::SScreenRefs& Refs() { return m_ui; }
};

class VZReplayPixels : public testsupport::DancerPixels {
protected:
    // A replay of `mode` with two players, the recording one at seat 0 left, seat 1 right.
    CPixelReplay* Play(uint8_t mode)
    {
        testsupport::CReplayWriter w;
        w.Seated(2);
        for (int seat = 0; seat < 2; ++seat) {
            SReplayPlayer p;
            std::strcpy(p.name, seat ? "ann" : "me");
            w.FilePlayer(seat, p);
            const float place[3] = {seat ? 25.0f : -25.0f, 0, 0};
            std::memcpy(&w.block[kSeatPlacesAt + 12 * size_t(seat)], place, sizeof place);
        }
        w.block[28] = 0;
        w.block[42] = mode;
        w.block[144] = 1;
        w.stepList.resize(3);
        const std::vector<uint8_t> bytes = w.VZFileBytes(12, 0);
        const std::string root = m_fx->cwd.Path();
        std::filesystem::create_directories(root + "/record");
        std::ofstream(root + "/record/pixels.rec", std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        m_fx->options->SetReplayFileName("pixels.rec");
        m_state = std::make_unique<CPixelReplay>();
        m_state->SetBaseFolder(root + "/");
        m_state->LoadingThread();
        Steps(*m_state, 3);
        return m_state.get();
    }
    void TearDown() override
    {
        if (m_state)
            m_state->Leave();
        m_state.reset();
        DancerPixels::TearDown();
    }
    std::unique_ptr<CPixelReplay> m_state;
};

TEST_F(VZReplayPixels, TheNormalScreenWithASeatWindowsPerfectOverTwoDancers)
{
    CPixelReplay* st = Play(0);
    vzplay::SScreenRefs& r = st->Refs();
    ASSERT_NE(st->GetDancer(0), nullptr);
    ASSERT_NE(st->GetDancer(1), nullptr);
    ASSERT_TRUE(r.anchor[1] && r.anchor[1]->IsVisible());
    vzplay::SJudgeWord& perfect = r.seat[1].words.word[0];
    ASSERT_NE(perfect.window, nullptr);
    vzplay::StartWord(perfect);
    Steps(*st, 1);
    const std::vector<uint32_t> px = Frame(*st);
    ASSERT_EQ(px.size(), 800u * 600u);
    // The second seat's perfect shows over its dancer; the first seat's words stay hidden.
    EXPECT_GT(testsupport::CountNearIn(px, perfect.window, kBlock), 100);
    EXPECT_EQ(testsupport::CountNearIn(px, r.seat[0].words.word[0].window, kBlock), 0);
    // The holder follows its dancer: the window stands where the dancer's overlay point is.
    int32_t x = 0, y = 0;
    if (st->GetDancer(1)->GetScreenPosition(&x, &y)) {
        EXPECT_NEAR(r.anchor[1]->m_x, float(x), 1.0f);
        EXPECT_NEAR(r.anchor[1]->m_y, float(y), 1.0f);
    }
}

TEST_F(VZReplayPixels, TheCrazyGaugeAtLevelTwo)
{
    CPixelReplay* st = Play(5);
    vzplay::SScreenRefs& r = st->Refs();
    ASSERT_TRUE(r.levelPicture[0] && r.levelPicture[1] && r.levelPicture[2]);
    const std::vector<uint32_t> before = Frame(*st);
    EXPECT_GT(testsupport::CountNearIn(before, r.levelPicture[0], kBlock), 100);
    EXPECT_FALSE(r.levelPicture[2]->IsVisible());
    EXPECT_EQ(BlockOutside(before, r.levelPicture[2], r.levelPicture[0]), 0);
    // The gauge reached level 2: its blink shows the level's picture after 650 ms.
    st->m_nSkillGauge = 12500;
    st->m_nSkillLevel = 2;
    st->m_gaugeBlinkStep = 0;
    st->m_gaugeBlinkTime = m_fx->clock->now;
    m_fx->clock->now += 651;
    Steps(*st, 1);
    const std::vector<uint32_t> px = Frame(*st);
    EXPECT_GT(testsupport::CountNearIn(px, r.levelPicture[2], kBlock), 100);
    for (int hidden : {0, 1}) {
        EXPECT_FALSE(r.levelPicture[hidden]->IsVisible()) << hidden;
        EXPECT_EQ(BlockOutside(px, r.levelPicture[hidden], r.levelPicture[2]), 0) << hidden;
    }
}

} // namespace vzreplaypixeltest
