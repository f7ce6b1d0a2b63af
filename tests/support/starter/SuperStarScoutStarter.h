#pragma once
// Our own layouts of the agency's talent scout (`SuperStarDialog\DetectorDlg\DetectorDlg.xml`:
// four candidates with their figures, figures and sign buttons, the scout's level and upgrade,
// the next report's countdown, the speed-up panel as `SP`) and of the star record
// (`SuperStarDialog\RecordDlg\RecordDlg.xml`: the star's figure and figures, its four clothes
// with their take-off buttons, the kind tabs and the bag of eight), captioned as a player reads
// them; their pictures; and the scout's level table `DetectorInfo.txt` and the record's view
// `avtDemo.txt` of the data package.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class ArchiveWriter;

namespace testsupport {

struct SFrontDoorPicture;

constexpr const char* kDetectorLayoutMember = "SuperStarDialog\\DetectorDlg\\DetectorDlg.xml";
constexpr const char* kRecordLayoutMember = "SuperStarDialog\\RecordDlg\\RecordDlg.xml";
// Where the scout stands on the 800 x 600 screen, and its candidates' columns inside it.
constexpr int kDetectorX = 40, kDetectorY = 40, kDetectorW = 720, kDetectorH = 500;
constexpr int kCandidateX = 16, kCandidateY = 100, kCandidateW = 170;
// Where the record stands, and its bag of 4 x 2 slots inside it.
constexpr int kRecordX = 30, kRecordY = 30, kRecordW = 740, kRecordH = 540;
constexpr int kBagX = 440, kBagY = 150, kBagSlotW = 72, kBagSlotH = 120;
constexpr uint32_t kDetectorPanelColour = 0xFF2A4660u, kRecordPanelColour = 0xFF3C2E5Au;

// (member, text) of both layouts.
std::vector<std::pair<std::string, std::string>> ScoutLayouts();
const std::vector<SFrontDoorPicture>& ScoutPictures();
// Five detector levels: company level, cost, seconds, report period, a fifth number.
std::string DetectorInfoText();
void AddScoutData(ArchiveWriter& archive);
// Writes the layouts and pictures below `folder`/Datas/UI as loose files (dialog tests).
void WriteScoutFiles(const std::string& folder);

} // namespace testsupport
