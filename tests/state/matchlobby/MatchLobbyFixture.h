#pragma once
// The match lobby on our layout with a fake network client: the front-door fixture plus a game
// timer the test sets, the partner team, the mail box, the friend notices, a song list manager
// whose serverconfig.dat lives in the test folder, recorded sound effects and chat lines, and
// dialog makers that hand out test dialogs.
#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "2DControl/CtlBase.h"
#include "data/player/FriendNoticeQueue.h"
#include "data/player/MailBox.h"
#include "data/player/PartnerTeamMgr.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/room/RoomSession.h"
#include "net/Msg.h"
#include "note/chart/ServerConfigTransfer.h"
#include "note/chart/SongListMgr.h"
#include "platform/clock/NormalTimer.h"
#include "state/StateFactory.h"
#include "state/StateMgr.h"
#include "state/StateServices.h"
#include "state/lobby/LobbyHooks.h"
#include "state/matchlobby/LobbyTimeSample.h"
#include "state/matchlobby/StateMatchLobby.h"
#include "support/FakeNetHandler.h"
#include "support/LoginFixture.h"
#include "support/StandInStates.h"
#include "system/InstanceMgr.h"
#include "system/options/GameOption.h"
#include "ui/QelUIMgr.h"

namespace mlobbytest {

// The game timer as the test sets it; the time samples it was given.
class CFakeGameTimer : public INormalTimer {
public:
    void Update() override {}
    void Start(uint32_t, uint32_t) override {}
    uint32_t GetTime() const override { return now; }
    int32_t CheckTimeSample(int32_t serverTime, int32_t delay) override
    {
        samples.emplace_back(serverTime, delay);
        return 0;
    }
    void OnChannelEntered() override {}
    void ResetSync() override {}

    uint32_t now = 0;
    std::vector<std::pair<int32_t, int32_t>> samples;
};

// A dialog of a slot that the test closes and answers by hand.
class CTestDlg : public ILobbyDialog {
public:
    CTestDlg(std::vector<CTestDlg*>* live, std::string kindName) : kind(std::move(kindName)), m_live(live)
    {
        m_live->push_back(this);
    }
    ~CTestDlg() override { std::erase(*m_live, this); }
    void Run() override { ++runs; }
    bool IsClosed() const override { return closed; }
    void Close() override { closed = true; }
    void OnNetMsg(CMsg* msg) override { seen.push_back(msg ? msg->GetID() : 0); }
    std::string TakeChatRequest() override { return std::exchange(chat, std::string()); }
    std::string GetMailRequest() const override { return mailTo; }
    bool IsComposeRequested() const override { return compose; }
    std::string GetHouseRequest() const override { return house; }
    void SetRecipient(const char* name) override { recipient = name; }

    std::string kind;
    int runs = 0;
    bool closed = false;
    std::vector<uint16_t> seen;
    std::string chat, mailTo, house, recipient;
    bool compose = false;
    std::string argument;

private:
    std::vector<CTestDlg*>* m_live;
};

class MatchLobbyFixture {
public:
    MatchLobbyFixture() : net(new CFakeNetHandler), fx(net)
    {
        net->SetConnected(true);
        timer = new CFakeGameTimer;
        fx.instance->SetNormalTimer(timer);
        songs.SetConfigPath(fx.cwd.Path() + "/serverconfig.dat");
        LobbyLinks() = SLobbyLinks{};
        LobbyLinks().timeSample = &HandleTimeSampleAck;
        LobbyLinks().serverConfig = &OnServerConfigData;
        auto make = [this](const char* kind, std::string argument = {}) {
            auto* d = new CTestDlg(&live, kind);
            d->argument = std::move(argument);
            return d;
        };
        SLobbyDialogMakers& m = LobbyLinks().dialogs;
        m.playerInformation = [make](const char* name, int) { return make("player", name); };
        m.visitedHouse = [make](const char* name) { return make("house", name); };
        m.option = [make] { return make("option"); };
        m.addFriend = [make] { return make("addfriend"); };
        m.refine = [make] { return make("refine"); };
        m.compose = [make] { return make("compose"); };
        m.mail = [make] { return make("mail"); };
        m.friendNotice = [make] { return make("friendnotice"); };
        m.itemBag = [make] { return make("items"); };
        m.eventInquiries = [make] { return make("events"); };
        m.partnerInfo = [make] { return make("partner"); };
        m.riskResult = [make](int count, const int32_t (&items)[5]) {
            return make("adventure", std::to_string(count) + ":" + std::to_string(items[0]));
        };
        LobbyLinks().chat.appendLine = [this](Ctl2D::CCtlBase*, const char* text, uint32_t colour, const char*, int) {
            chatLines.emplace_back(text, colour);
        };
        GetStateServices().playEffect = [this](int effect, int, int) { sounds.push_back(effect); };
        GetStateServices().sleep = [this](uint32_t ms) { slept += ms; };
    }
    ~MatchLobbyFixture()
    {
        LobbyLinks() = SLobbyLinks{};
        GetStateServices().playEffect = nullptr;
        GetStateServices().sleep = nullptr;
    }

    void Enter(int channelKind)
    {
        fx.room->lineKind = uint16_t(channelKind);
        state = new CStateMatchLobby;
        fx.Enter(state);
    }
    // As the router hands it on: the partner team reads its answers before the state.
    void Deliver(const CMsg& m)
    {
        CMsg copy = m;
        copy.Clear();
        team.OnNetMsg(&copy);
        copy.Clear();
        net->DeliverNow(copy);
    }
    std::vector<uint16_t> SentIds(size_t from = 0) const
    {
        std::vector<uint16_t> ids;
        for (size_t i = from; i < net->m_sent.size(); ++i)
            ids.push_back(net->m_sent[i].GetID());
        return ids;
    }
    size_t CountSent(uint16_t id) const
    {
        return size_t(std::count_if(net->m_sent.begin(), net->m_sent.end(), [id](const CMsg& m) { return m.GetID() == id; }));
    }
    static std::vector<uint8_t> Body(const CMsg& m) { return {m.GetBody(), m.GetBody() + m.GetBodySize()}; }
    CTestDlg* Live(const std::string& kind)
    {
        for (CTestDlg* d : live)
            if (d->kind == kind)
                return d;
        return nullptr;
    }
    bool Shown(const char* name) const
    {
        auto* c = fx.Ctl(name);
        return c && c->IsVisible();
    }
    // Runs the state's step (the fade is moved on first by the local clock).
    void Step(uint32_t ms = 16)
    {
        fx.clock->now += ms;
        fx.ui->RenderFade();
        state->MainStep();
    }

    // Declared first: the dialogs the state still holds leave this list when the front-door
    // fixture deletes the state.
    std::vector<CTestDlg*> live;
    CFakeNetHandler* net;
    testsupport::CLoginFixture fx;
    CFakeGameTimer* timer = nullptr; // owned by the instance manager
    CMailBox mail;
    CFriendNoticeQueue friendNotices;
    CPartnerTeamMgr team;
    CSongListMgr songs;
    testsupport::CStandInStates standIns{6, 7, 8, 17};
    CStateMatchLobby* state = nullptr; // owned by the front-door fixture
    std::vector<std::pair<std::string, uint32_t>> chatLines;
    std::vector<int> sounds;
    uint32_t slept = 0;
};

// A room entry in its wire order.
inline void PutRoom(CMsg& m, uint8_t number, uint8_t entryFlag, const char* name, uint8_t kindByte = 0, uint8_t seats = 2,
                    uint8_t seated = 1)
{
    m.Write(number).Write(entryFlag).WriteString(name).Write(uint8_t(1)).Write(int32_t(7)).Write(uint8_t(2)).Write(uint8_t(3));
    m.Write(uint8_t(4)).Write(kindByte).Write(uint8_t(5)).Write(seated).Write(uint8_t(6)).Write(seats).Write(int32_t(8));
    m.Write(uint8_t(9));
}

} // namespace mlobbytest
