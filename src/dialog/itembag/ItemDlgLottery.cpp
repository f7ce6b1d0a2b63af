// The growth lottery as far as item use needs it: the award table read at creation and the
// awards of a fruit's level shown in the lottery window. (The draw and its answer come with the
// lottery's own work.)
#include <cstdlib>
#include <string>
#include <vector>

#include "2DControl/CtlBase.h"
#include "2DControl/avtshow/CtlAvtShow.h"
#include "data/player/PlayerInfo.h"
#include "dialog/DlgControls.h"
#include "dialog/itembag/ItemDlg.h"
#include "dialog/itembag/ItemDlgUi.h"
#include "system/files/Package.h"
#include "system/files/ReadDataFile.h"

using namespace itembag;

namespace item_dlg_lottery {
constexpr const char* kAwardFile = "GrowLotteryAward.txt";
constexpr size_t kMaxLine = 259;

// The first two words of a line, split at blanks and tabs.
void TwoWords(const std::string& line, std::string& first, std::string& second)
{
    size_t i = 0;
    auto word = [&](std::string& out) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t'))
            ++i;
        const size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t')
            ++i;
        out = line.substr(start, i - start);
    };
    word(first);
    word(second);
}

// Decimal text with an optional sign; 0 for a word that does not begin with a number, and the
// value cut to 32 bits as the table's ids are.
int32_t Number(const std::string& word) { return static_cast<int32_t>(std::strtoll(word.c_str(), nullptr, 10)); }
} // namespace item_dlg_lottery
using namespace item_dlg_lottery;

std::map<int32_t, std::vector<int32_t>> ParseGrowLotteryAwards(const std::string& text, bool male)
{
    std::map<int32_t, std::vector<int32_t>> awards;
    int32_t level = 0;
    size_t at = 0;
    while (at < text.size()) {
        size_t end = text.find('\n', at);
        if (end == std::string::npos)
            end = text.size();
        std::string line;
        for (size_t i = at; i < end; ++i)
            if (text[i] != '\r')
                line += text[i];
        at = end + 1;
        if (line.empty())
            continue;
        if (line.size() > kMaxLine)
            line.resize(kMaxLine);
        std::string first, second;
        TwoWords(line, first, second);
        if (first == "Level") {
            level = Number(second);
            continue;
        }
        awards[level].push_back(Number(second.empty() || male ? first : second));
    }
    return awards;
}

void CItemDlg::LoadGrowLotteryAwards()
{
    SetCurrentPackage("Datas.bin");
    std::vector<uint8_t> bytes;
    if (!ReadDataFile(kAwardFile, bytes))
        return; // no table: the awards stay as they were
    const CPlayerInfo* own = OwnRecord();
    m_lotteryAwards = ParseGrowLotteryAwards(std::string(bytes.begin(), bytes.end()), !own || own->m_gender != 0);
}

void CItemDlg::ShowLotteryAwards(int32_t level)
{
    ClearLotteryAwards();
    const auto awards = m_lotteryAwards.find(level);
    if (awards == m_lotteryAwards.end())
        return; // no award table, or none for the level
    size_t i = 0;
    for (int32_t award : awards->second) {
        if (i >= std::size(m_lotteryAwardSlots))
            break;
        SLotteryAwardSlot& slot = m_lotteryAwardSlots[i++];
        if (Ctl2D::CCtlAvtShow* show = AvtShow(slot.avatar))
            show->ShowItem(award, 0);
        for (const CBagItem& item : m_cabinet)
            if (static_cast<int32_t>(item.itemId) == award)
                LabelText(slot.name, item.name);
    }
    ShowCtl(m_pWin_GrowLottery, true);
}

void CItemDlg::ClearLotteryAwards()
{
    for (SLotteryAwardSlot& slot : m_lotteryAwardSlots) {
        if (Ctl2D::CCtlAvtShow* show = AvtShow(slot.avatar))
            show->ClearModels();
        LabelText(slot.name, "");
    }
}
