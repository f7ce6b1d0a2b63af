// The show control's model setters and the placement of the models inside its root.
#include "2DControl/avtshow/AvtShowDrawItems.h"
#include "2DControl/avtshow/CtlAvtShow.h"
#include "platform/clock/LocalTime.h"
#include "system/files/Resource.h"
#include "system/files/ResourceMgr.h"
#include "system/motion/AnimController.h"
#include "system/motion/Hierarchy.h"

namespace Ctl2D {

namespace {
constexpr float kRestY = -37.0f;
constexpr float kTurnedYaw = 0.523f;

// A node counts as below itself, and a null node is below nothing. The walk goes upwards through
// the parents, so it must run while the tree is still intact.
bool IsBelow(const CSceneNode* node, const CSceneNode* ancestor) {
    for (const CSceneNode* n = node; n; n = n->GetParent())
        if (n == ancestor)
            return true;
    return false;
}

void StartItemEffects(CAvatarModel* model) {
    if (!model)
        return;
    for (int slot = 0; slot <= 30; ++slot)
        model->ApplyItemEffect(1, slot, 0);
}
} // namespace

// Puts a model into one of the control's slots and takes ownership: the previous model is deleted,
// so callers must not use it afterwards. Passing the model already held deletes nothing, and
// passing null just empties the slot.
void CCtlAvtShow::ReplaceModel(CAvatarModel*& slot, CAvatarModel* model) {
    if (slot != model) {
        if (slot) {
            // The extra model may be a child of the model that goes.
            if (m_pExtra && IsBelow(m_pExtra, slot))
                m_pExtra = nullptr;
            // Deleting a model takes its subtree with it, so any slot whose model hangs below the
            // old one is nulled first. Doing it after the delete would walk freed nodes.
            for (CAvatarModel** other : {&m_pMain, &m_pPartner, &m_pPet, &m_pBaby})
                if (other != &slot && *other && IsBelow(*other, slot))
                    *other = nullptr;
            delete slot;
        }
        slot = model;
    }
    if (!model)
        return;
    // The model becomes the control's: out of any other tree, first child of the root.
    if (CSceneNode* parent = model->GetParent(); parent && parent != m_pRoot)
        parent->RemoveChild(model);
    m_pRoot->AddChild(model);
}

// Each setter ends here. Flat framing is dropped before the view mode is applied, so a caller that
// wants it must set it after the model, as PropPreview does.
void CCtlAvtShow::AfterModelChange() {
    m_bFlatFraming = 0;
    ApplyViewMode();
    m_fTilt = 0.0f;
    m_fTurn = 0.0f;
    m_fZoom = 1.0f;
}

// The sex is stored before anything else because ApplyViewMode, reached through AfterModelChange,
// reads it to choose the scale in modes 1, 2 and 10.
void CCtlAvtShow::SetAvatarFromFile(const char* skeletonFile, uint8_t male) {
    m_bMale = male;
    CResourceMgr* resources = CResourceMgr::Get();
    IResource* skeleton = resources && skeletonFile ? resources->LoadHierarchy(skeletonFile) : nullptr;
    ReplaceModel(m_pMain, CAvatarModel::Create(static_cast<CHierarchy*>(skeleton)));
    // The load gave this method a reference, which is returned once the model has been created.
    if (skeleton)
        skeleton->Release();
    AfterModelChange();
}

// The skeleton is borrowed: unlike the one SetAvatarFromFile loads, it is not released here.
void CCtlAvtShow::SetAvatarFromSkeleton(CHierarchy* skeleton, uint8_t male) {
    m_bMale = male;
    ReplaceModel(m_pMain, CAvatarModel::Create(skeleton));
    StartItemEffects(m_pMain);
    AfterModelChange();
}

void CCtlAvtShow::SetAvatar(CAvatarModel* model, uint8_t male) {
    m_bMale = male;
    ReplaceModel(m_pMain, model);
    StartItemEffects(m_pMain);
    AfterModelChange();
}

// Leaves m_bMale as it was. The wings child is remembered in m_pExtra only if the view mode is
// already 5 when the call is made.
void CCtlAvtShow::SetAvatarWithWings(CAvatarModel* model) {
    m_pExtra = nullptr;
    ReplaceModel(m_pMain, model);
    if (m_nViewMode == 5 && m_pMain && m_pMain->m_pWingsChild)
        m_pExtra = m_pMain->m_pWingsChild;
    StartItemEffects(m_pMain);
    AfterModelChange();
}

void CCtlAvtShow::SetAvatarPair(CAvatarModel* main, CAvatarModel* partner, uint8_t& viewMode, uint8_t male) {
    m_bMale = male;
    ReplaceModel(m_pMain, main);
    ReplaceModel(m_pPartner, partner);
    // The mode is stored before AfterModelChange, so that ApplyViewMode places both models for the
    // new view. The reference parameter is only read.
    m_nViewMode = viewMode;
    if (viewMode == 8 || viewMode == 9)
        m_bMotionFlag = 1;
    StartItemEffects(m_pMain);
    StartItemEffects(m_pPartner);
    AfterModelChange();
}

void CCtlAvtShow::SetAvatarPairEx(CAvatarModel* main, CAvatarModel* partner, uint8_t& viewMode, uint8_t male,
                                  uint8_t partnerMale) {
    // Must precede SetAvatarPair: in mode 8 the placement compares the sexes of both avatars.
    m_bPartnerMale = partnerMale;
    SetAvatarPair(main, partner, viewMode, male);
}

void CCtlAvtShow::SetCoupleView(CAvatarModel* main, CAvatarModel* partner, uint8_t male) {
    uint8_t mode = 3;
    SetAvatarPair(main, partner, mode, male);
}

void CCtlAvtShow::SetWeddingView(CAvatarModel* main, CAvatarModel* partner, uint8_t male, int32_t kind) {
    // For any other kind the models are not taken over, so they remain the caller's.
    if (kind != 1)
        return;
    uint8_t mode = 9;
    SetAvatarPair(main, partner, mode, male);
}

// The slot is a reference to m_pPet or m_pBaby. Replacing the main model may null that member when
// the old companion hung below it, and the next ReplaceModel then sees the null and does not
// delete it twice.
void CCtlAvtShow::SetAvatarWithCompanion(CAvatarModel* model, CAvatarModel*& slot, CAvatarModel* companion,
                                         uint8_t male) {
    m_bMale = male;
    m_pExtra = nullptr;
    ReplaceModel(m_pMain, model);
    ReplaceModel(slot, companion);
    m_nViewMode = 7;
    StartItemEffects(m_pMain);
    AfterModelChange();
    if (slot && slot->m_pWingsChild)
        m_pExtra = slot->m_pWingsChild;
}

void CCtlAvtShow::SetAvatarWithPet(CAvatarModel* model, CAvatarModel* pet, uint8_t male, int32_t) {
    SetAvatarWithCompanion(model, m_pPet, pet, male);
}

void CCtlAvtShow::SetAvatarWithBaby(CAvatarModel* model, CAvatarModel* baby, uint8_t male, int32_t) {
    SetAvatarWithCompanion(model, m_pBaby, baby, male);
}

void CCtlAvtShow::SetViewMode(uint8_t mode) {
    m_nViewMode = mode;
    ApplyViewMode();
}

void CCtlAvtShow::SetFlatFraming(uint8_t flag) {
    m_bFlatFraming = flag;
    ApplyViewMode();
}

// Flat framing overrides the mode, except in mode 5, which switches it off. Modes without a case,
// such as 6, leave the transform alone. Nothing is reset between modes: modes 0 and 4 set the
// rotation only, so position and scale carry over from before.
void CCtlAvtShow::ApplyViewMode() {
    if (!m_pMain)
        return;
    if (m_nViewMode == 5)
        m_bFlatFraming = 0;
    if (m_bFlatFraming) {
        m_pMain->SetPosition(0.0f, kRestY, 0.0f);
        m_pMain->SetRotation(0.0f, 0.0f, 0.0f);
        return;
    }
    // The main model has been checked above; the partner is optional and is skipped when null.
    const auto pair = [&](float mainX, float partnerX) {
        m_pMain->SetPosition(mainX, kRestY, 0.0f);
        if (m_pPartner)
            m_pPartner->SetPosition(partnerX, kRestY, 0.0f);
    };
    switch (m_nViewMode) {
    case 0:
    case 4:
        m_pMain->SetRotation(0.0f, kTurnedYaw, 0.0f);
        break;
    case 1:
        m_pMain->SetPosition(0.0f, kRestY, 0.0f);
        if (!m_bMale)
            m_pMain->SetScale(1.0f, 1.0f, 1.0f);
        m_pMain->SetRotation(0.0f, kTurnedYaw, 0.0f);
        break;
    case 2:
    case 10:
        m_pMain->SetPosition(0.0f, kRestY, 0.0f);
        // Only the female model is scaled here; a male one keeps the scale it has.
        if (!m_bMale)
            m_pMain->SetScale(1.05f, 1.05f, 1.05f);
        break;
    case 3:
    case 11:
        pair(0.0f, 0.0f);
        break;
    case 5:
        m_pMain->SetPosition(0.0f, -25.0f, 0.0f);
        m_pMain->SetScale(1.0f, 1.0f, 1.0f);
        break;
    case 7:
        // Alone, the avatar stands at x 5. With a pet or baby it moves to -3 and the companion
        // stands at 20.
        m_pMain->SetPosition(5.0f, kRestY, 0.0f);
        if (m_pPet) {
            m_pMain->SetPosition(-3.0f, kRestY, 0.0f);
            m_pPet->SetPosition(20.0f, kRestY, 0.0f);
        }
        if (m_pBaby) {
            m_pMain->SetPosition(-3.0f, kRestY, 0.0f);
            m_pBaby->SetPosition(20.0f, kRestY, 0.0f);
        }
        break;
    case 8:
        // Two avatars of the same sex stand side by side at -10 and 10. A mixed pair starts at 0,
        // and CoupleAlternation moves it from there.
        if (m_bMale == m_bPartnerMale)
            pair(-10.0f, 10.0f);
        else
            pair(0.0f, 0.0f);
        break;
    case 9:
        pair(-10.0f, 10.0f);
        break;
    default:
        break;
    }
}

void CCtlAvtShow::StartTurnTimer(uint32_t interval) {
    ILocalTime* clock = AvtShowClock();
    // Without a clock the stamp is 0.
    m_dwTurnStamp = clock ? clock->GetTime() : 0;
    m_dwTurnInterval = interval;
}

void CCtlAvtShow::SetAnimPlaying(uint8_t playing) {
    if (!m_pMain)
        return;
    if (CAnimController* controller = m_pMain->GetAnimController())
        controller->SetPlaying(playing != 0);
    // Part culling is switched off even when the model has no controller or the animation is being
    // stopped.
    m_pMain->DisablePartCulling();
}

} // namespace Ctl2D
