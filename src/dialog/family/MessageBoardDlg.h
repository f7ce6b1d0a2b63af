#pragma once
// The family message board: the members read the posts of their family's board in pages of
// six (pinned posts first), write posts and replies, search titles, and the office holders pin,
// unpin and delete posts. The server keeps the posts; after every change the dialog asks for
// the whole list again. Split: MessageBoardDlg.cpp (creation, list, pages, selection),
// MessageBoardWindows.cpp (reading, writing, search, the change requests and their answers).
#include <cstdint>
#include <string>
#include <vector>

#include "dialog/DlgBase.h"
#include "dialog/family/MessageBoardPosts.h"

namespace Ctl2D {
class CCtlBase;
class CCtlEdit;
class CCtlReportList;
} // namespace Ctl2D

class CMessageBoardDlg : public CDlgBase {
public:
    static constexpr const char* kLayout = "MessageBoardDlg\\MessageBoardDlg.xml";
    static constexpr const char* kSource = ".\\dialog\\family\\MessageBoardDlg";
    static constexpr uint32_t kRefreshMs = 5000;
    static constexpr uint32_t kStripText = 0xFFBB2077u;
    static constexpr uint32_t kStripGrey = 0xFF9C93A6u;
    static constexpr uint32_t kStripChosen = 0xFFFFFB8Au;
    static constexpr uint32_t kStripShadow = 0xFF9D4A2Du;
    static constexpr uint32_t kStripStartText = 0xFFFFFCA5u;
    enum : uint16_t {
        kMsgPost = 7571,
        kMsgPin = 7575,
        kMsgDelete = 7577,
        kMsgList = 7579,
        kMsgContent = 7581,
    };

    CMessageBoardDlg() = default;
    ~CMessageBoardDlg() override;

    void Create() override;
    void OnNetMsg(CMsg* msg) override;

    // Answers.
    void OnPostAck(CMsg& msg);     // 7572
    void OnPinAck(CMsg& msg);      // 7576
    void OnDeleteAck(CMsg& msg);   // 7578
    void OnPostListAck(CMsg& msg); // 7580
    void OnContentAck(CMsg& msg);  // 7582

    // The page strip and the list.
    void OnBtnPrevPages(int code, Ctl2D::ICtlInput* sender, int value);
    void OnBtnNextPages(int code, Ctl2D::ICtlInput* sender, int value);
    void OnPageNumberClick(int code, Ctl2D::ICtlInput* sender, int value);
    void OnPostSelected(Ctl2D::ICtlInput* sender, int row);
    void OnPostDoubleClick(Ctl2D::ICtlInput* sender, int row);
    void SetShownPosts(const std::vector<SBoardPost>& posts);
    void FillPostList();

    // The buttons.
    void OnBtnPin(int code, Ctl2D::ICtlInput* sender, int value);
    void OnBtnUnpin(int code, Ctl2D::ICtlInput* sender, int value);
    void OnBtnDelete(int code, Ctl2D::ICtlInput* sender, int value);
    void OnBtnRefresh(int code, Ctl2D::ICtlInput* sender, int value);
    void OnBtnIssue(int code, Ctl2D::ICtlInput* sender, int value);
    void OnBtnSubmitIssue(int code, Ctl2D::ICtlInput* sender, int value);
    void OnBtnCancelIssue(int code, Ctl2D::ICtlInput* sender, int value);
    void OnBtnReply(int code, Ctl2D::ICtlInput* sender, int value);
    void OnBtnCancelReply(int code, Ctl2D::ICtlInput* sender, int value);
    void OnBtnSearchMotif(int code, Ctl2D::ICtlInput* sender, int value);
    void OnBtnSearch(int code, Ctl2D::ICtlInput* sender, int value);
    void OnBtnCancelSearch(int code, Ctl2D::ICtlInput* sender, int value);

    // What the tests read.
    const std::vector<SBoardPost>& GetPosts() const { return m_posts; }
    const std::vector<SBoardPost>& GetShownPosts() const { return m_shownPosts; }
    int32_t GetCurPage() const { return m_curPage; }
    int32_t GetStripFirst() const { return m_stripFirst; }
    bool IsListComplete() const { return m_listComplete; }
    const std::string& GetTitle() const { return m_title; }
    uint32_t GetRefreshStamp() const { return m_refreshStamp; }

private:
    Ctl2D::CCtlBase* StripLabel(int index) const;
    Ctl2D::CCtlEdit* Edit(const char* name) const;
    // The strip shows `first` .. `first` + 6 with the first label pressed.
    void RelabelStrip(int32_t first);
    void ReleaseStrip();
    void PressLabel(int index);
    void ResetPostButtons();
    // The post id of the selected row; false without a selection.
    bool SelectedPostId(int32_t* id) const;
    const SBoardPost* FindPost(const std::vector<SBoardPost>& posts, int32_t id) const;
    void SendRequest(const CMsg& msg);
    void RequestList();

    std::string m_content;
    std::string m_searchText;
    std::string m_title;
    std::vector<SBoardPost> m_posts;
    std::vector<SBoardPost> m_shownPosts;
    uint32_t m_refreshStamp = 0;
    int32_t m_curPage = 1;
    int32_t m_stripFirst = 1;
    bool m_listComplete = true;
    Ctl2D::CCtlReportList* m_list = nullptr;
};
