// The rich list's player page: the viewed player's bracelets and sticking a tag on the player.
#include <algorithm>
#include <cstdio>
#include <iterator>
#include <string>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlScrollBar.h"
#include "2DControl/CtlStatic.h"
#include "data/ChatFilter.h"
#include "dialog/DlgControls.h"
#include "dialog/baby/CoupleDlgUi.h"
#include "dialog/bracelet/BangleDlgUi.h"
#include "dialog/events/PlutocratSystemDlg.h"
#include "dialog/events/PlutocratUi.h"
#include "dialog/lobby/LobbyDlgSupport.h"
#include "dialog/popups/PopupSupport.h"
#include "net/Msg.h"
#include "state/StateNet.h"

using coupledlg::Ctl;
using coupledlg::Named;

namespace {

// Matched by id in OnBanglePageAck, which moves the picture to bangleX, bangleY and the
// description to textX, textY. Id 102027, for instance, puts the picture at 540, 171 and the text
// at 562, 312.
struct SBanglePlace {
    int32_t id;
    int bangleX, bangleY, textX, textY;
};
// Bracelets whose pictures need another place than the layout's.
constexpr SBanglePlace kBanglePlaces[] = {
    {102005, 523, 227, 562, 230},
    {102006, 523, 227, 562, 237},
    {102027, 540, 171, 562, 312},
    {102046, 523, 224, 562, 312},
};
// Bytes one catalogue entry takes in the message: the tag, currency and price that OnCatalogueAck
// reads in a row.
constexpr size_t kCatalogueEntry = 12;

// A missing control, or one that is not a static, fails the cast and is skipped.
void Blank(const char* name)
{
    if (auto* picture = dynamic_cast<Ctl2D::CCtlStatic*>(Ctl(name)))
        picture->SetPicture(STexRect{});
}

} // namespace

// The request is built from m_viewedName, m_bangleType and m_banglePage, so callers set these
// first. The order of the writes is the message layout.
void CPlutocratSystemDlg::SendBanglePage()
{
    CMsg msg(kMsgBanglePage);
    msg << m_viewedName;
    msg.Write(m_bangleType);
    msg.Write(m_banglePage);
    StateNetSend(msg, 1);
}

// The four counts go into a local array first, so a message that ends early cannot leave
// m_banglePages half new and half old. OnBanglePageAck later uses entry 1 for type 1 and entry 2
// for type 0.
void CPlutocratSystemDlg::OnBangleCountsAck(CMsg& msg)
{
    int32_t result = -1;
    msg.Read(result);
    if (!msg.HasError() && result == 0) {
        int32_t pages[4] = {};
        for (int32_t& p : pages)
            msg.Read(p);
        if (msg.HasError())
            plutocrat::Log("CPlutocratSystemDlg::OnBangleCountsAck", "page counts cut short: the old ones kept");
        else
            std::copy(std::begin(pages), std::end(pages), m_banglePages);
    }
    // Whatever the result: the worn box and the current page.
    SendName(kMsgBangleBox);
    SendBanglePage();
}

// One handler serves four buttons. Changing the bracelet type restarts at page 0, while Back and
// Next step the current page; any other sender returns before a request goes out.
void CPlutocratSystemDlg::OnBangleButton(int, Ctl2D::ICtlInput* sender, int)
{
    // The null check matters: without it, a null sender would match a control that the layout
    // lacks.
    auto is = [sender](const char* name) {
        Ctl2D::CCtlBase* c = Ctl(name);
        return c && static_cast<Ctl2D::ICtlInput*>(c) == sender;
    };
    if (is("BanglePlutocratBtnGift")) {
        m_banglePage = 0;
        m_bangleType = 0;
    } else if (is("BanglePlutocratBtnPresent")) {
        m_banglePage = 0;
        m_bangleType = 1;
    } else if (is("BanglePlutocratBtnBack")) {
        --m_banglePage;
    } else if (is("BanglePlutocratBtnNext")) {
        ++m_banglePage;
    } else {
        return;
    }
    SendBanglePage();
}

void CPlutocratSystemDlg::OnBanglePageAck(CMsg& msg)
{
    // Buttons and texts are reset before the result is read, so a failed answer leaves no text of
    // the previous bracelet and no paging.
    EnableCtl(Ctl("BanglePlutocratBtnBack"), false);
    EnableCtl(Ctl("BanglePlutocratBtnNext"), false);
    coupledlg::SetText(Ctl("PlayPlutocratBangleTex"), "");
    coupledlg::SetText(Ctl("PlayPlutocratBangleName"), "");
    int32_t result = -1, type = 0, id = 0;
    msg.Read(result);
    if (msg.HasError() || result != 0)
        return;
    msg.Read(type).Read(id);
    if (msg.HasError()) {
        plutocrat::Log("CPlutocratSystemDlg::OnBanglePageAck", "page cut short");
        return;
    }
    // The type in the answer replaces the one asked for, and later page requests carry it.
    m_bangleType = type;
    if (type == 1) {
        // Pages count from 0. With m_banglePages[1] at 3, page 1 enables Next (2 < 3) and page 2
        // does not (3 < 3 fails).
        EnableCtl(Ctl("BanglePlutocratBtnNext"), m_banglePage + 1 < m_banglePages[1]);
        EnableCtl(Ctl("BanglePlutocratBtnBack"), m_banglePage > 0);
    } else if (type == 0) {
        EnableCtl(Ctl("BanglePlutocratBtnNext"), m_banglePage + 1 < m_banglePages[2]);
        EnableCtl(Ctl("BanglePlutocratBtnBack"), m_banglePage > 1);
    }
    // Id 0 means there is no bracelet to show: both pictures are emptied and the rest of the
    // message is left unread.
    if (id == 0) {
        Blank("PlayPlutocratBangle");
        Blank("PlayPlutocratBangleName");
        return;
    }
    // Read just to move past the field, as the two strings come after it.
    int32_t unused = 0;
    std::string description, name;
    msg.Read(unused);
    msg.ReadString(description);
    msg.ReadString(name);
    if (msg.HasError()) {
        plutocrat::Log("CPlutocratSystemDlg::OnBanglePageAck", "bracelet texts cut short");
        return;
    }
    coupledlg::SetText(Ctl("PlayPlutocratBangleTex"), description);
    coupledlg::SetText(Ctl("PlayPlutocratBangleName"), name);
    char picture[64];
    // Id 102005 gives BangleSystem\102005_Title.an here and BangleSystem\102005_Bangle2.an below.
    std::snprintf(picture, sizeof picture, "BangleSystem\\%d%s", id, "_Title.an");
    plutocrat::ShowPicture(Ctl("PlayPlutocratBangleName"), picture);
    for (const SBanglePlace& place : kBanglePlaces)
        if (place.id == id) {
            bangledlg::Place(Ctl("PlayPlutocratBangle"), place.bangleX, place.bangleY);
            bangledlg::Place(Ctl("PlayPlutocratBangleTex"), place.textX, place.textY);
        }
    std::snprintf(picture, sizeof picture, "BangleSystem\\%d%s", id, "_Bangle2.an");
    plutocrat::ShowPicture(Ctl("PlayPlutocratBangle"), picture);
}

// The page behind is disabled while the tag window is open; cancelling or a successful sticking
// enables it again. The choice goes back to -1, so OK is refused until a tag is ticked.
void CPlutocratSystemDlg::OnBtnLabel(int, Ctl2D::ICtlInput*, int)
{
    EnableCtl(Ctl("PlayPlutocrat"), false);
    m_selectedTag = -1;
    popups::SetText(Ctl("PlayLabelSetText"), "");
    StateNetSend(CMsg(kMsgCatalogue), 1);
    ShowCtl(Ctl("PlayPlutocratWinLabel"), true);
}

void CPlutocratSystemDlg::OnBtnLabelCancel(int, Ctl2D::ICtlInput*, int)
{
    EnableCtl(Ctl("PlayPlutocrat"), true);
    ShowCtl(Ctl("PlayPlutocratWinLabel"), false);
}

void CPlutocratSystemDlg::OnCatalogueAck(CMsg& msg)
{
    int32_t result = -1, count = 0;
    msg.Read(result);
    if (msg.HasError() || result != 0)
        return;
    msg.Read(count);
    // The count is checked against the bytes left before anything is allocated: 3 entries need 36
    // bytes. The product is taken in 64 bits so that a huge count cannot wrap round and pass.
    if (msg.HasError() || count < 0 || uint64_t(count) * kCatalogueEntry > msg.GetRemaining()) {
        plutocrat::Log("CPlutocratSystemDlg::OnCatalogueAck", "count " + std::to_string(count) + " does not fit the body");
        return;
    }
    m_catalogue.assign(size_t(count), STagCatalogEntry{});
    for (STagCatalogEntry& e : m_catalogue)
        msg.Read(e.tag).Read(e.currency).Read(e.price);
    m_catalogueFirst = 0;
    if (auto* bar = plutocrat::ScrollBar("LabelScrollBar")) {
        bar->SetRange(0, count);
        bar->SetPos(0);
    }
    // Called directly, so the slots are filled even when the layout has no scroll bar.
    ShowCatalogue(nullptr, 0);
}

// A scroll step moves by two entries: p = 3 starts at entry 6, and slot 1 then shows entry 7. A
// start equal to the catalogue size is let through, so an empty catalogue at p = 0 clears all the
// slots.
void CPlutocratSystemDlg::ShowCatalogue(Ctl2D::CCtlScrollBar*, int32_t p)
{
    const int64_t first = int64_t(p) * 2;
    if (first < 0 || first > int64_t(m_catalogue.size()))
        return;
    m_catalogueFirst = int32_t(first);
    for (int j = 0; j < kTags; ++j) {
        const int64_t index = first + j;
        Ctl2D::CCtlBase* check = Ctl("PlayLabelCheck%d", j);
        if (index < int64_t(m_catalogue.size())) {
            const STagCatalogEntry& e = m_catalogue[size_t(index)];
            plutocrat::ShowPicture(Ctl("Label%d", j), Named("PlutocratSystem\\Label%d.an", e.tag));
            coupledlg::SetText(Ctl("PlayLabelPointText%d", j), std::to_string(e.price) + (e.currency != 0 ? "M" : "G"));
            EnableCtl(check, true);
            // The tick compares places in the whole catalogue, not slots, so the chosen tag keeps
            // its tick when it is scrolled away and back.
            popups::SetCheck(check, index == m_selectedTag);
        } else {
            if (auto* picture = dynamic_cast<Ctl2D::CCtlStatic*>(Ctl("Label%d", j)))
                picture->SetPicture(STexRect{});
            coupledlg::SetText(Ctl("PlayLabelPointText%d", j), "");
            popups::SetCheck(check, false);
            EnableCtl(check, false);
        }
    }
}

// Makes the checks act as a single choice. The stored value is the catalogue index: slot 1 with
// m_catalogueFirst at 6 gives 7.
void CPlutocratSystemDlg::OnLabelCheck(int, Ctl2D::ICtlInput* sender, int)
{
    int slot = -1;
    for (int j = 0; j < kTags; ++j)
        if (Ctl2D::CCtlBase* c = Ctl("PlayLabelCheck%d", j); c && static_cast<Ctl2D::ICtlInput*>(c) == sender)
            slot = j;
    if (slot < 0)
        return;
    for (int j = 0; j < kTags; ++j)
        popups::SetCheck(Ctl("PlayLabelCheck%d", j), j == slot);
    m_selectedTag = m_catalogueFirst + slot;
}

void CPlutocratSystemDlg::OnBtnLabelOk(int, Ctl2D::ICtlInput*, int)
{
    const std::string typed = popups::TextOf(Ctl("PlayLabelSetText"));
    std::string filtered;
    CChatFilter().FilterText(filtered, typed.c_str());
    // The test runs on the filtered text, and a single '*' anywhere in it refuses the tag.
    if (filtered.find('*') != std::string::npos) {
        lobbydlg::Notice(1, "请文明用语");
        return;
    }
    if (filtered.empty()) {
        lobbydlg::Notice(1, "请输入文字");
        return;
    }
    if (m_selectedTag < 0 || size_t(m_selectedTag) >= m_catalogue.size()) {
        lobbydlg::Notice(1, "请选择边框");
        return;
    }
    m_tagText = filtered;
    // Taken by value before the question is asked, so a catalogue replaced meanwhile cannot change
    // the tag. The text is different: the answer reads m_tagText when it comes.
    const int32_t tag = m_catalogue[size_t(m_selectedTag)].tag;
    lobbydlg::Notice(3, "是否贴上该标签", m_alive, [this, tag](int answer) {
        if (answer != 1)
            return;
        CMsg msg(kMsgStickTag);
        msg << m_viewedName;
        msg.Write(tag);
        msg << m_tagText;
        StateNetSend(msg, 1);
    });
}

// Results other than 0 leave the tag window open with its text and choice, so the player can try
// again. On success the tags are asked for anew, since nothing is added to the page locally.
void CPlutocratSystemDlg::OnStickTagAck(CMsg& msg)
{
    int32_t result = -1;
    if (!plutocrat::ReadResult(msg, result))
        return;
    plutocrat::NoticeOfCode(result, {{0, "成功"}, {1, "失败了~~"}, {2, "金钱不足"}}, nullptr);
    if (result != 0)
        return;
    EnableCtl(Ctl("PlayPlutocrat"), true);
    ShowCtl(Ctl("PlayPlutocratWinLabel"), false);
    SendName(kMsgTags);
}
