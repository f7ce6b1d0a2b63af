#pragma once
// Our layouts of the garden's care panel and result dialogs, in both folders (`Plant\` for a
// shared house, `MyHousePlant\` for the own house): `PlantDo.xml` (the plant's views, name,
// growth bar, plans, needs and buttons; the own house adds the machines and the wetness bar),
// `mycheckout.xml`, `othercheckout.xml`, `getplant.xml` and `lingqu.xml` (the draw's number
// `bai` is a three-digit number label). Every dialog stands in the middle of the screen.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace testsupport {

struct SFrontDoorPicture;
struct SRoomFramePicture;

constexpr int kPlantDoX = 200, kPlantDoY = 80, kPlantDoW = 400, kPlantDoH = 420;
constexpr int kGardenResultX = 250, kGardenResultY = 150, kGardenResultW = 300, kGardenResultH = 240;
// The draw's number label inside its dialog, and the digits' size.
constexpr int kLingquDigitsX = 90, kLingquDigitsY = 80, kLingquDigitW = 24, kLingquDigitH = 32;
constexpr uint32_t kPlantCarePanelColour = 0xFF406A50u;

// The ten layouts: (member, text).
std::vector<std::pair<std::string, std::string>> PlantCareLayouts();
// The pictures of both folders that the layouts use beside the plant panel's.
const std::vector<SFrontDoorPicture>& PlantCarePictures();
// The draw's digit strip `pc_digits` of both folders: frames 0-9 the digits, 10 the minus sign,
// each of its own colour.
constexpr const char* kPlantCareDigits = "pc_digits";
const std::vector<SRoomFramePicture>& PlantCareFramePictures();
uint32_t PlantCareDigitColour(int frame);

} // namespace testsupport
