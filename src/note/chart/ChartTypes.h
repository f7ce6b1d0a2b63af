#pragma once
// The chart container and the chart model of the note engine: the 84-byte key block that the
// server sends, the 300-byte chart header, packages (one measure of one channel), result
// packages and the note state records.
#include <cstdint>
#include <cstring>
#include <vector>

namespace chart {
constexpr uint32_t kKeyBlockSize = 84;
constexpr uint32_t kFileHeaderSize = 756;      // the container's own header, not read
constexpr uint32_t kContainerExtra = 672;      // file size = container length + 672
constexpr uint32_t kChartHeaderSize = 300;
constexpr int kTicksPerMeasure = 192;
constexpr int kTicksPerBeat = 48;
constexpr int kChannels = 34;                  // channel slots per measure
constexpr int kLanes = 7;
constexpr int kMaxNotes = 4000;
constexpr int kMaxEvents = 192;
constexpr uint32_t kMaxMeasures = 500;
constexpr uint32_t kMaxPlimoMeasures = 300;
constexpr int kStateBytes = 11;

// Fields of a note event word.
inline uint32_t SampleNumber(uint32_t e) { return e & 0xFFF; }
inline uint32_t Pan(uint32_t e) { return (e >> 16) & 0xF ? (e >> 16) & 0xF : 8; }
inline uint32_t Volume(uint32_t e) { return (e >> 20) & 0xF ? (e >> 20) & 0xF : 16; }
inline uint32_t NoteType(uint32_t e) { return (e >> 24) & 3; }
inline bool SecondBank(uint32_t e) { return (e >> 26) & 1; }
// The sample played: number - 1, or number + 999 in the second bank; -1 for none.
inline int SamplePlayed(uint32_t e)
{
    uint32_t n = SampleNumber(e);
    return n == 0 ? -1 : SecondBank(e) ? static_cast<int>(n) + 999 : static_cast<int>(n) - 1;
}
inline bool IsPlainNote(uint32_t e) { return e != 0 && NoteType(e) <= 1; }
inline float EventFloat(uint32_t e)
{
    float f;
    std::memcpy(&f, &e, 4);
    return f;
}
} // namespace chart

// The key block as the server sends it (little-endian fields).
struct SChartKeyBlock {
    uint8_t bytes[chart::kKeyBlockSize] = {};

    uint32_t Word(int offset) const
    {
        uint32_t v;
        std::memcpy(&v, bytes + offset, 4);
        return v;
    }
    bool MagicOk() const { return std::memcmp(bytes, "qelm", 4) == 0; }
    uint32_t Version() const { return Word(4); }
    uint32_t ContainerLength() const { return Word(8); }
    uint32_t BlockKey() const { return Word(12); }
    uint32_t BlockCheck() const { return Word(16); }
    uint32_t BodyKey() const { return Word(36); }   // valid once the protected block is plain
    uint32_t BodyCheck() const { return Word(40); } // valid once the protected block is plain
};

// The chart header at the start of the deciphered body.
struct SChartHeader {
    uint8_t bytes[chart::kChartHeaderSize] = {};

    uint32_t Word(int offset) const
    {
        uint32_t v;
        std::memcpy(&v, bytes + offset, 4);
        return v;
    }
    bool TagOk() const; // "gn", NUL-terminated, compared without regard to case
    uint32_t PlimoValueBits() const { return Word(8); }
    float StartTempo() const { return chart::EventFloat(Word(16)); }
    uint32_t NoteCount(int level) const { return Word(40 + 4 * level); }
    uint32_t MeasureCount(int level) const { return Word(52 + 4 * level); }
    uint32_t PackageCount(int level) const { return Word(64 + 4 * level); }
    uint32_t PlayTime(int level) const { return Word(272 + 4 * level); }
    uint32_t PackageOffset(int level) const { return Word(284 + 4 * level); }
};

// One measure of one channel. Lane packages carry per-row data; channels 0 and 1 only events.
struct SNotePackage {
    int32_t measure = 0;
    uint16_t channel = 0;
    uint16_t count = 0;
    std::vector<uint32_t> events;
    std::vector<int32_t> serial;   // -1 where no note serial was given
    std::vector<int32_t> drumKind; // drum key style
    std::vector<int32_t> drumLong;
    std::vector<int32_t> item[chart::kLanes]; // item values 1..7

    bool HasRows() const { return !serial.empty(); }
    // Index of the first plain note row, or -1.
    int FirstPlainRow() const
    {
        for (int r = 0; r < count; ++r)
            if (chart::IsPlainNote(events[r]))
                return r;
        return -1;
    }
};

// The judgements written for the notes of one lane package.
struct SResultPackage {
    int32_t measure = 0;
    uint16_t lane = 0;
    uint16_t count = 0;
    std::vector<int32_t> rows;
};

// Note state record (11 bytes, indexed by note serial).
struct SNoteState {
    uint8_t b[chart::kStateBytes] = {};
};
static_assert(sizeof(SNoteState) == 11);

// Error codes of a container check; the texts are the engine's.
enum EChartError {
    CHART_OK = 0,
    CHART_BAD_CONTAINER, // size, magic or version
    CHART_BAD_BLOCK_CHECK,
    CHART_BAD_BODY_CHECK,
    CHART_BAD_TAG,
};
