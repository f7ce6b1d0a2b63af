// The report of a judged move-up note (4014, or 4106 in a seven-lane room): the counts since
// the last report, the combo, the level value and the bonus; then the level value moves by the
// counts, a reached level shows its effect, and the note panel's level band follows.
#include "avatar/Dancer.h"
#include "dialog/results/StatisticDlg.h"
#include "net/Msg.h"
#include "note/engine/NewNote.h"
#include "note/engine/NoteTrack.h"
#include "state/StateNet.h"
#include "state/gameplay/GameplayRoomValues.h"
#include "state/gameplay/screen/GameplayScreenEffects.h"
#include "state/gameplay/screen/GameplayUiSteps.h"
#include "state/gameplay/StateGameplay.h"

namespace moveupreportcpp {

constexpr int kLevelUpSound = 199;
constexpr int32_t kTopLevelMissPenalty = -100;
constexpr int32_t kMissWeight = 15;

// The level effect of a reached level 1..3 (-1 for any other).
int LevelUpEffect(int32_t level)
{
    return level == 1 ? 54 : level == 2 ? 56 : level == 3 ? 57 : -1;
}

} // namespace moveupreportcpp

void CStateGameplay::SendMoveUpReport(int32_t value, uint8_t code)
{
    if (m_pStatisticDlg || m_bOnlooker || !m_pMyDancer || m_pMyDancer->m_bLifeLocked != 0)
        return;
    CDancer* me = m_pMyDancer;
    const uint32_t good = uint32_t(m_nReportCount[0]) + m_nReportCount[1];
    const uint32_t bad = uint32_t(m_nReportCount[2]) + m_nReportCount[3];
    // At least 80 % good (in whole numbers, so that 4 of 5 counts); a report without counts is good.
    const bool goodShare = good + bad == 0 || good * 5 >= (good + bad) * 4;
    if (StateNetIsConnected()) {
        CMsg msg(GameplayRoomValues().plimoFlag == 2 ? kMsgMoveUpReportPlimo : kMsgMoveUpReport);
        msg.Write<int32_t>(value);
        msg.Write<int32_t>(goodShare ? 1 : 0);
        for (uint16_t count : m_nReportCount)
            msg.Write<uint16_t>(count);
        msg.Write<int32_t>(int32_t(me->m_nCombo));
        msg.Write<int32_t>(me->m_nLevel);
        msg.Write<int32_t>(m_nBonusScore);
        msg.Write<uint8_t>(code);
        StateNetSend(msg, 0);
    }

    // The level value: a miss at the top level costs 100, otherwise each good count adds one and
    // each bad one takes fifteen.
    const int32_t before = me->GetLevel();
    const int32_t delta = me->m_nLevel == m_nLevelThreshold[2] && bad > 0
                              ? moveupreportcpp::kTopLevelMissPenalty
                              : int32_t(good) - int32_t(bad) * moveupreportcpp::kMissWeight;
    me->ApplyLevelPenalty(delta);
    const int32_t after = me->GetLevel();
    if (after > before) {
        const int effect = moveupreportcpp::LevelUpEffect(after);
        if (effect >= 0)
            gameplay::PlayScreenEffect(m_effLevelUp, effect, false, {-25, -250, 0}, {0, 0, 0}, {200, 200, 200});
        gameplay::PlaySoundEffect(moveupreportcpp::kLevelUpSound);
    }
    if (m_nKeyStyle == 3) {
        if (CNewNote* note = m_pNoteTrack ? m_pNoteTrack->GetNote() : nullptr) {
            const int32_t v = me->m_nLevel;
            note->SetMoveUpLevel(v == m_nLevelThreshold[2]   ? 3
                                 : v >= m_nLevelThreshold[1] ? 2
                                 : v >= m_nLevelThreshold[0] ? 1
                                                             : 0);
        }
    }
    ClearReportCounts();
}
