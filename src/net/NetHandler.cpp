/*
 * Keeps the listener list that received messages are handed to, and the process-wide message id
 * lists that sending consults. A listener belongs to its handler from the moment it is added until
 * it is removed or the handler is destroyed. The id lists are replaced whole and read under one
 * mutex, so the main and network threads can both ask about an id.
 */
#include "net/NetHandler.h"

#include <algorithm>
#include <mutex>
#include <string>

#include "net/Msg.h"
#include "net/NetLog.h"

namespace {

std::mutex g_encLock;
std::vector<uint16_t> g_encIds;
std::vector<uint16_t> g_unansweredIds; // under g_encLock too
INormalTimer* g_normalTimer = nullptr;

void LogNet(int type, const char* function, const std::string& text) {
    NetLog(type, ".\\net\\NetHandler", __LINE__, function, text);
}

// Replaces the whole list, so a null pointer with count 0 empties it silently; a null pointer with
// a positive count, or a negative count, empties it with a warning.
template <class T>
void StoreEncIds(const T* ids, int count) {
    std::vector<uint16_t> list;
    if (!ids || count < 0) {
        if (count != 0)
            LogNet(NET_LOG_WARNING, "SetEncMsgId", "protected id list refused: no list or negative count");
        count = 0;
    }
    // The cut comes before the range check: of 300 ids the last 44 are never looked at, even if
    // some of the first 256 are skipped.
    if (count > kMaxEncMsgIds) {
        LogNet(NET_LOG_WARNING, "SetEncMsgId", "protected id list cut to " + std::to_string(kMaxEncMsgIds) + " ids");
        count = kMaxEncMsgIds;
    }
    for (int i = 0; i < count; ++i) {
        // Widened before the check, because a direct cast to 16 bits would turn 70000 into 4464
        // and protect the wrong id.
        const long long v = static_cast<long long>(ids[i]);
        if (v < 0 || v > 0xFFFF) {
            LogNet(NET_LOG_WARNING, "SetEncMsgId", "id out of range skipped: " + std::to_string(v));
            continue;
        }
        list.push_back(static_cast<uint16_t>(v));
    }
    std::lock_guard<std::mutex> lock(g_encLock);
    g_encIds = std::move(list);
}

} // namespace

const char* NetCloseName(ENetClose reason) {
    switch (reason) {
    case ENetClose::None: return "none";
    case ENetClose::ByClient: return "closed by client";
    case ENetClose::ConnectFailed: return "connect failed";
    case ENetClose::HandshakeFailed: return "TLS handshake failed";
    case ENetClose::PeerClosed: return "closed by server";
    case ENetClose::NetworkError: return "network error";
    case ENetClose::FrameTooLarge: return "frame over the size limit";
    case ENetClose::BadFrame: return "malformed frame";
    case ENetClose::NoAnswer: return "no answer";
    case ENetClose::SendBlocked: return "server not reading";
    }
    return "unknown";
}

INetHandler::~INetHandler() {
    // Last appended, first deleted, as delegate lists are released.
    for (auto it = m_listeners.rbegin(); it != m_listeners.rend(); ++it)
        delete *it;
    m_listeners.clear();
}

// Equal listeners are not merged: two with the same target and method both run for each message.
void INetHandler::AddListener(INetListener* listener) {
    if (listener)
        m_listeners.push_back(listener);
}

bool INetHandler::RemoveListener(INetListener* like) {
    bool found = false;
    if (like) {
        for (auto it = m_listeners.begin(); it != m_listeners.end(); ++it) {
            // `like` is passed over here because it is deleted at the end; deleting it in the loop
            // too would free it twice.
            if (*it != like && (*it)->IsSameAs(*like)) {
                delete *it;
                m_listeners.erase(it);
                found = true;
                break;
            }
        }
        if (!found) {
            // `like` may itself be the registered object.
            auto it = std::find(m_listeners.begin(), m_listeners.end(), like);
            if (it != m_listeners.end()) {
                m_listeners.erase(it);
                found = true;
            }
        }
    }
    delete like;
    return found;
}

// The size is read again on each pass, so a listener appended during delivery still gets this
// message.
void INetHandler::Deliver(CMsg& msg) {
    // By index: a listener may add or remove listeners while it runs.
    for (size_t i = 0; i < m_listeners.size(); ++i) {
        msg.Clear();
        m_listeners[i]->Invoke(&msg);
    }
}

void SetEncMsgId(const uint16_t* ids, int count) { StoreEncIds(ids, count); }
void SetEncMsgId(const int* ids, int count) { StoreEncIds(ids, count); }
void SetEncMsgId(const unsigned int* ids, int count) { StoreEncIds(ids, count); }

std::vector<uint16_t> GetEncMsgIds() {
    std::lock_guard<std::mutex> lock(g_encLock);
    return g_encIds;
}

bool IsEncMsgId(uint16_t id) {
    std::lock_guard<std::mutex> lock(g_encLock);
    return std::find(g_encIds.begin(), g_encIds.end(), id) != g_encIds.end();
}

void SetUnansweredMsgIds(std::vector<uint16_t> ids) {
    std::lock_guard<std::mutex> lock(g_encLock);
    g_unansweredIds = std::move(ids);
}

// QueueFrame calls this while holding its connection's lock, so code holding g_encLock must not
// take that lock.
bool IsUnansweredMsgId(uint16_t id) {
    std::lock_guard<std::mutex> lock(g_encLock);
    return std::find(g_unansweredIds.begin(), g_unansweredIds.end(), id) != g_unansweredIds.end();
}

bool MaySendMsg(uint16_t id, bool secured) { return secured || !IsEncMsgId(id); }

void SetNormalTime(INormalTimer* timer) { g_normalTimer = timer; }
INormalTimer* GetNormalTime() { return g_normalTimer; }
