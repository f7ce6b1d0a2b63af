// The message box, the super-call pop-up and the quit confirmation on our layouts.
#include <gtest/gtest.h>

#include <memory>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlLabel.h"
#include "dialog/login/MessageDlg.h"
#include "dialog/login/QuitDlg.h"
#include "dialog/login/SuperCallDlg.h"
#include "state/StateMgr.h"
#include "support/LoginFixture.h"
#include "ui/QelUIMgr.h"

namespace {

// Fixture that opens the real dialogs on a login fixture built with a null network handler.
// Controls are found by layout name through m_fx.Ctl and clicked by raising kOnClick on them, so
// the tests go through the handlers the dialogs attached to their controls.
class FrontDoorDialogs : public ::testing::Test {
protected:
    FrontDoorDialogs() : m_fx(nullptr) {}
    // A name the layout lacks counts as not shown, so callers can probe names without a null
    // check.
    bool Shown(const char* name) { auto* c = m_fx.Ctl(name); return c && c->IsVisible(); }
    testsupport::CLoginFixture m_fx;
};

TEST_F(FrontDoorDialogs, MessageBoxShowsItsTextAndTheNextReplacesIt)
{
    m_fx.ui->ShowPlayTimeNotice("您已加入 A 搭档队伍");
    m_fx.ui->Update();
    auto* label = dynamic_cast<Ctl2D::CCtlLabel*>(m_fx.Ctl("FangChenMi-Label"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->GetText(), "您已加入 A 搭档队伍");
    EXPECT_EQ(label->m_singleLine, 0u);
    IUIDialog* first = m_fx.ui->GetPlayTimeDlg();
    m_fx.ui->ShowPlayTimeNotice("second");
    // The old pointer is only compared here, never dereferenced, because the second notice has
    // taken the first box's place.
    EXPECT_NE(m_fx.ui->GetPlayTimeDlg(), first);
    m_fx.ui->Update();
    EXPECT_EQ(dynamic_cast<Ctl2D::CCtlLabel*>(m_fx.Ctl("FangChenMi-Label"))->GetText(), "second");
    auto* ok = m_fx.Ctl("FangChenMi-OK");
    // The sender travels as an integer. It is cast to ICtlInput* first because that base may lie
    // at another address than the CCtlBase pointer.
    ok->Raise(Ctl2D::kOnClick, 0, reinterpret_cast<uintptr_t>(static_cast<Ctl2D::ICtlInput*>(ok)), 0);
    // The box and its controls in layer 11 are checked only after an Update that follows the
    // click.
    m_fx.ui->Update();
    EXPECT_EQ(m_fx.ui->GetPlayTimeDlg(), nullptr);
    EXPECT_EQ(m_fx.ui->GetLayer(11)->m_firstChild, nullptr);
}

TEST_F(FrontDoorDialogs, SuperCallPicturesFramesAndTeams)
{
    // The rows fit picture number = kept team * 3 + kept style + 1: team 1 with style 2 gives 6,
    // and team 7, kept as 0, with style 1 gives 2. A non-zero super selects the SuperCallBack set.
    const struct {
        uint8_t team, style;
        int super;
        const char* picture;
        const char* close;
        uint8_t keptTeam;
    } cases[] = {
        {1, 2, 1, "SuperCallBack6", "CloseBlue", 1},
        {0, 0, 0, "CallBack1", "CloseRed", 0},
        {7, 1, 0, "CallBack2", "CloseRed", 0}, // a team above 1 is red
        {1, 9, 0, "CallBack6", "CloseBlue", 1}, // a style above 2 counts as 2
    };
    for (const auto& c : cases) {
        CSuperCallDlg dlg(c.team, c.style, "甲对乙说:", "hello", 0, c.super);
        dlg.Run();
        EXPECT_EQ(dlg.GetTeam(), c.keptTeam);
        EXPECT_TRUE(Shown(c.picture)) << c.picture;
        // Counts the visible pictures over all twelve names; a total of 1 proves that no other
        // frame was left showing.
        int shownPictures = 0;
        for (const char* stem : {"CallBack", "SuperCallBack"})
            for (int n = 1; n <= 6; ++n)
                shownPictures += Shown((stem + std::to_string(n)).c_str());
        EXPECT_EQ(shownPictures, 1);
        EXPECT_TRUE(Shown(c.close));
        auto* title = dynamic_cast<Ctl2D::CCtlLabel*>(m_fx.Ctl("MessageTitle"));
        EXPECT_EQ(title->GetTextMode(), 5); // the title scrolls in
        EXPECT_EQ(title->GetTextColor(), c.keptTeam == 1 ? CSuperCallDlg::kBlueTitle : CSuperCallDlg::kRedTitle);
        auto* close = m_fx.Ctl(c.close);
        close->Raise(Ctl2D::kOnClick, 0, reinterpret_cast<uintptr_t>(static_cast<Ctl2D::ICtlInput*>(close)), 0);
        EXPECT_TRUE(dlg.IsClosed());
    }
}

TEST_F(FrontDoorDialogs, SuperCallPlacementAndSlide)
{
    // The x and y of a row count only where setX or setY is true; elsewhere they are fillers. The
    // slide runs inwards from the effect's side: -7 from 340, 5 from -270.
    const struct {
        int state, hall;
        uint8_t pad;
        bool setX, setY;
        int x, y, ex, ey, step;
    } cases[] = {
        {10, 0, 0, true, false, 790, 0, 340, 80, -7},  {16, 4, 1, true, true, 790, 415, 340, -30, -7},
        {14, 0, 1, true, true, 790, 415, 340, -30, -7}, {24, 0, 1, false, true, 0, 39, -270, 140, 5},
        {10, 0, 1, false, false, 0, 0, -270, 60, 5},   {16, 1, 0, false, false, 0, 0, -270, 60, 5},
    };
    for (const auto& c : cases) {
        const CSuperCallDlg::SPlacement p = CSuperCallDlg::PlacementFor(c.state, c.hall, c.pad);
        EXPECT_EQ(p.setX, c.setX);
        EXPECT_EQ(p.setY, c.setY);
        if (c.setX)
            EXPECT_EQ(p.x, c.x);
        if (c.setY)
            EXPECT_EQ(p.y, c.y);
        EXPECT_EQ(p.effectX, c.ex);
        EXPECT_EQ(p.effectY, c.ey);
        EXPECT_EQ(p.slideStep, c.step) << c.state;
    }
    CSuperCallDlg dlg(0, 0, "t", "m", 0, 0);
    dlg.Run();
    const int left = dlg.GetWindow()->m_localRect.left;
    // One Slide moves window and effect by the same step: the effect goes from -270 to -270 + 5 =
    // -265.
    dlg.Slide();
    EXPECT_EQ(dlg.GetWindow()->m_localRect.left, left + 5);
    EXPECT_EQ(dlg.GetEffectX(), -265);
}

TEST_F(FrontDoorDialogs, QuitConfirmationCancelCloses)
{
    EXPECT_EQ(MakeQuitQuestion(false), nullptr);
    // The caller owns the returned dialog.
    std::unique_ptr<IStateDialog> dlg(MakeQuitQuestion(true));
    ASSERT_NE(dlg, nullptr);
    dlg->Run();
    EXPECT_TRUE(CQelUIMgr::IsTopLayerOpen());
    auto* cancel = m_fx.Ctl("Dialog-Cancel");
    ASSERT_NE(cancel, nullptr);
    cancel->Raise(Ctl2D::kOnClick, 0, reinterpret_cast<uintptr_t>(static_cast<Ctl2D::ICtlInput*>(cancel)), 0);
    EXPECT_TRUE(dlg->IsClosed());
    // Closed is not yet deleted: the top layer is expected to be free only once the dialog object
    // is gone.
    dlg.reset();
    EXPECT_FALSE(CQelUIMgr::IsTopLayerOpen());
}

} // namespace
