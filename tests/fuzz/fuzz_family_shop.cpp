// Server messages through the state manager's router into the family shop (state 25): the goods
// states 7588, the owned goods 7590, the purchase 7596, the family mail 7521, the details 7546
// and the shared-house invitation's 13001, 13002, 13006 and 13056, or any id the bytes name. The
// first byte chooses the set-up (an own player with or without a family, self or bank payment,
// an open event dialog). Counts and codes are bounded by the body and the goods file; nothing
// may read outside the message, leak or crash; a frame of the shop runs after each message.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <thread>

#include "FuzzQuietNet.h"
#include "data/player/FamilyData.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/room/CohabitRoomSession.h"
#include "net/Msg.h"
#include "platform/clock/LocalTime.h"
#include "state/StateFactory.h"
#include "state/StateMgr.h"
#include "state/family/StateFamilyShop.h"
#include "state/lobby/LobbyHooks.h"
#include "system/InstanceMgr.h"
#include "ui/UIDialog.h"

namespace fuzz_family_shop_target {

namespace {

// An event dialog that reads a little of every message it is given and closes on some.
class CSinkDlg : public IUIDialog {
public:
    void Run() override {}
    bool IsClosed() const override { return m_closed; }
    void Close() override { m_closed = true; }
    void OnNetMsg(CMsg* msg) override
    {
        uint8_t first = 0;
        msg->Read(first);
        m_closed = (first & 3) == 3;
    }

private:
    bool m_closed = false;
};

const uint16_t kIds[] = {7588, 7590, 7596, 7521, 7546, 13001, 13002, 13006, 13056};

struct SWorld {
    SWorld() : instance(nullptr, CreateLocalTime(), new CFuzzQuietNet)
    {
        LobbyLinks().dialogs.eventInquiries = [] { return static_cast<IUIDialog*>(new CSinkDlg); };
        CStateFactory::Register(CStateFamilyShop::kStateId, [] { return static_cast<IState*>(new CStateFamilyShop); });
        // The ways out lead to no state here: the next run enters the shop again.
        for (int number : {3, 15, 16, 23, 26})
            CStateFactory::Register(number, [] { return static_cast<IState*>(nullptr); });
    }
    CStateFamilyShop* Shop()
    {
        auto* shop = dynamic_cast<CStateFamilyShop*>(states.GetCurrentState());
        for (int i = 0; i < 10000 && !(shop && shop->GetPhase() == IState::PHASE_RUNNING); ++i) {
            if (!shop)
                states.ChangeState(CStateFamilyShop::kStateId);
            states.Update();
            shop = dynamic_cast<CStateFamilyShop*>(states.GetCurrentState());
            std::this_thread::yield();
        }
        return shop && shop->GetPhase() == IState::PHASE_RUNNING ? shop : nullptr;
    }
    CInstanceMgr instance;
    CPlayerInfoMgr players;
    CFamilyData family;
    CCohabitRoomSession house;
    CStateMgr states;
};

} // namespace

} // namespace fuzz_family_shop_target

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace fuzz_family_shop_target;
    static SWorld* world = new SWorld;
    if (size < 2)
        return 0;
    const uint8_t setup = data[0];
    CStateFamilyShop* shop = world->Shop();
    if (!shop)
        return 0;
    // Goods to mark: a few in each section, whatever the goods file holds.
    for (int page = 1; page <= CStateFamilyShop::kPages; ++page)
        if (shop->Section(page).size() < 4)
            shop->Section(page).resize(page == 6 ? 11 : 4);
    world->players.ClearPlayers();
    if (setup & 4) {
        CPlayerInfo own;
        own.m_name[0] = 'm';
        std::snprintf(own.m_familyName, sizeof(own.m_familyName), "%s", "f");
        own.m_familyId = 7;
        own.m_familyByte = setup & 1;
        own.m_familyRole = (setup & 2) ? 255 : 0;
        world->players.AddOrUpdatePlayer(own, true, true);
    }
    shop->SetPayKind((setup >> 3) & 1);
    if (setup & 16)
        shop->OpenEventInquiries(0, nullptr, 0);
    shop->ShowPage(1 + (setup >> 5) % CStateFamilyShop::kPages);
    uint16_t id = kIds[data[1] % (sizeof kIds / sizeof kIds[0])];
    size_t at = 2;
    if ((data[1] & 0x80) && size >= 4) {
        id = static_cast<uint16_t>(data[2] | (data[3] << 8));
        at = 4;
    }
    CMsg msg(id, data + at, size - at);
    world->states.OnNetMsg(&msg);
    shop->Update();
    return 0;
}
