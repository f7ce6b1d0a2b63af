// The song state hands its chat controls to the chat manager for the song: a room line received
// while the song runs reaches the song screen's list and hides ten seconds after the last line;
// a typed line still goes out once; leaving gives the controls back.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "2DControl/CtlEdit.h"
#include "2DControl/lists/CtlTextList.h"
#include "dialog/chat/ChatSysMgr.h"
#include "net/Msg.h"
#include "state/gameplay/StateGameplay.h"
#include "ui/chat/ChatHelper.h"
#include "GameplayFixture.h"
#include "GameplayStateFixture.h"

namespace gameplaychatreceive {

class GameplayChatReceive : public gameplayfixture::StateTest {
protected:
    GameplayChatReceive() { m_chat.SetStateOverride(10); } // the state manager shows the song
    Ctl2D::CCtlTextList* List() { return dynamic_cast<Ctl2D::CCtlTextList*>(m_fx.Ctl("ChatList")); }
    // A room line (3012: speaker, text) as the router hands it to the chat manager.
    void ReceiveRoomLine(const char* name, const char* text)
    {
        CMsg m(3012);
        m << std::string(name) << std::string(text);
        m.Clear();
        m_chat.OnNetMsg(&m);
    }

    CChatHelper m_helper;
    CChatSysMgr m_chat;
};

TEST_F(GameplayChatReceive, RoomLineReachesTheSongScreenAndHidesAfterTenSeconds)
{
    gameplayfixture::CSongRoom song(m_fx.cwd.Path(), *m_fx.room, {0, 1});
    CStateGameplay* st = EnterReady();
    Ctl2D::CCtlTextList* list = List();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(m_chat.GetEdit(), st->Screen().chatEdit);
    const size_t before = list->GetRowCount();
    ReceiveRoomLine("Ann", "hi");
    ASSERT_EQ(list->GetRowCount(), before + 1);
    EXPECT_TRUE(list->IsVisible());
    // The song's frames run the chat manager: the list hides once ten seconds passed in silence.
    Frames(st, [] { return false; }, 199, 50); // 9.95 s
    EXPECT_TRUE(list->IsVisible());
    Frames(st, [] { return false; }, 2, 50);
    EXPECT_FALSE(list->IsVisible());
    ReceiveRoomLine("Ann", "again");
    EXPECT_TRUE(list->IsVisible());

    st->Leave();
    EXPECT_EQ(m_chat.GetEdit(), nullptr);
    const size_t after = list->GetRowCount();
    ReceiveRoomLine("Ann", "gone");
    EXPECT_EQ(list->GetRowCount(), after);
}

TEST_F(GameplayChatReceive, TypedLineGoesOutOnceWithTheChatAttached)
{
    gameplayfixture::CSongRoom song(m_fx.cwd.Path(), *m_fx.room, {0, 1});
    CStateGameplay* st = EnterReady();
    ClearSent();
    m_fx.clock->now += 5000;
    auto* edit = st->Screen().chatEdit;
    ASSERT_NE(edit, nullptr);
    edit->SetText("hello");
    edit->EnterHandlers().Raise(reinterpret_cast<uintptr_t>(static_cast<Ctl2D::ICtlInput*>(edit)), 0);
    EXPECT_EQ(SentIds(), std::vector<uint16_t>{3011});
}

} // namespace gameplaychatreceive
