#pragma once
// Stand-in states for numbers that no state class answers yet. The state manager refuses a
// change to such a number (the player stays where they are), so a test that follows a state
// asking for one of them gives the number a stand-in for its length: the request then goes
// through as it will once the real state exists. The stand-in does nothing.
#include <initializer_list>
#include <vector>

namespace testsupport {

class CStandInStates {
public:
    explicit CStandInStates(std::initializer_list<int> numbers);
    // Numbers with a real state get the stand-in too (a test that only passes through that
    // state does not build it). The tag keeps the list from reading as one more number.
    struct SEvenReal {};
    static constexpr SEvenReal kEvenReal{};
    CStandInStates(SEvenReal, std::initializer_list<int> numbers);
    ~CStandInStates();
    CStandInStates(const CStandInStates&) = delete;
    CStandInStates& operator=(const CStandInStates&) = delete;

private:
    CStandInStates(std::initializer_list<int> numbers, bool evenReal);
    std::vector<int> m_numbers;
};

} // namespace testsupport
