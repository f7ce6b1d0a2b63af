/*
 * Builds the song selection dialog, its favourites menu and the room name dialog as layout text,
 * together with the plain pictures they show. The small helpers in `musicsel_layout` each write
 * one control into a `LayoutWriter`, and the layout functions nest them by paired `Open` and
 * `Close` calls. Layouts and picture list share the name and size constants below, so a control's
 * picture is found only while both sides use the same name. `MusicSelFiles` gathers the layouts
 * with frame lists and pictures drawn by `Block`. The last two functions hand that result to an
 * archive or to a loose folder.
 */
#include "support/starter/MusicSelLayout.h"

#include <cstdio>
#include <map>

#include "support/files/ArchiveWriter.h"
#include "support/files/ImageFixtures.h"
#include "support/files/LayoutAttrs.h"
#include "support/files/UIPicWriter.h"
#include "support/starter/LoginLayouts.h"
#include "support/starter/LooseUIFiles.h"
#include "support/starter/NumberedFaces.h"

namespace testsupport {

namespace musicsel_layout {

using layout::Bg;
using layout::Box;
using layout::Btn;
using layout::Text;
using layout::With;

// Each name here that a control uses as its picture has an entry in `MusicSelPictureList`; a new
// name needs one there too. `kRow` is only a stem: the entries are `ms_row1` and so on, and
// `ms_row_on`.
constexpr const char* kPanel = "ms_panel";
constexpr const char* kButton = "ms_button";
constexpr const char* kSmall = "ms_small";
constexpr const char* kTab = "ms_tab";
constexpr const char* kRow = "ms_row";
constexpr const char* kList = "ms_list";
constexpr const char* kEdit = "ms_edit";
constexpr const char* kDisk = "ms_disk";
constexpr const char* kLabelPic = "ms_labelpic";
constexpr const char* kScene = "ms_scene";
constexpr const char* kMode = "ms_mode";
// The order matters: the index is also the mark number in `Rows` and the argument of
// `MusicSelMarkColour`, so 0 is new and 3 is classical in all three places.
constexpr const char* kMarkNames[4] = {"ms_new", "ms_hot", "ms_recommend", "ms_classical"};
constexpr const char* kListFaces[3] = {"ms_list_mode", "ms_list_formation", "ms_list_looker"};
// Sets the height of the wheel area as well as the number of rows and row pictures. Twelve rows of
// 22 end at 80 + 264 = 344, just above the page buttons at 352.
constexpr int kRows = 12;
// The seven song tabs fit over the rows, left of the record.
constexpr int kTabW = 44, kTabH = 20, kSmallW = 24, kListW = 110, kListH = 18;
// `MusicSelFiles` draws its icons, labels, scenes and mode frames with these sizes written out as
// numbers (96 x 96, 160 x 24, 120 x 60, 110 x 22). Change both together, or the pictures no longer
// fit their windows.
constexpr int kDiskSide = 96, kLabelPicW = 160, kLabelPicH = 24, kSceneW = 120, kSceneH = 60;
constexpr int kModeW = 110, kModeH = 22, kMarkSide = 14;
constexpr uint32_t kButtonColour = 0xFF8060A0u, kTabColour = 0xFF604080u, kRowColour = 0xFF3A2850u,
                   kListColour = 0xFF503070u, kEditColour = 0xFF181020u, kSceneColour = 0xFF2060A0u;
// Pushed looks (checked tabs, rows and buttons) are lighter pictures of their own.
const std::string kOn = "_on";

void Label(LayoutWriter& w, const std::string& name, int x, int y, int width, const std::string& text = "")
{
    w.Leaf("Label", With(Text(Box(name, x, y, width, 18), text), {{"color", "ffffffff"}}));
}

// The default width and height match the size `kButton` is listed with. A caller that passes
// `kSmall` passes `kSmallW` too, since that picture is only 24 wide.
void Button(LayoutWriter& w, const std::string& name, int x, int y, const std::string& text, const char* picture = kButton,
            int width = kMusicSelButtonW, int height = kMusicSelButtonH)
{
    w.Leaf("Button", Btn(Text(Box(name, x, y, width, height), text), picture));
}

void Check(LayoutWriter& w, const std::string& name, int x, int y, int width, int height, const std::string& text,
           const char* picture)
{
    // The pushed picture's name is made from the normal one, `ms_tab` giving `ms_tab_on`. A
    // picture passed to `Check` therefore needs a second entry with that ending in
    // `MusicSelPictureList`.
    w.Leaf("CheckBox", With(Btn(Text(Box(name, x, y, width, height), text), picture), {{"bgpushed", picture + kOn}}));
}

// The format must hold exactly one int conversion, which the compiler can't check through the
// parameter. `snprintf` cuts a result longer than 31 characters; the longest name made here,
// `musictime_12`, has 12.
std::string N(const char* format, int n)
{
    char name[32];
    std::snprintf(name, sizeof name, format, n);
    return name;
}

// ms_row1 .. ms_row12, by the rows' numbers.
const std::vector<std::string>& RowFaces()
{
    // The names count from 1 but the vector from 0, so index 0 holds `ms_row1`. `Rows` and
    // `MusicSelPictureList` both read them from here, which keeps the controls and their pictures
    // in step.
    return NumberedFaces(kRow, kRows, 1);
}

// Places are relative to the wheel window, so the first row has y = 0 here and stands at 80 in the
// dialog. The window is 330 wide to take in the level and time labels beside the cell; the time
// label ends at 320.
void Rows(LayoutWriter& w)
{
    // The wheel area holds the rows, so that the wheel between them reaches it.
    w.Open("Window", Box("winmusicwhell", kMusicSelRowX, kMusicSelRowY, 330, kMusicSelRowH * kRows));
    for (int r = 0; r < kRows; ++r) {
        // Names use r + 1 and places use r: for r = 3 the row is `musicSel_4` at y = 66. The cell
        // is 2 shorter than the step, which leaves a gap between neighbouring rows.
        const int y = r * kMusicSelRowH;
        // The marks over the row's cell (the first child is drawn last).
        const char* marks[4] = {"new%d", "hot%d", "recommend%d", "classical%d"};
        // The four marks of a row share one box, at x = 230 - 14 - 4 = 212, so they cover each
        // other when more than one is shown. With 3 above and 14 of its own, a mark sits in the
        // middle of the 20 high cell.
        for (int m = 0; m < 4; ++m)
            w.Leaf("Window", Bg(Box(N(marks[m], r + 1), kMusicSelRowW - kMarkSide - 4, y + 3, kMarkSide, kMarkSide), kMarkNames[m]));
        // The row shows its song's name (the dialog's): a face of its own under it.
        w.Leaf("CheckBox", With(Btn(Box(N("musicSel_%d", r + 1), 0, y, kMusicSelRowW, kMusicSelRowH - 2), RowFaces()[size_t(r)].c_str()),
                                {{"bgpushed", kRow + kOn}}));
        Label(w, N("musiclev_%d", r + 1), 236, y + 2, 30);
        Label(w, N("musictime_%d", r + 1), 270, y + 2, 50);
    }
    w.Close();
}

void Detail(LayoutWriter& w)
{
    // The record turns under its button; the label picture lies below it.
    w.Open("Window", Bg(Box("disk", 380, 50, kDiskSide, kDiskSide), kDisk));
    w.Open("Effects");
    // The centre is given inside the record's own box, 48 and 48 for a side of 96. It is worked
    // out from `kDiskSide`, so that a new size still turns about the middle.
    w.Leaf("Circumgyrate", {{"name", "Cirwin"}, {"start_angle", "0"}, {"end_angle", "360"}, {"elapse", "50"},
                            {"period", "5000"}, {"centerx", std::to_string(kDiskSide / 2)},
                            {"centery", std::to_string(kDiskSide / 2)}, {"repeat_times", "-1"}});
    // Two closes are needed: the first ends `Effects`, the second the `disk` window. With one
    // missing, the button and all that follows would become children of the record.
    w.Close();
    w.Close();
    // The button has the record's box, and its picture `ms_clear` has zero alpha, so the record
    // stays visible where the button takes the clicks.
    w.Leaf("Button", Btn(Box("buttondisk", 380, 50, kDiskSide, kDiskSide), "ms_clear"));
    w.Leaf("Window", Bg(Box("musicname", 350, 150, kLabelPicW, kLabelPicH), kLabelPic));
    Label(w, "music_caption", 350, 180, 200, "歌曲信息");
    Label(w, "music_producer", 350, 200, 200);
    // The one heading or the other, by play style: one at a time in one place.
    for (const auto& [name, caption] : {std::pair{"lblNotes", "音符"}, {"lblMusicTime", "时长"}}) {
        // Each heading gets a holder window of its own, `lblNotesPlace` and `lblMusicTimePlace`,
        // both on the same box. The label inside therefore stands at 0, 0.
        w.Open("Window", Box(std::string(name) + "Place", 350, 220, 60, 18));
        Label(w, name, 0, 0, 60, caption);
        w.Close();
    }
    Label(w, "music_note", 420, 220, 80);
    Label(w, "music_time", 510, 220, 60);
}

void Settings(LayoutWriter& w)
{
    // The four difficulty windows, from here to `winVZ`, lie on one box, so only one of them can
    // be shown usefully at a time. Their buttons step by 64, which is 60 and a gap of 4; the third
    // ends at 188 of the 200. Each set has its own control names, because the names are all in one
    // screen.
    w.Open("Window", Box("winnormal", 350, 250, 200, 24));
    Check(w, "easy", 0, 0, kMusicSelButtonW, kMusicSelButtonH, "简单", kButton);
    Check(w, "normal", 64, 0, kMusicSelButtonW, kMusicSelButtonH, "普通", kButton);
    Check(w, "hard", 128, 0, kMusicSelButtonW, kMusicSelButtonH, "困难", kButton);
    w.Close();
    w.Open("Window", Box("winmoveup", 350, 250, 200, 24));
    Check(w, "moveupeasy", 0, 0, kMusicSelButtonW, kMusicSelButtonH, "简单", kButton);
    Check(w, "moveupnormal", 64, 0, kMusicSelButtonW, kMusicSelButtonH, "普通", kButton);
    w.Close();
    w.Open("Window", Box("winPLI", 350, 250, 200, 24));
    Check(w, "PLIeasy", 0, 0, kMusicSelButtonW, kMusicSelButtonH, "简单", kButton);
    Check(w, "PLInormal", 64, 0, kMusicSelButtonW, kMusicSelButtonH, "普通", kButton);
    Check(w, "PLIhard", 128, 0, kMusicSelButtonW, kMusicSelButtonH, "困难", kButton);
    w.Close();
    w.Open("Window", Box("winVZ", 350, 250, 200, 24));
    Check(w, "VZeasy", 0, 0, kMusicSelButtonW, kMusicSelButtonH, "慢速", kButton);
    Check(w, "VZnormal", 64, 0, kMusicSelButtonW, kMusicSelButtonH, "中速", kButton);
    Check(w, "VZhard", 128, 0, kMusicSelButtonW, kMusicSelButtonH, "快速", kButton);
    w.Close();
    // Play mode, formation and onlookers.
    w.Leaf("Window", Bg(Box("lblTeamMode", 350, 290, kModeW, kModeH), kMode));
    // The mode field ends at 350 + 110 = 460, so the small buttons beside it start at 464 and step
    // by 26, their width of 24 and a gap of 2. The formation and onlooker rows keep the same
    // columns.
    Button(w, "btnTeamMode", 464, 290, "模式", kSmall, kSmallW);
    Button(w, "teammodepre", 490, 290, "<", kSmall, kSmallW);
    Label(w, "lblFormation", 350, 320, 110);
    Button(w, "btnFormation", 464, 318, "队形", kSmall, kSmallW);
    Button(w, "dancemodepre", 490, 318, "<", kSmall, kSmallW);
    Label(w, "LookerTitle", 350, 346, 60, "旁观");
    Label(w, "lookernum", 410, 346, 40);
    Button(w, "btnLooker", 464, 344, "数", kSmall, kSmallW);
    Button(w, "lookernumpre", 490, 344, "<", kSmall, kSmallW);
    Button(w, "lookernumnext", 516, 344, ">", kSmall, kSmallW);
    for (const char* window : {"WinModeWyx", "WinModeVZ", "WinModePLI"})
        w.Leaf("Window", Box(window, 350, 370, 10, 10));
    // Scene.
    w.Leaf("Window", Bg(Box("scenebigpic", 350, 376, kSceneW, kSceneH), kScene));
    Label(w, "scenename", 350, 438, 120);
    Button(w, "scenepre", 476, 390, "<", kSmall, kSmallW);
    Button(w, "scenenext", 502, 390, ">", kSmall, kSmallW);
}

} // namespace musicsel_layout

// The mask keeps the index inside the table for every int: 4 gives the first colour again.
uint32_t MusicSelMarkColour(int mark)
{
    static const uint32_t colours[4] = {0xFF40E040u, 0xFFE04040u, 0xFF4080F0u, 0xFFE0E040u};
    return colours[mark & 3];
}

// Packs alpha, red, green and blue from the frame number: frame 0 gives 0xFFC83CC0 and frame 8
// gives 0xFF68ACC0, so each frame can be told by its colour. It holds for frames 0 to 13; at 14
// green reaches 256 and spills into red.
uint32_t MusicSelVZModeColour(int frame)
{
    return 0xFF000000u | uint32_t(200 - frame * 12) << 16 | uint32_t(60 + frame * 14) << 8 | 0xC0u;
}

// Works like `MusicSelVZModeColour` with red rising and green falling: frame 0 is 0xFF1EC860,
// frame 12 is 0xFFDE5060. Frames 0 to 14 fit; at 15 red would be 270, too large for its byte.
uint32_t MusicSelPlayModeColour(int frame)
{
    return 0xFF000000u | uint32_t(30 + frame * 16) << 16 | uint32_t(200 - frame * 10) << 8 | 0x60u;
}

std::string MusicSelDlgLayout()
{
    using namespace musicsel_layout;
    LayoutWriter w("Screen", {{"name", "MusicSelDlg"}});
    w.Open("Window", Box("WinMainEffect", 0, 0, 800, 600));
    w.Open("Window", Bg(Box("MusicSelWin", kMusicSelX, kMusicSelY, kMusicSelW, kMusicSelH), kPanel));
    // The three play styles' title windows: the variants show their own and hide the others,
    // so none of them holds the rest.
    w.Leaf("Window", Box("WinMusicSelWyx", 0, 0, 10, 10));
    w.Leaf("Window", Box("WinMusicSelVZ", 0, 0, 10, 10));
    w.Leaf("Window", Box("WinMusicSelPLI", 0, 0, 10, 10));
    Label(w, "MusicSelTitle", 20, 12, 200, "选择歌曲");
    // Unlike the rows, the tabs are numbered from 0. They step by 46, so the last one starts at
    // 296 and ends at 340, before the detail column at 350.
    for (int t = 0; t < 7; ++t) {
        const char* texts[7] = {"全部", "随机", "收藏", "新歌", "热门", "推荐", "经典"};
        Check(w, N("musictype_%d", t), 20 + t * (kTabW + 2), 46, kTabW, kTabH, texts[t], kTab);
    }
    Rows(w);
    Button(w, "btleft", 20, 352, "<", kSmall, kSmallW);
    Label(w, "music_curpage", 60, 354, 60);
    Label(w, "MusicCurrentPage", 120, 354, 30);
    Label(w, "MusicTotalPage", 150, 354, 30);
    Button(w, "btright", 190, 352, ">", kSmall, kSmallW);
    w.Leaf("EditBox", With(Bg(Box("SearchBox", 20, 390, 230, 20), kEdit), {{"limittext", "47"}, {"color", "ffffffff"}}));
    Detail(w);
    Settings(w);
    Button(w, "ok", kMusicSelOkX, kMusicSelOkY, "确定");
    Button(w, "cancel", kMusicSelOkX + 80, kMusicSelOkY, "取消");
    Button(w, "close", kMusicSelW - 30, 8, "X", kSmall, kSmallW);
    // The drop lists open over the rest (drawn last: first here would hide them).
    // Each list's items are the dialog's words: a face of its own each. The play mode's and the
    // formation's open over their fields, the onlookers' below its row.
    w.Leaf("ComboButton", Btn(With(Box("TeamModeList", 350, 290, kListW, kListH), {{"combonum", "13"}}), kListFaces[0]));
    w.Leaf("ComboButton", Btn(With(Box("FormationList", 350, 320, kListW, kListH), {{"combonum", "4"}}), kListFaces[1]));
    w.Leaf("ComboButton", Btn(With(Box("LookerList", 350, 366, kListW, kListH), {{"combonum", "11"}}), kListFaces[2]));
    // Closes `MusicSelWin` and then `WinMainEffect`. The drop lists above must stay before the
    // first close, as their places count from the dialog's window.
    w.Close();
    w.Close();
    return w.Str();
}

std::string MusicPopLayout()
{
    using namespace musicsel_layout;
    LayoutWriter w("Screen", {{"name", "MusicPop"}});
    w.Open("PopMenu", Bg(Box("Pop_Add", 300, 200, 100, 28), kButton));
    // The size is given because the default button is smaller: 96 x 24 leaves an edge of 2 on each
    // side of the 100 x 28 menu.
    Button(w, "Pop_AddButton", 2, 2, "加入收藏", kButton, 96, 24);
    w.Close();
    w.Open("PopMenu", Bg(Box("Pop_Del", 300, 200, 100, 28), kButton));
    Button(w, "Pop_DelButton", 2, 2, "删除收藏", kButton, 96, 24);
    w.Close();
    return w.Str();
}

std::string RoomNameEditLayout()
{
    using namespace musicsel_layout;
    LayoutWriter w("Screen", {{"name", "RoomNameEditDlg"}});
    w.Open("Window", Box("WinMainEffect", 0, 0, 800, 600));
    w.Open("Window", Bg(Box("RoomNameEditWin", kRoomNameX, kRoomNameY, kRoomNameW, kRoomNameH), "rn_panel"));
    Label(w, "RoomNameEditTitle", 20, 10, 200, "舞台设置");
    Label(w, "RoomNameTitle", 20, 40, 60, "名称");
    w.Leaf("EditBox", With(Bg(Box("roomname", 90, 40, 150, 20), "rn_edit"), {{"limittext", "30"}, {"color", "ffffffff"}}));
    Label(w, "PasswordTitle", 20, 70, 60, "密码");
    w.Leaf("EditBox", With(Bg(Box("password", 90, 70, 150, 20), "rn_edit"), {{"limittext", "12"}, {"color", "ffffffff"}}));
    Label(w, "ModeTitle", 20, 100, 60, "模式");
    Label(w, "currmode", 90, 100, 100);
    Button(w, "mode", 200, 98, "选择");
    // The three signs stand below each other at y = 144, 162 and 180, in steps of 18 for pictures
    // of 14. All three use the mark picture for new songs.
    const char* signs[3] = {"NewSign4Degree", "NewSign4Monster", "NewSign4NewLean"};
    for (int i = 0; i < 3; ++i)
        w.Leaf("Window", Bg(Box(signs[i], 266, 144 + 18 * i, kMarkSide, kMarkSide), kMarkNames[0]));
    Button(w, "Dialog-OK", 60, kRoomNameH - 40, "确定");
    Button(w, "Dialog-Cancel", 180, kRoomNameH - 40, "取消");
    // The mode list opens below the mode button, over the rest (drawn last: first here).
    w.Leaf("ComboButton", Btn(With(Box("gamemode", 150, 122, kListW, kListH), {{"combonum", "4"}}), kList));
    w.Close();
    w.Close();
    return w.Str();
}

const std::vector<SFrontDoorPicture>& MusicSelPictureList()
{
    using namespace musicsel_layout;
    // Built once, on the first call, and kept until the program ends, so callers may hold the
    // returned reference.
    static const std::vector<SFrontDoorPicture> pictures = [] {
        const char* f = "roomdlg\\";
        // Every size here repeats that of the controls showing the picture, so a changed box needs
        // its entry changed too. Only the record has two different colours; the other entries give
        // the same one twice.
        std::vector<SFrontDoorPicture> out = {
            {f, kPanel, uint32_t(kMusicSelW), uint32_t(kMusicSelH), kMusicSelPanelColour, kMusicSelPanelColour},
            {f, kButton, uint32_t(kMusicSelButtonW), uint32_t(kMusicSelButtonH), kButtonColour, kButtonColour},
            {f, "ms_button_on", uint32_t(kMusicSelButtonW), uint32_t(kMusicSelButtonH), 0xFFC0A0E0u, 0xFFC0A0E0u},
            {f, kSmall, uint32_t(kSmallW), uint32_t(kMusicSelButtonH), kButtonColour, kButtonColour},
            {f, kTab, uint32_t(kTabW), uint32_t(kTabH), kTabColour, kTabColour},
            {f, "ms_tab_on", uint32_t(kTabW), uint32_t(kTabH), 0xFFA080C0u, 0xFFA080C0u},
            {f, "ms_row_on", uint32_t(kMusicSelRowW), uint32_t(kMusicSelRowH - 2), 0xFF7050A0u, 0xFF7050A0u},
            {f, kList, uint32_t(kListW), uint32_t(kListH), kListColour, kListColour},
            {f, kListFaces[0], uint32_t(kListW), uint32_t(kListH), kListColour, kListColour},
            {f, kListFaces[1], uint32_t(kListW), uint32_t(kListH), kListColour, kListColour},
            {f, kListFaces[2], uint32_t(kListW), uint32_t(kListH), kListColour, kListColour},
            {f, kEdit, 230, 20, kEditColour, kEditColour},
            {f, kDisk, uint32_t(kDiskSide), uint32_t(kDiskSide), 0xFF101010u, 0xFF303030u},
            {f, "ms_clear", uint32_t(kDiskSide), uint32_t(kDiskSide), 0, 0},
            {f, kLabelPic, uint32_t(kLabelPicW), uint32_t(kLabelPicH), 0xFF202020u, 0xFF202020u},
            {f, kScene, uint32_t(kSceneW), uint32_t(kSceneH), kSceneColour, kSceneColour},
            {f, kMode, uint32_t(kModeW), uint32_t(kModeH), 0xFF202020u, 0xFF202020u},
            {f, "rn_panel", uint32_t(kRoomNameW), uint32_t(kRoomNameH), kMusicSelPanelColour, kMusicSelPanelColour},
            {f, "rn_edit", 150, 20, kEditColour, kEditColour},
        };
        for (int m = 0; m < 4; ++m)
            out.push_back({f, kMarkNames[m], uint32_t(kMarkSide), uint32_t(kMarkSide), MusicSelMarkColour(m), MusicSelMarkColour(m)});
        // All row pictures look alike and differ only in name, as each row needs a face of its own
        // to carry its song's name.
        for (const std::string& row : RowFaces())
            out.push_back({f, row.c_str(), uint32_t(kMusicSelRowW), uint32_t(kMusicSelRowH - 2), kRowColour, kRowColour});
        return out;
    }();
    return pictures;
}

namespace {

// Fills a picture with one colour, draws a white edge one pixel wide and returns it as PNG bytes.
// Width and height must be at least 1, because the edge is written at the first and last row and
// column without a check.
std::vector<uint8_t> Block(uint32_t w, uint32_t h, uint32_t colour)
{
    std::vector<uint32_t> pixels(size_t(w) * h, colour);
    // One pass draws the top and bottom rows. For 110 x 22 the bottom row starts at pixel 21 * 110
    // = 2310.
    for (uint32_t x = 0; x < w; ++x)
        pixels[x] = pixels[size_t(h - 1) * w + x] = 0xFFFFFFFFu;
    for (uint32_t y = 0; y < h; ++y)
        pixels[size_t(y) * w] = pixels[size_t(y) * w + w - 1] = 0xFFFFFFFFu;
    return PngBytes(w, h, pixels);
}

// A frame list: the list file naming one picture per frame, and the pictures.
void FrameList(std::vector<std::pair<std::string, std::vector<uint8_t>>>& files, const std::string& folder,
               const std::string& stem, int frames, uint32_t w, uint32_t h, uint32_t (*colour)(int))
{
    // For the stem `label_vz` with 9 frames this adds `label_vz_0.png` to `label_vz_8.png` and
    // then `label_vz.an`, which names them in that order. The names in the list carry no folder,
    // while the members do, and each line ends with CR LF, the last one too.
    std::string list;
    for (int i = 0; i < frames; ++i) {
        const std::string picture = stem + "_" + std::to_string(i) + ".png";
        list += picture + "\r\n";
        files.emplace_back(folder + picture, Block(w, h, colour(i)));
    }
    files.emplace_back(folder + stem + ".an", std::vector<uint8_t>(list.begin(), list.end()));
}

// These three ignore the frame number; they take it because `FrameList` calls its colour function
// with one. Each is used for lists of a single frame.
uint32_t SpecialModeColour(int) { return 0xFFE08040u; }
uint32_t SceneColour(int) { return 0xFF2080C0u; }
uint32_t RandomSceneColour(int) { return 0xFFC08020u; }

} // namespace

// Builds everything anew on each call. The member names start below the UI folder, without `UI\`,
// so that the archive and the loose writer can each put them in their own place.
std::vector<std::pair<std::string, std::vector<uint8_t>>> MusicSelFiles()
{
    std::vector<std::pair<std::string, std::vector<uint8_t>>> files;
    const std::string dlg = MusicSelDlgLayout(), pop = MusicPopLayout();
    files.emplace_back(kMusicSelDlgMember, std::vector<uint8_t>(dlg.begin(), dlg.end()));
    files.emplace_back(kMusicPopMember, std::vector<uint8_t>(pop.begin(), pop.end()));
    const std::string name = RoomNameEditLayout();
    files.emplace_back(kRoomNameEditMember, std::vector<uint8_t>(name.begin(), name.end()));
    FrameList(files, "RoomDlg\\", "label_wyx", 13, 110, 22, MusicSelPlayModeColour);
    for (const char* special : {"label_degree", "label_monster", "label_newlean"})
        FrameList(files, "RoomDlg\\", special, 1, 110, 22, SpecialModeColour);
    // The second play style's nine modes and the plimo mode.
    FrameList(files, "RoomDlg\\", "label_vz", 9, 110, 22, MusicSelVZModeColour);
    // Its one frame is frame 0 of the same colour function, so it looks the same as the first
    // frame of `label_vz`.
    FrameList(files, "RoomDlg\\", "label_pli", 1, 110, 22, MusicSelVZModeColour);
    FrameList(files, "RoomDlg\\", "randomscene", 1, 120, 60, RandomSceneColour);
    // The scene of the demo's rooms (scene 0: "scene1.an").
    FrameList(files, "RoomDlg\\", "scene1", 1, 120, 60, SceneColour);
    files.emplace_back("Music\\Icons\\none.png", Block(96, 96, kMusicSelNoneColour));
    files.emplace_back("Music\\Icons\\random.png", Block(96, 96, kMusicSelRandomColour));
    files.emplace_back("Music\\Icons\\demo01.png", Block(96, 96, kMusicSelIconColour));
    files.emplace_back("Music\\Labels\\none.png", Block(160, 24, kMusicSelNoneColour));
    files.emplace_back("Music\\Labels\\random.png", Block(160, 24, kMusicSelRandomColour));
    files.emplace_back("Music\\Labels\\demo01.png", Block(160, 24, kMusicSelLabelColour));
    // The pictures of the other play styles' songs: none, and the demo records'.
    files.emplace_back("VZMusic\\Icons\\none.png", Block(96, 96, kMusicSelNoneColour));
    files.emplace_back("VZMusic\\Labels\\none.png", Block(160, 24, kMusicSelNoneColour));
    // The file name comes from `kMusicSelVZFile`, so icon and label follow when the demo record's
    // music file is renamed there.
    files.emplace_back(std::string("VZMusic\\Icons\\") + kMusicSelVZFile + ".png", Block(96, 96, kMusicSelVZIconColour));
    files.emplace_back(std::string("VZMusic\\Labels\\") + kMusicSelVZFile + ".png", Block(160, 24, kMusicSelLabelColour));
    files.emplace_back("plimomusic\\Iconb\\none.png", Block(96, 96, kMusicSelNoneColour));
    files.emplace_back("plimomusic\\Labels\\none.png", Block(160, 24, kMusicSelNoneColour));
    files.emplace_back("plimomusic\\Iconb\\demo01.png", Block(96, 96, kMusicSelPliIconColour));
    files.emplace_back("plimomusic\\Labels\\demo01.png", Block(160, 24, kMusicSelLabelColour));
    return files;
}

// Adds the prefix `UI\` that `MusicSelFiles` leaves out. It packs those members only and doesn't
// touch the pictures of `MusicSelPictureList`, which `WriteMusicSelFiles` writes besides its
// members.
void AddMusicSelStarterFiles(ArchiveWriter& archive)
{
    for (const auto& [member, bytes] : MusicSelFiles())
        archive.Add("UI\\" + member, bytes);
}

void WriteMusicSelFiles(const std::string& folder)
{
    for (const auto& [member, bytes] : MusicSelFiles())
        WriteLooseUIMember(folder, member, bytes.data(), bytes.size());
    WriteLoosePictureFolders(folder, MusicSelPictureList());
}

} // namespace testsupport
