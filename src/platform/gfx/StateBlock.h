#pragma once
// A recorded set of device states: made by recording (BeginStateBlock .. EndStateBlock) or for
// all states at once; Capture reads the current values of exactly its states back from the
// device, Apply sets them on the device.
#include <memory>

#include "platform/gfx/Resource.h"

namespace plat::gfx {

struct StateSet;

class StateBlock : public Resource {
public:
    Result Capture();
    Result Apply();

    const StateSet& States() const { return *m_states; }

    StateBlock(std::shared_ptr<Backend> backend, Device* device, std::unique_ptr<StateSet> states);
    ~StateBlock() override;

private:
    Device* m_device;
    std::unique_ptr<StateSet> m_states;
};

} // namespace plat::gfx
