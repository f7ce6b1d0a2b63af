/*
 * Writes the rights game dialog as one layout text: a full-screen window holding a centred panel
 * with a header, two pages in the same box and a row of purchases. Small helpers give buttons,
 * labels and log lists one look, and the page functions add their controls to the writer they are
 * handed. Every window a function opens must be closed by it, since the nesting of Open and Close
 * alone decides the parent of what follows. Positions count from the enclosing window.
 */
#include "support/starter/RightsGameLayout.h"

#include <cstdio>

#include "support/files/LayoutAttrs.h"
#include "support/files/LayoutWriter.h"

namespace testsupport {

namespace {

using layout::Bg;
using layout::Box;
using layout::Btn;
using layout::Text;
using layout::With;

constexpr const char* kRightsButton = "rg_button";

// `format` must hold exactly one "%d". A name longer than 31 characters would be cut off; the
// longest here, "MyAttendants0", has 13.
std::string RightsName(const char* format, int n)
{
    char text[32];
    std::snprintf(text, sizeof text, format, n);
    return text;
}

void RightsButton(LayoutWriter& w, const std::string& name, int x, int y, int width, const std::string& text)
{
    w.Leaf("Button", Btn(With(Text(Box(name, x, y, width, 24), text), {{"color", "ff202020"}}), kRightsButton));
}

// Captions pass their text; labels left empty are places for values that the layout does not know.
void RightsLabel(LayoutWriter& w, const std::string& name, int x, int y, int width, const std::string& text = "")
{
    w.Leaf("Label", With(Text(Box(name, x, y, width, 20), text), {{"color", "ffffffff"}}));
}

// The "height" attribute is the height of a row, apart from the box's own height. The single
// column is 16 narrower than the box to leave room for the scroll bar: a width of 560 gives a
// column of 544.
void RightsLogList(LayoutWriter& w, const char* name, int x, int y, int width, int height)
{
    w.Open("TextList", With(Box(name, x, y, width, height), {{"height", "18"}}))
        .Leaf("ScrollBar", {{"need2bt", "false"}})
        .Open("Columns", {{"count", "1"}})
        .Leaf("Column", {{"width", std::to_string(width - 16)}, {"color", "ffffffff"}})
        .Close()
        .Close();
}

void RightsCapturePage(LayoutWriter& w)
{
    w.Open("Window", Bg(Box("WinCapture", kRightsPageX, kRightsPageY, kRightsPageW, kRightsPageH), "rg_window"));
    w.Leaf("Window", Box("CaptureBG", 0, 0, 4, 4));
    RightsLabel(w, "CaptureTitle", 10, 6, 160, "我的侍从");
    // The box is exactly three rows high, matching the three sets of row controls written below; a
    // change in the number of rows has to be made in both places.
    w.Open("ReportList", With(Box("AllUserList", kRightsListX, kRightsListY, kRightsListW, 3 * kRightsRowH),
                              {{"height", std::to_string(kRightsRowH)}}));
    w.Open("Columns", {{"count", "1"}});
    w.Leaf("Column", {{"width", std::to_string(kRightsListW)}, {"color", "ffffffff"}});
    w.Close();
    w.Close();
    for (int i = 0; i < 3; ++i) {
        // The 3 centres a 24-high button in a 30-high row, so the rows' buttons stand at 33, 63
        // and 93. They are siblings of the list, not its children, which is why the list's origin
        // is added here. The narrow label fills 174 to 178, between the list's edge at 170 and the
        // first button at 180.
        const int y = kRightsListY + i * kRightsRowH + 3;
        RightsLabel(w, RightsName("MyAttendants%d", i), kRightsListX + kRightsListW + 4, y, 4);
        RightsButton(w, RightsName("Torment%d", i), 180, y, 80, "互动");
        RightsButton(w, RightsName("Release%d", i), 270, y, 80, "释放");
    }
    RightsLabel(w, "InteractiveCaption", 10, 130, 90, "今日互动:");
    RightsLabel(w, "InteractiveNum", 100, 130, 40);
    RightsLabel(w, "AttendantsCaption", 150, 130, 60, "侍从:");
    RightsLabel(w, "MyAttendantsNum", 210, 130, 50);
    RightsButton(w, "Attendantadd", 260, 128, 80, "扩充侍从");
    RightsLabel(w, "NobleCaption", 380, 30, 70, "我的贵族:");
    RightsLabel(w, "MyNobility", 450, 30, 120);
    RightsLabel(w, "FledCountdown", 450, 54, 120);
    RightsButton(w, "Curse", 450, 80, 80, "诅咒");
    RightsLogList(w, "MyInteractive", 10, 160, 560, 90);
    w.Close();
}

void RightsRescuePage(LayoutWriter& w)
{
    w.Open("Window", Bg(Box("WinRescue", kRightsPageX, kRightsPageY, kRightsPageW, kRightsPageH), "rg_window"));
    w.Leaf("Window", Box("RescueBG", 0, 0, 4, 4));
    RightsLabel(w, "RescueTitle", 10, 6, 200, "被奴役的好友");
    // Nine rows 22 apart start at 30; the last one ends at 206 + 20 = 226, just above the paging
    // buttons at 232.
    for (int k = 0; k < 9; ++k) {
        const int y = kRightsRescueY + k * kRightsRescueRowH;
        RightsLabel(w, RightsName("friend%d", k), 10, y, 110);
        RightsLabel(w, RightsName("Nobility%d", k), 120, y, 110);
        // Written out instead of calling RightsButton, whose height of 24 would overlap the next
        // row at a step of 22.
        w.Leaf("Button", Btn(With(Text(Box(RightsName("UseProps%d", k), 230, y, 80, 20), "解救"), {{"color", "ff202020"}}), kRightsButton));
    }
    RightsButton(w, "LCBT", 20, 232, 80, "<");
    RightsLabel(w, "LCLB", 110, 234, 20, "1");
    RightsLabel(w, "LB", 130, 234, 10, "/");
    RightsLabel(w, "RCLB", 140, 234, 20, "1");
    RightsButton(w, "RCBT", 170, 232, 80, ">");
    RightsLogList(w, "FriendInteractive", 320, 30, 250, 220);
    w.Close();
}

} // namespace

std::string RightsGameLayout()
{
    LayoutWriter w("Screen", {{"name", "RightsGame"}});
    w.Open("Window", Box("WinMainEffect", 0, 0, 800, 600));
    w.Open("Window", Bg(Box("RightsGameWin", kRightsGameX, kRightsGameY, kRightsGameW, kRightsGameH), "rg_panel"));
    RightsLabel(w, "RightsTitle", 20, 10, 200, "权利的游戏");
    RightsButton(w, "CaptureBT", 20, 40, 80, "我的侍从");
    RightsButton(w, "RescueBT", 110, 40, 80, "解救好友");
    RightsButton(w, "xinzi", 420, 40, 80, "信息");
    RightsButton(w, "Help", 510, 40, 80, "帮助");
    RightsButton(w, "CloseBT", 510, 8, 80, "X");
    w.Leaf("Window", Box("Crown", 200, 36, 40, 30));
    RightsLabel(w, "JGZleft", 250, 44, 160);
    RightsLabel(w, "ConfuseCaption", 20, 76, 70, "迷惑次数:");
    RightsLabel(w, "ConfuseNum", 90, 76, 30);
    RightsButton(w, "Confuseadd", 120, 74, 80, "+");
    RightsLabel(w, "RescueCaption", 215, 76, 70, "解救次数:");
    RightsLabel(w, "RescueNum", 285, 76, 30);
    RightsButton(w, "Rescueadd", 315, 74, 80, "+");
    RightsLabel(w, "ScoreCaption", 405, 76, 45, "积分:");
    RightsLabel(w, "score", 450, 76, 55);
    RightsButton(w, "change", 510, 74, 80, "兑换代金券");
    // The help and the news windows lie over the pages (earlier children are drawn over later
    // ones): each takes the pages' box, its panel in the middle.
    for (const char* window : {"WinHelp", "WinXinzi"}) {
        w.Open("Window", Box(window, kRightsPageX, kRightsPageY, kRightsPageW, kRightsPageH));
        w.Open("Window", Bg(Box(std::string(window) + "Panel", 90, 0, 400, 260), "rg_window"));
        // The name is a plain character pointer, so it is wrapped in a string to compare the text
        // and not the addresses.
        if (std::string(window) == "WinHelp") {
            RightsLabel(w, "HelpText0", 20, 20, 360, "迷惑好友成为你的侍从，每天可与侍从互动6次。");
            RightsLabel(w, "HelpText1", 20, 44, 360, "侍从可以诅咒贵族，好友可用清醒药解救侍从。");
            RightsButton(w, "helpclose", 160, 220, 80, "关闭");
        } else {
            RightsLabel(w, "xinzi_back", 20, 20, 360, "权利的游戏信息");
            RightsButton(w, "xinzi_close", 160, 220, 80, "关闭");
        }
        w.Close();
        w.Close();
    }
    // Both pages fill the same box. They must come after the help and news windows, or they would
    // cover them.
    RightsCapturePage(w);
    RightsRescuePage(w);
    const char* items[3] = {"金刚罩", "清醒药", "迷魂药"};
    for (int i = 1; i <= 3; ++i) {
        // Control names count from 1 while the item array counts from 0. The three columns start
        // at 20, 210 and 400, and the 170-wide labels leave a gap of 20 between them.
        const int x = 20 + (i - 1) * 190;
        RightsButton(w, RightsName("buybutton%d", i), x, 384, 80, std::string("购买") + items[i - 1]);
        RightsLabel(w, RightsName("buynum%d", i), x, 412, 170);
    }
    w.Close();
    w.Close();
    return w.Str();
}

} // namespace testsupport
