#pragma once
// What the whole-client tests over the demo's own rules (tools/demo/frontdoor.peer, not a copy)
// share: the peer loaded with the rule file and its log kept, and the demo player's own record
// with the songs on offer, which the demo's log-in brings and the log-in stand-ins skip.
#include <gtest/gtest.h>

#include <cstdio>
#include <mutex>
#include <string>
#include <vector>

#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "note/chart/SongListMgr.h"
#include "support/net/PeerScript.h"
#include "support/net/TestPeer.h"

namespace testsupport {

// The peer's log lines, kept from its own thread.
class CPeerLog {
public:
    void Keep(CTestPeer& peer)
    {
        peer.SetLog([this](const std::string& line) {
            std::lock_guard<std::mutex> lock(m_lock);
            m_lines.push_back(line);
        });
    }
    std::vector<std::string> Lines()
    {
        std::lock_guard<std::mutex> lock(m_lock);
        return m_lines;
    }

private:
    std::mutex m_lock;
    std::vector<std::string> m_lines;
};

// The demo's rules into `peer`, its log into `log`; false (a failure added) when the file fails.
inline bool LoadDemoRules(CTestPeer& peer, CPeerLog& log)
{
    std::string error;
    if (!LoadPeerScriptFile(std::string(QEL_TEST_SOURCE_DIR) + "/tools/demo/frontdoor.peer", peer, error)) {
        ADD_FAILURE() << error;
        return false;
    }
    log.Keep(peer);
    return true;
}

// The demo's seven rooms in the channel lobby's entry layout (no house-room byte). The demo's rules
// list them for the hall's lobby view, the way into rooms; a test that takes the channel lobby
// (state 3) loads this rule before the file, so that the rule answers 2002 first and the lobby
// reads the same rooms. False (a failure added) when the rule cannot be read.
inline bool LoadChannelLobbyRooms(CTestPeer& peer)
{
    static const char8_t* const kRule =
        u8"on 2002 send 2003 i32:7 u8:0 u8:1 u8:1 str:\"新手乐园\" u8:0 i32:0 u8:0 u8:1 u8:0 u8:0 u8:0 u8:3 "
        u8"u8:1 u8:6 i32:0 u8:0 u8:2 u8:1 str:\"钻石舞台\" u8:2 i32:50 u8:0 u8:1 u8:0 u8:0 u8:0 u8:5 u8:2 u8:6 "
        u8"i32:0 u8:2 u8:3 u8:2 str:\"正在热舞\" u8:0 i32:0 u8:0 u8:1 u8:0 u8:0 u8:0 u8:6 u8:3 u8:6 i32:0 u8:1 "
        u8"u8:4 u8:1 str:\"情侣专场\" u8:1 i32:0 u8:1 u8:1 u8:0 u8:2 u8:0 u8:2 u8:1 u8:6 i32:0 u8:0 u8:5 u8:1 "
        u8"str:\"天舞一起来\" u8:0 i32:0 u8:0 u8:1 u8:1 u8:0 u8:0 u8:1 u8:0 u8:6 i32:0 u8:0 u8:6 u8:1 "
        u8"str:\"键盘高手\" u8:0 i32:0 u8:0 u8:1 u8:0 u8:0 u8:1 u8:4 u8:4 u8:6 i32:0 u8:0 u8:7 u8:1 str:\"慢歌\" "
        u8"u8:0 i32:0 u8:0 u8:1 u8:0 u8:0 u8:0 u8:1 u8:1 u8:6 i32:0 u8:1\n";
    std::string error;
    if (!LoadPeerScript(reinterpret_cast<const char*>(kRule), peer, error)) {
        ADD_FAILURE() << error;
        return false;
    }
    return true;
}

// The demo player's own record (新舞者, a man) and the log-in's server configuration (the songs on
// offer).
inline void MakeDemoPlayerRecord()
{
    CPlayerInfo me;
    std::snprintf(me.m_name, sizeof me.m_name, "新舞者");
    me.m_gender = 1;
    if (CPlayerInfoMgr* players = CPlayerInfoMgr::Get())
        players->AddOrUpdatePlayer(me, true, true);
    if (CSongListMgr* songs = CSongListMgr::Get())
        songs->LoadServerConfig();
}

} // namespace testsupport
