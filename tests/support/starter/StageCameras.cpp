#include "support/starter/StageCameras.h"

#include <set>
#include <string>

#include "support/files/ArchiveWriter.h"
#include "support/files/SceneFiles.h"
#include "system/scene/CameraFile.h"
#include "system/scene/CameraMgr.h"

namespace testsupport {

namespace {

constexpr const char* kCameraFile = "stage_front.cdt";
// The show time's list: the song moves to it and back, so it keeps the stage's main view.
constexpr uint32_t kShowTimeList = 9;
// A still camera ends after this long and its list (of one) starts it again.
constexpr uint32_t kStillMs = 60000;

} // namespace

std::vector<uint8_t> StageFrontCamera()
{
    CCameraFile cam;
    cam.version = 4;
    cam.duration = kStillMs;
    cam.fixedEye = cam.fixedTarget = true;
    cam.keyCount = 1;
    cam.eye.push_back({kStageCameraEye[0], kStageCameraEye[1], kStageCameraEye[2], 0});
    cam.up.push_back({0, 1, 0});
    cam.target.push_back({kStageCameraTarget[0], kStageCameraTarget[1], kStageCameraTarget[2], 0});
    return fixture::WriteCdt(cam);
}

void AddStageCameras(ArchiveWriter& archive)
{
    archive.Add(std::string("Camera\\") + kCameraFile, StageFrontCamera());
    // The spec's third field 0: the stage's offset does not move the still view.
    const std::vector<uint8_t> list = fixture::WriteCameraList({std::string(kCameraFile) + ":0:0"});
    std::set<std::string> written; // two scenes share one list file
    for (uint32_t n = 0; n < uint32_t(kStageCameraLists); ++n) {
        const char* file = CCameraMgr::GetSceneCameraFile(n);
        if (n == kShowTimeList || !file || !written.insert(file).second)
            continue;
        archive.Add(std::string("Camera\\") + file, list);
    }
}

} // namespace testsupport
