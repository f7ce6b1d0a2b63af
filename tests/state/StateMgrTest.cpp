/*
 * Steps a state manager one frame at a time over scripted states, a fake connection and clocks
 * that move by hand, and compares what was logged with the expected lines. A test asks for a state
 * with Start or ChangeState, lets Update build it, and may hold its loading thread at a gate to
 * look at the machine half-way. The states write to one log, taken with TakeLog, while the
 * recording UI and preloader write to a log local to the test.
 */
#include <algorithm>
#include <thread>

#include "state/StateFixture.h"

namespace {
bool Contains(const CallLog& log, const std::string& line)
{
    return std::find(log.begin(), log.end(), line) != log.end();
}
// An absent line gives log.size(), past the index of every present one, so an order check fails
// when the line that should come first is missing.
size_t IndexOf(const CallLog& log, const std::string& line)
{
    return static_cast<size_t>(std::find(log.begin(), log.end(), line) - log.begin());
}
} // namespace

TEST_F(StateMachineTest, StartRequestsLoginAndRunsItThroughThePhases)
{
    CallLog uiLog;
    CRecordingUi ui(&uiLog);
    CRecordingPreloader preloader(&uiLog);
    GetStateServices().ui = &ui;
    GetStateServices().preloader = &preloader;
    CGate* gate = NewGate();
    m_scripts[1].gate = gate;

    m_mgr->Start();
    EXPECT_EQ(m_mgr->GetRequestedStateId(), 1);
    EXPECT_EQ(uiLog, (CallLog{"pre:SetSlots 1 0", "pre:SetCancel 1", "ui:HideTips", "ui:ResetLayers",
                              "ui:OpenDialogScreen null 0", "ui:CreatePopMenu null", "ui:CloseSpeakerScreen"}));
    EXPECT_EQ(m_net->GetListeners().size(), 1u) << "the router listens";

    m_mgr->Update(); // creates state 1 and starts its loading thread
    ASSERT_NE(m_mgr->GetCurrentState(), nullptr);
    EXPECT_EQ(m_mgr->GetCurrentStateId(), 1);
    EXPECT_TRUE(m_mgr->IsLoading());
    EXPECT_TRUE(m_mgr->IsBusy());

    m_mgr->Update(); // still loading: the frame sleeps 50 ms and nothing is drawn
    m_mgr->Render();
    m_mgr->DrawOverlay();
    gate->Open();
    // Waiting for the thread makes the next frame's result certain; otherwise Update could find it
    // still running and sleep once more.
    m_mgr->GetCurrentState()->WaitForLoadingThread();
    EXPECT_TRUE(m_mgr->IsLoading()) << "loading until the frame takes up the end of the thread";
    m_mgr->Update(); // Initialize, phase 1
    EXPECT_EQ(m_mgr->GetCurrentState()->GetPhase(), IState::PHASE_LOADED);
    EXPECT_FALSE(m_mgr->IsBusy());
    m_mgr->Update(); // phase 2
    m_mgr->Update(); // MainStep
    m_mgr->Render();

    CallLog log = TakeLog();
    // The loading thread's lines interleave with the main thread's: compare each thread's order.
    std::vector<std::string> mainOnly, threadOnly;
    for (const auto& line : log)
        (line.rfind("1:Load2DInterface", 0) == 0 ? threadOnly : mainOnly).push_back(line);
    // Three updates fall in the loading time and there are three OnLoadingPoll lines; the one that
    // finds the thread running also sleeps. The update that moves to phase 2 leaves no line, so
    // MainStep follows Initialize directly.
    EXPECT_EQ(mainOnly, (CallLog{"1:ctor", "1:OnLoadingPoll", "1:LoadPicFolders", "1:OnLoadingPoll", "sleep 50",
                                 "1:RenderOverlay", "1:OnLoadingPoll", "1:Initialize", "1:MainStep", "1:Render"}));
    EXPECT_EQ(threadOnly, (CallLog{"1:Load2DInterface", "1:Load2DInterface end"}));
    EXPECT_TRUE(Contains(uiLog, "ui:OnStateStep"));
    EXPECT_TRUE(Contains(uiLog, "pre:OnStateUpdate"));
}

TEST_F(StateMachineTest, ErrorOnTheLoadingThreadIsRaisedOnTheMainThreadCutTo127)
{
    // 200 characters are thrown and 127 are kept, indexes 0 to 126. The Z at 126 is therefore the
    // last one to survive, and a cut one character earlier would lose it.
    std::string text(200, 'e');
    text[0] = 'A';
    text[126] = 'Z';
    m_scripts[1].throwText = text;
    m_mgr->Start();
    m_mgr->Update();
    m_mgr->GetCurrentState()->WaitForLoadingThread();
    EXPECT_EQ(std::string(IState::GetThreadError()), text.substr(0, 127)) << "kept for the state to log";
    try {
        m_mgr->Update();
        FAIL() << "the loading error must be raised";
    } catch (const CQelException& e) {
        EXPECT_EQ(std::string(e.GetMessage()), text.substr(0, 127));
    }
    CallLog log = TakeLog();
    EXPECT_FALSE(Contains(log, "1:Initialize"));
}

// Given to a printf-style function as the format, this text would make %s and %d read arguments
// that were not passed and %n write through one. It has to arrive as plain data, character for
// character.
TEST_F(StateMachineTest, LoadingErrorTextWithPercentSignsIsNotAFormat)
{
    m_scripts[1].throwText = "bad file %s%n%d";
    m_mgr->Start();
    m_mgr->Update();
    m_mgr->GetCurrentState()->WaitForLoadingThread();
    try {
        m_mgr->Update();
        FAIL();
    } catch (const CQelException& e) {
        EXPECT_STREQ(e.GetMessage(), "bad file %s%n%d");
    }
}

TEST_F(StateMachineTest, ChangeStateIsGatedByTheConnection)
{
    m_mgr->Start();
    m_mgr->Update();
    RunUntilRunning();
    struct Case {
        bool connected;
        int request;
        int expectedRequest;
    };
    const Case cases[] = {
        {false, 3, 0},   // not connected: ignored
        {false, 1, 1},   // login always
        {false, 17, 17}, // web pages from the login screen (state 1 is current)
        {true, 3, 3},
    };
    for (const Case& c : cases) {
        m_net->SetConnected(c.connected);
        m_mgr->ChangeState(c.request);
        EXPECT_EQ(m_mgr->GetRequestedStateId(), c.expectedRequest) << c.request;
        // Undo the request for the next case.
        m_net->SetConnected(false);
        // Login is accepted without a connection, so this replaces a pending 3 or 17. State 1 is
        // also the current one, so the Update builds nothing and the next row starts from the
        // login state again.
        m_mgr->ChangeState(1);
        m_mgr->Update();
    }
}

TEST_F(StateMachineTest, NewStateIsBuiltBeforeTheOldOneLeavesInTheSameFrame)
{
    CallLog uiLog;
    CRecordingPreloader preloader(&uiLog);
    GetStateServices().preloader = &preloader;
    m_mgr->Start();
    m_mgr->Update();
    RunUntilRunning();
    m_net->SetConnected(true);
    m_mgr->ChangeState(3);
    TakeLog();
    uiLog.clear();
    m_mgr->Update();
    CallLog log = TakeLog();
    ASSERT_GE(log.size(), 4u);
    // For a moment both states exist: 3 is constructed while 1 is still alive, then 1 unloads its
    // folders and is deleted, and after that 3 gets its first loading poll.
    EXPECT_EQ(log[0], "3:ctor");
    EXPECT_EQ(log[1], "1:UnloadPicFolders");
    EXPECT_EQ(log[2], "1:dtor");
    EXPECT_EQ(log[3], "3:OnLoadingPoll");
    EXPECT_EQ(m_mgr->GetPreviousStateId(), 1);
    EXPECT_EQ(m_mgr->GetCurrentStateId(), 3);
    EXPECT_TRUE(Contains(uiLog, "pre:SetCurrentState 3"));
    EXPECT_TRUE(Contains(uiLog, "pre:SetSlots 3 1"));
    EXPECT_LT(IndexOf(uiLog, "pre:SetCurrentState 3"), IndexOf(uiLog, "pre:SetSlots 3 1"));
}

TEST_F(StateMachineTest, NumbersThatCreateNothingAreRefusedAndTheStarAgencyRebuilds)
{
    m_net->SetConnected(true);
    m_mgr->Start();
    m_mgr->Update();
    RunUntilRunning();
    IState* login = m_mgr->GetCurrentState();
    // No row creator and no registered one: 5, 21, 22, 28 create nothing.
    for (int number : {5, 21, 22, 28}) {
        CallLog uiLog;
        CRecordingUi ui(&uiLog);
        GetStateServices().ui = &ui;
        m_mgr->ChangeState(number);
        m_mgr->Update();
        // The player stays in the state they were in, its screen brought back from the fade,
        // with a notice that closes with a click.
        EXPECT_EQ(m_mgr->GetCurrentStateId(), 1) << number;
        EXPECT_EQ(m_mgr->GetCurrentState(), login) << number;
        EXPECT_EQ(m_mgr->GetRequestedStateId(), 0) << number;
        EXPECT_EQ(uiLog, (CallLog{"ui:ReverseFade", "ui:ShowNotice 1 1 0 0", "ui:SetNoticeText"})) << number;
        EXPECT_STREQ(ui.m_notice.c_str(), CStateMgr::kNotOpenText);
        // ui ends with this turn of the loop, so the services must not keep its address.
        GetStateServices().ui = nullptr;
    }
    // The connected states need a connection: go on from the channel lobby.
    m_mgr->ChangeState(3);
    m_mgr->Update();
    // Requesting the current number again does nothing...
    IState* three = m_mgr->GetCurrentState();
    m_mgr->ChangeState(3);
    m_mgr->Update();
    EXPECT_EQ(m_mgr->GetCurrentState(), three);
    // ...except for 27, which is built anew.
    m_mgr->ChangeState(27);
    m_mgr->Update();
    IState* star = m_mgr->GetCurrentState();
    // A rebuild cannot be seen in the number, which stays 27 as current and previous. One more
    // entry in m_created shows it.
    size_t before = m_created.size();
    m_mgr->ChangeState(27);
    m_mgr->Update();
    EXPECT_EQ(m_created.size(), before + 1);
    EXPECT_EQ(m_mgr->GetCurrentStateId(), 27);
    EXPECT_EQ(m_mgr->GetPreviousStateId(), 27);
    (void)star;
}

TEST_F(StateMachineTest, UnbuiltStateClassGivesNoStateButTheNumber)
{
    CStateFactory::ClearRegistered();
    EXPECT_EQ(CStateFactory::Create(5), nullptr);
    // A number whose creator makes nothing leaves the machine without a state.
    CStateFactory::Register(1, [] { return static_cast<IState*>(nullptr); });
    // Unlike a refused number, a registered creator that returns null still makes its number the
    // current one. With GetCurrentStateId 1 and GetCurrentState null, code that uses the state has
    // to test the pointer, not the number.
    m_mgr->Start();
    m_mgr->Update();
    EXPECT_EQ(m_mgr->GetCurrentStateId(), 1);
    EXPECT_EQ(m_mgr->GetCurrentState(), nullptr);
}

TEST_F(StateMachineTest, CommunityHallFirstReplacesEveryRequest)
{
    m_net->SetConnected(true);
    m_mgr->SetHallFirst(1);
    m_mgr->Start();
    EXPECT_EQ(m_mgr->GetRequestedStateId(), 16);
    EXPECT_EQ(m_mgr->GetDeferredState(), 1);
    // The second request replaces the number set aside, 1 by 6, while the requested state stays
    // 16; the two are not queued.
    m_mgr->ChangeState(6);
    EXPECT_EQ(m_mgr->GetRequestedStateId(), 16);
    EXPECT_EQ(m_mgr->GetDeferredState(), 6);
}

// Without a community hall the pass-through goes straight to its target and is used up.
TEST_F(StateMachineTest, APassThroughGoesThroughTheHallWithItsTargetSetAside)
{
    // The hall exists: a pass-through goes to it and sets the target aside.
    m_net->SetConnected(true);
    m_mgr->SetHallFirst(1);
    m_mgr->ChangeState(23);
    EXPECT_EQ(m_mgr->GetRequestedStateId(), 16);
    EXPECT_EQ(m_mgr->GetDeferredState(), 23);
    EXPECT_EQ(m_mgr->GetHallFirst(), 1);
}

TEST_F(StateMachineTest, KeepAliveEverySixtySecondsInConnectedStatesOnly)
{
    ILocalTime* clock = m_instance->GetLocalTime();
    m_net->SetConnected(true);
    m_mgr->Start();
    m_mgr->Update();
    RunUntilRunning();
    auto countKeepAlive = [this] {
        return std::count_if(m_net->m_sent.begin(), m_net->m_sent.end(), [](const CMsg& m) { return m.GetID() == 2100; });
    };
    // In the login state nothing is sent, even with the keep-alive time set.
    CStateMgr::KeepAliveTime() = clock->GetTime();
    m_clockSource.Advance(120000);
    // The advance moves the source, Tick brings the local clock up to it, and Update then works
    // with that clock; the order has to be kept or the frame sees the old time.
    clock->Tick();
    m_mgr->Update();
    EXPECT_EQ(countKeepAlive(), 0);

    CStateMgr::KeepAliveTime() = 0;
    m_mgr->ChangeState(3);
    m_mgr->Update();
    RunUntilRunning();
    CStateMgr::KeepAliveTime() = clock->GetTime(); // log-in moment
    struct Step {
        uint32_t advance;
        long expectedTotal;
    };
    // The limit is inclusive and counts from the last send. 59,999 ms sends nothing, 1 more makes
    // 60,000 and the first message. Then 30,000 + 29,999 = 59,999 is again too short, 1 more gives
    // the second, and one step of 60,000 the third.
    const Step steps[] = {{59999, 0}, {1, 1}, {30000, 1}, {29999, 1}, {1, 2}, {60000, 3}};
    for (const Step& s : steps) {
        m_clockSource.Advance(s.advance);
        clock->Tick();
        m_mgr->Update();
        EXPECT_EQ(countKeepAlive(), s.expectedTotal) << s.advance;
    }
    const CMsg& sent = m_net->m_sent.back();
    EXPECT_EQ(sent.GetBodySize(), 0u);
    EXPECT_EQ(m_net->m_flags.back(), 0);

    // Not started (0): nothing.
    CStateMgr::KeepAliveTime() = 0;
    m_clockSource.Advance(600000);
    clock->Tick();
    m_mgr->Update();
    EXPECT_EQ(countKeepAlive(), 3);
    // Never in 29 to 32.
    CStateMgr::KeepAliveTime() = clock->GetTime();
    m_mgr->ChangeState(29);
    m_mgr->Update();
    m_clockSource.Advance(600000);
    clock->Tick();
    m_mgr->Update();
    EXPECT_EQ(countKeepAlive(), 3);
}

TEST_F(StateMachineTest, StopWaitsForALoadingThreadBeforeDeletingTheState)
{
    CGate* gate = NewGate();
    m_scripts[1].gate = gate;
    m_mgr->Start();
    m_mgr->Update();
    ASSERT_TRUE(m_mgr->IsLoading());
    // Stop blocks this thread until loading has ended, so the gate must be opened from another
    // one.
    std::thread opener([gate] { gate->Open(); });
    m_mgr->Stop();
    opener.join();
    CallLog log = TakeLog();
    EXPECT_LT(IndexOf(log, "1:Load2DInterface end"), IndexOf(log, "1:dtor"));
    EXPECT_EQ(m_mgr->GetCurrentState(), nullptr);
    EXPECT_TRUE(m_net->GetListeners().empty()) << "the router is removed";
}

TEST_F(StateMachineTest, ReplacingALoadingStateWaitsForItsThread)
{
    CGate* gate = NewGate();
    m_scripts[1].gate = gate;
    m_mgr->Start();
    m_mgr->Update();
    m_mgr->ChangeState(17); // web from the login screen, while the login state loads
    std::thread opener([gate] { gate->Open(); });
    // One frame both builds 17 and deletes the login state, so it has to wait here for the login
    // state's thread, which may still be using that object.
    m_mgr->Update();
    opener.join();
    CallLog log = TakeLog();
    EXPECT_LT(IndexOf(log, "1:Load2DInterface end"), IndexOf(log, "1:dtor"));
    EXPECT_EQ(m_mgr->GetCurrentStateId(), 17);
}

TEST_F(StateMachineTest, OwnedDialogsRunInOrderAndClosedOnesAreDeleted)
{
    struct CFakeDialog : IStateDialog {
        CFakeDialog(const char* name, CallLog* log, bool closes) : name(name), log(log), closes(closes) {}
        ~CFakeDialog() override { log->push_back(std::string(name) + " deleted"); }
        void Run() override { log->push_back(std::string(name) + " run"); }
        bool IsClosed() const override { return closes; }
        void OnNetMsg(CMsg*) override {}
        const char* name;
        CallLog* log;
        bool closes;
    };
    CallLog log;
    m_mgr->SetDialog(CStateMgr::DLG_OVERLAY, new CFakeDialog("overlay", &log, false));
    m_mgr->SetDialog(CStateMgr::DLG_QUIT, new CFakeDialog("quit", &log, true));
    m_mgr->SetDialog(CStateMgr::DLG_FOURTH, new CFakeDialog("fourth", &log, false));
    m_mgr->Update();
    // The order goes by slot, not by the calls above: overlay was set first but runs after quit. A
    // closed dialog is deleted right after its run, before the next slot's turn.
    EXPECT_EQ(log, (CallLog{"quit run", "quit deleted", "overlay run", "fourth run"}));
    EXPECT_EQ(m_mgr->GetDialog(CStateMgr::DLG_QUIT), nullptr);
    EXPECT_NE(m_mgr->GetDialog(CStateMgr::DLG_OVERLAY), nullptr);
    // The dialogs hold a pointer to the local log and write to it when deleted, and the manager
    // outlives this test body, so the slots are emptied here.
    m_mgr->SetDialog(CStateMgr::DLG_OVERLAY, nullptr);
    m_mgr->SetDialog(CStateMgr::DLG_FOURTH, nullptr);
}

TEST_F(StateMachineTest, ReminderCountsDownSixtySecondsThenCloses)
{
    CallLog uiLog;
    CRecordingUi ui(&uiLog);
    GetStateServices().ui = &ui;
    m_mgr->StartReminder(4);
    struct Step {
        uint32_t advance;
        const char* suffix; // null: closed
    };
    // Elapsed time is 1, 1000, 1001, 60,000 and 60,001 ms. A second is taken off once it has been
    // passed, not when it is reached: 1000 ms still shows 60, 1001 shows 59, 60,000 shows 1 and
    // 60,001 closes the notice.
    const Step steps[] = {{1, " (60s)"}, {999, " (60s)"}, {1, " (59s)"}, {58999, " (1s)"}, {1, nullptr}};
    for (const Step& s : steps) {
        m_realTime.Advance(s.advance);
        uiLog.clear();
        m_mgr->Update();
        if (s.suffix) {
            EXPECT_EQ(ui.m_notice, std::string("您累计在线时间已满1小时") + s.suffix);
            EXPECT_TRUE(m_mgr->IsReminderActive());
        } else {
            EXPECT_TRUE(Contains(uiLog, "ui:CloseNoticeNow"));
            EXPECT_FALSE(m_mgr->IsReminderActive());
        }
    }
}
