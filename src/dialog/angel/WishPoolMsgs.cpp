#include "dialog/angel/WishPoolMsgs.h"

#include <cstdio>

#include "system/base/LogMgr.h"
#include "system/services/DlgNav.h"

namespace wishpool {

namespace {

constexpr const char* kSource = ".\\dialog\\angel\\WishPoolMsgs";

void Warn(const char* function, const char* text)
{
    if (CLogMgr* log = CLogMgr::Get())
        log->Write(LOG_WARNING, kSource, 0, function, text);
}

// A received text, cut to its field on a character boundary.
std::string FieldText(CMsg& msg, const char* function)
{
    std::string text;
    msg.ReadString(text);
    const size_t keep = GbkCutLength(text.c_str(), text.size(), kTextField - 1);
    if (keep < text.size()) {
        Warn(function, "a text longer than its field is cut");
        text.resize(keep);
    }
    return text;
}

// The rows of a page: `count` rows of three texts, bounded by the body (a row holds at least
// three empty strings, six bytes).
bool ReadRows(CMsg& msg, int32_t count, SListPage& out, const char* function)
{
    constexpr size_t kMinRowBytes = 3 * sizeof(uint16_t);
    if (count < 0 || static_cast<uint64_t>(count) * kMinRowBytes > msg.GetRemaining()) {
        Warn(function, "a row count that is negative or past the body is refused");
        return false;
    }
    out.rows.clear();
    for (int32_t i = 0; i < count; ++i) {
        std::array<std::string, 3> row;
        for (std::string& text : row)
            text = FieldText(msg, function);
        if (msg.HasError()) {
            Warn(function, "a page that ends inside a row is refused");
            return false;
        }
        out.rows.push_back(std::move(row));
    }
    return true;
}

// A list page: result (non-zero: nothing read), [u8 (wish list)], total, u8, row count, rows.
bool ReadPage(CMsg& msg, SListPage& out, bool wishList, const char* function)
{
    msg.Clear();
    int32_t result = -1, total = 0, count = 0;
    uint8_t unused = 0;
    msg.Read(result);
    if (msg.HasError() || result != 0)
        return false;
    if (wishList)
        msg.Read(unused);
    msg.Read(total).Read(unused).Read(count);
    if (msg.HasError() || !ReadRows(msg, count, out, function))
        return false;
    out.total = total;
    return true;
}

std::string Format(const char* format, int32_t value)
{
    char text[kTextField * 2];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// The prize sentence of a success by the prize code (empty for codes -99999 to -1).
std::string PrizeSentence(const SWishResult& r)
{
    if (r.prizeCode >= 0) {
        char text[kTextField * 2];
        std::snprintf(text, sizeof text, "许愿成功啦！您获得了%s,快去邮箱领取吧", r.itemName.c_str());
        return text;
    }
    if (r.prizeCode <= -500000)
        return Format("许愿成功啦！您获得了%d知名度", r.amount);
    if (r.prizeCode <= -400000)
        return Format("许愿成功啦！您获得了%d魅力", r.amount);
    if (r.prizeCode <= -300000)
        return Format("许愿成功啦！您获得了%dG币", r.amount);
    if (r.prizeCode <= -200000)
        return Format("许愿成功啦！您获得了%d经验", r.amount);
    if (r.prizeCode <= -100000)
        return Format("许愿成功啦！您获得了%d个星座精灵", r.amount);
    return std::string();
}

// The devotion sentence by the angel wished to and the penalty mode.
std::string DevotionSentence(uint8_t wishAngel, uint8_t mode)
{
    if (wishAngel > 1 || mode > 2)
        return std::string();
    const int32_t loss = mode == 0 ? 5 : 1;
    if (wishAngel == 0)
        return mode == 2 ? "，光天使虔诚度增加1点" : Format("，光天使虔诚度增加1点，暗天使虔诚度降低%d点", loss);
    return mode == 2 ? "，暗天使虔诚度增加1点" : Format("，暗天使虔诚度增加1点，光天使虔诚度降低%d点", loss);
}

} // namespace

bool LevelGoal(int level, int32_t* goal)
{
    if (level < kMinLevel || level > kMaxLevel)
        return false;
    if (goal)
        *goal = kDevotionTable[level];
    return true;
}

bool ReadAngelInfo(CMsg& msg, SAngelInfo& info, bool withMode)
{
    msg.Clear();
    int32_t result = -1;
    SAngelInfo read = info;
    msg.Read(result);
    if (msg.HasError() || result != 0)
        return false;
    msg.Read(read.lightLevel).Read(read.lightDevotion).Read(read.darkLevel).Read(read.darkDevotion).Read(read.bouquets);
    if (withMode)
        msg.Read(read.penaltyMode);
    if (msg.HasError()) {
        Warn("wishpool::ReadAngelInfo", "an angel information that ends early changes nothing");
        return false;
    }
    info = read;
    return true;
}

bool ReadWishResult(CMsg& msg, SWishResult& out)
{
    msg.Clear();
    SWishResult r;
    msg.Read(r.result);
    if (msg.HasError())
        return false;
    if (r.result == 0) {
        uint8_t unused = 0;
        msg.Read(unused).Read(r.prizeCode);
        if (r.prizeCode < 0)
            msg.Read(r.amount);
        else
            r.itemName = FieldText(msg, "wishpool::ReadWishResult");
        if (msg.HasError()) {
            Warn("wishpool::ReadWishResult", "a wish result that ends early shows nothing");
            return false;
        }
    }
    out = r;
    return true;
}

SWishNotice WishResultNotice(const SWishResult& r, uint8_t wishAngel, uint8_t penaltyMode)
{
    SWishNotice n;
    switch (r.result) {
    case 0: break;
    case -2: n.kind = 1; n.text = "您的天使花束数量不足，请检查。"; return n;
    case -4: n.kind = 1; n.text = "许愿内容过长"; return n;
    case -5: n.kind = 1; n.text = "天使花束礼包"; return n;
    default: return n;
    }
    n.text = PrizeSentence(r) + DevotionSentence(wishAngel, penaltyMode);
    n.kind = r.prizeCode < 0 ? 1 : 8; // the item notice window holds the prize's text line
    n.itemId = r.prizeCode < 0 ? 0 : r.prizeCode;
    n.refresh = true;
    return n;
}

CMsg WishRequest(uint8_t wishAngel, bool quick, bool silent, bool couple, const std::string& text)
{
    CMsg msg(kMsgWish);
    msg.Write(wishAngel).Write(uint8_t(3)).Write(uint8_t(quick ? 1 : 0)).Write(uint8_t(!quick && silent ? 1 : 0));
    msg.Write(uint8_t(!quick && couple ? 1 : 0)).WriteString(quick ? std::string() : text);
    return msg;
}

uint8_t ListSelector(const CDlgNav* nav)
{
    return nav && nav->m_wishAngel != 0 && nav->m_listAngel != 0 ? 1 : 0;
}

CMsg WishListRequest(uint8_t selector, int32_t page, bool opening)
{
    CMsg msg(kMsgWishListRequest);
    msg.Write(selector);
    if (opening)
        msg.Write(uint8_t(0));
    else
        msg.Write(page);
    return msg;
}

CMsg GiftListRequest(int32_t page, bool opening)
{
    CMsg msg(kMsgGiftListRequest);
    if (opening)
        msg.Write(uint8_t(0));
    else
        msg.Write(page);
    return msg;
}

bool ReadWishListPage(CMsg& msg, SListPage& out)
{
    return ReadPage(msg, out, true, "wishpool::ReadWishListPage");
}

bool ReadGiftListPage(CMsg& msg, SListPage& out)
{
    return ReadPage(msg, out, false, "wishpool::ReadGiftListPage");
}

void ReadAngelGifts(CMsg& msg, SAngelGifts& out)
{
    msg.Clear();
    out = SAngelGifts{};
    for (int i = 0; i < kGiftCount; ++i) {
        int32_t male = 0, female = 0;
        msg.Read(male).Read(female);
        if (msg.HasError()) {
            Warn("wishpool::ReadAngelGifts", "a short gift list leaves its unread gifts empty");
            return;
        }
        out.male[size_t(i)] = male;
        out.female[size_t(i)] = female;
    }
}

} // namespace wishpool
