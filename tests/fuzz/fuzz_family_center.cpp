// Server messages of any id and body through the state manager's router into the family centre
// (state 23): the family data reads its answers first, then the centre's switch, the
// shared-house invitation and its open dialogs. The first byte chooses the set-up (an own player
// without a family, applying, a member or the head; open dialogs; own members and applicants
// with odd duties and levels; the id from the family answers' table), the next two the id.
// Nothing may read outside the message, leak or crash; a frame of the centre runs after each
// message, and a right click on a member row and a click on a ranking row follow.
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
#include "state/lobby/LobbyHooks.h"
#include "system/InstanceMgr.h"
#include "ui/UIDialog.h"

namespace fuzz_family_center_target {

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

// The answers of the list pages, which the second byte picks from with set-up bit 64.
constexpr uint16_t kFamilyAnswers[] = {7528, 7536, 7538, 7540, 7546, 7548, 7550, 7513, 7515,
                                       7552, 7564, 7566, 7568, 7570};

CFamilyMember Record(const char* name, int32_t level, uint8_t duty)
{
    CFamilyMember m;
    std::snprintf(m.m_name, sizeof(m.m_name), "%s", name);
    m.m_level = level;
    m.m_duty = duty;
    m.m_sex = duty;
    return m;
}

struct SWorld {
    SWorld() : instance(nullptr, CreateLocalTime(), new CFuzzQuietNet)
    {
        LobbyLinks().dialogs.refine = [] { return static_cast<IUIDialog*>(new CSinkDlg); };
        LobbyLinks().dialogs.compose = [] { return static_cast<IUIDialog*>(new CSinkDlg); };
        LobbyLinks().dialogs.eventInquiries = [] { return static_cast<IUIDialog*>(new CSinkDlg); };
        LobbyLinks().dialogs.mail = [] { return static_cast<ILobbyDialog*>(new CSinkDlg); };
        FamilyCenterLinks().exchangeAward = [] { return static_cast<IUIDialog*>(new CSinkDlg); };
        CStateFactory::Register(CStateFamilyCenter::kStateId, [] { return static_cast<IState*>(new CStateFamilyCenter); });
        // The ways out lead to no state here: the next run enters the centre again.
        for (int number : {3, 15, 16, 24, 26})
            CStateFactory::Register(number, [] { return static_cast<IState*>(nullptr); });
    }
    // The centre as the state manager's current state, in its running phase.
    CStateFamilyCenter* Centre()
    {
        auto* centre = dynamic_cast<CStateFamilyCenter*>(states.GetCurrentState());
        for (int i = 0; i < 10000 && !(centre && centre->GetPhase() == IState::PHASE_RUNNING); ++i) {
            if (!centre)
                states.ChangeState(CStateFamilyCenter::kStateId);
            states.Update();
            centre = dynamic_cast<CStateFamilyCenter*>(states.GetCurrentState());
            std::this_thread::yield();
        }
        return centre && centre->GetPhase() == IState::PHASE_RUNNING ? centre : nullptr;
    }
    CInstanceMgr instance;
    CPlayerInfoMgr players;
    CFamilyData family;
    CCohabitRoomSession house;
    CStateMgr states;
};

} // namespace

} // namespace fuzz_family_center_target

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace fuzz_family_center_target;
    static SWorld* world = new SWorld;
    if (size < 3)
        return 0;
    const uint8_t setup = data[0];
    CStateFamilyCenter* centre = world->Centre();
    if (!centre)
        return 0;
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
    if (setup & 8)
        centre->SetDialog(CStateFamilyCenter::SLOT_COMPOSE, new CSinkDlg);
    if (setup & 16)
        centre->SetDialog(CStateFamilyCenter::SLOT_PLAYER_INFO, new CSinkDlg);
    if (setup & 32) {
        world->family.m_myFamily.m_members = {Record("a", 200, 255), Record("b", -1, 7), Record("c", 5, 1)};
        world->family.m_myFamily.m_applicants = {Record("d", 3, 255)};
        world->family.m_popularityRanking.resize(3);
    }
    const uint16_t id = (setup & 64) ? kFamilyAnswers[data[1] % (sizeof kFamilyAnswers / sizeof kFamilyAnswers[0])]
                                     : static_cast<uint16_t>(data[1] | (data[2] << 8));
    CMsg msg(id, data + 3, size - 3);
    world->states.OnNetMsg(&msg);
    centre->Update();
    if (setup & 128) {
        centre->OnMemberRightClick(nullptr, data[2] % 4);
        centre->OnRankListSelect(nullptr, data[2] % 3);
        centre->OnApplicantRightClick(nullptr, 0);
    }
    return 0;
}
