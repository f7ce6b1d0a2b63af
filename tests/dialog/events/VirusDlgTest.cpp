// The log-in's trojan scan over a fake scanner: the summary of a full scan, rows that accumulate
// across scans, the single-file verdict and the removal of infected files, the buttons while a
// scan runs, the screen changed only by the dialog's frame, the file chooser's outcomes, and the
// dialog without the scanner library, which never reports a scan that did not run.
#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

#include "2DControl/CtlLabel.h"
#include "2DControl/lists/CtlReportList.h"
#include "dialog/events/VirusDlg.h"
#include "EventDlgFixture.h"
#include "platform/MessageBox.h"
#include "support/starter/HelpDialogsLayout.h"

namespace virus_dlg_test {

// Owns the strings that GetResult hands out as bare pointers, so the results may not be changed
// while a scan is reading them.
struct SItem {
    std::string path, text;
    int32_t kind;
};

// Scripted scanner whose ScanAll runs on the dialog's scan thread while the test's thread drives
// the buttons. Tests set the plain fields while no scan runs; what they poll during a scan is
// atomic, and hold is guarded by gateLock.
class CFakeScanner : public ITrovikScanner {
public:
    // Only notes the call: the fixture owns this object as a member, so it must not delete itself.
    void Release() override { released = true; }
    void Init(uint32_t value) override { initValue = int(value); }
    void ScanAll(ITrovikCallback* a, ITrovikCallback* b) override
    {
        // Counted before the gate, so a scan that is being held already shows in the count.
        ++scanAllCalls;
        {
            std::unique_lock<std::mutex> lock(gateLock);
            // The predicate is tested under the lock before sleeping, so an Open that came earlier
            // lets the scan straight through.
            gate.wait(lock, [this] { return !hold; });
        }
        a->Call(7);
        b->Call(reinterpret_cast<uintptr_t>("C:\\game\\qel.exe"));
    }
    // Does not open the gate: a held scan goes on waiting after Stop until Open is called.
    void Stop() override { ++stops; }
    int32_t ScanFile(const char* path) override
    {
        scanned.push_back(path);
        return scanFileResult;
    }
    int32_t GetResultCount() override { return int32_t(results.size()); }
    int32_t GetResult(int32_t index, TrovikScanItem* item) override
    {
        const SItem& r = results[size_t(index)];
        item->path = r.path.c_str();
        item->text = r.text.c_str();
        item->kind = r.kind;
        // Set as the last item is handed out, which tells the test's thread that the scan is
        // nearly over. With no results it stays false.
        if (index + 1 == int32_t(results.size()))
            resultsRead = true;
        return 0;
    }
    int32_t CleanFile(const char* path) override
    {
        cleaned.push_back(path);
        // Without scripted outcomes each call returns 0, which the dialog takes as a removed file;
        // otherwise the outcomes are used up from the front, one per call.
        if (cleanResults.empty())
            return 0;
        const int32_t r = cleanResults.front();
        cleanResults.erase(cleanResults.begin());
        return r;
    }
    void Report() override { ++reports; }

    void Open()
    {
        {
            // Changed under the lock so that the scan thread cannot miss the notification between
            // testing hold and going to sleep.
            std::lock_guard<std::mutex> lock(gateLock);
            hold = false;
        }
        gate.notify_all();
    }

    std::vector<SItem> results;
    std::vector<int32_t> cleanResults;
    std::vector<std::string> scanned, cleaned;
    int32_t scanFileResult = 1;
    std::atomic<int> scanAllCalls{0};
    std::atomic<bool> resultsRead{false};
    int stops = 0, reports = 0, initValue = -1;
    bool released = false;
    bool hold = false;
    std::mutex gateLock;
    std::condition_variable gate;
};

// Global because the message box sink is a plain function and cannot reach the fixture; SetUp
// empties it for each test.
std::vector<std::string> g_boxes;
void KeepBox(const std::string& caption, const std::string& text, plat::MessageBoxIcon)
{
    g_boxes.push_back(caption + "|" + text);
}

// Kind 1 is a trojan and kind 0 a suspicious file. The item of kind 5 belongs to neither, so six
// items give 3 and 2 in the summary and in the lists.
const std::vector<SItem> kThreeAndTwo = {
    {"C:\\a.exe", "C:\\a.exe", 1}, {"C:\\b.dll", "C:\\b.dll", 0}, {"C:\\c.exe", "C:\\c.exe", 1},
    {"C:\\odd", "C:\\odd", 5},     {"C:\\d.dll", "C:\\d.dll", 0}, {"C:\\e.exe", "C:\\e.exe", 1},
};

class VirusDlg : public EventDlgTest::EventDlg {
protected:
    void SetUp() override
    {
        EventDlg::SetUp();
        testsupport::WriteHelpDialogFiles(m_cwd.Path());
        SetCurrentPackage("Datas\\UI.bin");
        ASSERT_TRUE(m_pics.LoadPics("virus\\", 0));
        ResetCurrentPackage();
        g_boxes.clear();
        plat::SetMessageBoxSink(&KeepBox);
    }
    void TearDown() override
    {
        // The dialog's host releases the scanner: the dialog goes first.
        Close();
        plat::SetMessageBoxSink(nullptr);
        EventDlg::TearDown();
    }
    // The dialog over the fake scanner (null: as the client opens it, without the library).
    CVirusDlg* OpenScan(CFakeScanner* scanner, CVirusDlg::FileChooser chooser = {})
    {
        // The scanner and the chooser are handed over before the first Run, so the dialog starts
        // with them in place. The fixture owns the dialog; the returned pointer is valid only
        // until Close or the next OpenScan.
        auto* dlg = new CVirusDlg();
        if (scanner)
            dlg->Host().UseScanner(scanner);
        if (chooser)
            dlg->SetFileChooser(std::move(chooser));
        m_roomDlg.reset(dlg);
        dlg->Run();
        Frames(100);
        return dlg;
    }
    CVirusDlg* Dlg() { return static_cast<CVirusDlg*>(m_roomDlg.get()); }
    // Frames until the dialog is idle again (a scan's finished event applied).
    void UntilIdle()
    {
        // Frames applies the events the scan thread has posted, and the sleep gives that thread
        // real time to work. The limit of 500 rounds, about a second of sleeping, turns a hanging
        // scan into a failure.
        for (int i = 0; i < 500 && Dlg()->IsBusy(); ++i) {
            Frames(10);
            usleep(2000);
        }
        ASSERT_FALSE(Dlg()->IsBusy());
    }
    std::string Line() { return Text("ScanningFilename"); }
    Ctl2D::CCtlReportList* List(const char* name) { return dynamic_cast<Ctl2D::CCtlReportList*>(Ctl(name)); }
    std::vector<std::string> Rows(const char* name, int column)
    {
        std::vector<std::string> rows;
        // A missing list yields no rows, just like an empty one.
        for (int r = 0; List(name) && r < List(name)->GetRowCount(); ++r) {
            std::string text;
            List(name)->GetItemText(r, column, text);
            rows.push_back(text);
        }
        return rows;
    }
    bool Enabled(const char* name) { return Ctl(name) && !Ctl(name)->IsDisabled(); }

    // Destroyed before the members of the base class, among them the dialog's owner, which is why
    // TearDown has to close the dialog while this still exists.
    CFakeScanner m_scanner;
};

TEST_F(VirusDlg, AFullScanCountsTrojansAndSuspiciousFilesAndListsThem)
{
    m_scanner.results = kThreeAndTwo;
    OpenScan(&m_scanner);
    EXPECT_EQ(Line(), "");
    Press("Scan");
    UntilIdle();
    EXPECT_EQ(Line(), "扫描完成  发现3个木马, 发现2个可疑文件.");
    EXPECT_EQ(Rows("TrojanList", 0), (std::vector<std::string>{"C:\\a.exe", "C:\\c.exe", "C:\\e.exe"}));
    EXPECT_EQ(Rows("TrojanList", 1), Rows("TrojanList", 0));
    EXPECT_EQ(Rows("InfactedList", 0), (std::vector<std::string>{"C:\\b.dll", "C:\\d.dll"}));
    EXPECT_EQ(Rows("InfactedList", 1), Rows("InfactedList", 0));
    // A second scan appends its rows; the summary counts only its own.
    m_scanner.results = {{"C:\\f.exe", "C:\\f.exe", 1}};
    Press("Scan");
    UntilIdle();
    // A single zero still uses the sentence with counts; only when both are zero does the line say
    // that nothing was found.
    EXPECT_EQ(Line(), "扫描完成  发现1个木马, 发现0个可疑文件.");
    EXPECT_EQ(Rows("TrojanList", 1), (std::vector<std::string>{"C:\\a.exe", "C:\\c.exe", "C:\\e.exe", "C:\\f.exe"}));
    EXPECT_EQ(Rows("InfactedList", 0).size(), 2u);
    EXPECT_EQ(m_scanner.scanAllCalls, 2);
    // Nothing found at all.
    m_scanner.results.clear();
    Press("Scan");
    UntilIdle();
    EXPECT_EQ(Line(), "扫描完成 未发现任何威胁!");
}

TEST_F(VirusDlg, WhileAScanRunsOnlyStopIsUsableAndTheScreenChangesOnlyInTheDialogsFrame)
{
    m_scanner.results = kThreeAndTwo;
    // Set before the scan starts, so its thread is certain to stop at the gate.
    m_scanner.hold = true;
    OpenScan(&m_scanner);
    Press("Scan");
    // The started event comes from the scan's thread: a few frames after the press.
    for (int i = 0; i < 500 && Enabled("Scan"); ++i) {
        Frames(10);
        usleep(2000);
    }
    EXPECT_EQ(Line(), "开始扫描........");
    for (const char* name : {"Report", "Close", "Kill", "Scan", "ScanSingle"})
        EXPECT_FALSE(Enabled(name)) << name;
    EXPECT_TRUE(Enabled("Stop"));
    // A second press starts no second scan.
    Dlg()->OnScan(0, nullptr, 0);
    // Calling the handlers directly bypasses the disabled buttons, so they must refuse by
    // themselves. The scan count of 1 and the empty scanned list at the end show that they did.
    Dlg()->OnScanSingle(0, nullptr, 0);
    Press("Stop");
    EXPECT_EQ(m_scanner.stops, 1);
    // The scan ends on its thread while no frame runs: nothing on the screen has changed.
    m_scanner.Open();
    for (int i = 0; i < 400 && !m_scanner.resultsRead; ++i)
        usleep(5000);
    ASSERT_TRUE(m_scanner.resultsRead);
    // The last result has been read, but the thread may still have its finished event to post. The
    // extra 200 ms lets it do so, and the screen must still wait for a frame.
    usleep(200000);
    EXPECT_EQ(Line(), "开始扫描........");
    EXPECT_EQ(List("TrojanList")->GetRowCount(), 0);
    EXPECT_EQ(List("InfactedList")->GetRowCount(), 0);
    EXPECT_FALSE(Enabled("Scan"));
    UntilIdle();
    EXPECT_EQ(Line(), "扫描完成  发现3个木马, 发现2个可疑文件.");
    for (const char* name : {"Report", "Close", "Kill", "Scan", "ScanSingle", "Stop"})
        EXPECT_TRUE(Enabled(name)) << name;
    EXPECT_EQ(m_scanner.scanAllCalls, 1);
    EXPECT_TRUE(m_scanner.scanned.empty());
    Press("Report");
    EXPECT_EQ(m_scanner.reports, 1);
}

TEST_F(VirusDlg, AnInfectedFileIsRemovedByKillThenKillWorksOnTheSuspiciousList)
{
    m_scanner.results = kThreeAndTwo;
    OpenScan(&m_scanner, [] { return plat::SFileChoice{plat::SFileChoice::Chosen, "/home/p/game.exe", 0}; });
    Press("Scan");
    UntilIdle();
    // 0 is the verdict for an infected file, 1 for a clean one. It is changed only while the
    // dialog is idle.
    m_scanner.scanFileResult = 0;
    Press("ScanSingle");
    UntilIdle();
    EXPECT_EQ(m_scanner.scanned, std::vector<std::string>{"/home/p/game.exe"});
    EXPECT_EQ(Line(), "扫描完成 文件已受感染,请使用杀毒功能清除感染文件!!");
    EXPECT_EQ(Dlg()->GetInfectedPath(), "/home/p/game.exe");
    Press("Kill");
    EXPECT_EQ(g_boxes, std::vector<std::string>{"|感染文件已经删除!"});
    // The emptied path is what sends the next Kill to the suspicious list instead of the single
    // file.
    EXPECT_EQ(Dlg()->GetInfectedPath(), "");
    // The next press cleans the suspicious files: a file without an outcome (7) stays first and
    // is tried again within the same press.
    m_scanner.cleanResults = {7, 2};
    Press("Kill");
    // After the single file, both calls went to b.dll: 7 left its row in place and 2 took it off.
    // d.dll was not reached in this press and keeps its row.
    EXPECT_EQ(m_scanner.cleaned, (std::vector<std::string>{"/home/p/game.exe", "C:\\b.dll", "C:\\b.dll"}));
    EXPECT_EQ(Rows("InfactedList", 1), std::vector<std::string>{"C:\\d.dll"});
    EXPECT_EQ(Rows("TrojanList", 0).size(), 3u);
    // Still the one box from the single file: cleaning the list shows none.
    EXPECT_EQ(g_boxes.size(), 1u);
}

TEST_F(VirusDlg, ACleanFileAndAFailedRemoval)
{
    OpenScan(&m_scanner, [] { return plat::SFileChoice{plat::SFileChoice::Chosen, "/home/p/a.exe", 0}; });
    Press("ScanSingle");
    UntilIdle();
    EXPECT_EQ(Line(), "扫描完成 未检测到威胁!");
    EXPECT_EQ(Dlg()->GetInfectedPath(), "");
    m_scanner.scanFileResult = 0;
    Press("ScanSingle");
    UntilIdle();
    // For the single infected file 2 means that the removal failed, although the same value takes
    // a row off the suspicious list.
    m_scanner.cleanResults = {2};
    Press("Kill");
    EXPECT_EQ(g_boxes, std::vector<std::string>{"|感染文件已经删除失败!"});
}

TEST_F(VirusDlg, TheChoosersOutcomes)
{
    struct SCase {
        plat::SFileChoice choice;
        std::vector<std::string> boxes;
    };
    const SCase cases[] = {
        {{plat::SFileChoice::Cancelled, "", 0}, {}},
        {{plat::SFileChoice::NotInstalled, "", 0}, {}},
        {{plat::SFileChoice::Failed, "", 0x1f}, {"ZodIda|GetOpenFileName failed with 1f"}},
    };
    for (const SCase& c : cases) {
        g_boxes.clear();
        std::atomic<int> asked{0};
        OpenScan(&m_scanner, [&asked, choice = c.choice] {
            ++asked;
            return choice;
        });
        const std::string before = Line();
        Press("ScanSingle");
        UntilIdle();
        EXPECT_EQ(asked, 1);
        EXPECT_TRUE(m_scanner.scanned.empty());
        EXPECT_EQ(Line(), before);
        EXPECT_EQ(g_boxes, c.boxes);
        EXPECT_TRUE(Enabled("Scan"));
        // The chooser refers to this round's asked counter, so the dialog has to go before the
        // round ends. The scanner can serve the next round because its Release only sets a flag.
        Close();
    }
}

TEST_F(VirusDlg, WithoutTheScannerLibraryNoScanIsReported)
{
    std::atomic<int> asked{0};
    OpenScan(nullptr, [&asked] {
        ++asked;
        return plat::SFileChoice{plat::SFileChoice::Chosen, "/home/p/a.exe", 0};
    });
    EXPECT_EQ(Dlg()->Host().GetScanner(), nullptr);
    EXPECT_EQ(Line(), CVirusDlg::kTextNotInstalled);
    Press("Scan");
    // A fixed number of frames instead of UntilIdle, so that a wrongly reported result would have
    // time to appear.
    Frames(200);
    EXPECT_EQ(Line(), CVirusDlg::kTextNotInstalled);
    // Checked apart from the constant, so the test also fails if the constant itself were to claim
    // that no threat was found.
    EXPECT_EQ(Line().find("未发现任何威胁!"), std::string::npos);
    Press("ScanSingle");
    Press("Kill");
    Press("Stop");
    Press("Report");
    Frames(200);
    // The chooser is not even opened when there is no scanner to pass the file to.
    EXPECT_EQ(asked, 0);
    EXPECT_TRUE(g_boxes.empty());
    EXPECT_EQ(Line(), CVirusDlg::kTextNotInstalled);
    for (const char* name : {"Report", "Close", "Kill", "Scan", "ScanSingle", "Stop"})
        EXPECT_TRUE(Enabled(name)) << name;
    Press("Close");
    EXPECT_TRUE(Dlg()->IsClosed());
}

TEST_F(VirusDlg, TheDialogGoingStopsARunningScanAndReleasesTheScanner)
{
    m_scanner.hold = true;
    OpenScan(&m_scanner);
    Press("Scan");
    EXPECT_TRUE(Dlg()->IsBusy());
    // Its Close is disabled, but the owner may delete it: the host stops and waits for the scan.
    std::thread opener([this] {
        // Close blocks this thread until the scan returns, and the fake's Stop does not end it.
        // The gate therefore has to be opened from another thread, after a delay that lets Close
        // begin first.
        usleep(100000);
        m_scanner.Open();
    });
    Close();
    // Joined before the thread object goes out of scope, since destroying a joinable std::thread
    // terminates the program.
    opener.join();
    EXPECT_GE(m_scanner.stops, 1);
    EXPECT_TRUE(m_scanner.released);
    EXPECT_EQ(m_scanner.scanAllCalls, 1);
}

TEST(TrovikScanHost, LoadsTheLibrarysScannerAndInitialisesItWithZero)
{
    CTrovikScanHost host;
    // A failed load leaves the scanner null and the host usable, so the same host can load from
    // another directory afterwards.
    EXPECT_FALSE(host.LoadScannerFrom("/nonexistent"));
    EXPECT_EQ(host.GetScanner(), nullptr);
    ASSERT_TRUE(host.LoadScannerFrom(QEL_FAKE_TROVIK_DIR));
    ASSERT_NE(host.GetScanner(), nullptr);
    // The stand-in counts one result once Init had 0.
    EXPECT_EQ(host.GetScanner()->GetResultCount(), 1);
}

} // namespace virus_dlg_test
