#include "support/starter/CohabitHouseStarter.h"

#include "support/files/LayoutAttrs.h"
#include "support/files/LayoutWriter.h"
#include "support/starter/ScreenEffects.h"

namespace testsupport {

namespace cohabitstarter {

using layout::Bg;
using layout::Box;
using layout::Btn;
using layout::Text;
using layout::With;

constexpr const char* kFolder = "My3dHouse\\";

struct SControl {
    const char* kind; // Button, Label, AvtShow
    const char* name;
    int x, y, w, h;
    const char* text;
};

// The bar along the top right, the house menu on the left, the labels at the top left, the photo
// shows on the right.
constexpr SControl kControls[] = {
    {"Button", "housefamily", 380, 6, 80, 28, "消息"},
    {"Button", "houseangel", 464, 6, 80, 28, "咨询"},
    {"Button", "houserank", 548, 6, 80, 28, "赛事"},
    {"Button", "housewedding", 632, 6, 76, 28, "娱乐"},
    {"Button", "houseexit", kCohabitHouseExitX, kCohabitHouseExitY, 80, 28, "返回"},
    {"Button", "uihide", kCohabitHouseHideX, kCohabitHouseToggleY, 80, 24, "隐藏界面"},
    {"Button", "uidisplay", kCohabitHouseShowX, kCohabitHouseToggleY, 80, 24, "显示界面"},
    {"Button", "Visit", 548, 40, 80, 24, "小屋信息"},
    {"Button", "xiaowu", 632, 40, 76, 24, "装修"},
    {"Button", "Btn_photo", 712, 40, 80, 24, "拍照"},
    {"Button", "mail", 10, 160, 80, 28, "邮件"},
    // Stands where 邮件 was while unread mail waits.
    {"Button", "NotesButtonFlash", 10, 160, 80, 28, "新邮件"},
    {"Button", "yigui", 10, 192, 80, 28, "衣柜"},
    {"Button", "daoju", 10, 224, 80, 28, "道具"},
    {"Button", "changpianji", 10, 256, 80, 28, "唱片机"},
    {"Button", "dianshi", 10, 288, 80, 28, "电视"},
    {"Button", "chongwu", 10, 320, 80, 28, "宠物"},
    {"Label", "servername", 10, 6, 120, 20, ""},
    {"Label", "channelnum", 130, 6, 120, 20, ""},
    {"Label", "housename", kCohabitHouseNameX, kCohabitHouseNameY, 240, 20, ""},
    {"Label", "LabMoonCity", 10, 50, 120, 20, "月光城"},
    {"Label", "LabAngelCounty", 10, 50, 120, 20, "天使郡"},
    {"Label", "LabStarLight", 10, 50, 120, 20, "星光镇"},
    {"Label", "LabRainBow", 10, 50, 120, 20, "彩虹湾"},
    {"Label", "MusicName", 300, 570, 200, 20, ""},
    {"AvtShow", "Avt_Host", 620, 440, 80, 110, ""},
    {"AvtShow", "Avt_Partner", 704, 440, 80, 110, ""},
};

struct SWriter {
    LayoutWriter w{"Screen", {{"name", "MyCohabitHouseEx"}}};
    std::vector<std::string> names;

    void Put(const SControl& c)
    {
        names.push_back(c.name);
        const std::string kind = c.kind;
        if (kind == "Button")
            w.Leaf("Button", Btn(Text(Box(c.name, c.x, c.y, c.w, c.h), c.text), "mh_button"));
        else if (kind == "AvtShow")
            w.Leaf("AvtShow", Box(c.name, c.x, c.y, c.w, c.h));
        else
            w.Leaf("Label", With(Text(Box(c.name, c.x, c.y, c.w, c.h), c.text), {{"color", "ffffffff"}}));
    }
    void Open(const std::string& name, int x, int y, int width, int height, const char* picture)
    {
        names.push_back(name);
        w.Open("Window", picture ? Bg(Box(name, x, y, width, height), picture) : Box(name, x, y, width, height));
    }
};

std::string MakeScreen(std::vector<std::string>* names)
{
    SWriter s;
    s.Open("CohabitHouseWin", 0, 0, 800, 600, nullptr);
    // The scene area under everything: the walk keys and the scene's clicks.
    s.Put({"Label", "shortcut", 0, 0, 800, 600, ""});
    // The four district labels share one place, one showing at a time; 新邮件 stands where 邮件
    // was while unread mail waits: each gets a window of its own in that place.
    for (const SControl& c : kControls) {
        const std::string name = c.name;
        if (name == "mail" || name == "NotesButtonFlash" || name.rfind("Lab", 0) == 0) {
            s.w.Open("Window", Box(name + "Place", c.x, c.y, c.w, c.h));
            s.Put({c.kind, c.name, 0, 0, c.w, c.h, c.text});
            s.w.Close();
        } else {
            s.Put(c);
        }
    }
    // The chat at the bottom left: the lines, the input, its buttons.
    s.Open("win3", 10, 440, 420, 150, "mh_panel");
    s.names.push_back("AllChatList");
    s.w.Open("TextList", Box("AllChatList", 6, 4, 300, 110));
    s.w.Open("ScrollBar", {{"need2bt", "false"}}).Close();
    s.w.Open("Columns", {{"count", "1"}}).Leaf("Column", {{"width", "290"}}).Close();
    s.w.Close();
    s.names.push_back("ChatEdit");
    s.w.Leaf("EditBox", With(Box("ChatEdit", kCohabitHouseChatX - 10, kCohabitHouseChatY - 440, 300, 22),
                             {{"limittext", "60"}, {"color", "ffffffff"}}));
    // The buttons in a column right of the lines, each the size of its picture.
    s.Put({"Button", "LoudSpeaker", 316, 58, 80, 28, "喇叭"});
    s.Put({"Button", "expression1", 316, 88, 80, 28, "表情"});
    s.Put({"Button", "ChatSendButton", 316, 118, 80, 28, "发送"});
    s.w.Close();
    // The help window of the first visit.
    s.Open("Win_help", 250, 200, 300, 140, "mh_panel");
    s.Put({"Label", "helpText", 20, 20, 260, 60, "欢迎来到爱的小屋"});
    s.Put({"Button", "helpOk", kCohabitHouseHelpOkX - 250, kCohabitHouseHelpY - 200, 80, 28, "确定"});
    s.Put({"Button", "helpColse", kCohabitHouseHelpCloseX - 250, kCohabitHouseHelpY - 200, 80, 28, "关闭"});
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

} // namespace cohabitstarter

const std::vector<std::string>& CohabitHouseControls()
{
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        cohabitstarter::MakeScreen(&out);
        return out;
    }();
    return names;
}

std::string CohabitHouseLayout()
{
    return cohabitstarter::MakeScreen(nullptr);
}

const std::vector<std::string>& CohabitHouseFolders()
{
    static const std::vector<std::string> folders = {"CohabitHouseSetDlg\\"};
    return folders;
}

const std::vector<SFrontDoorPicture>& CohabitHousePictures()
{
    // The task marker: the task to take (gold), the task under way (blue), the task done (green).
    static const std::vector<SFrontDoorPicture> pictures = {
        {cohabitstarter::kFolder, "task.an", 16, 16, 0xFFF0C020u, 0xFFC09010u},
        {cohabitstarter::kFolder, "tasking.an", 16, 16, 0xFF4080F0u, 0xFF2050C0u},
        {cohabitstarter::kFolder, "tasked.an", 16, 16, 0xFF40D040u, 0xFF209020u},
    };
    return pictures;
}

} // namespace testsupport
