/*
 * Builds the layouts of the play zone's six dialogs and the pictures they name, and hands them out
 * as text, as loose files or as archive members. The layout functions share helpers that derive a
 * picture's name from a control's size, while PlayZonePictureList makes pictures from its own
 * table of sizes. The two must agree: a control of a new size needs a new row in that table. The
 * strip's constants serve the carnival layout, the picture sizes and the function that tells where
 * a strip button's middle lies.
 */
#include "support/starter/PlayZoneStarter.h"

#include "support/files/ArchiveWriter.h"
#include "support/files/LayoutAttrs.h"
#include "support/files/LayoutWriter.h"
#include "support/starter/LoginLayouts.h"
#include "support/starter/LooseUIFiles.h"
#include "support/starter/MatchLobbyStarter.h"

namespace testsupport {

namespace play_zone_starter {

constexpr const char* kFolder = "angel\\";
constexpr uint32_t kPanelTop = 0xFF784A8Au, kPanelBottom = 0xFF402050u, kButtonColour = 0xFFE8A8D0u;

// The size is part of the name, as in angel_panel_360x260, so two windows of one size share a
// picture.
std::string Panel(int w, int h) { return "angel_panel_" + std::to_string(w) + "x" + std::to_string(h); }
// The width is enough for the name because the controls that use these faces are 26 high
// throughout.
std::string ButtonFace(int w) { return "angel_button_" + std::to_string(w); }
// The strip entry's look: 1 normal, 2 hover and focus, 3 pushed.
std::string StripFace(int entry, int look)
{
    // Entry 2 pushed gives carnieCheck2_3.an. PlayZonePictureList makes its names through this
    // function as well, so the layout and the pictures cannot drift apart.
    return "carnieCheck" + std::to_string(entry) + "_" + std::to_string(look) + ".an";
}
// Pictures are made for seven entries although the strip has four buttons; the layout itself names
// the faces of entries 0 to 3.
constexpr int kStripEntries = 7;
// The carnival panel's corner is a screen position, as its parent starts at 0, 0. The strip's
// corner counts from the panel and the buttons' from the strip.
constexpr int kCarnieX = 220, kCarnieY = 150, kStripX = 10, kStripY = 136;
// Buttons of 70 at a step of 76 leave gaps of 6. The fourth runs from 248 to 318, inside the
// strip's width of 340.
constexpr int kStripButtonX = 20, kStripButtonY = 4, kStripButtonStep = 76, kStripButtonW = 70, kStripButtonH = 26;
// The strip's scroll bar: its arrows (16 x 14) and thumb (40 x 14).
constexpr const char* kStripArrow = "angel_scroll_arrow";
constexpr const char* kStripThumb = "angel_scroll_thumb";
constexpr int kStripArrowW = 16, kStripThumbW = 40, kStripBarH = 14;
// Each entry a colour of its own, lighter for hover and darker for pushed.
uint32_t StripColour(int entry, int look)
{
    // Entry 2 in its normal look: base 0x30 + 2 * 0x18 = 0x60, shade 0x20, so red is 0x80; blue is
    // 0xC0 - 0x20 = 0xA0, and the colour is 0xFF8060A0. Blue depends on the entry alone and falls
    // by 0x10 from one to the next, which keeps the seven entries apart whatever their look.
    const uint32_t base = 0x30u + uint32_t(entry) * 0x18u;
    const uint32_t shade = look == 2 ? 0x40u : look == 3 ? 0x00u : 0x20u;
    return 0xFF000000u | ((base + shade) << 16) | (0x60u << 8) | (0xC0u - uint32_t(entry) * 0x10u);
}

// The width picks the face, so it must be one of the button widths in PlayZonePictureList: 30, 100
// or 120.
void Button(LayoutWriter& w, const std::string& name, int x, int y, int width, const std::string& text)
{
    // The face's name is a temporary that lives until the end of this statement. Keeping its
    // c_str() in a variable for a later statement would leave a dangling pointer.
    w.Leaf("Button", layout::Btn(layout::Text(layout::Box(name, x, y, width, 26), text), ButtonFace(width).c_str()));
}

void Label(LayoutWriter& w, const std::string& name, int x, int y, int width, const std::string& text)
{
    w.Leaf("Label", layout::With(layout::Text(layout::Box(name, x, y, width, 20), text), {{"color", "ffffffff"}}));
}

// Leaves the window open so that the caller can put controls into it; the caller owes one Close.
// Width and height together must match a panel row in PlayZonePictureList.
void PanelWindow(LayoutWriter& w, const std::string& name, int x, int y, int width, int height)
{
    w.Open("Window", layout::Bg(layout::Box(name, x, y, width, height), Panel(width, height).c_str()));
}

// The pools' main window (both dialogs put it in one place).
constexpr int kPoolX = 200, kPoolY = 100, kPoolW = 400, kPoolH = 300;

// A window the dialog opens over its disabled main window: it takes the main window's box, its
// panel (a window of its own, closed with CloseModal) at its place on the screen.
void ModalWindow(LayoutWriter& w, const std::string& name, int x, int y, int width, int height)
{
    // The outer window lies exactly on the main window's box, so the panel's screen position has
    // to be turned into one relative to that box. For x 260 and y 200 the panel goes to 60, 100
    // inside it. Two windows stay open afterwards.
    w.Open("Window", layout::Box(name, kPoolX, kPoolY, kPoolW, kPoolH));
    PanelWindow(w, name + "Panel", x - kPoolX, y - kPoolY, width, height);
}
// Closes the panel and then the outer window that ModalWindow opened. A single Close would leave
// the following windows nested inside the outer one.
void CloseModal(LayoutWriter& w)
{
    w.Close();
    w.Close();
}

// Writes the hub dialog: the panel with its fixed buttons, and the strip as a window of its own
// inside it.
std::string CarnieLayout()
{
    LayoutWriter w("Screen", {{"name", "carnie"}});
    w.Open("Window", layout::Box("WinMainEffect", 0, 0, 800, 600));
    PanelWindow(w, "WinCarnie", kCarnieX, kCarnieY, 360, 260);
    Label(w, "carnieTitle", 20, 14, 200, "娱乐场所");
    Button(w, "carnieClose", 320, 10, 30, "X");
    Button(w, "carnieCheck", 40, 60, 120, "许愿签到");
    Button(w, "PiecesCheck", 200, 60, 120, "拼图");
    Button(w, "RefineCheck", 40, 100, 120, "寻宝");
    Button(w, "SuperStarCheck", 200, 100, 120, "经纪公司");
    w.Open("Window", layout::Box("wincarnieCheckold", 0, 0, 10, 10));
    w.Close();
    // The strip: four entry buttons over the scroll bar that moves it two entries at a time.
    w.Open("Window", layout::Box("wincarnieCheck", kStripX, kStripY, 340, 70));
    // The buttons start with the normal look of entries 0 to 3. Their places come from the same
    // constants as PlayZoneStripButtonMiddle, so moving them here by hand would make that function
    // point beside them.
    for (int i = 0; i < 4; ++i)
        w.Leaf("Button", layout::Btn(layout::Box("carnieCheck" + std::to_string(i), kStripButtonX + i * kStripButtonStep,
                                                 kStripButtonY, kStripButtonW, kStripButtonH),
                                     StripFace(i, 1).c_str()));
    // Its arrows stand left and right of the track, the thumb runs on it.
    w.Open("ScrollBarH", layout::Box("emblem_scroll", 20, 40, 300, 14));
    // These three parts carry a picture but no box of their own.
    w.Leaf("ButtonUL", {{"bgnormal", kStripArrow}});
    w.Leaf("ButtonDR", {{"bgnormal", kStripArrow}});
    w.Leaf("Handle", {{"background", kStripThumb}});
    // Ends the scroll bar, and the next Close ends the strip, so carnieCancel is placed from the
    // panel's corner again.
    w.Close();
    w.Close();
    Button(w, "carnieCancel", 130, 220, 100, "取消");
    w.Close();
    w.Close();
    return w.Str();
}

void CheckBox(LayoutWriter& w, const std::string& name, int x, int y, int width, const std::string& text)
{
    w.Leaf("CheckBox", layout::Btn(layout::Text(layout::Box(name, x, y, width, 26), text), ButtonFace(width).c_str()));
}

// A plain control the dialogs give a tip or show and hide (a picture of a button's face).
void Picture(LayoutWriter& w, const std::string& name, int x, int y, int width)
{
    w.Leaf("Window", layout::Bg(layout::Box(name, x, y, width, 26), ButtonFace(width).c_str()));
}

// A control whose tip the dialogs write (the match lobby's tip window).
void TipControl(LayoutWriter& w, const std::string& name, int x, int y)
{
    w.Leaf("Button", layout::With(layout::Btn(layout::Text(layout::Box(name, x, y, 30, 26), "?"), ButtonFace(30).c_str()),
                                  {{"tip_xml", "MatchLobbyTip.xml"}}));
}

// The price controls both pool dialogs share.
void PricePanel(LayoutWriter& w, int x, int y)
{
    // The combo box comes 30 below the button, which is 26 high. The three pictures after it share
    // one place beside the button, so a dialog should show one of them at a time.
    Button(w, "pricesel", x, y, 100, "价格");
    w.Open("ComboBox", layout::Bg(layout::Box("priceselcombo", x, y + 30, 120, 26), ButtonFace(120).c_str()));
    w.Leaf("ListBox", {{"w", "140"}, {"h", "120"}, {"height", "20"}});
    w.Close();
    Picture(w, "mmoney", x + 130, y, 30);
    Picture(w, "yaoshi", x + 130, y, 30);
    Picture(w, "jinyaoshi", x + 130, y, 30);
    Label(w, "currprice", x + 170, y, 120, "");
    Label(w, "myprice", x + 170, y + 22, 60, "");
}

// The purchase panel (nothing in the dialogs opens it) and the couple controls.
void MoneyAndCouple(LayoutWriter& w, int coupleX, int coupleY)
{
    // The name's label is 20 high against the button's 26, so 3 pixels down brings it level with
    // the button's middle.
    Button(w, "couple", coupleX, coupleY, 100, "情侣");
    Label(w, "couplename", coupleX + 110, coupleY + 3, 120, "");
}

// Must be called while WinMainEffect is the open element, after the main window's Close:
// ModalWindow places its outer window by screen coordinates, and inside the main window it would
// be shifted by that window's corner.
void GetMoneyWindow(LayoutWriter& w)
{
    ModalWindow(w, "WinGetMoney", 260, 200, 280, 160);
    Label(w, "getMoneyTitle", 20, 14, 200, "领取");
    Button(w, "getmoneycanceX", 240, 10, 30, "X");
    Button(w, "getmoneyOK", 40, 110, 100, "确定");
    Button(w, "getmoneycancel", 150, 110, 100, "取消");
    CloseModal(w);
}

// Writes the main window first and then, as its siblings, the angel choice and the money window.
std::string WishLayout()
{
    LayoutWriter w("Screen", {{"name", "WishDlg"}});
    w.Open("Window", layout::Box("WinMainEffect", 0, 0, 800, 600));
    PanelWindow(w, "WinWish", kPoolX, kPoolY, kPoolW, kPoolH);
    Label(w, "wishTitle", 20, 14, 200, "许愿池");
    Button(w, "Wishclose", 360, 10, 30, "X");
    Button(w, "AngelW", 20, 50, 100, "光天使");
    Button(w, "AngelB", 280, 50, 100, "暗天使");
    // The level pictures are 30 wide but step by 20, so neighbours overlap by 10 and five of them
    // take 110 pixels. The two rows mirror the two angels' columns.
    for (int i = 0; i < 5; ++i) {
        Picture(w, "wishlvw" + std::to_string(i), 20 + i * 20, 80, 30);
        Picture(w, "wishlvb" + std::to_string(i), 280 + i * 20, 80, 30);
    }
    Label(w, "wishpointw0", 20, 110, 120, "");
    Label(w, "wishpointw1", 20, 130, 170, "");
    Label(w, "wishpointb0", 260, 110, 120, "");
    Label(w, "wishpointb1", 210, 130, 170, "");
    Button(w, "EnterPool", 140, 160, 120, "进入许愿池");
    Button(w, "AngelGift", 20, 190, 100, "天使礼物");
    Button(w, "WishListB", 280, 190, 100, "许愿奖品");
    Label(w, "MyMoney", 140, 200, 60, "0");
    TipControl(w, "WishMyMoneyTip", 200, 196);
    PricePanel(w, 20, 230);
    MoneyAndCouple(w, 280, 260);
    // Ends the main window before the modal ones begin, so that they become its siblings and not
    // its children.
    w.Close();
    ModalWindow(w, "WinWishSel", 260, 200, 280, 160);
    Label(w, "wishSelTitle", 20, 14, 200, "选择天使");
    CheckBox(w, "poolwcheck", 20, 50, 100, "光天使");
    CheckBox(w, "poolbcheck", 160, 50, 100, "暗天使");
    Button(w, "wishpoolok", 20, 110, 100, "确定");
    Button(w, "wishpoolcancel", 160, 110, 100, "取消");
    CloseModal(w);
    GetMoneyWindow(w);
    w.Close();
    return w.Str();
}

// Uses the main window's box, the price controls and the money window in the same way as
// WishLayout, and adds the window for writing a wish.
std::string AngelLayout()
{
    LayoutWriter w("Screen", {{"name", "AngelDlg"}});
    w.Open("Window", layout::Box("WinMainEffect", 0, 0, 800, 600));
    PanelWindow(w, "WinAngel", kPoolX, kPoolY, kPoolW, kPoolH);
    // Both angels' backgrounds start at the same corner, one control for each angel.
    Picture(w, "AngelbgW", 0, 0, 100);
    Picture(w, "AngelbgB", 0, 0, 100);
    Label(w, "angelTitle", 120, 14, 160, "天使");
    Button(w, "Angelreturn", 360, 10, 30, "X");
    // Steps of 36 leave 6 pixels between the hearts. The fifth ends at 194, clear of the tip
    // control at 210.
    for (int i = 0; i < 5; ++i)
        Picture(w, "AngelHeart" + std::to_string(i), 20 + i * 36, 50, 30);
    TipControl(w, "AngelHeartTip", 210, 50);
    Label(w, "AngelMyMoney", 20, 90, 60, "0");
    TipControl(w, "AngelMyMoneyTip", 90, 86);
    CheckBox(w, "overcheck", 20, 120, 100, "快速许愿");
    Button(w, "MakeOneWish", 140, 120, 120, "许愿");
    Button(w, "AngelWishList", 280, 120, 100, "许愿奖品");
    Button(w, "AngelWishB", 280, 150, 100, "愿望");
    Button(w, "AngelWishW", 170, 150, 100, "愿望");
    PricePanel(w, 20, 200);
    MoneyAndCouple(w, 280, 260);
    w.Close();
    // Same box as kPoolX, kPoolY, kPoolW and kPoolH, but written as plain numbers: if the pool
    // window moves, this one has to be moved by hand.
    PanelWindow(w, "WinMakeWish", 200, 100, 400, 300);
    Label(w, "nickname", 20, 14, 240, "");
    // The edit box takes a panel picture as its field, which is why the size table has a 360 x 120
    // row that no window uses.
    w.Leaf("EditBox", layout::With(layout::Bg(layout::Box("content", 20, 50, 360, 120), Panel(360, 120).c_str()),
                                   {{"limittext", "200"}, {"color", "ffffffff"}}));
    CheckBox(w, "couplecheck", 20, 190, 100, "情侣署名");
    CheckBox(w, "wishsilently", 140, 190, 100, "悄悄许愿");
    Button(w, "wishput", 60, 250, 120, "许愿");
    Button(w, "wishcancel", 220, 250, 120, "取消");
    w.Close();
    GetMoneyWindow(w);
    w.Close();
    return w.Str();
}

// A paged list: the list, the five page check boxes and the four paging buttons.
std::string ListLayout(const char* screen, const std::string& stem, const char* list, int columns, int rows,
                       const std::vector<std::string>& closers, bool backgrounds)
{
    // The stem names the window, its backgrounds and the paging buttons: WishList gives
    // WinWishList, WishListL, WishListPre and so on.
    LayoutWriter w("Screen", {{"name", screen}});
    w.Open("Window", layout::Box("WinMainEffect", 0, 0, 800, 600));
    PanelWindow(w, "Win" + stem, 200, 100, 400, 300);
    if (backgrounds) {
        Picture(w, stem + "Bbg", 0, 0, 100);
        Picture(w, stem + "Wbg", 0, 0, 100);
    }
    // The first closer is read without a check, so the list must hold at least one name. A second
    // name adds a close button at the foot; names after that are ignored.
    Button(w, closers[0], 360, 10, 30, "X");
    if (closers.size() > 1)
        Button(w, closers[1], 150, 264, 100, "关闭");
    // The height follows from the row count at 20 pixels a row: seven rows make 140.
    w.Open("ReportList", layout::With(layout::Box(list, 20, 40, 360, rows * 20), {{"height", "20"}}));
    w.Open("Columns", {{"count", std::to_string(columns)}});
    // The columns share the list's 360 pixels evenly: 180 each for two, 120 each for three. A
    // count that does not divide 360 leaves the columns a little short of the full width.
    for (int c = 0; c < columns; ++c)
        w.Leaf("Column", {{"width", std::to_string(360 / columns)}, {"color", "ffffffff"}});
    w.Close();
    w.Close();
    // The page boxes do not follow the stem, so their names are chosen here. Any stem other than
    // WishList gets WishGiftNum, so a third list would need a case of its own.
    const std::string pageStem = stem == "WishList" ? "WishNum" : "WishGiftNum";
    Button(w, stem + "L", 20, 236, 30, "<<");
    Button(w, stem + "Pre", 54, 236, 30, "<");
    // Names count from 0 and captions from 1: the box ending in 0 shows page 1. The last box ends
    // at 296, before the next button at 310.
    for (int i = 0; i < 5; ++i)
        CheckBox(w, pageStem + std::to_string(i), 90 + i * 44, 236, 30, std::to_string(i + 1));
    Button(w, stem + "Next", 310, 236, 30, ">");
    Button(w, stem + "R", 344, 236, 30, ">>");
    w.Close();
    w.Close();
    return w.Str();
}

std::string AngelGiftLayout()
{
    LayoutWriter w("Screen", {{"name", "AngelGift"}});
    w.Open("Window", layout::Box("WinMainEffect", 0, 0, 800, 600));
    PanelWindow(w, "WinAngelGift", 220, 150, 360, 260);
    Label(w, "angelGiftTitle", 20, 14, 200, "天使礼物");
    Button(w, "angelgiftClose", 320, 10, 30, "X");
    Button(w, "GiftOK", 130, 226, 100, "确定");
    // Each gift's button (its tip the gift's text) lies under its preview.
    for (int i = 0; i < 11; ++i) {
        // Six gifts to a row, the other five below. Gift 7 is in column 1 of row 1: x is 14 + 56 =
        // 70 and y is 36 + 94 = 130. Its button starts at y 198 and ends at 224, just above GiftOK
        // at 226, so a taller cell would run into that button.
        const int x = 14 + (i % 6) * 56, y = 36 + (i / 6) * 94;
        w.Leaf("AvtShow", layout::Box("Avatar" + std::to_string(i), x, y, 52, 66));
        w.Leaf("Button", layout::With(layout::Btn(layout::Text(layout::Box("AvatarButton" + std::to_string(i), x + 11, y + 68, 30, 26), "选"),
                                                  ButtonFace(30).c_str()),
                                      {{"tip_xml", "MatchLobbyTip.xml"}}));
    }
    w.Close();
    w.Close();
    return w.Str();
}

} // namespace play_zone_starter

// Returns 30 pictures: seven panels and button faces, two scroll bar parts and 21 strip faces.
// They are built on the first call, and later calls return the same list.
const std::vector<SFrontDoorPicture>& PlayZonePictureList()
{
    using namespace play_zone_starter;
    struct SSize {
        int w, h;
        bool button;
    };
    // The sizes that the layouts in this file use for panels and faces. Buttons are told apart by
    // the flag, since their names carry the width alone.
    static const std::vector<SSize> sizes = {{360, 260, false}, {280, 160, false}, {400, 300, false},
                                             {360, 120, false}, {30, 26, true},   {100, 26, true},
                                             {120, 26, true}};
    // The list holds the names' characters: they live as long as it does.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        // Keeps the order of sizes, because the picture loop pairs names[i] with sizes[i].
        for (const SSize& size : sizes)
            out.push_back(size.button ? ButtonFace(size.w) : Panel(size.w, size.h));
        return out;
    }();
    // A list of its own, with the three looks of an entry side by side, so that entry and look can
    // be worked out from an index.
    static const std::vector<std::string> stripNames = [] {
        std::vector<std::string> out;
        for (int entry = 0; entry < kStripEntries; ++entry)
            for (int look = 1; look <= 3; ++look)
                out.push_back(StripFace(entry, look));
        return out;
    }();
    // Reads sizes, names and stripNames, so it has to stay below them. It stores pointers into
    // their strings, which hold because those lists are const and complete by now; a list that
    // still grew could move its strings and break the pointers.
    static const std::vector<SFrontDoorPicture> pictures = [] {
        std::vector<SFrontDoorPicture> out;
        for (size_t i = 0; i < sizes.size(); ++i) {
            const uint32_t top = sizes[i].button ? kButtonColour : kPanelTop;
            const uint32_t bottom = sizes[i].button ? kButtonColour : kPanelBottom;
            // The sizes are run-time ints here, and a braced list does not accept them as unsigned
            // without the casts.
            out.push_back({kFolder, names[i].c_str(), uint32_t(sizes[i].w), uint32_t(sizes[i].h), top, bottom});
        }
        out.push_back({kFolder, kStripArrow, uint32_t(kStripArrowW), uint32_t(kStripBarH), kButtonColour, kButtonColour});
        out.push_back({kFolder, kStripThumb, uint32_t(kStripThumbW), uint32_t(kStripBarH), kPanelTop, kPanelTop});
        for (size_t i = 0; i < stripNames.size(); ++i) {
            // Undoes the nesting of the loops that filled stripNames: index 7 is entry 2, look 2.
            const int entry = int(i / 3), look = int(i % 3) + 1;
            out.push_back({kFolder, stripNames[i].c_str(), uint32_t(kStripButtonW), uint32_t(kStripButtonH),
                           StripColour(entry, look), StripColour(entry, look)});
        }
        return out;
    }();
    return pictures;
}

// Adds up the corners of panel, strip and button and half the button's size. Button 1 has its
// middle at x 220 + 10 + 20 + 76 + 35 = 361 and y 150 + 136 + 4 + 13 = 303. The number is a place
// on the strip from 0 to 3, not an entry, and it is not checked.
void PlayZoneStripButtonMiddle(int button, int& x, int& y)
{
    using namespace play_zone_starter;
    x = kCarnieX + kStripX + kStripButtonX + button * kStripButtonStep + kStripButtonW / 2;
    y = kCarnieY + kStripY + kStripButtonY + kStripButtonH / 2;
}

uint32_t PlayZoneStripColour(int entry, int look)
{
    return play_zone_starter::StripColour(entry, look);
}

// Writes the six texts anew on each call and returns them by value, so a caller may change or keep
// its copy.
std::vector<std::pair<std::string, std::string>> PlayZoneLayouts()
{
    return {{kCarnieLayoutMember, play_zone_starter::CarnieLayout()},
            {kAngelGiftLayoutMember, play_zone_starter::AngelGiftLayout()},
            {kWishLayoutMember, play_zone_starter::WishLayout()},
            {kAngelLayoutMember, play_zone_starter::AngelLayout()},
            {kWishListLayoutMember, play_zone_starter::ListLayout("WishList", "WishList", "WishReportList", 2, 7,
                                                                  {"WishListX", "WishListCancel"}, true)},
            {kWishGiftListLayoutMember,
             play_zone_starter::ListLayout("WishGiftList", "WishGiftList", "WishGiftReportList", 3, 10,
                                           {"WishGiftListClose"}, false)}};
}

void WritePlayZoneFiles(const std::string& folder)
{
    for (const auto& [member, text] : PlayZoneLayouts())
        WriteLooseUIMember(folder, member, text.data(), text.size());
    // Held in a variable so that the pointer and the size come from one and the same string. The
    // tip layout goes along because the tip controls and the gift buttons name a tip file.
    const std::string tip = MatchLobbyTipLayout();
    WriteLooseUIMember(folder, kMatchLobbyTipMember, tip.data(), tip.size());
    WriteLoosePictureFolders(folder, PlayZonePictureList());
}

void AddPlayZoneData(ArchiveWriter& archive)
{
    // The member names already start with their own folder, so the carnival layout lands at
    // UI\angel\carnie.xml. Layouts alone are added here; the tip layout and the pictures are
    // written by WritePlayZoneFiles.
    for (const auto& [member, text] : PlayZoneLayouts())
        archive.Add("UI\\" + member, text);
}

} // namespace testsupport
