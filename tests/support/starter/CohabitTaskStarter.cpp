/*
 * Writes the layouts of the task board and the roommate search, lists their pictures and gives the
 * screen centre of each button in the tables below. The button tables are the shared source: the
 * layout functions place the controls from them, and CohabitTaskButtonPlaces adds the window
 * corners to the same numbers to find the point to click. A button moved in its table therefore
 * moves in the layout and in the click list together. Labels, edit boxes and lists are placed
 * directly in the layout functions and have no entry in that list.
 */
#include "support/starter/CohabitTaskStarter.h"

#include "support/files/LayoutAttrs.h"
#include "support/starter/LoginLayouts.h"

namespace testsupport {

namespace {

using layout::Bg;
using layout::Box;
using layout::Btn;
using layout::Text;
using layout::With;

// These names hold a folder of their own. The picture list at the end repeats them as literals
// below CohabitDlg, so a new name has to be set in both places.
constexpr const char* kTaskButton = "cohabitcreatedlg\\task_button";
constexpr const char* kSearchButton = "cohabitcollectdlg\\search_button";
constexpr uint32_t kTaskBoardButtonColour = 0xFFB0C8E0u, kTaskBoardEditColour = 0xFF182430u, kTaskBoardListColour = 0xFF203040u;

// A button's box inside its window and its place on the screen, kept together so that the walk
// clicks where the layout puts the button.
struct SButton {
    // Also the key by which a caller can tell the entries of CohabitTaskButtonPlaces apart, so
    // names should stay unique across the four tables.
    const char* name;
    int x, y, w, h;
    const char* text;
};

// The task page's and the list page's buttons inside the task board's window.
const SButton kTaskButtons[] = {
    {"TaskAccept", 40, 250, 80, 24, "接受任务"},   {"TaskSubmit", 130, 250, 80, 24, "提交任务"},
    {"TaskDlgClose", 220, 250, 80, 24, "关闭"},    {"Type_1", 30, 60, 90, 26, "种植任务"},
    {"Type_0", 125, 60, 90, 26, "比赛任务"},       {"Type_3", 220, 60, 90, 26, "浇水任务"},
    {"TaskListOk", 40, 250, 80, 24, "查看任务"},   {"TaskListClose", 220, 250, 80, 24, "关闭"},
};
// The search's buttons inside its window (the compose window's and the mail form's inside
// theirs, see the layout).
const SButton kSearchButtons[] = {
    {"Launch", 440, 60, 100, 26, "发布征集"}, {"LaunchEdit", 440, 100, 100, 26, "修改征集"},
    {"Revert", 440, 140, 100, 26, "回复邮件"}, {"Close", 560, 460, 100, 26, "关闭"},
    {"Close_x", 644, 6, 28, 22, "X"},
};
// The compose form's place inside its overlay. The overlay itself covers the whole search board,
// so this offset is added to each of the form's controls and again when the click places are
// worked out.
constexpr int kComposeX = 150, kComposeY = 100, kComposeW = 380, kComposeH = 280;
const SButton kComposeButtons[] = {{"btn_OK", 60, 240, 100, 26, "发布"}, {"btn_cancel", 220, 240, 100, 26, "取消"}};
constexpr int kMailX = 120, kMailY = 60, kMailW = 440, kMailH = 380;
const SButton kMailButtons[] = {{"SendMail", 60, 340, 90, 26, "发送"},
                                {"CloseSend1", 200, 340, 90, 26, "取消"},
                                {"CloseSend", 410, 6, 24, 22, "X"},
                                {"Friend", 330, 22, 76, 24, "好友"}};

// White text on a line of fixed height 18; a taller label, such as TaskInfo, is written out by
// hand.
void Label(LayoutWriter& w, const std::string& name, int x, int y, int width, const std::string& text)
{
    w.Leaf("Label", With(Text(Box(name, x, y, width, 18), text), {{"color", "ffffffff"}}));
}

// Writes count entries from the given pointer on, so a caller can pass a slice of a table. The
// kind lets the same entries become check boxes, and dx and dy shift a form that has no window of
// its own.
void Buttons(LayoutWriter& w, const char* picture, const SButton* buttons, size_t count, const char* kind = "Button", int dx = 0,
             int dy = 0)
{
    for (size_t i = 0; i < count; ++i) {
        const SButton& b = buttons[i];
        w.Leaf(kind, Btn(Text(Box(b.name, dx + b.x, dy + b.y, b.w, b.h), b.text), picture));
    }
}

void Edit(LayoutWriter& w, const std::string& name, int x, int y, int width, int height, int limit)
{
    w.Leaf("EditBox", Bg(With(Box(name, x, y, width, height), {{"limittext", std::to_string(limit)}}),
                         "cohabitcollectdlg\\search_edit"));
}

std::string CohabitTaskLayout()
{
    LayoutWriter w("Screen", {{"name", "CohabitTaskScreen"}});
    // A window over the whole 800 x 600 screen at 0, 0, so the place of the board inside it is
    // also its place on the screen.
    w.Open("Window", Box("WinMainEffect", 0, 0, 800, 600));
    w.Open("Window", Bg(Box("CohabitTaskWin", kCohabitTaskX, kCohabitTaskY, kCohabitTaskW, kCohabitTaskH),
                        "cohabitcreatedlg\\task_panel"));
    Label(w, "CohabitTaskTitle", 20, 12, 300, "同居任务");
    // The task page.
    w.Open("Window", Box("WinCohabitTask", 0, 0, kCohabitTaskW, kCohabitTaskH));
    w.Leaf("Label", With(Text(Box("TaskInfo", 20, 44, 300, 60), ""), {{"color", "ffffffff"}}));
    Label(w, "TaskRewardTitle", 20, 110, 120, "任务奖励：");
    w.Leaf("Window", Bg(Box("IconExp", 20, 136, 20, 20), "cohabitcreatedlg\\task_exp"));
    Label(w, "TaskExp", 46, 138, 110, "");
    w.Leaf("Window", Bg(Box("IconMoneyG", 20, 166, 20, 20), "cohabitcreatedlg\\task_money"));
    Label(w, "TaskMoneyG", 46, 168, 110, "");
    // The two star icons share one place beside the single TaskStar label.
    w.Leaf("Window", Bg(Box("IconWyxStar", 20, 196, 20, 20), "cohabitcreatedlg\\task_star"));
    w.Leaf("Window", Bg(Box("IconCupidStar", 20, 196, 20, 20), "cohabitcreatedlg\\task_heart"));
    Label(w, "TaskStar", 46, 198, 110, "");
    w.Leaf("AvtShow", Box("AvtItem", 200, 120, 100, 100));
    Label(w, "TaskItem", 200, 222, 100, "");
    // The table is cut by position: entries 0 to 2 belong to this page, 3 to 5 are the type boxes
    // and 6 and 7 the list page's buttons. Adding or reordering entries means changing these
    // offsets and counts too.
    Buttons(w, kTaskButton, kTaskButtons, 3);
    w.Close();
    // The list page.
    w.Open("Window", Box("WinTaskList", 0, 0, kCohabitTaskW, kCohabitTaskH));
    Label(w, "TaskListTitle", 20, 36, 300, "选择任务类型：");
    Buttons(w, kTaskButton, kTaskButtons + 3, 3, "CheckBox");
    for (int i = 0; i < 3; ++i) {
        // In the order of the type boxes, 1, 0, 3, not by number. The step of 95 gives x 30, 125
        // and 220, the same as the boxes, and y 90 lies just below their end at 60 + 26 = 86.
        static const char* const nikes[] = {"Nike_1", "Nike_0", "Nike_3"};
        w.Leaf("Window", Bg(Box(nikes[i], 30 + 95 * i, 90, 90, 6), "cohabitcreatedlg\\task_star"));
    }
    Buttons(w, kTaskButton, kTaskButtons + 6, 2);
    w.Close();
    w.Close();
    w.Close();
    return w.Str();
}

std::string SearchRoommateLayout()
{
    LayoutWriter w("Screen", {{"name", "SearchRoommateScreen"}});
    w.Open("Window", Box("WinMainEffect", 0, 0, 800, 600));
    // The overlays first: a window's first child is drawn last, over the main page. The board is
    // disabled while either shows: each takes the board's box, its panel in its own place.
    w.Open("Window", Box("win_collectioncohabition", kSearchX, kSearchY, kSearchW, kSearchH));
    {
        const int x = kComposeX, y = kComposeY;
        // The boxes take more than a post may hold: the board tells the player when it is too long.
        Label(w, "CollectTitleLabel", x + 20, y + 14, 300, "征集标题（最多20个汉字）");
        Edit(w, "CollectTitle", x + 20, y + 36, 340, 24, 60);
        Label(w, "CollectInfoLabel", x + 20, y + 70, 300, "征集内容（最多75个汉字）");
        Edit(w, "collectInfo", x + 20, y + 92, 340, 130, 200);
        Buttons(w, kSearchButton, kComposeButtons, 2, "Button", x, y);
        // Written after the form's controls because later children are drawn earlier: the panel
        // comes out behind them. Written first, it would cover them.
        w.Leaf("Window", Bg(Box("CollectPanel", x, y, kComposeW, kComposeH), "cohabitcollectdlg\\search_panel"));
    }
    w.Close();
    w.Open("Window", Box("WinSendMail", kSearchX, kSearchY, kSearchW, kSearchH));
    {
        const int x = kMailX, y = kMailY;
        Buttons(w, kSearchButton, kMailButtons, 4, "Button", x, y);
        w.Leaf("Window", Bg(Box("WinMap1", x + 330, y + 50, 100, 150), "cohabitcollectdlg\\search_list"));
        // Opens two levels in one chain, the list and its Columns, which is why two Close calls
        // follow the column.
        w.Open("ReportList", With(Box("FriendList", x + 330, y + 50, 100, 150), {{"height", "20"}})).Open("Columns", {{"count", "1"}});
        w.Leaf("Column", {{"width", "100"}, {"color", "ffffffff"}});
        w.Close().Close();
        Label(w, "MailToLabel", x + 20, y + 4, 100, "收件人");
        Edit(w, "EditMailAddress", x + 20, y + 22, 300, 24, 16);
        Label(w, "MailTitleLabel", x + 20, y + 52, 100, "主题");
        Edit(w, "EditMailTitle", x + 20, y + 70, 300, 24, 40);
        Edit(w, "EditMailText", x + 20, y + 104, 400, 220, 400);
        // Seventeen windows, NewMailBG0 to NewMailBG16, since the end is included. All take the
        // box of EditMailText and stand after it, so they lie behind the text.
        for (int i = 0; i <= 16; ++i)
            w.Leaf("Window", Box("NewMailBG" + std::to_string(i), x + 20, y + 104, 400, 220));
        w.Leaf("Window", Bg(Box("SendMailPanel", x, y, kMailW, kMailH), "cohabitcollectdlg\\search_panel"));
    }
    w.Close();
    // The main page comes after both overlays, which puts it beneath them. Its children are placed
    // from the board's own corner, without an added offset.
    w.Open("Window", Bg(Box("win1", kSearchX, kSearchY, kSearchW, kSearchH), "cohabitcollectdlg\\search_panel"));
    Label(w, "SearchTitle", 20, 8, 300, "同居征集");
    Label(w, "SearchListHead", kSearchListX, kSearchListY - 20, kSearchListW, "    性别  发帖人         备注        标题");
    w.Open("ReportList", With(Bg(Box("CollectList", kSearchListX, kSearchListY, kSearchListW, kSearchListH),
                                 "cohabitcollectdlg\\search_list"),
                              {{"height", std::to_string(kSearchRowH)}}));
    // The count is written by hand while the columns come from kSearchColumnWidths, so the two
    // have to be changed together.
    w.Open("Columns", {{"count", "5"}});
    for (int width : kSearchColumnWidths)
        w.Leaf("Column", {{"width", std::to_string(width)}, {"color", "ffffffff"}});
    w.Close();
    w.Close();
    Label(w, "LaunchNameLabel", 20, 364, 60, "发帖人");
    Edit(w, "LaunchName", 80, 360, 200, 22, 16);
    Label(w, "TitleLabel", 290, 364, 40, "标题");
    Edit(w, "Title", 330, 360, 330, 22, 40);
    Edit(w, "Info", 20, 390, 520, 60, 150);
    // The whole table goes in, with the count taken from its size, so a button added to it needs
    // no change here.
    Buttons(w, kSearchButton, kSearchButtons, sizeof kSearchButtons / sizeof kSearchButtons[0]);
    w.Close();
    w.Close();
    return w.Str();
}

} // namespace

// Holds every button whether or not its page or form is showing; the caller has to bring up the
// right one before clicking, as places can coincide between pages.
const std::vector<SCohabitButtonPlace>& CohabitTaskButtonPlaces()
{
    static const std::vector<SCohabitButtonPlace> places = [] {
        std::vector<SCohabitButtonPlace> out;
        auto add = [&](const SButton* buttons, size_t count, int x, int y) {
            // The centre is the window's corner plus the button's offset plus half its size.
            // Launch lies at 440 + 50 = 490 and 60 + 13 = 73 from the search board's corner.
            for (size_t i = 0; i < count; ++i)
                out.push_back({buttons[i].name, x + buttons[i].x + buttons[i].w / 2, y + buttons[i].y + buttons[i].h / 2});
        };
        // Both task pages start at 0, 0 inside the board, so the board's corner is enough for
        // their buttons.
        add(kTaskButtons, std::size(kTaskButtons), kCohabitTaskX, kCohabitTaskY);
        add(kSearchButtons, std::size(kSearchButtons), kSearchX, kSearchY);
        add(kComposeButtons, std::size(kComposeButtons), kSearchX + kComposeX, kSearchY + kComposeY);
        // Corner and form offset add up as in the layout: SendMail is centred 120 + 60 + 45 = 225
        // right of the board's corner and 60 + 340 + 13 = 413 below it. A form moved in the layout
        // by other means than these constants would leave the clicks behind.
        add(kMailButtons, std::size(kMailButtons), kSearchX + kMailX, kSearchY + kMailY);
        return out;
    }();
    return places;
}

std::vector<std::pair<std::string, std::string>> CohabitTaskLayouts()
{
    // Pairs each member name with its text; both texts are written again on every call.
    return {{kCohabitTaskLayoutMember, CohabitTaskLayout()}, {kSearchRoommateLayoutMember, SearchRoommateLayout()}};
}

const std::vector<SFrontDoorPicture>& CohabitTaskPictureList()
{
    // The panels and the list take their sizes from the constants that also size their windows.
    // The last two pictures, for male and female, are not named by either layout.
    static const std::vector<SFrontDoorPicture> pictures = {
        {"CohabitDlg\\", "cohabitcreatedlg\\task_panel", uint32_t(kCohabitTaskW), uint32_t(kCohabitTaskH),
         kCohabitTaskPanelColour, 0xFF2A2040u},
        {"CohabitDlg\\", "cohabitcreatedlg\\task_button", 90, 26, kTaskBoardButtonColour, kTaskBoardButtonColour},
        {"CohabitDlg\\", "cohabitcreatedlg\\task_exp", 20, 20, 0xFF40D060u, 0xFF40D060u},
        {"CohabitDlg\\", "cohabitcreatedlg\\task_money", 20, 20, 0xFFF0C040u, 0xFFF0C040u},
        {"CohabitDlg\\", "cohabitcreatedlg\\task_star", 20, 20, 0xFFFFF080u, 0xFFFFF080u},
        {"CohabitDlg\\", "cohabitcreatedlg\\task_heart", 20, 20, 0xFFF04070u, 0xFFF04070u},
        {"CohabitDlg\\", "cohabitcollectdlg\\search_panel", uint32_t(kSearchW), uint32_t(kSearchH), kSearchPanelColour,
         0xFF202A40u},
        {"CohabitDlg\\", "cohabitcollectdlg\\search_button", 100, 26, kTaskBoardButtonColour, kTaskBoardButtonColour},
        {"CohabitDlg\\", "cohabitcollectdlg\\search_edit", 340, 24, kTaskBoardEditColour, kTaskBoardEditColour},
        {"CohabitDlg\\", "cohabitcollectdlg\\search_list", uint32_t(kSearchListW), uint32_t(kSearchListH), kTaskBoardListColour,
         kTaskBoardListColour},
        {"CohabitDlg\\", "cohabitcollectdlg\\searchroommate15.an", 16, 16, kSearchMaleColour, kSearchMaleColour},
        {"CohabitDlg\\", "cohabitcollectdlg\\searchroommate16.an", 16, 16, kSearchFemaleColour, kSearchFemaleColour},
    };
    return pictures;
}

} // namespace testsupport
