/*
 * Manages the lifetime of the 3D notes display and its input. Attaching a track hooks the control
 * to the engine's effect layer, whose events become lane effects. Each input update checks whether
 * the mirrored models are due, and drag events turn into camera yaw, pitch and zoom. Models, scene
 * nodes, motions and textures are owned through raw pointers and ids, so the order of release
 * matters.
 */
#include "note/show3d/CtlNotesShow.h"

#include <algorithm>

#include "2DControl/Delegate.h"
#include "note/draw/JudgeEffects.h"
#include "note/engine/NewNote.h"
#include "note/show3d/NoteModel.h"
#include "note/engine/NoteTrack.h"
#include "system/effect/EffectInstance.h"
#include "system/input/InputEvent.h"
#include "system/motion/Motion.h"
#include "system/render/TextureMgr.h"
#include "system/scene/SceneNode.h"

namespace Ctl2D {

CCtlNotesShow::CCtlNotesShow(uint8_t variant) : m_variant(variant)
{
    for (auto& e : m_effects)
        e = std::make_unique<CEffectInstance>();
    m_root = new CSceneNode();
    m_item.owner = this;
    // Lanes start out mapped to themselves.
    for (int i = 0; i < chart::kLanes; ++i)
        m_laneMap[i] = uint16_t(i);
    AddHandler(kOnClick, MakeDelegate(this, &CCtlNotesShow::OnDrag));
}

CCtlNotesShow::~CCtlNotesShow()
{
    StopEffects();
    // Needs m_root, so it comes before the root is deleted.
    ReleaseModels();
    delete m_root; // the lane nodes, judge lines and board with it
    ReleaseTextures();
}

bool CCtlNotesShow::Create(int32_t id, const SRectI& rect, CCtlBase* parent)
{
    (void)id; // the display is never looked up by id
    return CCtlStatic::Create(nullptr, &rect, parent, -1);
}

CNewNote* CCtlNotesShow::Engine() const
{
    return m_track ? m_track->GetNote() : nullptr;
}

// The track's engine should exist by now: once m_track is set, later calls return at once and
// would not add the listener.
void CCtlNotesShow::AttachNoteTrack(CNoteTrack* track)
{
    if (m_track || !track)
        return;
    m_track = track;
    CNewNote* note = Engine();
    if (!note)
        return;
    // The effect layer reports hits (0), hold starts (1) and hold ends (2) on one list.
    note->Effects().EffectListeners().push_back([this](int lane, int kind) {
        if (kind == 2)
            OnHoldEnd(lane);
        else
            OnLaneHit(lane, kind);
    });
}

void CCtlNotesShow::ReleaseModels()
{
    // Note models hang below the lane nodes: unlink and delete them one by one.
    for (auto* list : {&m_models, &m_secondModels}) {
        for (CNoteModel* m : *list) {
            // Unlinking first keeps DeleteChildren below from deleting the same model a second
            // time.
            if (CSceneNode* parent = m->GetParent())
                parent->RemoveChild(m);
            delete m;
        }
        list->clear();
    }
    // Cleared without deleting, as the lists above have already freed their models.
    m_drawList.clear();
    // Frees what still hangs below the root, so the lane, judge line and board pointers are nulled
    // next. The root itself stays for another load.
    m_root->DeleteChildren();
    for (auto& n : m_laneNodes)
        n = nullptr;
    for (auto& j : m_judgeLines)
        j = nullptr;
    m_board = nullptr;
    if (m_judgeMotion)
        m_judgeMotion->Release();
    if (m_noteMotion)
        m_noteMotion->Release();
    m_judgeMotion = m_noteMotion = nullptr;
    m_mirrorBuilt = 0;
    m_loaded = 0;
}

void CCtlNotesShow::ReleaseTextures()
{
    CTextureMgr* tm = CTextureMgr::Get();
    auto release = [tm](std::vector<uint32_t>& list) {
        // Without a texture manager the ids are just forgotten; an id of 0 holds no texture and is
        // skipped.
        if (tm)
            for (uint32_t t : list)
                if (t)
                    tm->ReleaseTexture(t);
        list.clear();
    };
    for (auto& l : m_noteTextures)
        release(l);
    for (auto& l : m_longTextures)
        release(l);
    release(m_judgeTextures);
    release(m_boxTextures);
}

void CCtlNotesShow::SetVisible(bool visible)
{
    // Runs on showing as well as hiding, and covers the four lane effects, not the other two.
    for (int lane = 0; lane < kLanes; ++lane)
        m_effects[lane]->Stop();
    CCtlDragStatic::SetVisible(visible);
}

bool CCtlNotesShow::OnInput(const SInputEvent& event)
{
    // Key presses are raised even with the camera switch off; that switch only keeps events from
    // the drag base class.
    if (event.nType == INPUT_KEY_DOWN)
        Raise(kOnKeyDown, event.nParam & 0xFF, event.nData, reinterpret_cast<uintptr_t>(static_cast<ICtlInput*>(this)));
    if (!cameraDrag)
        return false;
    return CCtlDragStatic::OnInput(event);
}

void CCtlNotesShow::UpdateInput()
{
    CNewNote* note = Engine();
    if (m_loaded && !m_mirrorBuilt && note && note->IsMirrorApplied())
        BuildMirrorModels();
    CCtlDragStatic::UpdateInput();
}

void CCtlNotesShow::OnDrag(int32_t code, uintptr_t control, uintptr_t packed)
{
    (void)control;
    if (!cameraDrag)
        return;
    // The int16_t casts keep negative coordinates: 0xFFF60014 unpacks to x 20, y -10.
    SPointF point{float(int16_t(packed & 0xFFFF)), float(int16_t((packed >> 16) & 0xFFFF))};
    ScreenToLocal(&point);
    switch (code) {
    case kLeftDragMove: {
        // dx is the distance from the press point, so the step is its change since the last event.
        // Moves to 10 and then 15 pixels turn the yaw by -4 and then -2 degrees.
        const float dx = point.x - m_leftPress.x, dy = point.y - m_leftPress.y;
        cameraYaw -= (dx - m_lastDx) * 0.4f;
        cameraPitch = std::clamp(cameraPitch - (dy - m_lastDy) * 0.4f, -30.0f, 15.0f);
        m_lastDx = dx;
        m_lastDy = dy;
        break;
    }
    // The next drag measures from its own press point. A leftover 15 would make its first pixel
    // count as -14 and jump the yaw by 5.6.
    case kLeftDragEnd: m_lastDx = m_lastDy = 0; break;
    case kRightDragMove: {
        const float dy = point.y - m_rightPress.y;
        cameraZoom = std::clamp(cameraZoom - (dy - m_lastZoomDy) * 0.001f, 0.8f, 1.2f);
        // Stored even when the zoom is clamped, so reversing the drag acts at once instead of
        // first undoing the overshoot. From 1.0, 200 pixels reach either limit.
        m_lastZoomDy = dy;
        break;
    }
    case kRightDragEnd: m_lastZoomDy = 0; break;
    default: break;
    }
}

} // namespace Ctl2D
