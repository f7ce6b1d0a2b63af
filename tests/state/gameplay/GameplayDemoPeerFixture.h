#pragma once
// The demo server of `./dev.sh run` (its rule file, not a copy) over TLS for the song state's
// tests: the peer with its log kept, a connected client, frames on a clock of the test's choice.
#include <gtest/gtest.h>

#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "GameplayStateFixture.h"
#include "net/NetHandler.h"
#include "platform/Settings.h"
#include "state/StateServices.h"
#include "state/gameplay/GameplayRoomValues.h"
#include "state/gameplay/StateGameplay.h"
#include "support/LoginFixture.h"
#include "support/net/PeerScript.h"
#include "support/net/Pump.h"
#include "support/net/TestPeer.h"
#include "support/starter/StatisLayouts.h"

namespace gameplaydemopeer {

class GameplayDemoPeer : public ::testing::Test {
protected:
    GameplayDemoPeer() : client(CreateQN()), fx(client)
    {
        GetStateServices().sleep = [](uint32_t) { std::this_thread::sleep_for(std::chrono::milliseconds(2)); };
        GameplayRoomValues() = SGameplayRoomValues{};
        testsupport::WriteStatisFiles(fx.cwd.Path());
    }
    ~GameplayDemoPeer() override
    {
        peer.RequestStop();
        peer.WaitDone(5000);
        plat::GetSettings().Erase("net.caFile");
        GameplayRoomValues() = SGameplayRoomValues{};
    }
    bool Connect()
    {
        std::string error;
        if (!LoadPeerScriptFile(std::string(QEL_TEST_SOURCE_DIR) + "/tools/demo/frontdoor.peer", peer, error)) {
            ADD_FAILURE() << error;
            return false;
        }
        peer.SetLog([this](const std::string& line) {
            std::lock_guard<std::mutex> lock(logLock);
            log.push_back(line);
        });
        peer.TrustInSettings();
        peer.Start();
        return client->Connect("127.0.0.1", peer.GetPort()) &&
               PumpUntil(*client, [&] { return client->IsReady(); }, 20000);
    }
    // Frames with the game clock set by `clock` before each step.
    bool Frames(CStateGameplay* st, const std::function<void()>& clock, const std::function<bool()>& done)
    {
        return PumpUntil(*client, [&] {
            clock();
            st->MainStep();
            return done();
        }, 30000);
    }
    std::string Nick(int row) const { return gameplayfixture::ResultNick(fx, row); }

    INetHandler* client;
    testsupport::CLoginFixture fx;
    CTestPeer peer;
    std::mutex logLock;
    std::vector<std::string> log;
};

} // namespace gameplaydemopeer
