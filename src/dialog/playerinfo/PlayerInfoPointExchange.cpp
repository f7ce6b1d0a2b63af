// The study-point exchange window: the kind and amount choice (each 0 to 3, wrapping), its
// labels, the experience cap at the levels that need an upgrade task, and the exchange (4524).
#include <cstdio>
#include <cstdlib>

#include "2DControl/CtlBase.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "dialog/DlgControls.h"
#include "dialog/playerinfo/PlayerInfoPageUi.h"
#include "dialog/playerinfo/PlayerInformationDlg.h"
#include "net/Msg.h"

namespace {

// The key is what the request carries, one more than the position in the table. Rewards are kept
// as text because they go straight into labels; IsExpCapped converts them when it needs a number.
struct SExchangeKind {
    uint8_t key;
    const char* name;
    const char* rewards[4]; // by amount choice
};

// m_exchangeKind is the index here, and OnPointChangeConfirm takes index 0 to be experience, so
// the order must hold.
const SExchangeKind kExchangeKinds[4] = {
    {1, "经验", {"500", "1000", "1500", "2000"}},
    {2, "魅力", {"5", "10", "15", "20"}},
    {3, "MVP", {"2", "4", "6", "8"}},
    {4, "幸运", {"2", "4", "6", "8"}},
};
// Study points of each amount choice (keys 1 to 4), the same for every kind.
const char* const kExchangeCosts[4] = {"500", "1000", "1500", "2000"};

// The levels whose experience stops at the level's value until the upgrade task is done.
const uint16_t kUpgradeTaskLevels[27] = {2,  4,  6,  8,  10, 12, 14, 16, 18, 21, 23, 28, 33, 38,
                                         40, 43, 48, 53, 58, 63, 68, 73, 78, 83, 88, 93, 97};

} // namespace

// The flag blank changes only the reward's format: kind 0 with amount 1 reads "+1000 经验" with it
// and "+1000经验" without. The kind's name and its four pictures are redrawn only with withKind,
// since a new amount does not alter them.
void CPlayerInformationDlg::ShowExchangeChoice(bool blank, bool withKind)
{
    // The mask keeps the index within the four entries whatever the byte holds.
    const SExchangeKind& kind = kExchangeKinds[m_exchangeKind & 3];
    const char* reward = kind.rewards[m_exchangeAmount & 3];
    char text[64];
    std::snprintf(text, sizeof(text), blank ? "+%s %s" : "+%s%s", reward, kind.name);
    pinfo_ui::SetLabel(Ctl("PC_PointLabel"), text);
    pinfo_ui::SetLabel(Ctl("PC_NeedPoint"), kExchangeCosts[m_exchangeAmount & 3]);
    if (!withKind)
        return;
    pinfo_ui::SetLabel(Ctl("PC_Label"), kind.name);
    for (int i = 0; i < 4; ++i)
        ShowCtl(Ctl("PC_Label_" + std::to_string(i)), i == (m_exchangeKind & 3));
}

void CPlayerInformationDlg::OnPointChangeTypeNext(int, Ctl2D::ICtlInput*, int)
{
    m_exchangeKind = uint8_t((m_exchangeKind + 1) % 4);
    // A new kind starts again at its smallest amount.
    m_exchangeAmount = 0;
    ShowExchangeChoice(true, true);
}

void CPlayerInformationDlg::OnPointChangeTypePrevious(int, Ctl2D::ICtlInput*, int)
{
    // Zero is handled apart because 0 - 1 would wrap to 255 in the byte.
    m_exchangeKind = m_exchangeKind == 0 ? 3 : uint8_t(m_exchangeKind - 1);
    m_exchangeAmount = 0;
    // This one writes its reward without the blank.
    ShowExchangeChoice(false, true);
}

void CPlayerInformationDlg::OnPointChangeCountNext(int, Ctl2D::ICtlInput*, int)
{
    m_exchangeAmount = uint8_t((m_exchangeAmount + 1) % 4);
    ShowExchangeChoice(false, false);
}

void CPlayerInformationDlg::OnPointChangeCountPrevious(int, Ctl2D::ICtlInput*, int)
{
    m_exchangeAmount = m_exchangeAmount == 0 ? 3 : uint8_t(m_exchangeAmount - 1);
    ShowExchangeChoice(false, false);
}

// True when the own level is in the task list and the chosen reward would reach the level's
// threshold. With a threshold of 10000 and a reward of 500, 9500 points are capped and 9499 are
// not. Without an own record nothing is capped.
bool CPlayerInformationDlg::IsExpCapped() const
{
    CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    const CPlayerInfo* own = players ? players->GetOwnInfo() : nullptr;
    if (!own)
        return false;
    bool gate = false;
    for (uint16_t level : kUpgradeTaskLevels)
        gate = gate || level == own->m_level;
    if (!gate)
        return false;
    const int64_t reward = std::atoi(kExchangeKinds[m_exchangeKind & 3].rewards[m_exchangeAmount & 3]);
    return reward + own->m_experience >= LevelThreshold(own->m_level);
}

void CPlayerInformationDlg::OnPointChangeConfirm(int, Ctl2D::ICtlInput*, int)
{
    // The cap concerns experience only; the other kinds go straight to the question.
    if (m_exchangeKind == 0 && IsExpCapped()) {
        pinfo_ui::NoticeBox(1, "您的经验值已达到上限，请先完成升级任务");
        return;
    }
    const SExchangeKind& kind = kExchangeKinds[m_exchangeKind & 3];
    char text[160];
    std::snprintf(text, sizeof(text), "确定要花费 %s 点学习点数兑换 %s 点 %s 值吗?", kExchangeCosts[m_exchangeAmount & 3],
                  kind.rewards[m_exchangeAmount & 3], kind.name);
    // Both keys are copied now, so the request matches the question even if the choice changes
    // before the answer. Amounts 0 to 3 become keys 1 to 4.
    const uint8_t kindKey = kind.key, amountKey = uint8_t((m_exchangeAmount & 3) + 1);
    Ask(6, text, [kindKey, amountKey](int code) {
        // Only answer code 3 sends the exchange; other codes change nothing.
        if (code != 3)
            return;
        CMsg request(kMsgPointExchange);
        request.Write<uint8_t>(kindKey).Write<uint8_t>(amountKey);
        Send(request, 0);
    });
}
