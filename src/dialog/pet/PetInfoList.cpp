// The pet list (11011), the information window of the selected pet, the previews and the own
// pet's status (11019).
#include <cstdio>
#include <cstring>
#include <vector>

#include "2DControl/CtlLabel.h"
#include "2DControl/avtshow/CtlAvtShow.h"
#include "avatar/AvatarBuilders.h"
#include "avatar/AvatarModel.h"
#include "data/BodyReader.h"
#include "data/items/CompanionSkillText.h"
#include "data/items/PetBlocks.h"
#include "data/player/PlayerInfo.h"
#include "dialog/DlgControls.h"
#include "dialog/itembag/ItemDlgUi.h"
#include "dialog/pet/PetDlgUi.h"
#include "dialog/pet/PetInfoDlg.h"
#include "dialog/pet/PetTables.h"
#include "net/Msg.h"
#include "system/base/LogMgr.h"
#include "system/files/Package.h"

using namespace petdlg;

namespace pet_dlg_list {

// Smallest pet entry of 11011: id, the pet block, expired flag, learned motions, second value.
constexpr size_t kPetEntryMin = 4 + kPetBlockCoreMin + 1 + 4 + 4;
constexpr const char* kMotionPackage = "Datas\\petmotion.bin";

// Reads one entry in wire order, so the order of the reads must not change. Nothing is checked
// here: a short body shows only in the reader's Ok(), which the caller tests after the whole list
// and its time fields.
void ReadPetEntry(CBodyReader& r, CPetInfo& pet)
{
    r >> pet.m_id;
    ReadPetBlock(r, pet);
    r >> pet.m_byte2 >> pet.m_value3 >> pet.m_value4;
}

// A control that is absent or is not a label makes the cast give null, and the styling is skipped.
void StyleNameLabel(const char* name)
{
    if (auto* label = dynamic_cast<Ctl2D::CCtlLabel*>(Ctl(name))) {
        label->SetBold();
        label->SetTextColor(0xFF99EFFF);
        label->SetShadowMode(2);
        label->SetShadowColor(0xFF452C8D);
    }
}

// The countdown of the minutes sent; a negative or oversized count is logged and bounded.
uint32_t CountdownOf(int32_t minutes)
{
    // The largest count whose milliseconds still fit 32 bits below 0xFFFFFFFF: 4294967294 / 60000
    // gives 71582, and 71582 minutes are 4294920000 ms. One minute more would wrap round to a very
    // short countdown.
    constexpr int32_t kMaxMinutes = int32_t(0xFFFFFFFEu / 60000u);
    if (minutes < 0 || minutes > kMaxMinutes) {
        Log(LOG_WARNING, "CPetInfoDlg::OnPetListAck", "carry minutes " + std::to_string(minutes) + " out of range");
        minutes = minutes < 0 ? 0 : kMaxMinutes;
    }
    return uint32_t(minutes) * 60000u;
}

} // namespace pet_dlg_list
using namespace pet_dlg_list;

// Writes the status into the current pet of the own record and tells whether the message was
// complete. The result is true even when there is no record or no current pet to update, so it
// says nothing about whether a pet changed.
bool UpdateOwnPetStatus(CMsg* msg)
{
    if (!msg)
        return false;
    uint8_t level = 0;
    int32_t experience = 0;
    int16_t hunger = 0, mood = 0, power = 0;
    // The fields go into locals first, so a message that ends early cannot leave the pet half
    // updated. The order and widths (one byte, four bytes, three times two bytes) are the
    // message's layout.
    msg->Read(level).Read(experience).Read(hunger).Read(mood).Read(power);
    if (msg->HasError()) {
        Log(LOG_WARNING, "UpdateOwnPetStatus", "the pet status (11019) ends early; nothing changed");
        return false;
    }
    CPlayerInfo* own = itembag::OwnRecord();
    if (own && own->m_pCurrentPet) {
        CPetInfo& pet = *own->m_pCurrentPet;
        pet.m_level = level;
        pet.m_exp = uint32_t(experience);
        pet.m_hunger = hunger;
        pet.m_mood = mood;
        pet.m_value2 = power;
    }
    return true;
}

// The status belongs to the current pet, but the window is redrawn for the selected one, which may
// be another. A message that ends early leaves the window as it was.
void CPetInfoDlg::OnPetStatusNotify(CMsg* msg)
{
    if (UpdateOwnPetStatus(msg))
        ShowPetDetails(SelectedPet());
}

// Replaces the whole pet list in three steps: read everything into a local vector, check the
// reader, then change the own record and the window. Every way out enables the dialog layer again,
// the two early failures included; a new return must do the same or the dialog stays locked. The
// gift counter is hidden and stopped first, and starts again only if the list holds a monster.
void CPetInfoDlg::OnPetListAck(CMsg* msg)
{
    SetShown("win_gift_counter", false);
    m_giftRunning = false;
    CBodyReader r(*msg);
    const uint8_t count = r.Get<uint8_t>();
    // The count is tested against the smallest entry size before the vector is made. This is only
    // a lower bound, as a pet block may be longer than its core, so the reader is tested again
    // after the last field.
    if (!r.Ok() || !r.CanHold(count, kPetEntryMin)) {
        Log(LOG_WARNING, "CPetInfoDlg::OnPetListAck", "a pet list of " + std::to_string(count) + " pets does not fit its body");
        itembag::EnableDialogLayer(true);
        return;
    }
    // Read whole before anything changes; pets past the sixteenth are read and dropped so that
    // the time fields after them stay in place.
    std::vector<CPetInfo> pets(count);
    // Both flags are gathered over all entries sent, also those dropped later, because they decide
    // which time fields follow the list: first the adventure time if a pet is in state 3, then the
    // minutes if there is a monster. Taking them after the resize could miss a field and read the
    // next one in its place.
    bool adventure = false, monster = false;
    for (CPetInfo& pet : pets) {
        ReadPetEntry(r, pet);
        adventure |= pet.m_isOut == 3;
        monster |= pet::IsMonster(pet.m_kind);
    }
    if (count > kMaxPets) {
        Log(LOG_WARNING, "CPetInfoDlg::OnPetListAck", std::to_string(count - kMaxPets) + " pets past the sixteenth dropped");
        pets.resize(kMaxPets);
    }
    // Held in a local until the reader has been checked, so a list that ends early leaves
    // m_adventureTime alone.
    int32_t adventureTime = m_adventureTime, minutes = 0;
    if (adventure)
        r >> adventureTime;
    if (monster)
        r >> minutes;
    if (!r.Ok()) {
        Log(LOG_WARNING, "CPetInfoDlg::OnPetListAck", "the pet list ends early; nothing changed");
        itembag::EnableDialogLayer(true);
        return;
    }
    CPlayerInfo* own = itembag::OwnRecord();
    const uint8_t kept = uint8_t(pets.size());
    m_petCount = kept;
    if (own)
        own->m_petCount = kept;
    if (kept == 0) {
        ClearPetDetails();
        if (own) {
            own->m_pCurrentPet = nullptr;
            own->m_petCount = 0;
        }
        itembag::SendMsg(CMsg(kMsgOwnRecord), 0);
    } else {
        // m_pCurrentPet points at one of the entries of m_pets, which are deleted below, so it is
        // cleared before the loop. The highest level also starts again from 0, since the loop only
        // ever raises it; a level left from a pet no longer listed would otherwise stay.
        if (own) {
            own->m_pCurrentPet = nullptr;
            own->m_currentPetId = -1;
            own->m_maxPetLevel = 0;
        }
        // Runs over all slots, not just the pets received, so that slots past the end of a shorter
        // list are freed and set to null. With 3 pets, slots 0 to 2 get new objects and the rest
        // become null.
        for (int i = 0; i < kMaxPets; ++i) {
            if (i >= kept) {
                if (own) {
                    delete own->m_pets[i];
                    own->m_pets[i] = nullptr;
                }
                continue;
            }
            // The own record takes ownership of this copy through m_pets. Without an own record
            // the copy has no owner and is deleted at the end of the pass.
            CPetInfo* pet = new CPetInfo(pets[i]);
            if (own) {
                if (own->m_maxPetLevel < pet->m_level)
                    own->m_maxPetLevel = pet->m_level;
                delete own->m_pets[i];
                own->m_pets[i] = pet;
                if (pet->m_isOut == 1) {
                    own->m_pCurrentPet = pet;
                    own->m_currentPetId = pet->m_id;
                }
            }
            // The preview is filled from the vector's entry, which SetPetPreview copies into
            // m_looks, so the dialog does not depend on the own record or on this local list.
            SetPetPreview(i, pets[i]);
            if (!own)
                delete pet;
        }
        // All previews are hidden first; ShowOnlyPreview and ShowPetDetails below bring back the
        // selected one.
        for (Ctl2D::CCtlAvtShow* preview : m_previews)
            ShowCtl(preview, false);
        if (adventure)
            m_adventureTime = adventureTime;
        if (monster) {
            // A countdown already set keeps running from where it is.
            if (m_giftRemaining == kNoCountdown)
                m_giftRemaining = CountdownOf(minutes);
            SetShown("win_gift_counter", true);
            m_giftLastTick = Now();
            m_giftRunning = true;
        }
        // A selection whose slot still holds a pet is kept. Otherwise the first pet in state 1 is
        // selected: with slot 4 selected, a new list of 3 pets and the second one in state 1, slot
        // 4 is now null and m_selected becomes 1.
        if (own && (m_selected < 0 || m_selected >= kMaxPets || !own->m_pets[m_selected]))
            for (int i = 0; i < kept; ++i)
                if (own->m_pets[i] && own->m_pets[i]->m_isOut == 1) {
                    m_selected = i;
                    break;
                }
        ShowOnlyPreview(m_selected);
        ShowPetDetails(SelectedPet());
        if (kept == 1) {
            SetShown("prev", false);
            SetShown("next", false);
        }
    }
    itembag::SendMsg(CMsg(kMsgBag), 1);
    itembag::EnableDialogLayer(true);
}

// Kinds below kEvolvingFirst take their motion from the current package, kinds from 1000122 on
// from the motion package; those between get none here. The pet package is set again afterwards
// because callers work with it as the current one.
void CPetInfoDlg::SetPreviewMotion(Ctl2D::CCtlAvtShow* preview, const CPetInfo& pet, int situation)
{
    if (pet.m_kind < pet::kEvolvingFirst) {
        preview->SetItemMotion(0, pet.m_kind, 1, 1);
    } else if (pet.m_kind >= 1000122) {
        SetCurrentPackage(kMotionPackage);
        preview->SetItemMotionEx(situation, pet.m_kind, 1, 1, pet.m_stage);
        SetCurrentPackage(kPetPackage);
    }
}

void CPetInfoDlg::SetPetPreview(int index, CPetInfo& pet)
{
    Ctl2D::CCtlAvtShow* preview = m_previews[index];
    if (!preview)
        return;
    // The look is a copy kept by the dialog, and the avatar is built from it rather than from the
    // caller's pet, which may be gone after the call.
    CPetInfo& look = *m_looks[index];
    look = pet;
    SetCurrentPackage(kPetPackage);
    if (!pet::IsMonster(pet.m_kind)) {
        preview->SetAvatarWithWings(CreatePetAvatar(look, true, 0));
        // Placing comes after the avatar is set, since it scales the preview's main model.
        PlacePetPreview(preview, &look);
        SetPreviewMotion(preview, look, look.m_kind == 1000308 ? 1 : 0);
    } else {
        preview->ClearModels();
        preview->SetAvatarWithWings(CreatePetAvatar(look, true, 0));
        SetCurrentPackage(kMotionPackage);
        preview->SetItemMotionEx(0, look.m_kind, 1, 1, look.m_stage);
        // MonsterFraming leaves both values untouched for a species it does not list, so these
        // defaults then apply: scale 1, camera at height 0.
        float scale = 1, height = 0;
        pet::MonsterFraming(look.m_kind, scale, height);
        preview->SetCamera(0, height, 0);
        preview->m_fFrameScale = scale;
    }
    ResetCurrentPackage();
}

void CPetInfoDlg::PlacePetPreview(Ctl2D::CCtlAvtShow* preview, const CPetInfo* pet)
{
    if (!preview || !pet)
        return;
    float y = 0, viewScale = 3.0f, modelScale = 1.0f;
    if (pet->m_kind >= pet::kLargeFirst && pet->m_kind <= 1000139) {
        y = -120, viewScale = 2.0f, modelScale = 2.0f;
    } else if (pet->m_kind == pet::kLargeLast) {
        y = -160, viewScale = 2.0f, modelScale = 2.0f;
    }
    preview->SetCamera(0, y, 0);
    preview->m_fFrameScale = viewScale;
    if (preview->m_pMain)
        preview->m_pMain->SetScale(modelScale, modelScale, modelScale);
    // Stands last so that it overrides whatever the ranges above chose: the two growth species at
    // stages 1 to 3 use camera height 0, model scale 1 and frame scale 3. Other stages keep the
    // values set before.
    if ((pet->m_kind == 1000122 || pet->m_kind == 1000123) && pet->m_stage >= 1 && pet->m_stage <= 3) {
        preview->SetCamera(0, 0, 0);
        if (preview->m_pMain)
            preview->m_pMain->SetScale(1, 1, 1);
        preview->m_fFrameScale = 3.0f;
    }
}

void CPetInfoDlg::ShowDigits(int32_t value)
{
    // Bounding the value keeps both indexes into m_digits within 0 to 9. For example 7 shows as 0
    // and 7, 42 as 4 and 2, and 120 is logged and shown as 99.
    if (value < 0 || value > 99) {
        Log(LOG_WARNING, "CPetInfoDlg::ShowPetDetails", "adventure time " + std::to_string(value) + " has no two digits");
        value = value < 0 ? 0 : 99;
    }
    Picture("time1", m_digits[value / 10]);
    Picture("time2", m_digits[value % 10]);
}

// Redraws the whole window for one pet. The controls are first put into a common starting state,
// then the switch on m_isOut changes what differs, so a control altered for one state has to be
// covered by the reset or it lingers when another pet is chosen. A null pet leaves the window
// unchanged.
void CPetInfoDlg::ShowPetDetails(const CPetInfo* pet)
{
    if (!pet)
        return;
    // 1. The bubble's place follows the stage (stages past 3 take stage 3's).
    PlaceBubble(pet->m_stage > 3 ? 3 : pet->m_stage);
    m_bubbleEnabled = pet->m_isOut == 1;
    // 2. Evolution.
    SetEnabled("elevel1", false);
    SetShown("labelelevel1", false);
    if (pet->m_stage != 0) {
        SetShown("WinNormal", false);
        SetShown("WinPetJinghua", true);
        if (pet::CanEvolve(pet->m_kind, pet->m_stage, pet->m_level))
            SetEnabled("elevel1", true);
    } else {
        SetShown("WinNormal", true);
        SetShown("WinPetJinghua", false);
    }
    // 3. Reset.
    for (const char* name : {"takeon", "goRisk", "gorest"})
        SetEnabled(name, true);
    for (const char* name : {"pro_hunger", "pro_hunger2", "pro_happy", "pro_happy2", "xufei", "claim", "xiedaiing", "resting",
                             "risking", "guoqi", "petbeaway", "callback"})
        SetShown(name, false);
    // The digits are blank unless state 3 fills them through ShowDigits.
    Picture("time1", m_empty);
    Picture("time2", m_empty);
    ShowCtl(m_selected >= 0 && m_selected < kMaxPets ? m_previews[m_selected] : nullptr, true);
    SetShown("takeon", true);
    SetShown("goRisk", true);
    // 4. Texts.
    StyleNameLabel("petname");
    StyleNameLabel("level");
    Text("petname", pet->m_name);
    char text[96];
    std::snprintf(text, sizeof text, "level:%2d", pet->m_level);
    Text("level", text);
    for (int i = 0; i <= 9; ++i) {
        char lev[8];
        std::snprintf(lev, sizeof lev, "lev%d", i);
        Picture(lev, m_empty);
    }
    for (int i = 0; i <= 2; ++i)
        ShowCtl(Ctl("back%d", i), false);
    const char* skill = GetCompanionSkillText(pet->m_kind, pet->m_level);
    Text("ability", skill ? skill : "");
    Text("ability1", skill ? skill : "");
    // The buffer is shared by the level and the expiry tip; snprintf bounds the text to 95 bytes
    // and the terminator, so a long expiry text is cut rather than written past the end.
    std::snprintf(text, sizeof text, "到期日期：%s", pet::IsPermanentExpiry(pet->m_text2) ? "永久" : pet->m_text2);
    Tip("PetTip", text);
    // 5. State.
    Ctl2D::CCtlAvtShow* preview = m_selected >= 0 && m_selected < kMaxPets ? m_previews[m_selected] : nullptr;
    switch (pet->m_isOut) {
    case 2:
        ShowCtl(preview, false);
        for (const char* name : {"takeon", "goRisk", "gorest"})
            SetEnabled(name, false);
        SetShown("claim", true);
        SetShown("yiqi", true);
        break;
    case 1:
        SetEnabled("takeon", false);
        SetShown("xiedaiing", true);
        break;
    case 0:
        // A pet at rest with the expired flag loses all three actions. The renewal button is
        // offered only if it is not a monster.
        if (pet->m_byte2 == 1) {
            for (const char* name : {"takeon", "gorest", "goRisk"})
                SetEnabled(name, false);
            if (!pet::IsMonster(pet->m_kind))
                SetShown("xufei", true);
            SetShown("guoqi", true);
        } else {
            SetEnabled("gorest", false);
            SetEnabled("goRisk", false);
            SetShown("resting", true);
        }
        break;
    // The callback button is shown while goRisk is hidden, and the preview made visible by the
    // reset is hidden again. The time comes from the dialog's m_adventureTime, not from the pet,
    // and is the one last stored from a pet list.
    case 3:
        SetEnabled("takeon", false);
        SetEnabled("gorest", false);
        SetShown("goRisk", false);
        ShowCtl(preview, false);
        SetShown("callback", true);
        SetShown("risking", true);
        ShowDigits(m_adventureTime);
        break;
    default:
        Log(LOG_WARNING, "CPetInfoDlg::ShowPetDetails", "pet state " + std::to_string(pet->m_isOut) + " has no mark");
        break;
    }
    // 6. Tips.
    Tip("exp", "伙伴升级所需经验值 ");
    Tip("hunger", "饱食度随时间消耗，喂食可以提高饱食度，饱食到0则伙伴不会再获得经验 ");
    Tip("happy", "心情值可以提高探险中获取道具的概率，并能加快行动力回复速度 ");
    Tip("pow", "探险及打折等行为会消耗行动力，携带伙伴可以恢复行动力 ");
    Tip("labab", "伙伴拥有的特殊功能，伙伴等级越高能力越强 ");
    // 7. Bars.
    Bar("pro_exp", pet::ExperiencePercent(pet->m_level, pet->m_exp));
    // The reset hid both bars of each pair, so exactly one of each is shown here. Value and tip
    // are then set on both, whichever is visible: hunger 25 shows pro_hunger2 with the tip 饥饿,
    // hunger 95 shows pro_hunger with 吃得很撑.
    SetShown(pet->m_hunger >= 30 ? "pro_hunger" : "pro_hunger2", true);
    SetShown(pet->m_mood >= 30 ? "pro_happy" : "pro_happy2", true);
    const char* hungerTip = pet->m_hunger <= 30 ? "饥饿" : pet->m_hunger < 90 ? "暂时不饿" : "吃得很撑";
    const char* moodTip = pet->m_mood <= 30 ? "不高兴" : pet->m_mood < 70 ? "心情一般" : "很高兴";
    for (const char* name : {"pro_hunger", "pro_hunger2"}) {
        Bar(name, pet->m_hunger);
        Tip(name, hungerTip);
    }
    for (const char* name : {"pro_happy", "pro_happy2"}) {
        Bar(name, pet->m_mood);
        Tip(name, moodTip);
    }
    Bar("pro_pow", pet->m_value2);
}

// The window for an empty list: the texts, marks and previews are hidden and the actions disabled.
// It leaves m_selected as it is.
void CPetInfoDlg::ClearPetDetails()
{
    for (const char* name : {"petname", "level", "pro_exp", "pro_pow", "prev", "next", "xufei", "claim", "callback", "xiedaiing",
                             "resting", "risking", "petbeaway", "guoqi"})
        SetShown(name, false);
    for (Ctl2D::CCtlAvtShow* preview : m_previews)
        ShowCtl(preview, false);
    for (int i = 0; i <= 2; ++i)
        ShowCtl(Ctl("back%d", i), false);
    for (const char* name : {"takeon", "goRisk", "gorest", "risking", "yiqi"})
        SetEnabled(name, false);
}
