/*
 * Builds the pet window, shows one of the own player's pets at a time and passes server answers to
 * their handlers. Create loads the layout, hides and binds its controls, loads the pictures and
 * picks the first pet; OnShow then asks for the list, whose answer returns through OnNetMsg.
 * m_selected is the shared state: previews, dress cells and voice follow it, and SelectedPet turns
 * it into a record kept by the own player. The controls belong to a layout that another dialog can
 * replace, which is why KeepControlsAlive runs before stored control pointers are used.
 */
#include "dialog/pet/PetInfoDlg.h"

#include "2DControl/CtlBase.h"
#include "2DControl/CtlLabel.h"
#include "2DControl/CtlStatic.h"
#include "2DControl/Delegate.h"
#include "2DControl/avtshow/CtlAvtShow.h"
#include "2DControl/bars/CtlProgressBar.h"
#include "2DControl/buttons/CtlButton.h"
#include "avatar/AvatarModel.h"
#include "avatar/DressTable.h"
#include "data/player/PlayerInfo.h"
#include "dialog/DlgControls.h"
#include "dialog/itembag/ItemDlgUi.h"
#include "dialog/pet/PetDlgUi.h"
#include "dialog/pet/PetTables.h"
#include "net/Msg.h"
#include "sound/SoundMgr.h"
#include "system/base/LogMgr.h"
#include "system/effect/EffectInstance.h"
#include "system/files/Package.h"

using namespace petdlg;

namespace pet_dlg_frame {

constexpr const char* kNeutralSkeleton = "chongwu_shop.hrc";
constexpr const char* kHeadEarSkeleton = "1030000_all_headear.hrc";
constexpr const char* kExpressionFiles[4] = {"PetExpr\\expr10.an", "PetExpr\\expr9.an", "PetExpr\\expr6.an", "PetExpr\\expr4.an"};

// The controls Create hides, and the ones it disables.
constexpr const char* kHiddenAtCreate[] = {
    "WinPetJinghua", "Petevolution", "RenewWin", "price_list", "PetChangename", "EquipButton0", "EquipButton1",
    "EquipButton2", "EquipButton3", "EquipButton4", "EquipButton5", "claim", "xiedaiing", "resting", "risking",
    "petbeaway", "guoqi", "xufei", "callback", "motionstudy", "back0", "back1", "back2", "Bubble", "pro_hunger",
    "pro_hunger2", "pro_happy", "pro_happy2", "win_gift_counter", "maonv2", "maonv3", "girl2", "girl3"};
constexpr const char* kDisabledAtCreate[] = {"Petevolution", "EquipButton0", "EquipButton1", "EquipButton2", "EquipButton3",
                                             "EquipButton4", "EquipButton5", "elevel1", "elevel", "labelelevel1",
                                             "btnGiftCounter"};
constexpr const char* kBars[] = {"pro_exp", "pro_hunger", "pro_hunger2", "pro_happy", "pro_happy2", "pro_pow"};
// Runs parallel to kBars by index: pro_pow, the sixth bar, takes the sixth colour. The loop in
// Create counts kBars, so a bar added there needs a colour here too.
constexpr uint32_t kBarColours[] = {0xff045c99, 0xffb65100, 0xffb65100, 0xff99042b, 0xff99042b, 0xff198b7a};

void StyleLabel(Ctl2D::CCtlBase* control, uint32_t text, uint32_t shadow)
{
    // A missing control, or one of another type, makes the cast null and is passed over, so
    // callers can hand in a lookup without testing it.
    if (auto* label = dynamic_cast<Ctl2D::CCtlLabel*>(control)) {
        label->SetTextColor(text);
        label->SetShadowColor(shadow);
        label->SetShadowMode(2);
    }
}

Ctl2D::CCtlAvtShow* AvtShow(Ctl2D::CCtlBase* control) { return dynamic_cast<Ctl2D::CCtlAvtShow*>(control); }

} // namespace pet_dlg_frame
using namespace pet_dlg_frame;

CPetInfoDlg::CPetInfoDlg() : m_evolveEffect(std::make_unique<CEffectInstance>())
{
    // Fade and scale; the move effect is left off: no dialog has a course for it yet, and an
    // opening move without one never ends, so the dialog would never count as opened.
    SetEffects(1, 1, 0);
    m_giftLastTick = Now();
    // Each slot gets its record now because ShowPetModel writes into m_looks[m_selected] without
    // testing the pointer.
    for (auto& look : m_looks)
        look = std::make_unique<CPetInfo>();
}

CPetInfoDlg::~CPetInfoDlg()
{
    m_evolveEffect->Stop();
    // The layer is released only while it still holds this dialog's layout.
    if (m_layoutWindow && LayoutWindow() == m_layoutWindow) {
        if (KeepControlsAlive())
            ReleaseDialogLayer();
        DropLayout();
    }
    // Each picture is released once, through the handle of its first entry. The expression frames
    // are not part of AllPictures, so this loop does not touch them.
    if (CTextureMgr* textures = CTextureMgr::Get())
        for (const std::vector<STexRect>* picture : AllPictures())
            if (!picture->empty() && picture->front().handle)
                textures->ReleaseTexture(picture->front().handle);
}

bool CPetInfoDlg::KeepControlsAlive()
{
    if (LayoutAlive())
        return true;
    // The controls went with the old layout, so the stored pointers would dangle; null marks them
    // as gone. m_layoutWindow is kept, because the destructor compares it with the window loaded
    // at that time.
    for (Ctl2D::CCtlAvtShow*& preview : m_previews)
        preview = nullptr;
    m_pMainWnd = nullptr;
    return false;
}

CPetInfo* CPetInfoDlg::SelectedPet() const
{
    CPlayerInfo* own = itembag::OwnRecord();
    // Null covers a missing own record, an index outside 0 to 15 and an empty slot, so callers
    // need only one test. The record stays the own player's and must not be deleted by the caller.
    return own && m_selected >= 0 && m_selected < kMaxPets ? own->m_pets[m_selected] : nullptr;
}

void CPetInfoDlg::Create()
{
    SetCurrentPackage("Datas\\UI.bin");
    LoadDialogLayout(kLayout);
    TakeLayout("PetInfo", kMainWindowName);
    m_layoutWindow = LayoutWindow();
    m_pMainWnd = Ctl(kMainWindowName);
    for (const char* name : kHiddenAtCreate)
        SetShown(name, false);
    for (const char* name : kDisabledAtCreate)
        SetEnabled(name, false);
    SetShown("WinNormal", true);
    if (auto* info = dynamic_cast<Ctl2D::CCtlStatic*>(Ctl("PetInfo")))
        info->SetNeedScrollWheel(1);
    for (int i = 0; i < kMaxPets; ++i) {
        // The controls are numbered from 1 and the slots from 0: PetShow1 belongs to slot 0 and
        // PetShow16 to slot 15.
        m_previews[i] = AvtShow(Ctl("PetShow%d", i + 1));
        if (m_previews[i])
            m_previews[i]->SetViewMode(5);
    }
    for (int i = 1; i <= kCabinetCells; ++i)
        for (const char* format : {"yuanquan%d", "gou%d", "motion%d", "levelL%d", "zhuazi%d", "CabinetLabel%d",
                                   "EquipFlagBack%d", "ExpireFlag%d", "ExpireText%d"})
            ShowCtl(Ctl(format, i), false);
    for (int i = 0; i <= 9; ++i)
        StyleLabel(Ctl("lev%d", i), 0xff452c8d, 0xff99efff);
    for (size_t i = 0; i < sizeof kBars / sizeof kBars[0]; ++i)
        if (auto* bar = dynamic_cast<Ctl2D::CCtlProgressBar*>(Ctl(kBars[i]))) {
            bar->SetRange(0, 100);
            StyleLabel(bar->GetTextLabel(), kBarColours[i], 0xffffffff);
        }
    StyleLabel(Ctl("lblGift"), 0xffffffff, 0xffec27b7);
    Text("labeltext", "");
    // Handlers.
    using D = CPetInfoDlg;
    Bind("prev", Ctl2D::MakeDelegate(this, &D::OnBtnPrevPet));
    Bind("next", Ctl2D::MakeDelegate(this, &D::OnBtnNextPet));
    Bind("takeon", Ctl2D::MakeDelegate(this, &D::OnTakeOnClick));
    Bind("gorest", Ctl2D::MakeDelegate(this, &D::OnRestClick));
    Bind("goRisk", Ctl2D::MakeDelegate(this, &D::OnGoRiskClick));
    Bind("callback", Ctl2D::MakeDelegate(this, &D::OnRecallClick));
    Bind("yiqi", Ctl2D::MakeDelegate(this, &D::OnAbandonClick));
    Bind("xufei", Ctl2D::MakeDelegate(this, &D::OnRenewPetClick));
    Bind("elevel1", Ctl2D::MakeDelegate(this, &D::OnEvolveClick));
    Bind("evolutionok", Ctl2D::MakeDelegate(this, &D::OnEvolveOk));
    Bind("evolutioncancel", Ctl2D::MakeDelegate(this, &D::OnEvolveCancel));
    Bind("claim", Ctl2D::MakeDelegate(this, &D::OnClaimClick));
    Bind("btnGiftCounter", Ctl2D::MakeDelegate(this, &D::OnGiftCounterClick));
    Bind("close", Ctl2D::MakeDelegate(this, &D::OnCloseClick));
    Bind("ok", Ctl2D::MakeDelegate(this, &D::OnCloseClick));
    // The digit, empty and stage pictures are files of the UI package, kept while the dialog lives.
    SetCurrentPackage("Datas\\UI.bin");
    m_empty = LoadPicture("Datas\\UI\\PetInfoDlg\\empty.png");
    char name[64];
    for (int i = 0; i < 10; ++i) {
        std::snprintf(name, sizeof name, "Datas\\UI\\PetInfoDlg\\num\\%d.png", i);
        m_digits[i] = LoadPicture(name);
    }
    for (int i = 0; i < 5; ++i) {
        std::snprintf(name, sizeof name, "Datas\\UI\\PetInfoDlg\\%02d.png", i + 1);
        m_stagePics[i] = LoadPicture(name);
    }
    for (int i = 0; i < 4; ++i)
        m_expressions[i] = Frames(kExpressionFiles[i]);
    Picture("time1", m_empty);
    Picture("time2", m_empty);
    // The carried pet is shown first; the cycle of the bubble starts now.
    m_selected = 0;
    CPlayerInfo* own = itembag::OwnRecord();
    if (own && own->m_petCount > 0) {
        // Takes the first pet whose m_isOut is 1. If there is none, slot 0 stays selected.
        for (int i = 0; i < kMaxPets; ++i)
            if (own->m_pets[i] && own->m_pets[i]->m_isOut == 1) {
                m_selected = i;
                break;
            }
        m_cycleStart = Now();
        SetCurrentPackage(kPetPackage);
        if (CPetInfo* pet = SelectedPet()) {
            PlaceBubble(pet->m_stage);
            // Pets in state 2 or 3 stay silent, both here and in StepSelection.
            if (pet->m_isOut != 2 && pet->m_isOut != 3)
                PlayVoice(*pet);
        }
        ShowPetModel();
    }
    for (int i = 1; i <= kCabinetCells; ++i) {
        EnableCtl(Ctl("CabinetButton%d", i), false);
        if (Ctl2D::CCtlAvtShow* cell = AvtShow(Ctl("CabinetItem%d", i))) {
            SetCurrentPackage(kPetPackage);
            cell->SetAvatarFromFile(kNeutralSkeleton, 1);
            cell->SetViewMode(4);
            cell->SetFlatFraming(0);
        }
        if (Ctl2D::CCtlBase* button = Ctl("CabinetButton%d", i))
            button->SetTipText("");
    }
    ResetCurrentPackage();
    CreateCabinet();
}

void CPetInfoDlg::OnShow()
{
    KeepControlsAlive();
    // Showing all previews is only a passing step: ShowOnlyPreview at the end hides the others, so
    // the selected pet is already in view while the list is on its way.
    for (Ctl2D::CCtlAvtShow* preview : m_previews)
        ShowCtl(preview, true);
    RequestList(1);
    ShowOnlyPreview(m_selected);
}

void CPetInfoDlg::OnHide()
{
    KeepControlsAlive();
    for (Ctl2D::CCtlAvtShow* preview : m_previews)
        ShowCtl(preview, false);
}

void CPetInfoDlg::Close()
{
    m_evolveEffect->Stop();
    KeepControlsAlive();
    CDlgBase::Close();
}

void CPetInfoDlg::OnCloseClick(int, Ctl2D::ICtlInput*, int) { Close(); }

void CPetInfoDlg::RequestList(int flag) { itembag::SendMsg(CMsg(kMsgList), flag); }

void CPetInfoDlg::OnNetMsg(CMsg* msg)
{
    if (!msg)
        return;
    // An answer can arrive after the layout was replaced. The handlers still run then, since some
    // also update the own record, as OnPetPayAck does with the coins.
    KeepControlsAlive();
    switch (msg->GetID()) {
    case kMsgPayAck: OnPetPayAck(msg); break;
    case kMsgAbandonAck: OnAbandonAck(msg); break;
    case kMsgStateAck: OnPetStateAck(msg); break;
    case kMsgListAck: OnPetListAck(msg); break;
    case kMsgAdventureResult: OnAdventureResultNotify(msg); break;
    case kMsgStatus: OnPetStatusNotify(msg); break;
    case kMsgRenewAck: OnRenewPetAck(msg); break;
    case kMsgRecallAck: OnRecallAck(msg); break;
    case kMsgEvolveAck: OnEvolveAck(msg); break;
    case kMsgItemList: OnPetItemList(msg); break;
    case kMsgUseItemAck: OnUseItemAck(msg); break;
    case kMsgLearnMotionAck: OnLearnMotionAck(msg); break;
    case kMsgRenewClothesAck: OnRenewItemAck(msg); break;
    case kMsgExpandAck: OnExpandCabinetAck(msg); break;
    case kMsgSellAck: OnSellAck(msg); break;
    case kMsgGoodsQueryAck: OnGoodsQueryAck(msg); break;
    default: break;
    }
}

std::vector<const std::vector<STexRect>*> CPetInfoDlg::AllPictures() const
{
    // The entries point at member lists, so they are valid only while the dialog lives. The result
    // holds 16 of them: the empty picture, ten digits and five stages.
    std::vector<const std::vector<STexRect>*> pictures = {&m_empty};
    for (const auto& digit : m_digits)
        pictures.push_back(&digit);
    for (const auto& stage : m_stagePics)
        pictures.push_back(&stage);
    return pictures;
}

void CPetInfoDlg::PlaceBubble(uint8_t stage)
{
    // The bubble stands over the pet's head, which grows with the stage.
    const float y = stage == 2 ? 150.f : stage == 3 ? 80.f : 220.f;
    // On screen a smaller y is higher. Stage 3 gives 80, which puts the bubble at 85 and the
    // expression at 75; a stage other than 2 or 3 uses 220.
    PlaceY("labeltext", y);
    PlaceY("Bubble", y + 5);
    PlaceY("expre", y - 5);
}

void CPetInfoDlg::ShowOnlyPreview(int index)
{
    // An index outside 0 to 15 matches no preview and so hides them all.
    for (int i = 0; i < kMaxPets; ++i)
        ShowCtl(m_previews[i], i == index);
}

void CPetInfoDlg::PlayVoice(const CPetInfo& pet)
{
    if (CSoundMgr* sound = CSoundMgr::Get())
        sound->PlayEventSound(pet.m_kind, pet.m_stage);
}

void CPetInfoDlg::OnBtnPrevPet(int, Ctl2D::ICtlInput*, int) { StepSelection(-1); }
void CPetInfoDlg::OnBtnNextPet(int, Ctl2D::ICtlInput*, int) { StepSelection(1); }

void CPetInfoDlg::StepSelection(int step)
{
    CPlayerInfo* own = itembag::OwnRecord();
    const int count = own ? own->m_petCount : 0;
    // Without a pet there is no index to step to.
    if (count <= 0 || count > kMaxPets)
        return;
    // In C++ the remainder of a negative number is not positive, so count is added before the
    // second remainder. With three pets, a step back from 0 gives -1, then 2.
    m_selected = ((m_selected + step) % count + count) % count;
    ShowOnlyPreview(m_selected);
    CPetInfo* pet = SelectedPet();
    ShowPetDetails(pet);
    if (pet && pet->m_isOut != 2 && pet->m_isOut != 3)
        PlayVoice(*pet);
    ShowPetModel();
    // RefillCabinetPage does not fill the page in every case, so the cells are cleared first;
    // otherwise those filled for the former pet could remain.
    ClearCabinetSlots();
    RefillCabinetPage();
    // Only the display is cleared. The step flags and m_cycleStart are left alone, so the bubble's
    // timetable runs on across a change of pet.
    SetShown("expre", false);
    SetShown("Bubble", false);
    Text("labeltext", "");
}

void CPetInfoDlg::ShowPetModel()
{
    CPetInfo* pet = SelectedPet();
    if (!pet)
        return;
    SetCurrentPackage(kPetPackage);
    const char* skeleton = pet::DressSkeleton(pet->m_kind, pet->m_stage);
    Ctl2D::CCtlAvtShow* cells[kDressCells];
    // The first pass puts the dress cells back to a bare, disabled state, so nothing of the pet
    // shown before remains in a cell the new one leaves unfilled.
    for (int j = 0; j < kDressCells; ++j) {
        cells[j] = AvtShow(Ctl("Equip%d", j));
        if (!cells[j])
            continue;
        if (j > 0)
            cells[j]->SetAvatarFromFile(kNeutralSkeleton, 1);
        if (skeleton)
            cells[j]->SetAvatarFromFile(skeleton, 1);
        cells[j]->SetPicture(nullptr);
        EnableCtl(Ctl("EquipButton%d", j), false);
    }
    // SelectedPet returned a pet, so m_selected is a valid index here. The copy must be refreshed
    // ahead of the second pass, which reads m_dress2 from it and hands it to ShowPetItem.
    CPetInfo& look = *m_looks[m_selected];
    look = *pet;
    for (int j = 0; j < kDressCells; ++j) {
        const int32_t part = pet->m_dress[j];
        if (!cells[j] || part == CAvatarModel::kNoItem)
            continue;
        // Both ends of the range count: 40000 and 49999 give 1, while 50000 gives 0.
        const uint8_t option = look.m_dress2[j] >= 40000 && look.m_dress2[j] <= 49999 ? 1 : 0;
        if (j > 0) {
            // Replaces the species skeleton that the first pass may have set, since kinds below
            // kEvolvingFirst show these parts on the neutral one.
            if (pet->m_kind < pet::kEvolvingFirst)
                cells[j]->SetAvatarFromFile(kNeutralSkeleton, 1);
            cells[j]->SetViewMode(4);
            cells[j]->SetFlatFraming(0);
            cells[j]->ShowPetPart(j, part, 0, option);
        } else if (pet->m_kind > 1000121) {
            // For kinds above 1000121 the first cell is given all six dress entries, not just its
            // own; the remaining kinds get a picture from the dress table instead.
            cells[0]->SetViewMode(4);
            if (skeleton)
                cells[0]->SetAvatarFromFile(skeleton, 1);
            for (int k = 0; k < kDressCells; ++k)
                cells[0]->ShowPetItem(k, pet->m_dress[k], 0, option, &look);
        } else {
            cells[0]->SetAvatarFromFile(kHeadEarSkeleton, 1);
            cells[0]->SetViewMode(6);
            cells[0]->SetFlatFraming(1);
            cells[0]->SetPicture(GetPetDressTable().FindPetOrEmpty(part).m_strShowFile.c_str());
        }
        // Reached only for a cell that has a part, so the buttons of empty cells stay disabled
        // from the first pass.
        EnableCtl(Ctl("EquipButton%d", j), true);
    }
}
