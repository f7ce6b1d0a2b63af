/*
 * Decodes item records from message bodies and answers whether an item's term is unlimited. The
 * full record is a slot followed by an entry, so ReadBagItemRecord reads the slot and leaves the
 * rest to ReadBagItemEntry. Fields are read strictly in wire order, so moving one read shifts
 * everything behind it.
 */
#include "data/items/BagItem.h"

#include <cstring>
#include <string_view>

#include "data/BodyReader.h"
#include "data/DataNet.h"

CBagItem::CBagItem()
{
    // Both texts start with a line feed until a message fills them.
    timeText[0] = '\n';
    timeText[1] = '\0';
    name[0] = '\n';
    name[1] = '\0';
}

void ReadBagItemEntry(CBodyReader& reader, CBagItem& item)
{
    static const char* const kFile = ".\\data\\BagItem";
    int32_t id = 0;
    reader >> id >> item.count >> item.expired;
    item.itemId = static_cast<uint32_t>(id);
    CopyGbkFieldLogged(item.timeText, sizeof item.timeText, reader.Text(), kFile, "ReadBagItemEntry");
    reader >> item.currency;
    CopyGbkFieldLogged(item.name, sizeof item.name, reader.Text(), kFile, "ReadBagItemEntry");
    reader >> item.levelLimit >> item.inUse;
}

// Currency and expired are not in this form and keep whatever the item held before the call.
bool ReadBagItemShortRecord(CBodyReader& reader, CBagItem& item)
{
    static const char* const kFile = ".\\data\\BagItem";
    int32_t id = 0;
    reader >> item.slot >> id >> item.count;
    item.itemId = static_cast<uint32_t>(id);
    CopyGbkFieldLogged(item.timeText, sizeof item.timeText, reader.Text(), kFile, "ReadBagItemShortRecord");
    CopyGbkFieldLogged(item.name, sizeof item.name, reader.Text(), kFile, "ReadBagItemShortRecord");
    reader >> item.levelLimit >> item.inUse;
    return reader.Ok();
}

bool CBagItem::IsPermanent() const
{
    // The search is bounded by the field's size. A fresh item holds a single line feed, length 1,
    // and so is not permanent.
    const size_t length = strnlen(timeText, sizeof timeText);
    return length >= 4 && std::string_view(timeText, length).find("永久") != std::string_view::npos;
}

bool ReadBagItemRecord(CBodyReader& reader, CBagItem& item)
{
    reader >> item.slot;
    ReadBagItemEntry(reader, item);
    return reader.Ok();
}
