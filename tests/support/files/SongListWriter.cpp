/*
 * Builds song records by writing values at fixed byte offsets, and serialises song lists and
 * server configurations with a CFileByteWriter. A configuration is first laid out in plain form
 * and padded to whole cipher blocks, then enciphered behind a short clear header. The fields have
 * no names or offsets in the output, so their order must not change.
 */
#include "support/files/SongListWriter.h"

#include <cstring>

#include "note/chart/ByteWriter.h"
#include "system/files/DesCipher.h"

namespace testsupport {

SSongRecord MakeSongRecord(const char* fileName, int32_t id, int32_t catalogue, float tempo, const char* title, const char* dance)
{
    SSongRecord r;
    // strncpy fills the 31 bytes with text or zeros but leaves byte 31 alone, so the terminator of
    // a full-length name comes from the record's initial content. The dance and title fields work
    // the same way with 163.
    std::strncpy(reinterpret_cast<char*>(r.bytes), fileName, 31);
    std::strncpy(reinterpret_cast<char*>(r.bytes + 32), dance, 163);
    std::memcpy(r.bytes + 452, &catalogue, 4);
    std::memcpy(r.bytes + 456, &id, 4);
    std::memcpy(r.bytes + 472, &tempo, 4);
    std::strncpy(reinterpret_cast<char*>(r.bytes + 564), title, 163);
    return r;
}

std::vector<uint8_t> SongListFile(const std::vector<SSongRecord>& records, int declaredCount)
{
    CFileByteWriter out;
    // A negative count means the real one. Any other value lets the header disagree with the data:
    // 3 records declared as 5 still give only 3 * 756 bytes after the count.
    out.U16(static_cast<uint16_t>(declaredCount < 0 ? records.size() : static_cast<size_t>(declaredCount)));
    for (const SSongRecord& r : records)
        out.Bytes(r.bytes, sizeof(r.bytes));
    return out.Take();
}

SServerSongEntry Entry(int32_t id, bool hidden, uint8_t a, uint8_t b, uint8_t c, uint8_t d)
{
    SServerSongEntry e{};
    e.id = id;
    e.flagA = a;
    e.flagB = b;
    e.flagC = c;
    e.hidden = hidden ? 1 : 0;
    e.flagD = d;
    return e;
}

std::vector<uint8_t> ServerConfigPlain(const SServerConfigSpec& spec)
{
    CFileByteWriter out;
    // 16 characters and a terminator; the default tag uses all 16, and a longer one is cut.
    char tag[17] = {};
    std::strncpy(tag, spec.tag.c_str(), 16);
    out.Bytes(tag, 17);
    out.U32(static_cast<uint32_t>(spec.value));
    for (const auto& list : spec.idLists) {
        out.U32(static_cast<uint32_t>(list.size()));
        for (int32_t v : list)
            out.U32(static_cast<uint32_t>(v));
    }
    // The switches go out without a count, unlike the lists around them.
    for (uint16_t s : spec.switches)
        out.U16(s);
    for (const auto& list : spec.entries) {
        out.U32(static_cast<uint32_t>(list.size()));
        // Entries are copied straight from memory, so the layout of SServerSongEntry is also the
        // file layout.
        for (const SServerSongEntry& e : list)
            out.Bytes(&e, sizeof(e));
    }
    out.U32(static_cast<uint32_t>(spec.pairs.size()));
    for (const auto& [a, b] : spec.pairs) {
        out.U32(static_cast<uint32_t>(a));
        out.U32(static_cast<uint32_t>(b));
    }
    // The outer remainder avoids a whole extra block when the size already fits. A default spec
    // takes 125 bytes and gets 3 zeros, which makes 128.
    out.Zeros((8 - out.Size() % 8) % 8);
    return out.Take();
}

std::vector<uint8_t> ServerConfigFile(const SServerConfigSpec& spec, const char* key8)
{
    std::vector<uint8_t> plain = ServerConfigPlain(spec);
    std::vector<uint8_t> file(4 + plain.size(), 0);
    file[0] = 'S';
    file[1] = 'C';
    // The 4 header bytes, "SC" and two zeros, stay outside the cipher. A default spec gives a file
    // of 132 bytes.
    DesCrypt(file.data() + 4, plain.data(), static_cast<uint32_t>(plain.size()), key8, 8, 0);
    return file;
}

} // namespace testsupport
