/*
 * Turns an in-memory effect into its file image and places images and list texts in an archive.
 * Image sizes a zeroed buffer once and then stores each part at its fixed offset, so whatever is
 * not stored reads as 0. AddLists builds numbered lines and passes them through ListText.
 */
#include "support/files/EftWriter.h"

#include <algorithm>
#include <cstring>

#include "support/files/ArchiveWriter.h"
#include "system/effect/EftFile.h"

namespace {
void StoreLe32(std::vector<uint8_t>& out, size_t at, uint32_t v)
{
    out[at] = uint8_t(v);
    out[at + 1] = uint8_t(v >> 8);
    out[at + 2] = uint8_t(v >> 16);
    out[at + 3] = uint8_t(v >> 24);
}

// Copies each word through memcpy, so src needs no alignment and may be any struct made of 4-byte
// fields.
void StoreWords(std::vector<uint8_t>& out, size_t at, const void* src, size_t words)
{
    for (size_t w = 0; w < words; ++w) {
        uint32_t v;
        std::memcpy(&v, static_cast<const uint8_t*>(src) + w * 4, 4);
        StoreLe32(out, at + w * 4, v);
    }
}
} // namespace

std::vector<uint8_t> EftWriter::Image(const EftTemplate& effect, const EftFileSpec& spec)
{
    const size_t names = spec.textureNames.size();
    // The 36 bytes are the nine preview floats. Two names with a preview end 2 * 260 + 36 = 556
    // bytes after kEftNamesOffset.
    const size_t size = kEftNamesOffset + names * kEftNameSize + (spec.version >= kEftPreviewVersion ? 36 : 0);
    std::vector<uint8_t> out(size, 0);
    StoreLe32(out, 0, uint32_t(spec.version));
    for (int i = 0; i < kEftElementCount; ++i) {
        const size_t record = kEftElementsOffset + size_t(i) * kEftRecordSize;
        const auto* native = reinterpret_cast<const uint8_t*>(&effect.elements[i]);
        // The native and file layouts of an element differ, so only the listed runs are copied,
        // each from its native offset to its file offset.
        for (const EftFieldRun& run : EftEmitterFieldRuns())
            StoreWords(out, record + run.fileOffset, native + run.nativeOffset, run.words);
    }
    StoreWords(out, kEftHeaderOffset, &effect.header, sizeof(EftHeader) / 4);
    StoreLe32(out, kEftNameCountOffset, uint32_t(names));
    for (size_t i = 0; i < names; ++i) {
        const std::string& n = spec.textureNames[i];
        // Copies at most kEftNameSize - 1 bytes, so the zeroed buffer always leaves a terminator
        // after a long name.
        std::memcpy(&out[kEftNamesOffset + i * kEftNameSize], n.data(), std::min<size_t>(n.size(), kEftNameSize - 1));
    }
    if (spec.version >= kEftPreviewVersion) {
        const float v[9] = {spec.previewPosition.x, spec.previewPosition.y, spec.previewPosition.z,
                            spec.previewRotation.x, spec.previewRotation.y, spec.previewRotation.z,
                            spec.previewScale.x,    spec.previewScale.y,    spec.previewScale.z};
        StoreWords(out, kEftNamesOffset + names * kEftNameSize, v, 9);
    }
    return out;
}

void EftWriter::Add(ArchiveWriter& archive, const std::string& file, const std::vector<uint8_t>& image)
{
    archive.Add("Datas\\3DEft\\" + file, image);
}

std::string EftWriter::ListText(const std::vector<std::string>& lines)
{
    std::string text;
    // The last line gets its line end too, and an empty list gives an empty text.
    for (const std::string& line : lines)
        text += line + "\r\n";
    return text;
}

void EftWriter::AddLists(ArchiveWriter& archive, const std::vector<std::string>& meshes,
                         const std::vector<std::string>& textures)
{
    std::vector<std::string> lines;
    for (size_t i = 0; i < meshes.size(); ++i)
        lines.push_back(std::to_string(i) + " " + meshes[i] + " 0");
    archive.Add("Datas\\3DEft\\xmesh\\list.txt", ListText(lines));
    lines.clear();
    for (size_t i = 0; i < textures.size(); ++i)
        lines.push_back(std::to_string(i) + " " + textures[i] + " 0");
    archive.Add("Datas\\3DEft\\generic\\list.txt", ListText(lines));
}
