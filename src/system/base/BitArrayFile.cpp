// The walk-mask reader of CBitArray.
#include <cstdio>
#include <cstring>

#include "system/base/BitArray.h"
#include "system/base/LogMgr.h"
#include "system/files/DataFile.h"

namespace {

void LogRefused(const char* path, const char* why)
{
    // Longer text is cut to 319 characters; without a log manager the refusal goes unreported.
    char text[320];
    std::snprintf(text, sizeof text, "%s: %s", path ? path : "", why);
    if (CLogMgr* log = CLogMgr::Get())
        log->Write(LOG_ERROR, "system\\BitArray", 0, "CBitArray::LoadFromFile", text);
}

} // namespace

// Members are assigned only after the last check and read, which is how a refused file leaves the
// old mask in place.
bool CBitArray::LoadFromFile(const char* path)
{
    CDataFile file;
    if (!path || !file.Open(path))
        return false;
    uint32_t head[3] = {};
    const uint32_t size = file.GetSize();
    // The size test comes first because the later size - sizeof head is unsigned and would wrap
    // for a shorter file.
    if (size < sizeof head || file.Read(head, sizeof head) != sizeof head) {
        LogRefused(path, "header cut short");
        return false;
    }
    const uint32_t bits = head[0];
    const uint32_t words = head[1];
    // Counts come from the file: the words must be in it and must hold the bits.
    if (words > (size - sizeof head) / 4) {
        LogRefused(path, "word count exceeds the file");
        return false;
    }
    // Computed in 64 bits because words * 32 can pass the 32-bit range; zero words still count as
    // the inline 32 bits.
    const uint64_t capacity = uint64_t(words > 1 ? words : 1) * 32u;
    if (bits > capacity) {
        LogRefused(path, "bit count exceeds the words");
        return false;
    }
    if (words > 1) {
        auto* array = new uint32_t[words];
        if (file.Read(array, words * 4) != words * 4) {
            delete[] array;
            LogRefused(path, "words cut short");
            return false;
        }
        // The old block is freed only now that the new one is filled; inline storage was never
        // allocated.
        if (m_words != &m_inline)
            delete[] m_words;
        m_words = array;
        m_inline = head[2];
    } else {
        // With no stored words the header's third value becomes the mask; with one, the stored
        // word replaces it.
        uint32_t word = head[2];
        if (words == 1 && file.Read(&word, 4) != 4) {
            LogRefused(path, "words cut short");
            return false;
        }
        if (m_words != &m_inline)
            delete[] m_words;
        m_inline = word;
        m_words = &m_inline;
    }
    // A mask without stored words still has its inline word.
    m_wordCount = words > 1 ? words : 1;
    m_bitCount = bits;
    return true;
}
