#pragma once
// What the whole-client tests over the demo's own rules (tools/demo/frontdoor.peer, not a copy)
// share: the peer loaded with the rule file and its log kept, and the demo player's own record
// with the songs on offer, which the demo's log-in brings and the log-in stand-ins skip.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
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

// The demo's room rule (its answer to 2002) in the channel lobby's entry layout: the rule file
// lists the rooms for the hall's lobby view, each entry ending with the house-room byte, which the
// channel lobby's entry does not have. Derived from the file's own rule, so the two lists cannot
// drift apart; empty (a failure added) when the rule is not in the expected form.
inline std::string ChannelLobbyRoomsRule(const std::string& rules)
{
    const std::string head = "on 2002 send 2003 ";
    const size_t at = rules.find("\n" + head);
    if (at == std::string::npos) {
        ADD_FAILURE() << "the demo's rules have no room list rule";
        return {};
    }
    const size_t from = at + 1 + head.size();
    const std::string body = rules.substr(from, rules.find('\n', from) - from);
    // Fields are separated by spaces; a text field keeps its quoted spaces.
    std::vector<std::string> fields;
    for (size_t i = 0; i < body.size();) {
        if (body[i] == ' ') {
            ++i;
            continue;
        }
        size_t end = i;
        for (bool quoted = false; end < body.size() && (quoted || body[end] != ' '); ++end)
            if (body[end] == '"')
                quoted = !quoted;
        fields.push_back(body.substr(i, end - i));
        i = end;
    }
    // The count and the more-parts byte, then per room 15 fields of the channel lobby's layout and
    // the house-room byte.
    constexpr size_t kChannelFields = 15;
    int count = -1;
    if (fields.size() >= 2 && std::sscanf(fields[0].c_str(), "i32:%d", &count) != 1)
        count = -1;
    if (count < 0 || fields.size() != 2 + size_t(count) * (kChannelFields + 1)) {
        ADD_FAILURE() << "the demo's room list rule is not in the lobby view's layout: " << body;
        return {};
    }
    std::string rule = head + fields[0] + " " + fields[1];
    for (size_t room = 0; room < size_t(count); ++room)
        for (size_t f = 0; f < kChannelFields; ++f)
            rule += " " + fields[2 + room * (kChannelFields + 1) + f];
    return rule + "\n";
}

// The demo's rules for a test that takes the channel lobby (state 3) directly: the room list in
// the channel lobby's layout first (the first rule that matches answers), then the file. False (a
// failure added) when either cannot be read.
inline bool LoadChannelLobbyDemoRules(CTestPeer& peer)
{
    const std::string path = std::string(QEL_TEST_SOURCE_DIR) + "/tools/demo/frontdoor.peer";
    std::ifstream in(path, std::ios::binary);
    const std::string rules((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string rooms = ChannelLobbyRoomsRule(rules);
    std::string error;
    if (rooms.empty() || !LoadPeerScript(rooms, peer, error) || !LoadPeerScriptFile(path, peer, error)) {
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
