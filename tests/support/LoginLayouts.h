#pragma once
// Our own layouts of the front-door screens: the notice box, the log-in screen and the server
// and channel page. Tests load them from disk; the starter set puts them into its UI package.
#include <string>
#include <utility>
#include <vector>

namespace testsupport {

// Member name (below the UI package, '\' separated) and layout text of each screen.
std::vector<std::pair<std::string, std::string>> LoginScreenLayouts();

std::string NoticeDlgLayout();
std::string LoginLayout();
std::string LobbySelLayout();

// Writes every layout below `folder`/Datas/UI as the client reads loose files.
void WriteLoginLayouts(const std::string& folder);

} // namespace testsupport
