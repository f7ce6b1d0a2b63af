#pragma once
// The 756-byte local song record of a play mode's Songlist.dat, the 12-byte server entry of
// the song configuration, and the match song record. Texts are read within their fields.
#include <cstdint>
#include <cstring>
#include <string>

struct SSongRecord {
    static constexpr size_t kSize = 756;
    uint8_t bytes[kSize] = {};

    std::string FileName() const { return Text(0, 32); }
    std::string DanceFile() const { return Text(32, 164); }
    std::string Title() const { return Text(564, 164); }
    uint8_t& FlagA() { return bytes[196]; }
    uint8_t& FlagB() { return bytes[197]; }
    uint8_t& FlagC() { return bytes[198]; }
    uint8_t& FlagD() { return bytes[451]; }
    uint8_t Flag(int i) const { return bytes[i == 3 ? 451 : 196 + i]; }
    int32_t Catalogue() const { return I32(452); }
    int32_t Id() const { return I32(456); }
    void SetId(int32_t id) { std::memcpy(bytes + 456, &id, 4); }
    float Tempo() const
    {
        float f;
        std::memcpy(&f, bytes + 472, 4);
        return f;
    }
    // Levels 0..2; other levels give 0.
    uint16_t LevelRating(int level) const
    {
        if (level < 0 || level > 2)
            return 0;
        uint16_t v;
        std::memcpy(&v, bytes + 476 + 2 * level, 2);
        return v;
    }
    uint32_t PlayTime(int level) const { return level < 0 || level > 2 ? 0 : static_cast<uint32_t>(I32(728 + 4 * level)); }
    // Measure count of each chart level (u32 at 740, one per level); what a PK round's beat length
    // is computed from when the round's chart is not loaded.
    uint32_t MeasureCount(int level) const { return level < 0 || level > 2 ? 0 : static_cast<uint32_t>(I32(740 + 4 * level)); }

private:
    int32_t I32(size_t at) const
    {
        int32_t v;
        std::memcpy(&v, bytes + at, 4);
        return v;
    }
    std::string Text(size_t at, size_t max) const
    {
        const char* p = reinterpret_cast<const char*>(bytes + at);
        return std::string(p, strnlen(p, max));
    }
};
static_assert(sizeof(SSongRecord) == 756);

#pragma pack(push, 1)
struct SServerSongEntry {
    int32_t id;
    uint8_t flagA, flagB, flagC, hidden, flagD;
    uint8_t reserved[3];
};
#pragma pack(pop)
static_assert(sizeof(SServerSongEntry) == 12);

// Match song record: a whole 1,664-byte row of the typed song table (music.dom) with its row
// index in front. The song lists read the id, the tempo and the three category marks; the second
// play style the play bars.
struct SMatchSongRecord {
    static constexpr size_t kSize = 1664;
    uint8_t bytes[kSize] = {};

    int32_t Id() const { return Get<int32_t>(4); }
    void SetId(int32_t id) { std::memcpy(bytes + 4, &id, 4); }
    float Tempo() const { return Get<float>(1216); }
    void SetTempo(float t) { std::memcpy(bytes + 1216, &t, 4); }
    // The second play style's music file name (a zero-ended text of up to 400 bytes at 808; the
    // file is "VZMusic\" + name + ".ogg") and first-beat offset in bars (float at 1212, between
    // the first play bar and the tempo).
    std::string MusicFileName() const { return Text(808); }
    // The song's name: the row's first text (400 bytes at 8, after the id), shown by the second
    // play style's song screen.
    std::string SongName() const { return Text(8); }
    void SetSongName(const char* name) { std::strncpy(reinterpret_cast<char*>(bytes + 8), name, 399); }
    float FirstBeatOffset() const { return Get<float>(1212); }
    void SetFirstBeatOffset(float bars) { std::memcpy(bytes + 1212, &bars, 4); }
    // First and last play bar of the song: the second play style draws its long steps from the
    // span between them.
    int32_t FirstPlayBar() const { return Get<int32_t>(1208); }
    int32_t LastPlayBar() const { return Get<int32_t>(1644); }
    void SetPlayBars(int32_t first, int32_t last)
    {
        std::memcpy(bytes + 1208, &first, 4);
        std::memcpy(bytes + 1644, &last, 4);
    }
    // Category flags A, B, C (the new, hot and recommended marks).
    uint8_t& Flag(int i) { return bytes[i == 0 ? 1636 : i == 1 ? 1648 : 1652]; }
    uint8_t Flag(int i) const { return bytes[i == 0 ? 1636 : i == 1 ? 1648 : 1652]; }

private:
    template <class T>
    T Get(size_t at) const
    {
        T v;
        std::memcpy(&v, bytes + at, sizeof(T));
        return v;
    }
    // A zero-ended text field of 400 bytes (cut at 400 when it has no end).
    std::string Text(size_t at) const
    {
        const char* text = reinterpret_cast<const char*>(bytes + at);
        size_t n = 0;
        while (n < 400 && text[n])
            ++n;
        return std::string(text, n);
    }
};
