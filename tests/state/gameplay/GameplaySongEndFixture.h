#pragma once
// What the song-end tests share: state 10 on a fake network client with the results layout on
// disk, frames of the fake clock, the messages sent, and hand-written message bodies.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "2DControl/CtlLabel.h"
#include "avatar/Dancer.h"
#include "data/room/RoomSession.h"
#include "net/Msg.h"
#include "state/StateServices.h"
#include "state/gameplay/GameplayRoomValues.h"
#include "state/gameplay/StateGameplay.h"
#include "support/FakeNetHandler.h"
#include "support/LoginFixture.h"
#include "support/starter/StatisLayouts.h"
#include "GameplayFixture.h"
#include "GameplayStateFixture.h"

namespace songendfx {

// A body written byte by byte, little-endian.
struct SBytes {
    std::vector<uint8_t> b;
    SBytes& U8(uint32_t v)
    {
        b.push_back(uint8_t(v));
        return *this;
    }
    SBytes& U16(uint32_t v) { return U8(v).U8(v >> 8); }
    SBytes& U32(uint32_t v) { return U16(v).U16(v >> 16); }
    SBytes& Cat(const SBytes& o)
    {
        b.insert(b.end(), o.b.begin(), o.b.end());
        return *this;
    }
};

class SongEndFixture : public gameplayfixture::StateTest {
protected:
    SongEndFixture() { testsupport::WriteStatisFiles(m_fx.cwd.Path()); }
    // Leaves and frees the current state (a table of cases plays one song each).
    void Drop()
    {
        if (!m_fx.current)
            return;
        m_fx.current->UnloadPicFolders();
        delete m_fx.current;
        m_fx.current = nullptr;
        delete[] m_fx.room->startBuffers[0][0];
        m_fx.room->startBuffers[0][0] = nullptr;
    }
    size_t Count(uint16_t id) const
    {
        size_t n = 0;
        for (const CMsg& m : m_net->m_sent)
            n += m.GetID() == id;
        return n;
    }
    std::vector<uint8_t> Body(uint16_t id) const
    {
        for (const CMsg& m : m_net->m_sent)
            if (m.GetID() == id)
                return std::vector<uint8_t>(m.GetBody(), m.GetBody() + m.GetBodySize());
        return {};
    }
    void Deliver(CStateGameplay* st, uint16_t id, const SBytes& body)
    {
        CMsg m(id, body.b.data(), body.b.size());
        st->OnNetMsg(&m);
    }
    // The results dialog's row text (rows 1..6 of its layout).
    std::string Text(const char* format, int row) const
    {
        char name[32];
        std::snprintf(name, sizeof name, format, row);
        auto* l = dynamic_cast<Ctl2D::CCtlLabel*>(m_fx.Ctl(name));
        return l ? l->GetText() : std::string("<none>");
    }
    void SetScores(CStateGameplay* st, std::vector<int32_t> scores)
    {
        for (size_t i = 0; i < scores.size(); ++i)
            if (CDancer* d = st->GetDancer(int(i)))
                d->m_nScore = scores[i];
    }
};

} // namespace songendfx
