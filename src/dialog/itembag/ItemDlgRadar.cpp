// The super radar: a right press on the equipped radar row opens its window; the search (2050)
// is answered with where the player is (2051), told in a notice, and the record and bag are asked
// for again.
#include <string>

#include "2DControl/CtlBase.h"
#include "data/BodyReader.h"
#include "data/ServerList.h"
#include "dialog/DlgControls.h"
#include "dialog/itembag/ItemBagTexts.h"
#include "dialog/itembag/ItemDlg.h"
#include "dialog/itembag/ItemDlgUi.h"
#include "system/base/LogMgr.h"

using namespace itembag;

namespace item_dlg_radar {
constexpr const char* kRadarCategory = "雷达";
constexpr const char* kTextNoName = "请输入搜索对象";
constexpr const char* kTextFound = "超级雷达搜索到玩家";
constexpr const char* kTextAt = "在\r\n";
constexpr const char* kTextOffline = "不在线";
constexpr const char* kTextNotFound = "超级雷达未搜索到玩家";
constexpr const char* kTextBuyRadar = "请去商城购买超级雷达";
constexpr size_t kServerNameMax = 259, kChannelNameMax = 19;

std::string Cut(std::string text, size_t limit)
{
    text.resize(GbkCutLength(text.data(), text.size(), limit));
    return text;
}

// The text of a found player: the server's name and, for a real server, the channel's.
std::string PlaceText(const std::string& name, int32_t server, int32_t channel)
{
    std::string text = kTextFound + name + kTextAt;
    const CServerList* servers = CServerList::Get();
    if (servers) {
        text += Cut(servers->GetServerName(server), kServerNameMax);
        if (server != -1)
            text += Cut(servers->GetChannelName(server, channel), kChannelNameMax);
    }
    return text;
}
} // namespace item_dlg_radar
using namespace item_dlg_radar;

void CItemDlg::OnEquippedRightPress(Ctl2D::ICtlInput* sender, int)
{
    const int row = EquippedRowOf(sender);
    if (row >= 0)
        RightPressEquippedRow(row);
}

void CItemDlg::RightPressEquippedRow(int row)
{
    // Only the category counts, whatever the panel shows.
    const int64_t category = int64_t(m_equipOffset) + row;
    if (row < 0 || row >= kSlotsPerPage || category < 0 || category >= static_cast<int64_t>(kEquipCategoryCount))
        return;
    if (std::string(kEquipCategoryNames[category]) != kRadarCategory)
        return;
    ShowCtl(m_pWinRadarUse, true);
    EnableCtl(m_pWinRadarUse, true);
    EnableCtl(m_pWinItemMain, false);
}

void CItemDlg::OnUseRadar(int, Ctl2D::ICtlInput*, int)
{
    const std::string name = EditText(m_pRadarObj);
    if (name.empty()) {
        Notice(kNoticeClose, kTextNoName);
        return;
    }
    CMsg search(kMsgRadar);
    search << NameField(name, "CItemDlg::OnUseRadar");
    Send(search, 1);
    EnableCtl(m_pWinRadarUse, false); // until the answer
}

void CItemDlg::OnRadarAck(CMsg* msg)
{
    CBodyReader r(*msg);
    const std::string name = NameField(r.Text(), "CItemDlg::OnRadarAck");
    const int32_t result = r.Get<int32_t>();
    if (!r.Ok()) {
        Log(LOG_WARNING, __LINE__, "CItemDlg::OnRadarAck", "a 2051 without its result");
    } else if (result == 0) {
        const int32_t server = r.Get<int32_t>();
        const int32_t channel = r.Get<int32_t>();
        if (r.Ok())
            Notice(kNoticeClose, PlaceText(name, server, channel));
        else
            Log(LOG_WARNING, __LINE__, "CItemDlg::OnRadarAck", "a 2051 without the place it found");
    } else if (result == 1) {
        Notice(kNoticeClose, kTextFound + name + kTextOffline);
    } else if (result == 2) {
        Notice(kNoticeClose, kTextNotFound + name);
    } else if (result == 3) {
        Notice(kNoticeClose, kTextBuyRadar);
    }
    // Whatever came, the radar may have been used up.
    Send(CMsg(kMsgOwnInfo), 0);
    Send(CMsg(kMsgBagList), 0);
    CloseRadarWindow();
}

void CItemDlg::OnCloseRadar(int, Ctl2D::ICtlInput*, int) { CloseRadarWindow(); }

void CItemDlg::CloseRadarWindow()
{
    EnableCtl(m_pWinItemMain, true);
    EnableCtl(m_pWinRadarUse, false);
    ShowCtl(m_pWinRadarUse, false);
    SetEditQuietly(m_pRadarObj, "");
}
