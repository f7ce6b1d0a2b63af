// The players' expressions over their dancers: each dancer carries a 16 x 16 board beside its
// head showing the empty expression; an expression (`OnExpression`, the seat and the index of
// the chat's expression table) plays its picture there on the 200 ms tick, for at least 3000 ms.
#include <memory>

#include "avatar/Dancer.h"
#include "state/gameplay/DancerBoard.h"
#include "state/matchplay/MatchLog.h"
#include "state/matchplay/StateGameplayMatch.h"
#include "system/render/UIPicMgr.h"
#include "system/scene/BillboardSet.h"
#include "ui/chat/ChatHelper.h"

void CStateGameplayMatch::CreateExpressionBoard(int seat, CDancer& dancer)
{
    if (seat < 0 || seat >= kSeats)
        return;
    std::vector<STexRect>& frames = m_expressionFrames[seat];
    frames.clear();
    if (CUIPicMgr* pics = CUIPicMgr::Get())
        pics->GetPic(gameplay::kEmptyExpression, &frames);
    if (!frames.empty())
        m_emptyExpression = frames.front();
    m_expressionFrame[seat] = 0;
    delete dancer.m_pMilestoneBoard;
    dancer.m_pMilestoneBoard = gameplay::MakeDancerBoard(plat::math::Vector3(15, 60, 0), m_emptyExpression);
}

void CStateGameplayMatch::OnExpression(int seat, int index)
{
    if (seat < 0 || seat >= kSeats) {
        MatchLogWarning("CStateGameplayMatch::OnExpression", "expression of seat " + std::to_string(seat) + " ignored");
        return;
    }
    std::string code;
    CChatHelper::GetExpressionCode(index, code);
    ExpressionList found;
    CChatHelper::FindExpressionCodes(code, &found);
    if (code.empty() || found.empty() || found.front()->picture == "empty.an")
        return;
    m_expressionStart = Now();
    std::vector<STexRect>& frames = m_expressionFrames[seat];
    frames.clear();
    if (CUIPicMgr* pics = CUIPicMgr::Get())
        pics->GetPic(("Expressions\\" + found.front()->picture).c_str(), &frames);
    m_expressionFrame[seat] = 0;
}

void CStateGameplayMatch::StepExpressions()
{
    const uint32_t now = Now();
    // The results dialog covers the stage: the pictures wait while it shows.
    if (now - m_expressionTick < gameplay::kBoardTickMs || m_statisticDlg)
        return;
    m_expressionTick = now;
    for (int seat = 0; seat < kSeats; ++seat) {
        const uint8_t index = m_seatToDancer[seat];
        CDancer* d = index < kSeats ? m_dancers[index] : nullptr;
        if (d)
            gameplay::StepDancerBoard(*d, d->m_pMilestoneBoard, m_expressionFrames[seat], m_expressionFrame[seat],
                                      m_emptyExpression, now - m_expressionStart);
    }
}
