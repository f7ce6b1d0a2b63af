#pragma once
// Our layouts of the plant panel: `Plant\Plant.xml` (shared house, 13 previews) and
// `MyHousePlant\Plant.xml` (own house, 17 previews, the seed box, the pay captions, the second
// product preview and the gold-leaf mark). The window `win_plantui` holds the name, the product
// labels and preview, growth points, price and balance, the arrows, the pay boxes, planting and
// close; the previews `PetShow%d` share one place in the middle, of which the panel shows one.
// Pictures live in the layout's folder, one colour each.
#include <cstdint>
#include <string>
#include <vector>

namespace testsupport {

struct SFrontDoorPicture;

constexpr const char* kPlantDlgLayoutMember = "Plant\\Plant.xml";
constexpr const char* kMyHousePlantDlgLayoutMember = "MyHousePlant\\Plant.xml";
constexpr int kPlantDlgX = 200, kPlantDlgY = 80, kPlantDlgW = 400, kPlantDlgH = 420;
// Where the previews stand inside the window.
constexpr int kPlantPreviewX = 120, kPlantPreviewY = 50, kPlantPreviewW = 160, kPlantPreviewH = 180;
constexpr uint32_t kPlantPanelColour = 0xFF5A7A40u;

std::string PlantDlgLayout(bool myHouse);
// The pictures of both folders.
const std::vector<SFrontDoorPicture>& PlantDlgPictures();

} // namespace testsupport
