// Server messages of any id and body into the community hall's dispatcher (state 16) at the
// overview, the lobby view and the house building, with dialogs open in its slots that read a
// little of every message they are given. The first byte chooses the place and the open slots,
// the next two the id. Nothing may read outside the message, leak or crash; a frame of the hall
// runs after each message.
#include <cstddef>
#include <cstdint>

#include "FuzzQuietNet.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/room/CohabitRoomSession.h"
#include "data/room/GardenData.h"
#include "data/room/RoommatePostList.h"
#include "net/Msg.h"
#include "platform/clock/LocalTime.h"
#include "state/StateMgr.h"
#include "state/hall/HallLinks.h"
#include "state/hall/StateCommunityHall.h"
#include "system/InstanceMgr.h"
#include "system/base/QelException.h"
#include "ui/UIDialog.h"

namespace fuzz_hall_target {

namespace {

class CSinkDlg : public IHallDialog {
public:
    void Run() override {}
    bool IsClosed() const override { return m_closed; }
    void Close() override { m_closed = true; }
    void OnNetMsg(CMsg* msg) override
    {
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
        for (int slot = 0; slot < HALL_SLOT_COUNT; ++slot)
            HallLinks().dialogs[slot] = [](const SHallDialogArgs&) { return static_cast<IUIDialog*>(new CSinkDlg); };
        hall = new CStateCommunityHall;
        hall->SetPreviousState(3);
        // Without a screen the lobby view's room rows are missing, which ends the load: the
        // dispatcher is fuzzed all the same.
        try {
            hall->Initialize();
        } catch (const CQelException&) {
        }
    }
    CInstanceMgr instance;
    CPlayerInfoMgr players;
    CStateMgr states;
    // The house stores the hall's shared-house answers fill.
    CCohabitRoomSession house;
    CGardenData garden;
    CRoommatePostList posts;
    CStateCommunityHall* hall = nullptr;
};

} // namespace

} // namespace fuzz_hall_target

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace fuzz_hall_target;
    static SWorld* world = new SWorld;
    if (size < 3)
        return 0;
    CStateCommunityHall* hall = world->hall;
    const uint8_t setup = data[0];
    static const int kPlaces[4] = {-1, 4, 6, -1};
    hall->hallPlace = kPlaces[setup & 3];
    hall->nextStateId = -1;
    hall->leaveRequested = hall->lobbyLeaveRequested = 0;
    for (int slot = 0; slot < HALL_SLOT_COUNT; ++slot)
        if ((setup >> 2) & (1 << (slot % 6)))
            if (!hall->GetDialog(slot))
                hall->OpenDialog(slot);
    const uint16_t id = static_cast<uint16_t>(data[1] | (data[2] << 8));
    CMsg msg(id, data + 3, size - 3);
    hall->OnNetMsg(&msg);
    hall->Update();
    return 0;
}
