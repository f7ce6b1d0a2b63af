/*
 * Runs a scanner object, made by a library loaded at run time, on background threads and passes
 * what it finds to a listener. A scanner has to be loaded or handed in first; until then the start
 * calls return false and stopping or reporting does nothing. Each start adds a thread to a shared
 * list, which the destructor empties after asking the scanner to stop. Listener calls made by the
 * thread functions arrive on the scan thread, not on the caller's.
 */
#include "dialog/events/TrovikScanHost.h"

#include "platform/OptionalLibrary.h"
#include "platform/ProgramFolder.h"

CTrovikScanHost::CTrovikScanHost() : m_library(std::make_unique<plat::OptionalLibrary>()) {}

CTrovikScanHost::~CTrovikScanHost()
{
    // A scan still running would report into a dialog that is going and call a library that
    // is about to be unloaded: stop it and wait for it first.
    Stop();
    JoinThreads();
    // The scanner goes before the library is freed, because its code lives there.
    if (m_scanner)
        m_scanner->Release();
    m_scanner = nullptr;
    m_library->Free();
}

bool CTrovikScanHost::LoadScanner()
{
    return m_scanner || LoadScannerFrom(plat::GetProgramFolder());
}

bool CTrovikScanHost::LoadScannerFrom(const std::string& folder)
{
    if (m_scanner)
        return true;
    if (!m_library->LoadFrom(folder, kTrovikLibrary))
        return false;
    auto make = reinterpret_cast<GetDllTrovikObjectFn>(m_library->GetSymbol(kTrovikExport));
    if (!make)
        return false;
    m_scanner = make();
    if (!m_scanner)
        return false;
    m_scanner->Init(0);
    return true;
}

// The destructor releases whichever scanner is set here, and a later load keeps it and returns
// true.
void CTrovikScanHost::UseScanner(ITrovikScanner* scanner)
{
    m_scanner = scanner;
}

bool CTrovikScanHost::StartFullScan()
{
    if (!m_scanner)
        return false;
    std::lock_guard<std::mutex> lock(m_threadsLock);
    m_threads.emplace_back(&CTrovikScanHost::FullScanThread, this);
    return true;
}

bool CTrovikScanHost::StartSingleScan(const std::string& path)
{
    if (!m_scanner)
        return false;
    std::lock_guard<std::mutex> lock(m_threadsLock);
    // The thread gets its own copy of the path, so the caller's string may go at once.
    m_threads.emplace_back(&CTrovikScanHost::SingleScanThread, this, path);
    return true;
}

void CTrovikScanHost::Stop()
{
    if (m_scanner)
        m_scanner->Stop();
}

void CTrovikScanHost::Report()
{
    if (m_scanner)
        m_scanner->Report();
}

int32_t CTrovikScanHost::CleanFile(const std::string& path)
{
    return m_scanner ? m_scanner->CleanFile(path.c_str()) : -1;
}

// Joining happens outside the lock, on a list swapped out under it. Must not run on a scan thread,
// which would then wait for itself.
void CTrovikScanHost::JoinThreads()
{
    std::vector<std::thread> threads;
    {
        std::lock_guard<std::mutex> lock(m_threadsLock);
        threads.swap(m_threads);
    }
    for (std::thread& t : threads)
        if (t.joinable())
            t.join();
}

// The number carries the address of a text; 0 is dropped.
void CTrovikScanHost::CEntryB::Call(uintptr_t value)
{
    if (m_host.m_events && value)
        m_host.m_events->OnScanProgress(reinterpret_cast<const char*>(value));
}

void CTrovikScanHost::FullScanThread()
{
    if (m_events)
        m_events->OnScanStarted(ITrovikScanEvents::kFullScan);
    if (m_scanner) {
        m_scanner->ScanAll(&m_entryA, &m_entryB);
        const int32_t count = m_scanner->GetResultCount();
        for (int32_t i = 0; i < count; ++i) {
            TrovikScanItem item;
            // A nonzero return means no usable item, so that index is skipped.
            if (m_scanner->GetResult(i, &item) != 0)
                continue;
            TrovikScanItem* found = &item;
            if (m_events)
                m_events->OnTrojanFound(&found);
        }
    }
    if (m_events)
        m_events->OnScanFinished(ITrovikScanEvents::kFullScan);
}

void CTrovikScanHost::SingleScanThread(std::string path)
{
    if (!m_scanner)
        return;
    if (m_events)
        m_events->OnScanStarted(ITrovikScanEvents::kSingleScan);
    const int32_t result = m_scanner->ScanFile(path.c_str());
    TrovikScanItem verdict;
    verdict.path = path.c_str();
    // Any nonzero result, -1 as well as 5, becomes kind 2.
    verdict.kind = result != 0 ? 2 : 0;
    TrovikScanItem* item = &verdict;
    if (m_events) {
        m_events->OnSingleFileResult(&item);
        m_events->OnScanFinished(ITrovikScanEvents::kSingleScan);
    }
}
