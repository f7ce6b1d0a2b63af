// The own stars' messages: the stars and their items after log-in, putting on and taking off an
// item, buying or renewing one; and the star's figure on an avatar control.
#include <memory>

#include "2DControl/avtshow/CtlAvtShow.h"
#include "avatar/AvatarBuilders.h"
#include "avatar/StarItemPairs.h"
#include "data/BodyReader.h"
#include "data/DataNet.h"
#include "data/player/PlayerInfo.h"
#include "data/superstar/SuperStarData.h"
#include "net/Msg.h"
#include "system/files/Package.h"

namespace {
constexpr const char* kStarMsgFile = ".\\data\\SuperStarData";
constexpr uint16_t kMsgMyStars = 63003;
constexpr uint16_t kMsgStarItems = 63005;
constexpr uint16_t kMsgPutOn = 63013;
constexpr uint16_t kMsgTakeOff = 63015;
constexpr uint16_t kMsgBuy = 63019;

// The smallest wire size of one star of 63004 (an empty name) and one item of 63006.
constexpr size_t kStarMinBytes = 4 + 2 + 6 * 4 + 4 * 4;
// This makes 18 bytes: 2 for the empty name, then kind, item id, worn flag and days at 4 each, in
// the order OnStarItemsAck reads them.
constexpr size_t kItemMinBytes = 2 + 4 * 4;

// The count of a list; a count the body cannot hold is logged and the entries that are there
// are still read.
int32_t ReadCount(CBodyReader& in, size_t minBytes, const char* function)
{
    // Only a missing or negative count becomes 0. One that is merely too large is returned
    // unchanged, so callers must test in.Ok() after each entry: with a count of 10 and three
    // entries in the body, three are stored and the fourth read ends the loop.
    const int32_t count = in.Get<int32_t>();
    if (!in.Ok() || count < 0) {
        DataLogWarning(kStarMsgFile, function, "the list count is missing or negative");
        return 0;
    }
    if (!in.CanHold(count, minBytes))
        DataLogWarning(kStarMsgFile, function,
                       "a count of " + std::to_string(count) + " runs past the body; the entries there are read");
    return count;
}

void LogShortBody(const char* function)
{
    DataLogWarning(kStarMsgFile, function, "the body ends early; the rest is left unread");
}

// A star's name, cut (logged) to its field on a character boundary.
template <size_t N>
void ReadStarName(CBodyReader& in, char (&field)[N], const char* function)
{
    CopyGbkFieldLogged(field, N, in.Text(), kStarMsgFile, function);
}

// Reads one answer's result; false (logged) for a body without one.
bool ReadResult(CBodyReader& in, int32_t& result, const char* function)
{
    in >> result;
    // The return value says only that a result was present, not that the request succeeded;
    // callers judge the result itself.
    if (!in.Ok())
        LogShortBody(function);
    return in.Ok();
}
} // namespace

void CSuperStarData::RequestMyStars()
{
    DataNetSend(CMsg(kMsgMyStars), 0);
}

void CSuperStarData::RequestStarItems()
{
    DataNetSend(CMsg(kMsgStarItems), 0);
}

void CSuperStarData::OnMyStarsAck(CMsg* msg)
{
    const std::string own = OwnName();
    // Stars are filed under the player's own name, so without one there is nowhere to put them.
    if (!msg || own.empty())
        return;
    CBodyReader in(*msg);
    int32_t result = 0;
    // The result starts at 0, which also stands for success, so the returned bool is needed to
    // tell a real 0 from a body that has none.
    if (!ReadResult(in, result, "CSuperStarData::OnMyStarsAck") || result != 0)
        return;
    const int32_t count = ReadCount(in, kStarMinBytes, "CSuperStarData::OnMyStarsAck");
    for (int32_t i = 0; i < count; ++i) {
        // Each star is held by the unique_ptr until AddStar takes it over. An early return
        // therefore frees the half-read star, while the stars added before it stay.
        auto star = std::make_unique<SuperStarInfo>();
        in >> star->id;
        ReadStarName(in, star->name, "CSuperStarData::OnMyStarsAck");
        in >> star->attributes[1] >> star->attributes[2] >> star->attributes[3];
        in >> star->growth[0] >> star->growth[1] >> star->growth[2];
        in >> star->sex >> star->level >> star->experience >> star->state;
        // One test after all the fields is enough, but it has to come before AddStar, or a partly
        // filled star would enter the list.
        if (!in.Ok()) {
            LogShortBody("CSuperStarData::OnMyStarsAck");
            return;
        }
        AddStar(own, std::move(star));
    }
}

void CSuperStarData::OnStarItemsAck(CMsg* msg)
{
    if (!msg)
        return;
    CBodyReader in(*msg);
    int32_t result = 0;
    if (!ReadResult(in, result, "CSuperStarData::OnStarItemsAck") || result != 0)
        return;
    // Both default dresses are read in full before either is set, so a body that ends among these
    // eight ids changes neither.
    int32_t male[4] = {}, female[4] = {};
    for (int32_t& id : male)
        in >> id;
    for (int32_t& id : female)
        in >> id;
    if (!in.Ok()) {
        LogShortBody("CSuperStarData::OnStarItemsAck");
        return;
    }
    SetDefaultDress(1, male);
    SetDefaultDress(0, female);
    const int32_t count = ReadCount(in, kItemMinBytes, "CSuperStarData::OnStarItemsAck");
    // The answer replaces the whole item list. Clearing waits until the result and the dresses
    // have been read, so a refused or short answer keeps the old items, while a valid count of 0
    // leaves the list empty.
    ClearMyStarItems();
    for (int32_t i = 0; i < count; ++i) {
        char name[20];
        ReadStarName(in, name, "CSuperStarData::OnStarItemsAck");
        int32_t kind = 0, itemId = 0, worn = 0, days = 0;
        in >> kind >> itemId >> worn >> days;
        if (!in.Ok()) {
            LogShortBody("CSuperStarData::OnStarItemsAck");
            return;
        }
        // The item is stored with the worn flag as sent, even when it has expired; the flag
        // changes to 0 only through the answer to a take-off request.
        AddMyStarItem(name, kind, itemId, worn, days);
        // An expired item comes off its star at once.
        if (days < 1)
            SendTakeOff(itemId, kind, name);
    }
}

void CSuperStarData::SendPutOn(int32_t itemId, int32_t kind, const std::string& starName)
{
    // OnPutOnAck reads nothing but a result, so the item has to be remembered here for the answer
    // to be applied to it.
    m_dressItemId = itemId;
    m_dressKind = kind;
    CMsg msg(kMsgPutOn);
    msg << starName;
    msg.Write(itemId);
    msg.Write(kind);
    DataNetSend(msg, 1);
}

void CSuperStarData::OnPutOnAck(CMsg* msg)
{
    if (!msg)
        return;
    CBodyReader in(*msg);
    int32_t result = 0;
    if (!ReadResult(in, result, "CSuperStarData::OnPutOnAck"))
        return;
    if (result == 0) {
        // The worn item of the kind is cleared first and the new one marked afterwards, so that
        // the clearing cannot undo the mark.
        TakeOffMyStarKind();
        SetMyStarItemWorn(m_dressItemId, 1);
    } else if (result == 2) {
        DataShowNotice("请续费");
    }
}

void CSuperStarData::SendTakeOff(int32_t itemId, int32_t kind, const std::string& starName)
{
    m_dressItemId = itemId;
    CMsg msg(kMsgTakeOff);
    msg << starName;
    msg.Write(itemId);
    msg.Write(kind);
    DataNetSend(msg, 0);
}

void CSuperStarData::OnTakeOffAck(CMsg* msg)
{
    if (!msg)
        return;
    CBodyReader in(*msg);
    int32_t result = 0;
    // Any result other than 0 leaves the worn flag as it was, without a notice.
    if (ReadResult(in, result, "CSuperStarData::OnTakeOffAck") && result == 0)
        SetMyStarItemWorn(m_dressItemId, 0);
}

void CSuperStarData::SendBuy(int32_t goodId, const std::string& starName)
{
    // A good id of 0 or below is never sent; the player is pointed to the shop instead.
    if (goodId <= 0) {
        DataShowNotice("请去商城获得商品信息");
        return;
    }
    CMsg msg(kMsgBuy);
    msg << starName;
    msg.Write(goodId);
    DataNetSend(msg, 0);
}

void CSuperStarData::OnBuyAck(CMsg* msg)
{
    if (!msg)
        return;
    CBodyReader in(*msg);
    int32_t result = 0;
    // Results 1 and 2 each have their own notice, 0 goes on to the item, and any other value ends
    // the handler silently.
    if (!ReadResult(in, result, "CSuperStarData::OnBuyAck"))
        return;
    if (result == 1) {
        DataShowNotice("该人物未找到");
        return;
    }
    if (result == 2) {
        DataShowNotice("账号余额不足");
        return;
    }
    if (result != 0)
        return;
    // The buffer has the size of SuperStarInfo::name, so an overlong name is cut at the same place
    // in both and FindStar can still match it.
    char name[20];
    ReadStarName(in, name, "CSuperStarData::OnBuyAck");
    int32_t kind = 0, goodId = 0, worn = 0, days = 0;
    in >> kind >> goodId >> worn >> days;
    if (!in.Ok()) {
        LogShortBody("CSuperStarData::OnBuyAck");
        return;
    }
    const std::string own = OwnName();
    SuperStarInfo* star = own.empty() ? nullptr : FindStar(own, name);
    if (!star)
        return;
    // The answer carries a good id, whereas a star's items are kept by item id, so it is converted
    // first; 0 means that no item belongs to the good.
    const int32_t itemId = GetItemIdOfStarPair(goodId);
    if (itemId == 0) {
        DataShowNotice("该物品ID错误,请去商城购买");
        return;
    }
    // One call serves both cases: a renewal overwrites the entry with that item id, a purchase
    // appends one.
    star->SetItem(kind, itemId, worn, days);
    DataShowNotice("购买或续费成功,请去背包查看");
}

// Slots 1, 2, 3 and 5 come from the star, while 0 and 4 are fixed here, so whatever the star holds
// in those two does not show. Sex 1 gives body shape 110 and 900005 in slot 4; any other value
// gives 90 and 900011.
void CSuperStarData::StarAvatarRecord(const SuperStarInfo& star, CPlayerInfo& record)
{
    record.Reset();
    record.m_gender = static_cast<uint8_t>(star.sex);
    record.m_bodyShape = star.sex == 1 ? 110 : 90;
    record.m_wornItems[0] = 900001;
    for (int slot : {1, 2, 3, 5})
        record.m_wornItems[slot] = star.itemSlots[slot];
    record.m_wornItems[4] = star.sex == 1 ? 900005 : 900011;
}

bool CSuperStarData::BuildStarAvatar(Ctl2D::CCtlAvtShow* show, const SuperStarInfo& star)
{
    if (!show)
        return false;
    CPlayerInfo record;
    StarAvatarRecord(star, record);
    // The package is selected before the model is created and is not switched back here, so code
    // that reads another package afterwards has to select its own.
    SetCurrentPackage("Datas\\SuperStarAvatar.bin");
    CAvatarModel* model = CreateStarPlayerAvatar(record);
    if (!model)
        return false;
    show->SetAvatar(model, record.m_gender);
    return true;
}
