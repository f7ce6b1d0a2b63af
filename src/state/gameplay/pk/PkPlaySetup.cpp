// The start of a PK or family match, once the state's loading has ended: the seated players
// counted again, the rounds loaded (a broken match says so with 4016 and stops), the stage built
// and put into the scene, the local player's slot, the round engines' listeners, the first
// duellists with their names and life bars, the notes screen of the 3D-notes stage, 4027 and the
// first round's song labels.
#include <cstdio>
#include <cstring>
#include <iterator>
#include <string>

#include "2DControl/CtlByName.h"
#include "2DControl/CtlLabel.h"
#include "2DControl/bars/CtlProgressBar.h"
#include "avatar/Dancer.h"
#include "data/player/PlayerInfo.h"
#include "data/room/RoomSession.h"
#include "net/Msg.h"
#include "note/chart/ChartTypes.h"
#include "note/chart/SongRecord.h"
#include "note/engine/NewNote.h"
#include "note/engine/NoteTrack.h"
#include "note/show3d/CtlNotesShow.h"
#include "sound/SoundMgr.h"
#include "state/StateNet.h"
#include "state/gameplay/GameplayLog.h"
#include "state/gameplay/StateGameplay.h"
#include "state/gameplay/screen/GameplayUiSteps.h"
#include "system/motion/DanceSeq.h"

namespace pkplaysetup {

constexpr uint16_t kMsgBroken = 4016;
constexpr int kNotesStage = 11, kNotesStageOff = 12;
constexpr float kNotesScale = 1.2f;
constexpr float kNotesOffset[3] = {0.0f, -10.0f, 0.0f};

void SetText(Ctl2D::CCtlLabel* label, const char* text)
{
    if (label)
        label->SetText(text);
}

void SetLabel(const char* name, const char* text)
{
    SetText(dynamic_cast<Ctl2D::CCtlLabel*>(GetCtlByName(name)), text);
}

} // namespace pkplaysetup

bool CStateGameplay::SetUpPkMatch()
{
    using namespace pkplaysetup;
    m_nSeatedNow = m_room ? m_room->CountSeatedPlayers() : 0;
    if (m_nSeatedNow == 0 && m_room && m_room->roomKept == 0) {
        m_nPlayPhase = PLAY_LEAVING;
        RequestSceneAndState(kStateHall);
        return false;
    }
    LoadPkRounds();
    if (m_pk.setupFailed || m_pk.count <= 0) {
        GameplayLogWarning("CStateGameplay::UpdatePkPlay", "the match cannot start: 4016 sent");
        CMsg broken(kMsgBroken);
        broken.Write<uint8_t>(1).Write<uint8_t>(0);
        StateNetSend(broken, 0);
        m_nPlayPhase = PLAY_LEAVING;
        return false;
    }
    SetupStage();
    m_nPlayPhase = PLAY_READY;
    LinkPkSceneNodes();

    // The local player: a seated player plays from its slot; an onlooker keeps its seat number.
    const uint8_t seat = m_room->localSeat;
    if (seat < kSlots) {
        m_nMySlot = SeatToSlot(seat);
        m_pMyDancer = m_nMySlot < kSlots ? m_pDancer[m_nMySlot] : nullptr;
    } else {
        m_nMySlot = seat;
        m_bOnlooker = 1;
        gameplay::Hide("normalgame");
        gameplay::Hide("PKgame");
    }

    if (CNewNote* note = m_pk.rounds.front().track->GetNote()) {
        RegisterPkNoteListeners(*note);
        // The fifth kind of marked note counts in the first round only.
        note->itemListeners[5].push_back([this](int*) { OnAngelToken(); });
    }
    if (CSoundMgr* sound = CSoundMgr::Get())
        sound->StopMusic();

    // The first pair: slots 0 and the round count, each with its seat's team.
    m_pk.index = 0;
    for (int side = 0; side < 2; ++side) {
        const int slot = side * m_pk.count;
        CDancer* d = slot < kSlots ? m_pDancer[slot] : nullptr;
        m_pk.duel[side] = d;
        if (d && m_room->seatPlayers[slot])
            d->m_nTeam = m_room->seatPlayers[slot]->m_roomTeam;
    }
    m_pk.localRound = m_nMySlot < kSlots ? m_nMySlot % m_pk.count : 0;
    BuildPkNotesShow();
    ShowPkDuellists();
    m_pk.localInDuel = m_pk.IsDuellist(m_pMyDancer) ? 1 : 0;
    const gameplay::SPkRound& first = m_pk.rounds.front();
    if (first.dance && first.dance->GetSegment(0))
        m_nSegmentMs = int32_t(first.dance->GetSegmentLength(0)) * m_nMsPerBeat;
    SendLoaded();
    ShowPkSongLabels(first.record);
    return true;
}

void CStateGameplay::LinkPkSceneNodes()
{
    // The stage, the dancers and their companions join the scene as in the other modes; the
    // companions come with their puff when the state shows it.
    LinkSceneNodes();
    if (!m_bCompanionEffect)
        return;
    for (int i = 0; i < m_nPlayerCount && i < kSlots; ++i)
        if (CDancer* d = m_pDancer[i]; d && d->GetCompanion())
            d->StartEffect55();
}

void CStateGameplay::ShowPkDuellists()
{
    // A duellist without a player record keeps the label's text; without a duellist it is empty.
    for (int side = 0; side < 2; ++side) {
        Ctl2D::CCtlLabel* label = m_ui.panels.curPlayerName[side];
        const CDancer* d = m_pk.duel[side];
        const int slot = SlotOfDancer(d);
        if (!d)
            pkplaysetup::SetText(label, "");
        else if (const CPlayerInfo* p = m_room && slot >= 0 ? m_room->seatPlayers[slot] : nullptr)
            pkplaysetup::SetText(label, std::string(p->m_name, strnlen(p->m_name, sizeof p->m_name)).c_str());
        Ctl2D::CCtlProgressBar* bar = side == 0 ? m_ui.panels.leftHp : m_ui.panels.rightHp;
        if (!bar) {
            if (!m_pk.missingLogged)
                GameplayLogWarning("CStateGameplay::UpdatePkPlay", "the layout has no life bar of the duel");
            m_pk.missingLogged = 1;
            continue;
        }
        if (d && d->m_nTeam >= 1 && size_t(d->m_nTeam) <= std::size(m_ui.panels.teamBarFrames))
            bar->SetForeFrames(m_ui.panels.teamBarFrames[d->m_nTeam - 1]);
    }
}

void CStateGameplay::BuildPkNotesShow()
{
    using namespace pkplaysetup;
    if (!m_room || m_room->sceneId != kNotesStage)
        return;
    if (m_nKeyStyle == 5 || m_nKeyStyle == 6) {
        m_room->sceneId = kNotesStageOff;
        return;
    }
    if (m_nKeyStyle != 0)
        return;
    const int round = m_pk.localRound;
    if (round < 0 || size_t(round) >= m_pk.rounds.size())
        return;
    gameplay::SPkRound& r = m_pk.rounds[size_t(round)];
    const uint8_t* chartRecord = m_room->startBuffers[0][round];
    if (!r.record || !r.track || !chartRecord)
        return;
    SChartKeyBlock key;
    std::memcpy(key.bytes, chartRecord, sizeof key.bytes);
    Build3DNotesShowOn(r.track.get(), "Music\\" + r.record->FileName(), key, kNotesScale, 1);
    // The PK stage's board sits 10 lower than a song's.
    if (Ctl2D::CCtlNotesShow* show = m_pNotesShow[0]) {
        show->offset[0] = kNotesOffset[0];
        show->offset[1] = kNotesOffset[1];
        show->offset[2] = kNotesOffset[2];
        show->RefreshRootPlacement();
    }
}

void CStateGameplay::ShowPkSongLabels(const SSongRecord* record)
{
    if (!record || !m_room) {
        GameplayLogWarning("CStateGameplay::UpdatePkPlay", "the round's song is not in the list: no song labels");
        return;
    }
    int level = m_room->difficulty;
    if (level > 2)
        level = 0;
    m_nSongLevel = record->LevelRating(level);
    m_nSongSeconds = int(record->PlayTime(level));
    pkplaysetup::SetLabel("musicname", record->Title().c_str());
    char text[64];
    std::snprintf(text, sizeof text, "%d", m_nSongLevel);
    pkplaysetup::SetLabel("musiclev", text);
    std::snprintf(text, sizeof text, "%d : %02d    -- : --", m_nSongSeconds / 60, m_nSongSeconds % 60);
    pkplaysetup::SetLabel("musictime", text);
}
