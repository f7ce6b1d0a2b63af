// The room actor drawn with its pet and the pet's mood icon: the actor's head where the actor
// stands, the pet at its placed spot beside it, and the mood picture above the pet once its mood
// cycle flips the first frame in (before that the icon shows the transparent empty picture).
#include <gtest/gtest.h>

#include "RoomAvatarFixture.h"
#include "platform/gfx/Device.h"
#include "support/files/ImageFixtures.h"
#include "support/render/PixelDisplay.h"
#include "support/render/ScenePixels.h"
#include "support/files/UIPicWriter.h"
#include "system/files/Package.h"
#include "system/render/UIPicMgr.h"
#include "system/scene/BillboardSet.h"
#include "system/scene/Camera.h"
#include "system/scene/CameraMgr.h"
#include "system/scene/MeshInstance.h"

namespace room_avatar_pixel_test {

using namespace plat::math;
namespace gfx = plat::gfx;
using avatar_test::BoneQuad;

constexpr uint32_t kBlue = 0xFF0000FF, kRed = 0xFFFF0000, kGreen = 0xFF00FF00, kClear = 0x00000000;

// A picture sheet of 16 x 8: its left half opaque green, its right half fully transparent.
std::vector<uint8_t> Sheet() {
    std::vector<uint32_t> px(16 * 8);
    for (size_t i = 0; i < px.size(); ++i)
        px[i] = (i % 16) < 8 ? kGreen : kClear;
    return testsupport::DdsArgb(16, 8, px);
}

class RoomAvatarPixel : public room_avatar_test::RoomAvatarTest {
protected:
    gfx::BackendKind Kind() const override { return gfx::BackendKind::OpenGL; }

    void AddFiles() override {
        // The mood flip's three frames are the green half; the empty picture the clear half.
        const testsupport::UIPicEntry mood{"PetExpr\\expr0.an",
                                           {{0, 0, 0, 8, 8, 1}, {0, 0, 0, 8, 8, 1}, {0, 0, 0, 8, 8, 1}}};
        const testsupport::UIPicEntry empty{"room\\empty.an", {{0, 8, 0, 16, 8, 1}}};
        archive.Add("UI\\PetExpr\\sheet.dds", Sheet());
        archive.Add("UI\\PetExpr\\pid.dat", testsupport::UIPidBytes({"PetExpr\\sheet.dds"}));
        archive.Add("UI\\PetExpr\\ani.dat", testsupport::UIAniBytes({mood}));
        archive.Add("UI\\PetExpr\\ann.dat", testsupport::UIAnnBytes({mood}));
        archive.Add("UI\\room\\sheet.dds", Sheet());
        archive.Add("UI\\room\\pid.dat", testsupport::UIPidBytes({"room\\sheet.dds"}));
        archive.Add("UI\\room\\ani.dat", testsupport::UIAniBytes({empty}));
        archive.Add("UI\\room\\ann.dat", testsupport::UIAnnBytes({empty}));
    }
    void TearDown() override {
        record.m_pCurrentPet = nullptr;
        RoomAvatarTest::TearDown();
        pics.reset();
    }

    // A quad at the head bone, drawn unlit from both sides.
    void Head(CAvatarModel* m, const std::string& texture) { PutUnlit(m, 0, BoneQuad(5, texture)); }
    std::vector<uint32_t> Frame() { return testsupport::DrawSceneFrame(*rs, scene, cameras); }
    uint32_t Pixel(const std::vector<uint32_t>& img, float x, float y, float z = 0) const {
        return testsupport::WorldPixel(img, cameras, x, y, z);
    }

    std::unique_ptr<CUIPicMgr> pics;
    CCameraMgr cameras;
    std::unique_ptr<CCamera> cam;
    CPetInfo pet;
};

TEST_F(RoomAvatarPixel, ActorPetAndMoodIconInPlace) {
    if (!rs || rs->GetDevice()->GetBackendKind() != gfx::BackendKind::OpenGL)
        QEL_NO_DISPLAY();
    pics = std::make_unique<CUIPicMgr>();
    SetCurrentPackage(CUIPicMgr::kPackage);
    ASSERT_TRUE(pics->LoadPics("PetExpr\\", 0));
    ASSERT_TRUE(pics->LoadPics("room\\", 0));
    AddTexture("actor.dds", kBlue);
    AddTexture("pet.dds", kRed);
    cam.reset(CCamera::CreateLookAt(Vector3(-15, 40, -140), Vector3(-15, 40, 0)));
    cameras.ChangeCamera(cam.get());
    cameras.Update();

    // A grown pet (stage 3): its icons stand 60 units up, clear of its head.
    pet.m_kind = 1000120;
    pet.m_stage = 3;
    record.m_pCurrentPet = &pet;
    CRoomAvatar* a = Actor();
    a->SetPosition(Vector3(0, 0, 0));
    a->CreatePetModel();
    ASSERT_NE(a->m_petIcons.mood, nullptr);
    delete a->m_pPetModel;
    a->m_pPetModel = NewModel();
    // The heads' textures come from the data folder (building the pet switched packages).
    SetCurrentPackage((folder->String() + "/Avatar.bin").c_str());
    Head(a->GetModel(), "actor.dds");
    Head(a->m_pPetModel, "pet.dds");
    a->m_pet.pos = Vector3(-30, 0, 0);
    a->m_pet.placementArmed = a->m_pet.placementAllowed = 1;
    a->m_pet.following = 0;
    a->Update();

    // The cycle has not begun: the icon holds the empty (transparent) picture.
    const std::vector<uint32_t> before = Frame();
    ASSERT_EQ(before.size(), 800u * 600u);
    EXPECT_EQ(Pixel(before, 0, 28), 0x0000FFu) << "the actor's head";
    EXPECT_EQ(Pixel(before, -30, 28), 0xFF0000u) << "the pet's head";
    EXPECT_EQ(Pixel(before, -30, 60), 0u) << "no mood shown yet";
    EXPECT_EQ(Pixel(before, 30, 28), 0u);

    // A hungry pet: the mood flip shows its first frame 500 ms after the cycle starts.
    a->m_petIcons.wanted = 1;
    a->m_petIcons.status1 = 10;
    a->m_petIcons.status2 = 50;
    for (int i = 0; i < 7 && a->m_petIcons.state != 3; ++i) {
        time->now += 100;
        a->UpdatePetExpression();
    }
    ASSERT_EQ(a->m_petIcons.state, 2) << "still flipping";
    a->Update();
    const std::vector<uint32_t> after = Frame();
    EXPECT_EQ(Pixel(after, -30, 60), 0x00FF00u) << "the mood icon above the pet";
    EXPECT_EQ(Pixel(after, -30, 28), 0xFF0000u) << "the pet still shows under it";
    EXPECT_EQ(Pixel(after, 0, 28), 0x0000FFu);
    EXPECT_EQ(Pixel(after, 0, 60), 0u) << "nothing above the actor";
}

} // namespace room_avatar_pixel_test
