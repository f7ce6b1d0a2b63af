// The super-call manager: the heading, which states open the pop-up and start the timeline, the
// slide, hold and fade steps, and a second announcement replacing the first pop-up.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "NoticeFixture.h"
#include "dialog/notice/SuperCallMgr.h"
#include "net/Msg.h"
#include "state/StateMgr.h"
#include "ui/QelUIMgr.h"
#include "ui/UIDialog.h"

namespace noticetest {
namespace {

// Sends super-call messages into the manager and follows what comes out: the maker registered with
// the UI manager hands back a recording pop-up, the state manager holds it in its third dialog
// slot, and Update walks the timeline through the pop-up's Slide, StartFade and Close. The counts
// live in a log outside the pop-up, so a deletion can still be read once the object is gone. The
// log therefore has to outlive the pop-ups that write to it.
struct SPopupLog {
    int made = 0;
    int deleted = 0;
    int slides = 0;
    int fades = 0;
    int closes = 0;
    std::vector<std::string> args;
};

// Joins the dialog interface and the step interface in one object, since the same pop-up is held
// as a dialog and driven by the timeline. The log is borrowed, not owned.
class CRecordingPopup : public IUIDialog, public ISuperCallSteps {
public:
    explicit CRecordingPopup(SPopupLog* log) : m_log(log) { ++log->made; }
    ~CRecordingPopup() override { ++m_log->deleted; }
    void Run() override {}
    bool IsClosed() const override { return m_closed; }
    void OnNetMsg(CMsg*) override {}
    void Close() override
    {
        // Closing just counts and sets the mark that IsClosed reports; the object lives on until
        // the state manager lets go of it.
        ++m_log->closes;
        m_closed = true;
    }
    void Slide() override { ++m_log->slides; }
    void StartFade() override { ++m_log->fades; }

private:
    SPopupLog* m_log;
    bool m_closed = false;
};

class CPlainDialog : public IStateDialog {
public:
    void Run() override {}
    bool IsClosed() const override { return false; }
    void OnNetMsg(CMsg*) override {}
};

// Builds a message in the order result, two names, colour, style, text; a field out of place would
// shift those after it for the reader. The colour byte reaches the pop-up maker as `team`.
CMsg Call(uint16_t id, int32_t result, const std::string& first, const std::string& second, uint8_t colour,
          uint8_t style, const std::string& text)
{
    CMsg msg(id);
    msg.Write(result);
    msg << first << second;
    msg.Write(colour).Write(style);
    msg << text;
    return msg;
}

class SuperCall : public NoticeTest {
protected:
    void SetUp() override
    {
        NoticeTest::SetUp();
        ui = std::make_unique<CQelUIMgr>();
        states = std::make_unique<CStateMgr>();
        ui->DialogMakers().superCall = [this](uint8_t team, uint8_t style, const char* title, const char* text,
                                              uint32_t font, int superFlag) {
            // The font is logged as 1 when it equals that of the fixture's `calls`, so the
            // expected strings need no handle value.
            log.args.push_back(std::to_string(team) + "|" + std::to_string(style) + "|" + title + "|" + text + "|" +
                               std::to_string(font == calls.GetFont()) + "|" + std::to_string(superFlag));
            return new CRecordingPopup(&log);
        };
        calls.InitFont();
    }
    void TearDown() override
    {
        states.reset();
        ui.reset();
        NoticeTest::TearDown();
    }
    void Receive(CMsg msg) { calls.OnNetMsg(&msg); }
    void Announce(uint16_t id = 2125) { Receive(Call(id, 0, "甲", "乙", 1, 2, "你好")); }

    SPopupLog log;
    CSuperCallMgr calls;
    std::unique_ptr<CQelUIMgr> ui;
    std::unique_ptr<CStateMgr> states;
};

TEST_F(SuperCall, TheAnnouncementOpensThePopupWithItsHeading)
{
    // Id 2134 gives a super flag of 1 and 2125 gives 0; the heading and the other arguments are
    // the same for both.
    Announce(2134);
    EXPECT_EQ(calls.GetHeading(), "甲对乙说:");
    EXPECT_EQ(calls.GetMessage(), "你好");
    ASSERT_EQ(log.args.size(), 1u);
    EXPECT_EQ(log.args[0], "1|2|甲对乙说:|你好|1|1");
    EXPECT_NE(dynamic_cast<CRecordingPopup*>(states->GetDialog(CStateMgr::DLG_THIRD)), nullptr);
    EXPECT_EQ(states->GetDialog(CStateMgr::DLG_OVERLAY), nullptr);
    EXPECT_EQ(calls.GetTimeline(), CSuperCallMgr::kSliding);
    Announce(2125);
    EXPECT_EQ(log.args.back(), "1|2|甲对乙说:|你好|1|0");
}

TEST_F(SuperCall, ABadResultOrStyleIsIgnored)
{
    Receive(Call(2125, 1, "a", "b", 0, 0, "t"));
    // Style 3 is refused, while 0 and 2 get through in the other tests.
    Receive(Call(2125, 0, "a", "b", 0, 3, "t"));
    EXPECT_EQ(log.made, 0);
    EXPECT_EQ(calls.GetTimeline(), CSuperCallMgr::kIdle);
}

TEST_F(SuperCall, StatesDecideOnThePopupAndTheTimeline)
{
    struct SCase {
        int state;
        bool callSwitch;
        bool popup;
        bool timeline;
    };
    // The pop-up and the timeline are decided apart: state 10 without the switch starts the
    // timeline with no pop-up, state 13 opens a pop-up with no timeline, and 18 and 19 do neither
    // even with the switch on.
    const SCase cases[] = {
        {2, true, true, true},    {10, true, true, true},  {10, false, false, true}, {11, true, true, false},
        {11, false, false, false}, {13, false, true, false}, {17, true, false, true},  {18, true, false, false},
        {19, true, false, false},
    };
    for (const SCase& c : cases) {
        states->SetDialog(CStateMgr::DLG_THIRD, nullptr);
        // A new manager starts idle in each case; the shared log keeps counting, hence the
        // difference in `made` below.
        CSuperCallMgr fresh;
        state = c.state;
        callSwitch = c.callSwitch;
        const int before = log.made;
        CMsg msg = Call(2125, 0, "a", "b", 0, 0, "t");
        fresh.OnNetMsg(&msg);
        EXPECT_EQ(log.made - before, c.popup ? 1 : 0) << c.state << " " << c.callSwitch;
        EXPECT_EQ(fresh.GetTimeline() == CSuperCallMgr::kSliding, c.timeline) << c.state << " " << c.callSwitch;
    }
}

TEST_F(SuperCall, TheTimelineSlidesHoldsFadesAndCloses)
{
    Announce();
    int steps = 0;
    // The bound of 100 turns a slide that does not end into a failed check instead of a hang.
    while (calls.GetTimeline() == CSuperCallMgr::kSliding && steps < 100) {
        now += 5;
        calls.Update();
        calls.Update(); // a second call within the same 5 ms does nothing
        ++steps;
    }
    EXPECT_EQ(log.slides, 28);
    EXPECT_EQ(calls.GetSlidePosition(), 699.0f);
    ASSERT_EQ(calls.GetTimeline(), CSuperCallMgr::kHolding);
    const uint32_t holdStart = now;
    now = holdStart + 14999;
    // The hold is timed from the last slide step: at 14999 ms nothing happens, at 15000 the fade
    // starts.
    calls.Update();
    EXPECT_EQ(log.fades, 0);
    now = holdStart + 15000;
    calls.Update();
    EXPECT_EQ(log.fades, 1);
    ASSERT_EQ(calls.GetTimeline(), CSuperCallMgr::kFading);
    // Alpha falls by one every 5 ms: 254 steps take it from 255 to 1, and the next one reaches 0
    // and closes the pop-up, 1275 ms after the fade began.
    for (int i = 0; i < 254; ++i) {
        now += 5;
        calls.Update();
    }
    EXPECT_EQ(calls.GetAlpha(), 1);
    EXPECT_EQ(log.closes, 0);
    now += 5;
    calls.Update();
    EXPECT_EQ(calls.GetAlpha(), 0);
    EXPECT_EQ(calls.GetTimeline(), CSuperCallMgr::kDone);
    EXPECT_EQ(log.closes, 1);
    states->Update(); // the state manager deletes the closed pop-up
    EXPECT_EQ(log.deleted, 1);
    EXPECT_EQ(states->GetDialog(CStateMgr::DLG_THIRD), nullptr);
}

TEST_F(SuperCall, ASecondAnnouncementReplacesTheOpenPopupAndLeavesTheOverlay)
{
    auto* overlay = new CPlainDialog;
    states->SetDialog(CStateMgr::DLG_OVERLAY, overlay);
    Announce();
    Announce();
    EXPECT_EQ(log.made, 2);
    EXPECT_EQ(log.deleted, 1) << "the first pop-up is deleted, not leaked";
    EXPECT_EQ(states->GetDialog(CStateMgr::DLG_OVERLAY), overlay);
    // Clearing the slot deletes what it held, just as the second announcement did with the first
    // pop-up.
    states->SetDialog(CStateMgr::DLG_THIRD, nullptr);
    EXPECT_EQ(log.deleted, 2);
}

} // namespace
} // namespace noticetest
