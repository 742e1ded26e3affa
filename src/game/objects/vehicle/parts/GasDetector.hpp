#pragma once

#include "platform/display/Sprite.hpp"

namespace trx {

class MTextField;

/// The low-fuel sign, which tells how far it is to the next can.
class GasDetector : public Sprite {
public:
    void _setGasDistance(int metres);

protected:
    void construct() override;

private:
    Ref<MTextField> _distance;
};

}  // namespace trx
