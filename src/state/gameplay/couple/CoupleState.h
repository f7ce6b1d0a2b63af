#pragma once
// What the couple game (game mode 2) keeps: the couples (two stage slots each, 255 for none),
// who leads each room team, the chart's note count for the love meter, and per couple its heart
// meter: a big heart with a front layer and 42 small hearts (the tip, twenty for partner A,
// twenty for partner B, the middle heart), the meter's animation record, the hearts already
// announced to the replay and the tip and middle hearts' once-flags. A swap of the leading
// couple to the front spot glides for a second from the swap record. The state owns one
// (`CStateGameplay::m_couple`).
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/math/Vector.h"
#include "state/StateDialog.h"
#include "state/gameplay/couple/CoupleTables.h"
#include "system/render/TextureMgr.h"

class CBillboardAnim;
class CCamera;
class CEffectInstance;
class IStateDialog;

namespace gameplay {

// The animation record of a meter, kept in its big heart's user pointer: the wink chase (mode 0)
// or the alternate blink (mode 1), a 200 ms timer, a running index and the hearts it covers per
// side (A, B).
struct SHeartMeterRecord {
    int32_t mode = 0;
    uint32_t timer[2] = {};
    uint32_t index[2] = {1, 1};
    uint32_t count[2] = {};
};

struct SHeartMeter {
    SHeartMeter();
    ~SHeartMeter();
    SHeartMeter(SHeartMeter&&) noexcept;
    SHeartMeter& operator=(SHeartMeter&&) noexcept;
    // Frees the hearts children first: the middle heart, the small hearts, the front layer, the
    // big heart, then the record.
    void Destroy();

    std::unique_ptr<CBillboardAnim> big;
    std::unique_ptr<CBillboardAnim> front;
    std::unique_ptr<CBillboardAnim> small[kCoupleHearts];
    std::unique_ptr<SHeartMeterRecord> record;
    int32_t shown[2] = {};  // hearts announced (replay events 12) for partner A and B
    uint8_t once[2] = {};   // the tip and the middle heart were announced
};

// One side of a swap: the two partners' slots, the couple index they take and where they go.
struct SCoupleSwapSide {
    uint8_t slots[2] = {255, 255};
    uint8_t couple = 0;
    plat::math::Vector3 partner[2];
    plat::math::Vector3 heart;
};

// The couple game's opening and closing scenes: the greeting of the intro camera, then the
// finale that presents the couples one by one (pose, heart burst, photo) before the results.
// Everything here lives from `CStateGameplay::InitCouple` to `UnloadCouple`.
struct SCoupleFinale {
    SCoupleFinale();
    ~SCoupleFinale();
    SCoupleFinale(const SCoupleFinale&) = delete;
    SCoupleFinale& operator=(const SCoupleFinale&) = delete;

    uint8_t presented = 0;      // the couple being presented
    uint8_t poseCouple = 0;     // the couple whose partner A last drew a pose position
    uint8_t itemFlag = 0;       // the presented couple plays item pose 39 (the second photo track)
    uint8_t posing[2] = {0, 0}; // partner A, B of the presented couple plays its pose clip (the wait ends with it)
    float ratio = 0.0f;         // the presented couple's ratio
    uint32_t finaleStamp = 0;   // the presented couple's pose started
    uint32_t photoStamp = 0;    // the photo timer of phases 6 to 8
    int32_t greetingStep = 0;   // the intro camera's steps (999 when done)
    int32_t teamCount = 0;
    int32_t frameIndex = -1;    // the photo frame, drawn once per state
    std::unique_ptr<CCamera> lookAt;
    std::unique_ptr<CCamera> photoTrack[2]; // TakePhoto, lovertest
    CCamera* listened = nullptr;            // the photo track the end listener sits on
    std::unique_ptr<CEffectInstance> bigHeart;
    std::unique_ptr<IStateDialog> photoFrame;
    std::shared_ptr<uint8_t> greetingAlive; // the greeting listener's token
    uint8_t noMakerLogged = 0;
};

struct SCouples {
    uint8_t count = 0;
    uint8_t list[kCouples][2] = {{255, 255}, {255, 255}, {255, 255}};
    uint8_t front = 0;        // the couple on the front spot (spot 0)
    uint8_t setupFailed = 0;  // the seated count was not 2, 4 or 6
    int32_t teamLead[3] = {-1, -1, -1}; // slot of the first dancer of room team 1..3
    uint32_t noteCount = 0;   // notes of the local chart
    SHeartMeter meter[kCouples];
    std::vector<STexRect> winkFrames; // of Hearts\small_heart_wink.an (frames 0 and 1)
    uint8_t moving = 0;       // a swap glide runs since `moveStart`
    uint32_t moveStart = 0;
    SCoupleSwapSide swap[2];
    // Shared with the couple play update: the chart's size class it sets, the finale's phase the
    // song-end dance starts, and the results' no-placed-row mark it reads.
    uint8_t noteClass = 255;  // 0 below 300 notes, 1 below 500, 2 from 500; 255 before the set-up
    uint8_t noPlace = 0;        // the results placed no row (a partner-team room skips its game)
    int32_t endingPhase = 0;    // the finale: 0 idle, 1..9 its phases (the song-end dance starts 1, 9 in a partner-team room)
    SCoupleFinale finale;

    // ---- The couple play update (couple/CouplePlay*.cpp, CoupleStart.cpp, CoupleSongEnd.cpp,
    // CoupleBoard.cpp).
    uint8_t startPending = 0; // a 4028 came while loading: the start is applied once set up
    uint32_t pendingStart = 0;
    uint8_t introRequest = 0, introRunning = 0;
    uint32_t introStart = 0;
    uint32_t firstFrame = 0xFFFFFFFFu;
    uint8_t keyStyle6Pending = 1;
    uint32_t keyStyle6Clock = 0;
    uint32_t playbackBusy = 0; // the replay playback's set-up ran (at `playbackStart`)
    uint32_t playbackStart = 0;
    int32_t songEndPhase = 0;  // 0 none, 1 requested, 4 start, 5 waiting for the end motions, 6 done
    int32_t endMotionsDone = 0;
    uint8_t songEndStarted = 0; // the trails stop
    // The partner game after a partner-team room's results, and the state it leaves for.
    std::unique_ptr<IStateDialog> partnerDlg;
    std::function<int()> partnerNext;
    // The board: ranks per input group and over both, rows, leaders and team order by team 1..3.
    int32_t groupRank[2][kCoupleSlots] = {{-1, -1, -1, -1, -1, -1}, {-1, -1, -1, -1, -1, -1}};
    int32_t boardRank[kCoupleSlots] = {-1, -1, -1, -1, -1, -1};
    uint8_t boardRow[kCoupleSlots] = {255, 255, 255, 255, 255, 255};
    int32_t leader[3] = {255, 255, 255};
    int32_t teamOrder[3] = {};

    // The couple whose list holds `slot` (-1 none; 255 is never a slot).
    int CoupleOfSlot(uint8_t slot) const;
};

} // namespace gameplay
