/*
 * Fills and clears the callbacks through which the router, the options, the dialogs and the song
 * state reach managers they do not hold. The manager table calls most of these functions with true
 * once the manager exists and with false before it is deleted. The callbacks look their manager up
 * when they are called, so a replaced manager needs no new link, and a missing one means a skipped
 * call or a default answer. The entries themselves live in shared tables such as
 * GetStateServices() and CGameOption::Links().
 */
#include "system/SysRootLinks.h"

#include "data/catalog/ItemCatalog.h"
#include "data/items/BagItemList.h"
#include "dialog/itembag/ItemBagLinks.h"
#include "data/player/AngelBadgeChallenge.h"
#include "data/player/BabyInfoMgr.h"
#include "data/player/FamilyData.h"
#include "dialog/family/FamilyRoomDialogLinks.h"
#include "dialog/baby/CoupleLinks.h"
#include "dialog/garden/GardenLinks.h"
#include "dialog/lovers/LoversLinks.h"
#include "dialog/partner/PartnerGameDlg.h"
#include "dialog/results/StatisticOwner.h"
#include "dialog/popups/PopupLinks.h"
#include "state/gameplay/GameplayLinks.h"
#include "data/player/FriendNoticeQueue.h"
#include "data/player/PartnerTeamMgr.h"
#include "dialog/partner/PartnerLinks.h"
#include "dialog/photoframe/PhotoFrameDlg.h"
#include "data/room/CohabitRoomSession.h"
#include "data/room/RoomSession.h"
#include "dialog/chat/ChatSysMgr.h"
#include "dialog/notice/BannerMgr.h"
#include "dialog/notice/SuperCallMgr.h"
#include "dialog/notice/SysNotice.h"
#include "dialog/notice/TopNoticeBar.h"
#include "system/input/InputMgrDInput.h"

#include "sound/SoundMgr.h"
#include "state/gameplay/GameplayChat.h"
#include "state/gameplay/GameplayLinks.h"
#include "state/gameplay/GameplayWiring.h"
#include "state/StateServices.h"
#include "state/lobby/LobbyHooks.h"
#include "state/gameplay/StateGameplay.h"
#include "system/input/KeyMap.h"
#include "system/options/GameOption.h"
#include "system/render/StateRenderHooks.h"
#include "system/services/MonsterHuntLinks.h"
#include "system/services/MonsterHuntMgr.h"
#include "system/services/RecentNameList.h"
#include "ui/QelUIMgr.h"
#include "ui/UIDialog.h"

namespace {
CStateRenderHooks g_stateRender;
} // namespace

void LinkStateRender(bool on)
{
    // A reference to the shared pointer, so the assignments below change the table itself.
    // Clearing happens only while the entry still points to this object, which leaves hooks set by
    // someone else in place.
    IStateRenderHooks*& render = GetStateServices().render;
    if (on)
        render = &g_stateRender;
    else if (render == &g_stateRender)
        render = nullptr;
}

void LinkKeyMapOptions(bool on)
{
    COptionLinks& links = CGameOption::Links();
    // The three entries are set and cleared together, so the options never see a half-linked key
    // map.
    if (!on) {
        links.bind = nullptr;
        links.resetBindings = nullptr;
        links.clearBindings = nullptr;
        return;
    }
    links.bind = [](uint32_t source, uint32_t target) {
        if (CKeyMap* map = CKeyMap::Get())
            map->Bind(source, target);
    };
    links.resetBindings = [] {
        if (CKeyMap* map = CKeyMap::Get())
            map->ResetBindings();
    };
    links.clearBindings = [] {
        if (CKeyMap* map = CKeyMap::Get())
            map->ClearBindings();
    };
}

namespace {

// What the input thread asks of the room: read through the room session's slot at each call,
// so that it reads nothing once the session is gone.
class CRoomInputView : public IRoomInputState {
public:
    uint8_t GetKeyStyle() const override
    {
        // Without a session the key style reads as 0 and IsInGame as false. The pointer is fetched
        // once per call, so the test and the read use the same session.
        const CRoomSession* session = CRoomSession::Get();
        return session ? session->keyStyle : 0;
    }
    bool IsInGame() const override
    {
        const CRoomSession* session = CRoomSession::Get();
        return session && session->inGame != 0;
    }
};

// It holds no data and lives as long as the program, so the input manager can keep its address
// while room sessions come and go.
CRoomInputView g_roomInput;

} // namespace

void LinkRoomInput(bool on)
{
    // The cast gives null when there is no input manager or one of another kind, and the link is
    // then skipped. The tables make the input manager before the room session (6 against 23) and
    // destroy it after, so both the setting and the clearing call can reach it.
    if (auto* input = dynamic_cast<CInputMgrDInput*>(IInputMgr::Get()))
        input->SetRoomState(on ? &g_roomInput : nullptr);
    // The challenge text of 14005 shows in any state, through the song state's handler.
    if (CRoomSession* room = CRoomSession::Get())
        room->missionInfo = on ? std::function<void(CMsg*)>(&CStateGameplay::OnMissionInfo) : nullptr;
}

void LinkNameList(bool on)
{
    MsgHandler& handler = GetStateServices().consumers.playerNameList;
    // The lovers dialog offers the names as partners.
    if (on)
        InstallLoversDialog();
    else
        RemoveLoversDialog();
    if (!on) {
        handler = nullptr;
        return;
    }
    handler = [](CMsg* msg) {
        if (CRecentNameList* names = CRecentNameList::Get())
            names->OnNetMsg(msg);
    };
}

void LinkSoundModule(bool on)
{
    COptionLinks& links = CGameOption::Links();
    CStateServices& services = GetStateServices();
    if (!on) {
        links.setMusicVolume = nullptr;
        links.setEffectVolume = nullptr;
        links.setGameMusicVolume = nullptr;
        services.playEffect = nullptr;
        return;
    }
    // The options pass a second argument of 1 with the background and effect volumes; the
    // sound module applies both at once either way.
    links.setMusicVolume = [](int volume, int) {
        // The volume must not be negative: the cast to unsigned would turn -1 into 4294967295.
        if (CSoundMgr* sound = CSoundMgr::Get())
            sound->SetMusicVolume(static_cast<uint32_t>(volume));
    };
    links.setEffectVolume = [](int volume, int) {
        if (CSoundMgr* sound = CSoundMgr::Get())
            sound->SetEffectVolume(static_cast<uint32_t>(volume));
    };
    links.setGameMusicVolume = [](int volume) {
        if (CSoundMgr* sound = CSoundMgr::Get())
            sound->SetGameMusicVolume(static_cast<uint32_t>(volume));
    };
    services.playEffect = [](int effect, int unused, int loop) {
        // The router's loop value is a number and the sound module takes a flag, so 1 and 2 both
        // loop and 0 plays once.
        if (CSoundMgr* sound = CSoundMgr::Get())
            sound->PlayEffect(effect, unused, loop != 0);
    };
}

void LinkOptionRecord(bool on)
{
    // CreateManagers sets this before the first manager is made and DestroyManagers clears it
    // after the last one is gone, so a message that comes while no options object exists is
    // dropped by the test in the handler.
    MsgHandler& handler = GetStateServices().consumers.optionRecord;
    if (!on) {
        handler = nullptr;
        return;
    }
    handler = [](CMsg* msg) {
        if (CGameOption* options = CGameOption::Get())
            options->ReadFromMsg(msg);
    };
}

namespace {
// The router's entry of a message owner reached through its slot.
template <class T>
void LinkOwner(MsgHandler& handler, bool on)
{
    // T needs a static Get() and an OnNetMsg taking the message. The handler captures nothing, so
    // it cannot be left holding a deleted owner; a message without an owner is dropped.
    if (!on) {
        handler = nullptr;
        return;
    }
    handler = [](CMsg* msg) {
        if (T* owner = T::Get())
            owner->OnNetMsg(msg);
    };
}

template <class T>
void LinkText(std::function<void(const char*)>& entry, bool on)
{
    // The same pattern for owners that take a finished text through SetText instead of a whole
    // message.
    if (!on) {
        entry = nullptr;
        return;
    }
    entry = [](const char* text) {
        if (T* line = T::Get())
            line->SetText(text);
    };
}
} // namespace

void LinkTopNoticeBar(bool on) { LinkText<CTopNoticeBar>(GetStateServices().consumers.topNoticeText, on); }
void LinkSysNotice(bool on) { LinkText<CSysNotice>(GetStateServices().consumers.sysNoticeText, on); }
void LinkFriendNotices(bool on) { LinkOwner<CFriendNoticeQueue>(GetStateServices().consumers.friendNotice, on); }
void LinkBanner(bool on) { LinkOwner<CBannerMgr>(GetStateServices().consumers.banner, on); }
void LinkSuperCall(bool on) { LinkOwner<CSuperCallMgr>(GetStateServices().consumers.superCall, on); }
void LinkBabyInfo(bool on)
{
    LinkOwner<CBabyInfoMgr>(GetStateServices().consumers.babyInfo, on);
    // The baby dialog and the love tree open from the room's and the hall's slots.
    if (on)
        InstallCoupleDialogs();
    else
        RemoveCoupleDialogs();
}
void LinkGardenData(bool on)
{
    // The garden data has no entry in the router here; only the makers of its dialogs follow its
    // life.
    if (on)
        InstallGardenDialogs();
    else
        RemoveGardenDialogs();
}
void LinkCohabitSession(bool on) { LinkOwner<CCohabitRoomSession>(GetStateServices().consumers.cohabitRoomSession, on); }
void LinkFamilyData(bool on)
{
    LinkOwner<CFamilyData>(GetStateServices().consumers.familyData, on);
    // The family room's board, check-in and bank dialogs read the family data.
    if (on)
        InstallFamilyRoomDialogs();
    else
        RemoveFamilyRoomDialogs();
    auto& effects = StatisticLinks().familyEffects;
    if (!on) {
        effects = nullptr;
        return;
    }
    effects = [] {
        CFamilyData* family = CFamilyData::Get();
        // The goods are copied into a new list in the order the family data holds them, so the
        // results screen keeps its list even if the family data changes or goes. Without family
        // data the list is empty, the same answer as for a family that owns nothing.
        return family ? std::vector<int>(family->m_ownedGoods.begin(), family->m_ownedGoods.end()) : std::vector<int>();
    };
}

void LinkBagItemList(bool on)
{
    LinkItemBagDialogs(on);
    MsgHandler& handler = GetStateServices().consumers.bagItemList;
    if (!on) {
        handler = nullptr;
        return;
    }
    // Written out instead of using LinkOwner because this owner's entry is called OnMsg, not
    // OnNetMsg.
    handler = [](CMsg* msg) {
        if (CBagItemList* list = CBagItemList::Get())
            list->OnMsg(msg);
    };
}

void LinkPartnerTeam(bool on)
{
    LinkOwner<CPartnerTeamMgr>(GetStateServices().consumers.partnerTeam, on);
    LinkPartnerDialogs(on);
    auto& check = GetStateServices().consumers.partnerTeamCheck;
    // Besides the router's handler, three callbacks in three different tables depend on the team
    // client; a new one has to be cleared here as well.
    if (!on) {
        check = nullptr;
        StatisticLinks().partnerTeam = nullptr;
        GameplayLinks().partnerGame = nullptr;
        return;
    }
    // The shell game after a partner-team room's couple results, made with the won byte.
    GameplayLinks().partnerGame = [](uint8_t won) {
        auto dialog = std::make_unique<CPartnerGameDlg>(won);
        // The plain pointer is taken before the dialog's ownership moves into the link, because
        // `dialog` is null afterwards. The exit-state callback uses this pointer, so it may be
        // called only while the dialog in the link is alive.
        CPartnerGameDlg* game = dialog.get();
        return SPartnerGameLink{std::move(dialog), [game] { return int(game->GetExitState()); }};
    };
    check = [] {
        CPartnerTeamMgr* team = CPartnerTeamMgr::Get();
        // -1 tells the caller that there is no team client; otherwise the last result is passed on
        // as a number.
        return team ? int(team->GetLastResult()) : -1;
    };
    // The results dialog asks for the team's captain and level value.
    StatisticLinks().partnerTeam = [](std::string* leader, uint16_t* level) {
        CPartnerTeamMgr* team = CPartnerTeamMgr::Get();
        // On false both outputs keep their old values, so the caller must test the result before
        // it reads them. Either pointer may be null when only the other value is wanted.
        if (!team)
            return false;
        if (leader)
            *leader = team->GetTeam().captain;
        if (level)
            *level = uint16_t(team->GetLevelValue());
        return true;
    };
}

void LinkMonsterHunt(bool on)
{
    // Three links share the hunting client's life: its messages from the router, the hooks of the
    // song state and the monster catalogue.
    LinkOwner<CMonsterHuntMgr>(GetStateServices().consumers.monsterHunt, on);
    gameplay::LinkHuntHooks(on);
    LinkMonsterCatalogue(on);
}

void LinkAngelBadgeChallenge(bool on)
{
    LinkOwner<CAngelBadgeChallenge>(GetStateServices().consumers.angelBadge, on);
}

void LinkChatSys(bool on)
{
    LinkOwner<CChatSysMgr>(GetStateServices().consumers.chatSys, on);
    gameplay::LinkChatHooks(on);
    CQelUIMgr* ui = CQelUIMgr::Get();
    // Only the loudspeaker entry needs the UI manager, so the router and the chat hooks are
    // handled before this return. The destruction table lists the UI manager ahead of the chat
    // manager, so the clearing call has to cope with its absence.
    if (!ui)
        return;
    if (!on) {
        ui->DialogMakers().detachSpeaker = nullptr;
        return;
    }
    // The loudspeaker dialog closed: the chat stops handing it messages and frames.
    ui->DialogMakers().detachSpeaker = [](IUIDialog*) {
        if (CChatSysMgr* chat = CChatSysMgr::Get())
            chat->DetachSpeakerDlg();
    };
}

void LinkItemCatalog(bool on)
{
    LinkOwner<CItemCatalog>(GetStateServices().consumers.itemCatalog, on);
    auto& find = PopupLinks().findCatalogOffer;
    auto& load = LobbyLinks().loadItemCatalog;
    if (!on) {
        find = nullptr;
        load = nullptr;
        return;
    }
    // The first lobby entry of a log-in reads the cache and starts the update exchange; the
    // log-in makes a new catalogue, so the next log-in does it again.
    load = [] {
        CItemCatalog* catalog = CItemCatalog::Get();
        // The flag belongs to the catalogue object, so it holds back further loads only for that
        // object: a second lobby entry with the same catalogue does nothing.
        if (catalog && !catalog->m_requested)
            catalog->LoadItemInfo();
    };
    find = [](uint32_t goodsId, SCatalogOffer& offer) {
        const CItemCatalog* catalog = CItemCatalog::Get();
        // A missing catalogue and an unknown goods number end alike: false, with `offer`
        // untouched. On success only the item number, the price and the sex are filled in, the
        // last from the record's gender slot.
        const CItemInfo* record = catalog ? catalog->FindGoods(goodsId) : nullptr;
        if (!record)
            return false;
        offer.itemId = record->itemId;
        offer.price = record->price;
        offer.sex = record->genderSlot;
        return true;
    };
}

void LinkPhotoFrame(bool on)
{
    // Cleared first in both cases, so turning the link off needs no branch of its own and turning
    // it on replaces what was there.
    GameplayLinks().photoFrame = nullptr;
    if (on)
        GameplayLinks().photoFrame = [](int32_t frameIndex) -> std::unique_ptr<IStateDialog> {
            // Each call makes a new dialog for the given frame and hands its ownership to the
            // caller; nothing here keeps a pointer to it.
            return std::make_unique<CPhotoFrameDlg>(frameIndex);
        };
}
