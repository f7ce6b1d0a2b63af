// The 3D notes displays of the 3D-notes stage (play option 11): the player's notes as models
// over the stage instead of the 2D panel, with a lighter twin for ShowTime. Built once the
// player's note track has its chart, freed with the track when the state leaves.
#include <string>

#include "data/room/RoomSession.h"
#include "note/chart/ChartTypes.h"
#include "note/show3d/CtlNotesShow.h"
#include "note/engine/NewNote.h"
#include "note/engine/NoteTrack.h"
#include "state/gameplay/GameplayLog.h"
#include "state/gameplay/StateGameplay.h"
#include "system/base/QelException.h"
#include "system/files/Package.h"
#include "system/options/GameOption.h"
#include "ui/QelUIMgr.h"

namespace {

constexpr float kDisplayScale = 1.1f;

// The tilted view (note view 1) keeps the display in the lower half of the screen.
Ctl2D::SRectI DisplayRect(int view)
{
    return view == 1 ? Ctl2D::SRectI{0, 300, 800, 600} : Ctl2D::SRectI{0, 0, 800, 600};
}

} // namespace

void CStateGameplay::Build3DNotesShow(const std::string& chart, const SChartKeyBlock& key)
{
    Build3DNotesShowOn(m_pNoteTrack, chart, key, kDisplayScale, m_bShowTime ? 2 : 1);
}

void CStateGameplay::Build3DNotesShowOn(CNoteTrack* track, const std::string& chart, const SChartKeyBlock& key,
                                        float scale, int count)
{
    if (!track || !track->GetNote())
        return;
    m_b3DNotes = 1;
    track->GetNote()->Set3DDisplay(true);
    SetCurrentPackage(Ctl2D::CCtlNotesShow::kPackage);
    const CGameOption* options = CGameOption::Get();
    const int view = options ? options->GetNoteView() : 0;
    CQelUIMgr* ui = CQelUIMgr::Get();
    Ctl2D::CCtlBase* layer = ui ? ui->GetLayer(2) : nullptr;
    for (int i = 0; i < count && i < 2; ++i) {
        Free3DNotesShowAt(i);
        auto* show = new Ctl2D::CCtlNotesShow(uint8_t(i));
        m_pNotesShow[i] = show;
        show->Create(0, DisplayRect(view), layer);
        show->modelScale = scale;
        show->level = m_room ? int32_t(m_room->difficulty) : 0;
        show->AttachNoteTrack(track);
        show->direction = view == 0 ? 1 : -1;
        bool loaded = false;
        try {
            loaded = show->LoadNote(chart.c_str(), key);
        } catch (const CQelException& e) {
            // The engine has judged the same chart already; a display that cannot read it
            // stays empty and the song plays on.
            GameplayLogWarning("CStateGameplay::PrepareSong", "3D notes of " + chart + ": " + e.GetMessage());
        }
        if (!loaded)
            GameplayLogWarning("CStateGameplay::PrepareSong", "3D notes of " + chart + " did not load");
        if (i == 1)
            show->SetVisible(false);
    }
}

void CStateGameplay::Free3DNotesShowAt(int i)
{
    Ctl2D::CCtlNotesShow* show = m_pNotesShow[i];
    m_pNotesShow[i] = nullptr;
    if (!show)
        return;
    show->StopEffects();
    // The UI layer owns its children: take the display out before deleting it alone.
    show->RemoveFromParent();
    show->m_parent = nullptr;
    show->m_nextSibling = nullptr;
    delete show;
}

void CStateGameplay::Free3DNotesShow()
{
    for (int i = 0; i < 2; ++i)
        Free3DNotesShowAt(i);
    m_b3DNotes = 0;
}

void CStateGameplay::Begin3DNotesShowTime()
{
    if (m_pNotesShow[0])
        m_pNotesShow[0]->SetVisible(false);
    if (Ctl2D::CCtlNotesShow* twin = m_pNotesShow[1]) {
        twin->SetVisible(true);
        twin->RefreshRootPlacement();
        // The display's own stage effect stands in for the 2D panel's ShowTime flames.
        if (m_nKeyStyle == 0)
            twin->PlayStageEffect();
    }
}

void CStateGameplay::End3DNotesShowTime()
{
    if (m_pNotesShow[0])
        m_pNotesShow[0]->SetVisible(true);
    if (Ctl2D::CCtlNotesShow* twin = m_pNotesShow[1]) {
        twin->SetVisible(false);
        twin->StopEffects();
    }
}

void CStateGameplay::Refresh3DNotesCamera()
{
    for (Ctl2D::CCtlNotesShow* show : m_pNotesShow)
        if (show)
            show->RefreshRootPlacement();
}
