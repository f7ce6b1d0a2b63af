#pragma once
// The song state ready to play on a fake network client, with the fields of the rounds, the
// frame and the dancers' build reachable, for the command keys, item battle and hunt tests.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlEdit.h"
#include "2DControl/edit/EditText.h"
#include "avatar/Dancer.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/room/RoomSession.h"
#include "net/Msg.h"
#include "note/engine/NewNote.h"
#include "note/engine/NoteStretch.h"
#include "note/engine/NoteTrack.h"
#include "state/StateServices.h"
#include "state/gameplay/GameplayKeys.h"
#include "state/gameplay/GameplayRoomValues.h"
#include "state/gameplay/StateGameplay.h"
#include "support/FakeNetHandler.h"
#include "support/LoginFixture.h"
#include "system/options/GameOption.h"
#include "system/services/MonsterHuntMgr.h"
#include "ui/QelUIMgr.h"
#include "GameplayFixture.h"
#include "GameplayStateFixture.h"
#include "note/engine/NoteContext.h"

namespace gameplaykeys {

using gameplayfixture::CSongRoom;
using Bytes = std::vector<uint8_t>;

inline Bytes BodyOf(const CMsg& m) { return Bytes(m.GetBody(), m.GetBody() + m.GetBodySize()); }

struct SSent {
    uint16_t id;
    Bytes body;
    int flag;
    bool operator==(const SSent& o) const { return id == o.id && body == o.body && flag == o.flag; }
};

// The state with the fields the rounds, the frame and the dancers' build set made reachable.
class CKeysProbe : public CStateGameplay {
public:
    using CStateGameplay::m_bOnlooker;
    using CStateGameplay::m_bShowTime;
    using CStateGameplay::m_nCurSegment;
    using CStateGameplay::m_nGameMode;
    using CStateGameplay::m_nKeyStyle;
    using CStateGameplay::m_nSpecialMode;
    using CStateGameplay::m_nLevelThreshold;
    using CStateGameplay::m_bHuntKeyLock;
    using CStateGameplay::m_bHuntAttackBusy;
    using CStateGameplay::m_nSeatedNow;
    using CStateGameplay::m_nPlayerCount;
};

class GameplayKeys : public gameplayfixture::StateTest {
protected:
    GameplayKeys()
    {
        note::SetStretchLevel(0);
        m_fx.options->SetPlayerEffect(true);
    }
    ~GameplayKeys() override { note::SetStretchLevel(0); }

    template <class TProbe = CKeysProbe>
    TProbe* Enter(std::vector<int> seats, int local = -1)
    {
        // Earlier rooms stay alive with the state that reads them until the next one is made.
        delete[] m_fx.room->startBuffers[0][0];
        m_fx.room->startBuffers[0][0] = nullptr;
        m_songs.push_back(std::make_unique<CSongRoom>(m_fx.cwd.Path(), *m_fx.room, seats, local));
        auto* st = EnterReady<TProbe>();
        ClearSent();
        return st;
    }
    void Deliver(CStateGameplay* st, uint16_t id, const Bytes& body)
    {
        CMsg m(id);
        for (uint8_t b : body)
            m.Write<uint8_t>(b);
        m.Clear();
        // The dispatcher hands each id to its handler.
        switch (id) {
        case 4049: st->OnItemThrown(&m); break;
        case 4051: st->OnItemEnded(&m); break;
        case 4053: st->OnItemApplied(&m); break;
        case 4055: st->OnItemCharges(&m); break;
        case 12301: st->OnHuntNotice(&m); break;
        case 12302: st->OnHuntMonsterLife(&m); break;
        case 12303: st->OnHuntCounterAttack(&m); break;
        case 12306: st->OnHunterHit(&m); break;
        default: FAIL() << id;
        }
    }
    std::vector<SSent> Sent()
    {
        std::vector<SSent> out;
        for (size_t i = 0; i < m_net->m_sent.size(); ++i)
            out.push_back({m_net->m_sent[i].GetID(), BodyOf(m_net->m_sent[i]), m_net->m_flags[i]});
        m_net->m_sent.clear();
        m_net->m_flags.clear();
        return out;
    }

    std::vector<std::unique_ptr<CSongRoom>> m_songs;
};

inline void PrintTo(const SSent& s, std::ostream* os)
{
    *os << s.id << " flag " << s.flag << " {";
    for (uint8_t b : s.body)
        *os << int(b) << " ";
    *os << "}";
}

// Puts item `kind` into the engine's item slot `slot` as a judged item note does.
inline void GiveItem(CNewNote& note, int slot, uint8_t kind)
{
    CNoteContextValues items;
    items.itemTableWidth = items.itemTableRows = 1;
    items.itemTable[0][0] = uint8_t(slot * 64 + kind);
    note.SetContext(&items);
    note.PickItemFromTable(0, 0);
    note.SetContext(nullptr);
    note.SetItemSlotActive(slot, 1);
}

} // namespace gameplaykeys
