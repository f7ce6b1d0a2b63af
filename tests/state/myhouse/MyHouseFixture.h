#pragma once
// The own house on fakes, as its dialog, menu and walking tests share it: the log-in fixture with
// a fake network, the scene and camera managers, the chained dialogs' request holder, and a
// recording dialog that every maker of the house can make.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "net/Msg.h"
#include "state/StateFactory.h"
#include "state/StateMgr.h"
#include "state/StateServices.h"
#include "state/myhouse/MyHouseLinks.h"
#include "state/myhouse/StateMyHouse.h"
#include "state/room/RoomDialogs.h"
#include "support/FakeNetHandler.h"
#include "support/LoginFixture.h"
#include "system/scene/CameraMgr.h"
#include "system/scene/SceneMgr.h"
#include "system/services/DlgNav.h"
#include "ui/QelUIMgr.h"
#include "ui/UIDialog.h"

namespace myhousetest {

// The server's bytes as the tests write them out: little-endian integers, texts with their
// 16-bit length.
using Bytes = std::vector<uint8_t>;
inline void U8(Bytes& b, uint8_t v) { b.push_back(v); }
inline void I32(Bytes& b, int32_t v)
{
    for (int i = 0; i < 4; ++i)
        b.push_back(uint8_t(uint32_t(v) >> (8 * i)));
}
inline void Text(Bytes& b, const std::string& s)
{
    b.push_back(uint8_t(s.size()));
    b.push_back(uint8_t(s.size() >> 8));
    b.insert(b.end(), s.begin(), s.end());
}
inline void I16(Bytes& b, int16_t v)
{
    b.push_back(uint8_t(v));
    b.push_back(uint8_t(uint16_t(v) >> 8));
}
// One entry of the item lists 7001 and 7018: position, id, count, a byte, the term text, a byte,
// a text, a 16-bit value and the worn (in-use) byte.
inline void ItemEntry(Bytes& b, int16_t position, int32_t item, int16_t count, uint8_t inUse)
{
    I16(b, position);
    I32(b, item);
    I16(b, count);
    U8(b, 0);
    Text(b, "2026-01-01");
    U8(b, 0);
    Text(b, "");
    I16(b, 0);
    U8(b, inUse);
}

// A dialog that notes what the house does with it: "<name>@<read position>" for each message it
// is given (it then reads the whole body), "delete <name>" as it goes.
class CRecordingDlg : public IUIDialog, public IRoomDialogRequests, public IHouseDialogRequests {
public:
    CRecordingDlg(std::string name, std::vector<std::string>* log) : name(std::move(name)), log(log) {}
    ~CRecordingDlg() override { log->push_back("delete " + name); }
    void Run() override { ++runs; }
    bool IsClosed() const override { return closed; }
    void OnNetMsg(CMsg* msg) override
    {
        log->push_back(name + "@" + std::to_string(msg->GetReadPos()));
        std::vector<uint8_t> rest(msg->GetRemaining());
        if (!rest.empty())
            msg->ReadData(rest.data(), int(rest.size()));
    }
    void Close() override { closed = true; }
    bool TakeSplitRequest(SRoomSplitRequest* request) override
    {
        if (!split)
            return false;
        *request = *split;
        split.reset();
        return true;
    }
    bool TakeReplayName(std::string* fileName) override
    {
        if (!replay)
            return false;
        *fileName = *replay;
        replay.reset();
        return true;
    }

    std::string name;
    std::vector<std::string>* log;
    bool closed = false;
    int runs = 0;
    std::optional<SRoomSplitRequest> split;
    std::optional<std::string> replay;
};

class MyHouseFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        net = new CFakeNetHandler;
        net->SetConnected(true);
        fx = std::make_unique<testsupport::CLoginFixture>(net);
        scene = std::make_unique<CSceneMgr>();
        cameras = std::make_unique<CCameraMgr>();
        nav = std::make_unique<CDlgNav>();
        GetStateServices().changeScene = [this](int n) { scenes.push_back(n); };
        ResetMyHouseDialogLog();
    }
    void TearDown() override
    {
        fx.reset();
        nav.reset();
        cameras.reset();
        scene.reset();
        MyHouseLinks() = SMyHouseLinks{};
        GetStateServices() = CStateServices{};
        CStateFactory::ClearRegistered();
    }
    CPlayerInfo& Own(const char* name = "新舞者")
    {
        CPlayerInfo own;
        std::strcpy(own.m_name, name);
        own.m_level = 12;
        own.m_gender = 0;
        own.m_familyEmblem = -1;
        for (int32_t& badge : own.m_kindValues)
            badge = -1;
        fx->players->AddOrUpdatePlayer(own, true, true);
        return *fx->players->GetOwnInfo();
    }
    CStateMyHouse* Enter()
    {
        house = new CStateMyHouse;
        fx->Enter(house);
        net->m_sent.clear();
        return house;
    }
    // The house released and gone, as the state manager leaves it (the next case enters anew).
    void DropHouse()
    {
        house->ReleaseResources();
        delete house;
        house = nullptr;
        fx->current = nullptr;
    }
    void Frame(int n = 1)
    {
        for (int i = 0; i < n; ++i) {
            fx->clock->now += 20;
            house->MainStep();
            fx->ui->Update();
        }
    }
    // Every slot's maker makes a recording dialog named after its class.
    void RecordEveryMaker()
    {
        for (int slot = 0; slot < CStateMyHouse::DLG_COUNT; ++slot)
            MyHouseLinks().dialogs[slot] = [this, slot] { return Made(MyHouseDialogClass(slot)); };
        MyHouseLinks().itemSplit = [this](const SRoomSplitRequest& r) {
            splitItems.push_back(r.item);
            return Made("CAvtDepartDlg");
        };
        MyHouseLinks().outingResult = [this](int32_t count, const int32_t (&items)[5]) {
            outings.push_back({count, items[0], items[4]});
            return Made("CRiskResultDlg");
        };
    }
    IUIDialog* Made(const std::string& name)
    {
        log.push_back("make " + name);
        return new CRecordingDlg(name, &log);
    }
    CRecordingDlg* Slot(CStateMyHouse::EDialog slot) const { return dynamic_cast<CRecordingDlg*>(house->GetDialog(slot)); }
    std::vector<std::string> Made() const
    {
        std::vector<std::string> out;
        for (const std::string& line : log)
            if (line.rfind("make ", 0) == 0)
                out.push_back(line.substr(5));
        return out;
    }
    // A server message with the body, through the house's own switch.
    void Answer(uint16_t id, const Bytes& body)
    {
        CMsg m(id);
        if (!body.empty())
            m.WriteData(body.data(), int(body.size()));
        m.Clear();
        house->OnNetMsg(&m);
    }
    std::vector<std::pair<uint16_t, Bytes>> Sent() const
    {
        std::vector<std::pair<uint16_t, Bytes>> out;
        for (const CMsg& m : net->m_sent)
            out.emplace_back(m.GetID(), Bytes(m.GetBody(), m.GetBody() + m.GetBodySize()));
        return out;
    }
    std::vector<uint16_t> SentIds() const
    {
        std::vector<uint16_t> ids;
        for (const CMsg& m : net->m_sent)
            ids.push_back(m.GetID());
        return ids;
    }

    CFakeNetHandler* net = nullptr;
    std::unique_ptr<testsupport::CLoginFixture> fx;
    std::unique_ptr<CSceneMgr> scene;
    std::unique_ptr<CCameraMgr> cameras;
    std::unique_ptr<CDlgNav> nav;
    std::vector<int> scenes;
    std::vector<std::string> log;
    std::vector<int32_t> splitItems;
    std::vector<std::vector<int32_t>> outings;
    CStateMyHouse* house = nullptr;
};

} // namespace myhousetest
