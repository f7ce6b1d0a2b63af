#pragma once
// What a PK or family match keeps of its rounds: one note engine and dance a round with the
// round's song, the round being played, the two duellists, the rounds each side finished and the
// marks that lead from one round to the next. The state owns one (`CStateGameplay::m_pk`).
#include <cstdint>
#include <memory>
#include <vector>

#include "state/StateDialog.h"

class CDancer;
class CDanceSeq;
class CNoteTrack;
struct SSongRecord;

namespace gameplay {

struct SPkRound {
    SPkRound();
    ~SPkRound();
    SPkRound(SPkRound&&) noexcept;
    SPkRound& operator=(SPkRound&&) noexcept;

    uint16_t songId = 0;
    const SSongRecord* record = nullptr;      // in the song list; null when the id is not listed
    std::unique_ptr<CNoteTrack> track;        // the round's chart
    std::unique_ptr<CDanceSeq> dance;         // the round song's dance
    std::unique_ptr<CDanceSeq> recorderDance; // the same song's dance for the replay's list
};

// The match's ending (phases 1 to 11): the sides' totals, the winner, the turn plate and its
// dialog, the interval mark of the timed phases and each slot's end spot and pose.
struct SPkEnding {
    int32_t total[2] = {};
    int32_t winnerSide = -1;   // 0 side A, 1 side B, -1 a tie
    uint8_t winnerSlot = 255;  // the winning side's best scorer (255 none)
    uint8_t familyWin = 0;     // a winner of the family game is of the local player's family
    int32_t plateResult = -1;  // 0..4 (-1 none)
    uint8_t plateRequested = 0, plateReceived = 0;
    uint32_t plateTime = 0;
    std::unique_ptr<IStateDialog> plate;
    uint32_t mark = 0;         // base of the timed phases
    uint8_t endSpot[6] = {0, 1, 2, 3, 4, 5};
    uint8_t posed[6] = {};     // phase 3: the slot's closing pose started
    uint8_t petSoundDone = 0;  // the pet owner's sound plays once a state
    uint8_t noMakerLogged = 0;
};

struct SPkRounds {
    enum ESide { SIDE_A = 0, SIDE_B = 1 };

    int32_t count = -1; // 2 with four seated, 3 with six; -1 before loading
    std::vector<SPkRound> rounds;
    int32_t index = 0;
    CDancer* duel[2] = {};    // side A's and side B's duellist of the round (null: none)
    uint8_t finished[2] = {}; // rounds each side has finished
    uint8_t matchOver = 0;
    uint8_t localInDuel = 0;
    uint8_t resultShown = 0;    // the round's result motions started
    uint8_t shownReported = 0;  // 4021 went out for the round
    uint8_t nextPrepared = 0;   // the next round was set up before 4022
    uint8_t setupFailed = 0;    // a seat without its player, a seated count without rounds
    uint16_t counts[4] = {};    // the local duellist's classes 4, 3, 2 and misses since the last report
    float keptRatio = 1.0f;     // the share the previous report earned
    int32_t endingPhase = 0;    // the match ending's phase (0: not running)
    uint8_t tieMark = 0;        // both sides' first rows of the results had the same place
    SPkEnding ending;
    uint8_t introRunning = 0;   // a round's intro effects run since `introStart`
    uint32_t introStart = 0;
    uint32_t introLast = 0;     // the last frame the title waited for `Start1`
    uint8_t introRequest = 0;   // the round has started: its title may come up

    // What the play update keeps from frame to frame (pk/PkPlay*.cpp).
    uint8_t watcher[6] = {};        // the slot's dancer watched the last round
    uint8_t matchOverEvent = 0;     // replay event 10 of the match's end written
    uint8_t marked4 = 0;            // the chart's fourth kind of marked note was hit
    uint8_t keyStyle6Pending = 1;   // the first frame of play takes the countdown's clock
    uint32_t keyStyle6Clock = 0;
    uint32_t firstFrame = 0xFFFFFFFFu;
    uint8_t effectsStarted = 0;     // the effect step's first frame has passed
    uint8_t playbackPrepared = 0;   // the replay's dancers replaced the live ones
    uint8_t missingLogged = 0;      // a layout without the flags or bars was reported once
    int32_t localRound = 0;         // the round the local player duels in
    // Dancers that swap places: two slots of a seat pair each, their four targets (x, y, z,
    // heading; slot 1 takes targets 0 and 1, slot 2 targets 2 and 3) and one start time.
    int32_t moveSeats[2][2] = {{-1, -1}, {-1, -1}};
    float moveTargets[4][4] = {};
    uint32_t moveStart = 0;

    SPkRound* Current() { return index >= 0 && size_t(index) < rounds.size() ? &rounds[size_t(index)] : nullptr; }
    const SPkRound* Current() const
    {
        return index >= 0 && size_t(index) < rounds.size() ? &rounds[size_t(index)] : nullptr;
    }
    bool IsDuellist(const CDancer* d) const { return d && (d == duel[SIDE_A] || d == duel[SIDE_B]); }
};

} // namespace gameplay
