#pragma once
// What the own bracelet dialog's show page and another player's bracelet show dialog share: the
// bracelet with its texts and paging buttons, the worn box, and the give list (the latest gifts
// of all players in five rows of five labels "Broadcast<row><suffix>", suffixes in the order 0,
// 2, 1, 3, 4, under a scroll bar `ScrollBar` of range 0 to 5, so that at most the first ten
// records can be reached).
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "dialog/bracelet/BangleData.h"
#include "system/render/TextureMgr.h"

class CMsg;
namespace Ctl2D {
class CCtlBase;
class CCtlScrollBar;
} // namespace Ctl2D

namespace bangledlg {

// The worn box's place.
constexpr int kWornBoxX = 210, kWornBoxY = 139;

// Places of `ShowBnagleType` and `ShowTex` by bracelet kind; {-1, -1}: the control stays.
struct SShowPlaces {
    int32_t kind;
    int places[2][2];
};
void PlaceShowPictures(const SShowPlaces* table, size_t rows, int32_t kind);
// `ShowTex` in the engraving's colours and visible, `ShowGiftText` hidden.
void SetShowTextLook();
// A picture control's frames; a named picture that does not exist is logged.
void ShowFrames(Ctl2D::CCtlBase* picture, const std::vector<STexRect>& frames);
void ShowNamed(Ctl2D::CCtlBase* picture, const std::string& name);
// 15013 or 15035 on the show page: paging buttons off, texts emptied, then for result 0 the list
// (0 or 1; another value is logged and not taken), the paging buttons by `lengths` (gift count
// for list 0, present count for list 1), the kind, and for a kind the two texts. False: a refusal
// or a short body.
bool ReadShowBangle(CMsg& msg, const int32_t lengths[2], int index, int& list, int32_t& kind, const char* function);
// The bracelet of a show reply: the empty picture for kind 0, else placed by the table and
// showing its "_Bangle2.an".
void ShowBangle(int32_t kind, const SShowPlaces* table, size_t rows, const std::vector<STexRect>& empty);
// 15031 or 15037: a box other than 0 moved to (210, 139) showing its "_BoxOpen.an"; 0 empty.
void OnShowBox(CMsg& msg, const std::vector<STexRect>& empty, const char* function);

class CGiveRows {
public:
    static constexpr int kRows = 5, kLabels = 5, kMaxPosition = 5;
    static constexpr const char* kSuffixes[kLabels] = {"0", "2", "1", "3", "4"};
    static constexpr const char* kGiveText = "赠送";
    static constexpr const char* kBangleToText = "手镯给";
    static constexpr const char* kScrollBar = "ScrollBar";

    // Looks the labels and the scroll bar up in the current layout and sets the bar's first
    // state; `owner`'s `handler` hears its position changes.
    template <class T>
    void Bind(T* owner, void (T::*handler)(Ctl2D::CCtlScrollBar*, int32_t));
    // The show page's paging and list buttons bound to the owner's handlers and enabled, the texts'
    // looks set, then the rows and the bar as `Bind`.
    template <class T>
    void BindShowPage(T* owner);
    // 15005: the records replaced as a whole, the bar back at 0 (marked changed), the rows drawn.
    void OnGiftList(CMsg& msg);
    // The rows from record `position` on; a position above 5 changes nothing.
    void Show(int position);
    void Clear(int row);
    const std::vector<bangle::SGiveRecord>& Records() const { return m_records; }
    Ctl2D::CCtlScrollBar* Bar() const { return m_bar; }

private:
    void Lookup();

    std::vector<bangle::SGiveRecord> m_records;
    Ctl2D::CCtlBase* m_labels[kRows][kLabels] = {};
    Ctl2D::CCtlScrollBar* m_bar = nullptr;
};

} // namespace bangledlg

#include "2DControl/CtlScrollBar.h"
#include "2DControl/Delegate.h"
#include "dialog/DlgControls.h"

template <class T>
void bangledlg::CGiveRows::Bind(T* owner, void (T::*handler)(Ctl2D::CCtlScrollBar*, int32_t))
{
    Lookup();
    if (m_bar)
        m_bar->m_scrollHandlers.Add(Ctl2D::MakeDelegate(owner, handler));
}

template <class T>
void bangledlg::CGiveRows::BindShowPage(T* owner)
{
    BindClick("ShowBACK", Ctl2D::MakeDelegate(owner, &T::OnShowBackClick));
    BindClick("ShowNEXT", Ctl2D::MakeDelegate(owner, &T::OnShowNextClick));
    BindClick("ShowBtnGift", Ctl2D::MakeDelegate(owner, &T::OnShowGiftClick));
    BindClick("ShowBtnPresent", Ctl2D::MakeDelegate(owner, &T::OnShowPresentClick));
    for (const char* name : {"ShowBACK", "ShowNEXT", "ShowBtnGift", "ShowBtnPresent"})
        EnableCtl(FindDlgCtl(name), true);
    SetShowTextLook();
    Bind(owner, &T::ShowGiftRows);
}
