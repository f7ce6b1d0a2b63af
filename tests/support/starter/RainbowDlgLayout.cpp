/*
 * Turns one set of constants into two things that have to agree: the dialog's layout text and the
 * list of pictures its controls name. RainbowDlgLayout opens the screen and the window, lets Cups
 * and Pages write their parts into the same LayoutWriter, then adds the texts and buttons and
 * returns the string. RainbowDlgPictureList takes face names and sizes from the same constants, so
 * a changed size reaches both, apart from the close button's width, which each writes as 24.
 */
#include "support/starter/RainbowDlgLayout.h"

#include "support/files/LayoutAttrs.h"
#include "support/files/LayoutWriter.h"
#include "support/starter/LoginLayouts.h"

namespace testsupport {

namespace rainbow_layout {

constexpr const char* kFolder = "RainbowDlg\\";
constexpr const char* kPanel = "rainbow_panel";
constexpr const char* kButton = "rainbow_button";
constexpr const char* kCloseButton = "rainbow_close";
// The index is the colour number, shared with kColourNames and with the argument of
// RainbowCupColour, so a new order has to be made in all three together.
constexpr const char* kCupNames[7] = {"rainbow_cup0", "rainbow_cup1", "rainbow_cup2", "rainbow_cup3",
                                      "rainbow_cup4", "rainbow_cup5", "rainbow_cup6"};
// The colours' names under their cups.
constexpr const char* kColourNames[7] = {"紫色", "蓝色", "青色", "绿色", "黄色", "橙色", "红色"};
constexpr int kButtonW = 60, kButtonH = 22;
constexpr uint32_t kButtonColour = 0xFFE0C080u;

using layout::Bg;
using layout::Box;
using layout::Btn;
using layout::Text;
using layout::With;

void Label(LayoutWriter& w, const std::string& name, int x, int y, int width, const std::string& text = "")
{
    w.Leaf("Label", With(Text(Box(name, x, y, width, 18), text), {{"color", "ffffffff"}}));
}

// Takes no size because the one face picture is kButtonW x kButtonH; a button of another size
// needs its own face, as the close button has.
void Button(LayoutWriter& w, const std::string& name, int x, int y, const std::string& text)
{
    w.Leaf("Button", Btn(Text(Box(name, x, y, kButtonW, kButtonH), text), kButton));
}

void Check(LayoutWriter& w, const std::string& name, int x, int y, const std::string& text)
{
    w.Leaf("CheckBox", Btn(Text(Box(name, x, y, kButtonW, kButtonH), text), kButton));
}

void Cups(LayoutWriter& w)
{
    for (int i = 0; i < 7; ++i) {
        const std::string n = std::to_string(i);
        // The step of 64 leaves 24 pixels between cups of 40. Cup 6 starts at 30 + 6 * 64 = 414
        // and ends at 454, inside the window's width of 500.
        const int x = kRainbowCupX + i * kRainbowCupStep;
        // The colour's name twice over: the current colour's and the next colour's text.
        Label(w, "RainbowNowCup" + n + "BG", x, kRainbowCupY + kRainbowCupSide + 2, kRainbowCupSide, kColourNames[i]);
        Label(w, "RainbowNextCup" + n + "BG", x, kRainbowCupY + kRainbowCupSide + 2, kRainbowCupSide, kColourNames[i]);
        w.Leaf("Window", Bg(Box("RainbowCup" + n + "BG", x, kRainbowCupY, kRainbowCupSide, kRainbowCupSide), kCupNames[i]));
    }
}

// Writes the four pages as siblings in one and the same box, so they lie over each other when
// shown together. The box spans y 110 to 310, between the cup names, which end at 100, and the
// button row at 330. Each Open needs its Close here, or the next page would become a child of the
// one before.
void Pages(LayoutWriter& w)
{
    w.Open("Window", Box("RainbowTransformBGRoot", 20, 110, 460, 200));
    Label(w, "RainbowTransformTitle", 0, 0, 200, "选择变幻方式");
    Check(w, "RainbowDlg_Free_Transform_chk", 0, 30, "免费");
    Check(w, "RainbowDlg_GB_Transform_chk", 80, 30, "G币");
    Check(w, "RainbowDlg_MB_Transform_chk", 160, 30, "M币");
    Label(w, "RainbowBaseTitle", 0, 70, 80, "奖励加成:");
    Label(w, "RainbowBaseBG", 80, 70, 60);
    Label(w, "RainbowBaseAddBG", 140, 70, 60);
    w.Close();
    w.Open("Window", Box("RainbowMissionABGRoot", 20, 110, 460, 200));
    // Three labels of 40 pixels side by side read as one phrase, with the number in the middle
    // one.
    Label(w, "RainbowMissionTitle", 0, 0, 40, "第");
    Label(w, "RainbowMissionNumBG", 40, 0, 40);
    Label(w, "RainbowMissionRing", 80, 0, 40, "环");
    Label(w, "RainbowMissionBG", 0, 30, 440);
    Label(w, "RainbowHortationBG", 0, 60, 440);
    Check(w, "RainbowDlg_FastMissionA_GB_chk", 0, 100, "快速");
    Button(w, "RainbowDlg_Mission_FastA", 80, 100, "完成");
    // Two pixels lower than the button beside it, which centres the 18 pixel label on the button's
    // height of 22.
    Label(w, "RainbowFastCostABG", 160, 102, 80);
    w.Close();
    w.Open("Window", Box("RainbowMissionBBGRoot", 20, 110, 460, 200));
    Label(w, "RainbowMissionBText", 0, 0, 300, "任务完成，请提交");
    Check(w, "RainbowDlg_FastMissionB_GB_chk", 0, 100, "快速");
    Button(w, "RainbowDlg_Mission_FastB", 80, 100, "完成");
    Label(w, "RainbowFastCostBBG", 160, 102, 80);
    w.Close();
    w.Open("Window", Box("RainbowMissionCompletedBGRoot", 20, 110, 460, 200));
    Label(w, "RainbowCompletedText", 0, 0, 300, "今天的七彩任务已完成");
    w.Close();
}

} // namespace rainbow_layout

uint32_t RainbowCupColour(int colour)
{
    static const uint32_t kColours[7] = {0xFF8040C0u, 0xFF3050E0u, 0xFF30C0D0u, 0xFF40C040u,
                                         0xFFE0E040u, 0xFFF09030u, 0xFFE03030u};
    // A number outside 0..6 gives colour 0 instead of reading past the table; 7 and -1 both return
    // 0xFF8040C0.
    return kColours[colour >= 0 && colour < 7 ? colour : 0];
}

// The order counts: RainbowDlgLayout pairs entry i with caption i of its own array, so a button
// added here needs a caption at the same index there.
const std::vector<SRainbowButton>& RainbowButtons()
{
    static const std::vector<SRainbowButton> buttons = {
        {"RainbowDlg_Transform", 20, 330},        {"RainbowDlg_Mission_Accept", 90, 330},
        {"RainbowDlg_Mission_Submission", 160, 330}, {"RainbowDlg_Mission_Save", 230, 330},
        {"RainbowDlg_Mission_Reload", 300, 330},  {"RainbowDlg_Add", 370, 330},
    };
    return buttons;
}

std::string RainbowDlgLayout()
{
    using namespace rainbow_layout;
    LayoutWriter w("Screen", {{"name", "RainbowDlg"}});
    w.Open("Window", Box("WinMainEffect", 0, 0, 800, 600));
    w.Open("Window", Bg(Box("RainbowDlg", kRainbowX, kRainbowY, kRainbowW, kRainbowH), kPanel));
    w.Leaf("Button", Btn(Text(Box("RainbowDlg_Close", kRainbowW - 34, 6, 24, kButtonH), "X"), kCloseButton));
    Label(w, "RainbowDlgTitle", 20, 8, 200, "七彩变幻任务");
    Cups(w);
    Pages(w);
    Label(w, "RainbowNowCupTitle", 20, 380, 60, "当前:");
    Label(w, "RainbowNowCupMission", 80, 380, 100);
    Label(w, "RainbowNextCupTitle", 200, 380, 60, "下一个:");
    Label(w, "RainbowNextCupMission", 260, 380, 100);
    // Spans its title and its value exactly: 60 + 100 = 160 pixels from x 20. The window for the
    // next cup does the same from x 200.
    w.Leaf("Window", Box("RainbowNowCupBG", 20, 380, 160, 18));
    w.Leaf("Window", Box("RainbowNextCupBG", 200, 380, 160, 18));
    Label(w, "RainbowTimeTitle", 20, 410, 80, "冷却时间:");
    Label(w, "RainbowTimeBG", 100, 410, 80);
    Label(w, "RainbowRedTitle", 200, 410, 80, "红色次数:");
    Label(w, "RainbowDlgRedTimesBG", 280, 410, 60);
    const char* captions[] = {"变幻", "接受", "提交", "保留", "重置", "跳过"};
    for (size_t i = 0; i < RainbowButtons().size(); ++i) {
        const SRainbowButton& b = RainbowButtons()[i];
        Button(w, b.name, b.x, b.y, captions[i]);
    }
    w.Close();
    w.Close();
    return w.Str();
}

const std::vector<SFrontDoorPicture>& RainbowDlgPictureList()
{
    using namespace rainbow_layout;
    // Built once, on the first call, and then handed out by reference. The cup faces are added in
    // a loop so that their colours come from RainbowCupColour, and a pixel compared with that
    // function matches the picture.
    static const std::vector<SFrontDoorPicture> pictures = [] {
        std::vector<SFrontDoorPicture> out = {
            {kFolder, kPanel, uint32_t(kRainbowW), uint32_t(kRainbowH), kRainbowPanelColour, kRainbowPanelColour},
            {kFolder, kButton, uint32_t(kButtonW), uint32_t(kButtonH), kButtonColour, kButtonColour},
            {kFolder, kCloseButton, 24, uint32_t(kButtonH), kButtonColour, kButtonColour},
        };
        for (int i = 0; i < 7; ++i)
            out.push_back({kFolder, kCupNames[i], uint32_t(kRainbowCupSide), uint32_t(kRainbowCupSide), RainbowCupColour(i),
                           RainbowCupColour(i)});
        return out;
    }();
    return pictures;
}

} // namespace testsupport
