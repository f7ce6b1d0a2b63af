// The small pieces of a PK or family match around its frame: the watchers' quick lines, the
// ranking board of every player by score, the dancers' effects, the end of the song (the ending
// on stage, or the results at once) and what the match draws over the scene.
#include <cstdio>
#include <string>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlByName.h"
#include "2DControl/CtlLabel.h"
#include "avatar/Dancer.h"
#include "data/player/PlayerInfo.h"
#include "data/room/RoomSession.h"
#include "dialog/results/StatisticDlg.h"
#include "net/Msg.h"
#include "note/engine/NoteTrack.h"
#include "note/replay/ReplayRecorder.h"
#include "platform/gfx/Types.h"
#include "state/StateNet.h"
#include "state/gameplay/GameplayKeys.h"
#include "state/gameplay/GameplayTables.h"
#include "state/gameplay/StateGameplay.h"
#include "state/gameplay/screen/GameplayScreenFind.h"
#include "system/render/RenderSysD3D.h"
#include "ui/QelUIMgr.h"

namespace pkboard {

// Handles the edges of a match: quick lines go to the server, scores become ranks and then board
// rows, and the song's end leads either to the staged ending or straight to the results.
// m_bSongEndDone is the switch the pieces share: OnPkSongOver sets it once, and from then on the
// duel's hand trails are neither updated nor drawn. The board needs m_nScoreRank filled for every
// slot before it labels a row, because the rank is the row number.
constexpr uint32_t kOwnColour = 0xFFFEFF96;
constexpr uint32_t kOtherColour = 0xFFFFAE11;
constexpr uint32_t kSecondColour = 0xFFA61B00;
constexpr int kEventSongEnd = 7;

Ctl2D::CCtlLabel* Row(const char* format, int row)
{
    char name[32];
    std::snprintf(name, sizeof name, format, row);
    return dynamic_cast<Ctl2D::CCtlLabel*>(GetCtlByName(name));
}

} // namespace pkboard

// One press sends two messages: the command number for the dancers, and the phrase as room chat,
// picked by the dancer's sex. The press is dropped without notice while the dancer walks, poses,
// waits to walk or is still busy with an earlier command.
void CStateGameplay::SendPkQuickLine(uint8_t command)
{
    // The slot is checked against kSlots here because the next statement indexes m_pDancer with
    // it. Commands run from 0 to 9.
    if (!m_room || command > 9 || m_nMySlot >= kSlots || !CanSeatWalkPk(m_nMySlot))
        return;
    CDancer* d = m_pDancer[m_nMySlot];
    if (!d || d->m_bPosing || d->m_bCommandA || d->m_bCommandB || d->m_bWalking || m_bWalkPending)
        return;
    CMsg quick(kMsgQuickCommand);
    quick.Write<uint8_t>(command);
    StateNetSend(quick, 0);
    CMsg line(kMsgRoomChat);
    line << gameplay::QuickPhrase(d->m_bMale ? 1 : 0, command);
    StateNetSend(line, 0);
    d->m_bCommandA = 1; // busy with the line until the dancer clears it
}

void CStateGameplay::RefreshPkScoreBoard()
{
    using namespace pkboard;
    // Ranks: higher scores first, equal scores in slot order.
    for (int k = 0; k < kSlots; ++k) {
        if (!m_pDancer[k]) {
            m_nScoreRank[k] = -1;
            continue;
        }
        // The rank is the number of dancers ahead of this one. With scores 500, 300 and 500 in
        // slots 0, 1 and 2, slot 0 gets 0, slot 2 gets 1 because the equal score in the lower slot
        // goes first, and slot 1 gets 2. No two dancers share a rank, so no two players write the
        // same row.
        int r = 0;
        for (int i = 0; i < kSlots; ++i)
            if (m_pDancer[i] && (m_pDancer[i]->m_nScore > m_pDancer[k]->m_nScore ||
                                 (i < k && m_pDancer[i]->m_nScore == m_pDancer[k]->m_nScore)))
                ++r;
        m_nScoreRank[k] = r;
    }
    for (int seat = 0; seat < kSlots && m_room; ++seat) {
        const CPlayerInfo* p = m_room->seatPlayers[seat];
        if (!p)
            continue;
        const uint8_t slot = SeatToSlot(seat);
        if (slot >= kSlots)
            return; // a seat without its slot: the board stays as it is
        const int rank = m_nScoreRank[slot];
        if (rank < 0 || rank >= kSlots)
            continue;
        Ctl2D::CCtlLabel* nick = Row("nick%d", rank);
        Ctl2D::CCtlLabel* score = Row("score%d", rank);
        const uint32_t colour = seat == m_room->localSeat ? kOwnColour : kOtherColour;
        char text[16];
        std::snprintf(text, sizeof text, "%d", m_pDancer[slot]->m_nScore);
        // The length is bounded by the array, so a name that fills it without a closing zero is
        // not read past its end.
        const std::string name(p->m_name, strnlen(p->m_name, sizeof p->m_name));
        for (Ctl2D::CCtlLabel* label : {nick, score}) {
            if (!label)
                continue;
            label->SetText(label == nick ? name : std::string(text));
            label->SetTextColor(colour);
            label->SetShadowColor(kSecondColour);
            gameplay::screen::Show(label, true);
        }
    }
    // Starts at the first row past the players: with four of them, at row 4. A negative count is
    // taken as 0.
    for (int row = m_nPlayerCount < 0 ? 0 : m_nPlayerCount; row < kSlots; ++row)
        for (Ctl2D::CCtlLabel* label : {Row("nick%d", row), Row("score%d", row)})
            if (label)
                label->SetText("");
}

// The first call only notes that the effects have started; updating begins with the second. The
// duel's hand trails then run until the song's end, after which their stage effects are stopped
// instead.
void CStateGameplay::UpdatePkEffects()
{
    if (!m_pk.effectsStarted) {
        m_pk.effectsStarted = 1;
        return;
    }
    for (CDancer* d : m_pDancer) {
        if (!d)
            continue;
        if (m_bRedEnvelopeScene)
            d->UpdateHandTrails();
        d->UpdateEffects();
    }
    for (CDancer* d : m_pk.duel) {
        if (!d)
            continue;
        if (!m_bSongEndDone)
            d->UpdateHandTrails();
        else
            d->StopStageEffect();
    }
}

void CStateGameplay::OnPkSongOver()
{
    if (m_bSongEndDone)
        return;
    // State 0 takes the staged ending and state 3 opens the results at once. Any other value
    // leaves everything untouched, so a later call can still decide.
    if (m_nGameOverState == 0) {
        m_bSongEndDone = 1;
        StartPkEnding();
    } else if (m_nGameOverState == 3) {
        uint32_t time = 0;
        GetPlayTime(&time);
        if (m_pReplayRecorder)
            m_pReplayRecorder->AddEvent(-1, pkboard::kEventSongEnd, time, 0, 0, 0, -1);
        m_bSongEndDone = 1;
        m_nChallengeResult = CheckChallenge();
        OpenStatisticDlg(m_nChallengeResult, 0, m_pk.ending.familyWin);
        if (m_pStatisticDlg)
            m_pStatisticDlg->SetOwnerSeat(m_bOnlooker);
        // Going back to 0 does not start the staged ending on a later call, as m_bSongEndDone is
        // already set and returns first.
        m_nGameOverState = 0;
        if (m_room)
            m_room->roomMessagesOn = 0;
    }
}

void CStateGameplay::RenderPk()
{
    if (m_nPlayPhase == PLAY_LOADING)
        return;
    if (!m_bSongEndDone)
        for (CDancer* d : m_pk.duel)
            if (d) {
                d->Trail(false).Render();
                d->Trail(true).Render();
            }
    const gameplay::SPkRound* round = m_pk.Current();
    if (m_pk.index < m_pk.count && round && round->track) {
        // The argument is false only for a player whose own dancer has finished; watchers and
        // players without a dancer pass true. The null test stands before the read of m_bFinished.
        if (m_nPlayPhase < PLAY_END)
            round->track->Render(m_bOnlooker || !m_pMyDancer || !m_pMyDancer->m_bFinished);
        if (m_pk.localInDuel) {
            // Resets depth to the far value after the track is drawn, so that depth left by the
            // scene cannot hide what the second layer draws.
            if (CRenderSysD3D* rs = CRenderSysD3D::Get())
                rs->Clear(plat::gfx::CLEAR_ZBUFFER, 0, 1.0f, 0);
            if (CQelUIMgr* ui = CQelUIMgr::Get())
                ui->RenderLayer2();
        }
    }
    if (m_nGameOverState == 2 && m_nGameOverFrame >= 0 && size_t(m_nGameOverFrame) < m_vecGameOverTex.size())
        gameplay::DrawCentredPicture(m_vecGameOverTex[size_t(m_nGameOverFrame)]);
}
