// One player's note panel each frame: the board, the key pictures and the notes, seen through
// the tilted camera where the player chose the tilted view, then the effect layer, and last the
// press edges that start the key flashes of the next frame.
#include "note/draw/JudgeEffects.h"
#include "note/engine/NewNote.h"
#include "note/engine/NoteContext.h"
#include "system/render/RenderSysD3D.h"

void CNewNote::Set3DDisplay(bool on)
{
    m_3dDisplay = on ? 1 : 0;
    m_effects->Set3DDisplay(on);
}

void CNewNote::Render(bool effects)
{
    if (m_playState != PLAY_RUNNING)
        return;
    if (m_inputOff) {
        if (m_effects->GetPhase() != 4 && effects)
            m_effects->Render(0, 0);
        return;
    }
    if (m_3dDisplay) {
        if (effects)
            m_effects->Render(0, 0);
        return;
    }
    INoteContext& room = Context();
    const bool tilted = room.NoteView() == 1;
    const bool plimo = room.PlimoValue() == 2;
    const uint8_t keyStyle = room.KeyStyle();
    CRenderSysD3D* rs = CRenderSysD3D::Get();
    if (tilted && room.GameMode() == 5)
        DrawItemSlots(); // in screen space, before the camera leans the panel back
    if (tilted) {
        if (rs)
            rs->SetDepthState(false, false);
        m_effects->BeginTiltedView();
        m_effects->SetPanelViewport();
    }
    if (!plimo) {
        DrawLanePanel(keyStyle);
    } else {
        DrawPlimoPanel();
    }
    const bool keysHidden = m_itemKind == 6 && m_itemStart != 0;
    if (keyStyle == 3) {
        DrawMoveUpNotes(0);
        DrawKeyFlashes();
        DrawMoveUpPanel();
    } else {
        if (!keysHidden)
            DrawKeyFlashes();
        if (!plimo)
            DrawLaneNotes(0);
    }
    const bool gemBattle = room.GameMode() == 8;
    if (gemBattle)
        DrawBubbleRows();
    if (tilted && rs)
        rs->EnableClipPlanes(0);
    if (effects)
        m_effects->Render(m_itemKind, m_itemStart);
    if (tilted) {
        m_effects->SetScreenViewport();
        m_effects->EndTiltedView();
        if (rs)
            rs->SetDepthState(true, true);
    }
    if (gemBattle)
        DrawOpponentBubbles();
    UpdatePressEdges();
}
