#include "support/starter/PetDialogsStarter.h"

#include "support/files/ArchiveWriter.h"
#include "support/files/LayoutAttrs.h"
#include "support/starter/LoginLayouts.h"

namespace testsupport {

namespace pet_dialogs_layout {

using layout::Bg;
using layout::Box;
using layout::Btn;
using layout::Text;
using layout::With;

constexpr uint32_t kButtonColour = 0xFFB0C8E0u;

} // namespace pet_dialogs_layout

const char* RiskFindPictureName(int32_t itemId)
{
    switch (itemId) {
    case 101127: return "risk_find_cloud";
    case 1090000: return "risk_find_biscuit";
    default: return "risk_find_purse";
    }
}

uint32_t RiskFindPictureColour(int32_t itemId)
{
    switch (itemId) {
    case 101127: return 0xFF40E0F0u;
    case 1090000: return 0xFFE0A040u;
    default: return 0xFFF0E040u;
    }
}

std::string RiskResultLayout()
{
    using namespace pet_dialogs_layout;
    LayoutWriter w("Screen", {{"name", "RiskResultScreen"}});
    w.Open("Window", Box("WinMainEffect", 0, 0, 800, 600));
    w.Open("Window", Bg(Box("RiskResultWin", kRiskResultX, kRiskResultY, kRiskResultW, kRiskResultH), "rr_panel"));
    w.Leaf("Label", With(Text(Box("RiskResultTitle", 20, 8, 220, 18), "探宝收获"), {{"color", "ffffffff"}}));
    w.Leaf("AvtShow", Box("ItemEquipped1", kRiskPictureX, kRiskPictureY, kRiskPictureSide, kRiskPictureSide));
    w.Leaf("Label", With(Text(Box("ItemName", 20, 124, 220, 18), ""), {{"color", "ffffffff"}}));
    w.Leaf("Button", Btn(Text(Box("next", 40, 170, 70, 24), "下一个"), "rr_button"));
    w.Leaf("Button", Btn(Text(Box("ok", 150, 170, 70, 24), "确定"), "rr_button"));
    w.Close();
    w.Close();
    return w.Str();
}

const std::vector<SFrontDoorPicture>& PetDialogsPictureList()
{
    using namespace pet_dialogs_layout;
    static const std::vector<SFrontDoorPicture> pictures = [] {
        std::vector<SFrontDoorPicture> list = {
            {"lobbydlg\\", "rr_panel", uint32_t(kRiskResultW), uint32_t(kRiskResultH), kRiskPanelColour, 0xFF1C2838u},
            {"lobbydlg\\", "rr_button", 70, 24, kButtonColour, kButtonColour},
        };
        for (int32_t id : kRiskDemoFinds)
            list.push_back({"Item2D_Pack\\", RiskFindPictureName(id), uint32_t(kRiskPictureSide),
                            uint32_t(kRiskPictureSide), RiskFindPictureColour(id), RiskFindPictureColour(id)});
        return list;
    }();
    return pictures;
}

void AddPetDialogsData(ArchiveWriter& archive)
{
    // The folders' pictures join the common folders' tables (PetDialogsPictureList).
    archive.Add(std::string("UI\\") + kRiskResultLayoutMember, RiskResultLayout());
    std::string rows;
    for (int32_t id : kRiskDemoFinds)
        rows += std::to_string(id) + " " + std::string(RiskFindPictureName(id)) + "\r\n";
    archive.Add("Datas\\petdress.txt", rows);
}

} // namespace testsupport
