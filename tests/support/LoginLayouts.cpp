/*
 * Composes three screens as layout text and can write them to disk as loose files. Small helpers
 * build each control's attribute list, a LayoutWriter nests the controls, and LoginScreenLayouts
 * pairs each text with its member name, which WriteLoginLayouts turns into a path. Child boxes are
 * given from their parent window's corner, and control names are what tests and client code look
 * controls up by, so a renamed control is no longer found.
 */
#include "support/LoginLayouts.h"

#include <filesystem>
#include <fstream>

#include "support/LayoutWriter.h"

namespace testsupport {

namespace {
LayoutAttrs Box(const std::string& name, int x, int y, int w, int h)
{
    return {{"name", name}, {"x", std::to_string(x)}, {"y", std::to_string(y)}, {"w", std::to_string(w)},
            {"h", std::to_string(h)}};
}

// Takes the first list by value, so the caller's list stays as it was. The new attributes go to
// the end; one whose name is already there is added a second time, not replaced.
LayoutAttrs With(LayoutAttrs attrs, const LayoutAttrs& more)
{
    attrs.insert(attrs.end(), more.begin(), more.end());
    return attrs;
}

// Buttons name their picture; our pictures are plain colour blocks of the screen's folder.
LayoutAttrs Btn(const LayoutAttrs& attrs)
{
    return With(attrs, {{"bgnormal", "button"}});
}

LayoutAttrs Text(const LayoutAttrs& attrs, const std::string& text)
{
    return With(attrs, {{"labeltext", text}});
}
} // namespace

std::string NoticeDlgLayout()
{
    LayoutWriter w("Screen", {{"name", "NoticeScreen"}});
    w.Open("WinMainEffect", Box("WinMainEffect", 0, 0, 800, 600));
    w.Open("Window", Box("NoticeDlg", 250, 200, 300, 180));
    w.Leaf("Label", Box("State-Label", 20, 20, 260, 90));
    // A box of 1 by 1 gives the control its name while it covers a single pixel.
    w.Leaf("Label", Box("Button", 0, 0, 1, 1));
    w.Leaf("Label", Box("Button_NULL", 0, 0, 1, 1));
    const char* buttons[] = {"Dialog-OK", "Dialog-Cancel", "Dialog-Yes",    "Dialog-Open",   "Dialog-Create",
                             "Dialog-No", "Dialog-Close",  "Dialog-Close1", "Dialog-Accept", "Dialog-Refuse"};
    int x = 20;
    for (const char* b : buttons) {
        // The remainder folds the row back into the 300 wide window: x runs 20, 84, 148, 212, then
        // 276 % 260 = 16, so the fifth button lies nearly over the first. Buttons four places
        // apart therefore overlap, and a test should reach them by name, not by a point on the
        // screen.
        w.Leaf("Button", Btn(Text(Box(b, x % 260, 130, 60, 24), b)));
        x += 64;
    }
    w.Close();
    // The special windows, each with its texts and pictures (labels) and its buttons.
    struct SWindow {
        const char* name;
        std::vector<const char*> labels;
        std::vector<const char*> buttons;
    };
    const SWindow windows[] = {
        {"GamingNoticeDlg", {"Gaming-ItemName0", "Gaming-ItemName1", "Gaming-ItemName2", "Gaming-ItemAvt"}, {"Gaming-Close"}},
        {"openbaoxiang", {"title", "BaoxiangShow"}, {"closebaoxiang"}},
        {"awardbaoxiang", {"ItemName", "AwardText", "ItemAward", "aItemName"}, {"closegetbaoxiang", "BtnClose"}},
        {"NewYearFubi", {"FubiItemName", "FubiAwardText", "FubiItemAward"}, {"closefubi"}},
        {"windegree", {"LabelAngel", "LBDegreeType", "degreeAvtShow"}, {"closedegree"}},
        {"winUpgrate", {"LB_Content_Upgrate"}, {"Bnt_OK_Upgrate"}},
        {"winRebate", {"LB_Content_Rebate"}, {"Bnt_OK_Rebate"}},
        {"badgeexchange", {"ExchangeResult", "BadgeExchanged"}, {"closebadgeexchange"}},
        {"ClothAndItemExpend", {"ExpendExplain"}, {"BtnClothExpend", "BtnItemExpend"}},
        {"winlianjin", {"text1", "lianjinshow"}, {"bt_lianjin"}},
    };
    // Every special window has the same box as the notice, so they lie exactly over each other
    // inside WinMainEffect.
    for (const SWindow& win : windows) {
        w.Open("Window", Box(win.name, 250, 200, 300, 180));
        // Labels go down in steps of 28: a fourth starts at 94 and ends at 118, clear of the
        // buttons at 140. A fifth would end at 146 and run into them.
        int y = 10;
        for (const char* label : win.labels) {
            w.Leaf("Label", Box(label, 10, y, 280, 24));
            y += 28;
        }
        // Buttons are placed from the right: the first at 240, the second at 180, with a gap of 10
        // between them.
        int x = 240;
        for (const char* button : win.buttons) {
            w.Leaf("Button", Btn(Box(button, x, 140, 50, 24)));
            x -= 60;
        }
        w.Close();
    }
    w.Leaf("Window", Box("connect_time", 0, 0, 1, 1));
    w.Close();
    return w.Str();
}

// Attribute values are text, so the limit of 20 and the password flag are given as strings. The
// button columns at 40 and 160, each 100 wide, leave a margin of 40 on both sides of the 300 wide
// window.
std::string LoginLayout()
{
    LayoutWriter w("Screen", {{"name", "QelLogin"}});
    w.Open("Window", Box("LoginWin", 250, 180, 300, 240));
    w.Leaf("Label", Text(Box("UserNameText", 20, 30, 70, 24), "帐号"));
    w.Leaf("EditBox", With(Box("UserName", 100, 30, 170, 24), {{"limittext", "20"}}));
    w.Leaf("Label", Text(Box("PasswordText", 20, 70, 70, 24), "密码"));
    w.Leaf("EditBox", With(Box("Password", 100, 70, 170, 24), {{"limittext", "20"}, {"ispassword", "true"}}));
    w.Leaf("CheckBox", Btn(Text(Box("SaveID", 100, 110, 170, 20), "记住帐号")));
    w.Leaf("Button", Btn(Text(Box("OK", 40, 150, 100, 30), "登录")));
    w.Leaf("Button", Btn(Text(Box("Quit", 160, 150, 100, 30), "退出")));
    w.Leaf("Button", Btn(Text(Box("register", 40, 195, 100, 24), "注册")));
    w.Leaf("Button", Btn(Text(Box("virus", 160, 195, 100, 24), "查毒")));
    w.Leaf("Label", Box("ver", 230, 215, 60, 20));
    w.Leaf("Label", Box("hudief", 0, 0, 1, 1));
    w.Leaf("Label", Box("hudiel", 0, 0, 1, 1));
    w.Close();
    return w.Str();
}

// EnterFirstChannel clicks Server0, Channel0 and EnterRoom by these names, so the numbering has to
// start at 0.
std::string LobbySelLayout()
{
    LayoutWriter w("Screen", {{"name", "QelLobbySel"}});
    w.Open("Window", Box("win1", 40, 60, 220, 420));
    // Six rows of 50 end at 10 + 5 * 50 + 40 = 300, above the page controls at 320.
    for (int i = 0; i < 6; ++i)
        w.Leaf("Button", Btn(Box("Server" + std::to_string(i), 10, 10 + i * 50, 200, 40)));
    w.Leaf("Label", Box("curServerpage", 10, 320, 40, 20));
    w.Leaf("Label", Box("maxServerpage", 60, 320, 40, 20));
    w.Leaf("Button", Btn(Box("btServerleft", 110, 320, 40, 20)));
    w.Leaf("Button", Btn(Box("btServerright", 160, 320, 40, 20)));
    w.Close();
    w.Open("Window", Box("win2", 280, 60, 480, 420));
    // The parts of one channel share its number and its row. The offsets 10, 18 and 14 make up for
    // the different heights: in row 0 the button's middle is at 27, those of the bar and the
    // labels at 26. The ninth row ends at 364, inside the window's 420.
    for (int i = 0; i < 9; ++i) {
        const std::string n = std::to_string(i);
        w.Leaf("Button", Btn(Box("Channel" + n, 10, 10 + i * 40, 250, 34)));
        w.Leaf("ProgressBar", Box("exp_progress" + n, 270, 18 + i * 40, 120, 16));
        w.Leaf("Label", Box("ChannelState" + n, 400, 14 + i * 40, 30, 24));
        w.Leaf("Label", Box("ExpDouble" + n, 440, 14 + i * 40, 30, 24));
    }
    w.Leaf("ScrollBarV", Box("ServerScroll", 455, 10, 16, 350));
    w.Close();
    w.Open("Window", Box("win3", 40, 490, 720, 90));
    w.Leaf("Button", Btn(Text(Box("EnterRoom", 560, 20, 140, 40), "进入")));
    w.Leaf("Button", Btn(Text(Box("Quit", 400, 20, 140, 40), "返回")));
    w.Leaf("Button", Btn(Text(Box("NewerTeach", 240, 20, 140, 40), "新手教学")));
    w.Leaf("Button", Btn(Text(Box("keyboardmode", 10, 10, 100, 30), "键盘")));
    w.Leaf("Button", Btn(Text(Box("blanketmode", 120, 10, 100, 30), "跳舞毯")));
    w.Leaf("Label", Box("keyboardselected", 10, 45, 100, 10));
    w.Leaf("Label", Box("blanketselected", 120, 45, 100, 10));
    w.Close();
    // These labels belong to no window and share one box, which ends at y 30, above the windows
    // that start at 60.
    for (const char* n : {"xmas", "normal", "new", "ADhuanan_label", "ADhuabei_label", "ADhuadong_label",
                          "ADheilongjiang_label", "WebPos", "MusicName"})
        w.Leaf("Label", Box(n, 600, 10, 180, 20));
    w.Close();
    return w.Str();
}

// The texts are made anew at each call. A screen added to this list is also written by
// WriteLoginLayouts.
std::vector<std::pair<std::string, std::string>> LoginScreenLayouts()
{
    return {
        {"logindlg\\NoticeDlg.xml", NoticeDlgLayout()},
        {"Login\\QelLogin.xml", LoginLayout()},
        {"LobbySel\\QelLobbySel.xml", LobbySelLayout()},
    };
}

void WriteLoginLayouts(const std::string& folder)
{
    for (const auto& [member, text] : LoginScreenLayouts()) {
        std::string path = folder + "/Datas/UI/" + member;
        // On Linux a backslash is an ordinary character of a file name, so without this step
        // "Login\QelLogin.xml" would become one oddly named file instead of QelLogin.xml in the
        // folder Login. The loop covers the whole path, `folder` included.
        for (char& c : path)
            if (c == '\\')
                c = '/';
        // An output stream creates the file but not its folders, so they are made first; folders
        // that exist already are no error. Binary mode writes the text's bytes unchanged.
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }
}

} // namespace testsupport
