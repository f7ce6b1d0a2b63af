// The couple game's scenes around the song: what the state sets up for them in game mode 2 and
// gives back when it leaves (the fixed look-at camera, the two photo tracks, the heart and photo
// frame pictures, the greeting listener), the greeting of the couples while the intro camera
// list runs, and the placement of the couples when the finale presents them: the presented
// couple in the middle, the others far below the stage, and each pose's own places.
#include <algorithm>
#include <memory>
#include <string>

#include "avatar/AvatarModel.h"
#include "avatar/Dancer.h"
#include "data/room/RoomSession.h"
#include "state/gameplay/GameplayLog.h"
#include "state/gameplay/StateGameplay.h"
#include "state/gameplay/couple/CoupleFinaleRules.h"
#include "system/base/QelException.h"
#include "system/base/RandomMT.h"
#include "system/effect/EffectInstance.h"
#include "system/files/Package.h"
#include "system/motion/MotionLib.h"
#include "system/render/UIPicMgr.h"
#include "system/scene/Camera.h"
#include "system/scene/CameraMgr.h"

namespace couplefinale {

constexpr const char* kPicFolders[2] = {"PhotoFrameDlg\\", "Hearts\\"};
constexpr const char* kPhotoTracks[2] = {"Couple\\TakePhoto.cv", "Couple\\lovertest.cv"};
constexpr uint32_t kGreetCategory = 12;
constexpr int32_t kGreetingDone = 999;

// The camera manager's step listener of the greeting: a named call, so that the state finds its
// own listener in the manager's list again, and one that does nothing once its state is gone.
struct SGreetingListener {
    CStateGameplay* state = nullptr;
    std::weak_ptr<uint8_t> alive;
    void operator()(uint32_t step) const
    {
        if (alive.lock() && state)
            state->OnGreetingCamera(int(step));
    }
};

} // namespace couplefinale

namespace gameplay {

SCoupleFinale::SCoupleFinale() = default;
SCoupleFinale::~SCoupleFinale() = default;

} // namespace gameplay

void CStateGameplay::InitCouple()
{
    using namespace couplefinale;
    gameplay::SCoupleFinale& f = m_couple.finale;
    f.itemFlag = 0;
    f.greetingStep = 0;
    m_couple.noteClass = 255;
    DestroyHearts();
    for (auto& couple : m_couple.list)
        couple[0] = couple[1] = gameplay::kNoCoupleSlot;
    m_couple.noteCount = 0;
    m_couple.front = 0;
    m_couple.moving = 0;
    m_couple.setupFailed = 0;
    m_couple.endingPhase = 0;
    f.presented = 0;
    f.photoFrame.reset();
    f.lookAt.reset(CCamera::CreateLookAt({-2.0f, 67.0f, -161.0f}, {-2.0f, 38.0f, 21.0f}));
    SetCurrentPackage("Datas\\Camera.bin");
    for (int i = 0; i < 2; ++i) {
        f.photoTrack[i].reset();
        try {
            f.photoTrack[i] = std::make_unique<CCamera>(kPhotoTracks[i]);
        } catch (const CQelException& e) {
            // The photo then comes without its flight: the frame shows at once.
            GameplayLogWarning("CStateGameplay::InitCouple", std::string("the photo track ") + kPhotoTracks[i] +
                                                                   " is missing: " + e.GetMessage());
        }
    }
    f.teamCount = m_room ? int32_t(m_room->CountTeams()) : 0;
    if (CUIPicMgr* pics = CUIPicMgr::Get())
        for (const char* folder : kPicFolders) {
            try {
                pics->LoadPics(folder, 0);
            } catch (const CQelException& e) {
                // The song plays on without the hearts or the frames.
                GameplayLogWarning("CStateGameplay::InitCouple", e.GetMessage());
            }
        }
    if (CCameraMgr* cameras = CCameraMgr::Get()) {
        f.greetingAlive = std::make_shared<uint8_t>(1);
        cameras->listeners.push_back(SGreetingListener{this, f.greetingAlive});
    }
    f.poseCouple = 0;
}

void CStateGameplay::UnloadCouple()
{
    using namespace couplefinale;
    gameplay::SCoupleFinale& f = m_couple.finale;
    if (m_room)
        m_room->resultsArrived = 0;
    DestroyHearts();
    if (CUIPicMgr* pics = CUIPicMgr::Get())
        for (const char* folder : kPicFolders)
            pics->UnloadPics(folder);
    f.photoFrame.reset();
    f.bigHeart.reset();
    f.listened = nullptr;
    f.lookAt.reset();
    for (auto& track : f.photoTrack)
        track.reset();
    if (m_room)
        m_room->roomMessagesOn = 1;
    if (CCameraMgr* cameras = CCameraMgr::Get()) {
        auto& calls = cameras->listeners;
        calls.erase(std::remove_if(calls.begin(), calls.end(),
                                   [this](const std::function<void(uint32_t)>& call) {
                                       const auto* own = call.target<SGreetingListener>();
                                       return own && own->state == this;
                                   }),
                    calls.end());
    }
    f.greetingAlive.reset();
}

// ---- greeting ------------------------------------------------------------------------------

void CStateGameplay::GreetCouple(int couple)
{
    const uint32_t variant = (CRandomMT::Get().Next() >> 17) % 3;
    if (couple < 0 || couple >= gameplay::kCouples)
        return;
    uint32_t time = 0;
    GetPlayTime(&time);
    RecordSeatMotion(time, m_couple.list[couple][0], int(couplefinale::kGreetCategory), int(variant));
    CMotionLib* motions = CMotionLib::Get();
    for (uint8_t slot : m_couple.list[couple]) {
        CDancer* d = GetDancer(slot);
        CAvatarModel* model = d ? d->GetAvatar() : nullptr;
        if (model && motions)
            model->PlayMotion(motions->GetMotion(couplefinale::kGreetCategory, variant, d->m_bMale), 0, true, 0, 0, -1,
                              -1);
    }
}

void CStateGameplay::OnGreetingCamera(int)
{
    int32_t& g = m_couple.finale.greetingStep;
    if (g < 0 || g > 2) {
        g = couplefinale::kGreetingDone;
        return;
    }
    // With six seated the start message greeted couple 2, with four couple 1: the others follow
    // one a camera step, and only then do the key commands run.
    const int seated = m_nPlayerCount;
    if (seated == 4) {
        if (g == 0)
            GreetCouple(0);
        else if (g == 1)
            SetKeysEnabled(true);
    } else if (seated == 6) {
        if (g == 0)
            GreetCouple(1);
        else if (g == 1)
            GreetCouple(0);
        else
            SetKeysEnabled(true);
    } else if (g == 0) {
        GreetCouple(1);
    }
    ++g;
}

// ---- placement -----------------------------------------------------------------------------

void CStateGameplay::PlaceCoupleCentre(uint8_t slotA, uint8_t slotB)
{
    for (uint8_t slot : {slotA, slotB})
        if (CDancer* d = GetDancer(slot)) {
            d->m_vBasePos = {d->m_bMale == 1 ? 20.0f : -20.0f, 0.0f, 0.0f};
            d->m_fHeading = 0.0f;
        }
}

void CStateGameplay::PlaceDancerOffstage(uint8_t slot)
{
    if (CDancer* d = GetDancer(slot))
        d->m_vBasePos = {0.0f, -500.0f, -1500.0f};
}

void CStateGameplay::PickCouplePose(CDancer* dancer, int category, uint32_t* position, bool partnerA, uint8_t couple)
{
    gameplay::SCoupleFinale& f = m_couple.finale;
    if (partnerA || f.poseCouple != couple) {
        const CMotionLib* motions = CMotionLib::Get();
        const uint32_t n = motions && dancer ? motions->GetCategorySize(uint32_t(category), dancer->m_bMale) : 0;
        const uint32_t draw = CRandomMT::Get().Next() >> 17;
        // An empty category has no position to draw: 0, whose clip is then missing.
        *position = n ? draw % n : 0;
        f.poseCouple = couple;
    }
    if (dancer)
        gameplay::PlaceForPose(dancer->m_vBasePos, dancer->m_fHeading, category, *position, partnerA);
}
