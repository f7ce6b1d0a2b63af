// The option record as the server keeps it: sent with 2039, received with 2042.
#include <algorithm>

#include "net/Msg.h"
#include "net/NetHandler.h"
#include "system/options/GameOption.h"
#include "system/InstanceMgr.h"

// The order and sizes must match what ReadFromMsg takes apart: 6 + 8 + 18 + 4 + 7 + 1 = 44 bytes,
// which is kRecordMsgSize. The wire order differs from the order of the members.
void CGameOption::WriteRecord(CMsg& msg) const
{
    msg.WriteData(m_keys6, 6);
    msg.WriteData(m_keys8, 8);
    const uint8_t middle[] = {m_bgVolume,   m_seVolume,   m_gameVolume,   m_fourthVolume, m_openingSeen,
                              m_notePadPos, m_transparence, m_glow,       m_sceneEffect,  m_playerEffect,
                              m_fixedView,  m_fullScreen, 0, 0, 0, 0, 0, 0};
    msg.WriteData(middle, sizeof(middle));
    msg.WriteData(m_drumKeys, 4);
    msg.WriteData(m_keys7, 7);
    msg.Write(m_callOpen);
}

// Without a net handler nothing is sent and the values stay as they are in memory.
void CGameOption::SaveToServer() const
{
    CInstanceMgr* instance = CInstanceMgr::Get();
    INetHandler* net = instance ? instance->GetNetHandler() : nullptr;
    if (!net)
        return;
    CMsg msg;
    msg.ID(kMsgSaveOptions);
    WriteRecord(msg);
    net->Send(msg, 0, 0);
}

bool CGameOption::ReadFromMsg(CMsg* msg)
{
    if (!msg)
        return false;
    int32_t result = 0;
    MsgReadInt(msg, result);
    if (result != 0 || msg->HasError())
        return false;
    // Read the whole record first: a body cut short changes nothing.
    uint8_t record[kRecordMsgSize];
    msg->ReadData(record, sizeof(record));
    if (msg->HasError())
        return false;
    const uint8_t* p = record;
    // The new eight keys wait in a local array, because ApplyKeys must still find the old ones in
    // m_keys8 to unbind them.
    uint8_t keys6[6], keys8[8];
    std::copy(p, p + 6, keys6);
    p += 6;
    std::copy(p, p + 8, keys8);
    p += 8;
    m_bgVolume = *p++;
    m_seVolume = *p++;
    m_gameVolume = *p++;
    m_fourthVolume = *p++;
    m_openingSeen = *p++;
    m_notePadPos = *p++;
    m_transparence = *p++;
    m_glow = *p++;
    m_sceneEffect = *p++;
    m_playerEffect = *p++;
    m_fixedView = *p++;
    // Kept apart from m_fullScreen: the local window mode wins over the server's copy, and the two
    // are only compared below.
    uint8_t serverFullScreen = *p++;
    p += 6; // reserved zeros
    std::copy(p, p + 4, m_drumKeys);
    p += 4;
    std::copy(p, p + 7, m_keys7);
    p += 7;
    m_callOpen = *p++;
    std::copy(keys6, keys6 + 6, m_keys6);

    // Unbinds the old eight keys, then binds and stores the new ones. The six, seven and drum keys
    // are only stored by this method; BindKeys6, BindKeys7 and BindDrumKeys bind them.
    ApplyKeys(keys8);
    COptionLinks& links = Links();
    if (links.setMusicVolume)
        links.setMusicVolume(m_bgVolume, 1);
    if (links.setEffectVolume)
        links.setEffectVolume(m_seVolume, 1);
    if (links.setGameMusicVolume)
        links.setGameMusicVolume(m_gameVolume);
    if (links.setGlow)
        links.setGlow(m_glow != 0);
    // The server learns the local window mode at once.
    if (serverFullScreen != m_fullScreen)
        SaveToServer();
    return true;
}
