#pragma once
// The star-agency client data: the stars each player owns, asked for when the own player's
// information arrives and emptied with the player list. Single instance, process-wide slot.
#include <map>
#include <string>

class CMsg;

class CSuperStarData {
public:
    CSuperStarData();
    ~CSuperStarData();
    CSuperStarData(const CSuperStarData&) = delete;
    CSuperStarData& operator=(const CSuperStarData&) = delete;

    static CSuperStarData* Get();

    // Empties the star map.
    void ClearStars();
    // 63003, empty body.
    void RequestStars();
    // 63005, empty body.
    void RequestAgency();
    // 63004 and 63006: the star-agency game reads them; until it is part of the client they
    // are logged and left unread.
    void OnStarList(CMsg* msg);
    int OnAgency(CMsg* msg);

    // Number of stars of a player (0 without an entry).
    int FindByName(const std::string& name) const;
    size_t GetStarOwnerCount() const { return m_stars.size(); }

private:
    std::map<std::string, int> m_stars;
};
