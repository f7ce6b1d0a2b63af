#pragma once
// The web browser host of the web browse control. Pages are not drawn inside the client: the
// host keeps the browser's place (rectangle, shown state) and a navigation model that hands
// http and https addresses to the desktop's browser, then reports the navigation to the
// connected event sinks as a browser would (NavigateComplete2, then DocumentComplete of the
// top frame). CWebEventSink2 turns those into the window messages 37016 (the page's address)
// and 37012 (the whole page completed).
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace plat {
class Window;
}

namespace web {

constexpr int32_t S_OK_ = 0;
constexpr int32_t E_FAIL_ = static_cast<int32_t>(0x80004005u);
constexpr uint32_t kDispNavigateComplete2 = 252;
constexpr uint32_t kDispDocumentComplete = 259;
constexpr uint32_t kMsgDocumentUrl = 37016;   // lParam: an owned copy of the address (TakePostedUrl)
constexpr uint32_t kMsgPageComplete = 37012;
constexpr size_t kMaxUrlBytes = 2048;

// The receiver of 37016 takes the address out of its lParam (and frees the copy) with this.
std::string TakePostedUrl(intptr_t lParam);

// A frame of a page: the top frame of each navigation has its own identity.
struct SWebFrame {
    uint32_t id = 0;
};

// An event parameter of a navigation event (arguments in call order).
struct SWebEventArgs {
    const SWebFrame* frame = nullptr;
    std::string url;
};

class CWebEventSink {
public:
    CWebEventSink() = default;
    virtual ~CWebEventSink() = default;
    CWebEventSink(const CWebEventSink&) = delete;
    CWebEventSink& operator=(const CWebEventSink&) = delete;

    uint32_t AddRef() { return ++m_refs; }
    uint32_t Release();
    // Every event comes here; the answer is always S_OK.
    virtual int32_t Invoke(uint32_t dispId, const SWebEventArgs& args) { return S_OK_; }

    uint32_t m_cookie = 0;

private:
    std::atomic<uint32_t> m_refs{1};
};

class CWebEventSink2 : public CWebEventSink {
public:
    explicit CWebEventSink2(plat::Window* window) : m_window(window) {}
    int32_t Invoke(uint32_t dispId, const SWebEventArgs& args) override;
    const SWebFrame* RecordedFrame() const { return m_frame; }

private:
    plat::Window* m_window; // may be null: then nothing is posted
    const SWebFrame* m_frame = nullptr;
};

class CWebHost;

// The navigation model the host makes in place of an embedded browser.
class CWebBrowser2 {
public:
    explicit CWebBrowser2(CWebHost* host) : m_host(host) {}
    // Only http and https addresses up to 2,048 bytes without post data are opened; everything
    // else is refused and logged.
    bool Navigate(const std::string& url, const std::string* postData = nullptr);
    const std::string& LocationURL() const { return m_location; }
    uint32_t NavigationCount() const { return m_navigations; }

private:
    CWebHost* m_host;
    std::string m_location;
    uint32_t m_navigations = 0;
    SWebFrame m_top;
};

class CWebHost {
public:
    struct SRect {
        int32_t left = 0, top = 0, right = 0, bottom = 0;
    };

    explicit CWebHost(plat::Window* window) : m_window(window) {}
    CWebHost(const CWebHost&) = delete;
    CWebHost& operator=(const CWebHost&) = delete;

    uint32_t AddRef() { return ++m_refs; }
    // At 0 the browser is released and the host deleted.
    uint32_t Release();

    void CreateBrowser();
    void Show(bool show);
    void CloseBrowser();
    // S_OK and the model, or E_FAIL without a browser.
    int32_t GetWebBrowser2(CWebBrowser2** out);
    void SetRect(int32_t left, int32_t top, int32_t right, int32_t bottom);
    int32_t ConnectEvents(CWebEventSink* sink);
    int32_t DisconnectEvents(CWebEventSink* sink);

    bool IsShown() const { return m_shown; }
    const SRect& GetRect() const { return m_rect; }
    plat::Window* GetWindow() const { return m_window; }
    // Hands an event to every connected sink in connection order.
    void Fire(uint32_t dispId, const SWebEventArgs& args);

private:
    ~CWebHost();

    std::atomic<uint32_t> m_refs{0};
    plat::Window* m_window;
    std::unique_ptr<CWebBrowser2> m_browser;
    SRect m_rect;
    bool m_shown = false;
    std::vector<CWebEventSink*> m_sinks; // each holds a reference
    uint32_t m_nextCookie = 1;
};

} // namespace web
