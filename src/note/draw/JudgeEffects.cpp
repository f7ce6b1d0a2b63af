/*
 * Keeps a table of animation slots and moves it forward in time. The starters fill a slot through
 * StartSlot with a position, an image list, a frame count and an interval; Update steps the slots
 * that are due, and Render reads the same table to draw them. Slots end through StopSlot, which
 * also moves m_phase on for the ready word, the go word and the banners. The clock, the list
 * loader and Init must come before the lists are loaded, because the room decides which spark sets
 * are read and every timer starts from the clock.
 */
#include "note/draw/JudgeEffects.h"

#include <cmath>

#include "2DControl/batch/2DElement.h"
#include "note/chart/TextLines.h"
#include "system/base/LogMgr.h"
#include "system/base/RandomMT.h"

namespace {
constexpr char kLogFile[] = ".\\note\\JudgeEffects";
constexpr int kKeyStyleMoveUp = 3, kKeyStyleDrum = 4, kKeyStyleSix = 5, kKeyStylePli = 6;

void Warn(const char* function, const char* text)
{
    if (CLogMgr* log = CLogMgr::Get())
        log->Write(LOG_WARNING, kLogFile, __LINE__, function, text);
}
} // namespace

// Constructor and destructor stand here because the header only forward-declares C2DElement, and
// unique_ptr needs the complete type to delete it.
CJudgeEffects::CJudgeEffects() : m_element(std::make_unique<Ctl2D::C2DElement>()) {}

CJudgeEffects::~CJudgeEffects() = default;

void CJudgeEffects::Init(const SRoom& room)
{
    // The image lists, the effect-off switch and the gem number are not reset here and live
    // through a second Init.
    m_room = room;
    m_iconTimer = Now();
    for (int i = 0; i < kSlots; ++i) {
        m_slots[i] = SSlot{};
        m_loopCount[i] = 0;
    }
    for (int i = 0; i < 4; ++i) {
        m_digitPhase[i] = 0;
        m_iconValues[i] = 0;
    }
    m_comboShown = 0;
    m_comboCount = 0;
    m_modeFlag = 0;
    m_3dDisplay = 0;
    m_phase = 0;
    m_bannerStep = 0;
    m_bannerValue = 1;
    m_readyWord = 0;
    m_curtainStep = 0;
    m_curtainTime = Now();
}

bool CJudgeEffects::LoadImageLists(const char* text, size_t size)
{
    const std::vector<std::string> lines = SplitTextLines(text, size);
    for (size_t i = 0; i < lines.size(); ++i) {
        // Line i fills list i, so a set can give lists 0 to 29; 30 to 32 hold the spark sets that
        // the Use...Sparks methods swap into list 2.
        if (i >= LIST_SAVED_SPARKS) {
            Warn("CJudgeEffects::LoadImageLists", "effect set has more lines than image lists; the rest is skipped");
            break;
        }
        const char* file = lines[i].c_str();
        if (i == 17 && m_room.matchStage)
            file = "matchroundstage.an";
        if (!LoadImageList(file, static_cast<int>(i)))
            return false;
    }
    return true;
}

bool CJudgeEffects::LoadImageList(const char* file, int list)
{
    if (list < 0 || list >= kLists)
        return true;
    // Clears the list first, so an empty name or an absent loader leaves it empty. The loader's
    // result is not looked at, and one unreadable list does not stop the others.
    auto load = [&](const char* name, int n) {
        m_lists[n].clear();
        if (m_loader && *name)
            m_loader(name, m_lists[n]);
    };
    load(file, list);
    if (list == 2 && m_room.showTimeRoom) {
        load(file, LIST_SAVED_SPARKS);
        load("Eft_SHOWTIME\\Eft_Hit.an", LIST_SHOWTIME_SPARKS);
    }
    // Runs after the show-time branch and writes LIST_SAVED_SPARKS again, so when both apply the
    // drum set is the one kept. List 2 starts as a copy of the drum sparks.
    if (list == 2 && m_room.keyStyle == kKeyStyleDrum) {
        load("EFT_DRUM\\Eft_Hit.an", LIST_DRUM_SPARKS);
        load("EFT_DRUM\\Eft_Hit_Bn.an", LIST_SAVED_SPARKS);
        m_lists[2] = m_lists[LIST_DRUM_SPARKS];
    }
    return true;
}

void CJudgeEffects::ReleaseImageLists()
{
    for (auto& l : m_lists)
        l.clear();
}

bool CJudgeEffects::Elapsed(uint32_t& last, uint32_t interval)
{
    const uint32_t now = Now();
    // Unsigned subtraction stays right when the clock wraps: from 0xFFFFFFF0 to 0x10 gives 32.
    if (now - last < interval)
        return false;
    // Restarts from now, not from last + interval, so a long pause yields one step and no burst of
    // catching up.
    last = now;
    return true;
}

void CJudgeEffects::StartSlot(int slot, float x, float y, int list, int frameCount, int interval, int variant, int loop)
{
    SSlot& s = m_slots[slot];
    // Wipes every field, stride included. Callers that need a stride or a first frame other than 0
    // must set it after this call.
    s = SSlot{};
    s.x = x;
    s.y = y;
    s.list = list;
    s.frame = 0;
    s.frameCount = frameCount;
    s.active = 1;
    s.interval = interval;
    s.lastTime = Now();
    s.variant = static_cast<uint8_t>(variant);
    s.loop = loop;
    m_loopCount[slot] = 0;
}

void CJudgeEffects::StartReadyWord(float x, float y, int interval)
{
    StartSlot(SLOT_READY, x, y, 14, ListSize(14), interval, 0, 0);
    m_phase = 1;
    m_readyWord = 1; // the word shows while its slot runs
}

void CJudgeEffects::StartGoWord(float x, float y, int interval)
{
    StartSlot(SLOT_GO, x, y, 15, ListSize(15), interval, 0, 0);
    m_phase = 3;
}

void CJudgeEffects::StartBanner(int frame, int interval)
{
    // Frame count -1 marks a slot whose frame is a fixed picture index; m_bannerStep carries the
    // movement instead, and both banner slots share it.
    StartSlot(SLOT_BANNER, 400, 300, 16, -1, interval, 0, 0);
    m_slots[SLOT_BANNER].frame = frame;
    m_bannerStep = 0;
    m_phase = 5;
}

void CJudgeEffects::StartBanner2(int frame, int interval)
{
    StartSlot(SLOT_BANNER2, 400, 300, 17, -1, interval, 0, 0);
    m_slots[SLOT_BANNER2].frame = frame;
    m_bannerStep = 0;
    m_phase = SLOT_BANNER2;
}

void CJudgeEffects::StartIcon(int icon, int interval)
{
    if (icon < 0 || icon > 3) {
        Warn("CJudgeEffects::StartIcon", "icon outside 0..3 ignored");
        return;
    }
    StartSlot(SLOT_ICON + icon, 400, 300, 18 + icon, ListSize(18 + icon), interval, 0, 1);
    // The four icons share one timer, so starting any of them gives all running ones a fresh three
    // seconds.
    m_iconTimer = Now();
}

void CJudgeEffects::ResetIcons()
{
    for (int i = 0; i < 4; ++i) {
        m_slots[SLOT_ICON + i] = SSlot{};
        m_loopCount[SLOT_ICON + i] = 0;
        m_iconValues[i] = 0;
    }
}

void CJudgeEffects::StopSlot(int slot)
{
    // The phase changes below happen even if the slot was not running: stopping SLOT_READY puts
    // the phase at 2 in any case.
    if (slot < 0 || slot >= kSlots)
        return;
    m_slots[slot] = SSlot{};
    m_loopCount[slot] = 0;
    if (slot == SLOT_BANNER || slot == SLOT_BANNER2)
        m_phase = 0;
    else if (slot == SLOT_READY) {
        m_phase = 2;
        m_readyWord = 0;
    }
    else if (slot == SLOT_GO)
        m_phase = 4;
}

void CJudgeEffects::UseShowTimeSparks() { m_lists[2] = m_lists[LIST_SHOWTIME_SPARKS]; }

void CJudgeEffects::UseNormalSparks()
{
    // Without a saved set the current sparks stay, as an empty list 2 would draw no hits.
    if (!m_lists[LIST_SAVED_SPARKS].empty())
        m_lists[2] = m_lists[LIST_SAVED_SPARKS];
}

void CJudgeEffects::UseAltDrumSparks()
{
    m_lists[2] = m_lists[LIST_SAVED_SPARKS];
    m_modeFlag = 1;
}

void CJudgeEffects::UseDrumSparks()
{
    m_lists[2] = m_lists[LIST_DRUM_SPARKS];
    m_modeFlag = 0;
}

void CJudgeEffects::SetCoverBase(int i, float x, float y)
{
    if (i < 0 || i >= 6)
        return;
    m_coverBase[i][0] = x;
    m_coverBase[i][1] = y;
}

void CJudgeEffects::ShowJudgement(int list, int interval)
{
    float x, y;
    if (m_room.keyStyle == kKeyStyleMoveUp) {
        x = 385;
        y = 372;
    } else if (m_room.keyStyle == kKeyStyleDrum) {
        x = 130;
        y = 536;
    } else {
        y = 216;
        x = m_room.plimo ? 102.0f : m_room.centred ? 413.0f : 170.0f;
    }
    StartSlot(SLOT_WORD, x, y, list, ListSize(list), interval, 0, 0);
}

void CJudgeEffects::StartGemScorePopup(int kind, int interval, uint32_t number)
{
    if (kind < 0 || kind > 2)
        return;
    // DrawGemScorePopup shows the first active pop-up it finds, so the others are cleared before
    // the new one starts.
    for (int k = 0; k < 3; ++k)
        m_slots[SLOT_GEM_POPUP + 2 * k] = SSlot{};
    const int list = 24 + 2 * kind;
    StartSlot(SLOT_GEM_POPUP + 2 * kind, m_room.centred ? 413.0f : 170.0f, 286, list, ListSize(list), interval, 0, 0);
    m_gemNumber = number;
}

void CJudgeEffects::ShowCombo(int interval, uint32_t combo)
{
    float x, y;
    if (m_room.keyStyle == kKeyStyleMoveUp) {
        x = 120;
        y = 386;
    } else {
        y = 286;
        x = m_room.keyStyle == kKeyStyleDrum ? 130.0f : m_room.plimo ? 102.0f : m_room.centred ? 413.0f : 170.0f;
    }
    m_comboCount = combo;
    // Each call restarts the zoom from frame 0; the slot loops, so the number stays up until it is
    // stopped.
    StartSlot(SLOT_COMBO, x, y, 11, ListSize(11), interval, 0, 1);
}

void CJudgeEffects::ClearCombo()
{
    StopSlot(SLOT_COMBO);
    m_comboShown = 0;
}

int CJudgeEffects::VariantDivisor() const
{
    // Number of equal parts a spark list is cut into, one per variant: 28 pictures with divisor 7
    // give 4 frames each, and variant 2 begins at picture 8.
    if (m_room.keyStyle == kKeyStyleMoveUp || m_room.keyStyle == kKeyStyleSix)
        return 6;
    return m_room.keyStyle == kKeyStylePli ? 7 : 4;
}

void CJudgeEffects::Tell(std::vector<Listener>& list, int a, int b)
{
    for (auto& l : list)
        if (l)
            l(a, b);
}

void CJudgeEffects::StartHitEffect(float x, float y, int interval, int list, int variant)
{
    int slot = 0;
    // Takes the first free slot of 0 to 99. With all of them busy the hit is dropped, and the
    // listeners are not told either.
    while (slot < kHitSlots && m_slots[slot].active)
        ++slot;
    if (slot == kHitSlots)
        return;
    // Listeners hear of the hit even when the effects are switched off.
    Tell(m_effectListeners, variant, 0);
    if (m_effectOff)
        return;
    const int per = ListSize(list) / VariantDivisor();
    StartSlot(slot, x, y, list, per, interval, variant, 0);
    m_slots[slot].stride = per;
}

void CJudgeEffects::StartLongNoteEffect(float x, float y, int interval, int list, int lane)
{
    if (lane < 0 || lane > 6)
        return;
    Tell(m_effectListeners, lane, 1);
    if (m_effectOff)
        return;
    const int per = ListSize(list) / VariantDivisor();
    StartSlot(SLOT_HOLD + lane, x, y, list, per, interval, lane, 1);
    m_slots[SLOT_HOLD + lane].stride = per;
}

void CJudgeEffects::EndLongNoteEffect(int lane)
{
    if (lane < 0 || lane > 6 || !m_slots[SLOT_HOLD + lane].active)
        return;
    Tell(m_effectListeners, lane, 2);
    const SSlot& hold = m_slots[SLOT_HOLD + lane];
    // One release slot serves all lanes, so a second release replaces the first. It is started
    // before the hold stops, because StopSlot wipes the position that hold refers to.
    if (m_room.keyStyle == kKeyStylePli)
        StartSlot(SLOT_RELEASE, hold.x, hold.y, 2, ListSize(2) / 7, 20, 0, 0);
    else
        StartSlot(SLOT_RELEASE, hold.x, hold.y, 13, ListSize(13), 100, 0, 0);
    StopSlot(SLOT_HOLD + lane);
}

void CJudgeEffects::StartSpecialNoteEffect(float x, float y, int interval, int lane)
{
    if (lane < 0 || lane > 6)
        return;
    StartSlot(SLOT_SPECIAL + lane, x, y, 3, ListSize(3), interval, lane, 0);
}

void CJudgeEffects::JitterPoint(float x, float y, float& outX, float& outY)
{
    const uint32_t r1 = CRandomMT::Get().Next();
    const uint32_t r2 = CRandomMT::Get().Next();
    // Adds 0 to 9 across and 0 to 18 down. Update passes the stored base, not the last result, so
    // a cover shakes in place and does not drift.
    outX = std::round(x + static_cast<float>(r1 % 10));
    outY = std::round(y + static_cast<float>(r2 % 19));
}

void CJudgeEffects::Update()
{
    for (int i = 0; i < kSlots; ++i) {
        SSlot& s = m_slots[i];
        if (!s.active)
            continue;
        // Hold slots freeze while the 3D display is on; Render leaves them out under the same
        // condition.
        if (m_3dDisplay && i >= SLOT_HOLD && i <= SLOT_HOLD + 6)
            continue;
        if (!Elapsed(s.lastTime, static_cast<uint32_t>(s.interval)))
            continue;
        // Must come before the frame count test, which would stop a banner (count -1) at its first
        // step. The 50th step ends it.
        if (i == SLOT_BANNER || i == SLOT_BANNER2) {
            if (++m_bannerStep > 49)
                StopSlot(i);
            continue;
        }
        if (i == SLOT_COMBO) {
            for (int& d : m_digitPhase)
                d = d >= 17 ? 0 : d + 1;
            if (m_comboCount > 0)
                m_comboShown = 1;
        }
        if (s.frameCount <= 0) {
            // A list without frames has nothing to show; stopping it at once keeps the intro
            // moving on to play.
            StopSlot(i);
            continue;
        }
        // Counts 1 to frameCount. With 4 frames, 0 goes 1, 2, 3, 4, and on reaching 4 the slot
        // stops or returns to 0 below, so a drawer sees 0 to 3.
        s.frame = s.frame % s.frameCount + 1;
        if (i >= SLOT_COVER && i < SLOT_COVER + 6) {
            const int c = i - SLOT_COVER;
            JitterPoint(m_coverBase[c][0], m_coverBase[c][1], s.x, s.y);
            // Scale between 0.95 and 1.04.
            m_coverScale[c] = static_cast<float>(CRandomMT::Get().Next() % 10 + 95) * 0.01f;
        }
        if (i >= SLOT_ICON && i < SLOT_ICON + 4 && Elapsed(m_iconTimer, 3000)) {
            // Clears all four icons, this one included, before the listeners run, so an icon
            // started by a listener survives. The slot s refers to has changed by then, hence the
            // continue.
            ResetIcons();
            Tell(m_iconListeners, i - SLOT_ICON, 0);
            continue;
        }
        if (s.frame == s.frameCount) {
            if (!s.loop) {
                StopSlot(i);
            } else {
                ++m_loopCount[i];
                // A combo already shown goes to frame 19, past the zoom and fade tables, so it
                // rests at full opacity and does not zoom in again.
                s.frame = i == SLOT_COMBO && m_comboShown ? 19 : 0;
            }
        }
    }
}
