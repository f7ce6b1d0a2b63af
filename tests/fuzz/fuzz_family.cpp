// The family answers on any body: the first byte picks one of the eight family ids (the seven
// the router offers the family data, through the router, and 7590 directly), the family details
// reader or a shared-house answer of the family states; with the top bit set the rest is a goods
// file instead. Counts are read only while the body holds entries, texts are cut into their
// fields, a goods file is read only within its bytes, and nothing crashes.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <unistd.h>

#include "FuzzQuietNet.h"
#include "data/player/FamilyData.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/room/CohabitRoomSession.h"
#include "net/Msg.h"
#include "platform/clock/LocalTime.h"
#include "state/StateMgr.h"
#include "state/StateServices.h"
#include "state/family/FamilyCohabitInvite.h"
#include "system/InstanceMgr.h"

namespace fuzz_family_target {

namespace {
const uint16_t kFamilyFuzzIds[] = {7528, 7536, 7538, 7540, 7548, 7550, 7586, 7590, 7546, 13001, 13002, 13006, 13056};

struct SFamilyWorld {
    SFamilyWorld() : instance(nullptr, CreateLocalTime(), new CFuzzQuietNet) {}
    CInstanceMgr instance;
    CPlayerInfoMgr players;
    CFamilyData family;
    CCohabitRoomSession house;
    CStateMgr states;
    CFamilyCohabitInvite invite{[](int) {}};
};

const std::string& GoodsPath()
{
    static const std::string path = "/tmp/fuzz_family_" + std::to_string(::getpid()) + ".dat";
    return path;
}
} // namespace

} // namespace fuzz_family_target

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace fuzz_family_target;
    static SFamilyWorld* world = new SFamilyWorld;
    if (size < 1)
        return 0;
    CFamilyData& family = world->family;
    if (data[0] & 0x80) {
        if (std::FILE* f = std::fopen(GoodsPath().c_str(), "wb")) {
            std::fwrite(data + 1, 1, size - 1, f);
            std::fclose(f);
        }
        family.LoadGoods(GoodsPath().c_str());
        for (int code = 0; code < 720; code += 7)
            family.FindGoods(code);
        return 0;
    }
    // Other targets of the process may have cleared the router's entries.
    GetStateServices().consumers.familyData = [](CMsg* msg) {
        if (CFamilyData* f = CFamilyData::Get())
            f->OnNetMsg(msg);
    };
    family.m_visitedFamilyId = data[0] & 1;
    const uint16_t id = kFamilyFuzzIds[(data[0] & 0x7F) % (sizeof kFamilyFuzzIds / sizeof kFamilyFuzzIds[0])];
    CMsg msg(id, data + 1, size - 1);
    if (id == 7590) {
        family.OnNetMsg(&msg);
    } else if (id == 7546) {
        int32_t result = 0;
        CFamilyInfo details;
        if (ReadFamilyDetails(msg, &result, details))
            family.KeepOwnDetails(details);
    } else if (id >= 13001) {
        world->invite.OnNetMsg(&msg);
    } else {
        world->states.OnNetMsg(&msg);
    }
    // The lists grow with every answer; a long run keeps them bounded.
    if (family.m_myFamily.m_members.size() > 4096 || family.m_roomMembers.size() > 4096) {
        family.m_myFamily.m_members.clear();
        family.m_roomMembers.clear();
        family.m_searchResults.clear();
        family.m_popularityRanking.clear();
        family.m_honourRanking.clear();
        family.m_myFamily.m_applicants.clear();
        world->players.ClearPlayers();
    }
    return 0;
}
