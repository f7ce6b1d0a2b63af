/*
 * Turns a chart file into the tables that the note engine plays from. Own charts are decoded with
 * a key block from the caller, teaching charts with the one at the head of their file; both then
 * meet in LoadBody. There the header must come first, since its measure count sizes m_table and
 * m_results, and the lane map must exist before packages are stored under their mapped channel.
 * Later steps place or filter notes according to game mode and key style. Container and tag errors
 * throw, while other failures return false and can leave the tables partly filled.
 */
#include "note/engine/NewNote.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numeric>
#include <string>

#include "note/chart/ChartContainer.h"
#include "system/files/FileWin32.h"
#include "system/base/LogMgr.h"
#include "system/base/QelException.h"
#include "system/base/RuntimeRand.h"

namespace {
constexpr char kNewNoteLoadLog[] = ".\\note\\NewNote";
constexpr size_t kMaxBasePath = 256;

// Without a log manager the text is dropped. The line number written is this helper's own, so the
// function name and text have to identify the caller.
void WarnNewNoteLoad(const char* function, const char* text)
{
    if (CLogMgr* log = CLogMgr::Get())
        log->Write(LOG_WARNING, kNewNoteLoadLog, __LINE__, function, text);
}

// Joins the bytes lowest first, whatever the alignment of p: 16, 2, 0, 0 gives 528. The caller
// must have checked that four bytes remain.
uint32_t ReadU32(const uint8_t* p)
{
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
           static_cast<uint32_t>(p[3]) << 24;
}

// Reads a whole disk file when its size is `expected` (larger files are never read).
bool ReadFileOfSize(const std::string& path, uint64_t expected, std::vector<uint8_t>& out, bool& sizeOk)
{
    CFileWin32 file;
    // Callers need both results: false means the file could not be opened or fully read, while
    // true with sizeOk still false means it exists with another size and out was left untouched.
    sizeOk = false;
    if (!file.OpenRead(path.c_str()))
        return false;
    uint64_t size = file.GetDiskSize();
    if (size != expected)
        return true;
    sizeOk = true;
    out.resize(static_cast<size_t>(size));
    return file.Read(out.data(), static_cast<uint32_t>(size)) == size;
}

// Tempos that are not positive numbers and measure factors outside (0, 1) would stop or
// reverse the timing; they are dropped here so that every reader of the chart agrees.
void DropBadTimingEvents(SNotePackage& pkg)
{
    for (uint32_t& e : pkg.events) {
        if (!e)
            continue;
        const float v = chart::EventFloat(e);
        // Channel 1 holds tempos, the other channel passed in holds measure factors. A NaN fails
        // both tests because its comparisons are false, and a factor of exactly 1 is dropped too.
        const bool ok = pkg.channel == 1 ? std::isfinite(v) && v > 0 : v > 0 && v < 1;
        if (!ok) {
            WarnNewNoteLoad("CNewNote::LoadNote", pkg.channel == 1 ? "tempo change that is not a positive number dropped"
                                                        : "measure factor outside (0, 1) dropped");
            // Zero marks an empty row. The row stays in place because its index over the row count
            // gives the time of every other note.
            e = 0;
        }
    }
}

// A chart may hold a second package for a measure and channel already read (a chord whose note
// shares a lane with another note of the measure, written as its own package). Both packages'
// rows go into one package at the finer row count, each note at its own time; a row that both
// fill keeps the later package's note. Without a row count the model can hold (more than 192),
// the later package takes the slot alone. Returns whether both were kept.
bool MergePackageInto(std::unique_ptr<SNotePackage>& slot, std::unique_ptr<SNotePackage> later)
{
    const SNotePackage& a = *slot;
    const SNotePackage& b = *later;
    // The least common multiple gives every row of both packages a place: 4 and 6 rows make 12, so
    // row 3 of the first moves to 9 and row 1 of the second to 2. Counts of 128 and 6 would need
    // 384, so the later package replaces the first. Neither count may be 0, which ReadPackages
    // ensures.
    const uint32_t count = std::lcm<uint32_t>(a.count, b.count);
    if (count > static_cast<uint32_t>(chart::kMaxEvents)) {
        slot = std::move(later);
        return false;
    }
    auto merged = std::make_unique<SNotePackage>();
    merged->measure = b.measure;
    merged->channel = b.channel;
    merged->count = static_cast<uint16_t>(count);
    merged->events.assign(count, 0);
    const auto sized = [count](const std::vector<int32_t>& x, const std::vector<int32_t>& y, int32_t fill) {
        // A column missing from both packages stays empty; if either has it, it gets the full row
        // count. Serials start at -1 so that rows without a note refer to no state.
        return x.empty() && y.empty() ? std::vector<int32_t>{} : std::vector<int32_t>(count, fill);
    };
    merged->serial = sized(a.serial, b.serial, -1);
    merged->drumKind = sized(a.drumKind, b.drumKind, 0);
    merged->drumLong = sized(a.drumLong, b.drumLong, 0);
    for (int k = 0; k < chart::kLanes; ++k)
        merged->item[k] = sized(a.item[k], b.item[k], 0);
    const auto copyRows = [&merged, count](const SNotePackage& from) {
        const uint32_t step = count / from.count;
        for (uint32_t r = 0; r < from.count; ++r) {
            if (!from.events[r])
                continue;
            const size_t to = r * step;
            merged->events[to] = from.events[r];
            const auto copy = [r, to](std::vector<int32_t>& dst, const std::vector<int32_t>& src) {
                if (!dst.empty() && r < src.size())
                    dst[to] = src[r];
            };
            copy(merged->serial, from.serial);
            copy(merged->drumKind, from.drumKind);
            copy(merged->drumLong, from.drumLong);
            for (int k = 0; k < chart::kLanes; ++k)
                copy(merged->item[k], from.item[k]);
        }
    };
    // The order decides shared rows: the second copy overwrites the note, its serial and its other
    // columns together.
    copyRows(a);
    copyRows(b);
    slot = std::move(merged);
    return true;
}

// Only swaps entries, so the map stays one to one and no two lanes can end up on the same channel.
// 21 rounds over 7 lanes visit each position three times, 4 rounds over 4 lanes once.
void SwapShuffle(uint16_t* map, int lanes, int rounds)
{
    for (int i = 0; i < rounds; ++i) {
        int a = RuntimeRand() % lanes;
        std::swap(map[a], map[i % lanes]);
    }
}
} // namespace


// Lane 0 is channel 2, so 8 means seven lanes, 7 six, 5 four and 2 a single lane. ReadPackages
// gives serials only up to this channel.
int CNewNote::LastLaneChannel(uint8_t keyStyle)
{
    switch (keyStyle) {
    case 3: return 8;
    case 4: return 2;
    case 5: return 7;
    case 6: return 8;
    default: return 5;
    }
}

// The last two characters of the base path are replaced, whatever they are: "abcgn" becomes
// "abcnewGn" for styles 3 to 7 and "abcgn" otherwise. An empty result means a null path, one under
// 2 characters or one of 256 or more.
std::string CNewNote::ChartFileName(const char* basePath, uint8_t keyStyle, bool alwaysGn)
{
    if (!basePath)
        return std::string();
    size_t len = strnlen(basePath, kMaxBasePath);
    if (len >= kMaxBasePath || len < 2)
        return std::string();
    std::string name(basePath, len - 2);
    name += !alwaysGn && keyStyle >= 3 && keyStyle <= 7 ? "newGn" : "gn";
    return name;
}

const SNotePackage* CNewNote::GetPackage(int measure, int channel) const
{
    if (measure < 0 || channel < 0 || channel >= chart::kChannels)
        return nullptr;
    return GetSlot(static_cast<size_t>(measure) * chart::kChannels + static_cast<size_t>(channel));
}

const SResultPackage* CNewNote::GetResult(int measure, int lane) const
{
    if (measure < 0 || lane < 0 || lane >= chart::kLanes)
        return nullptr;
    // Only the combined index is checked against the table, which also covers a measure that is
    // too high and a table emptied by UnloadNote.
    size_t slot = static_cast<size_t>(measure) * chart::kLanes + static_cast<size_t>(lane);
    return slot < m_results.size() ? m_results[slot].get() : nullptr;
}

const SNoteState& CNewNote::GetNoteState(int serial) const
{
    static const SNoteState none;
    return serial >= 0 && serial < chart::kMaxNotes ? m_states[static_cast<size_t>(serial)] : none;
}

SNoteState& CNewNote::NoteState(int serial)
{
    // The scratch state is cleared on every such call, so a reference to it holds only until the
    // next out-of-range call on the same thread.
    static thread_local SNoteState scratch;
    if (serial >= 0 && serial < chart::kMaxNotes)
        return m_states[static_cast<size_t>(serial)];
    scratch = SNoteState{};
    return scratch; // writes to a serial the model cannot hold go nowhere
}

void CNewNote::UnloadNote()
{
    m_table.clear();
    m_results.clear();
    for (auto& l : m_marked)
        l.clear();
    m_tickMap.clear();
    m_mirrorCandidates.clear();
    m_mirrorPicks.clear();
    for (auto& q : m_queues)
        q.clear();
    m_longNotes.clear();
}

void CNewNote::ResetModel()
{
    // One row more than the measure count, because ReadPackages also accepts a measure equal to
    // that count.
    const size_t rows = static_cast<size_t>(m_measureCount) + 1;
    // Clearing before the resize matters: resizing alone would keep the packages of the previous
    // chart in their slots.
    m_table.clear();
    m_table.resize(rows * chart::kChannels);
    m_results.clear();
    m_results.resize(rows * chart::kLanes);
    for (auto& l : m_marked)
        l.clear();
    m_tickMap.clear();
    m_mirrorCandidates.clear();
    m_mirrorPicks.clear();
    m_serialCount = 0;
    std::fill(std::begin(m_laneKeySound), std::end(m_laneKeySound), 0u);
    std::fill(std::begin(m_sampleUsed), std::end(m_sampleUsed), false);
    m_highestChannel = 0;
    m_highestMeasure = -1;
}

// ---- own charts ---------------------------------------------------------------------------

bool CNewNote::LoadNote(const char* basePath, SChartKeyBlock* key)
{
    std::string path = ChartFileName(basePath, m_input.keyStyle, false);
    if (path.empty() || !key)
        return false;
    std::vector<uint8_t> file;
    bool sizeOk = false;
    // The length is widened first so that the sum is formed in 64 bits. An own chart must be
    // kContainerExtra longer than the container length; a teaching chart must match that length
    // exactly.
    if (!ReadFileOfSize(path, static_cast<uint64_t>(key->ContainerLength()) + chart::kContainerExtra, file, sizeOk))
        return false;
    if (!sizeOk)
        ThrowQelException(kNewNoteLoadLog, __LINE__, "CNewNote::LoadNote", "%s", ChartErrorText(CHART_BAD_CONTAINER));
    return LoadNoteFromMemory(file.data(), file.size(), key);
}

bool CNewNote::LoadNoteFromMemory(const uint8_t* file, size_t size, SChartKeyBlock* key)
{
    if (!key)
        return false;
    std::vector<uint8_t> body;
    EChartError err = DecodeChartContainer(file, size, *key, false, body);
    if (err != CHART_OK)
        ThrowQelException(kNewNoteLoadLog, __LINE__, "CNewNote::LoadNote", "%s", ChartErrorText(err));
    return LoadBody(body, LOADER_OWN);
}

bool CNewNote::LoadTeachingNote(const char* basePath)
{
    std::string path = ChartFileName(basePath, m_input.keyStyle, true);
    if (path.empty())
        return false;
    CFileWin32 f;
    if (!f.OpenRead(path.c_str()))
        return false;
    uint64_t size = f.GetDiskSize();
    SChartKeyBlock key;
    // The key block is read alone first, so the length it states can be checked before a buffer of
    // the file's size is allocated. The file is then read again from its start, because the
    // decoder takes it whole.
    if (size < chart::kKeyBlockSize || f.Read(key.bytes, chart::kKeyBlockSize) != chart::kKeyBlockSize ||
        size != key.ContainerLength())
        ThrowQelException(kNewNoteLoadLog, __LINE__, "CNewNote::LoadNote", "%s", ChartErrorText(CHART_BAD_CONTAINER));
    std::vector<uint8_t> file(static_cast<size_t>(size));
    f.SeekToBegin();
    if (f.Read(file.data(), static_cast<uint32_t>(size)) != size)
        return false;
    return LoadTeachingNoteFromMemory(file.data(), file.size());
}

bool CNewNote::LoadTeachingNoteFromMemory(const uint8_t* file, size_t size)
{
    SChartKeyBlock key;
    if (file && size >= chart::kKeyBlockSize)
        std::memcpy(key.bytes, file, chart::kKeyBlockSize);
    std::vector<uint8_t> body;
    EChartError err = DecodeChartContainer(file, size, key, true, body);
    if (err != CHART_OK)
        ThrowQelException(kNewNoteLoadLog, __LINE__, "CNewNote::LoadNote", "%s", ChartErrorText(err));
    return LoadBody(body, LOADER_TEACHING);
}

bool CNewNote::ReadHeader(const std::vector<uint8_t>& body, ELoader loader)
{
    const char* function = loader == LOADER_PLIMO ? "CNewNote::DecodePLN" : "CNewNote::LoadNote";
    if (body.size() < chart::kChartHeaderSize) {
        // Plimo bodies this short are refused; an own chart this short cannot hold its tag.
        if (loader == LOADER_PLIMO)
            return false;
        ThrowQelException(kNewNoteLoadLog, __LINE__, function, "%s", ChartErrorText(CHART_BAD_TAG));
    }
    std::memcpy(m_header.bytes, body.data(), chart::kChartHeaderSize);
    if (!m_header.TagOk())
        ThrowQelException(kNewNoteLoadLog, __LINE__, function, "%s", ChartErrorText(CHART_BAD_TAG));
    // The tag is checked before any other header field is used, and the measure count is limited
    // here because ResetModel allocates its tables from it.
    m_measureCount = m_header.MeasureCount(static_cast<int>(m_level));
    const uint32_t limit = loader == LOADER_PLIMO ? chart::kMaxPlimoMeasures : chart::kMaxMeasures;
    if (m_measureCount > limit) {
        WarnNewNoteLoad(function, "chart has too many measures");
        return false;
    }
    return true;
}

// Fills m_laneMap, which takes a chart lane to the lane it is played on. It starts as the identity
// and stays so unless the layout is 1, 16 or, outside Plimo charts, 256.
void CNewNote::BuildLaneMap(ELoader loader)
{
    for (int m = 0; m < chart::kLanes; ++m)
        m_laneMap[m] = static_cast<uint16_t>(m);
    const bool sevenLanes = loader != LOADER_OWN || m_input.keyStyle == 6;
    if (loader == LOADER_PLIMO)
        m_layout = m_noteModFlags & 0xFFFF;
    else
        m_layout = m_input.noteMod1;
    // Seeding before the shuffle ties the map to laneShuffleSeed. Teaching charts skip it, so a
    // shuffle there continues from the generator's current state.
    if (loader != LOADER_TEACHING)
        RuntimeSrand(m_input.laneShuffleSeed);
    if (m_layout == 1) {
        // With seven lanes, lane 0 goes to 6 and lane 3 stays. With four, lane 0 goes to 3 and
        // lanes 4 to 6 keep their places.
        for (int m = 0; m < chart::kLanes; ++m)
            m_laneMap[m] = static_cast<uint16_t>(sevenLanes ? 6 - m : (m < 4 ? 3 - m : m));
    } else if (m_layout == 16 || (m_layout == 256 && loader != LOADER_PLIMO)) {
        if (sevenLanes)
            SwapShuffle(m_laneMap, 7, 21);
        else
            SwapShuffle(m_laneMap, 4, 4);
    }
}

// Prepares the zeroed result rows that match a stored package. After a merge it runs again on the
// same slot, so the rows take on the merged count.
void CNewNote::AddResultAndKeySound(const SNotePackage& p)
{
    if (p.channel < 2 || p.channel > 8)
        return;
    const int lane = p.channel - 2;
    auto& slot = m_results[static_cast<size_t>(p.measure) * chart::kLanes + static_cast<size_t>(lane)];
    if (!slot)
        slot = std::make_unique<SResultPackage>();
    slot->measure = p.measure;
    slot->lane = static_cast<uint16_t>(lane);
    slot->count = p.count;
    slot->rows.assign(p.count, 0);
    // The first event stored for a lane becomes its key sound, which JudgeDrumKey plays when the
    // lane's queue is empty. Zero means none has been found yet.
    if (m_laneKeySound[lane] == 0) {
        for (uint32_t e : p.events) {
            if (e) {
                m_laneKeySound[lane] = e;
                break;
            }
        }
    }
}

// Each package is a 4-byte measure, a 2-byte channel and a 2-byte row count, followed by 4 bytes
// per row, so 16 rows take 72 bytes. Packages that fail a check inside the loop are skipped; a
// body that ends too soon stops the load.
bool CNewNote::ReadPackages(const std::vector<uint8_t>& body, ELoader loader)
{
    ResetModel();
    const int level = static_cast<int>(m_level);
    const uint32_t count = m_header.PackageCount(level);
    size_t pos = m_header.PackageOffset(level);
    const size_t size = body.size();
    const uint8_t style = m_input.keyStyle;
    const bool drum = loader == LOADER_OWN && style == 4;
    const bool moveUp = loader != LOADER_PLIMO && style == 3;
    m_lastLaneChannel = loader == LOADER_PLIMO ? 8 : LastLaneChannel(style);
    bool warnedNotes = false;
    for (uint32_t i = 0; i < count; ++i) {
        // The first test must come first, since size - pos is unsigned and would wrap if pos were
        // past the end.
        if (pos > size || size - pos < 8) {
            WarnNewNoteLoad("CNewNote::LoadNote", "chart body ends inside its packages");
            return false;
        }
        const uint8_t* p = body.data() + pos;
        const int32_t measure = static_cast<int32_t>(ReadU32(p));
        const uint16_t channel = static_cast<uint16_t>(p[4] | p[5] << 8);
        const uint16_t n = static_cast<uint16_t>(p[6] | p[7] << 8);
        if ((size - pos - 8) / 4 < n) {
            WarnNewNoteLoad("CNewNote::LoadNote", "chart body ends inside its packages");
            return false;
        }
        // Advancing before the filters lets a skipped package be stepped over. The channel is
        // recorded here too, so that LoadBody can still refuse a chart whose out-of-range package
        // was skipped.
        pos += 8 + 4 * static_cast<size_t>(n);
        m_highestChannel = std::max<uint32_t>(m_highestChannel, channel);
        // What the model cannot hold is not read.
        if (n == 0 || n > chart::kMaxEvents || measure < 0 || static_cast<uint32_t>(measure) > m_measureCount ||
            channel >= chart::kChannels)
            continue;
        auto pkg = std::make_unique<SNotePackage>();
        pkg->measure = measure;
        pkg->channel = channel;
        pkg->count = n;
        pkg->events.resize(n);
        for (uint16_t r = 0; r < n; ++r)
            pkg->events[r] = ReadU32(p + 8 + 4 * r);
        if (channel <= 1)
            DropBadTimingEvents(*pkg);
        if (channel >= 2) {
            pkg->serial.assign(n, -1);
            pkg->drumKind.assign(n, 0);
            pkg->drumLong.assign(n, 0);
            for (auto& item : pkg->item)
                item.assign(n, 0);
        }
        if (channel >= 2 && channel <= m_lastLaneChannel && !moveUp) {
            const int notes = static_cast<int>(std::count_if(pkg->events.begin(), pkg->events.end(), [](uint32_t e) { return e != 0; }));
            // Serials index the note states, so a package that would pass the limit is dropped
            // whole, though a smaller one after it may still fit. Move-up charts receive no
            // serials here and are exempt.
            if (m_serialCount + notes > chart::kMaxNotes) {
                if (!warnedNotes)
                    WarnNewNoteLoad("CNewNote::LoadNote", "chart has more notes than the engine holds");
                warnedNotes = true;
                continue;
            }
        }
        if (channel >= 2 && channel <= m_lastLaneChannel) {
            for (uint16_t r = 0; r < n; ++r) {
                uint32_t& e = pkg->events[r];
                if (!e)
                    continue;
                if (moveUp) {
                    // Keeps the first three quarters of a measure: with 16 rows, row 11 falls at
                    // 132 and stays, row 12 at 144 is emptied. Channel 8 keeps all its rows. Kept
                    // events lose their top byte.
                    if ((192 / n) * r < 144 || channel == 8)
                        e &= 0x00FFFFFFu;
                    else
                        e = 0;
                    continue;
                }
                if (drum) {
                    const uint32_t type = chart::NoteType(e);
                    const int32_t s = static_cast<int32_t>(chart::SampleNumber(e));
                    // Below 507, sample 504 gives kind 0, 505 gives 1, which is folded into 0, and
                    // 506 gives 2. From 507 up the offset is 8, so 509 gives 1, and the row is
                    // marked in drumLong.
                    if (type == 2 && s < 507) {
                        int32_t kind = s % 500 - 4;
                        pkg->drumKind[r] = kind == 1 ? 0 : kind;
                    } else if (type == 2) {
                        pkg->drumKind[r] = s % 500 - 8;
                        pkg->drumLong[r] = 1;
                    } else if (type == 3) {
                        pkg->drumKind[r] = 0;
                        pkg->drumLong[r] = 0;
                    } else {
                        pkg->drumKind[r] = static_cast<int32_t>(e % 500) - 1;
                    }
                }
                pkg->serial[r] = m_serialCount++;
            }
        }
        if (loader == LOADER_PLIMO && channel > 8) {
            for (uint32_t e : pkg->events) {
                uint32_t s = chart::SampleNumber(e);
                // The range test keeps the index within the numbers that m_sampleUsed is marked
                // for here.
                if (chart::SecondBank(e) && s >= 1 && s <= 1000)
                    m_sampleUsed[s] = true;
            }
        }
        // The channel is mapped only now, because the checks above go by the channel written in
        // the chart. The map is one to one, so two packages meet in a slot only if the chart gave
        // them the same channel.
        if (channel >= 2 && channel <= 8)
            pkg->channel = static_cast<uint16_t>(m_laneMap[channel - 2] + 2);
        m_highestChannel = std::max<uint32_t>(m_highestChannel, pkg->channel);
        m_highestMeasure = std::max(m_highestMeasure, measure);
        std::unique_ptr<SNotePackage>& slot = m_table[static_cast<size_t>(measure) * chart::kChannels + pkg->channel];
        if (!slot) {
            slot = std::move(pkg);
        } else {
            const bool joined = MergePackageInto(slot, std::move(pkg));
            const std::string text = "measure " + std::to_string(measure) + ", channel " + std::to_string(channel) +
                                     (joined ? ": a second package joined to the first"
                                             : ": a second package replaced the first (no common row count)");
            WarnNewNoteLoad("CNewNote::LoadNote", text.c_str());
        }
        const SNotePackage& stored = *slot;
        // Under layout 256, own and teaching charts get no results or key sounds here, since
        // LoadBody calls ShuffleMeasureGroups on them afterwards.
        if (!(loader == LOADER_OWN || loader == LOADER_TEACHING) || m_layout != 256)
            AddResultAndKeySound(stored);
    }
    return true;
}

// The order of the steps matters: all placement works on a complete table, and bubbles are placed
// before move-up filtering, items, pets, mirror notes and marks. Plimo charts skip every placement
// step.
bool CNewNote::LoadBody(std::vector<uint8_t>& body, ELoader loader)
{
    if (!ReadHeader(body, loader))
        return false;
    BuildLaneMap(loader);
    if (!ReadPackages(body, loader))
        return false;
    if (loader == LOADER_OWN) {
        // Seeded even when no bubbles are placed, so random draws in the later steps do not
        // continue from the lane shuffle.
        RuntimeSrand(m_bubbleSeed);
        if (m_input.gameMode == 8)
            PlaceBubbles();
    }
    if (loader != LOADER_PLIMO && m_input.keyStyle == 3)
        FilterMoveUp();
    if (loader == LOADER_OWN) {
        if (m_input.gameMode == 5)
            PlaceItemNotes();
        if (m_input.gameMode == 6)
            PlacePetNotes();
    }
    if (loader != LOADER_PLIMO && m_input.keyStyle == 2)
        PickMirrorNotes();
    if (loader == LOADER_OWN) {
        if (m_input.keyStyle != 3 && m_input.keyStyle != 4)
            PlaceMarks();
        PlaceSpecialNote();
    }
    // Tested against the highest channel written in the chart, including packages that were
    // skipped, so such a chart is refused although its other notes are already in the table.
    if (m_highestChannel >= chart::kChannels) {
        WarnNewNoteLoad("CNewNote::LoadNote", "chart uses a channel above 33");
        return false;
    }
    if (loader != LOADER_PLIMO && m_layout == 256)
        ShuffleMeasureGroups();
    return true;
}
