// The answer 2038: the shown player's card, or his partner's once asked for. The body is read
// whole first; a body that ends early or whose counts do not fit changes nothing.
#include <cstdio>
#include <cstring>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlLabel.h"
#include "2DControl/avtshow/CtlAvtShow.h"
#include "avatar/AvatarBuilders.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "dialog/DlgControls.h"
#include "dialog/playerinfo/PlayerInformationDlg.h"
#include "dialog/playerinfo/PlayerTextTables.h"
#include "net/Msg.h"
#include "system/base/LogMgr.h"
#include "system/files/Package.h"
#include "ui/IconTableLookup.h"
#include "ui/QelUIMgr.h"

namespace {

constexpr const char* kAckSource = ".\\dialog\\PlayerInformationDlg";
constexpr uint32_t kHighLevelColour = 0xffff7600u;

// Without a log manager the text is dropped silently.
void LogAck(const std::string& text)
{
    if (CLogMgr* log = CLogMgr::Get())
        log->Write(LOG_WARNING, kAckSource, 0, "CPlayerInformationDlg::OnPlayerInfoAck", text.c_str());
}

// A tip longer than 127 characters is cut, still terminated. With an empty kind, as for a baby,
// the tip ends in the line break after the level.
std::string PetTip(const char* name, int level, const std::string& kind)
{
    char tip[128];
    std::snprintf(tip, sizeof(tip), "%s\nLV:%d\n%s", name, level, kind.c_str());
    return tip;
}

} // namespace

// Handles two answers in turn with one body of code. The first fills the shown player; if that
// card names a partner, the method asks for the partner's card and raises m_partnerPending, which
// steers the next answer to the partner record and the couple controls. Every check comes before
// ApplyCardToRecord, so a rejected card leaves the records untouched.
void CPlayerInformationDlg::OnPlayerInfoAck(CMsg* msg)
{
    CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    const CPlayerInfo* own = players ? players->GetOwnInfo() : nullptr;
    SPlayerCard card;
    std::string why;
    if (!ReadPlayerCard(*msg, own ? own->m_name : nullptr, card, why)) {
        LogAck("player card dropped: " + why);
        return;
    }
    // A reason after a successful read is only a note, such as pets dropped past the limit, and
    // the card is still used.
    if (!why.empty())
        LogAck(why);
    // 1.
    if (card.result != 0) {
        if (CQelUIMgr* ui = CQelUIMgr::Get()) {
            ui->ShowNotice(1, 0, 0, 0);
            ui->SetNoticeText("读取用户信息失败");
        }
        Close();
        return;
    }
    // 2. The target: the shown record, or the partner once one was asked for.
    const bool partner = m_partnerPending != 0;
    CPlayerInfo& record = partner ? *m_pPartner : *m_pShown;
    SPlayerCard& kept = partner ? m_partnerCard : m_shownCard;
    std::fill(std::begin(kept.effectFlags), std::end(kept.effectFlags), uint8_t(0));
    // The dialog may receive a card for someone other than the player it shows; the name is what
    // ties an answer to the record.
    if (!partner && std::strcmp(card.name, m_pShown->m_name) != 0) {
        LogAck(std::string("card of ") + card.name + " while showing " + m_pShown->m_name + "; dropped");
        return;
    }
    // Either of the two partner names from the shown player's card is accepted. The second one is
    // held only in m_shownCard, which is why the first answer must have been stored before this
    // one.
    if (partner && std::strcmp(card.name, m_pShown->m_loverName) != 0 &&
        std::strcmp(card.name, m_shownCard.secondPartner) != 0) {
        LogAck(std::string("partner card of ") + card.name + " names no partner of the shown player; dropped");
        return;
    }
    // 3. to 5.
    card.loveHouseId = kept.loveHouseId;
    // Must come before the copy into `kept`: applying fills the card's total of games and effect
    // flags and may clear its family name, and the kept card needs those results.
    ApplyCardToRecord(card, record);
    kept = card;
    // 6. The shown player's privacy as the dialog's switches.
    if (!partner) {
        m_openBill = card.openBill == 1;
        m_openInvite = card.openInvite == 1;
        m_openInfo = card.openInfo == 1;
    }
    // 7. and 8. The pet that is out, or the baby.
    ShowCompanion(record, kept, !partner);
    // 10. Angel pictures of the shown player.
    if (!partner) {
        // A level above 10 leaves the pictures as they were.
        if (card.angelLevel <= 10)
            ShowAngelPictures(card.angelLevel);
    }
    // 11.
    if (!partner) {
        // Age 0 stands for no age given and becomes an empty text instead of "0".
        m_profileTexts[0] = record.m_age ? std::to_string(record.m_age) : std::string();
        m_profileTexts[1] = record.m_city;
        m_profileTexts[2] = record.m_imNumber;
        m_profileTexts[3] = record.m_constellation;
    }
    const CPlayerInfo* listed = players ? players->FindPlayer(record.m_name) : nullptr;
    // The friend and blacklist marks are not part of the card. They come from the player manager's
    // entry of the same name, and are 0 when there is none.
    record.m_isFriend = listed ? listed->m_isFriend : 0;
    record.m_blacklisted = listed ? listed->m_blacklisted : 0;
    // 12.
    if (!card.hasSpecialTitles)
        ApplyTitle(record, kept, partner);
    if (auto* name = dynamic_cast<Ctl2D::CCtlLabel*>(Ctl(partner ? "couplename" : "name"))) {
        // Level 196 is the first to get the colour. 0xFFFF is tested apart because it would
        // otherwise pass as a very high level.
        if (record.m_level != 0xFFFF && record.m_level > 195)
            name->SetTextColor(kHighLevelColour);
        name->SetText(record.m_name);
    }
    ShowLevel(record, partner);
    if (card.twtHidden == 0)
        ShowCtl(Ctl(partner ? "CoupleTWT" : "PlayerTWT"), true);
    if (!partner) {
        // 13.
        SetText("SendNum", std::to_string(card.sendCount));
        EnableCtl(Ctl("CohabitInfo"), true);
        // The lover's name goes first; the second partner is used only when the lover's name is
        // empty.
        const char* partnerName = record.m_loverName[0] ? record.m_loverName : card.secondPartner;
        if (partnerName[0]) {
            EnableCtl(Ctl("checkcouple"), true);
            // Raised along with the request, so that the answer is taken as the partner's. The
            // profile page waits for that answer; without a partner it is filled at once in the
            // branch below.
            ++m_partnerPending;
            CMsg request(kMsgRecord);
            request << partnerName;
            Send(request, 1);
            ApplyEffectDisplay(record, kept);
        } else {
            FillProfilePage(m_pShown.get());
            ShowAvatarAlone(dynamic_cast<Ctl2D::CCtlAvtShow*>(Ctl("AvatarShow")), 3);
        }
    } else {
        // 14.
        FillProfilePage(m_pShown.get());
        // The argument tells whether this card belongs to the lover or was accepted under the
        // second partner's name.
        ShowPartnerView(std::strcmp(card.name, m_pShown->m_loverName) == 0);
        // The count belongs to the shown player, so it is taken from his kept card and not from
        // the partner's card just read.
        SetText("SendNum", std::to_string(m_shownCard.sendCount));
    }
    // 15.
    CMsg zodiac(kMsgZodiac);
    // Sent for whichever player was just applied, so a couple leads to two requests.
    zodiac << record.m_name;
    Send(zodiac, 1);
}

// Changes m_wornItems in the record itself, so it has to run after the card was applied and before
// the avatar is built from the record.
void CPlayerInformationDlg::ApplyEffectDisplay(CPlayerInfo& record, const SPlayerCard& card)
{
    // The alternatives are the record's own body parts of the two slots. A slot whose body part
    // is none keeps what the player wears: the couple's items never vanish from the card.
    bool any = false;
    // Flags 10, 20 and 21 do not count here: 10 is skipped by name and the loop ends at 19.
    for (int flag = 1; flag <= 19; ++flag)
        if (flag != 10 && card.effectFlags[flag])
            any = true;
    if (any && record.m_baseParts[8] != kNoItem)
        record.m_wornItems[8] = record.m_baseParts[8];
    // Slot 18 does not depend on the flags; wearing anything there is enough.
    if (record.m_wornItems[18] != kNoItem && record.m_baseParts[18] != kNoItem)
        record.m_wornItems[18] = record.m_baseParts[18];
}

// Used only for a card without special titles. Text and colours come from the style of the title
// id, and for the table kind the text is replaced by the table's name.
void CPlayerInformationDlg::ApplyTitle(const CPlayerInfo& record, const SPlayerCard& card, bool partner)
{
    auto* label = dynamic_cast<Ctl2D::CCtlLabel*>(Ctl(partner ? "couplechenghao" : "chenghao"));
    if (!label)
        return;
    STitleStyle style = TitleStyleOf(card.titleId);
    std::string text = style.text;
    if (style.kind == STitleStyle::kTable) {
        // The title table's entry for the record's title byte, when it has one.
        STitleHolder holder;
        holder.titleByte = card.titleId;
        const STitleHolder* holderPtr = &holder;
        const int32_t anyTable = CIconTableLookup::kAnyTable;
        CIconTableLookup lookup(holderPtr, anyTable);
        const STitleEntry* entry = lookup.GetEntry();
        // A title id without a table entry or name gives an empty label, not the style's text.
        text = entry && entry->name ? entry->name : "";
    }
    // An empty style leaves the label's colours alone, but its text is still set below.
    if (style.kind != STitleStyle::kEmpty) {
        label->SetTextColor(style.textColour);
        label->SetShadowColor(style.elementColour);
    }
    label->SetText(text);
    (void)record;
}

// Pets go first and the baby last. Both use the same PetShow and PetTipShow controls, so a baby
// replaces a pet that is out. With `shown` false, for the partner's card, only the couple's tip
// text and the pet view's camera are set.
void CPlayerInformationDlg::ShowCompanion(CPlayerInfo& record, const SPlayerCard& card, bool shown)
{
    auto* petShow = dynamic_cast<Ctl2D::CCtlAvtShow*>(Ctl("PetShow"));
    const bool alone = !record.m_loverName[0] && !card.secondPartner[0];
    // Without any partner the pet view stays beside the avatar, and the cameras of both are
    // shifted to make room. With a partner the view and its tip are hidden, although they have
    // been filled by then.
    auto place = [&](Ctl2D::CCtlAvtShow* show) {
        if (alone) {
            ShowCtl(Ctl("Showpet"), false);
            EnableCtl(Ctl("NoShowpet"), true);
            if (show) {
                show->SetCamera(-10.0f, 20.0f, 0.0f);
                show->m_fFrameScale = 4.3f;
            }
            if (auto* avatar = dynamic_cast<Ctl2D::CCtlAvtShow*>(Ctl("AvatarShow")))
                avatar->SetCamera(20.0f, -5.0f, 0.0f);
        } else {
            ShowCtl(Ctl("PetTipShow"), false);
            ShowCtl(show, false);
        }
    };
    for (int i = 0; i < record.m_petCount && i < CPlayerInfo::kMaxPets; ++i) {
        CPetInfo* pet = record.m_pets[i];
        if (!pet || pet->m_isOut != 1)
            continue;
        // The kind name comes through an optional hook; if it is not set, the tip has an empty
        // last line.
        const std::string kind =
            PlayerInfoDlgParts().petKindName ? PlayerInfoDlgParts().petKindName(pet->m_kind) : std::string();
        if (!shown) {
            if (Ctl2D::CCtlBase* tip = Ctl("CouplePetTipShow"))
                tip->SetTipText(PetTip(pet->m_name, pet->m_level, kind).c_str());
            if (petShow) {
                petShow->SetCamera(0.0f, 0.0f, 0.0f);
                petShow->m_fFrameScale = 1.0f;
            }
            continue;
        }
        ShowCtl(Ctl("Showpet"), true);
        EnableCtl(Ctl("Showpet"), true);
        if (Ctl2D::CCtlBase* tip = Ctl("PetTipShow"))
            tip->SetTipText(PetTip(pet->m_name, pet->m_level, kind).c_str());
        if (petShow) {
            // Building the pet and setting its motions take place between this call and
            // ResetCurrentPackage. Work added here that needs the pet's files belongs before the
            // reset.
            SetCurrentPackage("Datas\\PetAvatar.bin");
            petShow->SetViewMode(5);
            petShow->SetAvatarWithWings(CreatePetAvatar(*pet, true, 0));
            if (pet->m_stage == 0)
                petShow->SetItemMotion(0, pet->m_kind, 0, 0);
            // Both conditions can hold for one pet: at stage 0 with a kind above 1000121, this
            // call follows the plain one.
            if (pet->m_kind > 1000121)
                petShow->SetItemMotionEx(0, pet->m_kind, 0, 0, pet->m_stage);
            ResetCurrentPackage();
        }
        place(petShow);
    }
    // The partner's baby is never displayed, and an id without a baby object is skipped.
    if (record.m_babyId == -1 || !record.m_pBaby || !shown)
        return;
    CBabyInfo& baby = *record.m_pBaby;
    ShowCtl(Ctl("Showpet"), true);
    EnableCtl(Ctl("Showpet"), true);
    if (Ctl2D::CCtlBase* tip = Ctl("PetTipShow"))
        tip->SetTipText(PetTip(baby.m_name, baby.m_byte2, "").c_str());
    if (petShow) {
        SetCurrentPackage("Datas\\Baby\\BabyAvatar.bin");
        petShow->SetViewMode(5);
        petShow->SetAvatarWithWings(CreateBabyAvatar(baby));
        petShow->SetHeldItem(0, int32_t(baby.m_value1), 0, 0);
        ResetCurrentPackage();
    }
    place(petShow);
}
