// The 3D notes display each frame: the board (scrolling in the tilted view), the judge lines with
// their press motion, and the note models following the engine's position; notes judged with
// the best class leave, held long notes stay on the judge line and shrink into it, and what lies
// outside the lane window is not drawn. Mirror notes join once the engine has applied them.
#include <algorithm>
#include <cmath>

#include "note/show3d/CtlNotesShow.h"
#include "note/engine/NewNote.h"
#include "note/engine/NoteContext.h"
#include "note/show3d/NoteModel.h"
#include "system/files/Package.h"
#include "system/scene/MeshInstance.h"
#include "system/scene/SceneNode.h"

namespace Ctl2D {

namespace {
constexpr float kPi = 3.14159265f;
constexpr float kBoardStep = 0.002f;
constexpr float kCutScale = 2.5396824f;
constexpr float kWindow = 120.0f;
constexpr float kCutReach = 230.0f;
} // namespace

// View 1 counts as tilted and also picks the near camera; view 2 is never tilted. Without an
// engine the shared context decides.
bool CCtlNotesShow::TiltedView() const
{
    const INoteContext& room = Engine() ? Engine()->Context() : INoteContext::Get();
    return direction == -1 && room.NoteView() != 2;
}

bool CCtlNotesShow::NearCamera() const
{
    const INoteContext& room = Engine() ? Engine()->Context() : INoteContext::Get();
    return direction == -1 && room.NoteView() == 1;
}

void CCtlNotesShow::SDrawItem::Render()
{
    if (owner)
        owner->Render3D();
}

bool CCtlNotesShow::Draw(C2DElement* parent)
{
    if (!IsVisible() || !CCtlBase::Draw(parent) || !m_loaded)
        return false;
    // The step comes before the item is handed over, since Render3D draws just what this step put
    // into m_drawList.
    if (!StepFrame())
        return false;
    SRectI rect = m_localRect;
    LocalToScreen(&rect);
    m_screenRect = rect;
    I2DObject3D* items[1] = {&m_item};
    Draw3DObjects(&rect, items, 1, NearCamera() ? k3DCameraNear : k3DCameraScreen, 0);
    return true;
}

// List order is draw order: the board, then the judge lines, then the notes of m_models, then
// those of m_secondModels.
void CCtlNotesShow::Render3D()
{
    for (CNoteModel* model : m_drawList)
        model->GetMeshInstance()->Render();
}

// True when the engine's result for the model's measure and lane holds 4 in the model's row. A
// missing result or a row outside it counts as not judged, so the model stays.
bool CCtlNotesShow::JudgedAway(const CNoteModel& model) const
{
    const CNewNote* note = Engine();
    const SResultPackage* result = note ? note->GetResult(model.measure, model.lane) : nullptr;
    return result && model.row >= 0 && size_t(model.row) < result->rows.size() && result->rows[size_t(model.row)] == 4;
}

bool CCtlNotesShow::StepFrame()
{
    // Emptied before any early return, because the list holds plain pointers and StepModelList may
    // delete models it named in the last frame.
    m_drawList.clear();
    CNewNote* note = Engine();
    if (!m_loaded || !note || note->GetState() == CNewNote::PLAY_OVER || note->GetState() == CNewNote::PLAY_JUDGE_OFF)
        return false;
    const bool tilted = TiltedView();
    const uint32_t now = note->ReadClock();
    // The mouse camera turns and zooms the whole board about its root.
    m_root->SetRotation(m_rootTilt + cameraPitch * kPi / 180.0f, cameraYaw * kPi / 180.0f, 0.0f);
    const float rootScale = kRootScale * cameraZoom;
    m_root->localScale = plat::math::Vector3(rootScale, rootScale, rootScale);
    if (!m_models.empty()) {
        // Notes sit in their lane at -tick x 0.8 x speed, so moving the lane by position x 0.8 x
        // speed brings a note to the judge line when the position equals its tick. At speed 1 and
        // position 96, a note at tick 192 is at -153.6 + 76.8, still 76.8 short of the line.
        const float laneY = (m_scrollSpeed * 0.8f * float(note->GetPosition()) + kJudgeLineY) * float(direction);
        for (CSceneNode* lane : m_laneNodes)
            lane->localPosition.y = laneY;
    }
    m_root->UpdateWorld(1);

    if (m_board) {
        if (tilted)
            m_board->ScrollBoard(kBoardStep);
        m_drawList.push_back(m_board);
    }
    for (int lane = 0; lane < kLanes; ++lane) {
        if (!note->IsLaneHeld(lane)) {
            // Releasing the lane re-arms the motion; while it is held, m_pressed keeps
            // PlayJudgeLineMotion from starting it again each frame.
            m_pressed[lane] = 0;
        } else {
            PlayJudgeLineMotion(lane);
            note->ClearPressEdge(lane);
        }
        CNoteModel* line = m_judgeLines[lane];
        if (!line)
            continue;
        line->StepTexture(now);
        if (tilted)
            line->FadeByDepth(0.0f);
        m_drawList.push_back(line);
    }
    StepModelList(m_models, false);
    StepModelList(m_secondModels, true);
    return true;
}

// Walks the list once and compacts it in place, with `kept` as the write position. A long start
// must come before its end in the list, as loading adds them, because the start flags the end for
// the same pass.
void CCtlNotesShow::StepModelList(std::vector<CNoteModel*>& list, bool second)
{
    CNewNote* note = Engine();
    const bool tilted = TiltedView();
    const uint32_t now = note->ReadClock();
    const float judgeLocalY = m_judgeLines[0] ? m_judgeLines[0]->localPosition.y : float(direction) * kJudgeLineY;
    // The line's y already carries the direction, so multiplying again by 1 or -1 removes it and
    // makes the value comparable with the y computed per model below.
    const float judgeY = float(direction) * judgeLocalY;
    size_t kept = 0;
    for (size_t i = 0; i < list.size(); ++i) {
        CNoteModel* model = list[i];
        CSceneNode* laneNode = m_laneNodes[model->lane & 3];
        const bool plain = model->kind == CNoteModel::kPlain || model->kind == CNoteModel::kMirror;
        // In the first list just plain and mirror notes leave when judged; long starts and ends
        // stay, since the end's cutting depends on its start. In the second list every kind may
        // leave.
        if (second || plain) {
            model->judgedAway = JudgedAway(*model) ? 1 : 0;
            if (model->judgedAway) {
                // Detached before the delete, so the lane node keeps no pointer to a dead child.
                laneNode->RemoveChild(model);
                delete model;
                continue;
            }
        }
        list[kept++] = model;
        if (model->kind != CNoteModel::kLongEnd)
            model->StepTexture(now);
        if (!second && model->kind == CNoteModel::kLongStart) {
            for (const LongNoteEntry& e : note->LongNotes())
                if (e.lane == model->lane && e.measure == model->measure && e.startTick == model->tick) {
                    model->longState = e.state;
                    break;
                }
            // The model stays in the list but out of the drawing; this pass never turns `visible`
            // back on.
            if (model->longState == 1 || model->longState == 5)
                model->visible = 0;
            // In state 2 the start is pinned: its local y takes back the lane's scroll, so the two
            // add up to the judge line. StepFrame updated the tree before this, hence the separate
            // UpdateWorld for this one model.
            if (model->longState == 2) {
                model->localPosition.y = float(direction) * kJudgeLineY - laneNode->localPosition.y;
                model->dirty = 1;
                model->UpdateWorld(1);
            }
            if (model->endModel)
                model->endModel->startMet = 1;
        }
        // Place along the lane in the root's frame (the lane window and the judge line are there).
        const float y = float(direction) * (laneNode->localPosition.y + model->localPosition.y);
        if (!second && model->kind == CNoteModel::kLongEnd && model->startMet) {
            model->startMet = 0;
            const int32_t endTick = model->ChartTick();
            for (const LongNoteEntry& e : note->LongNotes())
                if (e.lane == model->lane && e.endTick == endTick) {
                    model->longState = e.state;
                    break;
                }
            if (model->longState == 2 && y < kCutReach && y + model->cutLength >= judgeY) {
                // What is left between the judge line and the end, stretched by the tilt. It
                // shrinks as the position nears the end tick, and CutAt shortens the body to
                // match. At 0 or below CutAt does nothing, so the model is hidden instead.
                const float d = (judgeY - y) / std::cos(tiltAngle);
                model->CutAt(d / modelScale * kCutScale);
                if (d <= 0.0f)
                    model->visible = 0;
            }
            if (model->longState != 0 && model->longState != 2)
                model->SetLongTextures();
            if (model->longState == 1 || model->longState == 5)
                model->visible = 0;
        }
        // A long model is placed at its end tick and its body reaches back towards the start. The
        // end may therefore lie far below the window while the body is inside it, so just the
        // upper limit applies.
        const bool inWindow = model->kind == CNoteModel::kLongEnd ? y < kWindow : y > -kWindow && y < kWindow;
        if (!model->visible || !inWindow)
            continue;
        if (tilted)
            model->FadeByDepth(laneNode->localPosition.y);
        m_drawList.push_back(model);
    }
    // Drops the tail slots, which hold moved or deleted pointers.
    list.resize(kept);
}

// Needs the lane nodes that loading creates. The built mark is set at once, even when there is no
// engine to ask.
void CCtlNotesShow::BuildMirrorModels()
{
    CNewNote* note = Engine();
    m_mirrorBuilt = 1;
    if (!note)
        return;
    SetCurrentPackage(kPackage);
    for (uint16_t serial : note->GetMirrorPicks()) {
        const CNewNote::SMirrorCandidate* pick = nullptr;
        for (const CNewNote::SMirrorCandidate& c : note->GetMirrorCandidates())
            if (c.serial == serial) {
                pick = &c;
                break;
            }
        if (!pick || pick->channel < 2 || pick->channel > 5)
            continue;
        const int lane = pick->channel - 2;
        const SResultPackage* result = note->GetResult(pick->measure, lane);
        const int n = result && result->count > 0 ? result->count : chart::kTicksPerMeasure;
        // Turns the tick back into a row of the result. With 192 ticks to a measure and 16 rows
        // the step is 12, so tick 36 is row 3. The lower bound of 1 avoids a division by zero when
        // there are more rows than ticks.
        const int step = std::max(1, chart::kTicksPerMeasure / n);
        CNoteModel* model = MakeModel("fnotes.msh", "fnotes.hrc", TiltedView());
        if (!model)
            continue;
        model->lane = uint8_t(lane);
        model->kind = CNoteModel::kMirror;
        model->measure = pick->measure;
        model->tick = pick->tick;
        model->row = pick->tick / step;
        // The same placing as for chart notes, so mirror notes scroll in step with them.
        const float z = -float(pick->measure * chart::kTicksPerMeasure + pick->tick) * 0.8f * m_scrollSpeed;
        model->SetPosition(LaneX(lane), float(direction) * z, -2.0f);
        model->SetScale(modelScale, modelScale, modelScale);
        model->SetRotation(kPi / 2, 0.0f, 0.0f);
        if (m_noteMotion)
            model->PlayMotion(m_noteMotion, true, false, 0.0f, 0.0f);
        m_laneNodes[lane]->AddChild(model);
        // In the second list, JudgedAway removes the model once its row is judged 4.
        m_secondModels.push_back(model);
    }
    ResetCurrentPackage();
}

} // namespace Ctl2D
