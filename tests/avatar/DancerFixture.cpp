/*
 * Builds the world the dancer tests share: options, motion library, fake room and clock, with the
 * dancers and segments owned by the fixture. A test adds its own archive entries first, then calls
 * StartLibrary, which writes the archive and loads from it, then makes dancers and segments.
 */
#include "DancerFixture.h"

#include <cstring>

namespace dancer_test {

namespace {
#include "system/motion/MotionLibTables.inc"
} // namespace

// Walks a flat table in which "~" closes a category and is not counted as a position. For a, b, ~,
// c, category 1 position 0 is c; a pair that isn't found gives an empty string.
std::string FemaleClipName(uint32_t category, uint32_t position)
{
    uint32_t list = 0, at = 0;
    for (const char* name : kFemaleMotionNames) {
        if (std::strcmp(name, "~") == 0) {
            ++list;
            at = 0;
            continue;
        }
        if (list == category && at == position)
            return name;
        ++at;
    }
    return {};
}

void DancerFixture::SetUp()
{
    Start(Kind());
    options = std::make_unique<CGameOption>("");
    options->SetPlayerEffect(true);
    lib = std::make_unique<CMotionLib>();
    SetDancerRoom(&room);
    clock.now = 1000;
}

void DancerFixture::TearDown()
{
    // Dancers go first, while the library, room and options they were built with still exist.
    dancers.clear();
    lib.reset();
    SetDancerRoom(nullptr);
    CArcFile::StopArc();
    options.reset();
    AvatarFixture::TearDown();
}

void DancerFixture::StartLibrary(uint32_t danceClips)
{
    std::vector<std::string> names;
    for (uint32_t i = 0; i < danceClips; ++i)
        names.push_back("wstep" + std::to_string(i) + ".mot");
    // Idle, flying idle, second-style idle, the plain and flying walks, the miss dance and
    // two pose-state idles.
    for (uint32_t category : {21u, 45u, 48u, 6u, 44u, 41u, 17u, 64u})
        names.push_back(FemaleClipName(category, 0));
    fixture::AddMotionClips(archive, "Motion", names, 40.0f);
    archive.SetArchiveCount(1);
    ASSERT_TRUE(archive.Write(folder->String()));
    CArcFile::StartArc("Datas", (folder->String() + "/").c_str());
    lib->Load();
    SetCurrentPackage("Datas\\Motion.bin");
    // The library is asked for mstep names while the archive holds wstep clips, so male dancers
    // play these as female clips.
    for (uint32_t i = 0; i < danceClips; ++i)
        lib->AddDanceMotion(("mstep" + std::to_string(i) + ".mot").c_str());
    ResetCurrentPackage();
}

CDancer* DancerFixture::NewDancer(uint8_t male, bool companion)
{
    return Own(new CDancer(male, NewModel(), companion ? NewModel() : nullptr));
}

CDanceSeq::SSegment* DancerFixture::Segment(const std::vector<Step>& steps)
{
    auto seg = std::make_unique<CDanceSeq::SSegment>();
    for (const Step& s : steps) {
        auto step = std::make_unique<CDanceSeq::SStep>();
        step->motionIndex = s.clip;
        step->value1 = s.start;
        step->value2 = s.end;
        step->duration = s.duration;
        step->flag = s.toEnd;
        for (int i = 0; i < 3; ++i)
            step->vectorA[i] = s.target[i];
        seg->steps.push_back(std::move(step));
    }
    segments.push_back(std::move(seg));
    // The fixture keeps the segment; growing the vector moves the owning pointers, so addresses
    // handed out earlier stay valid.
    return segments.back().get();
}

} // namespace dancer_test
