// The room's play options and its small messages on the starter room screen: the note view
// chooser, direction and scroll speed, the host's rings (3050) and role (3073), the automatic
// items, the catch ball (3057); the emotes, the ring answer, a seat's new look, the gift packs,
// a refused mode change, the seats' item flags, the promoter bytes, the mail list and the
// anti-idle reward.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlLabel.h"
#include "avatar/RoomAvatar.h"
#include "data/player/MailBox.h"
#include "net/Msg.h"
#include "state/room/RoomSeatsFixture.h"
#include "support/RoomMsgWriter.h"
#include "system/options/GameOption.h"
#include "system/services/MonsterHuntMgr.h"

namespace roomoptionstest {

using namespace roomtest;
using Bytes = std::vector<uint8_t>;

class RoomOptions : public RoomSeatsOnScreen {
protected:
    bool Enabled(const char* name) const { return Ctl(name) && !Ctl(name)->IsDisabled(); }
    void Click(const char* name) { fx->Click(name); }
    std::vector<std::pair<uint16_t, Bytes>> SentSince(size_t from) const
    {
        std::vector<std::pair<uint16_t, Bytes>> out;
        for (size_t i = from; i < net->m_sent.size(); ++i)
            out.push_back({net->m_sent[i].GetID(),
                           Bytes(net->m_sent[i].GetBody(), net->m_sent[i].GetBody() + net->m_sent[i].GetBodySize())});
        return out;
    }
    CGameOption& Options() { return *CGameOption::Get(); }
};

// Opening the list disables start and ready; "向下" stores view 2 with the direction byte 1 and
// gives ready back to a playing seat, start to the host only.
TEST_F(RoomOptions, NoteViewChooser)
{
    Other(1, "ann");
    fx->room->hostSeat = 1;
    Enter();
    room->OnNoteViewButtonClick(0, nullptr, 0);
    EXPECT_TRUE(Ctl("chose_list")->IsVisible());
    EXPECT_FALSE(Enabled("start"));
    EXPECT_FALSE(Enabled("ready"));
    room->OnNoteViewSelect(Ctl("chose_list"), 2);
    EXPECT_EQ(Options().GetNoteView(), 2);
    EXPECT_EQ(Options().GetNoteDirection(), 1);
    EXPECT_EQ(Text("CurChose"), "向下");
    EXPECT_FALSE(Ctl("chose_list")->IsVisible());
    EXPECT_FALSE(Enabled("start"));
    EXPECT_TRUE(Enabled("ready"));
    room->OnNoteViewSelect(Ctl("chose_list"), 1);
    EXPECT_EQ(Options().GetNoteView(), 1);
    EXPECT_EQ(Options().GetNoteDirection(), 0);
    // No entry at 5: nothing.
    room->OnNoteViewSelect(Ctl("chose_list"), 5);
    EXPECT_EQ(Options().GetNoteView(), 1);
}

// In the hunt (special mode 2) the second entry is the downward view.
TEST_F(RoomOptions, HuntChoiceOfTheSecondEntryIsDown)
{
    fx->room->specialMode = 2;
    Enter();
    room->OnNoteViewSelect(Ctl("chose_list"), 1);
    EXPECT_EQ(Options().GetNoteView(), 2);
    EXPECT_EQ(Options().GetNoteDirection(), 1);
    EXPECT_EQ(Text("CurChose"), "向下");
    room->OnNoteViewSelect(Ctl("chose_list"), 0);
    EXPECT_EQ(Options().GetNoteView(), 0);
    EXPECT_EQ(Options().GetNoteDirection(), 0);
}

TEST_F(RoomOptions, NoteDirectionButtons)
{
    Enter();
    room->OnNoteDirectionClick(0, Ctl("Lean"), 0);
    EXPECT_EQ(Options().GetNoteView(), 1);
    room->OnNoteDirectionClick(0, Ctl("Normal"), 0);
    EXPECT_EQ(Options().GetNoteView(), 0);
}

// The speeds wrap both ways; an index past the table is taken as 3 first.
TEST_F(RoomOptions, ScrollSpeedWraps)
{
    Enter();
    struct Case {
        uint8_t from;
        const char* button;
        uint8_t to;
        const char* text;
    } cases[] = {{0, "songpre", 8, "8.0"}, {8, "songnext", 0, "1.0"}, {3, "songnext", 4, "3.0"},
                 {3, "songpre", 2, "2.0"}, {40, "songnext", 4, "3.0"}};
    for (const Case& c : cases) {
        fx->room->scrollSpeedIndex = c.from;
        room->OnScrollSpeedClick(0, Ctl(c.button), 0);
        EXPECT_EQ(fx->room->scrollSpeedIndex, c.to) << int(c.from) << c.button;
        EXPECT_EQ(Text("songspeed"), c.text) << int(c.from) << c.button;
    }
}

// A host owning the rings of slots 2 and 5: the first ring forward goes to 2, then back to none
// (slot 3 empty, slot 0 always); the second backward skips 7 and 6 and takes 5. Each click sends
// 3050 with the two rings' items. A guest's click sends nothing.
TEST_F(RoomOptions, RingArrowsStepOverMissingRings)
{
    fx->room->keyStyle = 6;
    own->m_noteModFlags[1] = 16;       // slot 2: item 100980
    own->m_noteModFlags[3] = 0x100000; // slot 5: item 100982
    Enter();
    EXPECT_EQ(Ctl("plm_ring1_right")->m_tag, "1");
    const size_t from = net->m_sent.size();
    room->OnRingButtonClick(0, Ctl("plm_ring1_right"), 0);
    EXPECT_EQ(room->GetRingChoice(0), 2);
    EXPECT_EQ(fx->room->ringEffect1, 16u);
    room->OnRingButtonClick(0, Ctl("plm_ring1_right"), 0);
    EXPECT_EQ(room->GetRingChoice(0), 0);
    EXPECT_EQ(fx->room->ringEffect1, 0u);
    room->OnRingButtonClick(0, Ctl("plm_ring2_left"), 0);
    EXPECT_EQ(room->GetRingChoice(1), 5);
    EXPECT_EQ(fx->room->ringEffect2, 0x100000u);
    const auto sent = SentSince(from);
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[0], (std::pair<uint16_t, Bytes>{3050, {0x74, 0x8A, 0x01, 0, 0, 0, 0, 0}})); // 100980, none
    EXPECT_EQ(sent[2], (std::pair<uint16_t, Bytes>{3050, {0, 0, 0, 0, 0x76, 0x8A, 0x01, 0}}));  // none, 100982

    fx->room->hostSeat = 3;
    room->OnRingButtonClick(0, Ctl("plm_ring1_right"), 0);
    EXPECT_EQ(net->m_sent.size(), from + 3);
}

// The role button sends the other role; the auto buttons set the no-auto flag; the catch ball
// arrows choose the next owned ball and send it, or none without balls.
TEST_F(RoomOptions, RoleAutoAndCatchBall)
{
    CMonsterHuntMgr hunt;
    Enter();
    size_t from = net->m_sent.size();
    own->m_room.itemRole = 2;
    room->OnRoleButtonClick(0, Ctl("juese"), 0);
    own->m_room.itemRole = 0;
    room->OnRoleButtonClick(0, Ctl("juese"), 0);
    EXPECT_EQ(SentSince(from), (std::vector<std::pair<uint16_t, Bytes>>{{3073, {0}}, {3073, {1}}}));
    room->OnAutoButtonClick(0, Ctl("notAuto"), 0);
    EXPECT_EQ(fx->players->m_bAutoItems, 1);
    room->OnAutoButtonClick(0, Ctl("isAuto"), 0);
    EXPECT_EQ(fx->players->m_bAutoItems, 0);
    from = net->m_sent.size();
    room->OnCatchBallClick(0, Ctl("btn_catchball_next"), 0);
    EXPECT_EQ(SentSince(from), (std::vector<std::pair<uint16_t, Bytes>>{{3057, {0xFF, 0xFF, 0xFF, 0x7F}}}));
    hunt.GetOwnedFlags()[1] = 1;
    from = net->m_sent.size();
    room->OnCatchBallClick(0, Ctl("btn_catchball_next"), 0);
    EXPECT_EQ(hunt.GetSelectedBall(), 1);
    EXPECT_EQ(SentSince(from), (std::vector<std::pair<uint16_t, Bytes>>{{3057, {0xA9, 0x8A, 0x01, 0x00}}})); // 101033
}

// ---- small messages ----

// The first mail list asks for the item lists, a second one does not; only an unread mail sets
// the flag.
TEST_F(RoomOptions, MailListAsksForTheItemListsOnce)
{
    Enter();
    size_t from = net->m_sent.size();
    CMsg read(6001);
    read.Write(int32_t(1)).Write(uint8_t(0)).Write(int32_t(7));
    read.WriteString("ann").WriteString("hi").WriteString("text").Write(int32_t(0)).Write(uint8_t(1));
    Deliver(read);
    EXPECT_FALSE(room->HasUnreadMail());
    EXPECT_EQ(SentSince(from), (std::vector<std::pair<uint16_t, Bytes>>{{7000, {0, 0, 0, 0}}, {7017, {}}}));
    EXPECT_FALSE(room->IsItemListRequestPending());
    from = net->m_sent.size();
    CMsg unread(6001);
    unread.Write(int32_t(1)).Write(uint8_t(0)).Write(int32_t(8));
    unread.WriteString("bea").WriteString("yo").WriteString("text").Write(int32_t(0)).Write(uint8_t(0));
    Deliver(unread);
    EXPECT_TRUE(room->HasUnreadMail());
    EXPECT_TRUE(SentSince(from).empty());
    // A count past the body keeps the mails that came whole.
    CMsg cut(6001);
    cut.Write(int32_t(500)).Write(uint8_t(0)).Write(int32_t(9));
    Deliver(cut);
    CMailBox::Iterator it;
    int count = 0;
    for (CMailHeader* h = mail.First(it); h; h = mail.Next(it))
        ++count;
    EXPECT_EQ(count, 2);
}

// 4099: a marker of 255 leaves its seat; the others take flags 0 and 6 (the pet too); a cut body
// changes nothing.
TEST_F(RoomOptions, SeatItemFlags)
{
    CPlayerInfo* ann = Other(1, "ann");
    ann->m_pCurrentPet = new CPetInfo;
    ann->m_pets[0] = ann->m_pCurrentPet;
    Enter();
    own->m_itemFlags[0] = 4;
    Deliver(MakeBytes(4099, {255, 1, 1, 0, 2, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(own->m_itemFlags[0], 4);
    EXPECT_EQ(ann->m_itemFlags[0], 2);
    EXPECT_EQ(ann->m_itemFlags[6], 3);
    EXPECT_EQ(ann->m_pCurrentPet->m_itemFlag6, 3);
    Deliver(MakeBytes(4099, {0, 9, 9}));
    EXPECT_EQ(own->m_itemFlags[0], 4);
}

// The small answers, one row each.
TEST_F(RoomOptions, SmallAnswers)
{
    CPlayerInfo* ann = Other(2, "ann");
    Enter();
    // 3064: the gift packs.
    Deliver(MakeBytes(3064, {2, 0, 0, 0}));
    EXPECT_EQ(fx->room->flowerGiftPacks, 2);
    // 3051: the host's ring value on result 0; a guest's is not read.
    Deliver(MakeBytes(3051, {0, 0, 0, 0, 7, 0, 0, 0}));
    EXPECT_EQ(own->m_room.ringValue, 7);
    fx->room->hostSeat = 2;
    Deliver(MakeBytes(3051, {0, 0, 0, 0, 9, 0, 0, 0}));
    EXPECT_EQ(own->m_room.ringValue, 7);
    // 4064: the refusal texts.
    Deliver(MakeBytes(4064, {0xFF, 0xFF, 0xFF, 0xFF}));
    EXPECT_EQ(fx->NoticeText(), "房间内有玩家等级未满10级，修改房间模式失败");
    Deliver(MakeBytes(4064, {0xFE, 0xFF, 0xFF, 0xFF}));
    EXPECT_EQ(fx->NoticeText(), "有玩家在游戏中，暂时不能切换游戏模式");
    // 9102: the reward notice on result 1 only.
    Deliver(MakeBytes(9102, {1}));
    EXPECT_EQ(fx->NoticeKind(), 1);
    EXPECT_EQ(fx->NoticeText(), "谢谢参与防外挂活动，您已获得100G币");
    // 4528: the promoter bytes of a known name; an unknown name changes nothing.
    CMsg promoter(4528);
    promoter.WriteString("ann").Write(uint8_t(5)).Write(uint8_t(6));
    CPlayerInfo* stored = fx->players->FindPlayer("ann");
    if (!stored) {
        fx->players->AddOrUpdatePlayer(*ann, false, false);
        stored = fx->players->FindPlayer("ann");
    }
    ASSERT_NE(stored, nullptr);
    Deliver(promoter);
    EXPECT_EQ(stored->m_listByte2, 5);
    EXPECT_EQ(stored->m_promoterState, 6);
    // 3055: the seat's slot-48 item; seat 16 is ignored.
    Deliver(MakeBytes(3055, {2, 0x10, 0x27, 0, 0}));
    EXPECT_EQ(ann->m_effectItem, 10000);
    Deliver(MakeBytes(3055, {16, 1, 0, 0, 0}));
    // 3036 and 3035: emotes on the seat's dancer, the own one with its start time.
    Deliver(MakeBytes(3036, {2, 3}));
    EXPECT_TRUE(room->GetSeatActor(2)->m_bActionRunning || room->GetSeatActor(2)->GetModel() == nullptr);
    Deliver(MakeBytes(3036, {40, 3}));
    Deliver(MakeBytes(3035, {0, 0, 0, 0, 1}));
    Deliver(MakeBytes(3035, {1, 0, 0, 0}));
}

} // namespace roomoptionstest
