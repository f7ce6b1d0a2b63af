#pragma once
// The second play style's song in the starter set, made by our own writers:
//
//   Datas.bin       music.dom       one row: song kStarterVZSongId, file kMusicSelVZFile, 120 beats
//                                   a minute, play bars kStarterVZFirstBar..kStarterVZLastBar
//                   Step_Info.dom   the step rows (StarterVZStepRows): four-key steps of 1..11 keys
//                                   and eight-key steps of 6..11 keys, each naming its own clips
//   Datas\VZMotion.bin              the rows' clips "w_<n>.mot" and "m_<n>.mot" and the special
//                                   moves' "w_001975.mot" ... "m_003168.mot"
//   VZMusic/vzdemo01.ogg            the tune (a quiet tone), and its preview in VZMusic/Expr/
//   record/<kStarterVZReplayFile>   a Normal-mode replay of the song by two players ("Ann" at seat
//                                   0, the recording seat, and "Bea" at seat 1) with a few events
//
// The song is offered by the starter server configuration (StarterSong) in the match list.
#include <cstdint>
#include <string>
#include <vector>

#include "support/vz/VZStepFixture.h"

class ArchiveWriter;

namespace testsupport {

constexpr int32_t kStarterVZSongId = 201;
constexpr float kStarterVZTempo = 120.0f; // a bar of 2,000 ms
constexpr int32_t kStarterVZFirstBar = 2;
constexpr int32_t kStarterVZLastBar = 10;
constexpr int kStarterVZSeconds = 24;
constexpr const char* kStarterVZSongName = "VZ Demo";

// The rows of the starter Step_Info.dom in table order (the row number is the step id).
const std::vector<StepRow>& StarterVZStepRows();
// The clip file of a step row: its second name + ".mot" ("w_..."), and the live game's male form
// ("m_...").
std::string StarterVZStepClip(size_t row, bool male);
// The special moves' clips (the two special lists, both sexes).
const std::vector<std::string>& StarterVZSpecialClips();
// Length in frames of the starter clip of step row `row` (each clip is told apart by it).
float StarterVZStepClipLength(size_t row);

std::vector<uint8_t> StarterMusicDomBytes();
std::vector<uint8_t> StarterStepInfoBytes();

// music.dom and Step_Info.dom in Datas.bin, the clips in Datas\VZMotion.bin.
void AddVZStarterSong(ArchiveWriter& archive);
// The tune and its preview below `folder`/VZMusic/; false when a file could not be written.
bool WriteVZStarterTune(const std::string& folder);

// The replay of the song.
constexpr const char* kStarterVZReplayFile = "130425130000.rec";
constexpr int kStarterVZReplayTag = 12;
constexpr uint8_t kStarterVZReplayOwnSeat = 0;
constexpr uint32_t kStarterVZReplayLogoOffMs = 1000; // the logo leaves and the song starts
constexpr uint32_t kStarterVZReplayEndMs = 20000;    // the song's end, after the start
// The other seat's recorded judgements (kind 29): the step row each danced and the score it won.
struct SStarterVZJudgement {
    uint32_t time;
    int32_t step;
    int32_t gain;
    uint8_t grade;
};
const std::vector<SStarterVZJudgement>& StarterVZReplayJudgements();
std::vector<uint8_t> StarterVZReplayBytes();
// Writes it as `folder`/record/<kStarterVZReplayFile>; false when it could not be written.
bool WriteStarterVZReplay(const std::string& folder);

} // namespace testsupport
