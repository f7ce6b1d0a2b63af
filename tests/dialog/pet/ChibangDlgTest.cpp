// The growth wings dialog on its starter layout, drawn by the UI manager on OpenGL, with a fake
// network: the look, level and price tables, the task texts, the wing list and its arrows, the
// final level, the rows at a scroll position, the confirmations and their requests, and the
// bounds of the server's lists and levels.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlLabel.h"
#include "2DControl/CtlScrollBar.h"
#include "2DControl/CtlStatic.h"
#include "dialog/DlgControls.h"
#include "dialog/StarterDialogPixels.h"
#include "dialog/noticebox/NoticeDlg.h"
#include "dialog/noticebox/NoticeMakers.h"
#include "dialog/pet/ChibangDlg.h"
#include "dialog/playerinfo/PlayerInformationDlg.h"
#include "ui/QelUIMgr.h"
#include "net/Msg.h"
#include "support/FakeNetHandler.h"
#include "support/render/NearColour.h"
#include "support/starter/PetDialogsStarter.h"

namespace chibang_test {

using testsupport::ScreenPixels;

TEST(WingTables, LooksLevelsPricesAndTexts)
{
    EXPECT_EQ(WingLook(7293, 5), 7231);
    EXPECT_EQ(WingLook(7288, 1), 7288);
    EXPECT_EQ(WingLook(28915, 4), 28921);
    EXPECT_EQ(WingLook(12345, 3), 12345);
    EXPECT_EQ(WingLook(7288, 6), 7288);
    struct {
        int32_t level, tasks, needed;
    } const levels[] = {{1, 5, 75}, {2, 5, 325}, {3, 8, 1165}, {4, 10, 3665}, {5, 10, 3665}};
    for (const auto& l : levels) {
        int32_t tasks = 0, needed = 0;
        ASSERT_TRUE(WingLevelInfo(l.level, tasks, needed));
        EXPECT_EQ(tasks, l.tasks);
        EXPECT_EQ(needed, l.needed);
    }
    int32_t t = 0, n = 0;
    EXPECT_FALSE(WingLevelInfo(0, t, n));
    EXPECT_FALSE(WingLevelInfo(6, t, n));
    EXPECT_EQ(WingCompletePrice(2), 600);
    EXPECT_EQ(WingBuyPrice(2), 1000);
    EXPECT_EQ(WingCompletePrice(5), 0);
    EXPECT_EQ(std::string(WingTaskText(2, 1, 0)), "顺利完成2局六键模式歌曲");
    EXPECT_EQ(std::string(WingTaskText(4, 1, 0)), "顺利完成2局自由模式歌曲");
    EXPECT_EQ(std::string(WingTaskText(6, 3, 7)), "顺利完成2首8级搭档模式歌曲，并获得第一名");
    EXPECT_EQ(std::string(WingTaskText(1, 1, 12)), "顺利完成一首歌曲，COOL达到888个 ");
    EXPECT_EQ(std::string(WingTaskText(1, 1, 5)), "");
    EXPECT_EQ(std::string(WingTaskText(7, 1, 0)), "");
}

CMsg List(std::vector<int32_t> kinds, int32_t count)
{
    CMsg m(CChibangDlg::kMsgListAck);
    m.Write(count);
    for (int32_t k : kinds)
        m.Write(k);
    return m;
}

CMsg Info(int32_t base, int32_t level, int32_t experience)
{
    CMsg m(CChibangDlg::kMsgShowAck);
    m.Write(base).Write(level).Write(experience);
    return m;
}

CMsg States(uint16_t id, std::vector<int32_t> states)
{
    CMsg m(id);
    for (int32_t s : states)
        m.Write(s);
    return m;
}

std::string NoticeText()
{
    auto* notice = dynamic_cast<CNoticeDlg*>(CQelUIMgr::Get()->GetNoticeDlg());
    return notice ? notice->GetText() : "<none>";
}

void Feed(CChibangDlg& dlg, CMsg msg) { dlg.OnNetMsg(&msg); }

// Enabled by the dialog itself: an open notice disables the dialog layer under it as well.
bool Enabled(const char* name)
{
    Ctl2D::CCtlBase* c = FindDlgCtl(name);
    return c && !c->m_disabled;
}

std::string Label(const char* name)
{
    auto* label = dynamic_cast<Ctl2D::CCtlLabel*>(FindDlgCtl(name));
    return label ? label->GetText() : "<none>";
}

// The body of each sent message of an id, as i32 values.
std::vector<std::vector<int32_t>> Sent(const CFakeNetHandler& net, uint16_t id)
{
    std::vector<std::vector<int32_t>> out;
    for (const CMsg& m : net.m_sent)
        if (m.GetID() == id) {
            std::vector<int32_t> values;
            for (size_t at = 0; at + 4 <= m.GetBodySize(); at += 4) {
                const uint8_t* b = m.GetBody() + at;
                values.push_back(int32_t(uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24));
            }
            out.push_back(values);
        }
    return out;
}

void WithWings(const std::function<void(CChibangDlg&, CFakeNetHandler&)>& feed, const std::function<void(const ScreenPixels&)>& look,
               const char* dump)
{
    auto* net = new CFakeNetHandler; // the drawing's instance manager deletes it
    net->SetConnected(true);
    testsupport::SetStarterDialogNet(net);
    testsupport::DrawStarterDialog(
        "ChibangDlg\\", [](CPlayerInfoMgr&) {}, [] { return new CChibangDlg(); },
        [&](CDlgBase& base) {
            InstallNoticeMakers(CQelUIMgr::Get()->DialogMakers());
            feed(static_cast<CChibangDlg&>(base), *net);
        },
        look, dump);
}

TEST(ChibangDlg, KindsLevelsRowsAndRequests)
{
    WithWings(
        [](CChibangDlg& dlg, CFakeNetHandler& net) {
            // Create asked for the list.
            EXPECT_EQ(Sent(net, CChibangDlg::kMsgList).size(), 1u);
            // One kind: both arrows off, the kind shown (7021 {2}).
            Feed(dlg, List({2}, 1));
            EXPECT_FALSE(Enabled("NextButton"));
            EXPECT_FALSE(Enabled("BackButton"));
            EXPECT_EQ(Sent(net, CChibangDlg::kMsgShow).back(), (std::vector<int32_t>{2}));
            // Kind 2 at level 1: its first task; the current tasks asked for (7033 {2}).
            Feed(dlg, Info(7288, 1, 30));
            EXPECT_EQ(dlg.GetTaskText(0), "顺利完成2局六键模式歌曲");
            EXPECT_EQ(Label("experienceTxt"), "30/75");
            EXPECT_EQ(Sent(net, CChibangDlg::kMsgTasks).back(), (std::vector<int32_t>{2}));
            Feed(dlg, States(CChibangDlg::kMsgTasksAck, {2, 2, 2, 2, 2}));
            EXPECT_EQ(Label("AssignmentT0"), "顺利完成2局六键模式歌曲");
            // Nothing left to finish: the notice, no request.
            const size_t completes = Sent(net, CChibangDlg::kMsgComplete).size();
            dlg.OnCompleteAllClick(0, nullptr, 0);
            EXPECT_EQ(NoticeText(), "任务已经全部完成");
            EXPECT_EQ(Sent(net, CChibangDlg::kMsgComplete).size(), completes);

            // Level 2: an open board task asks 1000 M coins; an accepted one 600 to complete.
            Feed(dlg, Info(7288, 2, 100));
            dlg.OnBoardPageClick(0, nullptr, 0);
            Feed(dlg, States(CChibangDlg::kMsgBoardAck, {0, 1, 2}));
            EXPECT_FALSE(dlg.IsCurrentPage());
            dlg.OnTaskRowClick(0, FindDlgCtl("ServerState0"), 0);
            EXPECT_EQ(NoticeText(), "是否花费1000M币购买任务");
            dlg.OnBuyTaskConfirm(1);
            EXPECT_EQ(Sent(net, CChibangDlg::kMsgBuy).back(), (std::vector<int32_t>{2, 0}));
            dlg.OnTaskRowClick(0, FindDlgCtl("ServerState1"), 0);
            EXPECT_EQ(NoticeText(), "是否花费600M币完成此任务");
            dlg.OnCompleteTaskConfirm(1);
            EXPECT_EQ(Sent(net, CChibangDlg::kMsgComplete).back(), (std::vector<int32_t>{2, 11}));
            dlg.OnTaskRowClick(0, FindDlgCtl("ServerState2"), 0);
            EXPECT_EQ(NoticeText(), "你已经完成该任务");

            // Level 3: eight tasks; at scroll 5 rows 0..2 show tasks 5..7, rows 3..4 are empty.
            dlg.OnCurrentPageClick(0, nullptr, 0);
            Feed(dlg, Info(7288, 3, 500));
            Feed(dlg, States(CChibangDlg::kMsgTasksAck, {1, 1, 1, 1, 1, 1, 1, 1}));
            auto* scroll = dynamic_cast<Ctl2D::CCtlScrollBar*>(FindDlgCtl("ScrollBar"));
            ASSERT_NE(scroll, nullptr);
            scroll->SetPos(5);
            dlg.FillTaskRows(scroll, 5);
            EXPECT_EQ(Label("AssignmentT0"), dlg.GetTaskText(5));
            EXPECT_EQ(Label("AssignmentT2"), dlg.GetTaskText(7));
            EXPECT_EQ(Label("AssignmentT3"), "");
            EXPECT_FALSE(Enabled("ServerState4"));
            EXPECT_TRUE(Enabled("ServerState2"));
            // All eight open: 8 x 700.
            dlg.OnCompleteAllClick(0, nullptr, 0);
            EXPECT_EQ(NoticeText(), "一共需要5600M币,是否全部完成(额外任务除外)");
            dlg.OnCompleteAllConfirm(1);
            EXPECT_EQ(Sent(net, CChibangDlg::kMsgComplete).back(), (std::vector<int32_t>{2, 13}));

            // Level 5: the level-5 look, no up, no immediate completion, no scroll, no tasks.
            Feed(dlg, Info(7293, 5, 4000));
            EXPECT_EQ(dlg.GetShownLook(), 7231);
            EXPECT_FALSE(Enabled("upButton"));
            EXPECT_FALSE(Enabled("immediacyButton"));
            EXPECT_FALSE(Enabled("ScrollBar"));
            Feed(dlg, States(CChibangDlg::kMsgTasksAck, {}));
            EXPECT_FALSE(Enabled("ServerState0"));

            // A level outside 1..5 is shown as level 5.
            Feed(dlg, Info(7288, 9, 0));
            EXPECT_EQ(dlg.GetLevel(), 5);
            EXPECT_EQ(dlg.GetShownLook(), 7263);

            // Eight kinds: six kept, the rest read and dropped; next walks to the sixth only.
            Feed(dlg, List({1, 2, 3, 4, 5, 6, 1, 2}, 8));
            EXPECT_EQ(dlg.GetKindCount(), 6);
            for (int i = 0; i < 7; ++i)
                dlg.OnNextClick(0, nullptr, 0);
            EXPECT_EQ(dlg.GetShownIndex(), 5);
            EXPECT_FALSE(Enabled("NextButton"));
            EXPECT_EQ(Sent(net, CChibangDlg::kMsgShow).back(), (std::vector<int32_t>{6}));

            // A level-up: the new look worn in slot 8 and asked for with 7000; the wing again.
            Feed(dlg, Info(7288, 1, 80));
            CMsg up(CChibangDlg::kMsgLevelUpAck);
            up.Write(int32_t(0)).Write(int32_t(7288));
            dlg.OnNetMsg(&up);
            EXPECT_TRUE(dlg.IsEffectPlaying());
            EXPECT_EQ(Sent(net, CChibangDlg::kMsgItemList).back(), (std::vector<int32_t>{7260}));

            // No wing at all: the notice, and the dialog closes.
            Feed(dlg, List({}, 0));
            EXPECT_EQ(NoticeText(), "你还未拥有成长翅膀");
            EXPECT_TRUE(dlg.IsClosed());
        },
        [](const ScreenPixels&) {}, "/tmp/wings_steps.png");
}

TEST(ChibangDlg, DrawsTheTasksAndTheirDoneMarks)
{
    using namespace testsupport;
    WithWings(
        [](CChibangDlg& dlg, CFakeNetHandler&) {
            Feed(dlg, List({1, 2}, 2));
            Feed(dlg, Info(7288, 1, 30));
            Feed(dlg, States(CChibangDlg::kMsgTasksAck, {2, 1, 0, 0, 0}));
            // The done mark plays the eight Icon pictures; the board's mark runs at 200 ms.
            std::vector<STexRect> icon, single;
            ASSERT_NE(dynamic_cast<Ctl2D::CCtlStatic*>(FindDlgCtl("accomplishM0")), nullptr);
            dynamic_cast<Ctl2D::CCtlStatic*>(FindDlgCtl("accomplishM0"))->GetFrames(icon);
            for (int i = 1; i <= 8; ++i) {
                const std::vector<STexRect> one = PictureFrames(("ChibangDlg\\Icon" + std::to_string(i) + ".an").c_str());
                single.insert(single.end(), one.begin(), one.end());
            }
            EXPECT_EQ(icon.size(), single.size());
            EXPECT_GE(icon.size(), 8u);
            auto* board = dynamic_cast<Ctl2D::CCtlStatic*>(FindDlgCtl("IcomS"));
            ASSERT_NE(board, nullptr);
            EXPECT_EQ(board->m_frameInterval, 200);
        },
        [](const ScreenPixels& px) {
            const int x = kWingsX + kWingsRowX + 20, y = kWingsY + kWingsRowY + 20;
            EXPECT_TRUE(NearColour(PixelAt(px, x, y), kWingsTaskColour, 8)) << std::hex << PixelAt(px, x, y);
            const int dx = kWingsX + kWingsRowX + 54, dy = kWingsY + kWingsRowY + 10;
            EXPECT_TRUE(NearColour(PixelAt(px, dx, dy), kWingsDoneColour, 8)) << std::hex << PixelAt(px, dx, dy);
            // The second task is not done: no mark.
            EXPECT_FALSE(NearColour(PixelAt(px, dx, dy + kWingsRowStep), kWingsDoneColour, 8))
                << std::hex << PixelAt(px, dx, dy + kWingsRowStep);
        },
        "/tmp/wings.png");
}

} // namespace chibang_test
