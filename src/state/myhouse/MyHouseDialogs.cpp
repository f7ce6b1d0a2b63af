// The house's dialog slots in the frame: the exit screen's requests, every open dialog run and a
// closed one deleted, the chains (refine to compose, wardrobe and item split, item bag to the
// certificate, the television's replay, the waiting pet outing result, the carnival hub and the
// wish pool).
#include <memory>
#include <string>

#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "dialog/angel/DlgChain.h"
#include "dialog/popups/ActiveDegreeDlg.h"
#include "sound/SoundMgr.h"
#include "state/StateFactory.h"
#include "state/StateMgr.h"
#include "state/myhouse/MyHouseLinks.h"
#include "state/myhouse/MyHouseReplay.h"
#include "state/myhouse/StateMyHouse.h"
#include "state/room/RoomDialogs.h"
#include "system/base/LogMgr.h"
#include "system/services/DlgNav.h"
#include "ui/QelUIMgr.h"
#include "ui/UIDialog.h"

namespace myhousedialogs {

// The exit screen's reminder buttons as the house serves them.
constexpr int kRequestWardrobe = 3, kRequestItemBag = 4, kRequestPet = 5, kRequestLeave = 6, kRequestPlant = 8;
// The dialog-switch code with which the item bag asks for the own certificate.
constexpr int32_t kCodeCertificate = NAV_CERTIFICATE;

// The dialogs whose closing the pet outing result waits for.
constexpr CStateMyHouse::EDialog kOutingWaitsFor[] = {
    CStateMyHouse::DLG_CABINET, CStateMyHouse::DLG_RECORD_PLAYER, CStateMyHouse::DLG_PET,
    CStateMyHouse::DLG_RISK_RESULT, CStateMyHouse::DLG_MAIL, CStateMyHouse::DLG_TV,
    CStateMyHouse::DLG_ITEM, CStateMyHouse::DLG_EXCHANGE_AWARD, CStateMyHouse::DLG_CERTIFICATE};

// The slots the frame runs without a chain of their own.
constexpr CStateMyHouse::EDialog kPlainSlots[] = {
    CStateMyHouse::DLG_MAIL,          CStateMyHouse::DLG_RECORD_PLAYER, CStateMyHouse::DLG_PET,
    CStateMyHouse::DLG_WINGS,         CStateMyHouse::DLG_BANGLE,        CStateMyHouse::DLG_EVENT_INQUIRIES,
    CStateMyHouse::DLG_EXCHANGE_AWARD, CStateMyHouse::DLG_CERTIFICATE,  CStateMyHouse::DLG_BANGLE_SHOW,
    CStateMyHouse::DLG_TREASURE_HOUSE, CStateMyHouse::DLG_RIGHTS_GAME,  CStateMyHouse::DLG_LOVE_TREE,
    CStateMyHouse::DLG_RAINBOW,       CStateMyHouse::DLG_RISK_RESULT,   CStateMyHouse::DLG_PLANT,
    CStateMyHouse::DLG_PLANT_DO,      CStateMyHouse::DLG_GET_PLANT,     CStateMyHouse::DLG_LINGQU,
    CStateMyHouse::DLG_WORM_GAME,     CStateMyHouse::DLG_PLANT_GAME,    CStateMyHouse::DLG_CHECKOUT};

int32_t NavCode()
{
    CDlgNav* nav = CDlgNav::Get();
    return nav ? nav->m_nextCode : 0;
}

void SetNavCode(int32_t code)
{
    if (CDlgNav* nav = CDlgNav::Get())
        nav->m_nextCode = code;
}

bool Take(uint8_t& flag)
{
    if (!flag)
        return false;
    flag = 0;
    return true;
}

} // namespace myhousedialogs

namespace mhd = myhousedialogs;

void CStateMyHouse::SetDialog(EDialog slot, IUIDialog* dialog)
{
    if (slot < 0 || slot >= DLG_COUNT) {
        delete dialog;
        return;
    }
    // The old dialog goes before the new one takes the slot, so that no dialog is lost.
    m_dialogs[slot].reset();
    m_dialogs[slot].reset(dialog);
}

IUIDialog* CStateMyHouse::OpenSlot(EDialog slot)
{
    if (slot < 0 || slot >= DLG_COUNT)
        return nullptr;
    m_dialogs[slot].reset();
    m_dialogs[slot].reset(MakeMyHouseDialog(slot));
    return m_dialogs[slot].get();
}

bool CStateMyHouse::RunSlot(EDialog slot)
{
    IUIDialog* dialog = m_dialogs[slot].get();
    if (!dialog)
        return false;
    dialog->Run();
    if (m_dialogs[slot].get() != dialog || !dialog->IsClosed())
        return false;
    m_dialogs[slot].reset();
    return true;
}

void CStateMyHouse::SetPendingOutingResult(int32_t count, const int32_t (&items)[5])
{
    m_outingCount = count;
    for (int i = 0; i < 5; ++i)
        m_outingItems[i] = items[i];
    m_outingPending = 1;
}

void CStateMyHouse::OpenOwnCertificate()
{
    // The certificate shows the viewed player: the own one here.
    CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    if (const CPlayerInfo* own = players ? players->GetOwnInfo() : nullptr) {
        players->SetViewedPlayerName(std::string(own->m_name, strnlen(own->m_name, sizeof own->m_name)));
        players->m_viewedSex = own->m_gender;
    }
    OpenSlot(DLG_CERTIFICATE);
}

bool CStateMyHouse::OpenChained(int32_t code)
{
    switch (code) {
    case NAV_WISH: return OpenSlot(DLG_WISH) != nullptr;
    case NAV_ANGEL: return OpenSlot(DLG_ANGEL) != nullptr;
    case NAV_ANGEL_GIFT: return OpenSlot(DLG_ANGEL_GIFT) != nullptr;
    case NAV_WISH_LIST: return OpenSlot(DLG_WISH_LIST) != nullptr;
    case NAV_WISH_GIFT_LIST: return OpenSlot(DLG_WISH_GIFT_LIST) != nullptr;
    case NAV_COMPOSE: m_refine.OpenCompose(); return true;
    case NAV_PIECES: return OpenSlot(DLG_PIECES) != nullptr;
    case NAV_TREASURE_HOUSE: return OpenSlot(DLG_TREASURE_HOUSE) != nullptr;
    case NAV_RIGHTS_GAME: return OpenSlot(DLG_RIGHTS_GAME) != nullptr;
    case NAV_RAINBOW: return OpenSlot(DLG_RAINBOW) != nullptr;
    case NAV_CERTIFICATE: OpenOwnCertificate(); return m_dialogs[DLG_CERTIFICATE] != nullptr;
    case NAV_BRACELET: return OpenSlot(DLG_BANGLE_SHOW) != nullptr;
    case NAV_LOVE_TREE: return OpenSlot(DLG_LOVE_TREE) != nullptr;
    default: return false; // the house offers no VIP dialog
    }
}

// ---- 6. The exit screen's requests ------------------------------------------------------------

void CStateMyHouse::ServeActivityRequests()
{
    CStateMgr* mgr = CStateMgr::Get();
    auto* activity = mgr ? dynamic_cast<CActiveDegreeDlg*>(mgr->GetDialog(CStateMgr::DLG_OVERLAY)) : nullptr;
    if (!activity)
        return;
    uint8_t* flags = activity->m_requests;
    bool served = false;
    if (mhd::Take(flags[mhd::kRequestWardrobe])) {
        OnWardrobeClick(0, nullptr, 0);
        served = true;
    }
    bool other = true;
    if (mhd::Take(flags[mhd::kRequestItemBag]))
        OnItemBagClick(0, nullptr, 0);
    else if (mhd::Take(flags[mhd::kRequestPet]))
        OnPetClick(0, nullptr, 0);
    else if (mhd::Take(flags[mhd::kRequestLeave]))
        OnExitClick(0, nullptr, 0);
    else if (mhd::Take(activity->m_goShopping))
        GoToHallSpot21();
    else if (mhd::Take(flags[mhd::kRequestPlant]))
        ShowPlantMenu();
    else if (mhd::Take(activity->m_matchReq))
        LaunchReplacing(DLG_EVENT_INQUIRIES);
    else
        other = false;
    if (served || other)
        activity->MarkClosed();
    // The state manager runs the exit screen itself each frame; a closed one goes here.
    if (activity->IsClosed())
        mgr->SetDialog(CStateMgr::DLG_OVERLAY, nullptr);
}

// ---- 7. The slots and their chains ------------------------------------------------------------

void CStateMyHouse::RunChainedDialogs()
{
    // Refine closes → compose, when none is open.
    m_refine.Run();
    // The wardrobe's split request opens the item split with the chosen item; the split's
    // closing brings the wardrobe back.
    if (IUIDialog* wardrobe = m_dialogs[DLG_CABINET].get()) {
        wardrobe->Run();
        if (m_dialogs[DLG_CABINET].get() == wardrobe && wardrobe->IsClosed()) {
            SRoomSplitRequest split;
            auto* requests = dynamic_cast<IRoomDialogRequests*>(wardrobe);
            const bool asked = requests && requests->TakeSplitRequest(&split);
            m_dialogs[DLG_CABINET].reset();
            if (asked)
                SetDialog(DLG_ITEM_SPLIT, MakeMyHouseItemSplit(split));
        }
    }
    if (RunSlot(DLG_ITEM_SPLIT))
        OpenSlot(DLG_CABINET);
    // The item bag asks for the own certificate by the switch code.
    if (RunSlot(DLG_ITEM) && mhd::NavCode() == mhd::kCodeCertificate) {
        mhd::SetNavCode(0);
        OpenOwnCertificate();
    }
    for (EDialog slot : mhd::kPlainSlots)
        RunSlot(slot);
}

// ---- 8. The television and its replay ---------------------------------------------------------

void CStateMyHouse::RunTelevision()
{
    IUIDialog* tv = m_dialogs[DLG_TV].get();
    if (!tv)
        return;
    tv->Run();
    if (m_dialogs[DLG_TV].get() != tv || !tv->IsClosed())
        return;
    std::string fileName;
    auto* requests = dynamic_cast<IHouseDialogRequests*>(tv);
    const bool chosen = requests && requests->TakeReplayName(&fileName);
    m_dialogs[DLG_TV].reset();
    if (chosen)
        StartReplay(fileName);
}

void CStateMyHouse::StartReplay(const std::string& fileName)
{
    if (m_leaving)
        return;
    const int next = ReplayStateOfFile(std::string(kReplayFolder) + fileName);
    if (!CStateFactory::CanCreate(next)) {
        if (CLogMgr* log = CLogMgr::Get())
            log->Write(LOG_WARNING, kSource, __LINE__, "CStateMyHouse::StartReplay",
                       ("state " + std::to_string(next) + ": no state to go to, the house stays").c_str());
        return;
    }
    if (CQelUIMgr* ui = CQelUIMgr::Get()) {
        ui->SetKeyFocus(nullptr);
        ui->StartFadeOut(kFadeMs);
    }
    if (CSoundMgr* sound = CSoundMgr::Get())
        sound->StopMusic();
    m_nextState = next;
    m_leaving = 1;
    m_changeBackground = 1;
}

// ---- 9. The pet outing result -----------------------------------------------------------------

void CStateMyHouse::OpenPendingOutingResult()
{
    if (!m_outingPending)
        return;
    for (EDialog slot : mhd::kOutingWaitsFor)
        if (m_dialogs[slot])
            return;
    SetDialog(DLG_RISK_RESULT, MakeMyHouseOutingResult(m_outingCount, m_outingItems));
    m_outingPending = 0;
}

// ---- 12. The carnival hub and the wish pool ---------------------------------------------------

void CStateMyHouse::RunEventDialogs()
{
    const DlgChainOpener open = [this](int32_t code) { return OpenChained(code); };
    const std::pair<EDialog, EChainDlg> chained[] = {
        {DLG_CARNIE, CHAIN_HUB},  {DLG_ANGEL_GIFT, CHAIN_ANGEL_GIFT}, {DLG_WISH, CHAIN_WISH},
        {DLG_ANGEL, CHAIN_ANGEL}, {DLG_WISH_LIST, CHAIN_WISH_LIST},   {DLG_WISH_GIFT_LIST, CHAIN_WISH_GIFT_LIST}};
    for (const auto& [slot, link] : chained)
        if (RunSlot(slot))
            FollowDlgChain(link, open);
    RunSlot(DLG_PIECES);
}

void CStateMyHouse::RunDialogs()
{
    ServeActivityRequests();
    RunChainedDialogs();
    RunTelevision();
    OpenPendingOutingResult();
}
