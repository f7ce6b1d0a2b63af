/*
 * Runs a worker thread that polls an array of status slots, indexed by state number, for a
 * request. A request is posted through SetStatus or OnStateUpdate; Run finds it, LoadForState
 * registers that state's folders, and the slot ends as STATUS_LOADED or STATUS_GIVEN_UP. m_stop
 * both ends the worker and serves as the done flag, so another Start is needed before the next
 * request is served. The mutex covers only the wait; slots and flags are atomic.
 */
#include "ui/StatePicPreloader.h"

#include <exception>

#include "system/base/LogMgr.h"
#include "system/base/QelException.h"
#include "ui/StatePicGroups.h"

namespace {
CStatePicPreloader* g_preloader = nullptr;
constexpr const char* kSource = ".\\ui\\StatePicPreloader";

void Warn(const char* text)
{
    if (CLogMgr* log = CLogMgr::Get())
        log->Write(LOG_WARNING, kSource, __LINE__, "CStatePicPreloader::LoadForState", text);
}
} // namespace

CStatePicPreloader::CStatePicPreloader()
{
    g_preloader = this;
    GetStateServices().preloader = this;
    m_load = [](const char* folder, uint32_t group) {
        CUIPicMgr* pics = CUIPicMgr::Get();
        return pics && pics->LoadPics(folder, group);
    };
    m_unload = [](const char* folder) {
        if (CUIPicMgr* pics = CUIPicMgr::Get())
            pics->UnloadPics(folder);
    };
}

CStatePicPreloader::~CStatePicPreloader()
{
    // The worker uses this object's fields, so it is joined before anything is torn down.
    Stop();
    if (CUIPicMgr* pics = CUIPicMgr::Get())
        pics->SetCanceller(nullptr);
    if (GetStateServices().preloader == this)
        GetStateServices().preloader = nullptr;
    if (g_preloader == this)
        g_preloader = nullptr;
}

CStatePicPreloader* CStatePicPreloader::Get()
{
    return g_preloader;
}

// The worker calls these functions without a lock, so replace them only while it is not running.
void CStatePicPreloader::SetPicLoader(LoadFn load, UnloadFn unload)
{
    m_load = std::move(load);
    m_unload = std::move(unload);
}

void CStatePicPreloader::ResetFields()
{
    for (auto& slot : m_slots)
        slot.store(STATUS_NONE);
    m_current.store(1);
    m_second.store(0);
    m_stop.store(false);
    m_busy.store(false);
}

void CStatePicPreloader::Start()
{
    Stop();
    ResetFields();
    if (CUIPicMgr* pics = CUIPicMgr::Get())
        pics->SetCanceller(this);
    // Cleared before the thread exists; later it could overwrite the true that a quick worker
    // stores at its end.
    m_finished.store(false);
    m_thread = std::thread([this] { Run(); });
}

void CStatePicPreloader::Stop()
{
    if (m_thread.joinable()) {
        {
            // Setting the flag under the wait's mutex keeps the wake-up from falling between the
            // worker's test of m_stop and its sleep.
            std::lock_guard<std::mutex> lock(m_waitLock);
            m_stop.store(true);
        }
        m_wake.notify_all();
        m_thread.join();
    }
    ResetFields();
}

// Signals the worker without joining it, so a registration in progress may still finish after this
// returns.
void CStatePicPreloader::SetCurrentState(int number)
{
    m_current.store(number >= 1 && number <= kSlotCount ? number : 1);
    {
        std::lock_guard<std::mutex> lock(m_waitLock);
        m_stop.store(true);
    }
    m_wake.notify_all();
}

void CStatePicPreloader::SetSlots(int currentSlot, int previousState)
{
    m_current.store(currentSlot);
    m_second.store(previousState);
}

int CStatePicPreloader::GetStatus(int slot) const
{
    return slot >= 0 && slot < kSlotCount ? m_slots[slot].load() : STATUS_NONE;
}

void CStatePicPreloader::SetStatus(int slot, int status)
{
    if (slot >= 0 && slot < kSlotCount)
        m_slots[slot].store(status);
}

void CStatePicPreloader::OnStateUpdate()
{
    m_busy.store(false);
    if (m_current.load() == 1)
        m_slots[2].store(STATUS_REQUESTED);
}

bool CStatePicPreloader::TakeCancel(uint32_t stateNumber)
{
    if (stateNumber >= static_cast<uint32_t>(kSlotCount) || m_slots[stateNumber].load() != STATUS_REQUESTED)
        return false;
    bool busy = true;
    // The exchange consumes the busy flag, so one SetCancel(true) cancels at most one load, even
    // when several threads ask.
    return m_busy.compare_exchange_strong(busy, false);
}

bool CStatePicPreloader::Register(const char* folder, uint32_t group)
{
    // An exception that left the worker's thread function would end the process.
    try {
        return m_load && m_load(folder, group);
    } catch (const CQelException& e) {
        // A folder that is missing or damaged fails its group; the state loads it itself.
        Warn(e.GetMessage());
    } catch (const std::exception& e) {
        Warn(e.what());
    }
    return false;
}

bool CStatePicPreloader::LoadForState(int stateId)
{
    const SStatePicGroup group = GetStatePicGroup(stateId, m_current.load());
    for (const SPicFolderLoad& load : group.loads) {
        // Asked to stop: never start another registration.
        if (m_stop.load() || !Register(load.folder, load.group))
            return false;
    }
    // Reached only after every registration succeeded, so a failed or stopped group unloads
    // nothing.
    if (m_unload)
        for (const char* folder : group.unloads)
            m_unload(folder);
    SetStatus(stateId, STATUS_LOADED);
    return true;
}

void CStatePicPreloader::Run()
{
    while (!m_stop.load()) {
        int id = -1;
        // The lowest number wins: with 2 and 6 requested, 2 is loaded and 6 is given up below.
        for (int i = 0; i < kSlotCount && id < 0; ++i)
            if (m_slots[i].load() == STATUS_REQUESTED)
                id = i;
        if (id >= 0) {
            if (LoadForState(id)) {
                m_stop.store(true);
                break;
            }
            // Nothing more is requested after a failure.
            m_slots[id].store(STATUS_GIVEN_UP);
            for (auto& slot : m_slots)
                slot.store(STATUS_GIVEN_UP);
        }
        std::unique_lock<std::mutex> lock(m_waitLock);
        m_wake.wait_for(lock, std::chrono::milliseconds(kPollMs), [this] { return m_stop.load(); });
    }
    // A request the worker leaves behind would hold its state's loading for ever.
    for (auto& slot : m_slots) {
        // The exchange changes only slots that are still requested, so a loaded slot keeps its
        // status.
        int requested = STATUS_REQUESTED;
        slot.compare_exchange_strong(requested, STATUS_GIVEN_UP);
    }
    m_finished.store(true);
}
