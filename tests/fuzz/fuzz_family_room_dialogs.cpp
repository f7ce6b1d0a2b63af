// The family room's board, check-in and bank dialogs on server messages of any body, without a
// layout: the board's list packets (7580) and its answers (7572, 7576, 7578, 7582), the
// check-in's member list parts (7554) and sign-in answer (7556), the bank's donation and
// spending lists (7558, 7560) and donation answer (7562), and the family details (7546) into
// both. The first byte picks the message and, with bit 7 set, changes a valid message byte by
// byte so that the fuzzer reaches the records behind its head. Records stay whole and within
// the body, texts within their fields.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

#include "FuzzMessages.h"
#include "FuzzQuietNet.h"
#include "data/player/FamilyData.h"
#include "data/player/PlayerInfoMgr.h"
#include "dialog/family/CheckInDlg.h"
#include "dialog/family/FamilyFortuneDlg.h"
#include "dialog/family/MessageBoardDlg.h"
#include "net/Msg.h"
#include "platform/clock/LocalTime.h"
#include "system/InstanceMgr.h"

namespace fuzz_family_room_dialogs_target {

namespace {
const uint16_t kIds[] = {7580, 7582, 7572, 7576, 7578, 7554, 7556, 7558, 7560, 7562, 7546};

CMsg Base(uint16_t id)
{
    CMsg m(id);
    switch (id) {
    case 7580:
        m.Write(int32_t(2)).Write(uint8_t(0));
        for (int32_t post : {5, 9})
            m.Write(post).Write(int32_t(0)).WriteString("author").WriteString("title").Write(uint8_t(post & 1)).WriteString("200801311405");
        break;
    case 7554:
        m.Write(int32_t(255)).WriteString("20081015120000").Write(int32_t(2)).Write(int32_t(2)).Write(uint8_t(0));
        for (int32_t level : {191, 200})
            m.WriteString("name").Write(level).WriteString("20081015083000");
        break;
    case 7558:
        m.Write(int32_t(0)).Write(int32_t(2)).Write(int32_t(2));
        for (int i = 0; i < 2; ++i)
            m.WriteString("giver").Write(int32_t(10)).WriteString("20081015083000");
        break;
    case 7560:
        m.Write(int32_t(0)).Write(int32_t(2)).Write(int32_t(2));
        for (int32_t code : {1, 402})
            m.WriteString("buyer").Write(code).Write(int32_t(10)).WriteString("20081015083000");
        break;
    case 7546:
        m.Write(int32_t(0)).Write(int32_t(7)).WriteString("fam").WriteString("head").Write(int16_t(1)).Write(uint32_t(1))
            .Write(uint32_t(2)).Write(uint8_t(1)).Write(uint16_t(9)).Write(uint16_t(3)).Write(int32_t(50)).WriteString("intro")
            .Write(uint8_t(0)).Write(uint8_t(1)).WriteString("slogan");
        break;
    case 7556: m.Write(int32_t(0)).WriteString("20081016000000"); break;
    case 7582: m.Write(int32_t(0)).WriteString("content"); break;
    default: m.Write(int32_t(0)).Write(int32_t(100)); break;
    }
    return m;
}

struct SWorld {
    SWorld() : instance(nullptr, CreateLocalTime(), new CFuzzQuietNet)
    {
        CPlayerInfo own;
        std::snprintf(own.m_name, sizeof(own.m_name), "%s", "name");
        std::snprintf(own.m_familyName, sizeof(own.m_familyName), "%s", "fam");
        own.m_familyId = 7;
        own.m_familyByte = 1;
        players.AddOrUpdatePlayer(own, true, true);
    }
    CInstanceMgr instance;
    CPlayerInfoMgr players;
    CFamilyData family;
};

template <size_t N>
bool Terminated(const char (&field)[N])
{
    return std::memchr(field, 0, N) != nullptr;
}
} // namespace

} // namespace fuzz_family_room_dialogs_target

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace fuzz_family_room_dialogs_target;
    static SWorld* world = new SWorld;
    (void)world;
    if (size < 1)
        return 0;
    const uint8_t kind = data[0];
    ++data;
    --size;
    const uint16_t id = kIds[(kind & 0x7F) % (sizeof kIds / sizeof kIds[0])];
    std::vector<uint8_t> body(data, data + size);
    if (kind & 0x80)
        body = ChangedFuzzBody(Base(id), data, size);
    CMessageBoardDlg board;
    CCheckInDlg checkIn;
    CFamilyFortuneDlg bank;
    board.Run();
    checkIn.Run();
    bank.Run();
    // Twice: a list part may continue the one before.
    for (int pass = 0; pass < 2; ++pass) {
        CMsg msg(id, body.data(), body.size());
        board.OnNetMsg(&msg);
        checkIn.OnNetMsg(&msg);
        bank.OnNetMsg(&msg);
    }
    board.FillPostList();
    board.OnBtnNextPages(0, nullptr, 0);
    board.OnBtnPrevPages(0, nullptr, 0);
    checkIn.OnUnsignedTab(0, nullptr, 0);
    checkIn.Update();
    bank.OnSpendingTab(0, nullptr, 0);
    bank.UpdatePageButtons();
    // Every record read whole from the two copies of the body, each at least its integers long.
    const size_t bytes = body.size() * 2;
    if (board.GetPosts().size() * 9 > bytes || checkIn.GetAllMembers().size() * 8 > bytes ||
        bank.GetDonations().size() * 8 > bytes || bank.GetSpendings().size() * 12 > bytes)
        __builtin_trap();
    for (const SBoardPost& post : board.GetPosts())
        if (!Terminated(post.m_author) || !Terminated(post.m_title) || !Terminated(post.m_time))
            __builtin_trap();
    for (const CSignInRecord& record : checkIn.GetAllMembers())
        if (!Terminated(record.m_name) || !Terminated(record.m_signTime))
            __builtin_trap();
    return 0;
}
