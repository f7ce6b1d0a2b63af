// The anti-idle check: the puzzle form from the room session's pending puzzle, the countdown on
// a fake clock, the answers 9101, the two notice forms, and the UI manager's input test.
#include <memory>

#include "PopupFixture.h"
#include "2DControl/buttons/CtlButton.h"
#include "data/room/RoomSession.h"
#include "dialog/popups/FangGuaJiDlg.h"
#include "state/StateMgr.h"

namespace {

using popuptest::Body;

// Extra step for these tests: the puzzle is written straight into the room session, with no
// message involved.
class FangGuaJi : public popuptest::PopupFixture {
protected:
    // Nonzero time, targets 1 to 4, and sources 1 to 8 twice over (i = 7 gives 8, i = 8 gives 1
    // again). Opening a dialog uses the puzzle up, so a test that opens a second one calls this
    // again.
    void Pending()
    {
        fx.room->idleChallengeTime = 777;
        for (int i = 0; i < 4; ++i)
            fx.room->idleTargets[i] = uint8_t(i + 1);
        for (int i = 0; i < 16; ++i)
            fx.room->idleSources[i] = uint8_t(i % 8 + 1);
    }
};

TEST_F(FangGuaJi, PuzzleTakesThePendingPuzzleOnce)
{
    Pending();
    EXPECT_TRUE(CFangGuaJiDlg::IsPuzzlePending(*fx.room));
    CFangGuaJiDlg dlg;
    dlg.Run();
    EXPECT_EQ(dlg.GetForm(), CFangGuaJiDlg::FORM_PUZZLE);
    EXPECT_TRUE(Shown("WinFangGuaJiSelect"));
    EXPECT_FALSE(Shown("WinFangGuaJiKick"));
    EXPECT_FALSE(Shown("close"));
    // Taking the puzzle resets the session's copy, time to 0 and bytes to 255, so a second dialog
    // can't open on the same challenge.
    EXPECT_EQ(fx.room->idleChallengeTime, 0u);
    for (uint8_t b : fx.room->idleTargets)
        EXPECT_EQ(b, 255);
    for (uint8_t b : fx.room->idleSources)
        EXPECT_EQ(b, 255);
    EXPECT_FALSE(CFangGuaJiDlg::IsPuzzlePending(*fx.room));
    EXPECT_EQ(dlg.GetStartTime(), fx.clock->now);
}

TEST_F(FangGuaJi, CountsDownFrom99AndTimesOutAt100Seconds)
{
    Pending();
    CFangGuaJiDlg dlg;
    // Two frames at the same clock time: the count follows the clock, not the number of Run calls.
    dlg.Run();
    dlg.Run();
    EXPECT_EQ(dlg.GetCountText(), "99");
    Advance(999);
    dlg.Run();
    EXPECT_EQ(dlg.GetCountText(), "99");
    // 999 + 98001 = 99000 ms, so the count is 99 - 99 = 0. Zero is still shown for a whole second
    // before the timeout.
    Advance(98001); // 99 s
    dlg.Run();
    EXPECT_EQ(dlg.GetCountText(), "0");
    EXPECT_FALSE(dlg.IsClosed());
    EXPECT_EQ(CountSent(9101), 0u);
    // At 100000 ms the dialog closes itself and sends 255 in place of a row number.
    Advance(1000);
    dlg.Run();
    EXPECT_TRUE(dlg.IsClosed());
    ASSERT_EQ(CountSent(9101), 1u);
    EXPECT_EQ(Body(LastSent(9101)), (std::vector<uint8_t>{255}));
}

TEST_F(FangGuaJi, OkAtOnceSendsRowOneAndAnotherCheckedRowWins)
{
    Pending();
    {
        CFangGuaJiDlg dlg;
        dlg.Run();
        // No box was clicked, so the 1 sent shows that row one starts out checked.
        Click("FangGuaJiOk");
        EXPECT_TRUE(dlg.IsClosed());
        EXPECT_EQ(Body(LastSent(9101)), (std::vector<uint8_t>{1}));
    }
    // The first dialog used up its puzzle, and its block ended before the second one builds
    // controls under the same names.
    Pending();
    CFangGuaJiDlg dlg;
    dlg.Run();
    Click("FangGuaJiCheck3");
    Click("FangGuaJiOk");
    EXPECT_EQ(Body(LastSent(9101)), (std::vector<uint8_t>{3}));
}

TEST_F(FangGuaJi, OkWithNothingCheckedAsksAndKeepsCounting)
{
    Pending();
    CFangGuaJiDlg dlg;
    dlg.Run();
    // Clicking a box checks it; the group then leaves it alone, so uncheck by hand.
    for (const char* name : {"FangGuaJiCheck1", "FangGuaJiCheck2", "FangGuaJiCheck3", "FangGuaJiCheck4"})
        if (auto* box = dynamic_cast<Ctl2D::CCtl3StateButton*>(fx.Ctl(name)))
            box->SetCheck(false);
    Click("FangGuaJiOk");
    EXPECT_FALSE(dlg.IsClosed());
    EXPECT_EQ(fx.NoticeKind(), 2);
    EXPECT_EQ(fx.NoticeText(), "请选择正确排列的那图案");
    EXPECT_EQ(CountSent(9101), 0u);
    // 99 - 5 = 94: the refused Ok neither stops nor restarts the countdown.
    Advance(5000);
    dlg.Run();
    EXPECT_EQ(dlg.GetCountText(), "94");
}

TEST_F(FangGuaJi, NoticeFormsClearBothFlags)
{
    // With both flags set, the owner's leaving wins over the failed check.
    const struct {
        uint8_t closed, failed;
        const char* text;
    } cases[] = {
        {1, 1, "由于小屋主人的离开，该房间关闭。"},
        {1, 0, "由于小屋主人的离开，该房间关闭。"},
        {0, 1, "防挂机验证失败"},
    };
    for (const auto& c : cases) {
        fx.room->ownerLeftClosed = c.closed;
        fx.room->idleCheckFailed = c.failed;
        EXPECT_TRUE(CFangGuaJiDlg::IsNoticePending(*fx.room));
        CFangGuaJiDlg dlg;
        dlg.Run();
        EXPECT_EQ(Text("FnagGuaJiLabel"), c.text);
        EXPECT_FALSE(Shown("WinFangGuaJiSelect"));
        EXPECT_TRUE(Shown("WinFangGuaJiKick"));
        EXPECT_EQ(fx.room->ownerLeftClosed, 0);
        EXPECT_EQ(fx.room->idleCheckFailed, 0);
        EXPECT_EQ(dlg.GetCountText(), "30");
        // 200 s is twice the puzzle's limit.
        Advance(200000);
        dlg.Run();
        EXPECT_FALSE(dlg.IsClosed()) << "no countdown in the notice forms";
        Click("FangGuaJiKickOk");
        EXPECT_TRUE(dlg.IsClosed());
    }
    EXPECT_EQ(CountSent(9101), 0u);
}

TEST_F(FangGuaJi, TheUiManagerStopsInputWhileTheStateManagerHoldsIt)
{
    EXPECT_FALSE(IsIdleCheckOpen());
    Pending();
    // The test runs no frame of its own here: the check counts as open once the slot is filled,
    // and as closed once it is emptied.
    fx.states->SetDialog(CStateMgr::DLG_OVERLAY, new CFangGuaJiDlg());
    EXPECT_TRUE(IsIdleCheckOpen());
    fx.states->SetDialog(CStateMgr::DLG_OVERLAY, nullptr);
    EXPECT_FALSE(IsIdleCheckOpen());
    // Nothing of the dialog may stay behind in its layer.
    EXPECT_EQ(fx.ui->GetLayer(13)->m_firstChild, nullptr);
}

} // namespace
