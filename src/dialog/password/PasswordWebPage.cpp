/*
 * Builds the address of the password page and, on the right notice answer, hands it to the
 * installed opener or to the default browser route, logging a warning when either step fails.
 */
#include "dialog/password/PasswordWebPage.h"

#include "system/base/LogMgr.h"
#include "ui/web/SitePage.h"

namespace {
constexpr const char* kPageSource = ".\\dialog\\password\\PasswordWebPage";

void PageLog(int type, int line, const char* text)
{
    if (CLogMgr* log = CLogMgr::Get())
        log->Write(type, kPageSource, line, "OpenPasswordWebPage", text);
}
} // namespace

std::string PasswordPageAddress() { return SitePageAddress(kPasswordPageHostKey, kPasswordPagePath); }

std::function<bool(const std::string&)>& PasswordPageOpener()
{
    // Being a function-local static, the opener is created empty on first use, and callers change
    // it through the returned reference.
    static std::function<bool(const std::string&)> opener;
    return opener;
}

void OpenPasswordWebPage(int answer)
{
    if (answer != 3)
        return;
    const std::string address = PasswordPageAddress();
    if (address.empty()) {
        PageLog(LOG_WARNING, __LINE__, "the password page is not opened: security.passwordPageHost names no host");
        return;
    }
    const auto& opener = PasswordPageOpener();
    // An empty std::function tests false and selects the default route.
    if (!(opener ? opener(address) : OpenSitePageInBrowser(address)))
        PageLog(LOG_WARNING, __LINE__, "the password page could not be opened");
}
