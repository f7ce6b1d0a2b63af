// The lane note renderer's companions: the 20-second item effects it runs while scanning (the
// random scroll-speed shift, the five-sprite cover, the fifteen-sprite curtain and the note
// marks), the scroll-speed levels, and two small lookups of the new-lean hints and note pictures.
#include <cmath>

#include "note/draw/JudgeEffects.h"
#include "note/engine/NewNote.h"
#include "note/engine/NoteContext.h"
#include "system/base/RandomMT.h"

namespace {
constexpr uint32_t kItemEffectMs = 20000;
constexpr int kTicks = 192;
} // namespace

int CNewNote::GetScrollSpeedLevel() const
{
    static const int kTenths[9] = {10, 15, 20, 25, 30, 40, 50, 60, 80};
    const int tenths = static_cast<int>(std::ceil(m_scrollSpeed * 10 - 0.5f));
    for (int i = 0; i < 9; ++i)
        if (kTenths[i] == tenths)
            return i;
    return 9;
}

int CNewNote::ShiftScrollSpeedRandomly()
{
    if (m_savedSpeed == 0)
        m_savedSpeed = m_scrollSpeed;
    int level = GetScrollSpeedLevel();
    level += CRandomMT::Get().Next() % 2 ? 2 : -2;
    if (level >= 8)
        level = 8;
    else if (level < 2)
        level = 1;
    SetScrollSpeed(level);
    return 1;
}

void CNewNote::StartSpeedShift() { m_speedShiftRequest = 1; }

// One check of each item effect's 20 s timer. The item code starts a timer at 0, so the first
// check restarts it and the effect ends 20 s after it began.
void CNewNote::StepItemTimers(int topTick)
{
    const uint32_t now = ReadClock();
    auto elapsed = [now](uint32_t& timer) {
        if (now - timer < kItemEffectMs)
            return false;
        timer = now;
        return true;
    };
    if (elapsed(m_speedShiftTimer) && m_speedShiftActive) {
        m_scrollSpeed = m_savedSpeed;
        SetScrollSpeed(GetScrollSpeedLevel());
        m_savedSpeed = 0;
        m_speedShiftActive = m_speedShiftRequest = 0;
    }
    if (m_speedShiftRequest && !m_speedShiftActive)
        m_speedShiftActive = static_cast<uint8_t>(ShiftScrollSpeedRandomly());

    INoteContext& room = Context();
    const bool hunt = room.SpecialMode() == 2;
    const int view = room.NoteView();
    const float px = static_cast<float>(m_panelX);
    // Five-sprite cover (group A): the request flag, shown (its counter) and its timer.
    if (elapsed(m_groupATime) && m_groupACounter) {
        m_groupA = 0;
        m_groupACounter = 0;
        m_groupATime = now;
        m_effects->StopCoverSprites();
    }
    if (m_groupA && !m_groupACounter) {
        const float b = view == 0 ? (hunt ? -60.0f : 0.0f) : (hunt ? 260.0f : 200.0f);
        static const float kCover[5][2] = {{174, 197}, {9, 88}, {39, 112}, {21, 180}, {117, 96}};
        for (int i = 0; i < 5; ++i)
            m_effects->StartCoverSprite(px + kCover[i][0], b + kCover[i][1], 250, i);
        m_groupACounter = 1;
    }
    // Fifteen-sprite curtain (group B).
    if (elapsed(m_groupBTime) && m_groupBCounter) {
        m_groupB = 0;
        m_groupBCounter = 0;
        m_groupBTime = now;
        m_effects->StopCurtainSprites();
    }
    if (m_groupB && !m_groupBCounter) {
        for (int i = 0; i < 15; ++i)
            m_effects->StartCurtainSprite(px + 1, view == 0 ? 150.0f : 80.0f, 250, i);
        m_groupBCounter = 1;
    }
    if (m_markTimer != 0 && now - m_markTimer >= kItemEffectMs)
        ClearNoteMarks(topTick);
}

void CNewNote::ClearNoteMarks(int topTick)
{
    m_markTimer = 0;
    int m0 = topTick / kTicks + 2;
    const int measures = static_cast<int>(m_header.MeasureCount(static_cast<int>(m_level)));
    if (m0 > measures)
        m0 = measures;
    int first = 0;
    for (int t = m0 * kTicks; t < (m0 + 2) * kTicks && first == 0; ++t)
        for (int c = 2; c <= m_lastLaneChannel && first == 0; ++c) {
            int row = 0;
            const SNotePackage* p = RowAt(t, c, row);
            if (p && p->HasRows() && p->events[static_cast<size_t>(row)] && p->serial[static_cast<size_t>(row)] > 0)
                first = p->serial[static_cast<size_t>(row)];
        }
    int count = static_cast<int>(GetNoteCount());
    if (count > static_cast<int>(m_states.size()))
        count = static_cast<int>(m_states.size());
    for (int s = first; s < count; ++s)
        m_states[static_cast<size_t>(s)].b[0] = 0;
}

int CNewNote::GetNewLeanHintId() const
{
    const int c = m_panel.current, n = m_panel.next;
    switch (c) {
    case 0:
        return n == 1 ? 6 : 4;
    case 1:
        return n ? 3 : 1;
    case 2:
        return n ? 5 : 0;
    default:
        return 5;
    }
}

bool CNewNote::GetNoteImageRect(int lane, bool secondSet, Ctl2D::SRectI& rect, int image) const
{
    if (lane < 0 || lane >= chart::kLanes)
        return false;
    if (image == -1)
        image = secondSet ? lane + 16 : lane * 4;
    int offset;
    GetImageRect(image, rect, offset);
    return true;
}
