// Server messages of any id and body through the state manager's router and the option record
// reader: nothing may read outside the message or crash.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "net/Msg.h"
#include "state/StateMgr.h"
#include "state/StateServices.h"
#include "system/options/GameOption.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 3)
        return 0;
    static CStateMgr* mgr = new CStateMgr;
    static CGameOption* option = new CGameOption("/nonexistent-folder/config.dat");
    static char lastText[1024];
    static bool once = [] {
        GetStateServices().consumers.sysNoticeText = [](const char* t) { std::strncpy(lastText, t, sizeof(lastText) - 1); };
        GetStateServices().consumers.topNoticeText = [](const char* t) { std::strncpy(lastText, t, sizeof(lastText) - 1); };
        return true;
    }();
    (void)once;
    uint16_t id = static_cast<uint16_t>(data[0] | (data[1] << 8));
    mgr->SetMiniGameFlag((data[2] & 1) != 0);
    CMsg msg(id, data + 3, size - 3);
    mgr->OnNetMsg(&msg);
    CMsg record(2042, data + 3, size - 3);
    option->ReadFromMsg(&record);
    return 0;
}
