#include "support/starter/RoomLayout.h"

#include "support/MadeOnce.h"
#include "support/files/LayoutAttrs.h"
#include "support/files/LayoutWriter.h"
#include "support/starter/GameplayLayouts.h"
#include "support/starter/LoginLayouts.h"

namespace testsupport {

namespace {

using layout::Box;

constexpr const char* kLabel = "Label";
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
    // Motions.
    {"dongzuoxuanze", kWindow},
    {"combo", kLabel},
    {"dongzuobody", kList},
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

void WriteControl(LayoutWriter& w, const SRoomControl& c, int x, int y, int width, int height)
{
    const std::string kind = c.kind;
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
    } else if (kind == kLabel) {
        // White on the dark background.
        w.Leaf(kLabel, layout::With(Box(c.name, x, y, width, height), {{"color", "ffffffff"}}));
    } else if (kind == kButton || kind == kCheck) {
        w.Leaf(kind, layout::Btn(Box(c.name, x, y, width, height), kButtonPicture));
    } else {
        w.Leaf(kind, Box(c.name, x, y, width, height));
    }
}

std::string MakeScreenLayout()
{
    LayoutWriter w("Screen", {{"name", "QelRoom"}});
    // A grid of small cells: ten columns of 80 x 12 (47 rows), every control its own cell; the
    // whole-screen windows follow the grid so that they lie under it.
    int i = 0;
    for (const SRoomControl& c : RoomScreenControls()) {
        if ((c.name.rfind("win", 0) == 0 && c.name.size() == 4) || c.name == kChatList)
            continue;
        WriteControl(w, c, 2 + (i % 10) * 80, 2 + (i / 10) * 12, 78, 11);
        ++i;
    }
    // The public chat list under the grid, wide enough for a line (a grid cell holds no row).
    WriteControl(w, {kChatList, kList}, 2, 568, 700, 30);
    // The chat window (the chat's frame) and the three mouse areas over the stage, drawn under
    // the grid.
    w.Leaf(kWindow, Box("win1", 0, 0, 400, 300));
    w.Leaf(kWindow, Box("win2", 400, 0, 400, 300));
    w.Leaf(kWindow, Box("win3", 0, 300, 400, 300));
    // The screen's effects run once on a window of their own: the end of `tranwin12` finishes
    // the leave. Each pass fades the window to half in 300 ms (a pass from a value to the same
    // value would never end, and the leave with it).
    w.Open(kWindow, Box("win4", 400, 300, 400, 300)).Open("Effects");
    for (const std::string& n : RoomScreenEffects())
        w.Leaf("AlphaBlend", {{"name", n}, {"start_alpha_rate", "1"}, {"end_alpha_rate", "0.5"}, {"elapse", "50"},
                              {"period", "300"}, {"repeat_times", "1"}});
    w.Close().Close();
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

const std::vector<SFrontDoorPicture>& RoomScreenPictureList()
{
    static const std::vector<SFrontDoorPicture> pictures = {
        {"room\\", kButtonPicture, 78, 11, 0xFF6090C0u, 0xFF305880u},
        {"room\\", "room_bg", 800, 600 - kRoomStageBottom, kRoomBackTop, kRoomBackBottom},
        // The level pictures of the seat plates (levels 191 to 195).
        {"room\\", "level_pic191.an", 24, 24, 0xFFC0C0C0u, 0xFF808080u},
        {"room\\", "level_pic192.an", 24, 24, 0xFFE0C040u, 0xFFA08020u},
        {"room\\", "level_pic193.an", 24, 24, 0xFF40C0E0u, 0xFF2080A0u},
        {"room\\", "level_pic194.an", 24, 24, 0xFFE040C0u, 0xFFA02080u},
        {"room\\", "level_pic195.an", 24, 24, 0xFFFFFFFFu, 0xFFC0C0C0u},
        // The small family emblem of the plates (one emblem, which also stands for none).
        {"Emblem\\", "emblem_small.an", 20, 20, 0xFFE03030u, 0xFF802020u},
    };
    return pictures;
}

const std::vector<std::string>& RoomScreenEffects()
{
    static const std::vector<std::string> effects = MakeScreenEffects();
    return effects;
}

const std::vector<SRoomControl>& RoomMotionPopControls()
{
    static const std::vector<SRoomControl> controls = {{"Pop_Menu", "PopMenu"}, {"Pop_Button", kButton}};
    return controls;
}

std::string RoomScreenLayout()
{
    return MadeOnce<MakeScreenLayout>();
}

std::string RoomMotionPopLayout()
{
    LayoutWriter w("Screen", {{"name", "motionpop"}});
    w.Open("PopMenu", Box("Pop_Menu", 300, 200, 100, 60));
    w.Leaf(kButton, layout::Btn(Box("Pop_Button", 0, 0, 100, 20), kButtonPicture));
    w.Close();
    return w.Str();
}

std::vector<std::pair<std::string, std::string>> RoomLayouts()
{
    // The chat's menu is the same in the room as on the song screen.
    return {{"Room\\QelRoom.xml", RoomScreenLayout()},
            {"Room\\motionpop.xml", RoomMotionPopLayout()},
            {"Room\\RoomPopMenu.xml", GameplayChatPopMenu().second}};
}

} // namespace testsupport
