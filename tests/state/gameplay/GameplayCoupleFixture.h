#pragma once
// A couple game (game mode 2) in the song state on a fake network client: the seated players
// with their room teams and sexes, the heart pictures (a small heart of `smallFrames` frames and
// a two-frame wink), and the state entered, its loading ended and its couple stage set up.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "GameplayStateFixture.h"
#include "avatar/BillboardAnim.h"
#include "avatar/Dancer.h"
#include "data/player/PlayerInfo.h"
#include "data/room/RoomSession.h"
#include "note/replay/ReplayRecorder.h"
#include "note/replay/ReplayTypes.h"
#include "state/gameplay/StateGameplay.h"
#include "support/starter/GameplayPictures.h"
#include "support/starter/ReplayLayouts.h"
#include "system/render/UIPicMgr.h"
#include "system/scene/BillboardSet.h"

namespace gameplaycouple {

class CCoupleProbe : public CStateGameplay {
public:
    using CStateGameplay::m_bLoveScene;
    using CStateGameplay::m_couple;
    using CStateGameplay::m_pDancer;
    using CStateGameplay::ShowCoupleHearts;
    using CStateGameplay::CreateHeartMeter;
    // The song's recorder as the loading makes it (the couple update's loading is not run here).
    void StartRecorder()
    {
        delete m_pReplayRecorder;
        m_pReplayRecorder = new CReplayRecorder;
        m_pReplayRecorder->Reset(nullptr);
        m_pReplayRecorder->StartRecording();
    }
};

struct SSeat {
    uint8_t team;
    uint8_t sex;
};

class GameplayCouple : public gameplayfixture::StateTest {
protected:
    void TearDown() override
    {
        for (auto& s : m_fx.room->seatPlayers)
            s = nullptr;
        for (auto& s : m_fx.room->seatStates)
            s = 0;
    }
    // The heart pictures: the small heart with `smallFrames` frames (the picture manager comes
    // once the state is entered: the song screen's own folders are not written here).
    void WriteHearts(uint32_t smallFrames)
    {
        // The replay's pictures bring the photo frame's (their hearts are replaced below).
        testsupport::WriteUIFiles(m_fx.cwd.Path(), testsupport::ReplayFiles());
        testsupport::WriteUIFiles(m_fx.cwd.Path(),
                                  testsupport::PictureFolderFiles(testsupport::HeartPictures(smallFrames)));
    }
    void LoadHearts()
    {
        m_pics = std::make_unique<CUIPicMgr>();
        m_pics->LoadPics("Hearts\\", 0);
    }
    // Seats 0.. occupied in order; the state (a `TProbe`) entered in game mode 2 and its stage
    // set up.
    template <class TProbe = CCoupleProbe>
    TProbe* Build(const std::vector<SSeat>& seats, uint32_t smallFrames = 1)
    {
        WriteHearts(smallFrames);
        CRoomSession& room = *m_fx.room;
        room.gameMode = 2;
        room.keyStyle = 0;
        room.sceneId = 3;
        for (size_t s = 0; s < seats.size(); ++s) {
            auto p = std::make_unique<CPlayerInfo>();
            std::snprintf(p->m_name, sizeof p->m_name, "P%zu", s);
            p->m_gender = seats[s].sex;
            p->m_roomTeam = seats[s].team;
            room.seatPlayers[s] = p.get();
            room.seatStates[s] = 1;
            m_players.push_back(std::move(p));
        }
        room.localSeat = 0;
        room.hostSeat = 0;
        auto* st = new TProbe;
        m_fx.Enter(st);
        while (st->WaitLoading() != 0) {
        }
        LoadHearts();
        st->SetupCoupleStage();
        st->StartRecorder();
        st->m_couple.noteCount = 100;
        return st;
    }
    // The state gone with the picture manager its entry filled (the next state's entry would
    // load its folders into it), the seats and their bytes emptied: a table of cases builds again.
    void DropState()
    {
        delete m_fx.current;
        m_fx.current = nullptr;
        m_pics.reset();
        CRoomSession& room = *m_fx.room;
        for (int s = 0; s < 16; ++s) {
            room.seatPlayers[s] = nullptr;
            room.seatStates[s] = 0;
        }
        for (int s = 0; s < 6; ++s) {
            room.seatTexts[s].clear();
            room.seatBytesA[s] = room.seatBytesB[s] = 255;
        }
        m_players.clear();
    }
    CPlayerInfo& Player(int seat) { return *m_players[size_t(seat)]; }
    // The replay events of one kind: seat code and the three values.
    std::vector<std::vector<int>> Events(const CStateGameplay& st, int kind) const
    {
        std::vector<std::vector<int>> out;
        for (const SReplayEvent& e : st.GetReplayRecorder()->GetEvents())
            if (e.kind == kind)
                out.push_back({int(e.seat), e.Word(16), e.Word(20), e.Word(24)});
        return out;
    }
    static bool Lit(const CCoupleProbe& st, int couple, int heart)
    {
        const auto& h = st.m_couple.meter[couple].small[heart];
        return h && h->IsVisible();
    }
    // The heart shows the wink's second frame.
    static bool Winks(const CCoupleProbe& st, int couple, int heart)
    {
        const auto& h = st.m_couple.meter[couple].small[heart];
        const CBillboardSet* set = h ? h->GetSet() : nullptr;
        const auto& wink = st.m_couple.winkFrames;
        return set && wink.size() > 1 && set->texture == wink[1].handle && set->rectLeft == uint32_t(wink[1].left) &&
               set->rectTop == uint32_t(wink[1].top);
    }

    std::vector<std::unique_ptr<CPlayerInfo>> m_players;
    std::unique_ptr<CUIPicMgr> m_pics;
};

} // namespace gameplaycouple
