#pragma once
// The company shown on the agency screen (the own one or a visited friend's), the companies of
// the friends on the current friend page, and the effect texts and steps of the shown company's
// technologies. Single instance, process-wide slot.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class TechnologyTable;

struct CompanyRecord {
    char name[20] = {};
    int32_t starCoins = 0;
    int32_t level = 0;
    int32_t experience = 0;
    int32_t satisfaction = 0;
    int32_t evaluation = 0; // a percentage
    int32_t customerValue = 0;
    int32_t detectorLevel = 0, academyLevel = 0, researchLevel = 0; // upgrade kinds 0, 1, 2
    int32_t researching = 0; // 1-based technology under research; 0 none
    int32_t avatar[21] = {};
    int32_t customerKinds = 0;
    int32_t further[2] = {};
    uint8_t sex = 0;
    uint8_t furtherByte = 0;
};

class CSuperStarCompany {
public:
    struct TechStep {
        int32_t position = 0;
        std::optional<std::string> next; // the next level's text; none at the last level
    };

    CSuperStarCompany();
    ~CSuperStarCompany();
    CSuperStarCompany(const CSuperStarCompany&) = delete;
    CSuperStarCompany& operator=(const CSuperStarCompany&) = delete;

    static CSuperStarCompany* Get();

    CompanyRecord* GetCompany() const { return m_company.get(); }
    void SetCompany(std::unique_ptr<CompanyRecord> record) { m_company = std::move(record); }
    // Drops the shown company and the technologies; the friend companies stay.
    void Clear();

    void AddTechnology(std::optional<std::string> text, int32_t position, std::optional<std::string> next);
    // False for an index the company lacks.
    bool SetTechnology(size_t index, std::optional<std::string> text, int32_t position, std::optional<std::string> next);
    size_t GetTechnologyCount() const { return m_texts.size(); }
    const std::optional<std::string>& GetTechnologyText(size_t index) const;
    const TechStep* GetTechnologyStep(size_t index) const;
    // The (n + 1)-th number of a technology's current text; 0 when there is none.
    int32_t GetTechNumber(size_t index, int n) const;

    // Appends one entry per technology of the table from the levels the research room reports.
    void AddTechnologySteps(const TechnologyTable& table, const std::vector<int32_t>& levels);
    // The researched technology goes one level up and research stops; false (nothing changes)
    // without a company, with none under research or one the lists lack.
    bool AdvanceTechnology(const TechnologyTable& table);

    void AddFriendCompany(const CompanyRecord& record) { m_friends.push_back(record); }
    bool FindFriendCompany(const std::string& name, CompanyRecord& out) const;
    void ClearFriendCompanies() { m_friends.clear(); }
    size_t GetFriendCompanyCount() const { return m_friends.size(); }

private:
    std::unique_ptr<CompanyRecord> m_company;
    std::vector<CompanyRecord> m_friends;
    // Copies of the table's texts: the table is read again on each research-room answer.
    std::vector<std::optional<std::string>> m_texts;
    std::vector<TechStep> m_steps;
};

// The (n + 1)-th decimal number of a text (0 when it has fewer); a text that starts with a
// digit gives its first number for n = 0.
int32_t NthNumberOfText(const char* text, int n);
