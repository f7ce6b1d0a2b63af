#pragma once
// The effect file (.eft) and the two list files of the effect package: where each field of an
// element record lies in the file, the reader of a whole file image into a template, and the
// scanner of the list files.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "system/effect/EftTypes.h"

// Layout of an .eft file.
inline constexpr uint32_t kEftIgnoredBlockOffset = 4;
inline constexpr uint32_t kEftIgnoredBlockSize = 32768;
inline constexpr uint32_t kEftElementsOffset = 32772;
inline constexpr uint32_t kEftHeaderOffset = kEftElementsOffset + kEftElementCount * kEftRecordSize; // 104,708
inline constexpr uint32_t kEftNameCountOffset = kEftHeaderOffset + sizeof(EftHeader);                // 105,372
inline constexpr uint32_t kEftNamesOffset = kEftNameCountOffset + 4;                                  // 105,376
inline constexpr uint32_t kEftNameSize = 260;
inline constexpr int32_t kEftPreviewVersion = 3;
inline constexpr int kEftMaxRingSegments = 1024;

// A run of 32-bit words of an element record that the file stores: `words` words at
// `fileOffset` in the record are the `words` words at `nativeOffset` in CEftEmitter. Run-time
// pointers (instance, vertex array, parent, child slots, list links) are not stored.
struct EftFieldRun {
    uint32_t fileOffset;
    uint32_t nativeOffset;
    uint32_t words;
};
const std::vector<EftFieldRun>& EftEmitterFieldRuns();

// What one file gives besides the template.
struct EftFileExtras {
    int32_t version = 0;
    int32_t textureNameCount = 0;
    bool hasNameCount = false;   // the file was long enough to hold the count
    plat::math::Vector3 previewPosition;
    plat::math::Vector3 previewRotation;   // degrees
    plat::math::Vector3 previewScale{1.0f, 1.0f, 1.0f};
};

// Reads a file image into `effect`. Fields the image is too short for keep their values (as the
// sequential reads of a short file would); counts and indices are then brought into range with
// a log entry naming `name`, so that every later use can index the tables directly:
// header counts 0..32, root/link entries naming an element outside 0..31 dropped, frame counts
// 0..16, current frames inside them, texture indices outside the table and mesh indices outside
// the mesh table become -1, ring segments at most 1024, child counts 0.
void ReadEftImage(const uint8_t* data, size_t size, const char* name, EftTemplate& effect, EftFileExtras& extras);

// What a file image gives besides the template (the version, the texture name count, the
// preview transform), with the same log entry for a file too short for its preview.
EftFileExtras ReadEftExtras(const uint8_t* data, size_t size, const char* name);

// Whether the image holds a non-zero byte where template fields are stored: one that does not
// reads into an all-zero template.
bool EftImageHoldsTemplate(const uint8_t* data, size_t size);

// The second field of every line of a list file that yields at least one field ("%s %s %s"
// scanning); a line with a single field gives an empty name (it still takes its table entry).
std::vector<std::string> ScanEftList(const std::string& text);
