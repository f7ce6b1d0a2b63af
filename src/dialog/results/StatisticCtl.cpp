/*
 * Finds dialog controls and effects by name and updates them through their concrete type. The
 * setters use dynamic_cast, which yields null for a null pointer or another kind of control, so
 * the result of a lookup can be passed straight in. The last functions handle the fade on leaving
 * and match record names to seated players.
 */
#include "dialog/results/StatisticCtl.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "2DControl/CtlLabel.h"
#include "2DControl/avtshow/CtlAvtShow.h"
#include "2DControl/CtlStatic.h"
#include "2DControl/bars/CtlProgressBar.h"
#include "2DControl/effects/EftBase.h"
#include "2DControl/labels/CtlNumLabel.h"
#include "avatar/DressTable.h"
#include "data/player/PlayerInfo.h"
#include "data/room/RoomSession.h"
#include "dialog/DlgControls.h"
#include "system/files/Package.h"
#include "system/render/UIPicMgr.h"
#include "ui/PicFolder.h"
#include "ui/QelUIMgr.h"

using namespace Ctl2D;

CCtlLabel* StatisLabel(const char* name)
{
    return dynamic_cast<CCtlLabel*>(FindDlgCtl(name));
}

CCtlBase* StatisCtlF(const char* format, int n)
{
    char name[64];
    // Names are cut to 63 characters, so a longer one would be looked up in its shortened form.
    std::snprintf(name, sizeof name, format, n);
    return FindDlgCtl(name);
}

CCtlBase* StatisCtlF2(const char* format, int a, int b)
{
    char name[64];
    std::snprintf(name, sizeof name, format, a, b);
    return FindDlgCtl(name);
}

CEftBase* StatisEffect(const char* name)
{
    CQelUIMgr* ui = CQelUIMgr::Get();
    return ui ? ui->FindEffect(name) : nullptr;
}

CEftBase* StatisEffectF(const char* format, int n)
{
    char name[64];
    std::snprintf(name, sizeof name, format, n);
    return StatisEffect(name);
}

void StatisNumber(CCtlBase* control, int32_t value)
{
    if (auto* num = dynamic_cast<CCtlNumLabel*>(control))
        num->SetSignedNumber(value);
    else if (auto* label = dynamic_cast<CCtlLabel*>(control))
        label->SetTextInt(value);
}

void StatisText(CCtlBase* control, const std::string& text)
{
    if (auto* label = dynamic_cast<CCtlLabel*>(control))
        label->SetText(text);
    else if (auto* bar = dynamic_cast<CCtlProgressBar*>(control))
        bar->SetText(text);
}

void StatisRoll(CCtlBase* control, int32_t value)
{
    if (auto* num = dynamic_cast<CCtlNumLabel*>(control)) {
        num->SetRollEnabled(true);
        num->RollTo(value);
    } else {
        // Controls that are not number labels cannot roll and get the final value at once.
        StatisNumber(control, value);
    }
}

void StatisBar(CCtlBase* control, int32_t low, int32_t high, int32_t value)
{
    auto* bar = dynamic_cast<CCtlProgressBar*>(control);
    if (!bar)
        return;
    // The range has to be set before the value, because the value is clamped to the range in
    // force: going from 0..100 to 0..500, a value of 300 set first would end at 100.
    bar->SetRange(low, high);
    StatisBarValue(control, value);
}

void StatisBarValue(CCtlBase* control, int32_t value)
{
    auto* bar = dynamic_cast<CCtlProgressBar*>(control);
    if (bar)
        bar->SetPos(value); // clamped to the bar's range
}

void StatisCentred(CCtlBase* control, uint32_t colour)
{
    if (auto* label = dynamic_cast<CCtlLabel*>(control)) {
        label->SetFormat(1, 4, 1);
        label->SetTextColor(colour);
    }
}

void StatisPicture(CCtlBase* control, const char* picture)
{
    auto* pic = dynamic_cast<CCtlStatic*>(control);
    CUIPicMgr* pics = CUIPicMgr::Get();
    if (!pic || !pics)
        return;
    std::vector<STexRect> frames;
    pics->GetAnimPic(picture, &frames);
    // A picture that yields no frames leaves the control with the frames it already had.
    if (!frames.empty())
        pic->SetFrameList(frames);
}

void StatisDressPicture(CCtlBase* control, int32_t item)
{
    const CDressEntry* entry = GetDressTable().Find(item);
    if (!entry || entry->m_strShowFile.empty())
        return;
    if (auto* show = dynamic_cast<CCtlAvtShow*>(control)) {
        // The avatar view gets only the file name, so the current picture folder must be set
        // first, and it stays set afterwards. A static control gets the folder as part of the path
        // instead.
        SetCurPicFolder("MatchItems\\");
        show->SetPicture(entry->m_strShowFile.c_str());
    }
    else
        StatisPicture(control, ("MatchItems\\" + entry->m_strShowFile).c_str());
}

void StatisFadeOutScreens(bool automatic, uint32_t fadeMs)
{
    CQelUIMgr* ui = CQelUIMgr::Get();
    if (!ui)
        return;
    // A leave by button starts the fade even if one is running, while an automatic leave does not
    // restart it.
    if (!automatic || !ui->IsFading())
        ui->StartFadeOut(fadeMs);
    ui->EnableScreen(false);
    if (!automatic)
        ui->EnableDialogScreen(false);
}

bool IsShown(CCtlBase* control)
{
    return control && control->IsVisible();
}

void StartEffect(CEftBase* effect)
{
    if (effect)
        effect->Start();
}

std::string StatisRecordName(const char* name, size_t size)
{
    // The length stops at the first zero byte or at the field's size, so a four-byte field filled
    // with abcd and no terminator gives exactly those four characters.
    return std::string(name, strnlen(name, size));
}

const CPlayerInfo* StatisSeatWithName(const std::string& name)
{
    CRoomSession* room = CRoomSession::Get();
    // An empty name is refused early because it would otherwise match a seated player whose name
    // field is empty.
    if (!room || name.empty())
        return nullptr;
    for (int seat = 0; seat < kPlayingSeats; ++seat) {
        const CPlayerInfo* p = room->SeatPlayer(seat);
        // The stored name is read with the same bounded helper as record names, so a name that
        // fills its whole field still compares correctly. With equal names the lowest seat wins.
        if (p && StatisRecordName(p->m_name, sizeof p->m_name) == name)
            return p;
    }
    return nullptr;
}
