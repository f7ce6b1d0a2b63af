/*
 * Runs the controls that the wedding dialogs have in common and turns a click on the hall bar or
 * its menus into an arrival code. Create binds the bar, the friend chooser and the banner once the
 * owning dialog's layout is loaded, since controls are found by name. Direct buttons and menu
 * items end in Leave, which closes the dialog, starts the leave effect and hands the code to the
 * state manager. The owner calls UpdateBanner and FillNameList as frames pass and names arrive.
 */
#include "dialog/lovers/WeddingHallParts.h"

#include <cstdio>
#include <string>

#include "2DControl/CtlLabel.h"
#include "2DControl/Delegate.h"
#include "2DControl/buttons/CtlButton.h"
#include "2DControl/effects/EftBase.h"
#include "2DControl/lists/CtlReportList.h"
#include "dialog/DlgBase.h"
#include "dialog/DlgControls.h"
#include "dialog/FriendNamePicker.h"
#include "dialog/family/FamilyDlgSupport.h"
#include "sound/MusicPlayer.h"
#include "state/MusicTitle.h"
#include "state/StateMgr.h"
#include "state/family/FamilyCenterPages.h"
#include "system/files/Package.h"
#include "ui/QelUIMgr.h"

using Ctl2D::MakeDelegate;

namespace {
constexpr uint8_t kScrollingText = 5;

// Apply_Pop_Menu's items 0 to 3 and Formal_Pop_Menu's 0 to 4 by code; 0: disabled, nothing.
constexpr int kApplyCodes[4] = {CWeddingHallParts::kCodeLeisure, CWeddingHallParts::kCodeShop, CWeddingHallParts::kCodeHouse, 0};
// The position in each table is the number in the item's control name, so the order must match the
// layout: Formal_Pop3 takes entry 3 and leaves with code 40.
constexpr int kFormalCodes[5] = {CWeddingHallParts::kCodeMessages, 0, 0, CWeddingHallParts::kCodeMatches, 0};

Ctl2D::CEftBase* Effect(const char* name)
{
    CQelUIMgr* ui = CQelUIMgr::Get();
    return ui ? ui->FindEffect(name) : nullptr;
}

// The hall button's sounds: a click, no hover.
void ClickSoundOnly(Ctl2D::CCtlBase* control)
{
    if (auto* button = dynamic_cast<Ctl2D::CCtlButton*>(control)) {
        button->m_clickSoundOn = 1;
        button->m_hoverSoundOn = 0;
    }
}
} // namespace

// Sets the start state of the shared controls. It looks everything up by name, so the dialog must
// have loaded its layout first.
void CWeddingHallParts::Create()
{
    struct SBarButton {
        const char* name;
        const char* tip;
        bool enabled, visible, sounds;
        void (CWeddingHallParts::*handler)(int, Ctl2D::ICtlInput*, int);
    };
    // The message and match buttons start disabled and the match button is hidden as well, though
    // both have handlers bound. The services button is the one that keeps its default sounds.
    const SBarButton bar[] = {
        {"weddingfamily", "消息盒子", false, true, true, &CWeddingHallParts::OnMessages},
        {"weddinghouse", "娱乐场所", true, true, true, &CWeddingHallParts::OnLeisureMenu},
        {"weddingrank", "赛事查询", false, false, true, &CWeddingHallParts::OnMatches},
        {"weddingwedding", "信息咨询", true, true, false, &CWeddingHallParts::OnServicesMenu},
        {"weddingexit", "返回", true, true, true, &CWeddingHallParts::OnExit},
    };
    for (const SBarButton& b : bar) {
        Ctl2D::CCtlBase* button = BindClick(b.name, MakeDelegate(this, b.handler));
        // A layout may lack one of the buttons; the rest are still set up.
        if (!button)
            continue;
        button->SetTipText(b.tip);
        button->SetEnable(b.enabled);
        button->SetVisible(b.visible);
        if (b.sounds)
            ClickSoundOnly(button);
    }
    familydlg::StartEffect("tranweddingwin0");
    BindClick("friend", MakeDelegate(this, &CWeddingHallParts::OnFriendButton));
    ShowCtl(FindDlgCtl("WinFriend"), false);
    if (auto* list = dynamic_cast<Ctl2D::CCtlReportList*>(FindDlgCtl("Friend_List")))
        list->m_clickHandlers.Add(MakeDelegate(this, &CWeddingHallParts::OnFriendPicked));
    // Shows the names already known at this point; the dialog calls this again when newer ones
    // arrive.
    FillNameList();
    if (auto* title = dynamic_cast<Ctl2D::CCtlLabel*>(FindDlgCtl("MusicName"))) {
        title->SetTextMode(kScrollingText);
        // The banner's text style: shadow mode 1.
        title->SetShadowMode(kBannerShadowMode);
        title->SetTextColor(kBannerColour);
    }
    // The title of the track playing now shows as the dialog opens.
    if (CSysMusic* music = CSysMusic::Get()) {
        // The track is taken by reference, so these writes change the music player's own record:
        // the running track is marked as started just now and to be announced.
        CSysMusic::SBackgroundTrack& track = music->GetBackgroundTrack();
        track.nStartTime = familycenter::LocalNow();
        track.bAnnounce = 1;
        track.bStarted = 1;
    }
}

// Close is called with its class named to bypass the virtual call. CMerryDlg::Close itself calls
// Leave, so a virtual call would recurse without end. Without a dialog or a state manager the
// remaining steps still run.
void CWeddingHallParts::Leave(int code, bool effect)
{
    // The dialog base's close: a dialog's own Close leaves through here.
    if (m_dialog)
        m_dialog->CDlgBase::Close();
    if (effect)
        familydlg::StartEffect("tranweddingwin1");
    if (CStateMgr* mgr = CStateMgr::Get())
        mgr->SetHallPage(code);
}

void CWeddingHallParts::UpdateBanner()
{
    UpdateMusicTitle(m_shownTrack, familycenter::LocalNow());
}

void CWeddingHallParts::FillNameList()
{
    FillFriendNames("Friend_List", kNameColour);
}

void CWeddingHallParts::OnMessages(int, Ctl2D::ICtlInput*, int)
{
    Leave(kCodeMessages);
}

void CWeddingHallParts::OnMatches(int, Ctl2D::ICtlInput*, int)
{
    Leave(kCodeMatches);
}

void CWeddingHallParts::OnExit(int, Ctl2D::ICtlInput*, int)
{
    Leave(kCodeExit);
}

void CWeddingHallParts::OnLeisureMenu(int, Ctl2D::ICtlInput*, int)
{
    OpenMenu(true);
}

void CWeddingHallParts::OnServicesMenu(int, Ctl2D::ICtlInput*, int)
{
    OpenMenu(false);
}

// The pop menu layout holds both menus, so it is created whole, the wanted menu is moved to its
// place and the other is hidden. The item pointers are stored anew on each opening, since
// OnMenuItem recognises a click by them.
void CWeddingHallParts::OpenMenu(bool leisure)
{
    CQelUIMgr* ui = CQelUIMgr::Get();
    if (!ui)
        return;
    SetCurrentPackage("Datas\\UI.bin");
    ui->CreatePopMenu(kPopMenu);
    const char* format = leisure ? "Apply_Pop%d" : "Formal_Pop%d";
    Ctl2D::CCtlBase** items = leisure ? m_applyItems : m_formalItems;
    const int count = leisure ? 4 : 5;
    for (int i = 0; i < count; ++i) {
        char name[24];
        std::snprintf(name, sizeof name, format, i);
        items[i] = BindClick(name, MakeDelegate(this, &CWeddingHallParts::OnMenuItem));
        const int code = leisure ? kApplyCodes[i] : kFormalCodes[i];
        // Code 0 marks an item without a destination. Of the services menu only items 0 and 3 stay
        // enabled, and of the leisure menu items 0 to 2.
        EnableCtl(items[i], code != 0);
    }
    if (Ctl2D::CCtlBase* menu = FindDlgCtl(leisure ? "Apply_Pop_Menu" : "Formal_Pop_Menu"))
        menu->MoveToDefaultPos();
    ShowCtl(FindDlgCtl(leisure ? "Formal_Pop_Menu" : "Apply_Pop_Menu"), false);
}

void CWeddingHallParts::OnMenuItem(int, Ctl2D::ICtlInput* sender, int)
{
    Ctl2D::CCtlBase* item = Ctl2D::CtlFromInput(sender);
    // The null test matters for the search below: entries of a menu not opened yet are null and
    // would match a null item.
    if (!item || item->IsDisabled())
        return;
    // Position gives the code, so a click on Apply_Pop1 leaves with kCodeShop, 36. Leave ends the
    // search at the first match.
    for (int i = 0; i < 4; ++i)
        if (item == m_applyItems[i] && kApplyCodes[i])
            return Leave(kApplyCodes[i]);
    for (int i = 0; i < 5; ++i)
        if (item == m_formalItems[i] && kFormalCodes[i])
            return Leave(kFormalCodes[i]);
}

void CWeddingHallParts::OnFriendButton(int, Ctl2D::ICtlInput*, int)
{
    ToggleCtl(FindDlgCtl("WinFriend"));
}

// The row argument is not used; the pick is made from the list control, by name.
void CWeddingHallParts::OnFriendPicked(Ctl2D::ICtlInput*, int)
{
    PickFriendName("Friend_List", "EditMailAddress", "WinFriend");
}
