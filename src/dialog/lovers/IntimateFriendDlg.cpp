// The close-friend dialog's creation, its screens and its ring list.
#include "dialog/lovers/IntimateFriendDlg.h"

#include <cstdio>
#include <cstring>

#include "2DControl/CtlEdit.h"
#include "2DControl/CtlLabel.h"
#include "2DControl/Delegate.h"
#include "2DControl/avtshow/CtlAvtShow.h"
#include "2DControl/buttons/CtlButton.h"
#include "avatar/AvatarModel.h"
#include "data/items/BagItemList.h"
#include "data/player/PlayerInfo.h"
#include "dialog/DlgControls.h"
#include "dialog/family/FamilyDlgSupport.h"
#include "dialog/lovers/LoversMsgs.h"
#include "system/files/Package.h"
#include "system/files/Resource.h"
#include "system/files/ResourceMgr.h"
#include "system/scene/Mesh.h"
#include "ui/QelUIMgr.h"

using Ctl2D::MakeDelegate;

namespace intimatefriend {
// The format must hold exactly one %d: "merry%d" with 3 looks up "merry3". The name has to fit 31
// characters, or it is cut and no longer names the control.
Ctl2D::CCtlBase* Numbered(const char* format, int n)
{
    char name[32];
    std::snprintf(name, sizeof name, format, n);
    return FindDlgCtl(name);
}

// The page's controls, shown on screen 6 only.
constexpr const char* kPageControls[] = {"GGAvt0", "GGAvt1", "RingAvt", "GGName0", "GGName1", "GGPoint", "GGContent", "RingNameNow"};
} // namespace intimatefriend

namespace ifd = intimatefriend;

CIntimateFriendDlg::CIntimateFriendDlg()
{
    SetEffects(1, 1, 1);
}

// The flag behind m_alive is cleared before anything is released, so whoever still holds that
// pointer can tell that the dialog is gone.
CIntimateFriendDlg::~CIntimateFriendDlg()
{
    *m_alive = false;
    if (CQelUIMgr* ui = CQelUIMgr::Get())
        ui->CloseNotice();
    ReleaseDialogLayer();
}

void CIntimateFriendDlg::ShowContents()
{
    ShowCtl(FindDlgCtl("AvatarFox"), true);
}

void CIntimateFriendDlg::HideContents()
{
    ShowCtl(FindDlgCtl("AvatarFox"), false);
}

// 0 stands both for no ring and for no player record; ShowOwnRingName treats the two alike.
uint8_t CIntimateFriendDlg::OwnRing() const
{
    const CPlayerInfo* own = familydlg::Own();
    return own ? own->m_closeFriendRing : 0;
}

std::string CIntimateFriendDlg::OwnFriendName() const
{
    const CPlayerInfo* own = familydlg::Own();
    // The length is bounded by the field, so a name that fills it without a terminator is not read
    // past its end.
    return own ? std::string(own->m_closeFriendName, strnlen(own->m_closeFriendName, sizeof own->m_closeFriendName))
               : std::string();
}

// A ring outside 1 to kRings writes nothing, so the label keeps its earlier text.
void CIntimateFriendDlg::ShowOwnRingName(const char* label)
{
    const uint8_t ring = OwnRing();
    if (ring >= 1 && ring <= kRings)
        familydlg::SetLabel(FindDlgCtl(label), RingNameOf(ring));
}

// The layout has to be loaded first, because everything after it finds its controls by name. The
// ring entries are filled last, from the bag as it stands at that moment; this method does not
// refresh them later.
void CIntimateFriendDlg::Create()
{
    m_bClosed = 0;
    LoadDialogLayout(kLayout);
    for (int i = 0; i < kScreens; ++i)
        ShowCtl(ifd::Numbered("merry%d", i), false);
    ShowCtl(ifd::Numbered("merry%d", 0), true);
    for (int i = 0; i < kScreenButtons; ++i)
        if (Ctl2D::CCtlBase* button = ifd::Numbered("button%d", i))
            button->AddHandler(Ctl2D::kOnClick, MakeDelegate(this, &CIntimateFriendDlg::OnScreenButton));
    const CPlayerInfo* own = familydlg::Own();
    // Button n leads to screen n + 1. A player without a friend loses buttons 4 and 5, and one who
    // has a friend loses button 3.
    if (own && OwnFriendName().empty()) {
        ShowCtl(ifd::Numbered("button%d", 4), false);
        ShowCtl(ifd::Numbered("button%d", 5), false);
    } else {
        ShowCtl(ifd::Numbered("button%d", 3), false);
    }
    for (const char* back : {"back", "closeDlg"})
        BindClick(back, MakeDelegate(this, &CIntimateFriendDlg::OnBack));
    for (const char* quit : {"quit", "quit1", "close"})
        BindClick(quit, MakeDelegate(this, &CIntimateFriendDlg::OnQuit));
    BindClick("send", MakeDelegate(this, &CIntimateFriendDlg::OnSend));
    m_parts.Create();
    ShowCtl(FindDlgCtl("Ring_List1"), false);
    if (Ctl2D::CCtlBase* list = FindDlgCtl("Ring_List2"))
        list->AddHandler(Ctl2D::kOnChildClick, MakeDelegate(this, &CIntimateFriendDlg::OnRingListSelect));
    if (Ctl2D::CCtlBase* list = FindDlgCtl("Ring_List1"))
        list->AddHandler(Ctl2D::kOnChildClick, MakeDelegate(this, &CIntimateFriendDlg::OnBadgeListSelect));
    BindClick("Honour", MakeDelegate(this, &CIntimateFriendDlg::OnHonour));
    BindClick("Ring1", MakeDelegate(this, &CIntimateFriendDlg::OnBadgeListBtn));
    BindClick("Ring2", MakeDelegate(this, &CIntimateFriendDlg::OnRingListBtn));
    // The fox's skeleton, mesh and motion are loaded with this package current. The switch back to
    // UI.bin comes after them, so any new avatar file has to be loaded between the two calls.
    SetCurrentPackage("Datas\\petavatar.bin");
    for (const char* name : {"AvatarFox", "GGAvt0", "GGAvt1", "RingAvt"})
        if (auto* show = dynamic_cast<Ctl2D::CCtlAvtShow*>(FindDlgCtl(name))) {
            show->m_vFramePos[0] = 0.0f;
            show->m_vFramePos[1] = 100.0f;
            show->m_vFramePos[2] = 0.0f;
            show->m_fFrameScale = 5.0f;
        }
    // RingNameNow is passed over here; its text is written near the end of Create.
    for (const char* name : ifd::kPageControls)
        if (std::string(name) != "RingNameNow")
            ShowCtl(FindDlgCtl(name), false);
    if (auto* vow = dynamic_cast<Ctl2D::CCtlLabel*>(FindDlgCtl("GGContent")))
        vow->m_singleLine = 0;
    Ctl2D::CCtlBase* nick = FindDlgCtl("CoupleNick");
    familydlg::SetLabel(nick, OwnFriendName());
    EnableCtl(nick, false);
    if (auto* fox = dynamic_cast<Ctl2D::CCtlAvtShow*>(FindDlgCtl("AvatarFox"))) {
        fox->SetAvatarFromFile(kFoxSkeleton, 1);
        CResourceMgr* resources = CResourceMgr::Get();
        // The && binds before the ?:, so the mesh is loaded only when both the avatar model and
        // the resource manager exist.
        if (IResource* mesh = fox->m_pMain && resources ? resources->LoadMesh(kFoxMesh) : nullptr) {
            fox->m_pMain->SetPart(0, static_cast<CMesh*>(mesh), false, 0);
            // Gives back the reference from LoadMesh. It must come after SetPart, which needs the
            // mesh to be still there.
            mesh->Release();
        }
        fox->SetMotion(kFoxMotion, true);
    }
    SetCurrentPackage("Datas\\UI.bin");
    // The same four button states that ShowScreen sets for the main screen; change them together.
    ShowCtl(FindDlgCtl("quit"), false);
    ShowCtl(FindDlgCtl("back"), false);
    ShowCtl(FindDlgCtl("send"), false);
    ShowCtl(FindDlgCtl("quit1"), true);
    if (auto* name = dynamic_cast<Ctl2D::CCtlEdit*>(FindDlgCtl("EditMailAddress")))
        name->m_weight = 700;
    if (auto* text = dynamic_cast<Ctl2D::CCtlEdit*>(FindDlgCtl("EditMailText")))
        text->SetSingleLine(false);
    // Sent after the controls are set up, so they exist by the time an answer can arrive.
    lovers::SendEmpty(lovers::kMsgFriendNames);
    FillBadges();
    ShowOwnRingName("RingNameNow");
    FillRingEntries();
}

void CIntimateFriendDlg::FillBadges()
{
    if (auto* list = dynamic_cast<Ctl2D::CCtlComboButton*>(FindDlgCtl("Ring_List1"))) {
        list->SetActiveCount(kBadges);
        for (int i = 0; i < kBadges; ++i)
            if (Ctl2D::CCtlButton* button = list->GetChild(i))
                Ctl2D::SetLabelTextF(button, "%s", BadgeNameOf(i + 1));
    }
    ShowCtl(FindDlgCtl("merryHonour"), false);
    for (int i = 0; i < kBadges; ++i)
        if (Ctl2D::CCtlBase* button = ifd::Numbered("buttonHonour%d", i))
            button->AddHandler(Ctl2D::kOnClick, MakeDelegate(this, &CIntimateFriendDlg::OnHonourButton));
    BindClick("buttonHonourequip", MakeDelegate(this, &CIntimateFriendDlg::OnHonourEquip));
    BindClick("buttonHonourUnload", MakeDelegate(this, &CIntimateFriendDlg::OnHonourUnload));
    BindClick("buttonHonourcancle", MakeDelegate(this, &CIntimateFriendDlg::OnHonourCancel));
}

// Gathers the rings of the bag without gaps, so that an entry's index is also its button's index
// in the list. A bag of ring, other item, ring gives entries 0 and 1. Two rings of one kind give
// two entries.
void CIntimateFriendDlg::FillRingEntries()
{
    m_ringEntries = 0;
    auto* list = dynamic_cast<Ctl2D::CCtlComboButton*>(FindDlgCtl("Ring_List2"));
    if (const CBagItemList* bag = CBagItemList::Get())
        for (const CBagItem& item : bag->m_items) {
            // 0 means that the item is no ring.
            const uint8_t ring = RingOfItem(int32_t(item.itemId));
            if (!ring)
                continue;
            if (m_ringEntries == kRings)
                break; // the list holds eleven
            m_ringEntryRings[m_ringEntries] = ring;
            m_ringEntryNames[m_ringEntries] = item.name;
            // The entry counts even if its button is missing, so the arrays do not depend on the
            // layout.
            if (Ctl2D::CCtlButton* button = list ? list->GetChild(m_ringEntries) : nullptr)
                Ctl2D::SetLabelTextF(button, "%s", item.name);
            ++m_ringEntries;
        }
    // Only as many buttons as there are entries stay active; an empty bag gives 0.
    if (list)
        list->SetActiveCount(m_ringEntries);
    ShowCtl(list, false);
}

// Sorts the screens into info, form, page and main, and sets the shared buttons by group. Update
// calls it one tick step after a click; the click handlers do not call it themselves.
void CIntimateFriendDlg::ShowScreen(int screen)
{
    for (int i = 0; i < kScreens; ++i)
        ShowCtl(ifd::Numbered("merry%d", i), false);
    ShowCtl(ifd::Numbered("merry%d", screen), true);
    const bool info = screen >= 1 && screen <= 3;
    const bool form = screen == SCREEN_APPLY || screen == SCREEN_END || screen == SCREEN_CHANGE_RING;
    const bool page = screen == SCREEN_PAGE;
    // Main is whatever is in no other group. The block further down tests SCREEN_MAIN itself.
    const bool main = !info && !form && !page;
    ShowCtl(FindDlgCtl("back"), !main);
    ShowCtl(FindDlgCtl("send"), form);
    ShowCtl(FindDlgCtl("quit"), !main);
    ShowCtl(FindDlgCtl("quit1"), main);
    for (const char* edit : {"EditMailAddress", "EditMailText"})
        EnableCtl(FindDlgCtl(edit), form);
    // The info screens 1 to 3 match none of these branches, so the fox and the page controls stay
    // as they were.
    if (screen == SCREEN_MAIN) {
        ShowCtl(FindDlgCtl("AvatarFox"), true);
        for (const char* name : ifd::kPageControls)
            ShowCtl(FindDlgCtl(name), false);
        if (OwnFriendName().empty()) {
            ShowCtl(ifd::Numbered("button%d", 4), false);
            ShowCtl(ifd::Numbered("button%d", 5), false);
        } else {
            ShowCtl(ifd::Numbered("button%d", 3), false);
        }
    } else if (form) {
        ShowCtl(FindDlgCtl("AvatarFox"), true);
        ShowOwnRingName("RingNameNow2");
    } else if (page) {
        ShowCtl(FindDlgCtl("AvatarFox"), false);
        for (const char* name : ifd::kPageControls)
            ShowCtl(FindDlgCtl(name), true);
        // The request goes out each time the page is entered, so its data is asked for anew.
        lovers::SendEmpty(lovers::kMsgFriendPage);
    }
}

void CIntimateFriendDlg::Update()
{
    // The click handlers only leave a request, so no button is hidden while its own click is still
    // being handled. The flag is cleared before ShowScreen, so a request made during the call
    // would survive to the next update.
    if (m_screenChanged) {
        m_screenChanged = 0;
        ShowScreen(m_pendingScreen);
    }
    m_parts.UpdateBanner();
}

void CIntimateFriendDlg::OnScreenButton(int, Ctl2D::ICtlInput* sender, int)
{
    Ctl2D::CCtlBase* clicked = Ctl2D::CtlFromInput(sender);
    int index = -1;
    // The button is known by comparing pointers, not by its name. An unknown sender leaves index
    // at -1 and nothing happens.
    for (int i = 0; i < kScreenButtons; ++i)
        if (clicked && clicked == ifd::Numbered("button%d", i))
            index = i;
    if (index < 0)
        return;
    if (OwnFriendName().empty()) {
        if (index == 5) {
            familydlg::ShowError("您的解除情侣申请已递交，解除情侣成功。");
            return;
        }
        // Returns before a screen is requested, so the current one stays.
        if (index == 6) {
            familydlg::ShowError("您没有情侣,不能更换戒指");
            return;
        }
    }
    ShowOwnRingName("RingNameNow2");
    // Button 0 opens screen 1 and button 6 opens screen 7. Screen 0 has no button here and is
    // reached through OnBack.
    m_pendingScreen = index + 1;
    m_screenChanged = 1;
}

void CIntimateFriendDlg::OnBack(int, Ctl2D::ICtlInput*, int)
{
    m_pendingScreen = SCREEN_MAIN;
    m_screenChanged = 1;
}

void CIntimateFriendDlg::OnQuit(int, Ctl2D::ICtlInput*, int)
{
    Close();
}

// Closing goes through the wedding hall parts, so OnQuit takes that way too.
void CIntimateFriendDlg::Close()
{
    m_parts.Leave(CWeddingHallParts::kCodeExit, false);
}

// Send and Quit are hidden while the list is open and return when it closes, either here or
// through a choice in OnRingListSelect. If the list is missing, it counts as closed and both are
// shown.
void CIntimateFriendDlg::OnRingListBtn(int, Ctl2D::ICtlInput*, int)
{
    Ctl2D::CCtlBase* list = FindDlgCtl("Ring_List2");
    ToggleCtl(list);
    const bool open = list && list->IsVisible();
    ShowCtl(FindDlgCtl("send"), !open);
    ShowCtl(FindDlgCtl("quit"), !open);
}

void CIntimateFriendDlg::OnRingListSelect(Ctl2D::ICtlInput*, int index)
{
    // Only the buttons the list has (one per ring entry) choose.
    if (index < 0 || index >= m_ringEntries)
        return;
    // The choice is kept as an index into the entry arrays, so it holds only as long as
    // FillRingEntries has not rebuilt them.
    m_chosenEntry = index;
    familydlg::SetLabel(FindDlgCtl("FingerRingNameChange"), m_ringEntryNames[index]);
    ShowCtl(FindDlgCtl("Ring_List2"), false);
    ShowCtl(FindDlgCtl("send"), true);
    ShowCtl(FindDlgCtl("quit"), true);
}
