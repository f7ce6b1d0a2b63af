// The partner shell game, without a layout, on a clock the input moves: the first byte gives the
// team's points and whether the own player is its captain; the rest is a sequence of steps, each
// either a message of the game (4115 to 4119, 1010: a byte choosing it, a length byte and the
// body) or a stretch of time followed by a frame. The reward answer may come in any phase, cut
// short or whole, before or after the result; nothing may read outside a message, leak or crash,
// and a closed game names one of its ways out.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>

#include "FuzzQuietNet.h"
#include "data/player/PartnerTeamMgr.h"
#include "data/player/PlayerInfoMgr.h"
#include "dialog/partner/PartnerGameDlg.h"
#include "net/Msg.h"
#include "support/FakeLocalTime.h"
#include "system/InstanceMgr.h"

namespace fuzz_partner_game_target {

namespace {

constexpr uint16_t kIds[] = {CPartnerGameDlg::kMsgPicked, CPartnerGameDlg::kMsgReward, CPartnerGameDlg::kMsgAgain,
                             CPartnerGameDlg::kMsgClosed, CPartnerGameDlg::kMsgReport,
                             CPartnerGameDlg::kMsgLoginLeave};

struct SWorld {
    SWorld() : clock(new testsupport::CFakeLocalTime), instance(nullptr, clock, new CFuzzQuietNet)
    {
        team.Init();
        team.GetTeam().teamId = 1;
        std::strcpy(team.GetTeam().captain, "Cap");
        std::strcpy(team.GetTeam().member, "Mate");
    }
    void Own(const char* name)
    {
        players.ClearPlayers();
        CPlayerInfo own;
        own.Reset();
        std::strcpy(own.m_name, name);
        players.AddOrUpdatePlayer(own, true, true);
    }
    testsupport::CFakeLocalTime* clock;
    CInstanceMgr instance;
    CPlayerInfoMgr players;
    CPartnerTeamMgr team;
};

} // namespace

} // namespace fuzz_partner_game_target

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace fuzz_partner_game_target;
    static SWorld* world = new SWorld;
    if (size < 1)
        return 0;
    world->team.GetTeam().points = uint16_t((data[0] & 0x7F) * 6);
    world->Own(data[0] & 0x80 ? "Cap" : "Mate");
    CPartnerGameDlg dlg(data[0]);
    dlg.Run();
    size_t at = 1;
    while (at < size && !dlg.IsClosed()) {
        const uint8_t step = data[at++];
        if (step < 0x80) {
            const uint16_t id = kIds[step % std::size(kIds)];
            const size_t length = at < size ? std::min<size_t>(data[at], size - at - 1) : 0;
            const uint8_t* body = at < size ? data + at + 1 : data + at;
            at += at < size ? 1 + length : 0;
            CMsg msg(id, body, length);
            dlg.OnNetMsg(&msg);
        } else {
            world->clock->now += uint32_t(step & 0x7F) * 100;
        }
        dlg.Run();
    }
    if (dlg.IsClosed() && dlg.GetExitState() != 6 && dlg.GetExitState() != 2 && dlg.GetExitState() != 4)
        __builtin_trap();
    if (dlg.GetPhase() < CPartnerGameDlg::PHASE_WAIT || dlg.GetPhase() > CPartnerGameDlg::PHASE_DONE)
        __builtin_trap();
    return 0;
}
