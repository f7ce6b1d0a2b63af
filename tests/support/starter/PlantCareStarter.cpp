/*
 * Builds the plant care dialogs' layouts for two folders, `Plant\` and `MyHousePlant\`, with the
 * pictures and digit frames they name. Each page function makes an SWriter, which opens the
 * screen, then opens one window, adds its controls and ends with Done(), which writes the
 * background and closes both levels. PlantCareLayouts() gathers the pages by member name, and the
 * two picture functions repeat their entries for both folders, so a picture renamed in a page must
 * be renamed there too.
 */
#include "support/starter/PlantCareStarter.h"

#include <cstdio>

#include "support/files/LayoutAttrs.h"
#include "support/files/LayoutWriter.h"
#include "support/starter/LoginLayouts.h"
#include "support/starter/RoomLayout.h"

namespace testsupport {

namespace plant_care_starter {

using layout::Bg;
using layout::Box;
using layout::Btn;
using layout::Text;
using layout::With;

// The plant panel's pictures of the same folders (PlantDlgStarter) and our own.
constexpr const char* kPanel = "pc_panel";
constexpr const char* kResultPanel = "pc_result";
constexpr const char* kButton = "pl_button";
constexpr const char* kCheck = "pl_check";
constexpr const char* kMark = "pl_mark";
constexpr const char* kBarFore = "pc_bar";
constexpr const char* kBarBack = "pc_bar_back";
constexpr const char* kDigits = kPlantCareDigits;

// The format must hold exactly one int conversion. The longest name made here, "pl_check_plan4",
// fits the 32 bytes easily; snprintf would cut a longer one short.
std::string Num(const char* format, int n)
{
    char name[32];
    std::snprintf(name, sizeof name, format, n);
    return name;
}

// Holds one page while it is written. `w` stays open to the page functions for elements that have
// no helper here.
struct SWriter {
    LayoutWriter w;
    explicit SWriter(const char* screen) : w("Screen", {{"name", screen}})
    {
        // Left open on purpose: Done() closes it after the page's own window.
        w.Open("WinMainEffect", Box("WinMainEffect", 0, 0, 800, 600));
    }
    void Label(const std::string& name, int x, int y, int width, int height = 18)
    {
        w.Leaf("Label", With(Box(name, x, y, width, height), {{"color", "ff000000"}}));
    }
    void Button(const std::string& name, int x, int y, int width, const char* text)
    {
        w.Leaf("Button", Btn(Text(Box(name, x, y, width, 24), text), kButton));
    }
    void Check(const std::string& name, int x, int y) { w.Leaf("CheckBox", Btn(Box(name, x, y, 20, 20), kCheck)); }
    void Mark(const std::string& name, int x, int y, int width, int height)
    {
        w.Leaf("Window", Bg(Box(name, x, y, width, height), kMark));
    }
    // The range of 100 lets a value be given as a percentage. The height of 16 matches the two bar
    // pictures, which are 200 x 16, the width that both callers pass.
    void Bar(const std::string& name, int x, int y, int width)
    {
        LayoutAttrs a = Box(name, x, y, width, 16);
        a.insert(a.end(), {{"forename", kBarFore}, {"backname", kBarBack}, {"maxrange", "100"}});
        w.Leaf("ProgressBar", a);
    }
    // The background comes last: earlier children are drawn over later ones.
    std::string Done(int width, int height, const char* picture = kResultPanel)
    {
        w.Leaf("Window", Bg(Box("background", 0, 0, width, height), picture));
        // The first Close() ends the page's window and the second WinMainEffect, so a page must
        // have exactly one window open when it calls Done().
        w.Close();
        w.Close();
        return w.Str();
    }
};

// Both variants put the shared controls at the same places; the house variant only fills gaps with
// a second bar at y 244 and three tool buttons at y 310.
std::string PlantDo(bool myHouse)
{
    SWriter s("PlantDo");
    s.w.Open("Window", Box("win_plantdo", kPlantDoX, kPlantDoY, kPlantDoW, kPlantDoH));
    s.Label("plantname", 150, 16, 100);
    s.Label("period", 260, 16, 80);
    s.Label("state", 20, 16, 80);
    // The six shows share one box, so they lie on top of each other and visible ones would
    // overlap.
    for (int i = 1; i <= 6; ++i)
        s.w.Leaf("AvtShow", Box(Num("plantshow%d", i), 120, 44, 160, 170));
    s.Button("PlantLeftArrow", 40, 120, 40, "<");
    s.Button("PlantRightArrow", 320, 120, 40, ">");
    s.Bar("Pro_Growing_bak", 100, 222, 200);
    if (myHouse)
        s.Bar("Pro_GrowingWetness_bak", 100, 244, 200);
    // Four groups 90 apart, each a check box, a mark 24 further right and a smaller one at 48.
    // Group 3 starts at x 210, with its marks at 234 and 258.
    for (int i = 1; i <= 4; ++i) {
        const int x = 30 + (i - 1) * 90;
        s.w.Leaf("CheckBox", Btn(Box(Num("CheckPlan%d", i), x, 270, 20, 20), Num("pl_check_plan%d", i).c_str()));
        s.Mark(Num("dotype%d", i), x + 24, 270, 20, 20);
        s.Mark(Num("gou%d", i), x + 48, 270, 16, 16);
    }
    if (myHouse) {
        s.Button("Btn_GrowJiaoShuiQi", 30, 310, 100, "浇水器");
        s.Button("Btn_GrowShiFeiJi", 150, 310, 100, "施肥剂");
        s.Button("Btn_GrowShouHuoQi", 270, 310, 100, "收获器");
    }
    s.Button("SoloPlant", 30, 360, 100, "独自培养");
    s.Button("DoublePlant", 150, 360, 100, "一起培养");
    s.Button("CancelPlant", 270, 360, 100, "销毁");
    s.Button("close", 360, 8, 30, "X");
    return s.Done(kPlantDoW, kPlantDoH, kPanel);
}

// Leaves the window open for the caller's controls; Done() must be given the same width and
// height, so that the background fills it.
void OpenResult(SWriter& s, const char* window)
{
    s.w.Open("Window", Box(window, kGardenResultX, kGardenResultY, kGardenResultW, kGardenResultH));
}

std::string MyCheckout()
{
    SWriter s("mycheckout");
    OpenResult(s, "win_mycheckout");
    s.Mark("double", 20, 16, 60, 24);
    s.Mark("luck", 90, 16, 60, 24);
    s.Mark("normal", 160, 16, 60, 24);
    s.Label("PlantGrow", 120, 60, 120);
    s.Label("charm", 120, 90, 120);
    s.Label("GrownUpTime", 120, 120, 120);
    s.Button("btn_OK", 110, 190, 80, "确定");
    return s.Done(kGardenResultW, kGardenResultH);
}

// Keeps PlantGrow, charm and the button where MyCheckout() has them, without the three marks and
// GrownUpTime.
std::string OtherCheckout()
{
    SWriter s("othercheckout");
    OpenResult(s, "win_othercheckout");
    s.Label("PlantGrow", 120, 60, 120);
    s.Label("charm", 120, 90, 120);
    s.Button("btn_OK", 110, 190, 80, "确定");
    return s.Done(kGardenResultW, kGardenResultH);
}

std::string GetPlant()
{
    SWriter s("getplant");
    OpenResult(s, "win_getplant");
    s.w.Leaf("AvtShow", Box("GetPlant", 110, 20, 80, 80));
    // The four badges share one box inside the show's, so they overlap when visible together. The
    // show is written first and is therefore drawn over them.
    for (const char* badge : {"apple", "peach", "banana", "cherry"})
        s.Mark(badge, 130, 40, 40, 40);
    s.Label("GetPlantLabel", 20, 110, 260, 60);
    s.Button("lingqu", 110, 190, 80, "领取");
    s.Button("close", 260, 8, 30, "X");
    return s.Done(kGardenResultW, kGardenResultH);
}

std::string Lingqu()
{
    SWriter s("lingqu");
    OpenResult(s, "win_lingqu");
    s.Mark("hua", 20, 20, 60, 40);
    s.Mark("hua1", 220, 20, 60, 40);
    // The box is three digits wide to match labelnum; change both together.
    s.w.Leaf("NumLabel", With(Box("bai", kLingquDigitsX, kLingquDigitsY, 3 * kLingquDigitW, kLingquDigitH),
                              {{"number", "0"}, {"labelnum", "3"}, {"diginame", kDigits}}));
    s.Label("hqian", 100, 130, 100);
    s.Button("lingqu", 110, 190, 80, "领取");
    s.Button("close", 260, 8, 30, "X");
    return s.Done(kGardenResultW, kGardenResultH);
}

} // namespace plant_care_starter

// Returns ten layouts, five for each folder. Only PlantDo depends on myHouse; the other four pages
// are the same text under both folders.
std::vector<std::pair<std::string, std::string>> PlantCareLayouts()
{
    using namespace plant_care_starter;
    std::vector<std::pair<std::string, std::string>> layouts;
    for (bool myHouse : {false, true}) {
        const std::string folder = myHouse ? "MyHousePlant\\" : "Plant\\";
        layouts.emplace_back(folder + "PlantDo.xml", PlantDo(myHouse));
        layouts.emplace_back(folder + "mycheckout.xml", MyCheckout());
        layouts.emplace_back(folder + "othercheckout.xml", OtherCheckout());
        layouts.emplace_back(folder + "getplant.xml", GetPlant());
        layouts.emplace_back(folder + "lingqu.xml", Lingqu());
    }
    return layouts;
}

const std::vector<SFrontDoorPicture>& PlantCarePictures()
{
    using namespace plant_care_starter;
    // The lambda runs once, on the first call, and the list then stays for the life of the
    // program, so the reference remains valid.
    static const std::vector<SFrontDoorPicture> pictures = [] {
        std::vector<SFrontDoorPicture> list;
        for (const char* folder : {"Plant\\", "MyHousePlant\\"}) {
            list.push_back({folder, kPanel, uint32_t(kPlantDoW), uint32_t(kPlantDoH), kPlantCarePanelColour, kPlantCarePanelColour});
            list.push_back({folder, kResultPanel, uint32_t(kGardenResultW), uint32_t(kGardenResultH), kPlantCarePanelColour,
                            kPlantCarePanelColour});
            list.push_back({folder, kBarFore, 200, 16, 0xFFE08030u, 0xFFE08030u});
            list.push_back({folder, kBarBack, 200, 16, 0xFF302020u, 0xFF302020u});
        }
        return list;
    }();
    return pictures;
}

// The shift binds tighter than the |, so it moves only the red. Frame 3 gives 32 + 60 = 92, so
// 0xFF5C10F0. Frame 10 reaches 232, still within one byte; from frame 12 on the red would run over
// into the alpha bits.
uint32_t PlantCareDigitColour(int frame)
{
    // Reds that step by 20 over a fixed green and blue: each digit its own.
    return 0xFF000000u | uint32_t(0x20 + 20 * frame) << 16 | 0x1000u | 0xF0u;
}

const std::vector<SRoomFramePicture>& PlantCareFramePictures()
{
    // Frames 0 to 10; PlantCareDigitColour() gives each a different red.
    constexpr int kFrames = 11;
    static const std::vector<SRoomFramePicture> pictures = {
        {"Plant\\", kPlantCareDigits, "pc_digits", kFrames, uint32_t(kLingquDigitW), uint32_t(kLingquDigitH), &PlantCareDigitColour},
        {"MyHousePlant\\", kPlantCareDigits, "pc_digits", kFrames, uint32_t(kLingquDigitW), uint32_t(kLingquDigitH), &PlantCareDigitColour},
    };
    return pictures;
}

} // namespace testsupport
