/*
 * Holds the life cycle and the timing that effects share. Construction attaches the effect to its
 * target, Start arms it, and StepByRule compares the element's elapsed time with the last step to
 * decide when to call FirstStep and OneStep. The pass count ends the effect once it reaches the
 * repeat times, and the delegate lists report the start and the end.
 */
#include "2DControl/effects/EftBase.h"

#include "2DControl/batch/2DElement.h"
#include "platform/clock/LocalTime.h"
#include "system/InstanceMgr.h"

namespace Ctl2D {

CEftBase::CEftBase(C2DElement* target, uint32_t startTime, int32_t repeatTimes)
    : m_target(target), m_repeatTimes(repeatTimes), m_startTime(startTime) {
    if (m_target)
        m_target->AddEffect(this);
    // These two run before any handler that users append: the end pauses the effect for the
    // next frames, and every completed pass counts.
    m_endList.Add(MakeDelegate(this, &CEftBase::PauseOnEnd));
    m_loopList.Add(MakeDelegate(this, &CEftBase::CountPass));
}

CEftBase::~CEftBase() = default;

void CEftBase::Reset() {
    m_repeatCount = 0;
    m_running = 0;
}

void CEftBase::SetInterval(uint32_t ms) { m_interval = SafeInterval(ms); }

void CEftBase::Start() {
    m_running = 1;
    // Zero sends StepByRule through its first-step branch again.
    m_lastStep = 0;
    m_paused = 0;
}

bool CEftBase::LimitReached() const {
    // Both sides are widened so that a negative limit is not compared as a huge unsigned number.
    // Only -1 is endless; -2 counts as reached with no passes made.
    return m_repeatTimes != -1 && static_cast<int64_t>(m_repeatCount) >= static_cast<int64_t>(m_repeatTimes);
}

void CEftBase::PauseOnEnd(CEftBase*) { SetPause(true); }

void CEftBase::CountPass(CEftBase*) { ++m_repeatCount; }

void CEftBase::StepByRule(bool endAtEntry, bool pauseAtLimit) {
    if (!m_running || !m_target)
        return;
    const uint32_t t = m_target->m_elapsed;
    const uint32_t steps = (t - m_lastStep) / SafeInterval(m_interval);
    if (LimitReached()) {
        InvokeEffectDelegates(m_endList, this);
        if (endAtEntry)
            return;
    }
    if (t < m_startTime)
        return;
    if (m_lastStep == 0) {
        FirstStep();
        m_lastStep = t;
        InvokeEffectDelegates(m_startList, this);
        return;
    }
    for (uint32_t i = 0; i < steps; ++i) {
        if (LimitReached()) {
            if (pauseAtLimit)
                SetPause(true);
            InvokeEffectDelegates(m_endList, this);
            return;
        }
        OneStep();
        // When no step is due this stays untouched, so short frames add up until a whole interval
        // has passed.
        m_lastStep = t;
    }
}

void InvokeEffectDelegates(CDelegateList& list, CEftBase* effect) { list.Raise(reinterpret_cast<uintptr_t>(effect)); }

uint32_t EftNow() {
    if (CInstanceMgr* inst = CInstanceMgr::Get())
        if (ILocalTime* clock = inst->GetLocalTime())
            return clock->GetTime();
    return 0;
}

} // namespace Ctl2D
