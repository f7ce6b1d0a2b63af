#include "support/starter/WebStarter.h"

#include <cstring>

#include "support/files/LayoutAttrs.h"
#include "support/files/LayoutWriter.h"
#include "support/starter/ScreenEffects.h"

namespace testsupport {

using layout::Bg;
using layout::Box;
using layout::Btn;
using layout::Text;
using layout::With;

namespace {

struct SNamedBox {
    const char* name;
    const char* text;
    SWebBox box;
};

// The buttons of the screen, in the rows a player reads them.
const SNamedBox kButtons[] = {
    {"close", "关闭", {660, 552, 100, 24}},       {"next", "下一步", {540, 552, 100, 24}},
    {"enter", "进入频道", {420, 552, 100, 24}},   {"back", "离开", {550, 552, 100, 24}},
    {"GetReward", "领取礼包", {40, 552, 100, 24}}, {"rankfamily", "家族中心", {160, 552, 80, 24}},
    {"rankhouse", "娱乐场所", {250, 552, 80, 24}}, {"rankrank", "赛事查询", {340, 552, 80, 24}},
    {"rankwedding", "信息咨询", {430, 552, 80, 24}}, {"rankexit", "返回大厅", {660, 552, 100, 24}},
    {"FirstPage", "首页", {190, 470, 60, 22}},     {"LeftPage", "上一组", {255, 470, 60, 22}},
    {"RightPage", "下一组", {505, 470, 60, 22}},   {"LastPage", "末页", {570, 470, 60, 22}},
};

// A button of the table; (dx, dy): its parent's place on the screen.
void Button(LayoutWriter& w, const SNamedBox& b, int dx = 0, int dy = 0)
{
    const char* face = b.box.w == 80 ? "sw_button80" : b.box.w == 60 ? "sw_button60" : "sw_button";
    w.Leaf("Button", Btn(With(Text(Box(b.name, b.box.x - dx, b.box.y - dy, b.box.w, b.box.h), b.text), {{"color", "ffffffff"}}),
                         face));
}

const SNamedBox* Find(const char* name)
{
    for (const SNamedBox& b : kButtons)
        if (std::strcmp(b.name, name) == 0)
            return &b;
    return nullptr;
}

// A frame with its place, the caption over the place saying where the page went.
void Frame(LayoutWriter& w, const char* frame, const char* place, const char* title)
{
    w.Open("Window", Bg(Box(frame, 40, 30, 720, 510), "sw_frame"));
    w.Leaf("Label", With(Text(Box(std::string(frame) + "Title", 20, 10, 400, 20), title), {{"color", "ffffffff"}}));
    w.Open("Window", Bg(Box(place, 20, 40, 680, 450), "sw_place"));
    w.Leaf("Label", With(Text(Box(std::string(place) + "Text", 40, 200, 600, 20), "页面已在您的浏览器中打开"),
                         {{"color", "ff203850"}}));
    w.Close();
    w.Close();
}

// One ranking list: its tab caption, its column heads and widths.
struct SRankColumns {
    const char* caption;
    std::vector<std::pair<const char*, int>> columns;
};

const SRankColumns kRankTabs[] = {
    {"综合", {{"", 24}, {"名次", 40}, {"升降", 44}, {"玩家", 100}, {"等级", 64}, {"天使", 64}, {"胜场", 64},
              {"魅力", 64}, {"在线", 64}, {"名望", 64}, {"崇拜", 64}}},
    {"等级", {{"", 24}, {"名次", 40}, {"玩家", 160}, {"", 20}, {"等级", 110}, {"", 20}, {"升级进度", 120}}},
    {"天使", {{"", 24}, {"名次", 40}, {"玩家", 160}, {"天使等级", 120}, {"天使点数", 120}}},
    {"胜场", {{"", 24}, {"名次", 40}, {"玩家", 160}, {"胜场", 120}, {"总场次", 120}}},
    {"魅力", {{"", 24}, {"名次", 40}, {"玩家", 160}, {"魅力等级", 120}, {"魅力值", 120}}},
    {"在线", {{"", 24}, {"名次", 40}, {"玩家", 160}, {"在线时间", 120}}},
    {"名望", {{"", 24}, {"名次", 40}, {"玩家", 160}, {"名望等级", 120}, {"名望值", 120}}},
    {"崇拜", {{"", 24}, {"名次", 40}, {"玩家", 160}, {"崇拜数", 120}}},
    {"亲密", {{"", 24}, {"名次", 40}, {"玩家", 140}, {"伴侣", 140}, {"亲密等级", 90}, {"亲密度", 90}, {"", 10}}},
};
const char* const kRankStems[] = {"Integrate", "Level", "Angel", "Win", "Charm", "Online", "Famous", "Admire", "Intimate"};

// The column heads over a list and the list itself (ten rows), the own row under it.
void RankList(LayoutWriter& w, const SRankColumns& c, const std::string& stem, int x, int y)
{
    int cx = x;
    for (const auto& [head, width] : c.columns) {
        if (*head)
            w.Leaf("Label", With(Text(Box(stem + "Head" + std::to_string(cx), cx, y, width, 20), head), {{"color", "ffffe080"}}));
        cx += width;
    }
    for (const std::string& name : {stem + "RankList", "My" + stem + "RankList"}) {
        const bool own = name[0] == 'M' && name[1] == 'y';
        const int top = own ? y + 24 + 10 * kRankRowHeight + 6 : y + 24;
        // The own row's list is a little higher than its row: the rows stand inside the edges.
        w.Open("ReportList", With(Bg(Box(name, x, top, 680, own ? kRankRowHeight + 6 : 10 * kRankRowHeight), own ? "sw_own" : "sw_list"),
                                  {{"height", std::to_string(kRankRowHeight)}}));
        w.Open("Columns", {{"count", std::to_string(c.columns.size())}});
        for (const auto& column : c.columns)
            w.Leaf("Column", {{"width", std::to_string(column.second)}, {"color", "ffffffff"}});
        w.Close();
        w.Close();
    }
}

// The ranking screen: the tabs, the windows of the nine lists (the angel window holds the lists
// that are shown with it), the page labels and their buttons.
void RankScreen(LayoutWriter& w)
{
    // Everything stands in the frame (a sibling over it would be drawn under it); screen places
    // less the frame's.
    constexpr int kFrameX = 40, kFrameY = 30;
    w.Open("Window", Bg(Box("RankWeb", kFrameX, kFrameY, 720, 470), "sw_frame"));
    w.Leaf("Label", With(Text(Box("RankWebTitle", 20, 10, 200, 20), "排行榜"), {{"color", "ffffffff"}}));
    w.Leaf("Label", With(Text(Box("FlashStar", 600, 10, 100, 20), "★ 榜首风采"), {{"color", "ffffd040"}}));
    w.Leaf("Window", Box("RankWebPos", 0, 0, 2, 2));
    for (int k = 0; k < 9; ++k)
        w.Leaf("CheckBox", Btn(With(Text(Box(std::string(kRankStems[k]) + "Check", 50 + k * 78 - kFrameX, 64 - kFrameY, 74, 24),
                                         kRankTabs[k].caption),
                                    {{"color", "ffffffff"}}),
                               "sw_tab"));
    // Each list's window covers the one under it (the angel window holds the others), so only
    // the shown list's column heads are seen.
    constexpr int kWinX = 45, kWinY = 96;
    const int x = kRankListX - kWinX, y = kRankListTop - 24 - kWinY;
    auto window = [&](const char* name) {
        w.Open("Window", Bg(Box(name, kWinX - kFrameX, kWinY - kFrameY, 710, 356), "sw_listwin"));
    };
    window("IntegrateRank");
    RankList(w, kRankTabs[0], "Integrate", x, y);
    w.Close();
    window("LevelRank");
    RankList(w, kRankTabs[1], "Level", x, y);
    w.Close();
    window("AngelRank");
    // The angel list in a window of the place the lists shown with it take, so that it reads as
    // one page of them.
    w.Open("Window", Box("AngelRankPage", 0, 0, 710, 356));
    RankList(w, kRankTabs[2], "Angel", x, y);
    w.Close();
    for (int k = 3; k < 9; ++k) {
        if (k == 7)
            continue;
        w.Open("Window", Bg(Box(std::string(kRankStems[k]) + "Rank", 0, 0, 710, 356), "sw_listwin"));
        RankList(w, kRankTabs[k], kRankStems[k], x, y);
        w.Close();
    }
    w.Close();
    window("AdmireRankWin");
    RankList(w, kRankTabs[7], "Admire", x, y);
    w.Close();
    for (const char* name : {"FirstPage", "LeftPage", "RightPage", "LastPage"})
        Button(w, *Find(name), kFrameX, kFrameY);
    for (int j = 0; j < 5; ++j)
        w.Leaf("CheckBox", Btn(With(Text(Box("RankNum" + std::to_string(j), 330 + j * 34 - kFrameX, 470 - kFrameY, 30, 22),
                                         std::to_string(j + 1)),
                                    {{"color", "fffffca5"}}),
                               "sw_page"));
    w.Close();
}

} // namespace

std::string StateWebPopMenuLayout()
{
    LayoutWriter w("Screen", {{"name", "RankPopMenu"}});
    // The captions the ranking screen gives the items when it opens the menu on a row.
    const char* const items[3] = {"玩家信息", "加为好友", "发送短信"};
    w.Open("PopMenu", Bg(Box("Rank_Pop_Menu", 300, 200, 100, 79), "sw_menu"));
    for (int i = 0; i < 3; ++i)
        w.Leaf("Button", Btn(With(Text(Box("Rank_Pop" + std::to_string(i), 2, 2 + i * 25, 96, 24), items[i]), {{"color", "ffffffff"}}),
                             "sw_menuitem"));
    w.Close();
    return w.Str();
}

SWebBox StateWebButton(const char* name)
{
    const SNamedBox* b = Find(name);
    return b ? b->box : SWebBox{0, 0, 0, 0};
}

std::string StateWebLayout()
{
    LayoutWriter w("Screen", {{"name", "StateWeb"}});
    w.Open("Window", Bg(Box("WebMain", 0, 0, 800, 600), "sw_back"));
    w.Open("Window", Box("NormalWin", 0, 0, 800, 600));
    Frame(w, "NormalWeb", "WebPos", "游戏网页");
    Frame(w, "MatchWeb", "MatchWebPos", "大赛排名");
    for (const char* name : {"close", "next", "enter"})
        Button(w, *Find(name));
    w.Close();
    w.Open("Window", Box("RankWin", 0, 0, 800, 600));
    RankScreen(w);
    w.Leaf("Label", With(Box("MusicName", 480, 8, 300, 20), {{"color", "ffffffff"}}));
    for (const char* name : {"back", "GetReward", "rankfamily", "rankhouse", "rankrank", "rankwedding", "rankexit"})
        Button(w, *Find(name));
    w.Close();
    WriteScreenEffects(w, Box("WebEffects", 0, 598, 2, 2), {"AlphaTran", "tranwin52"});
    w.Close();
    return w.Str();
}

const std::vector<SFrontDoorPicture>& StateWebPictures()
{
    static const std::vector<SFrontDoorPicture> pictures = {
        {"StateWeb\\", "sw_back", 800, 600, kStateWebBackColour, 0xFF102030u},
        {"StateWeb\\", "sw_frame", 720, 510, 0xFF30506Cu, 0xFF203850u},
        {"StateWeb\\", "sw_place", 680, 450, kStateWebPlaceColour, kStateWebPlaceColour},
        {"StateWeb\\", "sw_button", 100, 24, 0xFF70A0D0u, 0xFF406890u},
        {"StateWeb\\", "sw_button80", 80, 24, 0xFF70A0D0u, 0xFF406890u},
        {"StateWeb\\", "sw_button60", 60, 22, 0xFF70A0D0u, 0xFF406890u},
        {"StateWeb\\", "sw_tab", 74, 24, 0xFF8060A0u, 0xFF503070u},
        {"StateWeb\\", "sw_page", 30, 22, 0xFF604070u, 0xFF402050u},
        {"StateWeb\\", "sw_list", 680, 280, 0xFF28445Eu, 0xFF1C3448u},
        {"StateWeb\\", "sw_listwin", 710, 356, 0xFF30506Cu, 0xFF30506Cu},
        {"StateWeb\\", "sw_own", 680, 34, 0xFF5A4A20u, 0xFF3A3010u},
        {"StateWeb\\", "sw_menu", 100, 79, 0xFF405870u, 0xFF203040u},
        {"StateWeb\\", "sw_menuitem", 96, 24, 0xFF6090C0u, 0xFF406890u},
        {"StateWeb\\", "HeadGreen.an", 20, 20, 0xFF40B060u, 0xFF40B060u},
        {"StateWeb\\", "HeadRed.an", 20, 20, 0xFFE05070u, 0xFFE05070u},
        {"StateWeb\\", "Number1.an", 24, 24, 0xFFFFD700u, 0xFFFFD700u},
        {"StateWeb\\", "Number2.an", 22, 22, 0xFFC0C0C0u, 0xFFC0C0C0u},
        {"StateWeb\\", "Number3.an", 20, 20, 0xFFCD7F32u, 0xFFCD7F32u},
        {"StateWeb\\", "NoNumber.an", 26, 14, 0xFF808080u, 0xFF808080u},
        {"StateWeb\\", "empty.an", 2, 2, 0x00000000u, 0x00000000u},
        {"StateWeb\\", "key.an", 18, 18, 0xFFB0B0FFu, 0xFFB0B0FFu},
        {"StateWeb\\", "stone.an", 18, 18, 0xFF909090u, 0xFF909090u},
        {"StateWeb\\", "star.an", 18, 18, 0xFFFFF060u, 0xFFFFF060u},
        {"StateWeb\\", "moon.an", 18, 18, 0xFFE0E0A0u, 0xFFE0E0A0u},
        {"StateWeb\\", "sun.an", 18, 18, 0xFFFF8020u, 0xFFFF8020u},
    };
    return pictures;
}

} // namespace testsupport
