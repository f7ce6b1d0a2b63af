/*
 * Supplies the layouts, pictures and data rows for three pet dialogs: a monster capture panel, the
 * wings dialog and the treasure hunt's result. The wings and result layouts are complete screens
 * that AddPetDialogsData puts into the archive, while the capture panel is written into a layout
 * that the caller has already begun. The pictures travel separately, through
 * PetDialogsPictureList. A find's picture name comes from one function for both the picture list
 * and the petdress.txt rows, so the two agree.
 */
#include "support/starter/PetDialogsStarter.h"

#include <cstdio>

#include "support/files/ArchiveWriter.h"
#include "support/files/LayoutAttrs.h"
#include "support/starter/LoginLayouts.h"
#include "support/starter/StarterPet.h"

namespace testsupport {

namespace pet_dialogs_layout {

using layout::Bg;
using layout::Box;
using layout::Btn;
using layout::Text;
using layout::With;

// The one face colour of the buttons in all three dialogs.
constexpr uint32_t kButtonColour = 0xFFB0C8E0u;

} // namespace pet_dialogs_layout

// Ids without a case of their own share the purse picture. The result is a string literal, so the
// pointer stays valid for the whole run and can be kept in the picture list.
const char* RiskFindPictureName(int32_t itemId)
{
    switch (itemId) {
    case 101127: return "risk_find_cloud";
    case 1090000: return "risk_find_biscuit";
    default: return "risk_find_purse";
    }
}

// Has the same cases as RiskFindPictureName. An id added to just one of the two would get a new
// picture in the purse's colour, or the purse's name with another colour.
uint32_t RiskFindPictureColour(int32_t itemId)
{
    switch (itemId) {
    case 101127: return 0xFF40E0F0u;
    case 1090000: return 0xFFE0A040u;
    default: return 0xFFF0E040u;
    }
}

// Adds the panel to the window that is open in the caller's writer. Each Open here has its Close,
// so the writer is back at the caller's level afterwards and the caller can go on writing
// siblings.
void WriteMonsterCapturePanel(LayoutWriter& w)
{
    using namespace pet_dialogs_layout;
    // Formats a control name from up to three indices. A format with fewer places ignores the
    // rest, which is why they can default to 0. The buffer holds 47 characters, and snprintf would
    // cut a longer name short.
    auto name = [](const char* format, int a, int b = 0, int c = 0) {
        char text[48];
        std::snprintf(text, sizeof text, format, a, b, c);
        return std::string(text);
    };
    auto label = [&](const std::string& n, int x, int y, int width, const std::string& text = "") {
        w.Leaf("Label", With(Text(Box(n, x, y, width, 18), text), {{"color", "ffffffff"}}));
    };
    // The width of 66 is six digits of 11 pixels, the width of the ec_digits picture. A change to
    // the digit count or the picture needs a new width here.
    auto number = [&](const std::string& n, int x, int y) {
        w.Leaf("NumLabel", With(Box(n, x, y, 66, 18), {{"number", "0"}, {"labelnum", "6"}, {"diginame", "ec_digits"}}));
    };
    w.Open("Window", Bg(Box("win_ec", kCaptureX, kCaptureY, kCaptureW, kCaptureH), "ec_panel"));
    // The naming window first, in the corner under the cells.
    w.Open("Window", Bg(Box("namepet", kCaptureW - 210, kCaptureCellY + kCaptureCellH, 200, 110), "ec_name_panel"));
    label("namepet_title", 10, 8, 180, "请输入伙伴的名字");
    w.Leaf("EditBox", With(Bg(Box("Petname", 25, 36, 150, 20), "ec_edit"), {{"limittext", "16"}, {"color", "ffffffff"}}));
    w.Leaf("Button", Btn(Text(Box("nameok", 20, 76, 70, 24), "确定"), "ec_button"));
    w.Leaf("Button", Btn(Text(Box("namecancel", 110, 76, 70, 24), "取消"), "ec_button"));
    w.Close();
    w.Leaf("Button", Btn(Text(Box("btn_ec_close", kCaptureW - 30, 6, 24, 22), "X"), "ec_close"));
    // The points read as current / maximum: the first number covers x = 200 to 266, the slash
    // starts at 270 and the second number at 284.
    label("lbl_huntpt_tips", 20, 12, 160, "狩猎值");
    number("lbl_huntpt_cur", 200, 12);
    label("lbl_slash", 270, 12, 10, "/");
    number("lbl_huntpt_max", 284, 12);
    w.Leaf("Button", Btn(Text(Box("btn_pg_prev", 180, kCaptureH - 36, 70, 24), "上一页"), "ec_button"));
    w.Leaf("Button", Btn(Text(Box("btn_pg_next", 260, kCaptureH - 36, 70, 24), "下一页"), "ec_button"));
    // Four monster cells side by side, each a window of its own, so the positions of everything
    // inside are the same for each r.
    for (int r = 0; r < 4; ++r) {
        w.Open("Window", Box(name("win_monster%d", r), kCaptureCellX + r * kCaptureCellStep, kCaptureCellY, kCaptureCellW, kCaptureCellH));
        w.Leaf("Button", Btn(Text(Box(name("btn_tame%d", r), 30, kCaptureCellH - 30, 70, 24), "驯服"), "ec_button"));
        label(name("lbl_tamept_tips%d", r), 5, kCaptureInfoY - 20, 60, "驯服值");
        label(name("lbl_avt_tips%d", r), 70, kCaptureInfoY - 20, 55, "");
        w.Leaf("AvtShow", Box(name("avt_monster%d", r), kCaptureModelX, kCaptureModelY, kCaptureModelW, kCaptureModelH));
        // Three information windows lie at the same place in each cell, so they are alternatives
        // of which one is meant to be seen at a time. The names carry the cell first and the
        // window second: win_monster_info21 is window 1 of cell 2.
        for (int f = 0; f < 3; ++f) {
            w.Open("Window", Box(name("win_monster_info%d%d", r, f), 0, kCaptureInfoY, kCaptureCellW, 160));
            label(name("lbl_no%d%d", r, f), 4, 4, 30, "NO.");
            number(name("numlbl_num%d%d", r, f), 36, 4);
            label(name("lbl_name%d%d", r, f), 4, 28, 120);
            label(name("lbl_tamept%d%d", r, f), 4, 52, 120);
            // Window 0 shows question marks where the other two have their row of lights. This
            // label's name carries no index and so repeats in all four cells; it identifies the
            // label only within its own window.
            if (f == 0) {
                label("lbl_tamept_sym1", 4, kCaptureLightY, 120, "???");
            } else {
                // Six lights in a row, named by cell, window and place: the last light of window 1
                // in cell 2 is lbl_tamept_seq215.
                for (int k = 0; k < 6; ++k)
                    w.Leaf("Label", Bg(Box(name("lbl_tamept_seq%d%d%d", r, f, k), kCaptureLightX + k * kCaptureLightStep,
                                           kCaptureLightY, kCaptureLightSide, kCaptureLightSide),
                                       "ec_light"));
            }
            w.Close();
        }
        w.Close();
    }
    w.Close();
}

// Returns the wings dialog as a complete screen: the model, its level and progress on the left,
// and a list of five task rows with a scroll bar on the right.
std::string WingsLayout()
{
    using namespace pet_dialogs_layout;
    auto name = [](const char* format, int n) {
        char text[32];
        std::snprintf(text, sizeof text, format, n);
        return std::string(text);
    };
    // Returns the attributes and writes nothing, so that the same look can serve both the Button
    // and the CheckBox elements below.
    auto button = [&](const std::string& n, int x, int y, int width, const std::string& text) {
        return Btn(Text(Box(n, x, y, width, 24), text), "cb_button");
    };
    LayoutWriter w("Screen", {{"name", "ChibangScreen"}});
    // The outer window starts at (0, 0) and covers 800 by 600, so kWingsX and kWingsY inside it
    // are screen coordinates as well.
    w.Open("Window", Box("WinMainEffect", 0, 0, 800, 600));
    w.Open("Window", Bg(Box("ChibangWin", kWingsX, kWingsY, kWingsW, kWingsH), "cb_panel"));
    w.Leaf("Button", button("xButton", kWingsW - 30, 6, 24, "X"));
    w.Leaf("AvtShow", Box("Avt_ChiBang", 10, 40, 170, 220));
    w.Leaf("Button", button("Avt_Button", 10, 264, 60, ""));
    w.Leaf("Window", Bg(Box("IcomS", 140, 10, 32, 32), "cb_slot"));
    w.Leaf("Button", button("BackButton", 10, 300, 60, "<"));
    w.Leaf("Button", button("NextButton", 120, 300, 60, ">"));
    w.Leaf("Button", button("upButton", 10, 340, 80, "升级"));
    w.Leaf("Button", button("immediacyButton", 100, 340, 80, "立即完成"));
    w.Leaf("Label", With(Text(Box("LevelTxt", 10, 380, 60, 18), ""), {{"color", "ffffffff"}}));
    w.Leaf("Label", With(Text(Box("experienceTxt", 80, 380, 100, 18), ""), {{"color", "ffffffff"}}));
    LayoutAttrs bar = Box("experienceMap", 10, 404, 170, 12);
    // The bar needs two pictures, one for the filled part and one behind it. The filled one has
    // the bar's own size, 170 by 12, in the picture list.
    bar.insert(bar.end(), {{"forename", "experiencemap.an"}, {"backname", "cb_slot"}, {"maxrange", "99"}});
    w.Leaf("ProgressBar", bar);
    w.Leaf("CheckBox", button("ServerNow", kWingsRowX, 80, 100, "当前任务"));
    w.Leaf("CheckBox", button("ServerNow1", kWingsRowX + 110, 80, 100, "任务板"));
    // The scroll bar is exactly as tall as the five rows. The 5 here and the row loop's limit
    // belong together.
    w.Leaf("ScrollBarV", Box("ScrollBar", kWingsW - 24, kWingsRowY, 14, 5 * kWingsRowStep));
    // The columns of a row are offsets from kWingsRowX: the task picture at 0, two small marks one
    // above the other at 44, the buy mark at 68, the text at 92 and the check box at 200. The
    // picture windows start with empty.an, which is fully transparent, so they show nothing until
    // they get another picture.
    for (int r = 0; r < 5; ++r) {
        const int y = kWingsRowY + r * kWingsRowStep;
        w.Leaf("CheckBox", button(name("ServerState%d", r), kWingsRowX + 200, y + 10, 60, "完成"));
        w.Leaf("Window", Bg(Box(name("Assignment%d", r), kWingsRowX, y, 40, 40), "empty.an"));
        w.Leaf("Window", Bg(Box(name("accomplish%d", r), kWingsRowX + 44, y, 20, 20), "empty.an"));
        w.Leaf("Window", Bg(Box(name("accomplishM%d", r), kWingsRowX + 44, y + 20, 20, 20), "empty.an"));
        w.Leaf("Window", Bg(Box(name("BuyLable%d", r), kWingsRowX + 68, y, 20, 20), "empty.an"));
        w.Leaf("Label", With(Text(Box(name("AssignmentT%d", r), kWingsRowX + 92, y + 10, 100, 18), ""), {{"color", "ffffffff"}}));
    }
    w.Close();
    w.Close();
    return w.Str();
}

// Returns the result window as a complete screen. The item's name label is written empty, and the
// picture's place is an AvtShow control, not a label with a fixed picture.
std::string RiskResultLayout()
{
    using namespace pet_dialogs_layout;
    LayoutWriter w("Screen", {{"name", "RiskResultScreen"}});
    w.Open("Window", Box("WinMainEffect", 0, 0, 800, 600));
    w.Open("Window", Bg(Box("RiskResultWin", kRiskResultX, kRiskResultY, kRiskResultW, kRiskResultH), "rr_panel"));
    w.Leaf("Label", With(Text(Box("RiskResultTitle", 20, 8, 220, 18), "探宝收获"), {{"color", "ffffffff"}}));
    w.Leaf("AvtShow", Box("ItemEquipped1", kRiskPictureX, kRiskPictureY, kRiskPictureSide, kRiskPictureSide));
    w.Leaf("Label", With(Text(Box("ItemName", 20, 124, 220, 18), ""), {{"color", "ffffffff"}}));
    w.Leaf("Button", Btn(Text(Box("next", 40, 170, 70, 24), "下一个"), "rr_button"));
    w.Leaf("Button", Btn(Text(Box("ok", 150, 170, 70, 24), "确定"), "rr_button"));
    w.Close();
    w.Close();
    return w.Str();
}

// Builds the list on the first call and returns the same one from then on, so references and
// pointers into it stay valid.
const std::vector<SFrontDoorPicture>& PetDialogsPictureList()
{
    using namespace pet_dialogs_layout;
    static const std::vector<SFrontDoorPicture> pictures = [] {
        std::vector<SFrontDoorPicture> list = {
            {"lobbydlg\\", "rr_panel", uint32_t(kRiskResultW), uint32_t(kRiskResultH), kRiskPanelColour, 0xFF1C2838u},
            {"lobbydlg\\", "rr_button", 70, 24, kButtonColour, kButtonColour},
            // The growth wings dialog.
            {"ChibangDlg\\", "cb_panel", uint32_t(kWingsW), uint32_t(kWingsH), kWingsPanelColour, kWingsPanelColour},
            {"ChibangDlg\\", "cb_button", 60, 24, kButtonColour, kButtonColour},
            {"ChibangDlg\\", "cb_slot", 16, 16, 0xFF202020u, 0xFF202020u},
            {"ChibangDlg\\", "accomplish.an", 20, 20, kWingsDoneColour, kWingsDoneColour},
            {"ChibangDlg\\", "buy.an", 20, 20, 0xFFE0C040u, 0xFFE0C040u},
            {"ChibangDlg\\", "experiencemap.an", 170, 12, 0xFF40A0F0u, 0xFF40A0F0u},
            {"ChibangDlg\\", "empty.an", 4, 4, 0x00000000u, 0x00000000u},
            // The card's capture panel.
            {"PlayerInformationDlg\\", "ec_panel", uint32_t(kCaptureW), uint32_t(kCaptureH), kCapturePanelColour, kCapturePanelColour},
            {"PlayerInformationDlg\\", "ec_button", 70, 24, kButtonColour, kButtonColour},
            // The naming window's panel and the close button's face, each of its control's size.
            {"PlayerInformationDlg\\", "ec_name_panel", 200, 110, 0xFF30404Cu, 0xFF30404Cu},
            {"PlayerInformationDlg\\", "ec_close", 24, 22, kButtonColour, kButtonColour},
            {"PlayerInformationDlg\\", "ec_edit", 150, 20, 0xFF182430u, 0xFF182430u},
            {"PlayerInformationDlg\\", "ec_digits", 11, 18, 0xFFFFFFFFu, 0xFFD0D0D0u},
            {"PlayerInformationDlg\\", "ec_light", uint32_t(kCaptureLightSide), uint32_t(kCaptureLightSide), kCaptureLightColour,
             kCaptureLightColour},
            {"PlayerInformationDlg\\", "ec_mob_unknown.an", uint32_t(kCaptureModelW), uint32_t(kCaptureModelH), kCaptureUnknownColour,
             kCaptureUnknownColour},
        };
        // The numbered pictures: the level-up icon's seven frames, the eight done icons, the ten
        // task pictures.
        static std::vector<std::string> names;
        // The strings are static so that the c_str() pointers handed to the entries last as long
        // as the list. They are also all added before the first pointer is taken: a growing vector
        // moves its strings, which could leave earlier pointers dangling.
        if (names.empty()) {
            for (int i = 1; i <= 7; ++i)
                names.push_back("icone" + std::to_string(i) + ".an");
            for (int i = 1; i <= 8; ++i)
                names.push_back("icon" + std::to_string(i) + ".an");
            for (int i = 1; i <= 10; ++i)
                names.push_back("task" + std::to_string(i) + ".an");
        }
        // rfind with position 0 tests for a prefix. So task1.an to task10.an get the task colour,
        // and the icone and icon names get the done colour.
        for (const std::string& n : names)
            list.push_back({"ChibangDlg\\", n.c_str(), 40, 40, n.rfind("task", 0) == 0 ? kWingsTaskColour : kWingsDoneColour,
                            n.rfind("task", 0) == 0 ? kWingsTaskColour : kWingsDoneColour});
        // One picture for each demo find, with the side of the result window's picture place, so
        // it fills that place exactly.
        for (int32_t id : kRiskDemoFinds)
            list.push_back({"Item2D_Pack\\", RiskFindPictureName(id), uint32_t(kRiskPictureSide),
                            uint32_t(kRiskPictureSide), RiskFindPictureColour(id), RiskFindPictureColour(id)});
        return list;
    }();
    return pictures;
}

// Counts the pictures of the wings folder by comparing the folder's text; each match adds 1. With
// the list above that is 7 fixed and 7 + 8 + 10 numbered pictures, 32 in all. Going through the
// list keeps the count right when pictures are added.
size_t PetDialogsUnloadedPictureCount()
{
    size_t n = 0;
    for (const SFrontDoorPicture& picture : PetDialogsPictureList())
        n += std::string(picture.folder) == "ChibangDlg\\";
    return n;
}

void AddPetDialogsData(ArchiveWriter& archive)
{
    // The folders' pictures join the common folders' tables (PetDialogsPictureList).
    archive.Add(std::string("UI\\") + kRiskResultLayoutMember, RiskResultLayout());
    archive.Add(std::string("UI\\") + kWingsLayoutMember, WingsLayout());
    // Collects the whole text of petdress.txt before it is added, since the finds and the pet's
    // body share that one member. A find's row is its id, a space and its picture's name, such as
    // "101127 risk_find_cloud", ended by a carriage return and line feed.
    std::string rows;
    for (int32_t id : kRiskDemoFinds)
        rows += std::to_string(id) + " " + std::string(RiskFindPictureName(id)) + "\r\n";
    // The stand-in pet's body item, so that rooms draw the demo's pet kind.
    rows += StarterPetDressRows();
    archive.Add("Datas\\petdress.txt", rows);
}

} // namespace testsupport
