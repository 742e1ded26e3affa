#pragma once

#include "platform/core/Object.hpp"

#include <string>

namespace trx {

struct VirtualButtonParams {
    std::string buttonAction;  ///< empty for a button that holds no action
    int buttonChannel = 0;
};

/// Base of an on-screen control that holds an input action. Disposing it releases the action.
class VirtualButton : public Object {
public:
    explicit VirtualButton(std::string name, VirtualButtonParams params = {});

    const std::string& name() const { return _name; }
    void triggerOn();
    void triggerOff();

    std::string buttonAction;
    int buttonChannel;

private:
    std::string _name;
};

}  // namespace trx
