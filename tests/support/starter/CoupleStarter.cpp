#include "support/starter/CoupleStarter.h"

#include <set>
#include <string>

#include "support/files/ArchiveWriter.h"
#include "support/files/SceneFiles.h"
#include "support/files/StageSceneWriter.h"
#include "support/starter/StarterDancers.h"
#include "system/motion/MotionLib.h"
#include "system/scene/CameraFile.h"

namespace testsupport {

namespace {

constexpr uint32_t kKeys = 20;
// The finale's fixed view, where both flights start.
constexpr float kStartEye[3] = {-2, 67, -161};
constexpr float kStartTarget[3] = {-2, 38, 21};
// Where they end: the couple in the middle (z 0), the item pose of the second track (z 30).
constexpr float kEndEye[2][3] = {{0, 45, -75}, {-8, 48, -35}};
constexpr float kEndTarget[2][3] = {{0, 38, 0}, {-8, 36, 30}};

} // namespace

std::vector<uint8_t> CouplePhotoTrack(int track)
{
    const int t = track == 1 ? 1 : 0;
    CCameraFile cam;
    cam.version = 4;
    cam.duration = kCouplePhotoTrackMs;
    cam.keyCount = kKeys;
    for (uint32_t k = 0; k < kKeys; ++k) {
        const float f = float(k) / float(kKeys - 1);
        auto mix = [f](float a, float b) { return a + (b - a) * f; };
        cam.eye.push_back({mix(kStartEye[0], kEndEye[t][0]), mix(kStartEye[1], kEndEye[t][1]),
                           mix(kStartEye[2], kEndEye[t][2]), 0});
        cam.up.push_back({0, 1, 0});
        cam.target.push_back({mix(kStartTarget[0], kEndTarget[t][0]), mix(kStartTarget[1], kEndTarget[t][1]),
                              mix(kStartTarget[2], kEndTarget[t][2]), 0});
    }
    return fixture::WriteCdt(cam);
}

const std::vector<uint32_t>& CoupleStarterPoseCategories()
{
    static const std::vector<uint32_t> categories = {10, 11, 13, 14, 15, 16, 38, 39, 40};
    return categories;
}

void AddCoupleStarterFiles(ArchiveWriter& archive)
{
    archive.Add("Camera\\Couple\\TakePhoto.cv", CouplePhotoTrack(0));
    archive.Add("Camera\\Couple\\lovertest.cv", CouplePhotoTrack(1));
    // The idle categories' clips are the starter dancers' own: a name in both lists keeps those.
    std::set<std::string> taken;
    for (uint32_t category : StarterIdleCategories())
        for (uint8_t male : {uint8_t(0), uint8_t(1)})
            for (const std::string& name : CMotionLib::CategoryClipNames(category, male))
                taken.insert(name);
    const std::vector<uint8_t> pose = StarterPoseClip();
    for (uint32_t category : CoupleStarterPoseCategories())
        for (uint8_t male : {uint8_t(0), uint8_t(1)})
            for (const std::string& name : CMotionLib::CategoryClipNames(category, male))
                if (taken.insert(name).second)
                    archive.Add(fixture::PackageMember("Datas\\Motion.bin", name), pose);
}

} // namespace testsupport
