/*
 * Writes the pop menu's layout, with the chat mode menu and the expression panel as two separate
 * windows side by side in the tree, and lists the three pictures both are drawn with. The picture
 * names in the list have to match those given to the layout's windows and buttons.
 */
#include "support/starter/ChatPopMenu.h"

#include "support/files/LayoutAttrs.h"
#include "support/files/LayoutWriter.h"

namespace testsupport {

namespace {
// Used for the pick's box and for its picture, so both keep one size.
constexpr int kPickSide = 24;
} // namespace

std::pair<std::string, std::string> ChatPopMenuLayout()
{
    LayoutWriter w("Screen", {{"name", "LobbyPopMenu"}});
    // Above the lobby's chat input (which sits near the bottom left).
    w.Open("Window", layout::Bg(layout::Box("chatmodemenu", 10, 440, 80, 104), "popmenu_panel"));
    const char* modes[][2] = {{"chatmode_cur", "大厅"}, {"chatmode_friend", "好友"}, {"chatmode_family", "家族"},
                              {"chatmode_talkback", "悄悄话"}};
    // Rows 24 high at a step of 25: the last starts at 2 + 75 = 77 and ends at 101, inside the
    // menu's 104.
    for (int i = 0; i < 4; ++i)
        w.Leaf("Button", layout::Btn(layout::Text(layout::Box(modes[i][0], 2, 2 + i * 25, 76, 24), modes[i][1]), "popmenu_button"));
    w.Close();
    w.Open("Window", layout::Bg(layout::Box("expression", 10, 330, 220, 160), "popmenu_panel"));
    w.Leaf("Button", layout::Btn(layout::Text(layout::Box("preexp", 120, 132, 40, 22), "<"), "popmenu_button"));
    w.Leaf("Button", layout::Btn(layout::Text(layout::Box("nextexp", 170, 132, 40, 22), ">"), "popmenu_button"));
    w.Leaf("Label", layout::Box("CurrentPage", 10, 134, 30, 20));
    w.Leaf("Label", layout::Box("TotalPage", 50, 134, 30, 20));
    // Both pages take the same box, one over the other. They end at y 128, above the page buttons
    // and page labels, which start at 132 and belong to the panel itself.
    for (int page = 0; page < 2; ++page) {
        w.Open("Window", layout::Box("ExpBg" + std::to_string(page), 0, 0, 220, 128));
        for (int i = 0; i < 12; ++i) {
            // The number runs on over the pages, 0 to 11 and then 12 to 23. Page 1 with i = 7
            // gives BtExpSel_19 in the second column and second row, at 8 + 34 = 42 both ways,
            // with the text 20.
            const int n = page * 12 + i;
            // Each pick carries its expression's number: the set has no faces to tell them apart.
            w.Leaf("Button", layout::Btn(layout::Text(layout::Box("BtExpSel_" + std::to_string(n), 8 + (i % 6) * 34,
                                                                  8 + (i / 6) * 34, kPickSide, kPickSide),
                                                      std::to_string(n + 1)),
                                         "popmenu_pick"));
        }
        w.Close();
    }
    w.Close();
    w.Close();
    return {"StateCommunityHall\\LobbyPopMenu.xml", w.Str()};
}

const std::vector<SFrontDoorPicture>& ChatPopMenuPictures()
{
    static const std::vector<SFrontDoorPicture> pictures = {
        {"StateCommunityHall\\", "popmenu_panel", 80, 104, 0xFF202840u, 0xFF101828u},
        {"StateCommunityHall\\", "popmenu_button", 76, 24, 0xFF60A0E0u, 0xFF3070B0u},
        {"StateCommunityHall\\", "popmenu_pick", kPickSide, kPickSide, 0xFFF0E080u, 0xFFD0A040u},
    };
    return pictures;
}

} // namespace testsupport
