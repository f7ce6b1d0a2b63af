/*
 * Writes a complete lobby window and a separate pop menu as nested layout elements, and lists the
 * pictures they refer to. A small wrapper around the layout writer carries the work: its helpers
 * emit an element and also note its name in the caller's lists, while calls on the bare writer
 * leave no such note. The area functions run one after another inside the open window, so each
 * must close exactly what it opens. Positions count from the enclosing window. Layout and pictures
 * are tied together only by picture names, which both sides build with the same helpers.
 */
#include "support/starter/HallLobbyLayout.h"

#include <cstdio>
#include <iterator>
#include <tuple>
#include <utility>

#include "support/files/LayoutAttrs.h"
#include "support/files/LayoutWriter.h"
#include "support/starter/NumberedFaces.h"

namespace testsupport {

namespace hall_lobby_layout {

using layout::Bg;
using layout::Box;
using layout::Btn;
using layout::Text;
using layout::With;

constexpr const char* kFolder = "StateCommunityHall\\";
// The origin of the room area on the screen and the size of a row. The row boxes add the origin
// and the row writer takes it off again, so both follow when the area moves.
constexpr int kAreaX = 10, kAreaY = 40, kRowW = 250, kRowH = 96;
// A button's face has the button's size (one picture per size the lobby view shows).
std::string ButtonFace(int w, int h)
{
    return "hall_button_" + std::to_string(w) + "x" + std::to_string(h);
}
// Every size passed to Button, Check or the pop menu needs an entry here. A new size without one
// would name a face that the picture list does not contain.
constexpr int kButtonSizes[][2] = {{50, 18}, {54, 18}, {56, 18}, {40, 22}, {56, 22},
                                   {60, 22}, {70, 22}, {96, 22}, {52, 26}, {80, 26}};

// HallLobbyRowBox has its own limit of 0 to 5, so a change here must be made there too, or further
// rows would land on row 0.
constexpr int kRows = 6;
// The picture list keeps raw pointers into these strings, so they have to live as long as that
// list.
const std::vector<std::string>& RowBacks()
{
    return NumberedFaces("hall_room_back", kRows);
}

// The player pop menu's twelve entries of 23 pixels and its margin.
constexpr int kSpreadMenuHeight = 4 + 23 * 12;

// Fills one or two numbers into a name: "roomplayer%d_%d" with 2 and 5 gives "roomplayer2_5". A
// format with a single placeholder ignores b. Names are cut at 63 characters.
std::string N(const char* format, int a, int b = 0)
{
    char name[64];
    std::snprintf(name, sizeof name, format, a, b);
    return name;
}

// Holds references only, so the writer and both lists must outlive it. Use its own Leaf and Open
// for controls that are looked up by name, and the bare w for structure such as columns, scroll
// bar parts and place windows.
struct SLobbyWriter {
    LayoutWriter& w;
    std::vector<std::string>& names;
    std::vector<std::string>& effects;

    // Notes the name attribute, if there is one, before writing the element. An element without a
    // name is written all the same.
    void Leaf(const char* kind, const LayoutAttrs& attrs)
    {
        for (const auto& [k, v] : attrs)
            if (k == "name")
                names.push_back(v);
        w.Leaf(kind, attrs);
    }
    // Leaves the element open: the caller adds the children and then closes it through w.
    void Open(const char* kind, const LayoutAttrs& attrs)
    {
        for (const auto& [k, v] : attrs)
            if (k == "name")
                names.push_back(v);
        w.Open(kind, attrs);
    }
    // The face's name is derived from the size, so resizing a button also changes which picture it
    // asks for.
    void Button(const std::string& name, int x, int y, int width, int height, const std::string& text)
    {
        Leaf("Button", Btn(Text(Box(name, x, y, width, height), text), ButtonFace(width, height).c_str()));
    }
    void Check(const std::string& name, int x, int y, int width, int height, const std::string& text)
    {
        Leaf("CheckBox", Btn(Text(Box(name, x, y, width, height), text), ButtonFace(width, height).c_str()));
    }
    // A button or check box of a pair the view shows one at a time in one place: each in a window
    // of that place of its own.
    void InPlace(bool check, const std::string& name, int x, int y, int width, int height, const std::string& text)
    {
        // Opened on the bare writer, so the extra window stays out of the names. For
        // "showwaitroom" the window "showwaitroomPlace" stands at 182, 348 and the check box at 0,
        // 0 inside it; only "showwaitroom" is noted.
        w.Open("Window", Box(name + "Place", x, y, width, height));
        if (check)
            Check(name, 0, 0, width, height, text);
        else
            Button(name, 0, 0, width, height, text);
        w.Close();
    }
    void Label(const std::string& name, int x, int y, int width, int height, const std::string& text = "")
    {
        Leaf("Label", With(Text(Box(name, x, y, width, height), text), {{"color", "fff0f4fa"}, {"align", "left"}}));
    }
    // A square label that shows just a picture, used for the small icons.
    void Mark(const std::string& name, int x, int y, int side, const char* picture)
    {
        Leaf("Label", Bg(Box(name, x, y, side, side), picture));
    }
    // Must be called while an Effects element is open. The name goes to the effects list, not to
    // the controls.
    void Alpha(const std::string& name, const char* from, const char* to, int ms)
    {
        effects.push_back(name);
        w.Leaf("AlphaBlend", {{"name", name}, {"start_alpha_rate", from}, {"end_alpha_rate", to}, {"elapse", "20"},
                              {"period", std::to_string(ms)}, {"repeat_times", "1"}});
    }
};

void RoomRow(SLobbyWriter& s, int r)
{
    const SHallRowBox b = HallLobbyRowBox(r);
    // The box is in screen coordinates but the row is a child of the room area, hence the
    // subtraction. Row 3 is at 268, 144 on the screen and at 258, 104 in the area.
    s.Open("Window", Box(N("room%d", r), b.x - kAreaX, b.y - kAreaY, kRowW, kRowH));
    // Earlier children are drawn over later ones: marks first, the row's check box last.
    s.Mark(N("room_chk%d", r), 0, 0, 8, "hall_room_mark");
    s.Open("Window", Bg(Box(N("notemptywin%d", r), 0, 0, kRowW, kRowH), "hall_room_row"));
    s.Label(N("roomname%d", r), 50, 6, 160, 18);
    s.Label(N("roommusic%d", r), 50, 28, 120, 18);
    s.Mark(N("roommusiclevel%d", r), 176, 30, 12, "Lobby123.an");
    // Both number labels occupy the same box.
    s.Label(N("roomnum%d", r), 8, 6, 36, 18);
    s.Label(N("roomnum0_%d", r), 8, 6, 36, 18);
    const char* marks[] = {"jianpan%d", "tiaowutan%d", "Diamond%d", "MasterDouble%d", "Cairen%d", "swmaster%d",
                           "fmwar%d",   "FriendRoom%d", "LTRoom%d", "Ring%d"};
    // Ten marks of 14 pixels at a step of 16 run from 8 to 166, which leaves the four house marks
    // their place from 170 on.
    int x = 8;
    for (const char* mark : marks) {
        s.Mark(N(mark, r), x, 48, 14, "man.an");
        x += 16;
    }
    for (int h = 0; h < 4; ++h)
        s.Mark(N("CohabitHouse%d_%d", r, h), 170 + 16 * h, 48, 14, "man.an");
    // The room's state, waiting or playing, one at a time in one place with its mark.
    for (const auto& [state, caption, mark, picture] :
         {std::tuple{"roomstate%d_waitting", "等待", "waiting_%d", "Lobby126.an"},
          {"roomstate%d_playing", "游戏", "playing_%d", "Lobby124.an"}}) {
        // The caption takes 36 pixels and the mark 14 from 38, which fills the 52 pixels of the
        // place exactly. The place is opened on the bare writer, so its name is not noted.
        s.w.Open("Window", Box(N(state, r) + "Place", 170, 72, 52, 18));
        s.Label(N(state, r), 0, 0, 36, 18, caption);
        s.Mark(N(mark, r), 38, 2, 14, picture);
        s.w.Close();
    }
    s.Label(N("roomuser%d", r), 8, 72, 20, 18);
    s.Label(N("roommaxuser%d", r), 34, 72, 20, 18);
    s.Mark(N("password%d", r), 226, 6, 14, "Lobby125.an");
    // Six seats at a step of 18 end at 154, clear of the state's place at 170.
    for (int seat = 0; seat < 6; ++seat)
        s.Mark(N("roomplayer%d_%d", r, seat), 50 + seat * 18, 72, 14, "empty.an");
    // Ends the window of the occupied row. The empty row's picture that follows is its sibling
    // with the same box, not its child.
    s.w.Close();
    s.Leaf("Label", Bg(Box(N("emptyroom%d", r), 0, 0, kRowW, kRowH), "hall_room_empty"));
    // The row's 空舞台 has no binding: as a button over the check box it would take the row's
    // presses (a button captures the mouse), so no press or double click reached the row.
    s.Label(N("emptyroombtn%d", r), 90, 36, 70, 24, "空舞台");
    // The row's check box takes the presses on the whole row and is drawn under the rest of it:
    // the row's back, a face of its own under the room's texts.
    s.Leaf("CheckBox", Btn(Box(N("roomchk%d", r), 0, 0, kRowW, kRowH), RowBacks()[size_t(r)].c_str()));
    s.w.Close();
}

void ChatArea(SLobbyWriter& s)
{
    s.Open("Window", Bg(Box("win4", 10, 378, 420, 124), "hall_lobby_chat"));
    // The four lists lie on top of each other in one box, each with a single column.
    for (const char* name : {"AllChatList", "FriendChatList", "FamilyChatList", "RecordChatList"}) {
        s.Open("TextList", Box(name, 6, 4, 408, 70));
        // Open returns the writer, so an element can be opened and closed in one chain. The
        // balance of the two calls still matters.
        s.w.Open("ScrollBar", {{"need2bt", "false"}}).Close();
        s.w.Open("Columns", {{"count", "1"}}).Leaf("Column", {{"width", "390"}}).Close();
        s.w.Close();
    }
    // Written after the lists, so it is drawn beneath them: a ground for the record list in the
    // same box.
    s.Leaf("Label", Bg(Box("RecordChatListBG", 6, 4, 408, 70), "hall_lobby_record"));
    s.Check("chatmode", 6, 78, 50, 18, "大厅");
    s.Check("friendchatmode", 60, 78, 50, 18, "好友");
    s.Check("Familychatmode", 114, 78, 50, 18, "家族");
    // The two record buttons share one place, each in a window of its own.
    s.InPlace(false, "recordchatmode", 300, 78, 56, 18, "记录");
    s.InPlace(false, "closerecordchatmode", 300, 78, 56, 18, "关闭");
    s.Button("LoudSpeaker", 360, 78, 54, 18, "喇叭");
    // Without a length limit an edit box takes no typed character.
    s.Leaf("EditBox", With(Box("ChatEdit", 6, 98, 300, 22), {{"limittext", "60"}, {"color", "ffffffff"}}));
    s.Button("expression", 310, 98, 40, 22, "表情");
    s.Button("ChatSendButton", 354, 98, 60, 22, "发送");
    // One pixel with neither text nor picture: it puts the name into the layout and the list
    // without showing anything.
    s.Leaf("Label", Box("shortcut", 0, 0, 1, 1));
    s.w.Close();
}

void ListsAndPanel(SLobbyWriter& s)
{
    s.Open("Window", Bg(Box("ListPanel", 540, 40, 250, 250), "hall_lobby_lists"));
    s.Button("AddFriend", 6, 4, 70, 22, "加好友");
    s.Mark("FriendNotice", 80, 8, 14, "twt.an");
    s.Mark("lbl_friendbold", 96, 8, 14, "twt.an");
    s.Label("qingMiDu", 150, 4, 94, 20);
    const char* tabs[] = {"AllUserButton", "FriendButton", "FamilyButton", "BlacklistButton"};
    const char* texts[] = {"全部", "好友", "家族", "黑名单"};
    // Four tabs of 56 pixels at a step of 60 end at 242, inside the panel's 250.
    for (int i = 0; i < 4; ++i)
        s.Check(tabs[i], 6 + i * 60, 30, 56, 22, texts[i]);
    // The four lists share one box below the tabs, and each gets its own set of columns.
    for (const char* name : {"AllUserList", "FriendList", "FamilyList", "BlackList"}) {
        s.Open("ReportList", With(Box(name, 6, 56, 238, 188), {{"height", "20"}}));
        // The count has to match the widths below, and the widths add up to the list's 238 pixels:
        // 0 + 20 + 20 + 34 + 124 + 40.
        s.w.Open("Columns", {{"count", "6"}});
        for (const char* width : {"0", "20", "20", "34", "124", "40"})
            s.w.Leaf("Column", {{"width", width}, {"color", "ffffffff"}});
        s.w.Close();
        s.w.Close();
    }
    s.w.Close();
    // The own panel; win3, drawn over it, is its list view.
    s.Open("Window", Box("win3", 800, 300, 120, 140));
    const char* records[] = {"charduanwei", "charperformance", "VZcharperformance"};
    for (int i = 0; i < 3; ++i)
        s.Label(records[i], 4, 8 + 20 * i, 112, 18);
    s.w.Open("Effects");
    // This effect is written without Alpha, so its name has to be added by hand.
    s.effects.push_back("AvtToUI2");
    // win3 starts at x 800, just past the lobby's right edge. The target 544, 300 is the corner of
    // the avatar box, which lies at 4, 4 inside win1 at 540, 296.
    s.w.Leaf("TransForm", {{"name", "AvtToUI2"}, {"targetx", "544"}, {"targety", "300"}, {"elapse", "20"},
                           {"period", "300"}, {"repeat_times", "1"}});
    s.Alpha("AvtToUI1", "0.2", "1", 300);
    s.w.Close();
    s.w.Close();
    // Comes after win3 so that win3 is drawn over it.
    s.Open("Window", Bg(Box("win1", 540, 296, 250, 206), "hall_lobby_own"));
    // The element kind AvtShow is unrelated to the button named "AvtShow" below; this control is
    // called AvatarShow.
    s.Leaf("AvtShow", Box("AvatarShow", 4, 4, 120, 150));
    s.Label("charname", 128, 4, 118, 16);
    const char* values[] = {"charlevel", "charscore", "charM", "charG", "charP", "charY", "charrank", "charwinrate"};
    // Eight lines of 16 pixels from y 22 end at 150, where the Bubble window begins.
    for (int i = 0; i < 8; ++i)
        s.Label(values[i], 128, 22 + 16 * i, 118, 16);
    s.Label("charexprate", 196, 186, 50, 16);
    // The bar is 186 x 6, the same size as its two pictures in the list below.
    s.Leaf("ProgressBar", With(Box("exp_progress", 4, 190, 186, 6),
                               {{"forename", "hall_lobby_exp"}, {"backname", "hall_lobby_exp_back"}, {"maxrange", "100"}}));
    s.Button("DetailButton", 4, 160, 40, 22, "详细");
    s.InPlace(false, "AvtShow", 48, 160, 40, 22, "形象");
    s.InPlace(false, "ListShow", 48, 160, 40, 22, "列表");
    s.Button("Pet", 92, 160, 40, 22, "伙伴");
    s.Open("Window", Box("Bubble", 136, 150, 108, 34));
    s.Label("labeltext", 2, 2, 104, 30);
    s.w.Close();
    s.Mark("expre", 222, 160, 20, "empty.an");
    s.Label("PetStatus", 136, 186, 60, 16);
    s.w.Close();
}

} // namespace hall_lobby_layout

SHallRowBox HallLobbyRowBox(int r)
{
    using namespace hall_lobby_layout;
    const int k = r < 0 || r > 5 ? 0 : r;
    return {kAreaX + 4 + (k % 2) * (kRowW + 4), kAreaY + 4 + (k / 2) * (kRowH + 4), kRowW, kRowH};
}

// Expects the writer to stand inside the open screen element. It only appends to the two lists, so
// entries from other views stay in them.
void WriteHallLobbyView(LayoutWriter& w, std::vector<std::string>& controls, std::vector<std::string>& effects)
{
    using namespace hall_lobby_layout;
    SLobbyWriter s{w, controls, effects};
    s.Open("Window", Bg(Box("lobby", 0, 0, 800, 540), "hall_lobby"));
    // Effects belong to the element that is open at this point, here the lobby window itself;
    // musicwin opens its own block further down.
    w.Open("Effects");
    for (const char* n : {"tranwin11", "tranwin21", "tranwin31", "tranwin41"})
        s.Alpha(n, "0.9", "1", 100);
    for (const char* n : {"tranwin12", "tranwin22", "tranwin32", "tranwin42"})
        s.Alpha(n, "1", "0.98", 40);
    w.Close();
    // An empty window of one pixel that is there for its name alone.
    s.Leaf("Window", Box("normal", 0, 0, 1, 1));
    s.Label("server", 10, 8, 90, 20);
    s.Label("channel", 100, 8, 90, 20);
    s.Label("gamemode", 190, 8, 60, 20);
    s.Open("Window", Box("musicwin", 260, 8, 270, 20));
    w.Open("Effects");
    s.Alpha("tranwin52", "0", "1", 300);
    s.Alpha("AlphaTran", "1", "0", 600);
    w.Close();
    s.Label("MusicName", 0, 0, 270, 20);
    w.Close();
    // The room area, its scroll bar and tools.
    s.Open("Window", Bg(Box("roomarea", kAreaX, kAreaY, 520, 304), "hall_lobby_panel"));
    for (int r = 0; r < kRows; ++r)
        RoomRow(s, r);
    // The bar itself is a noted control, but its two buttons and its handle go through the bare
    // writer and stay out of the list.
    s.Open("ScrollBarV", Bg(Box("roomscroll", 504, 20, 14, 264), "hall_scroll_back"));
    w.Leaf("ButtonUL", {{"bgnormal", "hall_scroll_button"}});
    w.Leaf("ButtonDR", {{"bgnormal", "hall_scroll_button"}});
    w.Leaf("Handle", {{"background", "hall_scroll_handle"}});
    w.Close();
    w.Close();
    s.Button("createroom", 10, 348, 80, 26, "创建舞台");
    s.Button("qiuckintoroom", 96, 348, 80, 26, "快速加入");
    // Both check boxes stand at the same spot, each in its own place window.
    s.InPlace(true, "showwaitroom", 182, 348, 80, 26, "等待房间");
    s.InPlace(true, "showallroom", 182, 348, 80, 26, "全部房间");
    ChatArea(s);
    ListsAndPanel(s);
    // The lower bar: mail, items, the exits and the building shortcuts.
    struct SBar {
        const char* name;
        const char* text;
    };
    // The order of this table is the order on the screen, from left to right.
    const SBar bar[] = {{"NotesButton", "邮件"},    {"NotesButtonFlash", "新邮件"}, {"ItemsButton", "物品"},
                        {"3dentermyhouse", "小屋"}, {"help", "帮助"},         {"actandprize", "活动"},
                        {"setting", "赛事"},        {"partner", "伙伴团"},    {"lobbyBoss", "世界"},
                        {"lobbyhouse", "信息"},     {"lobbyrank", "娱乐"},    {"lobbywedding", "消息"},
                        {"lobbypieces", "碎片"},    {"returnlubbysel", "返回"}};
    int x = 10;
    for (const SBar& b : bar) {
        // The flashing mail button stands in the plain one's place.
        const bool mail = std::string(b.name).rfind("NotesButton", 0) == 0;
        // Takes back the step made after the plain mail button. NotesButton stands at 10 and moves
        // x to 66; the flashing one returns to 10, and ItemsButton follows at 66. The thirteen
        // places end at 734.
        if (std::string(b.name) == "NotesButtonFlash")
            x -= 56;
        // The prefix test above matches both mail buttons, so each gets a place window of its own.
        if (mail)
            s.InPlace(false, b.name, x, 508, 52, 26, b.text);
        else
            s.Button(b.name, x, 508, 52, 26, b.text);
        x += 56;
    }
    w.Close();
}

// Builds a layout of its own with a separate writer, so nothing here reaches the control lists of
// the lobby view.
std::string HallSpreadMenuLayout()
{
    using namespace hall_lobby_layout;
    LayoutWriter w("Screen", {{"name", "SpreadPopMenu"}});
    const std::pair<const char*, const char*> entries[] = {
        {"PopBtn_Info", "查看信息"},        {"Pop_BabyInfo", "宝宝信息"},      {"PopBtn_join", "申请拜师"},
        {"PopBtn_invite", "收为徒弟"},      {"PopBtn_PrivateChat", "悄悄话"},  {"PopBtn_AddFriend", "加为好友"},
        {"PopBtn_DelFriend", "删除好友"},   {"PopBtn_SendMail", "发送邮件"},   {"PopBtn_AddBlacklist", "加入黑名单"},
        {"PopBtn_DelBlacklist", "移出黑名单"}, {"PopBtn_Confuse", "迷惑"},     {"PopBtn_Rescue", "解救"}};
    w.Open("PopMenu", Bg(Box("Pop_SPMenu", 300, 200, 100, kSpreadMenuHeight), "hall_lobby_menu"));
    // Ties the menu's height to its entries: 4 + 23 x 12 = 280. Adding or removing an entry
    // without changing the constant stops the build.
    static_assert(4 + 23 * int(std::size(entries)) == kSpreadMenuHeight);
    // The first entry starts at 2 and the last at 2 + 11 x 23 = 255, ending at 277 within the 280.
    int y = 2;
    for (const auto& [name, text] : entries) {
        w.Leaf("Button", Btn(Text(Box(name, 2, y, 96, 22), text), ButtonFace(96, 22).c_str()));
        y += 23;
    }
    w.Close();
    return w.Str();
}

// The result is put together in three static steps: the fixed pictures, the strings of the button
// faces, then the full list that points into them. They are initialised in this order on the first
// call, and the reference stays valid afterwards.
const std::vector<SFrontDoorPicture>& HallLobbyPictures()
{
    using namespace hall_lobby_layout;
    static const std::vector<SFrontDoorPicture> pictures = {
        {kFolder, "hall_lobby_panel", 520, 304, 0xD0203040u, 0xD0102030u},
        // Each window's panel has the window's size: a larger one would be drawn past the window,
        // over the lower bar of the lobby view.
        {kFolder, "hall_lobby_chat", 420, 124, 0xD0203040u, 0xD0102030u},
        {kFolder, "hall_lobby_record", 408, 70, 0xD0203040u, 0xD0102030u},
        {kFolder, "hall_lobby_lists", 250, 250, 0xD0203040u, 0xD0102030u},
        {kFolder, "hall_lobby_own", 250, 206, 0xD0203040u, 0xD0102030u},
        {kFolder, "hall_lobby_menu", 100, kSpreadMenuHeight, 0xD0203040u, 0xD0102030u},
        {kFolder, "hall_lobby_exp", 186, 6, 0xFFF0D040u, 0xFFF0D040u},
        {kFolder, "hall_lobby_exp_back", 186, 6, 0xFF303848u, 0xFF303848u},
        {kFolder, "hall_scroll_back", 14, 264, 0xFF283448u, 0xFF283448u},
        {kFolder, "hall_scroll_button", 14, 14, 0xFFF0D040u, 0xFFF0D040u},
        {kFolder, "hall_scroll_handle", 14, 40, 0xFFF0D040u, 0xFFC0A030u},
        {kFolder, "hall_room_row", 250, 96, 0xFF304058u, 0xFF283448u},
        {kFolder, "hall_room_empty", 250, 96, 0xFF202830u, 0xFF202830u},
        {kFolder, "hall_room_mark", 8, 96, 0xFFF0D040u, 0xFFF0D040u},
        {kFolder, "Accepter_Male.an", 14, 14, 0xFF4080F0u, 0xFF4080F0u},
        {kFolder, "Accepter_Female.an", 14, 14, 0xFFF06090u, 0xFFF06090u},
        {kFolder, "Spreader_Male.an", 14, 14, 0xFF40A0F0u, 0xFF40A0F0u},
        {kFolder, "Spreader_Female.an", 14, 14, 0xFFF080B0u, 0xFFF080B0u},
        {kFolder, "player_male.an", 14, 14, 0xFF5070E0u, 0xFF5070E0u},
        {kFolder, "player_female.an", 14, 14, 0xFFE05070u, 0xFFE05070u},
        {kFolder, "male.an", 12, 12, 0xFF3060D0u, 0xFF3060D0u},
        {kFolder, "female.an", 12, 12, 0xFFD03060u, 0xFFD03060u},
        {kFolder, "twt.an", 12, 12, 0xFFF0C020u, 0xFFF0C020u},
        {kFolder, "empty.an", 14, 14, 0xFF404040u, 0xFF404040u},
        {kFolder, "man.an", 14, 14, 0xFF40E0F0u, 0xFF2090C0u},
        {kFolder, "Lobby123.an", 12, 12, 0xFF404040u, 0xFF404040u},
        {kFolder, "Lobby126.an", 14, 14, 0xFF40F040u, 0xFF40F040u},
        {kFolder, "Lobby125.an", 14, 14, 0xFFF0A040u, 0xFFF0A040u},
        {kFolder, "Lobby124.an", 14, 14, 0xFFF04040u, 0xFFF04040u},
        // The intimacy pictures of the player lists, pink deepening with the intimacy.
        {kFolder, "qinmi1.an", 14, 14, 0xFFF0D0E0u, 0xFFF0D0E0u},
        {kFolder, "qinmi2.an", 14, 14, 0xFFF0B0D0u, 0xFFF0B0D0u},
        {kFolder, "qinmi3.an", 14, 14, 0xFFF090C0u, 0xFFF090C0u},
        {kFolder, "qinmi4.an", 14, 14, 0xFFF070B0u, 0xFFF070B0u},
        {kFolder, "qinmi5.an", 14, 14, 0xFFF050A0u, 0xFFF050A0u},
        {kFolder, "shakehand.an", 14, 14, 0xFFF0C060u, 0xFFF0C060u},
    };
    // The list holds the faces' names: they live as long as it does.
    static const std::vector<std::string> faces = [] {
        // For the size 50 x 18 this gives "hall_button_50x18", the same text the button helpers
        // ask for.
        std::vector<std::string> out;
        for (const auto& size : kButtonSizes)
            out.push_back(ButtonFace(size[0], size[1]));
        return out;
    }();
    static const std::vector<SFrontDoorPicture> all = [] {
        std::vector<SFrontDoorPicture> out = pictures;
        // faces and kButtonSizes run in parallel, so index i gives both the name and its size. The
        // list stores the c_str() pointers, so faces must not change once this has run.
        for (size_t i = 0; i < faces.size(); ++i)
            out.push_back({kFolder, faces[i].c_str(), uint32_t(kButtonSizes[i][0]), uint32_t(kButtonSizes[i][1]),
                           0xFF5080C0u, 0xFF305090u});
        // One back per row, under a separate name but with the same size and colours.
        for (const std::string& back : RowBacks())
            out.push_back({kFolder, back.c_str(), uint32_t(kRowW), uint32_t(kRowH), 0xFF304058u, 0xFF283448u});
        return out;
    }();
    return all;
}

} // namespace testsupport
