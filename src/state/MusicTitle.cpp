/*
 * Announces a background song's title once, then fades it out. Within the first 10000 ms the title
 * is shown and `bAnnounce` cleared, while `shownMusic` stays unchanged. Only when the fade starts
 * is the song stored there, so the caller must keep that variable between calls.
 */
#include "state/MusicTitle.h"

#include <string>

#include "2DControl/CtlBase.h"
#include "2DControl/effects/EftBase.h"
#include "sound/MusicPlayer.h"
#include "sound/SoundMgr.h"
#include "state/lobby/LobbyUi.h"
#include "ui/QelUIMgr.h"

namespace {
constexpr uint32_t kTitleMs = 10000;

// The song's title from the music player's table; without one, the stem of the song's file name.
std::string SongTitle(const CSysMusic& music, int song)
{
    const std::string& title = music.GetTrackTitle(song);
    if (!title.empty())
        return title;
    std::string path = CSoundMgr::GetMusicPath(song) ? CSoundMgr::GetMusicPath(song) : "";
    // For "Music\song01.ogg" the erase leaves "song01.ogg" and the cut at the last dot "song01"; a
    // name without a dot is kept whole.
    path.erase(0, path.find_last_of('\\') == std::string::npos ? 0 : path.find_last_of('\\') + 1);
    return path.substr(0, path.find_last_of('.'));
}

void StartEffect(Ctl2D::CEftBase* effect)
{
    if (effect) {
        effect->Reset();
        effect->Start();
    }
}
} // namespace

void UpdateMusicTitle(int& shownMusic, uint32_t now)
{
    CSysMusic* music = CSysMusic::Get();
    if (!music)
        return;
    // bAnnounce: the title is still to show; bStarted: its fade is still to run.
    CSysMusic::SBackgroundTrack& track = music->GetBackgroundTrack();
    // The unsigned difference stays right when the clock wraps: start 0xFFFFFF00 and now 0x100
    // give 512.
    const uint32_t since = now - track.nStartTime;
    const int song = int(track.nKind);
    CQelUIMgr* ui = CQelUIMgr::Get();
    if (since <= kTitleMs && track.bAnnounce && song != shownMusic) {
        StartEffect(ui ? ui->FindEffect("tranwin52") : nullptr);
        Ctl2D::CCtlBase* title = lobbyui::Find("MusicName");
        lobbyui::Show(title, true);
        lobbyui::SetText(title, SongTitle(*music, song));
        track.bAnnounce = 0;
        if (Ctl2D::CEftBase* fade = ui ? ui->FindEffect("AlphaTran") : nullptr)
            fade->Reset();
    }
    // A new song waits here until 10001 ms have passed; one already recorded as shown goes
    // straight on to a pending fade.
    if (song != shownMusic && since < kTitleMs + 1)
        return;
    if (track.bStarted) {
        StartEffect(ui ? ui->FindEffect("AlphaTran") : nullptr);
        track.bStarted = 0;
        shownMusic = song;
    }
}
