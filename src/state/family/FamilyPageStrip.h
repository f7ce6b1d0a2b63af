#pragma once
// The family list's strip of seven page-number labels and the four paging buttons over it: which
// rows the list shows (`firstRow`, a multiple of eight), which label is chosen, and what each
// label says and in which colour. The state draws the strip after every step that moved.
#include <array>
#include <cstdint>

namespace familycenter {

constexpr int kStripLabels = 7;
constexpr int32_t kFamiliesPerPage = 8;
constexpr uint32_t kLabelNormal = 0xFFFFFCA5u;
constexpr uint32_t kLabelChosen = 0xFFFF7E00u;
constexpr uint32_t kLabelBeyond = 0xFFC4C4C4u; // a page past the list's end

struct SPageStrip {
    int32_t firstRow = 0;
    int32_t curButton = 0; // the chosen label, 0..6; it always shows the current page + 1
    std::array<int32_t, kStripLabels> numbers{1, 2, 3, 4, 5, 6, 7};
    std::array<uint32_t, kStripLabels> colours{kLabelChosen, kLabelNormal, kLabelNormal, kLabelNormal,
                                               kLabelNormal, kLabelNormal, kLabelNormal};

    // Labels 1..7, the first chosen, the first page shown.
    void Reset();
    // Each step takes the size n of the list shown and returns false when it does nothing.
    bool ClickLabel(int label, int32_t n);
    bool Home(int32_t n); // PageupToHome: seven pages back, or the first page
    bool Up(int32_t n);   // Pageup
    bool Down(int32_t n); // Pagedown
    bool End(int32_t n);  // PagedownToEnd: seven pages on

    int32_t Page() const { return firstRow / kFamiliesPerPage; }

private:
    void Unselect();
    void Select();
    // Label k says first + k; with `greyBeyond` labels past the last page (n's) are grey.
    void Relabel(int32_t first, bool greyBeyond, int32_t n);
};

// The index of the list's last page: 0 for an empty list and for one of one row.
int32_t LastPage(int32_t n);

} // namespace familycenter
