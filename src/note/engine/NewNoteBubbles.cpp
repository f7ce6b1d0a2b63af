// The gem battle's bubble rows: the four lanes each hold up to ten bubbles; hits shoot
// bubbles that pop connected groups, misses and the opponent add garbage bubbles, and the
// server sends the colour queues.
#include "net/Msg.h"
#include "note/engine/NewNote.h"
#include "note/engine/NoteFeedback.h"
#include "system/base/LogMgr.h"
#include "system/base/RuntimeRand.h"

namespace {
// AddGarbageBubble turns down a row already holding ten, and the push that makes it ten sets
// m_bubblesOver.
constexpr size_t kRowLimit = 10;

// Colours run from 1 to 3; 4 stays out of the draw because ShootBubble reads it as the wild shot.
int RandomColour() { return RuntimeRand() % 3 + 1; }
} // namespace

// The same SBubble object goes into the row and its animation list, so a flag set through one is
// seen through the other.
void CNewNote::InitBubbleRows()
{
    for (int r = 0; r < 4; ++r) {
        m_bubbleRows[r].clear();
        m_bubbleAnims[r].clear();
        auto b = std::make_shared<SBubble>();
        b->colour = static_cast<uint8_t>(RandomColour());
        b->flags = 1;
        b->drop = 516;
        m_bubbleRows[r].push_back(b);
        m_bubbleAnims[r].push_back(b); // drawn resting at the bottom place
    }
    m_bubblesOver = 0;
}

// Whole rounds give each row one bubble and the remainder goes to the shortest rows: 6 means one
// round of four, then two calls of AddRandomBubble. Once a row fills up, the rest of the count is
// dropped.
void CNewNote::AddBubbles(int count)
{
    if (count <= 0)
        return;
    for (int round = 0; round < count / 4 && !m_bubblesOver; ++round)
        for (int r = 0; r < 4 && !m_bubblesOver; ++r)
            AddGarbageBubble(r, RandomColour());
    for (int i = 0; i < count % 4 && !m_bubblesOver; ++i)
        AddRandomBubble();
}

void CNewNote::AddRandomBubble()
{
    size_t smallest = kRowLimit;
    int row = -1;
    // Because of <=, the later row wins a tie: sizes 3, 2, 2, 5 choose row 2.
    for (int r = 0; r < 4; ++r)
        if (m_bubbleRows[r].size() <= smallest) {
            smallest = m_bubbleRows[r].size();
            row = r;
        }
    if (row < 0)
        row = RuntimeRand() % 4;
    AddGarbageBubble(row, RandomColour());
}

// For each lane the message holds a 32-bit count, then the colours packed four to a byte, lowest
// bits first, stored as 0..3 for 1..4. The byte 0x1B unpacks to 4, 3, 2, 1.
bool CNewNote::ReadBubbleQueues(CMsg& msg)
{
    for (int q = 0; q < 4; ++q) {
        m_colourQueues[q].clear();
        uint32_t count = 0;
        msg.Read(count);
        // Rounds up to whole bytes, so 5 colours take 2. With a 64-bit size_t, widening before the
        // addition keeps a huge count from wrapping to a small byte total.
        const size_t bytes = (static_cast<size_t>(count) + 3) / 4;
        if (bytes > msg.GetRemaining()) {
            NoteWarn("CNewNote::ReadBubbleQueues", "bubble colour count larger than its message: queues left empty");
            // Lanes already read are emptied too, so a failed read never leaves some lanes filled
            // and others not.
            for (auto& c : m_colourQueues)
                c.clear();
            return false;
        }
        for (size_t i = 0; i < bytes; ++i) {
            uint8_t packed = 0;
            msg.Read(packed);
            // The size test drops the unused pairs of the last byte: with 5 colours, the second
            // byte yields just one.
            for (int k = 0; k < 4 && m_colourQueues[q].size() < count; ++k)
                m_colourQueues[q].push_back(static_cast<uint8_t>(((packed >> (2 * k)) & 3) + 1));
        }
    }
    return true;
}

void CNewNote::AddGarbageBubble(int row, int colour)
{
    if (row < 0 || row > 3 || colour < 0 || colour > 3)
        return;
    BubbleList& r = m_bubbleRows[row];
    if (r.size() > kRowLimit - 1)
        return;
    auto b = std::make_shared<SBubble>();
    b->colour = static_cast<uint8_t>(colour);
    b->flags = 1;
    // Places the newcomer 57 behind a last bubble that is itself still below 57: one at 30 gives
    // -27. At 0, or at 57 and more, the new bubble keeps the starting value SBubble gives it.
    if (!r.empty() && r.back()->drop != 0 && r.back()->drop < 57)
        b->drop = r.back()->drop - 57;
    r.push_back(b);
    m_bubbleAnims[row].push_back(b);
    if (r.size() == kRowLimit) {
        // Set before the listeners run, so they already see the battle as over. When the bubble
        // came from a miss, ApplyJudgement still sends its -1 after this -2.
        m_bubblesOver = 1;
        for (auto& l : bubbleListeners)
            l(-2);
    }
}

// Flood fill over same-coloured neighbours, along the row and at the same index in the rows beside
// it. The caller must size seen to the current rows, and the rows must not change until the fill
// ends.
void CNewNote::MarkBubbleGroup(int row, int index, uint8_t colour, std::vector<std::vector<uint8_t>>& seen, int& count)
{
    if (row < 0 || row > 3 || index < 0 || static_cast<size_t>(index) >= m_bubbleRows[row].size())
        return;
    if (seen[static_cast<size_t>(row)][static_cast<size_t>(index)] || m_bubbleRows[row][static_cast<size_t>(index)]->colour != colour)
        return;
    // Marking before the recursion is what ends it; otherwise two neighbours would call each other
    // forever.
    seen[static_cast<size_t>(row)][static_cast<size_t>(index)] = 1;
    ++count;
    MarkBubbleGroup(row, index - 1, colour, seen, count);
    MarkBubbleGroup(row, index + 1, colour, seen, count);
    MarkBubbleGroup(row - 1, index, colour, seen, count);
    MarkBubbleGroup(row + 1, index, colour, seen, count);
}

// Returns how many bubbles popped, 0 for bad arguments or no match. The shot joins only the
// animation list, never the row, so a shot that pops nothing doesn't lengthen the row.
int CNewNote::ShootBubble(int row, int colour)
{
    if (row < 0 || row > 3 || colour < 1 || colour > 4)
        return 0;
    auto shot = std::make_shared<SBubble>();
    shot->colour = static_cast<uint8_t>(colour);
    shot->flags = BUBBLE_SHOT;
    shot->drop = 30;
    std::vector<std::vector<uint8_t>> seen(4);
    for (int r = 0; r < 4; ++r)
        seen[static_cast<size_t>(r)].assign(m_bubbleRows[r].size(), 0);
    int count = 0;
    // The wild shot takes the colour of the row's last bubble and removes that colour from all
    // four rows, connected or not. On an empty row it pops nothing.
    if (colour == 4) {
        shot->flags = BUBBLE_GRADE3 | BUBBLE_WILD_SHOT;
        if (!m_bubbleRows[row].empty()) {
            const uint8_t c = m_bubbleRows[row].back()->colour;
            shot->colour = c;
            for (int r = 0; r < 4; ++r)
                for (size_t i = 0; i < m_bubbleRows[r].size(); ++i)
                    if (m_bubbleRows[r][i]->colour == c) {
                        seen[static_cast<size_t>(r)][i] = 1;
                        ++count;
                    }
        }
    } else if (!m_bubbleRows[row].empty()) {
        // The fill starts at the last bubble, so a shot of another colour marks nothing, even if
        // its colour lies deeper in the row.
        MarkBubbleGroup(row, static_cast<int>(m_bubbleRows[row].size()) - 1, static_cast<uint8_t>(colour), seen, count);
    }
    // Grades add up: one bubble gives GRADE1, two add GRADE2, three or more add GRADE3.
    if (count > 0) {
        // The removed bubbles stay in their animation lists, marked to pop when the shot arrives.
        const int32_t grade = BUBBLE_GRADE1 | (count > 1 ? BUBBLE_GRADE2 : 0) | (count > 2 ? BUBBLE_GRADE3 : 0);
        for (int r = 0; r < 4; ++r) {
            BubbleList kept;
            for (size_t i = 0; i < m_bubbleRows[r].size(); ++i) {
                if (!seen[static_cast<size_t>(r)][i])
                    kept.push_back(m_bubbleRows[r][i]);
                else
                    m_bubbleRows[r][i]->flags |= BUBBLE_MARKED;
            }
            // Survivors keep their order and close up, so indices into the row from before the
            // shot no longer hold.
            m_bubbleRows[r].swap(kept);
            for (auto& b : m_bubbleAnims[r])
                if (b->flags & BUBBLE_MARKED)
                    b->flags |= grade;
        }
        // The shot carries the grade as well: its arrival sounds by it.
        shot->flags |= grade;
    }
    // Only the stored size is capped: nine popped bubbles store 6 but return 9.
    shot->popSize = static_cast<uint8_t>(count < 6 ? count : 6);
    m_bubbleAnims[row].push_back(shot);
    return count;
}
