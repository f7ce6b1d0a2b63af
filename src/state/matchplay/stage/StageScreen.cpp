// The stage screen: the stage layout (the same in every game mode), its frame lists (the
// portraits and the award row's pictures), the controls the stage drives set to their start,
// the chat input, the rank board, the onlooker list, the dancers' holders and name plates, the
// key hook, and the rearrangement of the side panels for a note panel at the side.
#include "2DControl/CtlBase.h"
#include "2DControl/CtlLabel.h"
#include "2DControl/CtlStatic.h"
#include "2DControl/Delegate.h"
#include "state/gameplay/screen/GameplayScreenFind.h"
#include "state/matchplay/stage/StateGameplayMatchStage.h"
#include "system/files/Package.h"
#include "system/options/GameOption.h"
#include "system/render/TextureMgr.h"
#include "system/render/UIPicMgr.h"
#include "ui/QelUIMgr.h"

namespace stagescreencpp {

using namespace gameplay::screen;

constexpr const char* kLayout = "GamePlay\\PlayMatchStage\\QelGamePlayMatchStage.xml";
constexpr const char* kNormalMoveFrames = "GamePlay\\PlayMatchStage\\normalmove.an";
constexpr const char* kPortraitFrames = "GamePlay\\PlayMatchStage\\touxiang.an";
constexpr const char* kAwardFrames = "GamePlay\\PlayMatchStage\\award.an";
constexpr uint32_t kBlack = 0xff000000;
constexpr int kAwardRow = 10;
constexpr int kRoundBackgrounds = 5;

void Shadow(Ctl2D::CCtlBase* c, int mode, uint32_t colour)
{
    if (auto* label = As<Ctl2D::CCtlLabel>(c)) {
        label->SetShadowMode(mode);
        label->SetShadowColor(colour);
    }
}

// Shows a frame on a control: its texture and rectangle (a frame without a rectangle is the
// whole texture).
void ShowFrame(Ctl2D::CCtlBase* c, const STexRect& frame)
{
    if (!c)
        return;
    Ctl2D::SRectI source{frame.left, frame.top, frame.right, frame.bottom};
    if (!frame.rectFlag) {
        CTextureMgr* textures = CTextureMgr::Get();
        source = Ctl2D::SRectI{0, 0, textures ? int32_t(textures->GetWidth(frame.handle)) : 0,
                               textures ? int32_t(textures->GetHeight(frame.handle)) : 0};
    }
    c->SetPic(frame.handle, &source);
    // A static draws its animation's frame over the element's picture.
    if (auto* picture = As<Ctl2D::CCtlStatic>(c))
        picture->SetPicture(frame);
}

} // namespace stagescreencpp

void CStateGameplayMatch_Stage::SetFrame(const char* control, int frame, const std::vector<STexRect>& frames) const
{
    if (frame < 0 || size_t(frame) >= frames.size()) {
        LogBad("CStateGameplayMatch_Stage::SetFrame",
               std::string(control) + " has no frame " + std::to_string(frame) + " of " + std::to_string(frames.size()));
        return;
    }
    stagescreencpp::ShowFrame(GetCtlByName(control), frames[size_t(frame)]);
}

void CStateGameplayMatch_Stage::LoadStageFrames()
{
    using namespace stagescreencpp;
    m_normalMoveFrames.clear();
    m_portraitFrames.clear();
    m_awardFrames.clear();
    CUIPicMgr* pics = CUIPicMgr::Get();
    if (!pics)
        return;
    pics->GetAnimPic(kNormalMoveFrames, &m_normalMoveFrames);
    pics->GetAnimPic(kPortraitFrames, &m_portraitFrames);
    pics->GetAnimPic(kAwardFrames, &m_awardFrames);
}

void CStateGameplayMatch_Stage::Load2DInterface()
{
    using namespace stagescreencpp;
    CQelUIMgr* ui = CQelUIMgr::Get();
    if (!ui)
        return;
    SetCurrentPackage("Datas\\Ui.bin");
    ui->LoadScreen(kLayout);
    LoadStageFrames();
    for (const char* name : {"s_musicname", "s_musiclevel", "s_musicbpm"}) {
        Ctl2D::CCtlBase* label = Find(name);
        Show(label, false);
        Shadow(label, 2, kBlack);
    }
    // The award row and the round backgrounds stay hidden for the whole stage.
    for (int k = 1; k <= kAwardRow; ++k) {
        Show(FindF("stage_win%d", k), false);
        Ctl2D::CCtlBase* item = FindF("item%d", k);
        Show(item, false);
        if (item && size_t(k - 1) < m_awardFrames.size())
            ShowFrame(item, m_awardFrames[size_t(k - 1)]);
        Show(FindF("boom%d", k), false);
    }
    for (int k = 1; k <= kRoundBackgrounds; ++k) {
        Show(FindF("BG_Stage%d", k), false);
        Show(FindF("BG_Stage%d_bg", k), false);
    }
    const uint8_t seat = LocalSeat();
    Show(Find("AudiLabel"), seat >= kSeats && seat != kNone);
    Show(Find("win2"), false);
    if (m_gameMode == 1)
        Show(Find("normalgame"), false);
    else
        Show(Find("PKgame"), false);
    for (int i = 0; i < 10; ++i)
        Shadow(FindF("looker%d", i), 1, kBlack);
    for (const char* name : {"FriendChatList", "FamilyChatList"})
        if (Ctl2D::CCtlBase* list = Find(name)) {
            list->SetVisible(false);
            list->SetEnable(false);
        }
    BindChatInput();
    Show(Find("Stage"), true);
    Show(Find("WinMyEnergy"), false);
    BindRankBoard();
    RefreshOnlookers();
    CreateDancerOverlays(*ui);
    // The key window's key-down events are the stage's keys, then the chat's history keys.
    if (Ctl2D::CCtlBase* keys = Find("ShortCutWin"))
        keys->AddHandler(Ctl2D::kOnKeyDown, Ctl2D::MakeDelegate(this, &CStateGameplayMatch_Stage::OnStageShortcut));
    ArrangeStageScreen();
}

void CStateGameplayMatch_Stage::ArrangeStageScreen()
{
    using namespace stagescreencpp;
    // A note panel at the side (note view 1, or view 2 with the panel not at the left) takes
    // the room of the chat and the side panels.
    const CGameOption* options = CGameOption::Get();
    if (!options)
        return;
    const uint8_t view = options->GetNoteView();
    if (view != 1 && !(view == 2 && options->GetNotePadPos() != 0))
        return;
    for (const char* name : {"chatmode", "friendchatmode", "Familychatmode", "expression1", "ChatSendButton", "ChatEdit",
                             "winchat2"})
        Move(Find(name), 0, -560);
    Move(Find("MusicAttr"), 420, 0);
    Move(Find("Playersandlookers"), -550, 0);
    Move(Find("Stage"), -250, 0);
    Move(Find("StageProgress"), 250, 0);
    for (const char* name : {"ChatList", "FriendChatList", "FamilyChatList"})
        Move(Find(name), 5, -320);
}
