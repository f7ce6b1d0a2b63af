// The new-lean beginner mode's hints: the note engine moves the lanes between three panels and
// tells the state the hint of each move; the state marks the target lanes with two 3D effects,
// puts the shift-key picture where the player has to press and sounds each committed move.
#include "2DControl/CtlBase.h"
#include "2DControl/CtlByName.h"
#include "data/room/RoomSession.h"
#include "note/engine/NewNote.h"
#include "state/gameplay/screen/GameplayScreenEffects.h"
#include "state/gameplay/GameplayTables.h"
#include "state/gameplay/screen/GameplayUiSteps.h"
#include "state/gameplay/StateGameplay.h"

using plat::math::Vector3;

namespace leanhintscpp {

constexpr int kMoveSound = 327;

void ShowAt(Ctl2D::CCtlBase* key, float x, float y)
{
    if (!key)
        return;
    key->m_x = x;
    key->m_y = y;
    key->SetVisible(true);
}

void Hide(Ctl2D::CCtlBase* key)
{
    if (key)
        key->SetVisible(false);
}

} // namespace leanhintscpp

void CStateGameplay::RegisterLeanHints(CNewNote& note)
{
    if (m_nSpecialMode != 4)
        return;
    // The panel listeners carry the hint kind of a move (8 at its start, 1 to 4 as it commits
    // and arrives), the arrival shows it; a target marker tells the key hint (0 to 6), the end
    // marker clears it, and every commit sounds.
    note.panelListeners.push_back([this](int kind) { OnLeanHintKind(kind); });
    note.arrivalListeners.push_back([this](int) { OnLeanHintShow(); });
    note.hintListeners.push_back([this](int kind) { OnLeanKeyHint(kind); });
    note.endMarkerListeners.push_back([this](int) { OnLeanHintClear(); });
    note.commitListeners.push_back([this](int) { OnLeanSound(); });
}

void CStateGameplay::OnLeanHintKind(int kind)
{
    m_nLeanHintKind = kind;
    m_effLeanHint[0].Stop();
    m_effLeanHint[1].Stop();
}

void CStateGameplay::StopLeanHints()
{
    m_effLeanHint[0].Stop();
    m_effLeanHint[1].Stop();
    HideCtlByName("Key_shift");
}

void CStateGameplay::OnLeanHintShow()
{
    int first = 0, second = 0;
    switch (m_nLeanHintKind) {
    case 1:
        first = 172, second = 167;
        break;
    case 3:
        first = 171, second = 166;
        break;
    case 2:
    case 4:
        first = 170, second = 165;
        break;
    default:
        m_nLeanHintKind = 0;
        return;
    }
    m_effLeanHint[0].Stop();
    m_effLeanHint[1].Stop();
    const int view = gameplay::NoteViewOption();
    if (view == 0 || view == 2) {
        const Vector3 size(80, 400, 70);
        gameplay::PlayScreenEffect(m_effLeanHint[0], first, false, {-213, -380, 0}, {0, 0, 0}, size);
        gameplay::PlayScreenEffect(m_effLeanHint[1], second, false, {185, -380, 0}, {0, 0, 0}, size);
    } else {
        const Vector3 size(100, 1700, 150), rotation(91, 0, 0);
        gameplay::PlayScreenEffect(m_effLeanHint[0], first, true, {-260, -420, 0}, rotation, size);
        gameplay::PlayScreenEffect(m_effLeanHint[1], second, true, {190, -420, 0}, rotation, size);
    }
    m_nLeanHintKind = 0;
}

void CStateGameplay::OnLeanHintClear()
{
    m_effLeanFocus.Stop();
    leanhintscpp::Hide(m_ui.panels.keyShift);
}

void CStateGameplay::OnLeanKeyHint(int kind)
{
    Ctl2D::CCtlBase* key = m_ui.panels.keyShift;
    if (!key)
        return;
    if (kind < 0 || kind > 6) {
        leanhintscpp::Hide(key);
        return;
    }
    const int view = gameplay::NoteViewOption();
    // x in the tilted view, x in the flat views; kind 2 keeps the height.
    static constexpr float kX[7][2] = {{10, -190}, {140, -85}, {0, 0}, {540, 285}, {650, 380}, {117, -100}, {545, 285}};
    float x = kX[kind][view == 1 ? 0 : 1];
    if (kind == 5 && view == 2)
        x = -110;
    const float y = kind == 2 ? key->m_y : view == 0 ? 90.0f : 370.0f;
    leanhintscpp::ShowAt(key, x, y);
}

void CStateGameplay::OnLeanKeyHint7(int kind)
{
    if (!m_room || m_room->keyStyle != 7)
        return;
    Ctl2D::CCtlBase* key = m_ui.panels.keyShift;
    if (!key)
        return;
    if (kind < 0 || kind > 4) {
        leanhintscpp::Hide(key);
        return;
    }
    static constexpr float kX[5] = {100, 190, 0, 490, 580};
    const float y = kind != 2 && gameplay::NoteViewOption() == 1 ? 270.0f : key->m_y;
    leanhintscpp::ShowAt(key, kX[kind], y);
}

void CStateGameplay::OnLeanSound()
{
    gameplay::PlaySoundEffect(leanhintscpp::kMoveSound);
}
