// The web host's navigation model, the event sink's messages and the desktop browser hand-off.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/EventPump.h"
#include "support/render/RecordingOpener.h"
#include "ui/web/WebHost.h"

namespace web_host_test {

namespace {

// An invented address that serves only as an identity: the sink gets it, and Drain compares it
// with each message's window. Nothing here reads through it.
plat::Window* const kWindow = reinterpret_cast<plat::Window*>(0x1000);

// The url stays empty for every message but kMsgDocumentUrl, so a test can list both kinds in one
// vector in the order they were posted.
struct SPosted {
    uint32_t message;
    std::string url;
};

// The messages waiting in the pump, with the addresses of 37016 taken out.
std::vector<SPosted> Drain() {
    std::vector<SPosted> out;
    plat::WindowMessage m;
    // The loop ends only because each successful PeekMessage takes its message off the queue.
    // Messages for other windows are thrown away, not put back.
    while (plat::EventPump::Get().PeekMessage(m)) {
        if (m.window != kWindow)
            continue;
        SPosted p{m.message, ""};
        if (m.message == web::kMsgDocumentUrl)
            p.url = web::TakePostedUrl(m.lParam);
        out.push_back(p);
    }
    return out;
}

using testsupport::CRecordingOpener;

TEST(WebHost, NoBrowserBeforeCreate) {
    auto* host = new web::CWebHost(nullptr);
    host->AddRef();
    // Starts as a non-null value, so the null check below proves that the failing call itself
    // cleared the pointer.
    web::CWebBrowser2* browser = reinterpret_cast<web::CWebBrowser2*>(1);
    EXPECT_EQ(host->GetWebBrowser2(&browser), web::E_FAIL_);
    EXPECT_EQ(browser, nullptr);
    host->CreateBrowser();
    EXPECT_EQ(host->GetWebBrowser2(&browser), web::S_OK_);
    EXPECT_NE(browser, nullptr);
    host->SetRect(1, 2, 3, 4);
    EXPECT_EQ(host->GetRect().right, 3);
    host->Show(false);
    EXPECT_FALSE(host->IsShown());
    host->CloseBrowser();
    // Closing takes the browser away while the host object is still held by its reference, so the
    // getter fails again as it did before CreateBrowser.
    EXPECT_EQ(host->GetWebBrowser2(&browser), web::E_FAIL_);
    host->Release();
}

TEST(WebHost, FramesPostEveryAddressButCompleteOnceForTheFirstFrame) {
    plat::EventPump::Get().Reset();
    auto* sink = new web::CWebEventSink2(kWindow);
    // The sink tells frames apart by address: RecordedFrame is compared with &top, so both objects
    // must outlive the Invoke calls.
    const web::SWebFrame top{1}, inner{2};
    sink->Invoke(web::kDispNavigateComplete2, {&top, ""});
    // A second frame's navigation doesn't replace the recorded one. Only the document of the
    // recorded frame ends the page and posts 37012.
    sink->Invoke(web::kDispNavigateComplete2, {&inner, ""});
    sink->Invoke(web::kDispDocumentComplete, {&inner, "https://a/inner"});
    EXPECT_EQ(sink->RecordedFrame(), &top);
    sink->Invoke(web::kDispDocumentComplete, {&top, "https://a/"});
    EXPECT_EQ(sink->RecordedFrame(), nullptr) << "the next navigation records anew";
    // An unknown event id posts nothing. The three messages are therefore two addresses and one
    // completion.
    sink->Invoke(999, {&top, "x"});
    const auto posted = Drain();
    ASSERT_EQ(posted.size(), 3u);
    EXPECT_EQ(posted[0].message, 37016u);
    EXPECT_EQ(posted[0].url, "https://a/inner");
    EXPECT_EQ(posted[1].message, 37016u);
    EXPECT_EQ(posted[1].url, "https://a/");
    EXPECT_EQ(posted[2].message, 37012u);
    sink->Release();

    auto* silent = new web::CWebEventSink2(nullptr);
    silent->Invoke(web::kDispNavigateComplete2, {&top, ""});
    silent->Invoke(web::kDispDocumentComplete, {&top, "https://a/"});
    EXPECT_TRUE(Drain().empty()) << "without a window nothing is posted";
    silent->Release();
}

TEST(WebHost, NavigationHandsTheAddressToTheDesktopBrowserAsOneArgument) {
    CRecordingOpener opener;
    // The pump is shared by the whole process, so messages left by an earlier test would otherwise
    // be counted here.
    plat::EventPump::Get().Reset();
    auto* host = new web::CWebHost(nullptr);
    host->AddRef();
    host->CreateBrowser();
    auto* sink = new web::CWebEventSink2(kWindow);
    host->ConnectEvents(sink);
    web::CWebBrowser2* browser = nullptr;
    ASSERT_EQ(host->GetWebBrowser2(&browser), web::S_OK_);
    // The characters &, $( and ; mean something to a command shell. The address must come out
    // unchanged, as a single line of the recorded arguments.
    const std::string url = "https://example.org/rank?a=1&b=$(touch%20x);c";
    EXPECT_TRUE(browser->Navigate(url));
    EXPECT_EQ(opener.Arguments(), url + "\n");
    const auto posted = Drain();
    ASSERT_EQ(posted.size(), 2u);
    EXPECT_EQ(posted[0].url, url);
    EXPECT_EQ(posted[1].message, 37012u);

    const std::string post = "a=1";
    // Four refusals: two schemes, a POST body, and an address of 20 + 2100 = 2120 characters. None
    // posts a message or raises the navigation count.
    EXPECT_FALSE(browser->Navigate("javascript:alert(1)"));
    EXPECT_FALSE(browser->Navigate("file:///etc/passwd"));
    EXPECT_FALSE(browser->Navigate("https://example.org/", &post));
    EXPECT_FALSE(browser->Navigate("https://example.org/" + std::string(2100, 'a')));
    EXPECT_TRUE(Drain().empty());
    EXPECT_EQ(browser->NavigationCount(), 1u);
    host->DisconnectEvents(sink);
    sink->Release();
    host->CloseBrowser();
    host->Release();
}

} // namespace

} // namespace web_host_test
