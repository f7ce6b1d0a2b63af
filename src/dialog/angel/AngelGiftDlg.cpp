/*
 * Shows the pool's gifts as previews with tips and reacts to the mouse over them. Creating the
 * dialog collects the preview controls by number and requests the gifts; the reply stores one item
 * list per sex, from which the tips and previews are filled. Slot numbers tie it together: the
 * same index names the button, the preview and the item.
 */
#include "dialog/angel/AngelGiftDlg.h"

#include <string>

#include "2DControl/Delegate.h"
#include "2DControl/avtshow/CtlAvtShow.h"
#include "data/catalog/ItemCatalog.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "dialog/DlgControls.h"
#include "dialog/angel/WishPoolMsgs.h"
#include "net/Msg.h"
#include "state/StateNet.h"

namespace angelgiftdlg {

// Without player data this is false, so the female items are shown.
bool OwnIsMale()
{
    CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    const CPlayerInfo* own = players ? players->GetOwnInfo() : nullptr;
    return own && own->m_gender == 1;
}

} // namespace angelgiftdlg

CAngelGiftDlg::~CAngelGiftDlg()
{
    ReleaseDialogLayer();
}

void CAngelGiftDlg::Create()
{
    LoadDialogLayout(kLayout);
    // Its close button (and Escape) leave it; the owner opens the wish dialog then.
    m_pDefaultCtl = BindClick("GiftOK", Ctl2D::MakeDelegate(this, &CAngelGiftDlg::OnGiftOk));
    // A layout may carry either button or both. "GiftOK" keeps the Escape role when it exists, and
    // this one takes it only in its absence.
    if (Ctl2D::CCtlBase* old = BindClick("angelgiftClose", Ctl2D::MakeDelegate(this, &CAngelGiftDlg::OnGiftOk)))
        if (!m_pDefaultCtl)
            m_pDefaultCtl = old;
    for (int i = 0; i < kAvatarCount; ++i) {
        // A missing preview, or a control of another type, leaves null in its slot, which the
        // later loops skip.
        m_shows[size_t(i)] = dynamic_cast<Ctl2D::CCtlAvtShow*>(FindDlgCtl(("Avatar" + std::to_string(i)).c_str()));
        if (Ctl2D::CCtlBase* button = FindDlgCtl(("AvatarButton" + std::to_string(i)).c_str()))
            button->AddHandler(Ctl2D::kOnHover, Ctl2D::MakeDelegate(this, &CAngelGiftDlg::OnGiftHover));
    }
    // Until the reply arrives each slot reads as item 0.
    m_male.fill(0);
    m_female.fill(0);
    StateNetSend(CMsg(wishpool::kMsgGiftsRequest), 0);
}

void CAngelGiftDlg::OnGiftOk(int, Ctl2D::ICtlInput* sender, int value)
{
    OnBtnClose(0, sender, value);
}

int32_t CAngelGiftDlg::GetShownItem(int slot) const
{
    if (slot < 0 || slot >= kAvatarCount)
        return 0;
    return angelgiftdlg::OwnIsMale() ? m_male[size_t(slot)] : m_female[size_t(slot)];
}

void CAngelGiftDlg::OnNetMsg(CMsg* msg)
{
    if (!msg || msg->GetID() != wishpool::kMsgGifts)
        return;
    wishpool::SAngelGifts gifts;
    wishpool::ReadAngelGifts(*msg, gifts);
    m_male = gifts.male;
    m_female = gifts.female;
    CItemCatalog* catalog = CItemCatalog::Get();
    for (int i = 0; i < kAvatarCount; ++i) {
        Ctl2D::CCtlBase* button = FindDlgCtl(("AvatarButton" + std::to_string(i)).c_str());
        if (!button)
            continue;
        const int32_t item = GetShownItem(i);
        const std::string text = catalog ? catalog->GetDescription(uint32_t(item)) : std::string();
        button->SetTipText(text.c_str());
        // An empty description would leave an empty tip box, so its window is hidden, and shown
        // again once there is text.
        if (button->m_tipWnd)
            button->m_tipWnd->SetVisible(!text.empty());
    }
    ShowGifts();
}

void CAngelGiftDlg::ShowGifts()
{
    const uint8_t male = angelgiftdlg::OwnIsMale() ? 1 : 0;
    for (int i = 0; i < kAvatarCount; ++i)
        if (Ctl2D::CCtlAvtShow* show = m_shows[size_t(i)])
            show->ShowItem(GetShownItem(i), male);
}

void CAngelGiftDlg::OnGiftHover(Ctl2D::ICtlInput* sender, int value)
{
    // "AvatarButton10" gives slot 10. The range check guards the array against a number beyond the
    // last slot.
    const int slot = TrailingNumber(sender);
    Ctl2D::CCtlAvtShow* show = slot >= 0 && slot < kAvatarCount ? m_shows[size_t(slot)] : nullptr;
    if (!show)
        return;
    // Entering and leaving must come in pairs, as the growth is added and subtracted, not set: 1.0
    // becomes 1.07 and then 1.0 again. Item 99999 would start turning, item 100000 would not.
    if (value == 0) {
        show->m_scaleX += kHoverGrowth;
        show->m_scaleY += kHoverGrowth;
        if (GetShownItem(slot) < kTurningBelow)
            show->StartTurnTimer(10);
    } else {
        show->m_scaleX -= kHoverGrowth;
        show->m_scaleY -= kHoverGrowth;
        // Puts the preview back to its unturned pose, so the next hover starts from the same
        // position.
        show->m_fTurn = 0.0f;
        show->ResetMotion();
    }
}

void CAngelGiftDlg::ShowAvatars(bool visible)
{
    for (int i = 0; i < kAvatarCount; ++i)
        ShowCtl(FindDlgCtl(("Avatar" + std::to_string(i)).c_str()), visible);
}

void CAngelGiftDlg::ShowContents()
{
    ShowAvatars(true);
}

void CAngelGiftDlg::HideContents()
{
    ShowAvatars(false);
}
