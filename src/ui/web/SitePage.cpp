/*
 * Builds an https address from a configured host and a caller's path, and opens it through a
 * short-lived web host.
 */
#include "ui/web/SitePage.h"

#include "platform/Settings.h"
#include "ui/web/WebHost.h"

namespace {
constexpr size_t kMaxHostSize = 253;

bool IsPlainHost(const std::string& host)
{
    if (host.empty() || host.size() > kMaxHostSize)
        return false;
    // Characters such as '/', '@' or '?' would change where the host ends in the finished address.
    for (unsigned char c : host) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
                        c == '-' || c == ':';
        if (!ok)
            return false;
    }
    return true;
}
} // namespace

std::string SitePageAddress(const char* hostKey, const char* path)
{
    const std::string host = plat::GetSettings().GetString(hostKey);
    if (!IsPlainHost(host))
        return {};
    // The path is appended unchanged, so it has to bring its own leading '/'.
    return "https://" + host + path;
}

bool OpenSitePageInBrowser(const std::string& address)
{
    auto* host = new web::CWebHost(nullptr);
    // The count starts at 0; this reference keeps the host alive until Release deletes it together
    // with its browser.
    host->AddRef();
    host->CreateBrowser();
    web::CWebBrowser2* browser = nullptr;
    const bool opened = host->GetWebBrowser2(&browser) == web::S_OK_ && browser && browser->Navigate(address);
    host->Release();
    return opened;
}
