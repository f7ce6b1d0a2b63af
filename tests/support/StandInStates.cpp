#include "support/StandInStates.h"

#include "state/StateBase.h"
#include "state/StateFactory.h"

namespace testsupport {

namespace {
class CStandInState : public IState {
public:
    void Initialize() override {}
    void UnloadPicFolders() override {}
    void MainStep() override {}
    void Render() override {}
    void RenderOverlay() override {}
};
} // namespace

CStandInStates::CStandInStates(std::initializer_list<int> numbers) : CStandInStates(numbers, false) {}

CStandInStates::CStandInStates(SEvenReal, std::initializer_list<int> numbers) : CStandInStates(numbers, true) {}

CStandInStates::CStandInStates(std::initializer_list<int> numbers, bool evenReal)
{
    for (int number : numbers) {
        // A number with a real state keeps it, unless asked otherwise.
        if (!evenReal && CStateFactory::CanCreate(number))
            continue;
        CStateFactory::Register(number, [] { return static_cast<IState*>(new CStandInState()); });
        // Just the numbers registered here are noted: given 4 and 9 where the factory can already
        // create 4, the destructor clears 9 and leaves 4 alone.
        m_numbers.push_back(number);
    }
}

CStandInStates::~CStandInStates()
{
    for (int number : m_numbers)
        CStateFactory::Register(number, nullptr);
}

} // namespace testsupport
