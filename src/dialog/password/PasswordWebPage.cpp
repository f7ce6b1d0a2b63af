#include "dialog/password/PasswordWebPage.h"

#include "platform/Settings.h"
#include "system/base/LogMgr.h"
#include "ui/web/WebHost.h"

namespace {
constexpr const char* kPageSource = ".\\dialog\\password\\PasswordWebPage";
constexpr size_t kMaxHostSize = 253;

void PageLog(int type, int line, const char* text)
{
    if (CLogMgr* log = CLogMgr::Get())
        log->Write(type, kPageSource, line, "OpenPasswordWebPage", text);
}

bool IsPlainHost(const std::string& host)
{
    if (host.empty() || host.size() > kMaxHostSize)
        return false;
    for (unsigned char c : host) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
                        c == '-' || c == ':';
        if (!ok)
            return false;
    }
    return true;
}

// The web host's navigation hands http and https pages to the desktop's browser.
bool OpenThroughWebHost(const std::string& address)
{
    auto* host = new web::CWebHost(nullptr);
    host->AddRef();
    host->CreateBrowser();
    web::CWebBrowser2* browser = nullptr;
    const bool opened = host->GetWebBrowser2(&browser) == web::S_OK_ && browser && browser->Navigate(address);
    host->Release();
    return opened;
}
} // namespace

std::string PasswordPageAddress()
{
    const std::string host = plat::GetSettings().GetString(kPasswordPageHostKey);
    if (!IsPlainHost(host))
        return {};
    return "https://" + host + kPasswordPagePath;
}

std::function<bool(const std::string&)>& PasswordPageOpener()
{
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
    if (!(opener ? opener(address) : OpenThroughWebHost(address)))
        PageLog(LOG_WARNING, __LINE__, "the password page could not be opened");
}
