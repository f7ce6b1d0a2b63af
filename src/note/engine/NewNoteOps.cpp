// Operations the game states call on the engine: scroll speed, show time, the alternative drum
// mode, item effects and pick-ups, icons and banners, the note-mark effect, and the long-note
// list the renderers keep.
#include <cmath>

#include "note/draw/JudgeEffects.h"
#include "note/engine/NewNote.h"
#include "note/engine/NoteFeedback.h"
#include "note/engine/NoteContext.h"
#include "sound/SoundMgr.h"
#include "system/base/LogMgr.h"
#include "system/base/RandomMT.h"

namespace {
// Changes play state held in the engine's members and passes the visible part on to m_effects.
// Show time, the alternative drum mode and the item effects come as start and end calls, and the
// end call writes fixed normal values instead of restoring a saved state. Scroll speed is a value
// from this table kept together with pixel figures derived from it, which the note marking and the
// long-note lengths read later. Item pick-ups fill three slots stamped with the engine clock. The
// last two methods walk the chart's packages, whose lanes begin at channel 2.
constexpr float kSpeeds[9] = {1.0f, 1.5f, 2.0f, 2.5f, 3.0f, 4.0f, 5.0f, 6.0f, 8.0f};

} // namespace

uint32_t CNewNote::GetNoteCount() const { return m_header.NoteCount(static_cast<int>(m_level)); }

uint32_t CNewNote::GetSongTime() const { return m_header.PlayTime(static_cast<int>(m_level)); }

// Takes an index into kSpeeds; one outside 0..8 leaves the speed unchanged. Index 1 gives 1.5, so
// 3 pixels per tick and 576 per measure. The table holds multiples of one half, so the casts lose
// nothing.
void CNewNote::SetScrollSpeed(int level)
{
    if (level < 0 || level > 8)
        return;
    m_scrollSpeed = kSpeeds[level];
    m_pixelsPerTick = static_cast<int>(m_scrollSpeed * 2);
    m_pixelsPerMeasure = static_cast<int>(m_scrollSpeed * 384);
    m_pixels96 = static_cast<int>(m_scrollSpeed * 96);
}

// Returns the new index, or -1 when the speed is already at that end of the table and stays as it
// is. Stepping up from 3.0 (index 4) returns 5 and sets 4.0.
int CNewNote::StepScrollSpeed(bool up)
{
    int level = -1;
    // Exact float comparison works because SetScrollSpeed copies the value straight from this
    // table; a speed from elsewhere would find no index.
    for (int i = 0; i < 9; ++i)
        if (kSpeeds[i] == m_scrollSpeed)
            level = i;
    if (level < 0 || (up && level == 8) || (!up && level == 0))
        return -1;
    level += up ? 1 : -1;
    SetScrollSpeed(level);
    return level;
}

void CNewNote::BeginShowTime()
{
    // Lists 0 to 2 are the normal images, 4 to 6 the show-time ones and 7 to 9 those for its
    // ending.
    for (int i = 0; i < 3; ++i)
        m_currentLists[i] = m_imageLists[4 + i];
    for (int l = 0; l < chart::kLanes; ++l)
        SetJudgePoint(l, m_judgeShow[l][0], m_judgeShow[l][1]);
    m_effects->UseShowTimeSparks();
    m_showTime = 1;
    m_blink = 0;
    m_showTimeStart = ReadClock();
}

void CNewNote::EndShowTime()
{
    for (int i = 0; i < 3; ++i)
        m_currentLists[i] = m_imageLists[i];
    if (IsNewLean())
        m_newLeanList.insert(m_newLeanList.end(), m_imageLists[3].begin(), m_imageLists[3].end());
    for (int l = 0; l < chart::kLanes; ++l)
        SetJudgePoint(l, m_judgeNormal[l][0], m_judgeNormal[l][1]);
    m_effects->UseNormalSparks();
    m_showTime = 0;
    m_blink = 0;
}

// Keeps the show-time judge points and leaves m_showTime alone; EndShowTime is what clears it and
// the blink.
void CNewNote::ShowTimeEnding()
{
    for (int i = 0; i < 3; ++i)
        m_currentLists[i] = m_imageLists[7 + i];
    for (int l = 0; l < chart::kLanes; ++l)
        SetJudgePoint(l, m_judgeShow[l][0], m_judgeShow[l][1]);
    m_blink = 1;
}

void CNewNote::BeginAltDrumMode()
{
    m_altDrum = 1;
    m_lookAhead = 23;
    m_window[0] = m_window[1] = m_window[2] = 19;
    m_effects->UseAltDrumSparks();
}

void CNewNote::EndAltDrumMode()
{
    m_altDrum = 0;
    m_lookAhead = 23;
    // The three windows differ again here, while BeginAltDrumMode levels them all to 19.
    m_window[0] = 19;
    m_window[1] = 13;
    m_window[2] = 5;
    m_effects->UseDrumSparks();
}

// Group A is cleared whatever the kind, so a new item ends a running group A. Group B and
// m_autoPlay are left to EndItemEffect.
void CNewNote::StartItemEffect(uint8_t kind)
{
    m_effects->StopCoverSprites();
    m_groupA = 0;
    m_groupACounter = 0;
    m_groupATime = 0;
    if (kind == 1 || kind == 103) {
        m_groupA = 1;
    } else if (kind == 12) {
        m_groupB = 1;
        m_groupBCounter = 0;
        m_groupBTime = 0;
        // From here on the effect is stored and played as 13, but EndItemEffect still needs 12 to
        // clear group B.
        kind = 13;
    } else if (kind == 15) {
        m_autoPlay = 1;
    }
    m_itemKind = kind;
    m_itemStart = ReadClock();
    NotePlayEffect(kind);
}

void CNewNote::EndItemEffect(uint8_t kind)
{
    if (kind < 1 || kind > 103)
        return;
    if (kind == 1 || kind == 103) {
        m_groupA = 0;
        m_groupACounter = 0;
        m_groupATime = 0;
        m_effects->StopCoverSprites();
    } else if (kind == 12) {
        m_groupB = 0;
        m_groupBCounter = 0;
        m_groupBTime = 0;
        m_effects->StopCurtainSprites();
    } else if (kind == 15) {
        m_autoPlay = 0;
    }
    m_itemKind = 0;
    m_itemStart = 0;
}

void CNewNote::SetItemSlotActive(int slot, uint8_t value)
{
    if (slot >= 0 && slot < 3)
        m_itemSlots[slot].active = value;
}

uint32_t CNewNote::PickItemFromTable(int row, int column) { return PickItemFromTables(0, row, column); }

// The top two bits of the cell name the slot and the low six the item kind: 79 is 64 + 15, so slot
// 1 gets kind 15. A return of 0 means nothing was picked up.
uint32_t CNewNote::PickItemFromTables(int table, int row, int column)
{
    uint8_t byte = 0;
    if (!Context().ItemTableByte(table, row, column, byte)) {
        NoteWarn("CNewNote::PickItemFromTable", "item cell outside the room's item table");
        return 0;
    }
    const int slot = byte / 64;
    if (slot >= 3) {
        NoteWarn("CNewNote::PickItemFromTable", "item cell names a slot outside the three item slots");
        return 0;
    }
    SItemSlot& s = m_itemSlots[slot];
    // An occupied slot keeps its item; the new one is not taken.
    if (s.kind != 0)
        return 0;
    const uint32_t now = ReadClock();
    s.kind = byte & 63;
    s.time = now;
    // The cell replaces the low byte of the clock: time 0x12345 with cell 0x4F returns 0x1234F.
    // The slot keeps the full time.
    return (now & ~0xFFu) | byte;
}

void CNewNote::ShowIcon(int icon)
{
    if (icon < 0 || icon > 3) {
        NoteWarn("CNewNote::ShowIcon", "icon outside 0..3 ignored");
        return;
    }
    m_effects->StartIcon(icon, 50);
    NotePlayEffect(27);
}

void CNewNote::ShowBanner(int frame, int value)
{
    m_effects->StartBanner(frame, 100);
    m_effects->SetBannerValue(value);
}

void CNewNote::ShowBanner2(int frame) { m_effects->StartBanner2(frame, 100); }

void CNewNote::StartRoundIntro(int round, bool localPlays)
{
    m_speedSwitch = localPlays;
    // The banner holds the notes back: the panel plays its ready and go words after it.
    ShowBanner(round, round);
}

void CNewNote::OnEffectIcon(int icon)
{
    switch (icon) {
    case 0:
        m_itemFlag = 1;
        m_itemCounter = 0;
        break;
    case 1:
        m_itemFlag = 2;
        m_itemCounter = 0;
        m_panelHitCounter = 0;
        break;
    case 2:
        // As item kind 1 starts it: group A begins afresh.
        m_groupA = 1;
        m_groupACounter = 0;
        m_groupATime = 0;
        break;
    case 3:
        MarkNotesRandomly();
        break;
    default:
        break;
    }
}

// Looks past the visible stretch for the first numbered note, then marks the notes from that
// serial on with a chance of one half each.
void CNewNote::MarkNotesRandomly()
{
    const float ppt = m_pixelsPerTick > 0 ? static_cast<float>(m_pixelsPerTick) : 1.0f;
    const float ppm = m_pixelsPerMeasure > 0 ? static_cast<float>(m_pixelsPerMeasure) : 1.0f;
    // Converts 48 pixels of margin to ticks. At 2 pixels per tick that is 24, so position 1000
    // gives ceil(975.5) = 976.
    const float top = std::ceil(static_cast<float>(m_position) - 48 / ppt - 0.5f);
    const int bottom = static_cast<int>(std::trunc(m_judgeLineOffset / ppm * kTicks + 48 / ppt + top));
    int m = bottom / kTicks + 2;
    if (m > static_cast<int>(m_measureCount))
        m = static_cast<int>(m_measureCount);
    m_markTimer = ReadClock();
    int h = 0;
    // Ticks form the outer loop, so the earliest note wins, whatever its lane. Serial 0 is passed
    // over because h uses 0 for "not found".
    for (int t = m * kTicks; t < m * kTicks + 2 * kTicks && h == 0; ++t) {
        if (t / kTicks > static_cast<int>(m_measureCount))
            break;
        for (int c = 2; c <= m_lastLaneChannel && h == 0; ++c) {
            int row = 0;
            const SNotePackage* p = RowAt(t, c, row);
            if (p && p->events[static_cast<size_t>(row)] && p->serial[static_cast<size_t>(row)] > 0)
                h = p->serial[static_cast<size_t>(row)];
        }
    }
    // Signed on purpose: with no notes, count - 2 is -2 and the marking loop does not run. The cap
    // keeps NoteState within kMaxNotes.
    int count = static_cast<int>(GetNoteCount());
    if (count > chart::kMaxNotes)
        count = chart::kMaxNotes;
    for (int s = h; s <= count - 2; ++s)
        if (CRandomMT::Get().Next() % 100 < 50)
            NoteState(s).b[0] = 1;
}

// Appends to m_longNotes lane by lane without clearing it, so entries are ordered by lane first
// and by time within the lane.
void CNewNote::CollectLongNotes()
{
    for (int c = 2; c <= m_lastLaneChannel; ++c) {
        // An index rather than a pointer, since push_back may move the entries. It starts afresh
        // per channel, so an end cannot close another lane's note.
        int open = -1;
        for (uint32_t m = 0; m <= m_measureCount; ++m) {
            const SNotePackage* p = GetPackage(static_cast<int>(m), c);
            if (!p || !p->count)
                continue;
            const int step = kTicks / p->count;
            for (int row = 0; row < p->count; ++row) {
                const uint32_t e = p->events[static_cast<size_t>(row)];
                const uint32_t type = chart::NoteType(e);
                if (e && type == 2) {
                    LongNoteEntry entry;
                    entry.lane = static_cast<int8_t>(c - 2);
                    entry.event = e;
                    entry.measure = static_cast<int32_t>(m);
                    entry.startTick = row * step;
                    const int drumLong = m_keyStyle == 4 && !p->drumLong.empty() ? p->drumLong[static_cast<size_t>(row)] : 0;
                    entry.rollSide = m_keyStyle == 4 && !p->drumKind.empty() ? p->drumKind[static_cast<size_t>(row)] : 0;
                    entry.maxHits = drumLong ? 50 : 0;
                    entry.roll = drumLong;
                    m_longNotes.push_back(entry);
                    open = static_cast<int>(m_longNotes.size()) - 1;
                } else if (e && type == 3 && open >= 0) {
                    LongNoteEntry& le = m_longNotes[static_cast<size_t>(open)];
                    le.endTick = static_cast<int32_t>(m) * kTicks + row * step;
                    // Both ends are measured from the start of the chart. A start at tick 48 and
                    // an end at tick 96 of the same measure give 48 ticks, or 96 pixels at speed
                    // 1.0. SetScrollSpeed does not update this length.
                    le.lengthPx = (le.endTick - le.measure * kTicks - le.startTick) * m_pixelsPerTick;
                    open = -1;
                }
            }
        }
    }
}
