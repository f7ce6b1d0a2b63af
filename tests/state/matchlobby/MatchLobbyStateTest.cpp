// The match lobby on our layout with a fake network client: the arrival requests of each
// channel kind with their bytes, the controls, the countdown on the game timer, room placement
// and its refusals, the ways back (button, Escape, 1010, the partner sign-up), the stage line,
// the mail poll, the dialogs (their order of running, Escape and messages) and the rooms.
#include <gtest/gtest.h>

#include "2DControl/CtlEdit.h"
#include "2DControl/CtlLabel.h"
#include "dialog/noticebox/NoticeDlg.h"
#include "system/base/QelException.h"
#include "MatchLobbyFixture.h"

namespace mlobbystate_test {

using namespace mlobbytest;
using Bytes = std::vector<uint8_t>;

// The fixture half supplies the fake client, the timer and the current lobby state, so a test
// drives the lobby by entering a channel kind, then delivering messages or clicking, then
// stepping.
class MatchLobby : public ::testing::Test, public MatchLobbyFixture {
protected:
    // FAIL ends only this helper, not the test that called it. The catch turns an arrival
    // exception into its own message, but the calling test still runs on.
    void EnterKind(int kind)
    {
        try {
            Enter(kind);
        } catch (CQelException& e) {
            FAIL() << e.GetMessage();
        }
    }
    std::string Label(const char* name)
    {
        auto* l = dynamic_cast<Ctl2D::CCtlLabel*>(fx.Ctl(name));
        return l ? l->GetText() : "<none>";
    }
    // A click as the button raises it (event code 1).
    void ClickButton(const char* name)
    {
        Ctl2D::CCtlBase* c = fx.Ctl(name);
        ASSERT_NE(c, nullptr) << name;
        // The sender travels as an integer. It is cast to ICtlInput first, since a base part of an
        // object may lie at another address than the object itself, and the integer must hold the
        // address of exactly that part.
        c->Raise(Ctl2D::kOnClick, 1, reinterpret_cast<uintptr_t>(static_cast<Ctl2D::ICtlInput*>(c)), 0);
    }
    // Answers the notice on screen by its button.
    void Answer(const char* button) { fx.Click(button); }
    // Steps until the fade-out is over.
    void StepPastFade() { Step(1100); }
};

TEST_F(MatchLobby, ArrivalRequestsByChannelKind)
{
    struct SCase {
        int kind;
        std::vector<uint16_t> ids;
        uint32_t slept;
    };
    // Kinds 5 and 6 ask for the same eight things in the same order. Kind 7 leaves out 2071, 2509
    // and 2500, ends with 12025 and is the only one that sleeps, for 100.
    const SCase cases[] = {
        {5, {57009, 2000, 2010, 2031, 2071, 6000, 2509, 2500}, 0},
        {6, {57009, 2000, 2010, 2031, 2071, 6000, 2509, 2500}, 0},
        {7, {57009, 2000, 2010, 2031, 6000, 12025}, 100},
    };
    for (const SCase& c : cases) {
        // The sent list and the sleep total are emptied for each case, so that m_sent[0] below is
        // the first request of this arrival and not of an earlier one.
        net->m_sent.clear();
        slept = 0;
        EnterKind(c.kind);
        EXPECT_EQ(SentIds(), c.ids) << c.kind;
        EXPECT_EQ(slept, c.slept) << c.kind;
        // 57009 {str ""}, 2071 {str tag (none loaded), i32 version -1}, 6000 {u8 0}.
        EXPECT_EQ(Body(net->m_sent[0]), (Bytes{0, 0}));
        for (const CMsg& m : net->m_sent) {
            if (m.GetID() == 2071)
                EXPECT_EQ(Body(m), (Bytes{0, 0, 0xff, 0xff, 0xff, 0xff}));
            if (m.GetID() == 6000)
                EXPECT_EQ(Body(m), (Bytes{0}));
            if (m.GetID() == 2000 || m.GetID() == 2010 || m.GetID() == 12025 || m.GetID() == 2500)
                EXPECT_TRUE(Body(m).empty());
        }
        // Arriving in kind 7 sets the sign-up in two places, the state and the team, and the
        // partner controls follow it. The bonus control has a rule of its own: kind 6 alone hides
        // it.
        EXPECT_EQ(state->IsPartnerSignedUp(), c.kind == 7);
        EXPECT_EQ(team.IsSignedUp(), c.kind == 7);
        EXPECT_EQ(Shown("partnermode"), c.kind == 7);
        EXPECT_EQ(Shown("PartnerButton"), c.kind == 7);
        EXPECT_EQ(Shown("bonus"), c.kind != 6);
        // The waiting notice of the arrival is closed at its end.
        EXPECT_EQ(fx.NoticeText(), "");
        // The team belongs to the fixture and not to the state, so the sign-up of a kind 7 arrival
        // is taken back by hand before another case could see it.
        team.SetSignedUp(false);
    }
}

TEST_F(MatchLobby, ArrivalClearsTheMatchChannelFlagAndShowsTheModeMark)
{
    // Set before the arrival: only then does the false read afterwards show that entering the
    // lobby cleared it.
    fx.states->SetPartnerChallenge(true);
    fx.room->gameMode = 2;
    EnterKind(6);
    EXPECT_FALSE(fx.states->GetPartnerChallenge());
    // With game mode 2 just matchgamemode2 is visible. All four plain gamemode marks stay hidden
    // whatever the mode is.
    for (int m = 0; m < 4; ++m) {
        EXPECT_FALSE(Shown(("gamemode" + std::to_string(m)).c_str())) << m;
        EXPECT_EQ(Shown(("matchgamemode" + std::to_string(m)).c_str()), m == 2) << m;
    }
    for (const char* hidden : {"notemptywin0", "room4", "password2", "roomstate3_playing", "Stage0", "Stage4", "web1", "help"})
        EXPECT_FALSE(Shown(hidden)) << hidden;
}

TEST_F(MatchLobby, CountdownOnTheGameTimerWithTheLastSecondsSounds)
{
    EnterKind(5);
    timer->now = 1000000;
    CMsg countdown(2501);
    // The message carries a moment on the game timer, not a length. It lies 185400 ms ahead, which
    // is 3 minutes, 5 seconds and 400 ms; the rest below a second is dropped, so the labels read 3
    // and 5.
    countdown.Write(uint32_t(1000000 + 3 * 60000 + 5000 + 400));
    Deliver(countdown);
    Step();
    sounds.clear(); // the entrance sound of the first step
    EXPECT_EQ(Label("time_minute"), "3");
    EXPECT_EQ(Label("time_second"), "5");
    // Sixty-one seconds before: no sound outside the last minute.
    timer->now = 1000000 + 2 * 60000 + 4000;
    // 124000 ms have gone and 61400 are left, which is one minute and one second, just outside the
    // range where sounds may play.
    Step();
    EXPECT_EQ(Label("time_minute"), "1");
    EXPECT_TRUE(sounds.empty());
    // Each of the last ten seconds plays once: 16 from 9 to 1, 17 at 0.
    for (int second = 12; second >= 0; --second) {
        // This leaves second * 1000 + 300 ms, so 9300 ms for second 9. The extra 300 ms keep the
        // value clear of the edge between two seconds. The loop starts at 12 to show that 12, 11
        // and 10 are silent.
        timer->now = 1000000 + 3 * 60000 + 5400 - uint32_t(second) * 1000 - 300;
        Step();
        Step(); // the same second again plays nothing more
    }
    const std::vector<int> want = {16, 16, 16, 16, 16, 16, 16, 16, 16, 17};
    EXPECT_EQ(sounds, want);
    EXPECT_EQ(Label("time_second"), "0");
    // Once the sound at 0 has played the warning second reads -1, which no remaining second can
    // equal.
    EXPECT_EQ(state->GetWarningSecond(), -1);
    // Past the deadline the labels stay.
    timer->now += 5000;
    // The clock is now 4700 ms past the deadline. In unsigned arithmetic that difference would
    // wrap to a huge number, so the labels must keep their last values instead of being worked out
    // from it.
    Step();
    EXPECT_EQ(Label("time_second"), "0");
}

TEST_F(MatchLobby, RoomPlacementLeadsByChannelKind)
{
    struct SCase {
        int kind;
        uint16_t answer;
        int next;
    };
    // The next state depends on the channel kind alone: 5 leads to 7, 6 to 8 and 7 to 6, whether
    // the answer is 3003 or 2005.
    const SCase cases[] = {{5, 3003, 7}, {6, 3003, 8}, {7, 3003, 6}, {5, 2005, 7}, {7, 2005, 6}};
    for (const SCase& c : cases) {
        EnterKind(c.kind);
        fx.ui->CloseNotice();
        CMsg answer(c.answer);
        // Result 0 means the placement worked. A 3003 then needs no reason after it, unlike the
        // refusals in the next test.
        answer.Write(int32_t(0));
        Deliver(answer);
        EXPECT_TRUE(state->IsLeaving()) << c.kind << " " << c.answer;
        EXPECT_EQ(state->GetNextState(), c.next);
        EXPECT_EQ(fx.NoticeText(), "进入舞台中……");
        // Taken after the answer and before the fade, so the comparison below shows that the fade
        // itself sends nothing. Going on to a room must not send the 1009 that goes out when the
        // player goes back.
        const size_t before = net->m_sent.size();
        StepPastFade();
        // The next state is known as soon as the answer arrives, but it is requested only when the
        // fade has ended, hence the step before this check.
        EXPECT_EQ(fx.states->GetRequestedStateId(), c.next) << c.kind << " " << c.answer;
        EXPECT_EQ(CountSent(1009), 0u);
        EXPECT_EQ(net->m_sent.size(), before);
        // A kind 7 case is followed by a kind 5 one in the table, so the sign-up must not carry
        // over.
        team.SetSignedUp(false);
    }
}

TEST_F(MatchLobby, RefusedPlacementsShowTheirTextsAndStay)
{
    // One arrival serves the whole table, because a refusal must leave the lobby usable for the
    // next answer.
    EnterKind(5);
    struct SCase {
        uint16_t id;
        int32_t result, reason;
        const char* text;
    };
    const SCase cases[] = {
        {3003, 1, -1, "该舞台不存在"},
        {3003, 1, -2, "该舞台已满"},
        {3003, 1, -3, "密码输入错误"},
        {3003, 1, -4, "该舞台正在游戏中"},
        {3003, 1, -5, ""},
        {3003, 1, -6, "至少需要10级才可进入该房间，请继续加油吧"},
        {3003, 1, -9, ""},
        {2005, -1, 0, "至少需要10级才可创建此房间，请继续加油吧"},
        {2005, -2, 0, ""},
    };
    for (const SCase& c : cases) {
        // Without this the rows with an empty text would read the notice of the row before; reason
        // -5, for example, would show the text of -4.
        fx.ui->CloseNotice();
        CMsg m(c.id);
        m.Write(c.result);
        // Only 3003 has a second number with the reason. For 2005 the result itself tells the
        // refusals apart.
        if (c.id == 3003)
            m.Write(c.reason);
        Deliver(m);
        EXPECT_EQ(fx.NoticeText(), c.text) << c.id << " " << c.reason;
        if (*c.text)
            EXPECT_EQ(fx.NoticeKind(), 1);
        EXPECT_FALSE(state->IsLeaving());
    }
}

TEST_F(MatchLobby, TheBackButtonLeavesQuietlyEscapeAndForcedLeaveWithTheNotice)
{
    EnterKind(5);
    ClickButton("returnlubbysel");
    EXPECT_TRUE(state->IsLeaving());
    EXPECT_EQ(state->GetNextState(), 2);
    EXPECT_EQ(fx.NoticeText(), "");
    StepPastFade();
    // 1009 is the last message sent, and it is looked for only after the fade.
    EXPECT_EQ(SentIds().back(), 1009);
    EXPECT_EQ(fx.states->GetRequestedStateId(), 2);

    // A fresh arrival for each way back, since the state before it is already leaving.
    EnterKind(5);
    // With no dialog open, GoBack leaves the lobby like the button does, but it puts up the notice
    // that the button leaves out.
    state->GoBack();
    EXPECT_EQ(fx.NoticeText(), "退回服务器选择界面……");
    EXPECT_TRUE(state->IsLeaving());

    EnterKind(5);
    // 2508 disables the back button, and GoBack respects that too, so the player cannot leave by
    // either way until the server's 1010.
    Deliver(CMsg(2508));
    EXPECT_TRUE(fx.Ctl("returnlubbysel")->m_disabled);
    state->GoBack(); // the button is disabled: Escape does nothing
    EXPECT_FALSE(state->IsLeaving());
    // 1010 does two things: it enables the button again and starts the leaving by itself, with no
    // further key or click.
    Deliver(CMsg(1010));
    EXPECT_FALSE(fx.Ctl("returnlubbysel")->m_disabled);
    EXPECT_EQ(fx.NoticeText(), "退回服务器选择界面……");
    EXPECT_EQ(state->GetNextState(), 2);
    StepPastFade();
    EXPECT_EQ(SentIds().back(), 1009);
    EXPECT_EQ(fx.states->GetRequestedStateId(), 2);
}

TEST_F(MatchLobby, APartnerSignUpIsCancelledBeforeLeaving)
{
    EnterKind(7);
    // While signed up, the button asks first. The way out is then question, OK, request 12020,
    // answer 12021 with 0, and only then the fade and 1009.
    fx.Click("returnlubbysel");
    EXPECT_FALSE(state->IsLeaving());
    EXPECT_EQ(fx.NoticeText(), "您是否需要取消报名？");
    EXPECT_EQ(fx.NoticeKind(), 3);
    Answer("Dialog-Cancel");
    // Cancel closes the question without a request, and the button can ask it again afterwards.
    EXPECT_EQ(CountSent(12020), 0u);
    fx.Click("returnlubbysel");
    Answer("Dialog-OK");
    EXPECT_EQ(SentIds().back(), 12020);
    // OK only sends the request. Leaving here would be too early, as the server may still refuse.
    EXPECT_FALSE(state->IsLeaving());
    // A refusal keeps the player here with the team's text.
    CMsg refused(12021);
    refused.Write(int32_t(-1));
    Deliver(refused);
    EXPECT_EQ(fx.NoticeText(), "您还没有搭档队伍！");
    EXPECT_EQ(fx.NoticeKind(), 1);
    EXPECT_FALSE(state->IsLeaving());
    CMsg done(12021);
    // Result 0 clears the team's sign-up and goes straight on to leaving; the player does not have
    // to press the button a second time.
    done.Write(int32_t(0));
    Deliver(done);
    EXPECT_EQ(fx.NoticeText(), "退回服务器选择界面……");
    EXPECT_TRUE(state->IsLeaving());
    EXPECT_FALSE(team.IsSignedUp());
    StepPastFade();
    EXPECT_EQ(SentIds().back(), 1009);
    EXPECT_EQ(fx.states->GetRequestedStateId(), 2);
}

TEST_F(MatchLobby, APartnerWhoLeftCancelsTheSignUpOnlyWhenTheNoticeCloses)
{
    EnterKind(7);
    Deliver(CMsg(12027));
    EXPECT_EQ(fx.NoticeText(), "您的搭档已经离开频道了！");
    // The message alone sends nothing. The cancel request hangs on the closing of the notice, so
    // it must follow the answer below.
    EXPECT_EQ(CountSent(12020), 0u);
    Answer("Dialog-Close");
    EXPECT_EQ(SentIds().back(), 12020);
}

TEST_F(MatchLobby, TheStageLineEveryThirtySecondsOnlyInStageChannels)
{
    for (int kind : {5, 6}) {
        // The lines collect across arrivals, so they are emptied before each kind.
        chatLines.clear();
        EnterKind(kind);
        for (int i = 0; i < 4; ++i)
            Step(10000);
        // The steps of ten seconds reach 40 seconds and pass the first period; this one brings the
        // total to 60 and completes the second. That makes two lines in kind 6 and none in kind 5.
        Step(20000);
        const size_t want = kind == 6 ? 2 : 0;
        ASSERT_EQ(chatLines.size(), want) << kind;
        for (const auto& [text, colour] : chatLines) {
            EXPECT_EQ(text, CStateMatchLobby::kStageLine);
            EXPECT_EQ(colour, 0xffffff00u);
        }
    }
}

TEST_F(MatchLobby, TheMailListIsAskedEveryFiveMinutesWhileNoMailDialogIsOpen)
{
    EnterKind(5);
    // The arrival has already asked for the list once, so the later counts are measured from here.
    const size_t first = CountSent(6000);
    // One millisecond more than five minutes.
    Step(300001);
    EXPECT_EQ(CountSent(6000), first + 1);
    fx.Click("NotesButton");
    ASSERT_NE(Live("mail"), nullptr);
    // Two further periods run out with the mail dialog open, and neither may send a request.
    Step(300001);
    Step(300001);
    EXPECT_EQ(CountSent(6000), first + 1);
    // Close only marks the dialog; the next step removes it from its slot.
    Live("mail")->Close();
    Step();
    EXPECT_EQ(Live("mail"), nullptr);
    Step(); // the period counts from the last request, long past
    EXPECT_EQ(CountSent(6000), first + 2);
    // The late request started a new period, so 299 seconds after it the next one is not yet due.
    Step(299000);
    EXPECT_EQ(CountSent(6000), first + 2);
}

TEST_F(MatchLobby, EscapeClosesTheFirstOpenDialogInItsOrder)
{
    EnterKind(5);
    // Open every slot that Escape knows; Escape closes them in its own order.
    for (int slot : CStateMatchLobby::kEscapeOrder)
        state->SetDialog(slot, new CTestDlg(&live, "slot" + std::to_string(slot)));
    for (int slot : CStateMatchLobby::kEscapeOrder) {
        // Each call closes one dialog and goes no further, so the lobby is left only after every
        // slot in the order has had its turn.
        state->GoBack();
        // The dialog can still be looked up here, because closing does not delete it; the step
        // below does.
        auto* d = Live("slot" + std::to_string(slot));
        ASSERT_NE(d, nullptr);
        EXPECT_TRUE(d->closed) << slot;
        Step();
        EXPECT_EQ(state->GetDialog(slot), nullptr) << slot;
    }
    EXPECT_FALSE(state->IsLeaving());
    state->GoBack();
    EXPECT_TRUE(state->IsLeaving());
}

TEST_F(MatchLobby, MessagesReachTheOpenDialogsInOrderAfterTheState)
{
    EnterKind(5);
    std::vector<std::string> order;
    // Every slot is filled, also those that get no messages, so that the check below can prove
    // both halves of the rule.
    for (int slot = 0; slot < CStateMatchLobby::SLOT_COUNT; ++slot) {
        auto* d = new CTestDlg(&live, "slot" + std::to_string(slot));
        state->SetDialog(slot, d);
    }
    // 2510 is a message the state uses itself, for the bonus label. The dialogs must receive it
    // all the same.
    CMsg m(2510);
    m.Write(int32_t(300));
    Deliver(m);
    EXPECT_EQ(Label("bonus"), "300");
    for (int slot = 0; slot < CStateMatchLobby::SLOT_COUNT; ++slot) {
        const bool forwarded = std::find(std::begin(CStateMatchLobby::kForwardOrder), std::end(CStateMatchLobby::kForwardOrder),
                                         slot) != std::end(CStateMatchLobby::kForwardOrder);
        // A slot in the forward order sees the message exactly once, any other slot not at all.
        EXPECT_EQ(Live("slot" + std::to_string(slot))->seen.size(), forwarded ? 1u : 0u) << slot;
    }
}

TEST_F(MatchLobby, EverySlotRunsAndGoesWhenDoneAndWithTheState)
{
    EnterKind(5);
    for (int slot = 0; slot < CStateMatchLobby::SLOT_COUNT; ++slot)
        state->SetDialog(slot, new CTestDlg(&live, "slot" + std::to_string(slot)));
    Step();
    // One step runs each dialog once, whichever slot it is in.
    for (int slot = 0; slot < CStateMatchLobby::SLOT_COUNT; ++slot)
        EXPECT_EQ(Live("slot" + std::to_string(slot))->runs, 1) << slot;
    Live("slot" + std::to_string(CStateMatchLobby::SLOT_ADVENTURE_RESULT))->Close();
    Step();
    EXPECT_EQ(state->GetDialog(CStateMatchLobby::SLOT_ADVENTURE_RESULT), nullptr);
    // Leaving deletes the add-friend and item dialogs too.
    fx.Enter(new CStateMatchLobby);
    // Entering the new state ended the old one, so the pointer to it is dropped before anything
    // can use it.
    state = nullptr;
    // The test dialogs are listed in live while they exist. An empty list shows that the old state
    // owned the ones it still held and deleted them.
    EXPECT_TRUE(live.empty());
}

TEST_F(MatchLobby, PlayerInformationRequestsOpenTheirDialogs)
{
    EnterKind(5);
    CPlayerInfo own;
    std::snprintf(own.m_name, sizeof(own.m_name), "me");
    // The detail dialog is opened for the own player by name, so that record has to exist before
    // the click.
    fx.players->AddOrUpdatePlayer(own, true, true);
    fx.Click("DetailButton");
    CTestDlg* info = Live("player");
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->argument, "me");
    // The dialog hands its wishes to the state through its fields. The chat text is picked up
    // while the dialog is still open; the house, mail and compose wishes below are set together
    // with its closing.
    info->chat = "/w friend ";
    Step();
    auto* edit = dynamic_cast<Ctl2D::CCtlEdit*>(fx.Ctl("ChatEdit"));
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->GetText(), "/w friend ");
    info->house = "neighbour";
    info->closed = true;
    Step();
    ASSERT_NE(Live("house"), nullptr);
    EXPECT_EQ(Live("house")->argument, "neighbour");

    fx.Click("DetailButton");
    Live("player")->mailTo = "friend";
    Live("player")->closed = true;
    Step();
    ASSERT_NE(Live("mail"), nullptr);
    EXPECT_EQ(Live("mail")->recipient, "friend");

    fx.Click("DetailButton");
    Live("player")->compose = true;
    Live("player")->closed = true;
    Step();
    EXPECT_NE(Live("compose"), nullptr);
    // 19005 opens the refine dialog and closes the compose dialog; the refine dialog's end
    // opens the compose dialog again.
    Deliver(CMsg(19005));
    EXPECT_NE(Live("refine"), nullptr);
    // The compose dialog is gone right after the message, without a step in between.
    EXPECT_EQ(Live("compose"), nullptr);
    Live("refine")->closed = true;
    Step();
    EXPECT_EQ(Live("refine"), nullptr);
    EXPECT_NE(Live("compose"), nullptr);
}

TEST_F(MatchLobby, AWaitingAdventureResultOpensOnceNoDialogIsOpen)
{
    EnterKind(5);
    // Any dialog will do here; the open item dialog is what holds the result back.
    fx.Click("ItemsButton");
    const int32_t items[5] = {101, 102, 0, 0, 0};
    // The result is only stored at this point. It waits until a step finds no open dialog.
    state->SetPendingAdventure(2, items, 50);
    Step();
    EXPECT_EQ(Live("adventure"), nullptr);
    Live("items")->closed = true;
    // Two steps give room for the item dialog to be removed in one and the result to open in the
    // next.
    Step();
    Step();
    ASSERT_NE(Live("adventure"), nullptr);
    // The argument is built from the first number and the first item, 2 and 101.
    EXPECT_EQ(Live("adventure")->argument, "2:101");
}

TEST_F(MatchLobby, MissingDialogClassesLogAndOpenNothing)
{
    // Kind 7, because the partner button is shown in no other kind.
    EnterKind(7);
    // With no creator linked, the click must end with an empty slot and not with a call through
    // null.
    LobbyLinks().dialogs.partnerInfo = nullptr;
    fx.Click("PartnerButton");
    EXPECT_EQ(state->GetDialog(CStateMatchLobby::SLOT_PARTNER_INFO), nullptr);
}

TEST_F(MatchLobby, RewardsDanGradeFriendNoticeAndTimeSample)
{
    EnterKind(5);
    CMsg level(2074);
    level.Write(int32_t(30));
    Deliver(level);
    CMsg online(2076);
    online.Write(int32_t(120));
    Deliver(online);
    EXPECT_EQ(state->GetLevelReward(), 30);
    EXPECT_EQ(state->GetOnlineReward(), 120);
    CMsg grade(57010);
    // Of the three numbers the third reaches the label, so 4 is shown and not 9.
    grade.Write(int32_t(0)).Write(int32_t(9)).Write(int32_t(4)).WriteString("");
    Deliver(grade);
    EXPECT_EQ(Label("charduanwei"), "4");
    CMsg other(57010);
    // A grade that names another player must not overwrite the own label, so it stays at 4 and
    // does not become 7.
    other.Write(int32_t(0)).Write(int32_t(9)).Write(int32_t(7)).WriteString("someone");
    Deliver(other);
    EXPECT_EQ(Label("charduanwei"), "4");
    EXPECT_FALSE(Shown("FriendNotice"));
    Deliver(CMsg(2047));
    EXPECT_TRUE(Shown("FriendNotice"));
    CMsg sample(2030);
    // Both numbers are passed to the timer unchanged and in this order.
    sample.Write(int32_t(123456)).Write(int32_t(40));
    Deliver(sample);
    ASSERT_EQ(timer->samples.size(), 1u);
    EXPECT_EQ(timer->samples[0], std::make_pair(int32_t(123456), int32_t(40)));
    Deliver(CMsg(2030)); // cut: dropped
    EXPECT_EQ(timer->samples.size(), 1u);
}

TEST_F(MatchLobby, CutMessagesChangeNothing)
{
    EnterKind(5);
    // Each message comes without a body. For 2005, 3003 and 12021 a result of 0 means success, so
    // a failed read taken as 0 would start the leaving.
    for (uint16_t id : {2003, 2005, 2006, 2007, 2009, 2020, 2501, 2510, 3003, 57010, 12021, 2074, 2076}) {
        Deliver(CMsg(id));
        EXPECT_FALSE(state->IsLeaving()) << id;
    }
    EXPECT_FALSE(state->IsCountdownActive());
    // -1 stands for a reward not yet received, which keeps it apart from a reward of 0.
    EXPECT_EQ(state->GetLevelReward(), -1);
    EXPECT_EQ(state->GetOnlineReward(), -1);
    EXPECT_TRUE(state->Rooms().References().empty());
}

} // namespace mlobbystate_test

namespace mlobbyrooms_test {

using Bytes = std::vector<uint8_t>;

CMsg Msg(uint16_t id, const Bytes& body)
{
    // The body is given as raw bytes, so the reading is tested against the wire layout and not
    // against a writer that could share its mistakes.
    return CMsg(id, body.data(), body.size());
}

// One room entry as the server writes it, byte by byte: room 7, entry flag 1, name "ab",
// A 1, B 0x01020304, C 2, D 3, E 4, kind byte 0, F 5, seated 1, G 6, seats 2, H 8, I 9.
const Bytes kEntry7 = {7, 1, 2, 0, 'a', 'b', 1, 4, 3, 2, 1, 2, 3, 4, 0, 5, 1, 6, 2, 8, 0, 0, 0, 9};

TEST(MatchLobbyRooms, AnEntryFieldByFieldAndTheExtension)
{
    CMatchRoomList rooms;
    Bytes body = kEntry7;
    // A 2006 carries this flag after the entry. When it is 1 the two extension bytes follow, and
    // without them the message ends at the flag.
    body.insert(body.end(), {1, 0x11, 0x22}); // extension flag and its two bytes
    CMsg added = Msg(2006, body);
    rooms.OnRoomAdded(added);
    const SMatchRoom* r = rooms.Find(7);
    ASSERT_NE(r, nullptr);
    EXPECT_STREQ(r->name, "ab");
    EXPECT_EQ(r->entryFlag, 1);
    EXPECT_EQ(r->valueA, 1);
    // The lowest byte comes first: 4, 3, 2, 1 in the body is 0x01020304.
    EXPECT_EQ(r->valueB, 0x01020304);
    EXPECT_EQ(r->valueC, 2);
    EXPECT_EQ(r->valueD, 3);
    EXPECT_EQ(r->valueE, 4);
    EXPECT_EQ(r->kindByte, 0);
    EXPECT_EQ(r->valueF, 5);
    EXPECT_EQ(r->seatedPlayers, 1);
    EXPECT_EQ(r->valueG, 6);
    EXPECT_EQ(r->seats, 2);
    EXPECT_EQ(r->valueH, 8);
    EXPECT_EQ(r->valueI, 9);
    EXPECT_EQ(r->extensionFlag, 1);
    EXPECT_EQ(r->extension[0], 0x11);
    EXPECT_EQ(r->extension[1], 0x22);
    // The entry has kind byte 0 and two seats, which is what puts an added room among the
    // references.
    EXPECT_EQ(rooms.References(), (std::vector<uint8_t>{7}));
}

TEST(MatchLobbyRooms, ReferencesFollowTheRoomMessages)
{
    using mlobbytest::PutRoom;
    CMatchRoomList rooms;
    struct SStep {
        const char* what;
        CMsg msg;
        std::vector<uint8_t> references;
    };
    CMsg list(2003);
    // The count covers all four entries, including the one without a record.
    list.Write(int32_t(4)).Write(uint8_t(0));
    PutRoom(list, 0, 1, "zero");
    PutRoom(list, 5, 0, "five");
    // Room 250 has no record to go into, but its bytes must still be read to the end; otherwise
    // room 3 after it would be read from the wrong place.
    PutRoom(list, 250, 1, "no record");
    PutRoom(list, 3, 1, "three");
    CMsg ring(2006), kindOne(2006), oneSeat(2006);
    // An added room is judged by kind and seats, not by its flag: this one has flag 0 and still
    // gets a reference.
    PutRoom(ring, 7, 0, "seven", 0, 2);
    ring.Write(uint8_t(0));
    PutRoom(kindOne, 8, 0, "eight", 1, 6);
    kindOne.Write(uint8_t(0));
    PutRoom(oneSeat, 9, 0, "nine", 0, 1);
    oneSeat.Write(uint8_t(0));
    CMsg opens(2020), closes(2020), again(2020);
    // 2020 acts on the change of the flag. Room 5 goes from 0 to 1 and is added at the end, room 0
    // goes from 1 to 2 and is removed, and room 3 stays at 1 and is not added twice.
    PutRoom(opens, 5, 1, "five");
    PutRoom(closes, 0, 2, "zero");
    PutRoom(again, 3, 1, "three");
    CMsg closed(2007);
    closed.Write(uint8_t(7));
    CMsg unknown(2007);
    unknown.Write(uint8_t(201));
    // The steps share one list of rooms, so each expectation builds on the row before it and the
    // rows cannot be reordered.
    SStep steps[] = {
        {"2003: flag 1 rooms, 250 skipped, the list goes on", list, {0, 3}},
        {"2006 kind 0 with two seats", ring, {0, 3, 7}},
        {"2006 kind 1", kindOne, {0, 3, 7}},
        {"2006 one seat", oneSeat, {0, 3, 7}},
        {"2020 flag to 1", opens, {0, 3, 7, 5}},
        {"2020 flag from 1", closes, {3, 7, 5}},
        {"2020 flag unchanged", again, {3, 7, 5}},
        {"2007", closed, {3, 5}},
        {"2007 without a record", unknown, {3, 5}},
    };
    for (SStep& s : steps) {
        // The message was just written; Clear sets it back to its start for reading and keeps the
        // body.
        s.msg.Clear();
        switch (s.msg.GetID()) {
        case 2003: rooms.OnRoomList(s.msg); break;
        case 2006: rooms.OnRoomAdded(s.msg); break;
        case 2007: rooms.OnRoomClosed(s.msg); break;
        case 2020: rooms.OnRoomState(s.msg); break;
        }
        EXPECT_EQ(rooms.References(), s.references) << s.what;
    }
    // Closing room 7 took away its reference only. The record can still be found.
    EXPECT_EQ(rooms.Find(7)->entryFlag, 0);
    EXPECT_STREQ(rooms.Find(3)->name, "three");
    CMsg seats(2009);
    // The order is room, seated players, G and seats. The three values differ, so a swapped pair
    // would show.
    seats.Write(uint8_t(3)).Write(uint8_t(4)).Write(uint8_t(7)).Write(uint8_t(6));
    seats.Clear();
    rooms.OnRoomSeats(seats);
    EXPECT_EQ(rooms.Find(3)->seatedPlayers, 4);
    EXPECT_EQ(rooms.Find(3)->valueG, 7);
    EXPECT_EQ(rooms.Find(3)->seats, 6);
}

TEST(MatchLobbyRooms, NamesAreCutAt24BytesOnACharacter)
{
    CMatchRoomList rooms;
    // 23 letters and a double-byte character: the character does not fit whole.
    std::string name(23, 'x');
    // Together this makes 25 bytes. A plain cut at 24 would keep the first half of the last
    // character, so the whole character has to go and 23 bytes remain.
    name += "\xB1\xC8";
    CMsg m(2006);
    mlobbytest::PutRoom(m, 4, 0, name.c_str());
    m.Write(uint8_t(0));
    m.Clear();
    rooms.OnRoomAdded(m);
    EXPECT_EQ(std::string(rooms.Find(4)->name), std::string(23, 'x'));
}

TEST(MatchLobbyRooms, ACountPastTheBodyKeepsTheWholeEntries)
{
    CMatchRoomList rooms;
    CMsg m(2003);
    // The count claims a million rooms and one entry follows. Reading must stop at the end of the
    // body and keep what was complete, not throw the whole list away.
    m.Write(int32_t(1000000)).Write(uint8_t(0));
    mlobbytest::PutRoom(m, 2, 1, "two");
    m.Clear();
    rooms.OnRoomList(m);
    EXPECT_EQ(rooms.References(), (std::vector<uint8_t>{2}));
}

} // namespace mlobbyrooms_test
