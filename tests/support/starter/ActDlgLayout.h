#pragma once
// Our layout of the activities dialog (`ActDlg\ActDlg.xml`): the choice window with its four
// buttons, the event window with the tabs, the activity's labels and counters, the exchange
// window (prize list, paging, preview), the prize-granted window, and the letter, sports and
// collection pages the dialog only puts away. Its controls look their pictures up in its own
// folder `ActDlg\`: a panel per window size (`act_panel_<w>x<h>`) and a button face per width
// (`act_button_<w>`); the lobby dialogs' lists take it in.
#include <string>
#include <vector>

namespace testsupport {

struct SFrontDoorPicture;
const std::vector<SFrontDoorPicture>& ActDlgPictureList();

constexpr const char* kActDlgLayoutMember = "ActDlg\\ActDlg.xml";

std::string ActDlgLayout();

} // namespace testsupport
