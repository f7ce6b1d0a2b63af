#pragma once
// Our layout and pictures of the pet dialog (`PetInfoDlg\`): the information window "PetInfo"
// with the 16 previews, texts, bars, status marks and buttons, the adventure digits, the carry
// countdown, the bubble, the evolution window with its four stage pictures, the six dressing
// cells and the eight cabinet cells the dialog prepares; the digit pictures `num\0.png` ..
// `num\9.png`, `empty.png` and `01.png` .. `05.png` as files of the folder. The starter set
// carries them; tests also write them as loose files.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class ArchiveWriter;

namespace testsupport {

struct SFrontDoorPicture;

constexpr const char* kPetInfoLayoutMember = "PetInfoDlg\\PetInfoDlg.xml";
// Where the window stands on the 800 x 600 screen, and where its parts stand inside it.
constexpr int kPetInfoX = 120, kPetInfoY = 60, kPetInfoW = 560, kPetInfoH = 480;
constexpr int kPetDigitX = 300, kPetDigitY = 300, kPetDigitW = 16, kPetDigitH = 24; // "time1"; "time2" right of it
constexpr int kPetBarX = 300, kPetBarY = 120, kPetBarW = 160, kPetBarH = 12, kPetBarGap = 24; // pro_exp, hunger, happy, pow
constexpr uint32_t kPetPanelColour = 0xFF24344Cu, kPetBarColour = 0xFF40C0E0u;
// The cabinet's cells: cell n (1..8) at (kPetCellX + (n - 1) * kPetCellStep, kPetCellY) inside the
// window; its expired mark (12 x 12) at the cell's corner, its equipped strip (the cell's width,
// 4 high) along its top, each a picture of its own colour.
constexpr int kPetCellX = 20, kPetCellY = 390, kPetCellStep = 40, kPetCellW = 36;
constexpr int kPetExpiredSide = 12, kPetEquippedH = 4;
constexpr uint32_t kPetExpiredColour = 0xFFF03030u, kPetEquippedColour = 0xFF30D060u;
// The colour of digit picture n, and of the empty picture (clear).
uint32_t PetDigitColour(int digit);

std::string PetInfoLayout();
// The dialog's pictures in common folders: the folder's own, and the item pictures of the demo's
// pet bag in `Item2D_Pack\` (`PetItemPictureName`); the starter set adds them to those folders'
// common pictures.
const std::vector<SFrontDoorPicture>& PetInfoPictureList();
// The demo pet bag's items (the rename card, the cake) as the player dress table names their
// pictures, and the colour of each.
constexpr int32_t kPetDemoRenameCard = 1090011, kPetDemoCake = 1090007;
const char* PetItemPictureName(int32_t itemId);
uint32_t PetItemPictureColour(int32_t itemId);
// The picture files the dialog loads by path (digits, empty, stages): member below the UI package
// and bytes.
std::vector<std::pair<std::string, std::vector<uint8_t>>> PetInfoPictureFiles();
// Member name and bytes of the folder's tables and pictures (loose files of the tests).
std::vector<std::pair<std::string, std::vector<uint8_t>>> PetInfoPictures();

void AddPetInfoData(ArchiveWriter& archive);
// Writes the layout and the pictures below `folder`/Datas/UI as the client reads loose files.
void WritePetInfoFiles(const std::string& folder);

} // namespace testsupport
