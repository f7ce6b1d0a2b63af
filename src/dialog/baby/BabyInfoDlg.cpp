// The baby dialog: building the controls, the two pages, the slots, naming, carrying, the baby
// state check and the speech bubble, and the answers.
#include "dialog/baby/BabyInfoDlg.h"

#include <cstdio>
#include <string>
#include <vector>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlEdit.h"
#include "2DControl/CtlScrollBar.h"
#include "2DControl/CtlStatic.h"
#include "2DControl/Delegate.h"
#include "2DControl/avtshow/CtlAvtShow.h"
#include "avatar/AvatarBuilders.h"
#include "avatar/DressTable.h"
#include "data/BodyReader.h"
#include "data/ChatFilter.h"
#include "data/catalog/ItemCatalog.h"
#include "data/items/BagItem.h"
#include "data/player/BabyInfoMgr.h"
#include "dialog/baby/BabyRules.h"
#include "dialog/DlgControls.h"
#include "dialog/baby/CoupleDlgUi.h"
#include "dialog/itembag/ItemDlgUi.h"
#include "net/Msg.h"
#include "system/files/Package.h"
#include "ui/PicFolder.h"

using Ctl2D::MakeDelegate;
using namespace coupledlg;
namespace br = babyrules;

namespace babyinfodlg {

constexpr const char* kSource = ".\\dialog\\baby\\BabyInfoDlg";
constexpr int kNoticePlain = 1, kNoticeQuestion = 3, kAnswerOk = 1;
constexpr uint32_t kWhite = 0xFFFFFFFFu, kClearWhite = 0x00FFFFFFu;
constexpr uint32_t kBreedShadow = 0xFF045C99u, kCountShadow = 0xFF252525u;
// The model's view scale (the control's own is smaller).
constexpr float kModelViewScale = 7.0f;
constexpr uint32_t kExperShadow = 0xFF99042Bu, kCharmShadow = 0xFF045C99u, kStaminaShadow = 0xFFB65100u;

// The shared stamp of the baby state check, and whether any dialog has checked yet.
uint32_t g_stateStamp = 0;
bool g_stateChecked = false;

const CBabyInfo& EmptyBaby()
{
    static const CBabyInfo empty;
    return empty;
}

const CBabyInfo& BabyAt(int index)
{
    const CBabyInfoMgr* babies = CBabyInfoMgr::Get();
    return babies && index >= 0 && index < CBabyInfoMgr::kBabyCount ? babies->GetBaby(index) : EmptyBaby();
}

int CountBorn()
{
    int born = 0;
    for (int i = 0; i < CBabyInfoMgr::kBabyCount; ++i)
        if (BabyAt(i).m_bytes[CBabyInfoMgr::kState] == br::kBornState)
            ++born;
    return born;
}

const std::vector<CBagItem>& NoItems()
{
    static const std::vector<CBagItem> none;
    return none;
}

const std::vector<CBagItem>& ItemList()
{
    const CBabyInfoMgr* babies = CBabyInfoMgr::Get();
    return babies ? babies->GetItems() : NoItems();
}

const std::vector<CBagItem>& ClothingList()
{
    const CBabyInfoMgr* babies = CBabyInfoMgr::Get();
    return babies ? babies->GetAvatarItems() : NoItems();
}

std::string Format(const char* format, int a, int b)
{
    char text[96];
    std::snprintf(text, sizeof text, format, a, b);
    return text;
}

Ctl2D::CCtlAvtShow* Show3D(const char* name) { return dynamic_cast<Ctl2D::CCtlAvtShow*>(Ctl(name)); }

void SlotPicture(Ctl2D::CCtlBase* control, const char* folder, int32_t itemId)
{
    auto* show = dynamic_cast<Ctl2D::CCtlAvtShow*>(control);
    if (!show)
        return;
    const Ctl2D::CPicFolderScope scope(folder);
    show->SetPicture(GetBabyDressTable().FindPetOrEmpty(itemId).m_strShowFile.c_str());
}

void EmptyEdit(const char* name)
{
    if (auto* edit = dynamic_cast<Ctl2D::CCtlEdit*>(Ctl(name)))
        edit->SetText("");
}

} // namespace babyinfodlg

namespace bd = babyinfodlg;

CBabyInfoDlg::CBabyInfoDlg() : m_bornCount(bd::CountBorn()) {}

CBabyInfoDlg::~CBabyInfoDlg()
{
    if (IsCreated())
        ReleaseOwnDialogLayer();
}

void CBabyInfoDlg::ResetStateCheck()
{
    bd::g_stateStamp = 0;
    bd::g_stateChecked = false;
}

const CBabyInfo& CBabyInfoDlg::SelectedBaby() const { return bd::BabyAt(m_selected); }

void CBabyInfoDlg::Create()
{
    m_bClosed = 0;
    LoadDialogLayout(kLayout);
    SetUpControls();
    BindControls();
    ResetCurrentPackage();
    RequestInfo(br::kSendFlag);
    RequestItems();
    ShowModel();
    ShowInfo();
    ClearSlots();
    ShowItems();
}

void CBabyInfoDlg::SetUpControls()
{
    itembag::Tick(Ctl("GetBaby"), true);
    itembag::Tick(Ctl("MyBaby"), false);
    EnableCtl(Ctl("MyBaby"), false);
    ShowCtl(Ctl("winGetbaby"), true);
    ShowCtl(Ctl("wineditname"), false);
    bd::EmptyEdit("Petname");
    SetText(Ctl("BabyName"), "");
    SetRange(Ctl("breedTotal"), 0, 100);
    Shadow(Ctl("breedTotal"), bd::kBreedShadow, 2);
    TextColour(Ctl("breedTotal"), bd::kWhite);
    SetTip(Ctl("breedTotal"), "男: 0%  &  女: 0%");
    for (const char* bar : {"breedMale", "breedFemale"}) {
        SetRange(Ctl(bar), 0, 100);
        TextColour(Ctl(bar), bd::kClearWhite);
    }
    for (const char* label : {"Male", "Female"}) {
        SetText(Ctl(label), "0");
        Shadow(Ctl(label), bd::kCountShadow, 2);
    }
    if (Ctl2D::CCtlAvtShow* feed = bd::Show3D("FeedMale"))
        feed->SetPicture("FeedMale.an");
    if (Ctl2D::CCtlAvtShow* feed = bd::Show3D("FeedFemale"))
        feed->SetPicture("FeedFemale.an");
    for (const char* button : {"UseMale", "UseFemale", "HaveBaby"})
        EnableCtl(Ctl(button), false);
    ShowCtl(Ctl("winBaby"), false);
    if (auto* page = dynamic_cast<Ctl2D::CCtlStatic*>(Ctl("winBaby")))
        page->SetNeedScrollWheel(1);
    if (auto* bar = dynamic_cast<Ctl2D::CCtlScrollBar*>(Ctl("scroll"))) {
        bar->SetRange(0, kScrollMax);
        bar->SetStep(kScrollStep);
        bar->SetPageSize(kScrollStep);
        bar->EnableWheel(true);
    }
    ShowCtl(Ctl("iftake"), false);
    if (Ctl2D::CCtlAvtShow* model = bd::Show3D("babyavt")) {
        model->SetViewMode(5);
        model->SetCamera(5.0f, 112.0f, 0.0f);
        model->m_fFrameScale = bd::kModelViewScale;
        ShowCtl(model, true);
    }
    const std::pair<const char*, uint32_t> bars[] = {
        {"exper", bd::kExperShadow}, {"charm", bd::kCharmShadow}, {"thew", bd::kStaminaShadow}};
    for (const auto& [bar, shadow] : bars) {
        SetRange(Ctl(bar), 0, 100);
        Shadow(Ctl(bar), shadow, 2);
        TextColour(Ctl(bar), bd::kWhite);
        SetTip(Ctl(bar), "");
    }
    m_tab = kTabClothing;
    itembag::Tick(Ctl("clothing"), true);
    itembag::Tick(Ctl("Item"), false);
    itembag::Tick(Ctl("motion"), false);
    ShowCtl(Ctl("Bubble"), false);
    for (int i = 0; i < kSlots; ++i) {
        SetText(Ctl("itemNum%d", i), "");
        Shadow(Ctl("itemNum%d", i), bd::kCountShadow, 2);
    }
}

void CBabyInfoDlg::BindControls()
{
    using Ctl2D::kOnClick;
    Bind(Ctl("GetBaby"), kOnClick, MakeDelegate(this, &CBabyInfoDlg::OnGetBabyTab));
    Bind(Ctl("MyBaby"), kOnClick, MakeDelegate(this, &CBabyInfoDlg::OnMyBabyTab));
    Bind(Ctl("close"), kOnClick, MakeDelegate(static_cast<CDlgBase*>(this), &CDlgBase::OnBtnClose));
    Bind(Ctl("OKclose"), kOnClick, MakeDelegate(static_cast<CDlgBase*>(this), &CDlgBase::OnBtnClose));
    Bind(Ctl("UseMale"), kOnClick, MakeDelegate(this, &CBabyInfoDlg::OnUseBreeding));
    Bind(Ctl("UseFemale"), kOnClick, MakeDelegate(this, &CBabyInfoDlg::OnUseBreeding));
    Bind(Ctl("HaveBaby"), kOnClick, MakeDelegate(this, &CBabyInfoDlg::OnHaveBaby));
    Bind(Ctl("Changenameok"), kOnClick, MakeDelegate(this, &CBabyInfoDlg::OnNameOk));
    Bind(Ctl("Changenamecancel"), kOnClick, MakeDelegate(this, &CBabyInfoDlg::OnNameCancel));
    Bind(Ctl("take"), kOnClick, MakeDelegate(this, &CBabyInfoDlg::OnTake));
    Bind(Ctl("untake"), kOnClick, MakeDelegate(this, &CBabyInfoDlg::OnUntake));
    Bind(Ctl("Pre"), kOnClick, MakeDelegate(this, &CBabyInfoDlg::OnPrevBaby));
    Bind(Ctl("Next"), kOnClick, MakeDelegate(this, &CBabyInfoDlg::OnNextBaby));
    for (const char* tab : {"clothing", "Item", "motion"})
        Bind(Ctl(tab), kOnClick, MakeDelegate(this, &CBabyInfoDlg::OnItemTab));
    for (int i = 0; i < kSlots; ++i) {
        Bind(Ctl("check%d", i), kOnClick, MakeDelegate(this, &CBabyInfoDlg::OnSlotClick));
        Bind(Ctl("check%d", i), Ctl2D::kOnDoubleClick, MakeDelegate(this, &CBabyInfoDlg::OnSlotDoubleClick));
    }
    if (auto* bar = dynamic_cast<Ctl2D::CCtlScrollBar*>(Ctl("scroll")))
        bar->m_scrollHandlers.Add(MakeDelegate(this, &CBabyInfoDlg::OnScrollMove));
}

void CBabyInfoDlg::RequestInfo(int flag) { Send(br::InfoRequest(), flag); }
void CBabyInfoDlg::RequestItems() { Send(br::ItemsRequest(), br::kSendFlag); }

// --- Showing ---

void CBabyInfoDlg::ShowInfo()
{
    const int next = br::NextBabySlot(m_bornCount);
    if (next < 0) {
        for (const char* bar : {"breedTotal", "breedMale", "breedFemale"})
            SetBar(Ctl(bar), 0);
        SetTip(Ctl("breedTotal"), "男: 0/100    女: 0/100");
        EnableCtl(Ctl("HaveBaby"), false);
    } else {
        const CBabyInfo& record = bd::BabyAt(next);
        const int m = record.m_bytes[CBabyInfoMgr::kFatherCare], f = record.m_bytes[CBabyInfoMgr::kMotherCare];
        SetBar(Ctl("breedTotal"), m + f);
        SetTip(Ctl("breedTotal"), bd::Format("男:%d/100    女:%d/100", m, f));
        SetBar(Ctl("breedMale"), m);
        SetBar(Ctl("breedFemale"), m + f);
        EnableCtl(Ctl("HaveBaby"), m + f >= br::kBreedingFull);
    }
    if (m_bornCount == 0)
        return;
    EnableCtl(Ctl("MyBaby"), true);
    const CBabyInfo& baby = SelectedBaby();
    ShowCarried(CBabyInfoMgr::Carried(baby) == 1);
    SetText(Ctl("BabyName"), baby.m_name);
    const int level = CBabyInfoMgr::Level(baby);
    SetBar(Ctl("exper"), br::ExperiencePercent(level, CBabyInfoMgr::Experience(baby)));
    SetTip(Ctl("exper"), bd::Format("LV: %d", level, 0));
    const int stamina = baby.m_bytes[CBabyInfoMgr::kStamina];
    SetBar(Ctl("thew"), stamina);
    SetTip(Ctl("thew"), br::StaminaWord(stamina));
    SetBar(Ctl("charm"), baby.m_bytes[CBabyInfoMgr::kCharm]);
    SetTip(Ctl("charm"), br::kCharmRule);
}

void CBabyInfoDlg::ShowCarried(bool carried)
{
    EnableCtl(Ctl("take"), !carried);
    EnableCtl(Ctl("untake"), carried);
    ShowCtl(Ctl("iftake"), carried);
}

void CBabyInfoDlg::ShowModel()
{
    if (m_bornCount < 1)
        return;
    Ctl2D::CCtlAvtShow* model = bd::Show3D("babyavt");
    if (!model)
        return;
    SetCurrentPackage(kAvatarPackage);
    m_look = SelectedBaby();
    model->SetAvatarWithWings(CreateBabyAvatar(m_look));
    ResetCurrentPackage();
}

void CBabyInfoDlg::ClearSlots()
{
    for (int i = 0; i < kSlots; ++i) {
        itembag::Tick(Ctl("check%d", i), false);
        EnableCtl(Ctl("check%d", i), false);
        if (auto* show = dynamic_cast<Ctl2D::CCtlAvtShow*>(Ctl("item%d", i)))
            show->SetPicture("");
        SetText(Ctl("itemNum%d", i), "");
    }
}

void CBabyInfoDlg::ShowItems()
{
    const CBabyInfoMgr* babies = CBabyInfoMgr::Get();
    const int male = babies ? babies->GetMaleBreedingCount() : 0;
    const int female = babies ? babies->GetFemaleBreedingCount() : 0;
    SetText(Ctl("Male"), std::to_string(male));
    SetText(Ctl("Female"), std::to_string(female));
    EnableCtl(Ctl("UseMale"), male > 0 && m_bornCount < 2);
    EnableCtl(Ctl("UseFemale"), female > 0 && m_bornCount < 2);
    if (m_tab == kTabMotion)
        return;
    SetCurrentPackage(kItemPackage);
    const bool items = m_tab == kTabItem;
    const std::vector<CBagItem>& list = items ? bd::ItemList() : bd::ClothingList();
    const size_t first = size_t(m_page) * kSlotsPerRow;
    if (first >= list.size() && !list.empty())
        Log(bd::kSource, "CBabyInfoDlg::ShowItems",
            "item page " + std::to_string(m_page) + " lies past the list of " + std::to_string(list.size()) + ": the slots stay empty");
    CItemCatalog* catalog = CItemCatalog::Get();
    for (int i = 0; i < kSlots && first + size_t(i) < list.size(); ++i) {
        const CBagItem& entry = list[first + size_t(i)];
        bd::SlotPicture(Ctl("item%d", i), items ? "Item2D_Pack\\" : "BabyAvatar\\", int32_t(entry.itemId));
        if (!items)
            continue;
        SetText(Ctl("itemNum%d", i), std::to_string(entry.count));
        EnableCtl(Ctl("check%d", i), true);
        SetTip(Ctl("check%d", i), catalog ? catalog->GetDescription(entry.itemId) : std::string());
    }
    ResetCurrentPackage();
}

// --- The pages and tabs ---

void CBabyInfoDlg::OnGetBabyTab(int, Ctl2D::ICtlInput*, int)
{
    ShowCtl(Ctl("winGetbaby"), true);
    ShowCtl(Ctl("winBaby"), false);
    itembag::Tick(Ctl("GetBaby"), true);
    itembag::Tick(Ctl("MyBaby"), false);
}

void CBabyInfoDlg::OnMyBabyTab(int, Ctl2D::ICtlInput*, int)
{
    ShowCtl(Ctl("winGetbaby"), false);
    ShowCtl(Ctl("winBaby"), true);
    itembag::Tick(Ctl("MyBaby"), true);
    itembag::Tick(Ctl("GetBaby"), false);
    Sound(br::BabySound(SelectedBaby().m_value1));
}

void CBabyInfoDlg::SelectTab(ETab tab)
{
    m_tab = tab;
    itembag::Tick(Ctl("clothing"), tab == kTabClothing);
    itembag::Tick(Ctl("Item"), tab == kTabItem);
    itembag::Tick(Ctl("motion"), tab == kTabMotion);
    m_page = 0;
    OnScroll(0);
}

void CBabyInfoDlg::OnItemTab(int, Ctl2D::ICtlInput* sender, int)
{
    Ctl2D::CCtlBase* control = Ctl2D::CtlFromInput(sender);
    if (control == Ctl("Item"))
        SelectTab(kTabItem);
    else if (control == Ctl("motion"))
        SelectTab(kTabMotion);
    else
        SelectTab(kTabClothing);
}

void CBabyInfoDlg::OnScrollMove(Ctl2D::CCtlScrollBar*, int32_t position) { OnScroll(position); }

void CBabyInfoDlg::OnScroll(int32_t position)
{
    if (m_tab != kTabMotion) {
        const std::vector<CBagItem>& list = m_tab == kTabItem ? bd::ItemList() : bd::ClothingList();
        if (position >= 0 && int64_t(list.size()) >= int64_t(position) * kSlotsPerRow)
            m_page = position;
    }
    ClearSlots();
    ShowItems();
}

// --- Slots ---

void CBabyInfoDlg::SelectSlot(int slot)
{
    m_selectedSlot = slot;
    for (int i = 0; i < kSlots; ++i)
        itembag::Tick(Ctl("check%d", i), i == slot);
}

void CBabyInfoDlg::OnSlotClick(int, Ctl2D::ICtlInput* sender, int) { SelectSlot(TrailingNumber(sender)); }

void CBabyInfoDlg::OnSlotDoubleClick(Ctl2D::ICtlInput* sender, int) { UseItemAt(TrailingNumber(sender)); }

void CBabyInfoDlg::UseItemAt(int slot)
{
    SelectSlot(slot);
    const std::vector<CBagItem>& list = bd::ItemList();
    const size_t index = size_t(m_page) * kSlotsPerRow + size_t(slot);
    if (slot < 0 || slot >= kSlots || index >= list.size()) {
        Log(bd::kSource, "CBabyInfoDlg::UseItemAt", "slot " + std::to_string(slot) + " holds no item");
        return;
    }
    const CBagItem entry = list[index];
    const CBabyInfo& baby = SelectedBaby();
    const int32_t babyId = baby.m_id;
    char text[160];
    std::snprintf(text, sizeof text, "要给宝宝%s使用%s吗？", baby.m_name, entry.name);
    Notice(bd::kNoticeQuestion, text, [this, item = int32_t(entry.itemId), babyId](int answer) {
        if (answer != bd::kAnswerOk)
            return;
        m_pendingItem = item;
        Send(br::UseItemRequest(item, babyId), br::kSendFlag);
    });
}

// --- Breeding and naming ---

void CBabyInfoDlg::OnUseBreeding(int, Ctl2D::ICtlInput* sender, int)
{
    const bool male = Ctl2D::CtlFromInput(sender) == Ctl("UseMale");
    Send(br::BreedRequest(male ? br::kMaleBreedingItem : br::kFemaleBreedingItem), br::kSendFlag);
}

void CBabyInfoDlg::OnHaveBaby(int, Ctl2D::ICtlInput*, int)
{
    EnableCtl(Ctl("winGetbaby"), false);
    ShowCtl(Ctl("wineditname"), true);
    EnableCtl(Ctl("wineditname"), true);
}

void CBabyInfoDlg::OnNameOk(int, Ctl2D::ICtlInput*, int)
{
    const std::string typed = itembag::EditText(Ctl("Petname"));
    CChatFilter filter;
    std::string filtered;
    filter.FilterText(filtered, typed.c_str());
    const int next = br::NextBabySlot(m_bornCount);
    if (filtered != typed)
        Notice(bd::kNoticePlain, "宝宝名含有非法字符");
    else if (next < 0)
        Log(bd::kSource, "CBabyInfoDlg::OnNameOk", "both babies are born: no baby to name");
    else
        Send(br::NameRequest(bd::BabyAt(next).m_id, typed), br::kSendFlag);
    OnNameCancel(0, nullptr, 0);
}

void CBabyInfoDlg::OnNameCancel(int, Ctl2D::ICtlInput*, int)
{
    bd::EmptyEdit("Petname");
    ShowCtl(Ctl("wineditname"), false);
    EnableCtl(Ctl("winGetbaby"), true);
}

// --- The selected baby ---

void CBabyInfoDlg::OnTake(int, Ctl2D::ICtlInput*, int) { Send(br::CarryRequest(SelectedBaby().m_id), br::kSendFlag); }
void CBabyInfoDlg::OnUntake(int, Ctl2D::ICtlInput*, int) { Send(br::LeaveRequest(SelectedBaby().m_id), br::kSendFlag); }
void CBabyInfoDlg::OnPrevBaby(int, Ctl2D::ICtlInput*, int) { StepBaby(-1); }
void CBabyInfoDlg::OnNextBaby(int, Ctl2D::ICtlInput*, int) { StepBaby(1); }

void CBabyInfoDlg::StepBaby(int step)
{
    if (m_bornCount < 2)
        return;
    m_selected = (m_selected + step + m_bornCount) % m_bornCount;
    ShowInfo();
    ShowModel();
    Sound(br::BabySound(SelectedBaby().m_value1));
}

// --- Every frame ---

void CBabyInfoDlg::Update()
{
    if (!bd::g_stateChecked || Elapsed(&bd::g_stateStamp, kStatePeriod)) {
        if (!bd::g_stateChecked)
            bd::g_stateStamp = Now();
        bd::g_stateChecked = true;
        const CPlayerInfo* own = itembag::OwnRecord();
        if (own && m_bornCount > 0 && SelectedBaby().m_id == own->m_babyId)
            Send(br::StateRequest(), br::kSendFlag);
    }
    StepBubble();
    const CBabyInfo& baby = SelectedBaby();
    if (Ctl2D::CCtlAvtShow* model = bd::Show3D("babyavt"))
        model->SetHeldItem(baby.m_bytes[CBabyInfoMgr::kStamina] >= 40 ? 1 : 0, int32_t(baby.m_value1), 1, 1);
}

bool CBabyInfoDlg::BubbleDue()
{
    if (m_bubbleStamp == 0) {
        const uint32_t now = Now();
        m_bubbleStamp = now ? now : 1;
        return true;
    }
    return Elapsed(&m_bubbleStamp, kBubbleStep);
}

void CBabyInfoDlg::StepBubble()
{
    if (!m_bubbleRunning)
        return;
    const CBabyInfo& baby = SelectedBaby();
    const int stamina = baby.m_bytes[CBabyInfoMgr::kStamina], charm = baby.m_bytes[CBabyInfoMgr::kCharm];
    if (m_bubblePhase == 1) {
        ShowCtl(Ctl("Bubble"), true);
        m_bubblePhase = 2;
    }
    if (m_bubblePhase == 2 && BubbleDue()) {
        SetText(Ctl("labeltext"), br::StaminaLine(stamina));
        m_bubblePhase = 3;
    }
    if (m_bubblePhase == 3 && BubbleDue()) {
        if (const char* line = br::CharmLine(stamina, charm))
            SetText(Ctl("labeltext"), line);
        m_bubblePhase = 4;
    }
    if (m_bubblePhase == 4 && BubbleDue()) {
        SetText(Ctl("labeltext"), "");
        ShowCtl(Ctl("Bubble"), false);
        m_bubbleStamp = 0;
        m_bubblePhase = 1;
        m_bubbleRunning = false;
    }
}

// --- Answers ---

void CBabyInfoDlg::OnNetMsg(CMsg* msg)
{
    if (!msg || IsClosed())
        return;
    switch (msg->GetID()) {
    case br::kMsgInfoAck: {
        msg->Clear();
        CBodyReader r(*msg);
        const int32_t result = r.Get<int32_t>();
        const uint8_t count = r.Get<uint8_t>();
        if (!r.Ok() || result != 0)
            return;
        if (count == 0) {
            Notice(bd::kNoticePlain, "对不起，宝宝信息错误");
            Close();
            return;
        }
        // The records are the manager's, read just before: the born count follows them (a
        // dialog opened before the first list would otherwise count none for good).
        m_bornCount = bd::CountBorn();
        if (m_selected >= m_bornCount)
            m_selected = 0;
        ShowModel();
        ShowInfo();
        ClearSlots();
        ShowItems();
        break;
    }
    case br::kMsgBreedAck:
    case br::kMsgNameAck:
    case br::kMsgCarryAck:
    case br::kMsgLeaveAck:
    case br::kMsgUseItemAck: OnResult(msg); break;
    case br::kMsgStateAck: {
        msg->Clear();
        CBodyReader r(*msg);
        uint16_t value = 0;
        uint8_t a = 0, b = 0, tired = 0;
        r >> value >> a >> b >> tired;
        if (!r.Ok()) {
            Log(bd::kSource, "CBabyInfoDlg::OnNetMsg", "a baby state shorter than its fields changes nothing");
            return;
        }
        if (tired)
            Notice(bd::kNoticePlain, br::kTiredText);
        m_bubbleRunning = true;
        break;
    }
    case br::kMsgItemsAck:
        ShowInfo();
        // A shorter list leaves no stale slot behind.
        ClearSlots();
        ShowItems();
        break;
    default: break;
    }
}

void CBabyInfoDlg::OnResult(CMsg* msg)
{
    msg->Clear();
    CBodyReader r(*msg);
    const int32_t result = r.Get<int32_t>();
    if (!r.Ok()) {
        Log(bd::kSource, "CBabyInfoDlg::OnNetMsg", "an answer without its result changes nothing");
        return;
    }
    const uint16_t id = msg->GetID();
    if (result != 0) {
        if (const char* text = br::ResultText(id, result))
            Notice(bd::kNoticePlain, text);
        return;
    }
    switch (id) {
    case br::kMsgBreedAck:
        RequestInfo(br::kSendFlag);
        RequestItems();
        break;
    case br::kMsgNameAck:
        if (m_bornCount < CBabyInfoMgr::kBabyCount)
            ++m_bornCount;
        RequestInfo(br::kSendFlagAfterNaming);
        break;
    case br::kMsgCarryAck:
        ShowCarried(true);
        RequestInfo(br::kSendFlag);
        break;
    case br::kMsgLeaveAck:
        ShowCarried(false);
        RequestInfo(br::kSendFlag);
        break;
    case br::kMsgUseItemAck: {
        const uint8_t flag = r.Get<uint8_t>();
        if (const char* text = br::UsedItemText(m_pendingItem, flag))
            Notice(bd::kNoticePlain, text);
        RequestItems();
        RequestInfo(br::kSendFlag);
        break;
    }
    default: break;
    }
}
