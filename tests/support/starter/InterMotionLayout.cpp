/*
 * Writes the layout of one dialog as nested windows and lists the four pictures it names as
 * backgrounds. The two functions share no state; they are tied together by the picture names and
 * the size constants, so a name changed in one must be changed in the other. Children are placed
 * relative to the dialog window, which itself stands on an 800 x 600 root.
 */
#include "support/starter/InterMotionLayout.h"

#include "support/files/LayoutAttrs.h"
#include "support/files/LayoutWriter.h"

namespace testsupport {

using layout::Bg;
using layout::Box;
using layout::Btn;
using layout::Text;
using layout::With;

// With the window at (220, 110), the name box at (185, 58) appears on screen at (405, 168).
std::string InterMotionLayout()
{
    LayoutWriter w("Screen", {{"name", "InterMotion"}});
    w.Open("Window", Box("WinMainEffect", 0, 0, 800, 600));
    w.Open("Window", Bg(Box("InterMotionWin", kInterMotionX, kInterMotionY, kInterMotionW, kInterMotionH), "im_panel"));
    w.Leaf("Label", With(Text(Box("InterMotionTitle", 20, 10, 200, 18), "互动动作"), {{"color", "ffffffff"}}));
    // The twenty motions, one column.
    w.Open("ReportList", With(Bg(Box("dongzuoitem", 20, 36, 150, 240), "im_list"), {{"height", "12"}}));
    w.Open("Columns", {{"count", "1"}});
    w.Leaf("Column", {{"width", "150"}, {"color", "ffffffff"}});
    w.Close();
    w.Close();
    w.Leaf("Label", With(Text(Box("PartnerTitle", 185, 36, 60, 18), "玩家"), {{"color", "ffffffff"}}));
    w.Leaf("EditBox", With(Bg(Box("PlayerName", 185, 58, 120, 20), "im_edit"), {{"limittext", "16"}, {"color", "ffffffff"}}));
    // Starts 3 pixels after the name box, which ends at 185 + 120 = 305.
    w.Leaf("Button", Btn(Text(Box("bt_xiala", 308, 58, 32, 20), "▼"), "im_button"));
    w.Leaf("Label", With(Box("Explain", 185, 130, 160, 120), {{"color", "ffffe080"}}));
    w.Leaf("Window", Bg(Box("Friend", 185, 260, 40, 16), "im_button"));
    w.Leaf("Window", Bg(Box("ShoppingMap", 235, 260, 40, 16), "im_button"));
    w.Leaf("Window", Box("Friend_List", 185, 80, 1, 1));
    w.Leaf("Button", Btn(Text(Box("bt_yaoqing", 80, 330, 80, 24), "邀请"), "im_button"));
    w.Leaf("Button", Btn(Text(Box("bt_close", 200, 330, 80, 24), "关闭"), "im_button"));
    // The partners open below the name, over the description.
    w.Leaf("ComboButton", Btn(With(Box("playerlist", 185, 80, 120, 18), {{"combonum", "5"}}), "im_button"));
    // Closes the dialog window, and the next call the root; the text is taken only after both.
    w.Close();
    w.Close();
    return w.Str();
}

const std::vector<SFrontDoorPicture>& InterMotionPictureList()
{
    // The names are string literals, so the list needs no separate storage to keep them alive.
    static const std::vector<SFrontDoorPicture> pictures = {
        {"InterMotion\\", "im_panel", uint32_t(kInterMotionW), uint32_t(kInterMotionH), kInterMotionPanelColour,
         kInterMotionPanelColour},
        {"InterMotion\\", "im_list", 150, 240, kInterMotionListColour, kInterMotionListColour},
        {"InterMotion\\", "im_edit", 120, 20, 0xFF182430u, 0xFF182430u},
        {"InterMotion\\", "im_button", 80, 24, 0xFF6090C0u, 0xFF305880u},
    };
    return pictures;
}

} // namespace testsupport
