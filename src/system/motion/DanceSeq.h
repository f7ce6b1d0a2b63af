#pragma once
// A dance sequence: the choreography a dancer performs to a song, read from a `.dps` file as
// segments of motion steps named by motion file.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CMotionLib;

class CDanceSeq {
public:
    struct SStep {
        std::string motionName; // spaces around the name removed
        uint32_t motionIndex = 0; // 0 until resolved through the motion library
        uint32_t reserved = 0;
        uint32_t value1 = 0;
        uint32_t value2 = 0;
        float duration = 0.0f;
        float vectorA[3] = {0, 0, 0};
        uint32_t extra = 0;
        float vectorB[3] = {0, 0, 0};
        uint8_t flag = 0;
    };
    struct SSegment {
        std::string name; // stays empty
        uint32_t header1 = 0;
        uint32_t header2 = 0; // the segment length
        std::vector<std::unique_ptr<SStep>> steps;
    };

    CDanceSeq();
    ~CDanceSeq();
    CDanceSeq(const CDanceSeq&) = delete;
    CDanceSeq& operator=(const CDanceSeq&) = delete;

    void Clear();
    // Opens the path through the file interface (current package first, then the disk). A file
    // that does not open, or has an unknown tag, gives false with an empty sequence; a damaged
    // file raises the program exception and leaves the sequence empty.
    bool LoadFromFile(const char* path);
    // Reads a whole file image; false for an unknown tag.
    bool LoadFromMemory(const void* data, size_t size);

    uint32_t GetSegmentCount() const { return uint32_t(m_segments.size()); }
    const SSegment* GetSegment(uint32_t index) const;
    uint32_t GetSegmentLength(uint32_t index) const;
    float GetSegmentDuration(uint32_t index) const;
    uint32_t GetHeaderValue() const { return m_header; }

    // The package a step's motion comes from: `Datas\VZMotion.bin` for names beginning with
    // "w_" or "m_" (case-sensitive), else `Datas\motion.bin`.
    static const char* MotionPackage(const std::string& motionName);

    // Each step's motion index becomes its position in the motion library: dance clips from
    // the step's package (ResolveMotions), companion clips of pets and babies from theirs.
    // Always true; without a motion library the indices stay as they are.
    bool ResolveMotions();
    bool ResolvePetMotions();
    bool ResolveBabyMotions();

private:
    bool ResolveCompanionMotions(uint32_t (CMotionLib::*add)(const char*));

    uint32_t m_header = 0;
    std::vector<std::unique_ptr<SSegment>> m_segments;
};
