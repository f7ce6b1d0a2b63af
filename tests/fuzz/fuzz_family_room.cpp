// Server messages of any id and body through the state manager's router into the family room
// (state 24): the family data reads its answers first (7586 among them), then the room's switch,
// the shared-house invitation and its open dialogs. The first byte chooses the set-up (an own
// player of the visited family or of another, a head or a member; open dialogs; goods in the
// goods table; the id from the room's answers' table), the next two the id. Nothing may read
// outside the message, leak or crash; a frame of the room runs after each message, and a slot of
// the furnishing panel is clicked and the panel saved.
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
#include "state/family/StateFamilyCenter.h"
#include "state/family/StateFamilyRoom.h"
#include "state/lobby/LobbyHooks.h"
#include "system/InstanceMgr.h"
#include "ui/UIDialog.h"

namespace fuzz_family_room_target {

namespace {

// A dialog that reads a little of every message it is given and closes on some.
class CSinkDlg : public ILobbyDialog {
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

// The room's answers, which the second byte picks from with set-up bit 64.
constexpr uint16_t kFamilyAnswers[] = {7586, 7588, 7592, 7594, 7534, 2105, 7546, 7554, 7558, 7572, 7598, 13001, 13006, 19005};

struct SWorld {
    SWorld() : instance(nullptr, CreateLocalTime(), new CFuzzQuietNet)
    {
        LobbyLinks().dialogs.refine = [] { return static_cast<IUIDialog*>(new CSinkDlg); };
        LobbyLinks().dialogs.compose = [] { return static_cast<IUIDialog*>(new CSinkDlg); };
        LobbyLinks().dialogs.eventInquiries = [] { return static_cast<IUIDialog*>(new CSinkDlg); };
        LobbyLinks().dialogs.mail = [] { return static_cast<ILobbyDialog*>(new CSinkDlg); };
        FamilyRoomLinks().messageBoard = [] { return static_cast<IUIDialog*>(new CSinkDlg); };
        FamilyRoomLinks().checkIn = [] { return static_cast<IUIDialog*>(new CSinkDlg); };
        FamilyRoomLinks().fortune = [] { return static_cast<IUIDialog*>(new CSinkDlg); };
        FamilyRoomLinks().badgeExchange = [] { return static_cast<IUIDialog*>(new CSinkDlg); };
        CStateFactory::Register(CStateFamilyRoom::kStateId, [] { return static_cast<IState*>(new CStateFamilyRoom); });
        // The ways out lead to no state here: the next run enters the room again.
        for (int number : {3, 15, 16, 23, 25, 26})
            CStateFactory::Register(number, [] { return static_cast<IState*>(nullptr); });
    }
    // The room as the state manager's current state, in its running phase.
    CStateFamilyRoom* Room()
    {
        auto* room = dynamic_cast<CStateFamilyRoom*>(states.GetCurrentState());
        for (int i = 0; i < 10000 && !(room && room->GetPhase() == IState::PHASE_RUNNING); ++i) {
            if (!room)
                states.ChangeState(CStateFamilyRoom::kStateId);
            states.Update();
            room = dynamic_cast<CStateFamilyRoom*>(states.GetCurrentState());
            std::this_thread::yield();
        }
        return room && room->GetPhase() == IState::PHASE_RUNNING ? room : nullptr;
    }
    CInstanceMgr instance;
    CPlayerInfoMgr players;
    CFamilyData family;
    CCohabitRoomSession house;
    CStateMgr states;
};

} // namespace

} // namespace fuzz_family_room_target

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace fuzz_family_room_target;
    static SWorld* world = new SWorld;
    if (size < 3)
        return 0;
    const uint8_t setup = data[0];
    world->family.m_visitedFamilyId = 7;
    CStateFamilyRoom* room = world->Room();
    if (!room)
        return 0;
    world->players.ClearPlayers();
    if (setup & 4) {
        CPlayerInfo own;
        own.m_name[0] = 'm';
        std::snprintf(own.m_familyName, sizeof(own.m_familyName), "%s", "f");
        own.m_familyId = (setup & 1) ? 7 : 3;
        own.m_familyByte = 1;
        own.m_familyRole = (setup & 2) ? 255 : 0;
        world->players.AddOrUpdatePlayer(own, true, true);
    }
    if (setup & 8)
        room->SetDialog(CStateFamilyRoom::SLOT_COMPOSE, new CSinkDlg);
    if (setup & 16)
        room->SetDialog(CStateFamilyRoom::SLOT_FORTUNE, new CSinkDlg);
    if (setup & 32)
        for (auto& section : world->family.m_goods)
            section.resize(3);
    const uint16_t id = (setup & 64) ? kFamilyAnswers[data[1] % (sizeof kFamilyAnswers / sizeof kFamilyAnswers[0])]
                                     : static_cast<uint16_t>(data[1] | (data[2] << 8));
    CMsg msg(id, data + 3, size - 3);
    world->states.OnNetMsg(&msg);
    room->Update();
    if (setup & 128) {
        room->OnMemberRightClick(nullptr, data[2] % 4);
        room->OnBtnSaveDisposal(0, nullptr, 0);
    }
    return 0;
}
