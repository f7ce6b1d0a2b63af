#pragma once
// Holds the three objects the client gets from its outside libraries: the game timer, the local
// clock and the network client. Everything that sends a request, reads a message or needs the
// time reaches them through this manager's slot.
#include <cstdint>

class INormalTimer;
class ILocalTime;
class INetHandler;

class CInstanceMgr {
public:
    // Ids whose bodies the network library never lets out unprotected, in their stored order.
    static constexpr int kEncMsgIdCount = 12;
    static const uint16_t kEncMsgIds[kEncMsgIdCount];
    // The keep-alive and the probe answer: the server answers neither.
    static constexpr uint16_t kKeepAliveId = 2100;
    static constexpr uint16_t kProbeAnswerId = 10001;
    // Gives the network library the protected ids and the ids that await no answer.
    static void RegisterMsgIds();

    // Creates the game timer, the local clock and the network client (in this order), hands the
    // timer to the network library before the client exists and gives it the id list.
    CInstanceMgr();
    // The same with objects made by the caller (tests); takes ownership of all three.
    CInstanceMgr(INormalTimer* timer, ILocalTime* localTime, INetHandler* net);
    ~CInstanceMgr();
    CInstanceMgr(const CInstanceMgr&) = delete;
    CInstanceMgr& operator=(const CInstanceMgr&) = delete;

    static CInstanceMgr* Get();

    INormalTimer* GetNormalTimer() const { return m_normalTimer; }
    // Replaces the game timer (taken over; the old one is deleted): tests run it on their clock.
    void SetNormalTimer(INormalTimer* timer);
    ILocalTime* GetLocalTime() const { return m_localTime; }
    INetHandler* GetNetHandler() const { return m_netHandler; }

private:
    INormalTimer* m_normalTimer = nullptr;
    ILocalTime* m_localTime = nullptr;
    INetHandler* m_netHandler = nullptr;
};
