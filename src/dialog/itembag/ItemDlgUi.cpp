/*
 * Gives the bag's dialog code free functions over its controls, previews and game services, so
 * that a caller can pass a control that is null or of another class. The control helpers find the
 * real class with dynamic_cast and fall back to doing nothing or to an empty result when the cast
 * fails. ShowItemOn, ShowItemPicture and ShowProp report to PreviewListener before they touch the
 * control. The helpers that reach a manager look it up again on every call and drop the work when
 * there is none. The two hooks live in function-local statics, which callers read and replace
 * through the returned reference.
 */
#include "dialog/itembag/ItemDlgUi.h"

#include <climits>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlEdit.h"
#include "2DControl/edit/EditText.h"
#include "2DControl/CtlLabel.h"
#include "2DControl/CtlStatic.h"
#include "2DControl/avtshow/CtlAvtShow.h"
#include "2DControl/buttons/CtlButton.h"
#include "avatar/DressTable.h"
#include "data/player/PlayerInfoMgr.h"
#include "dialog/noticebox/NoticeDlg.h"
#include "net/Msg.h"
#include "net/NetHandler.h"
#include "state/StateServices.h"
#include "system/InstanceMgr.h"
#include "system/base/LogMgr.h"
#include "system/files/Package.h"
#include "ui/PicFolder.h"
#include "ui/QelUIMgr.h"

namespace itembag {
namespace {
// Log writes this one source name for every caller, so the function and line arguments are what
// tell the entries apart.
constexpr const char* kSource = ".\\dialog\\itembag\\ItemDlg";
constexpr int kAvatarParts = 21;
// The part a prop's mesh goes on.
constexpr int kPropPart = 1;
} // namespace

void LabelText(Ctl2D::CCtlBase* control, const std::string& text)
{
    if (auto* label = dynamic_cast<Ctl2D::CCtlLabel*>(control))
        label->SetText(text);
}

std::string EditText(Ctl2D::CCtlBase* control)
{
    auto* edit = dynamic_cast<Ctl2D::CCtlEdit*>(control);
    return edit ? edit->GetText() : std::string();
}

void SetEditQuietly(Ctl2D::CCtlBase* control, const std::string& text)
{
    if (auto* edit = dynamic_cast<Ctl2D::CCtlEdit*>(control)) {
        if (Ctl2D::CEditText* engine = edit->GetEngine())
            engine->SetTextNoNotify(text.c_str());
        // Returns even when GetEngine gave null: an edit box without an engine keeps its text and
        // does not fall through to the label path.
        return;
    }
    LabelText(control, text);
}

void LabelNumber(Ctl2D::CCtlBase* control, int32_t value) { LabelText(control, std::to_string(value)); }

void LabelColour(Ctl2D::CCtlBase* control, uint32_t argb)
{
    if (auto* label = dynamic_cast<Ctl2D::CCtlLabel*>(control))
        label->SetTextColor(argb);
}

void Tick(Ctl2D::CCtlBase* control, bool ticked)
{
    // The three-state class is tried first because its state goes through SetCheck. A control that
    // is also a CCtlButton would otherwise get a bare write to m_pushed.
    if (auto* check = dynamic_cast<Ctl2D::CCtl3StateButton*>(control))
        check->SetCheck(ticked);
    else if (auto* button = dynamic_cast<Ctl2D::CCtlButton*>(control))
        button->m_pushed = ticked ? 1 : 0;
}

bool IsTicked(Ctl2D::CCtlBase* control)
{
    if (auto* check = dynamic_cast<Ctl2D::CCtl3StateButton*>(control))
        return check->GetCheck();
    auto* button = dynamic_cast<Ctl2D::CCtlButton*>(control);
    // Null and controls of any other class read as not ticked.
    return button && button->m_pushed != 0;
}

Ctl2D::CCtlAvtShow* AvtShow(Ctl2D::CCtlBase* control) { return dynamic_cast<Ctl2D::CCtlAvtShow*>(control); }

void EmptyPreview(Ctl2D::CCtlBase* control, bool models)
{
    Ctl2D::CCtlAvtShow* show = AvtShow(control);
    if (!show)
        return;
    // Parts 0 to 20 each get an empty mesh name, so nothing a previous item put on the model stays
    // behind.
    for (int part = 0; part < kAvatarParts; ++part)
        show->SetAvatarPart(part, "", 0, 0);
    show->SetPicture(nullptr);
    if (models)
        show->ClearModels();
    show->Clear();
}

std::function<void(Ctl2D::CCtlBase*, EPreviewOp, int32_t)>& PreviewListener()
{
    // Built on the first call, so it can be assigned at any time, even during static
    // initialisation.
    static std::function<void(Ctl2D::CCtlBase*, EPreviewOp, int32_t)> listener;
    return listener;
}

namespace {
void TellPreview(Ctl2D::CCtlBase* control, EPreviewOp op, int32_t itemId)
{
    // Calling an empty std::function throws, so the test is what lets the game run without a
    // listener.
    if (PreviewListener())
        PreviewListener()(control, op, itemId);
}
} // namespace

void ShowItemOn(Ctl2D::CCtlBase* control, int32_t itemId, bool clearModels)
{
    Ctl2D::CCtlAvtShow* show = AvtShow(control);
    if (!show)
        return;
    // With clearModels a listener hears two operations in this order, ClearModels and then
    // ShowItem; without it, ShowItem alone.
    if (clearModels) {
        TellPreview(control, EPreviewOp::ClearModels, itemId);
        show->ClearModels();
    }
    TellPreview(control, EPreviewOp::ShowItem, itemId);
    show->ShowItem(itemId, 1);
}

void ShowItemPicture(Ctl2D::CCtlBase* control, const char* folder, int32_t itemId)
{
    Ctl2D::CCtlAvtShow* show = AvtShow(control);
    if (!show)
        return;
    TellPreview(control, EPreviewOp::Picture, itemId);
    // The picture is looked up under the folder when it is made; the dialog's folder stays.
    const std::string previous = Ctl2D::GetCurPicFolder();
    Ctl2D::SetCurPicFolder(folder);
    show->SetPicture(GetDressTable().FindOrEmpty(itemId).m_strShowFile.c_str());
    // The current folder is shared by whatever makes pictures through Ctl2D, so a return added
    // between the two SetCurPicFolder calls would leave it changed for later pictures.
    Ctl2D::SetCurPicFolder(previous);
}

void ShowBackPicture(Ctl2D::CCtlBase* control, const char* folder, int32_t itemId)
{
    // The folder is joined to the file name as it stands, so it must end with its own separator,
    // as "Item2D_Pack\" does.
    if (auto* picture = dynamic_cast<Ctl2D::CCtlStatic*>(control))
        picture->SetAnimationName((folder + GetDressTable().FindOrEmpty(itemId).m_strShowFile).c_str());
}

void ShowProp(Ctl2D::CCtlBase* control, int32_t itemId)
{
    Ctl2D::CCtlAvtShow* show = AvtShow(control);
    if (!show)
        return;
    TellPreview(control, EPreviewOp::Prop, itemId);
    show->SetAvatarFromFile(kPropModel, 1);
    show->SetFlatFraming(1);
    // Props share the one model loaded above; what differs from item to item is the mesh put on
    // this part.
    show->SetAvatarPart(kPropPart, GetDressTable().FindOrEmpty(itemId).m_strMeshFile.c_str(), 0, 0);
}

CPlayerInfo* OwnRecord()
{
    CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    // Null covers both a missing manager and a manager without an own record, so callers need a
    // single test.
    return players ? players->GetOwnInfo() : nullptr;
}

void Notice(int kind, const std::string& text, std::function<void(int)> listener)
{
    CQelUIMgr* ui = CQelUIMgr::Get();
    if (!ui)
        return;
    ui->ShowNotice(kind, 1, 0, 0);
    ui->SetNoticeText(text.c_str());
    // The handler can be attached only once ShowNotice has run and the dialog is a CNoticeDlg.
    // Otherwise the text is still set, but no answer comes back.
    if (listener)
        if (auto* notice = dynamic_cast<CNoticeDlg*>(ui->GetNoticeDlg()))
            notice->AddListener(std::move(listener));
}

void PlaySound(int effect)
{
    if (const auto& play = GetStateServices().playEffect)
        play(effect, 1, 0);
}

void Log(int type, int line, const char* function, const std::string& text)
{
    if (CLogMgr* log = CLogMgr::Get())
        log->Write(type, kSource, line, function, text.c_str());
}

std::string NameField(const std::string& name, const char* function)
{
    // 19 bytes leave room for the terminator in a 20-byte field. A name of 19 bytes passes
    // unchanged; ten two-byte characters (20 bytes) are cut to 18, because byte 19 would be half a
    // character.
    constexpr size_t kNameMax = 19;
    if (name.size() <= kNameMax)
        return name;
    Log(LOG_WARNING, __LINE__, function, "a name of " + std::to_string(name.size()) + " bytes is cut to 19");
    return name.substr(0, GbkCutLength(name.data(), name.size(), kNameMax));
}

void SendMsg(const CMsg& msg, int flag)
{
    // Without an instance manager or a net handler the message is dropped, and the caller is not
    // told.
    if (CInstanceMgr* instance = CInstanceMgr::Get())
        if (INetHandler* net = instance->GetNetHandler())
            net->Send(msg, flag, 0);
}

void EnableDialogLayer(bool enable)
{
    if (CQelUIMgr* ui = CQelUIMgr::Get())
        ui->EnableDialogScreen(enable);
}

std::function<bool(const std::string&)>& EventPageOpener()
{
    static std::function<bool(const std::string&)> opener;
    return opener;
}

// The package stays current after the call, unlike the picture folder in ShowItemPicture, which is
// put back.
void UsePackage(const char* package) { SetCurrentPackage(package); }

} // namespace itembag
