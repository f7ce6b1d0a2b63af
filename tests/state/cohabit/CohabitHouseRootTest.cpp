// The way from the own house into the shared house and out, in the running client on the starter
// set against a scripted peer over TLS: the log-in's stand-in enters the real own house; the
// server refuses an own invitation (13001 −7), reports a refusal (13001 1) and an inviter taken
// (13056 −1), while the house stays; then an invitation comes (13002), whose 是 the player
// clicks: 13003 answers it, the inviter's word (13056 0) asks to move in (13005), the server's
// house (13006, the demo's) opens the real shared house, which asks for the house (13020) and its
// residents' VIP badges (17012): both residents stand, with the badges of 17013 (levels 2 and 7,
// each answered by 3077). Its 返回 clicked asks to leave (13022); the server's yes (13023 {0}) leads
// to the hall's stand-in with the house's arrival code.
// In the house a right click on 小舞 opens the player menu: 加为好友 asks the server (2033 {小舞});
// her menu again, 发送邮件 opens the second mail dialog with a letter to her; the letter's close,
// then the dialog's, and as it closes with unread mail in the box the house's own 邮件 button is
// hidden.
// In the house 小屋信息 (Visit) opens the house information: the server's house (2081, the
// demo's) asks for both partners' records (2037 walker, then 小舞), and both avatars stand side by
// side in its AvatarShow; 确定 closes it. 装修 (xiaowu) opens the house style dialog with the
// starter's wallpapers (the set loaded at start); 购买 and the question's 确定 send 13052, whose
// yes (13053 {0}) asks for the own record (2000) and closes the dialog.
// In the house a press on a pot of the scene asks for the garden data (13041 {0}); the server's
// empty pots (13042) open the plant panel through the garden maker, its invitation to grow
// together (13065) is answered with 是 (13064 {1, 4, 9}); 拍照 (Btn_photo) asks for the booth
// (13101), and the partner's yes (13106 {小舞, 1}) opens the booth's maker for the inviter.
// The real booth, with the catalogue loaded as a log-in's first lobby entry loads it: a pose, the
// first costume cell (13107), the photo (13116), the house's chat line back after it; and the
// window closed under a booth still waiting for the catalogue: the closing question takes the
// dialog layer, the booth leaves (13131) with its chat line and its catalogue listener.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "2DControl/avtshow/CtlAvtShow.h"
#include "data/catalog/ItemCatalog.h"
#include "data/house/CohabitHouseSet.h"
#include "data/player/MailBox.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "dialog/chat/ChatSysMgr.h"
#include "dialog/photo/PhotoStickerDlg.h"
#include "state/StateBase.h"
#include "state/StateFactory.h"
#include "state/StateMgr.h"
#include "avatar/RoomAvatar.h"
#include "avatar/ScreenProjection.h"
#include "platform/math/Matrix.h"
#include "state/cohabit/CohabitHouseLinks.h"
#include "state/lobby/LobbyHooks.h"
#include "state/room/RoomDialogs.h"
#include "system/scene/ModelNode.h"
#include "system/stage/StageScene.h"
#include "state/cohabit/StateCohabitHouse.h"
#include "state/myhouse/StateMyHouse.h"
#include "data/room/CohabitRoomSession.h"
#include "support/CloseQuestion.h"
#include "support/RootMouse.h"
#include "support/render/ScenePixels.h"
#include "support/starter/HouseStarter.h"
#include "system/scene/CameraMgr.h"
#include "support/RootRoomRun.h"
#include "support/RootTestUi.h"
#include "support/StarterRootTest.h"
#include "support/net/PeerScript.h"
#include "support/net/TestPeer.h"
#include "ui/QelUIMgr.h"

namespace cohabithouseroottest {

constexpr int kGapFrames = 8;

struct SSeen {
    std::vector<std::string> notices; // the notice texts the own house showed, in order
    bool leftHomeEarly = false;       // the own house left before the invitation was answered
    std::string houseName;
    bool districtShown = false;
    bool chatLineShown = false;
    bool residents[2] = {};          // each resident's avatar built
    std::string vip[2];              // what each resident's VIP badge shows
    int previousAtHall = -1, hallPage = -1;
    bool menuOpened = false;      // the player menu over 小舞 came up
    bool secondMailOpened = false;
    bool mailShownBefore = false; // the house's 邮件 before and after the second mail closed
    bool mailShownAfter = true;
    bool infoAvatars[2] = {};     // the house information's two avatars
    std::string infoLevel, infoAddress, infoPartner;
    size_t wallpapersAtStart = 0;
    std::string firstWallpaper;
    bool styleClosed = false;     // the house style dialog closed after the yes
    std::string plantPanel;       // the plant panel's maker: its arguments
    std::string booth;            // the photo booth's maker: mode, own and other name
    int potPressed = -1;          // the pot pressed in the scene
    int gardenStep = 0;           // how far the garden's test came
    // The motions' house: 小舞 walking from the server's 13026, the player seated by the sofa's
    // press, standing and walking by the arrow, both placed by 2132, the wallpaper of 13070.
    bool partnerWalked = false;
    std::string refusal;
    int sofaX = 0, sofaY = 0;
    bool seated = false;
    uint8_t seat = 255;
    bool stoodUp = false, walked = false;
    float pairGap = 0, pairDepth = 1;
    uint32_t wallpaperBefore = 0, wallpaperAfter = 0;
    int32_t wallpaperItem = 0;
    std::string coupleQuestion;
    int32_t friendsBefore = 0, friendsAfter = 0;
};
SSeen g_seen;
std::vector<std::string> g_boxes;

void KeepBox(const std::string&, const std::string& text, plat::MessageBoxIcon)
{
    g_boxes.push_back(text);
}

// The booth's tests load the item catalogue as a log-in's first lobby entry does: the run
// skips the lobby and comes straight into the house.
bool g_loadCatalogue = false;

class CLogInStandIn : public testsupport::CRootRoomDriver {
public:
    void MainStep() override
    {
        if (!testsupport::RootRoomGuard() || !Connected())
            return;
        if (g_loadCatalogue && LobbyLinks().loadItemCatalog)
            LobbyLinks().loadItemCatalog();
        CPlayerInfo own;
        std::snprintf(own.m_name, sizeof(own.m_name), "%s", "walker");
        own.m_familyEmblem = -1;
        if (CPlayerInfoMgr* players = CPlayerInfoMgr::Get())
            players->AddOrUpdatePlayer(own, true, true);
        testsupport::RootRoomRun().stage = 2;
        ChangeStateTo(CStateMyHouse::kStateId);
    }
};

// The own house: notes each notice it shows; clicks 是 once the invitation asks.
class CWatchedHome : public CStateMyHouse {
public:
    void MainStep() override
    {
        CStateMyHouse::MainStep();
        if (!testsupport::RootRoomGuard())
            return;
        ++m_frames;
        const std::string text = testsupport::UiNoticeText();
        if (!text.empty() && (g_seen.notices.empty() || g_seen.notices.back() != text))
            g_seen.notices.push_back(text);
        int& stage = testsupport::RootRoomRun().stage;
        if (stage == 2 && m_frames > kGapFrames) {
            testsupport::PushWindowFocus();
            stage = 3;
            m_clicked = m_frames;
        }
        if (IsLeaving() && stage < 4)
            g_seen.leftHomeEarly = true;
        if (stage == 3 && m_frames - m_clicked > kGapFrames && text.rfind("小舞邀请您", 0) == 0 &&
            testsupport::UiUsable("Dialog-Yes")) {
            if (!testsupport::PushClickOn("Dialog-Yes"))
                return testsupport::RootRoomFail("no control Dialog-Yes");
            stage = 4;
        }
    }

private:
    int m_frames = 0;
    int m_clicked = 0;
};

// The shared house: what its screen shows, then a click on 返回.
class CWatchedHouse : public CStateCohabitHouse {
public:
    void MainStep() override
    {
        CStateCohabitHouse::MainStep();
        if (!testsupport::RootRoomGuard() || m_clicked || ++m_frames < kGapFrames || !testsupport::UiUsable("houseexit"))
            return;
        g_seen.houseName = testsupport::UiLabel("housename");
        g_seen.districtShown = testsupport::UiVisible("LabMoonCity");
        g_seen.chatLineShown = testsupport::UiUsable("ChatEdit");
        for (int i = 0; i < 2; ++i) {
            g_seen.residents[i] = GetResident(i) != nullptr;
            g_seen.vip[i] = GetVipBadge(i);
        }
        m_clicked = true;
        if (!testsupport::PushClickOn("houseexit"))
            return testsupport::RootRoomFail("no control houseexit");
        testsupport::RootRoomRun().stage = 5;
    }

private:
    bool m_clicked = false;
    int m_frames = 0;
};

// The shared house of the menu test: right clicks on 小舞 (under her head, where her body stands),
// her menu's 加为好友, then her menu's 发送邮件 and the mail dialog's close; then 返回.
class CMenuHouse : public CStateCohabitHouse {
public:
    static constexpr int32_t kUnreadMail = 9;
    void MainStep() override
    {
        CStateCohabitHouse::MainStep();
        if (!testsupport::RootRoomGuard() || ++m_frames - m_last < kGapFrames)
            return;
        // The box the lobby's mail list left: one letter unread (the shared house reads no list).
        if (CMailBox* box = CMailBox::Get(); box && !box->Find(kUnreadMail)) {
            CMailHeader header;
            header.id = kUnreadMail;
            header.read = 0;
            box->Add(header);
        }
        switch (m_step) {
        case 0:
        case 2:
            if (testsupport::UiUsable("houseexit") && RightClickOnPartner())
                ++m_step;
            break;
        case 1:
        case 3: {
            const char* item = m_step == 1 ? "PopBtn_AddFriend" : "PopBtn_SendMail";
            if (testsupport::UiUsable(item)) {
                g_seen.menuOpened = true;
                testsupport::PushClickOn(item);
                Next();
            } else if (m_frames - m_last > 4 * kGapFrames) {
                // The press missed her: the next point lower on her body.
                m_step -= 1;
            }
            break;
        }
        case 4:
            if (GetDialog(DLG_SECOND_MAIL)) {
                g_seen.secondMailOpened = true;
                g_seen.mailShownBefore = testsupport::UiVisible("mail");
                // The letter to her is open over the list: its own close first.
                for (const char* form : {"CloseSend", "CloseSend1"})
                    if (testsupport::UiUsable(form) && testsupport::PushClickOn(form)) {
                        m_last = m_frames;
                        return;
                    }
                for (const char* close : {"Close", "Close1", "Close2"})
                    if (testsupport::UiUsable(close) && testsupport::PushClickOn(close)) {
                        Next();
                        break;
                    }
            }
            break;
        case 5:
            if (!GetDialog(DLG_SECOND_MAIL)) {
                g_seen.mailShownAfter = testsupport::UiVisible("mail");
                if (!testsupport::PushClickOn("houseexit"))
                    return testsupport::RootRoomFail("no control houseexit");
                testsupport::RootRoomRun().stage = 5;
                Next();
            }
            break;
        default:
            break;
        }
    }

private:
    void Next()
    {
        ++m_step;
        m_last = m_frames;
    }
    bool RightClickOnPartner()
    {
        CRoomAvatar* partner = GetResident(1);
        int32_t x = 0, y = 0;
        if (!partner || !partner->GetHeadScreenPosition(&x, &y))
            return false;
        if (m_tries >= 6) {
            testsupport::RootRoomFail("no right click reached 小舞");
            return false;
        }
        testsupport::PushRightClickAt(std::clamp(x, 2, 797), std::clamp(y + 10 + 15 * m_tries++, 2, 597));
        m_last = m_frames;
        return true;
    }
    int m_step = 0, m_frames = 0, m_last = 0, m_tries = 0;
};

// The shared house of the dialogs' test: 小屋信息, its 确定 once both avatars stand, 装修, 购买,
// the question's 确定, then 返回 once the house style dialog has closed.
class CDialogsHouse : public CStateCohabitHouse {
public:
    void MainStep() override
    {
        CStateCohabitHouse::MainStep();
        if (!testsupport::RootRoomGuard() || ++m_frames - m_last < kGapFrames)
            return;
        switch (m_step) {
        case 0:
            if (testsupport::UiUsable("Visit")) {
                g_seen.wallpapersAtStart = CohabitHouseSetTable::Get().wallpapers.size();
                Press("Visit");
            }
            break;
        case 1: {
            auto* show = dynamic_cast<Ctl2D::CCtlAvtShow*>(testsupport::UiCtl("AvatarShow"));
            if (GetDialog(DLG_HOUSE_INFO) && show && show->m_pMain && show->m_pPartner && testsupport::UiUsable("confirm")) {
                g_seen.infoAvatars[0] = show->m_pMain != nullptr;
                g_seen.infoAvatars[1] = show->m_pPartner != nullptr;
                g_seen.infoLevel = testsupport::UiLabel("RoomLv");
                g_seen.infoAddress = testsupport::UiLabel("Address");
                g_seen.infoPartner = testsupport::UiLabel("UserName1");
                Press("confirm");
            }
            break;
        }
        case 2:
            if (!GetDialog(DLG_HOUSE_INFO) && testsupport::UiUsable("xiaowu"))
                Press("xiaowu");
            break;
        case 3:
            if (testsupport::UiUsable("singlebreed")) {
                g_seen.firstWallpaper = testsupport::UiLabel("ItemName1");
                Press("singlebreed");
            }
            break;
        case 4:
            if (testsupport::UiUsable("Dialog-OK"))
                Press("Dialog-OK");
            break;
        case 5:
            if (!GetDialog(DLG_HOUSE_STYLE)) {
                g_seen.styleClosed = true;
                Press("houseexit");
                testsupport::RootRoomRun().stage = 5;
            }
            break;
        default:
            break;
        }
    }

private:
    void Press(const char* name)
    {
        if (!testsupport::PushClickOn(name))
            return testsupport::RootRoomFail(std::string("no control ") + name);
        ++m_step;
        m_last = m_frames;
    }
    int m_step = 0, m_frames = 0, m_last = 0;
};

// The shared house of the motions' test: 小舞 walks as the server says; a press on the sofa's box
// (scene 40's object 7) seats the player; Right stands up and walks, its release stops (the
// server then starts a motion, changes the wallpaper and asks a couple question); Yes, 返回.
class CMotionsHouse : public CStateCohabitHouse {
public:
    void MainStep() override
    {
        CStateCohabitHouse::MainStep();
        if (!testsupport::RootRoomGuard() || ++m_frames - m_last < kGapFrames)
            return;
        const CCohabitRoomSession* house = CCohabitRoomSession::Get();
        const int own = house ? house->ownResident : 0;
        switch (m_step) {
        case 0:
            // The refusal of 小舞's invitation, said as it went out.
            if (testsupport::UiUsable("Dialog-Close")) {
                g_seen.refusal = testsupport::UiNoticeText();
                g_seen.partnerWalked = GetResident(1 - own) && GetResident(1 - own)->m_bWalking == 1;
                testsupport::PushClickOn("Dialog-Close");
                m_last = m_frames;
            } else if (testsupport::UiUsable("houseexit") && GetResident(0) && GetResident(1) && GetStage()) {
                g_seen.wallpaperBefore = GetStage()->wallpaper;
                if (CPlayerInfoMgr* players = CPlayerInfoMgr::Get())
                    g_seen.friendsBefore = players->m_friendCount;
                const plat::math::Vector3 sofa = testsupport::ScreenSpot(
                    *CCameraMgr::Get(), testsupport::kHouseSofaX, testsupport::kHouseSofaHalf, testsupport::kHouseSofaZ);
                g_seen.sofaX = int(sofa.x);
                g_seen.sofaY = int(sofa.y);
                testsupport::PushClickAt(int(sofa.x), int(sofa.y));
                Next();
            }
            break;
        case 1:
            if (IsResidentSeated(own) && GetOwnSeat() != 255) {
                g_seen.seated = true;
                g_seen.seat = GetOwnSeat();
                testsupport::PushKey(true, SDLK_RIGHT);
                Next();
            } else if (m_frames - m_last > 10 * kGapFrames) {
                testsupport::RootRoomFail("the sofa's press seated nobody");
            }
            break;
        case 2:
            g_seen.stoodUp = !IsResidentSeated(own);
            g_seen.walked = GetResident(own)->m_bWalking != 0;
            testsupport::PushKey(false, SDLK_RIGHT);
            Next();
            break;
        case 3:
            if (testsupport::UiNoticeText().rfind("玩家Ann", 0) == 0 && testsupport::UiUsable("Dialog-Yes")) {
                g_seen.coupleQuestion = testsupport::UiNoticeText();
                g_seen.pairGap = GetResident(own)->m_vPos.x - GetResident(1 - own)->m_vPos.x;
                g_seen.pairDepth = GetResident(own)->m_vPos.z - GetResident(1 - own)->m_vPos.z;
                g_seen.wallpaperAfter = GetStage()->wallpaper;
                g_seen.wallpaperItem = house ? house->wallpaperItem : 0;
                if (CPlayerInfoMgr* players = CPlayerInfoMgr::Get())
                    g_seen.friendsAfter = players->m_friendCount;
                testsupport::PushClickOn("Dialog-Yes");
                Next();
            }
            break;
        case 4:
            if (testsupport::UiUsable("houseexit")) {
                testsupport::PushClickOn("houseexit");
                testsupport::RootRoomRun().stage = 5;
                Next();
            }
            break;
        default:
            break;
        }
    }

private:
    void Next()
    {
        ++m_step;
        m_last = m_frames;
    }
    int m_step = 0, m_frames = 0, m_last = 0;
};

// The shared house of the garden's test: a press on the first pot of the scene that no button
// covers, 是 to the invitation to grow together, 拍照, then 返回 once the booth is made.
class CGardenHouse : public CStateCohabitHouse {
public:
    void MainStep() override
    {
        CStateCohabitHouse::MainStep();
        if (!testsupport::RootRoomGuard() || ++m_frames - m_last < kGapFrames)
            return;
        switch (m_step) {
        case 0:
            if (testsupport::UiUsable("houseexit") && !testsupport::UiVisible("Win_help") && PressPot())
                Next();
            else if (testsupport::UiUsable("helpColse"))
                testsupport::PushClickOn("helpColse");
            break;
        case 1:
            if (!g_seen.plantPanel.empty() && testsupport::UiNoticeText() == "愿意一起培育吗？" &&
                testsupport::UiUsable("Dialog-Yes")) {
                testsupport::PushClickOn("Dialog-Yes");
                Next();
            }
            break;
        case 2:
            if (testsupport::UiUsable("Btn_photo")) {
                testsupport::PushClickOn("Btn_photo");
                Next();
            }
            break;
        case 3:
            if (!g_seen.booth.empty() && testsupport::UiUsable("houseexit")) {
                testsupport::PushClickOn("houseexit");
                testsupport::RootRoomRun().stage = 5;
                Next();
            }
            break;
        default:
            break;
        }
    }

private:
    void Next()
    {
        g_seen.gardenStep = ++m_step;
        m_last = m_frames;
    }
    // The middle of a pot's box on the screen, left of the bar's buttons' column.
    bool PressPot()
    {
        CStageScene* stage = GetStage();
        for (uint32_t pot = 0; stage && pot < 4; ++pot) {
            CModelNode* node = stage->GetObjectNode(pot);
            if (!node)
                continue;
            const plat::math::Matrix& world = node->GetWorldMatrix();
            int32_t x = 0, y = 0;
            if (!ProjectToScreen800({world._41, world._42 + 12.0f, world._43}, &x, &y, nullptr) || x < 120 || x > 780 ||
                y < 100 || y > 420)
                continue;
            g_seen.potPressed = int(pot);
            testsupport::PushClickAt(x, y);
            return true;
        }
        return false;
    }
    int m_step = 0, m_frames = 0, m_last = 0;
};


// What the booth's test saw: how far it came, the chat's edit box while the booth was open and
// after it closed.
struct SBoothSeen {
    int step = 0;
    bool boothOpened = false, boothChat = false, houseChatBack = false;
};
SBoothSeen g_booth;

// The shared house of the booth's test: 拍照, the partner's yes opens the real booth as host;
// 下个动作, the first costume cell, 拍照 with 确定, the taken notice closed; the booth goes and
// the house's chat comes back; then 返回.
class CBoothHouse : public CStateCohabitHouse {
public:
    void MainStep() override
    {
        CStateCohabitHouse::MainStep();
        if (!testsupport::RootRoomGuard() || ++m_frames - m_last < kGapFrames)
            return;
        CChatSysMgr* chat = CChatSysMgr::Get();
        const void* edit = chat ? static_cast<const void*>(chat->GetEdit()) : nullptr;
        switch (m_step) {
        case 0:
            if (testsupport::UiUsable("helpColse"))
                testsupport::PushClickOn("helpColse");
            else if (testsupport::UiUsable("Btn_photo")) {
                testsupport::PushClickOn("Btn_photo");
                Next();
            }
            break;
        case 1:
            if (GetDialog(DLG_PHOTO_BOOTH) && testsupport::UiUsable("btn_PosNext")) {
                g_booth.boothOpened = dynamic_cast<CPhotoStickerDlg*>(GetDialog(DLG_PHOTO_BOOTH)) != nullptr;
                g_booth.boothChat = edit && edit == testsupport::UiCtl("edtbox_Text");
                testsupport::PushClickOn("btn_PosNext");
                Next();
            }
            break;
        case 2:
            // The costume grid's first cell: the catalogue's first coat of the own list.
            if (testsupport::UiUsable("btn_normal_0")) {
                testsupport::PushClickOn("btn_normal_0");
                Next();
            }
            break;
        case 3:
            if (testsupport::UiUsable("btn_TakePhoto")) {
                testsupport::PushClickOn("btn_TakePhoto");
                Next();
            }
            break;
        case 4:
            if (testsupport::UiNoticeText() == CPhotoStickerDlg::kPhotoQuestion && testsupport::UiUsable("Dialog-OK")) {
                testsupport::PushClickOn("Dialog-OK");
                Next();
            }
            break;
        case 5:
            if (testsupport::UiNoticeText() == CPhotoStickerDlg::kPhotoTaken && testsupport::UiUsable("Dialog-Close")) {
                testsupport::PushClickOn("Dialog-Close");
                Next();
            }
            break;
        case 6:
            if (!GetDialog(DLG_PHOTO_BOOTH) && testsupport::UiUsable("houseexit")) {
                g_booth.houseChatBack = edit && edit == testsupport::UiCtl("ChatEdit");
                testsupport::PushClickOn("houseexit");
                testsupport::RootRoomRun().stage = 5;
                Next();
            }
            break;
        default:
            break;
        }
    }

private:
    void Next()
    {
        g_booth.step = ++m_step;
        m_last = m_frames;
    }
    int m_step = 0, m_frames = 0, m_last = 0;
};

// The shared house of the window's closing with the booth open: 拍照, the partner's yes opens
// the real booth as host, whose costumes wait for the catalogue (the server never answers);
// the window is closed under it. The closing question takes the dialog layer: the booth must be
// gone with its chat line and its catalogue listener before the question is answered.
struct SClosingSeen {
    bool boothOpened = false, windowClosed = false;
    bool questionOpen = false, boothGone = false, chatLetGo = false, houseChat = false;
    size_t listenersBefore = 0, listenersWaiting = 0, listenersAfter = 99;
    std::string noticeAfter = "?";
};
SClosingSeen g_closing;

class CBoothClosingHouse : public CStateCohabitHouse {
public:
    void MainStep() override
    {
        CStateCohabitHouse::MainStep();
        CStateMgr* mgr = CStateMgr::Get();
        if (g_closing.windowClosed && !g_closing.questionOpen && mgr && mgr->GetDialog(CStateMgr::DLG_OVERLAY)) {
            // The frame the question came up in: the booth has already gone this step.
            CChatSysMgr* chat = CChatSysMgr::Get();
            const void* edit = chat ? static_cast<const void*>(chat->GetEdit()) : nullptr;
            g_closing.questionOpen = true;
            g_closing.boothGone = !GetDialog(DLG_PHOTO_BOOTH);
            g_closing.chatLetGo = edit != m_boothEdit;
            g_closing.houseChat = edit && edit == testsupport::UiCtl("ChatEdit");
            const CItemCatalog* catalog = CItemCatalog::Get();
            g_closing.listenersAfter = catalog ? catalog->ListenerCount() : 99;
            g_closing.noticeAfter = testsupport::UiNoticeText();
            testsupport::RootRoomRun().stage = 6;
        }
        if (!testsupport::RootRoomGuard() || ++m_frames - m_last < kGapFrames)
            return;
        if (!m_clicked && testsupport::UiUsable("helpColse")) {
            testsupport::PushClickOn("helpColse");
            m_last = m_frames;
        } else if (!m_clicked && testsupport::UiUsable("Btn_photo")) {
            const CItemCatalog* catalog = CItemCatalog::Get();
            g_closing.listenersBefore = catalog ? catalog->ListenerCount() : 0;
            testsupport::PushClickOn("Btn_photo");
            m_clicked = true;
            m_last = m_frames;
        } else if (m_clicked && !g_closing.windowClosed && GetDialog(DLG_PHOTO_BOOTH) &&
                   testsupport::UiNoticeText() == kWaiting) {
            const CItemCatalog* catalog = CItemCatalog::Get();
            g_closing.listenersWaiting = catalog ? catalog->ListenerCount() : 0;
            g_closing.boothOpened = true;
            m_boothEdit = testsupport::UiCtl("edtbox_Text");
            g_closing.windowClosed = true;
            testsupport::RootRoomRun().stage = 5;
            testsupport::CloseClientWindow();
        }
    }

private:
    static constexpr const char* kWaiting = "请稍候……";
    const void* m_boothEdit = nullptr;
    bool m_clicked = false;
    int m_frames = 0, m_last = 0;
};

class CHallStandIn : public testsupport::CRootRoomDriver {
public:
    void MainStep() override
    {
        if (!testsupport::RootRoomGuard())
            return;
        CStateMgr* mgr = CStateMgr::Get();
        g_seen.previousAtHall = mgr->GetPreviousStateId();
        g_seen.hallPage = mgr->GetHallPage();
        testsupport::RootRoomDone(6);
    }
};

// The demo server's rule that begins with `start` ("" none).
std::string DemoRule(const std::string& start)
{
    std::ifstream in(std::string(QEL_TEST_SOURCE_DIR) + "/tools/demo/frontdoor.peer");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind(start, 0) == 0)
            return line;
    return "";
}

// The demo server's answer to 13005: the shared house it opens.
std::string DemoHouseRule() { return DemoRule("on 13005 send 13006 "); }

// The demo server's item catalogue: the version (5012, both answers), the goods (5014) and the
// set list (5010), as a log-in's first lobby entry asks for them.
std::string CatalogueRules()
{
    std::ifstream in(std::string(QEL_TEST_SOURCE_DIR) + "/tools/demo/frontdoor.peer");
    std::string rules, line;
    while (std::getline(in, line))
        for (const char* start : {"on 5012 ", "on 5014 ", "on 5010 "})
            if (line.rfind(start, 0) == 0)
                rules += line + "\n";
    return rules;
}

class CohabitHouseRoot : public testsupport::CStarterRootTest {
protected:
    CohabitHouseRoot() : CStarterRootTest(&KeepBox) {}
    void SetUp() override
    {
        CStarterRootTest::SetUp();
        g_seen = SSeen();
        g_boxes.clear();
        g_loadCatalogue = false;
        CStateFactory::Register(1, [] { return static_cast<IState*>(new CLogInStandIn); });
        CStateFactory::Register(15, [] { return static_cast<IState*>(new CWatchedHome); });
        CStateFactory::Register(26, [] { return static_cast<IState*>(new CWatchedHouse); });
        CStateFactory::Register(16, [] { return static_cast<IState*>(new CHallStandIn); });
    }
};

TEST_F(CohabitHouseRoot, AnInvitationAtHomeLeadsIntoTheSharedHouseAndReturnLeavesForTheHall)
{
    const std::string house = DemoHouseRule();
    ASSERT_FALSE(house.empty());
    CTestPeer peer;
    peer.SetDefaultTimeout(30000);
    std::string error;
    // The script's texts are UTF-8, as in the demo server's file.
    const char8_t* rules =
        // The own house's last entry request: the refusals, then the invitation.
        u8"on 13041 send 13001 i32:-7 send 13001 i32:1 str:\"阿杰\" send 13056 i32:-1 "
        u8"send 13002 str:\"小舞\" u8:2\n"
        u8"on 13003 send 13056 i32:0\n"
        u8"in house on 13022 send 13023 i32:0 mode -\n"
        u8"in house on 17012 send 17013 u8:0 i32:0 i32:2 send 17013 u8:1 i32:0 i32:7\n"
        u8"ignore 2100\n";
    const std::string script = reinterpret_cast<const char*>(rules) + house + "\n";
    ASSERT_TRUE(LoadPeerScript(script, peer, error)) << error;
    EXPECT_TRUE(testsupport::RunRootRoom(peer, 90000, m_hooks));
    EXPECT_EQ(peer.GetFailure(), "");
    EXPECT_EQ(testsupport::RootRoomRun().failures, std::vector<std::string>{});
    EXPECT_EQ(g_boxes, std::vector<std::string>{});
    EXPECT_EQ(testsupport::RootRoomRun().stage, 6);
    // The house stayed through the refusals; the last of them and the invitation were shown.
    EXPECT_FALSE(g_seen.leftHomeEarly);
    ASSERT_FALSE(g_seen.notices.empty());
    EXPECT_EQ(g_seen.notices.back().rfind("小舞邀请您", 0), 0u);
    // 是 answered with the inviter's name and value; the inviter's word asked to move in.
    EXPECT_EQ(testsupport::ReceivedBodies(peer, 13003),
              (std::vector<std::vector<uint8_t>>{{1, 4, 0, 0xD0, 0xA1, 0xCE, 0xE8, 2}}));
    EXPECT_EQ(testsupport::ReceivedBodies(peer, 13005).size(), 1u);
    EXPECT_EQ(testsupport::ReceivedBodies(peer, 13020).size(), 1u);
    EXPECT_EQ(testsupport::ReceivedBodies(peer, 17012).size(), 1u);
    EXPECT_EQ(testsupport::ReceivedBodies(peer, 13022).size(), 1u);
    // The shared house's screen: the house's name, its district, the chat line.
    EXPECT_EQ(g_seen.houseName, "爱的小屋");
    EXPECT_TRUE(g_seen.districtShown);
    EXPECT_TRUE(g_seen.chatLineShown);
    // Both residents stand in the house, the player's VIP badge of level 2, 小舞's badge item of
    // level 7; each badge asked for the next (3077).
    EXPECT_TRUE(g_seen.residents[0]);
    EXPECT_TRUE(g_seen.residents[1]);
    EXPECT_EQ(g_seen.vip[0], "Item2D_Pack\\Vip2.an");
    EXPECT_EQ(g_seen.vip[1], "item 102040");
    EXPECT_EQ(testsupport::ReceivedBodies(peer, 3077).size(), 2u);
    // The hall comes after the shared house, with the house's arrival code.
    EXPECT_EQ(g_seen.previousAtHall, 26);
    EXPECT_EQ(g_seen.hallPage, 12);
}

TEST_F(CohabitHouseRoot, SharedHousePlayerMenuBefriendsAndMailsThePartner)
{
    const std::string house = DemoHouseRule();
    ASSERT_FALSE(house.empty());
    CStateFactory::Register(26, [] { return static_cast<IState*>(new CMenuHouse); });
    CTestPeer peer;
    peer.SetDefaultTimeout(30000);
    std::string error;
    const char8_t* rules =
        u8"on 13041 send 13002 str:\"小舞\" u8:2\n"
        u8"on 13003 send 13056 i32:0\n"
        u8"in house on 13022 send 13023 i32:0 mode -\n"
        u8"ignore 2100\n";
    const std::string script = reinterpret_cast<const char*>(rules) + house + "\n";
    ASSERT_TRUE(LoadPeerScript(script, peer, error)) << error;
    EXPECT_TRUE(testsupport::RunRootRoom(peer, 180000, m_hooks));
    EXPECT_EQ(peer.GetFailure(), "");
    EXPECT_EQ(testsupport::RootRoomRun().failures, std::vector<std::string>{});
    EXPECT_EQ(testsupport::RootRoomRun().stage, 6);
    EXPECT_TRUE(g_seen.menuOpened);
    // 加为好友 sends her name: {len 4, 小舞 in GBK}.
    EXPECT_EQ(testsupport::ReceivedBodies(peer, 2033),
              (std::vector<std::vector<uint8_t>>{{4, 0, 0xD0, 0xA1, 0xCE, 0xE8}}));
    // The second mail dialog came from her menu; closed with an unread mail, 邮件 is hidden.
    EXPECT_TRUE(g_seen.secondMailOpened);
    EXPECT_TRUE(g_seen.mailShownBefore);
    EXPECT_FALSE(g_seen.mailShownAfter);
}

TEST_F(CohabitHouseRoot, TheHouseInformationShowsBothPartnersAndTheHouseStyleBuysAWallpaper)
{
    const std::string house = DemoHouseRule();
    // The demo's house information, the purchase's yes, and the two partners' records: the demo's
    // 新舞者 as the stand-in's "walker", and 小舞.
    const std::string info = DemoRule("on 2080 send 2081 ");
    const std::string bought = DemoRule("in house on 13052 send 13053 ");
    std::string own = DemoRule(reinterpret_cast<const char*>(u8"on 2037 str:\"新舞者\" send 2038 "));
    const std::string partner = DemoRule(reinterpret_cast<const char*>(u8"on 2037 str:\"小舞\" send 2038 "));
    // The own record reports the demo's balances, which the demo keeps as counters.
    const std::string balances = DemoRule("counter g ") + "\n" + DemoRule("counter m ") + "\n";
    ASSERT_FALSE(house.empty() || info.empty() || bought.empty() || own.empty() || partner.empty());
    const std::string demoName = reinterpret_cast<const char*>(u8"\"新舞者\"");
    for (size_t at = own.find(demoName); at != std::string::npos; at = own.find(demoName))
        own.replace(at, demoName.size(), "\"walker\"");
    CStateFactory::Register(26, [] { return static_cast<IState*>(new CDialogsHouse); });
    CTestPeer peer;
    peer.SetDefaultTimeout(30000);
    std::string error;
    const char8_t* rules =
        u8"on 13041 send 13002 str:\"小舞\" u8:2\n"
        u8"on 13003 send 13056 i32:0\n"
        u8"in house on 13022 send 13023 i32:0 mode -\n"
        u8"ignore 2100\n";
    const std::string script = balances + reinterpret_cast<const char*>(rules) + house + "\n" + info + "\n" + bought +
                               "\n" + own + "\n" + partner + "\n";
    ASSERT_TRUE(LoadPeerScript(script, peer, error)) << error;
    EXPECT_TRUE(testsupport::RunRootRoom(peer, 180000, m_hooks));
    EXPECT_EQ(peer.GetFailure(), "");
    EXPECT_EQ(testsupport::RootRoomRun().failures, std::vector<std::string>{});
    EXPECT_EQ(testsupport::RootRoomRun().stage, 6);
    // The set was read at start: the starter's three wallpapers, the first in the first row.
    EXPECT_EQ(g_seen.wallpapersAtStart, 3u);
    EXPECT_EQ(g_seen.firstWallpaper, "粉色花纹");
    // 2080 {walker}; 2037 for walker (flag 0), then for 小舞.
    EXPECT_EQ(testsupport::ReceivedBodies(peer, 2080), (std::vector<std::vector<uint8_t>>{{6, 0, 'w', 'a', 'l', 'k', 'e', 'r'}}));
    const auto records = testsupport::ReceivedBodies(peer, 2037);
    ASSERT_GE(records.size(), 2u);
    EXPECT_EQ(records[records.size() - 2], (std::vector<uint8_t>{6, 0, 'w', 'a', 'l', 'k', 'e', 'r'}));
    EXPECT_EQ(records.back(), (std::vector<uint8_t>{4, 0, 0xD0, 0xA1, 0xCE, 0xE8}));
    EXPECT_TRUE(g_seen.infoAvatars[0]);
    EXPECT_TRUE(g_seen.infoAvatars[1]);
    EXPECT_EQ(g_seen.infoLevel, "别墅");
    EXPECT_EQ(g_seen.infoAddress, "彩虹岛");
    EXPECT_EQ(g_seen.infoPartner, "小舞");
    // The first wallpaper bought: {0, 400101, 0}; the yes asked for the own record and closed.
    EXPECT_EQ(testsupport::ReceivedBodies(peer, 13052),
              (std::vector<std::vector<uint8_t>>{{0, 0, 0, 0, 0xE5, 0x1A, 0x06, 0x00, 0, 0, 0, 0}}));
    EXPECT_TRUE(g_seen.styleClosed);
    EXPECT_GE(testsupport::ReceivedBodies(peer, 2000).size(), 2u);
}

// The real house over TLS by the mouse and the keys: 小舞's walk (13026) keeps her from a motion,
// so her invitation (2131) is refused at once (2130 by hand); the sofa's press asks to sit (13075
// {1}), seat 1 seats the player; Right stands up (13077) and starts a walk to the right (13025 by
// hand from seat 1's stand-up spot); its release stops; the server's 2132 places both, 13070
// changes the wallpaper the scene shows, 6501's Yes sends 6504 by hand, and the server's 2034
// moves the friend count once.
TEST_F(CohabitHouseRoot, TheSofaTheArrowsAndTheServersMotionsInTheSharedHouse)
{
    const std::string house = DemoHouseRule();
    const std::string sit = DemoRule("in house on 13075 send 13076 ");
    const std::string stand = DemoRule("in house on 13077 send 13078 ");
    ASSERT_FALSE(house.empty() || sit.empty() || stand.empty());
    CStateFactory::Register(26, [] { return static_cast<IState*>(new CMotionsHouse); });
    CTestPeer peer;
    peer.SetDefaultTimeout(30000);
    std::string error;
    const char8_t* rules =
        u8"on 13041 send 13002 str:\"小舞\" u8:2\n"
        u8"on 13003 send 13056 i32:0\n"
        // As the house opens: 小舞 walks right from (20, 1, 1), then invites the player.
        u8"in house on 17012 send 13026 u8:1 u8:3 u8:0 u32:0x41A00000 u32:0x3F800000 u32:0x3F800000 "
        u8"send 2131 str:\"小舞\" u8:1 i32:101181 u8:1\n"
        // The stop after the walk to the right: a motion of 小舞 with the player, a new wallpaper, a
        // lover's application and a friend's yes.
        u8"in house on 13025 u8:3 u8:1 send 2132 str:\"小舞\" str:\"walker\" i32:101181 u8:1 "
        u8"send 13070 u8:2 i32:400102 i32:0 send 2034 str:\"小舞\" i32:0 "
        u8"send 6501 u8:0 i32:1 str:\"Ann\" u8:3 str:\"v\"\n"
        u8"in house ignore 13025\n"
        u8"in house ignore 2130\n"
        u8"in house ignore 6504\n"
        u8"in house on 13022 send 13023 i32:0 mode -\n"
        u8"ignore 2100\n";
    const std::string script = reinterpret_cast<const char*>(rules) + house + "\n" + sit + "\n" + stand + "\n";
    ASSERT_TRUE(LoadPeerScript(script, peer, error)) << error;
    EXPECT_TRUE(testsupport::RunRootRoom(peer, 180000, m_hooks));
    EXPECT_EQ(peer.GetFailure(), "");
    EXPECT_EQ(testsupport::RootRoomRun().failures, std::vector<std::string>{});
    EXPECT_EQ(testsupport::RootRoomRun().stage, 6);
    EXPECT_TRUE(g_seen.partnerWalked);
    EXPECT_EQ(g_seen.refusal, "接受邀请的时候本人不能移动！");
    RecordProperty("sofa", std::to_string(g_seen.sofaX) + "," + std::to_string(g_seen.sofaY));
    // Refused while she walks: {0, kind 1, 101181, variant 1, own index 0}.
    EXPECT_EQ(testsupport::ReceivedBodies(peer, 2130),
              (std::vector<std::vector<uint8_t>>{{0, 1, 0x3D, 0x8B, 0x01, 0x00, 1, 0}}));
    EXPECT_EQ(testsupport::ReceivedBodies(peer, 13075), (std::vector<std::vector<uint8_t>>{{1, 0, 0, 0}}));
    EXPECT_TRUE(g_seen.seated);
    EXPECT_EQ(g_seen.seat, 1);
    EXPECT_TRUE(g_seen.stoodUp);
    EXPECT_TRUE(g_seen.walked);
    EXPECT_EQ(testsupport::ReceivedBodies(peer, 13077), (std::vector<std::vector<uint8_t>>{{}}));
    // The walk: a stop where the player stood up, then a start to the right from (-264, 0, 2),
    // then the stop of the release.
    const auto walks = testsupport::ReceivedBodies(peer, 13025);
    ASSERT_GE(walks.size(), 3u);
    EXPECT_EQ(walks[0][1], 1);
    EXPECT_EQ(walks[1], (std::vector<uint8_t>{3, 0, 0x00, 0x00, 0x84, 0xC3, 0, 0, 0, 0, 0x00, 0x00, 0x00, 0x40}));
    EXPECT_EQ(walks[2][0], 3);
    EXPECT_EQ(walks[2][1], 1);
    // 2132: the partner (the player) 36 to the right of 小舞, on her line.
    EXPECT_FLOAT_EQ(g_seen.pairGap, 36.0f);
    EXPECT_FLOAT_EQ(g_seen.pairDepth, 0.0f);
    // 13070: the scene shows the new wallpaper item.
    EXPECT_EQ(g_seen.wallpaperItem, 400102);
    EXPECT_NE(g_seen.wallpaperAfter, 0u);
    EXPECT_NE(g_seen.wallpaperAfter, g_seen.wallpaperBefore);
    // 6501 asked; Yes sent {1, "Ann", 3, 0, "v"}.
    EXPECT_EQ(g_seen.coupleQuestion, "玩家Ann向你申请情侣:\nv\n你愿意吗？");
    EXPECT_EQ(testsupport::ReceivedBodies(peer, 6504),
              (std::vector<std::vector<uint8_t>>{{1, 3, 0, 'A', 'n', 'n', 3, 0, 1, 0, 'v'}}));
    // The friend count moved once (by the player manager).
    EXPECT_EQ(g_seen.friendsAfter, g_seen.friendsBefore + 1);
}

TEST_F(CohabitHouseRoot, APotAsksForTheGardenAndThePhotoBoothInvitesThePartner)
{
    const std::string house = DemoHouseRule();
    ASSERT_FALSE(house.empty());
    CStateFactory::Register(26, [] { return static_cast<IState*>(new CGardenHouse); });
    // The makers the garden and the booth are made through, recorded.
    CohabitHouseLinks().garden = [](int kind, const std::vector<int32_t>& args) -> IUIDialog* {
        if (kind != RDLG_PLANT) {
            const auto& maker = RoomLinks().dialogs.garden;
            return maker ? maker(ERoomDialog(kind), args) : nullptr;
        }
        // The panel is only recorded: open, it would keep the mouse from the house's buttons.
        for (int32_t v : args)
            g_seen.plantPanel += (g_seen.plantPanel.empty() ? "" : ",") + std::to_string(v);
        return nullptr;
    };
    CohabitHouseLinks().photoBooth = [](uint8_t mode, const CPlayerInfo* own, const CPlayerInfo* other) -> IUIDialog* {
        g_seen.booth = std::to_string(mode) + " " + (own ? own->m_name : "-") + " " + (other ? other->m_name : "-");
        return nullptr;
    };
    CTestPeer peer;
    peer.SetDefaultTimeout(30000);
    std::string error;
    const char8_t* rules =
        u8"in house on 13041 u8:0 send 13042 i32:0 i32:0 u8:0 u8:2 u8:1 u8:0 u8:0 send 13065 u8:4 u8:9\n"
        u8"in house on 13101 send 13102 i32:0 send 13106 str:\"小舞\" u8:1\n"
        u8"on 13041 u8:1 send 13002 str:\"小舞\" u8:2\n"
        u8"on 13003 send 13056 i32:0\n"
        u8"in house on 13022 send 13023 i32:0 mode -\n"
        u8"ignore 2100\n";
    const std::string script = reinterpret_cast<const char*>(rules) + house + "\n";
    ASSERT_TRUE(LoadPeerScript(script, peer, error)) << error;
    const bool ran = testsupport::RunRootRoom(peer, 180000, m_hooks);
    CohabitHouseLinks().garden = nullptr;
    CohabitHouseLinks().photoBooth = nullptr;
    EXPECT_TRUE(ran);
    EXPECT_EQ(peer.GetFailure(), "");
    EXPECT_EQ(testsupport::RootRoomRun().failures, std::vector<std::string>{});
    EXPECT_EQ(testsupport::RootRoomRun().stage, 6) << "garden step " << g_seen.gardenStep;
    ASSERT_GE(g_seen.potPressed, 0);
    // The pot's garden request {garden mode 0}; the empty pot's panel: pot, the walker's
    // balances, 80 % for price level 2, menu value 1.
    EXPECT_EQ(testsupport::ReceivedBodies(peer, 13041).back(), (std::vector<uint8_t>{0}));
    EXPECT_EQ(g_seen.plantPanel.rfind(std::to_string(g_seen.potPressed + 1) + ",", 0), 0u) << g_seen.plantPanel;
    EXPECT_EQ(g_seen.plantPanel.substr(g_seen.plantPanel.size() - 5), ",80,1") << g_seen.plantPanel;
    // 是 to growing together: {1, the invitation's two values}.
    EXPECT_EQ(testsupport::ReceivedBodies(peer, 13064), (std::vector<std::vector<uint8_t>>{{1, 4, 9}}));
    // 拍照: 13101 with no body; the partner's yes opened the booth for the inviter.
    EXPECT_EQ(testsupport::ReceivedBodies(peer, 13101), (std::vector<std::vector<uint8_t>>{{}}));
    EXPECT_EQ(g_seen.booth, "1 walker \xD0\xA1\xCE\xE8") << "小舞 in GBK";
}

// The way into the booth: the house's invitation answered, then 拍照 (13101) answered yes with
// 小舞 as the partner and the player as the host.
std::string BoothWayInRules()
{
    return reinterpret_cast<const char*>(
        u8"in house on 13101 send 13102 i32:0 send 13106 str:\"小舞\" u8:1\n"
        u8"on 13041 u8:1 send 13002 str:\"小舞\" u8:2\n"
        u8"on 13003 send 13056 i32:0\n");
}

TEST_F(CohabitHouseRoot, ThePhotoBoothOpensAsHostTakesThePhotoAndGivesTheChatBack)
{
    const std::string house = DemoHouseRule();
    ASSERT_FALSE(house.empty());
    g_booth = SBoothSeen();
    g_loadCatalogue = true;
    CStateFactory::Register(26, [] { return static_cast<IState*>(new CBoothHouse); });
    CTestPeer peer;
    peer.SetDefaultTimeout(30000);
    std::string error;
    const char8_t* rules =
        u8"in house on 13110 send 13111 i32:0\n"
        u8"in house on 13116 send 13117 i32:0\n"
        u8"in house on 13107 send 13108 i32:0\n"
        u8"in house on 13022 send 13023 i32:0 mode -\n"
        u8"ignore 2100\n";
    const std::string script = BoothWayInRules() + reinterpret_cast<const char*>(rules) + house + "\n" + CatalogueRules();
    ASSERT_TRUE(LoadPeerScript(script, peer, error)) << error;
    const bool ran = testsupport::RunRootRoom(peer, 180000, m_hooks);
    EXPECT_TRUE(ran);
    EXPECT_EQ(peer.GetFailure(), "");
    EXPECT_EQ(testsupport::RootRoomRun().failures, std::vector<std::string>{});
    EXPECT_EQ(testsupport::RootRoomRun().stage, 6) << "booth step " << g_booth.step;
    EXPECT_TRUE(g_booth.boothOpened);
    EXPECT_TRUE(g_booth.boothChat) << "the booth's chat line takes the chat";
    EXPECT_TRUE(g_booth.houseChatBack) << "closed, the house's chat line is the chat's again";
    // 下个动作 from pose 5; the photo's 148 bytes with the host's pose 6 at offset 50.
    EXPECT_EQ(testsupport::ReceivedBodies(peer, 13110), (std::vector<std::vector<uint8_t>>{{6, 0, 0, 0}}));
    // The catalogue came (the goods after the version), and the first cell's costume was asked
    // for: {i32 slot 2 (the coats), i32 item 20003} — the player (a woman) sees the women's
    // coat of the demo's M-coin goods.
    EXPECT_EQ(testsupport::ReceivedBodies(peer, 5014).size(), 1u);
    EXPECT_EQ(testsupport::ReceivedBodies(peer, 13107),
              (std::vector<std::vector<uint8_t>>{{2, 0, 0, 0, 0x23, 0x4E, 0, 0}}));
    const auto photos = testsupport::ReceivedBodies(peer, 13116);
    ASSERT_EQ(photos.size(), 1u);
    ASSERT_EQ(photos[0].size(), SBoothPhotoRecord::kBytes);
    EXPECT_EQ(photos[0][50], 6);
    // The taken photo asks for the house again.
    EXPECT_FALSE(testsupport::ReceivedBodies(peer, 13020).empty());
}

TEST_F(CohabitHouseRoot, ClosingTheWindowUnderTheWaitingBoothLetsItGoWithItsChatLineAndListener)
{
    const std::string house = DemoHouseRule();
    ASSERT_FALSE(house.empty());
    g_closing = SClosingSeen();
    g_loadCatalogue = true;
    CStateFactory::Register(26, [] { return static_cast<IState*>(new CBoothClosingHouse); });
    CTestPeer peer;
    peer.SetDefaultTimeout(30000);
    std::string error;
    const char8_t* rules =
        u8"ignore 5012\n"
        u8"ignore 2100\n";
    const std::string script = BoothWayInRules() + reinterpret_cast<const char*>(rules) + house + "\n";
    ASSERT_TRUE(LoadPeerScript(script, peer, error)) << error;
    EXPECT_TRUE(testsupport::RunRootRoom(peer, 180000, m_hooks));
    EXPECT_EQ(testsupport::RootRoomRun().failures, std::vector<std::string>{});
    EXPECT_EQ(testsupport::RootRoomRun().stage, 6);
    EXPECT_TRUE(g_closing.boothOpened);
    EXPECT_TRUE(g_closing.questionOpen) << "the closing question over the shared house";
    EXPECT_TRUE(g_closing.boothGone) << "the booth left when the question took its layer";
    EXPECT_TRUE(g_closing.chatLetGo) << "the chat no longer points at the booth's line";
    EXPECT_TRUE(g_closing.houseChat) << "the house's chat line is the chat's again";
    // The waiting booth had its listener on the catalogue; gone, it left none, nor its notice.
    EXPECT_EQ(g_closing.listenersWaiting, g_closing.listenersBefore + 1);
    EXPECT_EQ(g_closing.listenersAfter, g_closing.listenersBefore);
    EXPECT_EQ(g_closing.noticeAfter, "");
    // The partner's booth learns that this one has gone.
    EXPECT_EQ(testsupport::ReceivedBodies(peer, CPhotoStickerDlg::kMsgLeave).size(), 1u);
}

} // namespace cohabithouseroottest
