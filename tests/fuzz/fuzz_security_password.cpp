// The security password's answers on arbitrary bytes: 2156 with any body (empty, one byte,
// longer), with the password dialog open or not, a request held or not, a check sent or not,
// the log-in question up or not, interleaved in any order, through the router's entry and the
// server selection's switch-off. A body without its byte is refused; a held request goes out at
// most once per check sent; nothing crashes.
#include <cstddef>
#include <cstdint>

#include "FuzzQuietNet.h"
#include "dialog/noticebox/NoticeMakers.h"
#include "dialog/password/SecurityPassword.h"
#include "dialog/password/SecurityPasswordLinks.h"
#include "net/Msg.h"
#include "platform/clock/LocalTime.h"
#include "state/StateServices.h"
#include "system/InstanceMgr.h"
#include "system/options/GameOption.h"
#include "ui/QelUIMgr.h"

namespace fuzz_security_password_target {

namespace {

// Counts the purchases that reach the network.
class CCountingNet : public CFuzzQuietNet {
public:
    bool Send(const CMsg& msg, int, int) override
    {
        if (msg.GetID() == 5002)
            ++purchases;
        if (msg.GetID() == 2155)
            ++checks;
        return true;
    }
    int purchases = 0;
    int checks = 0;
};

struct SWorld {
    SWorld() : net(new CCountingNet), instance(nullptr, CreateLocalTime(), net)
    {
        InstallNoticeMakers(ui.DialogMakers());
        InstallSecurityPassword(ui);
        options.SetAccount("secure");
    }
    CCountingNet* net; // owned by the instance manager
    CInstanceMgr instance;
    CGameOption options{"/nonexistent/config.dat"};
    CQelUIMgr ui;
};

} // namespace

} // namespace fuzz_security_password_target

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace fuzz_security_password_target;
    static SWorld* world = new SWorld;
    CSecurityPassword& password = *CSecurityPassword::Instance();
    password.Restart();
    world->net->purchases = world->net->checks = 0;
    int direct = 0; // purchases that went out without being held
    size_t at = 0;
    while (at < size) {
        const uint8_t op = data[at++];
        switch (op % 8) {
        case 0: { // 2156 with the next (op / 8 % 4) bytes as its body, as the router and the
                  // server selection pass it on
            const size_t length = (op / 8) % 4;
            const size_t take = length < size - at ? length : size - at;
            CMsg ack(CSecurityPassword::kMsgCheckAck, data + at, take);
            at += take;
            if (const auto& entry = GetStateServices().consumers.securityPassword)
                entry(&ack);
            ack.Clear();
            password.ApplySwitchOff(&ack);
            break;
        }
        case 1:
            password.SendPassword("0123456789abcdef0123456789abcdef");
            break;
        case 2: { // a guarded purchase, held with flag 1 or 0
            password.m_hasPassword = (op & 0x10) ? 1 : 0;
            CMsg purchase(5002);
            purchase.Write(int32_t(op));
            const uint8_t flag = (op & 0x20) ? 1 : 0;
            if (!(password.m_hasPassword && password.m_required))
                ++direct;
            password.SendGuarded(&purchase, flag);
            break;
        }
        case 3:
            password.CheckOnLogin();
            break;
        case 4:
            password.OnAskEnableResult(op / 8);
            break;
        case 5: // Cancel or Escape of the dialog
            password.m_dlgClosed = 1;
            break;
        case 6:
            password.ConfirmSwitchOff();
            break;
        default:
            password.SendSwitch();
            break;
        }
    }
    // A held purchase goes out at most once for each check the server could have answered.
    if (world->net->purchases - direct > world->net->checks)
        __builtin_trap();
    password.Restart();
    world->ui.CloseNotice();
    return 0;
}
