/*
 * Builds the layout texts of the cabinet screen, its pop-up menus and the split dialog, along with
 * the split texts and the pictures all of them draw with. The layout helpers ask Look for a
 * picture name, and Look also records the stem and size in a shared set. HouseCabinetPictures
 * first runs all three layout builders to fill that set, then makes one picture for each entry. A
 * new layout that uses Look therefore has to be run there too, or its pictures may be absent from
 * the list.
 */
#include "support/starter/HouseCabinetStarter.h"

#include <cstdio>
#include <deque>
#include <set>
#include <tuple>
#include <string>

#include "support/files/LayoutAttrs.h"
#include "support/files/LayoutWriter.h"
#include "support/starter/LoginLayouts.h"

namespace testsupport {

namespace cabinet_starter {

using layout::Bg;
using layout::Box;
using layout::Btn;
using layout::Text;
using layout::With;

constexpr const char* kPanel = "hc_panel";
// The button, check and sub-panel names are used in two ways: as pictures of their own, and as
// stems to which Look adds a size.
constexpr const char* kButton = "hc_button";
constexpr const char* kCheck = "hc_check";
constexpr const char* kEquipBack = "hc_equipback";
constexpr const char* kEquip = "hc_equip";
constexpr const char* kExpire = "hc_expire";
constexpr const char* kSubPanel = "hc_subpanel";
// The slot buttons' faces are clear, so that the views under them show; each slot has its own.
constexpr const char* kSlotFace = "hc_slot%d";

// The category labels by class page, in the order the row shows them.
const char* const kClassRows[3][8] = {
    {"label_all", "label_head", "label_upcoat", "label_downcoat", "label_hand", "label_shoes", "label_face",
     "label_glasses"},
    {"label_necklace", "label_wing", "label_tail", "label_pate", "label_shoulder", "label_waist", "label_knee",
     "label_ring"},
    {"label_arm", "label_uparm", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
};
// What each category tab says, in the same places.
const char* const kClassCaptions[3][8] = {
    {"全部", "头饰", "上衣", "下装", "手套", "鞋子", "脸饰", "眼镜"},
    {"项链", "翅膀", "尾巴", "头顶", "肩饰", "腰饰", "护膝", "戒指"},
    {"臂饰", "上臂", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
};

// The format has to hold exactly one int conversion. Names longer than 31 characters would be cut
// off by snprintf; hc_slot%d with 1 gives hc_slot1.
std::string Named(const char* format, int n)
{
    char name[32];
    std::snprintf(name, sizeof name, format, n);
    return name;
}

// Pictures draw at their own size: each size a button, check box or panel shows has a picture
// of its own, named by the look and the size.
std::set<std::tuple<std::string, int, int>>& Looks()
{
    // Being local, the set is made on first use, whoever calls first. It keeps one entry per stem
    // and size, however many controls share them.
    static std::set<std::tuple<std::string, int, int>> looks;
    return looks;
}
// For hc_button at 80 by 24 this returns hc_button_80x24. HouseCabinetPictures spells the name
// again from the recorded parts, so the two spellings have to stay the same.
std::string Look(const char* stem, int w, int h)
{
    Looks().insert({stem, w, h});
    return std::string(stem) + "_" + std::to_string(w) + "x" + std::to_string(h);
}

void Label(LayoutWriter& w, const std::string& name, int x, int y, int width)
{
    w.Leaf("Label", With(Box(name, x, y, width, 18), {{"color", "ffffffff"}}));
}

// The height is fixed at 24, so the width alone decides which picture the button gets; a new width
// brings a new picture with it.
void Button(LayoutWriter& w, const char* name, int x, int y, int width, const char* text)
{
    w.Leaf("Button", Btn(Text(Box(name, x, y, width, 24), text), Look(kButton, width, 24).c_str()));
}

// As with Button, but 20 high and with the check stem, so a width of 50 asks for hc_check_50x20.
void Check(LayoutWriter& w, const std::string& name, int x, int y, int width, const char* text)
{
    w.Leaf("CheckBox", Btn(Text(Box(name, x, y, width, 20), text), Look(kCheck, width, 20).c_str()));
}

// A window without children that only shows a picture. The name is passed as it is, so a caller
// that wants a sized picture calls Look itself.
void Mark(LayoutWriter& w, const std::string& name, int x, int y, int width, int height, const char* picture)
{
    w.Leaf("Window", Bg(Box(name, x, y, width, height), picture));
}

void Slots(LayoutWriter& w)
{
    // Earlier children are drawn over later ones: marks, then buttons, then the views.
    for (int i = 0; i < 9; ++i) {
        // Slots fill a grid of three by three, row by row: i = 5 falls in column 2, row 1. The
        // control names count from 1, so that slot is CabinetButton6.
        const int x = kCabinetSlotX + (i % 3) * kCabinetSlotStepX, y = kCabinetSlotY + (i / 3) * kCabinetSlotStepY;
        // The mark is 24 by 10 and starts 2 further in than its back of 28 by 14, which leaves an
        // even border of 2. It has to come before the back to be drawn over it.
        Mark(w, Named("EquipFlag%d", i + 1), x + 4, y + 4, 24, 10, kEquip);
        Mark(w, Named("EquipFlagBack%d", i + 1), x + 2, y + 2, 28, 14, kEquipBack);
        Mark(w, Named("ExpireFlag%d", i + 1), x + kCabinetSlotW - 30, y + 2, 28, 14, kExpire);
        Label(w, Named("ExpireText%d", i + 1), x + 4, y + kCabinetSlotH - 40, 60);
        Label(w, Named("Time%d", i + 1), x + kCabinetSlotW - 44, y + kCabinetSlotH - 20, 40);
        // The button and the view share the slot's whole box. The button comes first and so lies
        // on top, with a clear face that lets the view through.
        w.Leaf("CheckBox", Btn(Box(Named("CabinetButton%d", i + 1), x, y, kCabinetSlotW, kCabinetSlotH), Named(kSlotFace, i + 1).c_str()));
        w.Leaf("AvtShow", Box(Named("CabinetWear%d", i + 1), x, y, kCabinetSlotW, kCabinetSlotH));
    }
}

// The renewal and the gift box's window hide the cabinet's window while they show: each takes its
// box, with its panel in the middle.
constexpr int kRenewX = 200, kRenewY = 120, kOpenX = 190, kOpenY = 120;

void RenewWindow(LayoutWriter& w)
{
    w.Open("Window", Box("RenewWin", kCabinetX, kCabinetY, kCabinetW, kCabinetH));
    const int x = kRenewX, y = kRenewY;
    Label(w, "ItemName", x + 10, y + 10, 160);
    Label(w, "CurPrice", x + 10, y + 34, 160);
    Button(w, "price", x + 10, y + 58, 24, "v");
    // The combo button sets its background attribute directly, yet still takes the name from Look,
    // so that a picture of 130 by 20 is recorded.
    w.Leaf("ComboButton", With(Box("price_list", x + 40, y + 58, 130, 20), {{"combonum", "4"}, {"bgnormal", Look(kButton, 130, 20)}}));
    w.Leaf("AvtShow", Box("AvatarItem", x + 180, y + 10, 90, 120));
    Mark(w, "back1", x + 10, y + 170, 120, 20, Look(kCheck, 120, 20).c_str());
    Mark(w, "back2", x + 140, y + 170, 120, 20, Look(kCheck, 120, 20).c_str());
    Button(w, "renew", x + 40, y + 220, 80, "续费");
    Button(w, "notrenew", x + 160, y + 220, 80, "取消");
    // The panel covers the area of all the controls above, so it has to be the last child: placed
    // earlier, it would be drawn over them.
    Mark(w, "RenewPanel", x, y, 280, 260, Look(kSubPanel, 280, 260).c_str());
    w.Close();
}

void OpenWindow(LayoutWriter& w)
{
    w.Open("Window", Box("OpenWin", kCabinetX, kCabinetY, kCabinetW, kCabinetH));
    const int x0 = kOpenX, y0 = kOpenY;
    for (int i = 1; i <= 6; ++i) {
        // Six items in two rows of three, 95 apart. Item 5 has column 4 % 3 = 1 and row 4 / 3 = 1,
        // so it lies at 295, 225. The view's 70 and the label's 18 make 88, which fits the step.
        const int x = x0 + 10 + ((i - 1) % 3) * 95, y = y0 + 10 + ((i - 1) / 3) * 95;
        Label(w, Named("num_%d", i), x, y + 70, 60);
        w.Leaf("AvtShow", Box(Named("AvatarItem%d", i), x, y, 80, 70));
    }
    Button(w, "open", x0 + 50, y0 + 200, 80, "打开");
    Button(w, "notopen", x0 + 170, y0 + 200, 80, "取消");
    Mark(w, "OpenPanel", x0, y0, 300, 240, Look(kSubPanel, 300, 240).c_str());
    w.Close();
}

// Order decides what lies on top here: the renewal and gift windows come before the cabinet's own
// window, and within that the panels and background follow the controls.
std::string Layout()
{
    LayoutWriter w("Screen", {{"name", "HouseCabinetDlg"}});
    w.Open("WinMainEffect", Box("WinMainEffect", 0, 0, 800, 600));
    RenewWindow(w);
    OpenWindow(w);
    w.Open("Window", Box("HouseCabinetWin", kCabinetX, kCabinetY, kCabinetW, kCabinetH));
    // Two separate buttons whose names differ only in the case of one letter: `cLose` is the X in
    // the corner, `close` the captioned one at the bottom.
    Button(w, "cLose", kCabinetW - 30, 6, 24, "X");
    Button(w, "close", kCabinetW - 110, kCabinetH - 34, 80, "关闭");
    Check(w, "coat", 240, 16, 70, "衣服");
    Check(w, "gift", 320, 16, 70, "礼物");
    // One row of category tabs shows at a time (a class page, or the gifts' 全部): each row is a
    // strip of its own in one place.
    for (int page = 0; page < 3; ++page) {
        // Tabs stand 52 apart and are 50 wide, so the eighth ends at 7 * 52 + 50 = 414, inside the
        // strip's 416. The last page has two labels, and its null places are skipped.
        w.Open("Window", Box(Named("ClassRow%d", page), 240, 48, 416, 20));
        for (int k = 0; k < 8; ++k)
            if (kClassRows[page][k])
                Check(w, kClassRows[page][k], k * 52, 0, 50, kClassCaptions[page][k]);
        w.Close();
    }
    w.Open("Window", Box("ClassRowGifts", 240, 48, 416, 20));
    Check(w, "OtherAllSlot", 0, 0, 80, "全部");
    w.Close();
    Button(w, "classup", 240, 76, 50, "<<");
    Button(w, "classdown", 300, 76, 50, ">>");
    Slots(w);
    Button(w, "leftarrow", 300, 450, 40, "<");
    Label(w, "lblPage", 400, 452, 80);
    Button(w, "rightarrow", 520, 450, 40, ">");
    Label(w, "WearCurrentPage", 360, 476, 30);
    Label(w, "WearTotalPage", 400, 476, 30);
    Label(w, "Money_G", 20, 400, 90);
    Label(w, "Money_M", 120, 400, 90);
    Label(w, "Money_J", 20, 424, 90);
    Label(w, "Money_P", 120, 424, 90);
    Label(w, "G_count", 20, 448, 90);
    Label(w, "M_count", 120, 448, 90);
    Button(w, "other_all_coat", 20, 480, 90, "扩充");
    Button(w, "DeleteCostume", 120, 480, 90, "拆分");
    w.Leaf("AvtShow", Box("AvatarShow", 20, 60, 200, 320));
    // The tab panels and the background come last.
    Mark(w, "WearWin", 232, 40, 440, 400, kSubPanel);
    Mark(w, "OtherWin", 232, 40, 440, 400, kSubPanel);
    w.Leaf("Window", Bg(Box("background", 0, 0, kCabinetW, kCabinetH), kPanel));
    w.Close();
    w.Close();
    return w.Str();
}

std::string PopMenu()
{
    LayoutWriter w("Screen", {{"name", "HousePopMenu"}});
    // The cabinet's menu has one entry, 拆分道具; the others are looked up but never shown.
    w.Open("Window", Bg(Box("Formal_Pop_Menu", 300, 300, 100, 28), Look(kSubPanel, 100, 28).c_str()));
    Button(w, "Formal_Pop0", 2, 2, 96, "拆分道具");
    // These four entries have no size and use the plain button picture. Going through Look would
    // record a size of 0 by 0 and put such a picture in the list.
    for (int i = 1; i < 5; ++i)
        w.Leaf("Button", Btn(Text(Box(Named("Formal_Pop%d", i), 2, 2, 0, 0), ""), kButton));
    w.Close();
    w.Open("Window", Bg(Box("Apply_Pop_Menu", 300, 440, 100, 30), Look(kSubPanel, 100, 30).c_str()));
    w.Close();
    return w.Str();
}

// The split dialog: the item's preview, name and term on the left, the part's four texts on the
// right, `Depart` and `Back` below.
std::string DepartLayout()
{
    LayoutWriter w("Screen", {{"name", "AvtDepartDlg"}});
    w.Open("Window", Bg(Box("AvtDepartWin", kDepartX, kDepartY, kDepartW, kDepartH), kPanel));
    w.Leaf("AvtShow", Box("AvtDepartShow", 10, 10, 140, 180));
    Label(w, "AvtName", 10, 196, 140);
    Label(w, "TimeLimit", 10, 218, 140);
    // The height of 96 holds four rows of 24, one for each of the part's texts, and the single
    // column takes the full width of 230.
    w.Open("ReportList", With(Box("AvtItemList", 160, 10, 230, 96), {{"height", "24"}}));
    w.Open("Columns", {{"count", "1"}});
    w.Leaf("Column", {{"width", "230"}, {"color", "ffffffff"}});
    w.Close();
    w.Close();
    Button(w, "Depart", 180, 250, 80, "拆分");
    Button(w, "Back", 290, 250, 80, "返回");
    w.Close();
    return w.Str();
}

} // namespace cabinet_starter

std::string HouseCabinetLayout() { return cabinet_starter::Layout(); }

std::string HouseCabinetPopMenuLayout() { return cabinet_starter::PopMenu(); }

std::string AvtDepartLayout() { return cabinet_starter::DepartLayout(); }

// Each line is the part's number and then four texts, split by ASCII commas and ended by a
// carriage return and line feed. The four texts match the four rows of the split dialog's list.
std::string AvatarDepartText()
{
    // One line per wearing part 0..7 (the coat's part 2 and the shoes' and socks' 7 read here).
    return "0,头部,可拆分出基础材料,永久商品才能拆分,拆分后物品消失\r\n"
           "1,发型,可拆分出基础材料,永久商品才能拆分,拆分后物品消失\r\n"
           "2,上衣,可拆分出布料与染料,永久商品才能拆分,拆分后物品消失\r\n"
           "3,下装,可拆分出基础材料,永久商品才能拆分,拆分后物品消失\r\n"
           "4,手套,可拆分出基础材料,永久商品才能拆分,拆分后物品消失\r\n"
           "5,脸部,可拆分出基础材料,永久商品才能拆分,拆分后物品消失\r\n"
           "6,眼镜,可拆分出基础材料,永久商品才能拆分,拆分后物品消失\r\n"
           "7,鞋子,可拆分出皮革与金属,永久商品才能拆分,拆分后物品消失\r\n";
}

// Any id other than 1421 gets the picture of 1432, and CabinetPictureColour falls back in the same
// way, so name and colour stay paired.
const char* CabinetPictureName(int32_t itemId) { return itemId == 1421 ? "cabinet_pic1421.an" : "cabinet_pic1432.an"; }

uint32_t CabinetPictureColour(int32_t itemId) { return itemId == 1421 ? 0xFF20C0A0u : 0xFFE04080u; }

const std::vector<SFrontDoorPicture>& HouseCabinetPictures()
{
    using namespace cabinet_starter;
    static const std::vector<SFrontDoorPicture> pictures = [] {
        std::vector<SFrontDoorPicture> out = {
        {"MyHouseDlg\\", kPanel, uint32_t(kCabinetW), uint32_t(kCabinetH), kCabinetPanelColour, kCabinetPanelColour},
        {"MyHouseDlg\\", kSubPanel, 440, 400, 0xFF3C4A70u, 0xFF3C4A70u},
        {"MyHouseDlg\\", kButton, 80, 24, 0xFFE0E8F8u, 0xFFA0B0D0u},
        {"MyHouseDlg\\", kCheck, 60, 20, 0xFFF0F0F0u, 0xFFC0C0C0u},
        {"MyHouseDlg\\", kEquipBack, 28, 14, 0xFF202020u, 0xFF202020u},
        {"MyHouseDlg\\", kEquip, 24, 10, kCabinetEquipColour, kCabinetEquipColour},
        {"MyHouseDlg\\", kExpire, 28, 14, 0xFFD03030u, 0xFFD03030u},
        {"Item2D_Pack\\", CabinetPictureName(1421), 60, 60, CabinetPictureColour(1421), CabinetPictureColour(1421)},
        {"Item2D_Pack\\", CabinetPictureName(1432), 60, 60, CabinetPictureColour(1432), CabinetPictureColour(1432)},
        };
        // A deque keeps its elements in place when more are pushed at the end, so the pointers
        // taken below stay valid while names are still being added. It is static because the
        // finished list outlives the lambda.
        static std::deque<std::string> names; // the list points at them
        // These calls are made for what they record through Look; the texts are dropped. They have
        // to come before the loop over Looks, which would otherwise miss sizes not recorded yet.
        HouseCabinetLayout();
        HouseCabinetPopMenuLayout();
        AvtDepartLayout();
        for (const auto& [stem, w, h] : Looks()) {
            names.push_back(stem + "_" + std::to_string(w) + "x" + std::to_string(h));
            // The stem is a std::string, so these comparisons go by content. Stems other than the
            // button's and the check box's get the sub-panel's colour, the same at top and bottom.
            const uint32_t top = stem == kButton ? 0xFFE0E8F8u : stem == kCheck ? 0xFFF0F0F0u : 0xFF3C4A70u;
            const uint32_t bottom = stem == kButton ? 0xFFA0B0D0u : stem == kCheck ? 0xFFC0C0C0u : 0xFF3C4A70u;
            out.push_back({"MyHouseDlg\\", names.back().c_str(), uint32_t(w), uint32_t(h), top, bottom});
        }
        for (int i = 1; i <= 9; ++i) {
            names.push_back(Named(kSlotFace, i));
            // Colour 0 has no alpha, which makes the slot faces clear. Their names come from the
            // same format as in Slots, hc_slot1 to hc_slot9.
            out.push_back({"MyHouseDlg\\", names.back().c_str(), uint32_t(kCabinetSlotW), uint32_t(kCabinetSlotH), 0, 0});
        }
        return out;
    }();
    return pictures;
}

} // namespace testsupport
