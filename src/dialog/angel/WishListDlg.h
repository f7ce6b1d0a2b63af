#pragma once
// The wish pool's two paged lists: the wishes made to one angel (CWishListDlg, 7 rows a page,
// 57011/57012) and the prizes won (CWishGiftListDlg, 10 rows a page, 57013/57014). Pages come
// from the server on demand and are kept: a page received once (even an empty one) is shown
// again from the cache. Five page buttons show a window of five pages; four buttons move it.
#include <array>
#include <cstdint>
#include <map>
#include <string>

#include "dialog/DlgBase.h"

class CPagedListDlg : public CDlgBase {
public:
    static constexpr uint32_t kNormalColour = 0xFFFFFCA5u;
    static constexpr uint32_t kSelectedColour = 0xFFFF7E00u;
    static constexpr uint32_t kPastEndColour = 0xFFC4C4C4u;
    static constexpr int kPageButtons = 5;

    // The names and numbers of one of the two lists.
    struct SListKind {
        const char* layout;
        const char* closeButtons[2];
        const char* previous;
        const char* next;
        const char* first;
        const char* last;
        const char* list;
        const char* pageButton; // "%d" 0-4
        int rowsPerPage;
        int columns;
        uint16_t answerId;
    };

    explicit CPagedListDlg(const SListKind& kind);
    ~CPagedListDlg() override;
    void Create() override;
    void OnNetMsg(CMsg* msg) override;

    void OnPageButton(int code, Ctl2D::ICtlInput* sender, int value);
    void OnFirst(int code, Ctl2D::ICtlInput* sender, int value);
    void OnPrevious(int code, Ctl2D::ICtlInput* sender, int value);
    void OnNext(int code, Ctl2D::ICtlInput* sender, int value);
    void OnLast(int code, Ctl2D::ICtlInput* sender, int value);

    int GetCurrentPage() const { return m_firstPage + m_selected; }
    int GetSelectedButton() const { return m_selected; }
    int GetFirstPage() const { return m_firstPage; }
    int32_t GetTotal() const { return m_total; }
    bool IsCached(int page) const { return m_cache.count(int64_t(page) * m_kind.rowsPerPage) != 0; }

protected:
    // Sends the request of a page (the page as one byte 0 when `opening`).
    virtual void RequestPage(int32_t page, bool opening) = 0;
    // The columns a cached row shows.
    virtual void ShowRow(int row, const std::array<std::string, 3>& texts) = 0;
    void SetCell(int row, int column, const std::string& text);

    const SListKind& m_kind;

private:
    int PageCount() const;
    void ShowCurrentPage();
    // Writes the five labels (grey past the last page when `greyPastEnd`) and the selection.
    void WriteLabels(bool greyPastEnd);
    void Select(int button);

    std::map<int64_t, std::array<std::string, 3>> m_cache; // by absolute row number
    int m_selected = 0;
    int m_firstPage = 0;
    int64_t m_firstRow = 0;
    int32_t m_total = 0;
};

class CWishListDlg : public CPagedListDlg {
public:
    static const SListKind kKind;
    CWishListDlg() : CPagedListDlg(kKind) {}
    void Create() override;

protected:
    void RequestPage(int32_t page, bool opening) override;
    void ShowRow(int row, const std::array<std::string, 3>& texts) override;
};

class CWishGiftListDlg : public CPagedListDlg {
public:
    static const SListKind kKind;
    CWishGiftListDlg() : CPagedListDlg(kKind) {}

protected:
    void RequestPage(int32_t page, bool opening) override;
    void ShowRow(int row, const std::array<std::string, 3>& texts) override;
};
