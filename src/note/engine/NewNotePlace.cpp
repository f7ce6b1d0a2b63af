// Placements after a chart is read: bubble colours, move-up filtering, item and pet notes,
// mirror picks, marked notes, the special note and the per-measure-group lane shuffles. Every
// draw loop is bounded: a placement that no slot of the chart can take is skipped.
#include <algorithm>
#include <cmath>

#include "note/engine/NewNote.h"
#include "platform/clock/TimeSource.h"
#include "system/base/LogMgr.h"
#include "system/base/RandomMT.h"
#include "system/base/RuntimeRand.h"

namespace {
// Edits the loaded chart in m_table, where a slot is measure x kChannels + channel and owns one
// package of rows. The placements pick a slot, mostly through DrawSlot, and write a number into
// the package's item arrays; several also set a byte in the note's state, found by its serial, so
// serials must be assigned first. Those state bytes and the mirror picks are how later placements
// avoid notes already taken, which makes the order of calls matter. The shuffles swap whole
// packages between lanes and then rebuild the results from the new layout.
constexpr char kNewNotePlaceLog[] = ".\\note\\NewNote";
// About a million draws, a bound for a slot that exists but is not hit by chance.
constexpr int kMaxDraws = 1 << 20;

void WarnNewNotePlace(const char* text)
{
    // Without a log manager the warning is dropped. __LINE__ is that of this call, so the text is
    // what tells the warnings apart.
    if (CLogMgr* log = CLogMgr::Get())
        log->Write(LOG_WARNING, kNewNotePlaceLog, __LINE__, "CNewNote::LoadNote", text);
}
} // namespace

uint32_t CNewNote::NowMs() const
{
    // A clock set in m_time takes the place of the steady one and so also decides the seeds drawn
    // from here.
    return m_time ? m_time->NowMs() : plat::clock::GetSteadyTimeSource().NowMs();
}

bool CNewNote::IsLanePackage(const SNotePackage* p) const
{
    // The channel is read from the package, not worked out from its slot, so SwapLanes has to keep
    // the two in step.
    return p && p->channel >= 2 && p->channel <= m_lastLaneChannel && p->HasRows();
}

// Returns a random slot of the window that accept takes, or -1. It first checks that one exists
// and then draws until it hits one, so accept runs many times and must have no side effects.
template <class Accept>
int CNewNote::DrawSlot(uint32_t windowStart, uint32_t windowSize, Accept accept)
{
    // Widened to size_t before adding, so a large start and size cannot wrap in 32 bits.
    const size_t end = std::min<size_t>(m_table.size(), static_cast<size_t>(windowStart) + windowSize);
    bool any = false;
    for (size_t s = windowStart; s < end && !any; ++s)
        any = accept(s);
    if (!any || windowSize == 0)
        return -1;
    for (int i = 0; i < kMaxDraws; ++i) {
        size_t s = windowStart + static_cast<uint32_t>(RuntimeRand()) % windowSize;
        // The window may reach past the table, so the bound is tested before accept indexes it.
        if (s < m_table.size() && accept(s))
            return static_cast<int>(s);
    }
    WarnNewNotePlace("placement draws gave up");
    return -1;
}

// Colours one plain note in every a, beginning at a random phase. On level 1, a is 12; with r0 = 5
// the 5th, 17th and 29th plain notes are taken.
void CNewNote::PlaceBubbles()
{
    static const int kSpacing[3] = {6, 12, 24};
    const int a = kSpacing[m_level];
    const int q = static_cast<int>(m_header.NoteCount(static_cast<int>(m_level)) / static_cast<uint32_t>(a));
    const int r0 = RuntimeRand() % a;
    int c[4] = {};
    int count = 0, picks = 0;
    for (uint32_t m = 0; m <= m_measureCount; ++m) {
        for (int ch = 2; ch <= m_lastLaneChannel; ++ch) {
            SNotePackage* p = m_table[m * chart::kChannels + static_cast<uint32_t>(ch)].get();
            if (!IsLanePackage(p))
                continue;
            for (int r = 0; r < p->count; ++r) {
                // The order of the two tests matters: count goes up for plain notes alone.
                if (!chart::IsPlainNote(p->events[r]) || ++count % a != r0)
                    continue;
                ++picks;
                int x = RuntimeRand() % 3 + 1;
                int colour;
                // With fewer than 4 x a notes there is no fourth colour (q / 4 would be 0).
                if (q / 4 != 0 && picks % (q / 4) == 0) {
                    // With 240 notes on level 1, q is 20 and q / 4 is 5, so picks 5, 10, 15 and 20
                    // get the fourth colour.
                    colour = 4;
                } else {
                    // Redraws until x is one of the least used of colours 1 to 3, which keeps
                    // their counts within one of each other. If the tries run out, the last draw
                    // stands.
                    for (int tries = 0; tries < 10000; ++tries) {
                        int least = std::min({std::min(c[1], 10000), c[2], c[3]});
                        if (c[x] == least)
                            break;
                        x = RuntimeRand() % 3 + 1;
                    }
                    ++c[x];
                    colour = x;
                }
                p->item[0][r] = colour;
                NoteState(p->serial[r]).b[9] = static_cast<uint8_t>(colour);
            }
        }
    }
}

// Keeps a lane package just when channel 8 of its measure has an event three quarters of the way
// through, and numbers the notes that remain.
void CNewNote::FilterMoveUp()
{
    bool warned = false;
    for (size_t s = 0; s < m_table.size(); ++s) {
        SNotePackage* p = m_table[s].get();
        if (!IsLanePackage(p))
            continue;
        const SNotePackage* marker = m_table[(s / chart::kChannels) * chart::kChannels + 8].get();
        // A marker with 16 rows is read at row 12, one with 4 rows at row 3.
        if (!marker || marker->events[(3 * marker->count) / 4] == 0) {
            m_table[s].reset();
            continue;
        }
        for (int r = 0; r < p->count; ++r) {
            if (!p->events[r])
                continue;
            // Notes over the limit stay in the chart but get no serial here; the warning is
            // written once per chart.
            if (m_serialCount >= chart::kMaxNotes) {
                if (!warned)
                    WarnNewNotePlace("chart has more notes than the engine holds");
                warned = true;
                continue;
            }
            // Numbers run in slot order: measure by measure, lane by lane, then by row, so they do
            // not follow time within a measure.
            p->serial[r] = m_serialCount++;
        }
    }
}

void CNewNote::PlaceItemNotes()
{
    RuntimeSrand(NowMs());
    auto plain = [this](size_t s) { return IsLanePackage(m_table[s].get()) && m_table[s]->FirstPlainRow() >= 0; };
    for (int k = 1; k <= m_input.itemNoteCount; ++k) {
        // Item k has its own stretch of 272 slots, which spreads the items over the chart: item 3
        // draws from slots 544 to 815.
        const uint32_t start = static_cast<uint32_t>(k - 1) * 272;
        if (start >= m_table.size())
            break;
        int s = DrawSlot(start, 272, plain);
        if (s < 0)
            continue;
        SNotePackage* p = m_table[static_cast<size_t>(s)].get();
        p->item[0][p->FirstPlainRow()] = k;
    }
}

void CNewNote::PlacePetNotes()
{
    RuntimeSrand(NowMs());
    auto plain = [this](size_t s) { return IsLanePackage(m_table[s].get()) && m_table[s]->FirstPlainRow() >= 0; };
    const int count = std::min(m_input.petNoteCount, chart::kMaxNotes);
    for (int k = 1; k <= count; ++k) {
        int s = DrawSlot(0, static_cast<uint32_t>(m_table.size()), plain);
        if (s < 0)
            break;
        SNotePackage* p = m_table[static_cast<size_t>(s)].get();
        p->item[0][p->FirstPlainRow()] = k;
    }
}

// Describes each tick by the product of the channels, 2 to 5, that sound in it, then uses that
// number to find notes whose mirror lane is free. The mirror pairs are 2 with 5 and 3 with 4.
void CNewNote::PickMirrorNotes()
{
    static const size_t kPicks[3] = {20, 40, 60};
    constexpr size_t kMaxCandidates = 800;
    m_tickMap.clear();
    m_mirrorCandidates.clear();
    m_mirrorPicks.clear();
    // Product of the channels held by long notes, 1 when none is held; it lives across ticks and
    // measures.
    uint32_t carry = 1;
    const uint32_t ticks = (m_measureCount + 1) * chart::kTicksPerMeasure;
    for (uint32_t t = 0; t < ticks; ++t) {
        const int32_t m = static_cast<int32_t>(t / chart::kTicksPerMeasure);
        const int32_t r = static_cast<int32_t>(t % chart::kTicksPerMeasure);
        TickRecord rec{};
        rec[0] = m;
        rec[1] = r;
        uint32_t product = carry;
        bool any = false;
        for (int c = 2; c <= 5; ++c) {
            const SNotePackage* p = m_table[static_cast<size_t>(m) * chart::kChannels + static_cast<size_t>(c)].get();
            if (!p || !p->HasRows())
                continue;
            const int step = chart::kTicksPerMeasure / p->count;
            // Skips ticks between two rows. The second test matters when count does not divide the
            // measure evenly, as the last ticks would then give a row past the end.
            if (r % step != 0 || r / step >= p->count)
                continue;
            const int row = r / step;
            const uint32_t e = p->events[row];
            if (!e)
                continue;
            any = true;
            product *= static_cast<uint32_t>(c);
            if (chart::NoteType(e) == 2) {
                carry *= static_cast<uint32_t>(c);
                // 800 and 900 stand for a long note's start and end in place of a serial, which is
                // why candidates must lie below 800.
                rec[c + 1] = 800;
            } else if (chart::NoteType(e) == 3) {
                // The held channel came in through carry, so dividing it out leaves the ending
                // note uncounted on this tick.
                product /= static_cast<uint32_t>(c);
                carry /= static_cast<uint32_t>(c);
                rec[c + 1] = 900;
            } else {
                rec[c + 1] = p->serial[row];
            }
        }
        rec[2] = static_cast<int32_t>(product);
        if (any)
            m_tickMap[static_cast<int32_t>(t)] = rec;
        const int32_t prod = rec[2];
        // Covers single notes and pairs that are not mirror pairs, such as 2 x 3 = 6 or 4 x 5 =
        // 20. The gaps at 10 and 12 are the mirror pairs 2 x 5 and 3 x 4.
        if ((prod >= 0 && prod <= 9) || prod == 11 || (prod >= 13 && prod <= 20)) {
            for (int c = 2; c <= 5 && m_mirrorCandidates.size() < kMaxCandidates; ++c)
                if (rec[c + 1] > 0 && rec[c + 1] < 800)
                    m_mirrorCandidates.push_back({rec[c + 1], m, r, c});
        } else if (prod != 10 && prod != 12 && prod != 120) {
            // Three channels hold one mirror pair and one odd note, and dividing out the pair
            // leaves the odd one: 24 / 12 = 2, 60 / 12 = 5, 30 / 10 = 3, 40 / 10 = 4.
            const int32_t j = prod % 12 == 0 ? prod / 12 : prod / 10;
            // Only the four lane channels exist in this key style.
            if (j >= 2 && j <= 5 && rec[j + 1] < 800 && m_mirrorCandidates.size() < kMaxCandidates) {
                m_mirrorCandidates.push_back({rec[j + 1], m, r, j});
                m_tickMap.emplace(static_cast<int32_t>(t), rec);
            }
        }
    }
    size_t remaining = m_mirrorCandidates.size();
    CRandomMT& mt = CRandomMT::Get();
    for (size_t i = 0; i < kPicks[m_level] && remaining > 0; ++i) {
        size_t index = mt.Next() % remaining;
        m_mirrorPicks.push_back(static_cast<uint16_t>(m_mirrorCandidates[index].serial));
        // Moves the chosen candidate behind the remaining range, so it cannot be drawn twice.
        std::swap(m_mirrorCandidates[index], m_mirrorCandidates[remaining - 1]);
        --remaining;
    }
}

// One picked row rules out the whole package. p is used unchecked, so callers test IsLanePackage
// first.
bool CNewNote::HoldsMirrorPick(const SNotePackage* p) const
{
    if (m_input.keyStyle != 2 || m_mirrorPicks.empty())
        return false;
    // A negative serial must be skipped before the cast, as -1 would turn into 65535 and could
    // match a pick.
    for (int r = 0; r < p->count; ++r)
        if (p->events[r] && p->serial[r] >= 0 &&
            std::find(m_mirrorPicks.begin(), m_mirrorPicks.end(), static_cast<uint16_t>(p->serial[r])) != m_mirrorPicks.end())
            return true;
    return false;
}

void CNewNote::PlaceMarks()
{
    // The kinds run in rising order because each sets state byte 2 + kind, which the later kinds
    // test: kind 1 sets byte 3, and kinds 2 and 3 then avoid that note.
    for (int kind = 1; kind <= 3; ++kind) {
        RuntimeSrand(NowMs());
        // Mark 1 needs state byte 2 clear of 1, mark 2 bytes 2 and 3, mark 3 bytes 2 to 5.
        const int lastByte = kind == 1 ? 2 : kind == 2 ? 3 : 5;
        auto qualifyingRow = [this, lastByte](const SNotePackage* p) {
            for (int r = 0; r < p->count; ++r) {
                if (!chart::IsPlainNote(p->events[r]))
                    continue;
                const SNoteState& st = GetNoteState(p->serial[r]);
                bool ok = true;
                for (int b = 2; b <= lastByte; ++b)
                    ok = ok && st.b[b] != 1;
                if (ok)
                    return r;
            }
            return -1;
        };
        auto accept = [&](size_t s) {
            const SNotePackage* p = m_table[s].get();
            return IsLanePackage(p) && !HoldsMirrorPick(p) && qualifyingRow(p) >= 0;
        };
        for (int k = 1; k <= m_input.markCounts[kind - 1]; ++k) {
            int s = DrawSlot(0, static_cast<uint32_t>(m_table.size()), accept);
            if (s < 0)
                break;
            SNotePackage* p = m_table[static_cast<size_t>(s)].get();
            // Nothing has changed since accept ran, so this finds the same row again and cannot
            // give -1.
            const int r = qualifyingRow(p);
            p->item[kind][r] = k;
            NoteState(p->serial[r]).b[2 + kind] = 1;
            // Records the slot, not the serial.
            m_marked[kind - 1].push_back(s);
        }
    }
}

// Places at most one note. It avoids marked notes through bytes 2 to 5, so it has to run after
// PlaceMarks.
void CNewNote::PlaceSpecialNote()
{
    const SNoteLoadInput& in = m_input;
    const bool ordinary = in.keyStyle == 0 && (in.gameMode == 0 || in.gameMode == 11) && in.specialMode == 0 &&
                          in.specialModeBytes[0] == 0 && in.specialModeBytes[1] == 0;
    if (in.serverOptionMode != 3 || !in.specialNoteFlag || !(ordinary || in.gameMode == 2))
        return;
    RuntimeSrand(NowMs());
    auto accept = [this](size_t s) {
        const SNotePackage* p = m_table[s].get();
        if (!IsLanePackage(p) || HoldsMirrorPick(p))
            return false;
        // Just the first plain row is considered; if that one is taken, the whole package is
        // refused.
        const int r = p->FirstPlainRow();
        if (r < 0)
            return false;
        const SNoteState& st = GetNoteState(p->serial[r]);
        return st.b[2] != 1 && st.b[3] != 1 && st.b[4] != 1 && st.b[5] != 1;
    };
    int s = DrawSlot(0, static_cast<uint32_t>(m_table.size()), accept);
    if (s < 0)
        return;
    SNotePackage* p = m_table[static_cast<size_t>(s)].get();
    const int r = p->FirstPlainRow();
    p->item[5][r] = 2;
    NoteState(p->serial[r]).b[7] = 1;
}

// Swaps ownership of the two packages without copying, so serials and items travel with the notes.
// Either slot may be empty, and equal lanes change nothing.
void CNewNote::SwapLanes(int measure, int laneA, int laneB)
{
    const size_t base = static_cast<size_t>(measure) * chart::kChannels + 2;
    std::swap(m_table[base + static_cast<size_t>(laneA)], m_table[base + static_cast<size_t>(laneB)]);
    for (int lane : {laneA, laneB}) {
        SNotePackage* p = m_table[base + static_cast<size_t>(lane)].get();
        if (p)
            p->channel = static_cast<uint16_t>(lane + 2);
    }
}

// Empties the results first, so that none from the layout before the swaps remains.
void CNewNote::RebuildResults()
{
    for (auto& r : m_results)
        r.reset();
    for (const auto& p : m_table)
        if (p)
            AddResultAndKeySound(*p);
}

// Finds measures that must stay together because a long note or a late note ties them to the next,
// then applies one list of swaps to each group.
void CNewNote::ShuffleMeasureGroups()
{
    const int count = std::min<int>(m_highestMeasure + 1, static_cast<int>(m_measureCount) + 1);
    std::vector<bool> locked(static_cast<size_t>(std::max(count, 0)), false);
    // Kept across measures, so a long note counts as open until its end is met.
    bool open[chart::kLanes] = {};
    for (int m = 0; m < count; ++m) {
        const SNotePackage* factor = m_table[static_cast<size_t>(m) * chart::kChannels].get();
        int length = chart::kTicksPerMeasure;
        if (factor && factor->events[0]) {
            const double f = chart::EventFloat(factor->events[0]);
            // A factor of 0.75 gives 144. A value that is not finite or not above 0 keeps the full
            // measure, and the cap of 100 holds the result to 19200.
            if (std::isfinite(f) && f > 0.0)
                length = static_cast<int>(std::floor(std::min(f, 100.0) * 192.0 + 0.5));
        }
        bool nearEnd = false;
        for (int ch = 2; ch <= m_lastLaneChannel; ++ch) {
            SNotePackage* p = m_table[static_cast<size_t>(m) * chart::kChannels + static_cast<size_t>(ch)].get();
            if (!p || !p->HasRows())
                continue;
            bool& flag = open[ch - 2];
            for (int r = 0; r < p->count; ++r) {
                uint32_t& e = p->events[r];
                if (!e)
                    continue;
                if (chart::NoteType(e) == 2) {
                    flag = true;
                } else if (chart::NoteType(e) == 3) {
                    if (flag)
                        flag = false;
                    else
                        e = 0; // a long-note end without its start is dropped
                }
                // With a length of 144 this is rows 139 to 144. e is tested again because it may
                // just have been cleared.
                if (e && r >= length - 5 && r <= length)
                    nearEnd = true;
            }
        }
        locked[static_cast<size_t>(m)] = nearEnd || std::any_of(std::begin(open), std::end(open), [](bool b) { return b; });
    }
    std::vector<bool> lockedFinal = locked;
    // The measure after a locked one joins it: locked 0 1 0 0 becomes 0 1 1 0. Reading from the
    // untouched copy stops the lock from spreading through the rest of the chart.
    for (int m = 1; m < count; ++m)
        if (locked[static_cast<size_t>(m - 1)])
            lockedFinal[static_cast<size_t>(m)] = true;

    const bool seven = m_input.keyStyle == 6;
    for (int m = 0; m < count;) {
        int end = m + 1;
        // A run of locked measures becomes one group, while an unlocked measure stands alone.
        if (lockedFinal[static_cast<size_t>(m)])
            while (end < count && lockedFinal[static_cast<size_t>(end)])
                ++end;
        RuntimeSrand(m_input.laneShuffleSeed);
        uint16_t map[chart::kLanes] = {0, 1, 2, 3, 4, 5, 6};
        if (seven) {
            for (int i = 0; i < 7; ++i)
                std::swap(map[RuntimeRand() % 7], map[i]);
        } else {
            // Just the first four lanes take part here; entries 4 to 6 still map to themselves, so
            // their swaps do nothing.
            for (int i = 0; i < 4; ++i)
                std::swap(map[RuntimeRand() % 4], map[i]);
        }
        // The measures of a group get the same swaps in the same order, which keeps a long note's
        // start and end in one lane.
        for (int g = m; g < end; ++g)
            for (int k = 0; k < chart::kLanes; ++k)
                SwapLanes(g, k, map[k]);
        m = end;
    }
    RebuildResults();
}

// Ends a group at the first measure with no long note open and gives it seven random lane swaps.
// The seed is set once, so later groups draw on from where the earlier ones stopped.
void CNewNote::ShufflePlimoGroups()
{
    RuntimeSrand(m_input.laneShuffleSeed);
    const int count = std::min<int>(m_highestMeasure + 1, static_cast<int>(m_measureCount) + 1);
    bool open[chart::kLanes] = {};
    int groupStart = 0;
    for (int m = 0; m < count; ++m) {
        for (int ch = 2; ch <= 8; ++ch) {
            const SNotePackage* p = m_table[static_cast<size_t>(m) * chart::kChannels + static_cast<size_t>(ch)].get();
            if (!p || !p->HasRows())
                continue;
            for (uint32_t e : p->events) {
                if (chart::NoteType(e) == 2 && e)
                    open[ch - 2] = true;
                else if (chart::NoteType(e) == 3)
                    open[ch - 2] = false;
            }
        }
        // The group start stays put, so a long note running from measure 3 into 5 makes 3, 4 and 5
        // one group.
        if (std::any_of(std::begin(open), std::end(open), [](bool b) { return b; }))
            continue;
        for (int s = 0; s < 7; ++s) {
            // Drawn once per swap, outside the measure loop, so the whole group moves alike.
            // Separate statements also fix which draw comes first, keeping a seed's result
            // repeatable.
            const int x = RuntimeRand();
            const int y = RuntimeRand();
            // The remainder is 0 to 5, so the seventh lane, channel 8, keeps its place.
            for (int g = groupStart; g <= m; ++g)
                SwapLanes(g, x % 6, y % 6);
        }
        groupStart = m + 1;
    }
    RebuildResults();
}
