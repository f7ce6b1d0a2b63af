// The single pictures of the panel (boards, item icons, move-up keys, plimo keys, click boards),
// read from the note image package by the room's key style, view and play mode.
#include <cstdio>

#include "note/engine/NewNote.h"
#include "note/engine/NoteContext.h"

// Rebuilds the name and handle list from empty. Without a loader each name is still listed, with
// handle 0. The names chosen here are the keys GetPicture compares, so a caller has to ask for the
// variant that this view and key style added.
void CNewNote::LoadSinglePictures(const std::function<uint32_t(const char*)>& load)
{
    m_pictures.clear();
    INoteContext& room = Context();
    const int view = room.NoteView();
    auto add = [&](const char* name) { m_pictures.emplace_back(name, load ? load(name) : 0u); };
    char name[64];
    for (const char* board : {"notes_board1.png", "notes_board2.png", "notes_board3.png", "notes_board.png"})
        add(board);
    add(view == 2 ? "notes_board_miss1.png" : "notes_board_miss.png");
    add("notes_board_drum.png");
    add("notes_board_drum1.png");
    add(view == 1 ? "six_notes_board2.png" : "notes_board6.png");
    add("notes_board4.png");
    for (int i = 0; i < 16; ++i) {
        // The buffer is reused for each built name, so the list has to keep its own copy of the
        // text.
        std::snprintf(name, sizeof(name), "Items\\Item%d.png", i);
        add(name);
    }
    add("Items\\ItemBack.png");
    add("MoveUp_1\\notes_board.png");
    add("notes_board5.png");
    add(m_keyStyle == 5 ? "notes_board6_down.png" : "notes_board7.png");
    if (m_keyStyle == 6)
        for (const char* pli : {"PLI_notes_board.png", "PLI_notes_board2.png", "PLIline1.png", "PLIline2.png"})
            add(pli);
    for (const char* board : {"notes_board_degree_up.png", "notes_board_degree_down.png", "notes_board_hunt.png",
                              "notes_board_hunt_down.png", "notes_board_newleanL.png", "notes_board_newleanC.png",
                              "notes_board_newleanR.png", "notes_board_shadow.png"})
        add(board);
    if (m_keyStyle == 3) {
        for (int k = 0; k < 6; ++k)
            for (int s = 0; s < 2; ++s) {
                // Key k = 4 in state s = 1 gives Key_4_1.png; twelve names in all.
                std::snprintf(name, sizeof(name), "MoveUp_1\\Key_%d_%d.png", k, s);
                add(name);
            }
        for (int k = 0; k < 3; ++k) {
            std::snprintf(name, sizeof(name), "MoveUp_1\\Key%d.png", k);
            add(name);
        }
        for (int l = 1; l <= 3; ++l)
            for (int s = 0; s < 2; ++s) {
                std::snprintf(name, sizeof(name), "MoveUp_1\\level%d%d.png", l, s);
                add(name);
            }
        add("MoveUp_1\\KeyDown0.png");
        add("MoveUp_1\\KeyDown1.png");
        add("MoveUp_1\\MoveUpJudgeLine.png");
    }
    // With value 2 the click boards are left out, and CreateNote loads the plimo panel pictures
    // from their own package. Otherwise i = 3 gives notes_board_click31.png in view 2 and
    // notes_board_click3.png in the other views.
    if (room.PlimoValue() != 2)
        for (int i = 1; i <= 4; ++i) {
            std::snprintf(name, sizeof(name), view == 2 ? "notes_board_click%d1.png" : "notes_board_click%d.png", i);
            add(name);
        }
}

// Linear search by exact name. A result of 0 means either that the name was not listed for this
// room or that its texture did not load.
uint32_t CNewNote::GetPicture(const char* name) const
{
    for (const auto& p : m_pictures)
        if (p.first == name)
            return p.second;
    return 0;
}
