#pragma once
// The own show time of a song or match state, one implementation for both: the request (the
// segment walk, 4046, the note track's show-time lanes, camera list 2, sounds and effects), the
// level the points reach with its display and sound, the running show time that drains the
// points back to where it began, its end, the level meter and the lean gauge. A state derives
// from CShowTimePlay, answers its hooks and calls its steps; where the two states differ the
// rules say so.
#include <cstdint>
#include <vector>

class CDancer;
class CEffectInstance;
class CEffectMeter;
class CNoteTrack;
struct STexRect;

namespace gameplay {

struct SShowTimeRules {
    // The level display fills the bar of its own level (the first bar for no level); false: the
    // first bar whatever the level.
    bool barOfLevel = false;
    // The tilted view's level pictures and light follow every key style; false: key style 0 only.
    bool leanAnyKeyStyle = false;
};

// The solo effects on their three instances: effect 45 around the note panel outside the tilted
// view, with key style 0 and the normal (not 3D) notes effect 39 on two instances placed for the
// note view, then the level pictures of `level` (note view 0) or the tilted gauge's start.
void PlayShowTimeEffects(CEffectInstance* effects, uint8_t level, uint8_t keyStyle, bool notes3D);

class CShowTimePlay {
public:
    static constexpr uint8_t kNoLevel = 255;
    virtual ~CShowTimePlay() = default;

protected:
    explicit CShowTimePlay(SShowTimeRules rules = {}) : m_showTimeRules(rules) {}

    // The request: walks the segments after the current one until the level's length is filled
    // (a first segment of no length with nothing filled sends nothing), sends 4046 with the
    // judgement history (emptied), and begins the show time. `checkThreshold`: the points must
    // still reach the level. False when nothing was asked.
    bool RequestShowTime(bool checkThreshold);
    // One frame of the own show time while the song plays: the reached level (no request
    // pending), the drain of a running show time, the meter, the lean gauge, the level display.
    void StepShowTimeDisplays();
    void StepShowTimeRunning();
    void StepShowTimeMeters();
    // Every show-time field back to its start, the pictures hidden and the effects stopped.
    void EndLocalShowTime();
    // The fields alone back to their start (a round change does the rest itself).
    void ClearShowTimeFields();

    // What each state answers.
    virtual CDancer* ShowTimeDancer() const = 0;
    using Thresholds = int32_t[3];
    virtual const Thresholds& ShowTimeThresholds() const = 0;
    virtual CNoteTrack* ShowTimeTrack() const = 0;
    virtual CEffectMeter* ShowTimeMeter() const = 0;
    virtual bool ShowTimeMeterDemo() const = 0; // the opening still shows the meter
    virtual uint8_t ShowTimeKeyStyle() const = 0;
    virtual uint32_t ShowTimeDisplayClock() const = 0; // the level display's clock
    virtual uint32_t ShowTimeDanceClock() const = 0;   // the running show time's clock
    virtual const std::vector<STexRect>& ShowTimeLeanPictures() const = 0;
    virtual uint32_t ShowTimeSegment() const = 0;                  // the current dance segment
    virtual int32_t ShowTimeSegmentMs(uint32_t segment) const = 0; // 0: no such segment
    virtual int32_t ShowTimeBudgetMs(uint8_t level) const = 0;
    virtual std::vector<uint8_t>& ShowTimeJudgeHistory() = 0;
    // The state's own part of a request that was sent and of the end (effects, 3D notes).
    virtual void OnLocalShowTimeBegun() = 0;
    virtual void OnLocalShowTimeEnded() = 0;
    // The replay's event 23 for the own seat.
    virtual void RecordLocalShowTimeEnd() = 0;

    SShowTimeRules m_showTimeRules;
    int32_t m_bShowTimeSent = 0;      // the request went out; cleared at the end
    uint32_t m_dwShowTimeStart = 0;   // the dance's start on the dance clock (0: not started)
    int32_t m_nShowTimeLength = 0;    // its length in ms
    int32_t m_nShowTimeSurplus = 0;   // the points it drains back to
    uint8_t m_nShowTimeLevel = kNoLevel; // the level reached (and asked for)
    int32_t m_bEndingSoundDone = 0, m_bEndSoundDone = 0; // sounds 82 and 83
    uint32_t m_dwLevelChangeTime = 0; // the level display's start (0: none)
    uint8_t m_nShownLevel = kNoLevel; // the level display's level
    int32_t m_bLevelRising = 0;       // 1: a level reached, 0: lowered or lost

private:
    void StepReachedLevel();
    void RestartLevelDisplay(uint8_t level, int32_t rising);
};

} // namespace gameplay
