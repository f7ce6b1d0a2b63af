// The bracelet tables, the requests and the readers of the replies.
#include "dialog/bracelet/BangleData.h"

#include <cstdio>

#include "net/Msg.h"
#include "net/NetHandler.h"
#include "system/InstanceMgr.h"
#include "system/base/LogMgr.h"

namespace bangle {

namespace detail {

constexpr const char* kSource = ".\\dialog\\bracelet\\BangleData";

// A text received into a field of `size` bytes (terminator included), cut on a character.
std::string Field(const std::string& text, size_t size)
{
    // One byte of the field is kept back for the terminator, so a size of 260 keeps at most 259
    // bytes. The size must be at least 1, because size - 1 is unsigned and would wrap at 0.
    return text.substr(0, GbkCutLength(text.data(), text.size(), size - 1));
}

// Without an instance manager or a network client the message is dropped silently; callers get no
// sign of it.
void Send(const CMsg& msg)
{
    if (CInstanceMgr* instance = CInstanceMgr::Get())
        if (INetHandler* net = instance->GetNetHandler())
            net->Send(msg, kSendFlag, 0);
}

// A count of entries of at least `entryBytes` each that the rest of the body can hold.
bool CountFits(CMsg& msg, int32_t count, size_t entryBytes, const char* function)
{
    // The sign is tested first because the cast would turn a negative count into a huge one, and
    // the 64-bit product cannot overflow for the small entry sizes used here. A count of 3 with
    // 8-byte entries needs 24 bytes left in the body.
    if (count >= 0 && uint64_t(count) * entryBytes <= msg.GetRemaining())
        return true;
    Log(function, "a count of " + std::to_string(count) + " that the body cannot hold reads no entries");
    return false;
}

// Readers call this once after a chain of reads, before they use the values, instead of testing
// each read.
bool Short(CMsg& msg, const char* function)
{
    if (!msg.HasError())
        return false;
    Log(function, "a reply shorter than its fields");
    return true;
}

} // namespace detail
using namespace detail;

void Log(const char* function, const std::string& text)
{
    // __LINE__ is the line of this call whoever logs, so only the function name tells where the
    // message came from.
    if (CLogMgr* log = CLogMgr::Get())
        log->Write(LOG_WARNING, kSource, __LINE__, function, text.c_str());
}

const char* KindName(int32_t kind)
{
    switch (kind) {
    case kKindStar: return "星耀独角兽";
    case kKindMusic: return "美秒音乐";
    case kKindHeart: return "暖暖爱心";
    default: return nullptr;
    }
}

std::string PictureName(int32_t item, const char* suffix)
{
    char name[96];
    // Item 102005 with "_Title.an" gives "BangleSystem\102005_Title.an". A null suffix adds
    // nothing, and a longer name is cut to 95 characters.
    std::snprintf(name, sizeof name, "BangleSystem\\%d%s", int(item), suffix ? suffix : "");
    return name;
}

const SForgeStage* ForgeStage(int32_t progress)
{
    static const SForgeStage kStages[] = {
        {0, kSuffixStage0, 1000, 1200000, false},  {20, kSuffixStage0, 2000, 2400000, false},
        {40, kSuffixStage0, 3000, 4800000, false}, {60, kSuffixStage1, 4000, 9600000, false},
        {80, kSuffixStage1, 5000, 9600000, false}, {100, kSuffixStage2, 0, 0, true},
    };
    // Only an exact match counts: 60 gives the second picture at 4000 M or 9600000 G, while 50
    // gives null, which callers must handle. The pointer stays valid because the table is static.
    for (const SForgeStage& stage : kStages)
        if (stage.progress == progress)
            return &stage;
    return nullptr;
}

bool PriceText(int32_t priceKind, int32_t price, std::string& text)
{
    // On another kind the caller's text is left as it was.
    if (priceKind != kPriceG && priceKind != kPriceM)
        return false;
    text = std::to_string(price) + (priceKind == kPriceG ? "G" : "M");
    return true;
}

const char* const kPresetTexts[4] = {"天生一对", "亲密爱人", "情谊无价", "相伴永远"};

std::string EngravingText(const std::string& text)
{
    // Unlike Field, this takes nothing off for a terminator, so all 8 bytes can be used. One
    // single-byte character followed by four double-byte ones makes 9 bytes and is cut to 7, since
    // the last character would be split at 8.
    return text.substr(0, GbkCutLength(text.data(), text.size(), kEngraveBytes));
}

void SendEmpty(uint16_t id) { Send(CMsg(id)); }

void SendInts(uint16_t id, std::initializer_list<int32_t> values)
{
    CMsg msg(id);
    // The order of the list is the order on the wire, so callers must pass the values as the
    // message expects them.
    for (int32_t value : values)
        msg.Write(value);
    Send(msg);
}

void SendPresent(int32_t index, const std::string& recipient)
{
    CMsg msg(kMsgPresent);
    msg.Write(index);
    msg << recipient;
    Send(msg);
}

void SendEngrave(int32_t index, const std::string& text)
{
    // The index goes before the text, and the text is sent at the length given; EngravingText is
    // what cuts it to 8 bytes.
    CMsg msg(kMsgEngrave);
    msg.Write(index);
    msg << text;
    Send(msg);
}

void SendOther(uint16_t id, const std::string& name)
{
    CMsg msg(id);
    msg << name;
    Send(msg);
}

void SendOtherBangle(const std::string& name, int32_t list, int32_t index)
{
    CMsg msg(kMsgOtherBangle);
    msg << name;
    // Here the name comes first, ahead of the two ints, unlike the present and engrave requests.
    msg.Write(list).Write(index);
    Send(msg);
}

const char* ResultText(uint16_t replyId, int32_t result, bool wearing)
{
    // In each table the position of a text is its result code, so the order must not change. A
    // null entry marks a code without a text in the table.
    static const char* const kBuyBangle[] = {"购买成功", "数据库错误", "数据错误", "赠送好友并且领奖后才可以再次购买哦 ",
                                             "买不起"};
    static const char* const kBuyBox[] = {"购买成功", "数据库错误", "数据错误", "已经买过这款", "买不起"};
    static const char* const kPresent[] = {"赠送成功", "数据错误", "该手环已经赠送过了"};
    static const char* const kEngrave[] = {"刻字成功", "数据错误", "金钱不足", "该手镯已经赠送,无法刻字"};
    static const char* const kForge[] = {nullptr, "数据库错误", "打造次数已用完", "金钱不足", "已经打造完成",
                                         "需要刻字以后才可以打造"};
    static const char* const kEquip[] = {nullptr, "数据库错误", "已物品装备", "数据错误", "未装备该物品"};
    static const char* const kReward[] = {"领取成功", "数据库错误", "该手镯已经领取过了", "该手镯还未完成"};
    const char* const* table = nullptr;
    int32_t rows = 0;
    // The row count set here is the bound of the lookup below and must match the length of the
    // chosen table.
    switch (replyId) {
    case kMsgBuyBangleAck: table = kBuyBangle, rows = 5; break;
    case kMsgBuyBoxAck: table = kBuyBox, rows = 5; break;
    case kMsgPresentAck: table = kPresent, rows = 3; break;
    case kMsgEngraveAck: table = kEngrave, rows = 4; break;
    case kMsgForgeAck: table = kForge, rows = 6; break;
    case kMsgBangleEquipAck:
    case kMsgBoxEquipAck:
        // Success depends on whether the item was put on or taken off, so it is answered before
        // the table, whose entry 0 is null.
        if (result == 0)
            return wearing ? "装备成功" : "卸载成功";
        table = kEquip, rows = 5;
        break;
    case kMsgRewardAck: table = kReward, rows = 4; break;
    default: return nullptr;
    }
    // Codes outside the table, among them the -1 of a missing result, give null: the present reply
    // has texts for 0 to 2, so 3 has none.
    return result >= 0 && result < rows ? table[result] : nullptr;
}

bool ReadResult(CMsg& msg, int32_t& result, const char* function)
{
    result = -1;
    msg.Read(result);
    if (!msg.HasError())
        return true;
    // Set again because the failed read may have changed it; the readers below recognise a missing
    // result by -1.
    result = -1;
    Log(function, "a reply without its result");
    return false;
}

bool ReadCounts(CMsg& msg, int32_t& result, SCounts& counts)
{
    const char* function = "bangle::ReadCounts";
    // One return serves two cases: a missing result is -1 and returns false, while a refusal such
    // as 3 returns true with the counts untouched. Callers must therefore test the result as well
    // as the return value.
    if (!ReadResult(msg, result, function) || result != 0)
        return result != -1;
    // Filled apart and copied only once complete, so a short body leaves the caller's counts as
    // they were.
    SCounts read;
    msg.Read(read.box).Read(read.present).Read(read.gift).Read(read.craft);
    if (Short(msg, function))
        return false;
    counts = read;
    return true;
}

bool ReadGiveList(CMsg& msg, std::vector<SGiveRecord>& records)
{
    const char* function = "bangle::ReadGiveList";
    int32_t count = 0;
    // This reply is read without a result code; its body starts with the count.
    msg.Read(count);
    if (Short(msg, function))
        return false;
    if (count < 0) {
        Log(function, "a negative count " + std::to_string(count) + " reads no records");
        return false;
    }
    // A count past the body keeps the records read whole (the short read is logged).
    for (int32_t i = 0; i < count; ++i) {
        SGiveRecord record;
        std::string first, second;
        msg >> first >> second;
        msg.Read(record.kind);
        // Checked before the record is added, so if the third of five is cut short the first two
        // stay in the list and the function returns false.
        if (Short(msg, function))
            return false;
        record.first = Field(first, kGiveFirstField);
        record.second = Field(second, kGiveSecondField);
        records.push_back(std::move(record));
    }
    return true;
}

bool ReadBangleInfo(CMsg& msg, int32_t& result, SBangleInfo& info)
{
    const char* function = "bangle::ReadBangleInfo";
    if (!ReadResult(msg, result, function) || result != 0)
        return result != -1;
    SBangleInfo read;
    std::string text;
    // The text lies between the kind and the four ints, so the reads must keep this order.
    msg.Read(read.kind);
    msg >> text;
    msg.Read(read.progress).Read(read.reward0Drawn).Read(read.reward1Drawn).Read(read.secondReward);
    if (Short(msg, function))
        return false;
    read.text = Field(text, kTextField);
    info = read;
    return true;
}

bool ReadBoxList(CMsg& msg, int32_t& result, std::vector<int32_t>& boxes)
{
    const char* function = "bangle::ReadBoxList";
    // Emptied before anything is read, so a refusal or a failed read leaves no boxes of an earlier
    // reply.
    boxes.clear();
    if (!ReadResult(msg, result, function) || result != 0)
        return result != -1;
    int32_t count = 0;
    msg.Read(count);
    // Each entry is two 4-byte ints, hence 8. The short check comes first because the count means
    // nothing if it was not read.
    if (Short(msg, function) || !CountFits(msg, count, 8, function))
        return false;
    for (int32_t i = 0; i < count; ++i) {
        int32_t box = 0, unused = 0;
        // The second int is not kept, but it must be read to reach the next entry.
        msg.Read(box).Read(unused);
        boxes.push_back(box);
    }
    return true;
}

bool ReadShowInfo(CMsg& msg, int32_t& result, SShowInfo& info)
{
    const char* function = "bangle::ReadShowInfo";
    if (!ReadResult(msg, result, function) || result != 0)
        return result != -1;
    SShowInfo read;
    msg.Read(read.list).Read(read.kind);
    if (Short(msg, function))
        return false;
    // For kind 0 nothing more is read, and both texts stay empty.
    if (read.kind != 0) {
        int32_t unused = 0;
        std::string text, second;
        // Skipped only to reach the texts that follow it.
        msg.Read(unused);
        msg >> text >> second;
        if (Short(msg, function))
            return false;
        read.text = Field(text, kTextField);
        read.second = Field(second, kTextField);
    }
    info = read;
    return true;
}

bool ReadPriceList(CMsg& msg, int32_t& result, std::vector<SPriceEntry>& entries)
{
    const char* function = "bangle::ReadPriceList";
    entries.clear();
    if (!ReadResult(msg, result, function) || result != 0)
        return result != -1;
    int32_t count = 0;
    msg.Read(count);
    // Three 4-byte ints per entry make 12, so a count of 2 needs 24 bytes left.
    if (Short(msg, function) || !CountFits(msg, count, 12, function))
        return false;
    for (int32_t i = 0; i < count; ++i) {
        SPriceEntry entry;
        msg.Read(entry.item).Read(entry.priceKind).Read(entry.price);
        entries.push_back(entry);
    }
    return true;
}

} // namespace bangle
