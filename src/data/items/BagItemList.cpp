/*
 * Keeps the player's item list in step with two server messages, and passes some values on to the
 * player's records. OnMsg picks the handler by id; OnItemList can empty the lists, appends a page
 * and asks for the next one, while OnItemList2 appends and also updates the player manager and the
 * own player's info. Neither looks for duplicates, so an item sent twice is listed twice.
 */
#include "data/items/BagItemList.h"

#include <string>

#include "data/BodyReader.h"
#include "data/DataNet.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/room/RoomTypes.h"
#include "net/Msg.h"

namespace {
CBagItemList* g_bagItemList = nullptr;
constexpr const char* kFile = ".\\data\\BagItemList";

void LogShortBody(const char* function, int32_t read, int32_t count)
{
    DataLogWarning(kFile, function,
                   "the body ends after " + std::to_string(read) + " of " + std::to_string(count) + " records");
}
} // namespace

CBagItemList::CBagItemList() { g_bagItemList = this; }

CBagItemList::~CBagItemList()
{
    // Only the registered instance empties the slot, so destroying an older one does not
    // unregister a newer one.
    if (g_bagItemList == this)
        g_bagItemList = nullptr;
}

CBagItemList* CBagItemList::Get() { return g_bagItemList; }

int CBagItemList::OnMsg(CMsg* msg)
{
    if (!msg)
        return -1;
    const uint16_t id = msg->GetID();
    if (id == kMsgItemList)
        OnItemList(*msg);
    else if (id == kMsgBagList)
        OnItemList2(*msg);
    else
        return static_cast<int>(id) - kMsgBagList;
    return 0;
}

void CBagItemList::OnItemList(CMsg msg)
{
    static const char* const kFunction = "CBagItemList::OnItemList";
    msg.Clear();
    CBodyReader r(msg);
    const int32_t count = r.Get<int32_t>();
    const uint8_t clear = r.Get<uint8_t>();
    // Any other value appends to what is already held, which is how later pages join the first.
    if (clear == 1) {
        m_items.clear();
        m_permanentIds.clear();
    }
    // One object serves all records; a full record overwrites each of its fields, so nothing
    // carries over from the one before.
    CBagItem item;
    bool anyRecord = false;
    for (int32_t i = 0; i < count; ++i) {
        if (!ReadBagItemRecord(r, item)) {
            LogShortBody(kFunction, i, count);
            return; // no more flag to trust behind a broken record
        }
        anyRecord = true;
        if (item.IsPermanent())
            m_permanentIds.push_back(item.itemId);
        m_items.push_back(item);
    }
    const uint8_t more = r.Get<uint8_t>();
    if (r.Ok() && more == 1) {
        CMsg request(kMsgItemListRequest);
        // The last item id read tells the server where the next page starts; a page without
        // records sends 0.
        request.Write<uint32_t>(anyRecord ? item.itemId : 0);
        DataNetSend(request, 1);
    }
}

void CBagItemList::OnItemList2(CMsg msg)
{
    static const char* const kFunction = "CBagItemList::OnItemList2";
    msg.Clear();
    CBodyReader r(msg);
    const int32_t certificate = r.Get<int32_t>();
    CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    // The value is stored only if it was really read, so an empty body leaves the old one in
    // place.
    if (players && r.Ok())
        players->m_currentValue = certificate;
    // This byte is read and dropped to bring the reader to the count.
    r.Get<uint8_t>();
    const int32_t count = r.Get<int32_t>();
    CBagItem item;
    for (int32_t i = 0; i < count; ++i) {
        if (!ReadBagItemRecord(r, item)) {
            LogShortBody(kFunction, i, count);
            return;
        }
        CPlayerInfo* own = players ? players->GetOwnInfo() : nullptr;
        // The count is narrowed to a signed 16-bit value, so 0xFFFF is stored as -1.
        if (item.itemId == kCountedItem && own)
            own->m_item100876Count = static_cast<int16_t>(item.count);
        if (item.itemId >= kFirstNoteModItem && item.itemId <= kLastNoteModItem && item.expired == 0) {
            // The rest of the list belongs to a player whose record is not there yet.
            if (!own)
                return;
            // The range test above keeps the index within 0 to 5: item 100981 sets entry 2.
            own->m_noteModFlags[item.itemId - kFirstNoteModItem] = NoteModItemToFlag(static_cast<int32_t>(item.itemId));
        }
        m_items.push_back(item);
    }
}
