// Note image sets (.dgn) and effect sets (.dge) of the room, the image lists they fill and the
// judge points computed from their first picture.
#include <cstdio>

#include "note/engine/NewNote.h"
#include "note/engine/NoteFeedback.h"
#include "note/engine/NoteContext.h"
#include "note/chart/TextLines.h"
#include "system/base/LogMgr.h"
#include "system/base/RandomMT.h"
#include "system/render/TextureMgr.h"

namespace {

// Several numbers share a set: 1, 2 and 6 give the same name, and numbers not listed, such as 0, 7
// or 12, fall back to note_image5.
const char* BaseImageName(int n)
{
    switch (n) {
    case 1: case 2: case 6: return "note_image6";
    case 3: return "note_image8";
    case 4: return "note_image9";
    case 5: return "note_image10";
    case 9: return "note_image11";
    case 10: return "note_image_pet";
    default: return "note_image5";
    }
}

// The suffix is not the set number itself: 3 gives "8" and 6 gives "11". Unlisted numbers, 2 among
// them, give "5".
const char* EffectNumber(int n)
{
    switch (n) {
    case 1: return "2";
    case 3: return "8";
    case 4: return "9";
    case 5: return "10";
    case 6: return "11";
    case 7: return "12";
    case 8: return "13";
    case 9: return "14";
    case 10: return "pet";
    default: return "5";
    }
}
} // namespace

bool CNewNote::IsNewLean() const { return Context().SpecialMode() == 4 && m_keyStyle == 7; }

// Draws a set number once and keeps it in the room, where 0 means not drawn yet; later calls and
// EffectSetFile reuse it, so pictures and effects stay matched. An empty string means there is no
// image set for this combination.
std::string CNewNote::ChooseImageSet()
{
    INoteContext& room = Context();
    const uint32_t d = CRandomMT::Get().Next() + ReadClock();
    const uint8_t c = room.CatalogueByte();
    if (room.PlimoValue() == 2) {
        // This mode keeps its number apart from ChosenImageSet. The number doesn't affect the
        // image file below, only the effect file.
        if (room.PlimoImageSet() == 0) {
            room.LastDrawnImageSet() = static_cast<int>(d % 24 + 1);
            room.PlimoImageSet() = room.LastDrawnImageSet();
        }
        if (c == 1)
            return room.DisplayModeValue() == 1 ? "PLI_note_image.dgn" : "PLI_note_image_1.dgn";
        return c == 0 ? "TWT_PLI_note_image.dgn" : "";
    }
    if (room.ChosenImageSet() == 0) {
        int& last = room.LastDrawnImageSet();
        if (m_keyStyle == 5) {
            last = static_cast<int>(d % 12 + 1);
            // 11 is replaced by 12, so 12 comes up for two of the twelve remainders and 11 for
            // none.
            if (last == 11)
                last = 12;
        } else if (m_keyStyle == 6) {
            last = static_cast<int>(d % 24 + 1);
        } else if (room.GameMode() == 8) {
            if (last == 11)
                last = 10;
        } else {
            last = static_cast<int>(d % 10 + 1);
        }
        room.ChosenImageSet() = last;
    }
    const int n = room.ChosenImageSet();
    const bool up = room.NoteView() == 0;
    // Checked after the draw, so the room has its number even when no file name results.
    if (c > 1)
        return "";
    switch (m_keyStyle) {
    case 0:
    case 2:
    case 7:
        // Set 4 gives "note_image9.dgn" in view 0 and "note_image9_down.dgn" in the others.
        return std::string(BaseImageName(n)) + (up ? ".dgn" : "_down.dgn");
    case 3:
        return "note_image_moveup_1.dgn";
    case 4:
        return "note_image_drum_1.dgn";
    case 5: {
        const std::string prefix = c == 1 ? "Six_" : "TWT_Six_";
        // These three numbers share note_image6, which is used without a _down variant here. With
        // c at 1 in a lower view, set 1 gives "Six_note_image6.dgn" but set 3 gives
        // "Six_note_image8_down.dgn".
        const bool keep = n == 1 || n == 2 || n == 6;
        return prefix + BaseImageName(n) + (up || keep ? ".dgn" : "_down.dgn");
    }
    default:
        return "";
    }
}

// Only reads the numbers ChooseImageSet stored, so it must run after it; before the draw, the
// number 0 would select the "5" effects.
std::string CNewNote::EffectSetFile() const
{
    INoteContext& room = Context();
    char name[64];
    if (room.PlimoValue() == 2) {
        const int v = room.PlimoImageSet();
        if (v < 1 || v > 24)
            return "";
        std::snprintf(name, sizeof(name), "PLIMO_game_eft_%d.dge", v);
        return name;
    }
    const int n = room.ChosenImageSet();
    switch (m_keyStyle) {
    case 0:
    case 2:
    case 7:
        return std::string("game_eft_") + EffectNumber(n) + ".dge";
    case 3:
        return "game_eft_moveup.dge";
    case 4:
        return "game_eft_10.dge";
    case 5:
    case 6:
        // 12 is handled first because EffectNumber would turn it into "5".
        return n == 12 ? "six_game_eft_0.dge" : std::string("six_game_eft_") + EffectNumber(n) + ".dge";
    default:
        return "";
    }
}

// Line i of the file fills list firstList + i, so blank lines matter: each empties its list and
// holds the place. Lists past the last line keep their contents. Returns false only when the text
// can't be read; surplus lines still count as success.
bool CNewNote::LoadListFile(const char* file, int firstList)
{
    std::string text;
    if (!m_textReader || !m_textReader(file, text))
        return false;
    const std::vector<std::string> lines = SplitTextLines(text.data(), text.size());
    for (size_t i = 0; i < lines.size(); ++i) {
        const size_t list = static_cast<size_t>(firstList) + i;
        // The lists are numbered 0 to 9: starting at 7, three lines fit and the fourth is skipped.
        if (list > 9) {
            NoteWarn("CNewNote::LoadNoteImages", "image set has more lines than image lists; the rest is skipped");
            break;
        }
        m_imageLists[list].clear();
        if (m_listLoader && !lines[i].empty())
            m_listLoader(lines[i].c_str(), m_imageLists[list]);
    }
    return true;
}

// Not all-or-nothing: if a show-time file fails at the end, the result is false although the
// normal lists and judge points are already replaced.
bool CNewNote::LoadNoteImages(const char* imageSetFile)
{
    if (!imageSetFile || !LoadListFile(imageSetFile, 0))
        return false;
    if (m_listLoader) {
        m_bubblePics.clear();
        m_listLoader("Bubble\\Bubbleimage.an", m_bubblePics);
        std::vector<uint32_t> back;
        m_listLoader("Bubble\\Bubble_Back.png", back);
        m_bubbleBack = back.empty() ? 0 : back[0];
    }
    // Gives 0 by 0 when the list is empty or there is no texture manager; the judge points are
    // then still computed, without the picture's share.
    auto firstSize = [](const std::vector<uint32_t>& list, uint32_t& w, uint32_t& h) {
        w = h = 0;
        if (!list.empty())
            if (CTextureMgr* tex = CTextureMgr::Get()) {
                w = tex->GetWidth(list[0]);
                h = tex->GetHeight(list[0]);
            }
    };
    uint32_t w, h;
    firstSize(m_imageLists[0], w, h);
    ComputeJudgePoints(false, w, h);
    for (int l = 0; l < chart::kLanes; ++l)
        SetJudgePoint(l, m_judgeNormal[l][0], m_judgeNormal[l][1]);
    // Copies, taken before the show-time files load into lists 4 and up, so play starts with the
    // normal pictures.
    for (int i = 0; i < 3; ++i)
        m_currentLists[i] = m_imageLists[i];
    if (IsNewLean())
        m_newLeanList.insert(m_newLeanList.end(), m_imageLists[3].begin(), m_imageLists[3].end());
    if (Context().ModeByte() == 1) {
        const bool up = Context().NoteView() == 0;
        if (!LoadListFile(up ? "note_image_showtime.dgn" : "note_image_showtime_down.dgn", 4))
            return false;
        // Must load after the first file: it starts at list 7 and replaces anything that file put
        // there.
        if (!LoadListFile(up ? "note_image_showtime1.dgn" : "note_image_showtime1_down.dgn", 7))
            return false;
        firstSize(m_imageLists[4], w, h);
        ComputeJudgePoints(true, w, h);
    }
    return true;
}

// Turns the left edge and top of each lane's picture into a point, adding half the width to both x
// and y. Style 0 in view 0, not centred, with a 60 by 20 picture gives x = 29, 98, 167, 236 and y
// = 119 - 20 + 30 = 129. Lanes the style doesn't use keep their earlier values.
void CNewNote::ComputeJudgePoints(bool showTime, uint32_t w, uint32_t h)
{
    INoteContext& room = Context();
    const int w2 = static_cast<int>(w / 2);
    const int hh = static_cast<int>(h);
    int view = room.NoteView();
    if (view < 0 || view > 2)
        view = 0; // the options give 0..2; other values take the upright panel's points
    const int offset = m_judgeLineOffset;
    float (*out)[2] = showTime ? m_judgeShow : m_judgeNormal;
    auto put = [&](int lanes, int first, int step, int baseY, bool addW2) {
        for (int k = 0; k < lanes; ++k) {
            out[k][0] = static_cast<float>(first + step * k + (addW2 ? w2 : 0));
            out[k][1] = static_cast<float>(baseY + w2);
        }
    };
    // Centring moves both the four-lane and the seven-lane start right by the same 243: -1 to 242
    // and -13 to 230.
    const int b4 = m_centred ? 242 : -1;
    const int b6 = m_centred ? 230 : -13;
    const int ks = m_keyStyle;
    if (!showTime) {
        if (room.PlimoValue() == 2) {
            // These x values are used as they are, without half the picture width; only y adds it.
            static const int kX[7] = {23, 46, 73, 100, 128, 161, 183};
            for (int k = 0; k < 7; ++k) {
                out[k][0] = static_cast<float>(kX[k]);
                out[k][1] = static_cast<float>(offset + w2);
            }
        } else if (ks == 0) {
            put(4, view == 1 ? -1 : b4, 69, view == 0 ? 119 - hh : offset, true);
        } else if (ks == 2) {
            put(4, b4, 69, 119 - hh, true);
        } else if (ks == 3) {
            // Style 3 has six points with only an x, kept in their own array; the out table stays
            // untouched.
            for (int k = 0; k < 6; ++k)
                m_moveUpJudgeX[k] = static_cast<float>(245 + 35 * k + w2);
        } else if (ks == 4) {
            static const int kX[4] = {-51, 18, 87, 156};
            for (int k = 0; k < 4; ++k) {
                out[k][0] = static_cast<float>(kX[k] + w2);
                out[k][1] = static_cast<float>(169 - hh + w2);
            }
        } else if (ks == 5) {
            put(7, view == 1 ? -13 : b6, 46, view == 0 ? 111 - hh : offset, true);
        } else if (ks == 7) {
            // View 1 uses the fixed height 484 instead of the judge line offset, and neither
            // branch looks at m_centred.
            if (view == 1)
                put(4, -1, 69, 484, true);
            else
                put(4, 242, 69, view == 0 ? 119 - hh : offset, true);
        }
        return;
    }
    // Styles 3 and 4 get no show-time points, while style 6 gets them only here.
    if ((ks == 0 && view == 0) || ks == 2)
        put(4, b4, 69, 119 - hh, true);
    else if (ks == 0)
        put(4, -1, 69, offset, true);
    else if (ks == 5 || ks == 6)
        put(7, view == 1 ? -13 : b6, 46, view == 0 ? 111 - hh : offset, true);
    else if (ks == 7)
        put(4, view == 0 ? 242 : -1, 69, view == 0 ? 119 - hh : offset, true);
}
