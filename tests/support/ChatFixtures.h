#pragma once
// Chat fixtures: the image of a banned-word file, a chat screen's controls (edit box, the four
// lists, the three mode buttons, the expression and loudspeaker buttons, the chat frame) and
// the chat pop menu's expression window with its named parts, and player records for the chat.
#include <memory>
#include <string>
#include <vector>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlEdit.h"
#include "2DControl/CtlLabel.h"
#include "2DControl/CtlStatic.h"
#include "2DControl/buttons/CtlButton.h"
#include "2DControl/lists/CtlTextList.h"
#include "data/player/PlayerInfo.h"

class CQelUIMgr;

namespace testsupport {

// One word a line, CR LF ends, GBK bytes as given.
std::string WordFile(const std::vector<std::string>& lines);

// A player record for the chat: name, sex (1 male), family name ("" none).
CPlayerInfo ChatRecord(const char* name, uint8_t gender = 1, const char* family = "");

// The controls a screen lends the chat manager, made on fixed fonts (no graphics).
struct SChatScreen {
    SChatScreen();
    std::unique_ptr<Ctl2D::CCtlEdit> edit;
    std::unique_ptr<Ctl2D::CCtlTextList> main, second, friends, family;
    std::unique_ptr<Ctl2D::CCtlButton> publicBtn, friendBtn, familyBtn, expressionBtn, speakerSend, speakerBtn;
    std::unique_ptr<Ctl2D::CCtlStatic> frame;
    // The text of every row of a list, in order.
    static std::vector<std::string> Rows(const Ctl2D::CCtlTextList& list);
};

// The chat pop menu's named controls ("expression" with its pages, buttons, tabs and page
// labels; "chatmodemenu" with its four entries), registered with the UI manager. Owns them.
struct SChatPopMenu {
    explicit SChatPopMenu(CQelUIMgr& ui);
    ~SChatPopMenu();
    Ctl2D::CCtlBase* Get(const std::string& name) const;
    void Click(const std::string& name) const;

private:
    CQelUIMgr& m_ui;
    std::vector<std::pair<std::string, std::unique_ptr<Ctl2D::CCtlBase>>> m_controls;
};

} // namespace testsupport
