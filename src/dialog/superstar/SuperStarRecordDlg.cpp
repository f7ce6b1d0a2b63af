/*
 * Shows one of the player's own stars at a time, with figures, worn clothes, a paged bag and an
 * animated preview, and lets the player dress, renew, level up or dismiss that star. Those actions
 * send a message and change nothing locally; the answers come to OnNetMsg, change CSuperStarData,
 * and RefreshStar then redraws from it. m_position picks the star, m_kind the item filter and
 * m_page the bag page. The bag and dress buttons find their item through m_select and m_dress,
 * which FillBag and ShowWorn fill while drawing.
 */
#include "dialog/superstar/SuperStarRecordDlg.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "2DControl/CtlBase.h"
#include "2DControl/Delegate.h"
#include "2DControl/avtshow/CtlAvtShow.h"
#include "avatar/AvatarBuilders.h"
#include "avatar/AvatarModel.h"
#include "avatar/StarItemPairs.h"
#include "data/BodyReader.h"
#include "data/DataNet.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/superstar/StarAgencyOrder.h"
#include "data/superstar/SuperStarData.h"
#include "dialog/DlgControls.h"
#include "dialog/baby/CoupleDlgUi.h"
#include "dialog/superstar/StarAgencyDlgUi.h"
#include "net/Msg.h"
#include "state/StateMgr.h"
#include "state/StateNet.h"
#include "state/lobby/LobbyUi.h"
#include "state/superstar/StateSuperStar.h"
#include "system/files/Package.h"
#include "system/files/ResourceMgr.h"

using Ctl2D::MakeDelegate;

const char* const CSuperStarRecordDlg::kWornViewNames[kWornViews] = {
    "Avt_RecordHead",  "Avt_RecordJacket", "Avt_RecordPants",    "Avt_RecordShoes", "Avt_RecordBrow",
    "Avt_RecordGlass", "Avt_RecordWing",   "Avt_RecordNecklace", "Avt_RecordHand",
};
const char* const CSuperStarRecordDlg::kTabNames[kTabs] = {
    "Btn_RecordLabelAll",    "Btn_RecordLabelTouBu",   "Btn_RecordLabelShangZhuang", "Btn_RecordLabelXiaZhuang",
    "Btn_RecordLabelXieZi",  "Btn_RecordLabelShouBu",  "Btn_RecordLabelBiaoQing",    "Btn_RecordLabelYanJing",
    "Btn_RecordLabelChiBang", "Btn_RecordLabelXiangLian",
};
// Parallel to kTabNames: the tab at index t filters by the kind at index t, so an entry added or
// moved in one array needs the same change in the other.
const int32_t CSuperStarRecordDlg::kTabKinds[kTabs] = {255, 0, 1, 2, 3, 4, 5, 6, 7, 8};

// File-local helpers in a namespace of the file's own: the dialogs of this folder build as one
// batch.
namespace recordui {

using staragencydlg::Ctl;
using staragencydlg::Format;
using staragencydlg::FormatF;
using staragencydlg::OwnName;
using staragencydlg::OwnPlayer;
using staragencydlg::StarName;
using staragencydlg::Tell;

constexpr const char* kSource = ".\\dialog\\superstar\\SuperStarRecordDlg";
constexpr float kPreviewScale = 3.0f;
constexpr float kPreviewPos[3] = {0.0f, 5.0f, 50.0f};
// The dress slot of worn kinds 0-3 (head, jacket, trousers, shoes).
constexpr int kSlotOfKind[4] = {1, 2, 3, 5};
// A level-up answer's name field.
constexpr size_t kLevelUpName = 64;

void Log(const char* function, const std::string& text) { coupledlg::Log(kSource, function, text); }

// An item's tip: its name and the days it has left.
std::string ItemTip(const StarItem& item)
{
    // A null name becomes an empty one here, because building a std::string from a null pointer is
    // undefined.
    const char* name = GetStarPairName(item.itemId);
    return std::string(name ? name : "") + CSuperStarRecordDlg::kDaysLeft + std::to_string(item.remainingDays);
}

// Finds a button's number by comparing the sender with the control of each formatted name. A null
// sender, or one that is not a control, skips the loop and gives -1, which the callers test before
// using it as an index.
int IndexOfSender(Ctl2D::ICtlInput* sender, const char* format, int count)
{
    auto* source = dynamic_cast<Ctl2D::CCtlBase*>(sender);
    for (int i = 0; source && i < count; ++i)
        if (source == Ctl(format, i))
            return i;
    return -1;
}

} // namespace recordui

CSuperStarRecordDlg::CSuperStarRecordDlg() = default;

// Questions opened by OnBtnWear and OnBtnDismiss may be answered after the dialog has gone; their
// callbacks hold a weak pointer to this flag and test it before using `this`.
CSuperStarRecordDlg::~CSuperStarRecordDlg() { *m_alive = false; }

void CSuperStarRecordDlg::SetDefaultEffects() { SetEffects(1, 1, 1); }

Ctl2D::CCtlAvtShow* CSuperStarRecordDlg::Show(const char* name) const { return dynamic_cast<Ctl2D::CCtlAvtShow*>(recordui::Ctl(name)); }

// Looks the star up by position on each call instead of keeping a pointer, so a list changed by an
// answer is seen at once. Null without the store, and callers test for it.
SuperStarInfo* CSuperStarRecordDlg::CurrentStar() const
{
    CSuperStarData* data = CSuperStarData::Get();
    return data ? data->GetStarAt(recordui::OwnName(), m_position) : nullptr;
}

// The layout must be loaded first, since the later steps look up its controls by name. The
// position and page are reset before RefreshStar, which draws from them.
void CSuperStarRecordDlg::CreateControls()
{
    LoadDlgXml(kLayout, true);
    m_pMainWnd = recordui::Ctl(kMainWindowName);
    if (CSuperStarData* data = CSuperStarData::Get())
        data->LoadDemoView();
    if (Ctl2D::CCtlAvtShow* preview = Show("Avt_RecordSuperStar")) {
        preview->SetCamera(recordui::kPreviewPos[0], recordui::kPreviewPos[1], recordui::kPreviewPos[2]);
        preview->m_fFrameScale = recordui::kPreviewScale;
    }
    for (int i = 0; i < kBagSlots; ++i)
        BindClick(recordui::Format("Btn_RecordXuanZhong_%lld", i).c_str(), MakeDelegate(this, &CSuperStarRecordDlg::OnBtnWear));
    ShowCtl(recordui::Ctl("Btn_RecordShow"), false);
    ShowCtl(recordui::Ctl("Btn_RecordUnShow"), false);
    for (int i = 0; i < kDressButtons; ++i) {
        m_dress[i].kind = i;
        BindClick(recordui::Format("Btn_RecordDress_%lld", i).c_str(), MakeDelegate(this, &CSuperStarRecordDlg::OnBtnTakeOff));
    }
    for (const char* tab : kTabNames)
        BindClick(tab, MakeDelegate(this, &CSuperStarRecordDlg::OnKindTab));
    using Click = void (CSuperStarRecordDlg::*)(int, Ctl2D::ICtlInput*, int);
    const std::pair<const char*, Click> clicks[] = {
        {"Btn_RecordClose", &CSuperStarRecordDlg::OnRecordClose},     {"Btn_RecordPre", &CSuperStarRecordDlg::OnPrevStar},
        {"Btn_RecordNext", &CSuperStarRecordDlg::OnNextStar},         {"Btn_RecordPageLeft", &CSuperStarRecordDlg::OnPageLeft},
        {"Btn_RecordPageRight", &CSuperStarRecordDlg::OnPageRight},   {"Btn_RecordUpgrade", &CSuperStarRecordDlg::SendLevelUp},
        {"Btn_RecordJieYue", &CSuperStarRecordDlg::OnBtnDismiss},
    };
    for (const auto& [name, handler] : clicks)
        BindClick(name, MakeDelegate(this, handler));
    m_position = 0;
    m_page = 0;
    m_pageCount = 0;
    RefreshStar();
}

void CSuperStarRecordDlg::OnNetMsg(CMsg* msg)
{
    if (!msg || ScreenGone())
        return;
    msg->Clear();
    CSuperStarData* data = CSuperStarData::Get();
    switch (msg->GetID()) {
    case kMsgMyStarsAck:
        // The player-information service has stored the list already: reading it again would
        // replace the stars with records that have lost their items.
        RefreshStar();
        break;
    // The store applies the answer before RefreshStar reads it back; the other order would draw
    // the old clothes.
    case kMsgPutOnAck:
        if (data)
            data->OnPutOnAck(msg);
        RefreshStar();
        break;
    case kMsgTakeOffAck:
        if (data)
            data->OnTakeOffAck(msg);
        RefreshStar();
        break;
    case kMsgBuyAck:
        if (data)
            data->OnBuyAck(msg);
        RefreshStar();
        break;
    case kMsgDismissAck:
        OnDismissAck(*msg);
        StateNetSend(CMsg(kMsgShelves), 1);
        break;
    case kMsgLevelUpAck: OnLevelUpAck(*msg); break;
    default: break;
    }
}

// ---- the star ----

void CSuperStarRecordDlg::SelectTab(int32_t kind)
{
    for (int t = 0; t < kTabs; ++t)
        lobbyui::Check(recordui::Ctl(kTabNames[t]), kTabKinds[t] == kind);
}

// Redraws everything for the star at m_position. The bag and worn views are cleared first so that
// the early return leaves no items of a former star. ShowPreview has to follow ShowWorn, because
// ShowWorn calls ClearWorn and that empties the preview too; ShowPageNumber has to follow FillBag,
// which works out m_pageCount.
void CSuperStarRecordDlg::RefreshStar()
{
    ClearBag();
    ClearWorn();
    SelectTab(kAllKinds);
    CSuperStarData* data = CSuperStarData::Get();
    m_count = data ? data->GetStarCount(recordui::OwnName()) : 0;
    // With no star left the labels are emptied too: a dismissed last star leaves nothing shown.
    if (m_count == 0 || !data) {
        ShowStats();
        return;
    }
    data->SetDressPosition(m_position);
    // The filter goes back to all kinds before ShowWorn and ShowPreview, which both pass m_kind to
    // the store; a narrower one could leave out worn clothes.
    m_kind = kAllKinds;
    ShowStats();
    ShowWorn();
    m_items.clear();
    ClearBag();
    data->GetMyStarItems(m_position, m_kind, m_items);
    FillBag();
    ShowPageNumber();
    ShowPreview();
    UpdateStarButtons();
}

void CSuperStarRecordDlg::UpdateStarButtons()
{
    EnableCtl(recordui::Ctl("Btn_RecordPre"), m_position != 0);
    EnableCtl(recordui::Ctl("Btn_RecordNext"), m_position + 1 != m_count);
}

void CSuperStarRecordDlg::OnPrevStar(int, Ctl2D::ICtlInput*, int)
{
    if (m_position > 0 && m_position < m_count) {
        --m_position;
        RefreshStar();
    }
}

void CSuperStarRecordDlg::OnNextStar(int, Ctl2D::ICtlInput*, int)
{
    // The last star has no next one (the button is disabled there).
    if (m_position + 1 < m_count) {
        ++m_position;
        RefreshStar();
    }
}

// Empties the views and hides the labels and buttons, and also drops the item behind each button.
// FillBag writes just the slots that have an item, so it relies on this call before it.
void CSuperStarRecordDlg::ClearBag()
{
    for (int i = 0; i < kBagSlots; ++i) {
        if (Ctl2D::CCtlAvtShow* view = Show(recordui::Format("Avt_RecordBag_%lld", i).c_str()))
            view->ClearModels();
        ShowCtl(recordui::Ctl("Lab_RecordQingXuFei_%lld", i), false);
        ShowCtl(recordui::Ctl("Btn_RecordXuanZhong_%lld", i), false);
        m_select[i] = {};
    }
    coupledlg::SetText(recordui::Ctl("Lab_RecordPageNum"), "");
    EnableCtl(recordui::Ctl("Btn_RecordPageLeft"), false);
    EnableCtl(recordui::Ctl("Btn_RecordPageRight"), false);
}

void CSuperStarRecordDlg::ClearWorn()
{
    for (int i = 0; i < kDressButtons; ++i)
        ShowCtl(recordui::Ctl("Btn_RecordDress_%lld", i), false);
    for (const char* name : kWornViewNames)
        if (Ctl2D::CCtlAvtShow* view = Show(name))
            view->ClearModels();
    if (Ctl2D::CCtlAvtShow* preview = Show("Avt_RecordSuperStar"))
        preview->ClearModels();
}

void CSuperStarRecordDlg::ShowStats()
{
    for (const char* label : {"Lab_RecordGeYi", "Lab_RecordYanJi", "Lab_RecordWuDao", "Lab_RecordChengZhang",
                              "Lab_RecordStarNickname", "Lab_RecordStarLevel"})
        coupledlg::SetText(recordui::Ctl(label), "");
    const SuperStarInfo* star = CurrentStar();
    CSuperStarData* data = CSuperStarData::Get();
    if (!star || !data)
        return;
    // Indexes 1 to 3 are the ones shown here, the same three that OnLevelUpAck writes.
    coupledlg::SetText(recordui::Ctl("Lab_RecordGeYi"), recordui::FormatF(star->attributes[1]));
    coupledlg::SetText(recordui::Ctl("Lab_RecordYanJi"), recordui::FormatF(star->attributes[2]));
    coupledlg::SetText(recordui::Ctl("Lab_RecordWuDao"), recordui::FormatF(star->attributes[3]));
    coupledlg::SetText(recordui::Ctl("Lab_RecordChengZhang"), recordui::FormatF(star->growth[0] + star->growth[1] + star->growth[2]));
    Ctl2D::CCtlBase* nickname = recordui::Ctl("Lab_RecordStarNickname");
    coupledlg::SetText(nickname, recordui::StarName(*star));
    coupledlg::TextColour(nickname, GetStarGradeColor(star->growth[0], star->growth[1], star->growth[2]));
    coupledlg::SetText(recordui::Ctl("Lab_RecordStarLevel"), std::to_string(star->level));
    EnableCtl(recordui::Ctl("Btn_RecordUpgrade"), data->CanStarLevelUp(m_position));
    int32_t experience = 0, needed = 0;
    Ctl2D::CCtlBase* bar = recordui::Ctl("Pro_RecordLevelUp");
    if (data->GetStarNextLevel(m_position, experience, needed))
        coupledlg::SetRange(bar, 0, needed);
    else
        experience = needed = 0;
    char text[64];
    std::snprintf(text, sizeof text, "%d/%d", experience, needed);
    coupledlg::SetText(bar, text);
    coupledlg::TextColour(bar, 0xFFFFFFFFu);
    coupledlg::SetBar(bar, experience);
}

void CSuperStarRecordDlg::ShowWorn()
{
    ClearWorn();
    CSuperStarData* data = CSuperStarData::Get();
    std::vector<StarItem> worn;
    if (!data || !data->GetMyStarItemsWorn(m_position, m_kind, 1, worn))
        return;
    const uint8_t male = recordui::OwnPlayer() ? recordui::OwnPlayer()->m_gender : 0;
    for (const StarItem& item : worn) {
        // The kind's last two digits pick the slot: a kind of 102 would give 2, trousers. Results
        // from 4 to 99 are skipped, as are negative ones, which can occur because % keeps the
        // sign.
        const int32_t k = item.kind % 100;
        if (k < 0 || k > 3)
            continue;
        m_dress[k] = {item.itemId, item.kind, item.remainingDays > 0};
        Ctl2D::CCtlBase* button = recordui::Ctl("Btn_RecordDress_%lld", k);
        ShowCtl(button, true);
        if (Ctl2D::CCtlAvtShow* view = Show(kWornViewNames[k]))
            view->ShowItem(item.itemId, male);
        coupledlg::SetTip(button, recordui::ItemTip(item));
    }
}

void CSuperStarRecordDlg::FillBag()
{
    CSuperStarData* data = CSuperStarData::Get();
    std::vector<StarItem> bag;
    if (data)
        data->GetMyStarItemsWorn(m_position, m_kind, 0, bag);
    const int32_t count = int32_t(bag.size());
    // Rounds up: kBagSlots + 1 items give 2 pages. An empty bag still counts as one page, so the
    // label never reads 0 pages after a fill.
    m_pageCount = std::max<int32_t>((count + kBagSlots - 1) / kBagSlots, 1);
    for (int j = 0; j < kBagSlots; ++j) {
        const int64_t i = int64_t(m_page) * kBagSlots + j;
        if (i < 0 || i >= count)
            continue;
        const StarItem& item = bag[size_t(i)];
        if (Ctl2D::CCtlAvtShow* view = Show(recordui::Format("Avt_RecordBag_%lld", j).c_str()))
            view->ShowItem(item.itemId, 1);
        // An item with no days left is marked but keeps its button, since pressing it is how
        // OnBtnWear comes to offer the renewal.
        if (item.remainingDays < 1)
            ShowCtl(recordui::Ctl("Lab_RecordQingXuFei_%lld", j), true);
        Ctl2D::CCtlBase* select = recordui::Ctl("Btn_RecordXuanZhong_%lld", j);
        // A worn item is shown without a button, and its m_select entry stays empty.
        if (item.worn) {
            ShowCtl(select, false);
            continue;
        }
        ShowCtl(select, true);
        m_select[j] = {item.itemId, item.kind, item.remainingDays > 0};
        coupledlg::SetTip(select, recordui::ItemTip(item));
    }
}

void CSuperStarRecordDlg::ShowPageNumber()
{
    char text[64];
    // Pages count from 0 inside and from 1 on the label: m_page 1 of 3 shows "2 / 3" with both
    // arrows enabled.
    std::snprintf(text, sizeof text, "%d / %d", m_page + 1, m_pageCount);
    coupledlg::SetText(recordui::Ctl("Lab_RecordPageNum"), text);
    EnableCtl(recordui::Ctl("Btn_RecordPageLeft"), m_page != 0);
    EnableCtl(recordui::Ctl("Btn_RecordPageRight"), m_page + 1 < m_pageCount);
}

void CSuperStarRecordDlg::OnPageLeft(int, Ctl2D::ICtlInput*, int)
{
    if (m_page <= 0)
        return;
    --m_page;
    ClearBag();
    FillBag();
    ShowPageNumber();
}

void CSuperStarRecordDlg::OnPageRight(int, Ctl2D::ICtlInput*, int)
{
    // The last page has no next one (the arrow is disabled there).
    if (m_page + 1 >= m_pageCount)
        return;
    ++m_page;
    ClearBag();
    FillBag();
    ShowPageNumber();
}

void CSuperStarRecordDlg::OnKindTab(int, Ctl2D::ICtlInput* sender, int)
{
    // Another kind can have fewer pages, so the page goes back to the first. A sender that matches
    // no tab leaves the filter at all kinds.
    m_page = 0;
    m_kind = kAllKinds;
    auto* source = dynamic_cast<Ctl2D::CCtlBase*>(sender);
    for (int t = 0; t < kTabs; ++t)
        if (source && source == recordui::Ctl(kTabNames[t]))
            m_kind = kTabKinds[t];
    SelectTab(m_kind);
    m_items.clear();
    ClearBag();
    if (CSuperStarData* data = CSuperStarData::Get())
        data->GetMyStarItems(m_position, m_kind, m_items);
    FillBag();
    ShowPageNumber();
}

void CSuperStarRecordDlg::ShowPreview()
{
    const SuperStarInfo* star = CurrentStar();
    CSuperStarData* data = CSuperStarData::Get();
    Ctl2D::CCtlAvtShow* preview = Show("Avt_RecordSuperStar");
    if (!star || !data || !preview)
        return;
    // A temporary player record is dressed as the star, because the avatar builder takes one.
    // Default clothes go in first and worn ones replace them, so a slot without a worn item shows
    // the default.
    CPlayerInfo record;
    record.Reset();
    record.m_gender = uint8_t(star->sex);
    record.m_wornItems[0] = 900001;
    record.m_wornItems[4] = star->sex == 1 ? 900005 : 900011;
    record.m_bodyShape = star->sex == 1 ? 110 : 90;
    for (int k = 0; k < 4; ++k)
        record.m_wornItems[recordui::kSlotOfKind[k]] = data->GetDefaultDress(star->sex, k);
    std::vector<StarItem> worn;
    data->GetMyStarItemsWorn(m_position, m_kind, 1, worn);
    for (const StarItem& item : worn) {
        const int32_t k = item.kind % 100;
        if (k >= 0 && k <= 3)
            record.m_wornItems[recordui::kSlotOfKind[k]] = item.itemId;
    }
    SetCurrentPackage("Datas\\SuperStarAvatar.bin");
    CAvatarModel* model = CreateStarPlayerAvatar(record);
    // Reset before the null test, so a failed build does not leave the avatar package selected for
    // later loads.
    ResetCurrentPackage();
    if (!model)
        return;
    preview->SetAvatar(model, record.m_gender);
    SetCurrentPackage("Datas\\SuperStarMotion.bin");
    CResourceMgr* resources = CResourceMgr::Get();
    IResource* clip = resources ? resources->LoadMotion(star->sex == 1 ? "mingxing01_m_wait.mot" : "mingxing02_w_wait.mot")
                                : nullptr;
    ResetCurrentPackage();
    model->PlayOwnedMotion(clip, 1, true);
}

// ---- dressing ----

void CSuperStarRecordDlg::OnBtnWear(int, Ctl2D::ICtlInput* sender, int)
{
    const int j = recordui::IndexOfSender(sender, "Btn_RecordXuanZhong_%lld", kBagSlots);
    const SuperStarInfo* star = CurrentStar();
    if (j < 0 || !star)
        return;
    const SButtonItem chosen = m_select[j];
    // Kept in a member because OnRenewConfirm is handed just the answer, not the item.
    m_chosenItem = chosen.itemId;
    // Validity is taken from the star's own items as they are now, not from the flag stored when
    // the page was drawn. An item the star no longer has counts as expired.
    bool valid = false;
    for (const StarItem& item : star->items)
        if (item.itemId == chosen.itemId)
            valid = item.remainingDays > 0;
    // Three ways on: an item with days left is put on, an expired one with a pair number leads to
    // the renewal question, and one whose number is 0 gets a message pointing to the shop.
    const int32_t good = GetStarPairOfItem(chosen.itemId);
    if (valid) {
        if (CSuperStarData* data = CSuperStarData::Get())
            data->SendPutOn(chosen.itemId, chosen.kind, recordui::StarName(*star));
    } else if (good != 0) {
        std::weak_ptr<bool> alive = m_alive;
        coupledlg::Notice(6, kAskRenew, [this, alive](int answer) {
            if (!alive.expired() && *alive.lock())
                OnRenewConfirm(answer);
        });
    } else {
        recordui::Tell("请去商城获得商品信息");
    }
}

// The star is looked up again because the list may have changed while the question was open. The
// purchase names the item's pair, not the item itself.
void CSuperStarRecordDlg::OnRenewConfirm(int answer)
{
    const SuperStarInfo* star = CurrentStar();
    if (answer != kAnswerOk || !star)
        return;
    if (CSuperStarData* data = CSuperStarData::Get())
        data->SendBuy(GetStarPairOfItem(m_chosenItem), recordui::StarName(*star));
}

void CSuperStarRecordDlg::OnBtnTakeOff(int, Ctl2D::ICtlInput* sender, int)
{
    const int k = recordui::IndexOfSender(sender, "Btn_RecordDress_%lld", kDressButtons);
    const SuperStarInfo* star = CurrentStar();
    if (k < 0 || !star)
        return;
    // m_dress[k] was filled by ShowWorn. The clothes stay on screen until the answer brings
    // RefreshStar.
    if (CSuperStarData* data = CSuperStarData::Get())
        data->SendTakeOff(m_dress[k].itemId, m_dress[k].kind, recordui::StarName(*star));
}

// ---- level-up and dismissal ----

void CSuperStarRecordDlg::SendLevelUp(int, Ctl2D::ICtlInput*, int)
{
    const SuperStarInfo* star = CurrentStar();
    if (!star)
        return;
    CMsg msg(kMsgLevelUp);
    msg << recordui::StarName(*star);
    StateNetSend(msg, 1);
}

// Applies the new level and figures when the result is 0; 1 and 2 just show a message and other
// values are ignored. A body too short for its result is logged and changes nothing.
void CSuperStarRecordDlg::OnLevelUpAck(CMsg& msg)
{
    int32_t result = 0;
    msg.Read(result);
    if (msg.HasError()) {
        recordui::Log("CSuperStarRecordDlg::OnLevelUpAck", "63083 without its result: ignored");
        return;
    }
    switch (result) {
    case 0: {
        CBodyReader in(msg);
        const std::string text = in.Text();
        char name[recordui::kLevelUpName] = {};
        CopyGbkFieldLogged(name, sizeof name, text, recordui::kSource, "CSuperStarRecordDlg::OnLevelUpAck");
        int32_t level = 0;
        float attributes[3] = {};
        in >> level >> attributes[0] >> attributes[1] >> attributes[2];
        // All fields are read into locals and tested together, so a short body cannot leave the
        // star half updated.
        if (!in.Ok()) {
            recordui::Log("CSuperStarRecordDlg::OnLevelUpAck", "63083 shorter than its fields: ignored");
            return;
        }
        CSuperStarData* data = CSuperStarData::Get();
        if (SuperStarInfo* star = data ? data->FindStar(recordui::OwnName(), name) : nullptr) {
            star->level = level;
            // Answer values 0 to 2 go to attributes 1 to 3, so index 0 is not touched.
            for (int i = 0; i < 3; ++i)
                star->attributes[i + 1] = attributes[i];
        } else {
            recordui::Log("CSuperStarRecordDlg::OnLevelUpAck", std::string("no own star ") + name + ": nothing changed");
        }
        RefreshStar();
        char text2[200];
        std::snprintf(text2, sizeof text2, "明星%s, 升级成功,当前等级为:%d 级", name, level);
        recordui::Tell(text2);
        break;
    }
    case 1: recordui::Tell("明星不存在"); break;
    case 2: recordui::Tell("经验不够"); break;
    default: break;
    }
}

void CSuperStarRecordDlg::OnBtnDismiss(int, Ctl2D::ICtlInput*, int)
{
    // The player is asked first; the weak flag keeps an answer given after the dialog's end from
    // calling into it.
    std::weak_ptr<bool> alive = m_alive;
    coupledlg::Notice(6, kAskDismiss, [this, alive](int answer) {
        if (!alive.expired() && *alive.lock())
            OnDismissConfirm(answer);
    });
}

// Sends the request by star name, after the same fresh lookup as for a renewal. The star stays in
// the list until OnDismissAck reads a result of 0.
void CSuperStarRecordDlg::OnDismissConfirm(int answer)
{
    const SuperStarInfo* star = CurrentStar();
    if (answer != kAnswerOk || !star)
        return;
    CMsg msg(kMsgDismiss);
    msg << recordui::StarName(*star);
    StateNetSend(msg, 0);
}

void CSuperStarRecordDlg::OnDismissAck(CMsg& msg)
{
    int32_t result = 0;
    msg.Read(result);
    if (msg.HasError()) {
        recordui::Log("CSuperStarRecordDlg::OnDismissAck", "63081 without its result: ignored");
        return;
    }
    switch (result) {
    case 0: {
        const SuperStarInfo* star = CurrentStar();
        CSuperStarData* data = CSuperStarData::Get();
        if (star && data) {
            // Name and id are copied out before the removal, after which `star` may no longer
            // point to a valid record.
            const std::string name = recordui::StarName(*star);
            const int32_t id = star->id;
            recordui::Tell("明星" + name + ", 解约成功");
            data->RemoveStarById(recordui::OwnName(), id);
        }
        // The old position may lie past the shorter list: at position 2 of three stars, removal
        // leaves just 0 and 1. The reset also covers the last star, where RefreshStar finds none
        // and blanks the labels.
        m_position = 0;
        RefreshStar();
        break;
    }
    case 1: recordui::Tell("名字错误"); break;
    case 2: recordui::Tell("明星状态错误"); break;
    default: break;
    }
}

void CSuperStarRecordDlg::OnRecordClose(int, Ctl2D::ICtlInput*, int)
{
    // The street shows the stars as the record left them.
    CStateMgr* states = CStateMgr::Get();
    // Another current state, or no state manager, makes the cast null and the street is left as it
    // is; the dialog closes either way.
    if (auto* agency = dynamic_cast<CStateSuperStar*>(states ? states->GetCurrentState() : nullptr))
        agency->BuildStreetStars();
    Close();
}
