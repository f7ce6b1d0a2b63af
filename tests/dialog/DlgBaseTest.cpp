// The dialog base: its life cycle, its registration with the UI manager, Escape, and the
// opening and closing effects on the main window.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "2DControl/Delegate.h"
#include "2DControl/effects/EftAlphaBlend.h"
#include "2DControl/effects/EftScale.h"
#include "platform/clock/LocalTime.h"
#include "platform/clock/NormalTimer.h"
#include "platform/clock/TimeSource.h"
#include "support/FakeNetHandler.h"
#include "system/InstanceMgr.h"
#include "dialog/DlgTestSupport.h"
#include "ui/QelUIMgr.h"

using namespace dlgtest;

namespace {

// Tests the dialog base through CLogDlg, which records the calls of its hooks and the sounds it
// plays. Time comes from a fake source, so effects advance only when Step moves the clock, ticks
// the local time and updates the main window. The first Run creates the dialog and starts its
// opening effects on the window registered under the main window name, if there is one. The dialog
// counts as opened, and later as closed, only when the effects of each chosen kind have ended.
// Tests that want effects must therefore make the window before they run the dialog.
class DlgBaseTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_clock.Set(10000);
        m_local = CreateLocalTime(&m_clock);
        m_instance = std::make_unique<CInstanceMgr>(CreateNormalTimer(&m_clock), m_local, new CFakeNetHandler());
        // The local time follows the fake clock by ticks, so it is ticked once after the clock is
        // set, as Step does after each advance.
        m_local->Tick();
        m_ui = std::make_unique<CQelUIMgr>();
    }
    void TearDown() override
    {
        // The UI manager holds a bare pointer to the window, so it goes before the window does.
        m_ui.reset();
        m_window.reset();
        m_instance.reset();
    }
    // The dialog list of the UI manager.
    const std::vector<IUIDialog*>& Dialogs() { return m_ui->GetDialogStack(); }
    // Registers a main window for the dialog's effects.
    CPlainCtl* MakeMainWindow()
    {
        // The fixture owns the window and the UI manager gets only a pointer. A dialog looks the
        // name up when it is first run, so a window made later comes too late.
        m_window = std::make_unique<CPlainCtl>(CDlgBase::kMainWindowName);
        m_window->m_localRect = {0, 0, 200, 100};
        m_ui->RegisterCtl(CDlgBase::kMainWindowName, m_window.get());
        return m_window.get();
    }
    // Runs `ms` of frames of 10 ms: the clock moves and the window runs its effects, as the UI
    // manager's update does.
    void Step(uint32_t ms)
    {
        // Runs whole frames only: Step(50) is 5 frames, and 45 would also be 5. It needs a window
        // from MakeMainWindow.
        for (uint32_t t = 0; t < ms; t += 10) {
            m_clock.Advance(10);
            m_local->Tick();
            m_window->Update();
        }
    }

    plat::clock::FakeTimeSource m_clock;
    ILocalTime* m_local = nullptr;
    std::unique_ptr<CInstanceMgr> m_instance;
    std::unique_ptr<CQelUIMgr> m_ui;
    std::unique_ptr<CPlainCtl> m_window;
};

TEST_F(DlgBaseTest, LifeCycleWithoutEffects)
{
    std::string log;
    auto* dlg = new CLogDlg(&log);
    EXPECT_FALSE(dlg->IsCreated());
    EXPECT_FALSE(dlg->IsClosed());
    EXPECT_EQ(dlg->GetSoundId(), -1);

    // The first Run creates the dialog, hides its contents and plays the sound, but doesn't
    // update. Each later Run updates once, hence two updates after three runs.
    dlg->Run();
    EXPECT_EQ(log, "Create;HideContents;");
    EXPECT_TRUE(dlg->IsCreated());
    EXPECT_EQ(dlg->GetMainWnd(), nullptr);
    EXPECT_EQ(dlg->sounds, std::vector<int>{234});
    dlg->Run();
    dlg->Run();
    EXPECT_EQ(log, "Create;HideContents;Update;Update;");

    // Without a window or effects the dialog closes at once and sounds again.
    dlg->Close();
    EXPECT_TRUE(dlg->IsClosed());
    EXPECT_FALSE(dlg->IsOpened());
    EXPECT_EQ(dlg->sounds, (std::vector<int>{234, 234}));
    // The owner deletes a closed dialog.
    if (dlg->IsClosed())
        delete dlg;
    EXPECT_EQ(log, "Create;HideContents;Update;Update;deleted;");
    EXPECT_TRUE(Dialogs().empty());
}

TEST_F(DlgBaseTest, SoundIdByChoiceAndFlags)
{
    // Rotation picks 233, and otherwise the id is 234; the alternative sound, 235, wins even over
    // rotation. Each id is heard twice, on opening and on closing, while a muted dialog records
    // nothing at all.
    const struct {
        uint8_t fade, rotate, scale;
        bool alt, mute, window;
        std::vector<int> sounds;
    } rows[] = {
        {0, 0, 0, false, false, false, {234, 234}},
        {1, 0, 1, false, false, true, {234, 234}},
        {0, 1, 0, false, false, true, {233, 233}},
        {1, 1, 1, true, false, true, {235, 235}},
        {0, 0, 0, true, false, false, {235, 235}},
        {1, 1, 0, false, true, true, {}},
    };
    for (const auto& r : rows) {
        if (r.window)
            MakeMainWindow();
        CLogDlg dlg;
        dlg.Choose(r.fade, r.rotate, r.scale);
        dlg.SetAltSound(r.alt);
        dlg.SetMute(r.mute);
        dlg.Run();
        dlg.Close(); // still opening: closes at once
        EXPECT_TRUE(dlg.IsClosed());
        EXPECT_EQ(dlg.sounds, r.sounds) << int(r.fade) << int(r.rotate) << int(r.scale) << r.alt << r.mute;
        // The fourth row wants no window but follows one that has it, so the name and the window
        // are removed after each row.
        m_ui->UnregisterCtl(CDlgBase::kMainWindowName);
        m_window.reset();
    }
}

TEST_F(DlgBaseTest, ClosingBeforeShownPlaysNoSound)
{
    CLogDlg dlg;
    dlg.Close();
    EXPECT_TRUE(dlg.IsClosed());
    // The sound hook is still called, but with -1, the id a dialog has until it is first run.
    EXPECT_EQ(dlg.sounds, std::vector<int>{-1});
}

TEST_F(DlgBaseTest, RegistersWhileItLivesAndRemovesItselfNotTheLastEntry)
{
    // Construction alone puts a dialog on the list; none of these is ever run.
    auto* first = new CLogDlg();
    auto* second = new CLogDlg();
    auto* third = new CLogDlg();
    ASSERT_EQ(Dialogs(), (std::vector<IUIDialog*>{first, second, third}));
    // The middle dialog closes first: the list keeps the other two in their order.
    delete second;
    EXPECT_EQ(Dialogs(), (std::vector<IUIDialog*>{first, third}));
    delete third;
    EXPECT_EQ(Dialogs(), std::vector<IUIDialog*>{first});
    delete first;
    EXPECT_TRUE(Dialogs().empty());
}

TEST_F(DlgBaseTest, DestructorForgetsTheMainWindowName)
{
    MakeMainWindow();
    {
        CLogDlg dlg;
        dlg.Run();
        EXPECT_EQ(dlg.GetMainWnd(), m_window.get());
    }
    EXPECT_EQ(m_ui->FindCtl(CDlgBase::kMainWindowName), nullptr);
}

TEST_F(DlgBaseTest, EscapeRaisesTheDefaultControlsClickHandlers)
{
    // Logs each call as code, then s for a sender or 0 for none, then value: "0s0;" is code 0 with
    // a sender and value 0.
    struct Sink {
        std::string log;
        void OnClick(int code, Ctl2D::ICtlInput* sender, int value)
        {
            log += std::to_string(code) + (sender ? "s" : "0") + std::to_string(value) + ";";
            last = sender;
        }
        Ctl2D::ICtlInput* last = nullptr;
    } sink;
    CPlainCtl ok("ok");
    ok.AddHandler(Ctl2D::kOnClick, Ctl2D::MakeDelegate(&sink, &Sink::OnClick));
    // The same handler is added twice on purpose: handlers are not merged, so one Escape must log
    // two calls.
    ok.AddHandler(Ctl2D::kOnClick, Ctl2D::MakeDelegate(&sink, &Sink::OnClick));
    CLogDlg dlg;
    // The qualified name calls the base version directly, whatever CLogDlg overrides.
    dlg.CDlgBase::OnEscape(); // no default control: nothing
    EXPECT_EQ(sink.log, "");
    dlg.SetDefaultCtl(&ok);
    dlg.CDlgBase::OnEscape();
    EXPECT_EQ(sink.log, "0s0;0s0;");
    EXPECT_EQ(sink.last, static_cast<Ctl2D::ICtlInput*>(&ok));
}

TEST_F(DlgBaseTest, CloseButtonHandlerCloses)
{
    CPlainCtl cancel("cancel");
    CLogDlg dlg;
    // OnBtnClose is a member of the base, so the delegate is bound to the dialog as a CDlgBase.
    cancel.AddHandler(Ctl2D::kOnClick, Ctl2D::MakeDelegate(static_cast<CDlgBase*>(&dlg), &CDlgBase::OnBtnClose));
    dlg.Run();
    cancel.Raise(Ctl2D::kOnClick, 1, reinterpret_cast<uintptr_t>(static_cast<Ctl2D::ICtlInput*>(&cancel)), 0);
    // There is no main window, so the dialog is closed by the time the handler returns.
    EXPECT_TRUE(dlg.IsClosed());
}

TEST_F(DlgBaseTest, FadeAndScaleOpenThenCloseOnTheMainWindow)
{
    CPlainCtl* window = MakeMainWindow();
    std::string log;
    CLogDlg dlg(&log);
    // The arguments are fade, rotate and scale, in that order.
    dlg.Choose(1, 0, 1);
    dlg.Run();
    EXPECT_EQ(dlg.GetMainWnd(), window);
    // Two kinds are in use, but each has an opening and a closing effect, and all four are
    // attached at once. Only the opening ones run yet.
    EXPECT_EQ(dlg.GetKindsInUse(), 2);
    // The window takes no input while it opens, and again while it closes.
    EXPECT_TRUE(window->IsDisabled());
    EXPECT_EQ(window->GetEffectCount(), 4u);
    ASSERT_NE(dlg.GetEffect(CDlgBase::EFT_OPEN_FADE), nullptr);
    ASSERT_NE(dlg.GetEffect(CDlgBase::EFT_CLOSE_SCALE), nullptr);
    EXPECT_EQ(dlg.GetEffect(CDlgBase::EFT_OPEN_ROTATE), nullptr);
    EXPECT_EQ(dlg.GetEffect(CDlgBase::EFT_OPEN_MOVE), nullptr);
    EXPECT_TRUE(dlg.GetEffect(CDlgBase::EFT_OPEN_FADE)->IsRunning());
    EXPECT_FALSE(dlg.GetEffect(CDlgBase::EFT_CLOSE_FADE)->IsRunning());
    // The opening fade runs from transparent in steps of 50 ms over the 200 ms duration.
    auto* openFade = static_cast<Ctl2D::CEftAlphaBlend*>(dlg.GetEffect(CDlgBase::EFT_OPEN_FADE));
    EXPECT_EQ(openFade->m_startAlpha, 0.0f);
    EXPECT_EQ(openFade->m_endAlpha, 1.0f);
    EXPECT_EQ(openFade->GetInterval(), 50u);
    EXPECT_EQ(openFade->m_duration, 200u);
    auto* closeScale = static_cast<Ctl2D::CEftScale*>(dlg.GetEffect(CDlgBase::EFT_CLOSE_SCALE));
    EXPECT_EQ(closeScale->m_start.x, 1.0f);
    EXPECT_EQ(closeScale->m_end.y, 0.5f);
    EXPECT_EQ(closeScale->m_centre.x, 400.0f);

    // 400 ms is twice the fade's duration, which leaves room for its 50 ms steps. The dialog isn't
    // run meanwhile, so the effects' ends reach it through the window's update alone.
    Step(400);
    EXPECT_TRUE(dlg.IsOpened());
    EXPECT_FALSE(window->IsDisabled());
    // Progress is kept per kind in the order of Choose: 0 is fade, 2 is scale. Its value is 0 at
    // first, 1 once the opening effect has ended and 2 once the closing one has.
    EXPECT_EQ(dlg.GetProgress(0), 1);
    EXPECT_EQ(dlg.GetProgress(2), 1);
    EXPECT_EQ(log, "Create;HideContents;ShowContents;");
    EXPECT_FLOAT_EQ(window->m_alpha, 1.0f);
    EXPECT_FLOAT_EQ(window->m_scaleX, 1.0f);

    dlg.Close();
    // On an opened dialog, Close only starts the closing effects; the contents are hidden at once,
    // but the owner must wait for IsClosed before deleting it.
    EXPECT_FALSE(dlg.IsClosed());
    EXPECT_TRUE(window->IsDisabled());
    EXPECT_EQ(log, "Create;HideContents;ShowContents;HideContents;");
    // Closed only once both closing effects have ended.
    Step(400);
    EXPECT_TRUE(dlg.IsClosed());
    EXPECT_EQ(dlg.GetProgress(0), 2);
    EXPECT_EQ(dlg.GetProgress(2), 2);
    // The closing effects stop short of nothing: the window is left at alpha 0.2 and half its
    // size.
    EXPECT_FLOAT_EQ(window->m_alpha, 0.2f);
    EXPECT_FLOAT_EQ(window->m_scaleX, 0.5f);
    EXPECT_EQ(dlg.sounds, (std::vector<int>{234, 234}));
}

TEST_F(DlgBaseTest, RotationOpensAndClosesOnTheLocalClock)
{
    CPlainCtl* window = MakeMainWindow();
    CLogDlg dlg;
    dlg.Choose(0, 1, 0);
    dlg.Run();
    // With rotation alone the id is 233 instead of the usual 234.
    EXPECT_EQ(dlg.GetSoundId(), 233);
    Step(400);
    EXPECT_TRUE(dlg.IsOpened());
    EXPECT_FALSE(window->IsDisabled());
    dlg.Close();
    Step(400);
    EXPECT_TRUE(dlg.IsClosed());
}

TEST_F(DlgBaseTest, EffectEndsAreCountedOncePerEffect)
{
    MakeMainWindow();
    CLogDlg dlg;
    dlg.Choose(1, 0, 1);
    dlg.Run();
    Ctl2D::CEftBase* openFade = dlg.GetEffect(CDlgBase::EFT_OPEN_FADE);
    dlg.OnEffectEnd(dlg.GetEffect(CDlgBase::EFT_CLOSE_FADE)); // its opening has not ended: ignored
    EXPECT_EQ(dlg.GetProgress(0), 0);
    dlg.OnEffectEnd(openFade);
    // The second report of the same effect must not count, since a progress of 2 would mean that
    // the closing had ended. A null effect is ignored as well.
    dlg.OnEffectEnd(openFade);
    dlg.OnEffectEnd(nullptr);
    EXPECT_EQ(dlg.GetProgress(0), 1);
    // Only one of the two kinds has ended; the dialog opens when the scale reports too.
    EXPECT_FALSE(dlg.IsOpened());
    dlg.OnEffectEnd(dlg.GetEffect(CDlgBase::EFT_OPEN_SCALE));
    EXPECT_TRUE(dlg.IsOpened());
}

TEST_F(DlgBaseTest, ClosingWhileOpeningClosesAtOnce)
{
    CPlainCtl* window = MakeMainWindow();
    CLogDlg dlg;
    dlg.Choose(1, 0, 1);
    dlg.Run();
    // 50 of the fade's 200 ms, so the dialog is still opening when it is closed.
    Step(50);
    dlg.Close();
    EXPECT_TRUE(dlg.IsClosed());
    // The closing effects are skipped, not played fast: the closing fade was never started.
    EXPECT_FALSE(dlg.GetEffect(CDlgBase::EFT_CLOSE_FADE)->IsRunning());
    (void)window;
}

} // namespace
