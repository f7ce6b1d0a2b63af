#pragma once
// What the song screen of the second play style keeps of its layout and of the controls it made:
// the controls and effects the frame, the messages and the engine's events drive. Controls of
// the layout belong to the UI manager; the anchors and what hangs on them are the state's until
// it leaves (each anchor is unlinked from its overlay layer before it is deleted).
#include <vector>

#include "state/gameplay/screen/GameplayPanelRefs.h"

namespace Ctl2D {
class CCtlAvtShow;
class CCtlBase;
class CCtlEdit;
class CCtlLabel;
class CCtlNumLabel;
class CCtlProgressBar;
class CCtlStatic;
class CCtlTextList;
class CEftBase;
} // namespace Ctl2D

namespace vzplay {

// One judgement word (Perfect, Great, Cool, Bad, Miss) with its stars: the local player's
// Perfect has three, Great two, the others and every player window's words one. Bad and Miss
// stars (and a player window's) have only their window and fades.
struct SJudgeWord {
    static constexpr int kMaxStars = 3;
    Ctl2D::CCtlBase* window = nullptr; // WinEft<Word>
    Ctl2D::CEftBase* scaleIn = nullptr;
    Ctl2D::CEftBase* scaleOut = nullptr;
    Ctl2D::CEftBase* alphaOut = nullptr;
    int stars = 0;
    Ctl2D::CCtlBase* starWindow[kMaxStars] = {};  // WinEft<Word>Star
    Ctl2D::CCtlBase* starPicture[kMaxStars] = {}; // <Word>Star
    Ctl2D::CEftBase* starIn[kMaxStars] = {};
    Ctl2D::CEftBase* starOut[kMaxStars] = {};
    Ctl2D::CEftBase* circ[kMaxStars] = {};
    Ctl2D::CEftBase* scaleStar[kMaxStars] = {};
};

// The five words and the combo of the local player or of a player window.
struct SJudgeWords {
    SJudgeWord word[5];
    Ctl2D::CCtlBase* combo = nullptr;
    Ctl2D::CCtlNumLabel* digits[3] = {};
};

struct SSeatWindow {
    Ctl2D::CCtlBase* window = nullptr; // WinPlayer<seat>
    Ctl2D::CCtlBase* combo = nullptr;
    Ctl2D::CCtlBase* comboDigits[3] = {};
    SJudgeWords words;
};

// The finishing-move and free-style banners: a scale-in, ten moves, then three ways out.
struct SBanner {
    Ctl2D::CCtlBase* window = nullptr;
    Ctl2D::CEftBase* scaleIn = nullptr;
    Ctl2D::CEftBase* trans[10] = {};
    Ctl2D::CEftBase* transOut = nullptr;
    Ctl2D::CEftBase* scaleOut = nullptr;
    Ctl2D::CEftBase* alphaOut = nullptr;
};

// The crazy gauge's effects and pictures the judgements and chains drive (crazy modes only).
struct SCrazyRefs {
    Ctl2D::CCtlBase* winCrazyIn = nullptr;
    Ctl2D::CCtlBase* winMoveIn = nullptr;
    Ctl2D::CCtlBase* crazy = nullptr;
    Ctl2D::CCtlBase* move = nullptr;
    Ctl2D::CCtlBase* crazy1 = nullptr;
    Ctl2D::CCtlBase* move1 = nullptr;
    Ctl2D::CCtlBase* letters[5] = {}; // y, z, a, r, c in the order they light
    Ctl2D::CEftBase* crazyIn[3] = {}; // ScaleCrazyIn, TransCrazyIn, AlphaCrazyIn1
    Ctl2D::CEftBase* moveIn[3] = {};  // ScaleMoveIn, TransMoveIn, AlphaMoveIn1
    Ctl2D::CEftBase* crazyMove[10] = {};
    // ScaleSmall1 .. ScaleSmall6 and TransSmall1, TransSmall2.
    Ctl2D::CEftBase* scaleSmall[6] = {};
    Ctl2D::CEftBase* transSmall[2] = {};
};

struct SScreenRefs {
    Ctl2D::CCtlBase* shortCut = nullptr;
    Ctl2D::CEftBase* start[2] = {};
    Ctl2D::CCtlBase* songCard = nullptr;
    Ctl2D::CCtlLabel* songCardName = nullptr;
    Ctl2D::CCtlLabel* songCardBpm = nullptr;
    Ctl2D::CCtlLabel* songName = nullptr;
    Ctl2D::CCtlLabel* songBpm = nullptr;
    Ctl2D::CCtlLabel* songTime = nullptr;
    Ctl2D::CCtlLabel* nick[6] = {};
    Ctl2D::CCtlLabel* score[6] = {};
    Ctl2D::CCtlLabel* looker[10] = {};
    Ctl2D::CCtlBase* lookerTitle = nullptr;
    // Chat.
    Ctl2D::CCtlStatic* winChat = nullptr;
    Ctl2D::CCtlBase* chatSend = nullptr;
    Ctl2D::CCtlEdit* chatEdit = nullptr;
    Ctl2D::CCtlTextList* chatList = nullptr;
    Ctl2D::CCtlTextList* friendChatList = nullptr;
    Ctl2D::CCtlTextList* familyChatList = nullptr;
    Ctl2D::CCtlBase* expression = nullptr;
    Ctl2D::CCtlBase* chatMode[3] = {};
    Ctl2D::CCtlBase* audience = nullptr;
    // The mode's logo.
    Ctl2D::CCtlBase* winLogo = nullptr;
    Ctl2D::CCtlBase* modeLogo = nullptr;
    Ctl2D::CEftBase* logoIn = nullptr;
    Ctl2D::CEftBase* logoOut = nullptr;
    Ctl2D::CEftBase* logoAlphaOut = nullptr;
    Ctl2D::CCtlNumLabel* myScore = nullptr;
    Ctl2D::CCtlNumLabel* myPetScore = nullptr;
    // The crazy gauge (crazy modes).
    Ctl2D::CCtlBase* crazyMain = nullptr;
    Ctl2D::CCtlBase* fontCrazy = nullptr;
    Ctl2D::CCtlBase* fontCrazy3 = nullptr;
    Ctl2D::CCtlBase* fontLevel = nullptr;
    Ctl2D::CCtlBase* levelPicture[3] = {};
    Ctl2D::CCtlBase* lightningBlue[2] = {};
    Ctl2D::CCtlBase* lightningYellow[2] = {};
    Ctl2D::CCtlProgressBar* gaugeLine = nullptr;
    Ctl2D::CCtlNumLabel* bonusSmall = nullptr;
    Ctl2D::CCtlNumLabel* bonusLarge = nullptr;
    Ctl2D::CCtlBase* bonusLargeAdd = nullptr;
    Ctl2D::CCtlBase* barLight = nullptr;
    Ctl2D::CEftBase* crazyMoveMain = nullptr;
    Ctl2D::CEftBase* largeMove = nullptr;
    Ctl2D::CEftBase* scaleSmall1 = nullptr;
    Ctl2D::CCtlAvtShow* petShow = nullptr;
    // The local player's judgement words, banners and the crazy gauge's chain.
    SJudgeWords words;
    SBanner finish;
    SBanner freeStyle;
    SCrazyRefs crazy;
    // Made by the screen over each dancer.
    Ctl2D::CCtlStatic* anchor[16] = {};
    Ctl2D::CCtlLabel* namePlate[6] = {};
    Ctl2D::CCtlLabel* turnArrow[6] = {};
    SSeatWindow seat[6];
    Ctl2D::CCtlBase* giftAnchor[6] = {};
    gameplay::SSeatOverlays gifts;
    // The effects whose end or start the state hears.
    std::vector<Ctl2D::CEftBase*> endListened;
};

} // namespace vzplay
