/*
 * Holds the servers and their channels as the login screens index them, and fills them from the
 * server list message. The constructor creates the fixed servers with ids equal to their indices;
 * ReadFromMsg then adds each channel record to the server with its id, creating further servers
 * when needed. It appends to what is there, so ClearChannels has to come first when a list is to
 * be replaced. The getters take list indices and accept bad ones, while FindServer and
 * IsChannelOpen take ids.
 */
#include "data/ServerList.h"

#include <cstdio>

#include "net/Msg.h"
#include "platform/Settings.h"
#include "system/base/LogMgr.h"
#include "system/base/TextCopy.h"

namespace {
CServerList* g_serverList = nullptr;
constexpr const char* kSource = ".\\data\\ServerList";

// Size of one channel record on the wire without its name: two u16 and four i32, plus the
// name's u16 length.
constexpr size_t kRecordMinSize = 2 + 2 + 2 + 4 * 4;


void LogDrop(int line, const char* what)
{
    if (CLogMgr* log = CLogMgr::Get())
        log->Write(LOG_WARNING, kSource, line, "CServerList::ReadFromMsg", what);
}

int MaxChannelId()
{
    return static_cast<int>(plat::GetSettings().GetInt("login.maxChannelId", CServerList::kDefaultMaxChannelId));
}
} // namespace

CServerList::CServerList()
{
    g_serverList = this;
    m_servers.resize(kFixedServers);
    for (int i = 0; i < kFixedServers; ++i)
        m_servers[i].id = static_cast<uint16_t>(i);
}

CServerList::~CServerList()
{
    if (g_serverList == this)
        g_serverList = nullptr;
}

CServerList* CServerList::Get()
{
    return g_serverList;
}

// The server entries themselves stay, so their ids and names survive a new list.
void CServerList::ClearChannels()
{
    for (int i = 0; i < kFixedServers && i < GetServerCount(); ++i)
        m_servers[i].channels.clear();
}

void CServerList::AddChannel(CServerInfo& server, const CChannelInfo& record)
{
    // Placeholders keep a channel at the index of its id; they carry the record's numbers.
    while (server.channels.size() < record.channelId) {
        CChannelInfo gap = record;
        gap.channelId = static_cast<uint16_t>(server.channels.size());
        gap.open = 0;
        server.channels.push_back(gap);
    }
    server.channels.push_back(record);
}

uint8_t CServerList::ReadFromMsg(CMsg& msg)
{
    int32_t count = 0;
    uint8_t flag = 0;
    msg.Read(count).Read(flag);
    // The setting is read once, so one limit holds for the whole message.
    const int maxChannel = MaxChannelId();
    for (int32_t i = 0; i < count; ++i) {
        // The 22 bytes are those of a record with an empty name. Checking on every round also ends
        // the loop early when the count is larger than the body.
        if (msg.GetRemaining() < kRecordMinSize) {
            LogDrop(__LINE__, "the server list ends before its announced channel count");
            break;
        }
        CChannelInfo record;
        int32_t unused = 0;
        std::string name;
        msg.Read(record.serverId).Read(record.channelId);
        msg.ReadString(name);
        // The name has a variable length and may have used up the bytes counted above, so the four
        // numbers need their own check.
        if (msg.GetRemaining() < 4 * sizeof(int32_t)) {
            LogDrop(__LINE__, "the server list ends inside a channel record");
            break;
        }
        // The fourth number is not kept, but it must be read for the next record to start at the
        // right place.
        msg.Read(record.capacity).Read(record.players).Read(record.expRate).Read(unused);
        CopyTextCut(record.name, sizeof(record.name), name.c_str());
        record.open = 1;
        // The id decides how many placeholders AddChannel creates, so the limit also bounds the
        // memory one record can take. The record has been read in full by now, and the loop can go
        // on with the next.
        if (record.channelId > maxChannel) {
            LogDrop(__LINE__, "a channel id above the limit is dropped");
            continue;
        }
        if (CServerInfo* server = FindServer(record.serverId)) {
            // A server id that is neither known nor within kMaxServerId drops the record without a
            // log line.
            AddChannel(*server, record);
        } else if (record.serverId <= kMaxServerId) {
            CServerInfo added;
            added.id = record.serverId;
            AddChannel(added, record);
            m_servers.push_back(std::move(added));
        }
    }
    msg.ReadString(m_region, sizeof(m_region));
    return flag;
}

int CServerList::GetChannelCount(int server) const
{
    return server >= 0 && server < GetServerCount() ? static_cast<int>(m_servers[server].channels.size()) : 0;
}

// A bad index gives 0, which is also the id of the first fixed server, so 0 does not show a
// failure.
uint16_t CServerList::GetServerId(int server) const
{
    return server >= 0 && server < GetServerCount() ? m_servers[server].id : 0;
}

// The pointer holds only until the server's channels or the server list change, as both are
// vectors.
const CChannelInfo* CServerList::GetChannel(int server, int channel) const
{
    if (channel < 0 || channel >= GetChannelCount(server))
        return nullptr;
    return &m_servers[server].channels[channel];
}

uint16_t CServerList::GetChannelId(int server, int channel) const
{
    const CChannelInfo* c = GetChannel(server, channel);
    return c ? c->channelId : 0;
}

std::string CServerList::GetServerName(int server) const
{
    return server >= 0 && server < GetServerCount() ? m_servers[server].name : "";
}

std::string CServerList::GetChannelName(int server, int channel) const
{
    const CChannelInfo* c = GetChannel(server, channel);
    return c ? c->name : "";
}

void CServerList::SetServerName(int server, const char* text)
{
    if (server < 0 || server >= GetServerCount())
        return;
    CopyTextCut(m_servers[server].name, CServerInfo::kNameSize, text);
}

// Adding a server can move the entries, so the result must not be kept across a ReadFromMsg.
CServerInfo* CServerList::FindServer(uint16_t id)
{
    for (CServerInfo& s : m_servers) {
        if (s.id == id)
            return &s;
    }
    return nullptr;
}

const CServerInfo* CServerList::FindServer(uint16_t id) const
{
    return const_cast<CServerList*>(this)->FindServer(id);
}

// Searches by id instead of indexing. Placeholders are found too and report closed, as do unknown
// servers and channels.
bool CServerList::IsChannelOpen(uint16_t serverId, uint16_t channelId) const
{
    const CServerInfo* server = FindServer(serverId);
    if (!server)
        return false;
    for (const CChannelInfo& c : server->channels) {
        if (c.channelId == channelId)
            return c.open != 0;
    }
    return false;
}
