/*
 * Enciphers a plain image, then splits it: 512 bytes go out through head, the rest into the
 * returned file.
 */
#include "support/files/MusicContainer.h"

#include <algorithm>
#include <cstring>

#include "system/files/DesCipher.h"

namespace fixture {

std::vector<uint8_t> MusicContainer(size_t size, const std::vector<uint8_t>& plain, const uint8_t* key, uint8_t c,
                                    std::vector<uint8_t>& head)
{
    // At least 512 bytes, zero filled, so a short image still yields a full head.
    std::vector<uint8_t> enc(std::max<size_t>(plain.size(), 512));
    std::copy(plain.begin(), plain.end(), enc.begin());
    const size_t desPart = std::min<size_t>(plain.size(), 1024);
    DesCrypt(enc.data(), enc.data(), uint32_t(desPart), key, 8, 0);
    // The subtraction wraps at 256 and undoes itself: with c 5, 10 becomes 251, and 5 - 251 gives
    // 10 again.
    for (size_t i = 1024; i < plain.size(); ++i)
        enc[i] = uint8_t(c - plain[i]);
    head.assign(enc.begin(), enc.begin() + 512);
    std::vector<uint8_t> file(size, 0xEE);
    const size_t body = std::min(size > 1513 ? size - 1513 : 0, enc.size() - 512);
    std::memcpy(file.data() + 1513, enc.data() + 512, body);
    return file;
}

} // namespace fixture
