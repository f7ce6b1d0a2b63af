/*
 * Models an embedded browser: a navigation is checked, handed to the desktop's browser and then
 * reported to the connected sinks as if the page had loaded. The events are fired synchronously
 * from Navigate, right after the desktop's browser was started, so they say nothing about the
 * page's real loading. Hosts and sinks are reference counted, and the host owns its browser model.
 */
#include "ui/web/WebHost.h"

#include <algorithm>

#include "platform/EventPump.h"
#include "platform/Shell.h"
#include "system/base/LogMgr.h"

namespace web {

namespace {

constexpr const char* kSource = "ui/web/WebHost";

void LogRefusal(const char* function, const char* why) {
    if (CLogMgr* log = CLogMgr::Get())
        log->Write(LOG_WARNING, kSource, __LINE__, function, why);
}

} // namespace

std::string TakePostedUrl(intptr_t lParam) {
    // The unique_ptr frees the string on return, after its text was copied into the result; a 0
    // lParam gives an empty string.
    std::unique_ptr<std::string> url(reinterpret_cast<std::string*>(lParam));
    return url ? *url : std::string();
}

uint32_t CWebEventSink::Release() {
    const uint32_t left = --m_refs;
    if (left == 0)
        delete this;
    return left;
}

int32_t CWebEventSink2::Invoke(uint32_t dispId, const SWebEventArgs& args) {
    if (dispId == kDispNavigateComplete2) {
        // Only the first frame is recorded until its document completes; frames are told apart by
        // pointer, not by id.
        if (!m_frame)
            m_frame = args.frame;
    } else if (dispId == kDispDocumentComplete) {
        if (m_window) {
            // Ownership passes to the receiver of the message, which frees the copy through
            // TakePostedUrl.
            auto* url = new std::string(args.url);
            plat::EventPump::Get().PostMessage(m_window, kMsgDocumentUrl, 0, reinterpret_cast<intptr_t>(url));
        }
        if (m_frame && m_frame == args.frame) {
            // Cleared even without a window, so that the next navigation can record its frame.
            m_frame = nullptr;
            if (m_window)
                plat::EventPump::Get().PostMessage(m_window, kMsgPageComplete, 0, 0);
        }
    }
    return S_OK_;
}

bool CWebBrowser2::Navigate(const std::string& url, const std::string* postData) {
    if (postData) {
        LogRefusal("web::CWebBrowser2::Navigate", "a page with post data is not opened");
        return false;
    }
    if (url.size() > kMaxUrlBytes || !plat::IsWebAddress(url)) {
        LogRefusal("web::CWebBrowser2::Navigate", "only http and https addresses are opened");
        return false;
    }
    if (!plat::OpenWebPage(url)) {
        LogRefusal("web::CWebBrowser2::Navigate", "the desktop browser could not be started");
        return false;
    }
    // Location, count and frame id are set before the events, so a sink that asks during the call
    // sees the new page. The first successful navigation gives id 1; a refused one changes nothing
    // and fires nothing.
    m_location = url;
    ++m_navigations;
    m_top.id = m_navigations;
    const SWebEventArgs args{&m_top, url};
    m_host->Fire(kDispNavigateComplete2, args);
    m_host->Fire(kDispDocumentComplete, args);
    return true;
}

// Gives back the references of sinks that were never disconnected.
CWebHost::~CWebHost() {
    for (CWebEventSink* sink : m_sinks)
        sink->Release();
}

// A new host has count 0, so its creator must call AddRef before any Release; otherwise the
// unsigned count wraps and the host is never deleted.
uint32_t CWebHost::Release() {
    const uint32_t left = --m_refs;
    if (left == 0) {
        m_browser.reset();
        delete this;
    }
    return left;
}

void CWebHost::CreateBrowser() {
    m_browser = std::make_unique<CWebBrowser2>(this);
    m_shown = true;
}

void CWebHost::Show(bool show) { m_shown = show && m_browser; }

void CWebHost::CloseBrowser() {
    m_shown = false;
    m_browser.reset();
}

// The pointer is borrowed, without a reference: it ends with CloseBrowser, a new CreateBrowser or
// the host. On failure `out` is set to null.
int32_t CWebHost::GetWebBrowser2(CWebBrowser2** out) {
    if (!out)
        return E_FAIL_;
    *out = m_browser.get();
    return m_browser ? S_OK_ : E_FAIL_;
}

void CWebHost::SetRect(int32_t left, int32_t top, int32_t right, int32_t bottom) { m_rect = {left, top, right, bottom}; }

int32_t CWebHost::ConnectEvents(CWebEventSink* sink) {
    if (!sink)
        return E_FAIL_;
    // Each connection holds its own reference; a sink connected twice is called twice and needs
    // two disconnects.
    sink->AddRef();
    sink->m_cookie = m_nextCookie++;
    m_sinks.push_back(sink);
    return S_OK_;
}

int32_t CWebHost::DisconnectEvents(CWebEventSink* sink) {
    // The pointer decides the match; a sink that is not connected, null included, gives E_FAIL_.
    const auto it = std::find_if(m_sinks.begin(), m_sinks.end(),
                                 [sink](CWebEventSink* s) { return s == sink && s->m_cookie == sink->m_cookie; });
    if (it == m_sinks.end())
        return E_FAIL_;
    m_sinks.erase(it);
    sink->Release();
    return S_OK_;
}

void CWebHost::Fire(uint32_t dispId, const SWebEventArgs& args) {
    // A sink may disconnect itself while it is called: walk a copy with references held.
    std::vector<CWebEventSink*> sinks = m_sinks;
    // All references are taken before the first call, so a sink dropped by another sink's handler
    // still exists when its turn comes.
    for (CWebEventSink* s : sinks)
        s->AddRef();
    for (CWebEventSink* s : sinks)
        s->Invoke(dispId, args);
    for (CWebEventSink* s : sinks)
        s->Release();
}

} // namespace web
