#pragma once
// The room with its own start, ready and panel handlers (not the probe's), on the starter
// screen with seated players: the requests it sends after the entry, answers delivered to it.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "2DControl/CtlBase.h"
#include "state/room/RoomSeatsFixture.h"

namespace roomtest {

using Bytes = std::vector<uint8_t>;

inline Bytes BodyOf(const CMsg& m)
{
    return Bytes(m.GetBody(), m.GetBody() + m.GetBodySize());
}

// A song record of the answers: 84 bytes, each the tag.
inline Bytes Record(uint8_t tag)
{
    return Bytes(CRoomSession::kSongRecordSize, tag);
}

inline void Put(Bytes& b, const Bytes& more)
{
    b.insert(b.end(), more.begin(), more.end());
}
// A string as the wire writes it: u16 length, then the bytes.
inline Bytes Str(const std::string& text)
{
    Bytes b{uint8_t(text.size()), uint8_t(text.size() >> 8)};
    b.insert(b.end(), text.begin(), text.end());
    return b;
}
inline void PutI32(Bytes& b, int32_t v)
{
    for (int i = 0; i < 4; ++i)
        b.push_back(uint8_t(uint32_t(v) >> (8 * i)));
}

class RoomReal : public RoomSeats {
protected:
    void SetUp() override
    {
        RoomSeats::SetUp();
        fx->room->gameMode = GAME_NORMAL;
        fx->room->scrollSpeedIndex = 3;
        own->m_roomTeam = 0;
        own->m_playSide = 1;
    }
    // The room as the state machine builds it, with its own start and ready actions.
    void EnterRoom()
    {
        real = new CStateRoom;
        real->SetTickSource(&tick);
        fx->Enter(real);
        afterEntry = net->m_sent.size();
    }
    CPlayerInfo* Player(int seat, const char* name, uint8_t team, uint8_t sex = 0)
    {
        CPlayerInfo* p = Other(seat, name);
        p->m_roomTeam = team;
        p->m_gender = sex;
        p->m_playSide = 1;
        return p;
    }
    std::vector<std::pair<uint16_t, Bytes>> Sent() const
    {
        std::vector<std::pair<uint16_t, Bytes>> out;
        for (size_t i = afterEntry; i < net->m_sent.size(); ++i)
            if (net->m_sent[i].GetID() != CStateRoom::kMsgSeatItems) // the frame's seat item request
                out.emplace_back(net->m_sent[i].GetID(), BodyOf(net->m_sent[i]));
        return out;
    }
    void Start()
    {
        afterEntry = net->m_sent.size();
        real->OnStartButtonClick(0, nullptr, 0);
    }
    void Answer(uint16_t id, const Bytes& body)
    {
        CMsg m(id);
        if (!body.empty())
            m.WriteData(body.data(), int(body.size()));
        m.Clear();
        real->OnNetMsg(&m);
    }
    void Frame() { real->Update(); }
    bool StartEnabled() const { return fx->Ctl("start") && !fx->Ctl("start")->IsDisabled(); }
    CStateRoom* real = nullptr;
};

} // namespace roomtest
