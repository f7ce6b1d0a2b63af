/*
 * Tests single cameras and the camera manager on small camera files that each test writes into a
 * temporary folder. The fixture installs the folder, the current package and a clock that moves
 * only when told, so the moment a track ends is exact. Cameras load their keys from a spec string
 * and report their end to delegates during Update. The manager builds matrices from the active
 * camera and uses those ends to step through its lists. A test therefore advances the clock first
 * and calls Update afterwards.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "platform/clock/LocalTime.h"
#include "platform/clock/TimeSource.h"
#include "platform/math/Math.h"
#include "support/files/SceneFiles.h"
#include "system/scene/Camera.h"
#include "system/scene/CameraMgr.h"
#include "system/InstanceMgr.h"
#include "system/files/Package.h"
#include "system/base/QelException.h"
#include "system/scene/SceneClock.h"

namespace fs = std::filesystem;
using namespace plat::math;

namespace {

// Camera files in <temp>/Datas/Camera/, found through the package "Datas\Camera.bin" from the
// temp folder as the current directory; a fake local clock moved by hand.
class CameraTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_dir = fs::path(::testing::TempDir()) / ("camera_" + std::to_string(::getpid()));
        fs::create_directories(m_dir / "Datas" / "Camera");
        m_oldDir = fs::current_path();
        fs::current_path(m_dir);
        SetCurrentPackage("Datas\\Camera.bin");
        // The clock reads m_source and the instance manager takes the clock over. The first tick
        // comes before a test creates a camera, so its start time is already the fake one.
        m_clock = CreateLocalTime(&m_source);
        m_instances = std::make_unique<CInstanceMgr>(nullptr, m_clock, nullptr);
        m_clock->Tick();
    }
    void TearDown() override
    {
        // This also ends the clock, so m_clock must not be used from here on.
        m_instances.reset();
        // Leave the folder before it is deleted, or the process would be left in a directory that
        // no longer exists.
        fs::current_path(m_oldDir);
        fs::remove_all(m_dir);
        ResetCurrentPackage();
    }
    void Write(const std::string& name, const std::vector<uint8_t>& bytes)
    {
        // The stream is a temporary and closes at the end of the statement, so the file is
        // complete when a camera opens it.
        std::ofstream(m_dir / "Datas" / "Camera" / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }
    // A track camera of `keys` keys over `ms` (eye x = key number) or a static one.
    void WriteTrack(const std::string& name, int version, uint32_t keys, uint32_t ms, bool isStatic = false)
    {
        CCameraFile c;
        c.version = version;
        c.duration = ms;
        // A static camera keeps the full key count here although only one key of each kind is
        // written.
        c.keyCount = keys;
        c.fixedEye = c.fixedTarget = isStatic;
        for (uint32_t i = 0; i < (isStatic ? 1 : keys); ++i) {
            c.eye.push_back({float(i), 0, -100, 0});
            c.up.push_back({0, 1, 0});
        }
        c.target.assign(isStatic || version == 2 ? 1 : keys, {0, 0, 0, 0});
        // Replaces the value set with fixedEye above: a version 2 track has a single target key
        // even when its eye moves.
        c.fixedTarget = isStatic || version == 2;
        Write(name, fixture::WriteCdt(c));
    }
    void Advance(uint32_t ms)
    {
        // The source has to move before the tick that reads it. Advance(0) ticks with no time gone
        // by.
        m_source.Advance(ms);
        m_clock->Tick();
    }

    fs::path m_dir, m_oldDir;
    // Declared before m_instances and so destroyed after it, since the clock held there points to
    // this source.
    plat::clock::FakeTimeSource m_source{1000};
    ILocalTime* m_clock = nullptr; // owned by the instance manager
    std::unique_ptr<CInstanceMgr> m_instances;
};

struct Counter {
    int calls = 0;
    // A delegate is an object pointer with a plain function, so the object comes back as void* and
    // has to be cast.
    static void Hit(void* self, CCamera*) { ++static_cast<Counter*>(self)->calls; }
};

} // namespace

TEST_F(CameraTest, Version2TrackAdvancesByKeysPerMillisecond)
{
    WriteTrack("v2.cdt", 2, 20, 1000);
    CCamera cam("v2.cdt:x:1");
    EXPECT_EQ(cam.duration, 0u); // version 2 keeps no duration
    // 20 keys / 1000 ms = 0.02 keys per millisecond, or one key every 50 ms.
    EXPECT_FLOAT_EQ(cam.speed, 0.02f);
    Counter ended;
    cam.AddDelegate({&ended, &Counter::Hit});
    // The 49 ms that give no step are not lost: 1 ms more makes 50 and reaches key 1. Then 100 ms
    // gives key 2, and 220 ms x 0.02 = 4.4 gives key 4.
    const std::pair<uint32_t, uint32_t> steps[] = {{49, 0}, {1, 1}, {50, 2}, {120, 4}, {0, 4}};
    for (const auto& [ms, key] : steps) {
        Advance(ms);
        cam.Update();
        EXPECT_EQ(cam.keyIndex, key) << ms;
        EXPECT_EQ(cam.GetEyePosition().x, float(key));
    }
    // Far more than the rest of the track: the index stops at the last key, 19, and the end is
    // reported once, not once per skipped key.
    Advance(1000);
    cam.Update();
    EXPECT_EQ(cam.keyIndex, 19u);
    EXPECT_EQ(ended.calls, 1);
    Advance(10); // less than one step: nothing
    cam.Update();
    EXPECT_EQ(ended.calls, 1);
    Advance(50);
    cam.Update();
    EXPECT_EQ(ended.calls, 2);
    EXPECT_EQ(cam.keyIndex, 19u);
}

TEST_F(CameraTest, StaticCameraEndsByTimeAndOffsetFollowsItsEntry)
{
    // The 40 keys play no part in a static camera's end; only the 300 ms count.
    WriteTrack("still.cdt", 3, 40, 300, true);
    CCamera cam("still.cdt:anything:0");
    EXPECT_TRUE(cam.isStatic);
    EXPECT_EQ(cam.useOffset, 0);
    Counter ended;
    cam.AddDelegate({&ended, &Counter::Hit});
    Advance(299);
    cam.Update();
    EXPECT_EQ(ended.calls, 0);
    Advance(1);
    cam.Update();
    cam.Update();
    // The second Update reports the end again although no time has passed, so a delegate must cope
    // with repeated calls.
    EXPECT_EQ(ended.calls, 2);
    cam.RemoveDelegate({&ended, &Counter::Hit});
    cam.Update();
    EXPECT_EQ(ended.calls, 2);

    // Only a last field of 0 switches the offset off; 1, 7 and a missing field all switch it on.
    // With it on, the eye's z is -100 + 5 = -95.
    const std::pair<const char*, uint8_t> specs[] = {{"still.cdt:a:0", 0}, {"still.cdt:a:1", 1}, {"still.cdt:a:7", 1},
                                                     {"still.cdt", 1}};
    for (const auto& [spec, use] : specs) {
        CCamera c(spec);
        c.offset = Vector3(0, 0, 5);
        EXPECT_EQ(c.useOffset, use) << spec;
        EXPECT_EQ(c.GetEyePosition().z, use ? -95.0f : -100.0f) << spec;
    }
}

TEST_F(CameraTest, MissingFileIsFatalAndKeylessFileShowsTheDefaultView)
{
    EXPECT_THROW(CCamera("nothing.cdt:a:1"), CQelException);
    // The unknown tag leaves the parsed file without keys, so the camera supplies one key of its
    // own.
    Write("odd.cdt", std::vector<uint8_t>(24, 'Z'));
    CCamera cam("odd.cdt:a:1");
    EXPECT_EQ(cam.keyCount, 1u);
    EXPECT_EQ(cam.GetEyePosition(), Vector3(-3, 46, -181));
    EXPECT_EQ(cam.GetTargetPosition(), Vector3(-2, 38, 21));
}

TEST_F(CameraTest, UpdateBuildsViewProjectionAndFrustum)
{
    CCameraMgr mgr;
    EXPECT_EQ(CCameraMgr::Get(), &mgr);
    // The test keeps ownership; the manager gets only the raw pointer.
    std::unique_ptr<CCamera> cam(CCamera::CreateLookAt(Vector3(0, 0, -100), Vector3(0, 0, 0)));
    mgr.ChangeCamera(cam.get());
    mgr.Update();
    Matrix view;
    Vector3 eye(0, 0, -100), at(0, 0, 0), up(0, 1, 0);
    MatrixLookAtLH(&view, &eye, &at, &up);
    EXPECT_EQ(mgr.GetViewMatrix(), view);
    EXPECT_EQ(mgr.GetDirection(), Vector3(0, 0, 1));
    // The full inverse would hold the eye's z, -100, in _43. The 0 shows that the translation is
    // left out.
    EXPECT_EQ(mgr.GetInverseView()._43, 0.0f);
    Matrix proj;
    MatrixPerspectiveFovLH(&proj, kPi / 4, 4.0f / 3.0f, 5.0f, 75000.0f);
    EXPECT_EQ(mgr.GetProjectionMatrix(), proj);

    const struct {
        const char* name;
        // Smallest corner first, then the largest. The eye is at z = -100 and the near plane 5 in
        // front of it at -95, which the third box crosses. The last box starts 80100 away, past
        // the far plane at 75000.
        float box[6];
        bool visible;
    } boxes[] = {
        {"in front", {-1, -1, -1, 1, 1, 1}, true},
        {"behind the eye", {-1, -1, -300, 1, 1, -200}, false},
        {"straddles the near plane", {-1, -1, -100, 1, 1, -90}, true},
        {"far left", {-900, -1, -1, -800, 1, 1}, false},
        {"beyond far", {-1, -1, 80000, 1, 1, 80001}, false},
    };
    for (const auto& b : boxes)
        EXPECT_EQ(mgr.IsBoxVisible(b.box), b.visible) << b.name;

    CCameraMgr::couplePhoto = 1;
    mgr.Update();
    // The switch is static and would carry over into later tests if it stayed on.
    CCameraMgr::couplePhoto = 0;
    Vector3 eye2(0, 0, -105), at2(0, -15, 0);
    MatrixLookAtLH(&view, &eye2, &at2, &up);
    EXPECT_EQ(mgr.GetViewMatrix(), view);
    EXPECT_THROW(mgr.ChangeCamera(nullptr), CQelException);
}

TEST_F(CameraTest, ScreenProjectionsKeepTheirOwnMatrices)
{
    CCameraMgr mgr;
    Matrix ortho, screen, screenNear;
    MatrixOrthoLH(&ortho, 800, 600, 5, 1000);
    // Scaling the near plane by 5 / 115 makes the view exactly 800 x 600 at distance 115. The
    // screen camera stands at z = -115, so one unit on the plane z = 0 is one pixel.
    MatrixPerspectiveLH(&screen, 800 * 5 / 115.0f, 600 * 5 / 115.0f, 5, 1000);
    MatrixPerspectiveLH(&screenNear, 800 * 5 / 42.0f, 600 * 5 / 42.0f, 5, 1000);
    EXPECT_EQ(mgr.GetOrthoProjection(), ortho);
    EXPECT_EQ(mgr.GetScreenProjection(), screen);
    EXPECT_EQ(mgr.GetScreenProjectionNear(), screenNear);
    mgr.width = 400;
    EXPECT_EQ(mgr.GetScreenProjection(), screen); // cached until invalidated
    mgr.InvalidateScreenProjections();
    EXPECT_NE(mgr.GetScreenProjection(), screen);
    EXPECT_EQ(CCameraMgr::GetScreenCamera()->GetEyePosition(), Vector3(0, 0, -115));
    EXPECT_EQ(CCameraMgr::GetScreenCameraAt110()->GetEyePosition(), Vector3(0, 0, -110));
    EXPECT_EQ(CCameraMgr::GetScreenCameraNear()->GetTargetPosition(), Vector3(0, -25, 0));
}

TEST_F(CameraTest, SceneNumbersChooseFileAndList)
{
    WriteTrack("t.cdt", 3, 2, 100);
    const struct {
        uint32_t scene;
        const char* file;
        int list; // 0 main, 2..5, 6 extra
    } cases[] = {{0, "6.cdt", 0},           {9, "showtime.cdt", 2},   {74, "ItemED.cdt", 2},
                 {77, "cairen6yi.cdt", 3},  {125, "jiazuzhan.cdt", 4}, {131, "cam_ml.cdt", 6},
                 {135, "space6ren.cdt", 5}, {69, "7.9_6ren.cdt", 0},  {123, "quanjing1.cdt", 0}};
    for (const auto& c : cases) {
        CCameraMgr mgr;
        Write(c.file, fixture::WriteCameraList({"t.cdt:a:1", "t.cdt:b:1"}));
        mgr.LoadCameraLists(c.scene);
        // The place in the array is the list number. There is no list 1, so its size is a constant
        // 0.
        const size_t sizes[] = {mgr.mainList.size(), 0, mgr.list2.size(), mgr.list3.size(),
                                mgr.list4.size(),    mgr.list5.size(), mgr.extraList.size()};
        for (int l = 0; l < 7; ++l)
            EXPECT_EQ(sizes[l], l == c.list ? 2u : 0u) << c.scene << " list " << l;
        // Without this, the damaged and missing file checks below could meet a list from an
        // earlier case.
        fs::remove(m_dir / "Datas" / "Camera" / c.file);
    }
    CCameraMgr mgr;
    mgr.LoadCameraLists(3);   // missing file: unchanged
    mgr.LoadCameraLists(136); // past the table: unchanged
    EXPECT_TRUE(mgr.mainList.empty());
    // The count says nine, but one unended string follows. The parser raises on such data, yet no
    // exception may leave LoadCameraLists.
    Write("6.cdt", {9, 0, 0, 0, 'x'}); // damaged list: unchanged
    mgr.LoadCameraLists(0);
    EXPECT_TRUE(mgr.mainList.empty());
}

TEST_F(CameraTest, MainListWrapsListFourStopsAndStopRequestHolds)
{
    WriteTrack("s.cdt", 4, 1, 100, true);
    Write("6.cdt", fixture::WriteCameraList({"s.cdt:a:1", "s.cdt:b:1", "s.cdt:c:1"}));
    Write("jiazuzhan.cdt", fixture::WriteCameraList({"s.cdt:a:1", "s.cdt:b:1"}));
    CCameraMgr mgr;
    std::vector<uint32_t> told;
    mgr.listeners.push_back([&](uint32_t cursor) { told.push_back(cursor); });
    mgr.LoadCameraLists(0);
    mgr.LoadCameraLists(125);
    mgr.PlayCameraList();
    EXPECT_EQ(mgr.GetActiveCamera(), mgr.mainList[0].get());
    for (int i = 0; i < 4; ++i) {
        Advance(100);
        mgr.Update();
    }
    // Listeners get the cursor of the camera that has just ended, not of the one that starts.
    EXPECT_EQ(told, (std::vector<uint32_t>{0, 1, 2, 0}));
    EXPECT_EQ(mgr.GetActiveCamera(), mgr.mainList[1].get()); // wrapped to the first, then on

    told.clear();
    mgr.ChangeCamera(mgr.list4[0].get());
    // 400 ms have passed since the lists were loaded, so the camera is restarted before its 100 ms
    // are measured.
    mgr.list4[0]->Restart();
    for (int i = 0; i < 3; ++i) {
        Advance(100);
        mgr.Update();
    }
    EXPECT_EQ(mgr.GetActiveCamera(), mgr.list4[1].get()); // the last stays active
    // The second end has no successor, so camera 1 stays active, and its next end is reported with
    // 2, one past the last entry.
    EXPECT_EQ(told, (std::vector<uint32_t>{0, 1, 2}));

    mgr.ChangeCamera(mgr.mainList[2].get());
    mgr.mainCursor = 2;
    // The request takes effect when the running camera ends: the list holds, the offset is
    // cleared, and the cursor stays at 2 instead of wrapping to 0.
    mgr.stopRequested = 1;
    mgr.offset = Vector3(1, 2, 3);
    Advance(100);
    mgr.Update();
    EXPECT_EQ(mgr.hold, 1);
    EXPECT_EQ(mgr.playing, 0);
    EXPECT_EQ(mgr.stoppedByRequest, 1u);
    EXPECT_EQ(mgr.offset, Vector3());
    EXPECT_EQ(mgr.mainCursor, 2u);

    mgr.ClearCameraLists();
    EXPECT_EQ(mgr.GetActiveCamera(), nullptr); // never left on a deleted camera
    EXPECT_TRUE(mgr.mainList.empty());
    // Update has to cope with having no active camera.
    mgr.Update();
}

TEST_F(CameraTest, ItemOpeningSkipsTheSceneFilesFirstCamera)
{
    WriteTrack("s.cdt", 3, 1, 100, true);
    Write("ItemOP.cdt", fixture::WriteCameraList({"s.cdt:a:1", "s.cdt:b:1"}));
    Write("6.cdt", fixture::WriteCameraList({"s.cdt:a:1", "s.cdt:b:1", "s.cdt:c:1"}));
    Write("showtime.cdt", fixture::WriteCameraList({"s.cdt:a:1", "s.cdt:b:1"}));
    CCameraMgr mgr;
    mgr.LoadItemOpenCameras(0);
    // Two cameras from the opening file and three from the scene file less its first: 2 + 3 - 1 =
    // 4.
    EXPECT_EQ(mgr.mainList.size(), 4u);
    EXPECT_EQ(mgr.mainCount, 4u);
    CCameraMgr pets;
    Write("chongwukaichang.cdt", fixture::WriteCameraList({"s.cdt:a:1"}));
    pets.LoadPetOpenCameras(9);
    EXPECT_EQ(pets.mainList.size(), 1u);
    // The pet opening drops the first scene camera too, and scene 9 fills list2: 2 - 1 = 1.
    EXPECT_EQ(pets.list2.size(), 1u);
    EXPECT_EQ(pets.list2Count, 1u);
}
