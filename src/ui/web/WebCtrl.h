#pragma once
// The page host of one web page: made by the web browse control for each page it shows, in the
// place a native browser window would have. The page itself is drawn by the desktop's browser,
// so the host keeps the page's address, the browser model of its web host and the rectangle the
// page stands for; it answers the host-window messages (navigate 37011, read the location 37012,
// a completed document 37016) like the window procedure of an embedded browser.
#include <cstddef>
#include <cstdint>

#include "ui/web/WebHost.h"

namespace web {

class CWebEventSink2;

constexpr uint32_t kMsgWebCreate = 1;    // the host is made (the create block in lParam)
constexpr uint32_t kMsgWebDestroy = 2;   // the host goes
constexpr uint32_t kMsgWebSize = 5;      // new client size: lParam low word width, high word height
constexpr uint32_t kMsgWebNavigate = 37011; // lParam: an SWebCreateBlock to navigate to
constexpr uint32_t kMsgWebReadLocation = 37012;
// A scroll bar's width on the desktop: the page's border and scroll bars lie outside the place.
constexpr int32_t kScrollBarSize = 17;

// What a page host is made with, and what 37011 navigates to.
struct SWebCreateBlock {
    class CWebCtrl* host = nullptr;
    char url[kMaxUrlBytes] = {};
    char postData[kMaxUrlBytes] = {}; // empty: a plain navigation
    // 1: the page opens at once; 0: it waits for a navigation (the player's click).
    uint8_t openNow = 0;
};

class CWebCtrl {
public:
    CWebCtrl();
    virtual ~CWebCtrl();
    CWebCtrl(const CWebCtrl&) = delete;
    CWebCtrl& operator=(const CWebCtrl&) = delete;

    // Makes `host` the page host of the rectangle (left, top, right, bottom) for `url` and
    // returns it, or null (the host deleted) for a null URL. The POST body may be null.
    static CWebCtrl* CreateWindow(int32_t left, int32_t top, int32_t right, int32_t bottom, const char* url,
                                  const char* postData, CWebCtrl* host, bool openNow);
    // Ends the page host and deletes it.
    static void DestroyWindow(CWebCtrl* host);

    // The host-window messages; 0 for each handled one.
    virtual intptr_t WindowProc(uint32_t message, uintptr_t wParam, intptr_t lParam);
    virtual void OnDocumentComplete(const char* url) {}
    virtual void OnLocationRead() {}

    // An empty URL navigates nowhere; a POST body is refused (logged by the browser model):
    // pages are fetched by plain navigations only.
    void Navigate(const char* url, const char* postData);

    CWebHost* GetHost() const { return m_host; }
    const char* GetUrl() const { return m_url; }
    const char* GetLocation() const { return m_location; }
    int32_t GetMarginX() const { return m_marginX; }
    int32_t GetMarginY() const { return m_marginY; }
    uint32_t GetNavigations() const;
    // The page's frame relative to the place, set by each new size.
    const CWebHost::SRect& GetFrame() const { return m_frame; }

private:
    void OnCreate(const SWebCreateBlock* block);
    void OnDestroy();

    int32_t m_marginX;
    int32_t m_marginY;
    CWebHost* m_host = nullptr;           // one reference held
    CWebBrowser2* m_browser = nullptr;
    CWebEventSink2* m_sink = nullptr;     // one reference held
    char m_url[kMaxUrlBytes] = {};
    char m_location[kMaxUrlBytes] = {};
    CWebHost::SRect m_frame;
};

} // namespace web
