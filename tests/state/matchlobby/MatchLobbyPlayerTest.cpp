// The match lobby's own player on our layout: the profile panel (2001) by table, the room
// session's texts (4059), the mail list and the item requests it brings (6001), the item list
// pages (7001), the items in use (7018) with the loudspeaker tip, the service flags and the
// one announcement in its order, the pet adventure (11013) and the pet's items (11015).
#include <gtest/gtest.h>

#include <cstring>

#include "2DControl/CtlLabel.h"
#include "2DControl/bars/CtlProgressBar.h"
#include "2DControl/CtlTipWindow.h"
#include "data/room/RoomSession.h"
#include "state/lobby/LobbyUi.h"
#include "system/input/KeyMap.h"
#include "system/services/MonsterHuntMgr.h"
#include "MatchLobbyFixture.h"

namespace mlobbyplayer_test {

using namespace mlobbytest;
using Bytes = std::vector<uint8_t>;

// A test key map that shows its device mask.
class CSeenKeyMap : public CKeyMap {
public:
    void SetDeviceMask(uint32_t mask) override { seen = mask; }
    // Starts at a value that no case expects, so a panel update that never sets the mask fails the
    // comparison.
    uint32_t seen = 0xdead;
};

class MatchLobbyPlayer : public ::testing::Test, public MatchLobbyFixture {
protected:
    void SetUp() override
    {
        // Entering the lobby may send messages of its own; clearing them lets the tests compare
        // SentIds from an empty start.
        Enter(5);
        net->m_sent.clear();
    }
    // The local record is only the source for AddOrUpdatePlayer. Tests change the fields through
    // the returned pointer, which is the record the player list itself hands out as the own one.
    CPlayerInfo* MakeOwn()
    {
        CPlayerInfo own;
        std::strcpy(own.m_name, "me");
        own.m_gender = 1;
        own.m_level = 20;
        own.m_listFlag = 1;
        fx.players->AddOrUpdatePlayer(own, true, true);
        return fx.players->GetOwnInfo();
    }
    std::string Label(const char* name)
    {
        auto* l = dynamic_cast<Ctl2D::CCtlLabel*>(fx.Ctl(name));
        return l ? l->GetText() : "<none>";
    }
    std::string Tip(const char* name)
    {
        Ctl2D::CCtlBase* control = fx.Ctl(name);
        auto* tip = control ? dynamic_cast<Ctl2D::CCtlTipWindow*>(control->m_tipWnd) : nullptr;
        return tip && tip->GetCaption() ? tip->GetCaption()->GetText() : "<none>";
    }
    // One item entry: {u16 kind, i32 item, u16 count, u8, str, u8, str, u16, u8 in use}.
    static void PutItem(CMsg& m, int16_t kind, int32_t item, int16_t count, uint8_t inUse, bool withInUse = true)
    {
        m.Write(kind).Write(item).Write(count).Write(uint8_t(0)).WriteString("永久").Write(uint8_t(0)).WriteString("道具");
        m.Write(uint16_t(1));
        if (withInUse)
            m.Write(inUse);
    }
    static CMsg InUse(std::initializer_list<std::tuple<int16_t, int32_t, int16_t, uint8_t>> items)
    {
        CMsg m(7018);
        // The 77 is the value expected later in m_currentValue. An empty list still makes a
        // complete message, with a count of 0.
        m.Write(int32_t(77)).Write(uint8_t(0)).Write(int32_t(items.size()));
        for (const auto& [kind, item, count, inUse] : items)
            PutItem(m, kind, item, count, inUse);
        return m;
    }
};

TEST_F(MatchLobbyPlayer, ProfilePanelByTable)
{
    CSeenKeyMap keys;
    struct SCase {
        uint16_t level;
        uint8_t device;
        int32_t wins, draws, losses, extra;
        const char* levelText;
        const char* rate;
        uint32_t mask;
        const char* charY;
    };
    // The rate is wins over all games, draws included: 3 of 4 gives 75.00%, 1 of 3 gives 33.33%,
    // and no games at all gives 0.00%. charY stops at 99999, so 123456 is cut while 99999 passes
    // unchanged. Device 0 expects mask 0x8000 and device 1 expects 0.
    const SCase cases[] = {
        {12, 1, 3, 1, 0, 5, "12", "75.00%", 0, "5"},
        {198, 0, 0, 0, 0, 123456, "S3", "0.00%", 0x8000, "99999"},
        {0xffff, 1, 1, 1, 1, 99999, "???", "33.33%", 0, "99999"},
    };
    for (const SCase& c : cases) {
        CPlayerInfo* own = MakeOwn();
        own->m_level = c.level;
        own->m_listFlag = c.device;
        own->m_wins = c.wins;
        own->m_draws = c.draws;
        own->m_losses = c.losses;
        own->m_pkWins = 4;
        own->m_pkLosses = 2;
        own->m_extraValue1 = c.extra;
        own->m_experience = 1234;
        own->m_famePoints = 10;
        // The message has no body: the panel is filled from the own record, so the fields must be
        // set before it is delivered.
        Deliver(CMsg(2001));
        EXPECT_EQ(keys.seen, c.mask) << c.levelText;
        EXPECT_EQ(Label("charname"), "me");
        EXPECT_EQ(Label("charlevel"), c.levelText);
        EXPECT_EQ(Label("charwinrate"), c.rate) << c.levelText;
        EXPECT_EQ(Label("charY"), c.charY);
        EXPECT_EQ(Label("charscore"), "1234");
        EXPECT_EQ(Label("charperformance"), std::to_string(c.wins) + "胜 " + std::to_string(c.losses) + "负");
        EXPECT_EQ(Label("VZcharperformance"), "4胜 2负");
        // The fame level is read back from the record because the test does not set it; only the
        // 10 in brackets is fixed.
        EXPECT_EQ(Label("charrank"), "LV " + std::to_string(own->m_fameLevel) + " (10)");
    }
    auto* name = dynamic_cast<Ctl2D::CCtlLabel*>(fx.Ctl("charname"));
    ASSERT_NE(name, nullptr);
    // The top level has no next threshold: a full bar, no division.
    CPlayerInfo* own = MakeOwn();
    own->m_level = 0xfffe;
    Deliver(CMsg(2001));
    EXPECT_EQ(dynamic_cast<Ctl2D::CCtlProgressBar*>(fx.Ctl("exp_progress"))->GetPos(), 100);
    EXPECT_EQ(name->GetTextColor(), 0xffff7600u);
}

TEST_F(MatchLobbyPlayer, SessionTextsAndMail)
{
    // An old text in place 1 shows that a place without a new text keeps what it had.
    fx.room->roundTexts[1] = "旧";
    CMsg texts(4059);
    // Each place starts with a number, and a string follows only when that is 0. Places 1 and 3
    // carry 1 and -1 with no string, so reading one there would shift the texts after it.
    texts.Write(int32_t(0)).WriteString("一").Write(int32_t(1)).Write(int32_t(0)).WriteString("三");
    texts.Write(int32_t(-1)).Write(int32_t(0)).WriteString("五");
    Deliver(texts);
    EXPECT_EQ(fx.room->roundTexts[0], "一");
    EXPECT_EQ(fx.room->roundTexts[1], "旧");
    EXPECT_EQ(fx.room->roundTexts[2], "三");
    EXPECT_EQ(fx.room->roundTexts[4], "五");

    CMsg mailList(6001);
    mailList.Write(int32_t(1)).Write(uint8_t(0)).Write(int32_t(5)).WriteString("阿杰").WriteString("你好").WriteString("问候");
    mailList.Write(int32_t(0)).Write(uint8_t(0));
    Deliver(mailList);
    EXPECT_TRUE(state->HasUnreadMail());
    ASSERT_EQ(SentIds(), (std::vector<uint16_t>{7000, 7017}));
    // The first request for items starts from id 0; ItemListPages shows the later ones starting
    // from the last id received.
    EXPECT_EQ(Body(net->m_sent[0]), (Bytes{0, 0, 0, 0}));
    EXPECT_TRUE(Body(net->m_sent[1]).empty());
}

TEST_F(MatchLobbyPlayer, ItemListPages)
{
    CMsg early(7001);
    early.Write(int32_t(0)).Write(uint8_t(0)).Write(uint8_t(1));
    Deliver(early);
    EXPECT_TRUE(SentIds().empty()); // no own record yet
    MakeOwn();
    CMsg page(7001);
    page.Write(int32_t(3)).Write(uint8_t(0));
    PutItem(page, -1, 20001, 1, 0);
    PutItem(page, -2, 20002, 1, 0);
    PutItem(page, 3, 20003, 1, 0);
    page.Write(uint8_t(1));
    Deliver(page);
    // The entries of kinds -1 and -2 are counted and the one of kind 3 is not, yet its id is still
    // the one the next request continues from.
    EXPECT_EQ(fx.players->m_itemListCount, 2);
    ASSERT_EQ(SentIds(), (std::vector<uint16_t>{7000}));
    EXPECT_EQ(Body(net->m_sent[0]), (Bytes{0x23, 0x4e, 0, 0})); // 20003
    // A page without entries has no last id: no request.
    CMsg empty(7001);
    empty.Write(int32_t(0)).Write(uint8_t(0)).Write(uint8_t(1));
    Deliver(empty);
    EXPECT_EQ(net->m_sent.size(), 1u);
    // A count larger than the body: the entries it holds, and no more.
    CMsg cut(7001);
    cut.Write(int32_t(1000)).Write(uint8_t(0));
    PutItem(cut, -1, 20001, 1, 0);
    Deliver(cut);
    // The count falls from 2 to 1, so a new page replaces the earlier count and does not add to
    // it.
    EXPECT_EQ(fx.players->m_itemListCount, 1);
}

TEST_F(MatchLobbyPlayer, ItemsInUseTipFlagsAndAnnouncementOrder)
{
    CPartnerTeamMgr& partner = team;
    CMonsterHuntMgr hunt;
    Deliver(InUse({{4, 100000, 5, 1}}));
    EXPECT_EQ(Tip("ChatSendButton"), ""); // no own record: nothing read
    CPlayerInfo* own = MakeOwn();
    // The level, the online time and the unread mail are all in place before the next item list.
    // Each 7018 delivered with no dialog in the way then brings out one announcement.
    CMsg level(2074);
    level.Write(int32_t(30));
    Deliver(level);
    CMsg online(2076);
    online.Write(int32_t(120));
    Deliver(online);
    CMsg mailList(6001);
    mailList.Write(int32_t(1)).Write(uint8_t(0)).Write(int32_t(5)).WriteString("a").WriteString("b").WriteString("c");
    mailList.Write(int32_t(0)).Write(uint8_t(0));
    Deliver(mailList);

    // Both entries of 100000 count for the loudspeaker, in use or not: 5 + 2 = 7. The kind 38
    // entry has its own 7, checked separately. The equipped card is the entry with id 101029,
    // which is marked as in use.
    Deliver(InUse({{4, 100000, 5, 1}, {4, 100000, 2, 0}, {38, 100500, 7, 1}, {48, 100925, 1, 0}, {48, 100999, 1, 0},
                   {49, 101025, 1, 0}, {0, 101033, 1, 0}, {21, 101029, 1, 1}, {2, 200001, 1, 1}}));
    EXPECT_EQ(fx.players->m_currentValue, 77);
    EXPECT_EQ(own->m_smallSpeakerCount, 7);
    EXPECT_EQ(Tip("ChatSendButton"), "剩余小喇叭个数: 7");
    EXPECT_EQ(own->m_itemIds3[3], 7); // the kind-38 count
    EXPECT_TRUE(partner.HasItemFlag(3));
    for (int i : {0, 1, 2, 4, 12})
        EXPECT_FALSE(partner.HasItemFlag(i)) << i;
    EXPECT_EQ(hunt.GetOwnedFlags()[1], 1);
    EXPECT_EQ(hunt.GetOwnedFlags()[2], 0);
    EXPECT_EQ(hunt.GetOwnedFlags()[1], 1);
    EXPECT_EQ(hunt.GetEquippedCards()[1], 101029);
    // First the level reward, then the online time, then the unread mail, each once.
    EXPECT_EQ(fx.NoticeText(), "恭喜您，您的等级达到30级，我们已将您的奖品通过短信发送给您，请注意查收！");
    EXPECT_TRUE(Shown("NotesButtonFlash"));
    EXPECT_FALSE(Shown("NotesButton"));
    fx.Click("Dialog-Yes");
    ASSERT_NE(Live("mail"), nullptr);
    // The mail dialog has to be closed and a step run first, since an open one holds back the next
    // announcement.
    state->GetDialog(CStateMatchLobby::SLOT_MAIL)->Close();
    Step();
    // Another item id changes the tip's wording, and the counts are added again, 1 + 2 = 3, with
    // nothing carried over from the 7 before.
    Deliver(InUse({{4, 100140, 1, 1}, {4, 100140, 2, 0}}));
    EXPECT_EQ(Tip("ChatSendButton"), "剩余大喇叭个数: 3");
    EXPECT_EQ(fx.NoticeText(), "恭喜您，您的在线时长超过120分钟，我们已将您的奖品通过短信发送给您，请注意查收！");
    // The flags of the earlier list went with it.
    EXPECT_FALSE(partner.HasItemFlag(3));
    EXPECT_EQ(hunt.GetOwnedFlags()[1], 0);
    fx.Click("Dialog-No");
    Deliver(InUse({}));
    EXPECT_EQ(Tip("ChatSendButton"), "没有喇叭");
    EXPECT_EQ(fx.NoticeText(), "尊敬的玩家，您的信箱中有新邮件，需要现在查看吗？");
    // With the mail dialog open the notice stays and no announcement is made.
    fx.Click("Dialog-Yes");
    ASSERT_NE(Live("mail"), nullptr);
    // A text that no announcement uses, so a notice replaced by the next item list would be
    // noticed.
    lobbyui::Notice(1, "别的");
    Deliver(InUse({}));
    EXPECT_EQ(fx.NoticeText(), "别的");
}

TEST_F(MatchLobbyPlayer, PetAdventureResults)
{
    // Builds a successful result: 0, then 1, the number of items, their ids and last the money.
    auto haul = [](std::vector<int32_t> items, int32_t money) {
        CMsg m(11013);
        m.Write(int32_t(0)).Write(int32_t(1)).Write(int32_t(items.size()));
        for (int32_t item : items)
            m.Write(item);
        m.Write(money);
        return m;
    };
    size_t from = net->m_sent.size();
    Deliver(haul({}, 250));
    ASSERT_NE(Live("adventure"), nullptr);
    // The argument is the number of entries and the first id. Money without items becomes a single
    // entry, 1090902.
    EXPECT_EQ(Live("adventure")->argument, "1:1090902");
    EXPECT_EQ(SentIds(from), (std::vector<uint16_t>{2000}));
    // With a dialog open the result waits for the step.
    Deliver(haul({1, 2, 3, 4, 5, 6, 7}, 50));
    EXPECT_TRUE(state->HasPendingAdventure());
    state->GetDialog(CStateMatchLobby::SLOT_ADVENTURE_RESULT)->Close();
    Step();
    Step();
    ASSERT_NE(Live("adventure"), nullptr);
    EXPECT_EQ(Live("adventure")->argument, "5:1"); // five kept, money and the rest dropped
    state->GetDialog(CStateMatchLobby::SLOT_ADVENTURE_RESULT)->Close();
    Step();
    // Neither items nor money: a notice takes the place of the result dialog.
    Deliver(haul({}, 0));
    EXPECT_EQ(fx.NoticeText(), "很遗憾,您的伙伴一无所获,下次努力吧!  ");
    CMsg event(11013);
    // With 0 as the second number the third one selects the text of an event, and no item list
    // follows.
    event.Write(int32_t(0)).Write(int32_t(0)).Write(int32_t(6));
    Deliver(event);
    EXPECT_EQ(fx.NoticeText(), "您的伙伴在网吧玩了会【Velquin】，心情大好 ");
    CMsg refused(11013);
    refused.Write(int32_t(-1));
    Deliver(refused);
    // Three hauls, the event and the refusal each lead to one 2000, so even a failed result asks
    // for it.
    EXPECT_EQ(CountSent(2000), 5u);
}

TEST_F(MatchLobbyPlayer, PetItemsFillThePetsPlaces)
{
    CPlayerInfo* own = MakeOwn();
    own->m_pets[0] = new CPetInfo;
    own->m_pCurrentPet = own->m_pets[0];
    // A leftover in a place the message does not name, to show that the whole dress is rebuilt.
    own->m_pCurrentPet->m_dress[5] = 42;
    CMsg items(11015);
    items.Write(int32_t(3));
    // The kind picks the place: 0 fills m_dress[0] and 3 fills m_dress[3]. The entry of kind 40
    // still counts in PetItems, which holds all three.
    PutItem(items, 0, 1051400, 1, 0, false);
    PutItem(items, 3, 1051401, 1, 0, false);
    PutItem(items, 40, 1051402, 1, 0, false);
    Deliver(items);
    ASSERT_EQ(state->PetItems().size(), 3u);
    EXPECT_EQ(state->PetItems()[1].itemId, 1051401u);
    const CPetInfo& pet = *own->m_pCurrentPet;
    EXPECT_EQ(pet.m_dress[0], 1051400);
    EXPECT_EQ(pet.m_dress[3], 1051401);
    EXPECT_EQ(pet.m_dress[5], kNoItem);
}

} // namespace mlobbyplayer_test
