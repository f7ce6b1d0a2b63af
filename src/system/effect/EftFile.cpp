/*
 * Turns the bytes of an effect file into an EftTemplate and splits the text of a list file into
 * names. ReadEftImage copies the element records run by run, then the header, then reads the
 * extras, and only afterwards brings counts and indices into range. The low-level readers stop
 * silently at the end of the image and leave the destination as it was, so a short file is not an
 * error in itself. Values that are corrected are logged through Warn with the file's name. Nothing
 * is kept between calls except the table of field runs.
 */
#include "system/effect/EftFile.h"

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstring>
#include <string>

#include "system/effect/EffectLog.h"
#include "system/effect/EffectMgr.h"
#include "system/base/LogMgr.h"

namespace {
// The stored fields form four runs between the run-time pointers; each run is contiguous in
// CEftEmitter as well (checked below).
constexpr EftFieldRun kRuns[] = {
    {4, offsetof(CEftEmitter, flags), 10},                   // flags .. meshLoop
    {48, offsetof(CEftEmitter, spawnCount), 51},             // spawnCount .. inheritRotation
    {256, offsetof(CEftEmitter, turnByParentRotation), 91},  // turnByParentRotation .. reserved612
    {684, offsetof(CEftEmitter, curves), 389},               // curves .. reserved2236
};
// These checks tie the last field of each run to the run's word count, so a field added to,
// removed from or resized in CEftEmitter stops the build instead of shifting the fields read after
// it.
static_assert(offsetof(CEftEmitter, meshLoop) + 4 == offsetof(CEftEmitter, flags) + 10 * 4);
static_assert(offsetof(CEftEmitter, inheritRotation) + 12 == offsetof(CEftEmitter, spawnCount) + 51 * 4);
static_assert(offsetof(CEftEmitter, reserved612) + 8 == offsetof(CEftEmitter, turnByParentRotation) + 91 * 4);
static_assert(offsetof(CEftEmitter, reserved2236) + 4 == offsetof(CEftEmitter, curves) + 389 * 4);
// The same check on the file side: the runs end at 44, 252, 620 and 2240, which leaves gaps of 4,
// 4 and 64 bytes before the next run that are not copied.
static_assert(44 == 4 + 10 * 4 && 252 == 48 + 51 * 4 && 620 == 256 + 91 * 4 && 2240 == 684 + 389 * 4);

uint32_t LoadLe32(const uint8_t* p)
{
    // Building the value byte by byte works at any alignment and on any host byte order.
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

// Copies the whole words of [offset, offset + 4 * words) that the image holds.
void CopyWords(const uint8_t* data, size_t size, size_t offset, void* out, uint32_t words)
{
    auto* dst = static_cast<uint8_t*>(out);
    for (uint32_t w = 0; w < words; ++w) {
        const size_t at = offset + size_t(w) * 4;
        // A word cut off by the end of the image is dropped whole: with size 10 and offset 4, the
        // word at 4 is copied, the one at 8 would need 12 bytes, and the rest of the destination
        // keeps its values.
        if (at + 4 > size)
            return;
        const uint32_t value = LoadLe32(data + at);
        std::memcpy(dst + size_t(w) * 4, &value, 4);
    }
}

bool ReadInt(const uint8_t* data, size_t size, size_t offset, int32_t& out)
{
    // On failure out is left alone, so the caller's default stands.
    if (offset + 4 > size)
        return false;
    out = static_cast<int32_t>(LoadLe32(data + offset));
    return true;
}

void Warn(const char* name, const std::string& what)
{
    EffectLog(LOG_WARNING, __LINE__, "CEffectMgr::LoadEft", std::string(name ? name : "") + ": " + what);
}

// Keeps the entries whose element indices lie in 0..31, in order; returns the new count.
int32_t KeepValidEntries(int32_t count, int32_t* a, int32_t* b, const int32_t* check2)
{
    // Compacts both arrays in place. kept never passes k, so no unread entry is overwritten. With
    // a = {3, 40, 5} and b = {0, 10, 20}, entry 40 is dropped, leaving {3, 5} and {0, 20} and
    // returning 2.
    int32_t kept = 0;
    for (int32_t k = 0; k < count; ++k) {
        const bool ok = a[k] >= 0 && a[k] < kEftElementCount &&
                        (!check2 || (check2[k] >= 0 && check2[k] < kEftElementCount));
        if (!ok)
            continue;
        a[kept] = a[k];
        b[kept] = b[k];
        ++kept;
    }
    return kept;
}

void BoundHeader(EftHeader& h, const char* name)
{
    // The counts must be bounded before the lists are walked, because they serve as the array
    // limits in the loops below.
    if (h.rootCount < 0 || h.rootCount > kEftElementCount) {
        Warn(name, "root count " + std::to_string(h.rootCount) + " out of 0..32");
        h.rootCount = std::clamp(h.rootCount, 0, kEftElementCount);
    }
    if (h.linkCount < 0 || h.linkCount > kEftElementCount) {
        Warn(name, "link count " + std::to_string(h.linkCount) + " out of 0..32");
        h.linkCount = std::clamp(h.linkCount, 0, kEftElementCount);
    }
    // Delays travel with their root element but are not indices, so no second check is passed.
    const int32_t roots = KeepValidEntries(h.rootCount, h.rootElement, h.rootDelay, nullptr);
    if (roots != h.rootCount)
        Warn(name, std::to_string(h.rootCount - roots) + " roots name no element");
    h.rootCount = roots;
    // Parent and child lists move together: the child list is the second array.
    int32_t kept = 0;
    // A link is kept only if both of its ends name an element; one bad end drops the pair.
    for (int32_t k = 0; k < h.linkCount; ++k) {
        const int32_t p = h.linkParent[k], c = h.linkChild[k];
        if (p < 0 || p >= kEftElementCount || c < 0 || c >= kEftElementCount)
            continue;
        h.linkParent[kept] = p;
        h.linkChild[kept] = c;
        ++kept;
    }
    if (kept != h.linkCount)
        Warn(name, std::to_string(h.linkCount - kept) + " links name no element");
    h.linkCount = kept;
}

void BoundElement(CEftEmitter& e, int index, const char* name)
{
    const std::string where = "element " + std::to_string(index) + ": ";
    // Cleared together with the child slots at the end, so that the count never promises slots
    // that hold null.
    e.childCount = 0;
    if (e.frameCount < 0 || e.frameCount > kEftMaxFrames) {
        Warn(name, where + "frame count " + std::to_string(e.frameCount) + " out of 0..16");
        e.frameCount = std::clamp(e.frameCount, 0, kEftMaxFrames);
    }
    // Depends on the frame count corrected just above. Without frames the only accepted current
    // frame is 0; with 4 frames a stored 7 becomes 3.
    const int32_t lastFrame = std::max(e.frameCount - 1, 0);
    if (e.currentFrame < 0 || e.currentFrame > lastFrame) {
        Warn(name, where + "current frame " + std::to_string(e.currentFrame) + " out of range");
        e.currentFrame = std::clamp(e.currentFrame, 0, lastFrame);
    }
    // Only entries below frameCount are checked; later ones keep what the file held.
    for (int f = 0; f < e.frameCount; ++f) {
        int32_t& t = e.frameTexture[f];
        if (t < 0 || t >= CEffectMgr::kTextureCount) {
            Warn(name, where + "texture index " + std::to_string(t) + " outside the texture table");
            t = -1;
        }
    }
    // Elements without EFT_MESH keep their mesh index unchecked, so the flag must be tested before
    // the index is used.
    if ((e.flags & EFT_MESH) && (e.meshIndex < 0 || e.meshIndex >= CEffectMgr::kMeshCount)) {
        Warn(name, where + "mesh index " + std::to_string(e.meshIndex) + " outside the mesh table");
        e.meshIndex = -1;
    }
    // Only the upper end is cut here. Counts below 3 pass through, and EftRingSegmentCount raises
    // them.
    if (e.ringSegments > kEftMaxRingSegments) {
        Warn(name, where + "ring of " + std::to_string(e.ringSegments) + " segments cut to 1024");
        e.ringSegments = kEftMaxRingSegments;
    }
    for (int c = 0; c < kEftMaxChildren; ++c)
        e.children[c] = nullptr;
}
} // namespace

const std::vector<EftFieldRun>& EftEmitterFieldRuns()
{
    // Built on the first call and kept, so the returned reference stays valid.
    static const std::vector<EftFieldRun> runs(std::begin(kRuns), std::end(kRuns));
    return runs;
}

EftFileExtras ReadEftExtras(const uint8_t* data, size_t size, const char* name)
{
    EftFileExtras extras;
    // An image too short for this word leaves the version at 0, which also skips the preview
    // below.
    ReadInt(data, size, 0, extras.version);
    extras.hasNameCount = ReadInt(data, size, kEftNameCountOffset, extras.textureNameCount);
    if (extras.version >= kEftPreviewVersion) {
        // A negative count is taken as no names. The 64-bit sum matters because a large count
        // times 260 would overflow 32 bits. Two names put the preview at 105,376 + 520 = 105,896.
        const int64_t names = std::max<int32_t>(extras.textureNameCount, 0);
        const uint64_t at = uint64_t(kEftNamesOffset) + uint64_t(names) * kEftNameSize;
        // 36 bytes are the nine floats. Checking them all first matters because CopyWords could
        // stop early and leave part of v unset.
        if (at + 36 <= size) {
            float v[9];
            CopyWords(data, size, size_t(at), v, 9);
            extras.previewPosition = {v[0], v[1], v[2]};
            extras.previewRotation = {v[3], v[4], v[5]};
            extras.previewScale = {v[6], v[7], v[8]};
        } else {
            Warn(name, "file ends before its preview transform");
        }
    }
    return extras;
}

bool EftImageHoldsTemplate(const uint8_t* data, size_t size)
{
    // Stops before the name count and starts after the version and the ignored block, so nonzero
    // bytes there don't count. An image that ends before the elements gives false.
    const size_t end = std::min<size_t>(size, kEftNameCountOffset);
    for (size_t at = kEftElementsOffset; at < end; ++at)
        if (data[at] != 0)
            return true;
    return false;
}

void ReadEftImage(const uint8_t* data, size_t size, const char* name, EftTemplate& effect, EftFileExtras& extras)
{
    // The caller must pass an effect whose fields already hold sensible values, since a short
    // image leaves some of them untouched.
    for (int i = 0; i < kEftElementCount; ++i) {
        const size_t record = kEftElementsOffset + size_t(i) * kEftRecordSize;
        auto* native = reinterpret_cast<uint8_t*>(&effect.elements[i]);
        for (const EftFieldRun& run : kRuns)
            CopyWords(data, size, record + run.fileOffset, native + run.nativeOffset, run.words);
    }
    CopyWords(data, size, kEftHeaderOffset, &effect.header, sizeof(EftHeader) / 4);
    extras = ReadEftExtras(data, size, name);

    // Must follow the copies: it corrects the values they brought in, including any the template
    // held before.
    BoundHeader(effect.header, name);
    for (int i = 0; i < kEftElementCount; ++i)
        BoundElement(effect.elements[i], i, name);
}

std::vector<std::string> ScanEftList(const std::string& text)
{
    std::vector<std::string> names;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string::npos)
            end = text.size();
        // Fields are runs of characters other than white space, as "%s" reads them.
        std::vector<std::string> fields;
        size_t i = pos;
        while (i < end && fields.size() < 3) {
            // isspace needs the unsigned char cast, as a negative char is undefined for it. A
            // carriage return counts as white space, so it doesn't stick to a name.
            while (i < end && std::isspace(static_cast<unsigned char>(text[i])))
                ++i;
            const size_t start = i;
            while (i < end && !std::isspace(static_cast<unsigned char>(text[i])))
                ++i;
            if (i > start)
                fields.emplace_back(text, start, i - start);
        }
        // A blank line adds nothing, while a single field adds an empty name to keep later
        // positions in step: "0 a x", a blank line and "1" give {"a", ""}.
        if (!fields.empty())
            names.push_back(fields.size() >= 2 ? fields[1] : std::string());
        // On a last line without a newline this passes the end of the text and stops the loop.
        pos = end + 1;
    }
    return names;
}
