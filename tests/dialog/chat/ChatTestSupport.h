/*
 * Builds the managers around a chat manager, then lets a test type lines, deliver messages and
 * read back rows, colours and notices. SetUp creates the managers from the log upward and TearDown
 * destroys them in exactly the reverse order, while the screen controls and seat tables are
 * fixture members that outlive the managers. A test attaches the controls with AttachLobby or
 * AttachRoom, drives the chat with Type or Deliver, and moves time with Advance. SBody writes
 * message bodies by hand and BodyOf reads them back, so expectations can be stated in plain bytes.
 */
#pragma once
// The chat manager among its neighbours: a recording network client with a fake clock, the UI
// manager (names, notices), the chat helper, the player manager with the own record "Me", the
// room and cohabit-house sessions, and a screen's chat controls.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "data/room/CohabitRoomSession.h"
#include "data/player/FamilyData.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/room/RoomSession.h"
#include "data/superstar/SuperStarData.h"
#include "dialog/chat/ChatSysMgr.h"
#include "net/Msg.h"
#include "platform/clock/LocalTime.h"
#include "platform/clock/NormalTimer.h"
#include "platform/clock/TimeSource.h"
#include "support/files/ByteWriter.h"
#include "support/ChatFixtures.h"
#include "support/FakeNetHandler.h"
#include "system/InstanceMgr.h"
#include "system/base/LogMgr.h"
#include "system/services/RecentNameList.h"
#include "ui/QelUIMgr.h"
#include "ui/UIDialog.h"
#include "ui/chat/ChatHelper.h"

namespace chattest {

// A message body written by hand: integers little-endian, strings as a u16 length and bytes.
struct SBody {
    CByteWriter w;
    SBody& U8(uint8_t v) { w.U8(v); return *this; }
    // Negative values keep their two's complement bits through the cast, so -1 goes out as FF FF
    // FF FF.
    SBody& I32(int32_t v) { w.U32(static_cast<uint32_t>(v)); return *this; }
    // The length counts bytes, not characters, and no terminator follows: "hi" becomes 02 00 68
    // 69. Keep the text within 65535 bytes, since the length is cast to 16 bits.
    SBody& Str(const std::string& s) { w.U16(static_cast<uint16_t>(s.size())); w.Raw(s.data(), s.size()); return *this; }
    CMsg Msg(uint16_t id) const { return CMsg(id, w.bytes.data(), w.bytes.size()); }
    std::vector<uint8_t> Bytes() const { return w.bytes; }
};

// Copies the body, so the result compares directly with an expected vector and stays valid after
// the message is gone.
inline std::vector<uint8_t> BodyOf(const CMsg& m)
{
    return std::vector<uint8_t>(m.GetBody(), m.GetBody() + m.GetBodySize());
}

// Keeps the text of each notice and ignores everything else. It reports itself open at all times,
// and the list it writes to belongs to the fixture.
class CNoticeStub : public IUINoticeDlg {
public:
    explicit CNoticeStub(std::vector<std::string>* texts) : m_texts(texts) {}
    void SetNoticeText(const char* text) override { m_texts->push_back(text); }
    void Run() override {}
    bool IsClosed() const override { return false; }
    void OnNetMsg(CMsg*) override {}
    void Close() override {}

private:
    std::vector<std::string>* m_texts;
};

class ChatTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_log = std::make_unique<CLogMgr>();
        // Passed to the instance manager below; the fixture itself never deletes it and keeps the
        // plain pointer to reach the recorded traffic.
        m_net = new CFakeNetHandler();
        m_net->SetConnected(true);
        // Both game clocks read the same fake source, so one Advance moves them together.
        m_instance = std::make_unique<CInstanceMgr>(CreateNormalTimer(&m_clock), CreateLocalTime(&m_clock), m_net);
        m_ui = std::make_unique<CQelUIMgr>();
        // Each notice request makes a new stub, and they all append to the same m_notices in the
        // order shown.
        m_ui->DialogMakers().notice = [this](int, int, int, int) { return new CNoticeStub(&m_notices); };
        m_stars = std::make_unique<CSuperStarData>();
        m_family = std::make_unique<CFamilyData>();
        m_players = std::make_unique<CPlayerInfoMgr>();
        m_players->AddOrUpdatePlayer(testsupport::ChatRecord("Me", 1, "Fam"), true, false);
        m_names = std::make_unique<CRecentNameList>();
        m_room = std::make_unique<CRoomSession>();
        m_house = std::make_unique<CCohabitRoomSession>();
        m_helper = std::make_unique<CChatHelper>();
        m_chat = std::make_unique<CChatSysMgr>();
        // Runs after all managers exist, so a test starts with both clocks updated and at least
        // 100 seconds on the source. Restart does not reset the source, so each restart adds
        // another 100000 ms.
        Advance(100000);
    }
    // The fake clock moves on and both game clocks take the frame.
    void Advance(uint32_t ms)
    {
        // The source has to move first; otherwise the two clocks below would take the old time for
        // this frame.
        m_clock.Advance(ms);
        m_instance->GetLocalTime()->Tick();
        m_instance->GetNormalTimer()->Update();
    }
    void TearDown() override
    {
        m_chat.reset();
        m_helper.reset();
        m_house.reset();
        m_room.reset();
        m_names.reset();
        m_players.reset();
        m_family.reset();
        m_stars.reset();
        m_ui.reset();
        m_instance.reset();
        m_log.reset();
    }

    // A fresh set of neighbours and controls, for tables of cases.
    void Restart()
    {
        // The managers go before the screen is replaced, because the chat manager was given plain
        // pointers to the old controls. Texts in m_notices survive a restart, so cases that count
        // notices must clear them.
        TearDown();
        m_screen = testsupport::SChatScreen();
        m_seats = SChatSeatTables{};
        SetUp();
    }
    CPlayerInfo* Own() { return m_players->GetOwnInfo(); }
    // The lobby-kind attach in `state`.
    void AttachLobby(int state)
    {
        // Set before the attach, so that the attach already runs under the chosen state.
        m_chat->SetStateOverride(state);
        auto& s = m_screen;
        m_chat->AttachControls(s.edit.get(), s.main.get(), s.friends.get(), s.family.get(), s.publicBtn.get(),
                               s.friendBtn.get(), s.familyBtn.get(), s.expressionBtn.get(), s.speakerSend.get(),
                               s.frame.get());
    }
    void AttachRoom(int state = 6)
    {
        m_chat->SetStateOverride(state);
        auto& s = m_screen;
        // Beyond the lobby's controls, this passes a second control after the edit, the speaker
        // button, and the seat tables by address.
        m_chat->AttachControlsRoom(s.edit.get(), s.second.get(), s.main.get(), s.friends.get(), s.family.get(),
                                   s.publicBtn.get(), s.friendBtn.get(), s.familyBtn.get(), s.expressionBtn.get(),
                                   s.speakerSend.get(), s.frame.get(), &m_seats, s.speakerBtn.get());
    }
    void Deliver(const CMsg& msg)
    {
        // OnNetMsg takes a non-const pointer; the copy lets a test pass a temporary or deliver the
        // same message twice.
        CMsg copy = msg;
        m_chat->OnNetMsg(&copy);
    }
    // Types a line and presses Enter's send.
    void Type(const std::string& text, bool house = false)
    {
        // The line reaches the chat only through the edit control, so the controls must be
        // attached first.
        m_screen.edit->SetText(text.c_str());
        if (house)
            m_chat->SendHouseChat();
        else
            m_chat->SendChat();
    }
    std::vector<std::string> MainRows() const { return testsupport::SChatScreen::Rows(*m_screen.main); }
    // Reads the row's first cell without a check, so the row must exist.
    uint32_t MainColour(int row) const { return m_screen.main->GetRow(row)->cells[0].colour; }
    std::string EditText() const { return m_screen.edit->GetText(); }

    plat::clock::FakeTimeSource m_clock;
    std::unique_ptr<CLogMgr> m_log;
    CFakeNetHandler* m_net = nullptr;
    std::unique_ptr<CInstanceMgr> m_instance;
    std::unique_ptr<CQelUIMgr> m_ui;
    std::vector<std::string> m_notices;
    std::unique_ptr<CSuperStarData> m_stars;
    std::unique_ptr<CFamilyData> m_family;
    std::unique_ptr<CPlayerInfoMgr> m_players;
    std::unique_ptr<CRecentNameList> m_names;
    std::unique_ptr<CRoomSession> m_room;
    std::unique_ptr<CCohabitRoomSession> m_house;
    std::unique_ptr<CChatHelper> m_helper;
    std::unique_ptr<CChatSysMgr> m_chat;
    testsupport::SChatScreen m_screen;
    SChatSeatTables m_seats;
};

} // namespace chattest
