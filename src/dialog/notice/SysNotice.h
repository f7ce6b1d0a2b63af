#pragma once
// The system notice (2016 of any kind but 0): a second running line at y 37 to 57 whose web
// addresses can be clicked and open in the desktop's browser. Words are found at blanks; a word
// beginning with "http://" or "https://", or with "www." (opened as "http://" + word), is a link
// when the text has more than one word. One instance, reached through its slot.
#include <cstdint>
#include <string>
#include <vector>

#include "dialog/notice/NoticeLine.h"

class CSysNotice : public CNoticeLine {
public:
    struct SLinkExtent {
        int32_t x;     // inside the text, from its left edge
        int32_t width;
    };

    CSysNotice();
    ~CSysNotice() override; // clears the slot
    static CSysNotice* Get();

    // The common start, then the link scan.
    bool SetText(const char* text) override;
    // 1-based number of the link under a point of the UI space, 0 for none.
    int HitTest(float x, float y) const;
    // While active: the first left press in the key map's queue that hits a link opens it and
    // empties the queue.
    void HandleClicks();

    const std::vector<SLinkExtent>& GetLinkExtents() const { return m_linkExtents; }
    const std::vector<std::string>& GetLinks() const { return m_links; }

    // The address a word opens: "http://" + word for "www." words, the word itself for http(s)
    // words, "" for any other word (it stays text).
    static std::string LinkAddress(const std::string& word);

private:
    void ScanLinks();

    std::vector<SLinkExtent> m_linkExtents;
    std::vector<std::string> m_links;
};
