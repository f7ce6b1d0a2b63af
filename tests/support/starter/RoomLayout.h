#pragma once
// Our own layouts of the room (state 6): the room screen `Room\QelRoom.xml` with every control
// and effect the room looks up, the motion pop menu `Room\motionpop.xml`, the chat's menu of the
// room `Room\RoomPopMenu.xml` and the player pop menu `Room\PopMenu.xml`. The screen is made
// from a name table, so a test can check that every name is there and the room can be entered
// on the starter set.
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace testsupport {

struct SFrontDoorPicture;

// One control of the room screen: its name and the layout kind it is written as.
struct SRoomControl {
    std::string name;
    const char* kind;
};

// Every control of the room screen, in the order the screen groups them (seats, team buttons,
// start area, song panel, scene panel, mode windows, note view, timers, room header, chat, item
// bar, angel flower, rings, tool buttons, room badges, cheer band, letters, motions, monster
// hunt, honour panel, notices, whole-screen windows).
const std::vector<SRoomControl>& RoomScreenControls();
// The effects of the room screen (transitions, slides and help effects).
const std::vector<std::string>& RoomScreenEffects();
// The controls of `Room\motionpop.xml`: the pop menu root `Pop_Menu`, its group list
// `dongzuobody` on the panel `dongzuoxuanze`, and the twenty motion buttons `Pop_Button` on
// `combo`; the menu's background is `room_motionpop` in one colour.
constexpr int kMotionMenuW = 170, kMotionMenuH = 230, kMotionGroupsW = 86;
constexpr uint32_t kMotionMenuColour = 0xFF8040A0u;
const std::vector<SRoomControl>& RoomMotionPopControls();

// The screen's own pictures in the folder `room\`: the buttons' picture, the background, the
// item panel's fifteen item pictures `ItemType<n>_a.an` and `ItemType_empty.an`, the room
// item's usable and unusable looks (cheer bands, the letter).
const std::vector<SFrontDoorPicture>& RoomScreenPictureList();
// The colour of the item picture of icon position 0..14 (the empty picture: kRoomItemEmptyColour).
uint32_t RoomItemTypeColour(int position);
// The seat badges' pictures in the common folder `Item2D_Pack\`: the VIP marks `Vip0.an` ..
// `Vip4.an` (RoomVipBadgeColour) and the clear `empty.an`, 24 x 24 each, and the six frames
// `101314_0.an` .. `101314_5.an` of the demo's animated item 101314 (RoomItemAnimFrameColour), of
// the size of the plate's badge they are stretched over (214 x 111): clear, with a ribbon of the
// frame's colour where the name stands and three diamonds over it.
const std::vector<SFrontDoorPicture>& RoomBadgePictureList();
constexpr int kRoomItemAnimFrames = 6;
constexpr uint32_t kRoomBadgeSide = 24;
constexpr uint32_t kRoomItemPackW = 214, kRoomItemPackH = 111;
uint32_t RoomVipBadgeColour(int level);
uint32_t RoomItemAnimFrameColour(int frame);
// The ring window's ring pictures `ring_1`..`ring_6` (on `plm_ring_1`..`6`) and the angel
// flower's kind pictures `afitem_0`..`afitem_3` (on `AFitemPic_0`..`3`), in `room\`.
uint32_t RoomRingColour(int ring);
uint32_t RoomFlowerKindColour(int kind);
// A picture of several frames registered under its folder (one texture a frame): the hunt
// panel's catch balls `room\catchball.an` (none, then the three balls) and their names
// `room\catchball_name.an` (the three balls), a colour a frame; the marks the room (and the
// match room, which shares the folder) takes by team: the seats' ready marks `Room66.an` and host
// marks `master.an` (16 x 16, a frame for each team 0..3), the team plate `Team.an` behind a
// seat's name (a frame for each team, the name's size), and the song's difficulty `Difficult.an`
// (a frame for each difficulty); the free-mode panel's digit strip `fm_digits.an` (frames 0-9
// the digits in block letters, 10 the minus sign).
struct SRoomFramePicture {
    const char* folder;
    const char* name; // the registered name (lower case)
    const char* stem; // the frames' textures are <stem>_<n>.png
    int frames;
    uint32_t width, height;
    uint32_t (*colour)(int frame);
    bool digits = false; // frame n shows the digit n in `colour(n)` on a clear ground
};
constexpr int kRoomTeams = 4, kRoomDifficulties = 3;
constexpr uint32_t kRoomTeamPlateW = 54, kRoomTeamPlateH = 16;
uint32_t RoomReadyMarkColour(int team);
uint32_t RoomHostMarkColour(int team);
uint32_t RoomTeamPlateColour(int team);
uint32_t RoomDifficultyColour(int difficulty);
// The free-mode bonus values' digits: two a value (the bonus table's values stay under 100).
constexpr const char* kFreeModeDigits = "fm_digits.an";
constexpr uint32_t kFreeModeDigitW = 12, kFreeModeDigitH = 16;
constexpr int kFreeModeDigitPositions = 2;
uint32_t FreeModeDigitColour(int frame);
const std::vector<SRoomFramePicture>& RoomFramePictureList();
// The house's task marker pictures `room\task.an` (gold), `tasking.an` (sky blue) and
// `tasked.an` (green), two 16 x 16 frames each, the odd frame lighter.
constexpr uint32_t kRoomTaskMarkerSide = 16;
uint32_t RoomTaskMarkerColour(int frame);
uint32_t RoomTaskRunningColour(int frame);
uint32_t RoomTaskDoneColour(int frame);
// `Expressions\Monkey_Expression12.an` (orange) and `HelloKitty_Expression1.an` (pink): four
// 48 x 48 frames each, the even and odd frames in two shades.
constexpr int kRoomExpressionFrames = 4;
// They lie in a common folder: the start-up's picture counts hold them.
constexpr size_t kRoomExpressionPictures = 2;
constexpr uint32_t kRoomExpressionSide = 48;
uint32_t RoomMonkeyExpressionColour(int frame);
uint32_t RoomKittyExpressionColour(int frame);
uint32_t RoomCatchBallColour(int frame);
uint32_t RoomCatchBallNameColour(int ball);
constexpr uint32_t kRoomItemEmptyColour = 0xFF404040u;
constexpr uint32_t kRoomCheerOnColour = 0xFFF0C020u, kRoomCheerOffColour = 0xFF605020u;
constexpr uint32_t kRoomLetterOnColour = 0xFFF060A0u, kRoomLetterOffColour = 0xFF603048u;
// The background covers the screen below this line; the stage above it stays open.
constexpr int kRoomStageBottom = 460;
// The band under the stage: the chat on the left (the list `AllChatList` on `room_chat_list`, the
// line `ChatEdit` on `room_chat_edit` and 发送 beside it), and the captioned buttons a player uses
// all the time on the right, four rows of four on `room_big` (开始 准备 取消准备 选歌 / 改名 邀请
// 道具 离开 / 设置 衣柜 游乐场 帮助 / 翅膀 手镯 小屋 表情).
constexpr int kRoomChatX = 6, kRoomChatW = 388, kRoomChatListH = 96;
constexpr int kRoomChatLineY = 566, kRoomChatLineW = 300, kRoomChatLineH = 28;
constexpr int kRoomButtonsX = 404, kRoomButtonsY = 466, kRoomButtonW = 92, kRoomButtonH = 30;
constexpr int kRoomButtonPitchX = 98, kRoomButtonPitchY = 33;
// The buttons the room shows now and then (the seats, the teams, the song and note choice, the
// tools, the item panel) on `room_small` and the pictures of their sizes, light at the top and
// darker at the bottom, with dark captions.
constexpr uint32_t kRoomSmallButtonTop = 0xFFE8F0F8u, kRoomSmallButtonBottom = 0xFFA8C0D8u;
// The six seats' cards along the top, three left and three right of the middle (x 306 .. 494),
// which stays open for the expression a pet or an item plays over the head of the dancer in the
// stage's middle and, under it, that dancer's plate: each the seat's portrait (`AvatarView%d`,
// the room's 99 x 80 drawing of the dancer's head) with its marks, and over its foot the seat's
// button (N号位) and the player's name.
constexpr int kRoomSeatCardW = 100, kRoomSeatCardH = 80, kRoomSeatCardY = 2;
constexpr int RoomSeatCardX(int seat) { return seat < 3 ? 2 + seat * 102 : 494 + (seat - 3) * 102; }
constexpr uint32_t kRoomSeatCardColour = 0xFF1C2C48u;
// The ready and host marks over a card's portrait.
constexpr uint32_t kRoomMarkSide = 16;
// Beside the expression's place, under the top's middle: the timers, the room's badges and its
// item slot.
constexpr int kRoomCornerLeftX = 306, kRoomCornerRightX = 438;
// Under the seat cards three rows on each side: on the left the look and team buttons, the note
// view, the scene, mode and music title; on the right the room's header (`RoomHeader`: number,
// name, line, channel) and the song (name, level, tempo, difficulty), its scroll speed and hit
// effect (`SongPanel`).
constexpr int kRoomOptionRowY = 84, kRoomOptionRowPitch = 20;
constexpr int kRoomSongPanelX = 498, kRoomSongPanelW = 300;
constexpr uint32_t kRoomHeaderColour = 0xFF203858u;
// The free-mode panel at the foot of the left column (`fm_panel`), its information box (`fm_info`,
// inside the panel) and its level choice (`fm_level`).
constexpr int kFreeModePanelX = 6, kFreeModePanelY = 338, kFreeModePanelW = 196, kFreeModePanelH = 120;
constexpr int kFreeModeInfoX = 4, kFreeModeInfoY = 22, kFreeModeInfoW = 188, kFreeModeInfoH = 56;
constexpr uint32_t kFreeModePanelColour = 0xFF306048u, kFreeModeInfoColour = 0xFF60A080u,
                   kFreeModeLevelColour = 0xFF405868u;
constexpr uint32_t kRoomBackTop = 0xFF1A2A44u, kRoomBackBottom = 0xFF2C4668u;
// The room's notice (`NoticeDlg`) over the stage, its text and 关闭.
constexpr int kRoomNoticeX = 250, kRoomNoticeY = 180, kRoomNoticeW = 300, kRoomNoticeH = 90;
constexpr uint32_t kRoomNoticeColour = 0xFF283850u;

// The player pop menu `Room\PopMenu.xml`: `Pop_SPMenu` with its ten items of 96 x 25 in one
// picture (`room_popitem`), 27 pixels apart.
constexpr int kRoomPopItemW = 96, kRoomPopItemH = 25;
constexpr float kRoomPopItemStep = 27.0f;
constexpr uint32_t kRoomPopItemColour = 0xFFD08830u;
// The honour panel's window and its background picture (`room_honour`).
constexpr int kRoomHonourPanelW = 230, kRoomHonourPanelH = 110;
constexpr uint32_t kRoomHonourColour = 0xFF7040A0u;

// The room screen as a game screen (RoomScreenLayout.cpp).
std::string RoomScreenLayout();
std::string RoomMotionPopLayout();
// The player menu's items show `picture` (of the folder of the layout's own place).
std::string RoomPlayerMenuLayout(const char* picture = "room_popitem");
// The player pop menu's items and their texts, in the room's order.
extern const char* const kRoomPlayerMenuItems[10][2];

// The four room layouts as (member under Datas\UI, text).
std::vector<std::pair<std::string, std::string>> RoomLayouts();

} // namespace testsupport
