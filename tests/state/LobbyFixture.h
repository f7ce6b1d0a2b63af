/*
 * Stands in for everything around CStateLobby so that a test drives the state by hand. The
 * constructor installs makers and a chat sink in the global LobbyLinks(), and Enter then hands a
 * new state to the front-door fixture. Deliver pushes messages in through the fake client, while
 * SentIds and Last read what was sent back. Dialogs made through the hooks list themselves in a
 * shared vector, where Live finds them by kind. The links are global, so the destructor resets
 * them.
 */
#pragma once
// The channel lobby on our layout with a fake network client: the front-door fixture plus the
// mail box, friend notices, family data, a fake multimedia clock, an own player record and
// dialog makers that hand out test dialogs.
#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "2DControl/CtlBase.h"
#include "data/player/FamilyData.h"
#include "data/player/FriendNoticeQueue.h"
#include "data/player/MailBox.h"
#include "data/player/PlayerInfoMgr.h"
#include "net/Msg.h"
#include "platform/clock/TimeSource.h"
#include "state/StateServices.h"
#include "state/lobby/LobbyHooks.h"
#include "state/lobby/StateLobby.h"
#include "support/FakeNetHandler.h"
#include "support/LoginFixture.h"
#include "system/options/GameOption.h"

namespace lobbytest {

// A dialog of a lobby slot that the test closes and answers by hand.
class CTestLobbyDlg : public ILobbyDialog {
public:
    // Joins the list here and leaves it in the destructor, so the list holds existing dialogs
    // only. The list must outlive each dialog.
    explicit CTestLobbyDlg(std::vector<CTestLobbyDlg*>* live) : m_live(live) { m_live->push_back(this); }
    ~CTestLobbyDlg() override { std::erase(*m_live, this); }
    void Run() override { ++runs; }
    bool IsClosed() const override { return closed; }
    void Close() override { closed = true; }
    // A null message is recorded as id 0.
    void OnNetMsg(CMsg* msg) override { seen.push_back(msg ? msg->GetID() : 0); }
    bool IsConfirmed() const override { return confirmed; }
    SQuickJoinCriteria GetCriteria() const override { return criteria; }
    std::string GetPassword() const override { return password; }
    int GetRoomNumber() const override { return room; }
    void SetRecipient(const char* name) override { recipient = name; }

    std::string kind;
    int runs = 0;
    bool closed = false;
    bool confirmed = false;
    SQuickJoinCriteria criteria;
    std::string password;
    // Stays -1 until the test or the roomInformation maker sets a number.
    int room = -1;
    std::string recipient;
    std::vector<uint16_t> seen;
    int count = 0;
    int32_t items[5] = {};

private:
    std::vector<CTestLobbyDlg*>* m_live;
};

class LobbyFixture {
public:
    LobbyFixture() : net(new CFakeNetHandler), fx(net)
    {
        net->SetConnected(true);
        GetStateServices().realTime = &realTime;
        realTime.Set(5000);
        // Starts from empty links, so no hook set earlier reaches this test.
        LobbyLinks() = SLobbyLinks{};
        // The makers copy this closure, which holds only the fixture's address. They stay usable
        // after the constructor returns, but only while the fixture lives at that address.
        auto make = [this](const char* kind) {
            auto* d = new CTestLobbyDlg(&live);
            d->kind = kind;
            return d;
        };
        SLobbyDialogMakers& m = LobbyLinks().dialogs;
        m.roomCreate = [make] { return make("create"); };
        m.roomPassword = [make] { return make("password"); };
        m.playerInformation = [make](const char* name, int) {
            auto* d = make("player");
            d->recipient = name;
            return d;
        };
        m.quickEnter = [make] { return make("quick"); };
        m.mail = [make] { return make("mail"); };
        m.itemBag = [make] { return make("items"); };
        m.roomInformation = [make](int room) {
            auto* d = make("roominfo");
            d->room = room;
            return d;
        };
        // The reference to an array of exactly five keeps the length, which std::end needs; a
        // plain pointer would lose it.
        m.riskResult = [make](int count, const int32_t (&items)[5]) {
            auto* d = make("risk");
            d->count = count;
            std::copy(std::begin(items), std::end(items), d->items);
            return d;
        };
        // The three vectors grow together: the same index gives text, colour and flag of one line.
        LobbyLinks().chat.appendLine = [this](Ctl2D::CCtlBase*, const char* text, uint32_t colour, const char*, int flag) {
            chatLines.push_back(text);
            chatColours.push_back(colour);
            chatFlags.push_back(flag);
        };
    }
    ~LobbyFixture()
    {
        // This body runs before the members are destroyed, so the state is deleted later with the
        // links already empty and no clock set.
        LobbyLinks() = SLobbyLinks{};
        GetStateServices().realTime = nullptr;
    }

    // Makes the own player record (before Enter, or any time).
    CPlayerInfo* MakeOwn(const char* name = "me", uint8_t gender = 1)
    {
        // Only a local template: the returned pointer comes from the player manager. A name too
        // long for m_name is cut.
        CPlayerInfo own;
        std::snprintf(own.m_name, sizeof(own.m_name), "%s", name);
        own.m_gender = gender;
        fx.players->AddOrUpdatePlayer(own, true, true);
        return fx.players->GetOwnInfo();
    }
    void Enter(bool openOptions = false)
    {
        // Set before the state is made and entered, so that it can already see the value.
        fx.options->LoginAnswer().openOptions = openOptions ? 1 : 0;
        state = new CStateLobby;
        fx.Enter(state);
    }
    void Deliver(const CMsg& m)
    {
        // Works on a copy, so the caller's message stays unchanged and can be delivered again.
        CMsg copy = m;
        copy.Clear();
        net->DeliverNow(copy);
    }
    // With three messages sent, from = 2 gives only the last id; from = 3 or more gives an empty
    // list.
    std::vector<uint16_t> SentIds(size_t from = 0) const
    {
        std::vector<uint16_t> ids;
        for (size_t i = from; i < net->m_sent.size(); ++i)
            ids.push_back(net->m_sent[i].GetID());
        return ids;
    }
    std::vector<uint8_t> Body(const CMsg& m) const { return {m.GetBody(), m.GetBody() + m.GetBodySize()}; }
    // Needs at least one sent message.
    const CMsg& Last() const { return net->m_sent.back(); }
    // Returns the oldest dialog of that kind, or null. A closed dialog is still found until it is
    // deleted.
    CTestLobbyDlg* Live(const std::string& kind)
    {
        for (CTestLobbyDlg* d : live)
            if (d->kind == kind)
                return d;
        return nullptr;
    }
    // False for a hidden control and also for a name that doesn't exist.
    bool Shown(const std::string& name) const
    {
        auto* c = fx.Ctl(name.c_str());
        return c && c->IsVisible();
    }

    // Declared first: the dialogs the state still holds leave this list when the front-door
    // fixture deletes the state.
    std::vector<CTestLobbyDlg*> live;
    // Must stay above fx, whose initialiser reads it; members are initialised in declaration
    // order.
    CFakeNetHandler* net;
    testsupport::CLoginFixture fx;
    plat::clock::FakeTimeSource realTime;
    CMailBox mail;
    CFriendNoticeQueue friendNotices;
    CFamilyData family;
    CStateLobby* state = nullptr; // owned by the front-door fixture
    std::vector<std::string> chatLines;
    std::vector<uint32_t> chatColours;
    std::vector<int> chatFlags;
};

// A room entry in its wire order.
inline void PutRoom(CMsg& m, uint8_t number, uint8_t state, const char* name, uint8_t kind = 0, int32_t ranking = 0,
                    uint8_t password = 0, uint8_t players = 1, uint8_t male = 1, uint8_t maximum = 6, uint8_t level = 0,
                    uint8_t special = 0, uint8_t gameMode = 0, uint8_t keyStyle = 0)
{
    // The wire order differs from the parameter order: special, game mode and key style go before
    // the player counts. The casts fix the width of the two constants, one byte and four. The name
    // "ab" gives 24 bytes.
    m.Write(number).Write(state).WriteString(name).Write(kind).Write(ranking).Write(password).Write(uint8_t(1));
    m.Write(special).Write(gameMode).Write(keyStyle).Write(players).Write(male).Write(maximum).Write(int32_t(0)).Write(level);
}

} // namespace lobbytest
