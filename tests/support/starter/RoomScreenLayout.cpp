// The room screen `Room\QelRoom.xml` laid out as a game screen: the stage on top with the six
// seats' cards along its top edge, the room's header in the middle under the place a dancer's
// expression shows, the look, team and note choices and the song's panel under the cards, the
// room's tools down the left edge and the item panel and the angel flower down the right, and
// the chat and the buttons a player uses all the time in the band under the stage. Every group
// the room shows or hides as a whole is a window holding its controls, so that hiding it hides
// them; controls that take turns in one place stand in windows of one box. Every control of
// the name table (RoomScreenControls) is written once, as the kind the table gives.
#include <map>
#include <set>
#include <stdexcept>
#include <string>

#include "support/files/LayoutAttrs.h"
#include "support/files/LayoutWriter.h"
#include "support/MadeOnce.h"
#include "support/starter/RoomLayout.h"
#include "support/starter/ScreenEffects.h"

namespace testsupport {

namespace roomscreen {

using layout::Bg;
using layout::Box;
using layout::Btn;
using layout::Text;
using layout::With;

const LayoutAttrs kWhite = {{"color", "ffffffff"}};

std::string Numbered(const char* pattern, int n)
{
    const std::string p = pattern;
    const size_t at = p.find("%d");
    return p.substr(0, at) + std::to_string(n) + p.substr(at + 2);
}

// Writes the controls of the name table, each once and as its own kind; a name the table does
// not hold, or one written twice, is a mistake of this file and stops the writer.
class CScreenWriter {
public:
    CScreenWriter() : w("Screen", {{"name", "QelRoom"}})
    {
        for (const SRoomControl& c : RoomScreenControls())
            m_kinds[c.name] = c.kind;
    }

    const char* Kind(const std::string& name)
    {
        const auto it = m_kinds.find(name);
        if (it == m_kinds.end())
            throw std::logic_error("the room screen has no control " + name);
        if (!m_written.insert(name).second)
            throw std::logic_error("the room screen writes " + name + " twice");
        return it->second;
    }
    // A control of the table with its own attributes.
    void Leaf(const std::string& name, const LayoutAttrs& attrs) { w.Leaf(Kind(name), attrs); }
    // A window of the table that holds controls: Close ends it.
    void Open(const std::string& name, const LayoutAttrs& attrs) { w.Open(Kind(name), attrs); }
    // A window of our own (a card, a panel, one place of several windows).
    void OpenPlace(const LayoutAttrs& attrs) { w.Open("Window", attrs); }
    void Close() { w.Close(); }
    // A label with a text the room writes (white on the dark screen).
    void TextLabel(const std::string& name, int x, int y, int width, int height)
    {
        Leaf(name, With(Box(name, x, y, width, height), kWhite));
    }
    // A label or window that shows a picture the room sets (or nothing in this set).
    void Plain(const std::string& name, int x, int y, int width, int height) { Leaf(name, Box(name, x, y, width, height)); }
    // A captioned button (or check box) on a picture of its size.
    void Button(const std::string& name, int x, int y, int width, int height, const std::string& caption,
                const char* picture, const LayoutAttrs& more = {})
    {
        Leaf(name, With(Btn(Text(Box(name, x, y, width, height), caption), picture), more));
    }
    bool AllWritten() const { return m_written.size() == m_kinds.size(); }

    LayoutWriter w;

private:
    std::map<std::string, const char*> m_kinds;
    std::set<std::string> m_written;
};

// The pictures of the screen's folder `room\` the layout names.
constexpr const char* kBig = "room_big";
constexpr const char* kSmall = "room_small";    // 60 x 20
constexpr const char* kSeat = "room_seat";      // 42 x 20
constexpr const char* kArrow = "room_arrow";    // 40 x 20
constexpr const char* kSceneFace = "room_scene"; // 120 x 18

// The controls that tell what an item does, and the send button that tells the loudspeakers left,
// carry a tip window (the match lobby's).
const LayoutAttrs kTip = {{"tip_xml", "MatchLobbyTip.xml"}};

// ---- The band under the stage: the chat and the room's buttons. ----

void WriteBand(CScreenWriter& s)
{
    s.Leaf("ChatEdit", With(Bg(Box("ChatEdit", kRoomChatX, kRoomChatLineY, kRoomChatLineW, kRoomChatLineH), "room_chat_edit"),
                            {{"limittext", "60"}, {"color", "ffffffff"}}));
    s.Button("ChatSendButton", kRoomChatX + kRoomChatLineW + 4, kRoomChatLineY, kRoomChatW - kRoomChatLineW - 4, kRoomChatLineH,
             "发送", kBig, kTip);
    const char* const rows[4][4][2] = {
        {{"start", "开始"}, {"ready", "准备"}, {"cancel_ready", "取消准备"}, {"songselect", "选歌"}},
        {{"changeroomname", "改名"}, {"invite", "邀请"}, {"tools", "道具"}, {"leaveroom", "离开"}},
        {{"setting", "设置"}, {"ClosetButton", "衣柜"}, {"roomangel", "游乐场"}, {"help", "帮助"}},
        {{"WingButton", "翅膀"}, {"BangleButton", "手镯"}, {"CohabitInfos", "小屋"}, {"expression1", "表情"}},
    };
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            s.Button(rows[r][c][0], kRoomButtonsX + c * kRoomButtonPitchX, kRoomButtonsY + r * kRoomButtonPitchY, kRoomButtonW,
                     kRoomButtonH, rows[r][c][1], kBig);
}

void ChatList(CScreenWriter& s, const std::string& name, int x, int y, int width, int height, const char* picture)
{
    LayoutAttrs box = Box(name, x, y, width, height);
    if (picture)
        box = Bg(box, picture);
    s.Open(name, box);
    s.w.Leaf("ScrollBar", {{"need2bt", "false"}}).Open("Columns", {{"count", "1"}}).Leaf("Column", {{"width", std::to_string(width)}}).Close();
    s.Close();
}

// The chat's lists in the band: the public list, and in its place the friends' and the family's
// (the chat shows one of them at a time) and the chat's record, which 聊天记录 shows over them
// until 关闭记录. The record's window is the wheel's other receiver (the room gives the wheel to
// it or to the chat's frame, win4) and holds nothing: a pixel at the stage's foot.
void WriteChatLists(CScreenWriter& s)
{
    const int y = kRoomStageBottom + 6;
    ChatList(s, "RecordChatList", kRoomChatX, y, kRoomChatW, kRoomChatListH, "room_record");
    for (const char* name : {"AllChatList", "FriendChatList", "FamilyChatList"})
        ChatList(s, name, kRoomChatX, y, kRoomChatW, kRoomChatListH, "room_chat_list");
    s.Plain("winRecord", 0, kRoomStageBottom - 1, 1, 1);
}

// ---- The seats' cards along the top. ----

// One card: the portrait with the seat's marks over its corners, the friends' value and the closed
// mark over it, and over its foot (where the portrait shows the neck) the seat's button and the
// player's name (or, in turns with it, the player's angel page).
void WriteSeatCard(CScreenWriter& s, int seat)
{
    const int n = seat + 1;
    constexpr int kFoot = kRoomSeatCardH - 20;
    s.OpenPlace(Bg(Box("SeatCard" + std::to_string(n), RoomSeatCardX(seat), kRoomSeatCardY, kRoomSeatCardW, kRoomSeatCardH),
                   "room_seat_card"));
    // The first child is drawn last: the marks and texts lie over the portrait.
    s.Plain(Numbered("master%d", seat), 2, 2, int(kRoomMarkSide), int(kRoomMarkSide));
    s.Plain(Numbered("charready%d", seat), 81, 2, int(kRoomMarkSide), int(kRoomMarkSide));
    s.Plain(Numbered("paduser%d", seat), 2, 20, int(kRoomMarkSide), int(kRoomMarkSide));
    s.Plain(Numbered("havepet%d", seat), 81, 20, int(kRoomMarkSide), int(kRoomMarkSide));
    s.Plain(Numbered("attacker%d", seat), 2, 38, int(kRoomMarkSide), int(kRoomMarkSide));
    s.Plain(Numbered("defender%d", seat), 81, 38, int(kRoomMarkSide), int(kRoomMarkSide));
    s.Plain(Numbered("AvatarDatoutie%d", n), 34, 2, 32, 32);
    s.Leaf(Numbered("close%d", seat), With(Text(Box(Numbered("close%d", seat), 20, 20, 60, 20), "已关闭"), kWhite));
    s.Leaf(Numbered("Friend%d", seat), With(Text(Box(Numbered("Friend%d", seat), 18, kFoot - 18, 30, 16), "亲密"), kWhite));
    s.TextLabel(Numbered("FriendValue%d", seat), 50, kFoot - 18, 30, 16);
    // The light marks along the portrait's top and bottom edges.
    s.Plain(Numbered("lightha%d", seat), 0, 0, 50, 2);
    s.Plain(Numbered("lighthb%d", seat), 50, 0, 49, 2);
    s.Plain(Numbered("lightla%d", seat), 0, kRoomSeatCardH - 2, 50, 2);
    s.Plain(Numbered("lightlb%d", seat), 50, kRoomSeatCardH - 2, 49, 2);
    s.Button(Numbered("AvatarCtl%d", n), 0, kFoot, 42, 20, std::to_string(n) + "号位", kSeat);
    // The name page and the angel page take turns in one place; the team's plate the room puts
    // behind them (`Team.an`, of the name's size) ends clear of the card's edge.
    s.Leaf(Numbered("AvatarName%d", seat), With(Box(Numbered("AvatarName%d", seat), 44, kFoot + 2, int(kRoomTeamPlateW), int(kRoomTeamPlateH)),
                                                {{"color", "ffffffff"}, {"align", "right"}}));
    // The angel page: its mark and value over the team plate the room puts on `AvatarAngel%d`
    // too (written after them, so drawn under them).
    s.Plain(Numbered("AvatarAngelXin%d", seat), 48, kFoot + 2, 12, 16);
    s.TextLabel(Numbered("AvatarAngelValue%d", seat), 62, kFoot + 2, 34, 16);
    s.Plain(Numbered("AvatarAngel%d", seat), 44, kFoot + 2, int(kRoomTeamPlateW), int(kRoomTeamPlateH));
    s.Plain(Numbered("AvatarView%d", n), 0, 0, 99, 80);
    s.Close();
}

// ---- The top's middle: what shows beside the expression's place. ----

// The room's modes: each mode window with its labels in one place (the room shows one window,
// and in it one label).
void WriteModePlace(CScreenWriter& s, int x, int y, int width, int height)
{
    s.Open("WinRoomModeWyx", Box("WinRoomModeWyx", x, y, width, height));
    for (int n = 1; n <= 14; ++n)
        s.TextLabel(Numbered("mode%d", n), 0, 0, width, height);
    s.TextLabel("mode7_hard", 0, 0, width, height);
    s.Close();
    s.Open("WinRoomModeVZ", Box("WinRoomModeVZ", x, y, width, height));
    for (int n = 0; n <= 9; ++n)
        s.TextLabel(Numbered("RoomVZMode%d", n), 0, 0, width, height);
    s.Close();
    s.Open("WinRoomModePLI", Box("WinRoomModePLI", x, y, width, height));
    s.TextLabel("RoomPLIMode0", 0, 0, width, height);
    s.Close();
    s.Open("WinRoomModeDegree", Box("WinRoomModeDegree", x, y, width, height));
    s.TextLabel("LbDegreeMode", 0, 0, width - 18, height);
    s.Plain("NewSign4Degree", width - 16, 0, 16, height);
    s.Close();
}

// The scene the room shows: one at a time, each its own captioned picture, in windows of one place.
const char* const kNamedScenes[][2] = {
    {"randomscene", "随机场景"}, {"sc_xingwu", "星舞"}, {"sc_heibai", "黑白"}, {"scene_Hunter", "狩猎场景"}, {"scene_Space", "太空场景"}};

void WriteScenePlace(CScreenWriter& s, int x, int y)
{
    auto scene = [&](const std::string& name, const std::string& caption) {
        s.OpenPlace(Box("ScenePlace_" + name, x, y, 120, 18));
        s.Button(name, 0, 0, 120, 18, caption, kSceneFace);
        s.Close();
    };
    for (int n = 0; n <= 36; ++n)
        scene("scene" + std::to_string(n), "场景" + std::to_string(n + 1));
    for (const auto& named : kNamedScenes)
        scene(named[0], named[1]);
}

// Left and right of the expression's place (x 364 .. 436): the timers of a timed room, the
// room's badges by its style, its item slot (a cheer band or a letter) with how many are left;
// in the place itself the letter's window, which shows its colour while a letter plays.
void WriteTopMiddle(CScreenWriter& s)
{
    const struct {
        const char* window;
        const char* minute;
        const char* second;
        int x;
    } timers[] = {{"wintime", "time_minute", "time_second", kRoomCornerLeftX}, {"wintime2", "time_minute2", "time_second2", kRoomCornerRightX}};
    for (const auto& t : timers) {
        s.Open(t.window, Box(t.window, t.x, 2, 56, 20));
        s.TextLabel(t.minute, 0, 0, 26, 20);
        s.TextLabel(t.second, 30, 0, 26, 20);
        s.Close();
    }
    int i = 0;
    for (const char* badge : {"Cairen", "Fmwar", "Friendroom", "LTRoom", "SwMas"}) {
        s.Plain(badge, kRoomCornerLeftX + (i % 3) * 18, 26 + (i / 3) * 18, 16, 16);
        ++i;
    }
    s.OpenPlace(Box("RoomItemSlot", kRoomCornerRightX, 26, 40, 18));
    for (int n = 0; n <= 11; ++n) {
        const std::string name = Numbered("Cheerband%d", n);
        s.Leaf(name, Bg(Box(name, 0, 0, 40, 18), n % 2 == 0 ? "cheerband_on" : "cheerband_off"));
    }
    s.Leaf("colorletter1", Bg(Box("colorletter1", 0, 0, 40, 18), "letter_on"));
    s.Leaf("colorletter2", Bg(Box("colorletter2", 0, 0, 40, 18), "letter_off"));
    s.Close();
    s.TextLabel("CheerbandAmount", kRoomCornerRightX, 46, 56, 16);
    s.Open("winletter", Bg(Box("winletter", 364, 2, 72, 46), "letter_window"));
    s.Plain("LetterEft", 0, 0, 72, 46);
    s.Close();
}

// ---- The rows under the cards. ----

constexpr int Row(int row) { return kRoomOptionRowY + row * kRoomOptionRowPitch; }

// Left: look or play and the teams; the note view's chooser, its drop-down, the note direction;
// the chosen scene, the room's mode and the music title.
void WritePlayRows(CScreenWriter& s)
{
    const char* const seatRow[6][2] = {{"look", "观战"}, {"play", "参战"}, {"teamA", "A队"},
                                       {"teamB", "B队"}, {"teamC", "C队"}, {"teamFreedom", "自由"}};
    for (int i = 0; i < 6; ++i)
        s.Button(seatRow[i][0], 6 + i * 46, Row(0), 42, 20, seatRow[i][1], kSeat);
    s.Button("chose", 6, Row(1), 56, 20, "音符", kSmall);
    s.TextLabel("CurChose", 64, Row(1), 36, 20);
    s.Button("chose_list", 102, Row(1), 56, 20, "音符样式", kSmall, {{"combonum", "3"}});
    // The note direction's buttons, each under its greyed look.
    s.Plain("disabble", 160, Row(1), 56, 20);
    s.Button("Lean", 160, Row(1), 56, 20, "斜向", kSmall);
    s.Plain("revdis", 218, Row(1), 56, 20);
    s.Button("Normal", 218, Row(1), 56, 20, "正常", kSmall);
    WriteScenePlace(s, 6, Row(2) + 1);
    WriteModePlace(s, 130, Row(2) + 2, 104, 16);
    // The music title scrolls through its box; the angel certification's window (its room shows
    // the mode's first label too) and the dance mode's label, which holds no text, share it.
    s.TextLabel("MusicName", 236, Row(2), 66, 20);
    s.TextLabel("dancemode1", 236, Row(2), 66, 20);
    s.Open("winAngelDA", Box("winAngelDA", 236, Row(2), 66, 20));
    for (int n = 0; n <= 2; ++n)
        s.TextLabel(Numbered("DAtest%d", n), 0, 0, 66, 20);
    for (int n = 0; n <= 15; ++n)
        s.TextLabel(Numbered("DAContent%d", n), 0, 0, 66, 20);
    s.Close();
}

// Right: the room's header (its number and name, line and channel) and under it the song's panel.
void WriteHeader(CScreenWriter& s)
{
    s.OpenPlace(Bg(Box("RoomHeader", kRoomSongPanelX, Row(0), kRoomSongPanelW, 20), "room_header"));
    s.TextLabel("roomid", 2, 2, 26, 16);
    s.TextLabel("roomname", 30, 2, 110, 16);
    s.Plain("RoomLabel18", 142, 2, 20, 16);
    s.Plain("RoomLabel216", 142, 2, 20, 16);
    s.TextLabel("servername", 164, 2, 64, 16);
    s.TextLabel("channelnum", 230, 2, 68, 16);
    s.Close();
}

// Right: the song (its name, level, tempo, difficulty pictures), then its scroll speed between
// the slower and faster arrows and the hit effect between its arrows; the hit effects' and key
// sounds' pictures take turns in the effect's place.
void WriteSongRows(CScreenWriter& s)
{
    s.OpenPlace(Bg(Box("SongPanel", kRoomSongPanelX, Row(1), kRoomSongPanelW, 2 * kRoomOptionRowPitch), "room_song_panel"));
    s.TextLabel("songname", 2, 2, 96, 16);
    s.w.Leaf("Label", With(Text(Box("SongLevelCaption", 100, 2, 26, 16), "等级"), {{"color", "ffa8c0e0"}}));
    s.TextLabel("songid", 128, 2, 28, 16);
    s.w.Leaf("Label", With(Text(Box("SongTempoCaption", 158, 2, 26, 16), "BPM"), {{"color", "ffa8c0e0"}}));
    s.TextLabel("songbpm", 186, 2, 28, 16);
    s.Plain("songlevel", 216, 2, 24, 16);
    s.Plain("songDifficulty", 242, 2, 24, 16);
    s.TextLabel("song's Bmp", 268, 2, 30, 16);
    s.Button("songpre", 0, 20, 40, 20, "减速", kArrow);
    s.TextLabel("songspeed", 42, 20, 32, 20);
    s.Button("songnext", 76, 20, 40, 20, "加速", kArrow);
    s.Button("eftpre", 120, 20, 56, 20, "上个效果", kSmall);
    s.TextLabel("hiteftname", 178, 20, 64, 20);
    for (int n = 1; n <= 13; ++n)
        s.Plain(Numbered("hiteft%d", n), 178, 20, 64, 20);
    for (int n = 0; n <= 24; ++n)
        s.Plain(Numbered("PLIMO_hiteft%d", n), 178, 20, 64, 20);
    for (int n = 1; n <= 5; ++n)
        s.Plain(Numbered("drumsound%d", n), 178, 20, 64, 20);
    s.Button("eftnext", 244, 20, 56, 20, "下个效果", kSmall);
    s.Close();
}

// ---- The left edge: the room's tools, the chat's modes, the interface switch; the mode tools. ----

constexpr int kColumnY = 144, kColumnPitch = 24, kSmallW = 60, kSmallH = 20;
constexpr int Side(int row) { return kColumnY + row * kColumnPitch; }
constexpr int Left(int column) { return 6 + column * 64; }
constexpr int Right(int column) { return 604 + column * 64; }
// The place the ring window and the hunt's panel share, under the tools.
constexpr int kModeToolsX = 6, kModeToolsY = Side(5), kModeToolsW = 188, kModeToolsH = 70;

void WriteLeftColumn(CScreenWriter& s)
{
    const struct {
        const char* name;
        int column, row;
        const char* caption;
    } tools[] = {
        {"RoomPet", 0, 0, "宠物"},      {"NotesButton", 1, 0, "邮件"},   {"NotesButtonFlash", 2, 0, "新邮件"},
        {"roomexchange", 0, 1, "兑换"}, {"ButtonMoveUpHelp", 1, 1, "说明"}, {"TheBoss", 2, 1, "老板"},
        {"chatmode", 0, 2, "大厅"},     {"friendchatmode", 1, 2, "好友"}, {"Familychatmode", 2, 2, "家族"},
        {"LoudSpeaker", 0, 3, "喇叭"},  {"OpenRecord", 1, 3, "聊天记录"}, {"CloseRecord", 2, 3, "关闭记录"},
        {"uihide", 0, 4, "隐藏界面"},   {"uidisplay", 1, 4, "显示界面"}, {"babytest", 2, 4, "宝宝"},
    };
    for (const auto& t : tools)
        s.Button(t.name, Left(t.column), Side(t.row), kSmallW, kSmallH, t.caption, kSmall);
    // Under the tools, the hunt's panel: the catch ball with its arrows, name and count, and the
    // three hunt cards, each open or closed in one place. It lies over the ring window, which
    // shares its place (a hunt room with rings shows the hunt's).
    s.Open("HunterPanel", Box("HunterPanel", kModeToolsX, kModeToolsY, kModeToolsW, kModeToolsH));
    s.Open("win_catchball", Box("win_catchball", 0, 0, kModeToolsW, 2 * kColumnPitch));
    s.Button("btn_catchball_prev", 0, 0, kSmallW, kSmallH, "上个球", kSmall);
    s.Plain("lbl_catchball", 64, 0, 40, 20);
    s.Button("btn_catchball_next", 108, 0, kSmallW, kSmallH, "下个球", kSmall);
    s.Plain("lbl_catchballname", 0, kColumnPitch, 60, 20);
    s.TextLabel("lbl_catchballcount", 64, kColumnPitch, 40, 20);
    s.Close();
    s.Open("win_hunttool", Box("win_hunttool", 0, 2 * kColumnPitch, kModeToolsW, 20));
    for (int n = 0; n <= 2; ++n) {
        s.Plain(Numbered("lbl_huntcard_open%d", n), n * 40, 0, 36, 20);
        s.Plain(Numbered("lbl_huntcard_close%d", n), n * 40, 0, 36, 20);
    }
    s.Close();
    s.Close();
    // The seven-lane room's rings: the arrows that step each ring (tagged 0..3: which ring and
    // which way), the rings' names, and the six rings' pictures, of which the chosen two show.
    s.Open("win_plm_ring", Box("win_plm_ring", kModeToolsX, kModeToolsY, kModeToolsW, kModeToolsH));
    const char* const arrows[4][2] = {
        {"plm_ring1_left", "戒指1左"}, {"plm_ring1_right", "戒指1右"}, {"plm_ring2_left", "戒指2左"}, {"plm_ring2_right", "戒指2右"}};
    for (int i = 0; i < 4; ++i)
        s.Button(arrows[i][0], (i % 2) * 64, (i / 2) * kColumnPitch, kSmallW, kSmallH, arrows[i][1], kSmall,
                 {{"value", std::to_string(i)}});
    s.TextLabel("plm_ring_name1", 128, 0, 60, kSmallH);
    s.TextLabel("plm_ring_name2", 128, kColumnPitch, 60, kSmallH);
    for (int n = 1; n <= 6; ++n) {
        const std::string name = Numbered("plm_ring_%d", n);
        s.Leaf(name, Bg(Box(name, (n - 1) * 32, 2 * kColumnPitch, 28, 18), ("ring_" + std::to_string(n)).c_str()));
    }
    s.Close();
    // The hunt panel's counterpart outside the hunt holds nothing here: a pixel (a control needs
    // a box).
    s.Leaf("NormalPanel", Box("NormalPanel", kModeToolsX, kModeToolsY, 1, 1));
}

// The free-mode panel at the foot of the left column (the room hides it outside free mode): the
// information box with the five bonus values (digits of the panel's own strip) and two percent labels, its two toggle buttons, the
// level choice with its arrows and the difficulty's name. Its controls are the panel's own.
void WriteFreeModePanel(CScreenWriter& s)
{
    LayoutWriter& w = s.w;
    w.Open("Window", Bg(Box("FreeModePanel", kFreeModePanelX, kFreeModePanelY, kFreeModePanelW, kFreeModePanelH), "fm_panel"));
    w.Leaf("Button", Btn(Text(Box("FMinfoHide", 4, 2, 40, 16), "收起"), "room_fm_toggle"));
    w.Leaf("Button", Btn(Text(Box("FMinfoShow", 48, 2, 40, 16), "展开"), "room_fm_toggle"));
    w.Open("Window", Bg(Box("FMinfo", kFreeModeInfoX, kFreeModeInfoY, kFreeModeInfoW, kFreeModeInfoH), "fm_info"));
    for (int n = 1; n <= 5; ++n)
        w.Leaf("NumLabel", With(Box("FMprofit_" + std::to_string(n), 4 + (n - 1) * 36, 6, kFreeModeDigitPositions * int(kFreeModeDigitW),
                                    int(kFreeModeDigitH)),
                                {{"number", "0"},
                                 {"labelnum", std::to_string(kFreeModeDigitPositions)},
                                 {"diginame", kFreeModeDigits},
                                 {"hidezero", "true"}}));
    w.Leaf("Label", With(Box("FMpercent_1", 4, 30, 80, 16), kWhite));
    w.Leaf("Label", With(Box("FMpercent_2", 96, 30, 80, 16), kWhite));
    w.Close();
    w.Open("Window", Bg(Box("FMGameLevel", 4, 82, 188, 36), "fm_level"));
    w.Leaf("Button", Btn(Text(Box("FMLvlSelL", 4, 10, 20, 16), "<"), "room_fm_arrow"));
    w.Leaf("Label", With(Box("FMLvlChoose", 30, 10, 120, 16), kWhite));
    w.Leaf("Button", Btn(Text(Box("FMLvlSelR", 160, 10, 20, 16), ">"), "room_fm_arrow"));
    w.Close();
    w.Close();
}

// ---- The right edge: the item panel and the angel flower. ----

// The item panel of the item-battle and free-mode rooms (`winItem`, which the room shows there
// only): its toggles and role, the sales, the automatic choice and the balance; the fifteen
// items, each its picture with its price beside it, three a row; the held items' slots under
// them. `winItemtype`, which 展开道具 and 收起道具 show and hide, lies under the items.
void WriteItemPanel(CScreenWriter& s)
{
    constexpr int kTop = Side(0), kTypesY = 3 * kColumnPitch, kTypePitch = 26;
    s.Open("winItem", Box("winItem", Right(0), kTop, 192, 226));
    const struct {
        const char* name;
        int column, row;
        const char* caption;
    } buttons[] = {{"Itemhide", 0, 0, "收起道具"}, {"Itemshow", 1, 0, "展开道具"}, {"juese", 2, 0, "角色"},
                   {"sellattack", 0, 1, "攻击道具"}, {"selldefend", 1, 1, "防御道具"}, {"sellfree", 2, 1, "自由道具"},
                   {"isAuto", 0, 2, "自动"}, {"notAuto", 1, 2, "手动"}};
    for (const auto& b : buttons)
        s.Button(b.name, b.column * 64, b.row * kColumnPitch, kSmallW, kSmallH, b.caption, kSmall,
                 b.row == 0 && b.column < 2 ? LayoutAttrs{} : kTip);
    s.TextLabel("GB_remain", 128, 2 * kColumnPitch, 64, kSmallH);
    for (int k = 0; k < 15; ++k) {
        const int x = (k % 3) * 64, y = kTypesY + (k / 3) * kTypePitch;
        const std::string type = Numbered("type%d", k);
        // Each item shows its own picture: the panel's icon position k.
        s.Leaf(type, With(Btn(Box(type, x, y, 24, 24), ("ItemType" + std::to_string(k) + "_a.an").c_str()), kTip));
        s.TextLabel(Numbered("price%d", k), x + 26, y + 2, 36, 20);
    }
    s.Plain("winItemtype", 0, kTypesY, 192, 5 * kTypePitch);
    const int slotsY = kTypesY + 5 * kTypePitch + 4;
    s.TextLabel("attacktype", 0, slotsY, kSmallW, kSmallH);
    s.TextLabel("freetype", 64, slotsY, kSmallW, kSmallH);
    s.TextLabel("defendtype", 128, slotsY, kSmallW, kSmallH);
    // The panel's two backgrounds (item battle, free mode) under the rest.
    s.Plain("ItemBG", 0, 0, 192, 226);
    s.Plain("ziyouBG", 0, 0, 192, 226);
    s.Close();
}

// The angel flower under the item panel: the chosen kind's picture (one of four in one place)
// and its price, its information window, and the six buttons that choose the kind and the
// currency.
void WriteAngelFlower(CScreenWriter& s)
{
    s.Open("AngleFlowerPanel", Box("AngleFlowerPanel", Right(0), Side(9) + 14, 192, 70));
    for (int n = 0; n <= 3; ++n) {
        const std::string name = Numbered("AFitemPic_%d", n);
        s.Leaf(name, Bg(Box(name, 0, 0, 24, 24), ("afitem_" + std::to_string(n)).c_str()));
    }
    s.TextLabel("AFitemNum", 28, 2, 64, 20);
    s.Plain("AFinfo", 96, 0, 96, 24);
    const char* const buttons[6][2] = {{"AFinfoHide", "收起花"}, {"AFinfoShow", "展开花"}, {"AFitemLeft", "上一朵"},
                                       {"AFitemRight", "下一朵"}, {"AFUseLeft", "用左边"}, {"AFUseRight", "用右边"}};
    for (int i = 0; i < 6; ++i)
        s.Button(buttons[i][0], (i % 3) * 64, 26 + (i / 3) * kColumnPitch, kSmallW, kSmallH, buttons[i][1], kSmall);
    s.Close();
}

// ---- Over the stage now and then: the notice, the honour panel. ----

void WriteNotice(CScreenWriter& s)
{
    s.Open("NoticeDlg", Bg(Box("NoticeDlg", kRoomNoticeX, kRoomNoticeY, kRoomNoticeW, kRoomNoticeH), "room_notice"));
    s.TextLabel("State-Label", 10, 8, kRoomNoticeW - 20, 44);
    s.Button("Dialog-Close", (kRoomNoticeW - kSmallW) / 2, kRoomNoticeH - 28, kSmallW, kSmallH, "关闭", kSmall);
    s.Close();
}

// The honour panel (hidden until the mouse rests on a seat's portrait, beside which the room
// puts it): its caption labels, the ten honour shows in two rows of five and the scroll bar.
void WriteHonourPanel(CScreenWriter& s)
{
    s.Open("Win_HonourPanel", Bg(Box("Win_HonourPanel", 0, 0, kRoomHonourPanelW, kRoomHonourPanelH), "room_honour"));
    s.TextLabel("Lab_showMsg", 4, 2, 120, 14);
    s.TextLabel("unnamed3", 130, 2, 80, 14);
    for (int n = 0; n < 10; ++n)
        s.Plain(Numbered("Avt_HonourFull_%d", n), 4 + (n % 5) * 42, 20 + (n / 5) * 42, 40, 40);
    s.Plain("Scr_HonourFullList", kRoomHonourPanelW - 12, 20, 10, 82);
    s.Close();
}

// ---- The whole screen. ----

std::string MakeScreenLayout()
{
    CScreenWriter s;
    // The first child is drawn last and takes a press first: what opens over the rest comes first.
    WriteHonourPanel(s);
    WriteNotice(s);
    WriteBand(s);
    for (int seat = 0; seat < 6; ++seat)
        WriteSeatCard(s, seat);
    WriteHeader(s);
    WriteTopMiddle(s);
    WritePlayRows(s);
    WriteSongRows(s);
    WriteLeftColumn(s);
    WriteItemPanel(s);
    WriteAngelFlower(s);
    WriteChatLists(s);
    // The places the interface's slides end at: the room looks at whether they show (a pixel each).
    for (const char* n : {"ui_tranwin11", "ui_tranwin12", "ui_tranwin21", "ui_tranwin22", "ui_tranwin31", "ui_tranwin32"})
        s.Plain(n, 0, 0, 1, 1);
    // The house scene's clicks (`shortcut`) over the lower half of the stage, where the house
    // scenes' pots stand, over the mouse areas (the seat area's hover, win1, stays free).
    s.Plain("shortcut", 0, 300, 800, 300);
    // The mouse areas over the stage, under the rest.
    s.Plain("win1", 0, 0, 400, 300);
    s.Plain("win2", 400, 0, 400, 300);
    s.Plain("win3", 0, 300, 400, 300);
    // The screen's effects: the end of `tranwin12` finishes the leave.
    s.Kind("win4");
    WriteScreenEffects(s.w, Box("win4", 400, 300, 400, 300), RoomScreenEffects());
    WriteFreeModePanel(s);
    // The house photo's two residents and its label: the room draws the shows into the photo's
    // own target, never on the screen, so they take a pixel each here.
    s.w.Leaf("AvtShow", Box("Avt_Host", 0, 0, 1, 1));
    s.w.Leaf("AvtShow", Box("Avt_Partner", 1, 0, 1, 1));
    s.w.Leaf("Label", Box("lbl_Avt_photo", 2, 0, 1, 1));
    // Drawn under the screen: the background, a band under the stage, which stays open above it
    // (the dancers and the plates over their heads show there).
    s.w.Leaf("Window", Bg(Box("RoomBack", 0, kRoomStageBottom, 800, 600 - kRoomStageBottom), "room_bg"));
    if (!s.AllWritten())
        throw std::logic_error("the room screen lacks controls of its name table");
    return s.w.Str();
}

} // namespace roomscreen

std::string RoomScreenLayout()
{
    return MadeOnce<roomscreen::MakeScreenLayout>();
}

} // namespace testsupport
