#pragma once
// Our layout of the activities dialog (`ActDlg\ActDlg.xml`): the choice window with its four
// buttons, the event window with the tabs, the activity's labels and counters, the exchange
// window (prize list, paging, preview), the prize-granted window, and the letter, sports and
// collection pages the dialog only puts away. It draws on the lobby dialogs' common pictures
// (`lobbydlg\fn_panel`, `lobbydlg\fn_button`); the lobby dialogs' lists take it in.
#include <string>

namespace testsupport {

constexpr const char* kActDlgLayoutMember = "ActDlg\\ActDlg.xml";

std::string ActDlgLayout();

} // namespace testsupport
