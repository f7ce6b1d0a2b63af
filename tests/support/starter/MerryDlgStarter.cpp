/*
 * Builds the lovers dialog's two layouts as XML text, the list of pictures they draw with, and a
 * small fox model for an archive. Screen and PopMenu write nested windows through LayoutWriter,
 * with short helpers for the common controls. Button faces are named by size, and Sized records
 * each size it names in a set that lives as long as the program. MerryDlgPictures runs both
 * layouts first and then makes one picture per recorded size, so a button of a new size gets its
 * face without a second edit.
 */
#include "support/starter/MerryDlgStarter.h"

#include <cstdio>
#include <deque>
#include <set>

#include "support/files/ArchiveWriter.h"
#include "support/files/LayoutAttrs.h"
#include "support/files/LayoutWriter.h"
#include "support/files/SceneFiles.h"

namespace testsupport {

namespace merrystarter {

using layout::Bg;
using layout::Box;
using layout::Btn;
using layout::Text;
using layout::With;

// The panel's corner on the screen. Children of MerryMain are placed from it; WinFriend and the
// pop menus lie outside the panel and add kX and kY themselves.
constexpr int kX = 100, kY = 40;
constexpr int kBannerX = 20, kBannerY = 470, kBannerW = 300, kBannerH = 22;

std::string N(const char* format, int n)
{
    // The format must hold one %d. The longest name used, Formal_Pop with its digit, fits easily;
    // snprintf would cut a longer one short.
    char text[32];
    std::snprintf(text, sizeof text, format, n);
    return text;
}

// The set keeps a size once however often it is used, and iterates by width, then height, so the
// pictures' order does not depend on the layouts' order.
std::set<std::pair<int, int>>& ButtonSizes()
{
    static std::set<std::pair<int, int>> sizes;
    return sizes;
}
std::string Sized(int w, int h)
{
    // 60 by 22 gives md_b60x22. MerryDlgPictures builds the name again from the recorded pair, so
    // both places must change together.
    ButtonSizes().insert({w, h});
    return "md_b" + std::to_string(w) + "x" + std::to_string(h);
}

void Button(LayoutWriter& w, const std::string& name, int x, int y, int width, int height, const std::string& text)
{
    // The string from Sized is a temporary that lives to the end of this statement, so its c_str()
    // holds through the Leaf call.
    w.Leaf("Button", Btn(With(Text(Box(name, x, y, width, height), text), {{"color", "ff202020"}}), Sized(width, height).c_str()));
}
void Label(LayoutWriter& w, const std::string& name, int x, int y, int width, int height, const std::string& text = "")
{
    w.Leaf("Label", With(Text(Box(name, x, y, width, height), text), {{"color", "ffffffff"}}));
}
void Edit(LayoutWriter& w, const std::string& name, int x, int y, int width, int height, int limit)
{
    w.Leaf("EditBox", With(Bg(Box(name, x, y, width, height), "md_edit"), {{"limittext", std::to_string(limit)}, {"color", "ff202020"}}));
}
void Effect(LayoutWriter& w, const std::string& name)
{
    // The rate is 1 at both ends, so nothing fades: the effect just runs its period once.
    w.Leaf("AlphaBlend", {{"name", name}, {"start_alpha_rate", "1"}, {"end_alpha_rate", "1"}, {"elapse", "50"}, {"period", "300"},
                          {"repeat_times", "1"}});
}

// A ring list: each of the two lists has its own width (and with it its own picture).
void RingList(LayoutWriter& w, const char* name, int x, int y, int width)
{
    w.Leaf("ComboButton", Btn(With(Box(name, x, y, width, 18), {{"combonum", "15"}, {"color", "ff202020"}}), Sized(width, 18).c_str()));
}

std::string Screen()
{
    LayoutWriter w("Screen", {{"name", "MerryDlg"}});
    w.Open("Window", Box("MerryRoot", 0, 0, 800, 600));
    // The chooser lies over the dialog (earlier children are drawn later).
    w.Open("Window", Bg(Box("WinFriend", kX + 320, kY + 250, 160, 150), "md_list"));
    w.Open("ReportList", With(Box("Friend_List", 4, 4, 152, 140), {{"height", "20"}}));
    w.Open("Columns", {{"count", "1"}}).Leaf("Column", {{"width", "150"}, {"color", "ff7b0b42"}}).Close();
    w.Close();
    w.Close();
    w.Open("Window", Bg(Box("MerryMain", kX, kY, 600, 520), "md_panel"));
    Label(w, "LB_Merry", 20, 10, 200, 24, "情侣殿堂");
    Button(w, "close", 560, 8, 30, 24, "X");
    const char* screens[] = {"主页", "情侣说明", "戒指说明", "魅力说明", "申请情侣", "解除情侣", "更换戒指"};
    for (int i = 0; i < 7; ++i) {
        // The seven pages share one place in the panel, and nothing here picks the one that shows.
        w.Open("Window", Box(N("merry%d", i), 20, 40, 560, 330));
        Label(w, N("merrytitle%d", i), 10, 4, 300, 22, screens[i]);
        if (i == 4) {
            // The ring list drops under 选择 (drawn over the page: first of it).
            RingList(w, "Ring_List", 310, 222, 150);
            Label(w, "LB_Partner", 10, 40, 80, 22, "对方昵称");
            Label(w, "LB_Vow", 10, 80, 80, 22, "爱的誓言");
            Label(w, "LB_Ring", 10, 200, 80, 22, "选择对戒");
            Label(w, "RingName", 100, 200, 200, 22);
            Button(w, "Ring", 310, 200, 60, 22, "选择");
            Button(w, "friend", 310, 40, 60, 22, "好友");
            // Only the application reads the two boxes.
            Edit(w, "EditMailAddress", 100, 40, 200, 22, 16);
            Edit(w, "EditMailText", 100, 80, 420, 100, 100);
        } else if (i == 5) {
            Label(w, "LB_Lover", 10, 40, 80, 22, "我的情侣");
            Label(w, "CoupleNick", 100, 40, 200, 22);
        } else if (i == 6) {
            // 102 is the top of Ring1, 80, plus its height, 22, so the list opens right under that
            // button.
            RingList(w, "Ring_List1", 310, 102, 140);
            Label(w, "LB_RingNow", 10, 40, 80, 22, "当前戒指");
            Label(w, "RingNameNow", 100, 40, 200, 22);
            Label(w, "LB_RingNew", 10, 80, 80, 22, "新的戒指");
            Label(w, "RingNameChange", 100, 80, 200, 22);
            Button(w, "Ring1", 310, 80, 60, 22, "选择");
        } else if (i == 0) {
            // The captions repeat the titles of pages 1 to 6, so button b carries the title of
            // page b + 1. With three to a row, b = 4 lands at x 200, y 120.
            const char* buttons[] = {"情侣说明", "戒指说明", "魅力说明", "申请情侣", "解除情侣", "更换戒指"};
            for (int b = 0; b < 6; ++b)
                Button(w, N("button%d", b), 20 + (b % 3) * 180, 60 + (b / 3) * 60, 160, 40, buttons[b]);
        } else {
            Label(w, N("merrytext%d", i), 10, 40, 540, 22, "在这里了解情侣殿堂的规则。");
        }
        w.Close();
    }
    // The main screen shows 离开 (quit1); the others 返回, 发送 and 离开 (quit).
    Button(w, "back", 60, 380, 100, 30, "返回");
    Button(w, "send", 180, 380, 100, 30, "发送");
    Button(w, "quit", 300, 380, 100, 30, "离开");
    Button(w, "quit1", 420, 380, 100, 30, "离开");
    // The fox keeps to the corner the screens leave free.
    w.Leaf("AvtShow", Box("AvatarFox", 460, 240, 120, 130));
    // The hall bar along the bottom.
    const char* bar[][2] = {{"weddingfamily", "消息"}, {"weddinghouse", "娱乐"}, {"weddingrank", "赛事"},
                            {"weddingwedding", "咨询"}, {"weddingexit", "返回"}};
    // At a step of 52 the buttons run from 330 to 588: inside the panel's 600 and clear of the
    // banner, which ends at 320.
    for (int i = 0; i < 5; ++i)
        Button(w, bar[i][0], 330 + i * 52, 470, 50, 28, bar[i][1]);
    w.Leaf("Label", With(Text(Box("MusicName", kBannerX, kBannerY, kBannerW, kBannerH), ""), {{"color", "ff335400"}}));
    w.Open("Window", Box("MerryEffects", 0, 518, 2, 2));
    w.Open("Effects");
    for (const char* effect : {"tranweddingwin0", "tranweddingwin1", "tranwin52", "AlphaTran"})
        Effect(w, effect);
    // These close Effects, MerryEffects, MerryMain and MerryRoot, in that order.
    w.Close();
    w.Close();
    w.Close();
    w.Close();
    return w.Str();
}

std::string PopMenu()
{
    LayoutWriter w("Screen", {{"name", "PopMenu"}});
    // The left edge, 430, is that of the bar's weddingfamily button (100 + 330).
    w.Open("PopMenu", Bg(Box("Apply_Pop_Menu", kX + 330, kY + 370, 100, 104), "md_menu"));
    const char* apply[] = {"舞团大厅", "商城", "我的小屋", "其他"};
    for (int i = 0; i < 4; ++i)
        w.Leaf("Button", Btn(Text(Box(N("Apply_Pop%d", i), 2, 2 + i * 25, 96, 24), apply[i]), Sized(96, 24).c_str()));
    w.Close();
    // 586 is the left edge of weddingwedding. The top is 25 higher than the other menu's to hold a
    // fifth item, so both menus end at y 514.
    w.Open("PopMenu", Bg(Box("Formal_Pop_Menu", kX + 486, kY + 345, 100, 129), "md_menu"));
    const char* formal[] = {"消息盒子", "奖励兑换", "物品大厅", "赛事查询", "其他"};
    for (int i = 0; i < 5; ++i)
        w.Leaf("Button", Btn(Text(Box(N("Formal_Pop%d", i), 2, 2 + i * 25, 96, 24), formal[i]), Sized(96, 24).c_str()));
    w.Close();
    return w.Str();
}

} // namespace merrystarter

std::vector<std::pair<std::string, std::string>> MerryDlgLayouts()
{
    return {{"MerryDlg\\MerryDlg.xml", merrystarter::Screen()}, {"MerryDlg\\PopMenu.xml", merrystarter::PopMenu()}};
}

SMerryBox MerryBannerBox()
{
    using namespace merrystarter;
    // MusicName is placed from the panel's corner; adding kX and kY gives its place on the screen,
    // x 120 and y 510.
    return {kX + kBannerX, kY + kBannerY, kBannerW, kBannerH};
}

const std::vector<SFrontDoorPicture>& MerryDlgPictures()
{
    static const std::vector<SFrontDoorPicture> pictures = [] {
        std::vector<SFrontDoorPicture> out = {
            {"MerryDlg\\", "md_panel", 600, 520, kMerryPanelColour, kMerryPanelColour},
            {"MerryDlg\\", "md_list", 160, 150, 0xFFF0E0E8u, 0xFFD8C0D0u},
            {"MerryDlg\\", "md_edit", 200, 22, 0xFFF4F6FAu, 0xFFDCE2ECu},
            {"MerryDlg\\", "md_menu", 100, 129, 0xFF402838u, 0xFF301828u},
        };
        // Called only to fill ButtonSizes. If no layout had been written before, the loop below
        // would find the set empty and add no button faces.
        MerryDlgLayouts();
        // The list takes c_str() pointers, so the strings must outlive this lambda and stay put. A
        // deque's push_back leaves earlier elements in place, where a growing vector could move
        // them.
        static std::deque<std::string> names;
        for (const auto& [w, h] : merrystarter::ButtonSizes()) {
            names.push_back("md_b" + std::to_string(w) + "x" + std::to_string(h));
            out.push_back({"MerryDlg\\", names.back().c_str(), uint32_t(w), uint32_t(h), 0xFFF0A0C0u, 0xFFC07090u});
        }
        return out;
    }();
    return pictures;
}

// The archive stays the caller's: two members with the same stem are added, and nothing here
// finishes or writes it.
void AddMerryDlgFox(ArchiveWriter& archive)
{
    std::vector<fixture::HrcFrame> frames = fixture::ThreeBoneFrames();
    archive.Add("Avatar\\dance0001_fox.hrc", fixture::WriteHrc(frames));
    archive.Add("Avatar\\dance0001_fox.msh", fixture::WriteMsh({fixture::BoxPart({0, 20, 0}, 20, "")}));
}

} // namespace testsupport
