// The cabinet's motion page: the twelve motions of the evolving species, their level notes and
// learned marks.
#include <algorithm>
#include <cstdio>
#include <string>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlLabel.h"
#include "data/player/PlayerInfo.h"
#include "dialog/DlgControls.h"
#include "dialog/itembag/ItemDlgUi.h"
#include "dialog/pet/PetCabinetTables.h"
#include "dialog/pet/PetDlgUi.h"
#include "dialog/pet/PetInfoDlg.h"

using namespace petdlg;

namespace pet_cabinet_motions {

// One row of the motion table. The names and colour classes come in pairs, the first for species
// 1000120 and the second for the other evolving species.
struct SMotion {
    const char* nameFirst;  // species 1000120
    const char* nameOthers; // species 1000121..1000123
    // The lowest pet level at which the motion counts as reached.
    int level;
    // The value PetMotionPlayed returns. It does not follow the row order: row 0 has 19.
    int played;
    // Fees for species 1000122 and 1000123; PetMotionFee gives 0 for the rest.
    int fee122, fee123;
    char classFirst, classOthers;
};

constexpr int kMotions = kPetMotions;
// The row position has a meaning beyond this table: bit n of a pet's m_value3 marks row n as
// learned. Moving a row would attach the learned marks to other motions.
constexpr SMotion kMotionTable[kMotions] = {
    {"高兴", "高兴", 1, 19, 0, 0, 'A', 'A'},      {"悲伤", "悲伤", 1, 6, 0, 0, 'A', 'A'},
    {"再见", "再见", 5, 3, 20, 20, 'A', 'A'},     {"加油", "加油", 5, 7, 20, 20, 'A', 'A'},
    {"示好", "求爱", 21, 2, 50, 50, 'A', 'A'},    {"抱", "抱", 25, 8, 100, 100, 'B', 'B'},
    {"不屑", "胜利", 30, 13, 120, 150, 'A', 'B'}, {"胜利", "怒", 30, 20, 80, 80, 'B', 'A'},
    {"倒", "失败", 35, 14, 150, 180, 'A', 'B'},   {"失败", "倒", 35, 15, 120, 120, 'B', 'A'},
    {"OTL", "OTL", 41, 9, 250, 250, 'A', 'A'},    {"欢庆", "欢庆", 45, 10, 500, 500, 'B', 'B'},
};

constexpr const char* kDefaultTip = "在等待房间中输入“动作名”触发动作，或右键伙伴在动作菜单中选择播放";

bool Evolving(int32_t species) { return species >= 1000120 && species <= 1000123; }
// Both of these species also pass Evolving, so FillMotionPage reaches its learning branches for
// them.
bool Learning(int32_t species) { return species == 1000122 || species == 1000123; }

void StyleNote(Ctl2D::CCtlBase* control, const std::string& text, uint32_t colour, uint32_t shadow)
{
    if (auto* label = dynamic_cast<Ctl2D::CCtlLabel*>(control)) {
        label->SetText(text);
        label->SetTextColor(colour);
        label->SetShadowMode(2);
        label->SetShadowColor(shadow);
    }
    // The control is shown even if it is not a label and took no text. StyleName, by contrast,
    // leaves visibility alone.
    ShowCtl(control, true);
}

void StyleName(Ctl2D::CCtlBase* control, const char* name, char colourClass)
{
    if (auto* label = dynamic_cast<Ctl2D::CCtlLabel*>(control)) {
        label->SetText(name);
        label->SetBold();
        // Any class other than 'A' gets the second pair of colours.
        label->SetTextColor(colourClass == 'A' ? 0xFFACEBFF : 0xFFFFF2AD);
        label->SetShadowMode(2);
        label->SetShadowColor(colourClass == 'A' ? 0xFF006AAD : 0xFFA4420C);
    }
}

} // namespace pet_cabinet_motions
using namespace pet_cabinet_motions;

const char* PetMotionName(int32_t species, int index)
{
    if (index < 0 || index >= kMotions)
        return "";
    // Row 4 reads 示好 for 1000120 and 求爱 for any other species; the species itself is not checked
    // here.
    return species == 1000120 ? kMotionTable[index].nameFirst : kMotionTable[index].nameOthers;
}

int PetMotionLevel(int index) { return index >= 0 && index < kMotions ? kMotionTable[index].level : 0; }
int PetMotionPlayed(int index) { return index >= 0 && index < kMotions ? kMotionTable[index].played : 0; }
int PetMotionFee(int32_t species, int index)
{
    if (index < 0 || index >= kMotions)
        return 0;
    // Row 6 costs 120 for 1000122 and 150 for 1000123.
    return species == 1000122 ? kMotionTable[index].fee122 : species == 1000123 ? kMotionTable[index].fee123 : 0;
}

void CPetInfoDlg::FillMotionPage()
{
    // Cells are reset before the pet is checked, so without a selected evolving pet the names are
    // blank and the buttons disabled.
    for (int i = 1; i <= kCabinetCells; ++i) {
        itembag::LabelText(Ctl("motion%d", i), "");
        for (const char* mark : {"yuanquan%d", "zhuazi%d", "levelL%d"})
            ShowCtl(Ctl(mark, i), false);
        Ctl2D::CCtlBase* button = Ctl("CabinetButton%d", i);
        EnableCtl(button, false);
        if (button)
            button->SetTipText(kDefaultTip);
    }
    const CPetInfo* pet = SelectedPet();
    if (!pet || !Evolving(pet->m_kind))
        return;
    const int32_t offset = m_pageOffset[kPageMotion];
    // Of the twelve motions, an offset of 6 leaves 6 rows. An offset beyond the table gives a
    // negative count, and the loop does not run.
    const int32_t shown = std::min<int32_t>(kCabinetCells, kMotions - offset);
    const int32_t species = pet->m_kind;
    // The offset test keeps a negative offset from indexing before the table.
    for (int32_t i = 0; i < shown && offset >= 0; ++i) {
        const int n = offset + i;
        const SMotion& motion = kMotionTable[n];
        const int cell = i + 1;
        Ctl2D::CCtlBase* button = Ctl("CabinetButton%d", cell);
        StyleName(Ctl("motion%d", cell), PetMotionName(species, n), species == 1000120 ? motion.classFirst : motion.classOthers);
        ShowCtl(button, true);
        EnableCtl(button, true);
        // Only the learning species get a tip that names the motion; the others keep the default
        // tip set above.
        if (button && Learning(species)) {
            const char* format = species == 1000122 ? "在等待房间中输入“%s”触发动作，或右键伙伴在动作菜单中选择播放"
                                                    : "在等待房间中输入“%s”触发动作，或右键宠物在动作菜单中选择播放";
            char tip[160];
            std::snprintf(tip, sizeof tip, format, PetMotionName(species, n));
            button->SetTipText(tip);
        }
        // Reaching the level shows the zhuazi mark, which a set learned bit then replaces with
        // gou.
        if (pet->m_level >= motion.level) {
            ShowCtl(Ctl("yuanquan%d", cell), false);
            ShowCtl(Ctl("zhuazi%d", cell), true);
            EnableCtl(Ctl("zhuazi%d", cell), true);
            if (Learning(species)) {
                StyleNote(Ctl("levelL%d", cell), "双击可学习", 0xFFFF0000, 0xFFFFEDFB);
                EnableCtl(button, true);
            }
            // The cast to unsigned makes the shift independent of the sign. A value of 5 has bits
            // 0 and 2 set, so rows 0 and 2 are learned.
            if ((uint32_t(pet->m_value3) >> n) & 1u) {
                ShowCtl(Ctl("zhuazi%d", cell), false);
                ShowCtl(Ctl("gou%d", cell), true);
                if (Learning(species))
                    StyleNote(Ctl("levelL%d", cell), "已学习", 0xFFFFFFFF, 0xFF50A28E);
                else
                    EnableCtl(button, true);
            }
        } else {
            // A motion at level 21 gives 限制21LV, with a leading space for the learning species.
            // The button stays enabled below the level; only the note and marks differ.
            const std::string note = std::string(Learning(species) ? " 限制" : "限制") + std::to_string(motion.level) + "LV ";
            StyleNote(Ctl("levelL%d", cell), note, 0xFFFF0000, 0xFFFFEDFB);
            ShowCtl(Ctl("yuanquan%d", cell), true);
            ShowCtl(Ctl("zhuazi%d", cell), false);
        }
    }
}
