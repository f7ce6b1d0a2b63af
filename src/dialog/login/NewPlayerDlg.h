#pragma once
// A new account's first avatar: skin, body and four starting items chosen with arrows and shown
// live on a turning model, the nickname above it. OK sends the choice (1015); the server's 1016
// says the avatar was made, sets the options' has-avatar flag and closes the dialog. There is no
// cancel: the server selection keeps it open until then.
#include <cstdint>
#include <memory>
#include <string>

#include "dialog/DlgBase.h"
#include "dialog/DlgKeys.h"
#include "dialog/login/NewPlayerTables.h"

class CPlayerInfo;
namespace Ctl2D {
class CCtlAvtShow;
}

class CNewPlayerDlg : public CDlgBase {
public:
    static constexpr uint16_t kMsgCreateAvatar = 1015;
    static constexpr uint16_t kMsgAvatarMade = 1016;
    static constexpr const char* kLayout = "NewPlayerDlg\\NewPlayerDlg.xml";
    static constexpr int kEmptySlot = 0x7FFFFFFF;
    static constexpr float kTurn = -10.0f;
    static constexpr float kTilt = -30.0f;
    static constexpr float kViewScale = 2.5f;
    static constexpr int kShowMotion = 3;

    CNewPlayerDlg(const char* nickname, uint8_t gender);
    ~CNewPlayerDlg() override;

    // Show and hide hooks: the avatar control takes part only once the dialog is open.
    void ShowContents() override;
    void HideContents() override;
    void Create() override;
    void OnNetMsg(CMsg* msg) override;

    void OnLeftArrow(int code, Ctl2D::ICtlInput* sender, int value);
    void OnRightArrow(int code, Ctl2D::ICtlInput* sender, int value);
    void OnOK(int code, Ctl2D::ICtlInput* sender, int value);

    int GetChoice(int row) const { return row >= 0 && row < newplayer::kRowCount ? m_choices[row] : 0; }
    uint8_t GetGender() const { return m_gender; }
    const std::string& GetNickname() const { return m_nickname; }
    const CPlayerInfo* GetRecord() const { return m_record.get(); }
    // The request of the current choices: table values, not row positions.
    CMsg MakeRequest() const;

private:
    // Steps a row by -1 or +1, wrapping, then updates the model and the labels.
    void Step(Ctl2D::ICtlInput* sender, int delta);
    int RowOf(Ctl2D::ICtlInput* sender, bool left) const;
    // Gender, skin, body type and body slots 0 to 5 from the current choices.
    void FillRecord();
    // A new model from the record, shown in the avatar control.
    void ShowNewModel();
    void ApplyRow(int row);
    void FaceTheCamera();
    void WriteLabels();

    std::string m_nickname;
    uint8_t m_gender = 0;
    int m_choices[newplayer::kRowCount] = {0, 1, 0, 0, 0, 0};
    std::unique_ptr<CPlayerInfo> m_record;
    Ctl2D::CCtlAvtShow* m_show = nullptr;
    Ctl2D::CCtlBase* m_labels[newplayer::kRowCount] = {};
    Ctl2D::CCtlBase* m_left[newplayer::kRowCount] = {};
    Ctl2D::CCtlBase* m_right[newplayer::kRowCount] = {};
    bool m_requestSent = false;
    // Enter sends the choice as OK does; Escape does nothing, as there is no way back.
    CDlgKeys m_keys;
};
