#pragma once
// The family data of the local player's family, one instance in its process-wide slot: the own
// family's member list (emptied when the own player's information names a family, refilled by
// the family's member-list answer) and the family information the dialogs read.
#include <cstddef>
#include <string>
#include <vector>

struct SFamilyMember {
    std::string name;
};

struct SFamilyInfo {
    static constexpr size_t kNoticeSize = 512; // bytes with the terminator
    std::string notice;                        // GBK, the bulletin shown in the family room
};

class CFamilyData {
public:
    CFamilyData();
    ~CFamilyData(); // clears the slot
    CFamilyData(const CFamilyData&) = delete;
    CFamilyData& operator=(const CFamilyData&) = delete;

    static CFamilyData* Get();

    void ClearMembers() { m_members.clear(); }
    std::vector<SFamilyMember>& GetMembers() { return m_members; }

    // Set while the family's member list is arriving: lists built from it wait.
    void SetReceivingMembers(bool on) { m_receivingMembers = on; }
    bool IsReceivingMembers() const { return m_receivingMembers; }

    const SFamilyInfo& GetInfo() const { return m_info; }
    // Keeps at most kNoticeSize - 1 bytes, cut at a whole character.
    void SetNotice(const char* text);
    const char* GetNotice() const { return m_info.notice.c_str(); }

private:
    std::vector<SFamilyMember> m_members;
    SFamilyInfo m_info;
    bool m_receivingMembers = false;
};
