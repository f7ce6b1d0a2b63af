/*
 * Tests CAvatarModel through the fixture's scene. Most tests make a biped model under the scene
 * root, fill part slots with small quad meshes, call the model and read its state back. Bone
 * placement, followers and blinking take effect in scene.Update(), so those tests change a value,
 * update and then look. Mesh and texture reference counts show whether the model gives back what
 * it took, and shown textures are compared by the handle the texture manager has for a name. The
 * dress table is shared through GetDressTable(), so tests that fill it clear it again.
 */
#include <gtest/gtest.h>

#include <memory>

#include "avatar/AvatarModel.h"
#include "avatar/DressTable.h"
#include "platform/clock/LocalTime.h"
#include "platform/clock/TimeSource.h"
#include "platform/gfx/Device.h"
#include "system/base/RandomMT.h"
#include "system/motion/AnimController.h"
#include "system/motion/Motion.h"
#include "AvatarFixture.h"

using namespace plat::math;
using avatar_test::AvatarFixture;

namespace {
const Vector3 kUnit(1, 1, 1);

// Compares one bone's scale within 1e-5 and puts the frame name into the messages, since one test
// calls this for many bones. A missing frame stops only this helper, because a gtest ASSERT
// returns from the function it stands in; the calling test goes on.
void ExpectScale(CHierarchy* h, const char* frame, float x, float y, float z)
{
    SHierarchyFrame* f = h->FindFrame(frame);
    ASSERT_NE(f, nullptr) << frame;
    EXPECT_NEAR(f->boneScale.x, x, 1e-5f) << frame;
    EXPECT_NEAR(f->boneScale.y, y, 1e-5f) << frame;
    EXPECT_NEAR(f->boneScale.z, z, 1e-5f) << frame;
}
} // namespace

// The test holds one reference to the mesh and a filled slot holds another, so the count shows
// whether replacing, refusing or clearing a slot leaks or drops one.
TEST_F(AvatarFixture, SetPartReplacesEmptiesAndSetsCullingAndScroll)
{
    CAvatarModel* m = NewModel();
    // Four names make two quads with two materials each, so material 0 is a.dds and material 2 is
    // c.dds. The hand check below needs that third one.
    CMesh* mesh = Quads({"a.dds", "b.dds", "c.dds", "d.dds"});
    m->SetPart(2, mesh, true, 0);
    CMeshInstance* first = m->GetPart(2);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->m_cullMode, 0u);
    EXPECT_EQ(first->GetSkeleton(), m->GetSkeleton());
    EXPECT_NE(first->FindOverride(mesh->GetMaterial(0), OVERRIDE_UV_SCROLL), nullptr);
    EXPECT_EQ(mesh->GetRefCount(), 2);

    m->SetPart(2, mesh, false, 0); // the old instance goes first
    // Still the test's reference plus one part; a leaked old instance would make it 3.
    EXPECT_EQ(mesh->GetRefCount(), 2);
    // The new instance starts without the scroll override of the old one, as this call passes
    // false.
    EXPECT_EQ(m->GetPart(2)->GetOverrideCount(), 0u);

    m->SetPart(4, mesh, true, 0); // the hand scrolls its third subset
    EXPECT_EQ(m->GetPart(4)->FindOverride(mesh->GetMaterial(0), OVERRIDE_UV_SCROLL), nullptr);
    EXPECT_NE(m->GetPart(4)->FindOverride(mesh->GetMaterial(2), OVERRIDE_UV_SCROLL), nullptr);

    // SetPart() leaves a nonzero cull mode on these slots, unlike slot 2 above, which came out
    // with 0.
    for (int slot : {0, 7, 10, 20, 21}) {
        m->SetPart(slot, mesh, false, 0);
        EXPECT_NE(m->GetPart(slot)->m_cullMode, 0u) << slot;
    }
    // SetPartMesh() settles culling in its own way: slot 12 ends with 0 while slots 7 and 2 do
    // not, so slot 2 differs from what SetPart() gave it.
    m->SetPartMesh(7, mesh, true);
    EXPECT_NE(m->GetPart(7)->m_cullMode, 0u);
    m->SetPartMesh(12, mesh, false);
    EXPECT_EQ(m->GetPart(12)->m_cullMode, 0u);
    m->SetPartMesh(2, mesh, false);
    EXPECT_NE(m->GetPart(2)->m_cullMode, 0u);

    m->SetPart(2, nullptr, false, 0);
    EXPECT_EQ(m->GetPart(2), nullptr);
    // Slots run from 0 to 21, so 22 and -1 lie just outside at either end. These calls must not
    // take a reference, which the last count would show.
    m->SetPart(22, mesh, false, 0); // no such slot
    m->SetPart(-1, mesh, false, 0);
    EXPECT_EQ(m->HitTest(0, 0, nullptr), 0);
    m->ClearParts();
    // One reference left means that slots 0, 4, 7, 10, 12, 20 and 21 gave theirs back.
    EXPECT_EQ(mesh->GetRefCount(), 1);
    mesh->Release();
}

TEST_F(AvatarFixture, HitTestWithoutPartsIsZero)
{
    EXPECT_EQ(NewModel()->HitTest(400, 300, nullptr), 0);
}

// Create() accepts a null skeleton. The part setters then leave the slot empty, and PlayMotion()
// does not even clear the trail marks.
TEST_F(AvatarFixture, ModelWithoutSkeletonTakesNoPartsAndPlaysNothing)
{
    CAvatarModel* m = CAvatarModel::Create(nullptr);
    scene.GetRoot()->AddChild(m);
    CMesh* mesh = Quads({"a.dds"});
    m->SetPart(2, mesh, false, 0);
    m->SetPartMesh(3, mesh, false);
    m->ResetPart(4, 1, false);
    EXPECT_EQ(m->GetPart(2), nullptr);
    EXPECT_EQ(m->GetPart(3), nullptr);
    CMotion motion;
    m->m_bMotionTrail[0] = 1;
    m->PlayMotion(&motion, 1, false, 0, 0, -1, -1);
    EXPECT_EQ(m->m_bMotionTrail[0], 1);
    m->SetBodyScale(1.2f);
    m->PlaceHeadAt(1, 2, 3);
    // With no head bone there is no height to subtract, so the model itself lands at y 2; with the
    // biped skeleton it would stand at 2 - 28 = -26.
    EXPECT_EQ(m->worldPosition.y, 2.0f);
    scene.Update();
    mesh->Release();
}

TEST_F(AvatarFixture, BodyItemIdsDefaultBySex)
{
    CAvatarModel* m = NewModel();
    // kNoItem at positions 0, 2 and 5 asks for a default, and the other entries must come through
    // unchanged. The default is a base plus the position: 900001 for sex 1, so position 2 gives
    // 900003, and 900007 for sex 0, so position 5 gives 900012.
    const int32_t ids[6] = {CAvatarModel::kNoItem, 12, CAvatarModel::kNoItem, 13, 14, CAvatarModel::kNoItem};
    m->SetBodyItemIds(ids, 1);
    EXPECT_EQ(std::vector<int32_t>(m->m_nBodyItemIds, m->m_nBodyItemIds + 6),
              (std::vector<int32_t>{900001, 12, 900003, 13, 14, 900006}));
    m->SetBodyItemIds(ids, 0);
    EXPECT_EQ(std::vector<int32_t>(m->m_nBodyItemIds, m->m_nBodyItemIds + 6),
              (std::vector<int32_t>{900007, 12, 900009, 13, 14, 900012}));
}

// One factor spreads over three bone groups. For 1.2 the head gets about 1.0545 on y alone, the
// pelvis and thigh about 1.3826 on y and z, and the spine and hand the plain 1.2 on y and z. The x
// scale stays 1.
TEST_F(AvatarFixture, BodyScaleOfThreeFrameGroups)
{
    CAvatarModel* m = NewModel();
    CHierarchy* h = m->GetSkeleton();
    m->SetBodyScale(1.2f);
    ExpectScale(h, "Bip01_Head", 1, 1.0545055f, 1);
    ExpectScale(h, "Bip01_Pelvis", 1, 1.3825641f, 1.3825641f);
    ExpectScale(h, "Bip01_L_Thigh", 1, 1.3825641f, 1.3825641f);
    ExpectScale(h, "Bip01_Spine1", 1, 1.2f, 1.2f);
    ExpectScale(h, "Bip01_R_Hand", 1, 1.2f, 1.2f);
    ExpectScale(h, "Bip01", 1, 1, 1); // not a scaled frame
    // Scales are set anew from the factor and not multiplied onto the old ones: a product with 1.0
    // would leave 1.2 on the hand.
    m->SetBodyScale(1.0f);
    for (const char* f : {"Bip01_Head", "Bip01_Pelvis", "Bip01_Spine", "Bip01_Neck", "Bip01_Spine1", "Bip01_R_Hand"})
        ExpectScale(h, f, 1, 1, 1);
}

// A child placed at a bone gets its world matrix from its attach kinds and the parent's skeleton
// during scene.Update(), so a change of kind shows only after another update.
TEST_F(AvatarFixture, ChildrenAtSpineAndPelvis)
{
    CAvatarModel* m = NewModel();
    CAvatarModel* wings = CAvatarModel::Create(Skeleton());
    // The model holds its own reference to the skeleton, so the one from Skeleton() is given back
    // at once.
    wings->GetSkeleton()->Release();
    m->AddChild(wings);
    m->m_pWingsChild = wings;
    wings->m_nSpineAttachKind = 2;
    scene.Update();
    // Spine1 stands at (0, 20, 0); yaw pi then roll -pi/2 maps x to y and keeps the offset
    // on the bone's frame.
    const Matrix& w = wings->GetWorldMatrix();
    Matrix expected;
    Quaternion a, c, q;
    QuaternionRotationYawPitchRoll(&a, 3.14159265f, 0, 0);
    QuaternionRotationYawPitchRoll(&c, 0, 0, -3.14159265f / 2);
    QuaternionMultiply(&q, &a, &c);
    MatrixRotationQuaternion(&expected, &q);
    // The fourth row carries the translation. The expected place is (-46.911, 20, -1.092), where
    // 20 is the height of Spine1 summed along the chain: 0 + 10 + 5 + 5.
    expected._41 = -40 - 6.911f;
    expected._42 = 0;
    expected._43 = -1 - 0.092f;
    expected._42 += 20; // times the spine frame: a translation by (0, 20, 0)
    // Walks the sixteen floats in memory order from _11, so rotation and translation are both
    // compared.
    for (int i = 0; i < 16; ++i)
        EXPECT_NEAR((&w._11)[i], (&expected._11)[i], 1e-4f) << i;
    EXPECT_EQ(wings->matrixLock, 1u);

    // Pelvis placement comes last and wins; spine kind 2 gives it the offset.
    wings->m_nPelvisAttachKind = 3;
    scene.Update();
    // The pelvis stands at (0, 10, 0), so the offset seen here is (-35, 0, -3.5).
    EXPECT_NEAR(wings->GetWorldMatrix()._41, -35.0f, 1e-4f);
    EXPECT_NEAR(wings->GetWorldMatrix()._42, 10.0f, 1e-4f);
    EXPECT_NEAR(wings->GetWorldMatrix()._43, -3.5f, 1e-4f);
    // Without the spine kind the pelvis offset falls away, and x and z return to the bone's own 0.
    wings->m_nSpineAttachKind = 0;
    scene.Update();
    EXPECT_NEAR(wings->GetWorldMatrix()._41, 0.0f, 1e-4f);
    EXPECT_NEAR(wings->GetWorldMatrix()._43, 0.0f, 1e-4f);
}

TEST_F(AvatarFixture, HeadEarChildFollowsTheHead)
{
    CAvatarModel* m = NewModel();
    CAvatarModel* ear = CAvatarModel::Create(Skeleton());
    ear->GetSkeleton()->Release();
    m->AttachPateModel(ear);
    m->AttachPateModel(ear); // linked once
    // Counts the child list, since attaching the same model again must not add a second node.
    int children = 0;
    for (CSceneNode* c = m->GetFirstChild(); c; c = c->GetNextSibling())
        ++children;
    EXPECT_EQ(children, 1);
    ear->m_nHeadAttachKind = 1;
    // The numbers cancel a shift that the placement adds: x is 7.911 - 6.911 = 1, y stays 2 and z
    // is 0.092 - 3.092 = -3.
    m->SetHeadEarAttachInfo(6.911f + 1, 2, 3 + 0.092f, 0, 0, 0, 1, 1, 1);
    m->SetPosition(100, 0, 0);
    scene.Update();
    // Head at (100, 28, 0); the offset (1, 2, -3) turned by yaw pi and roll -pi/2.
    Quaternion a, c, q;
    QuaternionRotationYawPitchRoll(&a, 3.14159265f, 0, 0);
    QuaternionRotationYawPitchRoll(&c, 0, 0, -3.14159265f / 2);
    QuaternionMultiply(&q, &a, &c);
    EXPECT_NEAR(ear->GetWorldMatrix()._41, 101.0f, 1e-4f);
    EXPECT_NEAR(ear->GetWorldMatrix()._42, 30.0f, 1e-4f);
    EXPECT_NEAR(ear->GetWorldMatrix()._43, -3.0f, 1e-4f);
}

TEST_F(AvatarFixture, FollowersWalkWithTheRootBoneAndAreLinkedOnce)
{
    CAvatarModel* m = NewModel();
    CAvatarModel* pet = CAvatarModel::Create(Skeleton());
    pet->GetSkeleton()->Release();
    m->AttachChild(pet);
    m->AttachChild(pet);
    // The second AttachChild() adds a list entry but no second node, so the list can be longer
    // than the row of children.
    EXPECT_EQ(m->m_vecFollowers.size(), 2u);
    EXPECT_EQ(m->GetFirstChild(), pet);
    EXPECT_EQ(pet->GetNextSibling(), nullptr);
    EXPECT_EQ(pet->absolute, 1);
    // Following sets x and z; this height of 7 is the follower's own and must come through.
    pet->localPosition.y = 7;
    // Each follower walks at its own offset; the leader's offset moves none of them.
    CAvatarModel* baby = CAvatarModel::Create(Skeleton());
    baby->GetSkeleton()->Release();
    m->AttachChild(baby);
    pet->m_vFollowOffset = Vector3(3, 0, 4);
    baby->m_vFollowOffset = Vector3(-5, 0, -6);
    // An offset read from the leader by mistake would put pet at x 110 and not at 13.
    m->m_vFollowOffset = Vector3(100, 0, 100);
    m->SetPosition(10, 0, 20);
    scene.Update();
    // The second update shows that offsets do not pile up: pet stays at x 10 + 3 = 13 and baby at
    // z 20 - 6 = 14.
    scene.Update();
    EXPECT_FLOAT_EQ(pet->worldPosition.x, 13);
    EXPECT_FLOAT_EQ(pet->worldPosition.y, 7);
    EXPECT_FLOAT_EQ(pet->worldPosition.z, 24);
    EXPECT_FLOAT_EQ(baby->worldPosition.x, 5);
    EXPECT_FLOAT_EQ(baby->worldPosition.z, 14);

    // A skeleton without "Bip01" takes no follower.
    CAvatarModel* bare = CAvatarModel::Create(nullptr);
    scene.GetRoot()->AddChild(bare);
    CAvatarModel* other = CAvatarModel::Create(nullptr);
    bare->AttachChild(other);
    EXPECT_TRUE(bare->m_vecFollowers.empty());
    EXPECT_EQ(bare->GetFirstChild(), nullptr);
    // The refused model has no parent in the scene, so the test has to delete it.
    delete other;
}

// The model is moved so that its head, not its origin, meets the point: y 6 puts the model at 6 -
// 28 = -22. No scene.Update() runs here, so PlaceHeadAt() itself must bring the bone matrices up
// to date.
TEST_F(AvatarFixture, PlaceHeadAtPutsTheHeadBoneAtThePoint)
{
    CAvatarModel* m = NewModel();
    // The second point starts from a model that has already moved, so a result that depended on
    // the old place would show.
    for (const Vector3& p : {Vector3(0, 0, 0), Vector3(5, 6, 7)}) {
        m->PlaceHeadAt(p.x, p.y, p.z);
        const Matrix& head = m->GetSkeleton()->FindFrame("Bip01_Head")->world;
        EXPECT_NEAR(head._41, p.x, 1e-4f);
        EXPECT_NEAR(head._42, p.y, 1e-4f);
        EXPECT_NEAR(head._43, p.z, 1e-4f);
        EXPECT_NEAR(m->worldPosition.y, p.y - 28, 1e-4f);
        EXPECT_NEAR(m->GetWorldMatrix()._42, p.y - 28, 1e-4f);
        EXPECT_EQ(m->localPosition.x, p.x);
    }
}

TEST_F(AvatarFixture, PlayMotionClearsTrailMarksAndSetsThePlayMode)
{
    CAvatarModel* m = NewModel();
    fixture::MotTrack t;
    t.frame = 5;
    t.translationKeys = {{{0, 3, 0}, 0.0f}, {{4, 3, 0}, 30.0f}};
    CMotion motion;
    const std::vector<uint8_t> bytes = fixture::WriteMot({t}, 30.0f);
    motion.Load(bytes.data(), bytes.size());
    // Both marks are set beforehand, so the zeros below come from PlayMotion().
    m->m_bMotionTrail[0] = m->m_bMotionTrail[1] = 1;
    m->PlayMotion(&motion, 0, false, 0, 0, -1, -1);
    EXPECT_EQ(m->m_bMotionTrail[0], 0);
    EXPECT_EQ(m->m_bMotionTrail[1], 0);
    CAnimController* c = m->GetSkeleton()->GetAnimController();
    EXPECT_EQ(c->GetMotion(), &motion);
    EXPECT_EQ(c->loop, 0u);
    // A null motion changes nothing: the controller keeps the old one, and loop stays 0 although
    // mode 1 is passed.
    m->PlayMotion(nullptr, 1, false, 0, 0, -1, -1);
    EXPECT_EQ(c->GetMotion(), &motion);
    EXPECT_EQ(c->loop, 0u);
}

// ResetPart() goes from an item number to its dress table entry, then to the mesh file and the
// slot.
TEST_F(AvatarFixture, ResetPartLoadsTheDressTableMesh)
{
    const std::vector<uint8_t> msh = fixture::WriteMsh({fixture::RigidQuadPart(0x01, "")});
    AddFile("7_man_hair.msh", msh);
    CDressTable& dress = GetDressTable();
    dress.Get(7).m_strMeshFile = "7_man_hair.msh";
    dress.Get(8).m_strMeshFile = "missing.msh";
    CAvatarModel* m = NewModel();
    m->ResetPart(1, 7, true);
    ASSERT_NE(m->GetPart(1), nullptr);
    EXPECT_EQ(m->GetPart(1)->m_cullMode, 0u);
    EXPECT_EQ(m->GetPart(1)->GetMesh()->GetRefCount(), 1); // the part's own; the loader's is given back
    // This entry names a file that is not in the data folder. The slot must end empty and not keep
    // the mesh of item 7.
    m->ResetPart(1, 8, false);
    EXPECT_EQ(m->GetPart(1), nullptr);
    m->ResetPart(1, 0, false);
    EXPECT_EQ(m->GetPart(1), nullptr);
    dress.Clear();
}

TEST_F(AvatarFixture, BlinkFollowsItsScheduleOnAFakeClock)
{
    for (const char* n : {"M_Basic_face.dds", "M_Blink_0_0.dds", "M_Blink_0_1.dds"})
        AddTexture(n, 0xFF102030);
    plat::clock::FakeTimeSource source(1000);
    std::unique_ptr<ILocalTime> clock(CreateLocalTime(&source));
    clock->Tick();
    // Both generators start from the same default state. One feeds the model and the other repeats
    // its draws, so the random wait can be predicted.
    CRandomMT random;
    CRandomMT expected;
    CAvatarModel* m = NewModel();
    Dress(m, 0, {"900001_man_face.dds"});
    m->SetBlinkSources(clock.get(), &random);
    m->InitEyeBlink(0, 1);
    // Four steps come from three files: the open face serves twice, at the end of step 0 and of
    // step 3.
    ASSERT_EQ(m->m_vecBlinkTextures.size(), 4u);
    EXPECT_EQ(m->m_vecBlinkDurations, (std::vector<int32_t>{4000, 1000, 100, 50}));
    m->StartEyeBlink();
    const uint32_t open = Handle("M_Basic_face.dds"), half = Handle("M_Blink_0_0.dds"),
                   closed = Handle("M_Blink_0_1.dds");
    // Time source, clock and scene move in this order, because the model reads the ticked clock
    // during scene.Update().
    auto advance = [&](uint32_t ms) {
        source.Advance(ms);
        clock->Tick();
        scene.Update();
    };
    // A step ends when the elapsed time reaches its duration: 3999 ms is still step 0, and one
    // more ends it. Until then the face shows its own texture.
    advance(3999);
    EXPECT_EQ(m->m_nBlinkIndex, 0);
    EXPECT_EQ(Shown(m->GetPart(0), 0), 0u);
    advance(1);
    EXPECT_EQ(m->m_nBlinkIndex, 1);
    EXPECT_EQ(Shown(m->GetPart(0), 0), open);
    // Leaving step 0 draws its length for the next round, from 3000 to 3999 ms.
    const int32_t renewed = int32_t((expected.Next() / 2) % 1000 + 3000);
    EXPECT_EQ(m->m_vecBlinkDurations[0], renewed);
    advance(999);
    EXPECT_EQ(m->m_nBlinkIndex, 1);
    advance(1);
    EXPECT_EQ(Shown(m->GetPart(0), 0), half);
    advance(100);
    EXPECT_EQ(Shown(m->GetPart(0), 0), closed);
    // The last step shows the open face again and wraps the index to 0.
    advance(50);
    EXPECT_EQ(Shown(m->GetPart(0), 0), open);
    EXPECT_EQ(m->m_nBlinkIndex, 0);
    advance(uint32_t(renewed) - 1);
    EXPECT_EQ(m->m_nBlinkIndex, 0);
    advance(1);
    EXPECT_EQ(m->m_nBlinkIndex, 1);
    // The second draw matches too, so a round uses up exactly one random number.
    EXPECT_EQ(m->m_vecBlinkDurations[0], int32_t((expected.Next() / 2) % 1000 + 3000));

    // The flags outlive ClearParts: the steps go on without textures or a face.
    m->ClearParts();
    EXPECT_TRUE(m->m_vecBlinkTextures.empty());
    // The 10000 ms would cover steps 1 to 3 together, yet the index moves only from 1 to 2: an
    // update takes one step at most.
    advance(10000);
    EXPECT_EQ(m->m_nBlinkIndex, 2);
    // A step index outside the schedule is never read; without a schedule nothing runs.
    m->m_nBlinkIndex = 7;
    m->m_vecBlinkDurations.clear();
    advance(10000);
    EXPECT_EQ(m->m_nBlinkIndex, 7);
    // A new schedule also puts the index back to 0, as the step to 1 shows, and blinking goes on
    // without another StartEyeBlink().
    m->InitEyeBlink(0, 1);
    advance(10000);
    EXPECT_EQ(m->m_nBlinkIndex, 1);
}

namespace {
// Names that SetSkinColor() takes as default skin for sex 0. The third has a space before the dot;
// it is a name of its own with the same replacement as the second.
const char* const kFemaleDefaults[] = {"W_Basic_face.dds", "W_Basic_Coat2.dds", "W_Basic_Coat2 .dds",
                                       "W_Basic_Pants.dds", "W_Basic_Pants2.dds"};
} // namespace

TEST_F(AvatarFixture, FemaleSkinTwoSwapsEveryDefaultNameCaseBlind)
{
    for (const char* n : {"W_Basic_face_2.dds", "W_Basic_Coat2_2.dds", "W_Basic_Pants_2.dds", "W_Basic_Pants2_2.dds"})
        AddTexture(n, 0xFF00FF00);
    CAvatarModel* m = NewModel();
    // The first name must match in spite of its letter case, while own.dds is no default name and
    // keeps its texture.
    Dress(m, 0, {"w_basic_FACE.dds", "own.dds"});
    Dress(m, 2, {kFemaleDefaults[1], kFemaleDefaults[2]});
    Dress(m, 3, {kFemaleDefaults[3], kFemaleDefaults[4]});
    Dress(m, 17, {kFemaleDefaults[0], kFemaleDefaults[0]});
    m->SetSkinColor(2, 0);
    // One entry for each swapped material: one on slot 0, two on slot 2 and two on slot 3, though
    // the two coats share a file.
    EXPECT_EQ(m->m_vecTextures.size(), 5u);
    EXPECT_EQ(Shown(m->GetPart(0), 0), Handle("W_Basic_face_2.dds"));
    EXPECT_EQ(Shown(m->GetPart(0), 1), 0u);
    EXPECT_EQ(Shown(m->GetPart(2), 0), Handle("W_Basic_Coat2_2.dds"));
    EXPECT_EQ(Shown(m->GetPart(2), 1), Handle("W_Basic_Coat2_2.dds"));
    EXPECT_EQ(Shown(m->GetPart(3), 0), Handle("W_Basic_Pants_2.dds"));
    EXPECT_EQ(Shown(m->GetPart(3), 1), Handle("W_Basic_Pants2_2.dds"));
    EXPECT_EQ(Shown(m->GetPart(17), 0), 0u); // slots above 16 keep their own
    // Keeps the face comparison above from passing as 0 equal to 0, since Shown() gives 0 when
    // there is no override.
    EXPECT_NE(Handle("W_Basic_face_2.dds"), 0u);

    // Skin 0 only clears.
    m->SetSkinColor(0, 0);
    EXPECT_TRUE(m->m_vecTextures.empty());
    EXPECT_EQ(m->GetPart(2)->GetOverrideCount(), 0u);
    // A colour past the tables (server data) counts as 0.
    m->SetSkinColor(9, 0);
    EXPECT_TRUE(m->m_vecTextures.empty());
}

TEST_F(AvatarFixture, ExpressionZeroForAManPreloadsTheSixteenFaces)
{
    AddTexture("900001_man_face.dds", 0xFF808080);
    for (const char* n : {"001yanwu.dds", "005shanshuo.dds", "015shengdun.dds", "M_Basic_Coat.dds"})
        AddTexture(n, 0xFF404040);
    CAvatarModel* m = NewModel();
    Dress(m, 0, {"900001_man_face.dds"});
    Dress(m, 2, {"M_Basic_Coat.dds"});
    Dress(m, 19, {"900001_man_face.dds"});
    m->SetFaceExpression(0, 0, 1);
    // Even skin 0 goes through overrides here: the three dressed parts show their own texture
    // names, loaded and held by the model.
    ASSERT_EQ(m->m_vecTextures.size(), 3u);
    EXPECT_EQ(Shown(m->GetPart(0), 0), Handle("900001_man_face.dds"));
    EXPECT_EQ(Shown(m->GetPart(19), 0), Handle("900001_man_face.dds")); // every slot
    EXPECT_EQ(Shown(m->GetPart(2), 0), Handle("M_Basic_Coat.dds"));
    // Preloaded: the faces of skin 0 that exist are held once each.
    EXPECT_EQ(Textures()->GetRefCount(Handle("015shengdun.dds")), 1u);
    EXPECT_EQ(Textures()->GetRefCount(Handle("001yanwu.dds")), 1u);
    // A repeated call must not hold the faces a second time, which would raise the count to 2.
    m->SetFaceExpression(0, 0, 1);
    EXPECT_EQ(Textures()->GetRefCount(Handle("001yanwu.dds")), 1u);
    // Expression 16 and above loads nothing.
    m->SetFaceExpression(0, 16, 1);
    EXPECT_TRUE(m->m_vecTextures.empty());
}

TEST_F(AvatarFixture, ShowExpressionFiveOnASkinTexturedExpressionItem)
{
    AddTexture("005shanshuo_3.dds", 0xFFFF00FF);
    CDressTable& dress = GetDressTable();
    // Both entries are filled from file names. The item whose name ends in _huan takes a texture
    // that follows the skin; the other keeps its own.
    FillDressEntry(30001, "30001_woman_expression_huan.msh", dress.Get(30001));
    FillDressEntry(30002, "30002_woman_expression.msh", dress.Get(30002));
    CAvatarModel* m = NewModel();
    m->ShowExpression(3, 0, 30001, 5); // no expression part yet: nothing
    EXPECT_TRUE(m->m_vecTextures.empty());
    Dress(m, 6, {"own.dds"});
    // Skin 3 and expression 5 pick 005shanshuo_3.dds, the expression's file name with the skin
    // number added.
    m->ShowExpression(3, 0, 30001, 5);
    ASSERT_EQ(m->m_vecTextures.size(), 1u);
    EXPECT_EQ(Shown(m->GetPart(6), 0), Handle("005shanshuo_3.dds"));
    m->ShowExpression(3, 0, 30002, 5); // not skin-textured: the part shows its own
    EXPECT_EQ(Shown(m->GetPart(6), 0), 0u);
    m->ShowExpression(3, 0, 30001, 0);
    EXPECT_EQ(Shown(m->GetPart(6), 0), 0u);
    m->SetPartTexture(6, "");
    EXPECT_EQ(Shown(m->GetPart(6), 0), 0u);
    m->SetPartTexture(6, "005shanshuo_3.dds");
    EXPECT_EQ(Shown(m->GetPart(6), 0), Handle("005shanshuo_3.dds"));
    dress.Clear();
}

// Skin colour, part texture, blink and expression load textures for the same model in overlapping
// order. However they replace each other, deleting the model must give back each reference, so the
// manager's count returns to its start.
TEST_F(AvatarFixture, TextureCountsGoBackToZeroAfterDeletion)
{
    for (const char* n : {"W_Basic_face_1.dds", "W_Basic_Coat2_1.dds", "W_Basic_Pants_1.dds", "W_Basic_Pants2_1.dds",
                          "W_Blink_1_0.dds", "W_Blink_1_1.dds", "005shanshuo_1.dds", "002xuanwo_1.dds", "hat1.dds"})
        AddTexture(n, 0xFF0000FF);
    const int32_t before = Textures()->GetTextureCount();
    CAvatarModel* m = NewModel();
    Dress(m, 0, {"W_Basic_face.dds"});
    Dress(m, 2, {"W_Basic_Coat2.dds"});
    Dress(m, 6, {"x.dds"});
    Dress(m, 12, {"y.dds"});
    m->SetSkinColor(1, 0);
    m->SetPartTexture(12, "hat1.dds");
    m->InitEyeBlink(1, 0);
    m->StartEyeBlink();
    m->SetFaceExpression(1, 0, 0);
    m->ShowExpression(1, 0, 0, 5);
    m->ClearBlinkTextures();
    m->InitEyeBlink(1, 0);
    m->SetFaceExpression(1, 2, 0);
    // Every texture a part shows is still loaded.
    EXPECT_NE(Shown(m->GetPart(0), 0), 0u);
    // A texture released too early would leave the override with a nonzero handle that nobody
    // holds.
    EXPECT_GT(Textures()->GetRefCount(Shown(m->GetPart(0), 0)), 0u);
    // Without this, a model that loaded nothing would also pass the final check.
    EXPECT_GT(Textures()->GetTextureCount(), before);
    // The model leaves the scene before it is deleted, so the root keeps no pointer to it when
    // TearDown() clears the scene.
    scene.GetRoot()->RemoveChild(m);
    delete m;
    EXPECT_EQ(Textures()->GetTextureCount(), before);
}

TEST_F(AvatarFixture, ClearPartsReleasesWhatTheModelTook)
{
    AddTexture("M_Basic_face_4.dds", 0xFF0000FF);
    AddTexture("hat.dds", 0xFF0000FF);
    const int32_t before = Textures()->GetTextureCount();
    CAvatarModel* m = NewModel();
    Dress(m, 0, {"900001_man_face.dds"});
    m->SetSkinColor(4, 1);
    m->SetPartTexture(0, "hat.dds");
    // Setting the same name again must stay in balance: a reference taken twice and released once
    // would leave the count above its start.
    m->SetPartTexture(0, "hat.dds");
    EXPECT_EQ(m->GetHeldTextures().size(), 2u);
    m->ClearParts();
    EXPECT_TRUE(m->GetHeldTextures().empty());
    EXPECT_EQ(Textures()->GetTextureCount(), before);
}

TEST_F(AvatarFixture, SlotsTwentyAndTwentyOneAreNeverDrawn)
{
    CAvatarModel* m = NewModel();
    for (int slot : {0, 1, 20, 21})
        Dress(m, slot, {"a.dds"});
    auto draws = [&](auto&& draw) {
        scene.Update();
        // Drops what earlier frames recorded; otherwise the second result would be 8. The cast
        // fits because the fixture's SetUp() starts the Null back end.
        static_cast<plat::gfx::NullBackend*>(rs->GetDevice()->GetBackend())->ClearCalls();
        rs->BeginScene();
        draw();
        rs->EndScene();
        return testsupport::RecordedDraws(rs->GetDevice()).size();
    };
    // Each quad part draws its plain subset and its special one.
    EXPECT_EQ(draws([&] { scene.Render(); }), 4u);
    EXPECT_EQ(draws([&] { m->Render(); }), 4u);
    // Hides the model from scene.Render() while its parts stay in their slots.
    m->m_visible = 0;
    EXPECT_EQ(draws([&] { scene.Render(); }), 0u);
}
