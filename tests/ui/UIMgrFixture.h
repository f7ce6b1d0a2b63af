/*
 * Builds the UI manager's surroundings for the tests: a clock set by hand, layouts made of code,
 * and dialogs and controls that write down what happens to them. SetUp resets the shared services,
 * creates the instance manager with the clock, then the UI manager with its loader and batch
 * factory, and initializes it; TearDown undoes this in reverse. Tests register a layout by path,
 * open it through the manager, send events and then read the log, the records or the layers'
 * children.
 */
#pragma once
// A UI manager on a fake clock with a recording batch and a layout loader whose layouts are
// control trees built in code.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "2DControl/CtlBase.h"
#include "platform/clock/LocalTime.h"
#include "state/StateServices.h"
#include "support/render/Recording2DBatch.h"
#include "system/input/InputEvent.h"
#include "system/InstanceMgr.h"
#include "ui/PicFolder.h"
#include "ui/QelUIMgr.h"

namespace uitest {

// A control that logs every event offered to it and answers a fixed result.
class CLogCtl : public Ctl2D::CCtlBase {
public:
    // The control covers the full 800 x 600 screen, so the default event position (10, 10) falls
    // inside it. The log may be null; otherwise it must outlive the control.
    CLogCtl(std::string name, std::string* log, bool consumes = false) : m_log(log), m_consumes(consumes)
    {
        m_name = std::move(name);
        m_localRect = {0, 0, 800, 600};
        m_srcRect = {0, 0, 800, 600};
    }
    // Appends the name and a space, so the log shows the order of the walk. Returning false lets
    // the event travel on.
    bool OnInput(const SInputEvent&) override
    {
        if (m_log)
            *m_log += m_name + " ";
        return m_consumes;
    }
    void UpdateInput() override { ++updates; }
    void Hook1(uintptr_t, uintptr_t, uintptr_t) override {}
    void Hook2(uintptr_t, uintptr_t, uintptr_t) override {}
    void OnChildNotify(int32_t, Ctl2D::ICtlInput*, int32_t) override {}
    void OnHoverNotify(Ctl2D::ICtlInput*, int32_t) override {}

    int updates = 0;

private:
    std::string* m_log;
    bool m_consumes;
};

// Layouts by path: each builds its controls under the root or parent it is given.
class CCodeLoader : public IUILayoutLoader {
public:
    using Build = std::function<bool(Ctl2D::CCtlBase*)>;
    bool LoadScreen(Ctl2D::CCtlBase* root, const char* path) override { return Run(root, path, "screen"); }
    bool LoadWindow(Ctl2D::CCtlBase* parent, const char* path) override { return Run(parent, path, "window"); }

    std::map<std::string, Build> layouts;
    std::vector<std::string> calls; // "screen|window <path> <picture folder>"

private:
    // The call is noted before the lookup, with the picture folder in force at that moment, so
    // failed loads appear in the list too. An unknown path or a null parent returns false and
    // builds nothing.
    bool Run(Ctl2D::CCtlBase* at, const char* path, const char* kind)
    {
        calls.push_back(std::string(kind) + " " + path + " " + Ctl2D::GetCurPicFolder());
        auto it = layouts.find(path);
        return it != layouts.end() && at && it->second(at);
    }
};

// A dialog that counts what the manager asks of it.
struct SDialogRecord {
    int runs = 0;
    int closes = 0;
    // Set by the dialog's destructor. The record must therefore outlive the dialog, which lets a
    // test see the deletion afterwards.
    bool deleted = false;
    std::string text;
};

class CFakeDialog : public IUINoticeDlg {
public:
    explicit CFakeDialog(SDialogRecord* record) : m_record(record) {}
    ~CFakeDialog() override { m_record->deleted = true; }
    // The run is counted before onRun, which may call back into the manager while this dialog is
    // still executing.
    void Run() override
    {
        ++m_record->runs;
        if (onRun)
            onRun();
    }
    bool IsClosed() const override { return closed; }
    void OnNetMsg(CMsg*) override {}
    // Marks the dialog closed and leaves its deletion to the manager.
    void Close() override
    {
        ++m_record->closes;
        closed = true;
    }
    void SetNoticeText(const char* text) override { m_record->text = text; }

    bool closed = false;
    std::function<void()> onRun;

private:
    SDialogRecord* m_record;
};

// Time stands still until a test sets now.
class CFakeClock : public ILocalTime {
public:
    uint32_t GetTime() const override { return now; }
    uint32_t GetFrameTime() const override { return 0; }
    bool IsElapsed(uint32_t* last, uint32_t interval, bool reset) override
    {
        // The unsigned difference stays right when the clock wraps: from 0xFFFFFFF0 to 0x10 is 32.
        // Without reset the mark is kept, so the next call measures from the same start.
        if (!last || now - *last < interval)
            return false;
        if (reset)
            *last = now;
        return true;
    }
    void Tick() override {}
    void SetTime(uint32_t t) override { now = t; }
    void SetFrameTime(uint32_t) override {}
    uint32_t now = 0;
};

class UIMgrTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        GetStateServices() = CStateServices{};
        m_clock = new CFakeClock();
        m_instance = std::make_unique<CInstanceMgr>(nullptr, m_clock, nullptr);
        m_mgr = std::make_unique<CQelUIMgr>();
        auto loader = std::make_unique<CCodeLoader>();
        // The manager takes ownership of the loader; this pointer stays behind so that tests can
        // add layouts.
        m_loader = loader.get();
        m_mgr->SetLayoutLoader(std::move(loader));
        // The factory and the loader are in place before Initialize.
        m_mgr->SetBatchFactory([this] {
            m_batch = new testsupport::CRecording2DBatch();
            return m_batch;
        });
        m_mgr->Initialize();
        // The picture folder is global, and an earlier test may have left one set.
        Ctl2D::SetCurPicFolder("");
    }
    void TearDown() override
    {
        // A test may already have destroyed the manager itself.
        if (m_mgr)
            m_mgr->Shutdown();
        m_mgr.reset();
        // The clock goes with the instance manager, so the UI manager has to be gone first.
        m_instance.reset();
        GetStateServices() = CStateServices{};
        Ctl2D::SetCaptured(false);
        Ctl2D::SetFocusCtl(nullptr);
    }

    // A layout of one logging control.
    void Layout(const std::string& path, const std::string& name, bool consumes = false)
    {
        // Name and flag are captured by value because the layout is built later, when a screen is
        // opened. Registering the same path again replaces the layout.
        m_loader->layouts[path] = [this, name, consumes](Ctl2D::CCtlBase* root) {
            root->AddChild(new CLogCtl(name, &m_log, consumes));
            return true;
        };
    }

    static SInputEvent Event(uint32_t type, uint32_t param = 0, int x = 10, int y = 10)
    {
        SInputEvent e;
        e.nType = type;
        e.nParam = param;
        e.nData = SInputEvent::PackPos(static_cast<uint32_t>(x), static_cast<uint32_t>(y));
        return e;
    }

    // Counts direct children only; a null layer counts as 0.
    static int ChildCount(const Ctl2D::CCtlBase* layer)
    {
        int n = 0;
        for (const Ctl2D::CCtlBase* c = layer ? layer->m_firstChild : nullptr; c; c = c->m_nextSibling)
            ++n;
        return n;
    }

    CFakeClock* m_clock = nullptr; // owned by the instance manager
    std::unique_ptr<CInstanceMgr> m_instance;
    std::unique_ptr<CQelUIMgr> m_mgr;
    CCodeLoader* m_loader = nullptr;
    testsupport::CRecording2DBatch* m_batch = nullptr; // owned by the manager
    // Controls in the manager's layers write here; TearDown destroys the manager before this
    // string goes.
    std::string m_log;
};

} // namespace uitest
