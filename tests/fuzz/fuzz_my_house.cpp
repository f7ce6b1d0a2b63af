// Server messages of any id and body into the own house's message switch (state 15), with every
// dialog slot open: recording dialogs that read a little of every message they are given and
// may close on it, the exit screen's slot counted. The first byte chooses which slots are open
// and whether a frame runs after the message, the next two the id (with bit 0x20 of the first
// byte, the second byte picks one of the house's own answers instead, so that short runs reach
// them). Nothing may read outside the
// message, leak or crash, and every dialog must read the message from its first field.
#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "FuzzQuietNet.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PartnerTeamMgr.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/room/GardenData.h"
#include "net/Msg.h"
#include "platform/clock/LocalTime.h"
#include "state/StateMgr.h"
#include "state/myhouse/MyHouseLinks.h"
#include "state/myhouse/StateMyHouse.h"
#include "system/InstanceMgr.h"
#include "system/services/DlgNav.h"
#include "system/services/MonsterHuntMgr.h"
#include "ui/UIDialog.h"

namespace fuzz_my_house_target {

namespace {

class CSinkDlg : public IUIDialog {
public:
    void Run() override {}
    bool IsClosed() const override { return m_closed; }
    void Close() override { m_closed = true; }
    void OnNetMsg(CMsg* msg) override
    {
        // Each dialog reads from the first field.
        if (msg->GetReadPos() != 0)
            __builtin_trap();
        uint8_t first = 0;
        msg->Read(first);
        m_closed = (first & 7) == 7;
    }

private:
    bool m_closed = false;
};

// The answers the house reads itself.
constexpr uint16_t kOwnIds[] = {4093,  7001,  7018,  14006, 13040, 13042, 13044, 13049, 13051, 13062, 13063, 13083,
                                13093, 13095, 6501,  6505,  6507,  6511,  2001,  11015, 11013, 11025, 6001,
                                17009, 2058,  3003,  63301};

struct SWorld {
    SWorld() : instance(nullptr, CreateLocalTime(), new CFuzzQuietNet)
    {
        for (int slot = 0; slot < CStateMyHouse::DLG_COUNT; ++slot)
            MyHouseLinks().dialogs[slot] = [] { return static_cast<IUIDialog*>(new CSinkDlg); };
        MyHouseLinks().itemSplit = [](const SRoomSplitRequest&) { return static_cast<IUIDialog*>(new CSinkDlg); };
        MyHouseLinks().outingResult = [](int32_t, const int32_t (&)[5]) { return static_cast<IUIDialog*>(new CSinkDlg); };
        MyHouseLinks().garden = [](CStateMyHouse::EDialog, const std::vector<int32_t>&) {
            return static_cast<IUIDialog*>(new CSinkDlg);
        };
        CPlayerInfo own;
        std::snprintf(own.m_name, sizeof(own.m_name), "%s", "walker");
        players.AddOrUpdatePlayer(own, true, true);
        house = new CStateMyHouse;
    }
    CInstanceMgr instance;
    CPlayerInfoMgr players;
    CStateMgr states;
    CGardenData garden;
    CPartnerTeamMgr team;
    CMonsterHuntMgr hunt;
    CDlgNav nav;
    CStateMyHouse* house = nullptr;
};

} // namespace

} // namespace fuzz_my_house_target

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace fuzz_my_house_target;
    static SWorld* world = new SWorld;
    if (size < 3)
        return 0;
    CStateMyHouse* house = world->house;
    const uint8_t setup = data[0];
    // The garden data's house mode decides whether 13042 has the own house's tail.
    world->garden.inMyHouse = (setup >> 4) & 1;
    for (int slot = 0; slot < CStateMyHouse::DLG_COUNT; ++slot)
        if (!(setup & 0x80) || (slot % 7) != (setup & 7))
            if (!house->GetDialog(CStateMyHouse::EDialog(slot)))
                house->SetDialog(CStateMyHouse::EDialog(slot), new CSinkDlg);
    if (setup & 0x40)
        world->states.SetDialog(CStateMgr::DLG_OVERLAY, new CSinkDlg);
    const uint16_t id = (setup & 0x20) ? kOwnIds[data[1] % (sizeof kOwnIds / sizeof kOwnIds[0])]
                                       : static_cast<uint16_t>(data[1] | (data[2] << 8));
    CMsg msg(id, data + 3, size - 3);
    house->OnNetMsg(&msg);
    world->states.SetDialog(CStateMgr::DLG_OVERLAY, nullptr);
    // The refine host's dialogs are the client's own: they go before the next message.
    house->GetRefineHost().CloseAll();
    return 0;
}
