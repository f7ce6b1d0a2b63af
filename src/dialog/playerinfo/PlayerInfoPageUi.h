#pragma once
// Small helpers the card's pages share: the notice box, the message line, labels, check boxes
// and the log of the card's source file.
#include <cstdint>
#include <string>

class CMsg;

#include "dialog/popups/PopupSupport.h"

namespace pinfo_ui {

// A notice of the kind (1: OK only) with the text.
void NoticeBox(int kind, const std::string& text);
// The UI manager's message line: a notice of kind 0 with the text.
void MessageLine(const std::string& text);
// Texts of labels and edit boxes, as the pop-ups set and read them.
inline void SetLabel(Ctl2D::CCtlBase* control, const std::string& text) { popups::SetText(control, text); }
using popups::TextOf;
bool IsTicked(Ctl2D::CCtlBase* control);
void Tick(Ctl2D::CCtlBase* control, bool on);
void LogWarning(const char* function, const std::string& text);
// Reads the result that opens an answer; false (logged) for a body without one.
bool ReadResult(CMsg* msg, int32_t& result, const char* function);
// Makes a package current for its lifetime and then gives the thread its package back.
class CPackageScope {
public:
    explicit CPackageScope(const char* package);
    ~CPackageScope();
    CPackageScope(const CPackageScope&) = delete;
    CPackageScope& operator=(const CPackageScope&) = delete;

private:
    std::string m_previous;
    bool m_hadPackage = false;
};
// A numbered control's name ("Star%d%d" with the sign and the star).
std::string Numbered(const char* format, int a, int b = 0);

} // namespace pinfo_ui
