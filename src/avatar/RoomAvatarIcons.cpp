// The pet's and the baby's name labels and the two icons above each: the mood icon flips
// through a mood picture, then the expression icon shows one of the moods the companion's
// status values call for, with sounds for the two sad moods, and both fall back to the empty
// picture. Each companion runs its own cycle; a cycle gathers its moods afresh.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "2DControl/CtlLabel.h"
#include "2DControl/CtlStatic.h"
#include "avatar/AvatarModel.h"
#include "avatar/RoomAvatar.h"
#include "avatar/RoomAvatarLog.h"
#include "data/player/PlayerInfo.h"
#include "sound/SoundMgr.h"
#include "system/files/Package.h"
#include "system/render/RenderSysMap.h"
#include "system/render/UIPicMgr.h"
#include "system/scene/BillboardSet.h"
#include "system/scene/SceneMgr.h"
#include "ui/QelUIMgr.h"

using plat::math::Vector3;

namespace {

constexpr const char* kEmptyPicture = "room\\empty.an";
constexpr float kIconSize = 30.0f;
constexpr uint32_t kIconQueue = 2;
constexpr uint32_t kMoodFrameMs = 500, kExpressionFrameMs = 100, kExpressionHoldMs = 1000;
constexpr float kBabyIconHeight = 30.0f;
// PlaceCompanionIcons puts both icons at the same height, so this small step in z keeps the
// expression from lying in the same plane as the mood picture.
constexpr float kExpressionInFront = 0.01f;

bool IsLargePet(int32_t kind) { return kind >= 1000137 && kind <= 1000140; }

void Frames(const char* name, std::vector<STexRect>* frames) {
    // Emptied first, so that without a picture manager the list does not keep the frames of the
    // previous picture.
    frames->clear();
    if (CUIPicMgr* pics = CUIPicMgr::Get())
        pics->GetPic(name, frames);
}

// The frame shown on an icon set; past the list (or on an empty list, a missing picture) the set
// shows nothing: a billboard without a texture would draw a white square over the companion.
void ShowFrame(CBillboardSet* set, const std::vector<STexRect>& frames, int32_t index) {
    if (!set)
        return;
    const bool inside = index >= 0 && static_cast<size_t>(index) < frames.size();
    // An index outside the list gives a zeroed frame, which also clears the texture and the
    // rectangle left from the last picture.
    const STexRect frame = inside ? frames[static_cast<size_t>(index)] : STexRect{};
    set->m_visible = frame.handle != 0 ? 1 : 0;
    set->texture = frame.handle;
    set->rectLeft = static_cast<uint32_t>(frame.left);
    set->rectTop = static_cast<uint32_t>(frame.top);
    set->rectRight = static_cast<uint32_t>(frame.right);
    set->rectBottom = static_cast<uint32_t>(frame.bottom);
    set->useRect = 1;
}

// The set comes back unattached and belongs to the caller. RunIconCycle hangs it into the scene,
// and it has to be detached before it is deleted.
CBillboardSet* MakeIconSet(const std::vector<STexRect>& frames, const Vector3& at) {
    CBillboardSet* set = CBillboardSet::Create();
    if (!set)
        return nullptr;
    set->CreateBillboard(Vector3(), kIconSize, kIconSize);
    set->m_queue = kIconQueue;
    set->m_srcBlend = kEngineBlendSrcAlpha;
    set->m_destBlend = kEngineBlendInvSrcAlpha;
    ShowFrame(set, frames, 0);
    set->localPosition = at;
    set->dirty = 1;
    return set;
}

CSceneNode* SceneRoot() {
    CSceneMgr* scene = CSceneMgr::Get();
    return scene ? scene->GetRoot() : nullptr;
}

void Attach(CBillboardSet* set) {
    CSceneNode* root = SceneRoot();
    // RunIconCycle calls this on every step, so the child test keeps the set from being added
    // again.
    if (set && root && !root->HasChild(set))
        root->AddChild(set);
}

// Has to run before a set is deleted, or the scene root would keep a pointer to freed memory.
void Detach(CBillboardSet* set) {
    CSceneNode* root = SceneRoot();
    if (set && root && root->HasChild(set))
        root->RemoveChild(set);
}

// Does not test for null; PlaceCompanionIcons checks both sets before calling.
void PlaceSet(CBillboardSet* set, float x, float y, float z) {
    set->localPosition = Vector3(x, y, z);
    set->dirty = 1;
}

// Both icons back to the empty picture.
void ShowEmpty(CRoomAvatar::SCompanionIcons& c) {
    Frames(kEmptyPicture, &c.expressionFrames);
    Frames(kEmptyPicture, &c.moodFrames);
    ShowFrame(c.expression, c.expressionFrames, 0);
    ShowFrame(c.mood, c.moodFrames, 0);
}

// One flip-book step: every `ms` the next frame; after the last, frame 0 and the next state.
void Flip(CRoomAvatar::SCompanionIcons& c, CBillboardSet* set, const std::vector<STexRect>& frames, uint32_t ms,
          int32_t next) {
    if (!RoomAvatarElapsed(&c.stamp, ms))
        return;
    ShowFrame(set, frames, c.frameIndex);
    // With three frames the steps show 0, 1 and 2, and the third step already sets the next state.
    // With a frameCount of 0 the first step does so too, so a missing picture cannot hold up the
    // cycle.
    if (++c.frameIndex >= c.frameCount) {
        c.frameIndex = 0;
        c.state = next;
    }
}

} // namespace

float CRoomAvatar::PetIconHeight() const {
    const CPetInfo* pet = m_pRecord ? m_pRecord->m_pCurrentPet : nullptr;
    if (!pet)
        return 30.0f;
    if (IsLargePet(pet->m_kind))
        return 60.0f;
    static constexpr float kByStage[4] = {30.0f, 40.0f, 50.0f, 60.0f};
    // Stages above 3 use the last entry: stage 1 gives 40, stage 3 and stage 7 both give 60.
    return kByStage[pet->m_stage < 4 ? pet->m_stage : 3];
}

void CRoomAvatar::BuildCompanionIcons(SCompanionIcons& icons, const char* name, float expressionHeight,
                                      float moodHeight) {
    Frames(kEmptyPicture, &icons.expressionFrames);
    // The sets are made anew on each build, so the old ones leave the scene and are freed first.
    // The label panel further down is made once and then reused.
    Detach(icons.expression);
    delete icons.expression;
    icons.expression = MakeIconSet(icons.expressionFrames, Vector3(0.0f, expressionHeight, -0.05f));

    if (!icons.labelPanel) {
        CQelUIMgr* ui = CQelUIMgr::Get();
        Ctl2D::CCtlBase* layer = ui ? ui->GetLayer(0) : nullptr;
        static constexpr Ctl2D::SRectI kLabelRect{0, 0, 120, 24};
        auto* panel = new Ctl2D::CCtlStatic;
        auto* label = new Ctl2D::CCtlLabel;
        // The label is created inside the panel, so the panel must succeed first; the short
        // circuit ensures that. If either fails, both are deleted and the members stay null, so
        // the next build tries again.
        if (layer && panel->Create(nullptr, &kLabelRect, layer, -1) && label->Create(nullptr, &kLabelRect, panel, -1)) {
            label->SetFontHeight(14);
            label->SetBold();
            label->SetTextColor(0xFFFFFFFF);
            label->SetShadowMode(2);
            label->SetShadowColor(0xFF2B2B2B);
            icons.labelPanel = panel;
            icons.label = label;
        } else {
            delete label;
            delete panel;
        }
    }
    if (icons.label) {
        // The length is limited to the size of the name field, so a name that fills it without a
        // terminator is not read past its end.
        icons.label->SetText(std::string(name, strnlen(name, sizeof(CPetInfo::m_name))));
        icons.labelPanel->SetVisible(true);
    }

    Frames(kEmptyPicture, &icons.moodFrames);
    Detach(icons.mood);
    delete icons.mood;
    icons.mood = MakeIconSet(icons.moodFrames, Vector3(0.0f, moodHeight, 0.0f));

    // The cycle starts over from its first state, but with wanted at 0 it does not run until that
    // flag is set again.
    icons.state = 1;
    icons.status1 = icons.status2 = 0;
    icons.wanted = 0;
}

// The pointers are set to null, so ShowFrame, Attach and Detach skip these icons until the next
// build. The label panel is only hidden, because BuildCompanionIcons uses it again.
void CRoomAvatar::DeleteCompanionIcons(SCompanionIcons& icons) {
    for (CBillboardSet** set : {&icons.expression, &icons.mood}) {
        Detach(*set);
        delete *set;
        *set = nullptr;
    }
    if (icons.labelPanel)
        icons.labelPanel->SetVisible(false);
}

void CRoomAvatar::ShowCompanionLabels(uint8_t show) {
    for (SCompanionIcons* icons : {&m_petIcons, &m_babyIcons})
        if (icons->labelPanel)
            icons->labelPanel->SetVisible(show != 0);
}

void CRoomAvatar::PlaceCompanionLabels() {
    int32_t x = 0, y = 0;
    // 60 is half the label's width of 120, which centres it on the head: a head at 400, 300 puts
    // the panel at 340, 280. If no head position is found, the panel stays where it was.
    if (m_petIcons.labelPanel && GetPetHeadScreenPosition(&x, &y)) {
        m_petIcons.labelPanel->m_x = static_cast<float>(x - 60);
        m_petIcons.labelPanel->m_y = static_cast<float>(y - 20);
    }
    if (m_babyIcons.labelPanel && GetBabyHeadScreenPosition(&x, &y)) {
        m_babyIcons.labelPanel->m_x = static_cast<float>(x - 60);
        m_babyIcons.labelPanel->m_y = static_cast<float>(y - 20);
    }
}

// The icons hang from the scene root and not from the model, so they do not move with the
// companion by themselves and must be placed again when its position changes.
void CRoomAvatar::PlaceCompanionIcons() {
    const CPetInfo* pet = m_pRecord ? m_pRecord->m_pCurrentPet : nullptr;
    if (m_petIcons.expression && m_petIcons.mood && pet) {
        const float h = PetIconHeight();
        PlaceSet(m_petIcons.expression, m_pet.pos.x, m_pet.pos.y + h, m_pet.pos.z - kExpressionInFront);
        PlaceSet(m_petIcons.mood, m_pet.pos.x, m_pet.pos.y + h, m_pet.pos.z);
    }
    const CBabyInfo* baby = m_pRecord ? m_pRecord->m_pBaby : nullptr;
    // Testing baby first also covers m_pRecord, since baby can only be set when the record exists.
    if (m_babyIcons.expression && m_babyIcons.mood && baby && m_pRecord->m_babyId != -1 &&
        IsBabyKind(baby->m_value1)) {
        PlaceSet(m_babyIcons.expression, m_baby.pos.x, m_baby.pos.y + kBabyIconHeight,
                 m_baby.pos.z - kExpressionInFront);
        PlaceSet(m_babyIcons.mood, m_baby.pos.x, m_baby.pos.y + kBabyIconHeight, m_baby.pos.z);
    }
}

void CRoomAvatar::UpdatePetExpression() {
    if (!m_pPetModel || !m_petIcons.wanted)
        return;
    // These are the ranges for which the cycle finds no mood for a pet. In them the cycle pauses
    // where it is: wanted and the state stay as they are, and it goes on once a value leaves its
    // range.
    const bool calm = m_petIcons.status2 >= 30 && m_petIcons.status2 <= 90 && m_petIcons.status1 >= 40 &&
                      m_petIcons.status1 <= 90;
    if (calm)
        return;
    RunIconCycle(m_petIcons, false);
}

// There is no calm range as for the pet, because each of the baby's values always yields a mood,
// with 3 for the middle.
void CRoomAvatar::UpdateBabyExpression() {
    if (!m_pBabyModel || !m_babyIcons.wanted)
        return;
    RunIconCycle(m_babyIcons, true);
}

// Performs one state per call, from 1 up to 8 and then back to 1, so it has to be called
// repeatedly while wanted is set. The pictures come from the UI package, which is selected just
// for each read.
void CRoomAvatar::RunIconCycle(SCompanionIcons& c, bool baby) {
    Attach(c.expression);
    Attach(c.mood);
    char name[32];
    switch (c.state) {
    case 1:
        SetCurrentPackage("Datas\\UI.bin");
        Frames("PetExpr\\expr0.an", &c.moodFrames);
        ResetCurrentPackage();
        c.frameCount = static_cast<int32_t>(c.moodFrames.size());
        c.frameIndex = 0;
        // Starts the wait afresh, so that time passed since an earlier cycle does not count
        // towards the first mood frame.
        c.stamp = RoomAvatarNow();
        c.state = 2;
        break;
    case 2:
        Flip(c, c.mood, c.moodFrames, kMoodFrameMs, 3);
        break;
    case 3:
        // Each cycle shows the moods of the status values it saw, not those of earlier cycles.
        c.moods.clear();
        if (baby) {
            // Both values add one entry. Status 35 and 80 give moods 0 and 4, status 60 and 50
            // give 3 twice.
            c.moods.push_back(c.status1 < 40 ? 0 : (c.status1 < 91 ? 3 : 1));
            c.moods.push_back(c.status2 < 30 ? 2 : (c.status2 < 71 ? 3 : 4));
        } else {
            // A pet value in its middle range or below zero adds nothing, so the list holds zero
            // to two moods: status 25 and 95 give 2 and 3.
            if (c.status1 >= 0 && c.status1 <= 39)
                c.moods.push_back(2);
            else if (c.status1 > 90)
                c.moods.push_back(1);
            if (c.status2 >= 0 && c.status2 <= 29)
                c.moods.push_back(4);
            else if (c.status2 > 90)
                c.moods.push_back(3);
        }
        c.state = 4;
        break;
    case 4:
        c.expressionFrames.clear();
        c.frameCount = 0;
        // An empty list must skip the draw, as the remainder by its size would divide by zero. The
        // frame count then stays 0, and the next state passes on after one step with the
        // expression hidden.
        if (!c.moods.empty()) {
            const int32_t m = c.moods[static_cast<size_t>(std::rand()) % c.moods.size()];
            if (m == 3)
                PlayRoomAvatarSound(140);
            else if (m == 4)
                PlayRoomAvatarSound(141);
            // The mood number is the last digit of the picture name, and pet and baby have
            // separate sets: mood 2 reads expr12.an for a pet and Babyexpr2.an for a baby.
            std::snprintf(name, sizeof name, baby ? "PetExpr\\Babyexpr%d.an" : "PetExpr\\expr1%d.an", m);
            SetCurrentPackage("Datas\\UI.bin");
            Frames(name, &c.expressionFrames);
            ResetCurrentPackage();
            c.frameCount = static_cast<int32_t>(c.expressionFrames.size());
        }
        c.frameIndex = 0;
        c.state = 5;
        break;
    case 5:
        Flip(c, c.expression, c.expressionFrames, kExpressionFrameMs, 6);
        break;
    case 6:
        // The hold is timed from here, so the last expression frame stays up for its full time
        // after the flipping ends.
        c.stamp = RoomAvatarNow();
        c.state = 7;
        break;
    case 7:
        if (RoomAvatarElapsed(&c.stamp, kExpressionHoldMs))
            c.state = 8;
        break;
    default:
        // Reached from state 8, and any unexpected value ends here as well. Clearing wanted makes
        // each request run a single cycle, and state 1 prepares the next one.
        ShowEmpty(c);
        Detach(c.expression);
        Detach(c.mood);
        c.wanted = 0;
        c.state = 1;
        break;
    }
}

// Changes the pictures only; state, wanted and frameCount stay. A cycle under way goes on counting
// its frames, and ShowFrame hides the icon for an index past the empty picture's list.
void CRoomAvatar::ClearPetExpressionIcons() {
    if (m_pPetModel)
        ShowEmpty(m_petIcons);
}

void CRoomAvatar::ClearBabyExpressionIcons() {
    if (m_pBabyModel)
        ShowEmpty(m_babyIcons);
}
