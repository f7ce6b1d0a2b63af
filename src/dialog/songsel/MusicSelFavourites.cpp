// The song selection dialog's keyword search and the player's favourites (3015 to 3020).
#include <cstring>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlEdit.h"
#include "data/room/RoomSession.h"
#include "dialog/DlgControls.h"
#include "dialog/songsel/MusicSelDlg.h"
#include "dialog/songsel/MusicSelUi.h"
#include "net/Msg.h"
#include "note/chart/SongListMgr.h"
#include "note/chart/SongRecord.h"

using namespace Ctl2D;
using namespace musicsel;

namespace {
// Upper-cases the single-byte ASCII letters; the two bytes of a GBK character stay as they are.
std::string Fold(const std::string& text)
{
    // The second byte of a GBK character can lie in the range of 'a' to 'z', as in 0x81 0x61.
    // Stepping over both bytes keeps it from being changed into a different character.
    std::string out = text;
    for (size_t i = 0; i < out.size();) {
        const uint8_t c = uint8_t(out[i]);
        if (c >= 0x81 && i + 1 < out.size()) {
            i += 2;
            continue;
        }
        if (c >= 'a' && c <= 'z')
            out[i] = char(c - 'a' + 'A');
        ++i;
    }
    return out;
}

// Whether the folded key matches the title from byte `at`, a character start, character by
// character (a double-byte character of the key only ever meets a whole one of the title).
bool MatchesAt(const uint8_t* title, size_t length, size_t at, const std::string& key)
{
    size_t p = at, k = 0;
    while (k < key.size()) {
        if (p >= length)
            return false;
        // The key arrives folded, while the title is folded here one byte at a time, so the record
        // itself is never altered or copied.
        const uint8_t c = title[p];
        if (c >= 0x81 && p + 1 < length) {
            // A double-byte character must agree in both bytes, and the key must still have two
            // bytes left before the second is read.
            if (k + 1 >= key.size() || uint8_t(key[k]) != c || uint8_t(key[k + 1]) != title[p + 1])
                return false;
            p += 2;
            k += 2;
            continue;
        }
        const uint8_t folded = c >= 'a' && c <= 'z' ? uint8_t(c - 'a' + 'A') : c;
        if (uint8_t(key[k]) != folded)
            return false;
        ++p;
        ++k;
    }
    return true;
}
} // namespace

namespace {
std::string FoldedKey(const std::string& keyword)
{
    // The cut falls on a character boundary, so no half character is left at the end of the key.
    // Folding keeps the length, so the limit still holds afterwards.
    return Fold(keyword.substr(0, GbkCutLength(keyword.data(), keyword.size(), CMusicSelDlg::kKeywordLimit)));
}

// `key` is folded already.
bool HoldsFolded(const char* text, size_t bytes, size_t titleLimit, const std::string& key)
{
    // The title inside its field, cut on a character boundary.
    const size_t whole = strnlen(text, bytes);
    const size_t length = GbkCutLength(text, whole, titleLimit);
    const auto* title = reinterpret_cast<const uint8_t*>(text);
    // An empty key matches at once, even for an empty title.
    bool match = key.empty();
    // The start moves by whole characters, so a match cannot begin on the second byte of one. For
    // the key "AB" and the title "xab", byte 0 fails and byte 1 matches. The length test stops
    // once the rest of the title is shorter than the key.
    for (size_t i = 0; !match && i + key.size() <= length; i += (title[i] >= 0x81 && i + 1 < length) ? 2 : 1)
        match = MatchesAt(title, length, i, key);
    return match;
}
} // namespace

std::string CMusicSelDlg::FoldKeyword(const std::string& keyword)
{
    return FoldedKey(keyword);
}

bool CMusicSelDlg::TitleHolds(const char* title, size_t bytes, size_t titleLimit, const std::string& foldedKey)
{
    return title && HoldsFolded(title, bytes, titleLimit, foldedKey);
}

std::vector<SSongRecord*> CMusicSelDlg::SearchSongs(const std::string& keyword, const std::vector<SSongRecord*>& list)
{
    std::vector<SSongRecord*> found;
    // The key is folded once for the whole list instead of once per song.
    const std::string key = FoldedKey(keyword);
    for (SSongRecord* song : list)
        if (song && HoldsFolded(reinterpret_cast<const char*>(song->bytes + kTitleOffset), kTitleBytes, kTitleLimit, key))
            found.push_back(song);
    return found;
}

void CMusicSelDlg::OnSearchEnter(ICtlInput*, int)
{
    // Game modes 1 and 7 ignore Enter in the search box.
    if (m_gameMode == 1 || m_gameMode == 7)
        return;
    RunSearch();
}

void CMusicSelDlg::RunSearch()
{
    m_results.clear();
    auto* edit = dynamic_cast<CCtlEdit*>(m_searchBox);
    m_keyword = edit ? edit->GetText() : std::string();
    // AllList is virtual, so a derived dialog searches its own songs here. If it returns null, the
    // results stay empty because they were cleared above.
    if (const std::vector<SSongRecord*>* all = AllList())
        m_results = SearchSongs(m_keyword, *all);
    m_tab = kSearchTab;
    m_row = 0;
    m_pageStart = 0;
    CheckTab(0);
    CheckRow(0);
    FillPage(m_difficulty, m_pageStart);
    UpdatePageText();
}

void CMusicSelDlg::OnSearchBoxClick(int, ICtlInput*, int)
{
    auto* edit = dynamic_cast<CCtlEdit*>(m_searchBox);
    // The box is emptied only while it holds the hint text; a keyword already typed survives the
    // click.
    if (edit && edit->GetText() == kSearchHint)
        edit->SetText("");
}

void CMusicSelDlg::OnAddFavourite(int, ICtlInput*, int)
{
    ShowCtl(FindDlgCtl("Pop_Add"), false);
    CMsg msg(kMsgFavouriteAdd);
    // Ids travel with kSongOffset added, and OnFavouriteList takes it off again. The sum is done
    // unsigned because signed overflow would be undefined.
    msg.Write(int32_t(uint32_t(m_currentSong) + uint32_t(kSongOffset)));
    Send(msg, 1);
}

void CMusicSelDlg::OnDeleteFavourite(int, ICtlInput*, int)
{
    ShowCtl(FindDlgCtl("Pop_Del"), false);
    const std::vector<SSongRecord*>* list = TabList(kFavouritesTab);
    const int32_t n = list ? int32_t(list->size()) : 0;
    // Rows run from the end of the list, so with 12 favourites, row 2 of the first page is entry
    // 9. An empty list gives a negative position, and nothing is sent.
    const int32_t p = n - m_row - m_pageStart - 1;
    if (p < 0 || p >= n)
        return;
    CMsg msg(kMsgFavouriteDel);
    msg.Write(int32_t(uint32_t((*list)[size_t(p)]->Id()) + uint32_t(kSongOffset)));
    Send(msg, 1);
}

void CMusicSelDlg::OnAddFavouriteAck(CMsg* msg)
{
    // Preset to a failure value, so an acknowledgement without a readable result is not taken for
    // success. Only 0 asks for the list again; the local favourites are not changed here.
    int32_t result = -1;
    msg->Read(result);
    if (!msg->HasError() && result == 0)
        Send(CMsg(kMsgFavouritesAsk), 1);
}

void CMusicSelDlg::OnDeleteFavouriteAck(CMsg* msg)
{
    int32_t result = -1;
    msg->Read(result);
    if (msg->HasError() || result != 0)
        return;
    Send(CMsg(kMsgFavouritesAsk), 1);
    FillPage(m_difficulty, m_pageStart);
}

void CMusicSelDlg::OnFavouriteList(CMsg* msg)
{
    int32_t count = 0;
    msg->Read(count);
    if (msg->HasError())
        return;
    // The plimo favourites are kept because this message does not refill them.
    for (int list = 0; list < FAV_COUNT; ++list)
        if (list != FAV_PLIMO)
            m_favourites[list].clear();
    // Only the ids the body holds are read.
    const int32_t held = int32_t(msg->GetRemaining() / 4);
    // Each id takes four bytes. A message that announces 10 songs but holds 28 bytes is read as 7,
    // and a negative count as none.
    if (count < 0 || count > held) {
        LogWarning("CMusicSelDlg::OnFavouriteList",
                   "3020 announces " + std::to_string(count) + " songs and holds " + std::to_string(held));
        count = count < 0 ? 0 : held;
    }
    const CSongListMgr* songs = CSongListMgr::Get();
    const CRoomSession* room = CRoomSession::Get();
    // This index selects the per-device song lists below; without a room it is 1, the same as for
    // any keyboardPlay other than 1.
    const int device = room && room->keyboardPlay == 1 ? 0 : 1;
    for (int32_t i = 0; i < count; ++i) {
        int32_t id = 0;
        msg->Read(id);
        if (msg->HasError() || !songs)
            break;
        // Once the offset is off, the remainder drops everything above the last four digits: 12345
        // is looked up as 2345.
        const int32_t song = int32_t(uint32_t(id) - uint32_t(kSongOffset)) % 10000;
        const std::pair<const std::vector<SSongRecord*>*, int> lists[] = {
            {&songs->m_available[CSongListMgr::MODE_NEWLEAN], FAV_NEWLEAN},
            {&songs->m_available[CSongListMgr::MODE_MOVEUP], FAV_MOVEUP},
            {&songs->m_available[CSongListMgr::MODE_DRUM], FAV_DRUM},
            {&songs->m_sixKeyByKind[device], FAV_SIXKEY},
            {&songs->m_availableByKind[device], FAV_NORMAL},
        };
        // There is no break after a hit, so a song found in several lists becomes a favourite in
        // each of them, and an id found in none is skipped.
        for (const auto& [list, favourites] : lists)
            if (SSongRecord* record = CSongListMgr::FindSongById(song, *list))
                m_favourites[favourites].push_back(record);
    }
    // For key style 4 the selected row is clicked again and the page number is redrawn; the other
    // styles just refill the page.
    if (m_keyStyle == 4) {
        DifficultyFromButtons();
        if (m_row >= 0 && m_row < kRows && m_rowCells[m_row])
            OnSongClick(1, m_rowCells[m_row], 0);
        FillPage(m_difficulty, m_pageStart);
        UpdatePageText();
        return;
    }
    FillPage(m_difficulty, m_pageStart);
}
