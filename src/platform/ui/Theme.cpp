/*
 * Installing assigns over one shared theme, so references from current() see the new values.
 */
#include "platform/ui/Theme.hpp"

#include "platform/core/Singleton.hpp"

namespace trx::ui {

const Theme& Theme::current() {
    return singleton<Theme>();
}

void Theme::install(const Theme& theme) {
    singleton<Theme>() = theme;
}

}  // namespace trx::ui
