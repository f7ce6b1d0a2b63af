// Server and channel selection on our layout with a fake network client: the entry requests in
// order, the load positions and busy marks, paging, one 1004 per pending request, the refusal
// texts, the accepted entry, the rules script in chunks with its bounds.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "2DControl/CtlLabel.h"
#include "2DControl/bars/CtlProgressBar.h"
#include "2DControl/buttons/CtlButton.h"
#include "data/ServerList.h"
#include "data/player/FamilyData.h"
#include "dialog/password/SecurityPassword.h"
#include "net/Msg.h"
#include "note/chart/SongListMgr.h"
#include "platform/Settings.h"
#include "state/StateMgr.h"
#include "state/lobbysel/ChannelLoad.h"
#include "state/lobbysel/JudgeScriptReceiver.h"
#include "state/lobbysel/StateLobbySel.h"
#include "support/FakeNetHandler.h"
#include "support/LoginFixture.h"
#include "system/options/GameOption.h"
#include "ui/QelUIMgr.h"
#include "system/base/QelException.h"

namespace {

using Bytes = std::vector<uint8_t>;

void Put(Bytes& b, uint32_t v, int n)
{
    for (int i = 0; i < n; ++i)
        b.push_back(uint8_t(v >> (8 * i)));
}

void PutStr(Bytes& b, const std::string& s)
{
    Put(b, uint32_t(s.size()), 2);
    b.insert(b.end(), s.begin(), s.end());
}

struct SChan {
    uint16_t server, channel;
    std::string name;
    int32_t capacity, players, rate;
};

Bytes ServerList(uint8_t flag, const std::vector<SChan>& chans, const std::string& region)
{
    Bytes b;
    Put(b, uint32_t(chans.size()), 4);
    b.push_back(flag);
    for (const SChan& c : chans) {
        Put(b, c.server, 2);
        Put(b, c.channel, 2);
        PutStr(b, c.name);
        Put(b, uint32_t(c.capacity), 4);
        Put(b, uint32_t(c.players), 4);
        Put(b, uint32_t(c.rate), 4);
        Put(b, 0, 4);
    }
    PutStr(b, region);
    return b;
}

Bytes ServerNames()
{
    Bytes b;
    for (int i = 0; i < 50; ++i)
        PutStr(b, i == 0 ? "one" : i == 1 ? "two" : "");
    return b;
}

TEST(ChannelLoad, PositionsBusyMarksAndPages)
{
    const struct {
        int32_t players, capacity;
        int position;
        bool busy;
    } cases[] = {{0, 100, 0, false}, {90, 100, 9, true}, {79, 100, 8, false}, {80, 100, 9, true},
                 {1, 100, 1, false}, {100, 100, 9, true}, {150, 100, 9, true}, {5, 0, 9, false},
                 {5, -3, 9, false},  {-1, 100, 0, false}, {0, 0, 0, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(channelload::LoadPosition(c.players, c.capacity), c.position) << c.players << "/" << c.capacity;
        EXPECT_EQ(channelload::IsBusy(c.players, c.capacity), c.busy) << c.players << "/" << c.capacity;
    }
    const struct {
        int count, per, pages;
    } pages[] = {{0, 9, 1}, {1, 9, 1}, {9, 9, 1}, {10, 9, 2}, {200, 9, 23}, {7, 6, 2}};
    for (const auto& p : pages)
        EXPECT_EQ(channelload::PageCount(p.count, p.per), p.pages);
}

class LobbySel : public ::testing::Test {
protected:
    LobbySel() : m_net(new CFakeNetHandler), m_fx(m_net) {}
    void SetUp() override
    {
        CStateLobbySel::ResetRemembered();
        judgescript::Reset();
        m_songs = std::make_unique<CSongListMgr>();
        m_net->SetConnected(true);
        // An account with its avatar and its lessons: no first-login dialog opens.
        m_fx.options->SetServerHelp(false);
        m_fx.options->LoginAnswer().hasAvatar = 1;
        m_fx.options->SetLessonsDone(4);
        m_state = new CStateLobbySel;
        try { m_fx.Enter(m_state); } catch (CQelException& e) { FAIL() << e.GetMessage(); }
        m_state->MainStep(); // first step: no transitions in our layout, the screen opens
    }
    void TearDown() override { judgescript::Reset(); }
    void Deliver(uint16_t id, const Bytes& body)
    {
        CMsg msg(id, body.data(), body.size());
        m_net->DeliverNow(msg);
    }
    void Choose(const char* name)
    {
        auto* c = m_fx.Ctl(name);
        ASSERT_NE(c, nullptr) << name;
        c->Raise(Ctl2D::kOnClick, 1, reinterpret_cast<uintptr_t>(static_cast<Ctl2D::ICtlInput*>(c)), 0);
    }
    void Fill()
    {
        Deliver(1019, ServerNames());
        Deliver(1003, ServerList(0,
                                 {{0, 0, "free", 100, 0, 1},
                                  {0, 1, "full", 100, 90, 2},
                                  {0, 2, "busy", 100, 79, 1},
                                  {0, 4, "far", 100, 10, 1},
                                  {1, 0, "b0", 50, 10, 1}},
                                 "华东一区"));
        m_state->MainStep();
    }
    int LoadOf(int k)
    {
        auto* bar = dynamic_cast<Ctl2D::CCtlProgressBar*>(m_fx.Ctl(("exp_progress" + std::to_string(k)).c_str()));
        return bar ? bar->GetPos() : -1;
    }
    bool Shown(const std::string& name) { auto* c = m_fx.Ctl(name.c_str()); return c && c->IsVisible(); }

    CFakeNetHandler* m_net;
    testsupport::CLoginFixture m_fx;
    std::unique_ptr<CSongListMgr> m_songs;
    CStateLobbySel* m_state = nullptr;
};

TEST_F(LobbySel, EntryRequestsInOrder)
{
    std::vector<uint16_t> ids;
    for (const CMsg& m : m_net->m_sent) {
        ids.push_back(m.GetID());
        EXPECT_EQ(m.GetBodySize(), 0u);
    }
    EXPECT_EQ(ids, (std::vector<uint16_t>{1018, 2102, 1002, 2041}));
    EXPECT_EQ(m_fx.NoticeText(), "与服务器连接中……");
}

TEST_F(LobbySel, PagesShowLoadBusyAndPlaceholders)
{
    Fill();
    EXPECT_EQ(m_fx.ui->GetNoticeDlg(), nullptr) << "list flag 0 closes the waiting notice";
    EXPECT_TRUE(m_state->AreChoicesAllowed());
    EXPECT_EQ(dynamic_cast<Ctl2D::CCtlLabel*>(m_fx.Ctl("Server0"))->GetText(), "one");
    EXPECT_TRUE(Shown("ADhuadong_label"));
    EXPECT_FALSE(Shown("ADhuabei_label"));
    EXPECT_EQ(dynamic_cast<Ctl2D::CCtlLabel*>(m_fx.Ctl("Channel1"))->GetText(), " full");
    EXPECT_EQ(LoadOf(0), 0);
    EXPECT_EQ(LoadOf(1), 9);
    EXPECT_EQ(LoadOf(2), 8);
    EXPECT_TRUE(Shown("ChannelState1"));
    EXPECT_FALSE(Shown("ChannelState2"));
    EXPECT_TRUE(Shown("ExpDouble1"));
    EXPECT_TRUE(m_fx.Ctl("Channel3")->IsDisabled()) << "a placeholder";
    EXPECT_TRUE(m_fx.Ctl("Channel5")->IsDisabled()) << "beyond the list";
    EXPECT_EQ(m_state->GetChannelPageCount(), 1);
}

// A first visit chooses the first server and its first open channel, so 进入 enters at once.
TEST_F(LobbySel, TheFirstOpenChannelIsChosenWithoutAClick)
{
    Fill();
    EXPECT_EQ(CStateLobbySel::RememberedChannel(), 0);
    Choose("EnterRoom");
    ASSERT_EQ(m_net->m_sent.size(), 5u);
    EXPECT_EQ(m_net->m_sent[4].GetID(), 1004);
    EXPECT_EQ(Bytes(m_net->m_sent[4].GetBody(), m_net->m_sent[4].GetBody() + 4), (Bytes{0, 0, 0, 0}));
}

// The running client takes the list while the screen's windows are still disabled (its opening
// or the connecting notice): a channel counts as open by its own flag, not by its window's.
TEST_F(LobbySel, TheFirstOpenChannelIsChosenWhileItsWindowIsDisabled)
{
    auto* window = m_fx.Ctl("win2");
    ASSERT_NE(window, nullptr);
    Deliver(1019, ServerNames());
    Deliver(1003, ServerList(0, {{0, 0, "free", 100, 0, 1}, {0, 1, "full", 100, 90, 2}}, "华东一区"));
    window->SetEnable(false);
    m_state->MainStep();
    window->SetEnable(true);
    EXPECT_EQ(CStateLobbySel::RememberedChannel(), 0);
    Choose("EnterRoom");
    ASSERT_EQ(m_net->m_sent.size(), 5u);
    EXPECT_EQ(m_net->m_sent[4].GetID(), 1004);
}

TEST_F(LobbySel, ListFlagOneKeepsPagesAndIgnoresClicks)
{
    Deliver(1019, ServerNames());
    Deliver(1003, ServerList(1, {{0, 0, "free", 100, 0, 1}}, ""));
    EXPECT_FALSE(m_state->AreChoicesAllowed());
    Choose("EnterRoom");
    EXPECT_EQ(m_net->m_sent.size(), 4u);
}

TEST_F(LobbySel, EnteringSendsOneRequestAndRefusalsShowTheirTexts)
{
    Fill();
    Choose("Channel1");
    Choose("EnterRoom");
    Choose("EnterRoom");
    ASSERT_EQ(m_net->m_sent.size(), 5u);
    EXPECT_EQ(m_net->m_sent[4].GetID(), 1004);
    EXPECT_EQ(Bytes(m_net->m_sent[4].GetBody(), m_net->m_sent[4].GetBody() + 4), (Bytes{0, 0, 1, 0}));
    EXPECT_TRUE(m_state->IsRequestPending());
    const struct {
        int32_t code;
        const char* text;
    } cases[] = {{-1, "频道已满,请尝试其他频道"}, {-2, "频道不存在"}, {-6, "等级超过30级，不能进入初级频道！"}};
    for (const auto& c : cases) {
        Bytes body;
        Put(body, 1, 4);
        Put(body, uint32_t(c.code), 4);
        Deliver(1005, body);
        EXPECT_EQ(m_fx.NoticeText(), c.text);
        EXPECT_FALSE(m_state->IsRequestPending());
        Choose("EnterRoom");
    }
    EXPECT_TRUE(Shown("ChannelState1"));
    Deliver(1005, {0, 0, 0, 0});
    EXPECT_EQ(m_state->GetNextState(), CStateMgr::kStateCommunityHall);
    m_fx.clock->now += 1100; // the entry's fade-in ends
    m_fx.ui->RenderFade();
    m_state->MainStep();
    EXPECT_EQ(m_fx.states->GetRequestedStateId(), CStateMgr::kStateCommunityHall);
    EXPECT_EQ(CStateLobbySel::RememberedServer(), 0);
    EXPECT_EQ(CStateLobbySel::RememberedChannel(), 1);
}

// The accepted channel entry leads to the community hall, with the hall's arrival flight
// (destination code 46) stored for it.
TEST_F(LobbySel, TheAcceptedChannelEntryLeadsToTheHallWithItsArrivalFlight)
{
    Fill();
    m_fx.states->SetHallPage(0);
    Choose("Channel0");
    Choose("EnterRoom");
    Deliver(1005, {0, 0, 0, 0});
    EXPECT_EQ(m_state->GetNextState(), CStateMgr::kStateCommunityHall);
    EXPECT_EQ(m_fx.states->GetHallPage(), 46);
    m_fx.clock->now += 1100;
    m_fx.ui->RenderFade();
    m_state->MainStep();
    EXPECT_EQ(m_fx.states->GetRequestedStateId(), CStateMgr::kStateCommunityHall);
}

// The channel chosen is kept in the family data: changed when server or channel differ from the
// last choice, not when the same channel is chosen again.
TEST_F(LobbySel, TheChannelClickKeepsTheLastChannelInTheFamilyData)
{
    CFamilyData family;
    Fill();
    Choose("Channel1");
    Choose("EnterRoom");
    EXPECT_EQ(family.m_lastServerId, 0u);
    EXPECT_EQ(family.m_lastChannelId, 1u);
    EXPECT_EQ(family.m_channelChanged, 1);
    Choose("EnterRoom");
    EXPECT_EQ(family.m_channelChanged, 0);
    Choose("Channel0");
    Choose("EnterRoom");
    EXPECT_EQ(family.m_lastChannelId, 0u);
    EXPECT_EQ(family.m_channelChanged, 1);
}

// The security password at server selection: every server list asks the log-in question of an
// account with a password; a right password (the answer to a sent check) switches the check off
// with its notice; the accepted channel entry tells the server so (2157 {0}, flag 0).
TEST_F(LobbySel, SecurityPasswordQuestionSwitchOffAndTheSwitchOnEntry)
{
    CSecurityPassword& password = *CSecurityPassword::Instance();
    password.Restart();
    password.m_hasPassword = 1;
    Fill();
    EXPECT_EQ(m_fx.NoticeKind(), 4);
    EXPECT_EQ(password.m_askOpen, 1);
    password.OnAskEnableResult(CSecurityPassword::kAnswerClose); // no dialog maker here
    password.SendPassword("0123456789abcdef0123456789abcdef");
    CMsg ack(2156, "\0", 1);
    password.OnCheckAck(&ack); // the router first, then the state
    ack.Clear();
    m_net->DeliverNow(ack);
    EXPECT_EQ(password.m_required, 0);
    EXPECT_EQ(m_fx.NoticeText(), "安全密码已关闭，你本次登录进行的各项操作不再需要输入安全密码。下次登录安全密码还会保障你的帐号安全。");
    // An answer nobody asked for switches nothing off.
    password.m_required = 1;
    m_net->DeliverNow(ack);
    EXPECT_EQ(password.m_required, 1);
    password.m_required = 0;
    Choose("Channel0");
    Choose("EnterRoom");
    Deliver(1005, {0, 0, 0, 0});
    ASSERT_FALSE(m_net->m_sent.empty());
    EXPECT_EQ(m_net->m_sent.back().GetID(), 2157);
    EXPECT_EQ(Bytes(m_net->m_sent.back().GetBody(), m_net->m_sent.back().GetBody() + m_net->m_sent.back().GetBodySize()),
              Bytes{0});
    EXPECT_EQ(m_net->m_flags.back(), 0);
    password.Restart();
}

TEST_F(LobbySel, StrayChannelAnswerIsDropped)
{
    Deliver(1005, {0, 0, 0, 0});
    EXPECT_EQ(m_state->GetNextState(), -1);
}

TEST_F(LobbySel, BackReturnsToTheLogin)
{
    m_state->OnBack();
    EXPECT_EQ(m_fx.NoticeText(), "退回登录界面……");
    m_fx.clock->now += 1100;
    m_fx.ui->RenderFade();
    m_state->MainStep();
    EXPECT_EQ(m_fx.states->GetRequestedStateId(), 1);
}

Bytes Chunk(int32_t last, int32_t total, const std::string& text)
{
    Bytes b;
    Put(b, uint32_t(last), 4);
    if (total >= 0)
        Put(b, uint32_t(total), 4);
    Put(b, uint32_t(text.size()), 4);
    b.insert(b.end(), text.begin(), text.end());
    return b;
}

TEST_F(LobbySel, RulesScriptInThreeChunksAndItsBounds)
{
    Deliver(2103, Chunk(0, 9, "abc"));
    Deliver(2103, Chunk(0, -1, "def"));
    EXPECT_EQ(m_songs->GetScriptText(), nullptr);
    Deliver(2103, Chunk(1, -1, "ghi"));
    ASSERT_NE(m_songs->GetScriptText(), nullptr);
    EXPECT_STREQ(m_songs->GetScriptText(), "abcdefghi");
    EXPECT_TRUE(judgescript::IsComplete());
    // A complete script is not asked for again.
    m_net->m_sent.clear();
    delete m_fx.current;
    m_fx.current = nullptr;
    m_fx.Enter(new CStateLobbySel);
    for (const CMsg& m : m_net->m_sent)
        EXPECT_NE(m.GetID(), 2102);
    // A song list manager without the script (the client's next run in the same process) has
    // it asked for again.
    m_songs->ClearScript();
    EXPECT_FALSE(judgescript::IsComplete());
    m_net->m_sent.clear();
    delete m_fx.current;
    m_fx.current = nullptr;
    m_fx.Enter(new CStateLobbySel);
    EXPECT_EQ(std::count_if(m_net->m_sent.begin(), m_net->m_sent.end(), [](const CMsg& m) { return m.GetID() == 2102; }),
              1);

    const struct {
        std::vector<Bytes> chunks;
    } bad[] = {
        {{Chunk(1, 0, "")}},
        {{Chunk(1, -5, "")}},
        {{Chunk(1, 5 * 1024 * 1024, "x")}},
        {{Chunk(0, 4, "abc"), Chunk(1, -1, "de")}},
    };
    for (const auto& b : bad) {
        judgescript::Reset();
        m_songs->ClearScript();
        CMsg request(2102);
        judgescript::BeginRequest();
        for (const Bytes& c : b.chunks) {
            CMsg msg(2103, c.data(), c.size());
            judgescript::OnChunk(msg);
        }
        EXPECT_FALSE(judgescript::IsComplete());
        EXPECT_EQ(m_songs->GetScriptText(), nullptr);
    }
    // A new request discards an unfinished transfer: its first chunk carries a total again.
    judgescript::Reset();
    for (const Bytes& c : {Chunk(0, 6, "abc"), Chunk(0, 6, "xyz"), Chunk(1, -1, "uvw")}) {
        if (c == Chunk(0, 6, "xyz"))
            judgescript::BeginRequest();
        CMsg msg(2103, c.data(), c.size());
        judgescript::OnChunk(msg);
    }
    EXPECT_STREQ(m_songs->GetScriptText(), "xyzuvw");
}

} // namespace
