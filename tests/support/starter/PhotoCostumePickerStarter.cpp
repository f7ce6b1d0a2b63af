/*
 * Builds the photo booth's costume picker as layout elements, together with the pictures those
 * elements name. The panel writer adds one self-contained window to whatever element is open in
 * the caller's writer, so a full layout and the test screen can share it. The pictures are listed
 * separately and matched by name only, so a renamed picture must change in both places.
 */
#include "support/starter/PhotoCostumePickerStarter.h"

#include "support/files/LayoutAttrs.h"
#include "support/files/LayoutWriter.h"
#include "support/starter/LoginLayouts.h"

namespace testsupport {

namespace photo_costume_starter {

std::string Numbered(const char* stem, int n) { return stem + std::to_string(n); }

} // namespace photo_costume_starter

const char* CostumeTabCaption(int tab)
{
    // The row is the tab's tag, so hidden tab 4 keeps its row; without it tabs 5 and 6 would take
    // the wrong words.
    static const char* const captions[] = {"上衣", "裤子", "鞋子", "手持", "眼镜", "发型", "表情"};
    return tab >= 0 && tab < 7 ? captions[tab] : "";
}

void PhotoCostumePickerPanel(LayoutWriter& w, int x, int y, const char* buttonPicture)
{
    using layout::Box;
    using layout::Btn;
    using layout::Text;
    using layout::With;
    using photo_costume_starter::Numbered;
    w.Open("Window", Box("Win_Costume", x, y, kCostumePanelW, kCostumePanelH));
    // Tabs 4 and 7..15 are hidden; the shown ones stand side by side in the row.
    int column = 0;
    for (int tab = 0; tab < 16; ++tab) {
        const bool shown = tab != 4 && tab < 7;
        // The column advances on shown tabs only, which closes the gap at tab 4: tab 5 takes
        // column 4, at x = 160.
        const int tx = shown ? (column++) * kCostumeTabStepX : 0;
        w.Leaf("CheckBox", Btn(With(Text(Box(Numbered("btn_", tab), tx, 0, kCostumeTabW, kCostumeTabH), CostumeTabCaption(tab)),
                                    {{"color", "ffffffff"}, {"value", std::to_string(tab)}}),
                               buttonPicture));
    }
    for (int cell = 0; cell < 9; ++cell) {
        // Cells run row by row: cell 5 is column 2, row 1, at (148, 130).
        const int cx = (cell % 3) * kCostumeCellStep, cy = kCostumeGridY + (cell / 3) * kCostumeCellStepY;
        w.Leaf("AvtShow", layout::Bg(Box(Numbered("avt_normal_", cell), cx, cy, kCostumeCellW, kCostumeCellH), "pc_cell"));
        // The click area over the preview, without a picture of its own.
        w.Leaf("Button", Btn(With(Box(Numbered("btn_normal_", cell), cx, cy, kCostumeCellW, kCostumeCellH),
                                  {{"value", std::to_string(cell)}}),
                             "pc_clear"));
    }
    // Ends at y = 322, level with the bottom of the last cell row.
    w.Leaf("ScrollBarV", Box("scl_scroll", 3 * kCostumeCellStep + 4, kCostumeGridY, 14, 3 * kCostumeCellStepY - 4));
    w.Close();
}

std::vector<SFrontDoorPicture> PhotoCostumePickerPictures(const char* folder)
{
    return {{folder, "pc_cell", uint32_t(kCostumeCellW), uint32_t(kCostumeCellH), 0xFF403A5Cu, 0xFF2A2640u},
            {folder, "pc_clear", uint32_t(kCostumeCellW), uint32_t(kCostumeCellH), 0, 0}};
}

std::string PhotoCostumePickerTestLayout()
{
    using layout::Box;
    LayoutWriter w("Screen", {{"name", "PhotoSticker"}});
    w.Open("Window", Box("Window", 0, 0, 800, 600));
    PhotoCostumePickerPanel(w, 500, 200, "pc_button");
    w.Close();
    return w.Str();
}

const std::vector<SFrontDoorPicture>& PhotoCostumePickerTestPictures()
{
    static const std::vector<SFrontDoorPicture> pictures = [] {
        std::vector<SFrontDoorPicture> list = PhotoCostumePickerPictures("PhotoSticker\\");
        // The name must equal the button picture PhotoCostumePickerTestLayout passes to the panel.
        list.push_back({"PhotoSticker\\", "pc_button", uint32_t(kCostumeTabW), uint32_t(kCostumeTabH), 0xFF7050A0u, 0xFF5A3C88u});
        return list;
    }();
    return pictures;
}

} // namespace testsupport
