#pragma once
// The family data: the own family's member list (emptied when the own player's information
// names a family, refilled by the family's member-list answer). Single instance, process-wide
// slot.
#include <string>
#include <vector>

struct SFamilyMember {
    std::string name;
};

class CFamilyData {
public:
    CFamilyData();
    ~CFamilyData();
    CFamilyData(const CFamilyData&) = delete;
    CFamilyData& operator=(const CFamilyData&) = delete;

    static CFamilyData* Get();

    void ClearMembers() { m_members.clear(); }
    std::vector<SFamilyMember>& GetMembers() { return m_members; }

private:
    std::vector<SFamilyMember> m_members;
};
