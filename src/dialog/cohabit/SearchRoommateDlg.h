#pragma once
// The roommate recruitment board of the community hall: the posts the server listed (newest
// first), a post opened and read, the player's own post published or changed, and an answer to
// a post's author by mail. The posts live in CRoommatePostList; the board keeps the opened
// post's id and a copy of it, so that a list that grows or shrinks under it (a published or
// changed own post) leaves the opened post intact.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "data/room/RoommatePostList.h"
#include "dialog/lobby/LobbyRoomDlgBase.h"
#include "system/render/TextureMgr.h"

class CMsg;

namespace Ctl2D {
class CCtlBase;
class CCtlReportList;
class ICtlInput;
} // namespace Ctl2D

class CSearchRoommateDlg : public CLobbyRoomDlgBase {
public:
    static constexpr const char* kLayout = "CohabitDlg\\CohabitCollectDlg\\SearchRoommate.xml";
    static constexpr const char* kMalePicture = "CohabitDlg\\CohabitCollectDlg\\SearchRoommate15.an";
    static constexpr const char* kFemalePicture = "CohabitDlg\\CohabitCollectDlg\\SearchRoommate16.an";
    static constexpr uint16_t kMsgOpenPost = 13014, kMsgPostText = 13015, kMsgLaunch = 13016, kMsgLaunchAck = 13017,
                              kMsgModify = 13018, kMsgModifyAck = 13019, kMsgSendMail = 6004, kMsgSendMailAck = 6005,
                              kMsgRefresh = 2000;
    // The longest title and content a post may have, in bytes; the fields that receive them.
    static constexpr size_t kTitleMax = 40, kContentMax = 150;
    static constexpr size_t kContentField = 151, kExtraField = 17, kTitleField = 41;
    static constexpr int kStationeries = 17;

    CSearchRoommateDlg();
    ~CSearchRoommateDlg() override;

    void Create() override;
    void OnNetMsg(CMsg* msg) override;
    void FillPostList();

    void OnPostSelected(Ctl2D::ICtlInput* list, int row);
    void OnLaunch(int code, Ctl2D::ICtlInput* sender, int value);
    void OnSubmitPost(int code, Ctl2D::ICtlInput* sender, int value);
    void OnCancelPost(int code, Ctl2D::ICtlInput* sender, int value);
    void OnReply(int code, Ctl2D::ICtlInput* sender, int value);
    void OnFriendButton(int code, Ctl2D::ICtlInput* sender, int value);
    void OnFriendSelected(Ctl2D::ICtlInput* list, int row);
    void OnSendMail(int code, Ctl2D::ICtlInput* sender, int value);
    void OnCloseMail(int code, Ctl2D::ICtlInput* sender, int value);

    bool IsEditing() const { return m_editing; }
    int GetStationery() const { return m_stationery; }
    // The opened post (a copy), if any.
    const std::optional<CRoommatePost>& GetSelectedPost() const { return m_selected; }

private:
    void OnPostDetailAck(CMsg* msg);
    void OnLaunchPostAck(CMsg* msg);
    void OnModifyPostAck(CMsg* msg);
    void OnSendMailAck(CMsg* msg);
    // The post answers' id, extra text and title (cut to their fields, logged); false when the
    // body ends early.
    bool ReadPostAnswer(CMsg* msg, const char* function);
    void SendOpenPost(int32_t id);
    void CloseCompose();

    STexRect m_malePic{};
    STexRect m_femalePic{};
    // The last successful launch's or change's answer.
    int32_t m_answerId = -1;
    char m_answerExtra[kExtraField] = {};
    char m_answerTitle[kTitleField] = {};
    std::string m_composeTitle;
    std::string m_composeText;
    bool m_editing = false;
    std::optional<CRoommatePost> m_selected;
    int m_stationery = 0;

    Ctl2D::CCtlBase* m_main = nullptr;
    Ctl2D::CCtlReportList* m_list = nullptr;
    Ctl2D::CCtlBase* m_posterName = nullptr;
    Ctl2D::CCtlBase* m_title = nullptr;
    Ctl2D::CCtlBase* m_info = nullptr;
    Ctl2D::CCtlBase* m_launch = nullptr;
    Ctl2D::CCtlBase* m_launchEdit = nullptr;
    Ctl2D::CCtlBase* m_revert = nullptr;
    Ctl2D::CCtlBase* m_compose = nullptr;
    Ctl2D::CCtlBase* m_composeTitleEdit = nullptr;
    Ctl2D::CCtlBase* m_composeInfoEdit = nullptr;
    Ctl2D::CCtlBase* m_mailForm = nullptr;
    Ctl2D::CCtlBase* m_backgrounds[kStationeries] = {};
    Ctl2D::CCtlBase* m_mailAddress = nullptr;
    Ctl2D::CCtlBase* m_mailTitle = nullptr;
    Ctl2D::CCtlBase* m_mailText = nullptr;
    Ctl2D::CCtlBase* m_friend = nullptr;
    Ctl2D::CCtlReportList* m_friendList = nullptr;
    Ctl2D::CCtlBase* m_friendMap = nullptr;
};
