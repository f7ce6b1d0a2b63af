#pragma once
// Our layouts and pictures of the lobby's small dialogs beside the room ones: options
// (`OptionDlg\OptionDlg.xml`, with its pictures in `OptionDlg\` and the 54 key pictures
// `lobbyDlg\Keys\<key>.png`), the friend notice (`lobbydlg\FriendNoticeDlg.xml`), add friend
// (`lobbydlg\AddFriendDlg\addfriend.xml`) and the boss notice (`TheBossDlg\TheBossDlg.xml`).
// The lobby dialogs' lists take them in (LobbyDialogsLayout).
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace testsupport {

struct SFrontDoorPicture;

constexpr const char* kOptionLayoutMember = "OptionDlg\\OptionDlg.xml";
constexpr const char* kFriendNoticeLayoutMember = "lobbydlg\\FriendNoticeDlg.xml";
constexpr const char* kAddFriendLayoutMember = "lobbydlg\\AddFriendDlg\\addfriend.xml";
constexpr const char* kBossLayoutMember = "TheBossDlg\\TheBossDlg.xml";
constexpr const char* kCohabitCreateLayoutMember = "CohabitDlg\\CohabitCreateDlg\\createcohabition.xml";
constexpr const char* kCohabitInviteLayoutMember = "CohabitDlg\\CohabitInvitDlg\\CohabitInvitDlg.xml";
// The invitation's lists: name (hidden), sex, level, name; the sex pictures' colours.
constexpr int kCohabitInviteColumnWidths[4] = {0, 24, 48, 200};
constexpr uint32_t kCohabitMaleColour = 0xFF3070F0u, kCohabitFemaleColour = 0xFFF060A0u;

// Where the options window stands on the screen, where the four-key page's key labels stand
// inside it (first keys on the upper row, second keys below), and their size.
constexpr int kOptionX = 150, kOptionY = 80, kOptionW = 500, kOptionH = 440;
constexpr int kOptionPageX = 20, kOptionPageY = 80; // the pages inside the window
constexpr int kOptionKeyPageY = 30;                  // the key layouts' windows inside the key page
constexpr int kOptionKeyLabelX = 30, kOptionKeyLabelStep = 110, kOptionKeyLabelY = 40, kOptionKeyRowStep = 110;
constexpr int kOptionKeySide = 40;
constexpr int kOptionCloseW = 28, kOptionCloseH = 24; // the X in the window's top right corner
constexpr uint32_t kOptionPanelColour = 0xFF2C4058u;
// The colour of the key picture of a key code (each key its own), and of the key's name written
// on it in block letters (its letter or digit, or a word such as "UP" or "SPACE").
uint32_t KeyPictureColour(uint8_t code);
constexpr uint32_t kKeyCaptionColour = 0xFFFFFFFFu;

std::string OptionLayout();
std::string FriendNoticeLayout();
std::string AddFriendLayout();
std::string BossLayout();
std::string CohabitCreateLayout();
std::string CohabitInviteLayout();
// The six layouts by member name.
std::vector<std::pair<std::string, std::string>> SmallLobbyDialogLayouts();
// The pictures of the layouts, in the common folders `OptionDlg\`, `lobbydlg\` and `TheBossDlg\`,
// and in `CohabitDlg\` (the hall loads it), with the invitation's sex pictures
// `CohabitInvitDlg\InviteDlg27.an` and `InviteDlg28.an`.
const std::vector<SFrontDoorPicture>& SmallLobbyDialogPictureList();
// The key pictures: member name below the UI package and PNG bytes.
std::vector<std::pair<std::string, std::vector<uint8_t>>> KeyPictureFiles();

} // namespace testsupport
