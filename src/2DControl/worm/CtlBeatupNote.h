#pragma once
// The worm-note field (layout node BeatupWormNoteShow, kind 15): forwards frames, keys and
// drawing to its note manager and raises hits, notes reaching the centre, key presses and the
// per-frame mean movement.
#include <cstdint>
#include <memory>
#include <vector>

#include "2DControl/CtlStatic.h"
#include "2DControl/Delegate.h"
#include "2DControl/worm/BeatupNotes.h"

namespace Ctl2D {

class CCtlBeatupNoteBase : public CCtlStatic {
public:
    CCtlBeatupNoteBase() = default;
    ~CCtlBeatupNoteBase() override;

    int32_t GetKind() const override { return kCtlWormNoteShow; }
    bool OnInput(const SInputEvent& event) override;
    void UpdateInput() override;
    bool Draw(C2DElement* parent) override;

    bool InitNotes(const uint8_t* grid, size_t gridSize, int32_t lanes, int32_t columns);
    std::vector<STexRect>& NoteFrames() { return m_noteFrames; }
    std::vector<STexRect>& FlyingFrames() { return m_flyingFrames; }
    bool IsEmpty() const { return !m_mgr || m_mgr->IsEmpty(); }
    int32_t CountNotes() const { return m_mgr ? m_mgr->CountNotes() : 0; }
    void Start();
    void Stop() { m_started = 0; }
    void ResetTime() {
        if (m_mgr)
            m_mgr->ResetTime();
    }
    bool IsStarted() const { return m_started != 0; }
    CWormNoteMgr* GetManager() const { return m_mgr.get(); }

    std::unique_ptr<CBeatupNoteFactory> m_factory;
    std::unique_ptr<CWormNoteMgr> m_mgr;
    uint8_t m_started = 0;
    std::vector<STexRect> m_noteFrames;
    std::vector<STexRect> m_flyingFrames;
    // (sender, manager, hit lanes) / (sender, manager, lane) / (sender, manager, lane) /
    // (sender, manager, pointer to the mean movement, valid during the call).
    CDelegateList m_hitHandlers;
    CDelegateList m_reachedHandlers;
    CDelegateList m_keyHandlers;
    CDelegateList m_frameHandlers;
};

class CCtlBeatupNote : public CCtlBeatupNoteBase {
public:
    bool Create(const char* picName, const SRectI* rect, CCtlBase* parent, int32_t repeat);
    void CreateManager(const SRectI& rect);

    float m_zoneOffsetL = 0.0f, m_zoneOffsetR = 0.0f;
    float m_centreOffsetL = 0.0f, m_centreOffsetR = 0.0f;
};

} // namespace Ctl2D
