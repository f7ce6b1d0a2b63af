// The first-login dialogs of server selection (help, new player, teaching offer) with test
// makers for the help popup and the teaching offer, the banner guard, NewerTeach with 1011/1012,
// the message forwarding and the keyboard or dance-mat choice.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "2DControl/buttons/CtlButton.h"
#include "data/room/RoomSession.h"
#include "dialog/login/NewPlayerDlg.h"
#include "net/Msg.h"
#include "note/chart/SongListMgr.h"
#include "state/StateMgr.h"
#include "state/lobbysel/FirstLoginDialogs.h"
#include "state/lobbysel/JudgeScriptReceiver.h"
#include "state/lobbysel/StateLobbySel.h"
#include "support/FakeNetHandler.h"
#include "support/LoginFixture.h"
#include "support/StandInStates.h"
#include "system/options/GameOption.h"
#include "ui/QelUIMgr.h"

namespace firstlogin_test {

// What the test makers made, and what each dialog saw.
struct SLog {
    int helps = 0, teachings = 0;
    std::vector<uint16_t> teachingMsgs, helpMsgs;
};

// Stands for both the help popup and the teaching offer. It stores its own address in the
// fixture's pointer when made and clears it when deleted, so a test sees from a null pointer that
// the flow has deleted the dialog. Tests set closed and outcome by hand, and the flow reads them
// at its next step.
class CTestDialog : public ITeachingOffer {
public:
    CTestDialog(std::vector<uint16_t>* msgs, IStateDialog** self) : m_msgs(msgs), m_self(self) { *self = this; }
    ~CTestDialog() override { *m_self = nullptr; }
    void Run() override { ++runs; }
    bool IsClosed() const override { return closed; }
    void OnNetMsg(CMsg* msg) override { m_msgs->push_back(msg->GetID()); }
    int GetOutcome() const override { return outcome; }
    int runs = 0;
    bool closed = false;
    int outcome = kNoLesson;

private:
    std::vector<uint16_t>* m_msgs;
    IStateDialog** m_self;
};

class FirstLogin : public ::testing::Test {
protected:
    // The teaching state has no class yet; the offer's way there is followed to the request.
    testsupport::CStandInStates m_standIns{9};
    FirstLogin() : m_net(new CFakeNetHandler), m_fx(m_net) {}
    void SetUp() override
    {
        // What the selection state remembers and the judge script data are kept outside any
        // object, so they are reset before each test.
        CStateLobbySel::ResetRemembered();
        judgescript::Reset();
        m_songs = std::make_unique<CSongListMgr>();
        m_net->SetConnected(true);
        // The makers are global and their lambdas hold this fixture, so TearDown replaces them
        // with empty ones before the fixture is gone.
        FirstLoginMakers().help = [this]() -> IStateDialog* {
            ++m_log.helps;
            return new CTestDialog(&m_log.helpMsgs, &m_help);
        };
        FirstLoginMakers().teaching = [this]() -> ITeachingOffer* {
            ++m_log.teachings;
            return new CTestDialog(&m_log.teachingMsgs, &m_teaching);
        };
        FirstLoginMakers().passwordBusy = [this] { return m_passwordBusy; };
        CGameOption::SLoginAnswer& answer = m_fx.options->LoginAnswer();
        answer.hasAvatar = 0;
        answer.gender = 1;
        std::snprintf(answer.nickname, sizeof(answer.nickname), "%s", "新舞者");
    }
    void TearDown() override
    {
        // The state is deleted while the fixture's members still exist, because deleting its open
        // dialogs writes to m_help and m_teaching.
        delete m_fx.current;
        m_fx.current = nullptr;
        FirstLoginMakers() = SFirstLoginMakers{};
        judgescript::Reset();
    }
    void Enter()
    {
        // Tests reach the state through m_state but delete it through m_fx.current, which they
        // then set to null so that TearDown does not delete it twice.
        m_state = new CStateLobbySel;
        m_fx.Enter(m_state);
        m_state->MainStep();
    }
    void Deliver(uint16_t id, const std::vector<uint8_t>& body = {})
    {
        CMsg msg(id, body.data(), body.size());
        m_net->DeliverNow(msg);
    }
    // The cast is unchecked and holds only because both test makers create nothing but
    // CTestDialog.
    static CTestDialog* As(IStateDialog* d) { return static_cast<CTestDialog*>(d); }
    CFirstLoginFlow& Flow() { return m_state->FirstLogin(); }
    bool Checked(const char* name)
    {
        // A control that is missing or is no three-state button counts as not checked.
        auto* b = dynamic_cast<Ctl2D::CCtl3StateButton*>(m_fx.Ctl(name));
        return b && b->GetCheck();
    }
    void Click(const char* name)
    {
        auto* c = m_fx.Ctl(name);
        ASSERT_NE(c, nullptr) << name;
        // The control is cast to ICtlInput before it becomes a number, since with several base
        // classes that part can have an address of its own.
        c->Raise(Ctl2D::kOnClick, 1, reinterpret_cast<uintptr_t>(static_cast<Ctl2D::ICtlInput*>(c)), 0);
    }

    // Declared before m_fx because members are initialised in this order and the constructor hands
    // m_net to m_fx.
    CFakeNetHandler* m_net;
    testsupport::CLoginFixture m_fx;
    std::unique_ptr<CSongListMgr> m_songs;
    CStateLobbySel* m_state = nullptr;
    SLog m_log;
    IStateDialog* m_help = nullptr;
    IStateDialog* m_teaching = nullptr;
    bool m_passwordBusy = false;
};

TEST_F(FirstLogin, NewAccountSeesHelpThenNewPlayerThenTheTeachingOffer)
{
    // Starts at 3 to show that the new-player dialog sets the count back to 0; with 0 here the
    // check below would prove nothing.
    m_fx.options->SetLessonsDone(3);
    Enter();
    EXPECT_EQ(m_log.helps, 1);
    EXPECT_EQ(Flow().GetNewPlayer(), nullptr) << "only the help popup opens at entry";
    EXPECT_FALSE(m_fx.options->GetServerHelp());
    EXPECT_FALSE(Flow().IsBannerEnabled());
    // Setting the flag does nothing by itself. The next step finds the dialog closed, deletes it
    // and goes on to the one that follows.
    As(m_help)->closed = true;
    m_state->MainStep();
    EXPECT_EQ(m_help, nullptr);
    ASSERT_NE(Flow().GetNewPlayer(), nullptr);
    EXPECT_EQ(Flow().GetNewPlayer()->GetGender(), 1);
    EXPECT_EQ(Flow().GetNewPlayer()->GetNickname(), "新舞者");
    EXPECT_EQ(m_fx.options->GetLessonsDone(), 0);
    EXPECT_EQ(m_log.teachings, 0);
    // The avatar is made: OK, then 1016 reaches the dialog through the state.
    Click("OK");
    ASSERT_FALSE(m_net->m_sent.empty());
    EXPECT_EQ(m_net->m_sent.back().GetID(), 1015);
    Deliver(1016);
    EXPECT_EQ(m_fx.options->LoginAnswer().hasAvatar, 1);
    // Gives the dialog up to 20 steps of 100 ms, two seconds of test time, to close itself. The
    // loop ends as soon as it is gone, and the bound keeps a dialog that never closes from hanging
    // the test.
    for (int i = 0; i < 20 && Flow().GetNewPlayer(); ++i) {
        m_fx.clock->now += 100;
        m_fx.ui->Update();
        m_state->MainStep();
    }
    EXPECT_EQ(Flow().GetNewPlayer(), nullptr);
    EXPECT_EQ(m_log.teachings, 1);
    // Closed without a lesson: the player stays and the banner takes input again.
    As(m_teaching)->closed = true;
    m_state->MainStep();
    EXPECT_EQ(m_teaching, nullptr);
    EXPECT_EQ(m_state->GetNextState(), -1);
    EXPECT_TRUE(Flow().IsBannerEnabled());
    // The help popup opens once per run.
    delete m_fx.current;
    m_fx.current = nullptr;
    Enter();
    EXPECT_EQ(m_log.helps, 1);
    EXPECT_EQ(m_log.teachings, 2) << "fewer than four lessons: the offer at each visit";
}

TEST_F(FirstLogin, EntryOrderWithoutTheHelpPopup)
{
    // A missing avatar comes first and holds the offer back. With an avatar, 3 lessons still bring
    // the offer and 4 do not.
    const struct {
        uint8_t hasAvatar, lessons;
        bool newPlayer;
        int teachings;
    } cases[] = {{0, 4, true, 0}, {1, 3, false, 1}, {1, 4, false, 0}};
    for (const auto& c : cases) {
        m_fx.options->SetServerHelp(false);
        m_fx.options->LoginAnswer().hasAvatar = c.hasAvatar;
        m_fx.options->SetLessonsDone(c.lessons);
        // Assigning an empty log clears its vectors in place, so dialogs of the last row that are
        // still open keep valid pointers to them.
        m_log = SLog{};
        delete m_fx.current;
        m_fx.current = nullptr;
        Enter();
        EXPECT_EQ(m_log.helps, 0);
        EXPECT_EQ(Flow().GetNewPlayer() != nullptr, c.newPlayer) << int(c.hasAvatar) << " " << int(c.lessons);
        EXPECT_EQ(m_log.teachings, c.teachings) << int(c.hasAvatar) << " " << int(c.lessons);
    }
}

TEST_F(FirstLogin, MissingMakersCountAsClosedWithoutALesson)
{
    FirstLoginMakers() = SFirstLoginMakers{};
    Enter();
    EXPECT_NE(Flow().GetNewPlayer(), nullptr) << "no help popup: the new-player dialog follows at once";
    m_fx.options->LoginAnswer().hasAvatar = 1;
    // The answer's one byte is the number of lessons done. It is stored even though no offer can
    // be made, and the missing offer then leaves the player in this state.
    Deliver(1012, {2});
    EXPECT_EQ(m_fx.options->GetLessonsDone(), 2);
    EXPECT_EQ(Flow().GetTeaching(), nullptr);
    m_state->MainStep();
    EXPECT_EQ(m_state->GetNextState(), -1);
}

TEST_F(FirstLogin, NewerTeachAsksAndTheAnswerOpensTheOfferAgain)
{
    m_fx.options->SetServerHelp(false);
    m_fx.options->LoginAnswer().hasAvatar = 1;
    m_fx.options->SetLessonsDone(4);
    Enter();
    // Drops what was sent on entry, so that the single message left is the one from the click.
    m_net->m_sent.clear();
    Click("NewerTeach");
    ASSERT_EQ(m_net->m_sent.size(), 1u);
    EXPECT_EQ(m_net->m_sent[0].GetID(), 1011);
    EXPECT_EQ(m_net->m_sent[0].GetBodySize(), 0u);
    EXPECT_EQ(m_net->m_flags[0], 1);
    Deliver(1012, {1});
    EXPECT_EQ(m_fx.options->GetLessonsDone(), 1);
    ASSERT_NE(m_teaching, nullptr);
    IStateDialog* first = m_teaching;
    Deliver(1012, {2});
    EXPECT_EQ(m_log.teachings, 2);
    EXPECT_NE(m_teaching, nullptr);
    EXPECT_NE(m_teaching, first) << "the first offer was deleted, not left open";
    EXPECT_FALSE(Flow().IsBannerEnabled());
    // Every message goes on to the open dialogs.
    Deliver(2042, {0, 0, 0, 0});
    ASSERT_FALSE(m_log.teachingMsgs.empty());
    EXPECT_EQ(m_log.teachingMsgs.back(), 2042);
    // A 1012 without its byte is dropped.
    Deliver(1012);
    EXPECT_EQ(m_log.teachings, 2);
}

TEST_F(FirstLogin, StartingALessonLeadsToTheTeachingStateAfterTheFade)
{
    m_fx.options->SetServerHelp(false);
    m_fx.options->LoginAnswer().hasAvatar = 1;
    m_fx.options->SetLessonsDone(0);
    Enter();
    ASSERT_NE(m_teaching, nullptr);
    // Any outcome other than kNoLesson names a lesson to start; 0 is a lesson too and must not be
    // taken for none.
    As(m_teaching)->outcome = 0;
    As(m_teaching)->closed = true;
    m_state->MainStep();
    // The next state is chosen at once, but the manager is asked for it only when the fade has
    // ended.
    EXPECT_EQ(m_state->GetNextState(), CStateLobbySel::kStateTeaching);
    EXPECT_NE(m_fx.ui->GetNoticeDlg(), nullptr) << "an unshown notice keeps input away";
    EXPECT_NE(m_fx.states->GetRequestedStateId(), 9) << "the fade-out runs first";
    // Moves the clock past the fade, lets the interface notice its end and only then steps the
    // state, which now makes the request.
    m_fx.clock->now += 1100;
    m_fx.ui->RenderFade();
    m_state->MainStep();
    EXPECT_EQ(m_fx.states->GetRequestedStateId(), 9);
}

TEST_F(FirstLogin, BannerStaysOffWhileThePasswordBoxIsOpen)
{
    m_fx.options->SetServerHelp(false);
    m_fx.options->LoginAnswer().hasAvatar = 1;
    m_fx.options->SetLessonsDone(4);
    Enter();
    EXPECT_TRUE(Flow().IsBannerEnabled());
    m_passwordBusy = true;
    m_state->MainStep();
    EXPECT_FALSE(Flow().IsBannerEnabled());
    // A second step with the box still open shows that the banner stays off and does not just
    // switch at each step.
    m_state->MainStep();
    EXPECT_FALSE(Flow().IsBannerEnabled());
    m_passwordBusy = false;
    m_state->MainStep();
    EXPECT_TRUE(Flow().IsBannerEnabled());
}

TEST_F(FirstLogin, KeyboardOrDanceMat)
{
    m_fx.options->SetServerHelp(false);
    m_fx.options->LoginAnswer().hasAvatar = 1;
    m_fx.options->SetLessonsDone(4);
    EXPECT_EQ(m_fx.room->keyboardPlay, 1) << "keyboard play when the room session is made";
    Enter();
    EXPECT_TRUE(Checked("keyboardmode"));
    EXPECT_FALSE(Checked("blanketmode"));
    // No dance mat: the notice, the keyboard selected, the stored choice as it was.
    m_fx.room->keyboardPlay = 0;
    m_fx.options->SetInputMode(0);
    Click("blanketmode");
    EXPECT_EQ(m_fx.NoticeText(), "请插入Nolvex专用USB接口跳舞毯");
    EXPECT_EQ(m_fx.NoticeKind(), 1);
    EXPECT_TRUE(Checked("keyboardmode"));
    EXPECT_FALSE(Checked("blanketmode"));
    EXPECT_EQ(m_fx.room->keyboardPlay, 0);
    EXPECT_EQ(m_fx.options->GetInputMode(), 0);
    Click("keyboardmode");
    EXPECT_EQ(m_fx.room->keyboardPlay, 1);
    EXPECT_EQ(m_fx.options->GetInputMode(), 1);
    EXPECT_FALSE(m_fx.Ctl("keyboardselected")->IsVisible());
    EXPECT_FALSE(m_fx.Ctl("blanketselected")->IsVisible());
}

} // namespace firstlogin_test
