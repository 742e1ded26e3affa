#pragma once

#include <string>

namespace trx {

/// The spacer at each end of a carousel, which lets the first and the last card stand in the centre.
struct ListBreak {
    static constexpr const char* LIST_BREAK_ID = "_break_";

    std::string name = LIST_BREAK_ID;
    int coinPrice = 0;
    double bestDistance = 0;
    std::string previewTextureName = "level_select_txt_bg";
    bool locked = true;
};

}  // namespace trx
