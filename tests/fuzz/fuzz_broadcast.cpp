// The broadcast messages with any body: the system notice's link scan on any text (2016), the
// banner (2055), the super-call (2125, 2134), the friend notice queue (2047) and the baby
// manager (11501, 11513), then a frame of drawing, hit tests and clicks. Nothing may read
// outside a message, index past a list or crash.
#include <cstddef>
#include <cstdint>
#include <string>

#include "../support/render/FixedFont.h"
#include "data/player/BabyInfoMgr.h"
#include "data/player/FriendNoticeQueue.h"
#include "dialog/notice/BannerMgr.h"
#include "dialog/notice/NoticeContext.h"
#include "dialog/notice/SuperCallMgr.h"
#include "dialog/notice/SysNotice.h"
#include "net/Msg.h"
#include "system/input/KeyMap.h"
#include "system/render/FontMgr.h"

namespace fuzz_broadcast_target {

namespace {

struct SWorld {
    SWorld()
    {
        fonts.SetFactory(new testsupport::CFixedFontFactory);
        fonts.Initialize();
        notice.InitFont();
        banner.InitFont();
        calls.InitFont();
        NoticeContext().now = [this] { return now; };
        NoticeContext().currentState = [this] { return state; };
    }
    CFontMgr fonts;
    CKeyMap keys;
    CSysNotice notice;
    CBannerMgr banner;
    CSuperCallMgr calls;
    CFriendNoticeQueue friends;
    CBabyInfoMgr babies;
    uint32_t now = 0;
    int state = 0;
};

const uint16_t kIds[] = {2016, 2055, 2125, 2134, 2047, 11501, 11513};

} // namespace

} // namespace fuzz_broadcast_target

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace fuzz_broadcast_target;
    static SWorld* world = new SWorld;
    if (size < 3)
        return 0;
    const uint16_t id = kIds[data[0] % (sizeof kIds / sizeof kIds[0])];
    world->state = data[1] % 32;
    world->now += static_cast<uint32_t>(data[2]) * 97;
    CMsg msg(id, data + 3, size - 3);
    switch (id) {
    case 2016: {
        const std::string text(reinterpret_cast<const char*>(data + 3), size - 3);
        world->notice.SetText(text.c_str());
        break;
    }
    case 2055:
        world->banner.OnNetMsg(&msg);
        break;
    case 2125:
    case 2134:
        world->calls.OnNetMsg(&msg);
        break;
    case 2047:
        world->friends.OnNetMsg(&msg);
        if (world->friends.Size() > 64)
            world->friends.Clear();
        break;
    default:
        world->babies.OnNetMsg(&msg);
        break;
    }
    world->notice.Render();
    world->banner.Render();
    world->calls.Update();
    for (size_t i = 3; i + 1 < size && i < 11; i += 2)
        world->notice.HitTest(static_cast<float>(data[i]) * 4.0f, static_cast<float>(data[i + 1]));
    return 0;
}
