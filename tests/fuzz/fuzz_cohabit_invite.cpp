// The shared-house invitation's user list (2011) and friend list (2032) on arbitrary bodies,
// without a layout (the dialog then has no lists): counts are bounded by the body, names cut to
// their field, and the kept players filtered. The first byte picks the message and, with bit 7
// set, changes a whole answer byte by byte so that the fuzzer reaches the player records.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "dialog/lobby/CohabitInviteDlg.h"
#include "net/Msg.h"
#include "FuzzMessages.h"

namespace fuzz_cohabit_invite_target {

namespace {
CMsg BaseUsers()
{
    CMsg m(CCohabitInviteDlg::kMsgUsers);
    m.Write(int32_t(3)).Write(uint8_t(0));
    for (int i = 0; i < 3; ++i) {
        m.WriteString(i == 0 ? "aa" : i == 1 ? "bb" : "cc");
        m.Write(uint16_t(190 + 3 * i)).Write(uint8_t(i & 1)).Write(uint8_t(0)).Write(uint8_t(i == 2 ? 3 : 255));
        m.Write(int32_t(0)).Write(uint8_t(0)).Write(uint8_t(0)).Write(int32_t(0)).Write(int32_t(0));
    }
    return m;
}

CMsg BaseFriends()
{
    CMsg m(CCohabitInviteDlg::kMsgFriends);
    m.Write(int32_t(0)).Write(int32_t(2));
    for (const char* name : {"aa", "cc"})
        m.WriteString(name).Write(uint8_t(0)).Write(uint8_t(0)).Write(int32_t(0));
    return m;
}
} // namespace

} // namespace fuzz_cohabit_invite_target

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace fuzz_cohabit_invite_target;
    if (size < 1)
        return 0;
    const uint8_t kind = data[0];
    ++data;
    --size;
    CCohabitInviteDlg dlg;
    const bool friends = (kind & 1) != 0;
    std::vector<uint8_t> body(data, data + size);
    if (kind & 0x80)
        body = ChangedFuzzBody(friends ? BaseFriends() : BaseUsers(), data, size);
    // A whole user list first, so that a friend list has players to mark.
    CMsg users = BaseUsers();
    dlg.OnNetMsg(&users);
    CMsg msg(friends ? CCohabitInviteDlg::kMsgFriends : CCohabitInviteDlg::kMsgUsers, body.data(), body.size());
    dlg.OnNetMsg(&msg);
    for (const CCohabitInviteDlg::SCandidate& candidate : dlg.GetCandidates())
        if (candidate.name.size() >= CCohabitInviteDlg::kNameField)
            __builtin_trap();
    return 0;
}
