/*
 * Builds the refinement dialog's layout text, its face pictures and its frame lists, and delivers
 * them into an archive or as loose files. RefineLayout writes two sibling windows, the browser and
 * the refinement window over it, and names its faces from RefinePictureList. RefineFrameFiles
 * makes the frame lists, which the layout itself does not name. WriteLooseFolderPictures at the
 * end is general: it writes the pictures of a UI folder together with the tables that register
 * them, and the compose dialog uses it too.
 */
#include "support/starter/RefineLayout.h"

#include <cctype>

#include "support/files/ArchiveWriter.h"
#include "support/files/ImageFixtures.h"
#include "support/files/LayoutAttrs.h"
#include "support/files/UIPicWriter.h"
#include "support/starter/LooseUIFiles.h"

namespace testsupport {

namespace refinelayout {
constexpr const char* kRefineFolder = "RefineDlg\\";
constexpr int kWinX = 100, kWinY = 40;
// The refinement window's panel, inside the browser's box.
constexpr int kWayX = 50, kWayY = 40;
// Both the panel's control and its picture take their size from here. With kWayX = 50 the 500
// pixel panel stands centred in the 600 pixel box.
constexpr uint32_t kRefineWayW = 500, kRefineWayH = 420;
constexpr uint32_t kRefineCellColour = 0xFFB0A0E0u;

std::string Numbered(const char* stem, int n)
{
    return stem + std::to_string(n);
}

// The frame lists: empty, low, mid, high for the level and slot pictures, one per stone kind
// for the stone types.
struct SFrameList {
    const char* stem;
    // Counts the transparent frame 0 as well: 4 gives frames _0 to _3, of which three show the
    // colour.
    int frames;
    uint32_t colour;
};
const SFrameList kFrameLists[] = {
    {"empty2", 1, 0x00000000u},     {"baoshilevel", 4, 0xFF40C0C0u}, {"stonetype", 5, 0xFFC0C040u},
    {"stonepic1", 4, 0xFF40C040u},  {"stonepic2", 4, 0xFF4040C0u},   {"stonepic3", 4, 0xFFC04040u},
};
} // namespace refinelayout

using refinelayout::kRefineCellColour;
using refinelayout::kRefineWayH;
using refinelayout::kRefineWayW;

// A face that RefineLayout names has to stand here under the same name and at the control's size.
// The list is built on the first call and then shared by reference.
const std::vector<SFrontDoorPicture>& RefinePictureList()
{
    static const std::vector<SFrontDoorPicture> pictures = {
        {"RefineDlg\\", "refine_frame", 600, 520, kRefineFrameColour, kRefineFrameColour},
        {"RefineDlg\\", "refine_button", 60, 24, 0xFFB0A0E0u, 0xFFB0A0E0u},
        {"RefineDlg\\", "refine_question", 40, 40, kRefineQuestionColour, kRefineQuestionColour},
        {"RefineDlg\\", "refine_upboard", kRefineCellW, kRefineCellH, kRefineUpBoardColour, kRefineUpBoardColour},
        {"RefineDlg\\", "refine_emptyboard", kRefineCellW, kRefineCellH, kRefineEmptyBoardColour,
         kRefineEmptyBoardColour},
        {"RefineDlg\\", "refine_stone", 24, 24, 0xFF30C030u, 0xFF30C030u},
        // The stone shop's buy buttons and the progress bar, at their sizes.
        {"RefineDlg\\", "refine_buy", 44, 20, 0xFFB0A0E0u, 0xFFB0A0E0u},
        {"RefineDlg\\", "refine_progress", 400, 16, 0xFF60E080u, 0xFF30B050u},
        {"RefineDlg\\", "refine_progress_back", 400, 16, 0xFF202030u, 0xFF202030u},
        // The stone slots' arrows, at their size.
        {"RefineDlg\\", "refine_arrow", 30, 20, 0xFFB0A0E0u, 0xFFB0A0E0u},
        // A ticked tab or multiplier, and a ticked cell.
        {"RefineDlg\\", "refine_ticked", 60, 24, 0xFFF0E0A0u, 0xFFF0E0A0u},
        {"RefineDlg\\", "refine_cell_ticked", kRefineCellW, 20, 0xFFF0E0A0u, 0xFFF0E0A0u},
        // The cells' selection boxes, a face each (the names over them tell the cells apart).
        {"RefineDlg\\", "refine_cell1", kRefineCellW, 20, kRefineCellColour, kRefineCellColour},
        {"RefineDlg\\", "refine_cell2", kRefineCellW, 20, kRefineCellColour, kRefineCellColour},
        {"RefineDlg\\", "refine_cell3", kRefineCellW, 20, kRefineCellColour, kRefineCellColour},
        {"RefineDlg\\", "refine_cell4", kRefineCellW, 20, kRefineCellColour, kRefineCellColour},
        {"RefineDlg\\", "refine_cell5", kRefineCellW, 20, kRefineCellColour, kRefineCellColour},
        {"RefineDlg\\", "refine_cell6", kRefineCellW, 20, kRefineCellColour, kRefineCellColour},
        // The panels of the refinement and the help window, at their sizes.
        {"RefineDlg\\", "refine_way", kRefineWayW, kRefineWayH, kRefineFrameColour, kRefineFrameColour},
        {"RefineDlg\\", "refine_help", 300, 200, 0xFF5A4A7Au, 0xFF5A4A7Au},
    };
    return pictures;
}

using refinelayout::Numbered;

// Numbers the cells 1..6 row by row, three to a row, in screen coordinates. Cell 5 has k - 1 = 4,
// so it falls in column 4 % 3 = 1 and row 4 / 3 = 1, both counted from 0. The 30 pixels between
// the rows leave room for the 20 pixel selection box under each cell.
void RefineCellPlace(int k, int* x, int* y)
{
    *x = refinelayout::kWinX + 20 + ((k - 1) % 3) * (kRefineCellW + 10);
    *y = refinelayout::kWinY + 30 + ((k - 1) / 3) * (kRefineCellH + 30);
}

std::string RefineLayout()
{
    using layout::Bg;
    using layout::Box;
    using layout::Btn;
    using layout::Text;
    using layout::With;
    LayoutWriter w("Screen", {{"name", "RefineDlg"}});
    w.Open("Window", Bg(Box("win_refine", refinelayout::kWinX, refinelayout::kWinY, 600, 520), "refine_frame"));
    for (int k = 1; k <= 6; ++k) {
        int x = 0, y = 0;
        RefineCellPlace(k, &x, &y);
        // RefineCellPlace answers in screen coordinates, while children of win_refine count from
        // its corner.
        x -= refinelayout::kWinX;
        y -= refinelayout::kWinY;
        // The first child is drawn on top: marks and pictures before the boards below them.
        w.Leaf("Label", Box(Numbered("daojuname", k), x, y + kRefineCellH + 2, kRefineCellW, 16));
        // The numbered name is a temporary string that lives until the end of this whole
        // statement, which covers the use of its c_str(). Keeping that pointer in a variable for a
        // later statement would leave it dangling.
        w.Leaf("CheckBox", With(Btn(Box(Numbered("check", k), x, y + kRefineCellH, kRefineCellW, 20), Numbered("refine_cell", k).c_str()),
                                {{"bgpushed", "refine_cell_ticked"}}));
        w.Leaf("Window", Box(Numbered("refineNew", k), x, y, 16, 16));
        w.Leaf("Window", Bg(Box(Numbered("wenhao", k), x + 20, y + 20, 40, 40), "refine_question"));
        w.Leaf("AvtShow", Box(Numbered("picshow", k), x + 10, y + 10, 60, 60));
        w.Leaf("Window", Bg(Box(Numbered("upBoard", k), x, y, kRefineCellW, kRefineCellH), "refine_upboard"));
        // Has the same box as upBoard and comes after it, so it lies beneath; swapping the two
        // lines would swap which board covers the other.
        w.Leaf("Window", Bg(Box(Numbered("emptyBoard", k), x, y, kRefineCellW, kRefineCellH), "refine_emptyboard"));
    }
    w.Leaf("ScrollBarV", Box("ScrollL", 290, 30, 12, 220));
    w.Leaf("AvtShow", Box("showpic", 20, 270, 100, 100));
    w.Leaf("Window", Bg(Box("showpicwenhao", 40, 290, 40, 40), "refine_question"));
    w.Leaf("Label", Box("daojuname", 130, 270, 150, 18));
    // These are cailiao_0 to cailiao_3, counted from 0 and with an underscore. The tabs below are
    // cailiao1 to cailiao4, so the underscore is all that keeps the two sets of names apart.
    for (int i = 0; i < 4; ++i)
        w.Leaf("Label", Box(Numbered("cailiao_", i), 130, 292 + i * 20, 160, 18));
    // The right pane's tabs: the ingredients, the parts, the special materials and the stone shop.
    const char* tabs[] = {"食材", "配件", "特殊", "商店"};
    for (int t = 1; t <= 4; ++t)
        w.Leaf("CheckBox", With(Btn(Text(Box(Numbered("cailiao", t), 320 + (t - 1) * 65, 30, 60, 24), tabs[t - 1]), "refine_button"),
                                {{"bgpushed", "refine_ticked"}}));
    // All three headings share one box above the lines, so they overlap when shown together. The
    // fourth tab, the shop, has no heading here.
    for (const char* heading : {"shicai", "peijian", "teshu"})
        w.Leaf("Window", Box(heading, 320, 58, 250, 20));
    // Ten lines, 22 pixels apart, run from y 80 to 278 + 20 = 298, beside a scroll bar that covers
    // 80 to 300.
    for (int i = 1; i <= 10; ++i) {
        w.Leaf("Window", Box(Numbered("dikuang", i), 320, 80 + (i - 1) * 22, 240, 20));
        w.Leaf("Label", Box(Numbered("text", i), 324, 82 + (i - 1) * 22, 230, 18));
    }
    // The stone shop's three rows, in the place of the lines (the tabs show one or the other).
    for (int k = 1; k <= 3; ++k) {
        // Rows start at 80, 152 and 224. The last one ends at 224 + 68 = 292, so the shop fits in
        // the height of the ten lines it shares its place with.
        const int y = 80 + (k - 1) * 72;
        w.Leaf("Window", Box(Numbered("showstone", k), 328, y + 8, 24, 24));
        w.Leaf("Label", Box(Numbered("stonename", k), 360, y + 4, 110, 18));
        w.Leaf("Label", Box(Numbered("stonedes", k), 360, y + 24, 196, 36));
        w.Leaf("Label", Box(Numbered("stonemany", k), 476, y + 4, 30, 18));
        w.Leaf("Label", Box(Numbered("stoneprice", k), 328, y + 40, 40, 18));
        w.Leaf("Button", Btn(Text(Box(Numbered("buy", k), 510, y + 4, 44, 20), "购买"), "refine_buy"));
        // The row's backing comes last so that it lies under the row's other controls.
        w.Leaf("Window", Box(Numbered("stonedi", k), 320, y, 240, 68));
    }
    w.Leaf("ScrollBarV", Box("ScrollR", 566, 80, 12, 220));
    // These attributes name the pictures with their folder, in lower case, because
    // WriteLooseFolderPictures registers them under the lower-case folder name. Only the folder is
    // lowered there, so the picture's own name has to match RefinePictureList exactly.
    w.Leaf("ProgressBar", With(Box("progress", 20, 440, 400, 16),
                               {{"forename", "refinedlg\\refine_progress"}, {"backname", "refinedlg\\refine_progress_back"},
                                {"maxrange", "99"}}));
    w.Leaf("Button", Btn(Text(Box("dohecheng", 440, 470, 60, 24), "合成"), "refine_button"));
    w.Leaf("Button", Btn(Text(Box("help", 370, 470, 60, 24), "帮助"), "refine_button"));
    w.Leaf("Button", Btn(Text(Box("closes", 510, 470, 60, 24), "关闭"), "refine_button"));
    // A child of the browser window, so offsets add up: ButtonOK stands on the screen at x = 100 +
    // 150 + 120 = 370 and y = 40 + 100 + 160 = 300.
    w.Open("Window", Bg(Box("WinRefineHelp", 150, 100, 300, 200), "refine_help"));
    w.Leaf("Button", Btn(Text(Box("ButtonOK", 120, 160, 60, 24), "确定"), "refine_button"));
    w.Close();
    w.Leaf("Window", Box("NoticeDlg", 150, 100, 300, 200));
    // Ends win_refine before the next window opens. That makes win_refineWay its sibling, with a
    // box counted from the screen; as a child it would be shifted by kWinX and kWinY a second
    // time.
    w.Close();

    // The refinement window opens over the disabled browser: it takes the browser's box, its
    // panel in the middle under its controls.
    w.Open("Window", Box("win_refineWay", refinelayout::kWinX, refinelayout::kWinY, 600, 520));
    // The panel is a leaf beneath the controls and not their parent, so each control has to add
    // this offset itself.
    const int ox = refinelayout::kWayX, oy = refinelayout::kWayY;
    w.Leaf("Label", Box("itemname", ox + 20, oy + 20, 200, 18));
    for (int k = 1; k <= 4; ++k)
        w.Leaf("Label", Box(Numbered("ditem", k), ox + 20, oy + 44 + (k - 1) * 20, 200, 18));
    // Slots are 90 pixels apart and each takes 70: a 30 pixel arrow, a gap of 10 and the other
    // arrow. The fifth starts at 50 + 20 + 4 * 90 = 430 and ends at 500, inside the panel's right
    // edge at 550.
    for (int s = 1; s <= 5; ++s) {
        const int x = ox + 20 + (s - 1) * 90;
        w.Leaf("Window", Box(Numbered("stone", s), x + 24, oy + 150, 24, 24));
        w.Leaf("Window", Box(Numbered("baoshi", s), x + 24, oy + 180, 24, 24));
        w.Leaf("Button", Btn(Text(Box(Numbered("lgou", s), x, oy + 210, 30, 20), "<"), "refine_arrow"));
        w.Leaf("Button", Btn(Text(Box(Numbered("rgou", s), x + 40, oy + 210, 30, 20), ">"), "refine_arrow"));
    }
    w.Leaf("Button", Btn(Text(Box("lgou6", ox + 20, oy + 250, 30, 20), "<"), "refine_arrow"));
    w.Leaf("Button", Btn(Text(Box("rgou6", ox + 140, oy + 250, 30, 20), ">"), "refine_arrow"));
    // Five pictures in one box, between the arrows of pair 6, so they cover one another unless
    // just one is shown.
    for (const char* protect : {"wanbishi", "wanbishitou", "wanbishi2", "wanbishitou2", "wanbishiguan"})
        w.Leaf("Window", Bg(Box(protect, ox + 60, oy + 245, 24, 24), "refine_stone"));
    w.Leaf("CheckBox", With(Btn(Text(Box("time2", ox + 20, oy + 290, 60, 24), "x2"), "refine_button"), {{"bgpushed", "refine_ticked"}}));
    w.Leaf("CheckBox", With(Btn(Text(Box("time3", ox + 90, oy + 290, 60, 24), "x3"), "refine_button"), {{"bgpushed", "refine_ticked"}}));
    w.Leaf("Label", Box("numper", ox + 300, oy + 20, 60, 18));
    w.Leaf("Button", Btn(Text(Box("hhecheng", ox + 300, oy + 370, 60, 24), "炼金"), "refine_button"));
    w.Leaf("Button", Btn(Text(Box("refineClose", ox + 400, oy + 370, 60, 24), "关闭"), "refine_button"));
    w.Leaf("Window", Box("xuanwo", ox + 200, oy + 100, 100, 100));
    // Stays the last child: earlier children are drawn on top, and the panel would cover any
    // control written after it.
    w.Leaf("Window", Bg(Box("RefineWayPanel", ox, oy, int(kRefineWayW), int(kRefineWayH)), "refine_way"));
    w.Close();
    return w.Str();
}

// Makes a .png for each frame and, after them, a .an list naming those frames in order, one to a
// line. The six lists hold 22 frames, so 28 files come back.
std::vector<std::pair<std::string, std::vector<uint8_t>>> RefineFrameFiles()
{
    std::vector<std::pair<std::string, std::vector<uint8_t>>> out;
    for (const refinelayout::SFrameList& list : refinelayout::kFrameLists) {
        std::string text;
        for (int f = 0; f < list.frames; ++f) {
            // The inner brackets make a std::string first; without them the stem and the "_" would
            // be two plain pointers, which cannot be added. Frame 2 of baoshilevel becomes
            // baoshilevel_2.png.
            const std::string png = list.stem + ("_" + std::to_string(f)) + ".png";
            // Frame 0 is the empty look: transparent.
            const uint32_t colour = f == 0 ? 0x00000000u : list.colour;
            out.emplace_back(refinelayout::kRefineFolder + png, PngBytes(24, 24, std::vector<uint32_t>(24 * 24, colour)));
            text += png + "\r\n";
        }
        out.emplace_back(std::string(refinelayout::kRefineFolder) + list.stem + ".an",
                         std::vector<uint8_t>(text.begin(), text.end()));
    }
    return out;
}

// Takes the layout and the frame lists, but not the faces of RefinePictureList; those are written
// only on the loose-file route, in WriteRefineFiles.
void AddRefineData(ArchiveWriter& archive)
{
    archive.Add(std::string("UI\\") + kRefineLayoutMember, RefineLayout());
    for (const auto& [member, bytes] : RefineFrameFiles())
        archive.Add("UI\\" + member, bytes);
}

void WriteRefineFiles(const std::string& folder)
{
    const std::string layout = RefineLayout();
    WriteLooseUIMember(folder, kRefineLayoutMember, layout.data(), layout.size());
    for (const auto& [member, bytes] : RefineFrameFiles())
        WriteLooseUIMember(folder, member, bytes.data(), bytes.size());
    WriteLooseFolderPictures(folder, refinelayout::kRefineFolder, RefinePictureList());
}

// Writes each picture, then the three tables that describe them. uiFolder has to end in a
// backslash, since picture and table names are appended to it directly. Texture paths come from
// each picture's own folder, while keys and tables use uiFolder, so both should name the same
// folder. The tables hold only the pictures of this call, so pictures meant for one folder belong
// in one list.
void WriteLooseFolderPictures(const std::string& folder, const std::string& uiFolder,
                              const std::vector<SFrontDoorPicture>& pictures)
{
    // Loose folder tables of these pictures alone, registered under the folder's lower-case name.
    std::string key = uiFolder;
    for (char& c : key)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    std::vector<std::string> textures;
    std::vector<UIPicEntry> entries;
    for (const SFrontDoorPicture& picture : pictures) {
        const std::string texture = std::string(picture.folder) + picture.name + ".png";
        // The index is the number of textures so far, so the entry has to be made before its
        // texture is pushed. The first picture gets 0, the second 1, and each frame covers its
        // whole picture from 0, 0.
        entries.push_back({key + picture.name,
                           {{uint32_t(textures.size()), 0, 0, int32_t(picture.width), int32_t(picture.height), 1}}});
        textures.push_back(texture);
        const std::vector<uint8_t> png = PngBytes(picture.width, picture.height, FrontDoorPixels(picture));
        WriteLooseUIMember(folder, texture, png.data(), png.size());
    }
    // Built after the loop, when both lists are complete; the indices in the entries refer to
    // positions in textures, so the two must not be reordered separately.
    const std::pair<const char*, std::vector<uint8_t>> tables[] = {
        {"pid.dat", UIPidBytes(textures)}, {"ani.dat", UIAniBytes(entries)}, {"ann.dat", UIAnnBytes(entries)}};
    for (const auto& [name, bytes] : tables)
        WriteLooseUIMember(folder, uiFolder + name, bytes.data(), bytes.size());
}

} // namespace testsupport
