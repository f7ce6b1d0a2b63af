// Server messages of any id and body into the shared house's message switch (state 26), with
// its dialog slots open (every slot, refine and compose too, when bit 3 of the first byte is set) (dialogs that read a little of every message and may close on it) and
// a stored hall code from the first byte, a frame after each message. Nothing may read outside
// the message, leak or crash, every dialog reads the message from its first field, and a leave
// answer leads only where a code names a way out.
#include <cstddef>
#include <cstdint>

#include "FuzzQuietNet.h"
#include "data/room/RoomSession.h"
#include "net/Msg.h"
#include "platform/clock/LocalTime.h"
#include "state/StateMgr.h"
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
    SWorld() : instance(nullptr, CreateLocalTime(), new CFuzzQuietNet) {}
    CInstanceMgr instance;
    CRoomSession room;
    CStateMgr states;
};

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
    const uint16_t id = static_cast<uint16_t>(data[1] | (data[2] << 8));
    CMsg msg(id, data + 3, size - 3);
    house.OnNetMsg(&msg);
    house.MainStep();
    const int next = house.GetNextState();
    if (next != -1 && next != CStateCohabitHouse::kStateCommunityHall && next != CStateCohabitHouse::kStateFamilyCenter)
        __builtin_trap();
    house.ReleaseResources();
    return 0;
}
