#pragma once
// The chat engine. Every screen with a chat box lends it its controls while it is up (the six
// attaches) and takes them back with DetachControls; the manager sends what the player types on
// the channel that the screen and the chosen chat mode select, sends loudspeaker lines, shows
// every received chat line with its prefix and colour, keeps the lines across screens until
// the next login, hides the chat in gameplay when nothing is said and turns chat words into
// avatar actions. Single instance (slot 17), process-wide pointer; main thread only.
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "data/ChatFilter.h"
#include "dialog/chat/ChatLineGroup.h"

class CMsg;
class CPlayerInfo;
class CRoomAvatar;
class CExpressionPanel;
class IChatSpeakerDlg;
namespace Ctl2D {
class CCtlBase;
class CCtlEdit;
class CCtlStatic;
class CCtlTextList;
class ICtlInput;
} // namespace Ctl2D

// Chat colours (ARGB).
namespace ChatColour {
constexpr uint32_t kWhite = 0xFFFFFFFF;
constexpr uint32_t kYellow = 0xFFFFFF00;
constexpr uint32_t kWhisper = 0xFF1EFFFF;
constexpr uint32_t kFriendEcho = 0xFFEBBED7;
constexpr uint32_t kFamily = 0xFF00FF00;
constexpr uint32_t kRed = 0xFFFF2525;
constexpr uint32_t kViolet = 0xFF6F58FF;
constexpr uint32_t kGreen = 0xFF5DFF4C;
constexpr uint32_t kOrange = 0xFFFF8400;
} // namespace ChatColour

// The per-seat tables of the room screens: the chat input each avatar is bound to, by sex, and
// the seat's room avatar (entries may be null).
struct SChatSeatTables {
    static constexpr int kSeats = 6;
    Ctl2D::CCtlBase* maleInputs[kSeats] = {};
    Ctl2D::CCtlBase* femaleInputs[kSeats] = {};
    CRoomAvatar* avatars[kSeats] = {};
};

class CChatSysMgr {
public:
    static constexpr size_t kMaxRows = 200;
    static constexpr size_t kMaxHistory = 20;
    static constexpr size_t kTagBytes = 16;     // a row's tag copy holds at most 16 bytes
    static constexpr size_t kNameBytes = 19;    // received names
    static constexpr size_t kTextBytes = 99;    // received texts, recalled lines
    static constexpr size_t kTipBytes = 199;    // received tips
    static constexpr size_t kEditBytes = 259;   // the edit box after an appended code
    static constexpr uint32_t kGameplayHideMs = 10000;
    static constexpr int32_t kSmallSpeaker = 100000, kLargeSpeaker = 100140;
    static constexpr int32_t kDefaultSpeakerStyle = 100069;
    static constexpr uint32_t kKeyEnter = 28, kKeyUp = 200, kKeyDown = 208;

    CChatSysMgr();
    ~CChatSysMgr();
    CChatSysMgr(const CChatSysMgr&) = delete;
    CChatSysMgr& operator=(const CChatSysMgr&) = delete;

    static CChatSysMgr* Get();

    // ---- Lines ----
    // Appends one line to one text list (null does nothing): the rows it wraps into take the
    // chat font, the colour, the bold flag and a copy of the tag; the list keeps its last 200
    // rows (a wrapped line pushes out as many of the oldest rows as it added).
    void AppendLine(Ctl2D::CCtlTextList* list, const char* text, uint32_t colour, const char* tag, bool bold);
    // The speaker's name kept with a row of a chat list ("" none, or not a list).
    std::string LineSender(Ctl2D::CCtlBase* list, int row) const;
    // Whether an ordinary line may go out now (the chat helper's flood guard); the same line
    // again within 3 s shows the yellow warning in the main list.
    bool FloodWarning(std::string_view text);
    // Shows the kept lines again in the attached lists (the end of every attach).
    void RestoreLines();
    // Empties the kept lines (the login screen starts).
    void ClearLists();
    const ChatLineGroup& Group(int index) const { return m_groups[index < 0 || index > 2 ? 0 : index]; }

    // ---- Messages ----
    // The chat part of the message router; nothing while no chat edit box is attached.
    void OnNetMsg(CMsg* msg);

    // ---- Sending ----
    void SendChat();
    void SendHouseChat();
    void OnSpeakerSend();
    void OnSpeakerButton();
    // The per-frame step of every state with a chat box.
    void Update();

    // ---- Screens' controls ----
    void AttachControls(Ctl2D::CCtlEdit* edit, Ctl2D::CCtlTextList* main, Ctl2D::CCtlTextList* friends,
                        Ctl2D::CCtlTextList* family, Ctl2D::CCtlBase* publicBtn, Ctl2D::CCtlBase* friendBtn,
                        Ctl2D::CCtlBase* familyBtn, Ctl2D::CCtlBase* expressionBtn, Ctl2D::CCtlBase* speakerSend,
                        Ctl2D::CCtlStatic* frame);
    void AttachControlsHall(Ctl2D::CCtlEdit* edit, Ctl2D::CCtlTextList* second, Ctl2D::CCtlTextList* main,
                            Ctl2D::CCtlTextList* friends, Ctl2D::CCtlTextList* family, Ctl2D::CCtlBase* publicBtn,
                            Ctl2D::CCtlBase* friendBtn, Ctl2D::CCtlBase* familyBtn, Ctl2D::CCtlBase* expressionBtn,
                            Ctl2D::CCtlBase* speakerSend, Ctl2D::CCtlStatic* frame, Ctl2D::CCtlBase* speakerBtn);
    void AttachControlsRoom(Ctl2D::CCtlEdit* edit, Ctl2D::CCtlTextList* second, Ctl2D::CCtlTextList* main,
                            Ctl2D::CCtlTextList* friends, Ctl2D::CCtlTextList* family, Ctl2D::CCtlBase* publicBtn,
                            Ctl2D::CCtlBase* friendBtn, Ctl2D::CCtlBase* familyBtn, Ctl2D::CCtlBase* expressionBtn,
                            Ctl2D::CCtlBase* speakerSend, Ctl2D::CCtlStatic* frame, const SChatSeatTables* seats,
                            Ctl2D::CCtlBase* speakerBtn);
    // The seat table of the attached screen (null: none).
    const SChatSeatTables* GetSeatTables() const { return m_seats; }
    void AttachControlsMatchRoom(Ctl2D::CCtlEdit* edit, Ctl2D::CCtlTextList* main, Ctl2D::CCtlTextList* friends,
                                 Ctl2D::CCtlTextList* family, Ctl2D::CCtlBase* publicBtn, Ctl2D::CCtlBase* friendBtn,
                                 Ctl2D::CCtlBase* familyBtn, Ctl2D::CCtlBase* expressionBtn,
                                 Ctl2D::CCtlBase* speakerSend, Ctl2D::CCtlStatic* frame,
                                 const SChatSeatTables* seats, Ctl2D::CCtlBase* speakerBtn);
    void AttachControlsHouse(Ctl2D::CCtlEdit* edit, Ctl2D::CCtlTextList* main, Ctl2D::CCtlBase* expressionBtn,
                             Ctl2D::CCtlBase* speakerSend, Ctl2D::CCtlStatic* frame, const SChatSeatTables* seats,
                             Ctl2D::CCtlBase* speakerBtn);
    void AttachControlsPhoto(Ctl2D::CCtlEdit* edit, Ctl2D::CCtlTextList* main, Ctl2D::CCtlBase* expressionBtn,
                             Ctl2D::CCtlBase* speakerSend, Ctl2D::CCtlStatic* frame);
    void DetachControls();
    // The controls' screen is already gone (another screen took its layer): the pointers are
    // dropped without reading the controls they pointed at.
    void ForgetDeletedControls();

    // Keys of the screens' key hooks (DirectInput codes): Enter and the typed-lines walk.
    void OnHistoryKey(uint32_t key);
    void OnEnterLobby();
    void OnEnterRoom();
    void OnEnterHouse();
    void CreatePopMenus();
    void OnChatModeClick(uintptr_t, Ctl2D::ICtlInput* sender);
    void OnExpressionButton();
    void OnExpressionPick(int index);
    void OnExpressionPickRoom(int index);
    void OnExpressionPickHouse(int index);
    void OnExpressionPickSpeaker(int index);
    void OnChatFrameHover(Ctl2D::ICtlInput* sender);

    // ---- The loudspeaker dialog ----
    // Remembers the dialog that opened (none remembered, not null) and hands it the edit text.
    void AttachSpeakerDlg(IChatSpeakerDlg* dialog);
    void DetachSpeakerDlg();
    IChatSpeakerDlg* GetSpeakerDlg() const { return m_speakerDlg; }
    // 1: small loudspeaker chosen, 0: big (the dialog and the player manager read it).
    uint8_t GetSpeakerSmall() const { return m_speakerSmall; }
    void SetSpeakerSmall(uint8_t small) { m_speakerSmall = small; }
    int32_t GetSavedSpeakerCounter(int index) const { return index >= 0 && index < 5 ? m_savedCounters[index] : 0; }
    std::vector<int32_t>& SpeakerStoreA() { return m_speakerStoreA; }
    std::vector<int32_t>& SpeakerStoreB() { return m_speakerStoreB; }
    int32_t GetSpeakerStyle() const { return m_speakerStyle; }

    // ---- Read by other parts ----
    uint8_t GetDebugFlag() const { return m_debug; }
    // The debug keyword of the song screen's own chat input toggles the flag too.
    void ToggleDebugFlag() { m_debug = m_debug ? 0 : 1; }
    bool IsSingleList() const { return m_singleList != 0; }
    const std::vector<std::string>& History() const { return m_history; }
    const std::string& GetReplyPrefix() const { return m_replyPrefix; }
    uint8_t GetLineMode() const { return m_lineMode; }
    CExpressionPanel* GetExpressionPanel() const { return m_panel.get(); }
    Ctl2D::CCtlEdit* GetEdit() const { return m_edit; }

    // The state the chat works for: the state manager's, unless a test set one (-1 clears).
    int CurrentState() const;
    void SetStateOverride(int state) { m_stateOverride = state; }

private:
    friend class CChatKeywordActions;
    enum class EAttach { kLobby, kHall, kRoom, kMatchRoom, kHouse, kPhoto };
    struct SAttach {
        Ctl2D::CCtlEdit* edit = nullptr;
        Ctl2D::CCtlTextList *second = nullptr, *main = nullptr, *friends = nullptr, *family = nullptr;
        Ctl2D::CCtlBase *publicBtn = nullptr, *friendBtn = nullptr, *familyBtn = nullptr;
        Ctl2D::CCtlBase *expressionBtn = nullptr, *speakerSend = nullptr, *speakerBtn = nullptr;
        Ctl2D::CCtlStatic* frame = nullptr;
        const SChatSeatTables* seats = nullptr;
    };
    void Attach(EAttach kind, const SAttach& a);
    void SetSpeakerTip();

    // Received lines (ChatSysMgrRecv.cpp).
    void OnPublicChat(CMsg& msg);
    void OnFamilyRoomChat(CMsg& msg);
    void OnWhisperReceived(CMsg& msg);
    void OnWhisperAck(CMsg& msg);
    void OnFamilyChat(CMsg& msg);
    void OnSpeaker(CMsg& msg, bool large);
    void OnTip(CMsg& msg);
    void OnStarSpiritNotice(CMsg& msg);
    void OnIntimacyNotice(CMsg& msg);
    void PublicLineToAvatars(const char* sender, const char* text);
    void CountDownOwnSpeaker(bool large);
    void GameplayShow();
    bool Blacklisted(const char* sender);
    // Shows a line in each given list (null skipped) and keeps it in the given groups.
    void ShowLine(std::initializer_list<Ctl2D::CCtlTextList*> lists, const std::string& text, uint32_t colour,
                  const char* tag, bool bold);
    void Keep(int group, const std::string& text, uint32_t colour, const char* tag, bool bold);

    // Sending helpers (ChatSysMgrSend.cpp).
    bool PrepareLine(std::string& typed, std::string& text, std::string& target, bool house);
    void SendPublic(const std::string& text);
    void SendFriends(const std::string& text);
    void RememberTyped(const std::string& typed);
    void SetEditNoNotify(const char* text);
    void AppendCodeToEdit(int index);
    bool IsShown(const Ctl2D::CCtlBase* ctl) const;

    void FreeRowTag(Ctl2D::CCtlTextList* list, int32_t row);
    void ForgetListTags(Ctl2D::CCtlTextList* list);
    bool EditHasKeyboard() const;
    Ctl2D::CCtlBase* OwnSeatInput() const;

    uint8_t m_debug = 0;
    uint32_t m_font = 0, m_boldFont = 0;
    uint8_t m_lineMode = 0;
    uint8_t m_historyFresh = 0;
    std::string m_replyPrefix;
    int32_t m_historyIndex = 0;
    uint8_t m_friendsFlag = 0;
    uint8_t m_focusToggle = 1;
    std::vector<std::string> m_history;
    CChatFilter m_filter;

    Ctl2D::CCtlEdit* m_edit = nullptr;
    Ctl2D::CCtlTextList *m_main = nullptr, *m_friends = nullptr, *m_family = nullptr, *m_second = nullptr;
    Ctl2D::CCtlBase *m_publicBtn = nullptr, *m_friendBtn = nullptr, *m_familyBtn = nullptr;
    Ctl2D::CCtlBase *m_expressionBtn = nullptr, *m_speakerSend = nullptr, *m_speakerBtn = nullptr;
    Ctl2D::CCtlBase* m_modeMenu = nullptr;
    Ctl2D::CCtlStatic* m_frame = nullptr;
    // The screen's seat table, kept by pointer: its owner keeps it current as seat actors come
    // and go, and detaches before the table goes (a copy would miss later actors and keep
    // deleted ones).
    const SChatSeatTables* m_seats = nullptr;
    uint8_t m_roomEnterPending = 0;
    std::unique_ptr<CExpressionPanel> m_panel;

    ChatLineGroup m_groups[3];
    uint32_t m_gameplayLineTime = 0xFFFFFFFF;
    int32_t m_speakerStyle = 0;
    std::vector<int32_t> m_speakerStoreA, m_speakerStoreB;
    int32_t m_savedCounters[5] = {};
    uint8_t m_speakerSmall = 1;
    uint8_t m_singleList = 0;
    IChatSpeakerDlg* m_speakerDlg = nullptr;
    int m_stateOverride = -1;

    // The rows' tag copies, by the address a row carries as its data.
    std::unordered_map<uintptr_t, std::unique_ptr<char[]>> m_tags;
};
