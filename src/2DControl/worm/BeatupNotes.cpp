/*
 * Runs the note field one frame at a time over lanes of notes that the manager creates and
 * destroys through its factory. Init turns the grid into notes queued outside the left and right
 * edges. Update then judges the pressed keys, advances the clock and animation, moves the notes,
 * and removes those that flew off or reached the centre, raising the control's handlers on the
 * way. DrawAll only paints what the last Update left in each note. Key events merely set flags,
 * which the next Judge uses up.
 */
#include "2DControl/worm/BeatupNotes.h"

#include <algorithm>

#include "2DControl/CtlInput.h"
#include "2DControl/worm/CtlBeatupNote.h"
#include "system/input/InputEvent.h"

namespace Ctl2D {

namespace {
uintptr_t Word(const void* p) { return reinterpret_cast<uintptr_t>(p); }
} // namespace

void CBeatupNote::Update() {
    // A note without a manager has no speed or clock, so a flying one ends at once and the others
    // stay put.
    if (!m_mgr) {
        if (m_state == kFlying)
            m_state = kGone;
        return;
    }
    const float step = m_mgr->m_speed * m_mgr->m_frameTime;
    // Each note adds its step, whatever its state, for the mean that the manager reports. At speed
    // 60 and a frame of 0.05 s the step is 3.
    m_mgr->m_movementSum += step;
    if (m_state == kCrawling) {
        switch (m_direction) {
        case kRight: m_x += step; break;
        case kLeft: m_x -= step; break;
        case kDown: m_y += step; break;
        case kUp: m_y -= step; break;
        default: break;
        }
        return;
    }
    if (m_state != kFlying)
        return;
    // Hit notes fly away from the centre: up, straight or down on their side.
    const float d = step * m_flyFactor;
    // Indexed by lane, so both tables need kKeyedLanes entries. With d = 5, lane 0 moves by (-5,
    // -5) and lane 4 by (5, 0).
    static const float kDx[CBeatupNoteMgr::kKeyedLanes] = {-1, -1, -1, 1, 1, 1};
    static const float kDy[CBeatupNoteMgr::kKeyedLanes] = {-1, 0, 1, -1, 0, 1};
    if (m_lane >= 0 && m_lane < CBeatupNoteMgr::kKeyedLanes) {
        m_x += kDx[m_lane] * d;
        m_y += kDy[m_lane] * d;
    }
    // Testing x alone is enough for the keyed lanes, as each of their directions has a horizontal
    // part.
    if (m_x < 0.0f || m_x > CBeatupNoteMgr::kFlyLimit)
        m_state = kGone;
}

float CBeatupNoteMgr::ControlWidth() const {
    return m_ctl ? static_cast<float>(m_ctl->m_localRect.right - m_ctl->m_localRect.left) : 0.0f;
}
float CBeatupNoteMgr::ControlHeight() const {
    return m_ctl ? static_cast<float>(m_ctl->m_localRect.bottom - m_ctl->m_localRect.top) : 0.0f;
}

bool CBeatupNoteMgr::Init(const uint8_t* grid, size_t gridSize, int32_t lanes, int32_t columns) {
    // Negative sizes are refused first, because the casts would turn them into huge unsigned
    // values. Six lanes of 10 columns need at least 60 bytes.
    if (!grid || lanes < 0 || columns < 0 || gridSize < static_cast<size_t>(lanes) * static_cast<size_t>(columns))
        return false;
    Clear();
    m_laneCount = lanes;
    m_columnCount = columns;
    m_lanes.assign(static_cast<size_t>(lanes), {});
    // One entry more than there are lanes, so the list handed to the hit handlers still ends in -1
    // when every lane is hit. Hits in lanes 0 and 3 of six read 0, 3, -1 and so on.
    m_hitLanes.assign(static_cast<size_t>(lanes) + 1, -1);
    for (int32_t l = 0; l < lanes; ++l)
        for (int32_t c = 0; c < columns; ++c)
            if (grid[static_cast<size_t>(l) * static_cast<size_t>(columns) + static_cast<size_t>(c)]) {
                // Notes are added in column order and later columns start farther out, so the
                // front of a lane is the note nearest the centre. Judge relies on this order.
                CBeatupNote* note = m_factory->Create();
                note->m_column = c;
                note->m_lane = l;
                note->m_mgr = this;
                m_lanes[static_cast<size_t>(l)].push_back(note);
            }
    // A seed given through Seed is kept; otherwise the clock chooses it.
    if (!m_seeded)
        m_rand.Seed(LocalNow());
    const size_t frames = m_ctl ? m_ctl->m_noteFrames.size() : 0;
    // Only whole pictures count: 10 frames at 4 per picture give pictures 0 and 1, and the last
    // two frames are not used.
    const size_t pictures = frames / static_cast<size_t>(std::max(1, m_framesPerPicture));
    const int32_t half = lanes / 2;
    for (auto& lane : m_lanes)
        for (CBeatupNote* note : lane) {
            note->m_picture = pictures ? static_cast<int32_t>(static_cast<size_t>(m_rand.Next()) % pictures) : 0;
            note->m_ctl = m_ctl;
            note->m_flyFactor = m_flyFactor;
            // Layout values such as m_columnWidth must be set before Init. With a width of 40 and
            // origin 0, column 3 starts at x = -120 on the left, or 120 past the right edge on the
            // other side.
            const float cw = static_cast<float>(m_columnWidth) * static_cast<float>(note->m_column);
            if (note->m_lane < half) {
                note->m_direction = CBeatupNote::kRight;
                note->m_x = m_originX - cw;
                note->m_y = static_cast<float>(m_laneSpacing * note->m_lane);
            } else {
                note->m_direction = CBeatupNote::kLeft;
                note->m_x = ControlWidth() + cw + m_originX;
                // The right half starts again at the top row: of six lanes, lane 4 shares its
                // height with lane 1.
                note->m_y = static_cast<float>(m_laneSpacing * (note->m_lane - half));
            }
            note->m_y += m_originY;
        }
    return true;
}

void CBeatupNoteMgr::Clear() {
    // The manager owns its notes, and the base destructor comes through here too, so the factory
    // must outlive the manager.
    for (auto& lane : m_lanes)
        for (CBeatupNote* note : lane)
            m_factory->Destroy(note);
    m_lanes.clear();
    m_hitLanes.clear();
}

bool CBeatupNoteMgr::RemoveNote(CBeatupNote* note) {
    // The note's own lane is read before the search, so the pointer must still refer to a live
    // note.
    if (!note || note->m_lane < 0 || note->m_lane >= static_cast<int32_t>(m_lanes.size()))
        return false;
    auto& lane = m_lanes[static_cast<size_t>(note->m_lane)];
    const auto it = std::find(lane.begin(), lane.end(), note);
    if (it == lane.end())
        return false;
    lane.erase(it);
    m_factory->Destroy(note);
    return true;
}

int32_t CBeatupNoteMgr::CountNotes() const {
    size_t n = 0;
    for (const auto& lane : m_lanes)
        n += lane.size();
    return static_cast<int32_t>(n);
}

void CBeatupNoteMgr::SetLastFrameStep(uint32_t time) { m_lastFrameStep = time == 0xFFFFFFFFu ? LocalNow() : time; }

void CBeatupNoteMgr::UpdateTime() {
    m_now = LocalNow();
    // The first update (or the first after a time reset) counts as a full second.
    m_frameTime = m_lastUpdate == 0 ? 1.0f : static_cast<float>(m_now - m_lastUpdate) * 0.001f;
    m_lastUpdate = m_now;
}

// Picks the frame from the note's picture and the shared animation step: picture 2 with 4 frames
// each at step 1 gives index 9. An index past the end gives null, which DrawAll skips. The pointer
// leads into the control's frame vector, so it holds only while that vector keeps its storage.
// Needs m_ctl, which Update checks.
void CBeatupNoteMgr::ShowFrame(CBeatupNote* note) const {
    const auto& notes = m_ctl->m_noteFrames;
    const auto& flying = m_ctl->m_flyingFrames;
    size_t index = 0;
    const std::vector<STexRect>* frames = &notes;
    if (note->m_state == CBeatupNote::kFlying && !flying.empty()) {
        frames = &flying;
        index = static_cast<size_t>(note->m_picture * m_framesPerFlying + m_curFlyFrame);
    } else {
        index = static_cast<size_t>(note->m_picture * m_framesPerPicture + m_curFrame);
    }
    note->m_frame = index < frames->size() ? &(*frames)[index] : nullptr;
}

void CBeatupNoteMgr::Update() {
    // Clear leaves m_laneCount as it was, so this check keeps Judge and the loop below from
    // indexing lanes that are gone.
    if (m_lanes.empty())
        return;
    // Judge fills the list only from the front, so old entries must be wiped first. It runs before
    // the notes move, and so judges the positions last drawn.
    std::fill(m_hitLanes.begin(), m_hitLanes.end(), -1);
    // The cast to ICtlInput comes before the conversion to a number because a base's address can
    // differ from the object's; a handler must cast back to that same type.
    if (Judge() && m_ctl)
        m_ctl->m_hitHandlers.Raise(Word(static_cast<ICtlInput*>(m_ctl)), Word(this), Word(m_hitLanes.data()));
    UpdateTime();
    // The unsigned difference stays right when the clock wraps. However long the gap, the
    // animation moves on by one frame per update.
    if (m_now - m_lastFrameStep >= static_cast<uint32_t>(m_frameInterval)) {
        m_lastFrameStep = m_now;
        m_curFrame = (m_curFrame + 1) % std::max(1, m_framesPerPicture);
        m_curFlyFrame = (m_curFlyFrame + 1) % std::max(1, m_framesPerFlying);
    }
    int32_t counted = 0;
    for (int32_t l = 0; l < m_laneCount; ++l) {
        auto& lane = m_lanes[static_cast<size_t>(l)];
        // i advances only past a note that stays; after an erase the next note has moved into the
        // same slot.
        for (size_t i = 0; i < lane.size();) {
            CBeatupNote* note = lane[i];
            ++counted;
            note->Update();
            bool remove = note->m_state == CBeatupNote::kGone;
            bool reached = false;
            if (!remove && m_ctl) {
                ShowFrame(note);
                if (note->m_state == CBeatupNote::kCrawling && HasReached(l, note->m_x, note->m_y))
                    remove = reached = true;
            }
            if (!remove) {
                ++i;
                continue;
            }
            // The note leaves its lane and is destroyed before the handlers run, so they see the
            // count without it and get only the lane number.
            lane.erase(lane.begin() + static_cast<ptrdiff_t>(i));
            m_factory->Destroy(note);
            if (reached)
                m_ctl->m_reachedHandlers.Raise(Word(static_cast<ICtlInput*>(m_ctl)), Word(this), static_cast<uintptr_t>(l));
        }
    }
    // Without notes nothing moved: the mean is 0.
    const float mean = counted ? m_movementSum / static_cast<float>(counted) : 0.0f;
    // Raised in every update that has lanes, even when no notes are left.
    if (m_ctl)
        m_ctl->m_frameHandlers.Raise(Word(static_cast<ICtlInput*>(m_ctl)), Word(this), Word(&mean));
    m_movementSum = 0.0f;
}

void CBeatupNoteMgr::DrawAll() {
    if (!m_ctl)
        return;
    const float cw = ControlWidth(), ch = ControlHeight();
    for (auto& lane : m_lanes)
        for (CBeatupNote* note : lane) {
            const STexRect* f = note->m_frame;
            if (!f || note->m_state == CBeatupNote::kGone)
                continue;
            SRectI src{f->left, f->top, f->right, f->bottom};
            if (!f->rectFlag) {
                CTextureMgr* tex = CTextureMgr::Get();
                src = {0, 0, tex ? static_cast<int32_t>(tex->GetWidth(f->handle)) : 0,
                       tex ? static_cast<int32_t>(tex->GetHeight(f->handle)) : 0};
            }
            float x = note->m_x, y = note->m_y;
            // Only crawling notes are clipped to the field; flying ones may be drawn beyond it.
            if (note->m_state == CBeatupNote::kCrawling) {
                const float w = static_cast<float>(src.right - src.left), h = static_cast<float>(src.bottom - src.top);
                const auto in = [&](float px, float py) { return px >= 0 && px < cw && py >= 0 && py < ch; };
                // Skipped when no corner lies inside. A note 40 wide at x = -30 still has its
                // right corners at 10, so it is drawn if its height fits.
                if (!in(x, y) && !in(x + w, y) && !in(x, y + h) && !in(x + w, y + h))
                    continue;
                // The part outside the field is cut off.
                if (x < 0) { src.left += static_cast<int32_t>(-x); x = 0; }
                // Moving the source edge along with the position keeps the visible part in place:
                // a picture at y = -10 loses its top 10 rows and is drawn at 0.
                if (y < 0) { src.top += static_cast<int32_t>(-y); y = 0; }
                // Measured after the left cut, so the width is what remains. In a field 200 wide,
                // 40 pixels at x = 180 shrink to 20.
                if (x + static_cast<float>(src.right - src.left) > cw)
                    src.right = src.left + static_cast<int32_t>(cw - x);
                if (y + static_cast<float>(src.bottom - src.top) > ch)
                    src.bottom = src.top + static_cast<int32_t>(ch - y);
            }
            m_ctl->DrawPic(x, y, f->handle, &src, static_cast<uint32_t>(note->m_colour));
        }
}

int32_t CWormNoteMgr::LaneOfKey(uint32_t scanCode) {
    // Each side's lanes run from top to bottom, matching the rows set by Init for six lanes and
    // the flight directions in Update.
    switch (scanCode) {
    case 71: return 0;
    case 75: return 1;
    case 79: return 2;
    case 73: return 3;
    case 77: return 4;
    case 81: return 5;
    default: return -1;
    }
}

bool CWormNoteMgr::Judge() {
    bool hit = false;
    size_t next = 0;
    const int32_t half = m_laneCount / 2;
    const float w = static_cast<float>(m_columnWidth);
    // Only the six keyed lanes can be hit.
    for (int32_t l = 0; l < m_laneCount && l < kKeyedLanes; ++l) {
        for (CBeatupNote* note : m_lanes[static_cast<size_t>(l)]) {
            // Flying notes are passed over, and the break below ends the lane after its first
            // crawling note. One press therefore hits at most one note, and those behind it wait.
            if (note->m_state != CBeatupNote::kCrawling)
                continue;
            // Either edge strictly inside the zone is enough. With the zone from 100 to 150 and a
            // width of 40, x = 70 counts because its right edge is at 110, while x = 60 only
            // touches 100 and does not.
            const float a = note->m_x, b = note->m_x + w;
            const bool hittable = l < half ? (a > m_zoneL && a < m_centreLineL) || (b > m_zoneL && b < m_centreLineL)
                                           : (a > m_centreLineR && a < m_zoneR) || (b > m_centreLineR && b < m_zoneR);
            if (hittable && m_keys[l]) {
                m_hitLanes[next++] = l;
                note->m_state = CBeatupNote::kFlying;
                hit = true;
            }
            break;
        }
    }
    // A press lasts for one judgement, hit or miss; the lane needs another key-down event to count
    // again.
    std::fill(std::begin(m_keys), std::end(m_keys), uint8_t(0));
    return hit;
}

bool CWormNoteMgr::HasReached(int32_t lane, float x, float) const {
    // The edge that trails differs by side. A left note must pass the line with its left edge; a
    // right note of width 40 and a line at 250 has reached it at x = 209, where its right edge is
    // 249.
    if (lane < m_laneCount / 2)
        return x > m_centreLineL;
    return x + static_cast<float>(m_columnWidth) < m_centreLineR;
}

void CWormNoteMgr::OnKey(const SInputEvent& event) {
    if (event.nType != INPUT_KEY_DOWN && event.nType != INPUT_KEY_UP)
        return;
    const int32_t lane = LaneOfKey(event.nParam);
    if (lane < 0)
        return;
    if (event.nType == INPUT_KEY_UP) {
        m_keys[lane] = 0;
        return;
    }
    m_keys[lane] = 1;
    // Raised for each key-down of a lane key, before any judgement and whether or not a note is in
    // reach.
    if (m_ctl)
        m_ctl->m_keyHandlers.Raise(Word(static_cast<ICtlInput*>(m_ctl)), Word(this), static_cast<uintptr_t>(lane));
}

} // namespace Ctl2D
