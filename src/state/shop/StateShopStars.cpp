// The super-star panel: the player's stars of the star agency one at a time on their avatar,
// the star goods of the star's sex eight tiles at a time, tried on the star and bought for it.
// The stars, their dress and the purchase belong to the star-agency data; the shop shows them.
#include <climits>
#include <cstring>
#include <string>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlScrollBar.h"
#include "2DControl/avtshow/CtlAvtShow.h"
#include "avatar/AvatarBuilders.h"
#include "avatar/AvatarModel.h"
#include "data/catalog/ItemCatalog.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/superstar/SuperStarData.h"
#include "state/lobby/LobbyUi.h"
#include "state/shop/StateShop.h"
#include "system/base/TextCopy.h"
#include "system/files/Package.h"
#include "system/files/ResourceMgr.h"

using namespace Ctl2D;

namespace shop_stars {

// Builds the star panel in a chain: OpenStarPanel pairs the goods, counts the stars and calls
// ShowOtherStar, which resets the per-star state and draws first the avatar, then the goods page.
// Scrolling redraws just the goods, and trying something on redraws just the avatar. Drawing a
// page copies its goods into m_starTileGoods, and the tile buttons look their goods up there by
// tile number. A purchase is stored in members first and sent from the answer to the question.
constexpr const char* kAvatarPackage = "Datas\\SuperStarAvatar.bin";
constexpr const char* kMotionPackage = "Datas\\SuperStarMotion.bin";
constexpr const char* kCategoryButtons[] = {"Star_hair", "Star_upper", "Star_under", "Star_shoe",
                                            "Star_hand", "Star_expr",  "Star_wing"};
constexpr int32_t kAllKinds = 255;
// One scroll position moves the list by three goods while eight tiles are visible, so neighbouring
// positions overlap by five goods.
constexpr int kStarGoodsStep = 3;
constexpr int kAnswerYes = 3;
constexpr int32_t kBodyItem = 900001;
constexpr int32_t kMaleFace = 900005, kFemaleFace = 900011;
constexpr int32_t kMaleType = 110, kFemaleType = 90;

// Every lookup of the player's stars uses this name as its key. It is empty while there is no
// player manager or no own player.
std::string OwnName()
{
    CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    const CPlayerInfo* own = players ? players->GetOwnInfo() : nullptr;
    return own ? std::string(own->m_name) : std::string();
}

// The dress slot of a star part kind 0..3 (hair, coat, trousers, shoes); -1 for another.
int SlotOfPart(int32_t part)
{
    switch (part) {
    case 0: return 1;
    case 1: return 2;
    case 2: return 3;
    case 3: return 5;
    default: return -1;
    }
}

// Tiles count from 0 in the code but from 1 in the control names, so tile 0 with
// "StarBuynormal_%d" finds "StarBuynormal_1".
CCtlBase* TileControl(const char* format, int tile)
{
    return lobbyui::Find(lobbyui::Format(format, tile + 1).c_str());
}

// The tile (0..7) whose control of that format is the sender; -1 for none.
int TileOf(ICtlInput* sender, const char* format)
{
    for (int tile = 0; tile < CStateShop::kStarTiles; ++tile)
        if (sender && sender->GetCtl() && sender->GetCtl() == TileControl(format, tile))
            return tile;
    return -1;
}

} // namespace shop_stars

void CStateShop::OnStarTab(int, ICtlInput*, int)
{
    OpenStarPanel();
}

void CStateShop::OpenStarPanel()
{
    using namespace lobbyui;
    // The pairs must be built before ShowOtherStar below, because the goods page reads its list
    // from them.
    if (CItemCatalog* catalog = CItemCatalog::Get())
        BuildStarItemPairs(catalog->StarLookup());
    // ResetPanels shows "male" and "female" again and unchecks "Shop_9", so the hiding and
    // checking below has to come after it.
    ResetPanels();
    for (const char* name : {"Exclusive", "Clothing", "Cosmetology", "Property", "Recent", "Elaboratewin", "normalwin",
                             "suitwin", "male", "female", "AvtBaby", "AvtMan", "AvtWoman", "shop_scroll", "ela_shop_scroll"})
        Show(name, false);
    Show(m_currentScroll, false);
    Show("win_SuperStar", true);
    for (const char* name : shop_stars::kCategoryButtons)
        Check(name, false);
    for (int tab = 0; tab <= 8; ++tab)
        Check(Format("Shop_%d", tab).c_str(), false);
    Show("Shop_7", false);
    Show("Shop_8", false);
    Check("Shop_9", true);
    Check("Star_upper", true);
    CSuperStarData* stars = CSuperStarData::Get();
    // The count has to be set before the first star is shown: ShowStarAvatar looks up no star at
    // or beyond it. Without star data it is 0 and the panel opens empty.
    m_starCount = stars ? stars->GetStarCount(shop_stars::OwnName()) : 0;
    ShowOtherStar(0);
}

// Composes a temporary player record dressed as the star and has an avatar model built from it.
// The dress is laid on in layers where a later write wins: default dress, items worn, fixed body
// and face, then the pieces being tried on. Without a star the previous avatar is left alone and
// just the arrows are updated.
void CStateShop::ShowStarAvatar()
{
    using namespace lobbyui;
    CSuperStarData* stars = CSuperStarData::Get();
    const SuperStarInfo* star =
        stars && m_starIndex < m_starCount ? stars->GetStarAt(shop_stars::OwnName(), m_starIndex) : nullptr;
    if (star) {
        const int32_t sex = star->sex;
        m_starRecord = std::make_unique<CPlayerInfo>();
        CPlayerInfo& record = *m_starRecord;
        record.Reset();
        CopyTextCut(record.m_name, sizeof record.m_name, star->name);
        record.m_gender = uint8_t(sex);
        // Slots that get no item in the steps below keep INT_MAX.
        for (int slot = 0; slot < kPartSlots; ++slot)
            record.m_wornItems[slot] = INT_MAX;
        // Parts 0 to 3 all have a slot, so the result needs no -1 test here, unlike in the two
        // loops below.
        for (int32_t part = 0; part < 4; ++part)
            record.m_wornItems[shop_stars::SlotOfPart(part)] = stars->GetDefaultDress(sex, part);
        std::vector<StarItem> worn;
        stars->GetMyStarItemsWorn(m_starIndex, shop_stars::kAllKinds, 1, worn);
        for (const StarItem& item : worn) {
            // The last two digits of the kind give the part: a kind of 102 gives part 2, which is
            // slot 3. Kinds whose part has no slot are skipped.
            const int slot = shop_stars::SlotOfPart(item.kind % 100);
            if (slot >= 0)
                record.m_wornItems[slot] = item.itemId;
        }
        record.m_wornItems[0] = shop_stars::kBodyItem;
        record.m_wornItems[4] = sex == 1 ? shop_stars::kMaleFace : shop_stars::kFemaleFace;
        record.m_bodyShape = sex == 1 ? shop_stars::kMaleType : shop_stars::kFemaleType;
        // Tried-on pieces come last so that they cover what the star already wears in the same
        // slot.
        for (const auto& [part, itemId] : m_starTriedOn) {
            const int slot = shop_stars::SlotOfPart(part);
            if (slot >= 0)
                record.m_wornItems[slot] = itemId;
        }
        // The current package stays set until it is reset, so a return added between the two calls
        // would have to reset it as well.
        SetCurrentPackage(shop_stars::kAvatarPackage);
        CAvatarModel* model = CreateStarPlayerAvatar(record);
        ResetCurrentPackage();
        auto* show = dynamic_cast<CCtlAvtShow*>(Find("AvtSuperStar"));
        if (show && model) {
            // The flag runs opposite to the star's sex: sex 1, the male one, passes 0 and sex 0
            // passes 1. ShowItem on the goods tiles takes it the same way round.
            show->SetAvatar(model, sex == 0 ? 1 : 0);
            SetCurrentPackage(shop_stars::kMotionPackage);
            CResourceMgr* resources = CResourceMgr::Get();
            IResource* clip = resources ? resources->LoadMotion(sex == 1 ? "mingxing01_m_wait.mot" : "mingxing02_w_wait.mot")
                                        : nullptr;
            ResetCurrentPackage();
            model->PlayOwnedMotion(clip, 1, true);
        } else {
            // With no control to receive it the model is freed here; if building it failed, the
            // pointer is null and delete does nothing.
            delete model;
        }
        Show("WinStar", true);
        Show("win_SuperStar", true);
    }
    Enable("BtnStarLeft", true);
    Enable("BtnStarRight", true);
    if (m_starIndex == 0)
        Enable("BtnStarLeft", false);
    // Without stars there is no next one either.
    if (m_starIndex >= m_starCount - 1)
        Enable("BtnStarRight", false);
}

void CStateShop::HideStarTiles()
{
    for (int tile = 0; tile < kStarTiles; ++tile)
        for (const char* format :
             {"StarAvtnormal_%d", "StarNamenormal_%d", "StarPricenormal_%d", "StarBuynormal_%d", "StarBagcancel_%d"})
            lobbyui::Show(shop_stars::TileControl(format, tile), false);
}

// Hides all tiles before filling, so a short last page leaves no goods of the previous page
// visible, and a missing star or an empty list leaves the tiles hidden.
void CStateShop::ShowStarGoodsPage()
{
    using namespace lobbyui;
    HideStarTiles();
    CSuperStarData* stars = CSuperStarData::Get();
    const SuperStarInfo* star = stars ? stars->GetStarAt(shop_stars::OwnName(), m_starIndex) : nullptr;
    if (!star)
        return;
    auto* bar = dynamic_cast<CCtlScrollBar*>(Find("star_scroll"));
    if (m_starCount != 0) {
        m_starGoods = star->sex == 1 ? GetStarItemPairsA() : GetStarItemPairsB();
        const int count = int(m_starGoods.size());
        // A list that fits on the first page has the one position 0.
        if (bar && count > 0)
            bar->SetRange(0, count >= kStarTiles ? (count - kStarTiles) / shop_stars::kStarGoodsStep + 1 : 0);
    }
    if (m_starGoods.empty())
        return;
    const int count = int(m_starGoods.size());
    const int first = m_starPage * shop_stars::kStarGoodsStep;
    const int end = std::min(first + kStarTiles, count);
    SetCurrentPackage(shop_stars::kAvatarPackage);
    // Position 2 with 10 goods starts at 6 and ends at min(14, 10), filling tiles 0 to 3. A
    // negative position fails the index test at once and draws nothing.
    for (int index = first; index >= 0 && index < end; ++index) {
        const int tile = index - first;
        const CStarItemPair& goods = m_starGoods[size_t(index)];
        if (auto* show = dynamic_cast<CCtlAvtShow*>(shop_stars::TileControl("StarAvtnormal_%d", tile)))
            show->ShowItem(goods.m_nItemId, star->sex == 0 ? 1 : 0);
        SetText(shop_stars::TileControl("StarNamenormal_%d", tile), goods.m_szName);
        SetText(shop_stars::TileControl("StarPricenormal_%d", tile), Format("%d MB", int(goods.m_dwValue)));
        // The copy ties the tile to its goods for the try-on and buy buttons, which know nothing
        // but the tile number.
        m_starTileGoods[size_t(tile)] = goods;
        for (const char* format :
             {"StarAvtnormal_%d", "StarNamenormal_%d", "StarPricenormal_%d", "StarBuynormal_%d", "StarBagcancel_%d"})
            Show(shop_stars::TileControl(format, tile), true);
    }
    ResetCurrentPackage();
}

void CStateShop::OnStarScroll(CCtlScrollBar*, int32_t position)
{
    if (position == m_starPage)
        return;
    m_starPage = position;
    ShowStarGoodsPage();
}

void CStateShop::OnPrevStar(int, ICtlInput*, int)
{
    if (m_starIndex > 0)
        ShowOtherStar(m_starIndex - 1);
}

void CStateShop::OnNextStar(int, ICtlInput*, int)
{
    if (m_starIndex < m_starCount - 1)
        ShowOtherStar(m_starIndex + 1);
}

// Callers keep the index in range; 0 is also accepted when there are no stars. The tried-on pieces
// are dropped so that they don't carry over to the next star.
void CStateShop::ShowOtherStar(int32_t index)
{
    m_starIndex = index;
    m_starTriedOn.clear();
    // Set before the bar moves: should SetPos report the change to OnStarScroll, the position
    // already matches and the page isn't drawn twice.
    m_starPage = 0;
    if (auto* bar = dynamic_cast<CCtlScrollBar*>(lobbyui::Find("star_scroll")))
        bar->SetPos(0);
    ShowStarAvatar();
    ShowStarGoodsPage();
}

// Keeps the category buttons exclusive by unchecking all but the sender's own. A null sender
// unchecks them all.
void CStateShop::OnStarCategory(int, ICtlInput* sender, int)
{
    for (const char* name : shop_stars::kCategoryButtons) {
        CCtlBase* c = lobbyui::Find(name);
        if (c && (!sender || sender->GetCtl() != c))
            lobbyui::Check(c, false);
    }
}

void CStateShop::OnStarBagCancel(int, ICtlInput* sender, int)
{
    const int tile = shop_stars::TileOf(sender, "StarBagcancel_%d");
    if (tile < 0)
        return;
    const CStarItemPair& goods = m_starTileGoods[size_t(tile)];
    // Despite the button's name, this puts the goods on. The map holds one piece per kind, so a
    // second coat replaces the first while trousers stay on.
    m_starTriedOn[goods.m_nKind] = goods.m_nItemId;
    ShowStarAvatar();
}

void CStateShop::OnStarBuy(int, ICtlInput* sender, int)
{
    CSuperStarData* stars = CSuperStarData::Get();
    const SuperStarInfo* star = stars ? stars->GetStarAt(shop_stars::OwnName(), m_starIndex) : nullptr;
    const int tile = shop_stars::TileOf(sender, "StarBuynormal_%d");
    if (!star || tile < 0)
        return;
    const CStarItemPair& goods = m_starTileGoods[size_t(tile)];
    // Item, name and star are saved before asking, so the answer doesn't depend on the tiles or
    // star shown by then. The goods id is kept here, not the item id used for display.
    m_starPurchaseItem = goods.m_nGoodsId;
    m_starPurchaseName = goods.m_szName;
    m_starPurchaseStar = star->name;
    lobbyui::Notice(6, lobbyui::Format("是否要为 %s 购买 %s ？购买的道具只能给此明星一人使用。", star->name,
                                       m_starPurchaseName.c_str()));
    lobbyui::OnNoticeResult([this](int answer) { OnStarBuyAnswer(answer); });
}

// Any answer but yes sends nothing; the saved purchase simply stays until the next buy click
// overwrites it.
void CStateShop::OnStarBuyAnswer(int answer)
{
    if (answer != shop_stars::kAnswerYes)
        return;
    if (CSuperStarData* stars = CSuperStarData::Get())
        stars->SendBuy(m_starPurchaseItem, m_starPurchaseStar);
}
