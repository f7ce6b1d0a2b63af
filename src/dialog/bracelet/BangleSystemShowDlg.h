#pragma once
// Another player's bracelets: the show page of the bracelet dialog on its own, for the player the
// player information manager holds as the viewed one (taken once, when the dialog is made; a
// host that views another player makes a new dialog). Only looked at: no wear buttons. The room
// and the community hall open it and hand it every server message.
#include <cstdint>
#include <string>
#include <vector>

#include "dialog/DlgBase.h"
#include "dialog/bracelet/BangleData.h"
#include "dialog/bracelet/BangleShowParts.h"
#include "system/render/TextureMgr.h"

class CMsg;
namespace Ctl2D {
class CCtlScrollBar;
class ICtlInput;
} // namespace Ctl2D

class CBangleSystemShowDlg : public CDlgBase {
public:
    static constexpr const char* kLayout = "BangleSystem\\BangleSystemShow.xml";

    CBangleSystemShowDlg() = default;
    ~CBangleSystemShowDlg() override;

    void Create() override;
    void OnNetMsg(CMsg* msg) override;

    void OnCountsAck(CMsg& msg);
    void OnShowBangleAck(CMsg& msg);
    void OnShowBoxAck(CMsg& msg);
    void OnGiftListAck(CMsg& msg);
    void ShowGiftRows(Ctl2D::CCtlScrollBar* bar, int32_t position);
    void OnShowBackClick(int code, Ctl2D::ICtlInput* sender, int value);
    void OnShowNextClick(int code, Ctl2D::ICtlInput* sender, int value);
    void OnShowGiftClick(int code, Ctl2D::ICtlInput* sender, int value);
    void OnShowPresentClick(int code, Ctl2D::ICtlInput* sender, int value);

    // What the tests read.
    const std::string& GetPlayerName() const { return m_name; }
    const bangle::SCounts& GetCounts() const { return m_counts; }
    int GetShowList() const { return m_showList; }
    int GetShowIndex() const { return m_showIndex; }
    const bangledlg::CGiveRows& GetGiveRows() const { return m_giveRows; }

private:
    void AskForBangle();
    void ShowAt(int list, int index);

    std::string m_name;
    // No counts before the first successful 15033: the paging buttons stay off until then.
    bangle::SCounts m_counts;
    int m_showList = 0;
    int m_showIndex = 0;
    bangledlg::CGiveRows m_giveRows;
    std::vector<STexRect> m_emptyFrames;
};
