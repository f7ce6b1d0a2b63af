// The New Year lucky bag: lucky coins buy one of three bags (2112); the answer (2113) names the
// prize that went to the mailbox.
#include <string>

#include "2DControl/CtlBase.h"
#include "data/BodyReader.h"
#include "data/player/PlayerInfo.h"
#include "dialog/DlgControls.h"
#include "dialog/itembag/ItemDlg.h"
#include "dialog/itembag/ItemDlgUi.h"
#include "system/base/LogMgr.h"
#include "ui/QelUIMgr.h"

using namespace itembag;

namespace item_dlg_lucky_bag {
constexpr int kBoxes = 3;
constexpr int kNoChoice = 3;
constexpr int32_t kPrices[kBoxes] = {1250, 2500, 5000};
constexpr const char* kTextChooseBag = "请选择一种福袋！";
constexpr int kMailNotice = 12;
constexpr int kLuckyPrizeSound = 261;
constexpr int32_t kRedPackets = 100966;
// The red packets by the first ticked box; none ticked counts as the third.
constexpr const char* kRedPacketNames[kBoxes] = {"5个胖红包", "10个胖红包", "30个胖红包"};
constexpr const char* kUnknownPrize = "不知道了";

struct SPrize {
    int32_t itemId;
    const char* name;
};
constexpr SPrize kPrizes[] = {
#include "dialog/itembag/LuckyBagPrizes.inc"
};
static_assert(std::size(kPrizes) == 24);
} // namespace item_dlg_lucky_bag
using namespace item_dlg_lucky_bag;

void CItemDlg::OnLuckyBagCheck(int, Ctl2D::ICtlInput* sender, int)
{
    Ctl2D::CCtlBase* control = Ctl2D::CtlFromInput(sender);
    int clicked = -1;
    for (int k = 0; k < kBoxes; ++k)
        if (control && m_pConfirmChangeCheck[k] == control)
            clicked = k;
    CheckLuckyBag(clicked);
}

void CItemDlg::CheckLuckyBag(int box)
{
    int chosen = 0;
    for (int k = 0; k < kBoxes; ++k) {
        if (k != box) {
            Tick(m_pConfirmChangeCheck[k], false);
            continue;
        }
        chosen = k;
        // A second click on the chosen bag takes the choice back. The box is set outright rather
        // than flipped, so that it shows the choice whatever the box did on the click itself.
        m_luckyBagChoice = m_luckyBagChoice == k ? kNoChoice : k;
        Tick(m_pConfirmChangeCheck[k], m_luckyBagChoice == k);
    }
    const CPlayerInfo* own = OwnRecord();
    EnableCtl(m_pConfirmChange, own && own->m_luckyCoins >= kPrices[chosen]);
}

void CItemDlg::OnConfirmLuckyBag(int, Ctl2D::ICtlInput*, int)
{
    for (int k = 0; k < kBoxes; ++k)
        if (IsTicked(m_pConfirmChangeCheck[k])) {
            CMsg request(kMsgLuckyBag);
            request.Write<uint8_t>(static_cast<uint8_t>(k));
            SendMsg(request, 0);
            return;
        }
    Notice(kNoticeClose, kTextChooseBag);
}

void CItemDlg::OnLuckyBagPrizeAck(CMsg* msg)
{
    CBodyReader r(*msg);
    const int32_t result = r.Get<int32_t>();
    if (!r.Ok() || result != 0)
        return;
    const int32_t prize = r.Get<int32_t>();
    if (!r.Ok()) {
        Log(LOG_WARNING, __LINE__, "CItemDlg::OnLuckyBagPrizeAck", "a 2113 without its prize");
        return;
    }
    std::string name = kUnknownPrize;
    if (prize == kRedPackets) {
        int box = kBoxes - 1;
        for (int k = kBoxes - 1; k >= 0; --k)
            if (IsTicked(m_pConfirmChangeCheck[k]))
                box = k;
        name = kRedPacketNames[box];
    } else {
        for (const SPrize& entry : kPrizes)
            if (entry.itemId == prize)
                name = entry.name;
    }
    if (CQelUIMgr* ui = CQelUIMgr::Get()) {
        ui->ShowNotice(kMailNotice, 1, 0, 0);
        ui->ShowMailNotice(prize, name.c_str(), 1);
    }
    PlaySound(kLuckyPrizeSound);
    SendMsg(CMsg(kMsgBagList), 1);
}

void CItemDlg::OnCloseLuckyBag(int, Ctl2D::ICtlInput*, int)
{
    EnableCtl(m_pNewYear_Change, false);
    ShowCtl(m_pNewYear_Change, false);
    ShowCtl(m_pConfirmChange, false);
    ShowCtl(m_pChangeClose, false);
    EnableCtl(m_pWinItemMain, true);
    // Opening the window hid these previews to make room.
    for (int row : {1, 3, 5})
        ShowCtl(m_pItemEquipped[row], true);
}
