/*
 * Turns a container file into its plain body in stages, each of which needs the one before: the
 * size and key block fields, then the protected block, then the body. Both checksums cover the
 * bytes as they arrive, so each is taken before its deciphering step.
 */
#include "note/chart/ChartContainer.h"

#include <cctype>

#include "system/base/Crc32.h"
#include "system/files/Descramble.h"

bool SChartHeader::TagOk() const
{
    // NUL-terminated text in 4 bytes: "gn" and its terminator, any case.
    return std::tolower(bytes[4]) == 'g' && std::tolower(bytes[5]) == 'n' && bytes[6] == 0;
}

EChartError DecodeChartContainer(const uint8_t* file, size_t size, SChartKeyBlock& key, bool teaching,
                                 std::vector<uint8_t>& body)
{
    // Summed in 64 bits so that a large length cannot wrap. For a container length of 1000, a
    // normal file has 1672 bytes and a teaching file 1000; both leave a body of 916.
    const uint64_t expected = static_cast<uint64_t>(key.ContainerLength()) + (teaching ? 0 : chart::kContainerExtra);
    const size_t start = teaching ? chart::kKeyBlockSize : chart::kFileHeaderSize;
    if (!file || size != expected || !key.MagicOk() || key.Version() != 1 || size < start)
        return CHART_BAD_CONTAINER;
    body.assign(file + start, file + size);
    if (Crc32(key.bytes + 32, 32) != key.BlockCheck())
        return CHART_BAD_BLOCK_CHECK;
    // The body's key and checksum lie at offsets 36 and 40, inside this block, so neither can be
    // read earlier. Running this twice on one block would spoil them.
    DescrambleBytes(key.BlockKey(), key.bytes + 32, key.bytes + chart::kKeyBlockSize);
    if (Crc32(body.data(), body.size()) != key.BodyCheck())
        return CHART_BAD_BODY_CHECK;
    DescrambleBytes(key.BodyKey(), body.data(), body.data() + body.size());
    return CHART_OK;
}

EChartError DecodeChartBodyWithPlainKey(const uint8_t* file, size_t size, const SChartKeyBlock& key,
                                        std::vector<uint8_t>& body)
{
    const uint64_t expected = static_cast<uint64_t>(key.ContainerLength()) + chart::kContainerExtra;
    if (!file || size != expected || !key.MagicOk() || key.Version() != 1 || size < chart::kFileHeaderSize)
        return CHART_BAD_CONTAINER;
    body.assign(file + chart::kFileHeaderSize, file + size);
    // On failure here `body` still holds the enciphered bytes, so callers must go by the returned
    // code.
    if (Crc32(body.data(), body.size()) != key.BodyCheck())
        return CHART_BAD_BODY_CHECK;
    DescrambleBytes(key.BodyKey(), body.data(), body.data() + body.size());
    return CHART_OK;
}

const char* ChartErrorText(EChartError error)
{
    switch (error) {
    case CHART_BAD_CONTAINER: return "Note文件破损[0]!";
    case CHART_BAD_BLOCK_CHECK: return "Note文件破损[1]!";
    case CHART_BAD_BODY_CHECK: return "Note文件破损[2]!";
    case CHART_BAD_TAG: return "音乐文件读取错误!";
    default: return "";
    }
}
