#include "support/starter/LobbyLayout.h"

#include <cctype>
#include <filesystem>
#include <map>

#include "support/files/ImageFixtures.h"
#include "support/files/LayoutAttrs.h"
#include "support/files/LayoutWriter.h"
#include "support/files/UIPicWriter.h"

namespace testsupport {

namespace {
using layout::Bg;
using layout::Box;
using layout::Text;
using layout::With;

LayoutAttrs Btn(const LayoutAttrs& attrs, const char* picture = "lobby_button")
{
    return layout::Btn(attrs, picture);
}

std::string N(const char* stem, int n)
{
    return stem + std::to_string(n);
}

constexpr int kRoomX = 10, kRoomY = 90, kSlotW = 240, kSlotH = 96;

void RoomSlot(LayoutWriter& w, int n)
{
    const SLobbyBox b = LobbyRoomSlotBox(n);
    const int x = b.x - kRoomX, y = b.y - kRoomY;
    const std::string s = std::to_string(n);
    // Earlier children are drawn over later ones: marks first, the slot's button last.
    w.Leaf("Label", Bg(Box("room_chk" + s, x, y, 8, kSlotH), "room_select"));
    w.Leaf("Label", Bg(Box("room_chk" + s + "_l", x + kSlotW - 8, y, 8, kSlotH), "room_select"));
    w.Leaf("Label", Bg(Box(N("room", n) + "_l", x + kSlotW - 8, y, 8, kSlotH), "room_unselect"));
    w.Open("Window", Bg(Box("notemptywin" + s, x, y, kSlotW, kSlotH), "room_slot"));
    w.Leaf("Label", Box("roomname" + s, 50, 6, 180, 18));
    w.Leaf("Label", Box("roommusic" + s, 50, 28, 120, 18));
    w.Leaf("Label", Bg(Box("roommusiclevel" + s, 176, 30, 40, 12), "lobby123.an"));
    w.Leaf("Label", Box("roomnum" + s, 8, 6, 36, 18));
    w.Leaf("Label", Box("roomnum0_" + s, 8, 6, 36, 18));
    w.Leaf("Label", Bg(Box("jianpan" + s, 8, 30, 16, 16), "mark_keyboard"));
    w.Leaf("Label", Bg(Box("tiaowutan" + s, 8, 30, 16, 16), "mark_mat"));
    w.Leaf("Label", Bg(Box("Diamond" + s, 26, 30, 16, 16), "mark_kind"));
    w.Leaf("Label", Bg(Box("MasterDouble" + s, 26, 30, 16, 16), "mark_kind"));
    w.Leaf("Label", Bg(Box("Cairen" + s, 26, 30, 16, 16), "mark_kind"));
    w.Leaf("Label", Bg(Box("Ring" + s, 26, 30, 16, 16), "mark_kind"));
    w.Leaf("Label", Text(Box("roomstate" + s + "_waitting", 170, 72, 60, 18), "等待中"));
    w.Leaf("Label", Text(Box("roomstate" + s + "_playing", 170, 72, 60, 18), "游戏中"));
    w.Leaf("Label", Box("roomuser" + s, 8, 72, 20, 18));
    w.Leaf("Label", Box("roommaxuser" + s, 32, 72, 20, 18));
    w.Leaf("Label", Bg(Box("password" + s, 214, 6, 16, 16), "mark_lock"));
    for (int seat = 0; seat < 6; ++seat)
        w.Leaf("Label", Bg(Box("roomplayer" + s + "_" + std::to_string(seat), 50 + seat * 18, 52, 14, 14), "empty.an"));
    w.Close();
    w.Leaf("Label", Bg(Box("emptyroom" + s, x, y, kSlotW, kSlotH), "room_empty"));
    w.Leaf("CheckBox", Btn(Box("roomchk" + s, x, y, kSlotW, kSlotH), "room_button"));
}
} // namespace

SLobbyBox LobbyRoomSlotBox(int slot)
{
    return {kRoomX + 10 + (slot % 2) * (kSlotW + 10), kRoomY + 10 + (slot / 2) * (kSlotH + 8), kSlotW, kSlotH};
}

SLobbyBox LobbyUserListBox()
{
    return {540, 120, 250, 260};
}

std::string LobbyLayout()
{
    LayoutWriter w("Screen", {{"name", "QelLobby"}});
    // Top bar: where the player is, the exits and the tools.
    w.Open("Window", Bg(Box("TopBar", 0, 0, 800, 40), "lobby_panel"));
    w.Leaf("Label", Box("server", 10, 10, 90, 20));
    w.Leaf("Label", Box("channel", 100, 10, 90, 20));
    w.Leaf("Label", Box("gamemode", 190, 10, 10, 20));
    int x = 200;
    const std::pair<const char*, const char*> top[] = {
        {"entershop", "商城"},  {"community", "社区"}, {"entermyhouse", "我的家"}, {"3dentermyhouse", "3D家园"},
        {"help", "帮助"},       {"setting", "选项"},   {"actandprize", "活动"},    {"returnlubbysel", "返回"}};
    for (const auto& [name, text] : top) {
        w.Leaf("Button", Btn(Text(Box(name, x, 6, 66, 28), text)));
        x += 74;
    }
    w.Close();
    // Room list.
    w.Open("Window", Bg(Box("win1", kRoomX, kRoomY, 520, 330), "lobby_panel"));
    for (int n = 0; n < 6; ++n)
        RoomSlot(w, n);
    w.Leaf("ScrollBarV", Box("roomscroll", 502, 10, 16, 300));
    w.Close();
    w.Open("Window", Bg(Box("RoomTools", kRoomX, 48, 520, 38), "lobby_panel"));
    w.Leaf("Button", Btn(Text(Box("createroom", 6, 4, 90, 30), "创建舞台")));
    w.Leaf("Button", Btn(Text(Box("qiuckintoroom", 104, 4, 90, 30), "快速加入")));
    w.Leaf("CheckBox", Btn(Text(Box("showwaitroom", 202, 4, 90, 30), "等待房间")));
    w.Leaf("CheckBox", Btn(Text(Box("showallroom", 202, 4, 90, 30), "全部房间")));
    w.Leaf("Button", Btn(Text(Box("web1", 300, 4, 120, 30), "活动公告")));
    w.Leaf("Label", Box("Xmas0", 430, 4, 10, 10));
    w.Leaf("Label", Box("xmas1", 440, 4, 10, 10));
    w.Leaf("Label", Box("normal", 450, 4, 10, 10));
    w.Close();
    // Player lists.
    const SLobbyBox list = LobbyUserListBox();
    w.Open("Window", Bg(Box("ListPanel", list.x - 10, 48, 270, 350), "lobby_panel"));
    const char* tabs[] = {"AllUserButton", "FriendButton", "FamilyButton", "BlacklistButton"};
    const char* tabTexts[] = {"全部", "好友", "家族", "黑名单"};
    for (int i = 0; i < 4; ++i)
        w.Leaf("CheckBox", Btn(Text(Box(tabs[i], 10 + i * 62, 36, 58, 28), tabTexts[i])));
    w.Leaf("Label", Bg(Box("FriendNotice", 120, 30, 12, 12), "mark_kind"));
    w.Leaf("Button", Btn(Text(Box("AddFriend", 10, 4, 80, 26), "加好友")));
    for (const char* name : {"AllUserList", "FriendList", "FamilyList", "BlackList"}) {
        w.Open("ReportList", With(Bg(Box(name, 10, list.y - 48, list.w, list.h), "user_list"), {{"height", "20"}}));
        w.Open("Columns", {{"count", "5"}});
        for (const char* width : {"0", "20", "34", "40", "156"})
            w.Leaf("Column", {{"width", width}, {"color", "ffffffff"}});
        w.Close();
        w.Close();
    }
    w.Close();
    // Own character panel.
    w.Open("Window", Bg(Box("win3", 540, 400, 250, 195), "lobby_panel"));
    w.Close();
    w.Open("Window", Bg(Box("CharPanel", 540, 400, 250, 195), "lobby_panel"));
    int y = 4;
    for (const char* name : {"charname", "charlevel", "charscore", "charM", "charG", "charP", "charY", "charrank"}) {
        w.Leaf("Label", Box(name, 130, y, 116, 16));
        y += 17;
    }
    w.Leaf("Label", Box("charwinrate", 130, y, 116, 16));
    w.Leaf("Label", Box("charduanwei", 4, 150, 60, 16));
    w.Leaf("Label", Box("charperformance", 4, 166, 120, 16));
    w.Leaf("Label", Box("VZcharperformance", 126, 166, 120, 16));
    w.Leaf("ProgressBar", With(Box("exp_progress", 4, 184, 180, 8),
                               {{"forename", "exp_fore"}, {"backname", "exp_back"}, {"maxrange", "100"}}));
    w.Leaf("Label", Box("charexprate", 190, 180, 56, 14));
    w.Leaf("AvtShow", Box("AvatarShow", 4, 4, 120, 144));
    w.Leaf("Button", Btn(Text(Box("DetailButton", 66, 148, 60, 18), "详细")));
    w.Leaf("Button", Btn(Text(Box("AvtShow", 200, 148, 46, 18), "形象")));
    w.Leaf("Button", Btn(Text(Box("ListShow", 200, 148, 46, 18), "列表")));
    w.Close();
    // Pet panel.
    w.Open("Window", Box("PetPanel", 440, 420, 96, 170));
    w.Open("Window", Bg(Box("Bubble", 0, 0, 96, 50), "pet_bubble"));
    w.Leaf("Label", Box("labeltext", 4, 4, 88, 42));
    w.Close();
    w.Leaf("Label", Box("expre", 36, 56, 24, 24));
    w.Leaf("AvtShow", Box("PetAvatarShow", 0, 56, 96, 90));
    w.Leaf("Label", Bg(Box("PetShow", 0, 56, 96, 90), "pet_back"));
    w.Leaf("Label", Bg(Box("PetBG", 0, 56, 96, 90), "pet_back"));
    w.Leaf("Button", Btn(Text(Box("Pet", 0, 148, 96, 20), "伙伴")));
    w.Close();
    // Chat.
    w.Open("Window", Bg(Box("win4", 10, 425, 420, 170), "lobby_panel"));
    for (const char* name : {"AllChatList", "FriendChatList", "FamilyChatList"}) {
        w.Open("TextList", Box(name, 6, 4, 408, 120));
        w.Open("ScrollBar", {{"need2bt", "false"}}).Close();
        w.Open("Columns", {{"count", "1"}}).Leaf("Column", {{"width", "390"}}).Close();
        w.Close();
    }
    // Without a length limit an edit box takes no typed character.
    w.Leaf("EditBox",
           With(Bg(Box("ChatEdit", 6, 140, 300, 22), "chat_edit"), {{"limittext", "60"}, {"color", "ff202020"}}));
    w.Leaf("CheckBox", Btn(Text(Box("chatmode", 6, 124, 50, 16), "大厅")));
    w.Leaf("CheckBox", Btn(Text(Box("friendchatmode", 60, 124, 50, 16), "好友")));
    w.Leaf("CheckBox", Btn(Text(Box("Familychatmode", 114, 124, 50, 16), "家族")));
    w.Leaf("Button", Btn(Text(Box("expression", 310, 140, 30, 22), "表情")));
    w.Leaf("Button", Btn(Text(Box("ChatSendButton", 344, 140, 70, 22), "发送")));
    w.Leaf("Label", Box("shortcut", 0, 0, 1, 1));
    w.Close();
    // Side tools.
    w.Open("Window", Bg(Box("ToolBar", 540, 4, 250, 40), "lobby_panel"));
    w.Leaf("Button", Btn(Text(Box("NotesButton", 4, 44, 56, 26), "邮件")));
    w.Leaf("Button", Btn(Text(Box("NotesButtonFlash", 4, 44, 56, 26), "新邮件")));
    w.Leaf("Button", Btn(Text(Box("ItemsButton", 64, 44, 56, 26), "物品")));
    w.Leaf("Button", Btn(Text(Box("BroadStation", 124, 44, 56, 26), "电台")));
    w.Leaf("Button", Btn(Text(Box("BroadStationClose", 124, 44, 56, 26), "关台")));
    w.Close();
    // Drawn under the screen: the first child is drawn last.
    w.Leaf("Window", Bg(Box("LobbyBack", 0, 0, 800, 600), "lobby_bg"));
    w.Close();
    return w.Str();
}

const std::vector<SFrontDoorPicture>& LobbyPictures()
{
    static const std::vector<SFrontDoorPicture> pictures = {
        {"Lobby\\", "lobby_bg", 800, 600, 0xFF182038u, 0xFF304070u},
        {"Lobby\\", "lobby_panel", 200, 100, 0xFF101828u, 0xFF101828u},
        {"Lobby\\", "lobby_button", 60, 24, 0xFF60A0E0u, 0xFF3070B0u},
        {"Lobby\\", "chat_edit", 300, 22, 0xFFF4F6FAu, 0xFFDCE2ECu}, // framed and light: typed text reads
        {"Lobby\\", "room_button", 240, 96, 0xFF283040u, 0xFF283040u},
        {"Lobby\\", "room_slot", 240, 96, kLobbySlotColour, kLobbySlotColour},
        {"Lobby\\", "room_empty", 240, 96, kLobbyEmptyColour, kLobbyEmptyColour},
        {"Lobby\\", "room_select", 8, 96, 0xFFF0D040u, 0xFFF0D040u},
        {"Lobby\\", "room_unselect", 8, 96, 0xFF405060u, 0xFF405060u},
        {"Lobby\\", "mark_keyboard", 16, 16, 0xFFE0E0E0u, 0xFFA0A0A0u},
        {"Lobby\\", "mark_mat", 16, 16, 0xFFE09040u, 0xFFA06020u},
        {"Lobby\\", "mark_kind", 16, 16, 0xFF40E0F0u, 0xFF2090C0u},
        {"Lobby\\", "mark_lock", 16, 16, 0xFFF0F040u, 0xFFB0B020u},
        {"Lobby\\", "user_list", 250, 260, kLobbyListColour, kLobbyListColour},
        {"Lobby\\", "exp_fore", 180, 8, 0xFF40F080u, 0xFF40F080u},
        {"Lobby\\", "exp_back", 180, 8, 0xFF303030u, 0xFF303030u},
        {"Lobby\\", "pet_bubble", 96, 50, 0xFFF8F8F0u, 0xFFE0E0D0u},
        {"Lobby\\", "pet_back", 96, 90, 0xFF283848u, 0xFF283848u},
        {"Lobby\\", "male.an", 12, 12, kLobbyMaleColour, kLobbyMaleColour},
        {"Lobby\\", "female.an", 12, 12, kLobbyFemaleColour, kLobbyFemaleColour},
        {"Lobby\\", "player_male.an", 14, 14, kLobbyMaleColour, kLobbyMaleColour},
        {"Lobby\\", "player_female.an", 14, 14, kLobbyFemaleColour, kLobbyFemaleColour},
        {"Lobby\\", "empty.an", 14, 14, 0xFF404040u, 0xFF404040u},
        {"Lobby\\", "twt.an", 12, 12, 0xFFF0C020u, 0xFFF0C020u},
        {"Lobby\\", "lobby123.an", 40, 12, 0xFF404040u, 0xFF404040u},
        {"Lobby\\", "lobby124.an", 40, 12, 0xFFF04040u, 0xFFF04040u},
        {"Lobby\\", "lobby125.an", 40, 12, 0xFFF0A040u, 0xFFF0A040u},
        {"Lobby\\", "lobby126.an", 40, 12, 0xFF40F040u, 0xFF40F040u},
        {"PetExpr\\", "expr10.an", 24, 24, 0xFFF0A000u, 0xFFC08000u},
        {"PetExpr\\", "expr9.an", 24, 24, 0xFF80F000u, 0xFF60C000u},
        {"PetExpr\\", "expr6.an", 24, 24, 0xFF4060F0u, 0xFF2040C0u},
        {"PetExpr\\", "expr4.an", 24, 24, 0xFFF060C0u, 0xFFC04090u},
    };
    return pictures;
}

bool WriteLobbyPictures(const std::string& root)
{
    return WritePictureList(root, LobbyPictures());
}

bool WritePictureList(const std::string& root, const std::vector<SFrontDoorPicture>& list)
{
    std::map<std::string, std::pair<std::vector<std::string>, std::vector<UIPicEntry>>> folders;
    for (const SFrontDoorPicture& p : list) {
        std::string folder = p.folder; // "Lobby\\"
        auto& [textures, pictures] = folders[folder];
        std::string lower;
        for (char c : folder)
            lower += char(std::tolower(static_cast<unsigned char>(c)));
        pictures.push_back({lower + p.name, {{uint32_t(textures.size()), 0, 0, int32_t(p.width), int32_t(p.height), 1}}});
        textures.push_back(folder + p.name + ".png");
        const std::string dir = root + "/Datas/UI/" + folder.substr(0, folder.size() - 1);
        std::filesystem::create_directories(dir);
        if (!WritePng(dir + "/" + p.name + ".png", p.width, p.height, FrontDoorPixels(p)))
            return false;
    }
    for (const auto& [folder, tables] : folders)
        if (!WriteUIPicFolder(root + "/Datas/UI/" + folder.substr(0, folder.size() - 1), tables.first, tables.second))
            return false;
    return true;
}

const std::vector<std::string>& LobbyFolders()
{
    static const std::vector<std::string> folders = {"Lobby\\"};
    return folders;
}

} // namespace testsupport
