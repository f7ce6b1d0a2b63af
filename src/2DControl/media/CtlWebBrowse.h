#pragma once
// Stands for a web page inside a screen (layout node WebBrowse): it makes a page host
// (web::CWebCtrl) whose web host's navigation model opens the page in the desktop's browser when
// the player clicks the control (its tip shows the address) or, when made so, at once; it keeps
// the host's place and shown state in step with the control (hidden while the UI manager hides
// browsers). Nothing is drawn in the client.
#include <cstdint>
#include <string>

#include "2DControl/CtlStatic.h"

namespace web {
class CWebHost;
class CWebBrowser2;
class CWebCtrl;
} // namespace web

namespace Ctl2D {

class CCtlWebBrowse : public CCtlStatic {
public:
    CCtlWebBrowse() = default;
    ~CCtlWebBrowse() override;

    // False for a null URL. `openNow`: the page goes to the desktop's browser at once (a screen
    // that exists to show it); otherwise on the player's click.
    bool Create(const char* url, const SRectI* rect, CCtlBase* parent, bool openNow = false);
    void DestroyBrowser();
    web::CWebHost* GetHost() const { return m_host; }
    web::CWebCtrl* GetPage() const { return m_page; }
    const std::string& GetUrl() const { return m_url; }
    // How many times a click handed the page to the desktop's browser.
    int GetOpenCount() const { return m_openCount; }
    // The host of the control created last (the process's current browser).
    static web::CWebHost* CurrentHost();

    void SetVisible(bool visible) override;
    bool OnInput(const SInputEvent& event) override;
    void UpdateInput() override;

    uint8_t m_reposition = 1;
    uint8_t m_created = 0;

private:
    bool ShouldShow() const;
    void OpenPage();

    web::CWebCtrl* m_page = nullptr;         // owned
    web::CWebHost* m_host = nullptr;         // the page's
    std::string m_url;
    int m_openCount = 0;
    uint8_t m_linkTipSet = 0;
    int32_t m_lastX = 0, m_lastY = 0;
};

} // namespace Ctl2D
