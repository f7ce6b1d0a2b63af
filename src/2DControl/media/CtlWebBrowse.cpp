/*
 * Ties a page and its host to a control's lifetime, place and visibility. Create builds the page
 * and publishes its host as the current one; UpdateInput then carries the control's movement and
 * shown state over to the host every time it runs. A left button release inside the control sends
 * the address to the page as a navigate message. DestroyBrowser undoes the setup and is also what
 * the destructor calls.
 */
#include "2DControl/media/CtlWebBrowse.h"

#include <cstring>

#include "system/input/InputEvent.h"
#include "ui/QelUIMgr.h"
#include "ui/web/WebCtrl.h"
#include "ui/web/WebHost.h"

namespace Ctl2D {

namespace {

// Not owned: Create sets it, and DestroyBrowser clears it if it still names that control's host.
web::CWebHost* g_currentHost = nullptr;

} // namespace

web::CWebHost* CCtlWebBrowse::CurrentHost() { return g_currentHost; }

CCtlWebBrowse::~CCtlWebBrowse() { DestroyBrowser(); }

bool CCtlWebBrowse::Create(const char* url, const SRectI* rect, CCtlBase* parent, bool openNow) {
    if (m_created)
        return true;
    if (!url || !CCtlStatic::Create(nullptr, rect, parent, -1))
        return false;
    m_url = url;
    SRectI screen{0, 0, m_localRect.right, m_localRect.bottom};
    LocalToScreen(&screen);
    // One page host per page, in the place of the control.
    m_page = web::CWebCtrl::CreateWindow(screen.left, screen.top, screen.right, screen.bottom, url, nullptr,
                                         new web::CWebCtrl, openNow);
    if (!m_page)
        return false;
    m_host = m_page->GetHost();
    m_lastX = screen.left;
    m_lastY = screen.top;
    g_currentHost = m_host;
    m_created = 1;
    return true;
}

void CCtlWebBrowse::DestroyBrowser() {
    if (!m_host)
        return;
    // Compared before the page goes. If a newer control has since become current, its host stays
    // in place.
    if (g_currentHost == m_host)
        g_currentHost = nullptr;
    web::CWebCtrl::DestroyWindow(m_page);
    m_page = nullptr;
    m_host = nullptr;
}

bool CCtlWebBrowse::ShouldShow() const {
    const CQelUIMgr* ui = CQelUIMgr::Get();
    // Without a UI manager the browser counts as not hidden; the control's own flags still decide.
    return !(ui && ui->IsBrowserHidden()) && m_visible && m_parentShown && !IsDisabled();
}

void CCtlWebBrowse::SetVisible(bool visible) {
    CCtlStatic::SetVisible(visible);
    if (m_host)
        m_host->Show(ShouldShow());
}

void CCtlWebBrowse::UpdateInput() {
    // The tip (the layout's tip window) says where a click leads.
    if (m_tipWnd && !m_linkTipSet) {
        SetTipText(m_url.c_str());
        m_linkTipSet = 1;
    }
    UpdateTip();
    if (!m_host)
        return;
    const bool show = ShouldShow();
    m_host->Show(show);
    SRectI screen{0, 0, m_localRect.right, m_localRect.bottom};
    LocalToScreen(&screen);
    // Only the left and top edges are compared, so a change of size alone needs m_reposition set.
    // The flag starts at 1, which makes the first update with a host place it even if nothing
    // moved.
    if (m_reposition || screen.left != m_lastX || screen.top != m_lastY) {
        m_reposition = 0;
        m_host->SetRect(screen.left, screen.top, screen.right, screen.bottom);
        m_lastX = screen.left;
        m_lastY = screen.top;
    }
}

bool CCtlWebBrowse::OnInput(const SInputEvent& event) {
    CCtlStatic::OnInput(event); // hover, so that the tip with the address shows
    // Only the player's click opens the page, in the desktop's browser.
    if (event.nType == INPUT_LBUTTON_UP && m_host && ShouldShow()) {
        // The position is packed as two signed 16-bit halves, x in the low one: 0x0064FFF6 gives x
        // = -10 and y = 100.
        const auto x = static_cast<int16_t>(event.nData & 0xFFFF);
        const auto y = static_cast<int16_t>(event.nData >> 16);
        if (HitTest({static_cast<float>(x), static_cast<float>(y)}))
            OpenPage();
    }
    return true;
}

void CCtlWebBrowse::OpenPage() {
    if (!m_page)
        return;
    // The page's navigation counter is compared around the message, so m_openCount grows only when
    // the page really navigated.
    const uint32_t before = m_page->GetNavigations();
    web::SWebCreateBlock block;
    std::strncpy(block.url, m_url.c_str(), sizeof block.url - 1);
    m_page->WindowProc(web::kMsgWebNavigate, 0, reinterpret_cast<intptr_t>(&block));
    if (m_page->GetNavigations() != before)
        ++m_openCount;
}

} // namespace Ctl2D
