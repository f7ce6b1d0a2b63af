/*
 * Runs a page host by sending window-style messages straight to its WindowProc, without a native
 * window. Creation builds the web host, its browser model and an event sink, then either navigates
 * or just keeps the address; later messages resize, navigate, read the location or take a
 * completed address. The web host owns the browser model, so the pointer kept here is valid only
 * until that browser is closed.
 */
#include "ui/web/WebCtrl.h"

#include <cstring>
#include <memory>

namespace web {

namespace {

// Clearing first and copying one byte less than the size keeps the text terminated; longer text is
// cut at 2,047 bytes. `from` must not point into `to`, which is wiped before the copy.
void CopyText(char (&to)[kMaxUrlBytes], const char* from) {
    std::memset(to, 0, sizeof to);
    if (from)
        std::strncpy(to, from, sizeof to - 1);
}

} // namespace

CWebCtrl::CWebCtrl() : m_marginX(kScrollBarSize + 2), m_marginY(kScrollBarSize + 2) {}

CWebCtrl::~CWebCtrl() { OnDestroy(); }

// Takes over `host`, which must come from new: it is deleted here for a null URL and by
// DestroyWindow later.
CWebCtrl* CWebCtrl::CreateWindow(int32_t left, int32_t top, int32_t right, int32_t bottom, const char* url,
                                 const char* postData, CWebCtrl* host, bool openNow) {
    if (!host)
        return nullptr;
    if (!url) {
        delete host;
        return nullptr;
    }
    auto block = std::make_unique<SWebCreateBlock>();
    block->host = host;
    CopyText(block->url, url);
    CopyText(block->postData, postData);
    block->openNow = openNow ? 1 : 0;
    // The block lives only until this function returns, so a WindowProc override has to copy what
    // it wants to keep.
    host->WindowProc(kMsgWebCreate, 0, reinterpret_cast<intptr_t>(block.get()));
    if (CWebHost* web = host->GetHost())
        web->SetRect(left, top, right, bottom);
    const int32_t width = right - left, height = bottom - top;
    // Width 300 and height 200 travel as 200 * 65536 + 300 = 13107500; with margins of 19 the
    // frame becomes {-2, -2, 319, 219}. Each side keeps only its low 16 bits.
    host->WindowProc(kMsgWebSize, 0, intptr_t((uint32_t(height & 0xFFFF) << 16) | (uint32_t(width) & 0xFFFF)));
    return host;
}

void CWebCtrl::DestroyWindow(CWebCtrl* host) {
    if (!host)
        return;
    // Sent before the delete, while an override of WindowProc in a derived class can still see it.
    // The destructor's own OnDestroy then finds no host and does nothing.
    host->WindowProc(kMsgWebDestroy, 0, 0);
    delete host;
}

uint32_t CWebCtrl::GetNavigations() const { return m_browser ? m_browser->NavigationCount() : 0; }

void CWebCtrl::OnCreate(const SWebCreateBlock* block) {
    if (!m_host) {
        m_host = new CWebHost(nullptr);
        // The host's count starts at 0, the sink's at 1: the host needs this AddRef, while the
        // sink's first reference is already ours and ConnectEvents adds another.
        m_host->AddRef();
        m_host->CreateBrowser();
        m_host->GetWebBrowser2(&m_browser);
        // The page opens outside the client: no window receives the sink's messages.
        m_sink = new CWebEventSink2(nullptr);
        m_host->ConnectEvents(m_sink);
    }
    if (block && block->openNow)
        Navigate(block->url, block->postData);
    else if (block)
        CopyText(m_url, block->url);
}

void CWebCtrl::OnDestroy() {
    // Dropped first, because CloseBrowser destroys the object it points to.
    m_browser = nullptr;
    if (!m_host)
        return;
    if (m_sink) {
        m_host->DisconnectEvents(m_sink);
        m_sink->Release();
        m_sink = nullptr;
    }
    m_host->CloseBrowser();
    m_host->Release();
    m_host = nullptr;
}

intptr_t CWebCtrl::WindowProc(uint32_t message, uintptr_t, intptr_t lParam) {
    switch (message) {
    case kMsgWebCreate:
        OnCreate(reinterpret_cast<const SWebCreateBlock*>(lParam));
        return 0;
    case kMsgWebDestroy:
        OnDestroy();
        return 0;
    case kMsgWebSize: {
        const int32_t cx = int32_t(uint32_t(lParam) & 0xFFFF), cy = int32_t((uint32_t(lParam) >> 16) & 0xFFFF);
        // The page's border and scroll bars lie outside the place.
        m_frame = {-2, -2, cx + m_marginX, cy + m_marginY};
        return 0;
    }
    case kMsgWebNavigate:
        if (lParam) {
            const auto* block = reinterpret_cast<const SWebCreateBlock*>(lParam);
            Navigate(block->url, block->postData);
        }
        return 0;
    // 37012 is also the number the event sink posts for a completed page, so that message leads to
    // a read of the location.
    case kMsgWebReadLocation:
        if (!m_browser && m_host)
            m_host->GetWebBrowser2(&m_browser);
        if (!m_browser)
            return 0;
        CopyText(m_location, m_browser->LocationURL().c_str());
        OnLocationRead();
        return 0;
    case kMsgDocumentUrl:
        if (lParam) {
            // Takes ownership of the string behind lParam and frees it, so one such message must
            // not be handled twice.
            const std::string url = TakePostedUrl(lParam);
            OnDocumentComplete(url.c_str());
        }
        return 0;
    default:
        return 0;
    }
}

void CWebCtrl::Navigate(const char* url, const char* postData) {
    if (!url || !*url)
        return;
    // The address is kept even when there is no browser or the navigation is refused.
    CopyText(m_url, url);
    if (!m_browser)
        return;
    if (postData && *postData) {
        const std::string body(postData);
        m_browser->Navigate(m_url, &body); // refused and logged
        return;
    }
    m_browser->Navigate(m_url);
}

} // namespace web
