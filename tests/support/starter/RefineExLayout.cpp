/*
 * Builds the compose dialog's layout text and its picture data, and delivers them either into an
 * archive or as loose files. ComposeItemPlace is the one source of the item places: RefineExLayout
 * uses it to set the controls, and callers get the same places in screen coordinates. The pictures
 * take two routes: the dialog's faces stand in RefineExPictureList and go through folder tables,
 * while the item pictures come from RefineExItemFiles, each with a frame list of its own.
 */
#include "support/starter/RefineExLayout.h"

#include <iterator>
#include <utility>

#include "support/files/ArchiveWriter.h"
#include "support/files/ImageFixtures.h"
#include "support/files/LayoutAttrs.h"
#include "support/starter/LooseUIFiles.h"
#include "support/starter/OnePlace.h"
#include "support/starter/RefineLayout.h"

namespace testsupport {

// Named, not anonymous: the starter sources are compiled together in one unit.
namespace refineexlayout {
constexpr const char* kFolder = "RefineExDlg\\";
constexpr int kWinX = 200, kWinY = 120;

std::string ExNumbered(const char* stem, int n)
{
    return stem + std::to_string(n);
}
} // namespace refineexlayout

// A face has the size of the controls that name it, so a resized control in RefineExLayout needs
// its entry changed here too.
const std::vector<SFrontDoorPicture>& RefineExPictureList()
{
    static const std::vector<SFrontDoorPicture> pictures = {
        {"RefineExDlg\\", "compose_frame", 400, 300, 0xFF5A4030u, 0xFF5A4030u},
        {"RefineExDlg\\", "compose_button", 60, 24, 0xFFE0B070u, 0xFFE0B070u},
        {"RefineExDlg\\", "compose_place", kComposeItemSide, kComposeItemSide, 0xFF202040u, 0xFF202040u},
    };
    return pictures;
}

// Gives screen coordinates, with the window's corner already added. Material 2 stands at x = 200 +
// 30 + 120 = 350, y = 160. The final item's 168 centres a 64 pixel place in the window's 400. A
// number outside 0..3 is not checked.
void ComposeItemPlace(int n, int* x, int* y)
{
    *x = refineexlayout::kWinX + (n == 0 ? 168 : 30 + (n - 1) * 120);
    *y = refineexlayout::kWinY + (n == 0 ? 150 : 40);
}

std::string RefineExLayout()
{
    using layout::Bg;
    using layout::Box;
    using layout::Btn;
    using layout::Text;
    LayoutWriter w("Screen", {{"name", "RefineExDlg"}});
    w.Open("Window", Bg(Box("WinMainEffect", refineexlayout::kWinX, refineexlayout::kWinY, 400, 300), "compose_frame"));
    for (int n = 0; n <= 3; ++n) {
        int x = 0, y = 0;
        ComposeItemPlace(n, &x, &y);
        // Children count from the window's corner, so the corner comes off again: material 1 goes
        // from 230, 160 to 30, 40.
        x -= refineexlayout::kWinX;
        y -= refineexlayout::kWinY;
        const std::string label = n == 0 ? std::string("LabelFinalItem") : refineexlayout::ExNumbered("LabelItem", n);
        // The layout's own look of an empty place, until the server names its item.
        w.Leaf("Window", Bg(Box(label, x, y, kComposeItemSide, kComposeItemSide), "compose_place"));
        if (n == 0)
            continue;
        // A place shows its get button or its special button, in one place under it.
        for (const auto& button : {std::pair<const char*, const char*>{"ButtonGetItem", "获取"}, {"ButtonSpecialItem", "活动"}}) {
            const std::string name = refineexlayout::ExNumbered(button.first, n);
            const char* caption = button.second;
            // The offsets belong to the outer place alone; the button inside starts at 0, 0. With
            // x + 2 the 60 pixel button is centred under the 64 pixel picture, and y + 70 leaves 6
            // pixels between them.
            InOwnPlace(w, name, x + 2, y + 70, 60, 24, [&](LayoutWriter& place) {
                place.Leaf("Button", Btn(Text(Box(name, 0, 0, 60, 24), caption), "compose_button"));
            });
        }
    }
    w.Leaf("Button", Btn(Text(Box("ButtonHelp", 20, 260, 60, 24), "帮助"), "compose_button"));
    w.Leaf("Button", Btn(Text(Box("ButtonRefine", 100, 260, 60, 24), "炼金"), "compose_button"));
    w.Leaf("Button", Btn(Text(Box("ButtonCompose", 240, 260, 60, 24), "合成"), "compose_button"));
    w.Leaf("Button", Btn(Text(Box("ButtonClose", 320, 260, 60, 24), "关闭"), "compose_button"));
    w.Close();
    return w.Str();
}

// Gives sixteen files: four ids, each in two kinds, each kind with one frame and one list. Id
// 101301 owned becomes item_have_101301_0.png and item_have_101301.an, and the list holds just the
// frame's file name, without the folder.
std::vector<std::pair<std::string, std::vector<uint8_t>>> RefineExItemFiles()
{
    std::vector<std::pair<std::string, std::vector<uint8_t>>> out;
    std::vector<int32_t> ids(std::begin(kComposeMaterialIds), std::end(kComposeMaterialIds));
    ids.push_back(kComposeFinalId);
    const int side = kComposeItemSide;
    for (int32_t id : ids)
        for (const auto& [kind, colour] : {std::pair<const char*, uint32_t>{"have", kComposeHaveColour},
                                           std::pair<const char*, uint32_t>{"none", kComposeNoneColour}}) {
            const std::string stem = std::string("item_") + kind + "_" + std::to_string(id);
            out.emplace_back(refineexlayout::kFolder + stem + "_0.png", PngBytes(side, side, std::vector<uint32_t>(size_t(side) * side, colour)));
            const std::string list = stem + "_0.png\r\n";
            out.emplace_back(refineexlayout::kFolder + stem + ".an", std::vector<uint8_t>(list.begin(), list.end()));
        }
    return out;
}

// Adds the layout and the item files only. The faces of RefineExPictureList are not added by this
// call, unlike in WriteRefineExFiles, which writes them together with their tables.
void AddRefineExData(ArchiveWriter& archive)
{
    archive.Add(std::string("UI\\") + kRefineExLayoutMember, RefineExLayout());
    for (const auto& [member, bytes] : RefineExItemFiles())
        archive.Add("UI\\" + member, bytes);
}

void WriteRefineExFiles(const std::string& folder)
{
    const std::string layout = RefineExLayout();
    WriteLooseUIMember(folder, kRefineExLayoutMember, layout.data(), layout.size());
    for (const auto& [member, bytes] : RefineExItemFiles())
        WriteLooseUIMember(folder, member, bytes.data(), bytes.size());
    WriteLooseFolderPictures(folder, refineexlayout::kFolder, RefineExPictureList());
}

} // namespace testsupport
