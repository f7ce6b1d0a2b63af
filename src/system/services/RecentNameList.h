#pragma once
// The player name list that the server keeps up to date; dialogs offer it as names to choose
// from, the chat walks its first m_nCount entries. Single instance, process-wide slot.
#include <cstdint>
#include <string>
#include <vector>

class CMsg;

class CRecentNameList {
public:
    CRecentNameList();
    ~CRecentNameList();
    CRecentNameList(const CRecentNameList&) = delete;
    CRecentNameList& operator=(const CRecentNameList&) = delete;

    static CRecentNameList* Get();

    // Messages 2032 (whole list), 2034 (name added) and 2036 (name removed).
    void OnNetMsg(CMsg* msg);

    int32_t m_nCount = 0;
    std::vector<std::string> m_vNames;
};
