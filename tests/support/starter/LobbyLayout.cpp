#include "support/starter/LobbyLayout.h"

#include <cctype>
#include <filesystem>
#include <algorithm>
#include <map>
#include <set>

#include "support/files/ImageFixtures.h"
#include "support/files/LayoutAttrs.h"
#include "support/files/LayoutWriter.h"
#include "support/files/UIPicWriter.h"
#include "support/starter/NumberedFaces.h"
#include "support/starter/OnePlace.h"
#include "support/starter/StarterPet.h"
#include "support/MadeOnce.h"

namespace testsupport {

namespace lobbystarter {
using layout::Box;
using layout::Text;
using layout::With;

// Text that reads on the lobby's dark panels.
constexpr const char* kLightText = "fff0f4fa";

// A look of the lobby: one colour block, written at the size of each control that shows it (a
// static draws its picture unscaled, so a picture of another size would spill or leave a gap).
struct SLook {
    const char* stem;
    uint32_t top, bottom;
};
constexpr SLook kPanel{"lobby_panel", 0xFF101828u, 0xFF18243Cu};
constexpr SLook kButton{"lobby_button", 0xFF60A0E0u, 0xFF3070B0u};
// Dark, so that the white caret and the white typed text read.
constexpr SLook kChatEdit{"chat_edit", 0xFF0A1020u, 0xFF162036u};
constexpr SLook kUserList{"user_list", kLobbyListColour, kLobbyListColour};
constexpr SLook kExpFore{"exp_fore", 0xFF40F080u, 0xFF40F080u};
constexpr SLook kExpBack{"exp_back", 0xFF303030u, 0xFF303030u};
constexpr SLook kPetBubble{"pet_bubble", 0xFFF8F8F0u, 0xFFE0E0D0u};
constexpr SLook kPetBack{"pet_back", 0xFF283848u, 0xFF283848u};
// The room list's scroll bar: a dark track, light arrows and a light thumb.
constexpr SLook kScrollTrack{"scroll_track", 0xFF0A1020u, 0xFF0A1020u};
constexpr SLook kScrollArrow{"scroll_arrow", 0xFFA0C8F0u, 0xFF6090C0u};
constexpr SLook kScrollThumb{"scroll_thumb", 0xFF80B0E0u, 0xFF5080B0u};

// The pictures the layout asks for as it is written: one per look and size.
class CLooks {
public:
    std::string Name(const SLook& look, int w, int h)
    {
        const std::string name = std::string(look.stem) + "_" + std::to_string(w) + "x" + std::to_string(h);
        // The names live as long as the program: the picture list points into them.
        static std::set<std::string> names;
        const char* stable = names.insert(name).first->c_str();
        if (m_seen.insert(name).second)
            m_pictures.push_back({"Lobby\\", stable, uint32_t(w), uint32_t(h), look.top, look.bottom});
        return name;
    }
    std::vector<SFrontDoorPicture> Take() { return std::move(m_pictures); }

private:
    std::set<std::string> m_seen;
    std::vector<SFrontDoorPicture> m_pictures;
};

int AttrInt(const LayoutAttrs& attrs, const char* key)
{
    for (const auto& [k, v] : attrs)
        if (k == key)
            return std::stoi(v);
    return 0;
}

// The control shows the look at its own size, as its background or as a button's picture.
LayoutAttrs Shows(CLooks& looks, const LayoutAttrs& attrs, const SLook& look, const char* key = "background")
{
    return With(attrs, {{key, looks.Name(look, AttrInt(attrs, "w"), AttrInt(attrs, "h"))}});
}

LayoutAttrs Bg(const LayoutAttrs& attrs, const char* picture)
{
    return layout::Bg(attrs, picture);
}

LayoutAttrs Light(const LayoutAttrs& attrs)
{
    return With(attrs, {{"color", kLightText}});
}

// A label of the own character panel: left-aligned light text.
LayoutAttrs Field(const LayoutAttrs& attrs)
{
    return With(Light(attrs), {{"align", "left"}});
}

std::string N(const char* stem, int n)
{
    return stem + std::to_string(n);
}

constexpr int kRoomX = 10, kRoomY = 90, kSlotW = 240, kSlotH = 96, kRoomSlots = 6;

const std::vector<std::string>& RoomSlotBacks()
{
    return NumberedFaces("room_back", kRoomSlots);
}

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
    // The room's state: waiting or playing, one at a time in one place.
    for (const auto& [state, caption] : {std::pair{"_waitting", "等待中"}, {"_playing", "游戏中"}})
        InOwnPlace(w, "roomstate" + s + state, 170, 72, 60, 18, [&, state = state, caption = caption](LayoutWriter& in) {
            in.Leaf("Label", Text(Box("roomstate" + s + state, 0, 0, 60, 18), caption));
        });
    // Players in the room "/" its places.
    w.Leaf("Label", Box("roomuser" + s, 8, 72, 20, 18));
    w.Leaf("Label", Text(Box("roomusersep" + s, 28, 72, 6, 18), "/"));
    w.Leaf("Label", Box("roommaxuser" + s, 34, 72, 20, 18));
    w.Leaf("Label", Bg(Box("password" + s, 214, 6, 16, 16), "mark_lock"));
    for (int seat = 0; seat < 6; ++seat)
        w.Leaf("Label", Bg(Box("roomplayer" + s + "_" + std::to_string(seat), 50 + seat * 18, 52, 14, 14), "empty.an"));
    w.Close();
    w.Leaf("Label", Bg(Box("emptyroom" + s, x, y, kSlotW, kSlotH), "room_empty"));
    // The slot's check box takes the presses on the whole slot and is drawn under the rest of it:
    // the slot's back, a face of its own under the room's texts.
    w.Leaf("CheckBox", layout::Btn(Box("roomchk" + s, x, y, kSlotW, kSlotH), RoomSlotBacks()[size_t(n)].c_str()));
}

// The own character panel: the avatar at the left with its two buttons below, each value after
// its caption at the right, the experience bar at the bottom. 列表 swaps the avatar for the list
// of the player's records (win3, below), 形象 brings the avatar back.
void CharPanel(LayoutWriter& w, CLooks& looks)
{
    w.Open("Window", Shows(looks, Box("CharPanel", 540, 400, 250, 196), kPanel));
    w.Leaf("Label", Field(Box("charname", 128, 4, 118, 16)));
    const std::pair<const char*, const char*> rows[] = {{"charlevel", "等级"}, {"charscore", "经验"}, {"charM", "M币"},
                                                        {"charG", "G币"},      {"charP", "积分"},     {"charrank", "名声"},
                                                        {"charwinrate", "胜率"}};
    int y = 20;
    for (const auto& [name, caption] : rows) {
        w.Leaf("Label", Field(Text(Box(std::string(name) + "_caption", 128, y, 40, 16), caption)));
        w.Leaf("Label", Field(Box(name, 170, y, 76, 16)));
        y += 16;
    }
    // The lobby keeps this one hidden.
    w.Leaf("Label", Field(Box("charY", 170, y, 76, 16)));
    w.Leaf("AvtShow", Box("AvatarShow", 4, 4, 120, 140));
    w.Leaf("Button", Shows(looks, Text(Box("DetailButton", 4, 150, 58, 20), "详细"), kButton, "bgnormal"));
    for (const auto& [name, caption] : {std::pair{"AvtShow", "形象"}, {"ListShow", "列表"}})
        InOwnPlace(w, name, 66, 150, 58, 20, [&, name = name, caption = caption](LayoutWriter& in) {
            in.Leaf("Button", Shows(looks, Text(Box(name, 0, 0, 58, 20), caption), kButton, "bgnormal"));
        });
    const LayoutAttrs bar = Box("exp_progress", 4, 180, 186, 6);
    w.Leaf("ProgressBar", With(bar, {{"forename", looks.Name(kExpFore, 186, 6)},
                                     {"backname", looks.Name(kExpBack, 186, 6)},
                                     {"maxrange", "100"}}));
    w.Leaf("Label", Field(Box("charexprate", 196, 176, 50, 14)));
    w.Close();
}

// The list view of the own panel (win3): the player's records in the avatar's place. It waits
// beyond the screen's right edge; 列表 slides it in (AvtToUI2, with AvtToUI1 fading it up) and
// 形象 resets the slide, which puts it back there.
constexpr int kListViewX = 544, kListViewY = 404;
void ListView(LayoutWriter& w, CLooks& looks)
{
    w.Open("Window", Shows(looks, Box("win3", 800, kListViewY, 120, 140), kPanel));
    const std::pair<const char*, const char*> rows[] = {
        {"charduanwei", "段位"}, {"charperformance", "战绩"}, {"VZcharperformance", "PK战绩"}};
    int y = 8;
    for (const auto& [name, caption] : rows) {
        w.Leaf("Label", Field(Text(Box(std::string(name) + "_caption", 4, y, 40, 16), caption)));
        w.Leaf("Label", Field(Box(name, 46, y, 72, 16)));
        y += 20;
    }
    w.Open("Effects");
    w.Leaf("TransForm", {{"name", "AvtToUI2"},
                         {"targetx", std::to_string(kListViewX)},
                         {"targety", std::to_string(kListViewY)},
                         {"elapse", "20"},
                         {"period", "300"},
                         {"repeat_times", "1"}});
    w.Leaf("AlphaBlend", {{"name", "AvtToUI1"},
                          {"start_alpha_rate", "0.2"},
                          {"end_alpha_rate", "1"},
                          {"elapse", "20"},
                          {"period", "300"},
                          {"repeat_times", "1"}});
    w.Close();
    w.Close();
}

// The room list's scroll bar: its arrows stand above and below the track, the thumb runs on it.
void RoomScroll(LayoutWriter& w, CLooks& looks)
{
    constexpr int kArrow = 16, kThumbH = 40, kTrackH = 300 - 2 * kArrow;
    w.Open("ScrollBarV", Shows(looks, Box("roomscroll", 502, 10 + kArrow, 16, kTrackH), kScrollTrack));
    const std::string arrow = looks.Name(kScrollArrow, kArrow, kArrow);
    w.Leaf("ButtonUL", {{"bgnormal", arrow}});
    w.Leaf("ButtonDR", {{"bgnormal", arrow}});
    w.Leaf("Handle", {{"background", looks.Name(kScrollThumb, 16, kThumbH)}});
    w.Close();
}
} // namespace lobbystarter

SLobbyBox LobbyRoomSlotBox(int slot)
{
    using namespace lobbystarter;
    return {kRoomX + 10 + (slot % 2) * (kSlotW + 10), kRoomY + 10 + (slot / 2) * (kSlotH + 8), kSlotW, kSlotH};
}

SLobbyBox LobbyUserListBox()
{
    return {540, 156, 250, 232};
}

namespace lobbystarter {
struct SLobbyStarter {
    std::string layout;
    std::vector<SFrontDoorPicture> pictures;
};

SLobbyStarter MakeLobbyStarter()
{
    CLooks looks;
    auto btn = [&looks](const LayoutAttrs& attrs) { return Shows(looks, attrs, kButton, "bgnormal"); };
    LayoutWriter w("Screen", {{"name", "QelLobby"}});
    // Top bar: where the player is, the exits and the tools.
    w.Open("Window", Shows(looks, Box("TopBar", 0, 0, 800, 40), kPanel));
    w.Leaf("Label", Light(Box("server", 10, 10, 90, 20)));
    w.Leaf("Label", Light(Box("channel", 100, 10, 90, 20)));
    w.Leaf("Label", Box("gamemode", 190, 10, 10, 20));
    int x = 200;
    const std::pair<const char*, const char*> top[] = {
        {"entershop", "商城"},  {"community", "社区"}, {"entermyhouse", "我的家"}, {"3dentermyhouse", "3D家园"},
        {"help", "帮助"},       {"setting", "选项"},   {"actandprize", "活动"},    {"returnlubbysel", "返回"}};
    for (const auto& [name, text] : top) {
        w.Leaf("Button", btn(Text(Box(name, x, 6, 66, 28), text)));
        x += 74;
    }
    w.Close();
    // Room list.
    w.Open("Window", Shows(looks, Box("win1", kRoomX, kRoomY, 520, 330), kPanel));
    for (int n = 0; n < kRoomSlots; ++n)
        RoomSlot(w, n);
    RoomScroll(w, looks);
    w.Close();
    w.Open("Window", Shows(looks, Box("RoomTools", kRoomX, 48, 520, 38), kPanel));
    w.Leaf("Button", btn(Text(Box("createroom", 6, 4, 90, 30), "创建舞台")));
    w.Leaf("Button", btn(Text(Box("qiuckintoroom", 104, 4, 90, 30), "快速加入")));
    // One of the two shows at a time.
    for (const auto& [name, caption] : {std::pair{"showwaitroom", "等待房间"}, {"showallroom", "全部房间"}})
        InOwnPlace(w, name, 202, 4, 90, 30, [&, name = name, caption = caption](LayoutWriter& in) { in.Leaf("CheckBox", btn(Text(Box(name, 0, 0, 90, 30), caption))); });
    w.Leaf("Button", btn(Text(Box("web1", 300, 4, 120, 30), "活动公告")));
    w.Leaf("Label", Box("Xmas0", 430, 4, 10, 10));
    w.Leaf("Label", Box("xmas1", 440, 4, 10, 10));
    w.Leaf("Label", Box("normal", 450, 4, 10, 10));
    w.Close();
    // Mail, items and the radio above the player lists.
    w.Open("Window", Shows(looks, Box("ToolBar", 530, 48, 270, 38), kPanel));
    for (const auto& [name, caption] : {std::pair{"NotesButton", "邮件"}, {"NotesButtonFlash", "新邮件"}})
        InOwnPlace(w, name, 10, 6, 60, 26, [&, name = name, caption = caption](LayoutWriter& in) { in.Leaf("Button", btn(Text(Box(name, 0, 0, 60, 26), caption))); });
    w.Leaf("Button", btn(Text(Box("ItemsButton", 76, 6, 60, 26), "物品")));
    for (const auto& [name, caption] : {std::pair{"BroadStation", "电台"}, {"BroadStationClose", "关台"}})
        InOwnPlace(w, name, 142, 6, 60, 26, [&, name = name, caption = caption](LayoutWriter& in) { in.Leaf("Button", btn(Text(Box(name, 0, 0, 60, 26), caption))); });
    w.Close();
    // Player lists.
    const SLobbyBox list = LobbyUserListBox();
    const int panelY = 90;
    w.Open("Window", Shows(looks, Box("ListPanel", list.x - 10, panelY, 270, 306), kPanel));
    w.Leaf("Button", btn(Text(Box("AddFriend", 10, 6, 80, 26), "加好友")));
    const char* tabs[] = {"AllUserButton", "FriendButton", "FamilyButton", "BlacklistButton"};
    const char* tabTexts[] = {"全部", "好友", "家族", "黑名单"};
    for (int i = 0; i < 4; ++i)
        w.Leaf("CheckBox", btn(Text(Box(tabs[i], 10 + i * 62, 36, 58, 26), tabTexts[i])));
    // New friend requests: a mark beside 加好友.
    w.Leaf("Label", Bg(Box("FriendNotice", 98, 11, 16, 16), "mark_kind"));
    for (const char* name : {"AllUserList", "FriendList", "FamilyList", "BlackList"}) {
        w.Open("ReportList",
               With(Shows(looks, Box(name, 10, list.y - panelY, list.w, list.h), kUserList), {{"height", "20"}}));
        w.Open("Columns", {{"count", "5"}});
        // Column 0 keeps the name for the list (no width); then gender, level, place and name.
        for (const char* width : {"0", "20", "34", "40", "156"})
            w.Leaf("Column", {{"width", width}, {"color", "ffffffff"}});
        w.Close();
        w.Close();
    }
    w.Close();
    // Own character panel; win3, drawn over it, is its list view.
    ListView(w, looks);
    CharPanel(w, looks);
    // Pet panel.
    w.Open("Window", Box("PetPanel", 440, 425, 92, 170));
    w.Open("Window", Shows(looks, Box("Bubble", 0, 0, 92, 50), kPetBubble));
    w.Leaf("Label", Box("labeltext", 4, 4, 84, 42));
    w.Close();
    w.Leaf("Label", Box("expre", 34, 56, 24, 24));
    w.Leaf("AvtShow", Box("PetAvatarShow", 0, 56, 92, 88));
    w.Leaf("Label", Shows(looks, Box("PetShow", 0, 56, 92, 88), kPetBack));
    w.Leaf("Label", Shows(looks, Box("PetBG", 0, 56, 92, 88), kPetBack));
    w.Leaf("Button", btn(Text(Box("Pet", 0, 148, 92, 22), "伙伴")));
    w.Close();
    // Chat: the lines, the chat mode, the line being typed and its buttons.
    w.Open("Window", Shows(looks, Box("win4", 10, 425, 420, 170), kPanel));
    for (const char* name : {"AllChatList", "FriendChatList", "FamilyChatList"}) {
        w.Open("TextList", Box(name, 6, 4, 408, 110));
        w.Open("ScrollBar", {{"need2bt", "false"}}).Close();
        w.Open("Columns", {{"count", "1"}}).Leaf("Column", {{"width", "390"}}).Close();
        w.Close();
    }
    // Without a length limit an edit box takes no typed character.
    w.Leaf("EditBox", With(Shows(looks, Box("ChatEdit", 6, 142, 300, 22), kChatEdit),
                           {{"limittext", "60"}, {"color", "ffffffff"}}));
    w.Leaf("CheckBox", btn(Text(Box("chatmode", 6, 118, 50, 20), "大厅")));
    w.Leaf("CheckBox", btn(Text(Box("friendchatmode", 60, 118, 50, 20), "好友")));
    w.Leaf("CheckBox", btn(Text(Box("Familychatmode", 114, 118, 50, 20), "家族")));
    w.Leaf("Button", btn(Text(Box("expression", 310, 142, 40, 22), "表情")));
    w.Leaf("Button", btn(Text(Box("ChatSendButton", 354, 142, 60, 22), "发送")));
    w.Leaf("Label", Box("shortcut", 0, 0, 1, 1));
    w.Close();
    // Drawn under the screen: the first child is drawn last.
    w.Leaf("Window", Bg(Box("LobbyBack", 0, 0, 800, 600), "lobby_bg"));
    w.Close();

    SLobbyStarter made;
    made.layout = w.Str();
    made.pictures = {
        {"Lobby\\", "lobby_bg", 800, 600, 0xFF182038u, 0xFF304070u},
        {"Lobby\\", "room_slot", 240, 96, kLobbySlotColour, kLobbySlotColour},
        {"Lobby\\", "room_empty", 240, 96, kLobbyEmptyColour, kLobbyEmptyColour},
        {"Lobby\\", "room_select", 8, 96, 0xFFF0D040u, 0xFFF0D040u},
        {"Lobby\\", "room_unselect", 8, 96, 0xFF405060u, 0xFF405060u},
        {"Lobby\\", "mark_keyboard", 16, 16, 0xFFE0E0E0u, 0xFFA0A0A0u},
        {"Lobby\\", "mark_mat", 16, 16, 0xFFE09040u, 0xFFA06020u},
        {"Lobby\\", "mark_kind", 16, 16, 0xFF40E0F0u, 0xFF2090C0u},
        {"Lobby\\", "mark_lock", 16, 16, 0xFFF0F040u, 0xFFB0B020u},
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
        // The rooms' companion icons: the mood picture that flips before an expression, and the
        // four expressions of a pet's moods (hungry, full, sad, very sad).
        {"PetExpr\\", "expr0.an", 30, 30, kStarterPetMoodColour, kStarterPetMoodColour},
        {"PetExpr\\", "expr11.an", 30, 30, 0xFF60E0F0u, 0xFF30B0C0u},
        {"PetExpr\\", "expr12.an", 30, 30, 0xFFE0E060u, 0xFFB0B030u},
        {"PetExpr\\", "expr13.an", 30, 30, 0xFF8080F0u, 0xFF5050C0u},
        {"PetExpr\\", "expr14.an", 30, 30, 0xFFF04060u, 0xFFC02040u},
    };
    for (SFrontDoorPicture& sized : looks.Take())
        made.pictures.push_back(sized);
    // The slots' backs.
    for (const std::string& back : RoomSlotBacks())
        made.pictures.push_back({"Lobby\\", back.c_str(), uint32_t(kSlotW), uint32_t(kSlotH), 0xFF283040u, 0xFF283040u});
    return made;
}
} // namespace lobbystarter

std::string LobbyLayout()
{
    return MadeOnce<lobbystarter::MakeLobbyStarter>().layout;
}

const std::vector<SFrontDoorPicture>& LobbyPictures()
{
    return MadeOnce<lobbystarter::MakeLobbyStarter>().pictures;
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
        // A name may hold a subfolder ("SignIn_small\\check1.png"): the file goes below it.
        std::string file = root + "/Datas/UI/" + folder.substr(0, folder.size() - 1) + "/" + p.name + ".png";
        std::replace(file.begin(), file.end(), '\\', '/');
        std::filesystem::create_directories(std::filesystem::path(file).parent_path());
        if (!WritePng(file, p.width, p.height, FrontDoorPixels(p)))
            return false;
    }
    for (const auto& [folder, tables] : folders) {
        // A folder may lie below another ("SuperStarDialog\\HelpDlg\\").
        std::string path = root + "/Datas/UI/" + folder.substr(0, folder.size() - 1);
        std::replace(path.begin(), path.end(), '\\', '/');
        if (!WriteUIPicFolder(path, tables.first, tables.second))
            return false;
    }
    return true;
}

const std::vector<std::string>& LobbyFolders()
{
    static const std::vector<std::string> folders = {"Lobby\\"};
    return folders;
}

} // namespace testsupport
