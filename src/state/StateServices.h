#pragma once
// What the state machine (state manager, state base, message router) needs from services that
// other parts of the program own: the UI manager, the state picture preloader, the texture and
// render side, the room sessions, the background scenes, the sound module and the owners of
// server messages. Each owner fills its entry when it is created and clears it when it goes; an
// empty entry is skipped, so the machine runs (and tests run) with any subset present.
#include <cstdint>
#include <functional>

class CMsg;

namespace plat::clock {
class ITimeSource;
}

// The UI manager operations the state machine calls.
class IStateUiHooks {
public:
    virtual ~IStateUiHooks() = default;
    virtual void HideTips() = 0;
    virtual void ResetLayers() = 0;
    virtual void OpenDialogScreen(const char* path, bool disableScreenLayer) = 0;
    virtual void CreatePopMenu(const char* path) = 0;
    virtual void CloseSpeakerScreen() = 0;
    virtual void ShowNotice(int kind, int flag1, int flag2, int flag3) = 0;
    // The notice's text, already formatted (never a format itself).
    virtual void SetNoticeText(const char* text) = 0;
    virtual void CloseNoticeNow() = 0;
    virtual void StartFadeOut(uint32_t ms) = 0;
    // Turns a running or finished fade-out back into a fade-in; nothing without a fade (a
    // refused state change brings the player's screen back).
    virtual void ReverseFade() {}
    virtual void ClearNames() = 0;
    virtual void OnStateStep() = 0;
};

// The background preloader of per-state UI pictures.
class IStatePicPreloader {
public:
    // A slot per state number: nothing, requested (its folders are being preloaded), given up
    // (the preloader stopped or failed; the state loads them itself), loaded.
    enum EStatus { STATUS_NONE = 0, STATUS_REQUESTED = 1, STATUS_GIVEN_UP = 2, STATUS_LOADED = 3 };
    virtual ~IStatePicPreloader() = default;
    virtual void SetCancel(bool cancel) = 0;
    virtual void SetCurrentState(int number) = 0;
    virtual void SetSlots(int currentSlot, int previousState) = 0;
    virtual int GetCurrentSlot() const = 0;
    virtual int GetStatus(int slot) const = 0;
    virtual void SetStatus(int slot, int status) = 0;
    virtual bool IsDone() const = 0;
    virtual void OnStateUpdate() = 0;
};

// Texture and screen access for the loading pictures of a state.
class IStateRenderHooks {
public:
    virtual ~IStateRenderHooks() = default;
    // Picture and texture sizes of a texture handle; false for a stale handle.
    virtual bool GetPictureSize(uint32_t texture, int* width, int* height, int* texWidth, int* texHeight) = 0;
    // Draws one pre-transformed quad (x, y, u, v per corner, strip order) with the texture and
    // presents the frame at once.
    virtual void DrawScreenQuad(uint32_t texture, const float corners[4][4]) = 0;
    virtual void ReleaseTexture(uint32_t texture) = 0;
};

// The room session as the router sees it.
class IRoomSessionLink {
public:
    virtual ~IRoomSessionLink() = default;
    // True when the current state may see the message.
    virtual bool OnNetMsg(CMsg* msg) = 0;
    virtual int GetServerKind() const = 0;
    virtual void SetLocation(uint16_t first, uint16_t second) = 0;
    virtual void SetServerName(const char* name) = 0;
    virtual void SetChannelName(const char* name) = 0;
};

using MsgHandler = std::function<void(CMsg*)>;

// The owners of server messages, in the order the router offers messages to them.
struct CMsgConsumers {
    // By id, before the room session.
    MsgHandler playerInfo;          // CPlayerInfoMgr::OnNetMsg
    MsgHandler playerExtraAck;      // CPlayerInfoMgr::OnPlayerExtraAck (14001)
    MsgHandler playerItemList;      // CPlayerInfoMgr::OnPlayerItemList (14004)
    std::function<void(const char*)> sysNoticeText; // CSysNotice::SetText (2016, kind not 0)
    std::function<void(const char*)> topNoticeText; // CTopNoticeBar::SetText (2016, kind 0)
    MsgHandler friendNotice;        // CFriendNoticeQueue (2047)
    MsgHandler banner;              // CBannerMgr (2055)
    MsgHandler superCall;           // CSuperCallMgr (2125, 2134)
    MsgHandler securityPassword;    // CSecurityPassword::OnCheckAck (2156)
    MsgHandler itemCatalog;         // CItemCatalog (5001, 5011, 5013, 5015)
    MsgHandler bagItemList;         // CBagItemList::OnMsg (7001, 7018)
    MsgHandler familyData;          // CFamilyData
    MsgHandler babyInfo;            // CBabyInfoMgr (11501, 11513)
    MsgHandler optionRecord;        // CGameOption::ReadFromMsg (2042)
    // The chain after the room session.
    MsgHandler cohabitRoomSession;  // CCohabitRoomSession::OnNetMsg (result not used)
    MsgHandler playerNameList;      // 2032, 2034, 2036
    MsgHandler chatSys;             // CChatSysMgr::OnNetMsg
    MsgHandler partnerTeam;         // CPartnerTeamMgr
    std::function<int()> partnerTeamCheck;
    MsgHandler activityPrize;       // CActivityPrizeTable
    MsgHandler monsterHunt;         // CMonsterHuntMgr
    MsgHandler angelBadge;          // CAngelBadgeChallenge (every message)
};

struct CStateServices {
    IStateUiHooks* ui = nullptr;
    IStatePicPreloader* preloader = nullptr;
    IStateRenderHooks* render = nullptr;
    IRoomSessionLink* roomSession = nullptr;
    CMsgConsumers consumers;
    std::function<void(int)> changeScene;                       // CBgSceneMgr::ChangeScene
    std::function<void(int effect, int a, int b)> playEffect;   // CSoundMgr::PlayEffect
    // The multimedia clock of the reminders (null: the steady clock) and the loading poll's
    // sleep (empty: a real sleep). Tests install their own.
    plat::clock::ITimeSource* realTime = nullptr;
    std::function<void(uint32_t ms)> sleep;
};

// The process-wide entries (main thread only).
CStateServices& GetStateServices();
