#include "support/starter/RoomLayout.h"

#include <cstdlib>

#include "support/files/LayoutAttrs.h"
#include "support/files/LayoutWriter.h"
#include "support/starter/GameplayLayouts.h"
#include "support/starter/InterMotionLayout.h"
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
// The motion menu's buttons and the free-mode panel's numbers name this picture of the folder.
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
        {"room\\", kButtonPicture, 78, 8, 0xFF6090C0u, 0xFF305880u},
        // The buttons a player uses all the time (light, dark captions), a picture for each size
        // of the buttons shown now and then (a button draws its picture at the picture's size),
        // the chat line (dark, white text) and list, the chat's record.
        {"room\\", "room_big", kRoomButtonW, kRoomButtonH, 0xFFF8E0A0u, 0xFFD8A848u},
        {"room\\", "room_small", 60, 20, kRoomSmallButtonTop, kRoomSmallButtonBottom},
        {"room\\", "room_seat", 42, 20, kRoomSmallButtonTop, kRoomSmallButtonBottom},
        {"room\\", "room_arrow", 40, 20, kRoomSmallButtonTop, kRoomSmallButtonBottom},
        {"room\\", "room_scene", 120, 18, kRoomSmallButtonTop, kRoomSmallButtonBottom},
        {"room\\", "room_fm_toggle", 40, 16, kRoomSmallButtonTop, kRoomSmallButtonBottom},
        {"room\\", "room_fm_arrow", 20, 16, kRoomSmallButtonTop, kRoomSmallButtonBottom},
        {"room\\", "room_chat_edit", kRoomChatLineW, kRoomChatLineH, 0xFF101820u, 0xFF18283Cu},
        {"room\\", "room_chat_list", kRoomChatW, kRoomChatListH, 0xFF142034u, 0xFF142034u},
        {"room\\", "room_record", kRoomChatW, kRoomChatListH, 0xFF1C2A40u, 0xFF1C2A40u},
        {"room\\", "room_bg", 800, 600 - kRoomStageBottom, kRoomBackTop, kRoomBackBottom},
        // The panels over the stage: the seats' cards, the header, the song's panel, the notice.
        {"room\\", "room_seat_card", kRoomSeatCardW, kRoomSeatCardH, kRoomSeatCardColour, kRoomSeatCardColour},
        {"room\\", "room_header", kRoomSongPanelW, 20, kRoomHeaderColour, kRoomHeaderColour},
        {"room\\", "room_song_panel", kRoomSongPanelW, 40, kRoomHeaderColour, kRoomHeaderColour},
        {"room\\", "room_notice", kRoomNoticeW, kRoomNoticeH, kRoomNoticeColour, kRoomNoticeColour},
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
        {"room\\", "cheerband_on", 40, 18, kRoomCheerOnColour, kRoomCheerOnColour},
        {"room\\", "cheerband_off", 40, 18, kRoomCheerOffColour, kRoomCheerOffColour},
        {"room\\", "letter_on", 40, 18, kRoomLetterOnColour, kRoomLetterOnColour},
        {"room\\", "letter_off", 40, 18, kRoomLetterOffColour, kRoomLetterOffColour},
        // The letter's window while a letter plays.
        {"room\\", "letter_window", 72, 46, kRoomLetterOnColour, kRoomLetterOnColour},
        // The free-mode panel, its information box and its level choice.
        {"room\\", "fm_panel", kFreeModePanelW, kFreeModePanelH, kFreeModePanelColour, kFreeModePanelColour},
        {"room\\", "fm_info", kFreeModeInfoW, kFreeModeInfoH, kFreeModeInfoColour, kFreeModeInfoColour},
        {"room\\", "fm_level", 188, 36, kFreeModeLevelColour, kFreeModeLevelColour},
        };
        for (int n = 0; n < 15; ++n)
            out.push_back({"room\\", kItemNames[n], 24, 24, RoomItemTypeColour(n), RoomItemTypeColour(n)});
        // The ring window's ring pictures and the angel flower's kind pictures.
        static const char* const kRings[6] = {"ring_1", "ring_2", "ring_3", "ring_4", "ring_5", "ring_6"};
        static const char* const kKinds[4] = {"afitem_0", "afitem_1", "afitem_2", "afitem_3"};
        for (int n = 1; n <= 6; ++n)
            out.push_back({"room\\", kRings[n - 1], 28, 18, RoomRingColour(n), RoomRingColour(n)});
        for (int n = 0; n < 4; ++n)
            out.push_back({"room\\", kKinds[n], 24, 24, RoomFlowerKindColour(n), RoomFlowerKindColour(n)});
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
        {"room\\", "catchball.an", "catchball", 4, 40, 20, RoomCatchBallColour},
        {"room\\", "catchball_name.an", "catchball_name", 3, 60, 20, RoomCatchBallNameColour},
        // The house's task marker: waiting, running and finished tasks.
        {"room\\", "task.an", "task", 2, kRoomTaskMarkerSide, kRoomTaskMarkerSide, RoomTaskMarkerColour},
        {"room\\", "tasking.an", "tasking", 2, kRoomTaskMarkerSide, kRoomTaskMarkerSide, RoomTaskRunningColour},
        {"room\\", "tasked.an", "tasked", 2, kRoomTaskMarkerSide, kRoomTaskMarkerSide, RoomTaskDoneColour},
        // The expressions the demo's monkey and kitty messages name.
        {"Expressions\\", "monkey_expression12.an", "Monkey_Expression12", kRoomExpressionFrames, kRoomExpressionSide,
         kRoomExpressionSide, RoomMonkeyExpressionColour},
        {"Expressions\\", "hellokitty_expression1.an", "HelloKitty_Expression1", kRoomExpressionFrames,
         kRoomExpressionSide, kRoomExpressionSide, RoomKittyExpressionColour},
        // The marks by team and the song's difficulty.
        {"room\\", "room66.an", "Room66", kRoomTeams, kRoomMarkSide, kRoomMarkSide, RoomReadyMarkColour},
        {"room\\", "master.an", "master", kRoomTeams, kRoomMarkSide, kRoomMarkSide, RoomHostMarkColour},
        {"room\\", "team.an", "Team", kRoomTeams, kRoomTeamPlateW, kRoomTeamPlateH, RoomTeamPlateColour},
        {"room\\", "difficult.an", "Difficult", kRoomDifficulties, 24, 16, RoomDifficultyColour},
        {"room\\", kFreeModeDigits, "fm_digits", 11, kFreeModeDigitW, kFreeModeDigitH, FreeModeDigitColour, true},
    };
    return pictures;
}

namespace {

// The room's marks, a colour for each team (no team, A, B, C) or each difficulty.
enum EMarkKind { kReadyMark, kHostMark, kTeamPlate, kDifficultyMark };
constexpr uint32_t kMarkColours[4][4] = {
    {0xFF40E040u, 0xFF80F060u, 0xFF30C090u, 0xFF60A030u}, // ready marks: greens
    {0xFFE0C040u, 0xFFF0A030u, 0xFFE0E070u, 0xFFC09020u}, // host marks: golds
    {0xFF34466Au, 0xFFA83838u, 0xFF3050B0u, 0xFF308040u}, // plates behind white names: slate, red, blue, green
    {0xFF40C040u, 0xFFE0C040u, 0xFFE04040u, 0xFFE04040u}, // difficulties: easy, normal, hard
};

uint32_t MarkColour(EMarkKind kind, int n)
{
    return kMarkColours[kind][n < 0 ? 0 : n > 3 ? 3 : n];
}

} // namespace

uint32_t RoomReadyMarkColour(int team) { return MarkColour(kReadyMark, team); }
uint32_t RoomHostMarkColour(int team) { return MarkColour(kHostMark, team); }
uint32_t RoomTeamPlateColour(int team) { return MarkColour(kTeamPlate, team); }
uint32_t RoomDifficultyColour(int difficulty) { return MarkColour(kDifficultyMark, difficulty); }

uint32_t FreeModeDigitColour(int)
{
    return 0xFFFFF0A0u;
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

namespace {

// A frame of the item pack's animation: the room stretches it over the badge's whole box (214 x
// 111 over the plate, the name's line across its lower half), so it is a picture of that size, clear but
// for a ribbon of the frame's colour where the name stands and three diamonds over it; a block
// of that size would hide the stage behind the plate.
std::vector<uint32_t> ItemPackPixels(const SFrontDoorPicture& p)
{
    const int w = int(p.width), h = int(p.height);
    std::vector<uint32_t> pixels(size_t(w) * size_t(h), 0u);
    auto put = [&](int x, int y, uint32_t c) {
        if (x >= 0 && y >= 0 && x < w && y < h)
            pixels[size_t(y) * size_t(w) + size_t(x)] = c;
    };
    // The plate's name line (its text at the top of its box) crosses the box at about half its height.
    const int left = w / 12, right = w - w / 12, top = h / 2 + 1, bottom = h / 2 + 31;
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x) {
            // The ribbon's ends are cut at a slant.
            const int inset = std::abs(y - (top + bottom) / 2) / 2;
            if (x < left + inset || x >= right - inset)
                continue;
            const bool rim = y < top + 2 || y >= bottom - 2 || x < left + inset + 2 || x >= right - inset - 2;
            put(x, y, rim ? 0xFFFFFFFFu : p.top);
        }
    constexpr int kDiamond = 9;
    for (int k = -1; k <= 1; ++k) {
        const int cx = w / 2 + k * w / 5, cy = top - kDiamond - 3;
        for (int dy = -kDiamond; dy <= kDiamond; ++dy)
            for (int dx = -kDiamond; dx <= kDiamond; ++dx) {
                const int d = std::abs(dx) + std::abs(dy);
                if (d <= kDiamond)
                    put(cx + dx, cy + dy, d >= kDiamond - 1 ? 0xFFFFFFFFu : p.top);
            }
    }
    return pixels;
}

} // namespace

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
            out.push_back({"Item2D_Pack\\", kFrameNames[n], kRoomItemPackW, kRoomItemPackH, RoomItemAnimFrameColour(n),
                           RoomItemAnimFrameColour(n), &ItemPackPixels});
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
