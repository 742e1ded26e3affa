#pragma once

#include "platform/ui/Theme.hpp"

namespace trx {

/// The control kit's theme without a background for lists, so that the carousels show only their cards.
/// Constructing one installs it.
struct CustomizedMetalTheme : ui::Theme {
    CustomizedMetalTheme() {
        listBackground.reset();
        install(*this);
    }
};

}  // namespace trx
