// The cache files: the check byte, iteminfo.dat and setinfo.dat byte for byte against records
// written out here by hand, what a load reads and asks for, and damaged files.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "data/catalog/Crc8.h"
#include "CatalogNetFixture.h"

namespace catalog_cache_test {
using namespace catalog_test;

// Four known answers pin the default parameters, and the other checks tie the different ways of
// feeding bytes to them. The empty text must give 0xFF: no byte is processed, so only the start
// value and the final step show.
TEST(Crc8Test, CheckValuesAndReflection)
{
    struct SCase {
        const char* text;
        uint8_t crc;
    } const cases[] = {{"123456789", 0x13}, {"abc", 0x17}, {"", 0xFF}};
    for (const SCase& c : cases)
        EXPECT_EQ(CCrc8::Of(reinterpret_cast<const uint8_t*>(c.text), std::strlen(c.text)), c.crc) << c.text;
    // One byte at a time must end at the same 0x13 as the single call above, so a caller may split
    // its input as it likes.
    CCrc8 bytewise;
    for (const char* p = "123456789"; *p; ++p)
        bytewise.Update(static_cast<uint8_t>(*p));
    EXPECT_EQ(bytewise.Final(), 0x13);
    // The block path agrees with the bit-wise one on every byte value, and with other parameters.
    uint8_t all[256];
    for (int i = 0; i < 256; ++i)
        all[i] = static_cast<uint8_t>(i);
    CCrc8 block, bits;
    block.UpdateBlock(all, sizeof all);
    for (uint8_t b : all)
        bits.Update(b);
    EXPECT_EQ(block.Final(), bits.Final());
    // Another parameter set (polynomial 0x07, start 0xFF, both reflections) takes the bit-wise
    // path; its published check value is 0xD0.
    CCrc8 reflected(0x07, 0xFF, 0x00, true, true);
    reflected.UpdateBlock(reinterpret_cast<const uint8_t*>("123456789"), 9);
    EXPECT_EQ(reflected.Final(), 0xD0);
    // Reflection reverses the bit order: 0xA0 is 10100000 and becomes 00000101, which is 0x05.
    // 0xFF reads the same both ways.
    EXPECT_EQ(ReflectByte(0x01), 0x80);
    EXPECT_EQ(ReflectByte(0xA0), 0x05);
    EXPECT_EQ(ReflectByte(0xFF), 0xFF);
}

// The goods record below, field by field at its offsets.
Bytes HandGoodsRecord()
{
    // The zero fill matters as much as the values set below. PutText writes no terminator, so the
    // zeros after "Coat" end the name, and flags not set here must be read back as 0.
    Bytes r(156, 0);
    PutLe(r, 0, 1001);   // goods id
    PutLe(r, 4, 12345);  // item id
    PutLe(r, 8, 102);    // kind
    r[12] = 1;           // currency
    PutLe(r, 16, 880);   // price
    PutText(r, 20, "Coat");
    PutText(r, 70, "Red");
    PutLe(r, 120, 5);          // level limit
    PutLe(r, 124, 30);         // days
    PutLe(r, 128, 0xFFFFFFFF); // pack count -1
    r[132] = 1;                // hot
    r[134] = 1;                // on sale
    r[135] = 1;                // newest
    r[138] = 1;                // brand A
    r[140] = 0;                // gender slot
    PutText(r, 141, "1200");
    r[151] = 1; // listed
    r[152] = 1; // dollar
    return r;
}

// The same goods as HandGoodsRecord, as an object. A change to one of the two needs the same
// change in the other, or the byte comparison of the saved file fails.
std::unique_ptr<CItemInfo> HandGoods()
{
    auto r = std::make_unique<CItemInfo>();
    r->goodsId = 1001;
    r->itemId = 12345;
    r->kind = 102;
    r->currency = 1;
    r->price = 880;
    r->SetName("Coat");
    r->SetSubCategory("Red");
    r->levelLimit = 5;
    r->days = 30;
    r->packCount = -1;
    r->hot = r->onSale = r->newest = r->brandA = 1;
    r->genderSlot = 0;
    r->SetRegularPriceText("1200");
    r->listed = 1;
    r->dollar = 1;
    // The hand-made record has no byte for this value, so the 7 must not show up in the file. A
    // record read back from the cache gets 100 instead.
    r->voucherByte = 7;
    return r;
}

// Takes the bytes by value and appends the CRC of everything before it. For a goods file that
// covers the 12 header bytes as well as the records, in their scrambled form.
Bytes WithCheck(Bytes bytes)
{
    bytes.push_back(CCrc8::Of(bytes.data(), bytes.size()));
    return bytes;
}

// The header is three little-endian words: format, version, count. The count is passed apart from
// the records, so that a test can write a header that disagrees with the data behind it.
Bytes ItemFile(uint32_t format, uint32_t version, uint32_t count, const Bytes& records)
{
    Bytes file(12, 0);
    PutLe(file, 0, format);
    PutLe(file, 4, version);
    PutLe(file, 8, count);
    file.insert(file.end(), records.begin(), records.end());
    return WithCheck(file);
}

// One set: set item id 500001, piece 0 item 12345 of pack -1 named "Coat", piece 1 item 2 of pack
// 3 without a name, the other four item 0 of pack 0.
Bytes HandSetRecord()
{
    // 364 bytes are 4 for the set's item id and 6 pieces of 60. Piece 0 starts at 4 and piece 1 at
    // 4 + 60 = 64, each with item id, pack count and then the name.
    Bytes r(364, 0);
    PutLe(r, 0, 500001);
    PutLe(r, 4, 12345);
    PutLe(r, 8, 0xFFFFFFFF);
    PutText(r, 12, "Coat");
    PutLe(r, 64, 2);
    PutLe(r, 68, 3);
    return r;
}

std::unique_ptr<CSetItemInfo> HandSet()
{
    auto s = std::make_unique<CSetItemInfo>();
    s->itemId = 500001;
    // The unused pieces are zero in the hand-written record, so they are zeroed here rather than
    // left to whatever a new CItemInfo holds.
    for (CItemInfo& piece : s->components) {
        piece.itemId = 0;
        piece.packCount = 0;
    }
    s->components[0].itemId = 12345;
    s->components[0].packCount = -1;
    s->components[0].SetName("Coat");
    s->components[1].itemId = 2;
    s->components[1].packCount = 3;
    return s;
}

class CatalogCacheTest : public CatalogNetFixture {};

// The expected bytes come from the fixture's own Scrambled, not from the catalogue, so an error
// made alike in saving and loading still fails here. Scrambling maps a byte b to b * 167 + 90
// modulo 256, so the record's zero bytes appear as 90.
TEST_F(CatalogCacheTest, GoodsFileIsHeaderRecordAndCheckByte)
{
    m_catalog->m_version = 7;
    m_catalog->AddGoods(HandGoods());
    m_catalog->SaveItemInfo();
    const Bytes expected = ItemFile(2, 7, 1, Scrambled(HandGoodsRecord()));
    const Bytes written = ReadFile("iteminfo.dat");
    ASSERT_EQ(written.size(), 12u + 156u + 1u);
    // The header is stored plain; only the records are scrambled.
    EXPECT_EQ(Bytes(written.begin(), written.begin() + 12), (Bytes{2, 0, 0, 0, 7, 0, 0, 0, 1, 0, 0, 0}));
    EXPECT_EQ(written, expected);
    EXPECT_EQ(m_catalog->m_cacheVersion, 2u);
}

TEST_F(CatalogCacheTest, SetFileIsCountRecordAndCheckByte)
{
    m_catalog->AppendSetListEntry(HandSet());
    m_catalog->SaveSetInfo();
    // Unlike the goods file, the set file has no format or version: a 4-byte count comes first and
    // the records follow at once.
    Bytes expected = {1, 0, 0, 0};
    const Bytes record = Scrambled(HandSetRecord());
    expected.insert(expected.end(), record.begin(), record.end());
    EXPECT_EQ(ReadFile("setinfo.dat"), WithCheck(expected));
    EXPECT_EQ(m_catalog->m_ready, 1) << "saving the set list files the categories";
}

TEST_F(CatalogCacheTest, LoadReadsHandWrittenFilesAndAsksOnlyTheVersion)
{
    WriteFile("iteminfo.dat", ItemFile(2, 7, 1, Scrambled(HandGoodsRecord())));
    Bytes sets = {1, 0, 0, 0};
    const Bytes set = Scrambled(HandSetRecord());
    sets.insert(sets.end(), set.begin(), set.end());
    WriteFile("setinfo.dat", WithCheck(sets));

    m_catalog->LoadItemInfo();
    EXPECT_EQ(m_catalog->m_requested, 1);
    EXPECT_EQ(m_catalog->m_version, 7u);
    // With both files sound, the only request is 5012 carrying the cached version 7. No 5010 is
    // sent, because the set list came from its file.
    EXPECT_EQ(Sent(), (std::vector<std::string>{"5012:7"}));
    EXPECT_EQ(m_net->m_flags, (std::vector<int>{1}));
    ASSERT_EQ(m_catalog->GetAllGoods().size(), 1u);
    const CItemInfo& r = *m_catalog->GetAllGoods()[0];
    EXPECT_EQ(r.goodsId, 1001u);
    EXPECT_EQ(r.itemId, 12345u);
    EXPECT_EQ(r.kind, 102u);
    EXPECT_EQ(r.price, 880);
    EXPECT_STREQ(r.name, "Coat");
    EXPECT_STREQ(r.subCategory, "Red");
    EXPECT_STREQ(r.regularPriceText, "1200");
    EXPECT_EQ(r.levelLimit, 5);
    EXPECT_EQ(r.days, 30);
    EXPECT_EQ(r.packCount, -1);
    EXPECT_EQ(r.hot + r.onSale + r.newest + r.brandA + r.dollar, 5);
    EXPECT_EQ(r.upgrade + r.oneYuan + r.festive + r.brandB, 0);
    EXPECT_EQ(r.voucherByte, 100);
    EXPECT_EQ(m_catalog->GetListedGoods().size(), 1u);
    ASSERT_EQ(m_catalog->GetSetList().size(), 1u);
    const CSetItemInfo& s = *m_catalog->GetSetList()[0];
    EXPECT_EQ(s.itemId, 500001u);
    EXPECT_EQ(s.components[0].packCount, -1);
    EXPECT_STREQ(s.components[0].name, "Coat");
    EXPECT_EQ(s.components[1].packCount, 3);
}

TEST_F(CatalogCacheTest, RoundTripOfGoodsAndListedSetsOnly)
{
    m_catalog->m_version = 9;
    for (uint32_t i = 0; i < 3; ++i) {
        auto r = HandGoods();
        r->goodsId = 10 + i;
        // The third goods is unlisted but still saved. It comes back among all goods and stays out
        // of the listed ones, hence 3 and 2 below.
        r->listed = i != 2;
        m_catalog->AddGoods(std::move(r));
    }
    for (uint32_t i = 0; i < 3; ++i) {
        auto r = HandGoods();
        r->goodsId = 20 + i;
        r->itemId = 500001;
        r->kind = 201;
        r->newest = 1;
        r->listed = i != 2; // the unlisted set is dropped
        m_catalog->AddGoods(std::move(r));
    }
    m_catalog->SaveItemInfo();
    const Bytes file = ReadFile("iteminfo.dat");
    // Three goods and two listed sets share one file and one record size: 12 + 156 * 5 + 1 = 793
    // bytes. Byte 8 is the low byte of the count.
    EXPECT_EQ(file.size(), 12u + 156u * (3 + 2) + 1u);
    EXPECT_EQ(file[8], 5);

    // The fixture's catalogue is still alive when the second one is built, so the instance is
    // cleared first.
    CItemCatalog::ClearInstance();
    CItemCatalog loaded;
    loaded.LoadItemInfo();
    EXPECT_EQ(loaded.GetAllGoods().size(), 3u);
    EXPECT_EQ(loaded.GetListedGoods().size(), 2u);
    ASSERT_EQ(loaded.GetSetGoods().size(), 2u);
    EXPECT_EQ(loaded.GetSetGoods()[0]->newest, 1) << "a set read from the cache keeps its newest flag";
    EXPECT_EQ(loaded.GetSetGoods()[0]->voucherByte, 100);
}

TEST_F(CatalogCacheTest, DamagedOrForeignGoodsFileIsNotRead)
{
    struct SCase {
        const char* what;
        Bytes file;
    };
    Bytes changedLast = ItemFile(2, 7, 1, Scrambled(HandGoodsRecord()));
    changedLast.back() ^= 0x01;
    Bytes changedRecord = ItemFile(2, 7, 1, Scrambled(HandGoodsRecord()));
    // Byte 40 lies 28 bytes into the record, within the name. The check byte is left as it was and
    // no longer fits.
    changedRecord[40] ^= 0x10;
    // The first two cases fail on the check byte. "format 3" and the short file carry a correct
    // one, so they must be refused for their format and their length.
    const SCase cases[] = {
        {"changed check byte", changedLast},
        {"changed record byte", changedRecord},
        {"format 3", ItemFile(3, 7, 1, Scrambled(HandGoodsRecord()))},
        {"empty", Bytes()},
        {"shorter than its header", WithCheck(Bytes{2, 0, 0, 0, 7})},
    };
    for (const SCase& c : cases) {
        WriteFile("iteminfo.dat", c.file);
        ClearSent();
        // Assigning the new catalogue directly would build it while the old one still exists; the
        // reset keeps the two from overlapping.
        m_catalog.reset();
        m_catalog = std::make_unique<CItemCatalog>();
        m_catalog->LoadItemInfo();
        // A refused file leaves version 0, and that is what the request carries, even though the
        // damaged headers hold a 7.
        EXPECT_EQ(Sent(), (std::vector<std::string>{"5012:0"})) << c.what;
        EXPECT_TRUE(m_catalog->GetAllGoods().empty()) << c.what;
    }
}

TEST_F(CatalogCacheTest, SoundGoodsFileWithDamagedSetFileAsksForTheSetsFirst)
{
    WriteFile("iteminfo.dat", ItemFile(2, 7, 1, Scrambled(HandGoodsRecord())));
    Bytes sets = WithCheck(Bytes{0, 0, 0, 0});
    sets.back() ^= 0xFF;
    WriteFile("setinfo.dat", sets);
    m_catalog->LoadItemInfo();
    // The goods are kept although the set file is refused: the sets are asked for from page 0,
    // then the version is sent as usual.
    EXPECT_EQ(Sent(), (std::vector<std::string>{"5010:0", "5012:7"}));
    EXPECT_EQ(m_catalog->GetAllGoods().size(), 1u);
}

TEST_F(CatalogCacheTest, CountsBeyondTheFileReadWhatIsThere)
{
    // Both files carry a correct check byte, so only the counts are wrong. Reading has to stop at
    // the last whole record, and the stray 0x33 must not become a second set.
    WriteFile("iteminfo.dat", ItemFile(2, 7, 0xFFFFFFFF, Scrambled(HandGoodsRecord())));
    Bytes sets = {0xFF, 0xFF, 0xFF, 0x7F};
    const Bytes set = Scrambled(HandSetRecord());
    sets.insert(sets.end(), set.begin(), set.end());
    sets.push_back(0x33); // part of a second record
    WriteFile("setinfo.dat", WithCheck(sets));
    const unsigned before = LogCount();
    m_catalog->LoadItemInfo();
    EXPECT_EQ(m_catalog->GetAllGoods().size(), 1u);
    EXPECT_EQ(m_catalog->GetSetList().size(), 1u);
    EXPECT_EQ(LogCount(), before + 2);
}

TEST_F(CatalogCacheTest, TextWithoutTerminatorIsCutWithinItsField)
{
    Bytes record = HandGoodsRecord();
    // The name fills all 50 bytes, 20 to 69, so the next byte is the "R" of "Red". The reader must
    // stop at 49 characters and its own terminator, or the two texts would run together.
    std::fill(record.begin() + 20, record.begin() + 70, 'A');
    std::fill(record.begin() + 141, record.begin() + 151, '9');
    WriteFile("iteminfo.dat", ItemFile(2, 7, 1, Scrambled(record)));
    const unsigned before = LogCount();
    m_catalog->LoadItemInfo();
    ASSERT_EQ(m_catalog->GetAllGoods().size(), 1u);
    const CItemInfo& r = *m_catalog->GetAllGoods()[0];
    EXPECT_EQ(std::string(r.name), std::string(49, 'A'));
    EXPECT_STREQ(r.subCategory, "Red");
    EXPECT_EQ(std::string(r.regularPriceText), std::string(9, '9'));
    EXPECT_GE(LogCount(), before + 2);
}

TEST_F(CatalogCacheTest, TransformIsABijectionAndItsInverse)
{
    uint8_t all[364];
    for (size_t i = 0; i < sizeof all; ++i)
        all[i] = static_cast<uint8_t>(i);
    uint8_t copy[364];
    std::memcpy(copy, all, sizeof all);
    CItemCatalog::ScrambleSetRecord(copy);
    // The first 256 input bytes are the values 0 to 255, one each. If their outputs also cover all
    // 256 values, no two inputs share an output and the transform can be undone.
    bool seen[256] = {};
    for (int i = 0; i < 256; ++i)
        seen[copy[i]] = true;
    EXPECT_EQ(std::count(std::begin(seen), std::end(seen), true), 256);
    CItemCatalog::UnscrambleSetRecord(copy);
    EXPECT_EQ(0, std::memcmp(copy, all, sizeof all));
}

} // namespace catalog_cache_test
