/*
 * Walks the loaded model measure by measure and channel by channel and writes text in that fixed
 * order, so two equal models give equal dumps. Empty slots and zero events are left out. Channels
 * 0 and 1 hold floats and get their own short form; the other channels print note fields, with
 * drum and item values only where present.
 */
#include "note/chart/ChartDump.h"

#include <cstdarg>
#include <cstdio>

#include "note/engine/NewNote.h"

namespace {
// The attribute lets the compiler check the arguments against the format. GCC accepts it in this
// position on a declaration but not on a definition, hence the separate line.
void Append(std::string& out, const char* format, ...) __attribute__((format(printf, 2, 3)));
void Append(std::string& out, const char* format, ...)
{
    // One call adds at most 255 characters; longer text is cut, so long lines are built from
    // several calls.
    char line[256];
    va_list args;
    va_start(args, format);
    std::vsnprintf(line, sizeof(line), format, args);
    va_end(args);
    out += line;
}
} // namespace

std::string DumpChart(const CNewNote& note)
{
    std::string out;
    const SChartHeader& h = note.GetHeader();
    const int level = static_cast<int>(note.GetLevel());
    Append(out, "level %d tempo %g notes %u measures %u packages %u time %u\n", level, static_cast<double>(h.StartTempo()),
           h.NoteCount(level), h.MeasureCount(level), h.PackageCount(level), h.PlayTime(level));
    const uint16_t* map = note.GetLaneMap();
    Append(out, "lanes %u %u %u %u %u %u %u; serials %d; highest channel %u\n", map[0], map[1], map[2], map[3], map[4],
           map[5], map[6], note.GetNoteSerialCount(), note.GetHighestChannel());
    // The bound is inclusive because the table holds one measure more than the count.
    for (uint32_t m = 0; m <= note.GetMeasureCount(); ++m) {
        bool shown = false;
        for (int ch = 0; ch < chart::kChannels; ++ch) {
            const SNotePackage* p = note.GetPackage(static_cast<int>(m), ch);
            if (!p)
                continue;
            if (!shown)
                Append(out, "measure %u\n", m);
            shown = true;
            // Rows divide the measure evenly: 16 rows give a step of 12, so row 3 is at tick 36.
            // The count must not be 0.
            const int step = chart::kTicksPerMeasure / p->count;
            if (ch < 2) {
                // These ticks count from the start of the measure, while the note ticks below
                // count from the start of the chart.
                for (int r = 0; r < p->count; ++r)
                    if (p->events[r])
                        Append(out, "  %s %g at tick %d\n", ch == 0 ? "factor" : "tempo",
                               static_cast<double>(chart::EventFloat(p->events[r])), r * step);
                continue;
            }
            if (ch <= 8)
                Append(out, "  channel %d lane %d, %d events\n", ch, ch - 2, p->count);
            else
                Append(out, "  channel %d, %d events\n", ch, p->count);
            for (int r = 0; r < p->count; ++r) {
                const uint32_t e = p->events[r];
                if (!e)
                    continue;
                // With a step of 12, row 3 of measure 2 prints as 2 * 192 + 36 = 420. Packages
                // without row data show serial -1.
                Append(out, "    tick %d serial %d sample %d type %u pan %u vol %u", static_cast<int>(m) * 192 + r * step,
                       p->serial.empty() ? -1 : p->serial[r], chart::SamplePlayed(e), chart::NoteType(e), chart::Pan(e),
                       chart::Volume(e));
                if (!p->drumKind.empty() && (p->drumKind[r] || p->drumLong[r]))
                    Append(out, " drum %d/%d", p->drumKind[r], p->drumLong[r]);
                // The item rows are read only when serials exist, as packages without row data
                // have no item vectors to index.
                for (int i = 0; i < chart::kLanes && !p->serial.empty(); ++i)
                    if (p->item[i][r])
                        Append(out, " item%d=%d", i + 1, p->item[i][r]);
                out += '\n';
            }
        }
    }
    return out;
}
