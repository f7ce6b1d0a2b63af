#pragma once
// The family data of the local player's family, one instance in its process-wide slot. Holds
// the family information the dialogs read; the family's messages fill it.
#include <cstddef>
#include <string>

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

    const SFamilyInfo& GetInfo() const { return m_info; }
    // Keeps at most kNoticeSize - 1 bytes, cut at a whole character.
    void SetNotice(const char* text);
    const char* GetNotice() const { return m_info.notice.c_str(); }

private:
    SFamilyInfo m_info;
};
