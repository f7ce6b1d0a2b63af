#pragma once
// The second factor of a protected account: the token card (1024 asks, 1025 answers with the
// code) and the matrix card (1026 names three cells, 1027 answers with the cells and the digits
// read from them). Each sends its answer, closes and puts the log-in wait notice back; the
// log-in state owns and runs it. The typed secret is wiped once it has been sent.
#include <cstdint>
#include <string>

#include "dialog/DlgBase.h"
#include "dialog/DlgKeys.h"

namespace Ctl2D {
class CCtlEdit;
}

// Shared by both cards: the fade and scale of the notice box, the modal layer, the wait notice
// after OK.
class CSecurityCardDlg : public CDlgBase {
public:
    static constexpr uint32_t kShadowColour = 0xFF5400AA;

    CSecurityCardDlg();
    ~CSecurityCardDlg() override; // releases the modal layer

protected:
    // Loads the layout into the modal layer, binds OK and Cancel, closes the wait notice.
    void CreateCard(const char* layout, const char* okName, const char* cancelName);
    // Sends, closes, and shows the wait notice again.
    void SendAnswer(CMsg& msg);
    virtual void OnOk(int code, Ctl2D::ICtlInput* sender, int value) = 0;

private:
    // Enter sends as OK does, Escape closes as Cancel does.
    CDlgKeys m_keys;
};

class CLingPaiDlg : public CSecurityCardDlg {
public:
    static constexpr uint16_t kMsgTokenCode = 1025;
    static constexpr const char* kLayout = "logindlg\\LingPaiDlg.xml";

    void Create() override;
    void OnOk(int code, Ctl2D::ICtlInput* sender, int value) override;

private:
    Ctl2D::CCtlEdit* m_edit = nullptr;
};

class CJuZhenKaDlg : public CSecurityCardDlg {
public:
    static constexpr uint16_t kMsgMatrixAnswer = 1027;
    static constexpr const char* kLayout = "logindlg\\JuZhenKaDlg.xml";
    static constexpr size_t kCoordinateSize = 7; // six characters and the terminator

    explicit CJuZhenKaDlg(const char* coordinates);

    void Create() override;
    void OnOk(int code, Ctl2D::ICtlInput* sender, int value) override;
    const std::string& GetCoordinates() const { return m_coordinates; }

private:
    std::string m_coordinates;
    Ctl2D::CCtlEdit* m_edits[3] = {};
};

// Overwrites a secret's bytes before it is dropped.
void WipeSecret(std::string& secret);
