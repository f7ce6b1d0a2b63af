#pragma once
// The agency's help: four pictures paged one at a time; the dialog closes only from its last
// page.
#include <cstdint>
#include <map>
#include <string>

#include "dialog/NetDlgBase.h"

namespace Ctl2D {
class CCtlBase;
class ICtlInput;
} // namespace Ctl2D

class CSuperStarHelpDlg : public CNetDlgBase {
public:
    static constexpr const char* kLayout = "SuperStarDialog\\HelpDlg\\HelpDlg.xml";
    static constexpr const char* kFolder = "SuperStarDialog\\HelpDlg\\";
    static constexpr int kPages = 4;

    CSuperStarHelpDlg() = default;
    ~CSuperStarHelpDlg() override;

    void InitNet() override { SetDefaultEffects(); }
    void CreateControls() override;
    void SetDefaultEffects();

    void OnPrevPage(int code, Ctl2D::ICtlInput* sender, int value);
    void OnNextPage(int code, Ctl2D::ICtlInput* sender, int value);
    void ShowPage();
    void UpdatePageButtons();

    uint32_t GetPage() const { return m_page; }
    uint32_t GetPageCount() const { return m_pageCount; }
    // The picture a page shows ("" for a page the map lacks).
    std::string GetPagePicture(uint32_t page) const;

private:
    Ctl2D::CCtlBase* m_pageBg = nullptr;
    Ctl2D::CCtlBase* m_prev = nullptr;
    Ctl2D::CCtlBase* m_next = nullptr;
    Ctl2D::CCtlBase* m_close = nullptr;
    uint32_t m_page = 0;
    uint32_t m_pageCount = 0;
    std::map<int32_t, std::string> m_pictures;
};
