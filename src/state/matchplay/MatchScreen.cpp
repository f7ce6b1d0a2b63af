// The match screen: the layout of the state's look in the screen layer, the controls the state
// drives set to their start, and the side-panel arrangement of note view 1. A control a layout
// leaves out is skipped (the UI manager logs the failed look-up).
#include <cstdio>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlByName.h"
#include "2DControl/CtlLabel.h"
#include "2DControl/bars/CtlProgressBar.h"
#include "2DControl/CtlEdit.h"
#include "2DControl/CtlStatic.h"
#include "2DControl/Delegate.h"
#include "2DControl/lists/CtlTextList.h"
#include "dialog/chat/ChatSysMgr.h"
#include "data/room/RoomSession.h"
#include "state/gameplay/screen/GameplayScreenFind.h"
#include "state/matchplay/StateGameplayMatch.h"
#include "system/files/Package.h"
#include "system/options/GameOption.h"
#include "system/render/TextureMgr.h"
#include "ui/PicFolder.h"
#include "avatar/Dancer.h"
#include "state/gameplay/GameplayTables.h"
#include "ui/QelUIMgr.h"

namespace matchscreencpp {

using namespace gameplay::screen;

constexpr uint32_t kShadowBlack = 0xff000000;

void Shadow(Ctl2D::CCtlBase* c, int mode, uint32_t colour)
{
    if (auto* label = As<Ctl2D::CCtlLabel>(c)) {
        label->SetShadowMode(mode);
        label->SetShadowColor(colour);
    }
}

} // namespace matchscreencpp

const char* CStateGameplayMatch::LayoutFile(int gameMode, uint8_t showTime)
{
    if (gameMode == 5)
        return "gameplay\\PlayItem\\GamePlayItem.xml";
    if (showTime == 1)
        return "gameplay\\PlayShowTime\\GamePlayShowTime.xml";
    return "gameplay\\PlayNormal\\GamePlayNormalMatch.xml";
}

void CStateGameplayMatch::Load2DInterface()
{
    using namespace matchscreencpp;
    CQelUIMgr* ui = CQelUIMgr::Get();
    if (!ui)
        return;
    SetCurrentPackage("Datas\\Ui.bin");
    ui->LoadScreen(LayoutFile(m_gameMode, m_showTime));
    CGameOption* options = CGameOption::Get();
    if (options && m_gameMode != 5 && m_showTime != 1) {
        if (!m_notePadSaved) {
            m_savedNotePadPos = options->GetNotePadPos();
            m_notePadSaved = true;
        }
        options->SetNotePadPos(0);
    }
    Show(Find("PLM_RING"), false);
    for (const char* name : {"s_musicname", "s_musiclevel", "s_musicbpm"}) {
        Ctl2D::CCtlBase* label = Find(name);
        Show(label, false);
        Shadow(label, 2, kShadowBlack);
    }
    const uint8_t seat = LocalSeat();
    Show(Find("AudiLabel"), seat >= kSeats && seat != kNone);
    Show(Find("win2"), false);
    if (m_gameMode == 0 || m_gameMode == 2 || m_gameMode == 5)
        Show(Find("PKgame"), false);
    else if (m_gameMode == 1)
        Show(Find("normalgame"), false);
    for (int i = 0; i < 10; ++i)
        Shadow(FindF("looker%d", i), 1, kShadowBlack);
    for (const char* name : {"FriendChatList", "FamilyChatList"})
        if (Ctl2D::CCtlBase* list = Find(name)) {
            list->SetVisible(false);
            list->SetEnable(false);
        }
    BindChatInput();
    if (!m_showTime) {
        for (const char* name : {"myhp_progress", "HpEft_Progress"})
            if (auto* bar = As<Ctl2D::CCtlProgressBar>(Find(name))) {
                HiddenBar(bar);
                bar->SetPos(1000);
            }
        Show(Find("MyFullHp"), false);
        Show(Find("MyHpBack"), false);
    } else {
        Show(Find("WinMyEnergy"), true);
        for (const char* name : {"ShowTimeScore", "space"})
            Show(Find(name), false);
        for (int i = 1; i <= 3; ++i) {
            Show(FindF("EnergyLevel%d", i), false);
            Show(FindF("EnergyEft%d", i), false);
            if (auto* bar = As<Ctl2D::CCtlProgressBar>(FindF("EnergyProgress%d", i)))
                bar->SetPos(0);
        }
    }
    if (m_showTime)
        LoadLeanPictures();
    if (m_gameMode == 5)
        LoadItemPanel();
    ListenItemEffects(); // the item layout's and the show-time banner's effects

    // Note view 1 puts the note panel at the side: the chat and the panels make room.
    if (options && options->GetNoteView() == 1) {
        for (const char* name : {"chatmode", "friendchatmode", "Familychatmode", "expression1", "ChatSendButton", "ChatEdit",
                                 "winchat2"})
            Move(Find(name), 0, -560);
        Move(Find("MusicAttr"), 420, 0);
        Move(Find("Playersandlookers"), -550, 0);
        for (const char* name : {"ChatList", "FriendChatList", "FamilyChatList"})
            Move(Find(name), 5, -320);
    }
    BindRankBoard();
    RefreshOnlookers();
    CreateDancerOverlays(*ui);
    // The key window's key-down events are the match's keyboard commands (its key-ups do nothing).
    if (Ctl2D::CCtlBase* keys = Find("ShortCutWin"))
        keys->AddHandler(Ctl2D::kOnKeyDown, Ctl2D::MakeDelegate(this, &CStateGameplayMatch::OnShortcutKey));
}

void CStateGameplayMatch::LoadItemPanel()
{
    using namespace gameplay::screen;
    Show(Find("itemavtar"), false);
    // The opening's pictures come one by one (StepItemIntro): hidden until their time.
    for (const char* name : {"ItemBattle", "ItemBattle1", "ItemBattle2", "ItemBattle3", "winitemgame"})
        Show(Find(name), false);
    for (int i = 1; i <= 6; ++i)
        Show(FindF("ItemStar%d", i), false);
    ReleaseItemPictures();
    SetCurrentPackage("Datas\\UI.bin");
    if (CTextureMgr* textures = CTextureMgr::Get()) {
        char name[64];
        for (int i = 0; i < kItemPictures; ++i) {
            std::snprintf(name, sizeof name, "gameplay\\PlayItem\\item\\Item%d.png", i);
            m_itemPictures.push_back(textures->LoadTextureInfo(name, 1, false, false));
        }
    }
    // Every board row starts with the first item picture (no item).
    for (int i = 0; i < kSeats; ++i)
        if ((m_itemSlot[i] = As<Ctl2D::CCtlStatic>(FindF("item%d", i))) && !m_itemPictures.empty())
            m_itemSlot[i]->SetPicture(m_itemPictures[0]);
}

void CStateGameplayMatch::ReleaseItemPictures()
{
    if (CTextureMgr* textures = CTextureMgr::Get())
        for (const std::vector<STexRect>* list : {&m_itemPictures, &m_leanPictures})
            for (const STexRect& t : *list)
                if (t.handle)
                    textures->ReleaseTexture(t.handle);
    m_itemPictures.clear();
    m_leanPictures.clear();
}

void CStateGameplayMatch::LoadLeanPictures()
{
    // The lean gauge's frames: the empty one, then 1..15.
    SetCurrentPackage("Datas\\UI.bin");
    if (CTextureMgr* textures = CTextureMgr::Get()) {
        char name[64];
        for (int i = 0; i <= 15; ++i) {
            if (i == 0)
                std::snprintf(name, sizeof name, "gameplay\\PlayShowTime\\energy_lean\\empty.png");
            else
                std::snprintf(name, sizeof name, "gameplay\\PlayShowTime\\energy_lean\\%d.png", i);
            m_leanPictures.push_back(textures->LoadTextureInfo(name, 1, false, false));
        }
    }
}

void CStateGameplayMatch::CreateDancerOverlays(CQelUIMgr& ui)
{
    using namespace gameplay::screen;
    for (int m = 0; m < kOverlays; ++m)
        m_overlay[m] = NewHolder(ui, m, Ctl2D::SRectI{-50, -50, 50, 0});
    for (int k = 0; k < kSeats; ++k) {
        m_plate[k] = NewLabel("empty.an", Ctl2D::SRectI{-50, -50, 50, 0}, m_overlay[k]);
        MakeNamePlate(m_plate[k]);
    }
    Ctl2D::CPicFolderScope folder("Arrow\\");
    for (int k = 0; k < kSeats; ++k)
        if ((m_arrow[k] = NewLabel("arrow.an", Ctl2D::SRectI{-10, -65, 10, -45}, m_overlay[k]))) {
            m_arrow[k]->SetVisible(false);
            m_arrow[k]->m_stretch = 1;
        }
}

void CStateGameplayMatch::ShowDancerOverlay(int index, const CDancer* dancer, bool own)
{
    using namespace gameplay::screen;
    if (index < 0 || index >= kSeats)
        return;
    Show(m_overlay[index], dancer != nullptr);
    Show(m_arrow[index], dancer && own);
    if (m_plate[index]) {
        m_plate[index]->SetText(dancer ? dancer->m_szName : "");
        if (dancer)
            m_plate[index]->SetTextColor(gameplay::TeamColour(dancer->m_nTeam));
    }
}

void CStateGameplayMatch::OnDancerMoved(uint8_t freed, uint8_t moved)
{
    // The freed index shows the moved player; the last index is empty now.
    ShowDancerOverlay(freed, m_dancers[freed], m_dancers[freed] && m_dancers[freed] == m_ownDancer);
    ShowDancerOverlay(moved, nullptr, false);
}

void CStateGameplayMatch::PlaceDancerOverlays()
{
    for (int k = 0; k < kSeats; ++k) {
        CDancer* d = uint32_t(k) < m_dancerCount ? m_dancers[k] : nullptr;
        if (!d) {
            // A seat without a stage dancer: its replay dancer stands in.
            for (int s = 0; s < kSeats && !d; ++s)
                if (m_seatToDancer[s] == k)
                    d = m_seatDancers[s];
        }
        int32_t x = 0, y = 0;
        if (!d || !m_overlay[k] || !d->GetScreenPosition(&x, &y))
            continue;
        m_overlay[k]->m_x = float(x);
        m_overlay[k]->m_y = float(y);
    }
}

void CStateGameplayMatch::BindChatInput()
{
    using namespace gameplay::screen;
    // Enter in the edit box sends the line; a picked line of the room or friend list starts a
    // whisper to its sender.
    if (auto* edit = As<Ctl2D::CCtlEdit>(Find("ChatEdit")))
        edit->EnterHandlers().Add(Ctl2D::MakeDelegate(this, &CStateGameplayMatch::OnChatEnter));
    for (const char* name : {"ChatList", "FriendChatList"})
        if (auto* rows = As<Ctl2D::CCtlListCtrl>(Find(name)))
            rows->m_clickHandlers.Add(Ctl2D::MakeDelegate(this, &CStateGameplayMatch::OnChatNamePicked));
}

void CStateGameplayMatch::AttachChat()
{
    using namespace gameplay::screen;
    // The keys reach the edit box with or without a chat manager.
    m_chatEdit = As<Ctl2D::CCtlEdit>(Find("ChatEdit"));
    CChatSysMgr* chat = CChatSysMgr::Get();
    if (!chat)
        return;
    chat->AttachControls(m_chatEdit, As<Ctl2D::CCtlTextList>(Find("ChatList")),
                         As<Ctl2D::CCtlTextList>(Find("FriendChatList")), As<Ctl2D::CCtlTextList>(Find("FamilyChatList")),
                         Find("chatmode"), Find("friendchatmode"), Find("Familychatmode"), Find("expression1"),
                         Find("ChatSendButton"), As<Ctl2D::CCtlStatic>(Find("winchat")));
    m_chatAttached = true;
}

void CStateGameplayMatch::DetachChat()
{
    // Only this screen's controls: a state deleted after another screen attached leaves that one.
    CChatSysMgr* chat = CChatSysMgr::Get();
    if (chat && m_chatAttached && chat->GetEdit() == m_chatEdit)
        chat->DetachControls();
    m_chatAttached = false;
    m_chatEdit = nullptr;
}
