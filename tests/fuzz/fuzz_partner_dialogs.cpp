// The partner team dialogs, without their layouts, on team answers of any body: each message
// (12001..12028 or the item list 7018; a byte choosing it, a length byte and the body) goes
// through the partner team module first and then into the founding dialog or the team page,
// as the router hands them on; the team page then asks about a prize and is answered. Nothing
// may read outside a message, leak or crash, and the page's state stays in its ranges.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>

#include "FuzzQuietNet.h"
#include "data/player/PartnerTeamMgr.h"
#include "data/player/PlayerInfoMgr.h"
#include "dialog/partner/PartnerDlg.h"
#include "dialog/partner/PartnerInfoDlg.h"
#include "net/Msg.h"
#include "platform/clock/LocalTime.h"
#include "system/InstanceMgr.h"
#include "system/services/RecentNameList.h"

namespace fuzz_partner_dialogs_target {

namespace {

struct SWorld {
    SWorld() : instance(nullptr, CreateLocalTime(), new CFuzzQuietNet)
    {
        team.Init();
        CPlayerInfo own;
        std::snprintf(own.m_name, sizeof own.m_name, "%s", "me");
        players.AddOrUpdatePlayer(own, true, true);
        names.m_vNames = {"alice", "bob"};
    }
    CInstanceMgr instance;
    CPlayerInfoMgr players;
    CPartnerTeamMgr team;
    CRecentNameList names;
};

uint16_t IdOf(uint8_t b)
{
    return b == 0xFF ? CPartnerInfoDlg::kMsgItemList : uint16_t(12001 + b % 28);
}

} // namespace

} // namespace fuzz_partner_dialogs_target

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace fuzz_partner_dialogs_target;
    static SWorld* world = new SWorld;
    if (size < 1)
        return 0;
    std::unique_ptr<CDlgBase> dialog;
    CPartnerInfoDlg* page = nullptr;
    if (data[0] & 1)
        dialog = std::make_unique<CPartnerDlg>();
    else
        dialog.reset(page = new CPartnerInfoDlg);
    world->team.SetSignedUp(data[0] & 2);
    dialog->Run();
    size_t at = 1;
    while (at < size) {
        const uint16_t id = IdOf(data[at++]);
        const size_t length = at < size ? std::min<size_t>(data[at], size - at - 1) : 0;
        const uint8_t* body = at < size ? data + at + 1 : data + at;
        at += at < size ? 1 + length : 0;
        CMsg msg(id, body, length);
        world->team.OnNetMsg(&msg);
        msg.Clear();
        dialog->OnNetMsg(&msg);
        dialog->Run();
    }
    if (page) {
        page->OnSelectColumn(0, nullptr, 0);
        page->OnBtnExchange(0, nullptr, 0);
        page->OnExchangeConfirm(1);
        page->FillPrizePage(world->team.GetTeam());
        if (page->GetPageEnd() < 2 || page->GetSelectedColumn() > 2)
            __builtin_trap();
    }
    return 0;
}
