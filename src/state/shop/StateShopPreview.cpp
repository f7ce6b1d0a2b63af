// The shop's 3D preview around the try-on: the own avatar rebuilt from the own dress, the switch
// between the two sex avatars, the previewed pet's placement and species index, the way back to
// the own look, the sex buttons and the banner with the background song's name.
#include <climits>

#include "2DControl/CtlBase.h"
#include "2DControl/avtshow/CtlAvtShow.h"
#include "2DControl/effects/EftBase.h"
#include "avatar/AvatarBuilders.h"
#include "avatar/AvatarModel.h"
#include "avatar/DressTable.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "platform/clock/LocalTime.h"
#include "sound/MusicPlayer.h"
#include "state/lobby/LobbyUi.h"
#include "state/shop/ShopPreview.h"
#include "state/shop/StateShop.h"
#include "system/InstanceMgr.h"
#include "system/files/Package.h"
#include "ui/QelUIMgr.h"

using namespace Ctl2D;

namespace {
// Keeps two avatar controls, one for the own sex and one for the other, and lets m_previewSex
// decide which is seen and rebuilt. The own sex is built from the player's record, the other from
// a default record, and m_outfit holds the parts for both. Undoing a try-on restores the pet
// first, then the outfits, then the model, switching the current package on the way because pets
// and avatars are read from different ones. The banner is separate: it is stepped repeatedly and
// driven by flags on the music track.
constexpr uint32_t kBannerMs = 10000;
constexpr int32_t kPreviewMotion = 21;

CPlayerInfo* OwnOf()
{
    CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    return players ? players->GetOwnInfo() : nullptr;
}

// Gives 0 when there is no instance or clock.
uint32_t InstanceNow()
{
    CInstanceMgr* instance = CInstanceMgr::Get();
    ILocalTime* clock = instance ? instance->GetLocalTime() : nullptr;
    return clock ? clock->GetTime() : 0;
}

void FaceFront(CCtlAvtShow* show)
{
    if (show) {
        show->m_fTurn = -30.0f;
        show->m_fTilt = -10.0f;
    }
}

// Compares the item's part code with the male and female codes of one kind; an item missing from
// the dress table is of no kind.
bool KindIs(int32_t itemId, int32_t male, int32_t female)
{
    const CDressEntry* entry = GetDressTable().Find(itemId);
    return entry && (entry->m_nPartCode == male || entry->m_nPartCode == female);
}

void RestartBannerEffect(const char* name)
{
    CQelUIMgr* ui = CQelUIMgr::Get();
    if (CEftBase* effect = ui ? ui->FindEffect(name) : nullptr) {
        effect->Reset();
        effect->Start();
    }
}
} // namespace

// The cast gives null when the control is absent or of another type, so callers check the result
// or pass it to helpers that accept null.
CCtlAvtShow* CStateShop::ShowOfSex(uint8_t sex) const
{
    // AvtMan holds the own sex whatever it is, AvtWoman the other.
    return dynamic_cast<CCtlAvtShow*>(lobbyui::Find(sex == m_ownSex ? "AvtMan" : "AvtWoman"));
}

CCtlAvtShow* CStateShop::CurrentPreview() const
{
    return ShowOfSex(m_previewSex);
}

// The first six slots get consecutive items, so slot 4 holds first + 4, the same default
// DressSuitTile puts there. INT_MAX marks the remaining slots as empty.
void CStateShop::FillDefaultRecord(CPlayerInfo& record, uint8_t sex)
{
    record.m_gender = sex;
    record.m_placeholder = 1;
    const int32_t first = sex == 1 ? kMaleDefaultItem : kFemaleDefaultItem;
    for (int part = 0; part < kPartSlots; ++part)
        record.m_baseParts[part] = part < 6 ? first + part : INT_MAX;
}

void CStateShop::RebuildOwnAvatar()
{
    SetCurrentPackage("Datas\\Avatar.bin");
    CCtlAvtShow* show = CurrentPreview();
    CPlayerInfo* own = OwnOf();
    if (show) {
        // The default record also serves the own sex while there is no player record.
        if (m_previewSex == m_ownSex && own) {
            show->SetAvatar(CreatePlayerAvatar(*own, false, true, false), own->m_gender == 1);
        } else {
            CPlayerInfo record;
            FillDefaultRecord(record, m_previewSex);
            show->SetAvatar(CreatePlayerAvatar(record, false, true, false), m_previewSex == 1);
        }
        // Set after SetAvatar so that it applies to the new model.
        show->SetMotion(kPreviewMotion, true);
    }
    // Keeps the index at 0 or 1 for the two flag arrays.
    const uint8_t sex = m_previewSex & 1;
    m_onePiece[sex] = own && KindIs(own->m_baseParts[2], 50, 150);
    m_starFace[sex] = own && KindIs(own->m_baseParts[1], 51, 151);
    FaceFront(show);
}

// Only swaps which control is visible and does not rebuild a model. sex must be 0 or 1, as the
// other one is computed as 1 - sex.
void CStateShop::ShowPreviewAvatar(uint8_t sex)
{
    if (sex == m_previewSex)
        return;
    m_previewSex = sex;
    CCtlAvtShow* shown = ShowOfSex(sex);
    lobbyui::Show(shown, true);
    lobbyui::Show(ShowOfSex(uint8_t(1 - sex)), false);
    FaceFront(shown);
}

void CStateShop::SetPetPreviewDefaults(CCtlAvtShow* show, const CPetInfo* pet)
{
    if (show && pet) {
        // Every species stands in the same place at the same size.
        show->SetCamera(0.0f, 0.0f, -50.0f);
        show->m_fZoom = 3.0f;
        if (show->m_pPet)
            show->m_pPet->SetBodyScale(1.0f);
    }
    // Turns the avatar preview, not the pet, and does so even without a pet.
    FaceFront(CurrentPreview());
}

void CStateShop::SetPetActionFromItem(const CPetInfo* pet)
{
    if (pet)
        m_petSpeciesIndex = ShopPetSpeciesIndex(pet->m_kind, m_petSpeciesIndex);
}

// The package must be current before CreatePetAvatar, and the model set before the defaults, which
// scale m_pPet. extendedFirst matters only for species above 1000121 other than 1000308: species
// 1000122 with extendedFirst 0 calls SetItemMotionEx with 0, 1000308 always with 1.
void CStateShop::ShowPetModel(CCtlAvtShow* show, CPetInfo& pet, int32_t extendedFirst)
{
    if (!show)
        return;
    SetCurrentPackage("Datas\\PetAvatar.bin");
    show->SetViewMode(5);
    show->SetAvatarWithWings(CreatePetAvatar(pet, true, true));
    SetPetPreviewDefaults(show, &pet);
    const int32_t species = pet.m_kind;
    // 1000120 and 1000121 have no motion of their own.
    if (species < 1000120)
        show->SetItemMotion(0, species, 1, 1);
    else if (species > 1000121)
        show->SetItemMotionEx(species == 1000308 ? 1 : extendedFirst, species, 1, 1, pet.m_stage);
    SetPetActionFromItem(&pet);
}

void CStateShop::OnUndoTryOn(int, ICtlInput*, int)
{
    CPlayerInfo* own = OwnOf();
    if (own && own->m_pCurrentPet) {
        m_previewedPet = own->m_pCurrentPet;
        m_notOwnPet = 0;
        if (auto* pet = dynamic_cast<CCtlAvtShow*>(lobbyui::Find("AvtPet"))) {
            pet->ShowItem(INT_MAX, 0);
            ShowPetModel(pet, *own->m_pCurrentPet, 0);
        }
    }
    // ShowPetModel has left the pet package current.
    SetCurrentPackage("Datas\\Avatar.bin");
    ResetOutfits();
    // The previewed model again from its record (the other sex's default items are its outfit).
    RebuildOwnAvatar();
    // While the other sex is previewed, the record of tried goods is kept.
    if (m_previewSex == m_ownSex)
        ClearTriedGoods();
}

void CStateShop::ResetOutfits()
{
    // The own sex wears the own dress, the other sex a default record's.
    const CPlayerInfo* own = OwnOf();
    for (uint8_t sex : {uint8_t(0), uint8_t(1)}) {
        // A fresh record for each sex, so nothing carries over from one pass to the next.
        CPlayerInfo record;
        if (own && sex == m_ownSex)
            std::copy(std::begin(own->m_baseParts), std::end(own->m_baseParts), record.m_baseParts);
        else
            FillDefaultRecord(record, sex);
        std::copy(std::begin(record.m_baseParts), std::end(record.m_baseParts), m_outfit[sex].begin());
    }
}

// The three are cleared together so that no suit stays noted for goods that are gone.
void CStateShop::ClearTriedGoods()
{
    m_triedGoods.fill(nullptr);
    m_setBySuit.fill(0);
    m_currentSuit = nullptr;
}

void CStateShop::OnSexButton(int, ICtlInput* sender, int)
{
    CCtlBase* male = lobbyui::Find("male");
    CCtlBase* female = lobbyui::Find("female");
    CCtlBase* from = CtlFromInput(sender);
    lobbyui::Check(male, from == male);
    lobbyui::Check(female, from == female);
    // Any sender other than the male button counts as female.
    const uint8_t sex = from == male ? 1 : 0;
    // Compared before m_previewSex is overwritten. ShowPreviewAvatar could not do the switch
    // below, since it returns when the sex already matches.
    const bool changed = sex != m_previewSex;
    m_previewSex = sex;
    ClearRecommendTiles();
    // Bag buttons work only while the own sex is previewed.
    for (int i = 0; i < m_tileCount; ++i)
        lobbyui::Enable((*m_currentBag)[size_t(i)], m_previewSex == m_ownSex);
    if (changed) {
        CCtlAvtShow* shown = ShowOfSex(sex);
        lobbyui::Show(shown, true);
        lobbyui::Show(ShowOfSex(uint8_t(1 - sex)), false);
        if (shown) {
            shown->m_fTilt = -10.0f;
            shown->m_fTurn = -30.0f;
        }
    }
    if (!lobbyui::IsChecked(lobbyui::Find("Shop_29")))
        RebuildGoodsList();
}

// Called repeatedly, it acts once per flag: bStarted brings the title in, bAnnounce later fades it
// out. The two conditions exclude each other, so one call never does both.
void CStateShop::StepBroadcastBanner()
{
    CSysMusic* music = CSysMusic::Get();
    if (!music)
        return;
    CSysMusic::SBackgroundTrack& track = music->GetBackgroundTrack();
    // The unsigned difference stays right when the clock wraps: a start at 0xFFFFFF00 and a time
    // of 0x100 give 512 ms.
    const uint32_t since = InstanceNow() - track.nStartTime;
    const int32_t song = int32_t(track.nKind);
    if (since <= kBannerMs && track.bStarted && song != m_lastSongShown) {
        RestartBannerEffect("tranwin52");
        lobbyui::Show(lobbyui::Find("MusicName"), true);
        lobbyui::SetText(lobbyui::Find("MusicName"), music->GetTrackTitle(song));
        // Cleared so that the next call does not restart the effect.
        track.bStarted = 0;
        if (CQelUIMgr* ui = CQelUIMgr::Get())
            if (CEftBase* fade = ui->FindEffect("AlphaTran"))
                fade->Reset();
    }
    // For a new song this waits until more than 10000 ms have passed; a song already shown does
    // not wait.
    if ((song == m_lastSongShown || since > kBannerMs) && track.bAnnounce) {
        RestartBannerEffect("AlphaTran");
        track.bAnnounce = 0;
        // Noted only at the fade, because noting it when the title appears would end the wait at
        // the next call.
        m_lastSongShown = song;
    }
}
