/*
 * Follows animation data from file bytes to world matrices. CHierarchy reads a tree of frames,
 * CMotion reads keyed tracks and writes the sampled pose into the frames' local matrices, and
 * CAnimController picks the time to sample and fades between poses. Some tests lay the bytes out
 * by hand, so the readers are also checked apart from the fixture writers. The last tests load
 * such files by name through CResourceMgr; they set the current package, which is shared state,
 * and reset it when they finish.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>

#include "platform/math/Math.h"
#include "support/files/ByteWriter.h"
#include "support/files/SceneFiles.h"
#include "system/motion/AnimController.h"
#include "system/motion/Hierarchy.h"
#include "system/scene/Mesh.h"
#include "system/motion/Motion.h"
#include "system/files/Package.h"
#include "system/files/ResourceMgr.h"
#include "system/scene/SceneResources.h"
#include "system/base/QelException.h"

using namespace plat::math;

namespace {

// Later tests rely on these offsets: frame 1 sits 10 up in y, and frame 2 is its child, 5 further
// up. The byte vector ends with this function, so Load must not keep pointers into it.
std::unique_ptr<CHierarchy> ThreeBones()
{
    auto h = std::make_unique<CHierarchy>();
    std::vector<uint8_t> bytes = fixture::WriteHrc(fixture::ThreeBoneFrames());
    h->Load(bytes.data(), bytes.size());
    return h;
}

// The length is stored apart from the key times, so it need not match the last key.
std::unique_ptr<CMotion> MotionOf(const std::vector<fixture::MotTrack>& tracks, float length)
{
    auto m = std::make_unique<CMotion>();
    std::vector<uint8_t> bytes = fixture::WriteMot(tracks, length);
    m->Load(bytes.data(), bytes.size());
    return m;
}

// Frame 1 moves along x: key at time 0 at x 0, key at time 10 at x 10 (rotation, scale and
// translation keys; identity rotation and unit scale).
std::unique_ptr<CMotion> SlideMotion(float length = 10.0f)
{
    fixture::MotTrack t;
    t.frame = 1;
    t.rotationKeys = {{{0, 0, 0, -1}, 0.0f}, {{0, 0, 0, -1}, 10.0f}};
    t.scaleKeys = {{{1, 1, 1}, 0.0f}};
    // Between these keys x equals the time, so tests can read the sampled time from local._41.
    t.translationKeys = {{{0, 0, 0}, 0.0f}, {{10, 0, 0}, 10.0f}};
    return MotionOf({t}, length);
}

} // namespace

TEST(Hierarchy, ReadsHandWrittenRecordAndFindsFramesByExactName)
{
    CByteWriter w;
    w.Fixed("HRC", 12).U32(2);
    for (int f = 0; f < 2; ++f) {
        // Elements 0, 5, 10 and 15 form the diagonal, and element 13 is _42, the y offset, which
        // is 7 for the second frame.
        for (int i = 0; i < 16; ++i)
            w.F32(i % 5 == 0 ? 1.0f : (i == 13 && f == 1 ? 7.0f : 0.0f));
        // Child, sibling, 12 bytes that are skipped, then the name in a field of 28 bytes. A link
        // of 0 means none, as frame 0 is the root.
        w.U32(f == 0 ? 1 : 0).U32(0).Fixed("junk", 12).Fixed(f == 0 ? "Bip01" : "Bip01 Pelvis", 28);
    }
    CHierarchy h;
    h.Load(w.bytes.data(), w.bytes.size());
    ASSERT_EQ(h.GetFrameCount(), 2u);
    EXPECT_EQ(h.GetFrame(0)->firstChild, 1u);
    EXPECT_EQ(h.GetFrame(1)->local._42, 7.0f);
    EXPECT_EQ(h.FindFrame("Bip01 Pelvis"), h.GetFrame(1));
    EXPECT_EQ(h.FindFrame("bip01"), nullptr);
    EXPECT_EQ(h.FindFrame("Bip01"), h.GetFrame(0));
}

TEST(Hierarchy, WorldMatricesFollowTheTreeAndBoneScaleStaysOnItsFrame)
{
    auto h = ThreeBones();
    Matrix root;
    MatrixTranslation(&root, 100, 0, 0);
    h->GetFrame(1)->boneScale = Vector3(2, 2, 2);
    h->UpdateFrameMatrices(root);
    EXPECT_EQ(h->GetWorldMatrix(0)._41, 100.0f);
    EXPECT_EQ(h->GetWorldMatrix(1)._42, 10.0f);
    EXPECT_EQ(h->GetWorldMatrix(1)._11, 2.0f);   // scaled itself
    EXPECT_EQ(h->GetWorldMatrix(2)._11, 1.0f);   // the child is not
    // Had the scale been passed on, the child's offset of 5 would count double and give 20 instead
    // of 15.
    EXPECT_EQ(h->GetWorldMatrix(2)._42, 15.0f);  // nor is its offset
    EXPECT_EQ(h->GetWorldMatrix(2)._41, 100.0f);
    // An index past the last frame gives the identity matrix.
    EXPECT_TRUE(MatrixIsIdentity(&h->GetWorldMatrix(99)));
}

TEST(Hierarchy, ShareCopiesFramesWithoutController)
{
    auto h = ThreeBones();
    // Creates the controller first, so that its absence from the copy proves something.
    h->GetAnimController();
    h->SetAnimated(1);
    CHierarchy* copy = h->Share();
    EXPECT_EQ(copy->GetFrameCount(), 3u);
    EXPECT_FALSE(copy->HasAnimController());
    EXPECT_EQ(copy->IsAnimated(), 1u);
    copy->GetFrame(1)->local._41 = 5;
    EXPECT_EQ(h->GetFrame(1)->local._41, 0.0f);
    copy->UpdateFrameMatrices(Matrix::Identity());
    // Frame 1 of the copy was moved to x 5, and its child follows, while the original stayed at 0.
    EXPECT_EQ(copy->GetWorldMatrix(2)._41, 5.0f);
    EXPECT_EQ(copy->GetRefCount(), 1);
    copy->Release(); // no resource manager: deleted at once
}

TEST(Hierarchy, DamagedTreesRaise)
{
    // Each case changes the links of one of the three frames, whose valid indices are 0 to 2.
    // Frame 2 with child 1 leads back to its own parent, and with sibling 2 to itself. A walk
    // through such a tree would never end, so Load must refuse it.
    const struct {
        const char* name;
        uint32_t frame, child, sibling;
    } cases[] = {{"child past the array", 1, 9, 0}, {"sibling past the array", 2, 0, 3},
                 {"cycle through children", 2, 1, 0}, {"cycle through siblings", 2, 0, 2}};
    for (const auto& c : cases) {
        auto frames = fixture::ThreeBoneFrames();
        frames[c.frame].child = c.child;
        frames[c.frame].sibling = c.sibling;
        std::vector<uint8_t> bytes = fixture::WriteHrc(frames);
        CHierarchy h;
        EXPECT_THROW(h.Load(bytes.data(), bytes.size()), CQelException) << c.name;
        // A refused load leaves no frames behind, not even the good ones.
        EXPECT_EQ(h.GetFrameCount(), 0u) << c.name;
    }
    std::vector<uint8_t> bytes = fixture::WriteHrc(fixture::ThreeBoneFrames());
    CHierarchy h;
    EXPECT_THROW(h.Load(bytes.data(), bytes.size() - 1), CQelException);
}

TEST(Motion, ReadsHandWrittenTracks)
{
    CByteWriter w;
    w.Fixed("MOT", 12).U32(2);
    // Track 0: frame 2, one matrix key at time 3 (counts b, c, d ignored).
    w.U32(2).U32(1).U32(5).U32(5).U32(5);
    // Element i has the value i, so _44 is 15. The three counts of 5 before it have no data behind
    // them: a reader that believed them would run into track 1.
    for (int i = 0; i < 16; ++i)
        w.F32(float(i));
    w.F32(3);
    // Track 1: frame 1, one rotation, two scale, one translation key.
    w.U32(1).U32(0).U32(1).U32(2).U32(1);
    w.F32(0).F32(0).F32(0).F32(1).F32(0);
    // Each key is its values followed by its time, so the second scale key is (2, 2, 2) at time 8.
    w.F32(1).F32(1).F32(1).F32(0).F32(2).F32(2).F32(2).F32(8);
    w.F32(4).F32(5).F32(6).F32(0);
    // The length comes after the last track.
    w.F32(42.5f);
    CMotion m;
    m.Load(w.bytes.data(), w.bytes.size());
    ASSERT_EQ(m.GetTrackCount(), 2u);
    EXPECT_EQ(m.GetLength(), 42.5f);
    EXPECT_EQ(m.GetTrack(0).frame, 2u);
    EXPECT_EQ(m.GetTrack(0).matrices.size(), 1u);
    EXPECT_EQ(m.GetTrack(0).matrices[0]._44, 15.0f);
    EXPECT_EQ(m.GetTrack(0).matrixTimes[0], 3.0f);
    EXPECT_TRUE(m.GetTrack(0).rotations.empty());
    EXPECT_EQ(m.GetTrack(1).scales.size(), 2u);
    EXPECT_EQ(m.GetTrack(1).scaleTimes[1], 8.0f);
    EXPECT_EQ(m.GetTrack(1).translations[0].z, 6.0f);

    CMotion empty;
    std::vector<uint8_t> none = fixture::WriteMot({}, 7.0f);
    // 12 bytes of tag, 4 of track count and 4 of length.
    EXPECT_EQ(none.size(), 20u);
    empty.Load(none.data(), none.size());
    EXPECT_EQ(empty.GetLength(), 7.0f);
    EXPECT_THROW(empty.Load(w.bytes.data(), w.bytes.size() - 1), CQelException);
    // Turns the track count from 2 into 0x00FF00FF, far more tracks than the bytes can hold.
    w.bytes[12] = 0xFF;
    w.bytes[14] = 0xFF;
    EXPECT_THROW(empty.Load(w.bytes.data(), w.bytes.size()), CQelException);
}

TEST(Motion, KeySearch)
{
    const float times[] = {0, 10, 20, 40};
    // The fraction is the way from key lo to key hi: 30 lies between 20 and 40, so 0.5. A time
    // exactly on a key belongs to the pair that starts there. Past the last key the fraction stops
    // at 1, but before the first it is not limited, so -10 gives -1.
    const struct {
        float t;
        uint32_t lo, hi;
        float fraction;
    } cases[] = {{0, 0, 1, 0.0f},  {5, 0, 1, 0.5f},  {10, 1, 2, 0.0f}, {30, 2, 3, 0.5f},
                 {99, 2, 3, 1.0f}, {-10, 0, 1, -1.0f}};
    for (const auto& c : cases) {
        uint32_t lo, hi;
        float f;
        CMotion::FindKeys(c.t, times, 4, &lo, &hi, &f);
        EXPECT_EQ(lo, c.lo) << c.t;
        EXPECT_EQ(hi, c.hi) << c.t;
        EXPECT_FLOAT_EQ(f, c.fraction) << c.t;
    }
    uint32_t lo, hi;
    float f;
    // With a single key there is no pair, so hi must stay on key 0 and nothing may be divided by a
    // key distance.
    CMotion::FindKeys(5, times, 1, &lo, &hi, &f);
    EXPECT_EQ(hi, 0u);
    EXPECT_EQ(f, 0.0f);
}

TEST(Motion, MatrixKeysSwitchHalfway)
{
    auto h = ThreeBones();
    fixture::MotTrack t;
    t.frame = 2;
    t.matrixKeys = {{fixture::Translation(1, 0, 0), 0.0f}, {fixture::Translation(2, 0, 0), 10.0f}};
    auto m = MotionOf({t}, 10.0f);
    // Matrix keys are not mixed. At exactly half way, 5 of 10, the first still holds, and just
    // past it the second takes over.
    for (const auto& [time, x] : std::vector<std::pair<float, float>>{{0, 1}, {5, 1}, {5.01f, 2}, {10, 2}}) {
        m->Apply(time, 0, h.get(), false);
        EXPECT_EQ(h->GetFrame(2)->local._41, x) << time;
    }
    EXPECT_EQ(h->IsAnimated(), 1u);
}

TEST(Motion, RotationScaleTranslationKeysInterpolate)
{
    auto h = ThreeBones();
    fixture::MotTrack t;
    t.frame = 1;
    // The sine and cosine of 45 degrees, half the angle, as a quaternion for 90 degrees needs.
    const float s = std::sqrt(0.5f);
    // 0 to 90 degrees about y, stored with w negated.
    t.rotationKeys = {{{0, 0, 0, -1}, 0.0f}, {{0, s, 0, -s}, 10.0f}};
    t.scaleKeys = {{{1, 1, 1}, 0.0f}, {{3, 3, 3}, 10.0f}};
    t.translationKeys = {{{0, 0, 0}, 0.0f}, {{10, 20, 30}, 10.0f}};
    auto m = MotionOf({t}, 10.0f);
    m->Apply(5.0f, 0, h.get(), false);
    const SHierarchyFrame& f = *h->GetFrame(1);
    EXPECT_FLOAT_EQ(f.keyScale.x, 2.0f);
    EXPECT_FLOAT_EQ(f.keyTranslation.y, 10.0f);
    // Half way: 45 degrees about y. Local = S(2) x R x T.
    Matrix expect, r, tr;
    MatrixScaling(&expect, 2, 2, 2);
    MatrixRotationY(&r, kPi / 4);
    MatrixTranslation(&tr, 5, 10, 15);
    expect = expect * r * tr;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            EXPECT_NEAR(f.local.m[i][j], expect.m[i][j], 1e-5f) << i << "," << j;
    // Mirroring sets the extra matrix of sampled frames.
    m->Apply(5.0f, 0, h.get(), true);
    EXPECT_EQ(h->GetFrame(1)->extra._11, -1.0f);
    // Sampling again without mirroring must put the extra matrix back, so the mirror does not
    // stick.
    m->Apply(5.0f, 0, h.get(), false);
    EXPECT_EQ(h->GetFrame(1)->extra._11, 1.0f);
}

TEST(Motion, TracksOfMissingFramesAreSkipped)
{
    auto h = ThreeBones();
    fixture::MotTrack t;
    t.frame = 40;
    t.translationKeys = {{{1, 2, 3}, 0.0f}};
    auto m = MotionOf({t}, 1.0f);
    m->Apply(0.0f, 0.0f, h.get(), false);
    // The only track names frame 40 of a skeleton with three, so nothing moves, yet Apply still
    // marks the skeleton as animated.
    EXPECT_EQ(h->IsAnimated(), 1u);
}

TEST(AnimController, WrapTime)
{
    auto h = ThreeBones();
    auto m = SlideMotion(10.0f);
    CAnimController c(h.get());
    EXPECT_EQ(c.WrapTime(25.0f), 0.0f); // no motion
    c.Play(m.get(), false, 0, 0, nullptr);
    // Multiples of the length stay at the end instead of jumping to 0: 20 gives 10, while 10.5
    // gives 0.5. Negative times come back unchanged.
    const std::pair<float, float> cases[] = {{0, 0}, {5, 5}, {10, 10}, {10.5f, 0.5f}, {20, 10},
                                             {35, 5}, {-3, -3}, {1e30f, 0}};
    for (const auto& [t, expect] : cases) {
        float w = c.WrapTime(t);
        // Neighbouring floats near 1e30 lie much further apart than 10, so no exact remainder is
        // expected, only one in range. The 0 in the table is not used.
        if (t == 1e30f) {
            EXPECT_GT(w, 0.0f);
            EXPECT_LE(w, 10.0f);
        } else {
            EXPECT_FLOAT_EQ(w, expect) << t;
        }
    }
    auto zero = SlideMotion(0.0f);
    c.Play(zero.get(), false, 0, 0, nullptr);
    // A motion of length 0 has nothing to wrap into, so the result is 0.
    EXPECT_EQ(c.WrapTime(5.0f), 0.0f);
}

TEST(AnimController, PlaysForwardBackwardOnceAndLooping)
{
    struct Case {
        float start, end;
        uint32_t loop;
        std::vector<std::pair<float, float>> steps; // ms advanced, expected frame-1 x
        bool playingAtEnd;
    };
    // Speed 0.03 units per ms: 100 ms = 3 units.
    const Case cases[] = {
        {0, 0, 1, {{100, 0}, {100, 3}, {100, 6}, {100, 9}, {100, 0}}, true},    // first update shows start
        {0, 0, 0, {{0, 0}, {200, 6}, {200, 10}, {500, 10}}, false},             // stops at the end
        {10, 5, 0, {{0, 10}, {100, 7}, {100, 5}, {100, 5}}, false},              // backwards
        {10, 5, 1, {{0, 10}, {100, 7}, {100, 10}}, true},                        // backwards, looping
    };
    // An end of 0 with start 0 plays the whole motion. In the first case 9 + 3 passes 10, and the
    // loop goes back to 0, not to 2. In the last, 7 - 3 passes the end at 5 and goes back to the
    // start at 10. Without a loop the pose stays at the end.
    for (const Case& k : cases) {
        auto h = ThreeBones();
        auto m = SlideMotion();
        CAnimController* c = h->GetAnimController();
        c->loop = k.loop;
        c->Play(m.get(), false, k.start, k.end, nullptr);
        EXPECT_EQ((c->GetFlags() & ANIM_REVERSE) != 0, k.start > k.end);
        for (const auto& [ms, x] : k.steps) {
            c->Advance(ms);
            EXPECT_NEAR(h->GetFrame(1)->local._41, x, 1e-4f) << k.start << "->" << k.end << " loop " << k.loop;
        }
        EXPECT_EQ(c->IsPlaying(), k.playingAtEnd);
    }
}

TEST(AnimController, CrossFadeLasts500Ms)
{
    auto h = ThreeBones();
    auto slide = SlideMotion();
    CAnimController* c = h->GetAnimController();
    // A skeleton never animated does not blend.
    c->Play(slide.get(), true, 10, 10, nullptr);
    EXPECT_EQ(c->GetFlags() & ANIM_BLENDING, 0u);
    c->Advance(0);
    EXPECT_FLOAT_EQ(h->GetFrame(1)->local._41, 10.0f);
    // Now fade to the pose at time 0.
    c->Play(slide.get(), true, 0, 0.0001f, nullptr);
    // Weight 1 is entirely the old pose. The new range is only 0.0001 long, so its x stays near 0
    // and the x read below shows the fade alone.
    EXPECT_EQ(c->GetBlendWeight(), 1.0f);
    c->Advance(100); // first update: no time passes, weight stays
    EXPECT_FLOAT_EQ(h->GetFrame(1)->local._41, 10.0f);
    // Five steps of 50 ms are half of the 500 ms, so x is half of the old 10 plus half of the new
    // 0.
    for (int i = 0; i < 5; ++i)
        c->Advance(50);
    EXPECT_NEAR(c->GetBlendWeight(), 0.5f, 1e-5f);
    EXPECT_NEAR(h->GetFrame(1)->local._41, 5.0f, 1e-3f);
    for (int i = 0; i < 5; ++i)
        c->Advance(50);
    EXPECT_NEAR(c->GetBlendWeight(), 0.0f, 1e-5f);
    // Ten float steps may end just beside 0. One more brings the weight to exactly 0 and ends the
    // blending.
    c->Advance(50);
    EXPECT_EQ(c->GetBlendWeight(), 0.0f);
    EXPECT_EQ(c->GetFlags() & ANIM_BLENDING, 0u);
    EXPECT_NEAR(h->GetFrame(1)->local._41, 0.0f, 1e-3f);
}

TEST(AnimController, BasePoseFromMatrices)
{
    auto h = ThreeBones();
    std::vector<Matrix> base(3);
    for (auto& m : base)
        MatrixIdentity(&m);
    Matrix s, t;
    MatrixScaling(&s, 2, 2, 2);
    MatrixTranslation(&t, 0, 0, 7);
    // Scale first, then translation, so the offset of 7 is not doubled.
    base[1] = s * t;
    auto slide = SlideMotion();
    // The array needs one matrix for each of the three frames. Play splits them into the frames'
    // base scale and base translation.
    h->GetAnimController()->Play(slide.get(), false, 0, 0, base.data());
    EXPECT_FLOAT_EQ(h->GetFrame(1)->baseScale.x, 2.0f);
    EXPECT_FLOAT_EQ(h->GetFrame(1)->baseTranslation.z, 7.0f);
    h->GetAnimController()->Advance(0);
    // Base S(2) T(0,0,7), then key scale 1, rotation identity, translation (0, 0, 0).
    EXPECT_FLOAT_EQ(h->GetFrame(1)->local._43, 7.0f);
    EXPECT_FLOAT_EQ(h->GetFrame(1)->local._11, 2.0f);
    h->GetAnimController()->Play(slide.get(), false, 0, 0, nullptr);
    // Playing without base matrices restores the unit base, so the earlier one is not carried
    // over.
    EXPECT_EQ(h->GetFrame(1)->baseScale.x, 1.0f);
}

TEST(SceneResources, SkeletonsAreCopiedPerUserAndMotionsShared)
{
    namespace fs = std::filesystem;
    // The process id keeps runs at the same time out of each other's folders.
    fs::path dir = fs::path(::testing::TempDir()) / ("scene_res_" + std::to_string(::getpid()));
    fs::create_directories(dir / "Datas");
    auto write = [&](const char* name, const std::vector<uint8_t>& bytes) {
        // The stream is a temporary, so the file is closed and complete when this statement ends.
        std::ofstream(dir / "Datas" / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    };
    write("a.hrc", fixture::WriteHrc(fixture::ThreeBoneFrames()));
    write("a.mot", fixture::WriteMot({}, 3.0f));
    std::vector<uint8_t> bad = fixture::WriteHrc(fixture::ThreeBoneFrames());
    bad.resize(bad.size() - 3);
    write("bad.hrc", bad);
    // The files lie loose in the folder Datas, next to the place the package path names.
    SetCurrentPackage((dir.string() + "/Datas.bin").c_str());
    CResourceMgr mgr;
    RegisterSceneResources(mgr);
    auto* h1 = static_cast<CHierarchy*>(mgr.LoadHierarchy("a.hrc"));
    auto* h2 = static_cast<CHierarchy*>(mgr.LoadHierarchy("a.hrc"));
    ASSERT_NE(h1, nullptr);
    ASSERT_NE(h2, nullptr);
    EXPECT_EQ(h2->GetFrameCount(), 3u);
    EXPECT_EQ(h1->GetBindPoseCount(), 3u);
    EXPECT_EQ(h1->GetBindPose(1)._42, 10.0f);
    auto* m1 = mgr.LoadMotion("a.mot");
    auto* m2 = mgr.LoadMotion("a.mot");
    // The second load returns the same motion with one more reference, so each load needs its own
    // Release.
    EXPECT_EQ(m1, m2);
    EXPECT_EQ(m1->GetRefCount(), 2);
    EXPECT_EQ(mgr.LoadHierarchy("bad.hrc"), nullptr); // damaged: logged and refused
    m1->Release();
    m2->Release();
    h2->Release();
    mgr.ReleaseAll();
    ResetCurrentPackage();
    fs::remove_all(dir);
}

TEST(SceneResources, MeshesLoadThroughTheResourceManager)
{
    namespace fs = std::filesystem;
    fs::path dir = fs::path(::testing::TempDir()) / ("scene_msh_" + std::to_string(::getpid()));
    fs::create_directories(dir / "Datas");
    std::vector<uint8_t> bytes = fixture::WriteMsh({fixture::RigidQuadPart(0x08)});
    std::ofstream(dir / "Datas" / "q.msh", std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    SetCurrentPackage((dir.string() + "/Datas.bin").c_str());
    CResourceMgr mgr;
    RegisterSceneResources(mgr);
    auto* mesh = static_cast<CMesh*>(mgr.LoadMesh("q.msh"));
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(mesh->GetPartCount(), 1u);
    EXPECT_EQ(mesh->GetSpecialSubsetCount(), 1u);
    EXPECT_EQ(mesh->GetMaterialCount(), 2u);
    // This returns the shared mesh and adds a reference, which is why mesh is released twice
    // below.
    EXPECT_EQ(mgr.LoadMesh("q.msh"), mesh);
    mesh->Release();
    auto* note = static_cast<CMesh*>(mgr.LoadLongNoteMesh("q.msh", 5.0f));
    ASSERT_NE(note, nullptr); // loaded anew and stretched by one step
    // Stretching changes the geometry, so the note must be a mesh of its own, or other users of
    // q.msh would see it stretched too.
    EXPECT_NE(note, mesh);
    EXPECT_EQ(note->GetPart(0)->GetData().IndexCount(), 18u);
    mesh->Release();
    mgr.ReleaseAll();
    ResetCurrentPackage();
    fs::remove_all(dir);
}
