// The song screen of the second play style: the mode's layout (checked whole: a missing control
// stops the screen with its name), the controls the state drives with their starting look, the
// song's name and tempo, the bindings of keys, chat and effects, and what the screen makes over
// each dancer: an anchor per overlay layer, name plates, turn arrows, the player windows and,
// in the festive events, the gift overlays; last the pet show. It runs on the state's interface
// thread before the loading thread starts.
#include <string>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlByName.h"
#include "2DControl/CtlEdit.h"
#include "2DControl/CtlLabel.h"
#include "2DControl/CtlStatic.h"
#include "2DControl/Delegate.h"
#include "2DControl/avtshow/CtlAvtShow.h"
#include "2DControl/bars/CtlProgressBar.h"
#include "2DControl/effects/EftBase.h"
#include "2DControl/labels/CtlNumLabel.h"
#include "2DControl/lists/CtlListCtrl.h"
#include "2DControl/lists/CtlTextList.h"
#include "avatar/AvatarBuilders.h"
#include "avatar/AvatarModel.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/room/RoomSession.h"
#include "state/gameplay/GameplayRoomValues.h"
#include "state/gameplay/screen/GameplayScreenFind.h"
#include "state/gameplay/songend/GiftOverlayBuilder.h"
#include "state/vz/play/StateGamePlayVZ.h"
#include "state/vz/play/VZPlayScreenNames.h"
#include "state/vz/play/VZPlayScreenParts.h"
#include "state/vz/play/VZPlayScreenWords.h"
#include "state/vz/play/VZPlayTables.h"
#include "system/base/QelException.h"
#include "system/files/Package.h"
#include "ui/QelUIMgr.h"

using namespace Ctl2D;
using namespace gameplay::screen;

namespace vzplayscreen {

constexpr const char* kScreenSource = ".\\state\\StateGamePlay_VZ";
constexpr uint32_t kShadowChat = 0xFF373737u;

void Shadow(CCtlBase* control, int mode, uint32_t colour)
{
    if (auto* label = dynamic_cast<CCtlLabel*>(control)) {
        label->SetShadowMode(mode);
        label->SetShadowColor(colour);
    }
}

void Hide(std::initializer_list<CCtlBase*> controls)
{
    for (CCtlBase* c : controls)
        Show(c, false);
}

// A control the layout must hold: without it the layout is broken data and the screen stops.
CCtlBase* Required(const char* name)
{
    CQelUIMgr* ui = CQelUIMgr::Get();
    CCtlBase* c = ui ? ui->FindRegisteredCtl(name) : nullptr;
    if (!c)
        ThrowQelException(kScreenSource, __LINE__, "CStateGamePlay_VZ::Load2DInterface", "Can't find control: Name=%s",
                          name);
    return c;
}

void CheckRequired(CQelUIMgr& ui, uint8_t modeByte)
{
    const vzplay::SScreenNames names = vzplay::RequiredScreenNames(modeByte);
    for (const std::string& n : names.controls)
        Required(n.c_str());
    for (const std::string& n : names.effects)
        if (!ui.FindEffect(n.c_str()))
            ThrowQelException(kScreenSource, __LINE__, "CStateGamePlay_VZ::Load2DInterface",
                              "Can't find control: Name=%s", n.c_str());
}

} // namespace vzplayscreen

using namespace vzplayscreen;

void CStateGamePlay_VZ::Load2DInterface()
{
    CQelUIMgr* ui = CQelUIMgr::Get();
    if (!ui || !m_room)
        return;
    const uint8_t mode = vzplay::EffectiveMode(m_nModeByte);
    vzplay::SScreenRefs& r = m_ui;
    r = vzplay::SScreenRefs{};
    SetCurrentPackage("Datas\\UI.bin");
    ui->LoadScreen(vzplay::ScreenLayout(mode));
    CheckRequired(*ui, mode);
    // The local words, banners and gauge chain, and the local effects whose end the state hears,
    // before any player window can hide their numbered names.
    vzplay::FindLocalWords(r.words);
    vzplay::FindBanner(r.finish, "Finish");
    if (mode == 0 || mode == 1 || mode == 9)
        vzplay::FindBanner(r.freeStyle, "FreeStyle");
    if (vzplay::IsCrazyMode(mode))
        vzplay::FindCrazyChain(r.crazy);
    std::vector<CEftBase*> localEnds;
    for (const std::string& n : vzplay::RequiredScreenNames(mode).effects)
        if (vzplay::BindsEffectEnd(n))
            if (CEftBase* e = ui->FindEffect(n.c_str()))
                localEnds.push_back(e);

    // Ways out and the short-cut keys.
    Show(Find("ReplayExit"), false);
    r.shortCut = Find("ShortCutWin");
    r.shortCut->AddHandler(kOnKeyDown, MakeDelegate(this, &CStateGamePlay_VZ::OnShortCutKey));
    // The song card and the song bar, with the song's name and tempo; places, players and
    // onlookers.
    vzplay::FindSongPanel(r, m_room->vzSongId);
    vzplay::FindRankPanel(r);
    FillLookers();
    // Chat.
    r.winChat = As<CCtlStatic>(Find("winchat"));
    r.chatSend = Find("ChatSendButton");
    r.chatSend->AddHandler(kOnClick, MakeDelegate(this, &CStateGamePlay_VZ::OnChatSend));
    r.chatEdit = As<CCtlEdit>(Find("ChatEdit"));
    r.chatList = As<CCtlTextList>(Find("ChatList"));
    r.friendChatList = As<CCtlTextList>(Find("FriendChatList"));
    r.familyChatList = As<CCtlTextList>(Find("FamilyChatList"));
    for (CCtlTextList* list : {r.chatList, r.friendChatList, r.familyChatList})
        Shadow(list, 1, kShadowChat);
    for (CCtlTextList* list : {r.chatList, r.friendChatList})
        if (list)
            list->m_clickHandlers.Add(MakeDelegate(this, &CStateGamePlay_VZ::OnChatListEvent));
    // The friend and family lists are optional: a layout without them skips their set-up.
    for (CCtlTextList* list : {r.friendChatList, r.familyChatList})
        if (list) {
            list->SetVisible(false);
            list->SetEnable(false);
        }
    r.expression = Find("expression1");
    r.chatMode[0] = Find("chatmode");
    r.chatMode[1] = Find("friendchatmode");
    r.chatMode[2] = Find("Familychatmode");
    r.audience = Find("AudiLabel");
    Show(r.audience, m_room->localSeat >= kSeats);
    // The mode's logo (shown inside its hidden window).
    r.winLogo = Find("WinLogo");
    Show(r.winLogo, false);
    r.modeLogo = Find(vzplay::LogoName(mode));
    Show(r.modeLogo, true);
    r.logoIn = ui->FindEffect("ScaleLogoIn");
    r.logoOut = ui->FindEffect("ScaleLogoOut");
    r.logoAlphaOut = ui->FindEffect("AlphaLogoOut");
    // The own judgement, combo, finish and free-style banners start hidden.
    vzplay::HideOwnJudgement(mode);
    for (const char* label : {"LabelFinishPet1", "LabelFinishPet2", "LabelFinish"})
        Show(Find(label), true);
    if (mode == 9) {
        for (int i = 1; i <= 3; ++i)
            Hide({FindF("PKscore1_team%d", i), FindF("PKscore2_team%d", i)});
    } else if ((r.myScore = As<CCtlNumLabel>(Find("myscore")))) {
        r.myScore->SetRollEnabled(true);
    }
    if ((r.myPetScore = As<CCtlNumLabel>(Find("mypetscore"))))
        r.myPetScore->SetRollEnabled(true);

    // The festive events' gift overlays, in the seats' overlay layers.
    const int eventKind = GameplayRoomValues().eventValue;
    if (eventKind == 1 || eventKind == 2) {
        for (int s = 0; s < kSeats; ++s)
            r.giftAnchor[s] = NewHolder(*ui, s, SRectI{-50, 100, 50, 200});
        gameplay::CreateGiftOverlays(r.giftAnchor, eventKind, "GamePlay_VZ\\HongBao\\", r.gifts, r.endListened);
    }
    // Over each dancer: an anchor per overlay layer (0..5 carry the seats), the name plate, the
    // turn arrow and the mode's player window.
    vzplay::MakeSeatOverlays(*ui, r, mode);

    // The crazy gauge.
    if (vzplay::IsCrazyMode(mode)) {
        vzplay::FindCrazyGauge(r);
        for (CEftBase* e : {r.crazyMoveMain, r.largeMove, r.scaleSmall1})
            if (e)
                e->StartList().Add(MakeDelegate(this, &CStateGamePlay_VZ::OnUIEffectStart));
    }

    // Every named effect's end goes to the state, but for those of the song card, the logo's,
    // the judgement stars' turns and the event fly-ins.
    r.endListened.insert(r.endListened.end(), localEnds.begin(), localEnds.end());
    for (CEftBase* e : r.endListened)
        e->EndList().Add(MakeDelegate(this, &CStateGamePlay_VZ::OnUIEffectEnd));

    LoadPetShow();
}

void CStateGamePlay_VZ::LoadPetShow()
{
    CCtlAvtShow* show = m_ui.petShow = As<CCtlAvtShow>(Find("PetShow"));
    CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    CPlayerInfo* own = players ? players->GetOwnInfo() : nullptr;
    if (!show)
        return;
    if (own && own->m_pCurrentPet) {
        CPetInfo& pet = *own->m_pCurrentPet;
        SetCurrentPackage("Datas\\PetAvatar.bin");
        show->SetViewMode(5);
        show->SetAvatarWithWings(CreatePetAvatar(pet, false, 1));
        ApplyPetParts(show, &pet);
        if (pet.m_stage != 0)
            show->SetItemMotionEx(22, pet.m_kind, 1, 1, pet.m_stage);
        else
            show->SetItemMotion(6, pet.m_kind, 1, 1);
    }
    // A baby is shown in place of the pet.
    if (own && own->m_pBaby) {
        CBabyInfo& baby = *own->m_pBaby;
        SetCurrentPackage("Datas\\Baby\\BabyAvatar.bin");
        show->SetViewMode(5);
        show->SetAvatarWithWings(CreateBabyAvatar(baby));
        show->SetCamera(0, 0, 0);
        show->m_fZoom = 2.0f;
        if (show->m_pMain)
            show->m_pMain->SetScale(2.5f, 2.5f, 2.5f);
        SetCurrentPackage("Datas\\Baby\\BabyMotion.bin");
        show->SetHeldItem(1, int32_t(baby.m_value1), 1, 1);
    }
    show->SetVisible(false);
    SetCurrentPackage("Datas\\UI.bin");
}
