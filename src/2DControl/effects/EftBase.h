#pragma once
// The base of every UI effect: an effect animates one property of one 2D element (alpha,
// position, scale, rotation or the picture) on the element's own clock. The element runs its
// effects every frame and deletes those whose remove flag is set; an effect is attached to its
// element by its constructor and is deleted only by that element.
#include <cstdint>
#include <string>

#include "2DControl/Delegate.h"

namespace Ctl2D {

class C2DElement;

class CEftBase {
public:
    CEftBase(C2DElement* target, uint32_t startTime, int32_t repeatTimes);
    virtual ~CEftBase();
    CEftBase(const CEftBase&) = delete;
    CEftBase& operator=(const CEftBase&) = delete;

    // One frame of the effect.
    virtual void Update() = 0;
    virtual bool IsRemoved() const { return m_remove != 0; }
    virtual void SetPause(bool paused) { m_paused = paused ? 1 : 0; }
    virtual bool IsPaused() const { return m_paused != 0; }
    virtual const char* GetKindName() const = 0;
    virtual void SetName(const std::string& name) { m_name = name; }
    virtual void SetRepeatTimes(const int32_t& times) { m_repeatTimes = times; }
    virtual const std::string& GetName() const { return m_name; }
    // Stops the effect and forgets its passes; it does not start it again.
    virtual void Reset();
    virtual void SetInterval(uint32_t ms);

    // Starts at once: the next update after the start time makes the first step.
    void Start();
    // The target deletes the effect at its next update.
    void Remove() { m_remove = 1; }

    C2DElement* GetTarget() const { return m_target; }
    uint32_t GetInterval() const { return m_interval; }
    bool IsRunning() const { return m_running != 0; }
    // Finished: all passes made (never for -1), or not running at all (never started, or
    // reset). A started effect stays running after its last pass, so running alone does not
    // tell that it has ended.
    bool IsFinished() const { return !m_running || LimitReached(); }
    uint32_t GetRepeatCount() const { return m_repeatCount; }
    int32_t GetRepeatTimes() const { return m_repeatTimes; }
    uint32_t GetStartTime() const { return m_startTime; }
    uint32_t GetLastStepTime() const { return m_lastStep; }

    // Raised with the effect as the only argument.
    CDelegateList& StartList() { return m_startList; }
    CDelegateList& EndList() { return m_endList; }
    CDelegateList& LoopList() { return m_loopList; }

protected:
    // True when the effect has made all its passes (never for -1).
    bool LimitReached() const;
    // The stepping rule of the alpha, scale and move kinds on the target's clock. With
    // `endAtEntry` a reached limit ends the update at once; with `pauseAtLimit` a limit reached
    // during the steps pauses the effect before the end list is raised.
    void StepByRule(bool endAtEntry, bool pauseAtLimit);
    // Called by StepByRule once, at the first step after the start time.
    virtual void FirstStep() {}
    // Called by StepByRule for every due step.
    virtual void OneStep() {}
    // The interval, at least 1 ms, so that step counts never divide by zero.
    static uint32_t SafeInterval(uint32_t ms) { return ms ? ms : 1; }

    void PauseOnEnd(CEftBase* self);
    void CountPass(CEftBase* self);

public:
    uint8_t m_running = 0;
    C2DElement* const m_target;
    uint32_t m_interval = 50;
    uint32_t m_lastStep = 0;
    int32_t m_repeatTimes = 1;
    uint32_t m_repeatCount = 0;
    uint32_t m_startTime = 0;
    uint8_t m_remove = 0;
    uint8_t m_paused = 0;
    std::string m_name;

private:
    CDelegateList m_startList;
    CDelegateList m_endList;
    CDelegateList m_loopList;
};

// Raises one of an effect's lists with the effect as the argument.
void InvokeEffectDelegates(CDelegateList& list, CEftBase* effect);

// The millisecond time base of the effects that run on real time rather than on their
// element's clock (the rotation): the local clock, 0 before it exists.
uint32_t EftNow();

} // namespace Ctl2D
