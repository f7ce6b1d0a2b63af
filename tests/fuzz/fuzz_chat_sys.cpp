// The chat manager on arbitrary bytes: the first byte picks what runs. 0: a received message
// (the next two bytes its id, among the chat ids or any id, the rest its body); 1: a typed line
// sent in the state of the second byte, with the own family flag and the friend or family
// button from the third; 2: the banned-word filter on the bytes, whose result is never longer
// than the text. Lists stay near their 200 rows and every frame sent is whole.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <memory>
#include <string>

#include "2DControl/CtlEdit.h"
#include "2DControl/buttons/CtlButton.h"
#include "2DControl/lists/CtlTextList.h"
#include "../support/render/FixedFont.h"
#include "data/ChatFilter.h"
#include "data/room/CohabitRoomSession.h"
#include "data/player/FamilyData.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/room/RoomSession.h"
#include "data/superstar/SuperStarData.h"
#include "dialog/chat/ChatSysMgr.h"
#include "net/Msg.h"
#include "net/NetHandler.h"
#include "FuzzQuietNet.h"
#include "platform/clock/LocalTime.h"
#include "platform/clock/NormalTimer.h"
#include "platform/clock/TimeSource.h"
#include "system/InstanceMgr.h"
#include "ui/chat/ChatHelper.h"

namespace fuzz_chat_sys_target {

namespace {

class CCheckingNet final : public CFuzzQuietNet {
public:
    bool Send(const CMsg& msg, int, int) override
    {
        if (msg.HasError() || msg.GetBodySize() > 2048)
            __builtin_trap();
        return true;
    }
};

struct SWorld {
    SWorld()
    {
        testsupport::FixedFontMgr();
        instance = std::make_unique<CInstanceMgr>(CreateNormalTimer(&clock), CreateLocalTime(&clock), new CCheckingNet);
        players.AddOrUpdatePlayer(CPlayerInfo(), true, false);
        std::strcpy(players.GetOwnInfo()->m_name, "Me");
        std::strcpy(players.GetOwnInfo()->m_familyName, "Fam");
        edit.Create(nullptr, &rect, nullptr);
        edit.SetMaxLength(259);
        for (Ctl2D::CCtlTextList* list : {&main, &second, &friends, &family}) {
            list->SetColumnCount(1);
            list->SetColumnWidth(0, 300);
        }
    }
    plat::clock::FakeTimeSource clock{1000};
    std::unique_ptr<CInstanceMgr> instance;
    CSuperStarData stars;
    CFamilyData familyData;
    CPlayerInfoMgr players;
    CRoomSession room;
    CCohabitRoomSession house;
    CChatHelper helper;
    CChatSysMgr chat;
    const Ctl2D::SRectI rect{0, 0, 300, 20};
    Ctl2D::CCtlEdit edit;
    Ctl2D::CCtlTextList main, second, friends, family;
    Ctl2D::CCtlButton publicBtn, friendBtn, familyBtn;
    SChatSeatTables seats;
};

const uint16_t kChatIds[] = {2013, 2018, 2019, 2046, 2049, 2053, 2151, 3012, 7530, 7584, 13067, 56005, 58001};

} // namespace

} // namespace fuzz_chat_sys_target

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace fuzz_chat_sys_target;
    static SWorld* w = new SWorld;
    if (size < 4)
        return 0;
    const int op = data[0] % 3;
    if (op == 2) {
        static const std::string words = "ab\n**\n\xb0\xa1\nend\n";
        CChatFilter::SetWordList(words.data(), words.size());
        CChatFilter filter;
        const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
        std::string out;
        filter.FilterText(out, text.c_str());
        if (out.size() > std::strlen(text.c_str()))
            __builtin_trap();
        return 0;
    }
    CChatFilter::SetWordList("", 0);
    // Each input starts with empty lists and groups (restoring 600 kept lines each run is slow).
    w->chat.ClearLists();
    w->clock.Advance(1000u + data[1] * 37u);
    w->instance->GetLocalTime()->Tick();
    const int state = data[1] % 30;
    w->chat.SetStateOverride(state);
    if (state == 6)
        w->chat.AttachControlsRoom(&w->edit, &w->second, &w->main, &w->friends, &w->family, &w->publicBtn,
                                   &w->friendBtn, &w->familyBtn, nullptr, nullptr, nullptr, &w->seats, nullptr);
    else
        w->chat.AttachControls(&w->edit, &w->main, &w->friends, &w->family, &w->publicBtn, &w->friendBtn,
                               &w->familyBtn, nullptr, nullptr, nullptr);
    if (op == 0) {
        const auto raw = static_cast<uint16_t>(data[2] | (data[3] << 8));
        const uint16_t id = (raw & 0x8000) ? raw : kChatIds[raw % std::size(kChatIds)];
        CMsg msg(id, data + 4, size - 4);
        w->chat.OnNetMsg(&msg);
    } else {
        w->players.GetOwnInfo()->m_familyByte = data[2] & 1;
        w->friendBtn.SetVisible((data[2] & 2) != 0);
        w->familyBtn.SetVisible((data[2] & 4) != 0);
        w->publicBtn.SetVisible((data[2] & 6) == 0);
        const std::string line(reinterpret_cast<const char*>(data + 3), size - 3);
        w->edit.SetText(line.c_str());
        w->chat.SendChat();
        w->chat.OnHistoryKey(200);
        w->chat.Update();
    }
    for (Ctl2D::CCtlTextList* list : {&w->main, &w->second, &w->friends, &w->family})
        if (list->GetRowCount() > 260)
            __builtin_trap();
    w->chat.DetachControls();
    for (Ctl2D::CCtlTextList* list : {&w->main, &w->second, &w->friends, &w->family})
        list->DeleteAllItems();
    return 0;
}
