#pragma once
// The 3D model of every character: a skeleton with up to 22 part meshes (one per worn-item
// slot), skin-colour and expression texture swaps, an eye blink, up to four child models placed
// at bones (wings, tail, head top, upper arm), followers that walk with the root bone, and the
// effect instances of worn items.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "system/scene/ModelNode.h"
#include "system/scene/Renderable.h"

class CEffectInstance;
namespace itemeffects {
struct SEffectRow;
struct ItemEffectPlacement;
}
class CHierarchy;
class CMesh;
class CMotion;
class CMeshInstance;
class CPlayerInfo;
class IResource;
class ILocalTime;
class CRandomMT;
struct SHierarchyFrame;

class CAvatarModel : public CModelNode, public IRenderable {
public:
    static constexpr int kPartCount = 22;
    static constexpr int kBodyItemCount = 6;
    static constexpr int kItemEffectCount = 32;
    static constexpr int kRingEffectCount = 9;
    static constexpr int kPoseFlagCount = 21;
    static constexpr int32_t kNoItem = 0x7FFFFFFF;

    // A model on a loaded skeleton (the caller keeps and releases its own reference); null only
    // when allocation fails. A model made on no skeleton takes no parts and plays nothing.
    static CAvatarModel* Create(CHierarchy* skeleton);
    explicit CAvatarModel(CHierarchy* skeleton);
    ~CAvatarModel() override;

    void Update() override;
    void Submit() override;
    void Render() override;

    CHierarchy* GetSkeleton() const;

    // Returns the model to an undressed state: textures released, parts deleted, effects stopped.
    void ClearParts();

    // Parts. The mesh is the caller's; the part takes its own reference.
    void SetPart(int slot, CMesh* mesh, bool scroll, int32_t itemId);
    void SetPartMesh(int slot, CMesh* mesh, bool scroll);
    void ResetPart(int slot, int32_t dressCode, bool scroll);
    CMeshInstance* GetPart(int slot) const;
    // The six body item ids of a player record (face, hair, coat, trousers, hand, shoes); a
    // missing id (kNoItem) becomes the sex's default body item.
    void SetBodyItemIds(const int32_t baseItems[kBodyItemCount], uint8_t sex);
    // The same from a player record (its first six base parts and its sex).
    void SetBodyItemIds(const CPlayerInfo& record);
    // One of six fixed outfits per sex (sex 1 men, any other value women) on slots 0 to 20, from
    // "Datas\avatar.bin"; rows 6 and above do nothing. Slot 21 is left as it is.
    void DressPreset(int row, int sex);
    void DisablePartCulling();
    void SetTintColor(uint32_t argb);
    void ClearTintColor();
    int HitTest(float x, float y, const plat::math::Matrix* extra) const;

    // Skeleton and placement.
    void SetBodyScale(float factor);
    void SetHeadEarAttachInfo(float x, float y, float z, float pitch, float yaw, float roll, float sx, float sy,
                              float sz);
    void PlaceHeadAt(float x, float y, float z);
    void AttachPateModel(CAvatarModel* child);
    void AttachUpperArmModel(CAvatarModel* child);
    void AttachChild(CAvatarModel* follower);
    void UpdateChildAttachments();

    // Motions. A pair of skeleton kinds (target, source: (1, 0) plays a female clip on a male
    // skeleton) converts the clip between skeletons; (-1, -1) plays it as it is.
    void PlayMotion(const CMotion* motion, uint32_t loopMode, bool blend, float start, float end, int targetKind,
                    int sourceKind);
    // Plays a loaded clip and keeps the caller's reference to it while it plays (given back when
    // another clip takes its place or the model goes).
    void PlayOwnedMotion(IResource* clip, uint32_t loopMode, bool blend);
    void PlayPetMotion(uint8_t category, uint32_t petKind, uint8_t stage, uint32_t loopMode, bool blend,
                       uint8_t sexFlag);
    void PlayPetEventMotion(uint8_t moment, uint32_t petKind, uint8_t stage, uint32_t loopMode, bool blend,
                            uint8_t sexFlag);

    // Item effects.
    void ResetItemEffects();
    void StopItemEffects();
    // Records the item in the slot when the slot's list accepts it (true); else changes nothing.
    bool RegisterItemEffect(int32_t itemId, int slot);
    // Starts the effect of the item held in the slot, for a 2D control's view (view flag 1: pass 3
    // keyed by this model) or the scene (0: pass 4), then the partner-team effect of slot 25.
    void ApplyItemEffect(uint8_t viewFlag, int slot, uint8_t propFlag);
    // Moves every worn item's effect to its bone, then the partner-team effect of slot 25 (raised
    // for a view when the flag, the model's ItemEffectViewFlag, is set). Called last by Update.
    void UpdateItemEffects(uint8_t& viewFlag);
    CEffectInstance& GetItemEffect(int slot);
    // Place 0..8 of the right-hand (false) or left-hand (true) trail ring; others give place 0.
    CEffectInstance& GetRingEffect(bool leftHand, int place);

    // Textures: skin colour, expressions, blink.
    void LoadSkinTextures(int skin, int male);
    void ApplySkinTextures(CMeshInstance* part, int male);
    void ClearSkinTextures();
    void SetSkinColor(int skin, int male);
    void LoadFaceTextures(int skin, int expression, int male);
    void SetFaceExpression(int skin, int expression, int male);
    // A player's expression shown on the expression slot only (slot 6 holding the item
    // `expressionItemId`; skin colour and sex from the player record).
    void ShowExpression(int skin, uint8_t sex, int32_t expressionItemId, int expression);
    // The same for a player record: its skin colour, sex and expression-slot item.
    void ShowExpression(const CPlayerInfo& record, int expression);
    void AddTexture(const char* name);
    void SetPartTexture(int slot, const std::string& name);
    void InitEyeBlink(int skin, int male);
    void ClearBlinkTextures();
    // Blink flags, index and stamp together, as builders start it (stamp = local time now).
    void StartEyeBlink();

    // Where the blink reads time and random numbers (default: the process's local clock and
    // generator); tests give their own.
    void SetBlinkSources(ILocalTime* clock, CRandomMT* random);

    int32_t m_nBodyItemIds[kBodyItemCount] = {};
    uint8_t m_byItemEffectState = 0;
    int32_t m_nItemEffectState = 0;
    CMeshInstance* m_pParts[kPartCount] = {};
    Vector3 m_vAttachBase{6.911f, 0.0f, 0.092f};
    Vector3 m_vHeadEarPos;
    Vector3 m_vHeadEarRot;   // pitch, yaw, roll (radians)
    Vector3 m_vHeadEarScale; // zero until set
    const Matrix* m_pFollowBone = nullptr;
    std::vector<CAvatarModel*> m_vecFollowers;
    std::vector<uint32_t> m_vecTextures;
    std::vector<uint32_t> m_vecBlinkTextures;
    std::vector<int32_t> m_vecBlinkDurations;
    int32_t m_nBlinkIndex = 0;
    uint32_t m_dwBlinkStamp = 0;
    uint8_t m_bBlinkEnabled = 0;
    uint8_t m_bBlinkActive = 0;
    uint8_t m_bPoseFlags[kPoseFlagCount] = {};
    int32_t m_nHeadAttachKind = 0;
    int32_t m_nSpineAttachKind = 0;
    int32_t m_nPelvisAttachKind = 0;
    int32_t RingEffectCounter = 0;
    int32_t RingEffectIndex = 0;
    uint8_t RingEffectViewFlag = 0;
    int32_t m_nItemEffectIds[kItemEffectCount] = {};
    uint8_t ItemEffectViewFlag = 0;
    uint8_t m_bMotionTrail[2] = {};
    float ItemEffectKeyAngle = 0.0f;
    Vector3 ItemEffectKeyOffset{-25.0f, -26.0f, 7.0f};

    // Child links (also scene children) and the offset a follower keeps from the root bone.
    CAvatarModel* m_pWingsChild = nullptr;
    CAvatarModel* m_pTailChild = nullptr;
    CAvatarModel* m_pPateChild = nullptr;
    CAvatarModel* m_pUpperArmChild = nullptr;
    Vector3 m_vFollowOffset;

    // Texture references the model still holds besides m_vecTextures and the blink list: the
    // expression preload and the handles that ShowExpression and SetPartTexture take out of
    // m_vecTextures while parts still show them. One reference per texture, returned when the
    // model is cleared or deleted.
    const std::vector<uint32_t>& GetHeldTextures() const { return m_vecHeldTextures; }

private:
    struct SEffects;

    CMeshInstance* NewPart(CMesh* mesh) const;
    CMeshInstance* PutDressPart(int slot, CMesh* mesh, bool scroll);
    void DeletePart(int slot);
    void StopSecondEffect(int slot);
    void StartEffectRow(const itemeffects::SEffectRow& row, uint8_t viewFlag, uint8_t pass, int32_t key);
    void PlaceItemEffect(CHierarchy* skeleton, const itemeffects::ItemEffectPlacement& row, uint8_t viewFlag);
    Vector3 ShiftedOffset();
    // The hand trail of the four trail bangles (false for any other id).
    bool StepHandTrail(CHierarchy* skeleton, int32_t itemId);
    void PlaceChild(CAvatarModel* child);
    SHierarchyFrame* Frame(const char* name) const;
    void PlayLoadedPetMotion(const std::string& name, uint32_t loopMode, bool blend);
    void ApplySkinTexturesTo(int lastSlot, int male);
    void HoldTexture(uint32_t handle);
    void DetachTextures();
    void ReleaseHeldTextures();
    void StepBlink();

    std::unique_ptr<SEffects> m_effects;
    std::vector<uint32_t> m_vecHeldTextures;
    IResource* m_pPetMotion = nullptr;
    ILocalTime* m_pClock = nullptr;
    CRandomMT* m_pRandom = nullptr;
};
