#pragma once
// Hands a web page to the desktop's browser (xdg-open), with an argument vector and never a
// shell, so the address cannot change what runs. Only http and https addresses are opened.
#include <string>

namespace plat {

bool IsWebAddress(const std::string& url);
// False when the address is refused or the browser could not be started.
bool OpenWebPage(const std::string& url);

} // namespace plat
