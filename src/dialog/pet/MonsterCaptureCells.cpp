// The capture panel's four cells: a page of the catalogue's monsters, each cell's state frame,
// number, lights, count tip, model and tame button.
#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "2DControl/CtlBase.h"
#include "2DControl/avtshow/CtlAvtShow.h"
#include "2DControl/labels/CtlNumLabel.h"
#include "avatar/AvatarBuilders.h"
#include "avatar/AvatarModel.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "dialog/DlgControls.h"
#include "dialog/pet/MonsterCapturePanel.h"
#include "dialog/pet/MonsterCatalogueLinks.h"
#include "dialog/pet/PetTables.h"
#include "dialog/popups/PopupSupport.h"
#include "system/base/LogMgr.h"
#include "system/files/Package.h"
#include "ui/PicFolder.h"

namespace monster_cells {

constexpr const char* kAdvancedTip = "高级怪兽需6名玩家共同游戏,才可开局游戏";
constexpr const char* kPetPackage = "Datas\\PetAvatar.bin";
constexpr const char* kMotionPackage = "Datas\\petmotion.bin";

Ctl2D::CCtlBase* Cell(const char* format, int row)
{
    char name[40];
    std::snprintf(name, sizeof name, format, row);
    return FindDlgCtl(name);
}

// Row first, then frame: "win_monster_info%d%d" with 2 and 1 finds win_monster_info21.
Ctl2D::CCtlBase* Cell(const char* format, int row, int frame)
{
    char name[40];
    std::snprintf(name, sizeof name, format, row, frame);
    return FindDlgCtl(name);
}

Ctl2D::CCtlAvtShow* Model(int row) { return dynamic_cast<Ctl2D::CCtlAvtShow*>(Cell("avt_monster%d", row)); }

void Log(const char* function, const std::string& text)
{
    if (CLogMgr* log = CLogMgr::Get())
        log->Write(LOG_WARNING, ".\\dialog\\pet\\MonsterCaptureCells", __LINE__, function, text.c_str());
}

bool OwnsPetOfKind(int32_t kind)
{
    CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    // Without a manager or an own record the answer is false, so the monster counts as not owned.
    const CPlayerInfo* own = players ? players->GetOwnInfo() : nullptr;
    if (!own)
        return false;
    for (const CPetInfo* pet : own->m_pets)
        if (pet && pet->m_kind == kind)
            return true;
    return false;
}

} // namespace monster_cells

void CMonsterCapturePanel::SetRowNumber(int row, int32_t number)
{
    // Each state frame has its own number label; all are set, so the number is right whichever
    // frame is shown.
    for (int frame = 0; frame < kFrames; ++frame)
        if (auto* label = dynamic_cast<Ctl2D::CCtlNumLabel*>(monster_cells::Cell("numlbl_num%d%d", row, frame)))
            label->SetSignedNumber(number);
}

void CMonsterCapturePanel::ShowFrame(int row, int frame)
{
    // Exactly the frame equal to the state is visible. Frame 0, not met, also turns the taming tip
    // off.
    for (int f = 0; f < kFrames; ++f)
        ShowCtl(monster_cells::Cell("win_monster_info%d%d", row, f), f == frame);
    if (Ctl2D::CCtlBase* tips = monster_cells::Cell("lbl_tamept_tips%d", row))
        tips->ShowTip(frame != 0);
}

void CMonsterCapturePanel::ShowTameLights(int row, uint16_t points, uint16_t needed)
{
    // The points are passed on as a signed 16-bit value, so 65535 arrives as -1.
    const int lit = TameLightCount(int16_t(points), needed);
    // Starts at 1 because the lights are set only for the frames of monsters already met.
    for (int frame = 1; frame < kFrames; ++frame)
        for (int light = 0; light < kLights; ++light) {
            char name[40];
            std::snprintf(name, sizeof name, "lbl_tamept_seq%d%d%d", row, frame, light);
            ShowCtl(FindDlgCtl(name), light < lit);
        }
}

void CMonsterCapturePanel::ShowMonsterModel(int row, const SMonsterEntry* entry)
{
    Ctl2D::CCtlAvtShow* show = monster_cells::Model(row);
    // Returns before anything is touched, so the cell keeps what the caller left in it.
    if (!show || !entry || entry->lookSpecies == 0)
        return;
    show->ClearModels();
    auto look = std::make_unique<CPetInfo>();
    look->m_kind = entry->lookSpecies;
    look->m_stage = entry->lookStage;
    // The current package is global and changes midway: the avatar is built from the pet package,
    // its motion set from the motion package. The reset at the end also runs when no model was
    // made.
    SetCurrentPackage(monster_cells::kPetPackage);
    CAvatarModel* model = CreatePetAvatar(*look, true, 0);
    if (model) {
        float scale = 1, height = 0;
        pet::MonsterFraming(entry->lookSpecies, scale, height);
        show->SetViewMode(5);
        show->m_fFrameScale = scale;
        show->SetCamera(0, height, 0);
        ShowCtl(show, true);
        SetCurrentPackage(monster_cells::kMotionPackage);
        show->SetAvatarWithWings(model);
        // A look with a stage passes it on to the motion as well; stage 0 uses the plain call.
        if (entry->lookStage != 0)
            show->SetItemMotionEx(0, entry->lookSpecies, 1, 1, entry->lookStage);
        else
            show->SetItemMotion(0, entry->lookSpecies, 1, 1);
        // The model refers to its record while shown: the cell keeps it.
        m_looks[row] = std::move(look);
    }
    ResetCurrentPackage();
}

void CMonsterCapturePanel::ClearCell(int row)
{
    SetRowNumber(row, 0);
    if (Ctl2D::CCtlAvtShow* show = monster_cells::Model(row)) {
        // The models go before m_looks is reset further down, because they refer to that record
        // while shown.
        show->ClearModels();
        // The picture folder is shared by the whole UI, so the previous one is put back after the
        // unknown picture is set.
        const std::string previous = Ctl2D::GetCurPicFolder();
        Ctl2D::SetCurPicFolder(kPictureFolder);
        show->SetPicture(kUnknownPicture);
        Ctl2D::SetCurPicFolder(previous);
    }
    m_looks[row].reset();
    EnableCtl(m_buttons[row], false);
    if (Ctl2D::CCtlBase* tip = monster_cells::Cell("lbl_avt_tips%d", row))
        tip->ShowTip(false);
    ShowFrame(row, 0);
}

void CMonsterCapturePanel::FillPage(const int& start)
{
    const SMonsterCatalogueLinks& catalogue = MonsterCatalogueLinks();
    std::vector<SMonsterEntry> entries;
    // A negative start or a missing catalogue leaves the list empty, and then every cell is
    // cleared.
    if (catalogue.entries && start >= 0)
        entries = catalogue.entries(start, kCells);
    if (entries.size() > size_t(kCells)) {
        monster_cells::Log("CMonsterCapturePanel::FillPage", std::to_string(entries.size()) + " monsters for four cells: the rest wait");
        entries.resize(kCells);
    }
    for (int row = 0; row < kCells; ++row) {
        // A last page with two monsters fills cells 0 and 1 and clears 2 and 3.
        if (size_t(row) >= entries.size()) {
            ClearCell(row);
            continue;
        }
        const SMonsterEntry& entry = entries[size_t(row)];
        int state = entry.state;
        // States double as frame numbers below, so one above 2 falls back to 0.
        if (state > 2) {
            monster_cells::Log("CMonsterCapturePanel::FillPage", "monster state " + std::to_string(state) + " is shown as not met");
            state = 0;
        }
        const int32_t progress = entry.progress, needed = entry.needed;
        Ctl2D::CCtlAvtShow* show = monster_cells::Model(row);
        if (show) {
            // Removes the unknown picture that ClearCell may have left, then the models, before
            // their record is released below.
            show->SetPicture(nullptr);
            show->ClearModels();
        }
        m_looks[row].reset();
        if (state == 0) {
            ClearCell(row);
        } else {
            // The name label belongs to the state's frame, so only the one about to be shown is
            // written.
            popups::SetText(monster_cells::Cell("lbl_name%d%d", row, state), entry.name);
            ShowTameLights(row, uint16_t(entry.progress), entry.needed);
            ShowMonsterModel(row, &entry);
            SetRowNumber(row, entry.number);
            if (Ctl2D::CCtlBase* tip = monster_cells::Cell("lbl_avt_tips%d", row)) {
                tip->SetTipText(monster_cells::kAdvancedTip);
                tip->ShowTip(entry.monsterClass == 2);
            }
        }
        const bool owned = monster_cells::OwnsPetOfKind(entry.petKind);
        // Set to 1 when the player has no pet of this kind yet.
        m_newFlags[row] = owned ? 0 : 1;
        // Taming needs state 2 and enough points: 5 if such a pet is already owned, otherwise the
        // full requirement. With 8 of 20 points the button is on for an owner and off for anyone
        // else.
        const bool ready = state == 2 && (owned ? progress >= 5 : progress >= needed);
        EnableCtl(m_buttons[row], ready);
        char count[32];
        // The count is capped at the requirement, so 25 points of 20 read 20/20, while the test
        // above uses the uncapped value.
        std::snprintf(count, sizeof count, "%d/%d", int(std::min(progress, needed)), int(needed));
        for (int frame = 0; frame < kFrames; ++frame)
            popups::SetText(monster_cells::Cell("lbl_tamept%d%d", row, frame), count);
        // Comes after ClearCell and the fills, so the frame matching the state is the one left
        // visible.
        ShowFrame(row, state);
    }
    const int size = catalogue.size ? catalogue.size() : 0;
    EnableCtl(m_prevPage, start > 0);
    // On while monsters remain beyond these four cells: with ten, start 4 allows another page and
    // start 8 does not. Without a size function the total is 0 and the button is off.
    EnableCtl(m_nextPage, start < size - kCells);
    EnableCtl(m_window, true);
}
