/*
 * Packs a list of texture names and a list of pictures with their frames into three tables and
 * writes them to a folder. The picture table refers to the frame table by byte offset, so both
 * must be built from the same list in the same order.
 */
#include "support/files/UIPicWriter.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace testsupport {

namespace {
void Put32(std::vector<uint8_t>& out, uint32_t v) {
    // Low byte first: 0x01020304 is stored as 04 03 02 01. Negative coordinates arrive here as
    // their two's complement.
    for (int i = 0; i < 4; ++i)
        out.push_back(uint8_t(v >> (8 * i)));
}
void PutName(std::vector<uint8_t>& out, const std::string& name) {
    std::vector<uint8_t> field(260, 0);
    // A name of 260 bytes or more is cut and fills the field, leaving no terminator.
    std::copy_n(name.begin(), std::min<size_t>(name.size(), 260), field.begin());
    out.insert(out.end(), field.begin(), field.end());
}
bool Write(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    return bool(file);
}
} // namespace

std::vector<uint8_t> UIPidBytes(const std::vector<std::string>& textures) {
    std::vector<uint8_t> out;
    for (const std::string& t : textures)
        PutName(out, t);
    return out;
}

std::vector<uint8_t> UIAniBytes(const std::vector<UIPicEntry>& pictures) {
    std::vector<uint8_t> out;
    uint32_t offset = 0;
    for (const UIPicEntry& p : pictures) {
        PutName(out, p.name);
        Put32(out, offset);
        Put32(out, uint32_t(p.frames.size()));
        // Offsets count bytes, at 21 per frame. Pictures with 2, 3 and 1 frames start at 0, 42 and
        // 105. A picture without frames gets the same offset as the next one.
        offset += uint32_t(p.frames.size()) * 21;
    }
    return out;
}

std::vector<uint8_t> UIAnnBytes(const std::vector<UIPicEntry>& pictures) {
    std::vector<uint8_t> out;
    for (const UIPicEntry& p : pictures)
        for (const UIPicFrame& f : p.frames) {
            // Five 32-bit words and one flag byte make the 21 bytes that UIAniBytes counts on;
            // adding a field here means changing that number too.
            Put32(out, f.texture);
            Put32(out, uint32_t(f.left));
            Put32(out, uint32_t(f.top));
            Put32(out, uint32_t(f.right));
            Put32(out, uint32_t(f.bottom));
            out.push_back(f.rectFlag);
        }
    return out;
}

bool WriteUIPicFolder(const std::string& folder, const std::vector<std::string>& textures,
                      const std::vector<UIPicEntry>& pictures) {
    std::error_code ec;
    // The error code is not examined here; if the folder cannot be made, opening the first file
    // fails and the result is false.
    std::filesystem::create_directories(folder, ec);
    const std::filesystem::path dir(folder);
    // Stops at the first file that fails, leaving those written before it in place.
    return Write(dir / "pid.dat", UIPidBytes(textures)) && Write(dir / "ani.dat", UIAniBytes(pictures)) &&
           Write(dir / "ann.dat", UIAnnBytes(pictures));
}

} // namespace testsupport
