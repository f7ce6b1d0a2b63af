#include "2DControl/media/CtlWebBrowse.h"

#include "ui/QelUIMgr.h"
#include "ui/web/WebHost.h"

namespace Ctl2D {

namespace {

web::CWebHost* g_currentHost = nullptr;

} // namespace

web::CWebHost* CCtlWebBrowse::CurrentHost() { return g_currentHost; }

CCtlWebBrowse::~CCtlWebBrowse() { DestroyBrowser(); }

bool CCtlWebBrowse::Create(const char* url, const SRectI* rect, CCtlBase* parent) {
    if (m_created)
        return true;
    if (!CCtlStatic::Create(nullptr, rect, parent, -1))
        return false;
    m_url = url ? url : "";
    SRectI screen{0, 0, m_localRect.right, m_localRect.bottom};
    LocalToScreen(&screen);
    m_host = new web::CWebHost(nullptr);
    m_host->AddRef();
    m_host->CreateBrowser();
    m_host->SetRect(screen.left, screen.top, screen.right, screen.bottom);
    m_sink = new web::CWebEventSink2(nullptr);
    m_host->ConnectEvents(m_sink);
    m_lastX = screen.left;
    m_lastY = screen.top;
    g_currentHost = m_host;
    m_created = 1;
    return true;
}

void CCtlWebBrowse::DestroyBrowser() {
    if (!m_host)
        return;
    if (g_currentHost == m_host)
        g_currentHost = nullptr;
    m_host->DisconnectEvents(m_sink);
    m_sink->Release();
    m_sink = nullptr;
    m_host->CloseBrowser();
    m_host->Release();
    m_host = nullptr;
}

bool CCtlWebBrowse::ShouldShow() const {
    const CQelUIMgr* ui = CQelUIMgr::Get();
    return !(ui && ui->IsBrowserHidden()) && m_visible && m_parentShown && !IsDisabled();
}

void CCtlWebBrowse::SetVisible(bool visible) {
    CCtlStatic::SetVisible(visible);
    if (m_host)
        m_host->Show(ShouldShow());
}

void CCtlWebBrowse::UpdateInput() {
    UpdateTip();
    if (!m_host)
        return;
    const bool show = ShouldShow();
    m_host->Show(show);
    SRectI screen{0, 0, m_localRect.right, m_localRect.bottom};
    LocalToScreen(&screen);
    if (m_reposition || screen.left != m_lastX || screen.top != m_lastY) {
        m_reposition = 0;
        m_host->SetRect(screen.left, screen.top, screen.right, screen.bottom);
        m_lastX = screen.left;
        m_lastY = screen.top;
    }
    // The page opens in the desktop's browser once, when the control is first shown.
    if (show && !m_opened) {
        m_opened = 1;
        web::CWebBrowser2* browser = nullptr;
        if (m_host->GetWebBrowser2(&browser) == web::S_OK_ && browser)
            browser->Navigate(m_url);
    }
}

} // namespace Ctl2D
