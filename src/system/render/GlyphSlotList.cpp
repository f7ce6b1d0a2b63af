#include "system/render/GlyphSlotList.h"

CGlyphSlotList::CGlyphSlotList(uint32_t cells) { Reset(cells); }

void CGlyphSlotList::Reset(uint32_t cells) {
    if (cells > 65534)
        cells = 65534;
    m_entries.assign(cells + 2, Entry{0, 0, 0, 0});
    for (uint32_t e = 0; e < cells + 2; ++e) {
        m_entries[e].cell = uint16_t(e == 0 ? 0 : e - 1);
        m_entries[e].prev = uint16_t(e == 0 ? 0 : e - 1);
        m_entries[e].next = uint16_t(e == cells + 1 ? e : e + 1);
    }
}

void CGlyphSlotList::Unlink(uint16_t e) {
    Entry& entry = m_entries[e];
    m_entries[entry.prev].next = entry.next;
    m_entries[entry.next].prev = entry.prev;
}

void CGlyphSlotList::LinkFront(uint16_t e) {
    Entry& head = m_entries[0];
    m_entries[e].prev = 0;
    m_entries[e].next = head.next;
    m_entries[head.next].prev = e;
    head.next = e;
}

CGlyphSlotList::Result CGlyphSlotList::Lookup(uint16_t code) {
    const uint16_t tail = uint16_t(m_entries.size() - 1);
    if (tail <= 1)
        return {0, false, 0, 0};
    uint16_t e = m_entries[0].next;
    while (e != tail && m_entries[e].code != 0 && m_entries[e].code != code)
        e = m_entries[e].next;
    bool hit = e != tail && m_entries[e].code == code && code != 0;
    if (e == tail)
        e = m_entries[tail].prev;
    Unlink(e);
    LinkFront(e);
    uint16_t evicted = m_entries[e].code;
    m_entries[e].code = code;
    return {m_entries[e].cell, hit, e, evicted};
}

void CGlyphSlotList::Restore(const Result& result) {
    const uint16_t tail = uint16_t(m_entries.size() - 1);
    if (result.hit || result.entry == 0 || result.entry >= tail)
        return;
    // A miss took the entry from the back of the used ones (or the first free one): it goes
    // back there, so free entries stay behind every used one and a lookup never stops early.
    m_entries[result.entry].code = result.evicted;
    {
        Unlink(result.entry);
        Entry& entry = m_entries[result.entry];
        entry.next = tail;
        entry.prev = m_entries[tail].prev;
        m_entries[entry.prev].next = result.entry;
        m_entries[tail].prev = result.entry;
    }
}

std::vector<uint16_t> CGlyphSlotList::Order() const {
    std::vector<uint16_t> codes;
    const uint16_t tail = uint16_t(m_entries.size() - 1);
    for (uint16_t e = m_entries[0].next; e != tail && codes.size() < m_entries.size(); e = m_entries[e].next)
        codes.push_back(m_entries[e].code);
    return codes;
}
