#pragma once
// Pages of the game's web site that a click hands to the desktop's browser: the host comes from
// a setting (empty by default: nothing opens), the path is fixed by the caller, and the page goes
// through the web host's navigation (an argument vector, never a shell).
#include <string>

// "https://" + host + path when the setting `hostKey` names a plain host (letters, digits, '.',
// '-', and a ':' port), else "".
std::string SitePageAddress(const char* hostKey, const char* path);
// Hands the address to the desktop's browser through the web host; false when it could not.
bool OpenSitePageInBrowser(const std::string& address);
