/*
 * Builds four popup layouts and their small pictures, and delivers them to an archive or to loose
 * files. The layout functions write through one LayoutWriter each, with PopupAt for the common
 * attributes and List for tables. PopupLayouts and PopupPictures gather the results as member
 * names and contents, and both delivery functions walk those same two collections, so an entry
 * added there reaches both. The reminder window's panel and button faces travel separately, as a
 * picture list. The emblem places are worked out by two functions in screen coordinates, which the
 * layout converts to window coordinates.
 */
#include "support/starter/PopupLayouts.h"

#include "support/files/ArchiveWriter.h"
#include "support/files/ImageFixtures.h"
#include "support/files/LayoutWriter.h"
#include "support/starter/LoginLayouts.h"
#include "support/starter/LooseUIFiles.h"

namespace testsupport {

namespace {
// Name and box come first and `more` follows in its own order. Nothing is merged, so `more` should
// not repeat one of the five.
LayoutAttrs PopupAt(const std::string& name, int x, int y, int w, int h, LayoutAttrs more = {})
{
    LayoutAttrs attrs = {{"name", name}, {"x", std::to_string(x)}, {"y", std::to_string(y)},
                         {"w", std::to_string(w)}, {"h", std::to_string(h)}};
    attrs.insert(attrs.end(), more.begin(), more.end());
    return attrs;
}

// Every button and check box shows the frame picture of its layout's folder.
struct SKit {
    // One name may serve as both background and button face, as in two of the layouts below.
    std::string frame;  // window background
    std::string button; // button picture
    LayoutAttrs Button(const std::string& text) const { return {{"bgnormal", button}, {"labeltext", text}}; }
};

// Writes a complete table: it opens two levels and closes both, so callers add no Close for it.
// Columns share the width by whole division, so `columns` must not be 0 and a remainder stays
// unused: 480 over 9 gives 53 each and leaves 3. The "height" attribute is separate from the box's
// own "h".
void List(LayoutWriter& w, const std::string& name, int x, int y, int width, int height, int columns)
{
    w.Open("ReportList", PopupAt(name, x, y, width, height, {{"height", "20"}})).Open("Columns", {{"count", std::to_string(columns)}});
    for (int i = 0; i < columns; ++i)
        w.Leaf("Column", {{"width", std::to_string(width / columns)}, {"color", "ffffffff"}});
    w.Close().Close();
}

// Two option windows share one place inside the main window, below the row of check boxes. Each is
// closed before the next opens, which keeps them side by side in the tree.
std::string SpeakerLayout()
{
    const SKit kit{"notice_frame", "notice_button"};
    LayoutWriter w("Screen", {{"name", "LoudSpeakerDlg"}});
    w.Open("Window", PopupAt("LoudSpeakerWin", 150, 100, 500, 400, {{"background", kit.frame}}));
    w.Leaf("CheckBox", PopupAt("Speaker", 10, 10, 70, 24, kit.Button("喇叭")));
    w.Leaf("CheckBox", PopupAt("Banner", 90, 10, 70, 24, kit.Button("横幅")));
    w.Leaf("CheckBox", PopupAt("Call", 170, 10, 70, 24, kit.Button("呼叫")));
    w.Leaf("Button", PopupAt("Close", 460, 10, 30, 24, kit.Button("X")));
    w.Leaf("Button", PopupAt("cancel", 400, 360, 80, 24, kit.Button("取消")));

    w.Open("Window", PopupAt("OptionSpeakerWindow", 10, 40, 480, 310));
    w.Leaf("CheckBox", PopupAt("littleSpeaker", 10, 0, 100, 24, kit.Button("小喇叭")));
    w.Leaf("CheckBox", PopupAt("largeSpeaker", 120, 0, 100, 24, kit.Button("大喇叭")));
    const char* labels[] = {"littleowntimes", "largeowntimes", "littlePrice", "largePrice", "PenColorName",
                            "PenPrice", "PenNum", "TotalPrice", "RemainPrice"};
    // The nine labels run from y 30 to 206 in steps of 22. `PenColorName`, the fifth, lands on
    // 118, the height of its `DrawDown` button. Reordering the names moves them away from such
    // neighbours.
    int y = 30;
    for (const char* label : labels) {
        w.Leaf("Label", PopupAt(label, 10, y, 150, 20));
        y += 22;
    }
    w.Leaf("Button", PopupAt("DrawDown", 170, 118, 24, 20, kit.Button("v")));
    w.Leaf("EditBox", PopupAt("submittimes", 250, 30, 80, 22, {{"limittext", "3"}}));
    w.Leaf("EditBox", PopupAt("intervaltimes", 250, 60, 80, 22, {{"limittext", "3"}}));
    w.Leaf("EditBox", PopupAt("content", 250, 90, 220, 22, {{"limittext", "259"}}));
    w.Leaf("Button", PopupAt("expression", 250, 120, 60, 24, kit.Button("表情")));
    w.Leaf("Button", PopupAt("submit", 250, 260, 80, 24, kit.Button("发送")));
    w.Leaf("Button", PopupAt("pause", 340, 260, 80, 24, kit.Button("暂停")));
    // Written after the controls it overlaps, so that the open list lies over them; it begins just
    // under the `DrawDown` button, which ends at y 138.
    List(w, "PenColorList", 200, 140, 120, 110, 1);
    w.Close();

    w.Open("Window", PopupAt("OptionBannerWindow", 10, 40, 480, 310));
    // `y` is carried on from the first window, where it ended at 30 + 9 * 22 = 228. Taking off 198
    // brings the first label here back to 30. Another label in the list above would push all of
    // these down by 22 unless the 198 grows with it.
    for (const char* label : {"BannerRemainPrice", "BannerName", "BannerPrice", "BannerNum", "BannerDefine"}) {
        w.Leaf("Label", PopupAt(label, 10, y - 198, 200, 20));
        y += 22;
    }
    w.Leaf("Button", PopupAt("BannerDrawDown", 215, 36, 24, 20, kit.Button("v")));
    w.Leaf("EditBox", PopupAt("PlayerName", 250, 10, 150, 22, {{"limittext", "16"}}));
    w.Leaf("Button", PopupAt("BannerFriendList", 405, 10, 24, 22, kit.Button("v")));
    w.Leaf("EditBox", PopupAt("BannerContent", 250, 40, 220, 22, {{"limittext", "259"}}));
    List(w, "BannerList", 10, 150, 150, 90, 1);
    // This window exists to hold the friend list, which fills it from corner to corner, so the two
    // can be shown and hidden together.
    w.Open("Window", PopupAt("Friend", 250, 70, 200, 150));
    List(w, "ChatFriendList", 0, 0, 200, 150, 1);
    w.Close();
    // Closes the banner window; the next Close ends the main window.
    w.Close();
    w.Close();
    return w.Str();
}

// The three pages are windows of the screen itself, not children of one another. Their cancel
// buttons are named `Cancel`, `Cancel_2` and `Cancel2`, so a name is enough to tell them apart
// across the layout.
std::string EventLayout()
{
    const SKit kit{"eventinquires_whole", "eventinquires_whole"};
    LayoutWriter w("Screen", {{"name", "EventInquires"}});
    // The desk shows one of its three pages at a time (the match list, the sign-up, the flowers),
    // each a window of the same place.
    constexpr int kX = 100, kY = 80, kW = 600, kH = 440;
    w.Open("Window", PopupAt("EventInquiresDlg", kX, kY, kW, kH, {{"background", kit.frame}}));
    w.Leaf("Button", PopupAt("Close", kW - 50, 8, 40, 24, kit.Button("关闭")));
    w.Leaf("Label", PopupAt("AllBetCash", 340, 10, 150, 20));
    List(w, "MatchSearchList", 10, 40, 480, 170, 9);
    // One button for each of eight rows, stepping by 21: the last runs from y 187 to 207, just
    // inside the list's lower edge at 210.
    for (int i = 0; i < 8; ++i)
        w.Leaf("Button", PopupAt("Buy" + std::to_string(i), 500, 40 + i * 21, 60, 20, kit.Button("献花")));
    // The two page rows: the match list's under it, the bets' lower down, each with its page
    // numbers between its arrows.
    const char* const rows[2][4] = {{"LeftPageBtn", "LeftBtn", "RightBtn", "RightPageBtn"},
                                    {"LeftPage", "LeftButton", "RightButton", "RightPage"}};
    const char* const arrows[4] = {"首页", "上页", "下页", "末页"};
    const int rowY[2] = {215, 345};
    for (int r = 0; r < 2; ++r) {
        // The gap from 144 to 300 takes the five page numbers: they start at 150 and step by 30,
        // and the last ends at 296.
        const int xs[4] = {60, 104, 300, 344};
        for (int a = 0; a < 4; ++a)
            w.Leaf("Button", PopupAt(rows[r][a], xs[a], rowY[r], 40, 20, kit.Button(arrows[a])));
        // Names count from 0 and captions from 1, so `InquireNum0` shows "1".
        for (int i = 0; i < 5; ++i)
            w.Leaf("CheckBox", PopupAt((r == 0 ? "InquireNum" : "BuyNum") + std::to_string(i), 150 + i * 30, rowY[r], 26, 20,
                                       kit.Button(std::to_string(i + 1).c_str())));
    }
    // Five pairs, 110 apart: the times are 80 wide and the status follows directly in the next 20.
    // The last pair ends at x 550 of the window's 600.
    for (int i = 0; i < 5; ++i) {
        w.Leaf("Label", PopupAt("BetTimes" + std::to_string(i), 10 + i * 110, 240, 80, 60));
        w.Leaf("Label", PopupAt("BetStatus" + std::to_string(i), 90 + i * 110, 240, 20, 60));
    }
    int x = 10;
    // Only the first entry names its type; the braced ones after it take the pair of two C strings
    // deduced from it.
    for (const auto& [name, caption] : {std::pair{"Sign", "报名"}, {"Mail", "邮件"}, {"Refresh", "刷新"}}) {
        w.Leaf("Button", PopupAt(name, x, 400, 60, 24, kit.Button(caption)));
        x += 70;
    }
    w.Leaf("Button", PopupAt("Cancel", kW - 80, 400, 60, 24, kit.Button("取消")));
    w.Close();
    w.Open("Window", PopupAt("SignDlg", kX, kY, kW, kH, {{"background", kit.frame}}));
    w.Leaf("Label", PopupAt("BetTime", 120, 90, 200, 24));
    w.Leaf("Button", PopupAt("SignUp", 120, 270, 80, 24, kit.Button("报名")));
    w.Leaf("Button", PopupAt("Cancel_2", 300, 270, 80, 24, kit.Button("取消")));
    w.Close();
    w.Open("Window", PopupAt("Gamble", kX, kY, kW, kH, {{"background", kit.frame}}));
    int y = 40;
    for (const char* label : {"BetPlayerRed", "BetPlayerBlue", "PrizeAllRed", "PrizeAllBlue", "BetPlayerName", "CurAllPrize"}) {
        w.Leaf("Label", PopupAt(label, 60, y, 200, 20));
        y += 20;
    }
    w.Leaf("Button", PopupAt("DownBtn", 265, 30, 24, 20, kit.Button("v")));
    w.Leaf("EditBox", PopupAt("BetPlayerCost", 300, 30, 100, 22, {{"limittext", "9"}}));
    w.Leaf("Button", PopupAt("Ok", 300, 380, 80, 24, kit.Button("献花")));
    w.Leaf("Button", PopupAt("Cancel2", 400, 380, 80, 24, kit.Button("返回")));
    List(w, "Bet_list", 300, 60, 150, 45, 1);
    List(w, "BetPlayerList", 60, 180, 480, 180, 2);
    w.Close();
    return w.Str();
}

// The reminders' looks: a panel of the window's size and button faces of the buttons' sizes.
const char* const kActiveDegreePanel = "activedegree_panel";
// Puts the size into the face's name, so 50 by 20 gives "activedegree_button_50x20".
// PopupPanelPictures must hold a picture for each size the layout uses, now 50x20, 36x20 and
// 90x24; a button of a new size needs an entry there.
std::string ActiveDegreeButton(int w, int h)
{
    return "activedegree_button_" + std::to_string(w) + "x" + std::to_string(h);
}

// `x` and `y` serve as running positions and are set anew before each group that uses them.
std::string ActiveDegreeLayout()
{
    LayoutWriter w("Screen", {{"name", "ActiveDegree"}});
    w.Open("Window", PopupAt("ActiveDegreeWin", 100, 60, 600, 480, {{"background", kActiveDegreePanel}}));
    // Takes the face from the button's own size, so box and picture cannot drift apart. `kind` is
    // the element's tag, as check boxes use the same faces.
    auto button = [&w](const char* kind, const std::string& name, int x, int y, int width, int height, const std::string& text) {
        w.Leaf(kind, PopupAt(name, x, y, width, height, {{"bgnormal", ActiveDegreeButton(width, height)}, {"labeltext", text}}));
    };
    const LayoutAttrs light = {{"color", "ffffffff"}};
    w.Leaf("Label", PopupAt("ActiveDegreeTitle", 10, 6, 200, 20, {{"color", "ffffffff"}, {"labeltext", "离开之前"}}));
    int x = 220;
    for (const char* label : {"EXP", "Level", "Rob", "Save", "Piece", "Original", "discount", "Time", "LabAction1", "LabAction2"}) {
        // Labels step by 40 from x 220 along the title line. The ninth stands at 540 and still
        // fits; the tenth would start at 580 and leave the 600 wide window, so it wraps to 580 %
        // 560 = 20 and drops to y 330, under the match list that ends at 320.
        w.Leaf("Label", PopupAt(label, x % 560, x < 560 ? 6 : 330, 36, 20, light));
        x += 40;
    }
    int y = 30;
    // Names count from 1 here. Eight rows of 24 from y 30 end at 218, beside a scroll bar that
    // runs from 30 to 220.
    for (int n = 1; n <= 8; ++n) {
        w.Leaf("Label", PopupAt("MsgBtnName" + std::to_string(n), 10, y, 90, 20, light));
        w.Leaf("Label", PopupAt("MsgBoxInfo" + std::to_string(n), 100, y, 200, 20, light));
        button("Button", "MsgBoxBtn" + std::to_string(n), 300, y, 50, 20, "前往");
        y += 24;
    }
    w.Leaf("ScrollBarV", PopupAt("MsgInfoScroll", 355, 30, 12, 190));
    for (int n = 1; n <= 5; ++n)
        button("CheckBox", "Btn" + std::to_string(n), 380 + (n - 1) * 40, 30, 36, 20, std::to_string(n));
    w.Leaf("Label", PopupAt("EdtActExplanation", 380, 60, 200, 120, light));
    w.Leaf("AvtShow", PopupAt("Shopping", 380, 200, 100, 100));
    List(w, "MatchList", 10, 240, 350, 80, 2);
    const std::pair<const char*, const char*> buttons[] = {{"ExitGame", "退出游戏"}, {"ComeBack", "返回游戏"}, {"Close", "关闭"},
                                                          {"MatchReq", "比赛报名"}, {"PkStar", "明星挑战"}, {"GoShopping", "去商城"}};
    // Needed because the label loop left `x` at 620. Six buttons of 90 with steps of 96 then run
    // from 10 to 580.
    x = 10;
    for (const auto& [name, text] : buttons) {
        button("Button", name, x, 440, 90, 24, text);
        x += 96;
    }
    w.Close();
    return w.Str();
}

// An outer window with two children: the selection, which covers it exactly, and a smaller notice
// with a button of its own. As the selection starts at 0, 0, its children have the same
// coordinates as if they stood in the outer window.
std::string FangGuaJiLayout()
{
    const SKit kit{"fangguajidlg_whole", "fangguajidlg_whole"};
    LayoutWriter w("Screen", {{"name", "FangGuaJiDlg"}});
    w.Open("Window", PopupAt("FangGuaJiWin", 150, 60, 500, 480, {{"background", kit.frame}}));
    w.Open("Window", PopupAt("WinFangGuaJiSelect", 0, 0, 500, 480));
    for (int r = 1; r <= 4; ++r) {
        int x = 0, y = 0;
        TargetPlace(r, &x, &y);
        // The place comes in screen coordinates, so the window's corner 150, 60 is taken off:
        // target 1 at 170, 80 becomes 20, 20. Moving the window means changing these numbers too.
        // The label must be written before the inner loop, which overwrites `x` and `y`.
        w.Leaf("Label", PopupAt("FangGuaJiTarget" + std::to_string(r), x - 150, y - 60, kEmblemSide, kEmblemSide));
        for (int c = 1; c <= 4; ++c) {
            SourcePlace(r, c, &x, &y);
            // The name ends in row and then column, both from 1: row 2, column 3 is
            // `FangGuaJiSource23`.
            w.Leaf("Label", PopupAt("FangGuaJiSource" + std::to_string(r) + std::to_string(c), x - 150, y - 60, kEmblemSide, kEmblemSide));
        }
        w.Leaf("CheckBox", PopupAt("FangGuaJiCheck" + std::to_string(r), 400, 80 + r * 60, 24, 24, kit.Button("选")));
    }
    w.Leaf("Label", PopupAt("FangGuaJiNum", 420, 20, 60, 24));
    w.Leaf("Button", PopupAt("FangGuaJiOk", 200, 430, 100, 28, kit.Button("确定")));
    w.Leaf("Button", PopupAt("close", 470, 5, 24, 24, kit.Button("X")));
    w.Close();
    w.Open("Window", PopupAt("WinFangGuaJiKick", 100, 150, 300, 150));
    w.Leaf("Label", PopupAt("FnagGuaJiLabel", 10, 20, 280, 60));
    w.Leaf("Button", PopupAt("FangGuaJiKickOk", 100, 100, 100, 28, kit.Button("确定")));
    w.Close();
    w.Close();
    return w.Str();
}

// A plain picture, row by row, with an opaque white edge one pixel wide. At side 16 that is 60
// white pixels round 196 of the colour. The edge is drawn for a fully transparent colour too.
std::vector<uint32_t> Framed(uint32_t w, uint32_t h, uint32_t colour)
{
    std::vector<uint32_t> pixels(size_t(w) * h, colour);
    for (uint32_t y = 0; y < h; ++y)
        for (uint32_t x = 0; x < w; ++x)
            if (x == 0 || y == 0 || x + 1 == w || y + 1 == h)
                pixels[size_t(y) * w + x] = 0xFFFFFFFF;
    return pixels;
}

// Adds two members, the picture and the text list that names it. For the stem "Win" these are
// `Win_0.png` and `Win.an`, whose single line is "Win_0.png". The line carries no folder, while
// the member names do, so `folder` has to end in a backslash.
void AddFrameList(std::vector<std::pair<std::string, std::vector<uint8_t>>>& out, const std::string& folder,
                  const std::string& stem, uint32_t side, uint32_t colour)
{
    out.emplace_back(folder + stem + "_0.png", PngBytes(side, side, Framed(side, side, colour)));
    const std::string list = stem + "_0.png\r\n";
    out.emplace_back(folder + stem + ".an", std::vector<uint8_t>(list.begin(), list.end()));
}
} // namespace

// Screen place of target `r`, counted from 1. All targets stand in one line at y 80, a side and 8
// apart.
void TargetPlace(int r, int* x, int* y)
{
    *x = 170 + (r - 1) * (kEmblemSide + 8);
    *y = 80;
}

// Screen place of source `c` in row `r`, both counted from 1. Columns use the same start and step
// as the targets, so column 1 stands straight below target 1. Row 1 begins a side and 20 below the
// target line, which keeps the two groups from touching.
void SourcePlace(int r, int c, int* x, int* y)
{
    *x = 170 + (c - 1) * (kEmblemSide + 8);
    *y = 80 + r * (kEmblemSide + 20);
}

// Emblem 1 takes the first colour. The added count keeps the index from going negative at n = 0,
// which wraps to the last colour, and numbers past the end start again at the front. Eight colours
// are given, so a larger kStarterEmblems would leave the additional ones at 0.
uint32_t StarterEmblemColour(int n)
{
    static const uint32_t kColours[kStarterEmblems] = {0xFFE03030u, 0xFF30E030u, 0xFF3030E0u, 0xFFE0E030u,
                                                       0xFFE030E0u, 0xFF30E0E0u, 0xFFE09030u, 0xFF9030E0u};
    return kColours[(n - 1 + kStarterEmblems) % kStarterEmblems];
}

// Member names are relative to the UI folder; the delivery functions put the rest in front. Each
// call builds all four layouts again.
std::vector<std::pair<std::string, std::string>> PopupLayouts()
{
    return {
        {"logindlg\\LoudSpeakerDlg.xml", SpeakerLayout()},
        {"EventInquires\\EventInquires.xml", EventLayout()},
        {"ActiveDegree\\ActiveDegree.xml", ActiveDegreeLayout()},
        {"FangGuaJiDlg\\FangGuaJiDlg.xml", FangGuaJiLayout()},
    };
}

// Each picture becomes two entries, the list and its one frame. The emblems are numbered from 1,
// as StarterEmblemColour expects, and have the side of the labels in FangGuaJiLayout.
std::vector<std::pair<std::string, std::vector<uint8_t>>> PopupPictures()
{
    std::vector<std::pair<std::string, std::vector<uint8_t>>> out;
    const struct {
        const char* stem;
        uint32_t colour;
    } frames[] = {{"NotStart", 0xFF808080u}, {"Running", 0xFF20A020u}, {"Win", 0xFFE0C020u},   {"fail", 0xFF802020u},
                  {"BetLose", 0xFF602020u},  {"BetPlaying", 0xFF2060C0u}, {"BetNotBegin", 0xFF909090u},
                  {"BetWin", 0xFFF0D040u},   {"empty", 0x00000000u}};
    for (const auto& f : frames)
        AddFrameList(out, "EventInquires\\", f.stem, 16, f.colour);
    AddFrameList(out, "ActiveDegree\\", "OrangeBall", 16, 0xFFFF9020u);
    for (int n = 1; n <= kStarterEmblems; ++n)
        AddFrameList(out, "Emblem\\", "big" + std::to_string(n), kEmblemSide, StarterEmblemColour(n));
    return out;
}

// The names are made first and kept in a constant static vector, because the entries point into
// its strings. It is complete before the second static is built and does not change afterwards, so
// the pointers stay good. The panel's size is that of the window in ActiveDegreeLayout.
const std::vector<SFrontDoorPicture>& PopupPanelPictures()
{
    static const std::vector<std::string> buttons = {ActiveDegreeButton(50, 20), ActiveDegreeButton(36, 20),
                                                     ActiveDegreeButton(90, 24)};
    static const std::vector<SFrontDoorPicture> pictures = {
        {"ActiveDegree\\", kActiveDegreePanel, 600, 480, 0xF0384878u, 0xF0182040u},
        {"ActiveDegree\\", buttons[0].c_str(), 50, 20, 0xFFE0B060u, 0xFFB08030u},
        {"ActiveDegree\\", buttons[1].c_str(), 36, 20, 0xFFE0B060u, 0xFFB08030u},
        {"ActiveDegree\\", buttons[2].c_str(), 90, 24, 0xFFE0B060u, 0xFFB08030u},
    };
    return pictures;
}

const std::vector<std::string>& PopupFolders()
{
    static const std::vector<std::string> folders = {"FangGuaJiDlg\\"};
    return folders;
}

// Layouts and pictures both go below `UI\`. The panel pictures are not added here; they are
// available through PopupPanelPictures.
void AddPopupData(ArchiveWriter& archive)
{
    for (const auto& [member, text] : PopupLayouts())
        archive.Add("UI\\" + member, text);
    for (const auto& [member, bytes] : PopupPictures())
        archive.Add("UI\\" + member, bytes);
}

// Text and picture bytes go out the same way, as a pointer and a length, so a zero byte in a PNG
// does not end the data early.
void WritePopupFiles(const std::string& folder)
{
    for (const auto& [member, text] : PopupLayouts())
        WriteLooseUIMember(folder, member, text.data(), text.size());
    for (const auto& [member, bytes] : PopupPictures())
        WriteLooseUIMember(folder, member, bytes.data(), bytes.size());
}

} // namespace testsupport
