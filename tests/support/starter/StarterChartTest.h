#pragma once
// The chart test's screen (state 31) in the starter set: the buttons "LoadButton" and
// "PlayButton" the state binds, side by side at the top of the screen.
#include <string>

namespace testsupport {

// Member name in the archive (the client asks for "Datas\UI\QelGamePlay.xml").
constexpr const char* kStarterChartTestMember = "UI\\QelGamePlay.xml";
// The load button's box; the play button stands kChartTestButtonStep to its right.
constexpr int kChartTestButtonX = 20;
constexpr int kChartTestButtonY = 20;
constexpr int kChartTestButtonW = 60;
constexpr int kChartTestButtonH = 24;
constexpr int kChartTestButtonStep = 80;

std::string StarterChartTestLayout();

} // namespace testsupport
