// The show control's life (creation, the shared shop skeletons, destruction) and its small
// setters of what is shown and how it is viewed.
#include "2DControl/avtshow/CtlAvtShow.h"

#include <cmath>

#include "2DControl/CtlLabel.h"
#include "2DControl/avtshow/AvtShowDrawItems.h"
#include "avatar/AvatarModel.h"
#include "data/player/PlayerInfo.h"
#include "system/InstanceMgr.h"
#include "system/base/LogMgr.h"
#include "system/base/QelException.h"
#include "system/effect/EffectInstance.h"
#include "system/files/Package.h"
#include "system/files/Resource.h"
#include "system/files/ResourceMgr.h"
#include "system/motion/Hierarchy.h"
#include "system/scene/SceneNode.h"

namespace Ctl2D {

namespace {
// One set serves every control, so no instance may release a slot; only ReleaseSharedResources
// gives them back.
IResource* g_shared[CCtlAvtShow::kSharedResourceCount] = {};
ILocalTime* g_clock = nullptr;

// The effect's owner: a renderable that draws nothing of its own.
class CEffectOwner : public IRenderable {
public:
    void Render() override {}
};

// Load order of the shop skeletons and the texts of a missing one. The female shoe slot is
// loaded from the men's file (both shoe slots share it); its text keeps the women's name.
constexpr struct {
    const char* file;
    const char* missing;
} kShopSkeletons[CCtlAvtShow::kSharedResourceCount] = {
    {"wshop0002.hrc", "can't load wshop0002.hrc"}, {"mshop0002.hrc", "can't load mshop0002.hrc"},
    {"wshop0001.hrc", "can't load wshop0001.hrc"}, {"mshop0001.hrc", "can't load mshop0001.hrc"},
    {"mshop0003.hrc", "can't load wshop0003.hrc"}, {"mshop0003.hrc", "can't load mshop0003.hrc"},
};
} // namespace

CCtlAvtShow::CCtlAvtShow()
    : m_pPetInfo(std::make_unique<CPetInfo>()), m_Effect(std::make_unique<CEffectInstance>()),
      m_EffectOwner(std::make_unique<CEffectOwner>()), m_pBabyInfo(std::make_unique<CBabyInfo>()),
      m_draw(std::make_unique<SDrawItems>()) {
    m_pRoot = new CSceneNode;
    AddHandler(kOnClick, MakeDelegate(this, &CCtlAvtShow::OnMouse));
}

CCtlAvtShow::~CCtlAvtShow() {
    // The root deletes whatever still hangs under it (pet, baby, main, partner and their
    // children): the main and partner models are unlinked and deleted first.
    ReplaceModel(m_pMain, nullptr);
    ReplaceModel(m_pPartner, nullptr);
    // The pet and baby go with the root, and the extra is a child of a shown model, so these
    // pointers are only dropped. Deleting them here as well would free them twice.
    m_pPet = m_pBaby = m_pExtra = nullptr;
    delete m_pRoot;
    m_pRoot = nullptr;
    delete m_pPicture;
    m_pPicture = nullptr;
    if (!m_Effect->IsFinished())
        m_Effect->Stop();
    delete m_pLabel;
    m_pLabel = nullptr;
}

bool CCtlAvtShow::Create(const char* name, const SRectI* rect, CCtlBase* parent, int32_t frameValue) {
    // Without a rectangle both areas keep their earlier values, and the label below is still laid
    // over m_rcArea.
    if (rect) {
        m_rcArea = *rect;
        m_rcView = *rect;
    }
    delete m_pLabel;
    m_pLabel = new CCtlLabel;
    // The label gets no parent, so this class has to delete it itself: here on a repeated Create,
    // and in the destructor.
    m_pLabel->Create(nullptr, &m_rcArea, nullptr, -1);
    m_pLabel->SetBackColour(kLabelFill);
    m_pLabel->SetVisible(false);
    return CCtlStatic::Create(name, rect, parent, frameValue);
}

// Gives the slot itself, so a caller can also replace what it holds. An index outside 0 to 5 falls
// back to slot 0, where SharedSkeleton answers null instead.
IResource*& CCtlAvtShow::SharedResource(int index) {
    return g_shared[index >= 0 && index < kSharedResourceCount ? index : 0];
}

// The cast is unchecked: whatever is stored through SharedResource must really be a CHierarchy.
CHierarchy* CCtlAvtShow::SharedSkeleton(int index) {
    return index >= 0 && index < kSharedResourceCount ? static_cast<CHierarchy*>(g_shared[index]) : nullptr;
}

void CCtlAvtShow::CreateHierarchy() {
    // A filled slot 0 ends the call, so later calls load nothing until ReleaseSharedResources has
    // emptied it.
    if (g_shared[0])
        return;
    // The table holds bare file names, so the package must be selected before the first load.
    SetCurrentPackage("Datas\\Avatar.bin");
    CResourceMgr* resources = CResourceMgr::Get();
    for (int i = 0; i < kSharedResourceCount; ++i) {
        // Without a resource manager the slot stays null and the first pass throws, just as for a
        // missing file.
        g_shared[i] = resources ? resources->LoadHierarchy(kShopSkeletons[i].file) : nullptr;
        if (!g_shared[i])
            ThrowQelException(".\\2DControl\\CtlAvtShow", 0, "Ctl2D::CCtlAvtShow::CreateHierarchy", "%s",
                              kShopSkeletons[i].missing);
    }
    ResetCurrentPackage();
}

void CCtlAvtShow::ReleaseSharedResources() {
    // Taken by reference so that the slot itself is nulled: a second call then releases nothing,
    // and CreateHierarchy can load again.
    for (IResource*& r : g_shared) {
        if (r)
            r->Release();
        r = nullptr;
    }
}

void CCtlAvtShow::SetClock(ILocalTime* clock) { g_clock = clock; }

void AvtShowLog(const char* function, const std::string& text) {
    if (CLogMgr* log = CLogMgr::Get())
        log->Write(LOG_WARNING, ".\\2DControl\\CtlAvtShow", 0, function, text.c_str());
}

ILocalTime* AvtShowClock() {
    // A clock given to SetClock wins over the instance manager's. With neither present the result
    // is null, so callers must test it.
    if (g_clock)
        return g_clock;
    CInstanceMgr* inst = CInstanceMgr::Get();
    return inst ? inst->GetLocalTime() : nullptr;
}

bool CCtlAvtShow::OnInput(const SInputEvent& event) {
    if (!m_bDragEnabled)
        return false;
    return CCtlDragStatic::OnInput(event);
}

void CCtlAvtShow::SetStyleIndex(int32_t index) {
    // The range is tested before the narrowing to a byte; otherwise 256 would turn into style 0
    // and 255 into "none".
    if (index >= 0 && index <= kLastStyle)
        m_nFramePart = static_cast<uint8_t>(index);
}

void CCtlAvtShow::SetMotion(int32_t motion, bool loop) {
    m_nMotion = motion;
    m_bMotionFlag = loop ? 1 : 0;
}

void CCtlAvtShow::SetMotionForPlayer(int32_t motion, const CPetInfo* pet, bool loop) {
    SetMotion(motion, loop);
    // The shown pet's species and growth stage choose its clips beside the avatar.
    if (pet) {
        // Two values are copied and the pet is not kept, so later changes to it do not show until
        // this is called again.
        m_nPetKind = pet->m_kind;
        m_nPetStage = pet->m_stage;
    }
}

void CCtlAvtShow::SetMotionForItem(int32_t motion, const int32_t* item, bool loop) {
    m_nMotion = m_motionId2 = motion;
    m_bMotionFlag = loop ? 1 : 0;
    // A null item leaves m_motionItem as it was.
    if (item)
        m_motionItem = *item;
}

void CCtlAvtShow::SetHeldItem(int32_t situation, int32_t babyItem, int32_t clip, int32_t blend) {
    m_nBabySituation = situation;
    m_nBabyItem = babyItem;
    m_bBabyClip = static_cast<uint8_t>(clip);
    // Pet and baby share this one flag: whichever of SetHeldItem and SetItemMotion ran last
    // decides the cross-fade for both.
    m_bCompanionBlend = static_cast<uint8_t>(blend);
}

void CCtlAvtShow::SetItemMotion(int32_t situation, int32_t species, int32_t clip, int32_t blend) {
    m_nPetSituation = situation;
    m_nPetKind = species;
    m_bPetClip = static_cast<uint8_t>(clip);
    m_bCompanionBlend = static_cast<uint8_t>(blend);
}

void CCtlAvtShow::SetItemMotionEx(int32_t situation, int32_t species, int32_t clip, int32_t blend, int32_t stage) {
    SetItemMotion(situation, species, clip, blend);
    m_nPetStage = stage;
}

bool CCtlAvtShow::LoadItem(int32_t partKind, int32_t itemId, int32_t scroll) {
    if (!m_pMain)
        return false;
    m_pMain->ResetPart(partKind, itemId, scroll != 0);
    return true;
}

namespace {
// Any angle back into [0, 360) in one step, however far it was pushed.
float WrapAngle(float a) {
    // fmod keeps the sign of its argument, hence the second step: 725 gives 5 directly, while -5
    // stays -5 and becomes 355.
    a = std::fmod(a, 360.0f);
    return a < 0.0f ? a + 360.0f : a;
}
} // namespace

void CCtlAvtShow::RotateInc() { m_fTurn = WrapAngle(m_fTurn + kTurnStep); }
void CCtlAvtShow::RotateDec() { m_fTurn = WrapAngle(m_fTurn - kTurnStep); }

void CCtlAvtShow::ResetMotion() {
    // kTurnOff in the stamp marks the timer as off; the turn reached so far in m_fTurn is kept.
    m_dwTurnStamp = kTurnOff;
    m_dwTurnInterval = 0;
}

void CCtlAvtShow::Clear() {
    if (!m_Effect->IsFinished())
        m_Effect->Stop();
    if (m_pLabel)
        m_pLabel->SetVisible(false);
}

void CCtlAvtShow::SetCamera(float x, float y, float z) {
    m_vFramePos[0] = x;
    m_vFramePos[1] = y;
    m_vFramePos[2] = z;
}

CCtlAvtShow::SDevAdjust& CCtlAvtShow::DevAdjust() {
    // One set of values for all controls, built on the first call and changed through the returned
    // reference.
    static SDevAdjust values;
    return values;
}

int32_t& CCtlAvtShow::CouplePoseCounter() {
    // The range is not enforced here; code that writes through the reference has to keep it.
    static int32_t counter = 0;
    return counter;
}

} // namespace Ctl2D
