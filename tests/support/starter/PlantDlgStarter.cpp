/*
 * Builds the layout text of the plant panel for the shared or the own house, and the table of
 * one-colour pictures that goes with it. Layout writes the controls through small helpers that fix
 * a control's height and look, and its flag adds the own house's extra controls. A picture reaches
 * a control by its name alone, so a name used in Layout needs an entry in PlantDlgPictures, which
 * lists the same set for both folders.
 */
#include "support/starter/PlantDlgStarter.h"

#include <cstdio>

#include "support/files/LayoutAttrs.h"
#include "support/files/LayoutWriter.h"
#include "support/starter/LoginLayouts.h"

namespace testsupport {

namespace plant_starter {

using layout::Bg;
using layout::Box;
using layout::Btn;
using layout::Text;
using layout::With;

constexpr const char* kPanel = "pl_panel";
constexpr const char* kButton = "pl_button";
constexpr const char* kCheck = "pl_check";
constexpr const char* kMark = "pl_mark";
// These bound the PetShow loop in Layout: the names run from PetShow1 to PetShow17 or PetShow13.
constexpr int kPlantsMyHouse = 17, kPlantsHouse = 13;

void Label(LayoutWriter& w, const char* name, int x, int y, int width)
{
    w.Leaf("Label", With(Box(name, x, y, width, 18), {{"color", "ff000000"}}));
}

void Button(LayoutWriter& w, const char* name, int x, int y, int width, const char* text)
{
    w.Leaf("Button", Btn(Text(Box(name, x, y, width, 24), text), kButton));
}

// A pay box: each has a face of its own (the pay type's colour); the labels beside them name
// the pay types.
void Check(LayoutWriter& w, const char* name, int x, int y, const char* face)
{
    w.Leaf("CheckBox", Btn(Box(name, x, y, 20, 20), face));
}

void Mark(LayoutWriter& w, const char* name, int x, int y, int width, int height)
{
    w.Leaf("Window", Bg(Box(name, x, y, width, height), kMark));
}

// Opens WinMainEffect and win_plantui inside the Screen element and closes those two again at the
// end. Positions after the second Open count from the window's corner, not from the screen's.
std::string Layout(bool myHouse)
{
    LayoutWriter w("Screen", {{"name", "Plant"}});
    w.Open("WinMainEffect", Box("WinMainEffect", 0, 0, 800, 600));
    w.Open("Window", Box("win_plantui", kPlantDlgX, kPlantDlgY, kPlantDlgW, kPlantDlgH));
    Label(w, "name", 150, 20, 100);
    Label(w, "LabMshName", 20, 20, 100);
    Mark(w, "none1", 300, 16, 24, 24);
    Mark(w, "NewLabel", 340, 16, 40, 20);
    // The mystery tree's mark stands over the previews.
    Mark(w, "suiji", kPlantPreviewX + 60, kPlantPreviewY + 70, 40, 40);
    const int count = myHouse ? kPlantsMyHouse : kPlantsHouse;
    for (int i = 1; i <= count; ++i) {
        // The longest name, PetShow17, takes 10 bytes with its terminator, so 16 are enough;
        // snprintf would cut a longer one short.
        char name[16];
        std::snprintf(name, sizeof name, "PetShow%d", i);
        w.Leaf("AvtShow", Box(name, kPlantPreviewX, kPlantPreviewY, kPlantPreviewW, kPlantPreviewH));
    }
    Button(w, "leftarrow", 40, 130, 40, "<");
    Button(w, "rightarrow", 320, 130, 40, ">");
    w.Leaf("AvtShow", Box("get", 30, 250, 60, 60));
    Label(w, "item1", 100, 250, 120);
    Label(w, "item2", 100, 274, 120);
    if (myHouse) {
        w.Leaf("AvtShow", Box("getTmp", 230, 250, 60, 60));
        Mark(w, "jin", 300, 274, 18, 18);
    }
    Label(w, "GrowUpExp", 100, 300, 80);
    Label(w, "SocialNum", 200, 300, 80);
    Label(w, "GetMoney", 300, 300, 80);
    Label(w, "CostMoney", 100, 324, 120);
    Label(w, "moneys", 240, 324, 140);
    Check(w, "M", 40, 350, "pl_check_m");
    Check(w, "J", 140, 350, "pl_check_j");
    if (myHouse) {
        // The captions start one pixel below their boxes because they are 18 high against 20: both
        // then have their middle at y 360.
        Label(w, "LeftPayType", 64, 351, 70);
        Check(w, "Chk_Zhongzi", 240, 350, "pl_check_seed");
        Label(w, "RightPayType", 264, 351, 100);
    }
    Button(w, "planting", 110, 385, 80, "种植");
    Button(w, "close", 210, 385, 80, "关闭");
    // The background comes last: earlier children are drawn over later ones.
    w.Leaf("Window", Bg(Box("background", 0, 0, kPlantDlgW, kPlantDlgH), kPanel));
    w.Close();
    w.Close();
    return w.Str();
}

} // namespace plant_starter

std::string PlantDlgLayout(bool myHouse) { return plant_starter::Layout(myHouse); }

const std::vector<SFrontDoorPicture>& PlantDlgPictures()
{
    using namespace plant_starter;
    // Built on the first call and kept for the program's life, so callers may hold the reference.
    // The names and folders are string literals, so pointers to them stay valid too.
    static const std::vector<SFrontDoorPicture> pictures = [] {
        std::vector<SFrontDoorPicture> list;
        // One pass per folder adds 11 pictures, 22 in the end. A picture added inside this loop is
        // there for both houses.
        for (const char* folder : {"Plant\\", "MyHousePlant\\"}) {
            list.push_back({folder, kPanel, uint32_t(kPlantDlgW), uint32_t(kPlantDlgH), kPlantPanelColour, kPlantPanelColour});
            list.push_back({folder, kButton, 80, 24, 0xFFE0F0C0u, 0xFFB0D090u});
            list.push_back({folder, kCheck, 20, 20, 0xFFF0F0F0u, 0xFFC0C0C0u});
            // The pay boxes' and the care plans' own faces.
            list.push_back({folder, "pl_check_m", 20, 20, 0xFFB0D0F8u, 0xFF80A8E0u});
            list.push_back({folder, "pl_check_j", 20, 20, 0xFFF8E0A0u, 0xFFE0C060u});
            list.push_back({folder, "pl_check_seed", 20, 20, 0xFFC0F0B0u, 0xFF90D080u});
            for (const char* plan : {"pl_check_plan1", "pl_check_plan2", "pl_check_plan3", "pl_check_plan4"})
                list.push_back({folder, plan, 20, 20, 0xFFF0F0F0u, 0xFFC0C0C0u});
            list.push_back({folder, kMark, 40, 40, 0xFFF0D040u, 0xFFF0D040u});
        }
        return list;
    }();
    return pictures;
}

} // namespace testsupport
