#include "dialog/badge/BadgeExchangeDlg.h"

#include <cstdio>
#include <string>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlScrollBar.h"
#include "2DControl/CtlStatic.h"
#include "2DControl/Delegate.h"
#include "2DControl/buttons/CtlButton.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "dialog/DlgControls.h"
#include "dialog/itembag/ItemDlgUi.h"
#include "dialog/popups/PopupSupport.h"
#include "system/InstanceMgr.h"
#include "net/Msg.h"
#include "net/NetHandler.h"
#include "system/files/Package.h"
#include "ui/PicFolder.h"
#include "ui/QelUIMgr.h"

using Ctl2D::MakeDelegate;

namespace badgeexchangedlg {

constexpr int kNoticeOk = 1;
constexpr int kSendFlag = 0;
constexpr uint32_t kShadowWhite = 0xFFFFFFFFu;
constexpr int kShadowMode = 2;
constexpr const char* kDatabaseError = "数据库错误";

Ctl2D::CCtlBase* Numbered(const char* format, int n)
{
    char name[40];
    std::snprintf(name, sizeof name, format, n);
    return FindDlgCtl(name);
}

void Label(Ctl2D::CCtlBase* control, const std::string& text) { itembag::SetEditQuietly(control, text); }

void Animation(Ctl2D::CCtlBase* control, const char* format, int n)
{
    char name[48];
    std::snprintf(name, sizeof name, format, n);
    if (auto* picture = dynamic_cast<Ctl2D::CCtlStatic*>(control))
        picture->SetAnimationName(name);
}

void Send(CMsg& msg)
{
    CInstanceMgr* instance = CInstanceMgr::Get();
    if (INetHandler* net = instance ? instance->GetNetHandler() : nullptr)
        net->Send(msg, kSendFlag, 0);
}

// The reader bounds what it takes: a negative count reads no entries; a count past the body keeps
// the entries read whole (both logged).
bool ReadOwned(CMsg& msg, std::vector<CBadgeExchangeDlg::SOwned>& owned)
{
    int32_t count = 0;
    msg.Read(count);
    if (msg.HasError()) {
        itembag::Log(1, __LINE__, "CBadgeExchangeDlg::OnBadgeListAck", "7598 ends before its count");
        return false;
    }
    if (count < 0) {
        itembag::Log(1, __LINE__, "CBadgeExchangeDlg::OnBadgeListAck", "7598 count " + std::to_string(count) + " reads no badges");
        return false;
    }
    for (int32_t i = 0; i < count; ++i) {
        CBadgeExchangeDlg::SOwned entry;
        msg.Read(entry.badge).Read(entry.count);
        if (msg.HasError()) {
            itembag::Log(1, __LINE__, "CBadgeExchangeDlg::OnBadgeListAck",
                         "7598 count " + std::to_string(count) + " past its body: " + std::to_string(owned.size()) + " badges kept");
            return false;
        }
        owned.push_back(entry);
    }
    return true;
}

} // namespace badgeexchangedlg

CBadgeExchangeDlg::~CBadgeExchangeDlg()
{
    if (CQelUIMgr* ui = CQelUIMgr::Get())
        ui->CloseNotice();
    if (m_bCreated && !IsScreenReplaced())
        ReleaseDialogLayer();
}

void CBadgeExchangeDlg::Create()
{
    using namespace badgeexchangedlg;
    using D = CBadgeExchangeDlg;
    SetCurrentPackage("Datas\\UI.bin");
    LoadDialogLayout(kLayout);
    ResetCurrentPackage();
    Ctl2D::CPicFolderScope folder(kFolder);
    m_pMainWnd = FindDlgCtl("WinMain");

    BindClick("SpecialBadge", MakeDelegate(this, &D::OnSpecialBadgeClick));
    BindClick("FamilyBadge", MakeDelegate(this, &D::OnFamilyBadgeClick));
    itembag::Tick(FindDlgCtl("SpecialBadge"), true);
    itembag::Tick(FindDlgCtl("FamilyBadge"), false);
    ShowCtl(FindDlgCtl("SpecialExchangeWin"), true);
    for (const char* name : {"closewin", "close", "closeFamilyexchange"})
        BindClick(name, MakeDelegate(static_cast<CDlgBase*>(this), &CDlgBase::OnBtnClose));
    for (int i = 0; i < kSpecialBadges; ++i) {
        Animation(Numbered("special%d", i), "emblem_eft%d.an", i + 1);
        ShowCtl(Numbered("special%d", i), true);
    }
    Ctl2D::CCtlBase* family = FindDlgCtl("FamilyExchangeWin");
    ShowCtl(family, false);
    for (const char* name : {"emblemown", "emblemtotal"})
        popups::SetShadow(FindDlgCtl(name), kShadowMode, kShadowWhite);
    Label(FindDlgCtl("emblemown"), "0");
    Label(FindDlgCtl("emblemtotal"), std::to_string(kFamilyBadges));
    BindClick("FamilyExchange", MakeDelegate(this, &D::OnExchangeClick));
    if (auto* bar = dynamic_cast<Ctl2D::CCtlScrollBar*>(FindDlgCtl("familycreat_scoll"))) {
        bar->SetRange(0, kLastPosition);
        bar->SetStep(kScrollStep);
        bar->SetPos(0);
        bar->EnableWheel(true);
        bar->m_scrollHandlers.Add(MakeDelegate(this, &D::ShowBadgeGrid));
    }
    if (auto* window = dynamic_cast<Ctl2D::CCtlStatic*>(family))
        window->EnableScrollWheel(true);
    for (int cell = 0; cell < kCells; ++cell)
        BindClick(("emblemcheck" + std::to_string(cell)).c_str(), MakeDelegate(this, &D::OnBadgeCellClick));

    MarkSpecialBadges(GetSpecialBadgeLevel());

    for (int cell = 0; cell < kCells; ++cell) {
        Animation(Numbered("emblem%d", cell), "Emblem\\big%d.an", cell);
        Label(Numbered("num%d", cell), "0");
        popups::SetShadow(Numbered("num%d", cell), kShadowMode, 0);
        ShowCtl(Numbered("BadgeShadow%d", cell), true);
    }
    SelectCell(0);
    SendList();
}

namespace badgeexchangedlg {
CPlayerInfo* OwnRecord()
{
    CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    return players ? players->GetOwnInfo() : nullptr;
}
} // namespace badgeexchangedlg

uint8_t CBadgeExchangeDlg::GetSpecialBadgeLevel()
{
    const CPlayerInfo* own = badgeexchangedlg::OwnRecord();
    return own ? own->m_specialBadgeLevel : 0;
}

void CBadgeExchangeDlg::SetSpecialBadgeLevel(uint8_t level)
{
    if (CPlayerInfo* own = badgeexchangedlg::OwnRecord())
        own->m_specialBadgeLevel = level;
}

void CBadgeExchangeDlg::MarkSpecialBadges(int level)
{
    if (level > kSpecialBadges)
        itembag::Log(1, __LINE__, "CBadgeExchangeDlg::MarkSpecialBadges",
                     "special badge level " + std::to_string(level) + " marks all five as reached");
    for (int i = 0; i < kSpecialBadges; ++i) {
        const bool reached = i < level - 1 || (level > kSpecialBadges && i < kSpecialBadges);
        const bool current = i == level - 1;
        ShowCtl(badgeexchangedlg::Numbered("able%d", i), reached && !current);
        ShowCtl(badgeexchangedlg::Numbered("enable%d", i), current);
        ShowCtl(badgeexchangedlg::Numbered("unable%d", i), i >= level);
        ShowCtl(badgeexchangedlg::Numbered("equiped%d", i), current);
    }
}

void CBadgeExchangeDlg::SendList()
{
    CMsg msg(kMsgList);
    CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    const CPlayerInfo* own = players ? players->GetOwnInfo() : nullptr;
    msg << std::string(own ? own->m_name : std::string());
    badgeexchangedlg::Send(msg);
}

void CBadgeExchangeDlg::OnNetMsg(CMsg* msg)
{
    if (!msg)
        return;
    msg->Clear();
    if (msg->GetID() == kMsgListAck)
        OnBadgeListAck(*msg);
    else if (msg->GetID() == kMsgExchangeAck)
        OnExchangeAck(*msg);
}

void CBadgeExchangeDlg::SelectCell(int cell)
{
    for (int c = 0; c < kCells; ++c)
        itembag::Tick(badgeexchangedlg::Numbered("emblemcheck%d", c), c == cell);
}

void CBadgeExchangeDlg::ShowBadgeGrid(Ctl2D::CCtlScrollBar*, int32_t position) { ShowGrid(position); }

void CBadgeExchangeDlg::ShowGrid(int32_t position)
{
    using namespace badgeexchangedlg;
    Ctl2D::CPicFolderScope folder(kFolder);
    for (int cell = 0; cell < kCells; ++cell) {
        const int64_t badge = int64_t(position) + cell;
        Label(Numbered("num%d", cell), "0");
        ShowCtl(Numbered("BadgeShadow%d", cell), true);
        Animation(Numbered("emblem%d", cell), "Emblem\\big%d.an", int(badge));
        for (const SOwned& entry : m_owned) {
            if (entry.badge != badge)
                continue;
            Label(Numbered("num%d", cell), std::to_string(entry.count));
            ShowCtl(Numbered("BadgeShadow%d", cell), false);
        }
    }
}

void CBadgeExchangeDlg::OnBadgeListAck(CMsg& msg)
{
    int32_t result = -1;
    msg.Read(result);
    if (msg.HasError()) {
        itembag::Log(1, __LINE__, "CBadgeExchangeDlg::OnBadgeListAck", "7598 without a result");
        return;
    }
    if (result == -1) {
        itembag::Notice(badgeexchangedlg::kNoticeOk, badgeexchangedlg::kDatabaseError);
        return;
    }
    if (result != 0)
        return;
    m_owned.clear();
    badgeexchangedlg::ReadOwned(msg, m_owned);
    auto* bar = dynamic_cast<Ctl2D::CCtlScrollBar*>(FindDlgCtl("familycreat_scoll"));
    ShowGrid(bar ? bar->GetPos() : 0);
}

void CBadgeExchangeDlg::OnSpecialBadgeClick(int, Ctl2D::ICtlInput*, int)
{
    itembag::Tick(FindDlgCtl("SpecialBadge"), true);
    itembag::Tick(FindDlgCtl("FamilyBadge"), false);
    ShowCtl(FindDlgCtl("SpecialExchangeWin"), true);
    ShowCtl(FindDlgCtl("FamilyExchangeWin"), false);
}

void CBadgeExchangeDlg::OnFamilyBadgeClick(int, Ctl2D::ICtlInput*, int)
{
    SelectCell(0);
    if (auto* bar = dynamic_cast<Ctl2D::CCtlScrollBar*>(FindDlgCtl("familycreat_scoll"))) {
        bar->SetPos(0);
        bar->MarkChanged();
    }
    itembag::Tick(FindDlgCtl("SpecialBadge"), false);
    itembag::Tick(FindDlgCtl("FamilyBadge"), true);
    ShowCtl(FindDlgCtl("SpecialExchangeWin"), false);
    ShowCtl(FindDlgCtl("FamilyExchangeWin"), true);
    badgeexchangedlg::Label(FindDlgCtl("emblemown"), std::to_string(m_owned.size()));
    ShowGrid(0);
}

void CBadgeExchangeDlg::OnBadgeCellClick(int, Ctl2D::ICtlInput* sender, int)
{
    Ctl2D::CCtlBase* clicked = Ctl2D::CtlFromInput(sender);
    for (int cell = 0; cell < kCells; ++cell)
        if (clicked && clicked == badgeexchangedlg::Numbered("emblemcheck%d", cell))
            SelectCell(cell);
}

void CBadgeExchangeDlg::OnExchangeClick(int, Ctl2D::ICtlInput*, int)
{
    int selected = 0;
    for (int cell = kCells - 1; cell >= 0; --cell) {
        auto* button = dynamic_cast<Ctl2D::CCtlButton*>(badgeexchangedlg::Numbered("emblemcheck%d", cell));
        if (button && button->m_pushed)
            selected = cell;
    }
    auto* bar = dynamic_cast<Ctl2D::CCtlScrollBar*>(FindDlgCtl("familycreat_scoll"));
    CMsg msg(kMsgExchange);
    msg.Write(int32_t((bar ? bar->GetPos() : 0) + selected));
    badgeexchangedlg::Send(msg);
}

void CBadgeExchangeDlg::OnExchangeAck(CMsg& msg)
{
    int32_t result = 0;
    msg.Read(result);
    if (msg.HasError()) {
        itembag::Log(1, __LINE__, "CBadgeExchangeDlg::OnExchangeAck", "7602 without a result");
        return;
    }
    const char* text = nullptr;
    switch (result) {
    case -1: text = badgeexchangedlg::kDatabaseError; break;
    case 0: {
        SendList();
        uint8_t value = 0;
        msg.Read(value);
        if (CQelUIMgr* ui = CQelUIMgr::Get())
            ui->ShowNoticeEx(kNoticeExchange, value, 0, 0, 0);
        return;
    }
    case 1: text = "发送到服务器的数据出现错误！"; break;
    case 2: text = "没有记录!"; break;
    case 3: text = "个数不足"; break;
    default: return;
    }
    itembag::Notice(badgeexchangedlg::kNoticeOk, text);
}
