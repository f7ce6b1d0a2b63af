// The card's honours: `HonourInfo.txt` into the player-information manager by the card's rules,
// the badge answer (14003), the VIP state (17009) and the buttons that close the card and leave
// the screen a dialog to open (the lovers certificate, the bracelet show, VIP). The honour
// window itself is PlayerInfoHonourPage.cpp.
#include <cstdio>
#include <vector>

#include "2DControl/CtlBase.h"
#include "2DControl/Delegate.h"
#include "data/LineScan.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "dialog/DlgControls.h"
#include "dialog/playerinfo/PlayerInfoPageUi.h"
#include "dialog/playerinfo/PlayerInformationDlg.h"
#include "net/Msg.h"
#include "system/files/MemReader.h"
#include "system/files/Package.h"
#include "system/files/ReadDataFile.h"
#include "system/services/DlgNav.h"

namespace {

// Honours shown without a description.
bool HasNoDescription(int32_t id)
{
    // Both ranges include their ends: 100127 and 100157 lose their text, while 100128 to 100156
    // keep the description from the file.
    return (id >= 100101 && id <= 100127) || (id >= 100157 && id <= 100162);
}

// Folds a missing manager into a null record, so a caller may fetch the record first and test it
// later.
CPlayerInfo* OwnOf(CPlayerInfoMgr* players)
{
    return players ? players->GetOwnInfo() : nullptr;
}

} // namespace

// The table is read from Datas.bin, so that package is current only for the read itself. Parsing
// is left to ReadHonourTable, which works on plain memory and needs no package.
void CPlayerInformationDlg::LoadHonourTable()
{
    SetCurrentPackage("Datas.bin");
    std::vector<uint8_t> bytes;
    const bool read = ReadDataFile("HonourInfo.txt", bytes);
    // Runs whether or not the read succeeded, so the card goes on with UI.bin current. The package
    // that was current before the call is not remembered.
    SetCurrentPackage("Datas\\UI.bin");
    // A missing file leaves the table empty.
    ReadHonourTable(read ? reinterpret_cast<const char*>(bytes.data()) : "", read ? bytes.size() : 0);
}

// Replaces the whole table instead of adding to it: the manager's table and m_linkedHonours are
// cleared together, so a second load leaves no duplicates. Without a manager it returns before
// either is touched.
void CPlayerInformationDlg::ReadHonourTable(const char* data, size_t size)
{
    CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    if (!players)
        return;
    players->ClearHonourTable();
    m_linkedHonours.clear();
    // The reader gets a private copy with a closing null, so the caller's data need not be
    // terminated. The size passed on counts that null, and an input of size 0 still gives a valid
    // one-byte text.
    std::vector<char> text(data, data + size);
    text.push_back('\0');
    CMemReader reader;
    reader.Attach(text.data(), uint32_t(text.size()));
    char line[CMemReader::kLineMax];
    std::vector<SScanField> fields;
    while (reader.ReadLine(line)) {
        // Four fields without blanks: a description with a blank keeps its first word.
        ScanLine(line, "%s\t%s\t%s  %s", fields);
        const int32_t id = DecimalOf(fields[0].text);
        const int32_t linked = DecimalOf(fields[1].text);
        const std::string& name = fields[2].text;
        const std::string description = HasNoDescription(id) ? std::string() : fields[3].text;
        players->AddHonour(id, name, description);
        // A non-zero second field makes one line describe two honours. With id 5 and linked 9,
        // both are added with the same name and description, 5 is linked to 9, and 9 goes into
        // m_linkedHonours. The description is blanked by the first id alone; the linked id is not
        // tested.
        if (linked != 0) {
            players->AddHonour(linked, name, description);
            players->AddHonourLink(id, linked);
            m_linkedHonours.push_back(linked);
        }
    }
}

// Leaves the viewed name and the request code in the shared objects first and closes the card
// last, because the name comes from the card's own member. Either shared object may be missing;
// the card closes all the same.
void CPlayerInformationDlg::HandOver(uint32_t requestCode)
{
    if (CPlayerInfoMgr* players = CPlayerInfoMgr::Get())
        players->SetViewedPlayerName(m_shownName);
    if (CDlgNav* pending = CDlgNav::Get())
        pending->m_nextCode = requestCode;
    Close();
}

void CPlayerInformationDlg::OnCertificateDlgClick(int, Ctl2D::ICtlInput*, int)
{
    // The certificate dialog asks for the viewed player's certificate in the card's mode (the
    // opener's sex byte).
    if (CPlayerInfoMgr* players = CPlayerInfoMgr::Get()) {
        // Both fields must be set before HandOver, which closes the card.
        players->m_certificateMode = m_sexByte;
        players->m_certificateFlag = 1;
    }
    HandOver(kRequestCertificate);
}
void CPlayerInformationDlg::OnBangleDlgClick(int, Ctl2D::ICtlInput*, int) { HandOver(kRequestBangle); }
void CPlayerInformationDlg::OnVipSystemClick(int, Ctl2D::ICtlInput*, int) { HandOver(kRequestVip); }

// State 0 enables the VIP button, 1 disables it, and another value leaves it as it was. The zodiac
// request follows for every state that could be read; an answer without a state stops before it.
void CPlayerInformationDlg::OnVipStateAck(CMsg* msg)
{
    int32_t state = 0;
    msg->Read(state);
    if (msg->HasError()) {
        pinfo_ui::LogWarning("CPlayerInformationDlg::OnVipStateAck", "VIP state missing; dropped");
        return;
    }
    if (state == 0)
        EnableCtl(Ctl("BtnVipSystem"), true);
    else if (state == 1)
        EnableCtl(Ctl("BtnVipSystem"), false);
    // Then the zodiac page of the shown player.
    CMsg zodiac(kMsgZodiac);
    zodiac << m_shownName;
    Send(zodiac, 1);
}

// The result decides what else the body holds: 0 is followed by an id and an on/off byte, -6 by an
// id alone, and for the other results nothing more is read. The manager and the own record matter
// only to result 0, so the refusals still show their notices without them.
void CPlayerInformationDlg::OnBadgeEquipAck(CMsg* msg)
{
    int32_t result = 0;
    msg->Read(result);
    if (msg->HasError()) {
        pinfo_ui::LogWarning("CPlayerInformationDlg::OnBadgeEquipAck", "badge answer without its result; dropped");
        return;
    }
    CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    const CPlayerInfo* own = OwnOf(players);
    switch (result) {
    case 0: {
        uint32_t id = 0;
        uint8_t on = 0;
        msg->Read(id).Read(on);
        if (msg->HasError() || !players || !own) {
            pinfo_ui::LogWarning("CPlayerInformationDlg::OnBadgeEquipAck", "badge answer without its badge; dropped");
            return;
        }
        // The page is redrawn and the change flag set only if SetHonourEquipped returns true. The
        // extra data is requested in both cases.
        if (players->SetHonourEquipped(own->m_name, int32_t(id), on)) {
            RefreshHonourPage();
            players->m_honoursChanged = 1;
        }
        players->RequestPlayerExtra(own->m_name);
        return;
    }
    case -6: {
        int32_t id = 0;
        msg->Read(id);
        static const char* const kCloseFriendBadges[] = {"亲密无间", "心心相印", "情有独钟", "至情至真", "相濡以沫"};
        // The range check also guards the array: id - 100163 runs from 0 to 4, so 100165 picks
        // entry 2. An id that is missing or out of range gets the plain error notice.
        if (!msg->HasError() && id >= 100163 && id <= 100167) {
            char text[160];
            std::snprintf(text, sizeof(text), "请卸下当前的密友徽章(%s)，再进行替换。", kCloseFriendBadges[id - 100163]);
            pinfo_ui::NoticeBox(1, text);
        } else {
            pinfo_ui::NoticeBox(1, "error");
        }
        return;
    }
    case -5: pinfo_ui::NoticeBox(1, "栏位已满"); return;
    case -4: pinfo_ui::NoticeBox(1, "徽章信息错误"); return;
    case -3: pinfo_ui::NoticeBox(1, "该徽章已卸载"); return;
    case -2: pinfo_ui::NoticeBox(1, "该徽章已装备"); return;
    case -1: pinfo_ui::NoticeBox(1, "该徽章未获得"); return;
    default: return;
    }
}
