#pragma once
// The log-in's trojan scan: a full scan of the computer and a scan of one chosen file by the
// outside scanner (CTrovikScanHost), the removal of infected files and the scanner's report.
// The scans run on threads of their own; what they report is queued and shown by the dialog's
// frame on the main thread, so the screen never changes while it is drawn. Without the scanner
// library the dialog says so and scans nothing.
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "dialog/DlgBase.h"
#include "dialog/events/TrovikScanHost.h"
#include "platform/FileChooser.h"

namespace Ctl2D {
class CCtlBase;
class CCtlLabel;
class CCtlReportList;
class ICtlInput;
} // namespace Ctl2D

class CVirusDlg : public CDlgBase, public ITrovikScanEvents {
public:
    static constexpr const char* kLayout = "virus\\virusDlg.xml";
    static constexpr const char* kTextStarted = "开始扫描........";
    static constexpr const char* kTextDone = "扫描完成 ";
    static constexpr const char* kTextNothingFound = "未发现任何威胁!";
    static constexpr const char* kTextFound = " 发现";
    static constexpr const char* kTextTrojans = "个木马,";
    static constexpr const char* kTextSuspicious = "个可疑文件.";
    static constexpr const char* kTextClean = "未检测到威胁!";
    static constexpr const char* kTextInfected = "文件已受感染,请使用杀毒功能清除感染文件!!";
    static constexpr const char* kTextDeleted = "感染文件已经删除!";
    static constexpr const char* kTextDeleteFailed = "感染文件已经删除失败!";
    // Without the scanner library: no scan can run, and none is reported.
    static constexpr const char* kTextNotInstalled = "未安装查毒组件,没有进行扫描.";
    static constexpr const char* kChooserErrorCaption = "ZodIda";

    // The open-file chooser (the desktop's by default); it runs on a thread of its own.
    using FileChooser = std::function<plat::SFileChoice()>;

    CVirusDlg();
    ~CVirusDlg() override;

    void Create() override;
    void Update() override;
    void OnNetMsg(CMsg* msg) override { DlgOnNetMsgNone(msg); }
    // Closing only marks the dialog finished; its owner deletes it.
    void Close() override { m_bClosed = 1; }

    CTrovikScanHost& Host() { return m_host; }
    void SetFileChooser(FileChooser chooser) { m_chooser = std::move(chooser); }
    uint32_t GetTrojanCount() const { return m_trojans; }
    uint32_t GetSuspiciousCount() const { return m_suspicious; }
    const std::string& GetInfectedPath() const { return m_infectedPath; }
    bool IsBusy() const { return m_busy; }

    // Buttons.
    void OnClose(int code, Ctl2D::ICtlInput* sender, int value);
    void OnScan(int code, Ctl2D::ICtlInput* sender, int value);
    void OnScanSingle(int code, Ctl2D::ICtlInput* sender, int value);
    void OnStop(int code, Ctl2D::ICtlInput* sender, int value);
    void OnReport(int code, Ctl2D::ICtlInput* sender, int value);
    void OnKill(int code, Ctl2D::ICtlInput* sender, int value);

    // ITrovikScanEvents, on the scan's thread: each is queued for the next frame.
    void OnScanProgress(const char* text) override;
    void OnScanStarted(int kind) override;
    void OnScanFinished(int kind) override;
    void OnTrojanFound(TrovikScanItem** item) override;
    void OnSingleFileResult(TrovikScanItem** item) override;

private:
    struct SScanEvent {
        enum EType { Progress, Started, Finished, Found, SingleResult } type;
        int kind = 0; // scan kind, or the item's kind
        std::string text;
        std::string path;
    };
    // The chooser's answer, shared with its thread, which may outlive the dialog.
    struct SChooserSlot {
        std::mutex lock;
        bool done = false;
        plat::SFileChoice choice;
    };

    void Post(SScanEvent event);
    void Apply(const SScanEvent& event);
    void TakeChooserAnswer();
    void SetScanText(const std::string& text);
    void EnableButtons(bool enable);
    void AddFoundRow(Ctl2D::CCtlReportList* list, const std::string& text);

    CTrovikScanHost m_host;
    FileChooser m_chooser;
    Ctl2D::CCtlBase* m_close = nullptr;
    Ctl2D::CCtlBase* m_kill = nullptr;
    Ctl2D::CCtlBase* m_report = nullptr;
    Ctl2D::CCtlBase* m_scan = nullptr;
    Ctl2D::CCtlBase* m_stop = nullptr;
    Ctl2D::CCtlBase* m_scanSingle = nullptr;
    Ctl2D::CCtlLabel* m_scanningName = nullptr;
    Ctl2D::CCtlLabel* m_scannedName = nullptr;
    Ctl2D::CCtlReportList* m_trojanList = nullptr;
    Ctl2D::CCtlReportList* m_infectedList = nullptr;
    uint32_t m_trojans = 0;
    uint32_t m_suspicious = 0;
    std::string m_infectedPath;
    // A scan or the chooser is under way: Scan and ScanSingle start nothing more.
    bool m_busy = false;
    std::shared_ptr<SChooserSlot> m_chooserSlot;
    std::mutex m_eventsLock;
    std::vector<SScanEvent> m_events;
};
