// The update exchange: version answers, goods chunks with their name tags, set pages, the
// requests each sends and the cache files each writes; short and unasked messages.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "CatalogNetFixture.h"
#include "system/files/ProifoTable.h"

namespace catalog_msgs_test {
using namespace catalog_test;

// The defaults describe an ordinary listed goods, so a test names only what it is about. The field
// order suits those short initializers and is not the wire order, where the listed byte comes
// right after the goods id.
struct SGoodsRow {
    uint32_t goodsId;
    uint32_t itemId;
    std::string name;
    uint8_t listed = 1;
    uint8_t currency = 1;
    uint32_t price = 500;
    uint16_t pack = 0xFFFF;
    uint16_t days = 30;
    uint16_t level = 1;
    uint8_t voucher = 3;
};

// Leaving out the count sends the true number of rows; any other value goes out as given, which
// lets a test announce more rows than follow. A non-zero "more" means that further chunks are to
// come.
CMsg GoodsChunk(const std::vector<SGoodsRow>& rows, uint8_t more, uint32_t count = 0xFFFFFFFF)
{
    CMsg m(5015);
    m.Write(count == 0xFFFFFFFF ? static_cast<uint32_t>(rows.size()) : count).Write(more);
    for (const SGoodsRow& r : rows) {
        m.Write(r.goodsId).Write(r.listed).Write(r.itemId).Write(r.currency).Write(r.price);
        m << r.name;
        m.Write(r.pack).Write(r.days).Write(r.level).Write(r.voucher);
    }
    return m;
}

// Only the version and the number of changed goods vary; the second and fourth words are sent as
// 0.
CMsg VersionAck(uint32_t version, uint32_t changed)
{
    CMsg m(5013);
    m.Write(version).Write(uint32_t(0)).Write(changed).Write(uint32_t(0));
    return m;
}

struct SSetRow {
    uint32_t setItemId;
    uint32_t pieces[6];
};

// Each set takes 4 + 6 * 8 = 52 bytes. The two 16-bit values after a piece's item id are its pack
// count, 2 here, and its days, 7. No names are sent, so the catalogue has to find them in its
// goods.
CMsg SetPage(uint32_t page, const std::vector<SSetRow>& sets, uint8_t more, uint32_t count = 0xFFFFFFFF)
{
    CMsg m(5011);
    m.Write(page).Write(count == 0xFFFFFFFF ? static_cast<uint32_t>(sets.size()) : count).Write(more);
    for (const SSetRow& s : sets) {
        m.Write(s.setItemId);
        for (uint32_t piece : s.pieces)
            m.Write(piece).Write(uint16_t(2)).Write(uint16_t(7));
    }
    return m;
}

class CatalogMsgsTest : public CatalogNetFixture {
protected:
    // The catalogue has asked for goods (5014 {0}) after a changed version.
    void AskForGoods()
    {
        // Version 7 differs from that of a new catalogue and one goods has changed; both are
        // needed for the request.
        Deliver(VersionAck(7, 1));
        // A failed ASSERT leaves only this helper, not the calling test, which then runs on with
        // the request list uncleared.
        ASSERT_EQ(Sent(), (std::vector<std::string>{"5014:0"}));
        ClearSent();
    }
    const CItemInfo* Goods(uint32_t goodsId) const { return m_catalog->FindGoods(goodsId); }
};

// The body is written out by hand, so the layout is checked without GoodsChunk. After the 5 header
// bytes comes one row of 25, the name being a 16-bit length and its 2 characters.
TEST_F(CatalogMsgsTest, GoodsChunkWireBytes)
{
    // goods 5, listed, item 6, currency 1, price 7, name "ab", pack 8, days 9, level 10, voucher 11
    const uint8_t body[] = {1, 0, 0, 0, 0,  5, 0, 0, 0, 1, 6, 0, 0, 0, 1, 7, 0, 0, 0, 2, 0, 'a', 'b', 8, 0, 9, 0, 10, 0, 11};
    AskForGoods();
    Deliver(CMsg(5015, body, sizeof body));
    const CItemInfo* r = Goods(5);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->itemId, 6u);
    EXPECT_EQ(r->currency, 1);
    EXPECT_EQ(r->price, 7);
    EXPECT_STREQ(r->name, "ab");
    EXPECT_EQ(r->packCount, 8);
    EXPECT_EQ(r->days, 9);
    EXPECT_EQ(r->levelLimit, 10);
    EXPECT_EQ(r->voucherByte, 11);
    const std::vector<uint8_t> sent(m_net->m_sent.back().GetBody(), m_net->m_sent.back().GetBody() + 4);
    // The "more" byte is 0, so this chunk ends the goods download and the catalogue goes on to the
    // sets, starting at page 0.
    EXPECT_EQ(m_net->m_sent.back().GetID(), 5010);
    EXPECT_EQ(sent, (std::vector<uint8_t>{0, 0, 0, 0}));
}

TEST_F(CatalogMsgsTest, NameTags)
{
    struct SCase {
        const char* raw;
        const char* name;
        const char* subCategory;
        const char* regularPrice;
        const char* flags; // h hot, u upgrade, s on sale, n newest, o one-yuan, f festive, a/b brands, d dollar
    } const cases[] = {
        {"1200#匡威^喜庆&最新%$Shirt", "Shirt", "", "1200", "snafd"},
        {"%Shirt", "%Shirt", "", "", ""},
        {"x%Shirt", "Shirt", "", "", ""},
        {"清纯@Shirt", "Shirt", "清纯", "", ""},
        {"美年达^Cap", "Cap", "", "", "b"},
        {"other^Cap", "Cap", "", "", ""},
        {"热销%Hat", "Hat", "", "", "h"},
        {"一元%Hat", "Hat", "", "", "o"},
        {"升级%Hat", "Hat", "", "", "u"},
        {"喜庆&Hat", "Hat", "", "", "f"},
        {"$Hat", "Hat", "", "", "d"},
        {"#Hat", "Hat", "", "", "s"},
        {"\x81\x40" "Hat", "\x81\x40" "Hat", "", "", ""}, // '@' as a character's second byte is no tag
    };
    AskForGoods();
    std::vector<SGoodsRow> rows;
    uint32_t id = 1;
    for (const SCase& c : cases)
        rows.push_back({id++, 12000, c.raw});
    Deliver(GoodsChunk(rows, 0));
    // Counting starts again at 1, because the goods ids were given out in the order of the cases.
    id = 1;
    for (const SCase& c : cases) {
        const CItemInfo* r = Goods(id++);
        ASSERT_NE(r, nullptr) << c.raw;
        EXPECT_STREQ(r->name, c.name) << c.raw;
        EXPECT_STREQ(r->subCategory, c.subCategory) << c.raw;
        EXPECT_STREQ(r->regularPriceText, c.regularPrice) << c.raw;
        std::string flags;
        const std::pair<char, uint8_t> seen[] = {{'h', r->hot},     {'u', r->upgrade}, {'s', r->onSale},
                                                 {'n', r->newest},  {'o', r->oneYuan}, {'f', r->festive},
                                                 {'a', r->brandA},  {'b', r->brandB},  {'d', r->dollar}};
        for (auto [letter, value] : seen)
            if (value)
                flags += letter;
        // Both sides are sorted, so the order of letters in the table does not matter: "snafd"
        // becomes "adfns". Comparing the whole string also catches a flag that is set without
        // being wanted.
        std::string wanted = c.flags;
        std::sort(wanted.begin(), wanted.end());
        std::sort(flags.begin(), flags.end());
        EXPECT_EQ(flags, wanted) << c.raw;
    }
}

TEST_F(CatalogMsgsTest, PillsPetsAndUnlistedGoods)
{
    AskForGoods();
    Deliver(GoodsChunk({{1, 150000, "药丸@Pill"},
                        {2, 1000130, "Pet"},
                        {3, 1000133, "清纯@Pet"},
                        {4, 1000050, "Pet"},
                        {5, 1000121, "Pet"},
                        {6, 1000125, "Pet"},
                        {7, 1040001, "Clothes"},
                        {8, 1051000, "Clothes"},
                        {9, 500001, "Suit", 0},
                        {10, 150001, "Unlisted general", 0}},
                       0));
    ASSERT_NE(Goods(1), nullptr);
    EXPECT_EQ(Goods(1)->kind, 22000u);
    EXPECT_TRUE(m_catalog->IsKind22000Item(150000));
    // The group follows from the item id, not from the name. Goods 2, 4, 5 and 6 are all called
    // "Pet" and land in four groups, and the tag in front of goods 3 is replaced by its group.
    const std::pair<uint32_t, const char*> groups[] = {{2, "全部"},   {3, "国际巨星"}, {4, "可爱型"}, {5, "进化型"},
                                                      {6, "流氓家族"}, {7, "可爱型"},   {8, "进化型"}};
    for (auto [goodsId, group] : groups) {
        ASSERT_NE(Goods(goodsId), nullptr) << goodsId;
        EXPECT_STREQ(Goods(goodsId)->subCategory, group) << goodsId;
    }
    EXPECT_EQ(Goods(9), nullptr) << "an unlisted set is dropped";
    const CItemInfo* general = Goods(10);
    ASSERT_NE(general, nullptr);
    EXPECT_EQ(general->kind, 21000u);
    // Unlisted goods that are not a set can still be found by goods id, but must not appear among
    // the listed ones.
    const auto& listed = m_catalog->GetListedGoods();
    EXPECT_EQ(std::find(listed.begin(), listed.end(), general), listed.end());
}

TEST_F(CatalogMsgsTest, DownloadInChunksThenPagesWritesBothFiles)
{
    bool fileBeforeSetRequest = false;
    // The hook runs during the send itself. Looking for the file after the exchange could not tell
    // whether it was written before or after the set request.
    m_net->onSend = [&](const CMsg& m) {
        if (m.GetID() == 5010)
            fileBeforeSetRequest = std::filesystem::exists("iteminfo.dat");
    };
    AskForGoods();
    Deliver(GoodsChunk({{11, 12000, "Coat"}, {12, 12001, "Hat"}}, 1));
    Deliver(GoodsChunk({}, 1));
    Deliver(GoodsChunk({{13, 500001, "Suit"}, {14, 12001, "Hat two"}}, 0));
    // Each request for more goods carries the last goods id received. The empty chunk brings no
    // new id, so 12 is asked for again, and the last chunk leads to the set request.
    EXPECT_EQ(Sent(), (std::vector<std::string>{"5014:12", "5014:12", "5010:0"}));
    EXPECT_TRUE(fileBeforeSetRequest);
    EXPECT_FALSE(std::filesystem::exists("setinfo.dat"));
    ClearSent();

    // The next request is the page number in the message plus one, here 3 + 1 = 4, not a count of
    // the pages received.
    Deliver(SetPage(3, {{500001, {12000, 12001, 0, 0, 0, 0}}}, 1));
    EXPECT_EQ(Sent(), (std::vector<std::string>{"5010:4"}));
    EXPECT_EQ(m_catalog->m_setListPage, 4u);
    EXPECT_EQ(m_catalog->m_ready, 0);
    // An empty last page still ends the exchange: only now is the catalogue ready and setinfo.dat
    // written.
    Deliver(SetPage(4, {}, 0));
    EXPECT_EQ(m_catalog->m_ready, 1);
    EXPECT_EQ(std::filesystem::file_size("setinfo.dat"), 4u + 364u + 1u);
    EXPECT_EQ(std::filesystem::file_size("iteminfo.dat"), 12u + 156u * 4 + 1u);

    ASSERT_EQ(m_catalog->GetSetList().size(), 1u);
    const CSetItemInfo& entry = *m_catalog->GetSetList()[0];
    EXPECT_STREQ(entry.components[0].name, "Coat");
    // Goods 12 and 14 both sell item 12001, so the piece's name depends on which of them wins.
    EXPECT_STREQ(entry.components[1].name, "Hat two") << "the last listed record of the item names it";
    EXPECT_EQ(entry.components[1].days, 7);
    ASSERT_EQ(m_catalog->GetSetGoods().size(), 1u);
    // The pieces are also copied from the set list to the goods that sells the set. Its voucher
    // byte ends as 100, although the chunk sent 3.
    EXPECT_EQ(m_catalog->GetSetGoods()[0]->components[1].packCount, 2);
    EXPECT_EQ(m_catalog->GetSetGoods()[0]->voucherByte, 100);
}

TEST_F(CatalogMsgsTest, VersionAnswers)
{
    m_catalog->m_version = 7;
    // One changed goods is announced, but an equal version is enough to skip the download.
    Deliver(VersionAck(7, 1));
    EXPECT_TRUE(Sent().empty());
    EXPECT_EQ(m_catalog->m_ready, 1) << "the same version files the cached records";

    // The first catalogue is ready by now and would no longer act on a version answer, so the
    // second case needs a new one.
    m_catalog.reset();
    m_catalog = std::make_unique<CItemCatalog>();
    m_catalog->m_version = 7;
    Deliver(VersionAck(8, 0));
    EXPECT_TRUE(Sent().empty());
    EXPECT_EQ(m_catalog->m_ready, 1);
    const Bytes file = ReadFile("iteminfo.dat");
    // 13 bytes are the 12-byte header and the check byte, with no records. Byte 4 is the low byte
    // of the version.
    ASSERT_EQ(file.size(), 13u);
    EXPECT_EQ(file[4], 8) << "a new version without changed goods is written";
}

TEST_F(CatalogMsgsTest, VersionAnswerAfterReadyRefreshesOnlyDescriptions)
{
    m_catalog->m_version = 7;
    Deliver(VersionAck(7, 0));
    ASSERT_EQ(m_catalog->m_ready, 1);
    CProifoTable descriptions;
    // The bytes 0x39 0x30 are the item id in little-endian order: 0x3039 is 12345, the id looked
    // up at the end.
    const uint8_t idx[] = {1, 0, 0, 0, 0x39, 0x30, 0, 0};
    uint8_t dat[128] = {'W', 'a', 'r', 'm'};
    descriptions.LoadFromMemory(idx, sizeof idx, dat, sizeof dat);
    Deliver(VersionAck(9, 1));
    // The answer announces version 9 and a changed goods, yet a ready catalogue keeps its version
    // and asks for nothing.
    EXPECT_EQ(m_catalog->m_version, 7u);
    EXPECT_TRUE(Sent().empty());
    EXPECT_EQ(m_catalog->GetDescription(12345), "Warm");
}

TEST_F(CatalogMsgsTest, FirstSetPageReplacesTheCachedSetList)
{
    auto cached = std::make_unique<CSetItemInfo>();
    cached->itemId = 500001;
    m_catalog->AppendSetListEntry(std::move(cached));
    // The cached entry has the same set item id but none of these pieces, so finding piece 1 below
    // proves that the entry came from the page. The second page must add to the list, not replace
    // it again.
    Deliver(SetPage(0, {{500001, {1, 2, 3, 4, 5, 6}}}, 1));
    Deliver(SetPage(1, {{500002, {1, 2, 3, 4, 5, 6}}}, 0));
    ASSERT_EQ(m_catalog->GetSetList().size(), 2u);
    EXPECT_EQ(m_catalog->GetSetList()[0]->components[0].itemId, 1u);
    EXPECT_EQ(std::filesystem::file_size("setinfo.dat"), 4u + 364u * 2 + 1u);
}

// The goods id alone decides: the second record takes the place of the first instead of standing
// beside it. Records that share only an item id are both kept.
TEST_F(CatalogMsgsTest, ReceivedRecordReplacesTheOneOfItsGoodsId)
{
    AskForGoods();
    Deliver(GoodsChunk({{11, 12000, "Old"}}, 1));
    Deliver(GoodsChunk({{11, 12000, "New"}}, 0));
    ASSERT_EQ(m_catalog->GetAllGoods().size(), 1u);
    EXPECT_STREQ(m_catalog->GetAllGoods()[0]->name, "New");
}

TEST_F(CatalogMsgsTest, UnaskedShortAndOtherMessages)
{
    const unsigned before = LogCount();
    Deliver(GoodsChunk({{11, 12000, "Coat"}}, 0));
    EXPECT_EQ(Goods(11), nullptr) << "a chunk without a request is dropped";
    EXPECT_TRUE(Sent().empty());
    EXPECT_EQ(LogCount(), before + 1);

    Deliver(CMsg(5001));
    EXPECT_TRUE(Sent().empty());

    AskForGoods();
    // The count claims a million rows and two follow. Both are kept, and the next request goes on
    // from the last one read, 12.
    Deliver(GoodsChunk({{11, 12000, "Coat"}, {12, 12001, "Hat"}}, 1, 1000000));
    EXPECT_NE(Goods(11), nullptr);
    EXPECT_NE(Goods(12), nullptr);
    EXPECT_EQ(Sent(), (std::vector<std::string>{"5014:12"}));
    ClearSent();

    // A set page counting more sets than it holds keeps those that are whole.
    CMsg page = SetPage(0, {{500001, {1, 2, 3, 4, 5, 6}}, {500002, {1, 2, 3, 4, 5, 6}}}, 0, 3);
    Deliver(page);
    EXPECT_EQ(m_catalog->GetSetList().size(), 2u);
    // The page is short, but its "more" byte is 0, so it still completes the catalogue.
    EXPECT_EQ(m_catalog->m_ready, 1);

    const std::string name(300, 'N'); // a name longer than its field is cut
    // Set by hand because the catalogue is ready: a version answer would no longer make it ask for
    // goods, and an unasked chunk is dropped.
    m_catalog->m_goodsRequested = 1;
    Deliver(GoodsChunk({{20, 12000, name}}, 0));
    ASSERT_NE(Goods(20), nullptr);
    EXPECT_EQ(std::string(Goods(20)->name), std::string(49, 'N'));

    // 25 double-byte characters (50 bytes) keep 24 whole ones, never half of the 25th.
    std::string wide;
    for (int i = 0; i < 25; ++i)
        wide += "舞";
    m_catalog->m_goodsRequested = 1;
    Deliver(GoodsChunk({{21, 12000, wide}}, 0));
    ASSERT_NE(Goods(21), nullptr);
    // The field leaves 49 bytes for text, and cutting there would keep the first byte of the 25th
    // character. The cut therefore falls back to 48.
    EXPECT_EQ(std::string(Goods(21)->name), wide.substr(0, 48));
}

} // namespace catalog_msgs_test
