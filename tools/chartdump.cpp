// Prints the model of a chart as the note engine loads it: header, lane map, measures and
// every note with its tick, lane channel, serial, sample and type.
//   chartdump [--set key=value]... CHART KEYBLOCK [level] [key style] [layout] [seed]
//   chartdump [--set key=value]... --teaching CHART [level] [key style]
// The chart cipher's settings (docs/data-settings.md) come from the client's settings file, then
// from --set, so a chart made with another multiplier can be read.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

#include "note/chart/ChartDump.h"
#include "note/engine/NewNote.h"
#include "platform/Settings.h"
#include "system/base/QelException.h"

namespace {
bool ReadAll(const char* path, std::vector<uint8_t>& out)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    out.assign(std::istreambuf_iterator<char>(in), {});
    return true;
}

int Usage()
{
    std::fprintf(stderr, "usage: chartdump [--set key=value]... CHART KEYBLOCK [level] [key style] [layout] [seed]\n"
                         "       chartdump [--set key=value]... --teaching CHART [level] [key style]\n");
    return 2;
}
} // namespace

int main(int argc, char** argv)
{
    plat::GetSettings().Load(plat::Settings::DefaultPath());
    int arg = 1;
    while (arg + 1 < argc && std::strcmp(argv[arg], "--set") == 0) {
        if (!plat::GetSettings().SetAssignment(argv[arg + 1]))
            return Usage();
        arg += 2;
    }
    if (argc - arg < 2)
        return Usage();
    const bool teaching = std::strcmp(argv[arg], "--teaching") == 0;
    if (teaching)
        ++arg;
    std::vector<uint8_t> file, keyBytes;
    if (!ReadAll(argv[arg++], file)) {
        std::fprintf(stderr, "chartdump: cannot read the chart file\n");
        return 1;
    }
    SChartKeyBlock key;
    if (!teaching) {
        if (arg >= argc || !ReadAll(argv[arg++], keyBytes) || keyBytes.size() < chart::kKeyBlockSize) {
            std::fprintf(stderr, "chartdump: the key block file must hold 84 bytes\n");
            return 1;
        }
        std::memcpy(key.bytes, keyBytes.data(), chart::kKeyBlockSize);
    }
    SNoteLoadInput in;
    uint32_t level = arg < argc ? static_cast<uint32_t>(std::strtoul(argv[arg++], nullptr, 0)) : 0;
    in.keyStyle = arg < argc ? static_cast<uint8_t>(std::strtoul(argv[arg++], nullptr, 0)) : 0;
    in.noteMod1 = arg < argc ? static_cast<uint32_t>(std::strtoul(argv[arg++], nullptr, 0)) : 0;
    in.laneShuffleSeed = arg < argc ? static_cast<uint32_t>(std::strtoul(argv[arg++], nullptr, 0)) : 0;

    CNewNote note;
    note.SetLevel(level);
    note.SetLoadInput(in);
    try {
        bool ok = teaching ? note.LoadTeachingNoteFromMemory(file.data(), file.size())
                           : note.LoadNoteFromMemory(file.data(), file.size(), &key);
        if (!ok) {
            std::fprintf(stderr, "chartdump: the chart was refused (limits or a cut body)\n");
            return 1;
        }
    } catch (const CQelException& e) {
        std::fprintf(stderr, "chartdump: %s\n", e.GetMessage());
        return 1;
    }
    std::fputs(DumpChart(note).c_str(), stdout);
    return 0;
}
