/*
 * Builds the XML text of five room dialogs (creation, password, quick enter, information and its
 * pop menu) and the list of pictures they draw with, then delivers them to an archive or to loose
 * files. The layout functions write through small control helpers that fix the attributes shared
 * by buttons, labels and edit boxes. AllLayouts gathers these layouts with those of the
 * neighbouring dialog sets, and both delivery functions walk it, so the two forms carry the same
 * members. The picture list is built once and shared; the two count functions derive their numbers
 * from it, so a new picture is counted by its folder alone. Layouts and pictures are tied only by
 * name and size, so a change to a box or picture name here needs the same change in the list.
 */
#include "support/starter/LobbyDialogsLayout.h"

#include <cstdio>
#include <map>

#include "support/files/ArchiveWriter.h"
#include "support/files/ImageFixtures.h"
#include "support/files/LayoutAttrs.h"
#include "support/files/UIPicWriter.h"
#include "support/starter/ActDlgLayout.h"
#include "support/starter/RainbowDlgLayout.h"
#include "support/starter/LoginLayouts.h"
#include "support/starter/LooseUIFiles.h"
#include "support/starter/CohabitTaskStarter.h"
#include "support/starter/OptionDlgLayout.h"

namespace testsupport {

namespace lobbydlg_layout {

using layout::Bg;
using layout::Box;
using layout::Btn;
using layout::Text;
using layout::With;

// Colours are written alpha first, then red, green and blue; the top byte of 0xFF makes them
// opaque.
constexpr uint32_t kButtonColour = 0xFFB0C8E0u, kEditColour = 0xFF182430u, kMarkColour = 0xFFFFD040u;

// The box should have the size of the picture it names: hall_button is listed as 60 x 22 and
// hall_list_button as 100 x 18.
void Button(LayoutWriter& w, const char* picture, const std::string& name, int x, int y, int width, int height,
            const std::string& text)
{
    w.Leaf("Button", Btn(Text(Box(name, x, y, width, height), text), picture));
}

// The text colour is fixed to opaque white because the panels are dark. A label given no text
// stays in the layout with an empty one, still to be found by its name.
void Label(LayoutWriter& w, const std::string& name, int x, int y, int width, int height = 18, const std::string& text = "")
{
    w.Leaf("Label", With(Text(Box(name, x, y, width, height), text), {{"color", "ffffffff"}}));
}

// The size is fixed at 150 x 20, the size of both rc_edit and hall_edit in the picture list. The
// limit goes into the layout as decimal text, so 12 becomes "12".
void Edit(LayoutWriter& w, const char* picture, const std::string& name, int x, int y, int limit)
{
    w.Leaf("EditBox", With(Bg(Box(name, x, y, 150, 20), picture), {{"limittext", std::to_string(limit)}, {"color", "ffffffff"}}));
}

} // namespace lobbydlg_layout

// Only red changes with the level, by 0x30 a step from 0x40 at 191, so that a test can tell
// emblems apart by colour: 192 has red 0x70 and gives 0xFF7040E0. Levels below 191 are outside the
// range this is meant for.
uint32_t LevelEmblemColour(int level)
{
    return 0xFF000000u | uint32_t(0x40 + (level - 191) * 0x30) << 16 | 0x40u << 8 | 0xE0u;
}

// The window is 300 x 280 to match rc_panel, and the boxes inside it count from its corner, not
// from the screen's.
std::string RoomCreateLayout()
{
    using namespace lobbydlg_layout;
    // The layout uses bare picture names, while the list holds them as roomcreatedlg\rc_button and
    // so on below lobbydlg\.
    const char* button = "rc_button";
    LayoutWriter w("Screen", {{"name", "RoomCreateScreen"}});
    w.Open("Window", Box("WinMainEffect", 0, 0, 800, 600));
    w.Open("Window", Bg(Box("RoomCreateWin", 250, 160, 300, 280), "rc_panel"));
    Label(w, "RoomCreateTitle", 20, 10, 200, 18, "创建舞台");
    Label(w, "RoomNameTitle", 20, 40, 60, 18, "名称");
    Edit(w, "rc_edit", "roomname", 90, 40, 30);
    Label(w, "PasswordTitle", 20, 70, 60, 18, "密码");
    Edit(w, "rc_edit", "password", 90, 70, 12);
    Label(w, "ModeTitle", 20, 100, 60, 18, "模式");
    Label(w, "currmode", 90, 100, 100, 18);
    Button(w, button, "mode", 200, 98, 60, 22, "选择");
    // The ninth character, the first after "NewSign4", picks the row: D gives 146, M gives 168 and
    // anything else 190. The x of 266 keeps the signs right of the kind list, whose box ends at
    // 200 + 60 = 260.
    for (const char* sign : {"NewSign4Degree", "NewSign4Monster", "NewSign4NewLean"})
        w.Leaf("Window", Bg(Box(sign, 266, 124 + 22 * (sign[8] == 'D' ? 1 : sign[8] == 'M' ? 2 : 3), 16, 16), "rc_mark"));
    w.Leaf("CheckBox", Btn(Text(Box("NorHouse", 20, 200, 120, 22), "普通舞台"), button));
    w.Leaf("CheckBox", Btn(Text(Box("CohHouse", 150, 200, 120, 22), "爱的小屋"), button));
    Button(w, button, "Dialog-OK", 60, 240, 60, 22, "确定");
    Button(w, button, "Dialog-Cancel", 180, 240, 60, 22, "取消");
    // The kind list opens below the mode button, over the house boxes (drawn last: first here).
    w.Leaf("ComboButton", Btn(With(Box("gamemode", 200, 122, 60, 22), {{"combonum", "4"}}), button));
    // Closes pair with the opens from the inside out: first RoomCreateWin, then WinMainEffect. The
    // Screen root comes from the writer's constructor and has no Close here.
    w.Close();
    w.Close();
    return w.Str();
}

std::string RoomPasswordLayout()
{
    using namespace lobbydlg_layout;
    LayoutWriter w("Screen", {{"name", "RoomPasswordScreen"}});
    w.Open("Window", Box("WinMainEffect", 0, 0, 800, 600));
    w.Open("Window", Bg(Box("PasswordWin", 270, 240, 260, 120), "hall_pass_panel"));
    Label(w, "PasswordPrompt", 20, 14, 220, 18, "请输入舞台密码");
    // The limit of 12 equals that of the password box in room creation, so a password entered
    // there also fits here.
    Edit(w, "hall_edit", "password", 55, 44, 12);
    Button(w, "hall_button", "btn_OK", 40, 84, 60, 22, "确定");
    Button(w, "hall_button", "btn_cancel", 160, 84, 60, 22, "取消");
    w.Close();
    w.Close();
    return w.Str();
}

std::string QuickEnterLayout()
{
    using namespace lobbydlg_layout;
    LayoutWriter w("Screen", {{"name", "QuickEnterScreen"}});
    w.Open("Window", Box("WinMainEffect", 0, 0, 800, 600));
    w.Open("Window", Bg(Box("QuickEnterWin", 240, 100, 320, 380), "quick_panel"));
    Label(w, "QuickEnterTitle", 20, 10, 200, 18, "快速进入");
    // Each choice's list opens below its 选择 over what lies under it, so the key style's row
    // stands below the room kind's open list.
    Label(w, "GameModeTitle", 20, 40, 60, 18, "模式");
    Label(w, "GameModeName", 80, 40, 100, 18, "任意模式");
    Label(w, "NotesModeTitle", 20, 160, 60, 18, "玩法");
    Label(w, "NotesModeName", 80, 160, 100, 18, "任意模式");
    Button(w, "hall_button", "btn_OK", 60, 340, 60, 22, "确定");
    Button(w, "hall_button", "btn_cancel", 200, 340, 60, 22, "取消");
    // The lists' items are the dialog's words: each list has a face of its own. They open over
    // the rest (drawn last: first here).
    w.Leaf("ComboButton", Btn(With(Box("gamemode_list", 190, 62, 100, 18), {{"combonum", "5"}}), "hall_list_gamemode"));
    // Fourteen items of 18 reach 182 + 252 = 434, past the window's height of 380 but, with the
    // window at y 100, still within the 600 of the screen.
    w.Leaf("ComboButton", Btn(With(Box("notesmode_list", 190, 182, 100, 18), {{"combonum", "14"}}), "hall_list_notesmode"));
    Button(w, "hall_button", "dragdown_2", 190, 38, 60, 22, "选择");
    Button(w, "hall_button", "dragdown_1", 190, 158, 60, 22, "选择");
    w.Close();
    w.Close();
    return w.Str();
}

std::string RoomInfoLayout()
{
    using namespace lobbydlg_layout;
    LayoutWriter w("Screen", {{"name", "RoomInformationScreen"}});
    w.Open("Window", Box("WinMainEffect", 0, 0, 800, 600));
    w.Open("Window", Bg(Box("RoomInfoWin", kRoomInfoX, kRoomInfoY, kRoomInfoW, kRoomInfoH), "roominfo_panel"));
    Label(w, "roomname", 20, 12, 240);
    Label(w, "gamestate", 240, 12, 80);
    Label(w, "ModeTitle", 20, 40, 50, 18, "模式");
    Label(w, "gamemode", 70, 40, 140);
    Label(w, "PlayersTitle", 220, 40, 50, 18, "人数");
    Label(w, "playersnum", 270, 40, 60);
    Label(w, "AudienceTitle", 220, 68, 50, 18, "观众");
    Label(w, "audinum", 270, 68, 60);
    Label(w, "MusicTitle", 20, 96, 50, 18, "歌曲");
    Label(w, "musicname", 70, 96, 300);
    // The "height" attribute is that of one row, not of the list, which has its own from the box:
    // 180 / 28 leaves room for six whole rows.
    w.Open("ReportList", With(Bg(Box("RoomPlayerList", kRoomInfoListX, kRoomInfoListY, kRoomInfoListW, kRoomInfoListH),
                                  "roominfo_list"),
                              {{"height", std::to_string(kRoomInfoRowH)}}));
    // The count is written by hand and must equal the number of entries in kRoomInfoColumnWidths.
    // The widths add up to 0 + 24 + 8 + 48 + 300 = 380, exactly the list's width.
    w.Open("Columns", {{"count", "5"}});
    for (int width : kRoomInfoColumnWidths)
        w.Leaf("Column", {{"width", std::to_string(width)}, {"color", "ffffffff"}});
    w.Close();
    w.Close();
    Button(w, "hall_button", "enter", 60, 320, 60, 22, "进入");
    Button(w, "hall_button", "cancel", 280, 320, 60, 22, "取消");
    Button(w, "hall_button", "close", 330, 6, 60, 22, "关闭");
    w.Close();
    w.Close();
    return w.Str();
}

std::string RoomInfoPopMenu()
{
    using namespace lobbydlg_layout;
    LayoutWriter w("Screen", {{"name", "RoomInformationPopMenu"}});
    w.Open("PopMenu", Bg(Box("Pop_Menu", 300, 300, 100, 120), "roominfo_pop"));
    const char* const items[] = {"添加好友", "玩家信息", "玩家私聊", "发送短信", "设置阻止"};
    // The index ties the control name to its caption, so reordering the items changes which
    // caption Pop_Button0 to Pop_Button4 carry. The last one starts at 2 + 4 * 23 = 94 and ends at
    // 112, inside the menu's 120.
    for (int i = 0; i < 5; ++i)
        Button(w, "hall_list_button", "Pop_Button" + std::to_string(i), 0, 2 + i * 23, 100, 18, items[i]);
    w.Close();
    return w.Str();
}

// Callers get a reference to one list that lives until the program ends, so they may keep it.
const std::vector<SFrontDoorPicture>& LobbyDialogPictureList()
{
    // The lambda runs on the first call only. The list functions it calls must not call back into
    // this one, since re-entering a static's initialisation is undefined.
    static const std::vector<SFrontDoorPicture> pictures = [] {
        using namespace lobbydlg_layout;
        // An entry is folder, name, width, height and two colours; single-coloured pictures repeat
        // the same colour. The folder keeps its trailing backslash, which the count functions
        // compare as well.
        std::vector<SFrontDoorPicture> list = {
            {"lobbydlg\\", "roomcreatedlg\\rc_panel", 300, 280, 0xFF405870u, 0xFF283848u},
            {"lobbydlg\\", "roomcreatedlg\\rc_button", 60, 22, kButtonColour, kButtonColour},
            {"lobbydlg\\", "roomcreatedlg\\rc_edit", 150, 20, kEditColour, kEditColour},
            {"lobbydlg\\", "roomcreatedlg\\rc_mark", 16, 16, kMarkColour, kMarkColour},
            {"StateCommunityHall\\", "hall_pass_panel", 260, 120, 0xFF405870u, 0xFF283848u},
            {"StateCommunityHall\\", "hall_edit", 150, 20, kEditColour, kEditColour},
            {"StateCommunityHall\\", "hall_button", 60, 22, kButtonColour, kButtonColour},
            {"StateCommunityHall\\", "hall_list_button", 100, 18, 0xFFD0E0F0u, 0xFFD0E0F0u},
            {"StateCommunityHall\\", "hall_list_gamemode", 100, 18, 0xFFD0E0F0u, 0xFFD0E0F0u},
            {"StateCommunityHall\\", "hall_list_notesmode", 100, 18, 0xFFD0E0F0u, 0xFFD0E0F0u},
            {"StateCommunityHall\\", "quick_panel", 320, 380, 0xFF405870u, 0xFF283848u},
            {"StateCommunityHall\\", "roominfo_panel", uint32_t(kRoomInfoW), uint32_t(kRoomInfoH), kRoomInfoPanelColour,
             kRoomInfoPanelColour},
            {"StateCommunityHall\\", "roominfo_list", uint32_t(kRoomInfoListW), uint32_t(kRoomInfoListH), kRoomInfoListColour,
             kRoomInfoListColour},
            {"StateCommunityHall\\", "roominfo_pop", 100, 120, 0xFF506070u, 0xFF506070u},
            {"StateCommunityHall\\", "roominfomale.an", uint32_t(kRoomInfoSexSide), uint32_t(kRoomInfoSexSide),
             kRoomInfoMaleColour, kRoomInfoMaleColour},
            {"StateCommunityHall\\", "roominfofemale.an", uint32_t(kRoomInfoSexSide), uint32_t(kRoomInfoSexSide),
             kRoomInfoFemaleColour, kRoomInfoFemaleColour},
        };
        // The names are indexed by level - 191, so this array and the loop bounds below must
        // change together.
        static const char* const emblems[] = {"level_pic191.an", "level_pic192.an", "level_pic193.an", "level_pic194.an",
                                              "level_pic195.an"};
        for (int level = 191; level <= 195; ++level)
            list.push_back({"levelEmblem\\", emblems[level - 191], uint32_t(kRoomInfoEmblemW), uint32_t(kRoomInfoEmblemH),
                            LevelEmblemColour(level), LevelEmblemColour(level)});
        // The hall's level cells start from an empty emblem.
        list.push_back({"levelEmblem\\", "empty.an", uint32_t(kRoomInfoEmblemW), uint32_t(kRoomInfoEmblemH), 0x00000000u,
                        0x00000000u});
        // The begin and end come from two separate calls, so these functions must return the same
        // container each time; a list returned by value would give iterators of two different
        // vectors.
        list.insert(list.end(), SmallLobbyDialogPictureList().begin(), SmallLobbyDialogPictureList().end());
        list.insert(list.end(), CohabitTaskPictureList().begin(), CohabitTaskPictureList().end());
        list.insert(list.end(), ActDlgPictureList().begin(), ActDlgPictureList().end());
        list.insert(list.end(), RainbowDlgPictureList().begin(), RainbowDlgPictureList().end());
        return list;
    }();
    return pictures;
}

size_t LobbyDialogCommonPictureCount()
{
    size_t n = 0;
    // A comparison adds 1 or 0 to the count. Wrapping the folder in std::string makes it a
    // comparison of text, exact in case and backslash.
    for (const SFrontDoorPicture& picture : LobbyDialogPictureList())
        n += std::string(picture.folder) != "StateCommunityHall\\" && std::string(picture.folder) != "CohabitDlg\\" &&
             std::string(picture.folder) != "ActDlg\\";
    return n;
}

// The three folders counted here are not among those the common count leaves out, so this number
// is never larger than that one.
size_t LobbyDialogUnloadedPictureCount()
{
    size_t n = 0;
    for (const SFrontDoorPicture& picture : LobbyDialogPictureList())
        n += std::string(picture.folder) == "levelEmblem\\" || std::string(picture.folder) == "TheBossDlg\\" ||
             std::string(picture.folder) == "RainbowDlg\\";
    return n;
}

namespace {
std::vector<std::pair<std::string, std::string>> Layouts()
{
    return {{kRoomCreateLayoutMember, RoomCreateLayout()},
            {kRoomPasswordLayoutMember, RoomPasswordLayout()},
            {kQuickEnterLayoutMember, QuickEnterLayout()},
            {kRoomInfoLayoutMember, RoomInfoLayout()},
            {kRoomInfoPopMember, RoomInfoPopMenu()}};
}

// A layout added to this list reaches both the archive and the loose files without further
// changes.
std::vector<std::pair<std::string, std::string>> AllLayouts()
{
    std::vector<std::pair<std::string, std::string>> all = Layouts();
    // The move takes the text out of the list being walked, so that function should hand out a
    // fresh list on each call.
    for (auto& layout : SmallLobbyDialogLayouts())
        all.push_back(std::move(layout));
    for (auto& layout : CohabitTaskLayouts())
        all.push_back(std::move(layout));
    all.emplace_back(kActDlgLayoutMember, ActDlgLayout());
    all.emplace_back(kRainbowDlgLayoutMember, RainbowDlgLayout());
    return all;
}
} // namespace

void AddLobbyDialogData(ArchiveWriter& archive)
{
    // The pictures join the common folders' tables (LobbyDialogPictureList).
    for (const auto& [member, text] : AllLayouts())
        archive.Add("UI\\" + member, text);
    // The key pictures are whole files that are not part of LobbyDialogPictureList, so they are
    // added on their own.
    for (const auto& [member, bytes] : KeyPictureFiles())
        archive.Add("UI\\" + member, bytes);
}

void WriteLobbyDialogFiles(const std::string& folder)
{
    for (const auto& [member, text] : AllLayouts())
        WriteLooseUIMember(folder, member, text.data(), text.size());
    for (const auto& [member, bytes] : KeyPictureFiles())
        WriteLooseUIMember(folder, member, bytes.data(), bytes.size());
    // Unlike the archive path, this one writes the picture folders itself, since loose files have
    // no common tables for the pictures to join.
    WriteLoosePictureFolders(folder, LobbyDialogPictureList());
}

} // namespace testsupport
