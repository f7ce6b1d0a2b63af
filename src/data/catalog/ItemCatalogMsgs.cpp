// The catalogue's update exchange: the version answer (5013), the goods chunks (5015) and the
// set-list pages (5011), with the requests that follow each (5014, 5010).
#include <cstring>
#include <string>
#include <unordered_map>

#include "data/BodyReader.h"
#include "data/DataNet.h"
#include "data/catalog/CatalogTables.h"
#include "data/catalog/ItemCatalog.h"
#include "net/Msg.h"
#include "system/files/ProifoTable.h"

// File-local names live in a namespace named after the file: the folder compiles in batches.
namespace item_catalog_msgs {
constexpr const char* kFile = ".\\data\\catalog\\ItemCatalogMsgs";
// The smallest goods record of a 5015 (an empty name) and set of a 5011.
constexpr size_t kMinGoodsBytes = 4 + 1 + 4 + 1 + 4 + 2 + 2 + 2 + 2 + 1;
// With six pieces this is 4 + 6 * 8 = 52 bytes: the set's item id, then an item id, a pack count
// and a day count for each piece. It must follow the reads in OnSetList.
constexpr size_t kSetBytes = 4 + CSetItemInfo::kComponents * (4 + 2 + 2);

void LogMsg(const char* function, const std::string& text)
{
    DataLogWarning(kFile, function, text);
}

// The first byte `tag` that is a character of its own, not the second byte of a double-byte
// character; npos when there is none.
size_t FindTag(const std::string& name, char tag)
{
    // The second byte of a GBK character can have the value of '@' or '^', so a plain byte search
    // could cut a character in half. For the bytes C4 40 40 the search for '@' steps over the
    // first two and returns 2, not 1. A lead byte that ends the name counts as one byte, which
    // keeps the index within the string.
    for (size_t i = 0; i < name.size();) {
        if (name[i] == tag)
            return i;
        const auto byte = static_cast<uint8_t>(name[i]);
        i += byte >= 0x81 && byte <= 0xFE && i + 1 < name.size() ? 2 : 1;
    }
    return std::string::npos;
}

// Removes the prefix and its tag; true and the prefix when the tag is there.
bool TakePrefix(std::string& name, char tag, std::string& prefix, bool notAtFirstByte = false)
{
    // Only the first tag in the name counts. For "100#abc" and '#', prefix becomes "100" and name
    // "abc". When false is returned, both strings stay as they were, so a caller may read prefix
    // only after true.
    const size_t at = FindTag(name, tag);
    if (at == std::string::npos || (notAtFirstByte && at == 0))
        return false;
    prefix = name.substr(0, at);
    name.erase(0, at + 1);
    return true;
}

void SetText(char* field, size_t size, const std::string& text)
{
    CopyGbkFieldLogged(field, size, text, kFile, "CItemCatalog::OnItemList");
}

struct SReceivedGoods {
    uint32_t goodsId = 0;
    uint8_t listed = 0;
    uint32_t itemId = 0;
    uint8_t currency = 0;
    uint32_t price = 0;
    std::string name;
    uint16_t packCount = 0;
    uint16_t days = 0;
    uint16_t levelLimit = 0;
    uint8_t voucher = 0;
};

bool ReadGoods(CBodyReader& r, SReceivedGoods& g)
{
    // The reads follow the field order of the message. The reader's state is tested once, after
    // the last field, so g may be half filled when the result is false and must then be dropped.
    r >> g.goodsId >> g.listed >> g.itemId >> g.currency >> g.price;
    g.name = r.Text();
    r >> g.packCount >> g.days >> g.levelLimit >> g.voucher;
    return r.Ok();
}
} // namespace item_catalog_msgs
using namespace item_catalog_msgs;

void CItemCatalog::OnNetMsg(CMsg* msg)
{
    if (!msg)
        return;
    msg->Clear();
    switch (msg->GetID()) {
    case kMsgSetList:
        OnSetList(*msg);
        break;
    case kMsgVersionAck:
        OnVersionAck(*msg);
        break;
    case kMsgGoodsList: {
        // OnItemList works on a copy of its own, while the other two handlers read the received
        // message itself.
        CMsg copy(*msg);
        OnItemList(copy);
        break;
    }
    default:
        break;
    }
}

void CItemCatalog::OnVersionAck(CMsg& msg)
{
    // This runs ahead of the ready test and the body check, so the descriptions are copied even
    // for an answer that is then ignored or refused.
    if (const CProifoTable* descriptions = CProifoTable::Get())
        descriptions->CopyTo(m_descriptions);
    // A catalogue that is already ready keeps its version and sends no request.
    if (m_ready)
        return;
    CBodyReader r(msg);
    // The two unused numbers still have to be read: the first stands between the wanted ones, and
    // the second makes a body that lacks it count as cut short.
    uint32_t version = 0, unused = 0, goodsChanged = 0, unused2 = 0;
    r >> version >> unused >> goodsChanged >> unused2;
    if (!r.Ok()) {
        LogMsg("CItemCatalog::OnVersionAck", "a version answer 5013 of " + std::to_string(msg.GetBodySize()) + " bytes is refused");
        return;
    }
    // The old number is kept because m_version is overwritten before the comparison. An equal
    // version builds the categories from the records at hand; a new one with changed goods asks
    // for them from goods id 0; a new one without changed goods saves first and then builds.
    const uint32_t previous = m_version;
    m_version = version;
    if (version == previous) {
        BuildCategories();
    } else if (goodsChanged != 0) {
        // The flag has to be set along with the request, because OnItemList drops a chunk that
        // arrives while it is 0.
        m_goodsRequested = 1;
        SendRequest(kMsgGoodsRequest, 0);
    } else {
        SaveItemInfo();
        BuildCategories();
    }
}

// The tags are taken in a fixed order, each from what the one before left of the name.
// "100#热销%武器@剑" gives the regular price text "100", hot, the sub-category "武器" and the name "剑".
// In "热销%100#剑" the '#' is taken first and swallows "热销%100" as the price text, so hot stays 0.
void CItemCatalog::DecodeNameTags(std::string& name, CItemInfo& record)
{
    // The branches below assign a flag only when its tag is found, so all of them start from 0.
    record.hot = record.upgrade = record.onSale = record.newest = 0;
    record.oneYuan = record.festive = record.brandA = record.brandB = record.dollar = 0;
    std::string prefix;
    const bool onSale = TakePrefix(name, '#', prefix);
    record.onSale = onSale ? 1 : 0;
    // The text is written without a tag too, which empties the field. CItemInfo::SetOwnOffer later
    // takes the number of the regular price from it.
    SetText(record.regularPriceText, sizeof record.regularPriceText, onSale ? prefix : std::string());
    // A word that matches neither brand is still removed from the name, and both flags stay 0. The
    // same goes for unknown words before '&' and '%'.
    if (TakePrefix(name, '^', prefix)) {
        record.brandA = prefix == "匡威" ? 1 : 0;
        record.brandB = prefix == "美年达" ? 1 : 0;
    }
    if (TakePrefix(name, '&', prefix))
        record.festive = prefix == "喜庆" ? 1 : 0;
    // A '%' as the first byte belongs to the name. The search does not go on to a later one, so
    // such a name keeps every '%'.
    if (TakePrefix(name, '%', prefix, true)) {
        record.hot = prefix == "热销" ? 1 : 0;
        record.oneYuan = prefix == "一元" ? 1 : 0;
        record.newest = prefix == "最新" ? 1 : 0;
        record.upgrade = prefix == "升级" ? 1 : 0;
    }
    // Only the presence of the tag counts here; the text before it is discarded.
    if (TakePrefix(name, '$', prefix))
        record.dollar = 1;
    const bool grouped = TakePrefix(name, '@', prefix);
    SetText(record.subCategory, sizeof record.subCategory, grouped ? prefix : std::string());
}

void CItemCatalog::SetPetSubCategory(CItemInfo& record)
{
    const uint32_t id = record.itemId;
    const char* group = nullptr;
    // The bounds are tested in rising order, so each upper bound relies on the tests before it:
    // 1000120 to 1000123 is one group, 1000124 to 1000127 the next. Ids that no test takes, such
    // as 1000130, keep "全部".
    if (record.kind == 41000) {
        group = "全部";
        if (id < 1000120)
            group = "可爱型";
        else if (id <= 1000123)
            group = "进化型";
        else if (id <= 1000127)
            group = "流氓家族";
        else if (id >= 1000133 && id <= 1000136)
            group = "国际巨星";
    } else if (record.kind == 42000 || record.kind == 43000) {
        group = id < 1051000 ? "可爱型" : "进化型";
    }
    // Other kinds keep the sub-category from the name's '@' tag. The kind must be final before
    // this method runs.
    if (group)
        record.SetSubCategory(group);
}

void CItemCatalog::OnItemList(CMsg& msg)
{
    const char* function = "CItemCatalog::OnItemList";
    // A chunk nobody asked for would replace records that open screens hold, and nothing would
    // file them: it is dropped.
    if (!m_goodsRequested) {
        LogMsg(function, "a goods chunk 5015 without a request is dropped");
        return;
    }
    // One request admits one chunk. A refused header leaves the flag at 0, so further chunks are
    // dropped until a new request sets it.
    m_goodsRequested = 0;
    CBodyReader r(msg);
    uint32_t count = 0;
    uint8_t more = 0;
    r >> count >> more;
    if (!r.Ok()) {
        LogMsg(function, "a goods chunk 5015 of " + std::to_string(msg.GetBodySize()) + " bytes is refused");
        return;
    }
    // A count that is too high is only logged. The loop below reads the whole records that are
    // there and stops at the first one cut short.
    if (!r.CanHold(count, kMinGoodsBytes))
        LogMsg(function, "a goods chunk 5015 counts " + std::to_string(count) + " records beyond its body");
    for (uint32_t i = 0; i < count; ++i) {
        SReceivedGoods g;
        if (!ReadGoods(r, g)) {
            LogMsg(function, "goods record " + std::to_string(i) + " of " + std::to_string(count) +
                                 " is cut short; the chunk ends there");
            // The code after the loop still runs, with m_lastGoodsId at the last whole record, so
            // a follow-up request resumes from there.
            break;
        }
        auto record = std::make_unique<CItemInfo>();
        record->goodsId = g.goodsId;
        record->listed = g.listed != 0 ? 1 : 0;
        record->itemId = g.itemId;
        record->currency = g.currency;
        record->price = static_cast<int32_t>(g.price);
        // The narrowing turns 65535 into -1, which stands for no pack here and for permanent in
        // the days.
        record->packCount = static_cast<int16_t>(g.packCount);
        record->days = static_cast<int16_t>(g.days);
        record->levelLimit = g.levelLimit;
        record->voucherByte = g.voucher;
        // Classification comes after the raw fields are filled, since it works on the record. The
        // gender slot uses this result even if the sub-category changes the kind to pills below.
        const uint32_t classified = ClassifyItem(*record);
        record->genderSlot = GenderSlotOf(classified);
        DecodeNameTags(g.name, *record);
        SetText(record->name, sizeof record->name, g.name);
        // This test needs the sub-category that DecodeNameTags has just written, so the decoding
        // cannot move below it.
        if (std::strcmp(record->subCategory, "药丸") == 0) {
            record->kind = catalog::kKindPills;
            AddKind22000Item(record->itemId);
        } else {
            record->kind = classified;
        }
        SetPetSubCategory(*record);
        // This is the id of the last record in order of arrival, not the highest one. The next
        // request carries it.
        m_lastGoodsId = g.goodsId;
        AddGoods(std::move(record));
    }
    if (more != 0) {
        m_goodsRequested = 1;
        SendRequest(kMsgGoodsRequest, m_lastGoodsId);
        return;
    }
    // Saving waits for the last chunk, and the set list is asked for only then, from page 0.
    SaveItemInfo();
    SendRequest(kMsgSetListRequest, 0);
}

void CItemCatalog::OnSetList(CMsg& msg)
{
    const char* function = "CItemCatalog::OnSetList";
    CBodyReader r(msg);
    uint32_t page = 0, count = 0;
    uint8_t more = 0;
    r >> page >> count >> more;
    if (!r.Ok()) {
        LogMsg(function, "a set page 5011 of " + std::to_string(msg.GetBodySize()) + " bytes is refused");
        return;
    }
    // The page number comes from the answer, so the next request follows what was received: page 2
    // with more to come leads to a request for page 3.
    m_setListPage = page;
    // The first page starts the whole list again: appended to the list read from the cache, a
    // new version's sets would stand twice in the list and in every later setinfo.dat. Entries
    // that screens may hold stay alive until the catalogue goes.
    if (page == 0)
        RetireSetList();
    if (!r.CanHold(count, kSetBytes))
        LogMsg(function, "a set page 5011 counts " + std::to_string(count) + " sets beyond its body");
    // A piece's name is that of the last listed record of its item id.
    std::unordered_map<uint32_t, const CItemInfo*> names;
    // The map borrows pointers to the listed records and is used only within this call. A page
    // without sets skips the work.
    if (count != 0)
        for (const CItemInfo* record : m_listedGoods)
            names[record->itemId] = record;
    for (uint32_t i = 0; i < count; ++i) {
        auto entry = std::make_unique<CSetItemInfo>();
        r >> entry->itemId;
        for (CItemInfo& piece : entry->components) {
            uint16_t pack = 0, days = 0;
            r >> piece.itemId >> pack >> days;
            piece.packCount = static_cast<int16_t>(pack);
            piece.days = static_cast<int16_t>(days);
            // A piece whose item id has no listed record keeps its empty name. Both name fields
            // have the same size, so the copy includes the terminator.
            auto named = names.find(piece.itemId);
            if (named != names.end())
                std::memcpy(piece.name, named->second->name, sizeof piece.name);
        }
        // The check comes after all six pieces but before the entry joins the list, so a half-read
        // set is freed here and never shown.
        if (!r.Ok()) {
            LogMsg(function, "set " + std::to_string(i) + " of " + std::to_string(count) + " is cut short; the page ends there");
            break;
        }
        // Ownership of the entry passes to the list, and the copy then works on the entry that the
        // list returned.
        CopyToSetGoods(*AppendSetListEntry(std::move(entry)), true);
    }
    if (more != 0) {
        SendRequest(kMsgSetListRequest, ++m_setListPage);
        return;
    }
    // Only the last page leads here, so the file is not written from a list that still awaits
    // pages.
    SaveSetInfo();
}
