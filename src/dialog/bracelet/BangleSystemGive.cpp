// The bracelet dialog's present page (giving the shown bracelet to a named player, the friend
// list) and show page (the two show lists, wearing, the worn box and the give list).
#include <cstdio>
#include <iterator>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlEdit.h"
#include "2DControl/edit/EditText.h"
#include "2DControl/lists/CtlReportList.h"
#include "dialog/DlgControls.h"
#include "dialog/FriendNamePicker.h"
#include "dialog/bracelet/BangleDlgUi.h"
#include "dialog/bracelet/BangleSystemDlg.h"
#include "dialog/itembag/ItemDlgUi.h"
#include "net/Msg.h"

using Ctl2D::MakeDelegate;

namespace bangledlg_give {

// kNoticeOk and kAnswerOk are both 1 but belong to different sides: the first is a notice style
// passed to itembag::Notice, the second an answer that its callback receives.
constexpr int kNoticeOk = 1, kNoticeConfirm = 3, kAnswerOk = 1;
constexpr uint32_t kFriendColour = 0xFFFFFFFFu;
constexpr const char* kPresentQuestion = "是否赠送";
constexpr const char* kPresentRefused = "数据错误";

// The present page's places by bracelet kind: PresentType0, PresentType1, PresentTypeTex0,
// PresentTypeTex1 (x, y each); other kinds keep their places.
struct SPresentPlaces {
    int32_t kind;
    // One x, y pair per control, in the order of kPresentControls; the two arrays are walked with
    // the same index, so they must be reordered together. For kKindHeart, places[3] = {497, 323}
    // puts PresentTypeTex1 there.
    int places[4][2];
};
const SPresentPlaces kPresentPlaces[] = {
    {bangle::kKindStar, {{243, 233}, {482, 233}, {293, 239}, {530, 239}}},
    {bangle::kKindMusic, {{243, 233}, {482, 233}, {293, 244}, {530, 244}}},
    {bangle::kKindPlain, {{243, 233}, {482, 233}, {293, 244}, {530, 244}}},
    {bangle::kKindHeart, {{262, 193}, {497, 193}, {294, 323}, {497, 323}}},
};
const char* const kPresentControls[4] = {"PresentType0", "PresentType1", "PresentTypeTex0", "PresentTypeTex1"};

// The show page's places: ShowBnagleType, ShowTex; {-1, -1} stays.
const bangledlg::SShowPlaces kShowPlaces[] = {
    {bangle::kKindStar, {{253, 224}, {303, 228}}},
    {bangle::kKindMusic, {{-1, -1}, {303, 228}}},
    {bangle::kKindHeart, {{265, 170}, {303, 286}}},
    {bangle::kKindPlain, {{253, 224}, {303, 286}}},
};

} // namespace bangledlg_give

void CBangleSystemDlg::BindGiveControls()
{
    using D = CBangleSystemDlg;
    // Colour and shadow are set once here. OnPresentBangleAck later changes only the text and
    // place of these two labels.
    for (const char* name : {"PresentTypeTex0", "PresentTypeTex1"}) {
        Ctl2D::CCtlBase* label = bangledlg::Ctl(name);
        bangledlg::SetTextColour(label, kEngraveTextColour);
        bangledlg::SetShadow(label, kEngraveShadowMode, kEngraveShadowColour);
    }
    for (const char* name : {"PresentBtnNext", "PresentBtnBack"}) {
        // Both buttons share one handler, which tells them apart by the sender. They start
        // enabled; the first bracelet reply then sets them from the index and the count.
        BindClick(name, MakeDelegate(this, &D::OnPresentPageClick));
        bangledlg::Enable(name, true);
    }
    BindClick("PresentOK", MakeDelegate(this, &D::OnPresentOkClick));
    bangledlg::Enable("PresentOK", true);
    BindClick("PresentBtnFriend", MakeDelegate(this, &D::OnPresentFriendClick));
    bangledlg::Enable("PresentBtnFriend", true);
    bangledlg::Show("WinPresentFriend", false);
    // The cast gives null when the control is absent or of another type, and the list then simply
    // gets no pick handler.
    if (auto* list = dynamic_cast<Ctl2D::CCtlReportList*>(bangledlg::Ctl("Friend_List")))
        list->m_clickHandlers.Add(MakeDelegate(this, &D::OnFriendListClick));

    BindClick("commonzBtnBangleU", MakeDelegate(this, &D::OnBangleEquipClick));
    BindClick("commonzBtnBangleD", MakeDelegate(this, &D::OnBangleUnequipClick));
    m_giveRows.BindShowPage(this);
}

// Present page.

void CBangleSystemDlg::FillNameList() { FillFriendNames("Friend_List", bangledlg_give::kFriendColour); }

// Fills the present page from the reply to the bracelet request. The page is emptied first, so a
// refused or empty reply leaves blank pictures and texts instead of the previous bracelet. Paging
// is worked out from m_presentIndex and m_counts before the reply is read, so Back and Next follow
// the index even when the reply is refused.
void CBangleSystemDlg::OnPresentBangleAck(CMsg& msg)
{
    using namespace bangledlg_give;
    bangledlg::Enable("PresentBtnNext", false);
    bangledlg::Enable("PresentBtnBack", false);
    for (const char* name : {"PresentTypeTex0", "PresentTypeTex1"})
        bangledlg::SetText(bangledlg::Ctl(name), "");
    for (const char* name : {"PresentType0", "PresentType1"})
        ShowEmpty(bangledlg::Ctl(name));
    // Next needs a bracelet after this one: with present = 3, index 1 gives 2 < 3 and enables it,
    // index 2 gives 3 < 3 and does not. With no bracelets 1 < 0 fails as well. The sum is made in
    // 64 bits so that adding 1 cannot overflow.
    bangledlg::Enable("PresentBtnNext", int64_t(m_presentIndex) + 1 < m_counts.present);
    bangledlg::Enable("PresentBtnBack", m_presentIndex > 0);
    int32_t result = -1;
    bangle::SShowInfo info;
    const bool ok = bangle::ReadShowInfo(msg, result, info);
    // The result starts at -1, so unless ReadShowInfo sets it to 0 the player gets the notice. It
    // is tested before ok, because a refusal must be told even when no bracelet data could be
    // read.
    if (result != 0) {
        itembag::Notice(kNoticeOk, kPresentRefused);
        return;
    }
    // Accepted, but nothing to draw: the page stays in the emptied state made above, without a
    // notice.
    if (!ok || info.kind == 0)
        return;
    for (const SPresentPlaces& row : kPresentPlaces)
        if (row.kind == info.kind)
            for (int c = 0; c < 4; ++c)
                bangledlg::Place(bangledlg::Ctl(kPresentControls[c]), row.places[c][0], row.places[c][1]);
    // The page shows the same bracelet twice, so both pictures get one name and both labels the
    // same engraved text.
    for (const char* name : {"PresentType0", "PresentType1"})
        ShowPicture(bangledlg::Ctl(name), bangle::PictureName(info.kind, bangle::kSuffixStage2));
    for (const char* name : {"PresentTypeTex0", "PresentTypeTex1"})
        bangledlg::SetText(bangledlg::Ctl(name), info.text);
}

// Moves one bracelet along and asks for it. The index changes before the reply comes, and
// OnPresentBangleAck then uses the new value to set the buttons.
void CBangleSystemDlg::OnPresentPageClick(int, Ctl2D::ICtlInput* sender, int)
{
    Ctl2D::CCtlBase* clicked = Ctl2D::CtlFromInput(sender);
    if (!clicked)
        return;
    if (clicked == bangledlg::Ctl("PresentBtnNext"))
        ++m_presentIndex;
    else if (clicked == bangledlg::Ctl("PresentBtnBack"))
        --m_presentIndex;
    else
        return;
    // The same request as the show page sends, with list 1 fixed; m_showList and m_showIndex are
    // left alone, so paging here does not move the show page.
    bangle::SendInts(bangle::kMsgShowBangle, {1, m_presentIndex});
}

// A toggle: a second click on the friend button hides the window again.
void CBangleSystemDlg::OnPresentFriendClick(int, Ctl2D::ICtlInput*, int)
{
    Ctl2D::CCtlBase* window = bangledlg::Ctl("WinPresentFriend");
    if (window)
        ShowCtl(window, !window->IsVisible());
}

void CBangleSystemDlg::OnFriendListClick(Ctl2D::ICtlInput*, int)
{
    PickFriendName("Friend_List", "PresentEditTex", "WinPresentFriend");
}

void CBangleSystemDlg::OnPresentOkClick(int, Ctl2D::ICtlInput*, int)
{
    // Nothing is sent until the question is answered. The callback holds a plain this pointer, so
    // the dialog must outlive the open notice.
    itembag::Notice(bangledlg_give::kNoticeConfirm, bangledlg_give::kPresentQuestion,
                    [this](int answer) { OnPresentConfirm(answer); });
}

void CBangleSystemDlg::OnPresentConfirm(int answer)
{
    if (answer != bangledlg_give::kAnswerOk)
        return;
    // Whatever the box holds leaves, an empty name too: the server answers it.
    std::string name;
    // If the control is missing, is not an edit box or has no engine, the name stays empty and the
    // request still goes out.
    if (auto* edit = dynamic_cast<Ctl2D::CCtlEdit*>(bangledlg::Ctl("PresentEditTex")))
        if (Ctl2D::CEditText* engine = edit->GetEngine())
            name = engine->GetText();
    // The index is read now, at the answer, not when the question was opened.
    bangle::SendPresent(m_presentIndex, name);
}

// A reply whose result cannot be read is dropped without a notice.
void CBangleSystemDlg::OnPresentAck(CMsg& msg)
{
    int32_t result = -1;
    if (bangle::ReadResult(msg, result, "CBangleSystemDlg::OnPresentAck"))
        ResultNotice(bangle::kMsgPresentAck, result);
}

// Show page.

void CBangleSystemDlg::ShowAt(int list, int index)
{
    m_showList = list;
    m_showIndex = index;
    // Both fields are set first because the message is built from them, and OnShowBangleAck reads
    // them again when the reply comes. List 0 is the gift list, 1 the present list.
    bangle::SendInts(bangle::kMsgShowBangle, {m_showList, m_showIndex});
}

// Steps within the current list: at list 1, index 2, Back asks for {1, 1} and Next for {1, 3}.
void CBangleSystemDlg::OnShowBackClick(int, Ctl2D::ICtlInput*, int) { ShowAt(m_showList, m_showIndex - 1); }
void CBangleSystemDlg::OnShowNextClick(int, Ctl2D::ICtlInput*, int) { ShowAt(m_showList, m_showIndex + 1); }
// Changing lists restarts at index 0, since an index belongs to one list: 5 may be valid in the
// gift list and lie past the end of a shorter present list.
void CBangleSystemDlg::OnShowGiftClick(int, Ctl2D::ICtlInput*, int) { ShowAt(0, 0); }
void CBangleSystemDlg::OnShowPresentClick(int, Ctl2D::ICtlInput*, int) { ShowAt(1, 0); }

void CBangleSystemDlg::OnShowBangleAck(CMsg& msg)
{
    // Ordered by list number, 0 gift and 1 present, matching the values ShowAt stores in
    // m_showList. Swapping the entries would pair each list with the other's length.
    const int32_t lengths[2] = {m_counts.gift, m_counts.present};
    int32_t kind = 0;
    if (bangledlg::ReadShowBangle(msg, lengths, m_showIndex, m_showList, kind, "CBangleSystemDlg::OnShowBangleAck"))
        bangledlg::ShowBangle(kind, bangledlg_give::kShowPlaces, std::size(bangledlg_give::kShowPlaces), m_emptyFrames);
}

void CBangleSystemDlg::OnShowBoxAck(CMsg& msg) { bangledlg::OnShowBox(msg, m_emptyFrames, "CBangleSystemDlg::OnShowBoxAck"); }

void CBangleSystemDlg::OnBangleEquipClick(int, Ctl2D::ICtlInput*, int)
{
    // Kept in a member rather than passed as a constant, because OnBangleEquipAck needs it to know
    // which action is being answered.
    m_showAction = 1;
    bangle::SendInts(bangle::kMsgBangleEquip, {m_showList, m_showIndex, m_showAction});
}

void CBangleSystemDlg::OnBangleUnequipClick(int, Ctl2D::ICtlInput*, int)
{
    m_showAction = 0;
    bangle::SendInts(bangle::kMsgBangleEquip, {m_showList, m_showIndex, m_showAction});
}

void CBangleSystemDlg::OnBangleEquipAck(CMsg& msg)
{
    int32_t result = -1;
    // Wearing and taking off share this reply, and only a result is read from it, so the
    // remembered action picks the notice: true after 1, false after 0.
    if (bangle::ReadResult(msg, result, "CBangleSystemDlg::OnBangleEquipAck"))
        ResultNotice(bangle::kMsgBangleEquipAck, result, m_showAction == 1);
}

// The give list.

void CBangleSystemDlg::OnGiftListAck(CMsg& msg) { m_giveRows.OnGiftList(msg); }

// The rows depend only on the scroll position; the bar is not used.
void CBangleSystemDlg::ShowGiftRows(Ctl2D::CCtlScrollBar*, int32_t position) { m_giveRows.Show(position); }
