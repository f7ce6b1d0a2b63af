#include "support/starter/VZStarterSong.h"

#include <bit>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <tuple>

#include "note/replay/ReplayFileLayout.h"
#include "state/vz/mode/VZStep.h"
#include "state/vz/play/VZPlayJudgeTables.h"
#include "support/files/ArchiveWriter.h"
#include "support/files/AudioFixtures.h"
#include "support/files/DomWriter.h"
#include "support/files/ReplayWriter.h"
#include "support/files/SceneFiles.h"
#include "support/files/StageSceneWriter.h"
#include "support/starter/MusicSelLayout.h"

namespace testsupport {

namespace vzstartersong {

constexpr const char* kVZMotionPackage = "Datas\\VZMotion.bin";
constexpr int kMusicRate = 22050;
constexpr int kPreviewSeconds = 4;
constexpr uint32_t kSpineFrame = 2; // Bip01_Spine of the starter dancers' skeleton
constexpr float kFirstClipLength = 30.0f;

std::vector<StepRow> MakeStepRows()
{
    std::vector<StepRow> rows;
    // Four-key steps of every length the modes draw, and eight-key ones for the eight-key modes'
    // long steps.
    for (int keys = 1; keys <= 11; ++keys)
        for (const StepRow& r : StepRows(keys, 3, VZStepInfo::kFourKeyLayout, keys))
            rows.push_back(r);
    for (int keys = 6; keys <= 11; ++keys)
        for (const StepRow& r : StepRows(keys, 2, 8, keys))
            rows.push_back(r);
    for (size_t i = 0; i < rows.size(); ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "w_9%05zu", i);
        rows[i].second = name;
        rows[i].motion = "starter_step" + std::to_string(i);
    }
    return rows;
}

// A bounce of the upper body by a unit; the length tells the clips apart.
std::vector<uint8_t> MoveClip(float length)
{
    fixture::MotTrack track;
    track.frame = kSpineFrame;
    track.translationKeys = {{{0, 10, 0}, 0.0f}, {{0, 11, 0}, length * 0.5f}, {{0, 10, 0}, length}};
    return fixture::WriteMot({track}, length);
}

SReplayStepRecord SequenceRecord(uint32_t time, const std::string& digits)
{
    VZStep step;
    step.SetFromDigits(digits.c_str(), int(digits.size()));
    SReplayStepRecord r;
    std::memcpy(r.bytes, &time, 4);
    r.bytes[4] = uint8_t(step.count);
    for (uint32_t k = 0; k < step.count && k < uint32_t(VZStep::kMaxKeys); ++k)
        r.bytes[5 + k] = uint8_t(step.keys[k]);
    return r;
}

} // namespace vzstartersong

using namespace vzstartersong;

const std::vector<StepRow>& StarterVZStepRows()
{
    static const std::vector<StepRow> rows = MakeStepRows();
    return rows;
}

std::string StarterVZStepClip(size_t row, bool male)
{
    const std::string& second = StarterVZStepRows().at(row).second;
    return (male ? "m" + second.substr(1) : second) + ".mot";
}

const std::vector<std::string>& StarterVZSpecialClips()
{
    static const std::vector<std::string> clips = {"w_001975.mot", "w_003131.mot", "w_003168.mot",
                                                   "m_001975.mot", "m_003131.mot", "m_003168.mot"};
    return clips;
}

float StarterVZStepClipLength(size_t row)
{
    return kFirstClipLength + float(row);
}

std::vector<uint8_t> StarterMusicDomBytes()
{
    // The row as the song state and the song selection read it: id at 4, the name (and
    // producer) at 8, title at 408, music file at 808, first play bar at 1208, first-beat offset
    // at 1212, tempo at 1216, a text, ten numbers (the last play bar the seventh, at 1644), then
    // the table's closing word: 1,664 bytes.
    DomWriter w;
    std::vector<std::string> values;
    auto column = [&](const std::string& name, const char* type, const std::string& value) {
        w.AddColumn(name, type);
        values.push_back(value);
    };
    column("ID", "int", std::to_string(kStarterVZSongId));
    column("Name", "string", kStarterVZSongName);
    column("Title", "string", kStarterVZSongName);
    column("File", "string", kMusicSelVZFile);
    column("FirstBar", "int", std::to_string(kStarterVZFirstBar));
    column("Offset", "float", "0");
    column("BPM", "float", "120");
    column("Memo", "string", "");
    for (int i = 0; i < 10; ++i)
        column("Value" + std::to_string(i), "int", i == 6 ? std::to_string(kStarterVZLastBar) : "0");
    w.AddRow(values);
    return w.Bytes();
}

std::vector<uint8_t> StarterStepInfoBytes()
{
    return StepInfoBytes(StarterVZStepRows());
}

void AddVZStarterSong(ArchiveWriter& archive)
{
    archive.Add("music.dom", StarterMusicDomBytes());
    archive.Add("Step_Info.dom", StarterStepInfoBytes());
    for (size_t row = 0; row < StarterVZStepRows().size(); ++row) {
        const std::vector<uint8_t> clip = MoveClip(StarterVZStepClipLength(row));
        for (bool male : {false, true})
            archive.Add(fixture::PackageMember(kVZMotionPackage, StarterVZStepClip(row, male)), clip);
    }
    const std::vector<uint8_t> special = MoveClip(kFirstClipLength);
    for (const std::string& clip : StarterVZSpecialClips())
        archive.Add(fixture::PackageMember(kVZMotionPackage, clip), special);
}

bool WriteVZStarterTune(const std::string& folder)
{
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(folder) / "VZMusic" / "Expr", ec);
    const std::string file = std::string(kMusicSelVZFile) + ".ogg";
    const std::vector<int16_t> tune = fixture::Sine16(kMusicRate * kStarterVZSeconds, kMusicRate, 1, 330.0, 1500.0);
    const std::vector<int16_t> preview = fixture::Sine16(kMusicRate * kPreviewSeconds, kMusicRate, 1, 330.0, 1500.0);
    bool ok = fixture::WriteFile(folder + "/VZMusic/" + file, fixture::OggImage(tune, kMusicRate, 1, 0.0f));
    ok = fixture::WriteFile(folder + "/VZMusic/Expr/" + file, fixture::OggImage(preview, kMusicRate, 1, 0.0f)) && ok;
    return ok;
}

const std::vector<SStarterVZJudgement>& StarterVZReplayJudgements()
{
    // Times from the song's start; steps are rows of the starter table.
    static const std::vector<SStarterVZJudgement> judgements = {
        {4500, 3, 300, uint8_t(vzplay::kGradePerfect)},
        {6500, 6, 200, uint8_t(vzplay::kGradeGreat)},
        {8500, 9, 0, uint8_t(vzplay::kGradeMiss)},
    };
    return judgements;
}

std::vector<uint8_t> StarterVZReplayBytes()
{
    CReplayWriter w;
    w.Seated(2);
    std::memcpy(w.block + 24, &kStarterVZSongId, 4);
    w.block[28] = kStarterVZReplayOwnSeat;
    w.block[42] = 0;   // the normal mode
    w.block[144] = 1;  // the second play style: the file keeps the sequence lists
    // Recorded on 25 April 2013 at one o'clock, as its name says (the house TV lists the date).
    const int32_t date[6] = {13, 4, 25, 13, 0, 0};
    std::memcpy(w.block + 112, date, sizeof date);
    // The two dancers' places, as the live free placement of two stands them.
    const float places[2][3] = {{-25, 0, 0}, {25, 0, 0}};
    for (size_t s = 0; s < 2; ++s)
        std::memcpy(w.block + 236 + 12 * s, places[s], sizeof places[s]);
    for (int seat = 0; seat < 2; ++seat) {
        SReplayPlayer p;
        std::strcpy(p.name, seat ? "Bea" : "Ann");
        w.FilePlayer(seat, p);
    }
    // What the engine showed and read: an offered step and the keys typed for it (by music
    // position).
    const std::string& digits = StarterVZStepRows()[3].digits;
    w.stepLists = {{SequenceRecord(3000, digits)}};
    w.stepList = {SequenceRecord(3800, digits)};
    // The start announcement and the mode's logo (from the first frame); the logo's leaving
    // starts the song.
    w.Event(kStarterVZReplayOwnSeat, 25, 0).SetByte(32, 1);
    w.Event(kStarterVZReplayOwnSeat, 25, 200).SetByte(32, 0);
    w.Event(kStarterVZReplayOwnSeat, 26, 300).SetByte(32, 1);
    w.Event(kStarterVZReplayOwnSeat, 26, kStarterVZReplayLogoOffMs).SetByte(32, 0);
    // The own judgements (by music position): a perfect of four keys and a great.
    for (auto [time, grade, combo] : {std::tuple<uint32_t, int32_t, uint8_t>{4000, vzplay::kGradePerfect, 1},
                                      {6000, vzplay::kGradeGreat, 0}}) {
        SReplayEvent& e = w.Event(kStarterVZReplayOwnSeat, 34, time);
        e.SetWord(28, grade);
        e.SetByte(32, combo);
        e.SetByte(33, 4);
        e.SetByte(34, 0);
    }
    // Both seats' judgements with their scores and moves (by time since the song's start).
    for (uint8_t seat : {uint8_t(0), uint8_t(1)})
        for (const SStarterVZJudgement& j : StarterVZReplayJudgements()) {
            SReplayEvent& e = w.Event(seat, 29, j.time + (seat ? 0 : 100));
            e.SetWord(28, j.step);
            e.SetWord(36, j.gain);
            e.SetByte(32, j.grade);
            e.SetByte(33, j.grade == vzplay::kGradePerfect ? 1 : 0);
            e.SetWord(40, int32_t(j.time / 2000 + 1)); // the bar the move is danced at
            e.SetWord(16, std::bit_cast<int32_t>(0.25f));
            e.SetByte(34, 0);
        }
    w.Event(255, 7, kStarterVZReplayEndMs);
    return w.VZFileBytes(kStarterVZReplayTag, replayfile::FileDate(kStarterVZReplayFile));
}

bool WriteStarterVZReplay(const std::string& folder)
{
    std::error_code ec;
    std::filesystem::create_directories(folder + "/record", ec);
    const std::vector<uint8_t> bytes = StarterVZReplayBytes();
    std::ofstream out(folder + "/record/" + kStarterVZReplayFile, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    return bool(out);
}

} // namespace testsupport
