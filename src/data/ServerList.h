#pragma once
// The game servers and their channels as the server announces them during server and channel
// selection (1003 lists channels, 1019 names servers). Made with the other managers, it keeps
// its servers across states; the server selection empties the channel lists each time it
// starts. Channels are kept at the index of their id (gaps are filled with closed
// placeholders), so the screens look servers and channels up by id through list indices.
#include <cstdint>
#include <string>
#include <vector>

class CMsg;

struct CChannelInfo {
    static constexpr size_t kNameSize = 20;
    uint16_t serverId = 0;
    uint16_t channelId = 0;
    char name[kNameSize] = {};
    int32_t capacity = 0;
    int32_t players = 0;
    int32_t expRate = 0;
    uint8_t open = 0; // 1: announced by the server; 0: a placeholder for a gap
};

struct CServerInfo {
    static constexpr size_t kNameSize = 260;
    uint16_t id = 0;
    char name[kNameSize] = {};
    std::vector<CChannelInfo> channels;
};

class CServerList {
public:
    static constexpr size_t kRegionSize = 160;
    static constexpr int kFixedServers = 6;
    // Server ids above this never enter the list.
    static constexpr int kMaxServerId = 6;
    static constexpr uint16_t kMsgServerList = 1003;
    // Highest channel id kept (setting "login.maxChannelId"): a larger one would make the
    // reader fill that many placeholders.
    static constexpr int kDefaultMaxChannelId = 999;

    CServerList();
    ~CServerList();
    CServerList(const CServerList&) = delete;
    CServerList& operator=(const CServerList&) = delete;

    static CServerList* Get();

    // Empties the channel lists of the first six servers.
    void ClearChannels();
    // Reads a 1003 from its first field: the channel records, then the region. Returns the
    // list flag. Reading stops at the body's end; records past it are not made up.
    uint8_t ReadFromMsg(CMsg& msg);

    int GetServerCount() const { return static_cast<int>(m_servers.size()); }
    // Out-of-range indices give 0 or "".
    int GetChannelCount(int server) const;
    uint16_t GetServerId(int server) const;
    uint16_t GetChannelId(int server, int channel) const;
    std::string GetServerName(int server) const;
    std::string GetChannelName(int server, int channel) const;
    const CChannelInfo* GetChannel(int server, int channel) const;
    // Nothing when the index is not below the server count; the name is cut to its field.
    void SetServerName(int server, const char* text);
    CServerInfo* FindServer(uint16_t id);
    const CServerInfo* FindServer(uint16_t id) const;
    bool IsChannelOpen(uint16_t serverId, uint16_t channelId) const;
    const char* GetRegion() const { return m_region; }

private:
    void AddChannel(CServerInfo& server, const CChannelInfo& record);

    std::vector<CServerInfo> m_servers;
    char m_region[kRegionSize] = {};
};
