#pragma once
// One player's note panel as the game states hold it: owns the note engine, creates it with the
// room's image and effect sets, runs its frame (with each lane key judged at its own stamp),
// reads the lane keys and forwards the states' operations.
#include <cstdint>
#include <memory>

class CNewNote;
class CKeyMap;
struct SInputEvent;

class CNoteTrack {
public:
    CNoteTrack();
    ~CNoteTrack();
    CNoteTrack(const CNoteTrack&) = delete;
    CNoteTrack& operator=(const CNoteTrack&) = delete;

    // Lane of a fixed lane scan code, -1 for every other code.
    static int LaneOfCode(uint32_t code);

    void CreateNote();
    void DestroyNote();
    CNewNote* GetNote() const { return m_note.get(); }

    void Update(bool judge);
    void Render(bool effects = true);
    // Needs no track: the second play style's display prepares its 2D drawing with it too.
    static void SetOrtho2D();
    void ReadKeys(bool judge);
    void KeyDownLane(int lane);
    void KeyUp(int lane);
    void OnPanelKey(uint32_t scanCode);

    void BeginShowTime();
    void EndShowTime();
    void ShowTimeEnding();
    void SetNotesBlink();
    void ClearNotesBlink();
    void StartItemEffect(uint8_t kind);
    void EndItemEffect(uint8_t kind);

    // The key map whose queue the track drains (null: the process-wide one). Its key stamps are
    // on the clock the engine's local clock ticks on (the input clock).
    void SetKeyMap(CKeyMap* keyMap) { m_keyMap = keyMap; }

private:
    CKeyMap* KeyMap() const;
    void HandleKey(const SInputEvent& event, bool judge);
    uint32_t LocalStamp(uint32_t stamp) const;

    std::unique_ptr<CNewNote> m_note;
    CKeyMap* m_keyMap = nullptr;
};
