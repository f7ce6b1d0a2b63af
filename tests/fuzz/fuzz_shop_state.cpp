// Server messages of any id and body through the state manager's router into the shop (state
// 14): the shop's switch, its handlers and the dialogs open in its slots (the first of them gets
// what the shop does not handle, the award exchange everything). The first byte chooses the
// set-up (an own player with or without a pet; open dialogs), the next two the id (with the
// set-up's top bit, the second byte picks one of the flash sale's answers and the prompts the
// shop answers itself, so that any body reaches them often). Nothing may
// read outside the message, leak or crash; a frame of the shop runs after each message.
#include <cstddef>
#include <cstdint>
#include <thread>

#include "FuzzQuietNet.h"
#include "data/player/PlayerInfoMgr.h"
#include "net/Msg.h"
#include "platform/clock/LocalTime.h"
#include "state/StateFactory.h"
#include "state/StateMgr.h"
#include "state/shop/StateShop.h"
#include "system/InstanceMgr.h"
#include "ui/UIDialog.h"

namespace fuzz_shop_state_target {

namespace {

// A dialog that reads a little of every message it is given and closes on some.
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

// The flash sale's answers and the prompts' messages.
constexpr uint16_t kShopOwnIds[] = {59003, 59005, 2058, 3003, 4504, 4506, 4507, 4514, 4516, 4517,
                                    6501,  6505,  6507, 6511, 13001, 13002, 13006, 13056};

struct SWorld {
    SWorld() : instance(nullptr, CreateLocalTime(), new CFuzzQuietNet)
    {
        ShopLinks().exchangeAward = [] { return static_cast<IUIDialog*>(new CSinkDlg); };
        ShopLinks().eventInquiries = [] { return static_cast<IUIDialog*>(new CSinkDlg); };
        ShopLinks().riskResult = [](const std::array<int32_t, 6>&) { return static_cast<IUIDialog*>(new CSinkDlg); };
        CStateFactory::Register(CStateShop::kStateShop, [] { return static_cast<IState*>(new CStateShop); });
        // The ways out lead to no state here: the next run enters the shop again.
        for (int number : {3, 15, 16, 17, 23})
            CStateFactory::Register(number, [] { return static_cast<IState*>(nullptr); });
    }
    // The shop as the state manager's current state, in its running phase.
    CStateShop* Shop()
    {
        auto* shop = dynamic_cast<CStateShop*>(states.GetCurrentState());
        for (int i = 0; i < 10000 && !(shop && shop->GetPhase() == IState::PHASE_RUNNING); ++i) {
            if (!shop)
                states.ChangeState(CStateShop::kStateShop);
            states.Update();
            shop = dynamic_cast<CStateShop*>(states.GetCurrentState());
            std::this_thread::yield();
        }
        return shop && shop->GetPhase() == IState::PHASE_RUNNING ? shop : nullptr;
    }
    CInstanceMgr instance;
    CPlayerInfoMgr players;
    CStateMgr states;
};

} // namespace

} // namespace fuzz_shop_state_target

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace fuzz_shop_state_target;
    static SWorld* world = new SWorld;
    if (size < 3)
        return 0;
    const uint8_t setup = data[0];
    CStateShop* shop = world->Shop();
    if (!shop)
        return 0;
    world->players.ClearPlayers();
    if (setup & 1) {
        CPlayerInfo own;
        own.m_name[0] = 'm';
        world->players.AddOrUpdatePlayer(own, true, true);
        CPlayerInfo* o = world->players.GetOwnInfo();
        if ((setup & 2) && o) {
            o->m_pets[0] = new CPetInfo;
            o->m_pCurrentPet = o->m_pets[0];
        }
    }
    // Dialogs in the slots the byte names (buy, gift, bag, event inquiries, award exchange).
    const CStateShop::EDialogSlot slots[] = {CStateShop::SLOT_BUY, CStateShop::SLOT_GIFT, CStateShop::SLOT_SHOPPING_BAG,
                                             CStateShop::SLOT_EVENT_INQUIRIES, CStateShop::SLOT_EXCHANGE_AWARD};
    for (size_t i = 0; i < sizeof slots / sizeof slots[0]; ++i)
        if (setup & (4u << i) && !shop->GetDialog(slots[i]))
            shop->OpenDialog(slots[i], std::make_unique<CSinkDlg>());
    const uint16_t id = (setup & 0x80) ? kShopOwnIds[data[1] % (sizeof kShopOwnIds / sizeof kShopOwnIds[0])]
                                       : static_cast<uint16_t>(data[1] | (data[2] << 8));
    CMsg msg(id, data + 3, size - 3);
    world->states.OnNetMsg(&msg);
    shop->Update();
    return 0;
}
