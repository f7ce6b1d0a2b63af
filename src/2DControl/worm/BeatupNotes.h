#pragma once
// The notes (worms) of the worm mini-game field and the manager that keeps them in lanes,
// moves, judges and draws them. Lanes below half the lane count come from the left edge, the
// others from the right; keypad 7/4/1 hit the left lanes, 9/6/3 the right ones.
#include <cstdint>
#include <memory>
#include <vector>

#include "2DControl/Delegate.h"
#include "system/base/RuntimeRand.h"
#include "system/render/TextureMgr.h"

struct SInputEvent;

namespace Ctl2D {

class CCtlBeatupNoteBase;
class CBeatupNoteMgr;

class CBeatupNote {
public:
    enum EState : int32_t { kCrawling = 0, kFlying = 1, kGone = 2 };
    enum EDirection : int32_t { kRight = 0, kLeft = 1, kDown = 2, kUp = 3 };

    void Update();
    void Reset() { m_frame = nullptr; m_mgr = nullptr; m_ctl = nullptr; }

    int32_t m_picture = 0;
    int32_t m_state = kCrawling;
    int32_t m_direction = kRight;
    float m_x = 0.0f, m_y = 0.0f;
    float m_flyFactor = 1.0f;
    const STexRect* m_frame = nullptr;
    CBeatupNoteMgr* m_mgr = nullptr;
    CCtlBeatupNoteBase* m_ctl = nullptr;
    int32_t m_colour = -1;
    int32_t m_column = 0;
    int32_t m_lane = 0;
};

class CBeatupNoteFactory {
public:
    CBeatupNote* Create() { return new CBeatupNote; }
    void Destroy(CBeatupNote* note) {
        if (note)
            note->Reset();
        delete note;
    }
};

class CBeatupNoteMgr {
public:
    static constexpr int kKeyedLanes = 6;
    static constexpr float kFlyLimit = 800.0f;

    explicit CBeatupNoteMgr(CCtlBeatupNoteBase* ctl, CBeatupNoteFactory* factory) : m_factory(factory), m_ctl(ctl) {}
    virtual ~CBeatupNoteMgr() { Clear(); }
    CBeatupNoteMgr(const CBeatupNoteMgr&) = delete;
    CBeatupNoteMgr& operator=(const CBeatupNoteMgr&) = delete;

    // Builds the notes from a grid of lanes x columns bytes (nonzero: a note). False, the old
    // lanes kept, for no grid or a grid shorter than lanes x columns.
    bool Init(const uint8_t* grid, size_t gridSize, int32_t lanes, int32_t columns);
    void Clear();
    bool RemoveNote(CBeatupNote* note);
    bool IsEmpty() const { return CountNotes() == 0; }
    int32_t CountNotes() const;
    void ResetTime() { m_lastUpdate = 0; }
    void SetLastFrameStep(uint32_t time);
    void Update();
    void DrawAll();
    virtual bool Judge() = 0;
    virtual bool HasReached(int32_t lane, float x, float y) const = 0;
    virtual void OnKey(const SInputEvent& event) = 0;

    const std::vector<CBeatupNote*>& GetLane(int32_t lane) const { return m_lanes[static_cast<size_t>(lane)]; }
    int32_t GetLaneCount() const { return m_laneCount; }
    const std::vector<int32_t>& GetHitLanes() const { return m_hitLanes; }
    float ControlWidth() const;
    float ControlHeight() const;
    void Seed(uint32_t seed) { m_rand.Seed(seed); m_seeded = true; }

    int32_t m_laneCount = 0;
    int32_t m_columnCount = 0;
    int32_t m_columnWidth = 0;
    int32_t m_laneSpacing = 0;
    int32_t m_framesPerPicture = 1;
    int32_t m_framesPerFlying = 1;
    int32_t m_curFrame = 0, m_curFlyFrame = 0;
    float m_originX = 0.0f, m_originY = 0.0f;
    float m_speed = 0.0f;
    float m_frameTime = 0.0f;
    float m_flyFactor = 1.0f;
    float m_movementSum = 0.0f;
    uint32_t m_lastUpdate = 0;
    uint32_t m_now = 0;
    int32_t m_frameInterval = 50;
    uint32_t m_lastFrameStep = 0;

protected:
    std::vector<std::vector<CBeatupNote*>> m_lanes;
    std::vector<int32_t> m_hitLanes;
    CBeatupNoteFactory* m_factory;
    CCtlBeatupNoteBase* m_ctl;

private:
    void UpdateTime();
    void ShowFrame(CBeatupNote* note) const;
    CRuntimeRand m_rand;
    bool m_seeded = false;
};

class CWormNoteMgr : public CBeatupNoteMgr {
public:
    using CBeatupNoteMgr::CBeatupNoteMgr;
    bool Judge() override;
    bool HasReached(int32_t lane, float x, float y) const override;
    void OnKey(const SInputEvent& event) override;
    // The lane of a keypad scan code, -1 for other keys.
    static int32_t LaneOfKey(uint32_t scanCode);

    float m_centreX = 0.0f;
    float m_centreLineL = 0.0f, m_centreLineR = 0.0f;
    float m_zoneL = 0.0f, m_zoneR = 0.0f;
    uint8_t m_keys[kKeyedLanes] = {};
};

} // namespace Ctl2D
