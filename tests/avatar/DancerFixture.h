#pragma once
// A gameplay dancer's world for tests: the avatar fixture's scene and skeleton, a motion library
// over a fixture archive (dance clips, idle and walk categories, breaking sequences), a fake
// local clock, a fake room and the effect options on.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "AvatarFixture.h"
#include "avatar/Dancer.h"
#include "avatar/DancerRoom.h"
#include "support/files/ArchiveWriter.h"
#include "support/FakeLocalTime.h"
#include "support/files/MotionFixtures.h"
#include "system/files/ArcFile.h"
#include "system/files/Package.h"
#include "system/motion/AnimController.h"
#include "system/motion/DanceSeq.h"
#include "system/motion/Motion.h"
#include "system/motion/MotionLib.h"
#include "system/options/GameOption.h"

namespace dancer_test {

class FakeRoom : public IDancerRoom {
public:
    int32_t GetGameMode() const override { return gameMode; }
    uint8_t GetKeyStyle() const override { return keyStyle; }
    bool HasPlimo() const override { return plimo; }
    int32_t GetSceneId() const override { return sceneId; }
    int32_t gameMode = 0;
    uint8_t keyStyle = 0;
    bool plimo = false;
    int32_t sceneId = 0;
};

// The clip name at `position` of female category `category` in the library's load order.
std::string FemaleClipName(uint32_t category, uint32_t position);

class DancerFixture : public avatar_test::AvatarFixture {
protected:
    void SetUp() override;
    void TearDown() override;
    // The back end the fixture starts (pixel tests take OpenGL).
    virtual plat::gfx::BackendKind Kind() const { return plat::gfx::BackendKind::Null; }

    // Writes the archive (clips added before) and loads the library; the dance clips
    // "wstep<i>.mot" become dance positions 0, 1, ...
    void StartLibrary(uint32_t danceClips = 2);
    // A dancer on a fresh model (and companion when asked), clock and bones bound.
    CDancer* NewDancer(uint8_t male, bool companion = false);
    template <class T>
    T* Own(T* dancer)
    {
        dancer->SetClock(&clock);
        dancer->BindBodyBones();
        dancers.emplace_back(dancer);
        return dancer;
    }
    // One segment of steps (clip position, start and end frame, duration, play-to-end flag).
    struct Step {
        uint32_t clip;
        uint32_t start, end;
        float duration;
        uint8_t toEnd = 0;
        float target[3] = {0, 0, 0};
    };
    CDanceSeq::SSegment* Segment(const std::vector<Step>& steps);
    const CMotion* Idle21() const { return lib->GetMotion(21, 0, 0); }
    float Speed(CAvatarModel* model) const { return model->GetSkeleton()->GetAnimController()->speed; }

    testsupport::CFakeLocalTime clock;
    FakeRoom room;
    std::unique_ptr<CGameOption> options;
    std::unique_ptr<CMotionLib> lib;
    ArchiveWriter archive;
    std::vector<std::unique_ptr<CDancer>> dancers;
    std::vector<std::unique_ptr<CDanceSeq::SSegment>> segments;
};

} // namespace dancer_test
