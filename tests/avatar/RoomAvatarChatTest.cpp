// The local player's typed lines as requests: each case is a line typed with a record, state
// and seats, and the frames the client must send for it, written out byte for byte.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

#include "2DControl/CtlEdit.h"
#include "2DControl/CtlLabel.h"
#include "2DControl/CtlStatic.h"
#include "2DControl/bubbles/CtlChatBubble.h"
#include "support/render/FixedFont.h"
#include "avatar/RoomAvatar.h"
#include "dialog/chat/ChatSysMgr.h"
#include "data/player/PlayerInfo.h"
#include "data/room/RoomSession.h"
#include "support/FakeLocalTime.h"
#include "support/FakeNetHandler.h"
#include "system/InstanceMgr.h"
#include "ui/chat/ChatHelper.h"

namespace room_avatar_chat_test {

// One message captured from the fake net handler: its id, the flag recorded beside it and its raw
// body. Tests hold lists of these against what Type() returns, so order, flag and every byte must
// match, and an empty list means that nothing was sent.
struct SFrame {
    uint16_t id;
    int flag;
    std::vector<uint8_t> body;
    bool operator==(const SFrame& o) const { return id == o.id && flag == o.flag && body == o.body; }
};

// Prints a frame as id/flag and its decimal bytes, so a failed EXPECT_EQ shows readable lists. The
// cast to int matters because a uint8_t would be streamed as a character.
std::ostream& operator<<(std::ostream& os, const SFrame& f) {
    os << f.id << "/" << f.flag << " {";
    for (uint8_t b : f.body)
        os << ' ' << int(b);
    return os << " }";
}

// Indices into m_wornItems for the slots these cases fill.
constexpr int kHair = 1, kHand = 4, kShoes = 5;
constexpr uint32_t kNow = 100000;

// Each test gets a fresh fixture, so clothes, flags and pets set on own never leak into the next
// test. Within one test they stay, as does the clock, which is why loops set or clear them by
// hand.
class RoomAvatarChatTest : public ::testing::Test {
protected:
    void SetUp() override {
        time = new testsupport::CFakeLocalTime;
        time->now = 50000;
        net = new CFakeNetHandler;
        inst = std::make_unique<CInstanceMgr>(nullptr, time, net);
        session = std::make_unique<CRoomSession>();
        session->localSeat = 2;
        // The player sits in seat 2, whose bit 1 << 2 = 4 is the byte after the code in most
        // expected 3040 frames.
        session->seatPlayers[2] = &own;
        own.m_gender = 1;
        actor = std::make_unique<CRoomAvatar>(nullptr, nullptr, nullptr, 38);
        // A fixed seed makes the random seat draws of the mirror test repeat from run to run.
        std::srand(3);
    }
    // Tears down in reverse order of creation. The instance manager goes last because it owns time
    // and net, and both pointers dangle once it is gone.
    void TearDown() override {
        actor.reset();
        session.reset();
        inst.reset();
    }
    // Types one line as the local player and returns just the frames it caused, by emptying the
    // recordings first. The record is passed in the input because the actor was built without one.
    // gameTime stays at kNow while the flood guard runs on time->now, so moving one clock leaves
    // the other alone.
    std::vector<SFrame> Type(const char* text, int state = 6, Ctl2D::CCtlBase* sender = nullptr) {
        net->m_sent.clear();
        net->m_flags.clear();
        CRoomAvatar::SChatInput in;
        in.state = state;
        in.own = &own;
        in.gameTime = kNow;
        actor->HandleChatLine(sender, text, in);
        std::vector<SFrame> out;
        for (size_t i = 0; i < net->m_sent.size(); ++i) {
            const CMsg& m = net->m_sent[i];
            // m_flags runs parallel to m_sent, so index i gives the flag of the same message. The
            // body is copied out, so the result outlives the next clear.
            out.push_back({m.GetID(), net->m_flags[i], {m.GetBody(), m.GetBody() + m.GetBodySize()}});
        }
        return out;
    }

    testsupport::CFakeLocalTime* time = nullptr; // owned by inst
    CFakeNetHandler* net = nullptr; // owned by inst
    std::unique_ptr<CInstanceMgr> inst;
    std::unique_ptr<CRoomSession> session;
    CPlayerInfo own;
    std::unique_ptr<CRoomAvatar> actor;
};

// A public room line of ASCII text.
SFrame Line(const std::string& text, uint16_t id = 3011) {
    // The text follows a 16-bit length, low byte first: "go" becomes 2, 0, 'g', 'o'. The high byte
    // is fixed at 0, so this helper is good for up to 255 bytes.
    SFrame f{id, 0, {uint8_t(text.size()), 0}};
    f.body.insert(f.body.end(), text.begin(), text.end());
    return f;
}

TEST_F(RoomAvatarChatTest, TypedLinesBecomeTheseFrames) {
    const SFrame kHugLine{3011, 0, {0x02, 0x00, 0xB1, 0xA7}}; // "抱" in GBK
    const struct {
        const char* what;
        uint8_t sex;
        std::vector<std::pair<int, int32_t>> worn;
        uint32_t lastAction;
        int state;
        // Typed text is UTF-8 in this source, while the expected bodies carry GBK, two bytes for
        // each Chinese character.
        const char* text;
        std::vector<SFrame> frames;
    } cases[] = {
        {"emote", 1, {}, 0, 6, "抱", {{3034, 0, {1}}, kHugLine}},
        {"emote within 8 s of the last action", 1, {}, 95000, 6, "抱", {kHugLine}},
        {"emote letters without case", 0, {}, 0, 6, "MUA", {{3034, 0, {2}}, Line("MUA")}},
        {"kitty code", 1, {}, 0, 6, "/hk03", {{3053, 0, {2}}}},
        {"monkey code", 1, {}, 0, 6, "/yo07", {{3038, 0, {2, 0}}}},
        {"monkey code in capitals is a line", 1, {}, 0, 6, "/YO07", {Line("/YO07")}},
        {"woman's hair 25 goes as 26 whatever the hand",
         0, {{kHair, 20643}, {kHand, 11105}}, 0, 6, "哈哈", {{3040, 0, {26, 4, 0, 0, 0}}, {3011, 0, {4, 0, 0xB9, 0xFE, 0xB9, 0xFE}}}},
        {"man's hair 25", 1, {{kHair, 20641}}, 0, 6, "哈哈", {{3040, 0, {25, 4, 0, 0, 0}}, {3011, 0, {4, 0, 0xB9, 0xFE, 0xB9, 0xFE}}}},
        {"man's hair 25 with 11104 in hand", 1, {{kHair, 20641}, {kHand, 11104}}, 0, 6, "哈哈",
         {{3040, 0, {100, 4, 0, 0, 0}}, {3011, 0, {4, 0, 0xB9, 0xFE, 0xB9, 0xFE}}}},
        {"HOT without the fan in hand", 1, {{kHand, 4226}}, 0, 6, "HOT", {Line("HOT")}},
        {"fan in hand", 1, {{kHand, 5132}}, 0, 6, "hot", {{3040, 0, {2, 4, 0, 0, 0}}, Line("hot")}},
        {"shoes 17 whatever the hand", 1, {{kShoes, 18058}, {kHand, 11104}}, 0, 6, "go", {{3040, 0, {17, 4, 0, 0, 0}}, Line("go")}},
        {"no code 17 in the house", 1, {{kShoes, 18058}}, 0, 26, "go", {Line("go", 13066)}},
        {"no codes in the house", 1, {}, 0, 26, "/hk03", {Line("/hk03", 13066)}},
        {"other states send nothing", 1, {}, 0, 5, "mua", {}},
    };
    for (const auto& c : cases) {
        own.m_gender = c.sex;
        // Clears every slot first, so a case wears only what it lists.
        std::fill(std::begin(own.m_wornItems), std::end(own.m_wornItems), 0);
        for (auto [slot, item] : c.worn)
            own.m_wornItems[slot] = item;
        // Measured against gameTime 100000: 0 lies 100 s back and lets emotes through, 95000 lies
        // 5 s back and blocks them.
        actor->m_dwLastActionTime = c.lastAction;
        time->now += 5000; // past the flood guard
        EXPECT_EQ(Type(c.text, c.state), c.frames) << c.what;
    }
}

// The same word gives a different 3040 code for each item in hand, and the line still follows it.
// The size is asserted before frames[0] is read.
TEST_F(RoomAvatarChatTest, HitWordsByHand) {
    const struct {
        int32_t hand;
        uint8_t code;
    } cases[] = {{11104, 100}, {4226, 0}, {15318, 6}, {21986, 32}};
    for (const auto& c : cases) {
        own.m_wornItems[kHand] = c.hand;
        time->now += 5000;
        const auto frames = Type("打");
        ASSERT_EQ(frames.size(), 2u);
        EXPECT_EQ(frames[0], (SFrame{3040, 0, {c.code, 4, 0, 0, 0}})) << c.hand;
    }
}

TEST_F(RoomAvatarChatTest, MissingEmotesAndCostumesSendOnlyTheLine) {
    // Emote 2 is the one "mua" asks for, as the 3034 frame in the table above shows.
    own.m_emoteValues[2] = CPlayerInfo::kEmoteMissing;
    EXPECT_EQ(Type("mua"), std::vector<SFrame>{Line("mua")});
    own.m_wornItems[kHand] = 5132;
    own.m_itemFlags[3] = 1; // a special costume: no prop actions
    time->now += 5000;
    EXPECT_EQ(Type("hot"), std::vector<SFrame>{Line("hot")});
    own.m_itemFlags[3] = 0;
    own.m_itemFlags[5] = 1; // the 6th flag does not count
    time->now += 5000;
    EXPECT_EQ(Type("hot").size(), 2u);
    actor->m_bActionRunning = 1; // neither emotes nor props while acting
    // With the emote available again, only the running action can explain why it is not sent.
    own.m_emoteValues[2] = 0;
    time->now += 5000;
    EXPECT_EQ(Type("mua"), std::vector<SFrame>{Line("mua")});
}

TEST_F(RoomAvatarChatTest, NewerPetsHearEveryRoomLine) {
    CPetInfo pet;
    pet.m_id = 77;
    own.m_pCurrentPet = &pet;
    // The two kinds sit on either side of the limit: 1000121 sends no order, 1000122 does.
    for (int32_t kind : {1000121, 1000122}) {
        pet.m_kind = kind;
        time->now += 5000;
        const auto plain = Type("hello");
        time->now += 5000;
        const auto hug = Type("抱");
        if (kind < 1000122) {
            EXPECT_EQ(plain, std::vector<SFrame>{Line("hello")});
            continue;
        }
        ASSERT_EQ(plain.size(), 2u);
        // The body is the pet id in four bytes, low byte first, then the order. A line with no
        // order word of its own still sends 12. These frames carry flag 1, unlike the chat and
        // action frames.
        EXPECT_EQ(plain[0], (SFrame{11028, 1, {77, 0, 0, 0, 12}}));
        EXPECT_EQ(hug[0], (SFrame{11028, 1, {77, 0, 0, 0, 5}}));
        EXPECT_EQ(hug[1], (SFrame{3034, 0, {1}}));
    }
    // pet is local to this test while own lives on into TearDown, so the pointer must not stay
    // behind.
    own.m_pCurrentPet = nullptr;
}

TEST_F(RoomAvatarChatTest, MonkeyCodeEmptiesAndHidesThePanel) {
    Ctl2D::CCtlLabel panel;
    panel.SetText("/yo07");
    // Shown beforehand, so the final check proves that the line hid it.
    panel.SetVisible(true);
    // The two body bytes fit groups of six codes, (n - 1) / 6 + 1 and (n - 1) % 6: 24 gives 4 and
    // 5, and 7 in the table above gives 2 and 0.
    EXPECT_EQ(Type("/yo24", 6, &panel), (std::vector<SFrame>{{3038, 0, {4, 5}}}));
    EXPECT_FALSE(panel.IsVisible());
}

// The second body byte is a mask with bit 1 << seat for each seat chosen. Targets are drawn at
// random, so each seating is tried many times.
TEST_F(RoomAvatarChatTest, MirrorSeatMasks) {
    own.m_wornItems[kHand] = 18060;
    // Only the own seat occupied: every draw gives the own bit.
    for (int i = 0; i < 40; ++i) {
        time->now += 5000;
        EXPECT_EQ(Type("照妖")[0], (SFrame{3040, 0, {19, 4, 0, 0, 0}}));
    }
    // Seats 0 and 3 too: the own bit, one occupied seat, or both others.
    CPlayerInfo a, b;
    session->seatPlayers[0] = &a;
    session->seatPlayers[3] = &b;
    std::vector<uint8_t> masks;
    for (int i = 0; i < 60; ++i) {
        time->now += 5000;
        const uint8_t mask = Type("照妖")[0].body[1];
        // Seats 0, 2 and 3 have bits 1, 4 and 8, and 9 is seats 0 and 3 together. Pairs that
        // include the own seat, such as 5 or 12, must not occur.
        EXPECT_TRUE(mask == 1 || mask == 4 || mask == 8 || mask == 9) << int(mask);
        masks.push_back(mask);
    }
    // The draw for both others must turn up at least once in the 60 tries.
    EXPECT_NE(std::find(masks.begin(), masks.end(), 9), masks.end());
    // Nobody seated at all (the draw would never end) and an own seat outside 0..5.
    session->seatPlayers[0] = session->seatPlayers[2] = session->seatPlayers[3] = nullptr;
    for (int i = 0; i < 40; ++i) {
        time->now += 5000;
        EXPECT_EQ(Type("照妖")[0], (SFrame{3040, 0, {19, 4, 0, 0, 0}}));
    }
    // Seat 255 has no bit in the mask, so the action frame is dropped and the chat line goes out
    // alone.
    session->localSeat = 255;
    time->now += 5000;
    EXPECT_EQ(Type("照妖").size(), 1u) << "only the line";
}

TEST_F(RoomAvatarChatTest, FloodGuardHoldsRepeatedLines) {
    CChatSysMgr chat;
    CChatHelper helper;
    EXPECT_EQ(Type("hi"), std::vector<SFrame>{Line("hi")});
    // The repeat is held at 2500 ms and passes at 3000 ms after the first "hi", so the held
    // attempt does not restart the wait.
    time->now += 2500;
    EXPECT_TRUE(Type("hi").empty());
    time->now += 500;
    EXPECT_EQ(Type("hi").size(), 1u);
    // A different text is held too when it comes only 800 ms after the last line sent.
    time->now += 800;
    EXPECT_TRUE(Type("ho").empty());
}

TEST_F(RoomAvatarChatTest, BoundPanelHearsTheActorAndShowsReceivedLines) {
    testsupport::FixedFontMgr();
    Ctl2D::CCtlStatic root;
    auto* panel = new Ctl2D::CCtlChatBubble();
    const Ctl2D::SRectI area{100, 200, 280, 300};
    ASSERT_TRUE(panel->Create(&area, &root, true));
    actor->BindChatInput(panel);
    EXPECT_TRUE(panel->GetInput()->IsDisabled()) << "not the local player's actor";
    EXPECT_EQ(panel->TextHandlers().Size(), 1u);
    // Text set on the actor appears as a new bubble in the bound panel.
    actor->SetChatInputText("yo");
    EXPECT_EQ(panel->GetBubbleCount(), 1);
    actor->BindChatInput(panel); // bound again: still one callback
    EXPECT_EQ(panel->TextHandlers().Size(), 1u);
    // Unbinding comes before the panel is deleted below, since the actor lives until TearDown.
    actor->BindChatInput(nullptr);
    EXPECT_EQ(panel->TextHandlers().Size(), 0u) << "unbound: the actor no longer hears the panel";
    actor->SetChatInputText("ignored");
    EXPECT_EQ(panel->GetBubbleCount(), 1);
    root.DeleteChildren();
}

} // namespace room_avatar_chat_test
