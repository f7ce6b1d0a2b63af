// The growth lottery: the award table read at creation, the awards of a fruit's level shown in
// the lottery window, the draw (13096) and its answer (13097), which ends the bag.
#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "2DControl/CtlBase.h"
#include "2DControl/avtshow/CtlAvtShow.h"
#include "data/player/PlayerInfo.h"
#include "dialog/DlgControls.h"
#include "dialog/itembag/ItemDlg.h"
#include "data/BodyReader.h"
#include "data/room/GardenData.h"
#include "dialog/itembag/ItemDlgUi.h"
#include "system/base/LogMgr.h"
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

// Decimal text with an optional sign, read to the first other character; 0 for a word that does
// not begin with a number. A value past 32 bits stays at the nearest end.
int32_t Number(const std::string& word)
{
    const long long value = std::strtoll(word.c_str(), nullptr, 10);
    if (value > INT32_MAX)
        return INT32_MAX;
    if (value < INT32_MIN)
        return INT32_MIN;
    return static_cast<int32_t>(value);
}

constexpr const char* kTextDrawn = "抽奖完成,请去邮件接收奖品";
constexpr const char* kTextBadFruit = "要抽奖的果实的ITEMCODE错误";
constexpr const char* kTextNoFruit = "没有果实";
} // namespace item_dlg_lottery
using namespace item_dlg_lottery;

std::map<int32_t, std::vector<int32_t>> ParseGrowLotteryAwards(const std::string& text, bool male)
{
    std::map<int32_t, std::vector<int32_t>> awards;
    int32_t level = 0;
    bool levelSeen = false;
    size_t dropped = 0;
    // The table is text: a zero byte ends it.
    const size_t size = std::min(text.size(), text.find('\0'));
    size_t at = 0;
    while (at < size) {
        size_t end = text.find('\n', at);
        if (end == std::string::npos || end > size)
            end = size;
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
            levelSeen = true;
            continue;
        }
        if (!levelSeen) {
            ++dropped; // no level names them
            continue;
        }
        awards[level].push_back(Number(second.empty() || male ? first : second));
    }
    if (dropped != 0)
        Log(LOG_WARNING, __LINE__, "ParseGrowLotteryAwards",
            std::to_string(dropped) + " award lines before the first level line are dropped");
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
    EnableCtl(m_pWin_GrowLottery, true); // creating disabled it: its buttons took no input
}

void CItemDlg::ClearLotteryAwards()
{
    for (SLotteryAwardSlot& slot : m_lotteryAwardSlots) {
        if (Ctl2D::CCtlAvtShow* show = AvtShow(slot.avatar))
            show->ClearModels();
        LabelText(slot.name, "");
    }
}

void CItemDlg::OnBeginLottery(int, Ctl2D::ICtlInput*, int)
{
    const CGardenData* garden = CGardenData::Get();
    CMsg request(kMsgLottery);
    request.Write<uint32_t>(static_cast<uint32_t>(garden ? garden->m_lotteryFruitId : 0));
    SendMsg(request, 1);
    ShowCtl(m_pWin_GrowLottery, false); // the answer closes the whole bag
}

void CItemDlg::OnCloseLottery(int, Ctl2D::ICtlInput*, int) { ShowCtl(m_pWin_GrowLottery, false); }

void CItemDlg::OnLotteryAck(CMsg* msg)
{
    OnHide();
    CDlgBase::Close();
    CBodyReader r(*msg);
    const int32_t result = r.Get<int32_t>();
    const bool hasResult = r.Ok();
    if (hasResult && result == 0)
        r.Get<int32_t>(); // not used
    if (!r.Ok())
        Log(LOG_WARNING, __LINE__, "CItemDlg::OnLotteryAck", "a 13097 ends before its fields");
    const char* text = "";
    if (hasResult && result == 0)
        text = kTextDrawn;
    else if (hasResult && result == 1)
        text = kTextBadFruit;
    else if (hasResult && result == 2)
        text = kTextNoFruit;
    Notice(kNoticeClose, text);
}
