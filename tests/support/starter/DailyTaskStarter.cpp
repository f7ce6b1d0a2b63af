#include "support/starter/DailyTaskStarter.h"

#include "support/files/LayoutAttrs.h"
#include "support/files/LayoutWriter.h"
#include "support/starter/LooseUIFiles.h"
#include "support/starter/MatchLobbyStarter.h"

namespace testsupport {

using layout::Bg;
using layout::Box;
using layout::Btn;
using layout::Text;
using layout::With;

namespace daily_task_starter {

std::string N(const char* stem, int n) { return stem + std::to_string(n); }

void Label(LayoutWriter& w, const std::string& name, int x, int y, int width, const std::string& text = "")
{
    w.Leaf("Label", With(Text(Box(name, x, y, width, 20), text), {{"color", "ffffffff"}}));
}
void Button(LayoutWriter& w, const std::string& name, int x, int y, int width, const std::string& text,
            const char* picture)
{
    w.Leaf("Button", Btn(With(Text(Box(name, x, y, width, 24), text), {{"color", "ffffffff"}}), picture));
}
void Picture(LayoutWriter& w, const std::string& name, int x, int y, int side, const char* picture)
{
    w.Leaf("Window", Bg(Box(name, x, y, side, side), picture));
}

// The notice over the dialog after a submitted task: its text, the reward's pictures and OK.
void Notice(LayoutWriter& w, int x, int y)
{
    w.Open("Window", Bg(Box("WinNotice", x, y, 300, 140), "dt_notice"));
    Picture(w, "NoticeWyxstar", 20, 40, 32, "dt_star");
    Picture(w, "NoticeCupidstar", 20, 40, 32, "dt_heart");
    w.Leaf("Label", With(Box("NoticeInfo", 60, 20, 220, 70), {{"color", "ffffffff"}}));
    Button(w, "NoticeOK", 110, 104, 80, "确定", "dt_button80");
    w.Close();
}

std::string DailyTaskLayout()
{
    LayoutWriter w("Screen", {{"name", "DailyTask"}});
    w.Open("Window", Box("WinMainEffect", 0, 0, 800, 600));
    // The notice lies over the task window.
    Notice(w, kDailyTaskX + (kDailyTaskW - 300) / 2, kDailyTaskY + 60);
    w.Open("Window", Bg(Box("WinDailyTask", kDailyTaskX, kDailyTaskY, kDailyTaskW, kDailyTaskH), "dt_task_panel"));
    Label(w, "TaskTitle", 20, 10, 200, "每日任务");
    w.Leaf("Label", With(Box("TaskContent", 20, 40, 320, 60), {{"color", "ffffffff"}}));
    Label(w, "TaskWinExp", 20, 110, 120);
    Label(w, "TaskWinMoneyG", 150, 110, 120);
    Picture(w, "TaskWyxstar", 20, 140, 32, "dt_star");
    Picture(w, "TaskCupidstar", 20, 140, 32, "dt_heart");
    Label(w, "TaskWinItemNum", 60, 146, 200);
    // The task is accepted or, once accepted, submitted in one place: each button in a window of it.
    for (const auto& [name, caption] : {std::pair{"AcceptTask", "接受任务"}, {"SubmitTask", "提交任务"}}) {
        w.Open("Window", Box(std::string(name) + "Place", 60, 210, 100, 24));
        Button(w, name, 0, 0, 100, caption, "dt_button");
        w.Close();
    }
    Button(w, "CloseDailyTaskDlg", 200, 210, 100, "关闭", "dt_button");
    w.Close();
    w.Close();
    return w.Str();
}

void AwardSlot(LayoutWriter& w, int i)
{
    w.Open("Window", Bg(Box(N("WinAward_", i), kAwardSlotX + i * kAwardSlotStep, kAwardSlotY, kAwardSlotW, kAwardSlotH),
                        "dt_slot"));
    // The open term list lies over the costs (earlier children are drawn over later ones).
    w.Leaf("ComboButton", Btn(With(Text(Box(N("AwardStyleList_", i), 6, 156, 118, 22), "选择期限"),
                                   {{"combonum", "1"}, {"color", "ffffffff"}}),
                              "dt_list"));
    w.Leaf("AvtShow", Box(N("AvtAward_", i), 6, 6, 120, 100));
    Label(w, N("AwardName_", i), 6, 110, 120);
    // The term's choice: the shown term, the check that opens its list, the list below.
    Label(w, N("AwardCurStyle_", i), 6, 134, 90);
    w.Leaf("CheckBox", Btn(With(Text(Box(N("AwardStyle_", i), 100, 132, 24, 22), "▼"), {{"color", "ffffffff"}}), "dt_check"));
    Picture(w, N("ExchangeAIcon_", i), 6, 160, 20, "dt_star20");
    Label(w, N("ExchangeANum_", i), 30, 160, 90);
    Picture(w, N("ExchangeBIcon_", i), 6, 184, 20, "dt_heart20");
    Label(w, N("ExchangeBNum_", i), 30, 184, 90);
    Button(w, N("Exchange_", i), 26, 216, 80, "兑换", "dt_button80");
    w.Close();
}

std::string ExchangeAwardLayout()
{
    LayoutWriter w("Screen", {{"name", "ExchangeAward"}});
    w.Open("Window", Box("WinMainEffect", 0, 0, 800, 600));
    // The notice lies over the exchange window.
    Notice(w, kExchangeX + (kExchangeW - 300) / 2, kExchangeY + 120);
    w.Open("Window", Bg(Box("WinExchangeAward", kExchangeX, kExchangeY, kExchangeW, kExchangeH), "dt_panel"));
    Label(w, "ExchangeTitle", 20, 10, 200, "奖励兑换");
    Button(w, "CloseDlg", kExchangeW - 34, 8, 24, "X", "dt_close");
    Picture(w, "CurExchangeAIcon", 300, 10, 20, "dt_star20");
    Label(w, "CurExchangeANum", 324, 10, 120);
    Picture(w, "CurExchangeBIcon", 450, 10, 20, "dt_heart20");
    Label(w, "CurExchangeBNum", 474, 10, 110);
    for (int row = 0; row < 3; ++row) {
        const int y = 44 + row * 40;
        w.Leaf("Label", With(Box(N("DailyTask_", row), 20, y, 400, 20), {{"color", "ffffffff"}}));
        Picture(w, N("TaskSmile_", row), 430, y, 20, "dt_smile");
        Picture(w, N("TaskCry_", row), 430, y, 20, "dt_cry");
        Button(w, N("TaskSubmit_", row), 470, y - 2, 100, "提交", "dt_button");
    }
    for (int i = 0; i < 4; ++i)
        AwardSlot(w, i);
    w.Leaf("ScrollBarV", Box("AwardScroll", kExchangeW - 24, kAwardSlotY, 14, kAwardSlotH));
    w.Close();
    w.Close();
    return w.Str();
}

std::string RankRewardLayout()
{
    LayoutWriter w("Screen", {{"name", "RankReward"}});
    w.Open("Window", Bg(Box("RankRewardWin", kRankRewardX, kRankRewardY, kRankRewardW, kRankRewardH), "rr_panel"));
    // The pack choice.
    w.Open("Window", Box("GetReward", 0, 0, kRankRewardW, kRankRewardH));
    Label(w, "GetRewardTitle", 20, 10, 300, "综合排行 领取礼包");
    const char* packs[] = {"鼓励礼包", "优胜礼包", "明星礼包"};
    for (int i = 0; i < 3; ++i)
        Button(w, N("GetRewardBtn", i), 40 + i * 110, 140, 100, packs[i], "rr_button");
    Button(w, "GetRewardClose", kRankRewardW - 34, 8, 24, "X", "rr_close");
    w.Close();
    // The pack's six prizes.
    w.Open("Window", Box("ChooseReward", 0, 0, kRankRewardW, kRankRewardH));
    for (int i = 0; i < 6; ++i) {
        const int x = 20 + (i % 3) * 120, y = 40 + (i / 3) * 120;
        w.Leaf("Window", With(Box(N("RankTips_", i), x, y, 100, 100), {{"tip_xml", "MatchLobbyTip.xml"}}));
        w.Leaf("AvtShow", Box(N("RankPrize_", i), x, y, 100, 100));
    }
    w.Leaf("ScrollBarV", Box("RewardScroll", kRankRewardW - 24, 40, 14, 220));
    Button(w, "Draw", 60, 290, 100, "领取", "rr_button");
    Button(w, "ComeBack", 180, 290, 100, "返回", "rr_button");
    Button(w, "Close", kRankRewardW - 34, 8, 24, "X", "rr_close");
    w.Close();
    w.Close();
    return w.Str();
}

} // namespace daily_task_starter

using daily_task_starter::DailyTaskLayout;
using daily_task_starter::ExchangeAwardLayout;
using daily_task_starter::RankRewardLayout;

std::vector<std::pair<std::string, std::string>> DailyTaskLayouts()
{
    return {{kDailyTaskLayoutMember, DailyTaskLayout()},
            {kExchangeAwardLayoutMember, ExchangeAwardLayout()},
            {kRankRewardLayoutMember, RankRewardLayout()}};
}

const std::vector<std::string>& DailyTaskFolders()
{
    static const std::vector<std::string> folders = {"DailyTaskDlg\\", "StateWeb\\"};
    return folders;
}

const std::vector<SFrontDoorPicture>& DailyTaskPictureList()
{
    static const std::vector<SFrontDoorPicture> pictures = {
        {"DailyTaskDlg\\", "dt_panel", uint32_t(kExchangeW), uint32_t(kExchangeH), kDailyTaskPanelColour, 0xFF1E2640u},
        {"DailyTaskDlg\\", "dt_task_panel", uint32_t(kDailyTaskW), uint32_t(kDailyTaskH), kDailyTaskPanelColour, 0xFF1E2640u},
        {"DailyTaskDlg\\", "dt_notice", 300, 140, 0xFF405070u, 0xFF304060u},
        {"DailyTaskDlg\\", "dt_slot", uint32_t(kAwardSlotW), uint32_t(kAwardSlotH), 0xFF24304Au, 0xFF24304Au},
        {"DailyTaskDlg\\", "dt_button", 100, 24, 0xFF70A0D0u, 0xFF406890u},
        {"DailyTaskDlg\\", "dt_button80", 80, 24, 0xFF70A0D0u, 0xFF406890u},
        {"DailyTaskDlg\\", "dt_close", 24, 24, 0xFF70A0D0u, 0xFF406890u},
        {"DailyTaskDlg\\", "dt_check", 24, 22, 0xFF70A0D0u, 0xFF406890u},
        {"DailyTaskDlg\\", "dt_list", 118, 22, 0xFF506880u, 0xFF304860u},
        {"DailyTaskDlg\\", "dt_star", 32, 32, 0xFFF0D040u, 0xFFF0D040u},
        {"DailyTaskDlg\\", "dt_heart", 32, 32, 0xFFF05080u, 0xFFF05080u},
        {"DailyTaskDlg\\", "dt_star20", 20, 20, 0xFFF0D040u, 0xFFF0D040u},
        {"DailyTaskDlg\\", "dt_heart20", 20, 20, 0xFFF05080u, 0xFFF05080u},
        {"DailyTaskDlg\\", "dt_smile", 20, 20, 0xFF60E060u, 0xFF60E060u},
        {"DailyTaskDlg\\", "dt_cry", 20, 20, 0xFF6060E0u, 0xFF6060E0u},
        {"StateWeb\\", "rr_panel", uint32_t(kRankRewardW), uint32_t(kRankRewardH), kRankRewardPanelColour, 0xFF3A1E26u},
        {"StateWeb\\", "rr_button", 100, 24, 0xFFD08070u, 0xFF905040u},
        {"StateWeb\\", "rr_close", 24, 24, 0xFFD08070u, 0xFF905040u},
    };
    return pictures;
}

size_t DailyTaskCommonPictureCount()
{
    size_t count = 0;
    for (const SFrontDoorPicture& picture : DailyTaskPictureList())
        count += std::string(picture.folder) == "DailyTaskDlg\\" ? 1 : 0;
    return count;
}

void WriteDailyTaskFiles(const std::string& folder)
{
    for (const auto& [member, text] : DailyTaskLayouts())
        WriteLooseUIMember(folder, member, text.data(), text.size());
    const std::string tip = MatchLobbyTipLayout();
    WriteLooseUIMember(folder, kMatchLobbyTipMember, tip.data(), tip.size());
    WriteLoosePictureFolders(folder, DailyTaskPictureList());
}

} // namespace testsupport
