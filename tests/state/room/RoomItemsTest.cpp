// The item panel of the item modes, the room item slot and the transformations on the starter
// room screen: the free choices of mode 11, the requests of mode 5 against written bytes, their
// answers, the roles, the slot's pictures, the answers to a room item's use and another player's
// use, the magic mirror's lines, the restore's music and its volume when the room ends first.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlLabel.h"
#include "2DControl/CtlTipWindow.h"
#include "2DControl/lists/CtlTextList.h"
#include "avatar/AvatarModel.h"
#include "avatar/RoomAvatar.h"
#include "dialog/chat/ChatSysMgr.h"
#include "net/Msg.h"
#include "state/room/RoomSeatsFixture.h"
#include "support/RoomMsgWriter.h"
#include "system/options/GameOption.h"

namespace roomitemstest {

using namespace roomtest;

class RoomItems : public RoomSeats {
protected:
    void SetUp() override
    {
        RoomSeats::SetUp();
        fx->room->roomNumber = 1;
        own->m_seat = 1;
    }
    Ctl2D::CCtlBase* Ctl(const std::string& name) const { return fx->ui->FindCtl(name.c_str()); }
    bool Visible(const std::string& name) const { return Ctl(name) && Ctl(name)->IsVisible(); }
    std::string Tip(const std::string& name) const
    {
        Ctl2D::CCtlBase* c = Ctl(name);
        auto* tip = c ? dynamic_cast<Ctl2D::CCtlTipWindow*>(c->m_tipWnd) : nullptr;
        return tip && tip->GetCaption() ? tip->GetCaption()->GetText() : "<none>";
    }
    std::string Text(const std::string& name) const
    {
        auto* label = dynamic_cast<Ctl2D::CCtlLabel*>(Ctl(name));
        return label ? label->GetText() : "?";
    }
    void Click(const std::string& name) { room->OnItemPanelClick(0, Ctl(name), 0); }
    std::vector<uint8_t> Choices() const
    {
        return {fx->room->itemBytes[2], fx->room->itemBytes[3], fx->room->itemBytes[4]};
    }
    // The body of the last message sent with its id and send flag.
    std::vector<uint8_t> LastSent(uint16_t* id, int* flag) const
    {
        const CMsg& m = net->m_sent.back();
        *id = m.GetID();
        *flag = net->m_flags.back();
        return std::vector<uint8_t>(m.GetBody(), m.GetBody() + m.GetBodySize());
    }
    std::vector<std::string> ChatRows() const
    {
        std::vector<std::string> rows;
        auto* list = dynamic_cast<Ctl2D::CCtlTextList*>(Ctl("AllChatList"));
        std::string row;
        for (int32_t r = 0; list && r < list->GetRowCount(); ++r)
            if (list->GetItemText(r, 0, row))
                rows.push_back(row);
        return rows;
    }
    CChatSysMgr chat;
};

const char* const kSmoke = "烟雾:每100COMBO触发一次，NOTES面板上产生烟雾遮住NOTES";
const char* const kWhirl = "漩涡:每100COMBO触发一次，NOTES按照自身中心，以一定角速度旋转";
const char* const kClown = "嘲讽小丑  每100COMBO触发一次，有小丑在NOTES面板上干扰";
const char* const kPill = "急救药丸:每25COMBO即可累积1个药丸，将一个BAD或MISS转化为一个COOL";

// Mode 11: three attack icons fill the three choices in order, a fourth replaces only the third;
// defence icons change nothing; a slot click clears its choice; nothing is sent.
TEST_F(RoomItems, FreeChoicesFillInOrder)
{
    fx->room->gameMode = 11;
    Enter();
    const size_t sent = net->m_sent.size();
    EXPECT_EQ(Choices(), (std::vector<uint8_t>{255, 255, 255}));
    for (const char* icon : {"type3", "type4", "type14"})
        Click(icon);
    EXPECT_EQ(Choices(), (std::vector<uint8_t>{1, 2, 12}));
    Click("type5");
    EXPECT_EQ(Choices(), (std::vector<uint8_t>{1, 2, 3}));
    for (const char* icon : {"type0", "type1", "type2"})
        Click(icon);
    EXPECT_EQ(Choices(), (std::vector<uint8_t>{1, 2, 3}));
    Click("sellfree");
    EXPECT_EQ(Choices(), (std::vector<uint8_t>{1, 255, 3}));
    Click("type14");
    EXPECT_EQ(Choices(), (std::vector<uint8_t>{1, 12, 3}));
    EXPECT_EQ(net->m_sent.size(), sent);
    // The slots show their choices; no prices, defence icons not to be chosen.
    EXPECT_EQ(Tip("sellattack"), kSmoke);
    EXPECT_EQ(Tip("sellfree"), kClown);
    EXPECT_EQ(Text("price3"), "");
    EXPECT_EQ(Tip("type0"), "此类道具不可选");
    EXPECT_EQ(Tip("type3"), kSmoke);
    EXPECT_EQ(Text("GB_remain"), "");
    EXPECT_EQ(Tip("isAuto"), "自动释放为：每满100个COMBO释放一次");
    EXPECT_EQ(Tip("notAuto"), "手动释放为：玩家按空格键直接释放");
    Click("sellattack");
    EXPECT_EQ(Tip("sellattack"), "");
}

// The icons' prices and tips follow the mode: a refresh after the mode changed fills them again
// (the panel sets them only when the mode differs from the one they were filled for).
TEST_F(RoomItems, TheIconsFollowAModeChange)
{
    fx->room->gameMode = 11;
    Enter();
    EXPECT_EQ(Text("price2"), "");
    EXPECT_EQ(Tip("type0"), "此类道具不可选");
    fx->room->gameMode = 5;
    room->RefreshItemPanel();
    EXPECT_EQ(Text("price2"), "1000G");
    EXPECT_NE(Tip("type0"), "此类道具不可选");
    room->RefreshItemPanel();
    EXPECT_EQ(Text("price2"), "1000G");
    fx->room->gameMode = 11;
    room->RefreshItemPanel();
    EXPECT_EQ(Text("price2"), "");
    EXPECT_EQ(Tip("type0"), "此类道具不可选");
}

// A free choice past the twelve items (a session byte gone bad) is logged and leaves its slot.
TEST_F(RoomItems, FreeChoicePastTheItemsLeavesItsSlot)
{
    fx->room->gameMode = 11;
    Enter();
    Click("type3");
    fx->room->itemBytes[2] = 13;
    room->RefreshItemPanel();
    EXPECT_EQ(Tip("sellattack"), kSmoke);
}

// Mode 5: the clicks ask the server, send flag 0, in the bytes written out here.
TEST_F(RoomItems, ItemModeClicksSendTheirRequests)
{
    fx->room->gameMode = 5;
    Enter();
    struct Row {
        const char* control;
        uint16_t id;
        std::vector<uint8_t> body;
    } rows[] = {{"type3", 3065, {0x01}},  {"type14", 3065, {0x0C}}, {"type0", 3067, {0x01}},
                {"type2", 3067, {0x03}},  {"sellattack", 3069, {}}, {"selldefend", 3071, {}}};
    for (const Row& r : rows) {
        const size_t before = net->m_sent.size();
        Click(r.control);
        ASSERT_EQ(net->m_sent.size(), before + 1) << r.control;
        uint16_t id = 0;
        int flag = -1;
        EXPECT_EQ(LastSent(&id, &flag), r.body) << r.control;
        EXPECT_EQ(id, r.id) << r.control;
        EXPECT_EQ(flag, 0) << r.control;
    }
    const size_t before = net->m_sent.size();
    Click("sellfree");
    room->OnItemPanelClick(0, Ctl("start"), 0);
    EXPECT_EQ(net->m_sent.size(), before);
    EXPECT_EQ(Text("price2"), "1000G");
    EXPECT_EQ(Tip("type0"), kPill);
}

// The answers: result 0 takes the item and the balance and refreshes the panel; another result
// or an item past the items changes nothing.
TEST_F(RoomItems, AnswersTakeTheItemAndTheBalance)
{
    fx->room->gameMode = 5;
    Enter();
    Deliver(MakeBytes(3066, {0, 0, 0, 0, 0x02, 0x10, 0x27, 0, 0})); // whirl, 10000 G
    EXPECT_EQ(own->m_room.attackItem, 2);
    EXPECT_EQ(Tip("sellattack"), kWhirl);
    EXPECT_EQ(Text("GB_remain"), "10000 G");
    Deliver(MakeBytes(3068, {0, 0, 0, 0, 0x01, 0xE8, 0x03, 0, 0}));
    EXPECT_EQ(own->m_room.defenseItem, 1);
    EXPECT_EQ(Tip("selldefend"), kPill);
    EXPECT_EQ(Text("GB_remain"), "1000 G");
    Deliver(MakeBytes(3070, {0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0, 0, 0, 0})); // refused
    EXPECT_EQ(own->m_room.attackItem, 2);
    Deliver(MakeBytes(3072, {0, 0, 0, 0, 0x04, 0, 0, 0, 0})); // no fourth defence item
    EXPECT_EQ(own->m_room.defenseItem, 1);
    EXPECT_EQ(own->m_gCoins, 1000);
    Deliver(MakeBytes(3070, {0, 0, 0, 0, 0x00, 0x64, 0, 0, 0})); // taken off
    EXPECT_EQ(own->m_room.attackItem, 0);
    EXPECT_EQ(Tip("sellattack"), "");
    Deliver(MakeBytes(3066, {0, 0, 0, 0})); // cut short
    EXPECT_EQ(own->m_gCoins, 100);
}

// 3074: a seat's role; the marks show while the interface is shown (mode 5); seats past 15 and
// empty seats are ignored.
TEST_F(RoomItems, RolesMarkThePlayingSeats)
{
    fx->room->gameMode = 5;
    Other(2, "ann");
    Enter();
    Deliver(MakeBytes(3074, {2, 1}));
    EXPECT_TRUE(Visible("defender2"));
    EXPECT_FALSE(Visible("attacker2"));
    EXPECT_TRUE(Visible("attacker0"));
    EXPECT_EQ(Tip("juese"), "攻击角色玩家对战中，一定条件下触发或接受干扰效果，时间较长");
    Deliver(MakeBytes(3074, {0, 1}));
    EXPECT_EQ(Tip("juese"), "防御角色玩家对战中，一定条件下触发或接受干扰效果，时间较短");
    for (uint8_t seat : {uint8_t(16), uint8_t(4)})
        Deliver(MakeBytes(3074, {seat, 1}));
    EXPECT_FALSE(Visible("defender4"));
    // With the interface hidden the marks go.
    room->SetInterfaceMode(1);
    room->RefreshItemPanel();
    EXPECT_FALSE(Visible("defender2"));
    EXPECT_FALSE(Visible("attacker0"));
}

struct SSlotCase {
    const char* what;
    int32_t item;
    uint8_t localSeat, hostSeat, ready;
    const char* shown; // the one picture shown (null none)
    bool usable;
    const char* count;
};
class RoomItemSlot : public RoomItems, public ::testing::WithParamInterface<SSlotCase> {};

TEST_P(RoomItemSlot, ShowsTheItemsPicture)
{
    const SSlotCase& c = GetParam();
    fx->room->localSeat = c.localSeat;
    fx->room->hostSeat = c.hostSeat;
    fx->room->seatPlayers[0] = nullptr;
    Seat(c.localSeat, own);
    own->m_roomReady = c.ready;
    own->m_room.roomItemId = c.item;
    own->m_room.roomItemCount = 3;
    Enter();
    room->RefreshRoomItemSlot();
    std::vector<std::string> shown;
    for (int n = 0; n < 12; ++n)
        if (Visible("Cheerband" + std::to_string(n)))
            shown.push_back("Cheerband" + std::to_string(n));
    for (const char* n : {"colorletter1", "colorletter2"})
        if (Visible(n))
            shown.push_back(n);
    EXPECT_EQ(shown, c.shown ? std::vector<std::string>{c.shown} : std::vector<std::string>{}) << c.what;
    EXPECT_EQ(Text("CheerbandAmount"), c.count) << c.what;
    if (c.item != INT_MAX)
        EXPECT_EQ(room->IsRoomItemUsable(), c.usable) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Table, RoomItemSlot,
    ::testing::Values(SSlotCase{"cheer band of a guest not ready", 100929, 1, 0, 0, "Cheerband2", true, "3"},
                      SSlotCase{"a ready guest", 100929, 1, 0, 1, "Cheerband3", false, "3"},
                      SSlotCase{"the ready master", 101150, 1, 1, 1, "Cheerband6", true, "3"},
                      SSlotCase{"an onlooker", 101151, 8, 0, 0, "Cheerband9", false, "3"},
                      SSlotCase{"the mirror", 101198, 2, 0, 0, "Cheerband10", true, "3"},
                      SSlotCase{"the letter", 100956, 1, 0, 0, "colorletter1", true, "3"},
                      SSlotCase{"the letter of a ready guest", 100956, 1, 0, 1, "colorletter2", false, "3"},
                      SSlotCase{"an unknown item: its count, no picture", 555, 1, 0, 0, nullptr, true, "3"},
                      SSlotCase{"no item", INT_MAX, 1, 0, 0, nullptr, false, ""}));

// 3045: -5 shows the busy notice, -4..-1 nothing, another refusal only refreshes; the last mirror
// empties the slot and restores every occupied playing seat; a cheer band plays on its user.
TEST_F(RoomItems, UseAnswers)
{
    own->m_room.roomItemId = 101198;
    own->m_room.roomItemCount = 1;
    CPlayerInfo* ann = Other(3, "ann");
    ann->m_room.presetOutfit = 2;
    Enter();
    Deliver(MakeBytes(3045, {0xFB, 0xFF, 0xFF, 0xFF}));
    EXPECT_EQ(fx->NoticeKind(), 1);
    EXPECT_EQ(fx->NoticeText(), "房间内正在播放其他道具动作，请稍后重试~");
    CMsg last(3045);
    last.Write(int32_t(0)).WriteString("me").Write(uint32_t(101198)).Write(uint32_t(0));
    Deliver(last);
    EXPECT_EQ(own->m_room.roomItemId, INT_MAX);
    EXPECT_EQ(Text("CheerbandAmount"), "");
    EXPECT_EQ(ann->m_room.presetOutfit, 255);
    EXPECT_EQ(room->GetTargetMask(), 0x09u);
    EXPECT_TRUE(room->IsBusyMotion());
    EXPECT_EQ(room->GetSeatActor(3)->m_nItemId, 101198);
    EXPECT_EQ(room->GetSeatActor(0)->m_nItemId, 101198);
    // A cheer band acts on the user's dancer only.
    own->m_room.roomItemId = 100928;
    CMsg band(3045);
    band.Write(int32_t(0)).WriteString("ann").Write(uint32_t(100928)).Write(uint32_t(4));
    room->GetSeatActor(0)->m_nItemId = 0;
    Deliver(band);
    EXPECT_EQ(room->GetSeatActor(3)->m_nItemId, 100928);
    EXPECT_EQ(room->GetSeatActor(0)->m_nItemId, 0);
    EXPECT_EQ(Text("CheerbandAmount"), "4");
}

// 3046: a guest's mirror restores the marked seats that hold players; a mask past the playing
// seats does nothing; the letter shows its window until 6 s have passed.
TEST_F(RoomItems, AnotherPlayersUse)
{
    CPlayerInfo* ann = Other(1, "ann");
    CPlayerInfo* bea = Other(2, "bea");
    ann->m_room.presetOutfit = 3;
    bea->m_room.presetOutfit = 3;
    Enter();
    CMsg wide(3046);
    wide.WriteString("ann").Write(uint32_t(101198)).Write(uint32_t(0x42));
    Deliver(wide);
    EXPECT_EQ(ann->m_room.presetOutfit, 3);
    CMsg mirror(3046);
    mirror.WriteString("ann").Write(uint32_t(101198)).Write(uint32_t(0x02));
    Deliver(mirror);
    EXPECT_EQ(ann->m_room.presetOutfit, 255);
    EXPECT_EQ(bea->m_room.presetOutfit, 3);
    EXPECT_EQ(room->GetSeatActor(1)->m_nItemId, 101198);
    EXPECT_NE(room->GetSeatActor(2)->m_nItemId, 101198);
    CMsg letter(3046);
    letter.WriteString("bea").Write(uint32_t(100956));
    Deliver(letter);
    EXPECT_TRUE(Visible("winletter"));
    EXPECT_TRUE(Visible("LetterEft"));
    fx->clock->now += 6001;
    Frame();
    EXPECT_FALSE(Visible("winletter"));
}

// 3042 of kind 19: the preset on the targets and the mirror's line in yellow, by the number of
// targets and who they are; a preset past 5 is refused for its seat.
TEST_F(RoomItems, MirrorLines)
{
    CPlayerInfo* ann = Other(1, "ann");
    Other(2, "bea");
    Enter();
    const size_t rows = ChatRows().size();
    auto broadcast = [this](uint8_t user, uint32_t mask, std::vector<uint8_t> values) {
        CMsg m(3042);
        m.Write(uint8_t(0)).Write(uint8_t(19)).Write(mask).Write(user);
        for (uint8_t v : values)
            m.Write(v);
        Deliver(m);
    };
    broadcast(1, 0x02, {0, 3, 0, 0, 0, 0});
    broadcast(1, 0x06, {0, 1, 2, 0, 0, 0});
    broadcast(2, 0x02, {0, 4, 0, 0, 0, 0});
    const std::vector<std::string> all = ChatRows();
    ASSERT_EQ(all.size(), rows + 3);
    EXPECT_EQ(all[rows], "ann使用梦幻魔镜……把自己变回了原形~");
    EXPECT_EQ(all[rows + 1], "ann使用梦幻魔镜……把大家变回了原形~");
    EXPECT_EQ(all[rows + 2], "bea使用梦幻魔镜……把ann变回了原形~");
    EXPECT_EQ(ann->m_room.presetOutfit, 4);
    broadcast(2, 0x02, {0, 6, 0, 0, 0, 0});
    EXPECT_EQ(ann->m_room.presetOutfit, 4) << "no sixth preset";
    // Seats past the seats and masks past the playing seats do nothing.
    broadcast(16, 0x02, {0, 1, 0, 0, 0, 0});
    broadcast(1, 0x80, {0, 1, 0, 0, 0, 0});
    EXPECT_EQ(ChatRows().size(), rows + 4);
}

// 3041: the user's own mirror adds the line with the local player; other kinds act on the local
// seat only when it is a target (100 counts as 0, 33 as 13); a kind past the prop actions and the
// busy answer do nothing but the notice.
TEST_F(RoomItems, OwnTransformAnswer)
{
    Other(1, "ann");
    Enter();
    const size_t rows = ChatRows().size();
    CMsg mirror(3041);
    mirror.Write(int32_t(0)).Write(uint8_t(19)).Write(uint32_t(0x02));
    for (uint8_t v : {0, 2, 0, 0, 0, 0})
        mirror.Write(v);
    Deliver(mirror);
    ASSERT_EQ(ChatRows().size(), rows + 1);
    EXPECT_EQ(ChatRows().back(), "me使用梦幻魔镜……把ann变回了原形~");
    EXPECT_EQ(room->GetSeatActor(1)->m_bActionRunning, 1);
    CMsg costume(3041);
    costume.Write(int32_t(0)).Write(uint8_t(33)).Write(uint32_t(0x01));
    for (int i = 0; i < 6; ++i)
        costume.Write(uint8_t(0));
    room->GetSeatActor(0)->m_bActionRunning = 0;
    Deliver(costume);
    EXPECT_EQ(room->GetSeatActor(0)->m_bActionRunning, 1);
    CMsg past(3041);
    past.Write(int32_t(0)).Write(uint8_t(40)).Write(uint32_t(0x01));
    for (int i = 0; i < 6; ++i)
        past.Write(uint8_t(0));
    room->GetSeatActor(0)->m_bActionRunning = 0;
    Deliver(past);
    EXPECT_EQ(room->GetSeatActor(0)->m_bActionRunning, 0);
    Deliver(MakeBytes(3041, {0xFB, 0xFF, 0xFF, 0xFF}));
    EXPECT_EQ(fx->NoticeText(), "房间内正在播放其他道具动作，请稍后重试~");
}

// A restore of two players who are not transformed still mutes the music once (the volume the
// player had is kept), marks the room busy and plays 336, 337, 338; the volume comes back at 30 s.
TEST_F(RoomItems, RestoreMutesOnceAndGivesTheVolumeBack)
{
    Other(1, "ann");
    Enter();
    Frame();
    fx->options->SetBgVolume(70);
    const uint32_t start = fx->clock->now;
    room->ApplyTransformation(15, 0x03, nullptr);
    room->ApplyTransformation(15, 0x03, nullptr); // a second call in the same action
    EXPECT_EQ(fx->options->GetBgVolume(), 0);
    EXPECT_EQ(room->GetSavedBgVolume(), 70);
    EXPECT_EQ(room->GetMusicMuted(), 1);
    EXPECT_TRUE(room->IsBusyMotion());
    for (auto [at, sound] : {std::pair{1000u, 336}, {3000u, 337}, {6800u, 338}}) {
        fx->clock->now = start + at;
        Frame();
        EXPECT_EQ(LastEffect(), sound) << at;
    }
    fx->clock->now = start + 30000;
    Frame();
    EXPECT_EQ(fx->options->GetBgVolume(), 70);
    EXPECT_EQ(room->GetMusicMuted(), 0);
}

// A room that ends while the sequence runs gives the volume back (it stayed at 0 before).
TEST_F(RoomItems, RoomEndingFirstGivesTheVolumeBack)
{
    Enter();
    fx->options->SetBgVolume(40);
    room->ApplyTransformation(15, 0x01, nullptr);
    EXPECT_EQ(fx->options->GetBgVolume(), 0);
    fx->clock->now += 5000;
    Frame();
    delete fx->current;
    fx->current = nullptr;
    room = nullptr;
    EXPECT_EQ(fx->options->GetBgVolume(), 40);
}

// A preset outfit: a woman idles plainly whatever the preset, the body scale goes back to 1; the
// restore afterwards takes the preset off.
TEST_F(RoomItems, PresetAndRestore)
{
    CPlayerInfo* ann = Other(1, "ann");
    Enter();
    const uint8_t values[6] = {0, 4, 0, 0, 0, 0};
    room->ApplyTransformation(19, 0x02, values);
    EXPECT_EQ(ann->m_room.presetOutfit, 4);
    EXPECT_TRUE(room->IsBusyMotion());
    room->ApplyTransformation(15, 0x02, nullptr);
    EXPECT_EQ(ann->m_room.presetOutfit, 255);
    EXPECT_EQ(room->GetTargetMask(), 0x02u);
}

} // namespace roomitemstest
