#pragma once
// Registers the picture folders of the state the player is likely to open next on a worker
// thread, while the current state runs: from the login the folders of the server selection, and
// the groups of the other busy states when they are requested. One state is preloaded per start
// of the worker. The state manager and the state base talk to it through IStatePicPreloader;
// the UI picture manager asks it whether a state's own load is to give way.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>

#include "state/StateServices.h"
#include "system/render/UIPicMgr.h"

class CStatePicPreloader : public IStatePicPreloader, public IUIPicCancel {
public:
    static constexpr int kSlotCount = 28;
    static constexpr uint32_t kPollMs = 10;

    // Registers one folder under a group number (CUIPicMgr::LoadPics by default); may throw.
    using LoadFn = std::function<bool(const char* folder, uint32_t group)>;
    using UnloadFn = std::function<void(const char* folder)>;

    CStatePicPreloader(); // fills the process-wide slot and the state machine's entry
    ~CStatePicPreloader() override; // stops the worker, clears both
    CStatePicPreloader(const CStatePicPreloader&) = delete;
    CStatePicPreloader& operator=(const CStatePicPreloader&) = delete;

    static CStatePicPreloader* Get();

    // Tests replace the picture manager's registrations.
    void SetPicLoader(LoadFn load, UnloadFn unload);

    // Slots 0, current state 1, flags clear; the worker starts. The UI picture manager asks this
    // object about cancelled loads from now on.
    void Start();
    // Asks the worker to end (it checks between registrations and wakes from its wait), waits
    // for it, and resets the fields as Start does, without a worker.
    void Stop();
    bool IsRunning() const { return m_thread.joinable() && !m_finished.load(); }

    // Loads the group of a state number: true (slot 3) when every registration succeeded or the
    // number has no group; false at the first failure, or when asked to stop.
    bool LoadForState(int stateId);

    // IStatePicPreloader.
    void SetCancel(bool cancel) override { m_busy.store(cancel); }
    // A state switch: the new current number (1 outside 1..28); the worker stops.
    void SetCurrentState(int number) override;
    void SetSlots(int currentSlot, int previousState) override;
    int GetCurrentSlot() const override { return m_current.load(); }
    // 0 for numbers outside the slots.
    int GetStatus(int slot) const override;
    void SetStatus(int slot, int status) override;
    // The worker has loaded its state (or was told to stop).
    bool IsDone() const override { return m_stop.load(); }
    // A state is up: the busy flag clears; in the login the server selection is requested.
    void OnStateUpdate() override;

    // IUIPicCancel: a load of a requested group gives way while a new state is being requested.
    bool TakeCancel(uint32_t stateNumber) override;

    int GetSecondValue() const { return m_second.load(); }
    bool IsBusy() const { return m_busy.load(); }

private:
    void Run();
    void ResetFields();
    bool Register(const char* folder, uint32_t group);

    std::thread m_thread;
    std::atomic<bool> m_finished{true};
    std::atomic<int> m_current{1};
    std::atomic<int> m_second{0};
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_busy{false};
    std::atomic<int> m_slots[kSlotCount] = {};
    std::mutex m_waitLock;
    std::condition_variable m_wake;
    LoadFn m_load;
    UnloadFn m_unload;
};
