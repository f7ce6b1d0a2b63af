#pragma once
// The shared house entered on the starter set (null back end), with both residents or none: the
// player 新舞者 as resident 0 and 小舞 as resident 1, built by the entry as in the game (the house
// benchmarks share it).
#include <cstdlib>
#include <cstring>

#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/room/CohabitRoomSession.h"
#include "dialog/chat/ChatSysMgr.h"
#include "state/cohabit/StateCohabitHouse.h"
#include "support/LoginFixture.h"
#include "support/starter/StarterData.h"
#include "system/files/ArcFile.h"
#include "system/scene/CameraMgr.h"
#include "system/scene/SceneMgr.h"

namespace cohabitbench {

struct SEnteredHouse {
    explicit SEnteredHouse(bool residents) : fx(nullptr)
    {
        // The starter set's scene, pots, avatars and clips: without them every frame would time
        // the look-ups of missing files instead of the house.
        if (!testsupport::WriteStarterData(fx.cwd.Path()))
            std::abort();
        CArcFile::StartArc("Datas");
        std::strcpy(session.houseName, "bench");
        session.houseStyle = 2;
        session.district = 1;
        if (residents) {
            CPlayerInfo own;
            std::strcpy(own.m_name, "新舞者");
            own.m_gender = 1;
            own.m_level = 12;
            fx.players->AddOrUpdatePlayer(own, true, true);
            CPlayerInfo other;
            std::strcpy(other.m_name, "小舞");
            other.m_level = 30;
            fx.players->AddOrUpdatePlayer(other, false, false);
            session.ownResident = 0;
            session.residents[0] = fx.players->GetOwnInfo();
            session.residents[1] = fx.players->FindPlayer("小舞");
        }
        house = new CStateCohabitHouse;
        house->LoadPicFolders();
        house->Initialize();
    }
    ~SEnteredHouse()
    {
        house->ReleaseResources();
        delete house;
        CArcFile::StopArc();
    }
    SEnteredHouse(const SEnteredHouse&) = delete;
    SEnteredHouse& operator=(const SEnteredHouse&) = delete;

    testsupport::CLoginFixture fx;
    CSceneMgr scene;
    CCameraMgr cameras;
    CChatSysMgr chat;
    CCohabitRoomSession session;
    CStateCohabitHouse* house = nullptr;
};

} // namespace cohabitbench
