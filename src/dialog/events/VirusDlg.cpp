/*
 * Shows what the scanner finds while keeping the scan threads away from the controls. The event
 * methods run on a scan's thread, copy their data into SScanEvent records and queue them through
 * Post; Update swaps the queue out and Apply changes texts, lists and buttons. m_busy belongs to
 * the dialog's side and admits one scan or file choice at a time: the start handlers set it, and
 * the Finished event clears it, or TakeChooserAnswer when no scan follows.
 */
#include "dialog/events/VirusDlg.h"

#include <cstdio>
#include <thread>

#include "2DControl/CtlLabel.h"
#include "2DControl/Delegate.h"
#include "2DControl/lists/CtlReportList.h"
#include "dialog/DlgControls.h"
#include "platform/MessageBox.h"
#include "system/base/LogMgr.h"
#include "system/files/Package.h"

namespace {

constexpr const char* kSource = ".\\dialog\\VirusDlg";
constexpr uint32_t kTextLeft = 0;
constexpr uint32_t kTextMiddle = 4;
// What CleanFile answers for a file it has dealt with (deleted, or failed to).
constexpr int32_t kCleanDeleted = 0, kCleanDeletedToo = 1, kCleanFailed = 2;
// The chooser's title.
constexpr const char* kChooserTitle = "All Files (*.*)";

// Takes the line from the caller, since __LINE__ used in here would name this helper instead.
void Log(int line, const char* text)
{
    if (CLogMgr* log = CLogMgr::Get())
        log->Write(LOG_WARNING, kSource, line, "CVirusDlg::TakeChooserAnswer", text);
}

} // namespace

CVirusDlg::CVirusDlg() : m_chooser([] { return plat::ChooseFileToOpen(kChooserTitle); }) {}

CVirusDlg::~CVirusDlg()
{
    // The host stops and joins the scans here, before the members they report into go.
    m_host.SetEvents(nullptr);
    if (m_bCreated)
        ReleaseDialogLayer();
}

void CVirusDlg::Create()
{
    // The return value is not needed: a missing library shows as a null GetScanner, which is
    // checked at the end of Create and again by the handlers.
    m_host.LoadScanner();
    SetCurrentPackage("Datas\\UI.bin");
    LoadDialogLayout(kLayout);
    m_close = BindClick("Close", Ctl2D::MakeDelegate(this, &CVirusDlg::OnClose));
    m_kill = BindClick("Kill", Ctl2D::MakeDelegate(this, &CVirusDlg::OnKill));
    m_report = BindClick("Report", Ctl2D::MakeDelegate(this, &CVirusDlg::OnReport));
    m_scan = BindClick("Scan", Ctl2D::MakeDelegate(this, &CVirusDlg::OnScan));
    m_stop = BindClick("Stop", Ctl2D::MakeDelegate(this, &CVirusDlg::OnStop));
    m_scanSingle = BindClick("ScanSingle", Ctl2D::MakeDelegate(this, &CVirusDlg::OnScanSingle));
    // A control that is missing or of another type gives null, so the scanning label and both
    // lists are checked before use.
    m_scanningName = dynamic_cast<Ctl2D::CCtlLabel*>(FindDlgCtl("ScanningFilename"));
    m_scannedName = dynamic_cast<Ctl2D::CCtlLabel*>(FindDlgCtl("ScanedFilename"));
    m_trojanList = dynamic_cast<Ctl2D::CCtlReportList*>(FindDlgCtl("TrojanList"));
    m_infectedList = dynamic_cast<Ctl2D::CCtlReportList*>(FindDlgCtl("InfactedList"));
    // File paths read from their start.
    if (m_scanningName)
        m_scanningName->SetFormat(kTextLeft, m_scanningName->m_vFormat, m_scanningName->m_singleLine);
    for (Ctl2D::CCtlReportList* list : {m_trojanList, m_infectedList})
        if (list)
            list->SetTextFormats(kTextLeft, kTextMiddle);
    m_host.SetEvents(this);
    ResetCurrentPackage();
    if (!m_host.GetScanner())
        SetScanText(kTextNotInstalled);
}

void CVirusDlg::Update()
{
    TakeChooserAnswer();
    std::vector<SScanEvent> events;
    {
        // Swapping takes the whole batch at once and in order. The lock is free again before the
        // controls change, so a scan thread in Post waits only briefly.
        std::lock_guard<std::mutex> lock(m_eventsLock);
        events.swap(m_events);
    }
    for (const SScanEvent& event : events)
        Apply(event);
}

void CVirusDlg::OnClose(int, Ctl2D::ICtlInput*, int)
{
    Close();
}

void CVirusDlg::OnScan(int, Ctl2D::ICtlInput*, int)
{
    // The flag guards the start, not the disabled buttons: those change only when a later Update
    // applies the Started event, and a second click could come before that.
    if (m_busy)
        return;
    if (!m_host.GetScanner()) {
        // Saying "nothing found" for a scan that never ran would tell the player the
        // computer is clean.
        SetScanText(kTextNotInstalled);
        return;
    }
    m_busy = m_host.StartFullScan();
}

void CVirusDlg::OnScanSingle(int, Ctl2D::ICtlInput*, int)
{
    if (m_busy || !m_host.GetScanner() || !m_chooser)
        return;
    // Set while the chooser is still open, so that neither a full scan nor a second chooser can
    // start meanwhile.
    m_busy = true;
    auto slot = std::make_shared<SChooserSlot>();
    m_chooserSlot = slot;
    // The chooser waits for the person: on a thread of its own, which may outlive the dialog
    // and therefore holds only the shared answer.
    std::thread([slot, chooser = m_chooser] {
        // Chosen before the lock is taken: Update takes the same lock while an answer is pending
        // and would stall until the person had decided. The choice and done are then set under one
        // lock, so whoever sees done also sees the complete choice.
        plat::SFileChoice choice = chooser();
        std::lock_guard<std::mutex> lock(slot->lock);
        slot->choice = std::move(choice);
        slot->done = true;
    }).detach();
}

void CVirusDlg::TakeChooserAnswer()
{
    if (!m_chooserSlot)
        return;
    plat::SFileChoice choice;
    {
        std::lock_guard<std::mutex> lock(m_chooserSlot->lock);
        // No answer yet: the slot stays and the next Update looks again.
        if (!m_chooserSlot->done)
            return;
        choice = m_chooserSlot->choice;
    }
    // Dropped only after the block above, because this may be the last reference, and the slot's
    // mutex must not be destroyed while it is locked.
    m_chooserSlot.reset();
    switch (choice.outcome) {
    case plat::SFileChoice::Chosen:
        // Stays true while the scan runs, for the Finished event to clear; the return skips the
        // clearing below. If no scan could start, it becomes false at once.
        m_busy = m_host.StartSingleScan(choice.path);
        return;
    case plat::SFileChoice::NotInstalled:
        Log(__LINE__, "no file chooser is installed: the file scan is left");
        break;
    case plat::SFileChoice::Failed: {
        char text[64];
        // The code is written in hexadecimal: 12290 appears as 3002.
        std::snprintf(text, sizeof text, "GetOpenFileName failed with %x", unsigned(choice.error));
        plat::ShowMessageBox(kChooserErrorCaption, text, plat::MessageBoxIcon::Error);
        break;
    }
    case plat::SFileChoice::Cancelled: break;
    }
    m_busy = false;
}

void CVirusDlg::OnStop(int, Ctl2D::ICtlInput*, int)
{
    // Only a request: m_busy and the buttons wait for the Finished event.
    m_host.Stop();
}

void CVirusDlg::OnReport(int, Ctl2D::ICtlInput*, int)
{
    m_host.Report();
}

void CVirusDlg::OnKill(int, Ctl2D::ICtlInput*, int)
{
    if (!m_host.GetScanner())
        return;
    // A file from an infected single-file verdict comes first and takes the whole click; the list
    // is worked through on a later one. The path is forgotten whatever the result.
    if (!m_infectedPath.empty()) {
        const int32_t result = m_host.CleanFile(m_infectedPath);
        if (result == kCleanDeleted || result == kCleanDeletedToo)
            plat::ShowMessageBox("", kTextDeleted, plat::MessageBoxIcon::Information);
        else if (result == kCleanFailed)
            plat::ShowMessageBox("", kTextDeleteFailed, plat::MessageBoxIcon::Information);
        m_infectedPath.clear();
        return;
    }
    if (!m_infectedList)
        return;
    // One try per row: a row whose file gets no outcome stays first, and is tried again.
    const int32_t rows = m_infectedList->GetRowCount();
    // The counter only limits the tries; row 0 is read each time, because a deletion moves the
    // next row up. The path comes from column 1, where AddFoundRow put the finding's text. A
    // failed deletion removes the row as well.
    for (int32_t i = 0; i < rows; ++i) {
        std::string path;
        if (!m_infectedList->GetItemText(0, 1, path))
            break;
        const int32_t result = m_host.CleanFile(path);
        if (result == kCleanDeleted || result == kCleanDeletedToo || result == kCleanFailed)
            m_infectedList->DeleteRow(0);
    }
}

void CVirusDlg::Post(SScanEvent event)
{
    std::lock_guard<std::mutex> lock(m_eventsLock);
    m_events.push_back(std::move(event));
}

void CVirusDlg::OnScanProgress(const char* text)
{
    Post({SScanEvent::Progress, 0, text ? text : "", {}});
}

void CVirusDlg::OnScanStarted(int kind)
{
    Post({SScanEvent::Started, kind, {}, {}});
}

void CVirusDlg::OnScanFinished(int kind)
{
    Post({SScanEvent::Finished, kind, {}, {}});
}

void CVirusDlg::OnTrojanFound(TrovikScanItem** item)
{
    if (!item || !*item)
        return;
    // The item lives only for this call, so its texts are copied into the event. Null becomes an
    // empty text, since a std::string must not be built from a null pointer.
    const TrovikScanItem& found = **item;
    Post({SScanEvent::Found, found.kind, found.text ? found.text : "", found.path ? found.path : ""});
}

void CVirusDlg::OnSingleFileResult(TrovikScanItem** item)
{
    if (!item || !*item)
        return;
    const TrovikScanItem& verdict = **item;
    Post({SScanEvent::SingleResult, verdict.kind, {}, verdict.path ? verdict.path : ""});
}

void CVirusDlg::Apply(const SScanEvent& event)
{
    switch (event.type) {
    case SScanEvent::Progress: SetScanText(event.text); return;
    case SScanEvent::Started:
        // Only the counts start again, so the summary speaks of this scan alone; rows already in
        // the lists stay.
        m_trojans = 0;
        m_suspicious = 0;
        EnableButtons(false);
        SetScanText(kTextStarted);
        return;
    case SScanEvent::Found:
        // Kind 1 goes to the trojan list and kind 0 to the list that OnKill works through; other
        // kinds are neither listed nor counted.
        if (event.kind == 1) {
            AddFoundRow(m_trojanList, event.text);
            ++m_trojans;
        } else if (event.kind == 0) {
            AddFoundRow(m_infectedList, event.text);
            ++m_suspicious;
        }
        return;
    case SScanEvent::Finished:
        // A single-file scan gets its text from its SingleResult event, so only a full scan writes
        // a summary here.
        if (event.kind == kFullScan) {
            std::string text = kTextDone;
            if (m_trojans == 0 && m_suspicious == 0)
                text += kTextNothingFound;
            else
                text += std::string(kTextFound) + std::to_string(m_trojans) + kTextTrojans + kTextFound +
                        std::to_string(m_suspicious) + kTextSuspicious;
            SetScanText(text);
        }
        EnableButtons(true);
        m_busy = false;
        return;
    case SScanEvent::SingleResult:
        // In a verdict 0 means infected. That path is kept for the next click on Kill.
        if (event.kind != 0) {
            SetScanText(std::string(kTextDone) + kTextClean);
        } else {
            m_infectedPath = event.path;
            SetScanText(std::string(kTextDone) + kTextInfected);
        }
        return;
    }
}

void CVirusDlg::SetScanText(const std::string& text)
{
    if (m_scanningName)
        m_scanningName->SetText(text);
}

void CVirusDlg::EnableButtons(bool enable)
{
    // The stop button is left out, as it has to work while a scan runs.
    for (Ctl2D::CCtlBase* button : {m_report, m_close, m_kill, m_scan, m_scanSingle})
        EnableCtl(button, enable);
}

void CVirusDlg::AddFoundRow(Ctl2D::CCtlReportList* list, const std::string& text)
{
    if (!list)
        return;
    const int32_t row = list->InsertItemWithColors(list->GetRowCount(), text.c_str());
    if (row < 0)
        return;
    // The layout decides how many columns there are; with fewer than two, columns[1] would lie
    // past the end.
    const auto& columns = list->GetColumns();
    if (columns.size() > 1)
        list->SetItemText(row, 1, text.c_str(), &columns[1].font, columns[1].colour);
}
