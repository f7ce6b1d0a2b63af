// The page host (a plain navigation only, the host-window messages, the place's frame) and the
// web radio with a recording spawner (the volume turned down once and put back, the browser
// program's argument vector).
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "platform/Settings.h"
#include "support/render/RecordingOpener.h"
#include "system/options/GameOption.h"
#include "ui/web/WebCtrl.h"
#include "ui/web/WebRadio.h"

namespace webctrltest {

TEST(WebCtrl, ANullAddressMakesNoHostAndAnEmptyOneNavigatesNowhere)
{
    EXPECT_EQ(web::CWebCtrl::CreateWindow(0, 0, 10, 10, nullptr, nullptr, new web::CWebCtrl, true), nullptr);
    testsupport::CRecordingOpener opener;
    web::CWebCtrl* page = web::CWebCtrl::CreateWindow(100, 50, 300, 250, "", nullptr, new web::CWebCtrl, true);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->GetNavigations(), 0u);
    EXPECT_EQ(page->GetHost()->GetRect().left, 100);
    // The page's frame: its border and scroll bars outside the 200 x 200 place.
    EXPECT_EQ(page->GetFrame().left, -2);
    EXPECT_EQ(page->GetFrame().right, 200 + web::kScrollBarSize + 2);
    EXPECT_EQ(page->GetFrame().bottom, 200 + web::kScrollBarSize + 2);
    web::CWebCtrl::DestroyWindow(page);
    EXPECT_FALSE(opener.Ran(100));
}

// A POST body is refused (the browser model logs it): no caller sends one. 37011 and 37016 with
// a null lParam answer 0 and change nothing; 37011 with a block navigates, 37012 reads where the
// page went.
TEST(WebCtrl, PlainNavigationsOnlyAndTheHostMessages)
{
    testsupport::CRecordingOpener opener;
    web::CWebCtrl* page =
        web::CWebCtrl::CreateWindow(0, 0, 100, 100, "https://a.example.org/x", "a=1&b=2", new web::CWebCtrl, true);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->GetNavigations(), 0u) << "the POST form is refused";
    EXPECT_FALSE(opener.Ran(100));
    EXPECT_EQ(page->WindowProc(web::kMsgWebNavigate, 0, 0), 0);
    EXPECT_EQ(page->WindowProc(web::kMsgDocumentUrl, 0, 0), 0);
    EXPECT_EQ(page->GetNavigations(), 0u);
    web::SWebCreateBlock block;
    std::snprintf(block.url, sizeof block.url, "%s", "https://a.example.org/y?q=1");
    EXPECT_EQ(page->WindowProc(web::kMsgWebNavigate, 0, reinterpret_cast<intptr_t>(&block)), 0);
    EXPECT_EQ(page->GetNavigations(), 1u);
    EXPECT_EQ(opener.Arguments(), "https://a.example.org/y?q=1\n");
    EXPECT_EQ(page->WindowProc(web::kMsgWebReadLocation, 0, 0), 0);
    EXPECT_STREQ(page->GetLocation(), "https://a.example.org/y?q=1");
    web::CWebCtrl::DestroyWindow(page);
}

class WebRadio : public ::testing::Test {
protected:
    void SetUp() override
    {
        options = std::make_unique<CGameOption>();
        options->SetBgVolume(90);
        plat::GetSettings().SetString(CWebRadio::kHostKey, "radio.example.org");
        plat::GetSettings().SetString(CWebRadio::kProgramKey, "some-browser");
        radio.SetSpawner(
            [this](const std::vector<std::string>& argv) {
                spawned.push_back(argv);
                return pid_t(4242);
            },
            [this](pid_t pid) { ended.push_back(pid); });
    }
    void TearDown() override
    {
        plat::GetSettings().Erase(CWebRadio::kHostKey);
        plat::GetSettings().Erase(CWebRadio::kProgramKey);
    }
    std::unique_ptr<CGameOption> options;
    CWebRadio radio;
    std::vector<std::vector<std::string>> spawned;
    std::vector<pid_t> ended;
};

TEST_F(WebRadio, StartsOnceAtVolume40AndStopPutsTheVolumeBack)
{
    radio.Init();
    EXPECT_FALSE(radio.IsRunning());
    radio.Start();
    EXPECT_TRUE(radio.IsRunning());
    EXPECT_EQ(options->GetBgVolume(), 40);
    options->SetBgVolume(55); // moved while it plays
    radio.Start();
    EXPECT_EQ(spawned, (std::vector<std::vector<std::string>>{{"some-browser", "https://radio.example.org/radio/"}}));
    EXPECT_EQ(options->GetBgVolume(), 55) << "a second start does nothing";
    radio.Stop();
    EXPECT_FALSE(radio.IsRunning());
    EXPECT_EQ(ended, std::vector<pid_t>{4242});
    EXPECT_EQ(options->GetBgVolume(), 90);
}

// Shut-down without a start: the player's volume stays (it would be saved as 0 otherwise).
TEST_F(WebRadio, StopWithoutStartKeepsTheVolume)
{
    radio.Init();
    radio.Stop();
    EXPECT_EQ(options->GetBgVolume(), 90);
    EXPECT_TRUE(ended.empty());
    plat::GetSettings().SetString(CWebRadio::kHostKey, "");
    radio.Init();
    radio.Start();
    EXPECT_TRUE(spawned.empty()) << "no radio page without a host";
    EXPECT_EQ(options->GetBgVolume(), 40);
    radio.Stop();
    EXPECT_EQ(options->GetBgVolume(), 90);
}

} // namespace webctrltest
