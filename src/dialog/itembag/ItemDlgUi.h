#pragma once
// What the item bag's files share over its controls and services: labels, ticks, previews,
// notices, the own record and the log. A missing control is skipped.
#include <cstdint>
#include <functional>
#include <string>

class CMsg;
class CPlayerInfo;

namespace Ctl2D {
class CCtlBase;
class CCtlAvtShow;
} // namespace Ctl2D

namespace itembag {

// The model the bag's previews show props on.
constexpr const char* kPropModel = "daoju.hrc";

void LabelText(Ctl2D::CCtlBase* control, const std::string& text);
void LabelNumber(Ctl2D::CCtlBase* control, int32_t value);
void LabelColour(Ctl2D::CCtlBase* control, uint32_t argb);
// The text of an edit box ("" for another control).
std::string EditText(Ctl2D::CCtlBase* control);
// Sets an edit box's text without telling its change listeners, a label's as it is.
void SetEditQuietly(Ctl2D::CCtlBase* control, const std::string& text);
// The pushed look of a button or check box (a cabinet slot, a tab).
void Tick(Ctl2D::CCtlBase* control, bool ticked);
bool IsTicked(Ctl2D::CCtlBase* control);
Ctl2D::CCtlAvtShow* AvtShow(Ctl2D::CCtlBase* control);
// Empties a preview: the 21 avatar parts, the picture, the models when asked (the cabinet's way),
// then Clear.
void EmptyPreview(Ctl2D::CCtlBase* control, bool models = false);
// The preview shows the picture of an item from a picture folder ("Item2D_Pack\").
void ShowItemPicture(Ctl2D::CCtlBase* control, const char* folder, int32_t itemId);
// A static's background animation shows the picture of an item from a picture folder.
void ShowBackPicture(Ctl2D::CCtlBase* control, const char* folder, int32_t itemId);
// The preview shows an item as a 3D prop on the bag's model: "daoju.hrc", flat framing, the
// item's mesh from the dress table.
void ShowProp(Ctl2D::CCtlBase* control, int32_t itemId);
// The preview shows the item itself (`ShowItem` with 1), after emptying its models when
// `clearModels` is set (the effect cards and the model categories).
void ShowItemOn(Ctl2D::CCtlBase* control, int32_t itemId, bool clearModels = false);

// What the previews above do to a control, told to a listener before it is done: empty in the
// game, a test's recorder in tests (the clearing of EmptyPreview is not told).
enum class EPreviewOp { ShowItem, ClearModels, Prop, Picture };
std::function<void(Ctl2D::CCtlBase* control, EPreviewOp op, int32_t itemId)>& PreviewListener();

CPlayerInfo* OwnRecord();
// A notice of the kind with the text (never a format) and, when given, its answer handler.
void Notice(int kind, const std::string& text, std::function<void(int)> listener = nullptr);
// A sound effect (CSoundMgr::PlayEffect with 1, 0).
void PlaySound(int effect);
void Log(int type, int line, const char* function, const std::string& text);
// A player name for the messages' 20-byte fields: a longer one is cut to 19 bytes on a character
// boundary, and the cut is logged under `function`.
std::string NameField(const std::string& name, const char* function);
// The request through the instance manager's network client.
void SendMsg(const CMsg& msg, int flag);
void EnableDialogLayer(bool enable);
// Makes a package of the archives current (the previews load from "Datas\daoju.bin").
void UsePackage(const char* package);

// Opens an event page of the site in the desktop's browser; tests install their own. Empty: the
// web host.
std::function<bool(const std::string& address)>& EventPageOpener();

} // namespace itembag
