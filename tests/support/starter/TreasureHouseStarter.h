#pragma once
// Our layout of the treasure house (`TreasureHouse\TreasureHouse.xml`): the board of nine jars
// with the hammer, flip and refresh buttons, the counters, the obtained row, the day badges and
// the rules in the right column, the chance purchase panel, the coupon exchange window, the two
// notices, the two devil windows and the three confirmations. Its pictures live in the common
// folder `TreasureHouse\`: the panels and buttons, the jars `jar1.an`..`jar9.an`, `gold.an`,
// `price.an`, the opened jars `price_<content>.an` and the obtained pictures `pt_<content>.an` of
// the known contents, the day badges `1.an`..`7.an` and the rule icon `tip.an`, each jar picture
// a colour of its own.
#include <cstdint>
#include <string>
#include <vector>

#include "support/starter/LoginLayouts.h"

class ArchiveWriter;

namespace testsupport {

constexpr const char* kTreasureHouseLayoutMember = "TreasureHouse\\TreasureHouse.xml";
constexpr int kTreasureX = 40, kTreasureY = 20, kTreasureW = 720, kTreasureH = 560;
// The jars: three rows of three, 90 x 90, 110 apart, the first at (60, 60) inside the dialog.
constexpr int kTreasureBadges = 7;
constexpr int kTreasureJarX = 60, kTreasureJarY = 60, kTreasureJarStep = 110, kTreasureJarSide = 90;
constexpr uint32_t kTreasurePanelColour = 0xFF3A2410u, kTreasureGoldColour = 0xFFF0C020u,
                   kTreasureBrokenColour = 0xFF808080u;
// Where jar k (0..8) stands on the screen: its centre.
struct STreasurePoint {
    int x, y;
};
STreasurePoint TreasureJarCentre(int jar);
// The colours of a jar's own picture, of an opened jar's content and of an obtained result.
uint32_t TreasureJarColour(int jar);
uint32_t TreasureContentColour(int32_t content);
uint32_t TreasureObtainedColour(int32_t content);
// The contents that have pictures (-6..-1 and the jars' prize items).
const std::vector<int32_t>& TreasureKnownContents();

std::string TreasureHouseLayout();
const std::vector<SFrontDoorPicture>& TreasureHousePictures();
// The layout into the data archive (the pictures join the common folder's tables).
void AddTreasureHouseData(ArchiveWriter& archive);
// Writes the layout and the pictures below `folder`/Datas/UI as the client reads loose files.
void WriteTreasureHouseFiles(const std::string& folder);

} // namespace testsupport
