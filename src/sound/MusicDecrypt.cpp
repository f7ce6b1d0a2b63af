// Deciphering of the music container (its own file: only the players of enciphered music
// pull in the cipher).
#include <cstring>
#include <string>

#include "platform/Settings.h"
#include "platform/audio/AudioDecoder.h"
#include "sound/MusicPlayer.h"
#include "system/files/DesCipher.h"
#include "system/base/QelException.h"

namespace {
constexpr size_t kMinContainer = 1514;
constexpr size_t kSkipped = 1 + 2 * 756;
constexpr size_t kHeadBlock = 512;
constexpr size_t kDesPart = 1024;

// The player's own key for short containers and the constant of the byte transform of long ones
// are part of the container format; they are settings so that they never sit in the program.
void ReadOwnKey(uint8_t key[8])
{
    uint64_t v = uint64_t(plat::GetSettings().GetInt("music.shortKey", 0));
    for (int i = 0; i < 8; ++i)
        key[i] = uint8_t(v >> (8 * i));
}
uint8_t ByteConstant() { return uint8_t(plat::GetSettings().GetInt("music.byteConstant", 0)); }
} // namespace

std::vector<uint8_t> CSysMusic::Decrypt(const char* playablePath, const uint8_t* key, const uint8_t* head)
{
    std::string path = playablePath ? playablePath : "";
    std::vector<uint8_t> file;
    bool ok = path.size() >= 4 && key && head;
    if (ok) {
        path.replace(path.size() - 4, 4, ".zqm");
        ok = plat::audio::ReadWholeFile(path, file) && file.size() >= kMinContainer;
    }
    if (!ok)
        ThrowQelException("sound\\MusicPlayer", __LINE__, "CSysMusic::Decrypt", "音乐文件错误");

    const size_t bodySize = file.size() - (kSkipped);
    const size_t plain = kHeadBlock + bodySize;
    std::vector<uint8_t> out;
    if (plain <= kDesPart) {
        out.assign((plain + 7) / 8 * 8, 0);
        std::memcpy(out.data(), head, kHeadBlock);
        std::memcpy(out.data() + kHeadBlock, file.data() + kSkipped, bodySize);
        uint8_t own[8];
        ReadOwnKey(own);
        DesCrypt(out.data(), out.data(), uint32_t(out.size()), own, 8, 1);
    } else {
        out.resize(plain);
        std::memcpy(out.data(), head, kHeadBlock);
        std::memcpy(out.data() + kHeadBlock, file.data() + kSkipped, bodySize);
        DesCrypt(out.data(), out.data(), uint32_t(kDesPart), key, 8, 1);
        const uint8_t c = ByteConstant();
        for (size_t i = kDesPart; i < out.size(); ++i)
            out[i] = uint8_t(c - out[i]);
    }
    m_nMemoryLength = uint32_t(out.size());
    return out;
}
