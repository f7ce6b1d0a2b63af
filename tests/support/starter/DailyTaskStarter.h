#pragma once
// The daily task, award exchange and rank reward dialogs of the starter set:
// `DailyTaskDlg\DailyTaskDlg.xml`, `DailyTaskDlg\ExchangeAward.xml` (pictures in `DailyTaskDlg\`)
// and `StateWeb\RankReward.xml` (pictures in `StateWeb\`; its prize tips are the match lobby's
// tip window), with every control the dialogs look up.
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "support/starter/LoginLayouts.h"

namespace testsupport {

constexpr const char* kDailyTaskLayoutMember = "DailyTaskDlg\\DailyTaskDlg.xml";
constexpr const char* kExchangeAwardLayoutMember = "DailyTaskDlg\\ExchangeAward.xml";
constexpr const char* kRankRewardLayoutMember = "StateWeb\\RankReward.xml";
constexpr int kDailyTaskX = 220, kDailyTaskY = 150, kDailyTaskW = 360, kDailyTaskH = 260;
constexpr int kExchangeX = 100, kExchangeY = 60, kExchangeW = 600, kExchangeH = 480;
// Award slot i stands at (kAwardSlotX + i * kAwardSlotStep, kAwardSlotY) in the exchange window.
constexpr int kAwardSlotX = 10, kAwardSlotY = 170, kAwardSlotStep = 140, kAwardSlotW = 132, kAwardSlotH = 250;
constexpr int kRankRewardX = 200, kRankRewardY = 120, kRankRewardW = 400, kRankRewardH = 340;
constexpr uint32_t kDailyTaskPanelColour = 0xFF2E3A5Cu, kRankRewardPanelColour = 0xFF5A2E3Au;

std::vector<std::pair<std::string, std::string>> DailyTaskLayouts();
// The folders of the dialogs' pictures, which no screen loads before them.
const std::vector<std::string>& DailyTaskFolders();
const std::vector<SFrontDoorPicture>& DailyTaskPictureList();
// The pictures of `DailyTaskDlg\`, a common folder that the client loads at start and unloads.
size_t DailyTaskCommonPictureCount();
// Writes the layouts, the tip window and the pictures below `folder`/Datas/UI as loose files.
void WriteDailyTaskFiles(const std::string& folder);

} // namespace testsupport
