/*
 * Runs a CStateMgr whose states are all recorders. SetUp registers a maker for each table row that
 * has a class name, so a state the manager asks the factory for comes from MakeState, with its
 * behaviour taken from m_scripts. States write "number:call" lines to m_log, also from their
 * loading threads, so access goes through m_logLock; tests collect the lines with TakeLog. Scripts
 * and gates must be in place before the state is created. TearDown undoes the global
 * registrations.
 */
#pragma once
// Recording fakes for the state machine: states that log their calls, a gate that holds a
// loading thread, UI hooks and a preloader that log what the machine asks of them.
#include <condition_variable>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "net/Msg.h"
#include "platform/clock/LocalTime.h"
#include "platform/clock/NormalTimer.h"
#include "platform/clock/TimeSource.h"
#include "state/StateBase.h"
#include "state/StateDialog.h"
#include "state/StateFactory.h"
#include "state/StateMgr.h"
#include "state/StateServices.h"
#include "support/FakeNetHandler.h"
#include "system/InstanceMgr.h"
#include "system/base/QelException.h"

using CallLog = std::vector<std::string>;

// Holds a loading thread until the test opens it.
class CGate {
public:
    // The predicate covers spurious wake-ups and a gate that was opened before anyone waited: then
    // Wait returns at once. There is no way to close a gate again.
    void Wait()
    {
        std::unique_lock<std::mutex> lock(m_lock);
        m_cv.wait(lock, [this] { return m_open; });
    }
    void Open()
    {
        std::lock_guard<std::mutex> lock(m_lock);
        // Changed under the lock; otherwise a thread that has just tested m_open but not yet gone
        // to sleep could miss the notification.
        m_open = true;
        m_cv.notify_all();
    }

private:
    std::mutex m_lock;
    std::condition_variable m_cv;
    bool m_open = false;
};

// Copied into the state when it is made, so later edits do not reach it. With both gate and
// throwText set, the state waits first and throws once the gate opens.
struct CStateScript {
    CGate* gate = nullptr;       // the loading thread waits here
    std::string throwText;       // thrown as CQelException from the loading thread
    bool busy = false;           // IsBusy adds this to IsLoading
};

class CRecordingState : public IState {
public:
    CRecordingState(int number, CallLog* log, std::mutex* logLock, CStateScript script)
        : m_number(number), m_log(log), m_logLock(logLock), m_script(std::move(script))
    {
        Note("ctor");
    }
    // Still writes a line, so the log and its mutex have to outlive the state.
    ~CRecordingState() override { Note("dtor"); }

    void LoadPicFolders() override { Note("LoadPicFolders"); }
    // The first line shows that loading began, the "end" line that it finished. A throw leaves the
    // "end" line out, and a closed gate delays it.
    void Load2DInterface() override
    {
        Note("Load2DInterface");
        if (m_script.gate)
            m_script.gate->Wait();
        if (!m_script.throwText.empty())
            throw CQelException(m_script.throwText.c_str());
        Note("Load2DInterface end");
    }
    void Initialize() override { Note("Initialize"); }
    void UnloadPicFolders() override { Note("UnloadPicFolders"); }
    void MainStep() override { Note("MainStep"); }
    void OnNetMsg(CMsg* msg) override
    {
        uint32_t first = 0;
        MsgReadInt(msg, first);
        Note("OnNetMsg " + std::to_string(msg->GetID()) + " " + std::to_string(first));
    }
    void Render() override { Note("Render"); }
    void RenderOverlay() override { Note("RenderOverlay"); }
    bool IsBusy() const override { return IsLoading() || m_script.busy; }
    void OnLoadingPoll() override { Note("OnLoadingPoll"); }

    // The loading thread and the test thread both log, so each line is added under the mutex
    // shared with the fixture. State 3 logs "3:MainStep".
    void Note(const std::string& what)
    {
        std::lock_guard<std::mutex> lock(*m_logLock);
        m_log->push_back(std::to_string(m_number) + ":" + what);
    }

    void SetLoadingPics(std::vector<uint32_t> pics) { m_loadingPics = std::move(pics); }

private:
    int m_number;
    CallLog* m_log;
    std::mutex* m_logLock;
    CStateScript m_script;
};

// Takes no lock, unlike CRecordingState, so its hooks and the reading of its log belong on one
// thread.
class CRecordingUi : public IStateUiHooks {
public:
    explicit CRecordingUi(CallLog* log) : m_log(log) {}
    void HideTips() override { m_log->push_back("ui:HideTips"); }
    void ResetLayers() override { m_log->push_back("ui:ResetLayers"); }
    void OpenDialogScreen(const char* path, bool disable) override
    {
        // A null path is logged as "null", since building a std::string from a null pointer is
        // undefined.
        m_log->push_back(std::string("ui:OpenDialogScreen ") + (path ? path : "null") + (disable ? " 1" : " 0"));
    }
    void CreatePopMenu(const char* path) override { m_log->push_back(std::string("ui:CreatePopMenu ") + (path ? path : "null")); }
    void CloseSpeakerScreen() override { m_log->push_back("ui:CloseSpeakerScreen"); }
    void ShowNotice(int kind, int a, int b, int c) override
    {
        m_log->push_back("ui:ShowNotice " + std::to_string(kind) + " " + std::to_string(a) + " " + std::to_string(b) + " " +
                         std::to_string(c));
    }
    // Keeps the text itself in m_notice, while the log line just marks the call. text must not be
    // null.
    void SetNoticeText(const char* text) override { m_notice = text; m_log->push_back("ui:SetNoticeText"); }
    void CloseNoticeNow() override { m_log->push_back("ui:CloseNoticeNow"); }
    void StartFadeOut(uint32_t ms) override { m_log->push_back("ui:StartFadeOut " + std::to_string(ms)); }
    void ReverseFade() override { m_log->push_back("ui:ReverseFade"); }
    void ClearNames() override { m_log->push_back("ui:ClearNames"); }
    void OnStateStep() override { m_log->push_back("ui:OnStateStep"); }

    std::string m_notice;

private:
    CallLog* m_log;
};

class CRecordingPreloader : public IStatePicPreloader {
public:
    explicit CRecordingPreloader(CallLog* log) : m_log(log) {}
    void SetCancel(bool cancel) override { m_log->push_back(std::string("pre:SetCancel ") + (cancel ? "1" : "0")); }
    void SetCurrentState(int n) override { m_log->push_back("pre:SetCurrentState " + std::to_string(n)); }
    // Stores slot for GetCurrentSlot; prev appears in the log only.
    void SetSlots(int slot, int prev) override
    {
        m_slot = slot;
        m_log->push_back("pre:SetSlots " + std::to_string(slot) + " " + std::to_string(prev));
    }
    int GetCurrentSlot() const override { return m_slot; }
    // Valid slots are 0 to 28. Others read as 0, and SetStatus ignores them.
    int GetStatus(int slot) const override { return slot >= 0 && slot < 29 ? m_status[slot] : 0; }
    void SetStatus(int slot, int status) override
    {
        if (slot >= 0 && slot < 29)
            m_status[slot] = status;
    }
    bool IsDone() const override { return m_done; }
    void OnStateUpdate() override { m_log->push_back("pre:OnStateUpdate"); }

    int m_slot = 0;
    int m_status[29] = {};
    bool m_done = false;

private:
    CallLog* m_log;
};

// Installs a state manager with fakes around it; the states it creates are recording states.
class StateMachineTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        GetStateServices() = CStateServices{};
        // Logs the requested time instead of waiting, so tests run without real delays.
        GetStateServices().sleep = [this](uint32_t ms) { Log("sleep " + std::to_string(ms)); };
        GetStateServices().realTime = &m_realTime;
        m_net = new CFakeNetHandler;
        m_instance = std::make_unique<CInstanceMgr>(CreateNormalTimer(&m_clockSource), CreateLocalTime(&m_clockSource), m_net);
        // These values are static and outlive any manager, so they are zeroed here and again in
        // TearDown to keep tests independent.
        CStateMgr::KeepAliveTime() = 0;
        CStateMgr::LastReminderStep() = 0;
        for (int n = CStateFactory::kFirstState; n <= CStateFactory::kLastState; ++n) {
            const CStateTableRow* row = CStateFactory::GetRow(n);
            if (row->className)
                CStateFactory::Register(n, [this, n] { return MakeState(n); });
        }
        // Comes last, when the services, the instance manager and the makers are all in place.
        m_mgr = std::make_unique<CStateMgr>();
    }

    void TearDown() override
    {
        // Opened first, so that no loading thread is still blocked in Wait while the manager is
        // being destroyed.
        for (auto& gate : m_gates)
            gate->Open();
        // Hooks that a test body made on its stack are gone by now.
        GetStateServices().ui = nullptr;
        GetStateServices().preloader = nullptr;
        GetStateServices().render = nullptr;
        GetStateServices().roomSession = nullptr;
        // Destroyed here and not with the members: m_log and m_logLock are declared after m_mgr
        // and would be gone before it, while dying states still write to them.
        m_mgr.reset();
        m_instance.reset();
        // The makers hold this fixture's address, so they must not stay registered after the test.
        CStateFactory::ClearRegistered();
        GetStateServices() = CStateServices{};
        CStateMgr::KeepAliveTime() = 0;
        CStateMgr::LastReminderStep() = 0;
    }

    // Checks count first, so that looking up an unscripted number adds no entry to m_scripts. The
    // caller receives the state; m_created just notes the pointer, which dangles once the state is
    // destroyed.
    IState* MakeState(int n)
    {
        CStateScript script = m_scripts.count(n) ? m_scripts[n] : CStateScript{};
        auto* state = new CRecordingState(n, &m_log, &m_logLock, script);
        m_created.push_back(state);
        return state;
    }

    // Each gate is allocated on its own, so its address stays good when m_gates grows.
    CGate* NewGate()
    {
        m_gates.push_back(std::make_unique<CGate>());
        return m_gates.back().get();
    }

    void Log(const std::string& line)
    {
        std::lock_guard<std::mutex> lock(m_logLock);
        m_log.push_back(line);
    }

    // Returns the lines and leaves the log empty, so each call gives just what was added since the
    // last.
    CallLog TakeLog()
    {
        std::lock_guard<std::mutex> lock(m_logLock);
        CallLog out;
        out.swap(m_log);
        return out;
    }

    // Runs frames until the current state is running (its loading thread is waited for).
    void RunUntilRunning()
    {
        // Gives up after eight frames or when there is no current state, so a caller that needs
        // the running phase must check it. A closed gate must be opened beforehand, or the wait
        // for the loading thread would not end.
        for (int i = 0; i < 8 && m_mgr->GetCurrentState() && m_mgr->GetCurrentState()->GetPhase() != IState::PHASE_RUNNING; ++i) {
            m_mgr->Update();
            if (IState* state = m_mgr->GetCurrentState())
                state->WaitForLoadingThread();
        }
    }

    // Declared ahead of m_instance, whose timers are built on its address, so it is destroyed
    // after them.
    plat::clock::FakeTimeSource m_clockSource{100000};
    plat::clock::FakeTimeSource m_realTime{500000};
    CFakeNetHandler* m_net = nullptr;
    std::unique_ptr<CInstanceMgr> m_instance;
    std::unique_ptr<CStateMgr> m_mgr;
    std::map<int, CStateScript> m_scripts;
    std::vector<std::unique_ptr<CGate>> m_gates;
    std::vector<IState*> m_created;
    CallLog m_log;
    std::mutex m_logLock;
};
