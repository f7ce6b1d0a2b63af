// The mail store: list order, a re-listed mail moving to the end, the empty store.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "data/player/MailBox.h"

namespace MailBoxTest {

// Only the id and the sender are set; the other fields keep what a fresh CMailHeader holds. The
// copy has no length check, so the sender must be short enough for the field.
CMailHeader Mail(int32_t id, const char* sender = "a")
{
    CMailHeader h;
    h.id = id;
    std::strcpy(h.sender, sender);
    return h;
}

std::vector<int32_t> Ids(CMailBox& box)
{
    std::vector<int32_t> ids;
    CMailBox::Iterator it;
    // The walk's position lives in the caller's iterator, and a null from First or Next ends it,
    // so an empty store gives an empty list.
    for (CMailHeader* h = box.First(it); h; h = box.Next(it))
        ids.push_back(h->id);
    return ids;
}

TEST(MailBox, IteratesInTheOrderAdded)
{
    CMailBox box;
    EXPECT_EQ(CMailBox::Get(), &box);
    for (int32_t id : {7, 3, 9})
        box.Add(Mail(id));
    EXPECT_EQ(Ids(box), (std::vector<int32_t>{7, 3, 9}));
}

TEST(MailBox, ARelistedMailMovesLastWithItsNewFieldsOnly)
{
    CMailBox box;
    box.Add(Mail(1));
    box.Add(Mail(2));
    CMailHeader* first = box.Find(1);
    ASSERT_NE(first, nullptr);
    // These fields are dirtied through the stored record, so an Add that merged into the old mail
    // instead of replacing it would show in the checks below.
    first->loaded = 1;
    first->kind = 200;
    std::strcpy(first->body, "read before");
    box.Add(Mail(1, "again"));
    EXPECT_EQ(Ids(box), (std::vector<int32_t>{2, 1}));
    // The mail is looked up afresh, because the second Add may have replaced the record that the
    // earlier pointer led to.
    const CMailHeader* again = box.Find(1);
    ASSERT_NE(again, nullptr);
    EXPECT_STREQ(again->sender, "again");
    EXPECT_EQ(again->loaded, 0);
    EXPECT_EQ(again->kind, 0);
    EXPECT_STREQ(again->body, "");
}

TEST(MailBox, EmptyStoreFindRemoveFirstAndNext)
{
    CMailBox box;
    EXPECT_EQ(box.Find(1), nullptr);
    box.Remove(1);
    CMailBox::Iterator it;
    EXPECT_EQ(box.First(it), nullptr);
    // First has just returned null here, and Next with the same iterator must cope with that.
    EXPECT_EQ(box.Next(it), nullptr);
    box.Add(Mail(4));
    EXPECT_NE(box.First(it), nullptr);
    EXPECT_EQ(box.Next(it), nullptr);
    EXPECT_EQ(box.Next(it), nullptr); // stays at the end
}

TEST(MailBox, RemoveDropsOnlyThatMail)
{
    CMailBox box;
    for (int32_t id : {1, 2, 3})
        box.Add(Mail(id));
    box.Remove(2);
    box.Remove(99);
    EXPECT_EQ(Ids(box), (std::vector<int32_t>{1, 3}));
    EXPECT_EQ(box.Find(2), nullptr);
    ASSERT_NE(box.Find(3), nullptr);
    EXPECT_EQ(box.Find(3)->id, 3);
    // A removed id counts as new when it returns: 2 goes behind 3, not back to its old place.
    box.Add(Mail(2));
    EXPECT_EQ(Ids(box), (std::vector<int32_t>{1, 3, 2}));
}

TEST(MailBox, ClearKeepsTheStoreUsable)
{
    CMailBox box;
    box.Clear();
    box.Add(Mail(5));
    box.Add(Mail(6));
    box.Clear();
    EXPECT_EQ(box.Size(), 0u);
    EXPECT_EQ(box.Find(5), nullptr);
    box.Add(Mail(8));
    EXPECT_EQ(Ids(box), (std::vector<int32_t>{8}));
}

TEST(MailBox, KindTable)
{
    struct Row { int kind; EMailKind want; };
    // The rows stand on both sides of each change of kind, such as 18 and 19 or 119 and 120. The
    // values 203 and 255 show that RingChange resumes after the three bill kinds.
    const Row rows[] = {
        {0, EMailKind::Plain}, {1, EMailKind::Stationery}, {18, EMailKind::Stationery},
        {19, EMailKind::Plain}, {98, EMailKind::Plain}, {99, EMailKind::DissolveRequest},
        {100, EMailKind::LoversRequest}, {119, EMailKind::LoversRequest}, {120, EMailKind::RingChange},
        {199, EMailKind::RingChange}, {200, EMailKind::BillOpen}, {201, EMailKind::BillRefused},
        {202, EMailKind::BillPaid}, {203, EMailKind::RingChange}, {255, EMailKind::RingChange},
    };
    for (const Row& r : rows)
        EXPECT_EQ(MailKindOf(static_cast<uint8_t>(r.kind)), r.want) << r.kind;
}

} // namespace MailBoxTest
