/*
 * Connects the control's input, update and draw calls to a note manager that it owns along with
 * the factory. Create builds both from the field's rectangle, InitNotes fills the lanes, and Start
 * lets updates and drawing through.
 */
#include "2DControl/worm/CtlBeatupNote.h"

namespace Ctl2D {

CCtlBeatupNoteBase::~CCtlBeatupNoteBase() {
    // The notes go back to the factory before it goes.
    m_mgr.reset();
}

bool CCtlBeatupNoteBase::OnInput(const SInputEvent& event) {
    const bool taken = CCtlStatic::OnInput(event);
    // Keys reach the manager even before Start or while the control is hidden.
    if (m_mgr)
        m_mgr->OnKey(event);
    return taken;
}

void CCtlBeatupNoteBase::UpdateInput() {
    CCtlStatic::UpdateInput();
    // A hidden field stands still, as its notes move only through this call.
    if (m_started && m_mgr && IsVisible())
        m_mgr->Update();
}

bool CCtlBeatupNoteBase::Draw(C2DElement* parent) {
    const bool drawn = CCtlStatic::Draw(parent);
    if (m_started && m_mgr)
        m_mgr->DrawAll();
    return drawn;
}

bool CCtlBeatupNoteBase::InitNotes(const uint8_t* grid, size_t gridSize, int32_t lanes, int32_t columns) {
    return m_mgr && m_mgr->Init(grid, gridSize, lanes, columns);
}

void CCtlBeatupNoteBase::Start() {
    m_started = 1;
    if (m_mgr)
        m_mgr->SetLastFrameStep(0xFFFFFFFFu);
}

bool CCtlBeatupNote::Create(const char* picName, const SRectI* rect, CCtlBase* parent, int32_t repeat) {
    if (!rect)
        return false;
    // The zone and centre offsets must already be set, since the lines are computed here once.
    CreateManager(*rect);
    return CCtlStatic::Create(picName, rect, parent, repeat);
}

void CCtlBeatupNote::CreateManager(const SRectI& rect) {
    // The old manager returns its notes to the old factory, so it must go before that factory is
    // replaced.
    m_mgr.reset();
    m_factory = std::make_unique<CBeatupNoteFactory>();
    m_mgr = std::make_unique<CWormNoteMgr>(this, m_factory.get());
    // For a width of 400, zone offsets of 60 and centre offsets of 20, the left zone is 140 to 180
    // and the right one 220 to 260.
    const float h = static_cast<float>(rect.right - rect.left) * 0.5f;
    m_mgr->m_centreX = h;
    m_mgr->m_zoneL = h - m_zoneOffsetL;
    m_mgr->m_zoneR = h + m_zoneOffsetR;
    m_mgr->m_centreLineL = h - m_centreOffsetL;
    m_mgr->m_centreLineR = h + m_centreOffsetR;
}

} // namespace Ctl2D
