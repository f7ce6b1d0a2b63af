#pragma once
// The options: launch settings from the command line, the machine-local settings of config.dat
// and the player's option record (key layouts, volumes, view and effect switches) that the
// server keeps (sent with 2039, received with 2042).
#include <cstdint>
#include <functional>
#include <string>

class CMsg;

// What the options apply elsewhere: the key map's bindings, the sound module's volumes, the
// glow filter. The owners fill these when they exist; an empty entry is skipped.
struct COptionLinks {
    std::function<void(uint32_t source, uint32_t target)> bind; // target 0 removes the binding
    std::function<void()> resetBindings;                         // the dance-mat bindings
    std::function<void()> clearBindings;
    std::function<void(int volume, int apply)> setMusicVolume;
    std::function<void(int volume, int apply)> setEffectVolume;
    std::function<void(int volume)> setGameMusicVolume;
    std::function<void(bool on)> setGlow;
};

class CGameOption {
public:
    static constexpr int kConfigSize = 10;
    static constexpr int kRecordMsgSize = 44;
    static constexpr uint16_t kMsgSaveOptions = 2039;
    static constexpr uint16_t kMsgOptionRecord = 2042;
    static constexpr size_t kStartDirSize = 260;
    static constexpr size_t kServerAddrSize = 1024;
    static constexpr size_t kAccountSize = 33;

    // config.dat bytes 2 to 9: the help popups (1 = show).
    enum EHelpFlag {
        HELP_MOVEUP = 0,  // move-up mode and every mode without a page of its own
        HELP_DRUM,
        HELP_VZ,
        HELP_HALL,        // the popup opened in the community hall
        HELP_BUBBLE,
        HELP_COHABIT,     // the help window of the cohabit house
        HELP_MONSTER,
        HELP_NEWLEAN,     // beginner lanes
        HELP_COUNT
    };

    // Stores itself in the slot and reads `configPath` (default: "config.dat" in the current
    // folder, which is the program's folder).
    explicit CGameOption(const char* configPath = "config.dat");
    ~CGameOption();
    CGameOption(const CGameOption&) = delete;
    CGameOption& operator=(const CGameOption&) = delete;

    static CGameOption* Get();
    static COptionLinks& Links();

    // config.dat
    bool LoadLocal();
    bool SaveLocal() const;
    const std::string& GetConfigPath() const { return m_configPath; }

    // Launch settings.
    void SetServerAddress(const char* address);
    const char* GetServerAddress() const { return m_serverAddr; }
    void SetServerPort(int32_t port) { m_serverPort = port; }
    int32_t GetServerPort() const { return m_serverPort; }
    void SetMoviePlayback(bool on) { m_moviePlayback = on ? 1 : 0; }
    bool GetMoviePlayback() const { return m_moviePlayback != 0; }
    void SetArea(uint8_t area) { m_area = area; }
    uint8_t GetArea() const { return m_area; }
    const char* GetStartDir() const { return m_startDir; }
    // The log-in account name, at most 32 characters (longer names are cut).
    void SetAccount(const char* account);
    const char* GetAccount() const { return m_account; }

    // What the accepted log-in answer tells of the account (1001).
    struct SLoginAnswer {
        static constexpr size_t kNicknameSize = 17;
        uint8_t openOptions = 0;
        uint8_t hasAvatar = 0;
        char nickname[kNicknameSize] = {};
        uint8_t gender = 0;
        uint8_t securityPassword = 0;
    };
    SLoginAnswer& LoginAnswer() { return m_loginAnswer; }
    const SLoginAnswer& LoginAnswer() const { return m_loginAnswer; }
    // The help popup of the server selection: 1 when the options object is made, so it opens at
    // the first server selection of each run; cleared once it has opened.
    void SetServerHelp(bool show) { m_serverHelp = show ? 1 : 0; }
    bool GetServerHelp() const { return m_serverHelp != 0; }
    // Lessons the account has passed (1012); 0 for a new avatar. The channel lobby sets 255, so
    // the server selection (which offers the teaching below 4) no longer offers it.
    void SetLessonsDone(uint8_t count) { m_lessonsDone = count; }
    uint8_t GetLessonsDone() const { return m_lessonsDone; }
    // The lesson the lesson dialog chose (0 to 3), which the lesson state plays.
    void SetCurrentLesson(uint8_t lesson) { m_currentLesson = lesson; }
    uint8_t GetCurrentLesson() const { return m_currentLesson; }
    // The page the web state opens (0: registration).
    void SetWebPage(int page) { m_webPage = page; }
    int GetWebPage() const { return m_webPage; }
    // The event period a server message sets (1 New Year goods, 2 Valentine goods on sale, other
    // neither); the shop's buy form refuses the event goods out of their period.
    void SetEventPeriod(int32_t value) { m_eventPeriod = value; }
    int32_t GetEventPeriod() const { return m_eventPeriod; }
    // The two page strings of the server's web page request (2118, each at most 259 bytes).
    void SetWebPageStrings(const std::string& first, const std::string& second)
    {
        m_webPageStrings[0] = first;
        m_webPageStrings[1] = second;
    }
    const std::string& GetWebPageString(int i) const { return m_webPageStrings[i == 0 ? 0 : 1]; }
    // The query the web state appends to its page address ("" none).
    void SetWebQuery(const std::string& query) { m_webQuery = query; }
    const std::string& GetWebQuery() const { return m_webQuery; }

    // Local settings.
    int GetWindowCursor() const { return m_windowCursor; }
    bool GetFullScreen() const { return m_fullScreen != 0; }
    void SetFullScreen(bool on) { m_fullScreen = on ? 1 : 0; }
    uint8_t GetDisplayByte() const { return m_displayByte; }
    void SetDisplayByte(uint8_t value) { m_displayByte = value; }
    // The display mode value, apart from the display byte: 1 picks the plimo rooms' second note
    // image set. Kept for the session only.
    uint8_t GetDisplayModeByte() const { return m_displayModeByte; }
    void SetDisplayModeByte(uint8_t value) { m_displayModeByte = value; }
    bool GetHelpFlag(EHelpFlag which) const { return which < HELP_COUNT && m_help[which] != 0; }
    void SetHelpFlag(EHelpFlag which, bool show);
    int GetWindowWidth() const { return m_windowWidth; }
    int GetWindowHeight() const { return m_windowHeight; }
    const uint8_t* GetLocalKeys7() const { return m_localKeys7; }

    // The option record.
    const uint8_t* GetKeys6() const { return m_keys6; }
    const uint8_t* GetKeys7() const { return m_keys7; }
    const uint8_t* GetKeys8() const { return m_keys8; }
    const uint8_t* GetDrumKeys() const { return m_drumKeys; }
    void SetDrumKeys(const uint8_t keys[4]);
    void SetOpeningSeen(bool seen) { m_openingSeen = seen ? 1 : 0; }
    bool GetOpeningSeen() const { return m_openingSeen != 0; }
    uint8_t GetBgVolume() const { return m_bgVolume; }
    void SetBgVolume(uint8_t volume);
    uint8_t GetSeVolume() const { return m_seVolume; }
    void SetSeVolume(uint8_t volume);
    uint8_t GetGameMusicVolume() const { return m_gameVolume; }
    void SetGameMusicVolume(uint8_t volume);
    uint8_t GetFourthVolume() const { return m_fourthVolume; }
    uint8_t GetTransparence() const { return m_transparence; }
    void SetTransparence(uint8_t value) { m_transparence = value; }
    uint8_t GetNoteView() const { return m_noteView; }
    void SetNoteView(uint8_t view) { m_noteView = view; }
    // A hunt room shows a tilted note view as the downward one and remembers that it was tilted.
    void SetNoteViewWasTilted(bool tilted) { m_noteViewTilted = tilted ? 1 : 0; }
    bool GetNoteViewWasTilted() const { return m_noteViewTilted != 0; }
    // The note direction byte the room's note view chooser sets: 1 when the notes come down.
    uint8_t GetNoteDirection() const { return m_noteDirection; }
    void SetNoteDirection(uint8_t direction) { m_noteDirection = direction; }
    uint8_t GetNotePadPos() const { return m_notePadPos; }
    void SetNotePadPos(uint8_t pos) { m_notePadPos = pos; }
    bool GetGlow() const { return m_glow != 0; }
    // The screen-light byte; the glow filter follows it at once.
    void SetGlow(bool on);
    bool GetSceneEffect() const { return m_sceneEffect != 0; }
    void SetSceneEffect(bool on) { m_sceneEffect = on ? 1 : 0; }
    bool GetPlayerEffect() const { return m_playerEffect != 0; }
    void SetPlayerEffect(bool on) { m_playerEffect = on ? 1 : 0; }
    bool GetFixedView() const { return m_fixedView != 0; }
    void SetFixedView(bool on) { m_fixedView = on ? 1 : 0; }
    bool GetCallOpen() const { return m_callOpen != 0; }
    void SetCallOpen(bool on) { m_callOpen = on ? 1 : 0; }

    // The replay to play: a file name inside the folder "record\", stored by the screen that
    // opens a replay before it asks for the replay state.
    void SetReplayFileName(const char* name) { m_replayFileName = name ? name : ""; }
    const char* GetReplayFileName() const { return m_replayFileName.c_str(); }
    // Set by the screen that opens a replay to record it as a video; the replay clears it.
    void SetRecordVideo(bool on) { m_recordVideo = on ? 1 : 0; }
    bool GetRecordVideo() const { return m_recordVideo != 0; }

    // The room kind last chosen for a new room (0 to 3; the room dialogs write it), kept for
    // the session.
    void SetLastRoomKind(uint8_t kind) { m_lastRoomKind = kind; }
    uint8_t GetLastRoomKind() const { return m_lastRoomKind; }
    // The room mode (0..3) the room name dialog sent last.
    void SetLastRoomMode(uint8_t mode) { m_lastRoomMode = mode; }
    uint8_t GetLastRoomMode() const { return m_lastRoomMode; }

    // Input mode: 1 keyboard, 0 dance mat.
    void SetInputMode(uint8_t mode) { m_inputMode = mode; }
    uint8_t GetInputMode() const { return m_inputMode; }
    // Play asks to keep the desktop's sticky-keys shortcut from firing while Shift is hammered.
    // Linux desktops open no such dialog from the keyboard, so only the request is kept.
    void SetStickyKeys(bool off) { m_stickyKeysOff = off ? 1 : 0; }
    bool GetStickyKeysOff() const { return m_stickyKeysOff != 0; }
    // The mode value the server sets for the session: 3 lets the special note and the angel
    // token's stage marks apply.
    void SetServerMode(int32_t mode) { m_serverMode = mode; }
    int32_t GetServerMode() const { return m_serverMode; }

    // Key layouts (GameOptionKeys.cpp).
    void SetKeys6(const uint8_t keys[6]);
    void SetKeys7(const uint8_t keys[7]);
    void ApplyKeys(const uint8_t keys[8]);
    void BindKeys6();
    void BindKeys7();
    void ApplyKeyOptions();
    void BindLocalKeys7();
    void BindDrumKeys();
    void BindNumPadKeys();
    void SetDefaultKeys();
    void ResetToDefaults();

    // The record on the wire (GameOptionMsg.cpp).
    void WriteRecord(CMsg& msg) const;
    void SaveToServer() const;
    // False when the result is not 0 or the body is too short (then nothing changes).
    bool ReadFromMsg(CMsg* msg);

private:
    void UnbindStoredKeys();
    void BindLayouts();

    std::string m_configPath;
    SLoginAnswer m_loginAnswer;
    int m_webPage = 0;
    int32_t m_eventPeriod = 0;
    std::string m_webQuery;
    std::string m_webPageStrings[2];
    uint8_t m_serverHelp = 1;
    uint8_t m_lastRoomKind = 0;
    uint8_t m_lastRoomMode = 0;
    uint8_t m_lessonsDone = 0;
    uint8_t m_currentLesson = 0;
    int32_t m_windowCursor = 1;
    uint8_t m_fullScreen = 0;
    uint8_t m_displayByte = 0;
    uint8_t m_displayModeByte = 0;
    uint8_t m_help[HELP_COUNT] = {1, 1, 1, 1, 1, 1, 1, 1};
    uint8_t m_drumKeys[4] = {203, 205, 42, 54};
    uint8_t m_localKeys7[7] = {31, 32, 33, 36, 37, 38, 57};
    int32_t m_windowWidth = 800;
    int32_t m_windowHeight = 600;
    uint8_t m_moviePlayback = 0;
    char m_startDir[kStartDirSize] = {};
    uint8_t m_area = 0;
    char m_serverAddr[kServerAddrSize] = {};
    int32_t m_serverPort = 0;
    char m_account[kAccountSize] = {};
    uint8_t m_inputMode = 1;
    uint8_t m_stickyKeysOff = 0;
    int32_t m_serverMode = 0;
    std::string m_replayFileName;
    uint8_t m_recordVideo = 0;

    // The option record, in its order.
    uint8_t m_keys7[7] = {};
    uint8_t m_keys6[6] = {};
    uint8_t m_keys8[8] = {};
    uint8_t m_bgVolume = 0;
    uint8_t m_seVolume = 0;
    uint8_t m_gameVolume = 0;
    uint8_t m_fourthVolume = 0;
    uint8_t m_openingSeen = 0;
    uint8_t m_transparence = 0;
    uint8_t m_noteView = 0;
    uint8_t m_noteViewTilted = 0;
    uint8_t m_noteDirection = 0;
    uint8_t m_notePadPos = 0;
    uint8_t m_glow = 0;
    uint8_t m_sceneEffect = 0;
    uint8_t m_playerEffect = 0;
    uint8_t m_fixedView = 0;
    uint8_t m_callOpen = 0;
};
