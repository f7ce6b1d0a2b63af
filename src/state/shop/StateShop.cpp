/*
 * Carries the shop screen from its loading picture to its teardown. Construction reads the
 * player's sex and listens to the catalogue, Initialize sets up the entry avatars and sends the
 * first requests, and Update then does the work of one frame per call. Work that has to wait is
 * kept in members such as m_nextState, m_riskPending and m_fillSteps, which Update checks on each
 * frame. Unload and the destructor both give resources back, so the release steps must bear being
 * run twice.
 */
#include "state/shop/StateShop.h"
#include "state/shop/ShopClocks.h"

#include <algorithm>
#include <climits>
#include <cstdio>

#include "2DControl/CtlLabel.h"
#include "2DControl/CtlScrollBar.h"
#include "2DControl/Delegate.h"
#include "2DControl/avtshow/CtlAvtShow.h"
#include "avatar/AvatarBuilders.h"
#include "data/catalog/ItemCatalog.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "dialog/login/SuperCallDlg.h"
#include "dialog/popups/ActiveDegreeDlg.h"
#include "dialog/popups/EventInquiresDlg.h"
#include "net/Msg.h"
#include "platform/clock/LocalTime.h"
#include "platform/clock/TimeSource.h"
#include "sound/MusicPlayer.h"
#include "sound/SoundMgr.h"
#include "system/base/LogMgr.h"
#include "state/StateMgr.h"
#include "state/StateNet.h"
#include "state/StateServices.h"
#include "state/lobby/LobbyUi.h"
#include "system/InstanceMgr.h"
#include "system/base/RuntimeRand.h"
#include "system/files/Package.h"
#include "system/files/Resource.h"
#include "system/render/TextureMgr.h"
#include "system/render/UIPicMgr.h"
#include "ui/QelUIMgr.h"
#include "ui/UIDialog.h"

using namespace Ctl2D;

SShopLinks& ShopLinks()
{
    static SShopLinks links;
    return links;
}

namespace {
// The folders the shop loads with its screen; the super-call folder is the state manager's
// dialog's and goes after that dialog.
const char* const kFolders[] = {"shop\\", "shopdlg\\", "Item2D_Pack_In_Shop\\"};
constexpr const char* kSuperCallFolder = "SuperCallDlg\\";
// The overlay's byte asking for the event inquiries.
constexpr int kOverlayEventsRequest = 2;

CPlayerInfo* OwnRecord()
{
    CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    return players ? players->GetOwnInfo() : nullptr;
}
} // namespace

uint32_t ShopLocalNow()
{
    CInstanceMgr* instance = CInstanceMgr::Get();
    ILocalTime* clock = instance ? instance->GetLocalTime() : nullptr;
    return clock ? clock->GetTime() : 0;
}

uint32_t ShopRealNow()
{
    plat::clock::ITimeSource* source = GetStateServices().realTime;
    return source ? source->NowMs() : plat::clock::GetSteadyTimeSource().NowMs();
}

CStateShop::CStateShop()
    : m_catalog(CItemCatalog::Get()), m_previewPet(std::make_unique<CPetInfo>())
{
    CPlayerInfo* own = OwnRecord();
    // Any m_gender but 1 counts as 0; without an own record both fields keep their default of 1.
    if (own)
        m_previewSex = m_ownSex = own->m_gender == 1 ? 1 : 0;
    ResetOutfits();
    if (m_catalog)
        m_catalogListener = m_catalog->AppendListener(MakeDelegate(this, &CStateShop::UpdateGoodsScroll));

    SetCurrentPackage("Datas\\Loading.bin");
    char name[32];
    // The remainder plus 1 picks the picture's number: a remainder of 2 gives LoadingS_3.png.
    std::snprintf(name, sizeof name, "LoadingS_%d.png", RuntimeRand() % 4 + 1);
    CTextureMgr* textures = CTextureMgr::Get();
    m_loadingPics.push_back(textures ? textures->LoadTexture(name, 1, false, false) : 0);
    DrawLoadingPicture(0, 2, 8);
}

// The stored catalogue pointer is used just when it is still the current one, since the catalogue
// may have been deleted or replaced before the shop.
CStateShop::~CStateShop()
{
    // The catalogue may answer after the shop is gone; its listener goes with the shop.
    if (m_catalog && m_catalog == CItemCatalog::Get())
        m_catalog->RemoveListener(m_catalogListener);
    for (auto& dialog : m_dialogs)
        dialog.reset();
    // A shop torn down without leaving gives its skeletons and models back too.
    ReleasePreloaded();
    ReleaseSkeletons();
}

void CStateShop::LoadPictures()
{
    if (CUIPicMgr* pics = CUIPicMgr::Get()) {
        for (const char* folder : kFolders)
            pics->LoadPics(folder, 0);
        pics->LoadPics(kSuperCallFolder, 0);
    }
}

void CStateShop::ReleaseSkeletons()
{
    for (IResource*& skeleton : m_skeletons)
        if (skeleton) {
            skeleton->Release();
            // The null makes a second call do nothing, which matters when the destructor runs
            // after Unload has already released the skeletons.
            skeleton = nullptr;
        }
}

void CStateShop::Unload()
{
    ReleasePreloaded();
    ReleaseSkeletons();
    // Dialogs are deleted before the picture folders are unloaded, so none of them is left holding
    // a picture that is gone.
    for (auto& dialog : m_dialogs)
        dialog.reset();
    CUIPicMgr* pics = CUIPicMgr::Get();
    if (pics)
        for (const char* folder : kFolders)
            pics->UnloadPics(folder);
    // This slot belongs to the state manager and is emptied just when it holds a super-call
    // dialog; another kind of dialog there stays.
    if (CStateMgr* mgr = CStateMgr::Get())
        if (dynamic_cast<CSuperCallDlg*>(mgr->GetDialog(CStateMgr::DLG_THIRD)))
            mgr->SetDialog(CStateMgr::DLG_THIRD, nullptr);
    if (pics)
        pics->UnloadPics(kSuperCallFolder);
    for (auto& tab : m_elaborateLayers)
        for (auto& layer : tab)
            layer.clear();
}

void CStateShop::Initialize()
{
    if (CPlayerInfoMgr* players = CPlayerInfoMgr::Get()) {
        players->Load3DEffectTable();
        players->m_loginFlag = 0;
    }
    OnUndoTryOn(0, lobbyui::Find("undochange"), 0);
    ShowEntryAvatars();
    // ShowEntryAvatars may have switched to the avatar package, so the main package has to be
    // chosen after it, not before.
    SetCurrentPackage("Datas.bin");
    if (CQelUIMgr* ui = CQelUIMgr::Get()) {
        if (ui->IsFading())
            ui->StopFade();
        // The notice of the way in belongs to the state before; left open it would hold the
        // whole screen (and Escape) until the catalogue's wait notice replaced it.
        if (!m_wait)
            ui->CloseNotice();
    }
    if (CSoundMgr* sound = CSoundMgr::Get()) {
        sound->SetRestartFlag(true);
        sound->PauseMusic(false);
    }
    m_initializeTime = ShopRealNow();
    StateNetSend(CMsg(kMsgBagInfo), 1);
    if (CCtlBase* title = lobbyui::Find("MusicName")) {
        lobbyui::SetTextMode(title, 5);
        lobbyui::SetTextColour(title, 0xff335400);
        if (auto* label = dynamic_cast<CCtlLabel*>(title))
            label->SetFormat(1, label->m_vFormat, label->m_singleLine);
        lobbyui::Show(title, false);
    }
    if (CSysMusic* music = CSysMusic::Get()) {
        CSysMusic::SBackgroundTrack& track = music->GetBackgroundTrack();
        track.nStartTime = ShopLocalNow();
        track.bStarted = 1;
        track.bAnnounce = 1;
    }
    StateNetSend(CMsg(kMsgPayOption), 1);
}

// The avatar of the other sex on its own show (a default record of that sex playing motion 21),
// and the own pet on the pet show.
void CStateShop::ShowEntryAvatars()
{
    auto* other = dynamic_cast<CCtlAvtShow*>(lobbyui::Find("AvtWoman"));
    if (other) {
        CPlayerInfo record;
        // The subtraction turns 1 into 0 and 0 into 1, so it relies on m_previewSex being 0 or 1.
        FillDefaultRecord(record, uint8_t(1 - m_previewSex));
        SetCurrentPackage("Datas\\Avatar.bin");
        other->SetAvatar(CreatePlayerAvatar(record, false, true, false), record.m_gender == 1);
        other->SetMotion(21, true);
    }
}

void CStateShop::OnBack()
{
    OnShopExit(0, nullptr, 0);
}

void CStateShop::Update()
{
    StepFlashSaleClock();
    const uint32_t local = ShopLocalNow();
    if (local - m_lastBlink >= 1000) {
        m_lastBlink = local;
        m_blink = uint8_t(m_blink ^ 1);
    }
    if (CSoundMgr* sound = CSoundMgr::Get())
        sound->PlayMusicIfIdle(0);
    m_frameTime = ShopRealNow();
    StepPetDiscountNotice();
    if (lobbyui::IsChecked(lobbyui::Find("Shop_5")))
        StepPetCompanion();
    // The difference is compared as signed, so a poll time ahead of m_frameTime counts as not due.
    // With kPetPollMs at 300000, more than five minutes must pass before the status is asked again
    // here, and the own record must have a current pet.
    if (CPlayerInfo* own = OwnRecord())
        if (own->m_pCurrentPet && int32_t(m_frameTime - m_lastPetPoll) > int32_t(kPetPollMs)) {
            StateNetSend(CMsg(kMsgPetStatus), 1);
            m_lastPetPoll = m_frameTime;
        }
    StepPendingRiskResult();
    RunDialogs();
    // The value -1 means stay. A chosen state waits until a running fade is done; with no fade or
    // no UI manager the change comes in this same frame. The changeScene hook is called just when
    // m_fadeStarted is set.
    if (m_nextState != -1) {
        CQelUIMgr* ui = CQelUIMgr::Get();
        if (!ui || !ui->IsFading() || ui->IsFadeDone()) {
            if (m_fadeStarted && GetStateServices().changeScene)
                GetStateServices().changeScene(m_nextState);
            if (CStateMgr* mgr = CStateMgr::Get())
                mgr->ChangeState(m_nextState);
        }
    }
    // One fill step per frame (a page within nine frames) while the catalogue is ready.
    if (m_fillSteps < kFillStepsPerPass && !m_wait)
        FillGoodsPage(m_currentScroll ? m_currentScroll->GetPos() : 0);
    StepTileZooms();
    StepBroadcastBanner();
}

void CStateShop::LogLaterOnce(const char* step)
{
    if (std::find(m_laterLogged.begin(), m_laterLogged.end(), step) != m_laterLogged.end())
        return;
    // The name is kept even when there is no log manager, so that step is not logged later either.
    m_laterLogged.emplace_back(step);
    if (CLogMgr* log = CLogMgr::Get())
        log->Write(LOG_INFORMATION, kSource, __LINE__, step, "not built yet; the step does nothing");
}

// Update calls this ahead of RunDialogs, so a purchase dialog that closes in this frame lets the
// result open on the next frame at the earliest.
void CStateShop::StepPendingRiskResult()
{
    if (!m_riskPending || m_dialogs[SLOT_EXCHANGE_AWARD])
        return;
    // Any open purchase dialog but the shopping bag keeps the result waiting.
    for (EDialogSlot slot : {SLOT_BUY, SLOT_GIFT, SLOT_PET_GIFT, SLOT_PACK, SLOT_ON_SALE, SLOT_PACK_GIFT, SLOT_BUY_ALL})
        if (m_dialogs[slot])
            return;
    OpenRiskResult();
}

void CStateShop::RunDialogs()
{
    CStateMgr* mgr = CStateMgr::Get();
    for (EDialogSlot slot : {SLOT_RISK_RESULT, SLOT_EVENT_INQUIRIES}) {
        if (auto& dialog = m_dialogs[slot]) {
            dialog->Run();
            // Closing is checked after Run returns, so a dialog that closes itself is not deleted
            // while its own code is still running.
            if (dialog->IsClosed())
                dialog.reset();
        }
        if (slot == SLOT_EVENT_INQUIRIES)
            continue;
        // The overlay's request for the event inquiries comes between the two.
        auto* overlay = mgr ? dynamic_cast<CActiveDegreeDlg*>(mgr->GetDialog(CStateMgr::DLG_OVERLAY)) : nullptr;
        // The request is cleared before OnShopRank so that it is answered once. A dialog which
        // that call puts in the event slot gets its first Run in this same pass.
        if (overlay && overlay->m_requests[kOverlayEventsRequest]) {
            overlay->m_requests[kOverlayEventsRequest] = 0;
            OnShopRank(0, nullptr, 0);
            overlay->MarkClosed();
        }
    }
    // The two slots handled above are left out so that they do not run twice in a frame. The rest
    // go in enum order: a dialog opened from SLOT_BUY (0) into SLOT_SHOPPING_BAG (8) still runs
    // this frame, while one opened the other way round waits for the next.
    for (int slot = 0; slot < SLOT_COUNT; ++slot) {
        if (slot == SLOT_RISK_RESULT || slot == SLOT_EVENT_INQUIRIES)
            continue;
        if (auto& dialog = m_dialogs[size_t(slot)]) {
            dialog->Run();
            if (dialog->IsClosed())
                dialog.reset();
        }
    }
}
