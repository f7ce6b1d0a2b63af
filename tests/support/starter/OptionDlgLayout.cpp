/*
 * Builds the layout texts of the option screen and five small lobby dialogs, together with the
 * pictures those layouts name. The short helpers at the top each write one kind of control, and
 * the page functions combine them inside whatever window the caller has open. Every Open therefore
 * needs its own Close before the function returns, or the controls that follow land in the wrong
 * parent. Layouts and picture list are tied only by picture names and sizes, so a change to one
 * side has to be made on the other. Key pictures are made separately, one PNG for each entry of
 * the key table, with a colour worked out from the key code and a caption stamped on top.
 */
#include "support/starter/OptionDlgLayout.h"

#include <algorithm>
#include <cctype>
#include <map>

#include "dialog/lobby/KeyPictures.h"
#include "support/files/ImageFixtures.h"
#include "support/files/LayoutAttrs.h"
#include "support/starter/BlockLetters.h"
#include "support/starter/LoginLayouts.h"

namespace testsupport {

namespace option_layout {

using layout::Bg;
using layout::Box;
using layout::Btn;
using layout::Text;
using layout::With;

// All are 0xAARRGGBB and opaque. The picture list below uses them for controls; the panels have
// their own pairs of colours there.
constexpr uint32_t kButtonColour = 0xFFB0C8E0u, kCheckColour = 0xFF8098B0u, kTrackColour = 0xFF182430u,
                   kThumbColour = 0xFFF0D060u, kKeyFrameColour = 0xFF101820u, kEditColour = 0xFF182430u;

// The attributes are built from the inside out: the box first, then the caption, then the button
// picture. The picture is a parameter because each dialog has a button picture of its own, and the
// sizes passed by the callers follow the sizes in the picture list.
void Button(LayoutWriter& w, const char* picture, const std::string& name, int x, int y, int width, int height,
            const std::string& text)
{
    w.Leaf("Button", Btn(Text(Box(name, x, y, width, height), text), picture));
}

// Always uses the option dialog's picture, 105 x 22, whatever the width. A dialog with another
// check picture has to write its boxes itself, as CohabitInviteLayout does.
void Check(LayoutWriter& w, const std::string& name, int x, int y, int width, const std::string& text)
{
    w.Leaf("CheckBox", Btn(Text(Box(name, x, y, width, 22), text), "opt_check"));
}

void Label(LayoutWriter& w, const std::string& name, int x, int y, int width, const std::string& text)
{
    w.Leaf("Label", With(Text(Box(name, x, y, width, 18), text), {{"color", "ffffffff"}}));
}

// The track is 256 pixels wide for the 256 values 0 to 255. The handle has to be written between
// Open and Close, since it is a child of the slider.
void Slider(LayoutWriter& w, const std::string& name, int x, int y, int step)
{
    w.Open("Slider", With(Bg(Box(name, x, y, 256, 16), "opt_track"),
                          {{"minrange", "0"}, {"maxrange", "255"}, {"step", std::to_string(step)}}));
    w.Leaf("Handle", {{"background", "opt_thumb"}});
    w.Close();
}

// A key picture with its press window over it (hidden by the dialog).
void KeyLabel(LayoutWriter& w, const std::string& suffix, int x, int y)
{
    // Both windows get the same box and differ only by prefix: suffix "42-3" gives Label42-3 and
    // PressLabel42-3. The press picture is half see-through, so the key under it can still be
    // read.
    w.Leaf("Window", Bg(Box("Label" + suffix, x, y, kOptionKeySide, kOptionKeySide), "opt_key"));
    w.Leaf("Window", Bg(Box("PressLabel" + suffix, x, y, kOptionKeySide, kOptionKeySide), "opt_press"));
}

// The three key pages share one box under the mode checks, so they would cover each other if shown
// together.
void KeyPages(LayoutWriter& w)
{
    w.Open("Window", Box("OptionKeyWindow", kOptionPageX, kOptionPageY, 460, 300));
    Check(w, "FourKeyCheck", 0, 0, 100, "四键");
    Check(w, "SixKeyCheck", 110, 0, 100, "六键");
    Check(w, "DrumCheck", 220, 0, 100, "鼓");
    w.Open("Window", Box("Win4key", 0, kOptionKeyPageY, 460, 260));
    for (int row = 0; row < 2; ++row)
        for (int lane = 1; lane <= 4; ++lane) {
            // The suffix tells the two rows apart: lane 3 is "4-3" in the first row and "42-3" in
            // the second, so the checks become k4-3 and k42-3. Both carry the same caption, as
            // that depends on the lane alone.
            const std::string suffix = (row == 0 ? "4-" : "42-") + std::to_string(lane);
            // Lanes count from 1 because they are part of the names, hence the minus 1 for the
            // position.
            const int x = kOptionKeyLabelX + (lane - 1) * kOptionKeyLabelStep, y = kOptionKeyLabelY + row * kOptionKeyRowStep;
            Check(w, "k" + suffix, x - 20, y - 30, 80, "键" + std::to_string(lane));
            KeyLabel(w, suffix, x, y);
        }
    w.Close();
    w.Open("Window", Box("Win6key", 0, kOptionKeyPageY, 460, 260));
    for (int lane = 1; lane <= 6; ++lane) {
        // Six columns of 74 fit the page: lane 6 starts at 10 + 5 * 74 = 380, and its 64 wide
        // check ends at 444 of 460.
        const int x = 10 + (lane - 1) * 74;
        Check(w, "k6-" + std::to_string(lane), x, 10, 64, "键" + std::to_string(lane));
        KeyLabel(w, "6-" + std::to_string(lane), x + 12, 40);
    }
    w.Close();
    w.Open("Window", Box("Windrumkey", 0, kOptionKeyPageY, 460, 260));
    Check(w, "Drumk-1", 40, 10, 100, "左鼓");
    Check(w, "Drumk-2", 240, 10, 100, "右鼓");
    // Written directly and not through KeyLabel, which would add a press window; the drum keys
    // have none.
    w.Leaf("Window", Bg(Box("Labeldrum4-1", 70, 40, kOptionKeySide, kOptionKeySide), "opt_key"));
    w.Leaf("Window", Bg(Box("Labeldrum4-2", 270, 40, kOptionKeySide, kOptionKeySide), "opt_key"));
    w.Close();
    // The Close before this one ends the drum page, this one ends OptionKeyWindow.
    w.Close();
}

void VolumePage(LayoutWriter& w)
{
    w.Open("Window", Box("OptionVolumeWindow", kOptionPageX, kOptionPageY, 460, 300));
    Label(w, "BGVolumeTitle", 0, 20, 100, "背景音乐");
    Slider(w, "BGVolume", 120, 22, 1);
    Label(w, "SEVolumeTitle", 0, 70, 100, "音效");
    Slider(w, "SEVolume", 120, 72, 1);
    Label(w, "GameMusicVolumeTitle", 0, 120, 100, "游戏音乐");
    Slider(w, "GameMusicVolume", 120, 122, 1);
    Label(w, "TransparenceTitle", 0, 170, 100, "透明度");
    // Moves in steps of 10 over the same 0 to 255 range, where the volumes move by 1.
    Slider(w, "Transparence", 120, 172, 10);
    w.Close();
}

void GamePage(LayoutWriter& w)
{
    w.Open("Window", Box("OptionGameWindow", kOptionPageX, kOptionPageY, 460, 300));
    // One row for each setting: its title, then name and caption of its two choices. The names go
    // into the layout letter for letter, so their spelling is part of what a lookup has to match.
    const struct {
        const char* title;
        const char* first;
        const char* firstText;
        const char* second;
        const char* secondText;
    } rows[] = {{"显示", "fullscreen", "全屏", "window", "窗口"},
                {"屏幕光效", "screenlight_open", "开", "screenlight_close", "关"},
                {"音符位置", "notespadpos_left", "左", "notespadpos_centert", "中"},
                {"特效", "effect_player", "人物特效", "effect_sence", "场景特效"},
                {"视角", "view_fixation", "固定", "view_default", "默认"},
                {"喊话", "call_open", "开", "call_close", "关"}};
    int y = 10;
    for (const auto& row : rows) {
        // The title is named after the row's first check, for example fullscreenTitle. It sits 2
        // lower because a label is 18 high and a check 22, which puts their middles on one line.
        Label(w, std::string(row.first) + "Title", 0, y + 2, 100, row.title);
        Check(w, row.first, 120, y, 120, row.firstText);
        Check(w, row.second, 260, y, 120, row.secondText);
        // Six rows from 10 in steps of 40 put the last one at 210, ending at 232 inside the 300
        // high page.
        y += 40;
    }
    w.Close();
}

void PasswordPage(LayoutWriter& w)
{
    w.Open("Window", Box("OptionSPSwitchWindow", kOptionPageX, kOptionPageY, 460, 300));
    Label(w, "SPTitle", 0, 20, 300, "本次登录是否需要安全密码");
    Check(w, "SPon", 40, 60, 120, "需要");
    Check(w, "SPoff", 200, 60, 120, "不需要");
    w.Close();
}


// The name a player reads on a key's picture: the letter or digit itself, a word for the others.
std::string KeyCaption(const char* picture)
{
    // Lookup is exact, including case: "Insert" gives "INS", while "insert" would miss the table
    // and come out as "INSERT".
    static const std::map<std::string, std::string> words = {
        {"lbracket", "["}, {"rbracket", "]"}, {"sem", ";"},      {"apo", "'"},       {"comma", ","},
        {"period", "."},   {"slash", "/"},    {"space", "SPACE"}, {"home", "HOME"},   {"up", "UP"},
        {"PageU", "PGUP"}, {"left", "LEFT"},  {"right", "RIGHT"}, {"end", "END"},     {"down", "DOWN"},
        {"PageD", "PGDN"}, {"Insert", "INS"}, {"Delete", "DEL"},
    };
    const auto it = words.find(picture);
    if (it != words.end())
        return it->second;
    std::string name = picture;
    // The cast to unsigned char is needed because toupper is undefined for negative values other
    // than EOF, and plain char may be signed.
    std::transform(name.begin(), name.end(), name.begin(), [](char c) { return char(std::toupper(static_cast<unsigned char>(c))); });
    return name;
}

// Writes `caption` in white block letters with a dark rim, centred on a square key picture.
void StampKeyCaption(std::vector<uint32_t>& px, int side, const std::string& caption)
{
    // An empty caption has to leave here, since the scale below divides by the count.
    const int count = int(caption.size());
    if (count == 0)
        return;
    // A letter takes 6 cells, 5 of glyph and 1 of gap, and 6 pixels are kept for the margin. With
    // a side of 40, one letter gives 34 / 6 = 5, cut to 3, and five letters give 34 / 30 = 1.
    const int scale = std::clamp((side - 6) / (6 * count), 1, 3);
    // The last letter has no gap after it, so five letters are 29 cells wide, not 30.
    const int width = (6 * count - 1) * scale, height = 7 * scale;
    const int left = (side - width) / 2, top = (side - height) / 2;
    // The letters go into a mask of their own first. The rim test can then ask for letter pixels
    // alone and is not misled by the picture's colours or by rim pixels already painted.
    std::vector<uint8_t> ink(size_t(side) * size_t(side), 0);
    for (int i = 0; i < count; ++i) {
        // A character without a glyph draws nothing but keeps its place in the row.
        const char* const* g = BlockLetter(caption[size_t(i)]);
        for (int row = 0; g && row < 7; ++row)
            for (int col = 0; col < 5; ++col)
                if (g[row][col] == '#')
                    for (int y = 0; y < scale; ++y)
                        for (int x = 0; x < scale; ++x) {
                            const int px_x = left + (i * 6 + col) * scale + x, px_y = top + row * scale + y;
                            // The scale never drops below 1, so a long caption can be wider than
                            // the key and start at a negative left; what falls outside is cut off
                            // here.
                            if (px_x >= 0 && px_y >= 0 && px_x < side && px_y < side)
                                ink[size_t(px_y) * size_t(side) + size_t(px_x)] = 1;
                        }
    }
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            if (ink[size_t(y) * size_t(side) + size_t(x)]) {
                px[size_t(y) * size_t(side) + size_t(x)] = kKeyCaptionColour;
                continue;
            }
            bool rim = false;
            // Looks at the pixel's neighbours, diagonals included, and stops at the first letter
            // pixel, which gives a rim one pixel wide.
            for (int dy = -1; dy <= 1 && !rim; ++dy)
                for (int dx = -1; dx <= 1 && !rim; ++dx) {
                    const int nx = x + dx, ny = y + dy;
                    rim = nx >= 0 && ny >= 0 && nx < side && ny < side && ink[size_t(ny) * size_t(side) + size_t(nx)];
                }
            if (rim)
                px[size_t(y) * size_t(side) + size_t(x)] = 0xFF101018u;
        }
}

} // namespace option_layout

// Gives each of the 256 codes a colour of its own: red and green repeat only for codes 192 apart,
// and blue differs for those.
uint32_t KeyPictureColour(uint8_t code)
{
    // Code 65 gives red 0x20 + 101, green 0x30 + 7 and blue 0x40 + 129, together 0xFF8537C1. The
    // offsets keep every channel off black, and the largest sum is 0xEF, so none spills into the
    // next.
    return 0xFF000000u | uint32_t(0x20 + (code * 37) % 0xC0) << 16 | uint32_t(0x30 + (code * 71) % 0xC0) << 8 |
           uint32_t(0x40 + (code * 113) % 0xB0);
}

std::string OptionLayout()
{
    using namespace option_layout;
    LayoutWriter w("Screen", {{"name", "OptionScreen"}});
    w.Open("Window", Box("WinMainEffect", 0, 0, 800, 600));
    w.Open("Window", Bg(Box("OptionWin", kOptionX, kOptionY, kOptionW, kOptionH), "opt_panel"));
    Label(w, "OptionTitle", 20, 10, 200, "游戏设置");
    // The X in the top right corner, its picture its own size: inside the window, all of it clickable.
    Button(w, "opt_close", "exit", kOptionW - kOptionCloseW - 6, 6, kOptionCloseW, kOptionCloseH, "X");
    // Names and captions are paired by index, so both arrays must keep the same order and length.
    const char* tabs[] = {"OptionKeyCheck", "OptionVolumeCheck", "OptionGameCheck", "OptionSPSwitch"};
    const char* tabTexts[] = {"键位", "音量", "游戏", "安全密码"};
    for (int i = 0; i < 4; ++i)
        Check(w, tabs[i], 20 + 115 * i, 44, 105, tabTexts[i]);
    // Each call opens and closes its own window, which makes the four pages siblings in OptionWin.
    // They all take the same 460 x 300 box.
    KeyPages(w);
    VolumePage(w);
    GamePage(w);
    PasswordPage(w);
    Button(w, "opt_button", "defaultoption", 60, 400, 90, 24, "默认");
    Button(w, "opt_button", "save", 205, 400, 90, 24, "保存");
    Button(w, "opt_button", "close", 350, 400, 90, 24, "关闭");
    w.Close();
    w.Close();
    return w.Str();
}

std::string FriendNoticeLayout()
{
    using namespace option_layout;
    LayoutWriter w("Screen", {{"name", "FriendNoticeScreen"}});
    w.Open("Window", Box("WinMainEffect", 0, 0, 800, 600));
    w.Open("Window", Bg(Box("FriendNoticeWin", 250, 220, 300, 140), "fn_panel"));
    // The message label starts with no text.
    Label(w, "Text", 20, 30, 260, "");
    Button(w, "fn_button", "AddFriend", 20, 100, 80, 24, "加为好友");
    Button(w, "fn_button", "Next", 110, 100, 80, 24, "下一个");
    Button(w, "fn_button", "Confirm", 200, 100, 80, 24, "确定");
    w.Close();
    w.Close();
    return w.Str();
}

std::string AddFriendLayout()
{
    using namespace option_layout;
    LayoutWriter w("Screen", {{"name", "AddFriendScreen"}});
    w.Open("Window", Box("WinMainEffect", 0, 0, 800, 600));
    w.Open("Window", Bg(Box("AddFriendWin", 270, 230, 260, 130), "af_panel"));
    Label(w, "AddFriendTitle", 20, 14, 220, "请输入好友的名字");
    // Written out by hand because no helper covers edit boxes; its box has the size of the af_edit
    // picture.
    w.Leaf("EditBox", With(Bg(Box("playername", 55, 44, 150, 20), "af_edit"), {{"limittext", "19"}, {"color", "ffffffff"}}));
    Button(w, "af_button", "btn_OK", 40, 90, 60, 22, "确定");
    Button(w, "af_button", "btn_cancel", 160, 90, 60, 22, "取消");
    w.Close();
    w.Close();
    return w.Str();
}

std::string BossLayout()
{
    using namespace option_layout;
    LayoutWriter w("Screen", {{"name", "TheBossScreen"}});
    w.Open("Window", Box("WinMainEffect", 0, 0, 800, 600));
    w.Open("Window", Bg(Box("TheBossWin", 200, 150, 400, 300), "boss_panel"));
    Label(w, "TheBossText", 20, 20, 360, "大魔王出现了！");
    Button(w, "boss_button", "TheBossDlg_Btn_OK", 160, 250, 80, 24, "确定");
    w.Close();
    w.Close();
    return w.Str();
}

std::string CohabitCreateLayout()
{
    using namespace option_layout;
    LayoutWriter w("Screen", {{"name", "CohabitCreateScreen"}});
    w.Open("Window", Box("WinMainEffect", 0, 0, 800, 600));
    // Here the picture names carry their subfolder, just as their entries in the picture list do
    // under CohabitDlg.
    w.Open("Window", Bg(Box("CohabitCreateWin", 270, 220, 260, 160), "cohabitcreatedlg\\cc_panel"));
    Label(w, "CohabitCreateTitle", 20, 14, 220, "寻找同屋伙伴");
    Button(w, "cohabitcreatedlg\\cc_button", "invition", 20, 60, 100, 24, "邀请");
    Button(w, "cohabitcreatedlg\\cc_button", "collection", 140, 60, 100, 24, "征集");
    Button(w, "cohabitcreatedlg\\cc_button", "close", 80, 120, 100, 24, "关闭");
    w.Close();
    w.Close();
    return w.Str();
}

std::string CohabitInviteLayout()
{
    using namespace option_layout;
    // One picture serves the tabs, the house choices and the two buttons, though their widths run
    // from 80 to 110.
    const char* button = "cohabitinvitdlg\\ci_button";
    LayoutWriter w("Screen", {{"name", "CohabitInviteScreen"}});
    w.Open("Window", Box("WinMainEffect", 0, 0, 800, 600));
    w.Open("Window", Bg(Box("CohabitInviteWin", 200, 100, 400, 400), "cohabitinvitdlg\\ci_panel"));
    Label(w, "CohabitInviteTitle", 20, 10, 300, "邀请同屋伙伴");
    const char* tabs[] = {"allpeople", "friend", "family", "lover"};
    const char* tabTexts[] = {"全部", "好友", "家族", "恋人"};
    for (int i = 0; i < 4; ++i)
        w.Leaf("CheckBox", Btn(Text(Box(tabs[i], 20 + 90 * i, 40, 80, 22), tabTexts[i]), button));
    // The four lists lie on the same spot and differ only by name, one for each tab above.
    for (const char* list : {"AllUserList", "FriendUserList", "FamilyList", "CoupleList"}) {
        w.Open("ReportList", With(Bg(Box(list, 20, 70, 360, 220), "cohabitinvitdlg\\ci_list"), {{"height", "24"}}));
        // The count is written as a fixed 4 while the loop below writes a column for each entry of
        // kCohabitInviteColumnWidths, so the two have to change together.
        w.Open("Columns", {{"count", "4"}});
        for (int width : kCohabitInviteColumnWidths)
            w.Leaf("Column", {{"width", std::to_string(width)}, {"color", "ffffffff"}});
        w.Close();
        w.Close();
    }
    // The names count from 1 and the positions from 0: housetype3 sits at 20 + 120 * 2 = 260.
    for (int i = 1; i <= 3; ++i)
        w.Leaf("CheckBox", Btn(Text(Box("housetype" + std::to_string(i), 20 + 120 * (i - 1), 300, 110, 22),
                                    "小屋" + std::to_string(i)),
                               button));
    Button(w, button, "bnt_OK", 80, 350, 80, 24, "邀请");
    Button(w, button, "close", 240, 350, 80, 24, "关闭");
    w.Close();
    w.Close();
    return w.Str();
}

// Pairs of member name and layout text, built anew on every call. A new dialog needs its entry
// here and its pictures in the list below.
std::vector<std::pair<std::string, std::string>> SmallLobbyDialogLayouts()
{
    return {{kOptionLayoutMember, OptionLayout()},
            {kFriendNoticeLayoutMember, FriendNoticeLayout()},
            {kAddFriendLayoutMember, AddFriendLayout()},
            {kBossLayoutMember, BossLayout()},
            {kCohabitCreateLayoutMember, CohabitCreateLayout()},
            {kCohabitInviteLayoutMember, CohabitInviteLayout()}};
}

const std::vector<SFrontDoorPicture>& SmallLobbyDialogPictureList()
{
    using namespace option_layout;
    // Each entry is folder, name, width, height and two colours. The list is built on the first
    // call and lives as long as the program, so callers may keep the reference. The two invitedlg
    // entries at the end are not named by any layout here.
    static const std::vector<SFrontDoorPicture> pictures = {
        {"OptionDlg\\", "opt_panel", uint32_t(kOptionW), uint32_t(kOptionH), kOptionPanelColour, kOptionPanelColour},
        {"OptionDlg\\", "opt_button", 90, 24, kButtonColour, kButtonColour},
        {"OptionDlg\\", "opt_close", uint32_t(kOptionCloseW), uint32_t(kOptionCloseH), kButtonColour, kButtonColour},
        {"OptionDlg\\", "opt_check", 105, 22, kCheckColour, kCheckColour},
        {"OptionDlg\\", "opt_track", 256, 16, kTrackColour, kTrackColour},
        {"OptionDlg\\", "opt_thumb", 8, 16, kThumbColour, kThumbColour},
        {"OptionDlg\\", "opt_key", uint32_t(kOptionKeySide), uint32_t(kOptionKeySide), kKeyFrameColour, kKeyFrameColour},
        {"OptionDlg\\", "opt_press", uint32_t(kOptionKeySide), uint32_t(kOptionKeySide), 0x80FFFFFFu, 0x80FFFFFFu},
        {"lobbydlg\\", "fn_panel", 300, 140, 0xFF405870u, 0xFF283848u},
        {"lobbydlg\\", "fn_button", 80, 24, kButtonColour, kButtonColour},
        {"lobbydlg\\", "addfrienddlg\\af_panel", 260, 130, 0xFF405870u, 0xFF283848u},
        {"lobbydlg\\", "addfrienddlg\\af_edit", 150, 20, kEditColour, kEditColour},
        {"lobbydlg\\", "addfrienddlg\\af_button", 60, 22, kButtonColour, kButtonColour},
        {"TheBossDlg\\", "boss_panel", 400, 300, 0xFF602030u, 0xFF301018u},
        {"TheBossDlg\\", "boss_button", 80, 24, kButtonColour, kButtonColour},
        {"CohabitDlg\\", "cohabitcreatedlg\\cc_panel", 260, 160, 0xFF584070u, 0xFF382848u},
        {"CohabitDlg\\", "cohabitcreatedlg\\cc_button", 100, 24, kButtonColour, kButtonColour},
        {"CohabitDlg\\", "cohabitinvitdlg\\ci_panel", 400, 400, 0xFF584070u, 0xFF382848u},
        {"CohabitDlg\\", "cohabitinvitdlg\\ci_list", 360, 220, 0xFF203040u, 0xFF203040u},
        {"CohabitDlg\\", "cohabitinvitdlg\\ci_button", 110, 24, kButtonColour, kButtonColour},
        {"CohabitDlg\\", "cohabitinvitdlg\\invitedlg27.an", 16, 16, kCohabitMaleColour, kCohabitMaleColour},
        {"CohabitDlg\\", "cohabitinvitdlg\\invitedlg28.an", 16, 16, kCohabitFemaleColour, kCohabitFemaleColour},
    };
    return pictures;
}

std::vector<std::pair<std::string, std::vector<uint8_t>>> KeyPictureFiles()
{
    std::vector<std::pair<std::string, std::vector<uint8_t>>> out;
    for (const SKeyPicture& key : kKeyPictures) {
        const uint32_t colour = KeyPictureColour(key.code);
        // The size must be square with side kOptionKeySide, because the stamping below indexes the
        // pixels by that side.
        SFrontDoorPicture picture{"lobbyDlg\\Keys\\", key.name, uint32_t(kOptionKeySide), uint32_t(kOptionKeySide), colour,
                                  colour};
        // Takes raw pixels and encodes them last, since the caption has to be drawn before they
        // become a PNG.
        std::vector<uint32_t> px = FrontDoorPixels(picture);
        option_layout::StampKeyCaption(px, kOptionKeySide, option_layout::KeyCaption(key.name));
        out.emplace_back(std::string("lobbyDlg\\Keys\\") + key.name + ".png", PngBytes(picture.width, picture.height, px));
    }
    return out;
}

} // namespace testsupport
