/*
 * Declares the dialog with its message ids, limits, row types and state. Data goes one way: a
 * reply enters through OnNetMsg, a private reader stores it in a member, and a Show function draws
 * from that member. The getters expose this state read-only. Handlers find controls by name on
 * each use instead of keeping pointers, so Create has to load the layout before anything is shown.
 */
#pragma once
// The rich list: players ranked by their M points (the current period and the previous one),
// the top player's avatar, and a page per player (record, items on show, bracelets, tags, VIP
// privileges) that a click on a name opens. One layout holds the three windows, which take
// turns. The page's work is in PlutocratPlayerPage.cpp.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "dialog/DlgBase.h"
#include "dialog/events/VipTexTable.h"
#include "system/render/TextureMgr.h"

// Used here only through pointers and references, so declarations are enough; the VIP table is a
// member by value and needs its header.
class CPlayerInfo;
namespace Ctl2D {
class CCtlBase;
class CCtlScrollBar;
class ICtlInput;
} // namespace Ctl2D

class CPlutocratSystemDlg : public CDlgBase {
public:
    static constexpr const char* kLayout = "PlutocratSystem\\PlutocratSystem.xml";
    // In this group and the two below it, a request's reply is the next number up: 18000 is
    // answered by 18001, 18002 by 18003.
    static constexpr uint16_t kMsgList = 18000, kMsgListAck = 18001, kMsgOldList = 18002, kMsgOldListAck = 18003;
    static constexpr uint16_t kMsgPlayer = 18004, kMsgPlayerAck = 18005, kMsgShowItems = 18006, kMsgShowItemsAck = 18007;
    static constexpr uint16_t kMsgTags = 18008, kMsgTagsAck = 18009, kMsgStickTag = 18010, kMsgStickTagAck = 18011;
    // kMsgClosed goes out from the destructor, and OnNetMsg has no case for an answer to it.
    static constexpr uint16_t kMsgClosed = 18012, kMsgCatalogue = 18014, kMsgCatalogueAck = 18015;
    static constexpr uint16_t kMsgBangleTab = 15032, kMsgBangleCounts = 15033, kMsgBanglePage = 15034,
                              kMsgBanglePageAck = 15035, kMsgBangleBox = 15036;
    // Sent once the question in AskAddFriend is answered with 1; OnNetMsg handles no reply to it.
    static constexpr uint16_t kMsgAddFriend = 2033;
    // kRows and kMedals are also the number of indexed controls the loops look up, from 0 up to
    // one less, so changing them needs matching names in the layout.
    static constexpr int kRows = 7, kMedals = 3, kTabs = 4, kShowItems = 9, kTags = 6, kIcons = 12, kVipLines = 10;
    // kEntryNameBytes is the limit ReadEntries passes to CutName for both lists.
    static constexpr size_t kNameBytes = 16, kEntryNameBytes = 19, kShowTextBytes = 51;
    static constexpr const char* kNotRanked = "未上榜";

    // In a message the name stands between rank and points, so entries are read field by field and
    // not as a block.
    struct SRichListEntry {
        int32_t rank = 0;
        int32_t mPoints = 0;
        std::string name;
    };
    struct SShowItemEntry {
        int32_t item = 0;
        std::string text;
    };
    struct STagCatalogEntry {
        int32_t tag = 0;
        int32_t currency = 0; // non-zero: M coins, 0: G coins
        int32_t price = 0;
    };

    CPlutocratSystemDlg();
    ~CPlutocratSystemDlg() override;

    void Create() override;
    void OnNetMsg(CMsg* msg) override;
    void Close() override;

    int32_t GetCloseFlag() const { return m_closeFlag; }
    // The reference lasts as long as the dialog, but the next list reply replaces the contents, so
    // pointers to single entries must not be kept.
    const std::vector<SRichListEntry>& GetEntries() const { return m_entries; }
    const std::vector<SRichListEntry>& GetOldEntries() const { return m_oldEntries; }
    const std::string& GetViewedName() const { return m_viewedName; }
    int32_t GetSelectedTag() const { return m_selectedTag; }
    int32_t GetVipLineCount() const { return m_vipLineCount; }
    const CVipTexTable& GetVipTexts() const { return m_vipTexts; }

    // The lists from a scroll position (the scroll bars' handlers).
    void ShowList(Ctl2D::CCtlScrollBar* bar, int32_t position);
    // Neither list function reads its bar argument, which lets the reply handlers call them with
    // null and position 0.
    void ShowOldList(Ctl2D::CCtlScrollBar* bar, int32_t position);

private:
    // List (PlutocratSystemDlg.cpp).
    void OnListAck(CMsg& msg);
    void OnOldListAck(CMsg& msg);
    // Appends to out without clearing it; function is only the caller's name for the log.
    bool ReadEntries(CMsg& msg, int32_t count, std::vector<SRichListEntry>& out, const char* function);
    void ReadTopLook(CMsg& msg);
    void EmptyList();
    void OnBtnClose(int code, Ctl2D::ICtlInput* sender, int value);
    void OnBtnRank(int code, Ctl2D::ICtlInput* sender, int value);
    void OnBtnOld(int code, Ctl2D::ICtlInput* sender, int value);
    void OnBtnOldClose(int code, Ctl2D::ICtlInput* sender, int value);
    void OnBtnPageClose(int code, Ctl2D::ICtlInput* sender, int value);
    void OnBtnName(int code, Ctl2D::ICtlInput* sender, int value);
    void OnBtnAddFriend(int code, Ctl2D::ICtlInput* sender, int value);
    void AskAddFriend(const std::string& name);

    // Player page (PlutocratPlayerPage.cpp and the files beside it).
    void CreatePage();
    void OnPlayerAck(CMsg& msg);
    // counts is passed as a plain pointer, so the compiler does not check the 8: the caller must
    // supply an array of that size.
    bool ReadPlayerRecord(CMsg& msg, CPlayerInfo& record, uint32_t counts[8], uint32_t& angelExp, uint8_t& angelLevel);
    void ShowRecord(const CPlayerInfo& record, const uint32_t counts[8], uint32_t angelExp, uint8_t angelLevel);
    void ShowFameLuckCharm(CPlayerInfo& record);
    void OnShowItemsAck(CMsg& msg);
    void OnTagsAck(CMsg& msg);
    void OnTab(int code, Ctl2D::ICtlInput* sender, int value);
    void ChooseTab(int tab);
    void OnCheck(int code, Ctl2D::ICtlInput* sender, int value);
    void ChooseCheck(int check);
    void OnBtnPageAddFriend(int code, Ctl2D::ICtlInput* sender, int value);
    void SendName(uint16_t id);
    // VIP lines.
    void SetVip(int32_t notVip, int32_t level);
    void ShowVipLines(Ctl2D::CCtlScrollBar* bar, int32_t position);
    // Bracelets.
    void OnBangleCountsAck(CMsg& msg);
    void OnBanglePageAck(CMsg& msg);
    void OnBangleButton(int code, Ctl2D::ICtlInput* sender, int value);
    void SendBanglePage();
    // Tag catalogue.
    void OnBtnLabel(int code, Ctl2D::ICtlInput* sender, int value);
    void OnBtnLabelCancel(int code, Ctl2D::ICtlInput* sender, int value);
    void OnBtnLabelOk(int code, Ctl2D::ICtlInput* sender, int value);
    void OnLabelCheck(int code, Ctl2D::ICtlInput* sender, int value);
    void OnCatalogueAck(CMsg& msg);
    void ShowCatalogue(Ctl2D::CCtlScrollBar* bar, int32_t position);
    void OnStickTagAck(CMsg& msg);

    // Goes to the server as four bytes when the dialog is destroyed.
    int32_t m_closeFlag = 0;
    std::vector<SRichListEntry> m_entries, m_oldEntries;
    // Each equals the size of its vector and is the bound the Show functions test before indexing,
    // so the two must be updated together.
    int32_t m_count = 0, m_oldCount = 0;
    std::string m_viewedName;
    uint8_t m_viewedMale = 0;
    // Made with the dialog and handed to Notice beside the callback. The dialog's own share is
    // dropped when it is destroyed.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);

    // Page state.
    int32_t m_notVip = 1;
    int32_t m_vipLevel = 0;
    int32_t m_vipLineCount = 0;
    CVipTexTable m_vipTexts;
    std::vector<STexRect> m_angelNames[2];
    std::vector<SShowItemEntry> m_showItems;
    int32_t m_banglePage = 0;
    int32_t m_bangleType = 0;
    // The braces start all four at 0.
    int32_t m_banglePages[4] = {};
    std::vector<STagCatalogEntry> m_catalogue;
    int32_t m_catalogueFirst = 0;
    // Starts at -1, which differs from the 0 that a default catalogue entry holds.
    int32_t m_selectedTag = -1;
    std::string m_tagText;
};
