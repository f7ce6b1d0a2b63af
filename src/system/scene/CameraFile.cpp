/*
 * Decodes camera tracks and camera lists from memory into plain vectors, reading front to back
 * through one bounds-checked reader. The tag picks the version, which decides whether the
 * fixed-eye byte is present; the flags and key count then size the three key arrays, so the order
 * of reads is the format itself.
 */
#include "system/scene/CameraFile.h"

#include <cstring>

#include "system/files/BinReader.h"

namespace {
constexpr const char* kSource = "system\\Camera";

template <size_t N>
void ReadKeys(CBinReader& in, std::vector<std::array<float, N>>& keys, uint32_t count, size_t bytes,
              const char* field)
{
    in.Count(count, bytes, field);
    keys.resize(count);
    for (auto& k : keys) {
        in.Floats(k.data(), N, field);
        // Drops what a stored key holds beyond its N floats; the strides passed below, 16 and 12,
        // leave 0 bytes.
        in.Skip(bytes - N * 4, field);
    }
}
} // namespace

void CCameraFile::Parse(const void* data, size_t size)
{
    *this = CCameraFile();
    CBinReader in(data, size, "camera", kSource, "CCamera::CCamera");
    char tag[13] = {};
    in.Bytes(tag, 12, "tag");
    if (std::strcmp(tag, "CV0000000002") == 0)
        version = 2;
    else if (std::strcmp(tag, "CV0000000003") == 0)
        version = 3;
    else if (std::strcmp(tag, "CV0000000004") == 0)
        version = 4;
    else
        return;
    duration = in.U32("duration");
    if (version >= 3)
        fixedEye = in.U8("fixed eye") != 0;
    fixedTarget = in.U8("fixed target") != 0;
    // Version 2 has no fixed-eye byte, so it is never static and stores keyCount up keys.
    isStatic = version >= 3 && fixedEye && fixedTarget;
    keyCount = in.U32("key count");
    ReadKeys(in, eye, fixedEye ? 1 : keyCount, 16, "eye keys");
    ReadKeys(in, up, isStatic ? 1 : keyCount, 12, "up keys");
    ReadKeys(in, target, fixedTarget ? 1 : keyCount, 16, "target keys");
}

void CCameraListFile::Parse(const void* data, size_t size)
{
    specs.clear();
    CBinReader in(data, size, "camera list", kSource, "CCameraMgr::LoadCameraLists");
    // An entry takes at least its terminator, hence the minimum of 1 byte.
    uint32_t count = in.Count(in.U32("camera count"), 1, "camera count");
    specs.reserve(count);
    for (uint32_t i = 0; i < count; ++i)
        specs.push_back(in.CString("camera entry"));
}
