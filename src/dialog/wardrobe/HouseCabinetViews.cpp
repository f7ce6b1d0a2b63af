// The nine item views of a wardrobe page: the cabinet's clothes on a shop skeleton or as a
// picture, gift-box items on the prop model, with their tips, counts and marks.
#include <string>

#include "2DControl/CtlBase.h"
#include "2DControl/avtshow/CtlAvtShow.h"
#include "avatar/AvatarModel.h"
#include "avatar/DressTable.h"
#include "data/player/PlayerInfo.h"
#include "dialog/DlgControls.h"
#include "dialog/baby/CoupleDlgUi.h"
#include "dialog/itembag/ItemDlgUi.h"
#include "dialog/wardrobe/HouseCabinetDlg.h"
#include "system/files/Package.h"
#include "ui/PicFolder.h"

using namespace wardrobe;

namespace housecabinetviews {
constexpr const char* kAvatarPackage = "Datas\\avatar.bin";
constexpr const char* kPropPackage = "Datas\\daoju.bin";
constexpr const char* kPictureFolder = "Item2D_Pack\\";
constexpr const char* kPropModel = "daoju.hrc";
constexpr int kGiftPropSlot = 1;

// The picture folder is shared by all controls, so it is switched only for this one call. The old
// name is held in a string of its own and put back afterwards.
void ShowPicture(Ctl2D::CCtlAvtShow* show, const std::string& name)
{
    const std::string previous = Ctl2D::GetCurPicFolder();
    Ctl2D::SetCurPicFolder(kPictureFolder);
    show->SetPicture(name.c_str());
    Ctl2D::SetCurPicFolder(previous);
}

// Carries out a plan made by PlanWearView. The skeleton is loaded first, then either the picture
// alone or the parts in their planned order, and the texture last, once the part it covers has
// been set.
void Apply(Ctl2D::CCtlAvtShow* show, const SWearView& view)
{
    show->SetAvatarFromFile(view.skeleton, view.zoom);
    if (!view.picture.empty()) {
        ShowPicture(show, view.picture);
        return;
    }
    for (const SViewPart& part : view.parts)
        show->SetAvatarPart(part.slot, part.mesh.c_str(), part.flag, part.itemId);
    // A negative slot means the plan has no texture, and without a main model there is nothing to
    // put one on.
    if (view.textureSlot >= 0 && show->m_pMain)
        show->m_pMain->SetPartTexture(view.textureSlot, view.texture);
}
} // namespace housecabinetviews

namespace hcv = housecabinetviews;

// Brings every slot back to empty. The page methods only switch marks on and fill the slots that
// have items, so what an earlier page left behind disappears only through this.
void CHouseCabinetDlg::ClearItemViews()
{
    for (int i = 0; i < kPageSlots; ++i) {
        EnableCtl(m_pSlots[i], false);
        coupledlg::SetTip(m_pSlots[i], "");
        itembag::EmptyPreview(m_pWear[i], true);
        for (Ctl2D::CCtlBase* mark : {m_pEquipFlagBack[i], m_pEquipFlag[i], m_pExpireFlag[i], m_pExpireText[i]})
            ShowCtl(mark, false);
        coupledlg::SetText(m_pTime[i], "");
    }
}

// The avatar package must stay current while the views load their files. The loop is left by
// break, not by return, so that the reset at the end is reached.
void CHouseCabinetDlg::ShowWearPage()
{
    SetCurrentPackage(hcv::kAvatarPackage);
    const CPlayerInfo* own = itembag::OwnRecord();
    const int drawn = m_wearFirst < 0 ? 0 : SlotsDrawn(m_categoryItems.size(), static_cast<size_t>(m_wearFirst));
    for (int i = 0; i < drawn; ++i) {
        const size_t index = static_cast<size_t>(m_wearFirst) + i;
        // SlotsDrawn takes a remainder and can promise slots past the end: 14 items with a first
        // index of 18 give 5, and this test stops at the first of them.
        if (index >= m_categoryItems.size())
            break;
        const CBagItem& item = m_categoryItems[index];
        const int32_t id = static_cast<int32_t>(item.itemId);
        EnableCtl(m_pSlots[i], true);
        if (Ctl2D::CCtlAvtShow* show = itembag::AvtShow(m_pWear[i]))
            hcv::Apply(show, PlanWearView(id));
        coupledlg::SetTip(m_pSlots[i], WearTip(item));
        if (item.expired == 1) {
            ShowCtl(m_pExpireFlag[i], true);
            ShowCtl(m_pExpireText[i], true);
        }
        if (!own)
            break;
        if (item.inUse == 1) {
            ShowCtl(m_pEquipFlagBack[i], true);
            ShowCtl(m_pEquipFlag[i], true);
        }
    }
    ResetCurrentPackage();
}

// Works like ShowWearPage, but with the prop package, one fixed model for each item and a count
// under the slot.
void CHouseCabinetDlg::ShowGiftPage()
{
    SetCurrentPackage(hcv::kPropPackage);
    const int drawn = m_giftFirst < 0 ? 0 : SlotsDrawn(m_giftItems.size(), static_cast<size_t>(m_giftFirst));
    for (int i = 0; i < drawn; ++i) {
        const size_t index = static_cast<size_t>(m_giftFirst) + i;
        if (index >= m_giftItems.size())
            break;
        const CBagItem& item = m_giftItems[index];
        EnableCtl(m_pSlots[i], true);
        if (Ctl2D::CCtlAvtShow* show = itembag::AvtShow(m_pWear[i])) {
            show->SetAvatarFromFile(hcv::kPropModel, 1);
            show->SetFlatFraming(1);
            // Only the mesh comes from the display id; the tip and the count still belong to the
            // item itself. Item 620500 is drawn with the mesh of 100796.
            const int32_t display = GiftDisplayIdOf(static_cast<int32_t>(item.itemId));
            show->SetAvatarPart(hcv::kGiftPropSlot, GetDressTable().FindOrEmpty(display).m_strMeshFile.c_str(), 0, 0);
        }
        coupledlg::SetTip(m_pSlots[i], GiftTip(item));
        // An uncounted item keeps the empty text set by ClearItemViews.
        if (item.count != kUncounted)
            coupledlg::SetText(m_pTime[i], GiftCountText(item.count));
        if (item.expired == 1) {
            ShowCtl(m_pExpireFlag[i], true);
            ShowCtl(m_pExpireText[i], true);
        }
    }
    ResetCurrentPackage();
}
