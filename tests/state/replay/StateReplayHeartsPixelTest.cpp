// A couple-mode replay of four players drawn on OpenGL and read back: the recorded hearts events
// light the small hearts of both couples' big hearts (the starter set's heart pictures), five on
// the first couple and four on the second, and the first couple's tip; an unlit couple shows
// none of them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <vector>

#include "ReplayPixelFixture.h"
#include "avatar/BillboardAnim.h"
#include "platform/gfx/Device.h"
#include "state/replay/StateReplay.h"
#include "support/FakeNetHandler.h"
#include "support/LoginFixture.h"
#include "support/files/ReplayWriter.h"
#include "support/render/PixelDisplay.h"
#include "support/render/ScenePixels.h"
#include "support/render/Ui2DHarness.h"
#include "support/starter/GameplayPictures.h"
#include "support/starter/ReplayLayouts.h"
#include "2DControl/batch/2DBatch.h"
#include "system/options/GameOption.h"
#include "system/render/RenderSysD3D.h"
#include "system/render/UIPicMgr.h"
#include "system/scene/BillboardSet.h"
#include "system/scene/Camera.h"
#include "system/scene/CameraMgr.h"
#include "system/scene/SceneMgr.h"
#include "ui/QelUIMgr.h"

namespace statereplayheartspixeltest {

using plat::math::Vector3;
// The starter set's small heart and the first frame of its wink (0x00RRGGBB): a lit heart shows
// the wink's frames, the tip its own picture.
constexpr uint32_t kSmallHeart = 0xFFD0E0u;
constexpr uint32_t kWinkHeart = 0xFFFF80u;

class ReplayHeartPixels : public replaypixelfixture::CReplayPixelTest {
protected:
    // Four players in couples (0, 1) and (2, 3); seat 0 lit 5 hearts, seat 1 none, seat 2 four;
    // code 240 lights the first couple's tip.
    CStateReplay* Enter(bool lit)
    {
        testsupport::CReplayWriter w;
        w.Mode(2).Seated(4).Pair(0, 0, 1).Pair(1, 2, 3);
        for (int seat = 0; seat < 4; ++seat) {
            w.Player(seat);
            SReplayPlayer p;
            std::snprintf(p.name, sizeof p.name, "P%d", seat);
            w.FilePlayer(seat, p);
        }
        uint32_t t = 1;
        if (lit) {
            for (int i = 0; i < 5; ++i)
                w.Hearts(0, t++);
            for (int i = 0; i < 4; ++i)
                w.Hearts(2, t++);
            w.Hearts(240, t++);
        }
        w.SongEnd(60000);
        std::filesystem::create_directories(m_fx->cwd.Path() + "/record");
        const std::vector<uint8_t> bytes = w.FileBytes(12, 0);
        std::FILE* f = std::fopen((m_fx->cwd.Path() + "/record/c.rec").c_str(), "wb");
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
        m_fx->options->SetReplayFileName("c.rec");
        auto* st = new CStateReplay;
        st->SetBaseFolder(m_fx->cwd.Path() + "/");
        m_fx->Enter(st);
        // Every event has its frame.
        for (int i = 0; i < 20; ++i) {
            m_fx->clock->now += 5;
            st->Update();
        }
        return st;
    }
    std::vector<uint32_t> Draw(CStateReplay* st)
    {
        // The UI pictures show as they are: no scene lights here.
        for (int pair = 0; pair < 2; ++pair) {
            const CStateReplay::SPairHearts& h = st->GetPairHearts(pair);
            for (CBillboardAnim* b : {h.big.get(), h.front.get(), h.middle.get()})
                if (b && b->GetSet())
                    b->GetSet()->m_lighting = 0;
            for (const auto& small : h.small)
                if (small && small->GetSet())
                    small->GetSet()->m_lighting = 0;
        }
        CCameraMgr* cameras = CCameraMgr::Get();
        m_camera.reset(CCamera::CreateLookAt(Vector3(-45, 60, -160), Vector3(-45, 60, 60)));
        cameras->ChangeCamera(m_camera.get());
        cameras->offset = Vector3();
        cameras->Update();
        return testsupport::DrawSceneFrame(*m_h.rs, m_scene, *cameras);
    }
    // Lit small-heart pixels within 100 pixels of a world point's spot.
    static int SmallHearts(const std::vector<uint32_t>& img, const Vector3& at)
    {
        const Vector3 spot = testsupport::ScreenSpot(*CCameraMgr::Get(), at.x, at.y, at.z);
        int n = 0;
        for (int y = int(spot.y) - 100; y < int(spot.y) + 100; ++y)
            for (int x = int(spot.x) - 100; x < int(spot.x) + 100; ++x) {
                if (x < 0 || y < 0 || x >= 800 || y >= 600)
                    continue;
                const uint32_t c = img[size_t(y) * 800 + size_t(x)];
                n += replaypixelfixture::Near(c, kSmallHeart) + replaypixelfixture::Near(c, kWinkHeart);
            }
        return n;
    }

    std::unique_ptr<CCamera> m_camera;
};

TEST_F(ReplayHeartPixels, TwoCouplesShowTheirLitHearts)
{
    CStateReplay* st = Enter(true);
    ASSERT_EQ(st->GetPairHearts(0).count[0], 5);
    ASSERT_EQ(st->GetPairHearts(1).count[0], 4);
    const std::vector<uint32_t> img = Draw(st);
    ASSERT_EQ(img.size(), 800u * 600u);
    const int first = SmallHearts(img, Vector3(0, 60, 10));
    const int second = SmallHearts(img, Vector3(-90, 60, 105));
    EXPECT_GT(first, 200) << "five hearts and the tip on the first couple";
    EXPECT_GT(second, 100) << "four hearts on the second couple";
    EXPECT_GT(first, second) << first << " / " << second;
}

TEST_F(ReplayHeartPixels, UnlitCouplesShowNoSmallHearts)
{
    CStateReplay* st = Enter(false);
    const std::vector<uint32_t> img = Draw(st);
    EXPECT_EQ(SmallHearts(img, Vector3(0, 60, 10)), 0);
    EXPECT_EQ(SmallHearts(img, Vector3(-90, 60, 105)), 0);
}

} // namespace statereplayheartspixeltest
