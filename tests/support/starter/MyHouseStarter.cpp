#include "support/starter/MyHouseStarter.h"

#include <cstdio>
#include <vector>

#include "support/files/ArchiveWriter.h"
#include "support/files/LayoutAttrs.h"
#include "support/files/LayoutWriter.h"
#include "support/files/StageSceneWriter.h"
#include "support/starter/ScreenEffects.h"
#include "system/stage/StageScene.h"

namespace testsupport {

namespace myhousestarter {

using layout::Bg;
using layout::Box;
using layout::Btn;
using layout::Text;
using layout::With;

constexpr const char* kFolder = "My3dHouse\\";

// One control of the screen: its kind, name, place and caption.
struct SControl {
    const char* kind; // Button, Label, ProgressBar
    const char* name;
    int x, y, w, h;
    const char* text;
};

// The menu bar along the top right (its tips are the house's own), the house menu on the left
// (folded at the start: only 打开 shows), the place labels.
constexpr SControl kBar[] = {
    {"Button", "housefamily", 380, 6, 80, 28, "消息"},  {"Button", "houseangel", 464, 6, 80, 28, "咨询"},
    {"Button", "houserank", 548, 6, 80, 28, "赛事"},    {"Button", "housewedding", 632, 6, 76, 28, "娱乐"},
    {"Button", "houseexit", 712, 6, 80, 28, "返回"},    {"Button", "uihide", 380, 40, 80, 24, "隐藏界面"},
    {"Button", "uidisplay", 464, 40, 80, 24, "显示界面"}, {"Button", "Visit", 548, 40, 80, 24, "参观"},
    {"Label", "servername", 10, 6, 120, 20, ""},       {"Label", "channelnum", 130, 6, 120, 20, ""},
    {"Label", "housename", 10, 28, 240, 20, ""},        {"Label", "MusicName", 300, 570, 200, 20, ""},
};
constexpr SControl kMenu[] = {
    {"Button", "OnOpen", 10, 520, 80, 28, "打开"},      {"Button", "OnClose", 10, 448, 80, 28, "收起"},
    {"Button", "mail", 10, 160, 80, 28, "邮件"},        {"Button", "yigui", 10, 192, 80, 28, "衣柜"},
    {"Button", "daoju", 10, 224, 80, 28, "道具"},       {"Button", "changpianji", 10, 256, 80, 28, "唱片机"},
    {"Button", "dianshi", 10, 288, 80, 28, "电视"},     {"Button", "chongwu", 10, 320, 80, 28, "宠物"},
    {"Button", "wing", 10, 352, 80, 28, "翅膀"},        {"Button", "Bangle", 10, 384, 80, 28, "手镯"},
    {"Button", "plant", 10, 416, 80, 28, "花园"},
};

std::string N(const char* format, int n)
{
    char text[64];
    std::snprintf(text, sizeof text, format, n);
    return text;
}

struct SWriter {
    LayoutWriter w{"Screen", {{"name", "MyHouseEx"}}};
    std::vector<std::string> names;

    void Put(const char* kind, const std::string& name, int x, int y, int width, int height, const std::string& text)
    {
        names.push_back(name);
        const std::string k = kind;
        if (k == "Button")
            w.Leaf("Button", Btn(Text(Box(name, x, y, width, height), text), "mh_button"));
        else if (k == "SmallButton") // the garden window's buttons, a grey look when disabled
            w.Leaf("Button", With(Text(Box(name, x, y, width, height), text),
                                  {{"bgnormal", N("mh_small%d", width)}, {"bggray", N("mh_small%d_gray", width)}}));
        else if (k == "ProgressBar")
            w.Leaf("ProgressBar", With(Box(name, x, y, width, height),
                                       {{"forename", "mh_bar"}, {"backname", "mh_bar_back"}, {"maxrange", "100"}}));
        else
            w.Leaf("Label", With(Text(Box(name, x, y, width, height), text), {{"color", "ffffffff"}}));
    }
    void Put(const SControl& c) { Put(c.kind, c.name, c.x, c.y, c.w, c.h, c.text); }
    void Open(const std::string& name, int x, int y, int width, int height, const char* picture)
    {
        names.push_back(name);
        w.Open("Window", picture ? Bg(Box(name, x, y, width, height), picture) : Box(name, x, y, width, height));
    }
};

std::string MakeScreen(std::vector<std::string>* names)
{
    SWriter s;
    s.Open("MyHouseWin", 0, 0, 800, 600, nullptr);
    // The scene area under everything: the walk keys and the picks.
    s.Put("Label", "shortcut", 0, 0, 800, 600, "");
    for (const SControl& c : kBar)
        s.Put(c);
    for (const SControl& c : kMenu)
        s.Put(c);
    // The help window, shown as the house opens, right of the garden window's place.
    s.Open("Win_help", 590, 80, 200, 140, "mh_panel");
    s.Put("Label", "helpText", 20, 20, 160, 60, "欢迎来到我的小屋");
    s.Put("Button", "helpOk", 12, 100, 80, 28, "确定");
    s.Put("Button", "helpColse", 108, 100, 80, 28, "关闭");
    s.w.Close();
    // The garden's button panel stays hidden in the house, so its tabs and close stand at the
    // foot of the garden window, which 日志 shows.
    s.Open("pop_GrowBtnPanel", 100, 400, 100, 100, "mh_panel");
    s.w.Close();
    s.Open("Win_GrowSys", 220, 120, 360, 330, "mh_grow");
    s.Put("SmallButton", "Btn_GrowLog", 10, 298, 80, 24, "花园日志");
    s.Put("SmallButton", "Btn_GrowFriend", 96, 298, 80, 24, "花园好友");
    s.Put("SmallButton", "Btn_GrowClose", 270, 298, 80, 24, "关闭");
    s.Open("Win_GrowSysLogPanel", 10, 10, 340, 280, nullptr);
    for (int i = 1; i <= 7; ++i) {
        s.Put("Label", N("Lab_GrowSysLogPicture_%d", i), 0, 36 * (i - 1), 30, 30, "");
        s.Put("Label", N("Lab_GrowSysLog_%d", i), 36, 36 * (i - 1), 300, 30, "");
    }
    s.Put("SmallButton", "Btn_GrowSysLogUp", 260, 254, 36, 24, "上");
    s.Put("SmallButton", "Btn_GrowSysLogDown", 300, 254, 36, 24, "下");
    s.w.Close();
    s.Open("Win_GrowSysFriendPanel", 10, 10, 340, 280, nullptr);
    for (int i = 1; i <= 5; ++i) {
        const int y = 44 * (i - 1);
        s.Put("Label", N("Lab_GrowSysFriendName_%d", i), 0, y, 100, 24, "");
        s.Put("ProgressBar", N("Pro_GrowSysFriend_%d", i), 104, y, 100, 16, "");
        s.Put("SmallButton", N("Btn_GrowSysFriendIrrigate_%d", i), 210, y, 60, 24, "浇水");
        s.Put("SmallButton", N("Btn_GrowSysFriendGain_%d", i), 274, y, 60, 24, "采摘");
    }
    // The three spare growth bars (Pro_Growing_bak0..2) take no part in the house: the starter
    // leaves them out rather than show three full bars under the rows.
    s.Put("SmallButton", "Btn_GrowSysFriendUp", 260, 254, 36, 24, "上");
    s.Put("SmallButton", "Btn_GrowSysFriendDown", 300, 254, 36, 24, "下");
    s.w.Close();
    s.w.Close();
    // The interface's slides, the music name's two effects.
    for (const std::string& window : WriteScreenEffects(s.w, Box("EffectWin", 0, 598, 2, 2),
                                                        {"tranwin11", "tranwin21", "tranwin12", "tranwin22", "tranwin52", "AlphaTran"}))
        s.names.push_back(window);
    s.w.Close();
    if (names)
        *names = s.names;
    return s.w.Str();
}

// The plant menu the 花园 button pops up: the garden log and planting in the own pot.
std::string PlantMenu()
{
    LayoutWriter w("Screen", {{"name", "PlantPopMenu"}});
    w.Open("PopMenu", Bg(Box("Plant_Pop_Menu", 92, 390, 100, 54), "mh_pop"));
    w.Leaf("Button", Btn(Text(Box("plantLog", 2, 2, 96, 24), "花园日志"), "mh_button"));
    w.Leaf("Button", Btn(Text(Box("plantPlant", 2, 28, 96, 24), "种植"), "mh_button"));
    w.Close();
    return w.Str();
}

} // namespace myhousestarter

std::string MyHousePlantMenuLayout()
{
    return myhousestarter::PlantMenu();
}

const std::vector<std::string>& MyHouseControls()
{
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        myhousestarter::MakeScreen(&out);
        return out;
    }();
    return names;
}

std::string MyHouseLayout()
{
    return myhousestarter::MakeScreen(nullptr);
}

const std::vector<std::string>& MyHouseFolders()
{
    static const std::vector<std::string> folders = {"My3dHouse\\", "MyHousePlant\\", "myhousedlg\\"};
    return folders;
}

const std::vector<SFrontDoorPicture>& MyHousePictures()
{
    static const std::vector<SFrontDoorPicture> pictures = {
        {myhousestarter::kFolder, "mh_button", 80, 28, 0xFFD08858u, 0xFFA05830u},
        {myhousestarter::kFolder, "mh_panel", 300, 140, 0xE0403028u, 0xE0302018u},
        {myhousestarter::kFolder, "mh_bar", 100, 16, 0xFF60C060u, 0xFF309030u},
        {myhousestarter::kFolder, "mh_bar_back", 100, 16, 0xFF203020u, 0xFF102010u},
        {myhousestarter::kFolder, "empty.an", 16, 16, 0x00000000u, 0x00000000u},
        // The garden window, the plant menu and the garden window's buttons at their own sizes
        // (a picture is drawn at its size), each button with a grey disabled look.
        {myhousestarter::kFolder, "mh_grow", 360, 330, 0xE0403028u, 0xE0302018u},
        {myhousestarter::kFolder, "mh_pop", 100, 54, 0xE0403028u, 0xE0302018u},
        {myhousestarter::kFolder, "mh_small80", 80, 24, 0xFFD08858u, 0xFFA05830u},
        {myhousestarter::kFolder, "mh_small80_gray", 80, 24, 0xFF808080u, 0xFF606060u},
        {myhousestarter::kFolder, "mh_small60", 60, 24, 0xFFD08858u, 0xFFA05830u},
        {myhousestarter::kFolder, "mh_small60_gray", 60, 24, 0xFF808080u, 0xFF606060u},
        {myhousestarter::kFolder, "mh_small36", 36, 24, 0xFFD08858u, 0xFFA05830u},
        {myhousestarter::kFolder, "mh_small36_gray", 36, 24, 0xFF808080u, 0xFF606060u},
        // The garden log's pictures: a watered tree (green) and a raided one (red).
        {myhousestarter::kFolder, "GrowSysLogHappy.an", 30, 30, 0xFF40D040u, 0xFF209020u},
        {myhousestarter::kFolder, "GrowSysLogUnHappy.an", 30, 30, 0xFFE04040u, 0xFFA02020u},
    };
    return pictures;
}

void AddMyHouseStarterFiles(ArchiveWriter& archive)
{
    fixture::StageSceneWriter scene(archive);
    // The house's walk mask before its scene, whose stand-in the writer then leaves alone: every
    // cell of the 1535 x 1200 walkable, so that the own avatar walks by the arrow keys.
    constexpr uint32_t kCells = 1535u * 1200u;
    constexpr uint32_t kWords = (kCells + 31) / 32;
    scene.AddMask(CStageScene::GetPackageName(50), "mask.msk",
                  fixture::MaskBytes(kCells, kWords, 0, std::vector<uint32_t>(kWords, 0xFFFFFFFFu)));
    scene.AddScene(50);
}

} // namespace testsupport
