#pragma once
// The room state on fakes: the front-door fixture (UI manager, room session, player records,
// state manager, a local clock moved by hand) with a fake network client, the mail box, fake
// multimedia and tick clocks, the sound module on a mixer without a device (effect n is a file
// of n + 1 ms, so a channel tells which effect it holds), and dialog makers that hand out
// recording dialogs for every kind the room opens.
#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlLabel.h"
#include "data/player/MailBox.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/room/RoomSession.h"
#include "net/Msg.h"
#include "platform/clock/TimeSource.h"
#include "sound/SoundChannel.h"
#include "sound/SoundTestEnv.h"
#include "state/StateMgr.h"
#include "state/StateServices.h"
#include "state/lobby/LobbyHooks.h"
#include "state/room/StateRoom.h"
#include "support/FakeNetHandler.h"
#include "support/LoginFixture.h"
#include "system/services/DlgNav.h"
#include "ui/QelUIMgr.h"

namespace roomtest {

// A dialog of the room that the test closes and answers by hand. Each message it gets, it reads
// one byte of (so a dialog that starts reading where another stopped is seen).
class CTestRoomDlg : public ILobbyDialog, public IRoomDialogRequests {
public:
    CTestRoomDlg(std::vector<CTestRoomDlg*>* live, std::vector<std::string>* log, std::string kind)
        : kind(std::move(kind)), m_live(live), m_log(log)
    {
        m_live->push_back(this);
    }
    ~CTestRoomDlg() override { std::erase(*m_live, this); }
    void Run() override
    {
        ++runs;
        m_log->push_back("run " + kind);
    }
    bool IsClosed() const override { return closed; }
    void Close() override { closed = true; }
    void OnEscape() override
    {
        ++escapes;
        closed = true;
    }
    void OnNetMsg(CMsg* msg) override
    {
        uint8_t first = 0xEE;
        if (msg)
            msg->Read(first);
        seen.push_back(msg ? msg->GetID() : 0);
        firstBytes.push_back(first);
        m_log->push_back("msg " + kind);
    }
    std::string TakeChatRequest() override { return std::exchange(chat, std::string()); }
    std::string GetMailRequest() const override { return mailTo; }
    void SetRecipient(const char* name) override { recipient = name; }
    bool TakeComposeRequest() override { return std::exchange(compose, false); }
    bool TakeHouseRequest(std::string* text) override
    {
        if (house.empty())
            return false;
        *text = std::exchange(house, std::string());
        return true;
    }
    bool TakeSplitRequest(SRoomSplitRequest* request) override
    {
        if (!split)
            return false;
        split = false;
        request->item = 7;
        request->index = 2;
        return true;
    }
    bool TakeDisplayChanged() override { return std::exchange(displayChanged, false); }

    std::string kind;
    int runs = 0;
    int escapes = 0;
    bool closed = false;
    std::vector<uint16_t> seen;
    std::vector<uint8_t> firstBytes;
    std::string chat, mailTo, recipient, house, args;
    bool compose = false;
    bool split = false;
    bool displayChanged = false;

private:
    std::vector<CTestRoomDlg*>* m_live;
    std::vector<std::string>* m_log;
};

// The room with the start and ready actions recorded.
class CProbeRoom : public CStateRoom {
public:
    void OnStartButtonClick(int, Ctl2D::ICtlInput* sender, int) override { starts.push_back(sender); }
    void OnReadyButtonClick(int, Ctl2D::ICtlInput*, int) override { ++readies; }
    std::vector<Ctl2D::ICtlInput*> starts;
    int readies = 0;
};

class RoomFixture : public SoundTest {
protected:
    void SetUp() override
    {
        SoundTest::SetUp();
        // The room turns the background music on: its random track never repeats the last one,
        // so the numbers must go on changing.
        m_sound->SetRandom([n = 0u]() mutable { return n++; });
        net = new CFakeNetHandler;
        net->SetConnected(true);
        fx = std::make_unique<testsupport::CLoginFixture>(net);
        GetStateServices().realTime = &realTime;
        GetStateServices().changeScene = [this](int n) { scenes.push_back(n); };
        realTime.Set(50000);
        LobbyLinks() = SLobbyLinks{};
        RoomLinks() = SRoomLinks{};
        SLobbyDialogMakers& m = LobbyLinks().dialogs;
        m.playerInformation = [this](const char* name, int sex) {
            auto* d = Make("player");
            d->args = std::string(name) + "/" + std::to_string(sex);
            return d;
        };
        m.petInfo = [this] { return Make("pet"); };
        m.option = [this] { return Make("option"); };
        m.mail = [this] { return Make("mail"); };
        m.itemBag = [this] { return Make("items"); };
        m.riskResult = [this](int count, const int32_t (&items)[5]) {
            auto* d = Make("risk");
            d->args = std::to_string(count);
            for (int32_t v : items)
                d->args += "," + std::to_string(v);
            return d;
        };
        for (int kind = 0; kind < RDLG_COUNT; ++kind)
            RoomLinks().dialogs.plain[kind] = [this, kind] { return Make(RoomDialogRow(ERoomDialog(kind)).className); };
        RoomLinks().dialogs.cohabitInfo = [this](const std::string& text) {
            auto* d = Make("CMyCohabitHouseInfoDlg");
            d->args = text;
            return d;
        };
        RoomLinks().dialogs.itemSplit = [this](const SRoomSplitRequest& r) {
            auto* d = Make("CAvtDepartDlg");
            d->args = std::to_string(r.item) + "/" + std::to_string(r.index);
            return d;
        };
        for (int e : {16, 17, 85, 86, 87, 88, 89, 90, 230, 231, 336, 337, 338})
            WriteWave(CSoundMgr::GetEffectPath(e), e + 1);
        followUp.m_nextCode = 0;
        followUp.m_firstEntry = 0;
        // The records the tests seat carry room 0, as the session stamps its players with the
        // room they sit in.
        fx->room->roomNumber = 0;
    }
    void TearDown() override
    {
        fx.reset();
        LobbyLinks() = SLobbyLinks{};
        RoomLinks() = SRoomLinks{};
        GetStateServices() = CStateServices{};
        SoundTest::TearDown();
    }

    CTestRoomDlg* Make(const std::string& kind) { return new CTestRoomDlg(&live, &log, kind); }

    // Builds the room (after the session is set up) as the state machine enters it: the entry
    // set-up loads the room screen and sends the entry requests (`afterEntry` counts the
    // messages sent until then).
    CProbeRoom* Enter()
    {
        room = new CProbeRoom;
        room->SetTickSource(&tick);
        fx->Enter(room);
        afterEntry = net->m_sent.size();
        return room;
    }
    // Takes the leave animation off the screen, as a layout without it would have.
    void DropLeaveAnimation()
    {
        for (const char* name : {"tranwin12", "tranwin22", "tranwin32"})
            fx->ui->RegisterEffect(name, nullptr);
    }
    // Runs the screen (its effects) for `ms` of the local clock in 50 ms frames, until `done`.
    template <class F>
    void RunScreen(uint32_t ms, F done)
    {
        for (uint32_t t = 0; t < ms && !done(); t += 50) {
            fx->clock->now += 50;
            fx->ui->Update();
        }
    }
    void Frame() { room->Update(); }
    void Deliver(CMsg m)
    {
        m.Clear();
        room->OnNetMsg(&m);
    }
    CTestRoomDlg* Live(const std::string& kind) const
    {
        for (CTestRoomDlg* d : live)
            if (d->kind == kind)
                return d;
        return nullptr;
    }
    // Opens a recording dialog of the kind: through its maker, or (for the kinds that open with
    // their own data) directly under its class name.
    CTestRoomDlg* Open(ERoomDialog kind)
    {
        if (!room->Create(kind))
            room->Open(kind, Make(RoomDialogRow(kind).className));
        return dynamic_cast<CTestRoomDlg*>(room->GetDialog(kind));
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
        const std::vector<uint16_t> ids = SentIds();
        return size_t(std::count(ids.begin(), ids.end(), id));
    }
    // The effect the sound module played last, read from its channel (-1 none).
    int LastEffect() const
    {
        const int at = m_sound->GetCurrentEffectChannel();
        const CSoundChannel* c = at >= 0 ? m_sound->GetEffectChannel(at) : nullptr;
        uint32_t ms = 0;
        return c && c->GetLengthMs(ms) ? int(ms) - 1 : -1;
    }
    // A control registered under a name, owned by the fixture.
    template <class T = Ctl2D::CCtlLabel>
    T* AddCtl(const std::string& name)
    {
        auto* c = new T;
        c->m_name = name;
        owned.emplace_back(c);
        fx->ui->RegisterCtl(name.c_str(), c);
        return c;
    }
    CPlayerInfo* MakeOwn(const char* name = "me")
    {
        CPlayerInfo own;
        std::snprintf(own.m_name, sizeof(own.m_name), "%s", name);
        own.m_gender = 1;
        fx->players->AddOrUpdatePlayer(own, true, true);
        return fx->players->GetOwnInfo();
    }

    // Declared first: the dialogs the room still holds leave this list when it goes.
    std::vector<CTestRoomDlg*> live;
    std::vector<std::string> log;
    CFakeNetHandler* net = nullptr;
    std::unique_ptr<testsupport::CLoginFixture> fx;
    plat::clock::FakeTimeSource realTime;
    plat::clock::FakeTimeSource tick{1000};
    CMailBox mail;
    CDlgNav followUp;
    CProbeRoom* room = nullptr; // owned by the front-door fixture
    size_t afterEntry = 0;
    std::vector<int> scenes;
    std::vector<std::unique_ptr<Ctl2D::CCtlBase>> owned;
};

} // namespace roomtest
