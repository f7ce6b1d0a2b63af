// The lovers dialog's creation, its screens and its two ring lists.
#include "dialog/lovers/MerryDlg.h"

#include <cstdio>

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

// A ring's number is its index here plus 1, and that number is compared with the player's
// m_loverRing and goes into the requests. Reordering or inserting rows would therefore change the
// meaning of every later ring; new ones belong at the end, with kRings raised.
const CMerryDlg::SRingItems CMerryDlg::kLoverRingItemTable[kRings] = {
    {{1421, 1432}, "草戒"},
    {{1423, 1428}, "925纯银戒"},
    {{1422, 1427}, "K-GOLD纯金戒"},
    {{1424, 1429}, "卡迪奥 红宝石戒"},
    {{1425, 1430}, "挚爱一生 钻戒"},
    {{1426, 1431}, "永恒 海洋之心"},
    {{2532, 2533}, "恋爱之心"},
    {{12848, 12849}, "恶魔之泪"},
    {{13765, 13766}, "HelloKitty戒指"},
    {{16419, 16422}, "缤纷糖果戒指"},
    {{21539, 21540}, ""},
    {{30560, 30561}, ""},
    {{30562, 30563}, ""},
    {{30564, 30565}, ""},
    {{30566, 30567}, ""},
};

namespace {
// Looks up a control by pattern and number, so "merry%d" with 4 finds merry4.
Ctl2D::CCtlBase* Numbered(const char* format, int n)
{
    char name[32];
    std::snprintf(name, sizeof name, format, n);
    return FindDlgCtl(name);
}

Ctl2D::CCtlEdit* EditBox(const char* name)
{
    return dynamic_cast<Ctl2D::CCtlEdit*>(FindDlgCtl(name));
}
} // namespace

// Either item of a pair gives the same number: 1423 and 1428 both stand at index 1 and return 2.
// Numbering from 1 leaves 0 free for an item that is no lovers' ring.
uint8_t CMerryDlg::RingOfItem(int32_t itemId)
{
    for (int r = 0; r < kRings; ++r)
        if (kLoverRingItemTable[r].items[0] == itemId || kLoverRingItemTable[r].items[1] == itemId)
            return uint8_t(r + 1);
    return 0;
}

CMerryDlg::CMerryDlg()
{
    SetEffects(1, 1, 1);
    // Rings 1 to 10 have names; 11 to 15 stay empty.
    for (int r = 0; r < 10; ++r)
        m_ringNames[r] = kLoverRingItemTable[r].name;
}

// The flag shared with the questions is cleared before anything is torn down. Their callbacks
// capture this dialog, so the flag has to be false by the time the notice closes and the layer
// goes.
CMerryDlg::~CMerryDlg()
{
    *m_alive = false;
    if (CQelUIMgr* ui = CQelUIMgr::Get())
        ui->CloseNotice();
    ReleaseDialogLayer();
}

void CMerryDlg::ShowContents()
{
    ShowCtl(FindDlgCtl("AvatarFox"), true);
}

void CMerryDlg::HideContents()
{
    ShowCtl(FindDlgCtl("AvatarFox"), false);
}

// A missing player record and a player without a ring both give 0; a caller that must tell them
// apart has to test the record itself, as Create does.
uint8_t CMerryDlg::OwnLoverRing() const
{
    const CPlayerInfo* own = familydlg::Own();
    return own ? own->m_loverRing : 0;
}

// The layout is loaded first because everything after it finds controls by name. Handlers and
// start states follow, and the requests to the server go out last, when the controls are ready for
// the answers.
void CMerryDlg::Create()
{
    m_bClosed = 0;
    LoadDialogLayout(kLayout);
    for (int i = 0; i < kScreens; ++i)
        ShowCtl(Numbered("merry%d", i), false);
    ShowCtl(Numbered("merry%d", 0), true);
    for (int i = 0; i < kScreenButtons; ++i)
        if (Ctl2D::CCtlBase* button = Numbered("button%d", i))
            button->AddHandler(Ctl2D::kOnClick, MakeDelegate(this, &CMerryDlg::OnScreenButton));
    const CPlayerInfo* own = familydlg::Own();
    // OnScreenButton opens screen index + 1, so button3 leads to apply (4), button4 to break up
    // (5) and button5 to change ring (6). Without a ring only apply is offered, with one only the
    // other two. A missing record hides apply as well.
    if (!own || own->m_loverRing != 0) {
        ShowCtl(Numbered("button%d", 3), false);
    } else {
        ShowCtl(Numbered("button%d", 4), false);
        ShowCtl(Numbered("button%d", 5), false);
    }
    BindClick("back", MakeDelegate(this, &CMerryDlg::OnBack));
    for (const char* quit : {"quit", "quit1", "close"})
        BindClick(quit, MakeDelegate(this, &CMerryDlg::OnQuit));
    BindClick("send", MakeDelegate(this, &CMerryDlg::OnSend));
    BindClick("Ring", MakeDelegate(this, &CMerryDlg::OnRingBtn));
    BindClick("Ring1", MakeDelegate(this, &CMerryDlg::OnNewRingBtn));
    if (Ctl2D::CCtlBase* list = FindDlgCtl("Ring_List"))
        list->AddHandler(Ctl2D::kOnChildClick, MakeDelegate(this, &CMerryDlg::OnRingListSelect));
    if (Ctl2D::CCtlBase* list = FindDlgCtl("Ring_List1"))
        list->AddHandler(Ctl2D::kOnChildClick, MakeDelegate(this, &CMerryDlg::OnNewRingListSelect));
    ShowCtl(FindDlgCtl("Ring_List"), false);
    ShowCtl(FindDlgCtl("Ring_List1"), false);
    m_parts.Create();
    FillRingEntries();
    ShowCurrentRingName();
    ShowCtl(FindDlgCtl("quit"), false);
    ShowCtl(FindDlgCtl("back"), false);
    ShowCtl(FindDlgCtl("send"), false);
    ShowCtl(FindDlgCtl("quit1"), true);
    if (Ctl2D::CCtlEdit* name = EditBox("EditMailAddress"))
        name->m_weight = 700;
    if (Ctl2D::CCtlEdit* vow = EditBox("EditMailText"))
        vow->SetSingleLine(false);
    // For display only: the break-up request takes the lover's name from the player's record, not
    // from this box.
    Ctl2D::CCtlBase* nick = FindDlgCtl("CoupleNick");
    familydlg::SetLabel(nick, own ? own->m_loverName : "");
    EnableCtl(nick, false);
    if (auto* fox = dynamic_cast<Ctl2D::CCtlAvtShow*>(FindDlgCtl("AvatarFox"))) {
        // The fox's skeleton, mesh and motion are loaded with the avatar package current; the UI
        // package is set again once they are done.
        SetCurrentPackage("Datas\\avatar.bin");
        fox->m_vFramePos[0] = 0.0f;
        fox->m_vFramePos[1] = 100.0f;
        fox->m_vFramePos[2] = 0.0f;
        fox->m_fFrameScale = 5.0f;
        fox->SetAvatarFromFile(kFoxSkeleton, 1);
        CResourceMgr* resources = CResourceMgr::Get();
        if (IResource* mesh = fox->m_pMain && resources ? resources->LoadMesh(kFoxMesh) : nullptr) {
            fox->m_pMain->SetPart(0, static_cast<CMesh*>(mesh), false, 0);
            // Gives back the reference that LoadMesh returned, so mesh must not be used after
            // this.
            mesh->Release();
        }
        fox->SetMotion(kFoxMotion, true);
        SetCurrentPackage("Datas\\UI.bin");
    }
    lovers::SendBagRefresh();
    lovers::SendEmpty(lovers::kMsgBagExtras);
    // The partner chooser serves the apply screen, whose button is hidden from a player who has a
    // ring, so the names are requested only without one.
    if (own && own->m_loverRing == 0)
        lovers::SendEmpty(lovers::kMsgFriendNames);
}

// Entry i of both lists, m_ringEntryRings[i] and m_ringEntryNames[i] describe the same bag item,
// and ChooseRing depends on that. A bag with items 1421, a non-ring and 2533 gives entry 0 as ring
// 1 and entry 1 as ring 7. Two items of one ring make two entries.
void CMerryDlg::FillRingEntries()
{
    m_ringEntries = 0;
    if (const CBagItemList* bag = CBagItemList::Get())
        for (const CBagItem& item : bag->m_items) {
            const uint8_t ring = RingOfItem(int32_t(item.itemId));
            if (!ring)
                continue;
            if (m_ringEntries == kRings)
                break; // the lists hold fifteen
            m_ringEntryRings[m_ringEntries] = ring;
            m_ringEntryNames[m_ringEntries] = item.name;
            for (const char* name : {"Ring_List", "Ring_List1"})
                if (auto* list = dynamic_cast<Ctl2D::CCtlComboButton*>(FindDlgCtl(name)))
                    if (Ctl2D::CCtlButton* button = list->GetChild(m_ringEntries))
                        Ctl2D::SetLabelTextF(button, "%s", item.name);
            ++m_ringEntries;
        }
    // Runs without a bag or without rings too, so the lists then get a count of 0.
    for (const char* name : {"Ring_List", "Ring_List1"})
        if (auto* list = dynamic_cast<Ctl2D::CCtlComboButton*>(FindDlgCtl(name)))
            list->SetActiveCount(m_ringEntries);
}

// Ring 0 leaves the label as it is, and rings 11 to 15 set an empty name.
void CMerryDlg::ShowCurrentRingName()
{
    const uint8_t ring = OwnLoverRing();
    if (ring >= 1 && ring <= kRings)
        familydlg::SetLabel(FindDlgCtl("RingNameNow"), m_ringNames[ring - 1]);
}

// Hides all seven screens before showing one, then sets the shared buttons by group. Screens 4 and
// 5 have send and editable boxes; screen 6 has send but locked boxes; screens 1 to 3 have only
// back and quit. The main screen swaps those for quit1.
void CMerryDlg::ShowScreen(int screen)
{
    for (int i = 0; i < kScreens; ++i)
        ShowCtl(Numbered("merry%d", i), false);
    ShowCtl(Numbered("merry%d", screen), true);
    const bool main = screen < 1 || screen > 6;
    const bool info = screen >= 1 && screen <= 3;
    const bool form = screen == 4 || screen == 5;
    ShowCtl(FindDlgCtl("back"), !main);
    ShowCtl(FindDlgCtl("send"), form || screen == 6);
    ShowCtl(FindDlgCtl("quit"), !main);
    ShowCtl(FindDlgCtl("quit1"), main);
    for (const char* edit : {"EditMailAddress", "EditMailText"})
        EnableCtl(FindDlgCtl(edit), form);
    (void)info;
    if (screen == SCREEN_MAIN) {
        // Buttons hidden here stay hidden while the dialog lives.
        if (OwnLoverRing() == 0) {
            ShowCtl(Numbered("button%d", 4), false);
            ShowCtl(Numbered("button%d", 5), false);
        } else {
            ShowCtl(Numbered("button%d", 3), false);
        }
    }
}

// Handlers and answers only store the wanted screen and raise the flag; the controls change here,
// on the next update. m_pendingScreen keeps its value afterwards and so also serves as the current
// screen, which OnSend reads.
void CMerryDlg::Update()
{
    if (m_screenChanged) {
        m_screenChanged = 0;
        ShowScreen(m_pendingScreen);
    }
    m_parts.UpdateBanner();
}

// The sender is matched by pointer against each numbered button, so one handler serves all six. A
// sender that is none of them changes nothing.
void CMerryDlg::OnScreenButton(int, Ctl2D::ICtlInput* sender, int)
{
    Ctl2D::CCtlBase* clicked = Ctl2D::CtlFromInput(sender);
    int index = -1;
    for (int i = 0; i < kScreenButtons; ++i)
        if (clicked && clicked == Numbered("button%d", i))
            index = i;
    if (index < 0)
        return;
    // button5 can still be visible after the player's ring has become 0, as buttons are only
    // hidden again on the main screen. The change-ring screen is then refused and the current one
    // stays.
    if (index == 5 && OwnLoverRing() == 0) {
        familydlg::ShowError("您的解除情侣申请已递交，解除情侣成功。");
        return;
    }
    ShowCurrentRingName();
    m_pendingScreen = index + 1;
    m_screenChanged = 1;
}

void CMerryDlg::OnBack(int, Ctl2D::ICtlInput*, int)
{
    m_pendingScreen = SCREEN_MAIN;
    m_screenChanged = 1;
}

void CMerryDlg::OnQuit(int, Ctl2D::ICtlInput*, int)
{
    m_parts.Leave(CWeddingHallParts::kCodeExit);
}

void CMerryDlg::Close()
{
    m_parts.Leave(CWeddingHallParts::kCodeExit);
}

void CMerryDlg::OnRingBtn(int, Ctl2D::ICtlInput*, int)
{
    ToggleCtl(FindDlgCtl("Ring_List"));
}

void CMerryDlg::OnNewRingBtn(int, Ctl2D::ICtlInput*, int)
{
    ToggleCtl(FindDlgCtl("Ring_List1"));
}

// Both lists write the same m_chosenRing, so a choice in either replaces the earlier one; only the
// label and the list to hide differ. An index outside the filled entries leaves the choice alone.
void CMerryDlg::ChooseRing(int index, const char* label, const char* list)
{
    // Only the buttons the list has (one per ring entry) choose.
    if (index < 0 || index >= m_ringEntries)
        return;
    m_chosenRing = m_ringEntryRings[index];
    familydlg::SetLabel(FindDlgCtl(label), m_ringEntryNames[index]);
    ShowCtl(FindDlgCtl(list), false);
}

void CMerryDlg::OnRingListSelect(Ctl2D::ICtlInput*, int index)
{
    ChooseRing(index, "RingName", "Ring_List");
}

void CMerryDlg::OnNewRingListSelect(Ctl2D::ICtlInput*, int index)
{
    ChooseRing(index, "RingNameChange", "Ring_List1");
}
