#pragma once
// The actor of one player in the social 3D scenes (rooms, the community hall, the houses, the
// star agency): it owns the player's avatar model, walks it over the scene's floor in four axis
// directions with the motions of the costume worn, keeps the floating chat controls above the
// head, reports mouse picks of the avatar and its pet, and for the local player drives the
// scene camera. The owning screen makes one per shown player and calls its per-frame
// operations; everything runs on the main thread.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "2DControl/Delegate.h"
#include "platform/math/Vector.h"
#include "system/effect/EffectInstance.h"
#include "system/render/TextureMgr.h"
#include "system/services/SoundCue.h"

class CAvatarModel;
class CBitArray;
class CBabyInfo;
class CBillboardSet;
class CPetInfo;
class CPlayerInfo;
struct SHierarchyFrame;

namespace Ctl2D {
class CCtlBase;
class CCtlChatBubble;
class CCtlLabel;
class CCtlStatic;
}

class CRoomAvatar {
public:
    using Vector3 = plat::math::Vector3;

    static constexpr int kCostumeCount = 30;
    static constexpr int kTrailRing = 200;
    static constexpr int kPelvisRing = 20;
    static constexpr int kEffectSlots = 12;
    static constexpr int kNameSize = 19;
    static constexpr float kOffsetFadeRate = 0.002f;
    static constexpr uint8_t kNoForm = 255;

    struct SRect {
        int32_t left = 0, top = 0, right = 0, bottom = 0;
        // Left and top edges inside, right and bottom outside.
        bool Contains(int32_t x, int32_t y) const { return x >= left && x < right && y >= top && y < bottom; }
    };

    // The record is read, not owned; the model is owned from here on; the walk map (may be null)
    // is the scene's.
    CRoomAvatar(CPlayerInfo* record, CAvatarModel* model, const CBitArray* walkMap, uint8_t sceneCode);
    ~CRoomAvatar();
    CRoomAvatar(const CRoomAvatar&) = delete;
    CRoomAvatar& operator=(const CRoomAvatar&) = delete;

    // Per frame.
    void Update();
    void UpdateWalk();
    void UpdatePetMotion();
    void UpdateMouseHover();

    // Walking and placement.
    void StartWalk(int32_t direction);
    void CheckWalkArrival(const Vector3& target);
    void SetFacing(int32_t direction);
    bool IsWalkable(float x, float y, float z) const;
    bool IsPositionValid() const { return IsWalkable(m_vPos.x, m_vPos.y, m_vPos.z); }
    void SetPosition(const Vector3& position);
    void SetScale(float x, float y, float z);
    void PlayIdleMotion();
    void StopMotions();
    void FindBones();

    // Action-state switches.
    void Freeze();
    void Unfreeze() { m_nFrozen = 0; }
    int32_t IsFrozen() const { return m_nFrozen; }
    void SetPaired() { m_nPaired = 1; }
    int32_t IsRedressPending() const { return m_nRedressPending; }
    void SetRedressPending(int32_t value) { m_nRedressPending = value; }

    // Screen points above the heads (logical 800 x 600), refreshing the pick rectangle and
    // the head depth; (0, 0) and false without the model or its head bone.
    bool GetHeadScreenPosition(int32_t* x, int32_t* y);
    bool GetPetHeadScreenPosition(int32_t* x, int32_t* y);
    bool GetBabyHeadScreenPosition(int32_t* x, int32_t* y);
    // The camera limits of the scene code applied to an eye and a target; false (both left)
    // for a scene without limits.
    static bool ClampCamera(uint8_t sceneCode, Vector3* eye, Vector3* target);

    // The standing clip category of a caller's costume order (see RoomAvatarMotion.cpp).
    enum EStandingOrder { kStopAlongZ, kStopAlongX, kArrivalPass1, kArrivalPass2, kMotionState, kIdleOrder };
    uint32_t StandingCategory(EStandingOrder order) const;
    uint32_t WalkingCategory() const;
    float StandingLift() const;
    float WalkingLift() const;
    float WalkSpeed() const;
    // Forms 0..4; any other byte counts as none.
    bool HasForm() const { return m_byForm < 5; }
    bool Costume(int index) const;

    // Actions and their effects (RoomAvatarActions.cpp, RoomAvatarTrails.cpp).
    static constexpr int kActionEffectCount = 33;
    static constexpr int kMaxPelvisRate = kPelvisRing;
    bool IsBusy() const { return m_bModelHold || m_bActionRunning || m_nFrozen || m_bItemLock; }
    void StartEmote(uint8_t kind, uint8_t sexFlag);
    void StartPropAction(uint8_t index, uint8_t sexFlag);
    void ChatEmote(const char* text);
    void PlayVoice(int32_t index, bool male);
    void PlayItemAction(int32_t itemId, int32_t value);
    void ShowActionEffect(int32_t index, int32_t spin);
    void ShowAura(int32_t index);
    void SetPropEffectKind(int32_t kind);
    void StopEffects();
    void UpdateEffects();
    void UpdateActionEffects();
    void StartTrailEffects();
    void StartTrailEffects2();
    void UpdateTrailEffects();
    void UpdateTrailEffects2();
    void UpdatePelvisEffects(int32_t count);
    // The voice file the last PlayVoice gave the handle ("" for the hitting words).
    const wchar_t* GetLastVoice() const { return m_pLastVoice; }

    int32_t m_bActionEffect = 0;
    int32_t m_nActionEffect = 0;
    int32_t m_nActionSpin = 0;
    int32_t m_nPropKind = 0;
    uint32_t m_dwPropStart = 0;
    uint8_t m_bItemAction = 0;
    uint8_t m_bItemEffect = 0;
    uint8_t m_bItemSecond = 0;
    int32_t m_nItemId = 0;
    int32_t m_nItemValue = 0;
    uint32_t m_dwItemStart = 0;
    uint8_t m_bAura = 0;
    uint8_t m_bTrailA = 0, m_bTrailAFading = 0;
    int32_t m_nTrailACounter = 0;
    uint32_t m_dwTrailAFade = 0;
    uint8_t m_bTrailB = 0, m_bTrailBFading = 0;
    int32_t m_nTrailBCounter = 0;
    uint32_t m_dwTrailBFade = 0;
    int32_t m_nPelvisCounter = 0;
    SHierarchyFrame* m_pTrailBones[3] = {};
    const wchar_t* m_pLastVoice = L"";

    // Companions (RoomAvatarCompanions.cpp, RoomAvatarSpirit.cpp).
    struct SCompanion {
        Vector3 pos;
        int32_t following = 0;
        int32_t arrival = 0;
        int32_t idleMark = 0;
        int32_t placementArmed = 0;
        int32_t placementAllowed = 0;
        int32_t placementWanted = 0;
        uint8_t busy = 0;
    };
    enum ECompanion { kPet, kBaby, kSpirit };
    void CreatePetModel();
    void SetPet(CPetInfo* pet);
    void RemovePet();
    CAvatarModel* GetPetModel() const { return m_pPetModel; }
    void CreateBabyModel();
    void SetBaby(CBabyInfo* baby);
    void RemoveBaby();
    CAvatarModel* GetBabyModel() const { return m_pBabyModel; }
    void SetSpirit();
    void PlaceSpirit();
    void UpdateSpirit();
    CAvatarModel* GetSpiritModel() const { return m_pSpiritModel; }
    // The star-agency customer, scaled 1.3 (none when the type builds no model); the owning
    // screen places it, the avatar deletes it.
    void CreateCustomerModel(int32_t type);
    CAvatarModel* GetCustomerModel() const { return m_pCustomerModel; }
    // The customer's head, 15 units up, on the 800 x 600 screen and its pick rectangle; false
    // without the customer model or its head bone.
    bool GetCustomerHeadScreenPosition(int32_t* x, int32_t* y, SRect* rect);
    bool SpiritEffectRuns() const;
    void UpdatePetIdle();
    // The pet reacts to a command word of its owner's chat (nothing while it is busy).
    void PetChatCommand(const char* text);
    void UpdateBabyIdle();
    // One following step of a companion towards `target` (see RoomAvatarCompanions.cpp).
    void FollowCompanion(ECompanion which, const Vector3& target);
    float StepSpiritWander(int32_t sign);
    float RandomSpiritRadialSpeed(float radius) const;
    float RandomSpiritLiftSpeed(float height) const;

    // The name label and the two icons above a pet or a baby, with its own icon cycle (the pet
    // and the baby never share frames, counts or stamps).
    struct SCompanionIcons {
        Ctl2D::CCtlStatic* labelPanel = nullptr; // in the UI layer, created once, never deleted here
        Ctl2D::CCtlLabel* label = nullptr;
        CBillboardSet* expression = nullptr; // owned
        CBillboardSet* mood = nullptr;       // owned
        std::vector<STexRect> expressionFrames, moodFrames;
        int32_t state = 1;
        uint8_t wanted = 0;
        int32_t status1 = 0, status2 = 0;
        int32_t frameIndex = 0, frameCount = 0;
        uint32_t stamp = 0;
        std::vector<int32_t> moods; // the moods of the running cycle only
    };
    void UpdatePetExpression();
    void UpdateBabyExpression();
    void ClearPetExpressionIcons();
    void ClearBabyExpressionIcons();
    void ShowCompanionLabels(uint8_t show);
    // The icon height above the pet: by growth stage, 60 for the large kinds.
    float PetIconHeight() const;
    SCompanionIcons m_petIcons, m_babyIcons;
    // The baby's experience as the last 11507 gave it (its stamina and mood are the baby icons'
    // status values).
    uint16_t m_wBabyExperience = 0;

    SCompanion m_pet, m_baby, m_spirit;
    int32_t m_nPetSide = 0;
    Vector3 m_vSpiritOffset{6.0f, 10.0f, 6.0f};
    int32_t m_nSpiritMode = 0;
    uint8_t m_bSpiritModeChanged = 0;
    uint32_t m_dwModeTime = 0, m_dwModeInterval = 0;

    // The model and the companions (owned).
    CAvatarModel* GetModel() const { return m_pModel; }
    CAvatarModel* m_pPetModel = nullptr;
    CAvatarModel* m_pBabyModel = nullptr;
    CAvatarModel* m_pSpiritModel = nullptr;
    CAvatarModel* m_pCustomerModel = nullptr; // owned
    float m_fPetHeading = 0, m_fBabyHeading = 0, m_fSpiritHeading = 0; // radians

    // The local player's chat input (RoomAvatarChat.cpp): in the room (state 6) and the cohabit
    // house (26) the typed line becomes the server's requests for pet orders, emotes, prop
    // actions and picture codes, then goes out as a public line. `sender` is the chat panel the
    // line came from (its text is emptied and it is hidden after a monkey code).
    void OnChatText(Ctl2D::CCtlBase* sender, const char* text);
    // Binds the chat-input panel of the actor's seat: its place is kept, its input opens only
    // for the local player (the camera-follow flag), and its typed lines come to OnChatText.
    // A panel bound before lets go of this actor first; null only unbinds.
    void BindChatInput(Ctl2D::CCtlChatBubble* panel);
    // A received chat line of this player shown in its panel (sound 236); nothing unbound.
    void SetChatInputText(const char* text);
    Ctl2D::CCtlChatBubble* GetChatInput() const { return m_pChatBubble; }
    // The control kept over the head each frame (a room seat's plate; null none): it keeps the
    // offset from the head point that it had when it was handed over.
    void SetHeadAnchor(Ctl2D::CCtlBase* anchor);
    // Places the chat panel and the head anchor over the head now.
    void PlaceHeadControls() { PlaceFloatingControls(); }
    Ctl2D::CCtlBase* GetHeadAnchor() const { return m_pHeadAnchor; }
    // What a typed line is judged by: the current state, the own record, the game time.
    struct SChatInput {
        int state = -1;
        const CPlayerInfo* own = nullptr;
        uint32_t gameTime = 0;
    };
    void HandleChatLine(Ctl2D::CCtlBase* sender, std::string_view line, const SChatInput& input);
    // The game time at which the owning screen last started an emote or prop action here.
    uint32_t m_dwLastActionTime = 0;

    // Pick events, raised with the actor.
    Ctl2D::CDelegateList OnAvatarPetClick, OnAvatarClick, OnAvatarPress, OnPetClick;

    // Links.
    CAvatarModel* m_pModel;
    CPlayerInfo* m_pRecord;
    const CBitArray* m_pWalkMap;
    uint8_t m_bySceneCode;
    char m_szName[kNameSize] = {};

    // Placement.
    Vector3 m_vPos, m_vOffset, m_vOffsetStart, m_vOffsetEnd;
    float m_fOffsetFade = 0;
    float m_fOffsetFadeRate = kOffsetFadeRate;
    uint8_t m_bySex = 0;
    uint8_t m_byForm = kNoForm;
    float m_fHeading = 0; // degrees

    // Walking.
    int32_t m_bWalking = 0;
    int32_t m_nDirection = 0;
    uint32_t m_dwLastStep = 0;
    Vector3 m_vStop;
    uint8_t m_bStopPending = 0;
    uint8_t m_bMoveRequested = 0;

    // Action state.
    uint8_t m_bActionRunning = 0;
    int32_t m_nFrozen = 0;
    uint8_t m_bItemLock = 0;
    uint8_t m_bModelHold = 0;
    int32_t m_nRedressPending = 0;
    int32_t m_nPaired = 0;
    int32_t m_bIdleVariation = 0;

    // Costumes.
    uint8_t m_byCostume[kCostumeCount] = {};
    uint8_t m_byCostume0Copy = 0;
    uint8_t m_bCostume0Enabled = 1;

    // Camera.
    uint8_t m_bCameraFollow = 0;
    Vector3 m_vLastPos;
    Vector3 m_vCameraEye{0.0f, 90.0f, -240.0f};

    // Floating controls (not owned): the bound chat-input panel is the chat bubble control.
    int32_t m_nChatPanelOrigin[2] = {0, 0};
    Ctl2D::CCtlChatBubble* m_pChatBubble = nullptr;
    Ctl2D::CCtlBase* m_pHeadAnchor = nullptr;
    float m_fAnchorOffset[2] = {0, 0};
    float m_fHeadDepth = 0, m_fPetHeadDepth = 0, m_fBabyHeadDepth = 0;

    // Picking.
    SRect m_rcAvatar, m_rcPet, m_rcBaby;
    int32_t m_bPetPicked = 0;
    uint8_t m_bAvatarPicked = 0;
    uint8_t m_bPetHighlighted = 0, m_bAvatarHighlighted = 0;

    // Bones of the avatar skeleton.
    SHierarchyFrame* m_pBip01 = nullptr;
    SHierarchyFrame* m_pPelvis = nullptr;
    SHierarchyFrame* m_pRightHand = nullptr;
    SHierarchyFrame* m_pRightFinger = nullptr;

    // Effects, made once with the actor and used as rings.
    CEffectInstance m_trailA[kTrailRing];
    CEffectInstance m_trailB[kTrailRing];
    CEffectInstance m_pelvis[kPelvisRing];
    CEffectInstance m_slots[kEffectSlots];
    CSoundCue m_voice;
    uint32_t m_dwTrailStamp = 0; // the spawn stamp shared by both trails and the sparkles
    uint32_t m_dwSpiritStamp = 0, m_dwWanderStamp = 0;

private:
    void PlayStanding(EStandingOrder order, bool loop);
    void PlayCategory(uint32_t category, uint32_t loopMode);
    void PlaceModel(float lift);
    void PlaceFloatingControls();
    void FollowCamera();
    bool MotionEnded();
    bool ArrivalPassIsLocal(int pass) const;
    void PlayClip(uint32_t category, uint32_t position, uint8_t sexFlag, bool blend);
    // Slot `slot` placed at a point of a bone frame (nothing without the frame).
    void PlaceAtFramePoint(int slot, const SHierarchyFrame* frame, const Vector3& point, const Vector3& scale);
    // Slot `slot` placed at Bip01's x and z with the given height (nothing without Bip01).
    void PlaceAtBip01(int slot, float dx, float y, float dz, const Vector3& rotation, const Vector3& scale);
    void UpdateItemShow();
    void PlayCompanionIdle(ECompanion which);
    void PlayAngelClip(uint32_t situation, uint32_t loopMode, bool blend);
    void PlaceCompanions();
    void BuildCompanionIcons(SCompanionIcons& icons, const char* name, float expressionHeight, float moodHeight);
    void PlaceCompanionLabels();
    void PlaceCompanionIcons();
    void RunIconCycle(SCompanionIcons& icons, bool baby);
    void DeleteCompanionIcons(SCompanionIcons& icons);
    void ArmNewCompanion(SCompanion& c);
    void FollowCompanions();
    void ArmCompanionsForWalk();
    void StartCompanionsWalking();
    void ArmCompanionsArrival();
    SCompanion& Companion(ECompanion which) { return which == kPet ? m_pet : (which == kBaby ? m_baby : m_spirit); }
    float& CompanionHeading(ECompanion which) {
        return which == kPet ? m_fPetHeading : (which == kBaby ? m_fBabyHeading : m_fSpiritHeading);
    }
    CAvatarModel* CompanionModel(ECompanion which) const {
        return which == kPet ? m_pPetModel : (which == kBaby ? m_pBabyModel : m_pSpiritModel);
    }
    // One hand trail's state and rules: the model's trail mark it watches, how long it fades,
    // how often and from which ring instance it spawns, what it stops and which effect it plays.
    struct STrail {
        uint8_t& on;
        uint8_t& fading;
        int32_t& counter;
        uint32_t& fadeStart;
        CEffectInstance* ring;
        int mark;
        uint32_t fadeMs, spawnMs;
        int32_t firstSpawn;
        bool unfinishedOnly;
        int32_t effect;
    };
    void StepTrail(const STrail& trail);
    void StartTrail(int mark);
    bool ProjectHead(CAvatarModel* model, const char* const* bones, float raise, SRect* rect, float* depth,
                     int32_t* x, int32_t* y);
    void ArrivalPass(int pass, const Vector3& target);
};
