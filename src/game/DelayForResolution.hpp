#pragma once

#include "platform/core/Owner.hpp"

namespace trx {

/// The application's entry. It shows the title picture for a second, in which the screen settles on its size, and then
/// makes the application object and hands over to it.
class DelayForResolution : public Owner {
public:
    DelayForResolution();
};

}  // namespace trx
