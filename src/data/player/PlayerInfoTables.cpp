// Honour, rainbow-task and 3D-effect tables read from the data package, and the readers of the
// rainbow tables.
#include <string>
#include <vector>

#include "data/LineScan.h"
#include "data/player/PlayerInfoMgr.h"

#include "data/BodyReader.h"
#include "data/player/PlayerNames.h"
#include "data/TableLines.h"

namespace {
// Reads a file of "Datas.bin" whole and terminated; false when it is missing.
bool ReadTable(const char* name, std::vector<char>& text)
{
    // Read into a local first, so a failed read leaves the caller's buffer untouched.
    std::string whole;
    if (!ReadPackageTable(name, whole))
        return false;
    text.assign(whole.begin(), whole.end());
    return true;
}

// Calls `each` with every non-empty line of the image and its index from 0.
template <class F>
void ForEachLine(const char* data, size_t size, F each)
{
    int32_t index = 0;
    ForEachTableLine(data, size, [&](const char* line) { each(index++, line); });
}

// The parser runs only after a successful read. Parsers that clear their table do so themselves,
// so a missing file leaves the old rows in place.
template <class Parse>
void LoadTable(const char* name, Parse parse)
{
    std::vector<char> text;
    if (ReadTable(name, text))
        parse(text.data(), text.size());
}

// The format must hold exactly `numbers` numeric fields followed by two texts, and `numbers` may
// not exceed the ten slots of values. The indexing relies on ScanLine leaving an entry for each
// conversion in the format.
void ReadReward(const char* line, const char* format, int numbers, bool maleFirst, SRainbowReward& reward)
{
    std::vector<SScanField> fields;
    ScanLine(line, format, fields);
    for (int i = 0; i < numbers; ++i)
        reward.values[i] = fields[static_cast<size_t>(i)].number;
    // The texts follow the numbers: with 10 numbers and maleFirst false, field 10 becomes the
    // female text and field 11 the male one.
    const std::string& first = fields[static_cast<size_t>(numbers)].text;
    const std::string& second = fields[static_cast<size_t>(numbers) + 1].text;
    CopyGbkField(reward.maleText, sizeof(reward.maleText), (maleFirst ? first : second).c_str());
    CopyGbkField(reward.femaleText, sizeof(reward.femaleText), (maleFirst ? second : first).c_str());
}
} // namespace

// Each line carries two honour ids that share one name and description. Both get the texts, the
// first is linked to the second, and only the second joins m_honourIds, in file order.
void CPlayerInfoMgr::ParseHonourInfo(const char* data, size_t size)
{
    m_honourTexts.clear();
    m_honourIds.clear();
    std::vector<SScanField> fields;
    ForEachLine(data, size, [&](int32_t, const char* line) {
        ScanLine(line, "%s\t%s\t%s  %s", fields);
        // The first id alone decides whether the description is dropped: a line starting with
        // 100105 leaves it empty for both of its ids.
        const int32_t a = DecimalOf(fields[0].text);
        const int32_t b = DecimalOf(fields[1].text);
        const std::string& name = fields[2].text;
        // These honours show no description.
        const std::string description = a >= 100101 && a <= 100111 ? std::string() : fields[3].text;
        AddHonour(a, name, description);
        AddHonour(b, name, description);
        AddHonourLink(a, b);
        m_honourIds.push_back(b);
    });
}

// The key is the line's index, so mission 0 is the first non-empty line; inserting a line shifts
// the number of each one after it.
void CPlayerInfoMgr::ParseRainbowMissions(const char* data, size_t size)
{
    m_rainbowMissions.clear();
    std::vector<SScanField> fields;
    ForEachLine(data, size, [&](int32_t index, const char* line) {
        ScanLine(line, "%s", fields);
        m_rainbowMissions[index] = fields[0].text;
    });
}

// The level is the line index, from 0. RewardText reads the four numbers as G coins, M coins, and
// the switches for the male and female item texts.
void CPlayerInfoMgr::ParseRainbowRewardSingle(const char* data, size_t size)
{
    ForEachLine(data, size, [&](int32_t index, const char* line) {
        SRainbowReward reward;
        ReadReward(line, "%d  %d\t%d  %d\t%s\t%s", 4, true, reward);
        // emplace keeps a level that is already stored, so parsing again does not change existing
        // rows. The key is one byte: index 256 wraps to 0 and finds that level taken.
        m_rainbowSingle.emplace(static_cast<uint8_t>(index), reward);
    });
}

// The first four numbers mean the same as in the single table, which lets RewardText serve both.
// Number 4 is the base rate; 5, 7 and 9 are the bonus rates for pay kinds 0, 1 and 2; 6 and 8 are
// the costs for kinds 1 and 2.
void CPlayerInfoMgr::ParseRainbowRewardColor(const char* data, size_t size)
{
    ForEachLine(data, size, [&](int32_t index, const char* line) {
        SRainbowReward reward;
        // The colour file names its female item text first.
        ReadReward(line, "%d  %d\t%d  %d\t%d  %d\t%d  %d\t%d  %d\t%s  %s", 10, false, reward);
        m_rainbowColor.emplace(static_cast<uint8_t>(index), reward);
    });
}

void CPlayerInfoMgr::Parse3DEffectTable(const char* data, size_t size)
{
    m_effectIds1.clear();
    std::vector<SScanField> fields;
    ForEachLine(data, size, [&](int32_t, const char* line) {
        // The format names seven columns but only the first is used. A first column that yields 0
        // gives no id, and its line is skipped.
        ScanLine(line, "%s\t%s\t%s\t%s\t%s\t%s\t%s", fields);
        const int32_t id = DecimalOf(fields[0].text);
        if (id == 0)
            return;
        // The maps serve as sets here: the value 1 only marks the id as present.
        m_effectIds1[id] = 1;
        m_effectIds2[id] = 1;
    });
}

void CPlayerInfoMgr::LoadHonourInfo()
{
    LoadTable("HonourInfo.txt", [this](const char* d, size_t n) { ParseHonourInfo(d, n); });
}

void CPlayerInfoMgr::LoadRainbowMissions()
{
    LoadTable("RainbowMission.txt", [this](const char* d, size_t n) { ParseRainbowMissions(d, n); });
}

void CPlayerInfoMgr::LoadRainbowRewardSingle()
{
    LoadTable("RainbowHortationSingle.txt", [this](const char* d, size_t n) { ParseRainbowRewardSingle(d, n); });
}

void CPlayerInfoMgr::LoadRainbowRewardColor()
{
    LoadTable("RainbowHortationColor.txt", [this](const char* d, size_t n) { ParseRainbowRewardColor(d, n); });
}

void CPlayerInfoMgr::Load3DEffectTable()
{
    LoadTable("3dEft.txt", [this](const char* d, size_t n) { Parse3DEffectTable(d, n); });
}

bool CPlayerInfoMgr::StoreRainbowState(CBodyReader& reader, uint32_t now)
{
    // Everything is read into locals and checked once at the end, so a short body leaves the
    // previous state whole. The task state goes through a byte because the message carries one
    // byte while the stored field is 32 bits wide.
    uint8_t colour = 0, taskState = 0;
    int32_t bonus = 0;
    SRainbowState read;
    reader >> colour >> read.accepted >> read.ring >> taskState >> bonus >> read.redCount >> read.waitMinutes;
    if (!reader.Ok())
        return false;
    read.taskState = taskState;
    read.timerStart = now;
    m_rainbow = read;
    m_rainbowLevel = colour;
    m_rainbowBonus = bonus;
    return true;
}

std::string CPlayerInfoMgr::GetRainbowMission(int32_t index) const
{
    auto it = m_rainbowMissions.find(index);
    return it == m_rainbowMissions.end() ? std::string() : it->second;
}

// The bonus is the server's extra plus the column of the current pay kind: with an extra of 2, pay
// kind 1 and v[7] at 8 it is 10. Another pay kind adds nothing. On false both outputs are left as
// they were.
bool CPlayerInfoMgr::GetColorRates(int32_t& base, int32_t& bonus) const
{
    auto it = m_rainbowColor.find(m_rainbowLevel);
    if (it == m_rainbowColor.end())
        return false;
    const int32_t* v = it->second.values;
    base = v[4];
    bonus = m_rainbowBonus;
    if (m_rainbowPayKind == 0)
        bonus += v[5];
    else if (m_rainbowPayKind == 1)
        bonus += v[7];
    else if (m_rainbowPayKind == 2)
        bonus += v[9];
    return true;
}

bool CPlayerInfoMgr::GetColorCost(int32_t& cost) const
{
    auto it = m_rainbowColor.find(m_rainbowLevel);
    if (it == m_rainbowColor.end())
        return false;
    const int32_t* v = it->second.values;
    // Pay kind 1 costs column 6 and kind 2 column 8; any other kind is free. A level without a row
    // returns false, which is not the same as a cost of 0.
    cost = m_rainbowPayKind == 1 ? v[6] : m_rainbowPayKind == 2 ? v[8] : 0;
    return true;
}

// Joins the parts that apply with a plus sign. Values 500, 0, 1, 1 with the male text X give
// "500G币+X" for a male player. A level without a row gives an empty string.
std::string CPlayerInfoMgr::RewardText(const std::map<uint8_t, SRainbowReward>& rewards, uint8_t level) const
{
    auto it = rewards.find(level);
    if (it == rewards.end())
        return std::string();
    const SRainbowReward& r = it->second;
    std::vector<std::string> parts;
    if (r.values[0] > 0)
        parts.push_back(std::to_string(r.values[0]) + "G币");
    if (r.values[1] > 0)
        parts.push_back(std::to_string(r.values[1]) + "M币");
    // The item part depends on the own player's gender, so without an own record only the coins
    // are shown. Gender 1 takes the male text and any other value the female one.
    if (m_pOwnInfo) {
        const bool male = m_pOwnInfo->m_gender == 1;
        if (male && r.values[2] > 0 && r.maleText[0])
            parts.push_back(r.maleText);
        else if (!male && r.values[3] > 0 && r.femaleText[0])
            parts.push_back(r.femaleText);
    }
    std::string text;
    for (const std::string& part : parts)
        text += (text.empty() ? "" : "+") + part;
    return text;
}

std::string CPlayerInfoMgr::GetSingleRewardText(uint8_t level) const
{
    return RewardText(m_rainbowSingle, level);
}

std::string CPlayerInfoMgr::GetColorRewardText(uint8_t level) const
{
    return RewardText(m_rainbowColor, level);
}
