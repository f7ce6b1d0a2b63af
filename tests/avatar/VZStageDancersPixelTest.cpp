// The second play style's stage on the test display (OpenGL, read back): six dancers in the
// formation of six, each head a colour of its own, and the local dancer's expression bubble, empty
// and then showing the expression a bonus message (4085) started; a better score takes the front
// in the one-second glide; then the after-results show puts them in its row before its fixed
// camera.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "DancerFixture.h"
#include "net/Msg.h"
#include "support/starter/GameplayPictures.h"
#include "system/files/Package.h"
#include "system/render/UIPicMgr.h"
#include "support/TempCwd.h"
#include "system/base/QelException.h"
#include "avatar/DancerVZ.h"
#include "state/gameplay/DancerBoard.h"
#include "state/gameplay/GameplayTables.h"
#include "state/vz/play/StateGamePlayVZ.h"
#include "state/vz/stage/VZStageTables.h"
#include "support/FakeLocalTime.h"
#include "support/render/GfxTestDevice.h"
#include "support/render/PixelDisplay.h"
#include "support/render/ScenePixels.h"
#include "system/InstanceMgr.h"
#include "system/scene/BillboardSet.h"
#include "system/scene/Camera.h"
#include "system/scene/CameraMgr.h"

using namespace plat::math;
namespace gfx = plat::gfx;

namespace {

using avatar_test::BoneQuad;
constexpr uint32_t kHeads[6] = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFF00, 0xFF00FFFF, 0xFFFF00FF};
constexpr uint32_t kBubble = 0xFFFF8000;
// Expression 1 of 4085: one frame of its own colour.
const testsupport::SGameplayPicture kLaugh{"PlayingExp\\", "laugh.an", 16, 16, 1, 0xFF20C0E0};
constexpr float kHeadY = 28.0f;

// The state with the fixture's dancers in its slots (seat i dances as dancer i); it hands them
// back before it goes, since the fixture owns them.
class CStagePixelState : public CStateGamePlay_VZ {
public:
    void Install(CDancerVZ* const (&d)[6])
    {
        for (int i = 0; i < kSeats; ++i) {
            m_pDancers[i] = d[i];
            m_nSeatToDancer[i] = uint8_t(i);
        }
        m_nDancers = kSeats;
        m_nPlayPhase = PLAY_PLAYING;
    }
    // No screen here: the rank board a bonus updates is not drawn.
    void UpdateRanking() override {}
    ~CStagePixelState() override
    {
        for (CDancerVZ*& d : m_pDancers)
            d = nullptr;
        m_pLocalDancer = nullptr;
    }
};

class VZStageDancersPixel : public dancer_test::DancerFixture {
protected:
    gfx::BackendKind Kind() const override { return gfx::BackendKind::OpenGL; }
    uint32_t Head(const std::vector<uint32_t>& img, const Vector3& at) const
    {
        return testsupport::WorldPixel(img, cameras, at.x, kHeadY, at.z);
    }

    CCameraMgr cameras;
    std::unique_ptr<CCamera> cam;
};

TEST_F(VZStageDancersPixel, FormationLeaderGlideAndShow)
{
    if (!rs || rs->GetDevice()->GetBackendKind() != gfx::BackendKind::OpenGL)
        QEL_NO_DISPLAY();
    auto* local = new testsupport::CFakeLocalTime;
    local->now = 5000;
    CInstanceMgr instance(nullptr, local, nullptr);
    StartLibrary(0);
    SetCurrentPackage((folder->String() + "/Avatar.bin").c_str());
    for (int i = 0; i < 6; ++i)
        AddTexture("head" + std::to_string(i) + ".dds", kHeads[i]);
    AddTexture("bubble.dds", kBubble);

    CDancerVZ* d[6];
    for (int i = 0; i < 6; ++i) {
        d[i] = Own(new CDancerVZ(0, NewModel(), nullptr));
        PutUnlit(d[i]->GetAvatar(), 0, BoneQuad(5, "head" + std::to_string(i) + ".dds"));
        ASSERT_TRUE(gameplay::StagePosition(0, 6, i, d[i]->m_vBasePos));
        d[i]->m_nScore = i == 0 ? 100 : 10;
    }
    // The local dancer's bubble shows an expression.
    STexRect bubble;
    bubble.handle = Textures()->LoadTexture("bubble.dds", 1, true, false);
    bubble.right = bubble.bottom = 2;
    d[0]->m_pMilestoneBoard = gameplay::MakeDancerBoard(Vector3(15, 60, -20), bubble);
    ASSERT_NE(d[0]->m_pMilestoneBoard, nullptr);
    d[0]->m_pMilestoneBoard->m_lighting = 0;
    d[0]->GetAvatar()->AddChild(d[0]->m_pMilestoneBoard);

    CStagePixelState st;
    st.Install(d);
    cam.reset(CCamera::CreateLookAt(Vector3(0, 40, -260), Vector3(0, 20, 40)));
    cameras.ChangeCamera(cam.get());
    cameras.Update();

    // Dancer 0 leads from the front place it already holds.
    st.UpdateLeaderPositions();
    EXPECT_EQ(st.GetLeader(0), 0);
    std::vector<uint32_t> px = testsupport::DrawSceneFrame(*rs, scene, cameras);
    ASSERT_EQ(px.size(), 800u * 600u);
    for (int i = 0; i < 6; ++i) {
        Vector3 at;
        ASSERT_TRUE(gameplay::StagePosition(0, 6, i, at));
        EXPECT_EQ(Head(px, at), kHeads[i] & 0xFFFFFF) << "dancer " << i;
    }
    EXPECT_EQ(testsupport::WorldPixel(px, cameras, -25 + 15, 60, -20), kBubble & 0xFFFFFF) << "the bubble";

    // 4085 gives seat 0 expression 1 (no bonus, no stage effect): the next bubble tick shows its
    // picture in the bubble.
    try {
        // The picture manager reads the UI package below the working folder.
        CTempCwd cwd;
        testsupport::WriteUIFiles(cwd.Path(), testsupport::PictureFolderFiles({kLaugh}));
        SetCurrentPackage("Datas\\UI.bin");
        CUIPicMgr pics;
        ASSERT_TRUE(pics.LoadPics("PlayingExp\\", 0));
        SetCurrentPackage((folder->String() + "/Avatar.bin").c_str());
        CMsg bonus(4085);
        bonus.Write<uint8_t>(1).Write<uint8_t>(0).Write<int32_t>(0).Write<uint8_t>(0).Write<uint8_t>(1);
        st.OnNetMsg(&bonus);
        ASSERT_EQ(st.Bubbles().FrameCount(0), 1u);
        // The frame step's bubble tick.
        st.Bubbles().Tick(
            local->now + 201, [&](int i) { return st.GetDancer(i) && st.GetDancer(i)->m_pMilestoneBoard; },
            [&](int i, const STexRect& frame) { st.GetDancer(i)->m_pMilestoneBoard->ShowFrame(frame); });
        px = testsupport::DrawSceneFrame(*rs, scene, cameras);
        EXPECT_EQ(testsupport::WorldPixel(px, cameras, -25 + 15, 60, -20), kLaugh.colour & 0xFFFFFF)
            << "the expression in the bubble";
        d[0]->m_pMilestoneBoard->ShowFrame(bubble); // the pictures go with the manager
    } catch (const CQelException& e) {
        FAIL() << e.GetMessage();
    }

    // Dancer 3 scores better: once dancer 0's own swap has ended (1000 ms) dancer 3 takes the
    // lead; after its glide it stands in front and dancer 0 at its old place.
    local->now += 1000;
    st.UpdateLeaderPositions();
    d[3]->m_nScore = 500;
    st.UpdateLeaderPositions();
    EXPECT_EQ(st.GetLeader(0), 3);
    for (int f = 0; f < 11; ++f) {
        local->now += 100;
        st.UpdateLeaderPositions();
    }
    EXPECT_EQ(st.GetLeader(0), 3);
    px = testsupport::DrawSceneFrame(*rs, scene, cameras);
    EXPECT_EQ(Head(px, Vector3(-25, 0, 0)), kHeads[3] & 0xFFFFFF);
    EXPECT_EQ(Head(px, Vector3(-50, 0, 50)), kHeads[0] & 0xFFFFFF);

    // The show: its own camera, the dancers in its row of six.
    st.StartStageShow();
    ASSERT_EQ(cameras.GetActiveCamera(), st.GetShowCamera());
    cameras.Update();
    px = testsupport::DrawSceneFrame(*rs, scene, cameras);
    for (int i = 0; i < 6; ++i) {
        Vector3 at;
        ASSERT_TRUE(vzstage::ShowPosition(6, i, at));
        EXPECT_EQ(Head(px, at), kHeads[i] & 0xFFFFFF) << "show place " << i;
    }
    d[0]->GetAvatar()->RemoveChild(d[0]->m_pMilestoneBoard);
    Textures()->ReleaseTexture(bubble.handle);
}

} // namespace
