// The play screens' chat sender on arbitrary bytes: the first byte chooses the screen's rules
// (the match's or the song screen's), the shown friend and family lists, the own family and
// the friends' online marks; the rest is the typed line, sent again after a random pause, then
// a picked row of the room list. Every frame sent is whole, the history keeps at most 20 lines
// and the edit box never holds more than its limit.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "2DControl/CtlEdit.h"
#include "2DControl/lists/CtlTextList.h"
#include "../support/render/FixedFont.h"
#include "data/ChatFilter.h"
#include "data/player/PlayerInfoMgr.h"
#include "dialog/chat/ChatSysMgr.h"
#include "net/Msg.h"
#include "FuzzQuietNet.h"
#include "platform/clock/LocalTime.h"
#include "platform/clock/NormalTimer.h"
#include "platform/clock/TimeSource.h"
#include "state/gameplay/ChatLineSend.h"
#include "state/gameplay/GameplayChat.h"
#include "system/InstanceMgr.h"
#include "ui/chat/ChatHelper.h"

namespace fuzz_play_chat_line_target {

namespace {

class CCheckingNet final : public CFuzzQuietNet {
public:
    bool Send(const CMsg& msg, int, int) override
    {
        if (msg.HasError() || msg.GetBodySize() > 1024)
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
        for (const char* name : {"Ann", "Bob"}) {
            CPlayerInfo f;
            std::strcpy(f.m_name, name);
            players.AddOrUpdatePlayer(f, false, false);
        }
        edit.Create(nullptr, &rect, nullptr);
        edit.SetMaxLength(259);
        for (Ctl2D::CCtlTextList* list : {&main, &friends, &family}) {
            list->SetColumnCount(1);
            list->SetColumnWidth(0, 300);
        }
    }
    plat::clock::FakeTimeSource clock{1000};
    std::unique_ptr<CInstanceMgr> instance;
    CPlayerInfoMgr players;
    CChatHelper helper;
    CChatSysMgr chat;
    CChatFilter filter;
    const Ctl2D::SRectI rect{0, 0, 300, 20};
    Ctl2D::CCtlEdit edit;
    Ctl2D::CCtlTextList main, friends, family;
    std::vector<std::string> names{"Ann", "Bob", "Ann", "Dee"};
    uint8_t mode = 0, friendPending = 0;
    uint32_t now = 5000;
};

} // namespace

} // namespace fuzz_play_chat_line_target

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace fuzz_play_chat_line_target;
    static SWorld* w = new SWorld;
    if (size < 2)
        return 0;
    const uint8_t flags = data[0];
    CPlayerInfo* own = w->players.GetOwnInfo();
    own->m_familyId = flags & 1;
    own->m_familyByte = flags & 1;
    std::strcpy(own->m_familyName, (flags & 1) ? "Fam" : "");
    w->players.FindPlayer("Ann")->m_inUserList = (flags >> 1) & 1;
    w->players.FindPlayer("Bob")->m_inUserList = (flags >> 2) & 1;
    w->players.m_friendCount = flags >> 5;
    w->friends.SetVisible((flags & 8) != 0);
    w->family.SetVisible((flags & 16) != 0);
    const bool match = (flags & 0x80) != 0;
    gameplay::SChatScreen screen;
    screen.edit = &w->edit;
    screen.chatList = &w->main;
    screen.friendChatList = &w->friends;
    screen.familyChatList = &w->family;
    screen.filter = &w->filter;
    screen.friendNames = &w->names;
    screen.friendCountBounds = !match;
    screen.keepParsedMode = match;
    screen.mode = &w->mode;
    screen.friendPending = &w->friendPending;
    const std::string line(reinterpret_cast<const char*>(data + 1), size - 1);
    for (int pass = 0; pass < 2; ++pass) {
        w->now += pass ? uint32_t(data[1]) * 20 : 4000;
        screen.now = w->now;
        w->edit.SetText(line.c_str());
        if (!w->edit.GetText().empty())
            gameplay::SendChatLine(screen);
        if (gameplay::ChatHistory().lines.size() > gameplay::SChatHistory::kMaxLines || w->mode > 2 ||
            w->edit.GetText().size() > 259)
            __builtin_trap();
    }
    gameplay::PickChatName(screen, int(data[1]) - 2);
    if (w->main.GetRowCount() > 250)
        w->main.DeleteAllItems();
    w->family.DeleteAllItems();
    return 0;
}
