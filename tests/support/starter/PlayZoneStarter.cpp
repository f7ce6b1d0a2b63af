#include "support/starter/PlayZoneStarter.h"

#include "support/files/ArchiveWriter.h"
#include "support/files/LayoutAttrs.h"
#include "support/files/LayoutWriter.h"
#include "support/starter/LoginLayouts.h"

namespace testsupport {

namespace play_zone_starter {

constexpr const char* kFolder = "angel\\";
constexpr uint32_t kPanelTop = 0xFF784A8Au, kPanelBottom = 0xFF402050u, kButtonColour = 0xFFE8A8D0u;

std::string Panel(int w, int h) { return "angel_panel_" + std::to_string(w) + "x" + std::to_string(h); }
std::string ButtonFace(int w) { return "angel_button_" + std::to_string(w); }

void Button(LayoutWriter& w, const std::string& name, int x, int y, int width, const std::string& text)
{
    w.Leaf("Button", layout::Btn(layout::Text(layout::Box(name, x, y, width, 26), text), ButtonFace(width).c_str()));
}

void Label(LayoutWriter& w, const std::string& name, int x, int y, int width, const std::string& text)
{
    w.Leaf("Label", layout::With(layout::Text(layout::Box(name, x, y, width, 20), text), {{"color", "ffffffff"}}));
}

void PanelWindow(LayoutWriter& w, const std::string& name, int x, int y, int width, int height)
{
    w.Open("Window", layout::Bg(layout::Box(name, x, y, width, height), Panel(width, height).c_str()));
}

std::string CarnieLayout()
{
    LayoutWriter w("Screen", {{"name", "carnie"}});
    w.Open("Window", layout::Box("WinMainEffect", 0, 0, 800, 600));
    PanelWindow(w, "WinCarnie", 220, 150, 360, 260);
    Label(w, "carnieTitle", 20, 14, 200, "娱乐场所");
    Button(w, "carnieClose", 320, 10, 30, "X");
    Button(w, "carnieCheck", 40, 60, 120, "许愿签到");
    Button(w, "PiecesCheck", 200, 60, 120, "拼图");
    Button(w, "RefineCheck", 40, 120, 120, "寻宝");
    Button(w, "carnieCancel", 130, 210, 100, "取消");
    w.Close();
    w.Close();
    return w.Str();
}

std::string WishLayout()
{
    LayoutWriter w("Screen", {{"name", "WishDlg"}});
    w.Open("Window", layout::Box("WinMainEffect", 0, 0, 800, 600));
    PanelWindow(w, "WinWish", 220, 150, 360, 260);
    Label(w, "wishTitle", 20, 14, 200, "许愿池");
    Button(w, "wishClose", 320, 10, 30, "X");
    Button(w, "EnterPool", 120, 100, 120, "进入许愿池");
    Button(w, "pricesel", 40, 160, 100, "价格");
    w.Open("ReportList", layout::With(layout::Box("priceselcombo", 40, 186, 100, 60), {{"height", "20"}}));
    w.Open("Columns", {{"count", "1"}});
    w.Leaf("Column", {{"width", "100"}, {"color", "ffffffff"}});
    w.Close();
    w.Close();
    Button(w, "wishCancel", 130, 210, 100, "关闭");
    w.Close();
    PanelWindow(w, "WinWishSel", 260, 200, 280, 160);
    Label(w, "wishSelTitle", 20, 14, 200, "选择愿望");
    w.Close();
    PanelWindow(w, "WinGetMoney", 260, 200, 280, 160);
    Label(w, "getMoneyTitle", 20, 14, 200, "领取");
    Button(w, "getmoneycanceX", 240, 10, 30, "X");
    Button(w, "getmoneycancel", 90, 110, 100, "取消");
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
    for (int i = 0; i < 11; ++i)
        w.Leaf("AvtShow", layout::Box("Avatar" + std::to_string(i), 14 + (i % 6) * 56, 50 + (i / 6) * 90, 52, 84));
    w.Close();
    w.Close();
    return w.Str();
}

} // namespace play_zone_starter

const std::vector<SFrontDoorPicture>& PlayZonePictureList()
{
    using namespace play_zone_starter;
    struct SSize {
        int w, h;
        bool button;
    };
    static const std::vector<SSize> sizes = {{360, 260, false}, {280, 160, false}, {30, 26, true},
                                             {100, 26, true},   {120, 26, true}};
    // The list holds the names' characters: they live as long as it does.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (const SSize& size : sizes)
            out.push_back(size.button ? ButtonFace(size.w) : Panel(size.w, size.h));
        return out;
    }();
    static const std::vector<SFrontDoorPicture> pictures = [] {
        std::vector<SFrontDoorPicture> out;
        for (size_t i = 0; i < sizes.size(); ++i) {
            const uint32_t top = sizes[i].button ? kButtonColour : kPanelTop;
            const uint32_t bottom = sizes[i].button ? kButtonColour : kPanelBottom;
            out.push_back({kFolder, names[i].c_str(), uint32_t(sizes[i].w), uint32_t(sizes[i].h), top, bottom});
        }
        return out;
    }();
    return pictures;
}

std::vector<std::pair<std::string, std::string>> PlayZoneLayouts()
{
    return {{kCarnieLayoutMember, play_zone_starter::CarnieLayout()},
            {kAngelGiftLayoutMember, play_zone_starter::AngelGiftLayout()},
            {kWishLayoutMember, play_zone_starter::WishLayout()}};
}

void AddPlayZoneData(ArchiveWriter& archive)
{
    for (const auto& [member, text] : PlayZoneLayouts())
        archive.Add("UI\\" + member, text);
}

} // namespace testsupport
