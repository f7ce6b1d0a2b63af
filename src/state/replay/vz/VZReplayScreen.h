#pragma once
// What the replay of the second play style keeps of its screen beyond the song screen's own
// references (`CStateGamePlay_VZ::m_ui`, vzplay::SScreenRefs), which the replay fills as the song
// does and its recorded events drive:
//   - the own judgement: m_ui.words (five words with their stars, WinCombo, NumCombo1..3);
//   - a seat's window: m_ui.seat[s].words (the seat's words and combo digits), m_ui.seat[s].combo;
//   - scores: m_ui.myScore (`myscore`), m_ui.myPetScore (`mypetscore`);
//   - the crazy gauge: m_ui.gaugeLine (`gaugeline_y`), m_ui.bonusSmall, m_ui.bonusLarge,
//     m_ui.levelPicture[0..2], m_ui.crazy.letters (y, z, a, r, c), m_ui.crazyMain ...;
//   - the banners: m_ui.finish, m_ui.freeStyle; the song card: m_ui.songCard, m_ui.start[0..1];
//   - the logo: m_ui.winLogo, m_ui.modeLogo (none in mode 4), m_ui.logoIn, m_ui.logoOut.
// The replay's own controls are below.
namespace Ctl2D {
class CCtlBase;
class CCtlNumLabel;
} // namespace Ctl2D

namespace vzreplay {

struct SReplayScreen {
    Ctl2D::CCtlBase* replayExit = nullptr;
    // Family mode: PKscore1_team1..3 (first team), PKscore2_team1..3 (second team).
    Ctl2D::CCtlNumLabel* teamScore[2][3] = {};
    // Pet modes: the companion's mark beside `mypetscore`.
    Ctl2D::CCtlBase* petMark = nullptr;
    // LabelFinish, or LabelFinishPet1 and LabelFinishPet2 in the pet modes.
    Ctl2D::CCtlBase* finishLabel[2] = {};
    // LabelFreeStyle1, LabelFreeStyle2 (modes 0 and 1).
    Ctl2D::CCtlBase* freeStyleLabel[2] = {};
};

} // namespace vzreplay
