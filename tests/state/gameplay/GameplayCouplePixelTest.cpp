// A couple's heart meter drawn on OpenGL and read back (the starter set's heart pictures): with
// partner A at a quarter of the notes perfect, five small hearts light on A's side of the big
// heart (left of its middle as the audience sees it) and none on partner B's side.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "GameplayCoupleFixture.h"
#include "state/replay/ReplayPixelFixture.h"
#include "support/render/ScenePixels.h"
#include "system/scene/Camera.h"
#include "system/scene/CameraMgr.h"

namespace gameplaycouplepixeltest {

using plat::math::Vector3;
// The first frame of the starter set's wink (0x00RRGGBB): lit hearts rest on it.
constexpr uint32_t kWinkHeart = 0xFFFF80u;

class CouplePixels : public replaypixelfixture::CReplayPixelTest {
protected:
    std::unique_ptr<CCamera> m_camera;
};

TEST_F(CouplePixels, FiveHeartsOnPartnerASide)
{
    m_pics->LoadPics("Hearts\\", 0);
    auto st = std::make_unique<gameplaycouple::CCoupleProbe>();
    st->CreateHeartMeter(0);
    st->m_couple.winkFrames.clear();
    m_pics->GetPic("Hearts\\small_heart_wink.an", &st->m_couple.winkFrames);
    st->ShowCoupleHearts(0, 0.25f, 0.0f);
    const gameplay::SHeartMeter& m = st->Couples().meter[0];
    int lit = 0;
    for (int k = 1; k <= 40; ++k)
        lit += m.small[k]->IsVisible();
    ASSERT_EQ(lit, 5);
    // The UI pictures show as they are: no scene lights here.
    for (CBillboardAnim* b : {m.big.get(), m.front.get()})
        b->GetSet()->m_lighting = 0;
    for (const auto& small : m.small)
        if (small->GetSet())
            small->GetSet()->m_lighting = 0;

    CCameraMgr* cameras = CCameraMgr::Get();
    m_camera.reset(CCamera::CreateLookAt(Vector3(0, 60, -150), Vector3(0, 60, 60)));
    cameras->ChangeCamera(m_camera.get());
    cameras->offset = Vector3();
    cameras->Update();
    const std::vector<uint32_t> img = testsupport::DrawSceneFrame(*m_h.rs, m_scene, *cameras);
    ASSERT_EQ(img.size(), 800u * 600u);
    const Vector3 centre = testsupport::ScreenSpot(*cameras, 0, 60, 10);
    int sideA = 0, sideB = 0;
    for (int y = int(centre.y) - 120; y < int(centre.y) + 120; ++y)
        for (int x = int(centre.x) - 120; x < int(centre.x) + 120; ++x) {
            if (x < 0 || y < 0 || x >= 800 || y >= 600)
                continue;
            if (!replaypixelfixture::Near(img[size_t(y) * 800 + size_t(x)], kWinkHeart))
                continue;
            (x < int(centre.x) ? sideA : sideB) += 1;
        }
    EXPECT_GT(sideA, 100) << "five lit hearts on partner A's side";
    EXPECT_EQ(sideB, 0) << "none on partner B's";
    st.reset();
}

} // namespace gameplaycouplepixeltest
