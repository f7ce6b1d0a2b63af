/*
 * Parses a tagged binary image into segments of steps, then turns the steps' motion names into
 * motion library indices. Loading and resolving are separate: after a load the indices are 0 until
 * one of the Resolve methods runs. LoadFromFile only fetches the bytes and leaves the parsing to
 * LoadFromMemory, and both empty the sequence first. The sequence owns its segments and steps, so
 * pointers from GetSegment end with the next Clear or load.
 */
#include "system/motion/DanceSeq.h"

#include <cstring>

#include "system/files/BinReader.h"
#include "system/motion/MotionLib.h"
#include "system/files/Package.h"
#include "system/files/ReadDataFile.h"

namespace {
constexpr const char* kSource = "system\\DanceSeq";
constexpr size_t kTitleSize = 260;
constexpr size_t kNameSize = 260;
// Bytes of one step in each version, the smallest first.
constexpr size_t kStepSize[4] = {272, 292, 304, 305};

// Strips only the space character, so tabs stay; a name made up of spaces becomes empty.
std::string Trim(const std::string& s)
{
    size_t b = s.find_first_not_of(' ');
    if (b == std::string::npos)
        return std::string();
    size_t e = s.find_last_not_of(' ');
    return s.substr(b, e - b + 1);
}
} // namespace

CDanceSeq::CDanceSeq() = default;

CDanceSeq::~CDanceSeq()
{
    Clear();
}

void CDanceSeq::Clear()
{
    m_segments.clear();
}

bool CDanceSeq::LoadFromFile(const char* path)
{
    // Cleared before the read, so a file that can't be read doesn't leave the previous
    // choreography in place.
    Clear();
    std::vector<uint8_t> image;
    // A missing sequence is a failure the caller must see (the dancer would otherwise stand
    // still through the whole song with no sign of why).
    if (!ReadDataFile(path, image))
        return false;
    return LoadFromMemory(image.data(), image.size());
}

bool CDanceSeq::LoadFromMemory(const void* data, size_t size)
{
    Clear();
    CBinReader in(data, size, "dance sequence", kSource, "CDanceSeq::LoadFromFile");
    // The ninth byte stays zero and terminates the eight tag characters for strcmp.
    char tag[9] = {};
    if (size < 8)
        return false;
    in.Bytes(tag, 8, "tag");
    int version = -1;
    static const char* const kTags[4] = {"PAS00000", "PAS00001", "PAS00002", "PAS00003"};
    for (int v = 0; v < 4; ++v)
        if (std::strcmp(tag, kTags[v]) == 0)
            version = v;
    // The tag's position in kTags is the version, which decides below which fields each step has.
    if (version < 0)
        return false;
    try {
        if (version >= 1)
            m_header = in.U32("header value");
        in.Skip(kTitleSize, "title");
        // 12 bytes is the smallest segment: two header values and a step count, with no steps.
        uint32_t segments = in.Count(in.U32("segment count"), 12, "segment count");
        for (uint32_t i = 0; i < segments; ++i) {
            auto seg = std::make_unique<SSegment>();
            seg->header1 = in.U32("segment header");
            seg->header2 = in.U32("segment length");
            // The step size depends on the version: 260 name bytes and three 4-byte values make
            // 272, version 1 adds 20, version 2 adds 12 and version 3 adds 1. A new field needs a
            // matching change in kStepSize.
            uint32_t steps = in.Count(in.U32("step count"), kStepSize[version], "step count");
            seg->steps.reserve(steps);
            for (uint32_t s = 0; s < steps; ++s) {
                auto step = std::make_unique<SStep>();
                step->motionName = Trim(in.FixedString(kNameSize, "motion name"));
                step->value1 = in.U32("step value 1");
                step->value2 = in.U32("step value 2");
                step->duration = in.F32("step duration");
                if (version >= 1) {
                    in.Floats(step->vectorA, 3, "step vector A");
                    step->extra = in.U32("step value");
                    // The value is not kept, but it must be read so that the next field starts at
                    // the right byte.
                    in.U32("step value");
                }
                if (version >= 2)
                    in.Floats(step->vectorB, 3, "step vector B");
                if (version >= 3)
                    step->flag = in.U8("step flag");
                seg->steps.push_back(std::move(step));
            }
            m_segments.push_back(std::move(seg));
        }
    } catch (...) {
        // Segments completed before the error are removed, so the caller catching the exception
        // never sees half a sequence.
        Clear();
        throw;
    }
    return true;
}

const CDanceSeq::SSegment* CDanceSeq::GetSegment(uint32_t index) const
{
    return index < m_segments.size() ? m_segments[index].get() : nullptr;
}

// Returns the number stored in the file, which is not computed from the steps; GetSegmentDuration
// adds up the step durations instead. Both give 0 for an index past the end.
uint32_t CDanceSeq::GetSegmentLength(uint32_t index) const
{
    const SSegment* seg = GetSegment(index);
    return seg ? seg->header2 : 0;
}

float CDanceSeq::GetSegmentDuration(uint32_t index) const
{
    const SSegment* seg = GetSegment(index);
    float total = 0.0f;
    if (seg)
        for (const auto& step : seg->steps)
            total += step->duration;
    return total;
}

const char* CDanceSeq::MotionPackage(const std::string& motionName)
{
    // Comparing from position 0 is valid even for an empty or one-letter name, which simply
    // doesn't match.
    if (motionName.compare(0, 2, "w_") == 0 || motionName.compare(0, 2, "m_") == 0)
        return "Datas\\VZMotion.bin";
    return "Datas\\motion.bin";
}

bool CDanceSeq::ResolveMotions()
{
    CMotionLib* lib = CMotionLib::Get();
    if (!lib)
        return true;
    for (auto& segment : m_segments)
        for (auto& step : segment->steps) {
            // The library call takes only the name, so the step's package is made current first.
            // Nothing here restores the package that was current before.
            SetCurrentPackage(MotionPackage(step->motionName));
            step->motionIndex = lib->AddDanceMotion(step->motionName.c_str());
        }
    return true;
}

// Shared loop for pets and babies, with the library method passed as a member pointer. Unlike
// ResolveMotions it selects no package itself.
bool CDanceSeq::ResolveCompanionMotions(uint32_t (CMotionLib::*add)(const char*))
{
    CMotionLib* lib = CMotionLib::Get();
    if (!lib)
        return true;
    for (auto& segment : m_segments)
        for (auto& step : segment->steps)
            step->motionIndex = (lib->*add)(step->motionName.c_str());
    return true;
}

bool CDanceSeq::ResolvePetMotions()
{
    return ResolveCompanionMotions(&CMotionLib::AddPetMotion);
}

bool CDanceSeq::ResolveBabyMotions()
{
    return ResolveCompanionMotions(&CMotionLib::AddBabyMotion);
}
