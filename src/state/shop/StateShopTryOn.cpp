// Trying goods on the shop's 3D preview: single goods (clothes, accessories, pet goods, pets and
// action goods), suits, the featured goods of the home page and the flash-sale goods. The
// preview never changes the real dress; it feeds the buy-all and shopping-bag dialogs and the
// recently viewed lists.
#include <algorithm>
#include <climits>
#include <string>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlScrollBar.h"
#include "2DControl/avtshow/CtlAvtShow.h"
#include "avatar/AvatarModel.h"
#include "avatar/DressTable.h"
#include "data/catalog/ItemCatalog.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "sound/SoundMgr.h"
#include "state/lobby/LobbyUi.h"
#include "state/shop/ShopPreview.h"
#include "state/shop/StateShop.h"
#include "system/base/LogMgr.h"
#include "system/files/Package.h"
#include "system/motion/MotionLib.h"

using namespace Ctl2D;
using lobbyui::Find;
using lobbyui::IsChecked;

namespace {
constexpr int kTryOnSound = 243;
constexpr uint32_t kActionCategory = 36;
constexpr int32_t kStarPetSpecies = 1000308;
// Slots 4 and 5 have no name here but are in use: FeaturedSlot returns 4, and ModelItem treats 0
// to 5 as body parts that need a default.
enum { kSlotFace = 0, kSlotHair = 1, kSlotCoat = 2, kSlotTrousers = 3, kSlotExpression = 6, kSlotMask = 7 };

CPlayerInfo* OwnRecordOf()
{
    CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    return players ? players->GetOwnInfo() : nullptr;
}

const CDressEntry* DressOf(int32_t itemId)
{
    return GetDressTable().Find(itemId);
}

// Two separate ranges count: 100000 to 999999, and everything from 1120000 up. The pets and pet
// goods lie between them, so 1000308 is not an action goods.
bool IsActionGoods(uint32_t id)
{
    return (id >= 100000 && id <= 999999) || id > 1119999;
}

bool IsPetAsGoods(uint32_t id)
{
    return id >= 1000000 && id <= 1009999;
}

// The slot of a featured single goods of the home page.
int FeaturedSlot(uint32_t id)
{
    // Ids that are not listed fall to slot 0, so a new featured goods for another slot has to be
    // added here.
    if (id == 17376 || id == 17717)
        return 4;
    if (id == 17697 || id == 17698 || id == 21141 || id == 21142 || id == 27683 || id == 27684)
        return 8;
    return 0;
}

void Sound(int effect)
{
    if (CSoundMgr* sound = CSoundMgr::Get())
        sound->PlayEffect(effect, 1, false);
}
} // namespace

// Only writes the warning; the callers leave the item off themselves.
void CStateShop::LogBadSlot(int32_t itemId, int32_t partCode)
{
    if (CLogMgr* log = CLogMgr::Get())
        log->Write(LOG_WARNING, kSource, __LINE__, "CStateShop::TryOn",
                   ("Item " + std::to_string(itemId) + " has part code " + std::to_string(partCode) + " without an avatar slot").c_str());
}

// Changes the model and m_outfit together, which ApplySkin relies on when it reads the outfit
// afterwards. INT_MAX empties the slot: it finds no dress entry and so gives an empty mesh name.
// An id missing from the dress table also gives an empty mesh, but the id itself is still
// recorded. Without a preview, or with a slot out of range, neither the model nor the outfit
// changes.
void CStateShop::PutOnSlot(int slot, int32_t itemId)
{
    CCtlAvtShow* show = CurrentPreview();
    if (!show || slot < 0 || slot >= kPartSlots)
        return;
    const CDressEntry* entry = itemId == INT_MAX ? nullptr : DressOf(itemId);
    show->SetAvatarPart(slot, entry ? entry->m_strMeshFile.c_str() : "", ShopScrollFlag(itemId), itemId);
    m_outfit[m_previewSex & 1][size_t(slot)] = itemId;
}

// Tells what to put back when a tried part is taken off. INT_MAX stands for an empty slot and is
// also the answer for a slot out of range.
int32_t CStateShop::ModelItem(int slot) const
{
    if (slot < 0 || slot >= kPartSlots)
        return INT_MAX;
    // The dress the previewed model was built from: the own record's, or the default record's
    // of the other sex.
    const CPlayerInfo* own = OwnRecordOf();
    if (m_previewSex == m_ownSex && own) {
        // A body part the record leaves empty is the sex's default part.
        const int32_t part = own->m_baseParts[slot];
        // A man whose record has no coat in slot 2 gets kMaleDefaultItem + 2. From slot 6 up the
        // items are optional, so an empty one stays INT_MAX.
        if (part == INT_MAX && slot < 6)
            return (own->m_gender == 1 ? kMaleDefaultItem : kFemaleDefaultItem) + slot;
        return part;
    }
    CPlayerInfo record;
    FillDefaultRecord(record, m_previewSex);
    return record.m_baseParts[slot];
}

// Takes a slot out of the goods the player has tried, without touching the model or m_outfit. The
// condition matches the one under which tried goods are recorded, so previewing the other sex
// never clears the own sex's choices.
void CStateShop::ForgetTried(int slot)
{
    if (m_previewSex == m_ownSex && m_currency != kFilterP) {
        m_triedGoods[size_t(slot)] = nullptr;
        m_setBySuit[size_t(slot)] = 0;
    }
}

// A skin-textured expression leaves the face slot empty; any other one brings back the model's own
// face. Either way a face that was being tried on is replaced, in m_outfit as well, since the
// change goes through PutOnSlot.
void CStateShop::RefreshFaceForExpression(int32_t expressionId)
{
    const CDressEntry* entry = DressOf(expressionId);
    if (entry && entry->m_bSkinTextured)
        PutOnSlot(kSlotFace, INT_MAX);
    else
        PutOnSlot(kSlotFace, ModelItem(kSlotFace));
}

// Colours the body and then gives each skin-textured part the texture of the same skin. It reads
// m_outfit, so it has to run after the parts are on; a part put on later would miss its texture.
// The player's own skin applies only to the own sex, the other sex gets skin 0.
void CStateShop::ApplySkin()
{
    CCtlAvtShow* show = CurrentPreview();
    CAvatarModel* model = show ? show->m_pMain : nullptr;
    if (!model)
        return;
    const CPlayerInfo* own = OwnRecordOf();
    const bool ownSex = m_previewSex == m_ownSex && own;
    const int skin = ownSex ? own->m_bodyVariant : 0;
    model->SetSkinColor(skin, ownSex ? own->m_gender : m_previewSex);
    for (int slot = 0; slot < kPartSlots; ++slot) {
        const int32_t id = m_outfit[m_previewSex & 1][size_t(slot)];
        // INT_MAX and 0 both mean that the slot has nothing to texture.
        const CDressEntry* entry = id == INT_MAX || id == 0 ? nullptr : DressOf(id);
        if (entry && entry->m_bSkinTextured)
            model->SetPartTexture(slot, entry->SkinTex(skin));
    }
}

// Returns the list behind the current tiles and, in base, the list index of the first tile; null
// means there is nothing to try on. The order of the tests matters: search results win over the
// category, and the two pet lists over the ordinary goods.
const std::vector<CItemInfo*>* CStateShop::TryOnList(int32_t& base)
{
    // The recommended tiles do not scroll, so tile 2 is entry 2 whatever the position of the goods
    // scroll bar.
    if (m_listMode == 0) {
        base = 0;
        return &m_recommended;
    }
    base = m_currentScroll ? m_currentScroll->GetPos() : 0;
    if (!m_catalog)
        return nullptr;
    if (m_searchMode)
        return m_catalog->GetSearchResults().empty() ? nullptr : &m_catalog->GetSearchResults();
    // Packages cannot be tried on.
    if (m_category == kPackageCategory && m_currency != kFilterP)
        return nullptr;
    if (m_petListA)
        return &m_catalog->GetPetClothes();
    if (m_petListB)
        return &m_catalog->GetPetHeads();
    return CurrentGoodsList();
}

void CStateShop::TryOnPet(const CItemInfo& goods, int32_t extendedFirst)
{
    const int32_t species = int32_t(goods.itemId);
    m_previewPet->m_kind = species;
    // Species from 1000120 up start at stage 1, lower ones at 0: 1000308 gives 1, 1000100 gives 0.
    // TryOnPetGoods later reads this stage to decide which goods the pet can wear.
    m_previewPet->m_stage = species >= 1000120 ? 1 : 0;
    if (auto* pet = dynamic_cast<CCtlAvtShow*>(Find("AvtPet")))
        ShowPetModel(pet, *m_previewPet, extendedFirst);
    // Both avatars get the camera, so that the view is the same after a change of sex.
    for (const char* name : {"AvtMan", "AvtWoman"})
        if (auto* show = dynamic_cast<CCtlAvtShow*>(Find(name))) {
            show->SetCamera(-45.0f, 0.0f, 510.0f);
            show->m_fZoom = 0.9f;
        }
    // Points into m_previewPet, which keeps ownership; replacing that object would leave this
    // pointer dangling.
    m_previewedPet = m_previewPet.get();
    m_notOwnPet = 1;
}

// Pet goods on the previewed pet; true when the try-on ends here.
bool CStateShop::TryOnPetGoods(uint32_t id)
{
    // False hands the goods back to the caller, which goes on with the avatar's slots. True ends
    // the try-on even where the pet could not wear the goods and nothing was shown.
    if (id < 1030000 || id > 1099999)
        return false;
    // This package stays selected on return, so the callers choose the avatar package again before
    // they dress the avatar.
    SetCurrentPackage("Datas\\petavatar.bin");
    auto* show = dynamic_cast<CCtlAvtShow*>(Find("AvtPet"));
    const CPetDressEntry* entry = GetPetDressTable().FindPetEntry(int32_t(id));
    // The two fallbacks differ on purpose: with -1 for no pet and -2 for no entry, a missing pet
    // never matches a missing entry.
    const int32_t body = m_previewedPet ? m_petSpeciesIndex : -1;
    const int32_t entryBody = entry ? entry->m_nPetKind : -2;
    // An entry of pet kind 100 fits any species as long as a pet is shown; other entries need
    // exactly the shown species.
    const bool fits = entry && ((entryBody == 100 && body != -1) || (body != -1 && entryBody == body));
    const int kind = m_previewedPet ? m_previewedPet->m_stage : -1;
    const uint8_t flag = ShopScrollFlag(int32_t(id));
    auto showItem = [&](int slot) {
        if (show)
            show->ShowPetItem(slot, int32_t(id), 1, flag, m_previewedPet);
    };
    if (id >= 1040000 && id <= 1049999) {
        if (kind == 0 && fits && show)
            show->ShowPetPart(1, int32_t(id), 1, flag);
        return true;
    }
    if (id >= 1030000 && id <= 1039999) {
        if (kind == 0 && fits)
            showItem(0);
        return true;
    }
    if (id >= 1090000)
        return true;
    // Stricter than fits: the goods below need the exact species, and kind 100 does not count as a
    // match.
    const bool sameBody = entry && body != -1 && entryBody == body;
    const int slot = entry ? entry->m_nPartCode : -1;
    // Only part codes 0, 1 and 5 have a place on the pet. With another code, or for another
    // species, the answer is false and the caller goes on.
    if (id >= 1051000 && id <= 1051999) {
        if (sameBody && (slot == 0 || slot == 1 || slot == 5)) {
            showItem(slot);
            return true;
        }
        return false;
    }
    if (id >= 1053000 && id <= 1053999) {
        // These goods need a pet of stage 3. On any other pet the try-on ends here without a
        // change.
        if (!(kind == 3 && sameBody))
            return true;
        if (slot == 0 || slot == 1 || slot == 5) {
            showItem(slot);
            return true;
        }
        return false;
    }
    // Reached by the ids 1050000 to 1050999, 1052000 to 1052999 and 1054000 to 1089999.
    return false;
}

// Puts one goods on slot s and settles the items that cover more than one slot. What an earlier
// one-piece or star face had hidden is restored first, and only then is the new goods' own part
// code looked at. That order lets one one-piece replace another: the trousers come back, the flag
// drops, then the trousers are emptied and the flag is set again.
void CStateShop::TryOnPart(const CItemInfo& goods, int s)
{
    const int32_t id = int32_t(goods.itemId);
    const uint8_t sex = m_previewSex & 1;
    const bool ownSex = m_previewSex == m_ownSex && m_currency != kFilterP;
    m_triedOn[sex][size_t(s)] = id;
    m_outfit[sex][size_t(s)] = id;
    PutOnSlot(s, id);
    // The goods is kept by address, so the record must outlive the preview's use of it. Clearing
    // the suit mark tells the check further down that this slot no longer belongs to the suit.
    if (ownSex && m_currency != kFilterJJ) {
        m_triedGoods[size_t(s)] = &goods;
        m_setBySuit[size_t(s)] = 0;
    }
    // A one-piece sits in the coat slot with the trousers emptied. A new coat has just replaced
    // it, so only the trousers must come back; new trousers need the model's coat back, and the
    // one-piece leaves the tried goods.
    if (m_onePiece[sex]) {
        if (s == kSlotCoat) {
            PutOnSlot(kSlotTrousers, ModelItem(kSlotTrousers));
            m_onePiece[sex] = 0;
        } else if (s == kSlotTrousers) {
            PutOnSlot(kSlotCoat, ModelItem(kSlotCoat));
            m_onePiece[sex] = 0;
            ForgetTried(kSlotCoat);
        }
    }
    // A star face sits in the hair slot and hides the face and the expression, so touching any of
    // the three takes it off.
    if (m_starFace[sex] && (s == kSlotHair || s == kSlotFace || s == kSlotExpression)) {
        PutOnSlot(kSlotHair, INT_MAX);
        if (s == kSlotHair) {
            // The goods goes on a second time because the line that took off the star face has
            // just emptied the hair slot.
            PutOnSlot(kSlotHair, id);
            PutOnSlot(kSlotFace, ModelItem(kSlotFace));
        } else if (s == kSlotFace) {
            PutOnSlot(kSlotHair, ModelItem(kSlotHair));
            ForgetTried(kSlotHair);
        } else {
            PutOnSlot(kSlotFace, ModelItem(kSlotFace));
            PutOnSlot(kSlotHair, ModelItem(kSlotHair));
            ForgetTried(kSlotFace);
            ForgetTried(kSlotHair);
        }
        m_starFace[sex] = 0;
    }
    // The part code comes from the dress table, not from the goods. Each special code has a twin
    // 100 higher that is treated the same.
    const CDressEntry* entry = DressOf(id);
    const int32_t kind = entry ? entry->m_nPartCode : -1;
    if (kind == 50 || kind == 150) {
        PutOnSlot(kSlotTrousers, INT_MAX);
        m_onePiece[sex] = 1;
        ForgetTried(kSlotTrousers);
    } else if (kind == 51 || kind == 151) {
        // The three slots are emptied before the star face goes on; the other way round, the loop
        // would take it off again, as it lives in the hair slot.
        for (int slot : {kSlotHair, kSlotFace, kSlotExpression})
            PutOnSlot(slot, INT_MAX);
        PutOnSlot(kSlotHair, id);
        m_starFace[sex] = 1;
        ForgetTried(kSlotFace);
    } else if (kind == 57 || kind == 157) {
        PutOnSlot(kSlotMask, id);
    }
    // The suit counts as worn while at least one slot still carries its mark. Replacing the last
    // piece drops it.
    if (m_currentSuit && std::none_of(m_setBySuit.begin(), m_setBySuit.end(), [](uint8_t f) { return f != 0; }))
        m_currentSuit = nullptr;
    // Runs after the expression is on, because its dress entry decides whether a separate face is
    // shown.
    if (s == kSlotExpression)
        RefreshFaceForExpression(id);
    ApplySkin();
}

// Sorts the clicked goods by id: action goods only play a motion, pet goods go on the shown pet,
// pets replace that pet, and the rest dress the avatar. The tests must stay in this order, because
// the last step treats the goods' kind as an avatar part code.
void CStateShop::OnTryOnGoods(int, ICtlInput* sender, int)
{
    SetCurrentPackage("Datas\\Avatar.bin");
    int32_t base = 0;
    const std::vector<CItemInfo*>* list = TryOnList(base);
    for (const STile& t : m_tiles[CShopTileZoom::SET_RECOMMEND])
        lobbyui::Enable(t.bag, true);
    Sound(kTryOnSound);
    const int tile = FindSender(sender, *m_currentFit, m_tileCount);
    if (!list || list->empty() || tile < 0)
        return;
    // Tile 3 with the scroll bar at 8 is entry 11. In a list of ten that is cut to 9, so an empty
    // tile past the end picks the last goods.
    const size_t index = std::min(size_t(std::max(0, tile + base)), list->size() - 1);
    CItemInfo* g = (*list)[index];
    if (!g)
        return;
    const uint32_t id = g->itemId;
    // The motion plays on the current preview and the function ends: the outfit, the
    // recommendations and the recently viewed list stay as they are.
    if (IsActionGoods(id)) {
        int32_t ordinal = 0;
        CMotionLib* motions = CMotionLib::Get();
        CCtlAvtShow* show = CurrentPreview();
        if (m_catalog && m_catalog->GetSpecialPetOrdinal(id, ordinal) && motions && show && show->m_pMain && ordinal >= 0)
            if (CMotion* clip = motions->GetMotion(kActionCategory, uint32_t(ordinal), m_previewSex))
                show->m_pMain->PlayMotion(clip, 0, false, 0.0f, 0.0f, -1, -1);
        return;
    }
    // Only a pick from the goods tiles renews the recommendations. In the other mode the picked
    // goods comes from that very list, and refilling it would change the tiles under the pointer.
    if (m_listMode == 1) {
        FillRecommendations(id);
        SetCurrentPackage("Datas\\Avatar.bin");
    }
    if (TryOnPetGoods(id))
        return;
    // TryOnPetGoods may have left the pet package selected, and the avatar's parts are loaded from
    // this one.
    SetCurrentPackage("Datas\\Avatar.bin");
    // Goods picked from the recently viewed tab are not entered there again, unless a search is
    // showing its results instead.
    const bool recentTab = IsChecked(Find("Shop_4")) && !m_searchMode;
    if (m_currency != kFilterP && !recentTab && m_catalog)
        if (const int32_t group = ShopRecentGroup(int32_t(g->kind)))
            PushRecentItem(m_catalog->FindCategoryForEdit(m_currency + group), g);
    if (IsPetAsGoods(id)) {
        TryOnPet(*g, 0);
        return;
    }
    // A negative slot means that the kind has no place on the avatar. The goods is then logged and
    // left off, though it may already be in the recently viewed list.
    const int s = ShopSlotOfPartCode(int32_t(g->kind));
    if (s < 0) {
        LogBadSlot(int32_t(id), int32_t(g->kind));
        return;
    }
    TryOnPart(*g, s);
}

// Wears the pieces in list order, so a later piece wins a slot that an earlier one took. It does
// not colour the skin; the callers do that afterwards.
void CStateShop::TryOnSuitComponents(const CSetItemInfo& suit, bool withExpression)
{
    const uint8_t sex = m_previewSex & 1;
    SetCurrentPackage("Datas\\Avatar.bin");
    for (const CItemInfo& piece : suit.components) {
        const int32_t id = int32_t(piece.itemId);
        // Both -1 and INT_MAX end the list, so pieces behind such an entry are not worn.
        if (id == -1)
            return;
        if (id == INT_MAX)
            break;
        const CDressEntry* entry = DressOf(id);
        const int32_t code = entry ? entry->m_nPartCode : -1;
        // Codes of 100 and more drop to their base, so 150 and 50 both mean a one-piece. The slot
        // is still looked up with the full code.
        const int32_t kind = code > 99 ? code - 100 : code;
        int slot = ShopSlotOfPartCode(code);
        if (kind == kSlotExpression && withExpression) {
            RefreshFaceForExpression(id);
            RefreshFaceForExpression(id);
            m_starFace[sex] = 0;
        } else if (kind == 50) {
            // The trousers are emptied before the one-piece goes on its slot below. A trousers
            // piece later in the list would fill them again.
            PutOnSlot(kSlotTrousers, INT_MAX);
            m_onePiece[sex] = 1;
        } else if (kind == 51) {
            PutOnSlot(kSlotHair, INT_MAX);
            PutOnSlot(kSlotFace, INT_MAX);
            m_starFace[sex] = 1;
        }
        // A piece of an accessory kind goes on its accessory slot as a single goods does; one
        // without a slot is left off.
        if (slot < 0) {
            LogBadSlot(id, code);
            continue;
        }
        PutOnSlot(slot, id);
        m_outfit[sex][size_t(slot)] = id;
        // The mark lets TryOnPart notice when the last piece of the suit has been replaced.
        m_setBySuit[size_t(slot)] = 1;
    }
}

void CStateShop::OnTryOnSuit(int, ICtlInput* sender, int)
{
    const int tile = FindSender(sender, m_suitFit, kSuitTiles);
    const std::vector<CItemInfo*>* list = m_catalog ? m_catalog->FindSetCategory(m_key) : nullptr;
    if (tile < 0 || !list || list->empty())
        return;
    const int32_t base = m_currentScroll ? m_currentScroll->GetPos() : 0;
    // The same clamp as for single goods: an index past the end picks the last suit.
    const size_t index = std::min(size_t(std::max(0, tile + base)), list->size() - 1);
    auto* suit = ShopSetOf((*list)[index]);
    CCtlAvtShow* show = CurrentPreview();
    if (!suit)
        return;
    if (show)
        show->ShowBodyParts();
    // Cleared first, because a one-piece tried earlier is gone with the whole outfit;
    // TryOnSuitComponents sets the flag again if the suit has one.
    m_onePiece[m_previewSex & 1] = 0;
    // A suit replaces all single goods tried so far and is remembered as one item, not as its
    // pieces.
    if (m_previewSex == m_ownSex && m_currency != kFilterP) {
        m_triedGoods.fill(nullptr);
        m_currentSuit = suit;
    }
    if (m_currency != kFilterP && !IsChecked(Find("Shop_4")) && m_catalog) {
        // Kind 200 goes to the list at m_currency + kRecentSetCategory and kind 201 to the next
        // one. Any other kind gives -1 and is not recorded.
        const int32_t key = suit->kind == 200 ? m_currency + kRecentSetCategory
                            : suit->kind == 201 ? m_currency + kRecentSetCategory + 1 : -1;
        if (auto* recent = key < 0 ? nullptr : m_catalog->FindSetCategoryForEdit(key))
            ShopPushRecentItem(*recent, static_cast<CItemInfo*>(suit));
    }
    TryOnSuitComponents(*suit, true);
    ApplySkin();
}

// Handles a click on a home page tab: it marks the tab, finds the featured goods, switches the
// preview to the matching sex and only then tries the goods on. The sex has to change before the
// dressing, since the outfit arrays and the preview control are chosen by it.
void CStateShop::OnElaborateCell(int, ICtlInput* sender, int)
{
    ClearElaborateLayers();
    CCtlAvtShow* show = CurrentPreview();
    if (show && show->m_pMain)
        show->m_pMain->ResetItemEffects();
    CCtlBase* from = CtlFromInput(sender);
    for (int tab = 0; tab < kElaborateTabs; ++tab) {
        const bool clicked = from && from == lobbyui::FindF("Elaborate%d", tab);
        SetElaborateLayer(clicked ? 2 : 0, true, tab);
        // A sender that is no tab leaves the page as it was, so the goods of the last page are
        // tried on again.
        if (clicked)
            m_elaboratePage = tab;
    }
    // For sex 0 the pages 4 and 5 become 6 and 7; FindElaborateGoods runs after this and sees the
    // new number.
    if (m_previewSex == 0 && (m_elaboratePage == 4 || m_elaboratePage == 5))
        m_elaboratePage += 2;
    const CSetItemInfo* suit = nullptr;
    const CItemInfo* goods = nullptr;
    FindElaborateGoods(suit, goods);
    // Pages 1 and 2 show the man, all others the woman. Going through the button handler makes the
    // change run the same code as a real click.
    CCtlBase* sexButton = Find(m_elaboratePage == 1 || m_elaboratePage == 2 ? "male" : "female");
    OnSexButton(0, sexButton, 0);
    // Fetched again, because the sex change may have put the other avatar in front.
    show = CurrentPreview();
    const uint8_t sex = m_previewSex & 1;
    const bool ownSex = m_previewSex == m_ownSex && m_currency != kFilterP;
    if (suit) {
        if (show)
            show->ShowBodyParts();
        m_onePiece[sex] = 0;
        if (ownSex) {
            m_triedGoods.fill(nullptr);
            m_currentSuit = suit;
        }
        if (m_catalog)
            if (auto* recent = m_catalog->FindSetCategoryForEdit(31255 + m_previewSex))
                ShopPushRecentItem(*recent, const_cast<CItemInfo*>(static_cast<const CItemInfo*>(suit)));
        // With false, an expression piece goes on its slot without changing the face or the star
        // face flag.
        TryOnSuitComponents(*suit, false);
        // Sets only the body's colour by the same rule as ApplySkin: the own skin for the own sex,
        // skin 0 for the other.
        if (show && show->m_pMain) {
            const CPlayerInfo* own = OwnRecordOf();
            if (m_previewSex == m_ownSex && own)
                show->m_pMain->SetSkinColor(own->m_bodyVariant, own->m_gender);
            else
                show->m_pMain->SetSkinColor(0, m_previewSex);
        }
        return;
    }
    if (!goods)
        return;
    const int slot = FeaturedSlot(goods->itemId);
    const int32_t id = int32_t(goods->itemId);
    if (ownSex) {
        m_triedGoods[size_t(slot)] = goods;
        m_setBySuit[size_t(slot)] = 0;
    }
    if (m_catalog)
        if (auto* recent = m_catalog->FindCategoryForEdit(31255 + m_previewSex))
            ShopPushRecentItem(*recent, const_cast<CItemInfo*>(goods));
    m_triedOn[sex][size_t(slot)] = id;
    m_outfit[sex][size_t(slot)] = id;
    PutOnSlot(slot, id);
    if (IsPetAsGoods(goods->itemId))
        TryOnPet(*goods, id == kStarPetSpecies ? 1 : 0);
}

// Tries on the running offer or, from the NextSpecialProduct button, the coming one. Unlike the
// goods tiles it adds nothing to the recently viewed lists and leaves the recommendations alone.
void CStateShop::OnTryOnFlashSaleGoods(int, ICtlInput* sender, int)
{
    Sound(kTryOnSound);
    const bool next = CtlFromInput(sender) && CtlFromInput(sender) == Find("NextSpecialProduct");
    const uint32_t goodsId = next ? m_flashSaleNextGoods : m_flashSaleGoods;
    const CItemInfo* found = m_catalog ? m_catalog->FindGoods(goodsId) : nullptr;
    if (!found)
        return;
    CItemInfo& g = const_cast<CItemInfo&>(*found);
    const uint32_t id = g.itemId;
    if (IsActionGoods(id)) {
        int32_t ordinal = 0;
        CMotionLib* motions = CMotionLib::Get();
        CCtlAvtShow* show = CurrentPreview();
        if (m_catalog->GetSpecialPetOrdinal(id, ordinal) && motions && show && show->m_pMain && ordinal >= 0)
            if (CMotion* clip = motions->GetMotion(kActionCategory, uint32_t(ordinal), m_previewSex))
                show->m_pMain->PlayMotion(clip, 0, false, 0.0f, 0.0f, -1, -1);
        return;
    }
    // The action goods have returned above, so of the ids from 100000 to 1009999 only the pets are
    // left, and they show the pet control. The others hide it and show the avatar of the goods'
    // sex.
    if (id < 100000 || id > 1009999) {
        lobbyui::Show(Find("AvtPet"), false);
        ShowPreviewAvatar(g.genderSlot == 1 ? 1 : 0);
    } else {
        lobbyui::Show(Find("AvtPet"), true);
    }
    if (TryOnPetGoods(id))
        return;
    if (IsPetAsGoods(id)) {
        TryOnPet(g, id == kStarPetSpecies ? 1 : 22);
        return;
    }
    SetCurrentPackage("Datas\\Avatar.bin");
    // The flash sale knows only the one-piece, the star face and the mask among the special
    // codes; other codes are slots as they are, and one past the avatar's parts is left off.
    const int32_t code = int32_t(g.kind) >= 100 ? int32_t(g.kind) - 100 : int32_t(g.kind);
    // Kind 150 becomes code 50 and lands in the coat slot 2, 151 becomes 51 for the hair slot 1,
    // and 157 becomes 57 for the mask slot 7. TryOnPart reads the code again from the dress table
    // and empties the slots that such an item covers.
    const int s = code == 50 ? 2 : code == 51 ? 1 : code == 57 ? 7 : code;
    if (s < 0 || s >= kPartSlots || code >= 58) {
        LogBadSlot(int32_t(id), int32_t(g.kind));
        return;
    }
    TryOnPart(g, s);
}
