#include "support/starter/StarterSong.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <map>
#include <utility>

#include "platform/Settings.h"
#include "support/files/AudioFixtures.h"
#include "support/files/ChartWriter.h"
#include "support/files/SceneFiles.h"
#include "support/files/SongListWriter.h"
#include "support/starter/StarterDancers.h"
#include "support/starter/VZStarterSong.h"

namespace testsupport {

namespace startersong {

constexpr int kMeasures = int(kStarterSongMeasures); // of 2,000 ms at 120 beats a minute
constexpr int kPlaySeconds = kStarterSongSeconds;
constexpr int kMusicRate = 22050;
constexpr int kRows = 8; // each measure's packages hold eighths

int NoteLane(int measure, int beat)
{
    return (measure + beat) % 4;
}

// One note of the chart: its measure, its row (eighths from the measure's first beat), its lane,
// and for a long note the row its end falls on (in the same measure).
struct SStarterNote {
    int measure, row, lane, endRow;
};

// The notes of a level. Every level moves its lanes a step a measure, so that each lane gets
// notes; every fourth measure from the second opens with a chord (the lane across sounds with
// the first note), every fourth from the fourth with a long note held for a beat (two on the
// hardest level). The easy level plays beats 1 and 3, the normal one every beat, the hard one
// adds an eighth after beats 2 and 4 of the odd measures.
std::vector<SStarterNote> StarterNotes(int level)
{
    std::vector<SStarterNote> notes;
    for (int m = 1; m <= kMeasures; ++m) {
        for (int beat = 0; beat < 4; ++beat) {
            if (level == 0 && beat % 2 != 0)
                continue;
            const int lane = NoteLane(m, beat);
            const bool held = beat == 0 && m % 4 == 0;
            notes.push_back({m, beat * 2, lane, held ? (level == 2 ? 4 : 2) : -1});
            if (beat == 0 && m % 4 == 2)
                notes.push_back({m, 0, (lane + 2) % 4, -1});
            if (level == 2 && m % 2 == 1 && beat % 2 == 1)
                notes.push_back({m, beat * 2 + 1, (lane + 2) % 4, -1});
        }
    }
    return notes;
}

// The judged notes of a level: a long note is judged at its head and at its end.
uint32_t JudgementsOf(const std::vector<SStarterNote>& notes)
{
    uint32_t n = 0;
    for (const SStarterNote& note : notes)
        n += note.endRow >= 0 ? 2 : 1;
    return n;
}

// The song a person hears: a kick and a click on every beat from the first measure to the end
// of the notes' last measure, and on each note of the easy level a tone of its lane's pitch (a
// chord sounds both, a long note sounds until its end), so that the notes fall on a beat the
// ear follows.
std::vector<int16_t> StarterMix()
{
    constexpr double kBeatSeconds = 0.5;
    constexpr double kLanePitch[4] = {440.0, 554.37, 659.26, 880.0};
    std::vector<double> mix(size_t(kMusicRate) * kPlaySeconds, 0.0);
    const auto add = [&mix](double at, double seconds, const auto& wave) {
        const size_t from = size_t(at * kMusicRate);
        const size_t count = size_t(seconds * kMusicRate);
        for (size_t i = 0; i < count && from + i < mix.size(); ++i)
            mix[from + i] += wave(double(i) / kMusicRate);
    };
    const auto kick = [](double t) {
        // A sine falling from 120 Hz to about 50 Hz, its loudness dying within a tenth of a second.
        const double phase = 2.0 * M_PI * (50.0 * t + 70.0 * 0.03 * (1.0 - std::exp(-t / 0.03)));
        return 9000.0 * std::exp(-t / 0.06) * std::sin(phase);
    };
    const auto click = [](double t) { return 2500.0 * std::exp(-t / 0.004) * std::sin(2.0 * M_PI * 3000.0 * t); };
    for (int beat = 4; beat < (kMeasures + 1) * 4; ++beat) {
        add(beat * kBeatSeconds, 0.15, kick);
        add(beat * kBeatSeconds, 0.02, click);
    }
    for (const SStarterNote& n : StarterNotes(0)) {
        const double hz = kLanePitch[n.lane];
        const double at = (n.measure * 4 + n.row / 2.0) * kBeatSeconds;
        if (n.endRow < 0) {
            add(at, 0.25, [hz](double t) { return 4000.0 * std::exp(-t / 0.1) * std::sin(2.0 * M_PI * hz * t); });
        } else {
            const double held = (n.endRow - n.row) / 2.0 * kBeatSeconds;
            add(at, held + 0.1, [hz, held](double t) {
                return (t < held ? 2500.0 : 2500.0 * std::exp(-(t - held) / 0.03)) * std::sin(2.0 * M_PI * hz * t);
            });
        }
    }
    std::vector<int16_t> out(mix.size());
    for (size_t i = 0; i < mix.size(); ++i)
        out[i] = int16_t(std::lrint(std::clamp(mix[i], -32000.0, 32000.0)));
    return out;
}

CChartWriter StarterChart()
{
    CChartWriter chart;
    for (int level = 0; level < 3; ++level) {
        const std::vector<SStarterNote> notes = StarterNotes(level);
        chart.playTime[level] = kPlaySeconds;
        chart.noteCount[level] = JudgementsOf(notes);
        chart.Add(level, 0, 10, {NoteEvent(1000)});
        // One package a measure and lane, as a chart file holds them: a chord's note shares the
        // package of its lane's other notes.
        std::map<std::pair<int, int>, std::vector<uint32_t>> packages;
        for (const SStarterNote& n : notes) {
            std::vector<uint32_t>& rows = packages[{n.measure, n.lane}];
            rows.resize(kRows, 0);
            if (n.endRow < 0) {
                rows[size_t(n.row)] = NoteEvent(1);
            } else {
                rows[size_t(n.row)] = NoteEvent(1, 2);
                rows[size_t(n.endRow)] = NoteEvent(1, 3);
            }
        }
        for (const auto& [at, rows] : packages)
            chart.Add(level, at.first, uint16_t(2 + at.second), rows);
        chart.Add(level, kMeasures + 2, 10, {0}); // the song's end, two measures after the notes
    }
    return chart;
}

} // namespace startersong

uint32_t StarterSongNotes(int level)
{
    return level >= 0 && level < 3 ? startersong::JudgementsOf(startersong::StarterNotes(level)) : 0;
}

CChartWriter StarterSongChart()
{
    return startersong::StarterChart();
}

SChartKeyBlock StarterSongKey()
{
    return startersong::StarterChart().Build().key;
}

bool WriteStarterSong(const std::string& folder)
{
    namespace fs = std::filesystem;
    std::error_code ec;
    for (const char* sub : {"music", "Music", "Datas/Dance", "music/exper"})
        fs::create_directories(fs::path(folder) / sub, ec);

    SSongRecord record = MakeSongRecord("demo01.ogg", kStarterSongId, 1, 120.0f, "Demo", "demo01.dps");
    const uint16_t rating[3] = {200, 300, 400};
    std::memcpy(record.bytes + 476, rating, sizeof rating);
    const int32_t seconds[3] = {startersong::kPlaySeconds, startersong::kPlaySeconds, startersong::kPlaySeconds};
    std::memcpy(record.bytes + 728, seconds, sizeof seconds);
    // What the song selection shows: icon, label, the preview's file, note counts, producer.
    std::strncpy(reinterpret_cast<char*>(record.bytes + 64), "demo01.png", 31);
    std::strncpy(reinterpret_cast<char*>(record.bytes + 96), "demo01.png", 63);
    std::strncpy(reinterpret_cast<char*>(record.bytes + 160), "demo01.ogg", 35);
    const int32_t notes[3] = {int32_t(StarterSongNotes(0)), int32_t(StarterSongNotes(1)), int32_t(StarterSongNotes(2))};
    std::memcpy(record.bytes + 496, notes, sizeof notes);
    std::strncpy(reinterpret_cast<char*>(record.bytes + 628), "Demo Band", 99);
    // The monster values of the three tiers, which size a hunt's life by the song.
    const int64_t monsterAt = plat::GetSettings().GetInt("song.monster_values_offset", 508);
    const uint32_t monsterValues[3] = {90, 120, 150};
    if (monsterAt >= 0 && monsterAt <= int64_t(SSongRecord::kSize) - int64_t(sizeof monsterValues))
        std::memcpy(record.bytes + monsterAt, monsterValues, sizeof monsterValues);

    SServerConfigSpec config;
    config.entries[0] = {Entry(kStarterSongId, false, 1)}; // a new song
    // The second play style's song, in the match list (CSongListMgr::ENTRY_MATCH).
    config.entries[1] = {Entry(kStarterVZSongId, false, 1)};
    // Every room kind offers the three difficulties.
    for (uint16_t& allowed : config.switches)
        allowed = 1;
    const std::string key = plat::GetSettings().GetString("songlist.config_key", "QeLsCf73");
    char key8[8] = {};
    key.copy(key8, sizeof key8);

    // One measure a segment, each dancing one of the starter dancers' clips in turn.
    std::vector<fixture::DpsSegment> dance = fixture::EvenDance(kStarterSongSegments);
    for (uint32_t i = 0; i < dance.size(); ++i)
        dance[i].steps[0].name = StarterDanceClipName(i);
    const std::vector<int16_t> tone = startersong::StarterMix();

    bool ok = fixture::WriteFile(folder + "/serverconfig.dat", ServerConfigFile(config, key8));
    ok = fixture::WriteFile(folder + "/music/Songlist.dat", SongListFile({record})) && ok;
    ok = fixture::WriteFile(folder + "/Music/demo01.ogn", startersong::StarterChart().Build().file) && ok;
    ok = fixture::WriteFile(folder + "/music/demo01.ogg", fixture::OggImage(tone, startersong::kMusicRate, 1, 0.0f)) && ok;
    // The song selection's preview of the song.
    ok = fixture::WriteFile(folder + "/music/exper/demo01.ogg", fixture::OggImage(tone, startersong::kMusicRate, 1, 0.0f)) && ok;
    ok = fixture::WriteFile(folder + "/Datas/Dance/demo01.dps", fixture::WriteDps(3, 4, dance)) && ok;
    ok = WriteVZStarterTune(folder) && ok;
    return ok;
}

} // namespace testsupport
