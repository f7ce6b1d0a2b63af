#pragma once
// Holds the outside scanner for the scan dialog: loads it (optional: without the library the
// host has no scanner and scans nothing), runs the full and the single-file scans on threads of
// their own and passes what they find to the dialog's events. Its destructor stops a running
// scan and waits for its threads before the scanner and the library go.
#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "dialog/events/TrovikScanner.h"

namespace plat {
class OptionalLibrary;
}

class CTrovikScanHost {
public:
    CTrovikScanHost();
    ~CTrovikScanHost();
    CTrovikScanHost(const CTrovikScanHost&) = delete;
    CTrovikScanHost& operator=(const CTrovikScanHost&) = delete;

    // The library from the program's folder, its export, its object, then Init (0). False
    // (no scanner) when any of them is missing.
    bool LoadScanner();
    // The same from the given folder.
    bool LoadScannerFrom(const std::string& folder);
    // A scanner of the caller's instead of the library's (tests, tools); released as the
    // library's would be.
    void UseScanner(ITrovikScanner* scanner);
    ITrovikScanner* GetScanner() const { return m_scanner; }
    void SetEvents(ITrovikScanEvents* events) { m_events = events; }

    // Each starts one thread; false (nothing started) without a scanner.
    bool StartFullScan();
    bool StartSingleScan(const std::string& path);
    // Asks a running scan to stop (nothing without a scanner).
    void Stop();
    void Report();
    int32_t CleanFile(const std::string& path);

    void FullScanThread();
    void SingleScanThread(std::string path);

private:
    // Entry A (ignored) and entry B (the file being scanned) of ScanAll.
    class CEntryA : public ITrovikCallback {
    public:
        void Call(uintptr_t) override {}
    };
    class CEntryB : public ITrovikCallback {
    public:
        explicit CEntryB(CTrovikScanHost& host) : m_host(host) {}
        void Call(uintptr_t value) override;

    private:
        CTrovikScanHost& m_host;
    };
    void JoinThreads();

    CEntryA m_entryA;
    CEntryB m_entryB{*this};
    ITrovikScanEvents* m_events = nullptr;
    ITrovikScanner* m_scanner = nullptr;
    std::unique_ptr<plat::OptionalLibrary> m_library;
    std::mutex m_threadsLock;
    std::vector<std::thread> m_threads;
};
