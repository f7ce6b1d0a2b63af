// Server messages of any id and body into the shared house's message switch (state 26), with
// its dialog slots open (every slot, refine and compose too, when bit 3 of the first byte is set) (dialogs that read a little of every message and may close on it) and
// a stored hall code from the first byte, a frame after each message. Nothing may read outside
// the message, leak or crash, every dialog reads the message from its first field, and a leave
// answer leads only where a code names a way out. With the first byte's top bit the message is one
// of the residents', the plants' or the photo booth's (its id picked by the second byte) and the
// session holds both residents; the garden dialogs and the booth come from makers of sink dialogs.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <vector>

#include "FuzzQuietNet.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/room/CohabitRoomSession.h"
#include "data/room/RoomSession.h"
#include "net/Msg.h"
#include "platform/clock/LocalTime.h"
#include "state/StateMgr.h"
#include "state/cohabit/CohabitHouseLinks.h"
#include "state/cohabit/StateCohabitHouse.h"
#include "system/InstanceMgr.h"
#include "ui/UIDialog.h"

namespace fuzz_cohabit_house_target {

namespace {

class CSinkDlg : public IUIDialog {
public:
    void Run() override {}
    bool IsClosed() const override { return m_closed; }
    void Close() override { m_closed = true; }
    void OnNetMsg(CMsg* msg) override
    {
        if (msg->GetReadPos() != 0)
            __builtin_trap();
        uint8_t first = 0;
        msg->Read(first);
        m_closed = (first & 7) == 7;
    }

private:
    bool m_closed = false;
};

struct SWorld {
    SWorld() : instance(nullptr, CreateLocalTime(), new CFuzzQuietNet)
    {
        CPlayerInfo own;
        std::strcpy(own.m_name, "新舞者");
        own.m_gender = 1;
        players.AddOrUpdatePlayer(own, true, true);
        CPlayerInfo other;
        std::strcpy(other.m_name, "小舞");
        players.AddOrUpdatePlayer(other, false, false);
        CohabitHouseLinks().garden = [](int, const std::vector<int32_t>&) -> IUIDialog* { return new CSinkDlg; };
        CohabitHouseLinks().photoBooth = [](uint8_t, const CPlayerInfo*, const CPlayerInfo*) -> IUIDialog* {
            return new CSinkDlg;
        };
    }
    CInstanceMgr instance;
    CRoomSession room;
    CStateMgr states;
    CPlayerInfoMgr players;
    CCohabitRoomSession house;
};

// The residents', motions', clothes', social, plants' and booth's messages: the first byte's top
// bit picks one of them by the id's low byte.
constexpr uint16_t kResidentIds[] = {13007, 13057, 2141, 4093, 13081, 14006, 17013, 13058, 11019, 13059,
                                     11025, 11029, 13068, 13088, 11507, 13087, 56017, 2001, 11015, 11013,
                                     13026, 3035, 13072, 3041, 13069, 13076, 13079, 13080, 13078, 7001,
                                     7018, 13034, 2131, 2132, 2034, 2036, 2062, 2064, 2058, 3003,
                                     2129, 6001, 6501, 6505, 6507, 6511, 13009, 13011, 13053, 13070,
                                     13040, 13042, 13044, 13045, 13047, 13049, 13051, 13062, 13063, 13065,
                                     13083, 13086, 13089, 13102, 13103, 13105, 13106};

} // namespace

} // namespace fuzz_cohabit_house_target

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace fuzz_cohabit_house_target;
    static SWorld* world = new SWorld;
    if (size < 3)
        return 0;
    const uint8_t setup = data[0];
    static const int kCodes[8] = {0, 12, 21, 22, 23, 24, 25, -1};
    world->states.SetHallPage(kCodes[setup & 7]);
    CStateCohabitHouse house;
    for (int slot = 0; slot < CStateCohabitHouse::DLG_COUNT; ++slot)
        if ((setup >> 3) & (1 << (slot % 5)))
            house.SetDialog(CStateCohabitHouse::EDialog(slot), new CSinkDlg);
    if (setup & 8) {
        CMsg refine(CRefineDlgHost::kMsgOpen);
        house.OnNetMsg(&refine);
        house.GetRefineHost().OpenCompose();
    }
    // The residents are the session's: the own record at 0 and 小舞 at 1, or the other way round.
    const bool swapped = (data[2] & 1) != 0;
    world->house.ownResident = swapped ? 1 : 0;
    world->house.partnerResident = data[2] & 3;
    world->house.residents[swapped ? 1 : 0] = world->players.GetOwnInfo();
    world->house.residents[swapped ? 0 : 1] = world->players.FindPlayer("小舞");
    const uint16_t id = (setup & 0x80) ? kResidentIds[data[1] % std::size(kResidentIds)]
                                       : static_cast<uint16_t>(data[1] | (data[2] << 8));
    CMsg msg(id, data + 3, size - 3);
    house.OnNetMsg(&msg);
    house.MainStep();
    const int next = house.GetNextState();
    // The hall, the family centre, or a stage room by an accepted 3003.
    if (next != -1 && next != CStateCohabitHouse::kStateCommunityHall && next != CStateCohabitHouse::kStateFamilyCenter &&
        next != 6)
        __builtin_trap();
    house.ReleaseResources();
    world->house.residents[0] = world->house.residents[1] = nullptr;
    return 0;
}
