#include "support/starter/RoomLayout.h"

#include "support/MadeOnce.h"
#include "support/files/LayoutAttrs.h"
#include "support/files/LayoutWriter.h"
#include "support/starter/GameplayLayouts.h"
#include "support/starter/InterMotionLayout.h"
#include "support/starter/LoginLayouts.h"
#include "support/starter/ScreenEffects.h"

namespace testsupport {

namespace {

using layout::Box;

constexpr const char* kLabel = "Label";
constexpr const char* kSceneClicks = "shortcut";
constexpr const char* kButton = "Button";
constexpr const char* kCheck = "CheckBox";
constexpr const char* kWindow = "Window";
constexpr const char* kEdit = "EditBox";
constexpr const char* kList = "TextList";
constexpr const char* kAvatar = "AvtShow";
constexpr const char* kScroll = "ScrollBarV";
constexpr const char* kGroup = "ComboButton";
constexpr const char* kChatList = "AllChatList";
// Buttons name a picture of the screen's folder.
constexpr const char* kButtonPicture = "room_button";
// The controls a player uses all the time, captioned and large enough to click, in the band
// under the stage: the chat on the left, the room's buttons on the right.
constexpr const char* kBigButtonPicture = "room_big";
// The buttons the room shows now and then: smaller, captioned too.
constexpr const char* kSmallButtonPicture = "room_small";
// The seats' and team buttons, narrower (a button draws its picture at the picture's size).
constexpr const char* kSeatButtonPicture = "room_seat";

struct SPlaced {
    const char* name;
    int x, y, w, h;
    const char* caption; // null: no caption (the chat list and line)
};

const SPlaced kPlaced[] = {
    {"AllChatList", kRoomChatX, kRoomStageBottom + 6, kRoomChatW, kRoomChatListH, nullptr},
    {"ChatEdit", kRoomChatX, kRoomChatLineY, kRoomChatLineW, kRoomChatLineH, nullptr},
    {"ChatSendButton", kRoomChatX + kRoomChatLineW + 4, kRoomChatLineY, kRoomChatW - kRoomChatLineW - 4, kRoomChatLineH, "发送"},
    {"start", kRoomButtonsX, kRoomButtonsY, kRoomButtonW, kRoomButtonH, "开始"},
    {"ready", kRoomButtonsX + kRoomButtonPitchX, kRoomButtonsY, kRoomButtonW, kRoomButtonH, "准备"},
    {"cancel_ready", kRoomButtonsX + 2 * kRoomButtonPitchX, kRoomButtonsY, kRoomButtonW, kRoomButtonH, "取消准备"},
    {"songselect", kRoomButtonsX + 3 * kRoomButtonPitchX, kRoomButtonsY, kRoomButtonW, kRoomButtonH, "选歌"},
    {"changeroomname", kRoomButtonsX, kRoomButtonsY + kRoomButtonPitchY, kRoomButtonW, kRoomButtonH, "改名"},
    {"invite", kRoomButtonsX + kRoomButtonPitchX, kRoomButtonsY + kRoomButtonPitchY, kRoomButtonW, kRoomButtonH, "邀请"},
    {"tools", kRoomButtonsX + 2 * kRoomButtonPitchX, kRoomButtonsY + kRoomButtonPitchY, kRoomButtonW, kRoomButtonH, "道具"},
    {"leaveroom", kRoomButtonsX + 3 * kRoomButtonPitchX, kRoomButtonsY + kRoomButtonPitchY, kRoomButtonW, kRoomButtonH, "离开"},
    {"setting", kRoomButtonsX, kRoomButtonsY + 2 * kRoomButtonPitchY, kRoomButtonW, kRoomButtonH, "设置"},
    {"ClosetButton", kRoomButtonsX + kRoomButtonPitchX, kRoomButtonsY + 2 * kRoomButtonPitchY, kRoomButtonW, kRoomButtonH, "衣柜"},
    {"roomangel", kRoomButtonsX + 2 * kRoomButtonPitchX, kRoomButtonsY + 2 * kRoomButtonPitchY, kRoomButtonW, kRoomButtonH, "游乐场"},
    {"help", kRoomButtonsX + 3 * kRoomButtonPitchX, kRoomButtonsY + 2 * kRoomButtonPitchY, kRoomButtonW, kRoomButtonH, "帮助"},
    {"WingButton", kRoomButtonsX, kRoomButtonsY + 3 * kRoomButtonPitchY, kRoomButtonW, kRoomButtonH, "翅膀"},
    {"BangleButton", kRoomButtonsX + kRoomButtonPitchX, kRoomButtonsY + 3 * kRoomButtonPitchY, kRoomButtonW, kRoomButtonH, "手镯"},
    {"CohabitInfos", kRoomButtonsX + 2 * kRoomButtonPitchX, kRoomButtonsY + 3 * kRoomButtonPitchY, kRoomButtonW, kRoomButtonH, "小屋"},
    {"expression1", kRoomButtonsX + 3 * kRoomButtonPitchX, kRoomButtonsY + 3 * kRoomButtonPitchY, kRoomButtonW, kRoomButtonH, "表情"},
};

// The buttons the room shows now and then (a mode, the host, a panel it opens), captioned on
// the small picture in groups over the stage's edges, clear of the dancers in its middle: the
// seats' and team buttons, the song, note and scene choice along the top; the room's tools, the
// rings, the chat's modes and the interface switch on the left; the item panel and the angel
// flower on the right.
// The top rows start right of the honour panel's place and end left of the free-mode panel.
constexpr int kTopX = 240, kTopPitch = 60, kTopW = 56, kSideY = 144, kSidePitch = 24, kSmallW = 60, kSmallH = 20;
constexpr int kLeftX = 6, kRightX = 604, kColumnPitch = 64;
constexpr int Top(int column) { return kTopX + column * kTopPitch; }
// The seats' and team rows stand at the very top, where the expression over the head of a
// dancer in the stage's middle shows: narrower, three on each side of a gap over the middle.
constexpr int kHeadGapLeft = 364, kHeadGapRight = 436, kSeatW = 42, kSeatPitch = 46;
constexpr int Seat(int column)
{
    return column < 3 ? kHeadGapLeft - (3 - column) * kSeatPitch + (kSeatPitch - kSeatW) : kHeadGapRight + (column - 3) * kSeatPitch;
}
constexpr int TopRow(int row) { return 4 + row * kSidePitch; }
constexpr int Left(int column) { return kLeftX + column * kColumnPitch; }
constexpr int Right(int column) { return kRightX + column * kColumnPitch; }
constexpr int Side(int row) { return kSideY + row * kSidePitch; }

const SPlaced kShownAtTimes[] = {
    {"AvatarCtl1", Seat(0), TopRow(0), kSeatW, kSmallH, "1号位"},
    {"AvatarCtl2", Seat(1), TopRow(0), kSeatW, kSmallH, "2号位"},
    {"AvatarCtl3", Seat(2), TopRow(0), kSeatW, kSmallH, "3号位"},
    {"AvatarCtl4", Seat(3), TopRow(0), kSeatW, kSmallH, "4号位"},
    {"AvatarCtl5", Seat(4), TopRow(0), kSeatW, kSmallH, "5号位"},
    {"AvatarCtl6", Seat(5), TopRow(0), kSeatW, kSmallH, "6号位"},
    {"teamA", Seat(0), TopRow(1), kSeatW, kSmallH, "A队"},
    {"teamB", Seat(1), TopRow(1), kSeatW, kSmallH, "B队"},
    {"teamC", Seat(2), TopRow(1), kSeatW, kSmallH, "C队"},
    {"teamFreedom", Seat(3), TopRow(1), kSeatW, kSmallH, "自由"},
    {"look", Seat(4), TopRow(1), kSeatW, kSmallH, "观战"},
    {"play", Seat(5), TopRow(1), kSeatW, kSmallH, "参战"},
    {"songpre", Top(0), TopRow(2), kTopW, kSmallH, "上一首"},
    {"songnext", Top(1), TopRow(2), kTopW, kSmallH, "下一首"},
    {"eftpre", Top(2), TopRow(2), kTopW, kSmallH, "上个效果"},
    {"eftnext", Top(3), TopRow(2), kTopW, kSmallH, "下个效果"},
    {"chose", Top(4), TopRow(2), kTopW, kSmallH, "音符"},
    {"chose_list", Top(5), TopRow(2), kTopW, kSmallH, "音符样式"},
    {"Lean", Top(0), TopRow(3), kTopW, kSmallH, "斜向"},
    {"Normal", Top(1), TopRow(3), kTopW, kSmallH, "正常"},
    {"RoomPet", Left(0), Side(0), kSmallW, kSmallH, "宠物"},
    {"NotesButton", Left(1), Side(0), kSmallW, kSmallH, "邮件"},
    {"NotesButtonFlash", Left(2), Side(0), kSmallW, kSmallH, "新邮件"},
    {"roomexchange", Left(0), Side(1), kSmallW, kSmallH, "兑换"},
    {"ButtonMoveUpHelp", Left(1), Side(1), kSmallW, kSmallH, "说明"},
    {"TheBoss", Left(2), Side(1), kSmallW, kSmallH, "老板"},
    {"babytest", Left(0), Side(2), kSmallW, kSmallH, "宝宝"},
    {"btn_catchball_prev", Left(1), Side(2), kSmallW, kSmallH, "上个球"},
    {"btn_catchball_next", Left(2), Side(2), kSmallW, kSmallH, "下个球"},
    {"plm_ring1_left", Left(0), Side(3), kSmallW, kSmallH, "戒指1左"},
    {"plm_ring1_right", Left(1), Side(3), kSmallW, kSmallH, "戒指1右"},
    {"Dialog-Close", Left(2), Side(3), kSmallW, kSmallH, "关闭"},
    {"plm_ring2_left", Left(0), Side(4), kSmallW, kSmallH, "戒指2左"},
    {"plm_ring2_right", Left(1), Side(4), kSmallW, kSmallH, "戒指2右"},
    {"chatmode", Left(0), Side(5), kSmallW, kSmallH, "大厅"},
    {"friendchatmode", Left(1), Side(5), kSmallW, kSmallH, "好友"},
    {"Familychatmode", Left(2), Side(5), kSmallW, kSmallH, "家族"},
    {"LoudSpeaker", Left(0), Side(6), kSmallW, kSmallH, "喇叭"},
    {"OpenRecord", Left(1), Side(6), kSmallW, kSmallH, "聊天记录"},
    {"CloseRecord", Left(2), Side(6), kSmallW, kSmallH, "关闭记录"},
    {"uihide", Left(0), Side(7), kSmallW, kSmallH, "隐藏界面"},
    {"uidisplay", Left(1), Side(7), kSmallW, kSmallH, "显示界面"},
    {"Itemhide", Right(0), Side(0), kSmallW, kSmallH, "收起道具"},
    {"Itemshow", Right(1), Side(0), kSmallW, kSmallH, "展开道具"},
    {"juese", Right(2), Side(0), kSmallW, kSmallH, "角色"},
    {"sellattack", Right(0), Side(1), kSmallW, kSmallH, "攻击道具"},
    {"selldefend", Right(1), Side(1), kSmallW, kSmallH, "防御道具"},
    {"sellfree", Right(2), Side(1), kSmallW, kSmallH, "自由道具"},
    {"isAuto", Right(0), Side(2), kSmallW, kSmallH, "自动"},
    {"notAuto", Right(1), Side(2), kSmallW, kSmallH, "手动"},
    {"AFinfoHide", Right(0), Side(8), kSmallW, kSmallH, "收起花"},
    {"AFinfoShow", Right(1), Side(8), kSmallW, kSmallH, "展开花"},
    {"AFitemLeft", Right(2), Side(8), kSmallW, kSmallH, "上一朵"},
    {"AFitemRight", Right(0), Side(9), kSmallW, kSmallH, "下一朵"},
    {"AFUseLeft", Right(1), Side(9), kSmallW, kSmallH, "用左边"},
    {"AFUseRight", Right(2), Side(9), kSmallW, kSmallH, "用右边"},
};

// The item panel's own slots (the attack, free and defence items the player holds, each its
// item's picture) in a row under the angel flower, and the balance beside the auto buttons: on
// the right with the panel, where no button covers them.
const SPlaced kItemSlots[] = {
    {"attacktype", Right(0), Side(10), kSmallW, kSmallH, nullptr},
    {"freetype", Right(1), Side(10), kSmallW, kSmallH, nullptr},
    {"defendtype", Right(2), Side(10), kSmallW, kSmallH, nullptr},
    {"GB_remain", Right(2), Side(2), kSmallW, kSmallH, nullptr},
};

const SPlaced* ItemSlot(const std::string& name)
{
    for (const SPlaced& p : kItemSlots)
        if (name == p.name)
            return &p;
    return nullptr;
}

// The item panel's fifteen items, three a row under its buttons on the right.
constexpr int kItemTypes = 15;
constexpr int kItemTypeFirstRow = 3;

// The scene the room shows (one at a time, each its own picture of the chosen stage) in one
// place on the top row, each in a window of that place of its own.
constexpr int kSceneX = Top(2), kSceneY = TopRow(3), kSceneW = 124;
const char* const kNamedScenes[][2] = {
    {"randomscene", "随机场景"}, {"sc_xingwu", "星舞"}, {"sc_heibai", "黑白"}, {"scene_Hunter", "狩猎场景"}, {"scene_Space", "太空场景"}};

// The caption of a scene's picture; empty for any other control.
std::string SceneCaption(const std::string& name)
{
    for (const auto& s : kNamedScenes)
        if (name == s[0])
            return s[1];
    if (name.size() > 5 && name.rfind("scene", 0) == 0 && name.find_first_not_of("0123456789", 5) == std::string::npos)
        return "场景" + std::to_string(std::stoi(name.substr(5)) + 1);
    return {};
}

// The small place of a control shown now and then (null for any other), with the item panel's
// items.
const SPlaced* ShownAtTimes(const std::string& name)
{
    for (const SPlaced& p : kShownAtTimes)
        if (name == p.name)
            return &p;
    static const std::vector<std::string> typeNames = [] {
        std::vector<std::string> out;
        for (int k = 0; k < kItemTypes; ++k)
            out.push_back("type" + std::to_string(k));
        return out;
    }();
    static const std::vector<std::string> typeCaptions = [] {
        std::vector<std::string> out;
        for (int k = 0; k < kItemTypes; ++k)
            out.push_back("道具" + std::to_string(k + 1));
        return out;
    }();
    static const std::vector<SPlaced> types = [] {
        std::vector<SPlaced> out;
        for (int k = 0; k < kItemTypes; ++k)
            out.push_back({typeNames[size_t(k)].c_str(), Right(k % 3), Side(kItemTypeFirstRow + k / 3), kSmallW, kSmallH,
                           typeCaptions[size_t(k)].c_str()});
        return out;
    }();
    for (const SPlaced& p : types)
        if (name == p.name)
            return &p;
    return nullptr;
}

const SPlaced* Placed(const std::string& name)
{
    for (const SPlaced& p : kPlaced)
        if (name == p.name)
            return &p;
    return nullptr;
}

// A group of names: `pattern` once (no range), or with each number first..last put where the
// pattern has its "%d".
struct SNames {
    const char* pattern;
    const char* kind;
    int first = -1, last = -1;
};

// The controls of the room screen by group, numbered names as ranges.
const SNames kScreenNames[] = {
    // Seats.
    {"AvatarView%d", kWindow, 1, 6},
    {"AvatarCtl%d", kButton, 1, 6},
    {"AvatarName%d", kLabel, 0, 5},
    {"AvatarAngelValue%d", kLabel, 0, 5},
    {"AvatarAngelXin%d", kLabel, 0, 5},
    {"AvatarAngel%d", kLabel, 0, 5},
    {"Friend%d", kLabel, 0, 5},
    {"FriendValue%d", kLabel, 0, 5},
    {"charready%d", kLabel, 0, 5},
    {"havepet%d", kLabel, 0, 5},
    {"master%d", kLabel, 0, 5},
    {"paduser%d", kLabel, 0, 5},
    {"lightha%d", kLabel, 0, 5},
    {"lighthb%d", kLabel, 0, 5},
    {"lightla%d", kLabel, 0, 5},
    {"lightlb%d", kLabel, 0, 5},
    {"attacker%d", kLabel, 0, 5},
    {"defender%d", kLabel, 0, 5},
    {"AvatarDatoutie%d", kLabel, 1, 6},
    {"close%d", kLabel, 0, 5},
    // Team buttons.
    {"teamA", kCheck},
    {"teamB", kCheck},
    {"teamC", kCheck},
    {"teamFreedom", kCheck},
    // Start area.
    {"start", kButton},
    {"ready", kButton},
    {"cancel_ready", kButton},
    {"look", kButton},
    {"play", kButton},
    {"songselect", kButton},
    {"changeroomname", kButton},
    {"leaveroom", kButton},
    // Song panel.
    {"MusicName", kLabel},
    {"songid", kLabel},
    {"songbpm", kLabel},
    {"songname", kLabel},
    {"songlevel", kLabel},
    {"songspeed", kLabel},
    {"songDifficulty", kLabel},
    {"song's Bmp", kLabel},
    {"songpre", kButton},
    {"songnext", kButton},
    {"dancemode1", kLabel},
    {"hiteftname", kLabel},
    {"hiteft%d", kLabel, 1, 13},
    {"PLIMO_hiteft%d", kLabel, 0, 24},
    {"drumsound%d", kLabel, 1, 5},
    {"eftpre", kButton},
    {"eftnext", kButton},
    // Scene panel.
    {"scene%d", kCheck, 0, 36},
    {"randomscene", kCheck},
    {"sc_xingwu", kCheck},
    {"sc_heibai", kCheck},
    {"scene_Hunter", kCheck},
    {"scene_Space", kCheck},
    // Mode windows.
    {"WinRoomModeWyx", kWindow},
    {"WinRoomModeVZ", kWindow},
    {"RoomVZMode%d", kLabel, 0, 9},
    {"WinRoomModePLI", kWindow},
    {"RoomPLIMode%d", kLabel, 0, 0},
    {"mode%d", kLabel, 1, 14},
    {"mode7_hard", kLabel},
    {"WinRoomModeDegree", kWindow},
    {"LbDegreeMode", kLabel},
    {"NewSign4Degree", kLabel},
    {"winAngelDA", kWindow},
    {"DAtest%d", kLabel, 0, 2},
    {"DAContent%d", kLabel, 0, 15},
    // Note view.
    {"chose", kButton},
    {"chose_list", kGroup},
    {"CurChose", kLabel},
    {"Lean", kButton},
    {"Normal", kButton},
    {"disabble", kLabel},
    {"revdis", kLabel},
    // Timers.
    {"wintime", kWindow},
    {"time_minute", kLabel},
    {"time_second", kLabel},
    {"wintime2", kWindow},
    {"time_minute2", kLabel},
    {"time_second2", kLabel},
    // Room header.
    {"servername", kLabel},
    {"channelnum", kLabel},
    {"roomid", kLabel},
    {"roomname", kLabel},
    {"RoomLabel18", kLabel},
    {"RoomLabel216", kLabel},
    // Chat.
    {"ChatEdit", kEdit},
    {"ChatSendButton", kButton},
    {"AllChatList", kList},
    {"FriendChatList", kList},
    {"FamilyChatList", kList},
    {"chatmode", kCheck},
    {"friendchatmode", kCheck},
    {"Familychatmode", kCheck},
    {"LoudSpeaker", kButton},
    {"expression1", kButton},
    {"winRecord", kWindow},
    {"RecordChatList", kList},
    {"OpenRecord", kButton},
    {"CloseRecord", kButton},
    // Item bar.
    {"winItem", kWindow},
    {"winItemtype", kWindow},
    {"Itemhide", kButton},
    {"Itemshow", kButton},
    {"sellattack", kButton},
    {"attacktype", kLabel},
    {"selldefend", kButton},
    {"defendtype", kLabel},
    {"sellfree", kButton},
    {"freetype", kLabel},
    {"ItemBG", kLabel},
    {"ziyouBG", kLabel},
    {"GB_remain", kLabel},
    {"juese", kButton},
    {"isAuto", kCheck},
    {"notAuto", kCheck},
    {"price%d", kLabel, 0, 14},
    {"type%d", kButton, 0, 14},
    // Angel flower.
    {"AngleFlowerPanel", kWindow},
    {"AFinfo", kWindow},
    {"AFitemPic_%d", kLabel, 0, 3},
    {"AFitemNum", kLabel},
    {"AFinfoHide", kButton},
    {"AFinfoShow", kButton},
    {"AFitemLeft", kButton},
    {"AFitemRight", kButton},
    {"AFUseLeft", kButton},
    {"AFUseRight", kButton},
    // Rings.
    {"win_plm_ring", kWindow},
    {"plm_ring1_left", kButton},
    {"plm_ring1_right", kButton},
    {"plm_ring2_left", kButton},
    {"plm_ring2_right", kButton},
    {"plm_ring_name1", kLabel},
    {"plm_ring_name2", kLabel},
    {"plm_ring_%d", kLabel, 1, 6},
    // Tool buttons.
    {"setting", kButton},
    {"RoomPet", kButton},
    {"tools", kButton},
    {"invite", kButton},
    {"WingButton", kButton},
    {"BangleButton", kButton},
    {"NotesButton", kButton},
    {"NotesButtonFlash", kButton},
    {"ClosetButton", kButton},
    {"roomexchange", kButton},
    {"roomangel", kButton},
    {"CohabitInfos", kButton},
    {"help", kButton},
    {"ButtonMoveUpHelp", kButton},
    {"TheBoss", kButton},
    {"babytest", kButton},
    // Room badges.
    {"Cairen", kLabel},
    {"Fmwar", kLabel},
    {"Friendroom", kLabel},
    {"LTRoom", kLabel},
    {"SwMas", kLabel},
    // Cheer band.
    {"CheerbandAmount", kLabel},
    {"Cheerband%d", kLabel, 0, 11},
    {"colorletter1", kLabel},
    {"colorletter2", kLabel},
    // Letters.
    {"winletter", kWindow},
    {"LetterEft", kLabel},
    // The motion choice lies in the motion pop menu (RoomMotionPopControls).
    // Monster hunt.
    {"btn_catchball_prev", kButton},
    {"btn_catchball_next", kButton},
    {"win_catchball", kWindow},
    {"win_hunttool", kWindow},
    {"lbl_catchball", kLabel},
    {"HunterPanel", kWindow},
    {"NormalPanel", kWindow},
    {"lbl_huntcard_open%d", kLabel, 0, 2},
    {"lbl_huntcard_close%d", kLabel, 0, 2},
    {"lbl_catchballcount", kLabel},
    {"lbl_catchballname", kLabel},
    // Honour panel.
    {"Win_HonourPanel", kWindow},
    {"Lab_showMsg", kLabel},
    {"unnamed3", kLabel},
    {"Scr_HonourFullList", kScroll},
    {"Avt_HonourFull_%d", kAvatar, 0, 9},
    // Notices.
    {"NoticeDlg", kWindow},
    {"State-Label", kLabel},
    {"Dialog-Close", kButton},
    // Whole-screen windows (keys, mouse areas over the stage, the interface switch).
    {"shortcut", kLabel},
    {"win%d", kWindow, 1, 4},
    {"uihide", kButton},
    {"uidisplay", kButton},
    // The places the interface's slides end at: the frame shows the switch's other button once
    // they are all there.
    {"ui_tranwin1%d", kWindow, 1, 2},
    {"ui_tranwin2%d", kWindow, 1, 2},
    {"ui_tranwin3%d", kWindow, 1, 2},
};

const char* const kScreenEffects[] = {
    "AlphaTran",    "tranwin52",    "tranwin11",    "tranwin12",    "tranwin21", "tranwin22",
    "tranwin31",    "tranwin32",    "ui_tranwin11", "ui_tranwin12", "ui_tranwin21", "ui_tranwin22",
    "ui_tranwin31", "ui_tranwin32", "tranhelp1",    "tranhelp2",
};

std::vector<SRoomControl> Expand(const SNames* names, size_t count)
{
    std::vector<SRoomControl> out;
    for (size_t i = 0; i < count; ++i) {
        const SNames& n = names[i];
        if (n.first < 0) {
            out.push_back({n.pattern, n.kind});
            continue;
        }
        const std::string pattern = n.pattern;
        const size_t at = pattern.find("%d");
        for (int k = n.first; k <= n.last; ++k)
            out.push_back({pattern.substr(0, at) + std::to_string(k) + pattern.substr(at + 2), n.kind});
    }
    return out;
}

std::vector<SRoomControl> MakeScreenControls()
{
    return Expand(kScreenNames, std::size(kScreenNames));
}

std::vector<std::string> MakeScreenEffects()
{
    return {std::begin(kScreenEffects), std::end(kScreenEffects)};
}

// The ring arrows carry the tags 0..3 that tell the room which ring steps which way (0 and 1 the
// first ring back and on, 2 and 3 the second).
const char* RingArrowTag(const std::string& name)
{
    static const char* const kArrows[4] = {"plm_ring1_left", "plm_ring1_right", "plm_ring2_left", "plm_ring2_right"};
    static const char* const kTags[4] = {"0", "1", "2", "3"};
    for (int i = 0; i < 4; ++i)
        if (name == kArrows[i])
            return kTags[i];
    return nullptr;
}

// The item panel's controls that tell what an item does, and the chat send button that tells the
// loudspeakers left, carry a tip window (the match lobby's).
bool TakesTip(const std::string& name)
{
    for (const char* n : {"sellattack", "sellfree", "selldefend", "juese", "isAuto", "notAuto", "ChatSendButton"})
        if (name == n)
            return true;
    return name.rfind("type", 0) == 0 && name.size() <= 6 && name.find_first_not_of("0123456789", 4) == std::string::npos;
}

// The room item's pictures: a cheer band pair's usable look (even) and unusable look (odd), the
// letter's two looks; null for any other control.
const char* RoomItemLook(const std::string& name)
{
    if (name == "colorletter1" || name == "winletter")
        return "letter_on"; // the letter's window shows in the letter's colour while it is open
    if (name == "colorletter2")
        return "letter_off";
    if (name.rfind("Cheerband", 0) == 0 && name.size() > 9 && name != "CheerbandAmount")
        return std::stoi(name.substr(9)) % 2 == 0 ? "cheerband_on" : "cheerband_off";
    return nullptr;
}

// The ring window's six ring pictures (`plm_ring_1`..`6`) and the angel flower's four kind
// pictures (`AFitemPic_0`..`3`) show a picture of their own each; null for any other control.
const char* RingOrFlowerLook(const std::string& name)
{
    static const char* const kRings[6] = {"ring_1", "ring_2", "ring_3", "ring_4", "ring_5", "ring_6"};
    static const char* const kKinds[4] = {"afitem_0", "afitem_1", "afitem_2", "afitem_3"};
    if (name.size() == 10 && name.rfind("plm_ring_", 0) == 0 && name[9] >= '1' && name[9] <= '6')
        return kRings[name[9] - '1'];
    if (name.size() == 11 && name.rfind("AFitemPic_", 0) == 0 && name[10] >= '0' && name[10] <= '3')
        return kKinds[name[10] - '0'];
    return nullptr;
}

// A placed control: the chat list and line as they are, buttons captioned on the large picture.
void WritePlaced(LayoutWriter& w, const SRoomControl& c, const SPlaced& p)
{
    const std::string kind = c.kind;
    const LayoutAttrs box = Box(c.name, p.x, p.y, p.w, p.h);
    if (kind == kList) {
        w.Open(kList, layout::Bg(box, "room_chat_list"))
            .Leaf("ScrollBar", {{"need2bt", "false"}})
            .Open("Columns", {{"count", "1"}})
            .Leaf("Column", {{"width", std::to_string(p.w)}})
            .Close()
            .Close();
    } else if (kind == kEdit) {
        w.Leaf(kEdit, layout::With(layout::Bg(box, "room_chat_edit"), {{"limittext", "60"}, {"color", "ffffffff"}}));
    } else {
        LayoutAttrs attrs = layout::Btn(layout::Text(box, p.caption), kBigButtonPicture);
        if (TakesTip(c.name))
            attrs = layout::With(attrs, {{"tip_xml", "MatchLobbyTip.xml"}});
        w.Leaf(kind, attrs);
    }
}

// A control shown now and then, captioned on the small picture at its place; a scene's picture
// in its own window at the scenes' one place.
void WriteShownAtTimes(LayoutWriter& w, const SRoomControl& c, const SPlaced* p, const std::string& scene)
{
    const LayoutAttrs box = p ? Box(c.name, p->x, p->y, p->w, p->h) : Box(c.name, 0, 0, kSceneW, kSmallH);
    const char* picture = p && p->w == kSeatW ? kSeatButtonPicture : kSmallButtonPicture;
    LayoutAttrs attrs = layout::Btn(layout::Text(box, p ? p->caption : scene), picture);
    if (TakesTip(c.name))
        attrs = layout::With(attrs, {{"tip_xml", "MatchLobbyTip.xml"}});
    if (const char* tag = RingArrowTag(c.name))
        attrs = layout::With(attrs, {{"value", tag}});
    if (std::string(c.kind) == kGroup)
        attrs = layout::With(attrs, {{"combonum", "3"}});
    if (p) {
        w.Leaf(c.kind, attrs);
        return;
    }
    w.Open(kWindow, Box("ScenePlace_" + c.name, kSceneX, kSceneY, kSceneW, kSmallH));
    w.Leaf(c.kind, attrs);
    w.Close();
}

void WriteControl(LayoutWriter& w, const SRoomControl& c, int x, int y, int width, int height)
{
    const std::string kind = c.kind;
    if (const SPlaced* p = Placed(c.name)) {
        WritePlaced(w, c, *p);
        return;
    }
    if (const SPlaced* slot = ItemSlot(c.name)) {
        // White on the dark stage, like the grid's labels.
        w.Leaf(kind, layout::With(Box(c.name, slot->x, slot->y, slot->w, slot->h), {{"color", "ffffffff"}}));
        return;
    }
    const SPlaced* atTimes = ShownAtTimes(c.name);
    const std::string scene = SceneCaption(c.name);
    if (atTimes || !scene.empty()) {
        WriteShownAtTimes(w, c, atTimes, scene);
        return;
    }
    if (TakesTip(c.name)) {
        w.Leaf(kind, layout::With(layout::Btn(Box(c.name, x, y, width, height), kButtonPicture),
                                  {{"tip_xml", "MatchLobbyTip.xml"}}));
        return;
    }
    if (kind == kList) {
        w.Open(kList, Box(c.name, x, y, width, height))
            .Leaf("ScrollBar", {{"need2bt", "false"}})
            .Open("Columns", {{"count", "1"}})
            .Leaf("Column", {{"width", std::to_string(width)}})
            .Close()
            .Close();
    } else if (kind == kEdit) {
        w.Leaf(kEdit, layout::With(Box(c.name, x, y, width, height), {{"limittext", "60"}}));
    } else if (kind == kGroup) {
        // The note views' drop-down: three entries.
        w.Leaf(kGroup, layout::Btn(layout::With(Box(c.name, x, y, width, height), {{"combonum", "3"}}), kButtonPicture));
    } else if ((kind == kLabel || kind == kWindow) && RoomItemLook(c.name)) {
        w.Leaf(kind, layout::Bg(Box(c.name, x, y, width, height), RoomItemLook(c.name)));
    } else if (kind == kLabel && RingOrFlowerLook(c.name)) {
        w.Leaf(kLabel, layout::Bg(Box(c.name, x, y, width, height), RingOrFlowerLook(c.name)));
    } else if (kind == kLabel) {
        // White on the dark background.
        w.Leaf(kLabel, layout::With(Box(c.name, x, y, width, height), {{"color", "ffffffff"}}));
    } else if (const char* tag = RingArrowTag(c.name)) {
        w.Leaf(kind, layout::With(layout::Btn(Box(c.name, x, y, width, height), kButtonPicture), {{"value", tag}}));
    } else if (kind == kButton || kind == kCheck) {
        w.Leaf(kind, layout::Btn(Box(c.name, x, y, width, height), kButtonPicture));
    } else {
        w.Leaf(kind, Box(c.name, x, y, width, height));
    }
}

// The free-mode panel over the stage's top right corner (the room hides it outside free mode):
// the information box with the five bonus values and two percent labels, its two toggle
// buttons, the level choice with its arrows and the difficulty's name.
void WriteFreeModePanel(LayoutWriter& w)
{
    using layout::Bg;
    w.Open(kWindow, Bg(Box("FreeModePanel", kFreeModePanelX, kFreeModePanelY, kFreeModePanelW, kFreeModePanelH), "fm_panel"));
    w.Leaf(kButton, layout::Btn(layout::Text(Box("FMinfoHide", 4, 4, 40, 14), "收起"), kButtonPicture));
    w.Leaf(kButton, layout::Btn(layout::Text(Box("FMinfoShow", 48, 4, 40, 14), "展开"), kButtonPicture));
    w.Open(kWindow, Bg(Box("FMinfo", kFreeModeInfoX, kFreeModeInfoY, kFreeModeInfoW, kFreeModeInfoH), "fm_info"));
    for (int n = 1; n <= 5; ++n)
        w.Leaf("NumLabel", layout::With(Box("FMprofit_" + std::to_string(n), 4 + (n - 1) * 36, 6, 32, 16),
                                        {{"number", "0"}, {"labelnum", "0"}, {"diginame", kButtonPicture}}));
    w.Leaf(kLabel, layout::With(Box("FMpercent_1", 4, 30, 80, 16), {{"color", "ffffffff"}}));
    w.Leaf(kLabel, layout::With(Box("FMpercent_2", 96, 30, 80, 16), {{"color", "ffffffff"}}));
    w.Close();
    w.Open(kWindow, Bg(Box("FMGameLevel", 4, 90, 188, 40), "fm_level"));
    w.Leaf(kButton, layout::Btn(layout::Text(Box("FMLvlSelL", 4, 12, 20, 16), "<"), kButtonPicture));
    w.Leaf(kLabel, layout::With(Box("FMLvlChoose", 30, 12, 120, 16), {{"color", "ffffffff"}}));
    w.Leaf(kButton, layout::Btn(layout::Text(Box("FMLvlSelR", 160, 12, 20, 16), ">"), kButtonPicture));
    w.Close();
    w.Close();
}

// The honour panel's controls, written inside the panel's window rather than in the grid.
bool InHonourPanel(const std::string& name)
{
    return name == "Win_HonourPanel" || name == "Lab_showMsg" || name == "unnamed3" || name == "Scr_HonourFullList" ||
           name.rfind("Avt_HonourFull_", 0) == 0;
}

// The honour panel (hidden until the mouse rests on a seat): its caption labels, the ten honour
// shows in two rows of five and the scroll bar at its right.
void WriteHonourPanel(LayoutWriter& w)
{
    using layout::Bg;
    w.Open(kWindow, Bg(Box("Win_HonourPanel", 0, 0, kRoomHonourPanelW, kRoomHonourPanelH), "room_honour"));
    w.Leaf(kLabel, layout::With(Box("Lab_showMsg", 4, 2, 120, 14), {{"color", "ffffffff"}}));
    w.Leaf(kLabel, layout::With(Box("unnamed3", 130, 2, 80, 14), {{"color", "ffffffff"}}));
    for (int n = 0; n < 10; ++n)
        w.Leaf(kAvatar, Box("Avt_HonourFull_" + std::to_string(n), 4 + (n % 5) * 42, 20 + (n / 5) * 42, 40, 40));
    w.Leaf(kScroll, Box("Scr_HonourFullList", kRoomHonourPanelW - 12, 20, 10, 82));
    w.Close();
}

std::string MakeScreenLayout()
{
    LayoutWriter w("Screen", {{"name", "QelRoom"}});
    // Drawn over the rest of the screen (the first child is drawn last).
    WriteHonourPanel(w);
    // A grid of small cells over the stage: ten columns of 80 x 9 (47 rows), every control its own cell; the
    // whole-screen windows follow the grid so that they lie under it. The honour panel's
    // controls keep their cells empty, so that the cells after them stay where they were.
    // The controls a player uses all the time are placed under the stage (kPlaced) and keep their
    // cells empty too.
    int i = 0;
    for (const SRoomControl& c : RoomScreenControls()) {
        if ((c.name.rfind("win", 0) == 0 && c.name.size() == 4) || c.name == kChatList || c.name == kSceneClicks)
            continue;
        if (Placed(c.name))
            WriteControl(w, c, 0, 0, 0, 0);
        else if (!InHonourPanel(c.name))
            WriteControl(w, c, RoomCellX(i), RoomCellY(i), kRoomCellW, kRoomCellH);
        ++i;
    }
    // The public chat list on the left of the band under the stage.
    WriteControl(w, {kChatList, kList}, 0, 0, 0, 0);
    // The house scene's clicks (`shortcut`) over the lower half of the stage, where the house
    // scenes' pots stand, under the grid and over the mouse areas (the seat area's hover, win1,
    // stays free).
    w.Leaf(kLabel, Box(kSceneClicks, 0, 300, 800, 300));
    // The chat window (the chat's frame) and the three mouse areas over the stage, drawn under
    // the grid.
    w.Leaf(kWindow, Box("win1", 0, 0, 400, 300));
    w.Leaf(kWindow, Box("win2", 400, 0, 400, 300));
    w.Leaf(kWindow, Box("win3", 0, 300, 400, 300));
    // The screen's effects: the end of `tranwin12` finishes the leave.
    WriteScreenEffects(w, Box("win4", 400, 300, 400, 300), RoomScreenEffects());
    WriteFreeModePanel(w);
    // The house photo's two residents and its label: the room draws the shows into the photo's
    // own target, never on the screen, so they take a pixel each here.
    w.Leaf(kAvatar, Box("Avt_Host", 0, 0, 1, 1));
    w.Leaf(kAvatar, Box("Avt_Partner", 1, 0, 1, 1));
    w.Leaf(kLabel, Box("lbl_Avt_photo", 2, 0, 1, 1));
    // Drawn under the screen (the first child is drawn last): the background, a band under the
    // stage, which stays open above it (the dancers and the plates over their heads show there).
    w.Leaf(kWindow, layout::Bg(Box("RoomBack", 0, kRoomStageBottom, 800, 600 - kRoomStageBottom), "room_bg"));
    return w.Str();
}

} // namespace

const std::vector<SRoomControl>& RoomScreenControls()
{
    static const std::vector<SRoomControl> controls = MakeScreenControls();
    return controls;
}

uint32_t RoomItemTypeColour(int position)
{
    // Defence items bluish, attack items from red through green, each its own.
    const uint32_t p = uint32_t(position < 0 ? 0 : position > 14 ? 14 : position);
    return 0xFF000000u | ((40u + p * 15u) << 16) | ((200u - p * 10u) << 8) | (p < 3 ? 0xE0u : 0x30u + p * 4u);
}

const std::vector<SFrontDoorPicture>& RoomScreenPictureList()
{
    static const char* const kItemNames[15] = {
        "ItemType0_a.an",  "ItemType1_a.an",  "ItemType2_a.an",  "ItemType3_a.an",  "ItemType4_a.an",
        "ItemType5_a.an",  "ItemType6_a.an",  "ItemType7_a.an",  "ItemType8_a.an",  "ItemType9_a.an",
        "ItemType10_a.an", "ItemType11_a.an", "ItemType12_a.an", "ItemType13_a.an", "ItemType14_a.an"};
    static const std::vector<SFrontDoorPicture> pictures = [] {
        std::vector<SFrontDoorPicture> out = {
        {"room\\", kButtonPicture, kRoomCellW, kRoomCellH, 0xFF6090C0u, 0xFF305880u},
        // The placed buttons (light, dark captions), the chat line (dark, white text) and list.
        {"room\\", kBigButtonPicture, kRoomButtonW, kRoomButtonH, 0xFFF8E0A0u, 0xFFD8A848u},
        {"room\\", kSmallButtonPicture, kSmallW, kSmallH, kRoomSmallButtonTop, kRoomSmallButtonBottom},
        {"room\\", kSeatButtonPicture, kSeatW, kSmallH, kRoomSmallButtonTop, kRoomSmallButtonBottom},
        {"room\\", "room_chat_edit", kRoomChatLineW, kRoomChatLineH, 0xFF101820u, 0xFF18283Cu},
        {"room\\", "room_chat_list", kRoomChatW, kRoomChatListH, 0xFF142034u, 0xFF142034u},
        {"room\\", "room_bg", 800, 600 - kRoomStageBottom, kRoomBackTop, kRoomBackBottom},
        // The player pop menu's items and the honour panel's background.
        {"room\\", "room_popitem", kRoomPopItemW, kRoomPopItemH, kRoomPopItemColour, kRoomPopItemColour},
        {"room\\", "room_honour", kRoomHonourPanelW, kRoomHonourPanelH, kRoomHonourColour, kRoomHonourColour},
        // The companion motion menu's background.
        {"room\\", "room_motionpop", kMotionMenuW, kMotionMenuH, kMotionMenuColour, kMotionMenuColour},
        // The level pictures of the seat plates (levels 191 to 195).
        {"room\\", "level_pic191.an", 24, 24, 0xFFC0C0C0u, 0xFF808080u},
        {"room\\", "level_pic192.an", 24, 24, 0xFFE0C040u, 0xFFA08020u},
        {"room\\", "level_pic193.an", 24, 24, 0xFF40C0E0u, 0xFF2080A0u},
        {"room\\", "level_pic194.an", 24, 24, 0xFFE040C0u, 0xFFA02080u},
        {"room\\", "level_pic195.an", 24, 24, 0xFFFFFFFFu, 0xFFC0C0C0u},
        // The small family emblem of the plates (one emblem, which also stands for none).
        {"Emblem\\", "emblem_small.an", 20, 20, 0xFFE03030u, 0xFF802020u},
        // The item panel's empty slot and the room item's looks.
        {"room\\", "ItemType_empty.an", 24, 24, kRoomItemEmptyColour, kRoomItemEmptyColour},
        {"room\\", "cheerband_on", kRoomCellW, kRoomCellH, kRoomCheerOnColour, kRoomCheerOnColour},
        {"room\\", "cheerband_off", kRoomCellW, kRoomCellH, kRoomCheerOffColour, kRoomCheerOffColour},
        {"room\\", "letter_on", kRoomCellW, kRoomCellH, kRoomLetterOnColour, kRoomLetterOnColour},
        {"room\\", "letter_off", kRoomCellW, kRoomCellH, kRoomLetterOffColour, kRoomLetterOffColour},
        // The free-mode panel, its information box and its level choice.
        {"room\\", "fm_panel", kFreeModePanelW, kFreeModePanelH, kFreeModePanelColour, kFreeModePanelColour},
        {"room\\", "fm_info", kFreeModeInfoW, kFreeModeInfoH, kFreeModeInfoColour, kFreeModeInfoColour},
        {"room\\", "fm_level", 188, 40, kFreeModeLevelColour, kFreeModeLevelColour},
        };
        for (int n = 0; n < 15; ++n)
            out.push_back({"room\\", kItemNames[n], 24, 24, RoomItemTypeColour(n), RoomItemTypeColour(n)});
        // The ring window's ring pictures and the angel flower's kind pictures, a cell each.
        static const char* const kRings[6] = {"ring_1", "ring_2", "ring_3", "ring_4", "ring_5", "ring_6"};
        static const char* const kKinds[4] = {"afitem_0", "afitem_1", "afitem_2", "afitem_3"};
        for (int n = 1; n <= 6; ++n)
            out.push_back({"room\\", kRings[n - 1], kRoomCellW, kRoomCellH, RoomRingColour(n), RoomRingColour(n)});
        for (int n = 0; n < 4; ++n)
            out.push_back({"room\\", kKinds[n], kRoomCellW, kRoomCellH, RoomFlowerKindColour(n), RoomFlowerKindColour(n)});
        return out;
    }();
    return pictures;
}

uint32_t RoomRingColour(int ring)
{
    // Six rings from orange to violet, apart from each other and from the background.
    static const uint32_t kColours[6] = {0xFFF08020u, 0xFF20E060u, 0xFFE02060u, 0xFF2060F0u, 0xFFF0F040u, 0xFF9030E0u};
    return kColours[ring < 1 ? 0 : ring > 6 ? 5 : ring - 1];
}

uint32_t RoomFlowerKindColour(int kind)
{
    static const uint32_t kColours[4] = {0xFF808080u, 0xFFFF80C0u, 0xFF80FFC0u, 0xFFC0A0FFu};
    return kColours[kind < 0 ? 0 : kind > 3 ? 3 : kind];
}

uint32_t RoomCatchBallColour(int frame)
{
    // Grey for no ball, then red, green and blue balls.
    static const uint32_t kColours[4] = {0xFF707070u, 0xFFE04040u, 0xFF40E040u, 0xFF4040E0u};
    return kColours[frame < 0 ? 0 : frame > 3 ? 3 : frame];
}

uint32_t RoomCatchBallNameColour(int ball)
{
    static const uint32_t kColours[3] = {0xFFF0A0A0u, 0xFFA0F0A0u, 0xFFA0A0F0u};
    return kColours[ball < 0 ? 0 : ball > 2 ? 2 : ball];
}

uint32_t RoomMonkeyExpressionColour(int frame)
{
    return frame % 2 ? 0xFFC08020u : 0xFFE0A040u;
}

uint32_t RoomKittyExpressionColour(int frame)
{
    return frame % 2 ? 0xFFF070B0u : 0xFFFF90D0u;
}

uint32_t RoomTaskMarkerColour(int frame) { return frame % 2 ? 0xFFFFE080u : 0xFFFFC040u; }
uint32_t RoomTaskRunningColour(int frame) { return frame % 2 ? 0xFF80E0FFu : 0xFF40C0FFu; }
uint32_t RoomTaskDoneColour(int frame) { return frame % 2 ? 0xFF90FF90u : 0xFF50E050u; }

const std::vector<SRoomFramePicture>& RoomFramePictureList()
{
    static const std::vector<SRoomFramePicture> pictures = {
        {"room\\", "catchball.an", "catchball", 4, kRoomCellW, kRoomCellH, RoomCatchBallColour},
        {"room\\", "catchball_name.an", "catchball_name", 3, kRoomCellW, kRoomCellH, RoomCatchBallNameColour},
        // The house's task marker: waiting, running and finished tasks.
        {"room\\", "task.an", "task", 2, kRoomTaskMarkerSide, kRoomTaskMarkerSide, RoomTaskMarkerColour},
        {"room\\", "tasking.an", "tasking", 2, kRoomTaskMarkerSide, kRoomTaskMarkerSide, RoomTaskRunningColour},
        {"room\\", "tasked.an", "tasked", 2, kRoomTaskMarkerSide, kRoomTaskMarkerSide, RoomTaskDoneColour},
        // The expressions the demo's monkey and kitty messages name.
        {"Expressions\\", "monkey_expression12.an", "Monkey_Expression12", kRoomExpressionFrames, kRoomExpressionSide,
         kRoomExpressionSide, RoomMonkeyExpressionColour},
        {"Expressions\\", "hellokitty_expression1.an", "HelloKitty_Expression1", kRoomExpressionFrames,
         kRoomExpressionSide, kRoomExpressionSide, RoomKittyExpressionColour},
    };
    return pictures;
}

uint32_t RoomVipBadgeColour(int level)
{
    // Five VIP levels from a pale to a deep gold, each its own.
    const uint32_t l = uint32_t(level < 0 ? 0 : level > 4 ? 4 : level);
    return 0xFF000000u | ((0xF0u - l * 8u) << 16) | ((0xE0u - l * 30u) << 8) | (0xA0u - l * 30u);
}

uint32_t RoomItemAnimFrameColour(int frame)
{
    // The six frames of item 101314 turn from cyan to magenta, so a test sees which one shows.
    const uint32_t f = uint32_t(frame < 0 ? 0 : frame > 5 ? 5 : frame);
    return 0xFF000000u | ((0x30u + f * 0x28u) << 16) | ((0xD0u - f * 0x20u) << 8) | 0xE0u;
}

const std::vector<SFrontDoorPicture>& RoomBadgePictureList()
{
    static const char* const kVipNames[5] = {"vip0.an", "vip1.an", "vip2.an", "vip3.an", "vip4.an"};
    static const char* const kFrameNames[kRoomItemAnimFrames] = {"101314_0.an", "101314_1.an", "101314_2.an",
                                                                 "101314_3.an", "101314_4.an", "101314_5.an"};
    static const std::vector<SFrontDoorPicture> pictures = [] {
        std::vector<SFrontDoorPicture> out;
        for (int n = 0; n < 5; ++n)
            out.push_back({"Item2D_Pack\\", kVipNames[n], kRoomBadgeSide, kRoomBadgeSide, RoomVipBadgeColour(n),
                           RoomVipBadgeColour(n)});
        // The badge a VIP mark is taken off with: clear.
        out.push_back({"Item2D_Pack\\", "empty.an", kRoomBadgeSide, kRoomBadgeSide, 0u, 0u});
        for (int n = 0; n < kRoomItemAnimFrames; ++n)
            out.push_back({"Item2D_Pack\\", kFrameNames[n], kRoomBadgeSide, kRoomBadgeSide, RoomItemAnimFrameColour(n),
                           RoomItemAnimFrameColour(n)});
        return out;
    }();
    return pictures;
}

const std::vector<std::string>& RoomScreenEffects()
{
    static const std::vector<std::string> effects = MakeScreenEffects();
    return effects;
}

const std::vector<SRoomControl>& RoomMotionPopControls()
{
    static const std::vector<SRoomControl> controls = {{"Pop_Menu", "PopMenu"},
                                                       {"dongzuoxuanze", kWindow},
                                                       {"dongzuobody", "ReportList"},
                                                       {"combo", kWindow},
                                                       {"Pop_Button", kGroup}};
    return controls;
}

std::string RoomScreenLayout()
{
    return MadeOnce<MakeScreenLayout>();
}

std::string RoomMotionPopLayout()
{
    // The menu: the two group rows on the left, the motion buttons of the chosen group beside them.
    LayoutWriter w("Screen", {{"name", "motionpop"}});
    w.Open("PopMenu", layout::Bg(Box("Pop_Menu", 300, 200, kMotionMenuW, kMotionMenuH), "room_motionpop"));
    w.Open(kWindow, Box("dongzuoxuanze", 0, 0, kMotionGroupsW, 40));
    w.Open("ReportList", layout::With(Box("dongzuobody", 4, 4, kMotionGroupsW - 8, 32), {{"height", "14"}}));
    w.Open("Columns", {{"count", "1"}});
    w.Leaf("Column", {{"width", std::to_string(kMotionGroupsW - 8)}, {"color", "ffffffff"}});
    w.Close();
    w.Close();
    w.Close();
    w.Open(kWindow, Box("combo", kMotionGroupsW, 0, kMotionMenuW - kMotionGroupsW, kMotionMenuH));
    w.Leaf(kGroup, layout::Btn(layout::With(Box("Pop_Button", 2, 4, 78, 11), {{"combonum", "20"}}), kButtonPicture));
    w.Close();
    w.Close();
    return w.Str();
}

const char* const kRoomPlayerMenuItems[10][2] = {
    {"PopBtn_Info", "查看信息"},         {"Pop_BabyInfo", "宝宝信息"},        {"PopBtn_PrivateChat", "悄悄话"},
    {"PopBtn_AddFriend", "加为好友"},    {"PopBtn_DelFriend", "删除好友"},    {"PopBtn_SendMail", "发送邮件"},
    {"PopBtn_AddBlacklist", "加入黑名单"}, {"PopBtn_DelBlacklist", "移出黑名单"}, {"PopBtn_InterMotion", "互动动作"},
    {"PopBtn_Certificate", "爱情证书"},
};

std::string RoomPlayerMenuLayout(const char* picture)
{
    // The ten items in their order, one under the other; the room stacks the visible ones anew.
    LayoutWriter w("Screen", {{"name", "PopMenu"}});
    w.Open("PopMenu", Box("Pop_SPMenu", 300, 200, kRoomPopItemW, 10 * int(kRoomPopItemStep)));
    for (int n = 0; n < 10; ++n)
        w.Leaf(kButton, layout::Text(layout::Btn(Box(kRoomPlayerMenuItems[n][0], 0, n * int(kRoomPopItemStep), kRoomPopItemW,
                                                     kRoomPopItemH),
                                                 picture),
                                     kRoomPlayerMenuItems[n][1]));
    w.Close();
    return w.Str();
}

std::vector<std::pair<std::string, std::string>> RoomLayouts()
{
    // The chat's menu is the same in the room as on the song screen.
    return {{"Room\\QelRoom.xml", RoomScreenLayout()},
            {"Room\\motionpop.xml", RoomMotionPopLayout()},
            {"Room\\PopMenu.xml", RoomPlayerMenuLayout()},
            {"Room\\RoomPopMenu.xml", GameplayChatPopMenu().second},
            {"InterMotion\\intermotion.xml", InterMotionLayout()}};
}

} // namespace testsupport
