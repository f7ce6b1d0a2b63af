#pragma once
// The control that shows avatar, pet and baby models inside a 2D screen (layout node AvtShow).
// It owns a small scene: a root node under which the main, partner, pet, baby and one extra
// model hang. Each frame it frames the root by its view mode, applies the user's turn, tilt and
// zoom, may turn the model on a timer, and hands the models to the 2D batch, which draws them
// into the control's rectangle. Instead of models it can show a flat item picture or one effect.
// It is a drag static: while dragging is allowed, drags turn, tilt and zoom the model.
//
// The work is split by concern: CtlAvtShow.cpp (life, setters, shared skeletons),
// AvtShowModels.cpp (model setters, ApplyViewMode), AvtShowFraming.cpp (framing tables),
// AvtShowDraw.cpp (Draw, drags, effect, picture), AvtShowItem.cpp (item preview),
// AvtShowPet.cpp (pet operations and presets), AvtShowMotion.cpp (per-frame motion update).
#include <cstdint>
#include <memory>
#include <string>

#include "2DControl/CtlDragStatic.h"

class CPetInfo;
class CBabyInfo;
class IResource;
class CSceneNode;
class CModelNode;
class CAvatarModel;
class CHierarchy;
class CEffectInstance;
class IRenderable;
class ILocalTime;

namespace Ctl2D {

class CCtlLabel;

class CCtlAvtShow : public CCtlDragStatic {
public:
    static constexpr int kSharedResourceCount = 6;
    static constexpr uint8_t kLastStyle = 21;
    static constexpr uint8_t kNoFramePart = 255;
    static constexpr float kTurnStep = 5.0f;
    static constexpr uint32_t kTurnOff = 0xFFFFFFFF;
    static constexpr uint32_t kLabelFill = 0x80000000;
    // The shop skeleton slots, in their load order.
    enum ESkeleton { kFemaleProp = 0, kMaleProp, kFemaleBase, kMaleBase, kFemaleShoe, kMaleShoe };

    CCtlAvtShow();
    ~CCtlAvtShow() override;

    // The inner label over the rectangle, then the static (its frame value: -1 none).
    bool Create(const char* name, const SRectI* rect, CCtlBase* parent, int32_t frameValue = -1);
    bool Draw(C2DElement* parent) override;
    bool OnInput(const SInputEvent& event) override;
    // The per-frame motion update (AvtShowMotion.cpp).
    void UpdateInput() override { UpdateMotion(); }

    // The shop skeletons every instance shares: loaded once by CreateHierarchy from
    // "Datas\Avatar.bin" (a missing one throws), released at shutdown.
    static IResource*& SharedResource(int index);
    static CHierarchy* SharedSkeleton(int index);
    static void CreateHierarchy();
    static void ReleaseSharedResources();

    // The clock of the timed turn (null: the instance manager's local clock).
    static void SetClock(ILocalTime* clock);

    // --- Setters of what is shown and how (CtlAvtShow.cpp) ---
    // 0 to 21; larger values change nothing (255 stays "none").
    void SetStyleIndex(int32_t index);
    void SetMotion(int32_t motion, bool loop);
    // The avatar's motion; `pet`: the pet shown beside it, whose species and growth stage choose
    // the pet's clips (null: the pet fields stay).
    void SetMotionForPlayer(int32_t motion, const CPetInfo* pet, bool loop);
    // `item`: the record whose item id goes with the motion (null: none).
    void SetMotionForItem(int32_t motion, const int32_t* item, bool loop);
    // Baby clips: situation, baby item, clip flag, cross-fade.
    void SetHeldItem(int32_t situation, int32_t babyItem, int32_t clip, int32_t blend);
    // Pet clips: situation, species, clip flag, cross-fade (and the growth stage).
    void SetItemMotion(int32_t situation, int32_t species, int32_t clip, int32_t blend);
    void SetItemMotionEx(int32_t situation, int32_t species, int32_t clip, int32_t blend, int32_t stage);
    // Puts item `itemId` on part slot `partKind` of the main model (1 hair, 2 top, 3 bottom,
    // 5 shoes; its mesh from the player dress table, scrolled when `scroll` is set); false
    // without a main model.
    bool LoadItem(int32_t partKind, int32_t itemId, int32_t scroll);
    void RotateInc();
    void RotateDec();
    // Stops the timed turn.
    void ResetMotion();
    // Stops the shown effect and hides the inner label.
    void Clear();
    void SetCamera(float x, float y, float z);
    void IncViewX() { m_vFramePos[0] += 1.0f; }
    void DecViewX() { m_vFramePos[0] -= 1.0f; }
    void IncViewY() { m_vFramePos[1] += 1.0f; }
    void DecViewY() { m_vFramePos[1] -= 1.0f; }
    void IncViewZ() { m_vFramePos[2] += 1.0f; }
    void DecViewZ() { m_vFramePos[2] -= 1.0f; }

    // --- Models (AvtShowModels.cpp). A model handed over becomes the control's. ---
    void SetAvatarFromFile(const char* skeletonFile, uint8_t male);
    void SetAvatarFromSkeleton(CHierarchy* skeleton, uint8_t male);
    void SetAvatar(CAvatarModel* model, uint8_t male);
    void SetAvatarWithWings(CAvatarModel* model);
    void SetAvatarPair(CAvatarModel* main, CAvatarModel* partner, uint8_t& viewMode, uint8_t male);
    void SetAvatarPairEx(CAvatarModel* main, CAvatarModel* partner, uint8_t& viewMode, uint8_t male,
                         uint8_t partnerMale);
    void SetCoupleView(CAvatarModel* main, CAvatarModel* partner, uint8_t male);
    void SetWeddingView(CAvatarModel* main, CAvatarModel* partner, uint8_t male, int32_t kind);
    void SetAvatarWithPet(CAvatarModel* model, CAvatarModel* pet, uint8_t male, int32_t unused = 0);
    void SetAvatarWithBaby(CAvatarModel* model, CAvatarModel* baby, uint8_t male, int32_t unused = 0);
    void SetViewMode(uint8_t mode);
    void SetFlatFraming(uint8_t flag);
    void ApplyViewMode();
    void StartTurnTimer(uint32_t interval);
    void SetAnimPlaying(uint8_t playing);

    // --- Drawing helpers (AvtShowDraw.cpp) ---
    void ShowEffect(const int32_t& effectId, const float& size, const uint8_t& showLabel);
    void SetPicture(const char* picName);
    void OnMouse(int32_t code, uintptr_t source, uint32_t packed);
    // Draw steps 5 to 7: the root's framing, the timed turn, turn, tilt and zoom.
    void FrameRoot();
    // The 3D viewport of the last draw (screen pixels).
    const SRectI& GetLastViewport() const { return m_lastViewport; }

    // --- Item preview (AvtShowItem.cpp, AvtShowPet.cpp) ---
    void ShowItem(int32_t itemId, uint8_t male);
    void SetAvatarPart(int32_t partCode, const char* meshFile, uint8_t scroll, int32_t itemId);
    void SetFacePart(const char* meshFile);
    void ShowBodyParts();
    void ClearModels();
    void ShowPetItem(int32_t kind, int32_t itemId, int32_t unused, uint8_t scroll, CPetInfo* pet);
    void ShowPetPart(int32_t kind, int32_t itemId, uint8_t textureOnly, uint8_t scroll);
    void FrameBaby(const CBabyInfo* baby);
    void FramePet(const CPetInfo* pet);

    // --- Motion update (AvtShowMotion.cpp) ---
    void UpdateMotion();
    // The couple pose counter all show controls share (0 to 2).
    static int32_t& CouplePoseCounter();

    // Developer adjustment values of items 25793 and 25794 (x, y, z, scale offsets) and the
    // coarse and fine steps; the keys that move them are read only with the developer setting.
    struct SDevAdjust {
        float offset[4] = {0, 0, 0, 0};
        float coarse = 0.5f;
        float fine = 0.01f;
    };
    static SDevAdjust& DevAdjust();
    // The developer setting (the one that opens the developer states): 1 turns the keys on.
    static constexpr const char* kDeveloperSetting = "debug.developerStates";

    // Fields, in the order the control keeps them.
    uint8_t m_nFramePart = kNoFramePart;
    uint8_t m_nViewMode = 2;
    uint8_t m_bMale = 0;
    uint8_t m_bPartnerMale = 0;
    const CPetInfo* m_pShownPet = nullptr; // not owned
    int32_t m_nItemId = -1;
    CSceneNode* m_pRoot = nullptr;         // owned
    CAvatarModel* m_pExtra = nullptr;      // not owned (a child of a shown model)
    CAvatarModel* m_pMain = nullptr;       // owned
    CAvatarModel* m_pPartner = nullptr;    // owned
    CAvatarModel* m_pPet = nullptr;        // owned through the root
    int32_t m_nPetStage = 1;
    std::unique_ptr<CPetInfo> m_pPetInfo;
    SRectI m_rcArea{0, 0, 0, 0};
    SRectI m_rcView{0, 0, 0, 0};
    uint8_t m_bMotionFlag = 0;
    uint8_t m_bMainPosing = 0;
    uint8_t m_bPartnerPosing = 0;
    std::unique_ptr<CEffectInstance> m_Effect;
    std::unique_ptr<IRenderable> m_EffectOwner;
    CCtlLabel* m_pLabel = nullptr;         // owned
    int32_t m_nMotion = -1;
    uint8_t m_bPetClip = 0;
    int32_t m_nPetSituation = -1;
    int32_t m_nPetKind = 0;
    uint8_t m_bCompanionBlend = 1;
    CAvatarModel* m_pBaby = nullptr;       // owned through the root
    std::unique_ptr<CBabyInfo> m_pBabyInfo;
    uint8_t m_bBabyClip = 0;
    int32_t m_nBabyItem = 0;
    int32_t m_nBabySituation = -1;
    uint32_t m_dwTurnStamp = kTurnOff;
    uint32_t m_dwTurnInterval = 0;
    uint8_t m_bFlatFraming = 0;
    uint8_t m_bDragEnabled = 0;
    float m_fTilt = 0.0f;
    float m_fTurn = 0.0f;
    float m_fZoom = 1.0f;
    float m_fDragX = 0.0f, m_fDragY = 0.0f;
    float m_fZoomDrag = 0.0f;
    float m_fFrameScale = 1.0f;
    float m_vFramePos[3] = {0.0f, -132.0f, 0.0f};
    CCtlLabel* m_pPicture = nullptr;       // owned
    float m_fZoomMin = 0.8f, m_fZoomMax = 1.2f;

    // The motion that goes with an item record, and the record's item id.
    int32_t m_motionId2 = -1;
    int32_t m_motionItem = -1;

private:
    struct SDrawItems;

    // Replaces a model slot: the old model goes, the new one hangs under the root.
    void ReplaceModel(CAvatarModel*& slot, CAvatarModel* model);
    void AfterModelChange();
    // View mode 7: the main model with a pet or baby (in `slot`), its wings child as the extra.
    void SetAvatarWithCompanion(CAvatarModel* model, CAvatarModel*& slot, CAvatarModel* companion, uint8_t male);
    void FrameRootByMode();
    void FrameItem();
    void FramePetPart();
    void SubmitModels();
    void SetFramingOfRoot(float x, float y, float z, float scale);
    void PlayerItemPreview(int32_t itemId, int32_t partCode, uint8_t male);
    void PetRangePreview(int32_t itemId, bool stage3);
    void PropPreview(int32_t showItem);
    void ShowItemPicture(const char* folder, const std::string& file);
    // A head-ear model (the mesh on its slot) attached to the main model's head as the extra.
    void AttachHeadEar(int64_t key, int meshStage, int slot);
    void CoupleAlternation(int32_t category);
    void StartPetNamedClip(CAvatarModel* model, uint8_t situation, int32_t species);

    std::unique_ptr<SDrawItems> m_draw;
    float m_fRootScale = 1.0f; // the framing's scale, before the zoom
    SRectI m_lastViewport{0, 0, 0, 0};
};

// The rectangle (control coordinates) of a pw x ph picture fitted into `area` keeping its aspect,
// centred; empty for an unknown (0 x 0) picture or an empty area.
SRectI FitPicture(const SRectI& area, int32_t pw, int32_t ph);

} // namespace Ctl2D
