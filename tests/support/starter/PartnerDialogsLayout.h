#pragma once
// Our layouts of the two partner team dialogs and their pictures: the founding dialog
// ("Partner\PartnerDlg\dialog.xml": the name box, check, create and close) and the team page
// ("Partner\PartnerInfoDlg\dialog.xml": buttons 0-10, labels 0-42, the dancers' view, three
// prize columns with their previews, descriptions and backgrounds, the invitation window with
// its friend list), with "gems.an" of 15 frames, the level pictures 191-195 and "empty.an".
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace testsupport {

constexpr const char* kPartnerDlgLayoutMember = "Partner\\PartnerDlg\\dialog.xml";
constexpr const char* kPartnerInfoDlgLayoutMember = "Partner\\PartnerInfoDlg\\dialog.xml";
constexpr uint32_t kPartnerPanelColour = 0xFF2E4A6Au;
constexpr uint32_t kPartnerColumnColour = 0xFFE8D070u;
// Where the team page and its three prize columns stand on the screen (the pixel test).
struct SPartnerBox {
    int x, y, w, h;
};
SPartnerBox PartnerInfoPanelBox();
SPartnerBox PartnerColumnBox(int column);

std::string PartnerDlgLayout();
std::string PartnerInfoDlgLayout();
// Both layouts and the folders' pictures, as members of the UI archive.
std::vector<std::pair<std::string, std::vector<uint8_t>>> PartnerDialogsFiles();

} // namespace testsupport
