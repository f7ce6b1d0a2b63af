#pragma once
// Our own layouts of the family centre (state 23): the screen `FamilyCenter\FamilyCenter.xml`
// with every control and effect the centre and its list pages look up (the three pages on the
// left, the tabs and the ways out along the top, the own avatar on the right), the member menus
// `FamilyCenter\PopMenu.xml`, the member title dialog `FamilyNickNameAmend\FamilyNickNameAmend.xml`,
// and the pictures of the folders `FamilyCenter\` (sex, duty, check, family level, empty),
// `Level\` (the small level marks) and `FamilyNickNameAmend\` (panel, button, edit box).
#include <cstdint>
#include <string>
#include <vector>

#include "support/starter/LoginLayouts.h"

namespace testsupport {

constexpr const char* kFamilyCenterLayoutMember = "FamilyCenter\\FamilyCenter.xml";
constexpr const char* kFamilyCenterPopMenuMember = "FamilyCenter\\PopMenu.xml";
constexpr const char* kFamilyNickNameLayoutMember = "FamilyNickNameAmend\\FamilyNickNameAmend.xml";

// Every control and every effect name of the screen.
const std::vector<std::string>& FamilyCenterControls();
const std::vector<std::string>& FamilyCenterEffects();
std::string FamilyCenterLayout();
std::string FamilyCenterPopMenuLayout();
// The member title dialog: its window, the title box `amend`, `save` and `cancel`, on pictures
// of its own folder `FamilyNickNameAmend\`.
std::string FamilyNickNameLayout();
const std::vector<std::string>& FamilyCenterFolders();
const std::vector<SFrontDoorPicture>& FamilyCenterPictures();

// Boxes and colours the pixel test looks for.
struct SFamilyCenterBox {
    int x, y, w, h;
};
SFamilyCenterBox FamilyCenterListBox();   // page 1's background, bg01
SFamilyCenterBox FamilyCenterBannerBox(); // the music title
SFamilyCenterBox FamilyCenterTabBox(int tab);
constexpr uint32_t kFamilyCenterBackColour = 0xFF182838u;
constexpr uint32_t kFamilyCenterListColour = 0xFF3C6A50u;
constexpr uint32_t kFamilyCenterMineColour = 0xFF6A3C50u;

} // namespace testsupport
