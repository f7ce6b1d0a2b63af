/*
 * Builds a two-resident house session and drives its state by messages and clicks. SetUp prepares
 * the managers, both player records and the session; Enter then creates the state and empties the
 * network record. After that, Answer feeds server messages in, Press and ClickResident stand for
 * the mouse, and Sent and ShownItems report the outcome as plain values to compare. Answer,
 * ClickResident and ShownItems use the state pointer unchecked, so Enter must come first.
 */
#pragma once
// The shared house's residents on the starter set with a recording network client (the fixture
// of the residents' and the motions' tests).
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlEdit.h"
#include "2DControl/CtlLabel.h"
#include "2DControl/TestCtl.h"
#include "2DControl/avtshow/CtlAvtShow.h"
#include "2DControl/bubbles/CtlChatBubble.h"
#include "2DControl/edit/EditText.h"
#include "avatar/AvatarModel.h"
#include "avatar/RoomAvatar.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/room/CohabitRoomSession.h"
#include "data/room/RoomSession.h"
#include "dialog/chat/ChatSysMgr.h"
#include "net/Msg.h"
#include "state/StateServices.h"
#include "state/cohabit/StateCohabitHouse.h"
#include "state/myhouse/MyHouseTables.h"
#include "state/room/RoomTitleRule.h"
#include "support/FakeNetHandler.h"
#include "support/LoginFixture.h"
#include "support/ScriptedInputMgr.h"
#include "system/motion/AnimController.h"
#include "system/scene/CameraMgr.h"
#include "system/scene/SceneMgr.h"
#include "ui/QelUIMgr.h"

namespace cohabit_residents_test {

using Bytes = std::vector<uint8_t>;
using H = CStateCohabitHouse;

// Appends the value's raw memory, so integers take the byte order of the host.
inline void Put(Bytes& b, const void* data, size_t n)
{
    const auto* p = static_cast<const uint8_t*>(data);
    b.insert(b.end(), p, p + n);
}
// Returns the same buffer so calls can nest: on a little-endian host, I16(I32(b, 7), 1) appends 07
// 00 00 00 01 00.
inline Bytes& I32(Bytes& b, int32_t v)
{
    Put(b, &v, 4);
    return b;
}
inline Bytes& I16(Bytes& b, int16_t v)
{
    Put(b, &v, 2);
    return b;
}
// The 16-bit prefix counts bytes, not characters, and no terminator follows: "ab" becomes 02 00 61
// 62 on a little-endian host. Keep strings within 65535 bytes, the most the prefix can hold.
inline Bytes& Str(Bytes& b, const std::string& s)
{
    const uint16_t n = uint16_t(s.size());
    Put(b, &n, 2);
    Put(b, s.data(), s.size());
    return b;
}

class CohabitResidents : public ::testing::Test {
protected:
    void SetUp() override
    {
        net = new CFakeNetHandler;
        net->SetConnected(true);
        fx = std::make_unique<testsupport::CLoginFixture>(net);
        scene = std::make_unique<CSceneMgr>();
        cameras = std::make_unique<CCameraMgr>();
        chat = std::make_unique<CChatSysMgr>();
        std::strcpy(house.houseName, "甜蜜小窝");
        house.houseStyle = 2;
        house.district = 1;
        CPlayerInfo self;
        std::strcpy(self.m_name, "新舞者");
        self.m_gender = 1;
        self.m_level = 12;
        fx->players->AddOrUpdatePlayer(self, true, true);
        // The session needs the manager's own record, because the local one ends with SetUp.
        own = fx->players->GetOwnInfo();
        ASSERT_NE(own, nullptr);
        CPlayerInfo fresh;
        std::strcpy(fresh.m_name, "小舞");
        fresh.m_gender = 0;
        fresh.m_level = 30;
        fresh.m_room.seat.x = 40.0f;
        fresh.m_room.seat.z = 10.0f;
        fx->players->AddOrUpdatePlayer(fresh, false, false);
        partner = fx->players->FindPlayer("小舞");
        ASSERT_NE(partner, nullptr);
        // This index must agree with the slot that receives the own player below.
        house.ownResident = 0;
        house.residents[0] = own;
        house.residents[1] = partner;
        input.x = 300;
        input.y = 200;
    }
    void TearDown() override
    {
        // A test that never called Enter has no state to release. Otherwise the state goes first,
        // while the UI and managers still exist, and the fixture's pointer is cleared so that its
        // reset cannot reach a deleted object.
        if (state) {
            state->ReleaseResources();
            delete state;
            fx->current = nullptr;
        }
        fx.reset();
        chat.reset();
        cameras.reset();
        scene.reset();
        // The services are global, so defaults are restored to keep this test's settings out of
        // the next one.
        GetStateServices() = CStateServices{};
    }
    // Call it once per test, since TearDown releases only the latest state.
    H* Enter()
    {
        state = new H;
        fx->Enter(state);
        // Drops what entering sent, so Sent starts with the traffic the test itself causes.
        net->m_sent.clear();
        net->m_flags.clear();
        return state;
    }
    void Answer(uint16_t id, const Bytes& body)
    {
        CMsg m(id);
        if (!body.empty())
            m.WriteData(body.data(), int(body.size()));
        m.Clear();
        state->OnNetMsg(&m);
    }
    // Copies each body in sending order, so the result outlives a later clearing of the record.
    std::vector<std::pair<uint16_t, Bytes>> Sent() const
    {
        std::vector<std::pair<uint16_t, Bytes>> out;
        for (const CMsg& m : net->m_sent)
            out.emplace_back(m.GetID(), Bytes(m.GetBody(), m.GetBody() + m.GetBodySize()));
        return out;
    }
    // A press on a control through the UI manager: the mouse moves to its middle, the left
    // button goes down and up.
    void Press(Ctl2D::CCtlBase* c)
    {
        ASSERT_NE(c, nullptr);
        // Works on a copy, leaving the control's own rectangle unchanged by the conversion.
        Ctl2D::SRectI r = c->m_localRect;
        c->LocalToScreen(&r);
        const int x = (r.left + r.right) / 2, y = (r.top + r.bottom) / 2;
        for (uint32_t type : {uint32_t(INPUT_MOUSE_MOVE), uint32_t(INPUT_LBUTTON_DOWN), uint32_t(INPUT_LBUTTON_UP)})
            fx->ui->OnInput(testctl::Mouse(type, x, y));
    }
    // A click on a resident as its avatar raises it, then the frame.
    void ClickResident(int i)
    {
        CRoomAvatar* avatar = state->GetResident(i);
        ASSERT_NE(avatar, nullptr) << i;
        avatar->OnAvatarClick.Raise(reinterpret_cast<uintptr_t>(avatar));
    }
    // Lists visible items in slot order as name@y, with y cut to an integer: "a" at 12.7 gives
    // "a@12". Empty slots and hidden items are skipped.
    std::vector<std::string> ShownItems() const
    {
        std::vector<std::string> out;
        for (int k = 0; k < H::kPopItems; ++k)
            if (Ctl2D::CCtlBase* item = state->GetPopItem(k); item && item->IsVisible())
                out.push_back(item->m_name + "@" + std::to_string(int(item->m_y)));
        return out;
    }

    CFakeNetHandler* net = nullptr;
    std::unique_ptr<testsupport::CLoginFixture> fx;
    std::unique_ptr<CSceneMgr> scene;
    std::unique_ptr<CCameraMgr> cameras;
    std::unique_ptr<CChatSysMgr> chat;
    testsupport::CScriptedInputMgr input;
    CCohabitRoomSession house;
    // Both player pointers are borrowed from the player manager and must not be deleted here.
    CPlayerInfo* own = nullptr;
    CPlayerInfo* partner = nullptr;
    // Owned by this fixture, and null until Enter.
    H* state = nullptr;
};

} // namespace cohabit_residents_test
