#include "support/starter/PetInfoDlgLayout.h"

#include <cstdio>
#include <map>
#include <utility>

#include "support/files/ArchiveWriter.h"
#include "support/files/ImageFixtures.h"
#include "support/files/LayoutAttrs.h"
#include "support/files/UIPicWriter.h"
#include "support/starter/LoginLayouts.h"
#include "support/starter/LooseUIFiles.h"

namespace testsupport {

namespace pet_layout {

constexpr const char* kFolder = "PetInfoDlg\\";
constexpr const char* kButton = "petinfo_button";
constexpr const char* kSlot = "petinfo_slot";
constexpr const char* kPanel = "petinfo_panel";
constexpr const char* kBar = "petinfo_bar";
// The rename window's edit box.
constexpr const char* kEdit = "petinfo_edit";
// The bars' ground at the bars' size (a picture is drawn at its own size).
constexpr const char* kBarBack = "petinfo_bar_back";
constexpr const char* kStage = "petinfo_stage";
constexpr const char* kExpired = "petinfo_expired";
constexpr const char* kEquipped = "petinfo_equipped";
// The cells' and the equipment slots' buttons, a face each: the views over them tell the items
// apart, the faces only the slots.
constexpr const char* kCell = "petinfo_cell%d";
constexpr const char* kEquipSlot = "petinfo_equip%d";
constexpr int kEquipSide = 36;
// The smaller windows' panels, at their windows' sizes.
constexpr const char* kEvolutionPanel = "petinfo_evolution";
constexpr const char* kRenamePanel = "petinfo_rename";
constexpr const char* kRenewPanel = "petinfo_renew";
constexpr uint32_t kButtonColour = 0xFFE0C8A0u, kSlotColour = 0xFF7890A8u, kStageColour = 0xFFE070B0u;

std::string Numbered(const char* format, int n)
{
    char name[48];
    std::snprintf(name, sizeof(name), format, n);
    return name;
}

using layout::Bg;
using layout::Box;
using layout::Btn;
using layout::Text;
using layout::With;

// A button's look at its width (a control draws its picture at the picture's own size, so a
// wider picture would stick out past a narrow button): the plain 56 or one of kFaceWidths.
constexpr int kFaceWidths[] = {24, 30, 50};
std::string Face(int width)
{
    return width == 56 ? std::string(kButton) : std::string(kButton) + "_" + std::to_string(width);
}

class CPetLayout {
public:
    explicit CPetLayout(LayoutWriter& w) : m_w(w) {}
    void Button(const std::string& name, int x, int y, const std::string& text = "", int width = 56)
    {
        m_w.Leaf("Button", Btn(Text(Box(name, x, y, width, 22), text), Face(width).c_str()));
    }
    void Check(const std::string& name, int x, int y, const std::string& text, int width)
    {
        m_w.Leaf("CheckBox", Btn(Text(Box(name, x, y, width, 22), text), Face(width).c_str()));
    }
    void Label(const std::string& name, int x, int y, int width = 100)
    {
        m_w.Leaf("Label", Text(Box(name, x, y, width, 18), ""));
    }
    void Pic(const std::string& name, int x, int y, int width, int height, const char* picture = kSlot)
    {
        m_w.Leaf("Window", Bg(Box(name, x, y, width, height), picture));
    }
    void Bar(const std::string& name, int x, int y)
    {
        LayoutAttrs a = Box(name, x, y, kPetBarW, kPetBarH);
        a.insert(a.end(), {{"forename", kBar}, {"backname", kBarBack}, {"maxrange", "100"}});
        m_w.Leaf("ProgressBar", a);
    }
    void Show(const std::string& name, int x, int y, int width, int height) { m_w.Leaf("AvtShow", Box(name, x, y, width, height)); }

private:
    LayoutWriter& m_w;
};

// The cabinet: three tabs, eight cells with their marks and notes, the scroll bar.
void Cabinet(LayoutWriter& w)
{
    CPetLayout l(w);
    // The tabs are check boxes: the ticked one names the page, whatever the mouse does elsewhere.
    // Right of the cells, clear of the dressing slots above them.
    l.Check("motion", 370, 390, "动作", 50);
    l.Check("cloth", 424, 390, "服饰", 50);
    l.Check("item", 478, 390, "道具", 50);
    for (int i = 1; i <= 8; ++i) {
        const int x = kPetCellX + (i - 1) * kPetCellStep;
        // The cell's button comes first, so that it lies over the cell and takes the player's
        // clicks; its picture is clear, the cell's picture and marks show through.
        w.Leaf("Button", Btn(Box(Numbered("CabinetButton%d", i), x, kPetCellY, kPetCellW, 24), Numbered(kCell, i).c_str()));
        l.Label(Numbered("motion%d", i), x, 392, 36);
        l.Label(Numbered("levelL%d", i), x, 404, 36);
        l.Label(Numbered("CabinetLabel%d", i), x + 18, 404, 18);
        l.Label(Numbered("ExpireText%d", i), x, 380, 36);
        l.Pic(Numbered("yuanquan%d", i), x + 26, 390, 10, 10, kStage);
        l.Pic(Numbered("zhuazi%d", i), x + 26, 390, 10, 10, kBar);
        l.Pic(Numbered("gou%d", i), x + 26, 400, 10, 10, kBar);
        l.Pic(Numbered("ExpireFlag%d", i), x, kPetCellY, kPetExpiredSide, kPetExpiredSide, kExpired);
        l.Pic(Numbered("EquipFlagBack%d", i), x, kPetCellY, kPetCellW, kPetEquippedH, kEquipped);
        l.Show(Numbered("CabinetItem%d", i), x, kPetCellY, kPetCellW, 24);
    }
    w.Leaf("ScrollBarV", Box("pet_scroll", 344, 386, 14, 30));
}

void InformationWindow(LayoutWriter& w)
{
    CPetLayout l(w);
    for (int i = 1; i <= 16; ++i)
        l.Show(Numbered("PetShow%d", i), 20, 40, 240, 260);
    l.Button("prev", 20, 310, "<", 30);
    l.Button("next", 230, 310, ">", 30);
    l.Label("petname", 300, 40, 120);
    l.Label("level", 430, 40, 100);
    l.Label("ability", 300, 64, 240);
    l.Label("ability1", 300, 84, 240);
    for (int i = 0; i <= 9; ++i)
        l.Pic(Numbered("lev%d", i), 300 + i * 12, 104, 10, 10);
    for (int i = 0; i <= 2; ++i)
        l.Pic(Numbered("back%d", i), 20 + i * 80, 40, 60, 20);
    const char* captions[] = {"exp", "hunger", "happy", "pow"};
    for (int i = 0; i < 4; ++i)
        l.Label(captions[i], kPetBarX - 60, kPetBarY + i * kPetBarGap - 3, 56);
    l.Bar("pro_exp", kPetBarX, kPetBarY);
    l.Bar("pro_hunger", kPetBarX, kPetBarY + kPetBarGap);
    l.Bar("pro_hunger2", kPetBarX, kPetBarY + kPetBarGap);
    l.Bar("pro_happy", kPetBarX, kPetBarY + 2 * kPetBarGap);
    l.Bar("pro_happy2", kPetBarX, kPetBarY + 2 * kPetBarGap);
    l.Bar("pro_pow", kPetBarX, kPetBarY + 3 * kPetBarGap);
    l.Label("labab", 240, 220, 56);
    l.Pic("PetTip", 300, 250, 120, 18);
    for (const char* mark : {"xiedaiing", "resting", "risking", "petbeaway", "guoqi"})
        l.Pic(mark, 440, 250, 80, 20, kStage);
    l.Pic("time1", kPetDigitX, kPetDigitY, kPetDigitW, kPetDigitH);
    l.Pic("time2", kPetDigitX + kPetDigitW + 2, kPetDigitY, kPetDigitW, kPetDigitH);
    const std::pair<const char*, const char*> buttons[] = {{"takeon", "携带"},   {"gorest", "休息"}, {"goRisk", "探险"},
                                                           {"callback", "召回"}, {"claim", "领养"},  {"yiqi", "放弃"},
                                                           {"xufei", "续费"}};
    for (int i = 0; i < 7; ++i)
        l.Button(buttons[i].first, 20 + i * 64, 420, buttons[i].second);
    l.Button("elevel1", 300, 340, "进化", 56);
    l.Label("elevel", 360, 340, 60);
    l.Label("labelelevel1", 420, 340, 100);
    l.Pic("Bubble", 40, 225, 180, 60, kSlot);
    l.Label("labeltext", 50, 220, 160);
    l.Pic("expre", 200, 215, 24, 24, kSlot);
    for (int j = 0; j <= 5; ++j) {
        l.Show(Numbered("Equip%d", j), 20 + j * 40, 350, 36, 36);
        w.Leaf("Button", Btn(Box(Numbered("EquipButton%d", j), 20 + j * 40, 350, kEquipSide, kEquipSide), Numbered(kEquipSlot, j).c_str()));
    }
    Cabinet(w);
    w.Open("Window", Bg(Box("win_gift_counter", 440, 300, 100, 30), kSlot));
    l.Label("lblGift", 4, 6, 60);
    l.Button("btnGiftCounter", 66, 4, "详情", 30);
    w.Close();
    l.Button("close", kPetInfoW - 30, 6, "X", 24);
    l.Button("ok", kPetInfoW - 70, kPetInfoH - 30, "OK", 56);
    // The backgrounds come last: earlier children are drawn over later ones.
    l.Pic("WinNormal", 0, 0, kPetInfoW, kPetInfoH, kPanel);
    l.Pic("WinPetJinghua", 0, 0, kPetInfoW, kPetInfoH, kPanel);
}

void EvolutionWindow(LayoutWriter& w)
{
    CPetLayout l(w);
    w.Open("Window", Bg(Box("Petevolution", 160, 140, 240, 160), kEvolutionPanel));
    l.Label("labelevolution", 10, 10, 220);
    for (const char* stage : {"maonv2", "maonv3", "girl2", "girl3"})
        l.Pic(stage, 80, 40, 80, 60, kStage);
    l.Button("evolutionok", 20, 114, "确定");
    l.Button("evolutioncancel", 160, 114, "取消");
    w.Close();
}

// The rename and the clothes renewal windows, over the information window, in one place (one
// of them is open at a time).
void CabinetWindows(LayoutWriter& w)
{
    CPetLayout l(w);
    w.Open("Window", Bg(Box("PetChangename", kPetInfoX + 140, kPetInfoY + 120, 280, 200), kRenamePanel));
    // The old name light on the panel, the new one typed white on a dark box.
    w.Leaf("Label", With(Box("lastpetname", 30, 30, 220, 18), {{"color", "ffffffff"}}));
    w.Leaf("EditBox", With(Bg(Box("Petname", 30, 60, 200, 20), kEdit), {{"limittext", "15"}, {"color", "ffffffff"}}));
    l.Button("Changenameok", 40, 100, "确定");
    l.Button("Changenamecancel", 180, 100, "取消");
    w.Close();
    w.Open("Window", Bg(Box("RenewWin", kPetInfoX + 140, kPetInfoY + 120, 280, 200), kRenewPanel));
    l.Label("ItemName", 10, 10, 200);
    l.Show("AvatarItem", 10, 34, 60, 60);
    l.Label("CurPrice", 80, 40, 180);
    l.Button("price", 80, 64, "v", 24);
    l.Label("G_count", 80, 100, 90);
    l.Label("M_count", 180, 100, 90);
    l.Button("renew", 40, 160, "续费");
    l.Button("notrenew", 180, 160, "取消");
    w.Leaf("ComboButton", With(Text(Box("price_list", 110, 64, 160, 20), "期限"), {{"combonum", "4"}, {"bgnormal", kButton}}));
    w.Close();
}

} // namespace pet_layout

uint32_t PetDigitColour(int digit) { return 0xFF000000u | uint32_t(0x20 + digit * 0x18) << 16 | 0x80u << 8 | uint32_t(0xF0 - digit * 0x10); }

std::string PetInfoLayout()
{
    using namespace pet_layout;
    LayoutWriter w("Screen", {{"name", "PetInfoScreen"}});
    w.Open("WinMainEffect", Box("WinMainEffect", 0, 0, 800, 600));
    // The rename and renewal windows stand beside the information window: it is disabled (and
    // for the renewal hidden) while they are open.
    CabinetWindows(w);
    w.Open("Window", Box("PetInfo", kPetInfoX, kPetInfoY, kPetInfoW, kPetInfoH));
    EvolutionWindow(w); // over the information window
    InformationWindow(w);
    w.Close();
    w.Close();
    return w.Str();
}

const std::vector<SFrontDoorPicture>& PetInfoPictureList()
{
    using namespace pet_layout;
    static const std::vector<std::string> faces = [] {
        std::vector<std::string> names;
        for (int width : kFaceWidths)
            names.push_back(Face(width));
        return names;
    }();
    static const std::vector<std::string> slots = [] {
        std::vector<std::string> names;
        for (int i = 1; i <= 8; ++i)
            names.push_back(Numbered(kCell, i));
        for (int j = 0; j <= 5; ++j)
            names.push_back(Numbered(kEquipSlot, j));
        return names;
    }();
    static const std::vector<SFrontDoorPicture> pictures = [] {
        std::vector<SFrontDoorPicture> list = {
            {kFolder, kButton, 56, 22, kButtonColour, kButtonColour},
            {kFolder, faces[0].c_str(), uint32_t(kFaceWidths[0]), 22, kButtonColour, kButtonColour},
            {kFolder, faces[1].c_str(), uint32_t(kFaceWidths[1]), 22, kButtonColour, kButtonColour},
            {kFolder, faces[2].c_str(), uint32_t(kFaceWidths[2]), 22, kButtonColour, kButtonColour},
            {kFolder, kSlot, 16, 16, kSlotColour, kSlotColour},
            {kFolder, kPanel, uint32_t(kPetInfoW), uint32_t(kPetInfoH), kPetPanelColour, kPetPanelColour},
            {kFolder, kBar, uint32_t(kPetBarW), uint32_t(kPetBarH), kPetBarColour, kPetBarColour},
            {kFolder, kBarBack, uint32_t(kPetBarW), uint32_t(kPetBarH), 0xFF101820u, 0xFF101820u},
            {kFolder, kEdit, 200, 20, 0xFF0A1020u, 0xFF162036u},
            {kFolder, kStage, 80, 60, kStageColour, kStageColour},
            {kFolder, kExpired, uint32_t(kPetExpiredSide), uint32_t(kPetExpiredSide), kPetExpiredColour, kPetExpiredColour},
            {kFolder, kEquipped, uint32_t(kPetCellW), uint32_t(kPetEquippedH), kPetEquippedColour, kPetEquippedColour},
            {kFolder, kEvolutionPanel, 240, 160, kPetPanelColour, kPetPanelColour},
            {kFolder, kRenamePanel, 280, 200, kPetPanelColour, kPetPanelColour},
            {kFolder, kRenewPanel, 280, 200, kPetPanelColour, kPetPanelColour},
            // The item page's cells show these at the cell's size.
            {"Item2D_Pack\\", PetItemPictureName(kPetDemoRenameCard), uint32_t(kPetCellW), 24,
             PetItemPictureColour(kPetDemoRenameCard), PetItemPictureColour(kPetDemoRenameCard)},
            {"Item2D_Pack\\", PetItemPictureName(kPetDemoCake), uint32_t(kPetCellW), 24, PetItemPictureColour(kPetDemoCake),
             PetItemPictureColour(kPetDemoCake)},
        };
        // The cells are clear (their pictures and marks show through), the equipment slots of
        // the slot colour under their views.
        for (int i = 0; i < 8; ++i)
            list.push_back({kFolder, slots[size_t(i)].c_str(), uint32_t(kPetCellW), 24, 0, 0});
        for (int j = 0; j <= 5; ++j)
            list.push_back({kFolder, slots[size_t(8 + j)].c_str(), uint32_t(kEquipSide), uint32_t(kEquipSide), kSlotColour, kSlotColour});
        return list;
    }();
    return pictures;
}

const char* PetItemPictureName(int32_t itemId) { return itemId == kPetDemoRenameCard ? "pet_rename_card" : "pet_cake"; }

uint32_t PetItemPictureColour(int32_t itemId) { return itemId == kPetDemoRenameCard ? 0xFF3070F0u : 0xFFF0B040u; }

std::vector<std::pair<std::string, std::vector<uint8_t>>> PetInfoPictureFiles()
{
    using namespace pet_layout;
    std::vector<std::pair<std::string, std::vector<uint8_t>>> out;
    auto add = [&](const std::string& member, uint32_t w, uint32_t h, uint32_t colour) {
        SFrontDoorPicture picture{kFolder, "", w, h, colour, colour};
        out.emplace_back(std::string(kFolder) + member, PngBytes(w, h, FrontDoorPixels(picture)));
    };
    for (int digit = 0; digit <= 9; ++digit)
        add(Numbered("num\\%d.png", digit), kPetDigitW, kPetDigitH, PetDigitColour(digit));
    add("empty.png", kPetDigitW, kPetDigitH, 0);
    for (int stage = 1; stage <= 5; ++stage)
        add(Numbered("%02d.png", stage), 80, 60, kStageColour);
    return out;
}

std::vector<std::pair<std::string, std::vector<uint8_t>>> PetInfoPictures()
{
    using namespace pet_layout;
    std::vector<std::pair<std::string, std::vector<uint8_t>>> out;
    std::vector<std::string> textures;
    std::vector<UIPicEntry> entries;
    for (const SFrontDoorPicture& picture : PetInfoPictureList()) {
        if (std::string(picture.folder) != kFolder)
            continue; // the item pictures belong to another folder's tables
        const std::string texture = std::string(kFolder) + picture.name + ".png";
        // Controls look pictures up under the folder of their layout, in lower case.
        entries.push_back({std::string("petinfodlg\\") + picture.name,
                           {{uint32_t(textures.size()), 0, 0, int32_t(picture.width), int32_t(picture.height), 1}}});
        textures.push_back(texture);
        out.emplace_back(texture, PngBytes(picture.width, picture.height, FrontDoorPixels(picture)));
    }
    out.emplace_back(std::string(kFolder) + "pid.dat", UIPidBytes(textures));
    out.emplace_back(std::string(kFolder) + "ani.dat", UIAniBytes(entries));
    out.emplace_back(std::string(kFolder) + "ann.dat", UIAnnBytes(entries));
    return out;
}

void AddPetInfoData(ArchiveWriter& archive)
{
    // The folder's pictures join the common folder's tables (PetInfoPictureList).
    archive.Add(std::string("UI\\") + kPetInfoLayoutMember, PetInfoLayout());
    for (const auto& [member, bytes] : PetInfoPictureFiles())
        archive.Add("UI\\" + member, bytes);
}

void WritePetInfoFiles(const std::string& folder)
{
    const std::string layout = PetInfoLayout();
    WriteLooseUIMember(folder, kPetInfoLayoutMember, layout.data(), layout.size());
    for (const auto& [member, bytes] : PetInfoPictures())
        WriteLooseUIMember(folder, member, bytes.data(), bytes.size());
    for (const auto& [member, bytes] : PetInfoPictureFiles())
        WriteLooseUIMember(folder, member, bytes.data(), bytes.size());
}

} // namespace testsupport
