// The web screen (state 17) on fakes: a recording network client, the local clock the fixture
// moves, the screen of the starter set, and a recording xdg-open in place of the desktop's
// browser. The page table and its suffixes, the page host per kind, the ways out, the channel
// entry (1004 against bytes written out by hand, 1005's answers), the notices over the page and
// the rank reward counter the GetReward button opens.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "2DControl/CtlBase.h"
#include "2DControl/media/CtlWebBrowse.h"
#include "data/room/RoomSession.h"
#include "net/Msg.h"
#include "platform/Settings.h"
#include "state/StateMgr.h"
#include "state/web/StateWeb.h"
#include "support/FakeNetHandler.h"
#include "support/LoginFixture.h"
#include "support/render/RecordingOpener.h"
#include "system/options/GameOption.h"
#include "ui/QelUIMgr.h"
#include "ui/UIDialog.h"
#include "ui/web/WebCtrl.h"
#include "ui/web/WebHost.h"

namespace statewebtest {

using Bytes = std::vector<uint8_t>;

const char* const kHostKeys[] = {"web.registrationHost", "web.mainHost", "web.clientHost", "web.statusHost", "web.smsHost",
                                 "web.mmsHost", "web.serviceHost", "web.blogHost", "web.shopHost"};

// A dialog that counts its frames and the messages handed to it.
class CRecordingDlg : public IUIDialog {
public:
    explicit CRecordingDlg(int* deleted) : m_deleted(deleted) {}
    ~CRecordingDlg() override { ++*m_deleted; }
    void Run() override { ++runs; }
    bool IsClosed() const override { return closed; }
    void Close() override { closed = true; }
    void OnNetMsg(CMsg* msg) override { ids.push_back(msg->GetID()); }
    int runs = 0;
    bool closed = false;
    std::vector<uint16_t> ids;
    int* m_deleted;
};

class StateWeb : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char* key : kHostKeys)
            plat::GetSettings().SetString(key, std::string(key + 4, std::strlen(key) - 8) + ".example.org");
        net = new CFakeNetHandler;
        net->SetConnected(true);
        fx = std::make_unique<testsupport::CLoginFixture>(net);
    }
    void TearDown() override
    {
        fx.reset();
        for (const char* key : kHostKeys)
            plat::GetSettings().Erase(key);
    }
    CStateWeb* Enter(int kind, const std::string& query = "", int from = 3)
    {
        fx->options->SetWebPage(kind);
        fx->options->SetWebQuery(query);
        state = new CStateWeb;
        fx->Enter(state);
        state->SetReturnState(from);
        net->m_sent.clear();
        net->m_flags.clear();
        return state;
    }
    void Deliver(uint16_t id, const Bytes& body)
    {
        CMsg msg(id, body.data(), body.size());
        state->OnNetMsg(&msg);
    }
    std::vector<Bytes> Sent(uint16_t id) const { return net->SentBodies(id); }
    bool Visible(const char* name) const { return fx->Ctl(name) && fx->Ctl(name)->IsVisible(); }

    testsupport::CRecordingOpener opener;
    CFakeNetHandler* net = nullptr;
    std::unique_ptr<testsupport::CLoginFixture> fx;
    CStateWeb* state = nullptr;
};

// Every kind's address: the site's host, a slash, the path and its suffix (the area in decimal
// for kind 0, the query for 6, 7, 8 and 11); none above 12 or for a site without a host.
TEST_F(StateWeb, ThePageTableBuildsEveryAddress)
{
    const struct {
        int kind;
        const char* address;
    } cases[] = {
        {0, "https://registration.example.org/client/index.php?areaid=7"},
        {1, "https://main.example.org/gameweb/star/"},
        {2, "https://client.example.org/client/"},
        {3, "https://client.example.org/client/index_active.html"},
        {4, "https://status.example.org/bbs/wyx.html"},
        {5, "https://main.example.org/guides/guide_3_1.html"},
        {6, "https://sms.example.org/wyx/info.html?id=me"},
        {7, "https://registration.example.org/client/mobile.html?id=me"},
        {8, "https://mms.example.org/wyx/MMSSend.aspx?id=me"},
        {9, "https://service.example.org/wyx/"},
        {10, "https://main.example.org/gameweb/client/paiming/index_1.html"},
        {11, "https://blog.example.org/blog.do?id=me"},
        {12, "https://shop.example.org/"},
        {13, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WebPageAddress(c.kind, 7, "id=me"), c.address) << c.kind;
    plat::GetSettings().SetString("web.mainHost", "");
    EXPECT_EQ(WebPageAddress(5, 0, ""), "");
    plat::GetSettings().SetString("web.mainHost", "a b");
    EXPECT_EQ(WebPageAddress(5, 0, ""), "") << "a host setting with a space is no host";
}

// Kind 0 with area 7 opens its page in the desktop's browser (the recording opener) once the
// screen has faded in; the query is used once and emptied.
TEST_F(StateWeb, ThePageOpensInTheDesktopBrowserAndTheQueryIsUsedOnce)
{
    fx->options->SetArea(7);
    Enter(0);
    EXPECT_EQ(state->GetBrowser(), nullptr);
    state->MainStep();
    ASSERT_NE(state->GetBrowser(), nullptr);
    EXPECT_EQ(opener.Arguments(), "https://registration.example.org/client/index.php?areaid=7\n");
    EXPECT_EQ(state->GetBrowser()->GetPage()->GetNavigations(), 1u);
    state->MainStep();
    EXPECT_EQ(state->GetBrowser()->GetPage()->GetNavigations(), 1u) << "one page host, one navigation";

    for (int kind : {6, 7, 8, 11}) {
        fx.reset();
        net = new CFakeNetHandler;
        net->SetConnected(true);
        fx = std::make_unique<testsupport::CLoginFixture>(net);
        Enter(kind, "id=me");
        state->MainStep();
        EXPECT_EQ(state->GetUrl().substr(state->GetUrl().size() - 5), "id=me") << kind;
        EXPECT_EQ(fx->options->GetWebQuery(), "") << kind;
    }
}

// Kind 4 shows the ranking screen only: no page host ever; kind 11 puts its page in RankWebPos
// and leaves to the hall whatever the return state. Both ask for the first integrate page, the
// own rank and the count (55000 {0}, 55014 {0}, 55020), send flag 0.
TEST_F(StateWeb, TheRankKindsAskForTheirListsAndPlaceThePageByKind)
{
    fx->options->SetWebPage(4);
    state = new CStateWeb;
    fx->Enter(state);
    EXPECT_EQ(Sent(55000), std::vector<Bytes>{Bytes({0, 0, 0, 0})});
    EXPECT_EQ(Sent(55014), std::vector<Bytes>{Bytes({0, 0, 0, 0})});
    EXPECT_EQ(Sent(55020), std::vector<Bytes>{Bytes{}});
    EXPECT_EQ(net->m_flags, (std::vector<int>{0, 0, 0}));
    EXPECT_TRUE(Visible("RankWin"));
    EXPECT_FALSE(Visible("NormalWin"));
    EXPECT_FALSE(Visible("rankrank"));
    for (int frame = 0; frame < 3; ++frame)
        state->MainStep();
    EXPECT_EQ(state->GetBrowser(), nullptr);
    EXPECT_TRUE(state->HasNoBrowser());
    EXPECT_FALSE(opener.Ran(100));

    fx.reset();
    net = new CFakeNetHandler;
    net->SetConnected(true);
    fx = std::make_unique<testsupport::CLoginFixture>(net);
    Enter(11, "u=1", 6);
    state->MainStep();
    ASSERT_NE(state->GetBrowser(), nullptr);
    Ctl2D::SRectI place{0, 0, 1, 1};
    fx->Ctl("RankWebPos")->LocalToScreen(&place);
    EXPECT_EQ(state->GetBrowser()->GetHost()->GetRect().left, place.left);
    EXPECT_EQ(state->GetBrowser()->GetHost()->GetRect().top, place.top);
    state->OnBack();
    EXPECT_TRUE(state->IsLeaving());
    EXPECT_EQ(state->GetNextStateOverride(), 16);
    EXPECT_EQ(fx->states->GetHallPage(), 14);
}

// The visibility of the buttons and frames by kind; `next` leaves to the server selection, `close`
// to the return state; a return state of 0 or 28 never leaves.
TEST_F(StateWeb, TheButtonsLeaveByKindAndReturnState)
{
    const struct {
        int kind;
        bool next, close, normal, match;
    } rows[] = {{1, true, false, true, false}, {4, false, false, false, false}, {10, false, false, false, true},
                {5, false, true, true, false}};
    for (const auto& r : rows) {
        Enter(r.kind);
        EXPECT_EQ(Visible("next"), r.next) << r.kind;
        EXPECT_EQ(Visible("close"), r.close) << r.kind;
        EXPECT_EQ(Visible("NormalWeb"), r.normal) << r.kind;
        EXPECT_EQ(Visible("MatchWeb"), r.match) << r.kind;
    }
    Enter(1);
    state->MainStep();
    fx->Click("next");
    EXPECT_TRUE(state->IsLeaving());
    EXPECT_EQ(state->GetNextStateOverride(), 2);
    EXPECT_EQ(state->GetBrowser()->GetHost(), nullptr) << "the page host goes as the screen fades";
    EXPECT_EQ(fx->NoticeKind(), 0);

    for (int from : {0, 28}) {
        Enter(5, "", from);
        fx->Click("close");
        EXPECT_FALSE(state->IsLeaving()) << from;
    }
    Enter(12, "", 3);
    fx->Click("close");
    EXPECT_TRUE(state->IsLeaving());
    EXPECT_EQ(state->GetNextStateOverride(), -1);
    EXPECT_EQ(fx->states->GetHallPage(), 48);
}

// `enter` sends 1004 {u16 server, u16 channel} with flag 1 and holds the screen; 1005 result 0
// leads to the match lobby; result 1 shows the reason's text over the hidden page, which comes
// back with the notice's answer; another result stores the channel mode (mod 10, above 3 none).
TEST_F(StateWeb, TheChannelEntryAndItsAnswers)
{
    fx->room->lineKind = 0x0102;
    fx->room->channelNumber = 3;
    Enter(5);
    state->MainStep();
    fx->Click("enter");
    EXPECT_EQ(Sent(1004), std::vector<Bytes>{Bytes({0x02, 0x01, 0x03, 0x00})});
    EXPECT_EQ(net->m_flags, std::vector<int>{1});

    Deliver(1005, {1, 0, 0, 0, 0xFB, 0xFF, 0xFF, 0xFF});
    EXPECT_EQ(fx->NoticeText(), "G币/M币不足,请检查");
    EXPECT_FALSE(state->GetBrowser()->IsVisible());
    state->MainStep();
    EXPECT_FALSE(state->GetBrowser()->IsVisible()) << "hidden while the notice is open";
    fx->ui->CloseNotice();
    state->MainStep();
    EXPECT_TRUE(state->GetBrowser()->IsVisible());

    Deliver(1005, {2, 0, 0, 0, 17});
    EXPECT_EQ(fx->room->matchMode, 0) << "17 mod 10 is above 3";
    Deliver(1005, {2, 0, 0, 0, 13});
    EXPECT_EQ(fx->room->matchMode, 3);
    Deliver(1005, {2, 0, 0, 0});
    EXPECT_EQ(fx->room->matchMode, 3) << "a short answer changes nothing";

    Enter(5, "", 0);
    Deliver(1005, {0, 0, 0, 0});
    EXPECT_TRUE(state->IsLeaving()) << "whatever the return state";
    EXPECT_EQ(state->GetNextStateOverride(), 4);
}

// Back from match gameplay: the page opens with the notice that the round is over, once, and the
// way back leads to the server selection.
TEST_F(StateWeb, ReturningFromMatchPlayShowsTheRoundOverNoticeOnce)
{
    Enter(10, "", 11);
    state->MainStep();
    EXPECT_EQ(fx->NoticeText(), CStateWeb::kMatchOverText);
    EXPECT_EQ(state->GetReturnState(), 2);
    fx->ui->CloseNotice();
    state->MainStep();
    state->MainStep();
    EXPECT_EQ(fx->NoticeText(), "");
}

// The GetReward button opens one rank reward counter (a second click while it is open changes
// nothing); every message reaches it; it goes when it closes, and with the state.
TEST_F(StateWeb, TheRewardButtonOpensOneCounterThatGetsEveryMessage)
{
    int deleted = 0;
    int made = 0;
    fx->ui->DialogMakers().rankReward = [&]() -> IUIDialog* {
        ++made;
        return new CRecordingDlg(&deleted);
    };
    Enter(4);
    fx->Click("GetReward");
    fx->Click("GetReward");
    EXPECT_EQ(made, 1);
    auto* reward = dynamic_cast<CRecordingDlg*>(state->GetRankReward());
    ASSERT_NE(reward, nullptr);
    state->MainStep();
    EXPECT_EQ(reward->runs, 1);
    Deliver(55019, {0, 0, 0, 0});
    Deliver(1005, {2, 0, 0, 0, 1});
    EXPECT_EQ(reward->ids, (std::vector<uint16_t>{55019, 1005}));
    reward->closed = true;
    state->MainStep();
    EXPECT_EQ(deleted, 1);
    fx->Click("GetReward");
    EXPECT_EQ(made, 2);
    fx.reset();
    EXPECT_EQ(deleted, 2) << "the state's dialogs go with it";
}

} // namespace statewebtest
