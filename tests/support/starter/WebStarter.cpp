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
    {"enter", "进入频道", {420, 552, 100, 24}},   {"back", "返回", {660, 552, 100, 24}},
    {"GetReward", "领取礼包", {40, 552, 100, 24}}, {"rankfamily", "家族", {160, 552, 80, 24}},
    {"rankhouse", "小屋", {250, 552, 80, 24}},     {"rankrank", "排行", {340, 552, 80, 24}},
    {"rankwedding", "婚礼", {430, 552, 80, 24}},   {"rankexit", "退出", {660, 552, 100, 24}},
};

void Button(LayoutWriter& w, const SNamedBox& b)
{
    w.Leaf("Button", Btn(With(Text(Box(b.name, b.box.x, b.box.y, b.box.w, b.box.h), b.text), {{"color", "ffffffff"}}),
                         b.box.w == 80 ? "sw_button80" : "sw_button"));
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

} // namespace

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
    Frame(w, "RankWeb", "RankWebPos", "排行榜");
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
    };
    return pictures;
}

} // namespace testsupport
