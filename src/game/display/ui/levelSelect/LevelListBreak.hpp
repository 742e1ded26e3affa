#pragma once

#include <string>

namespace trx {

/// The spacer at each end of the track carousel, which lets the first and the last track stand in the centre.
struct LevelListBreak {
    static constexpr const char* LIST_BREAK_ID = "_break_";

    std::string ID = LIST_BREAK_ID;
    std::string name = LIST_BREAK_ID;
    int coinPrice = 0;
    double bestDistance = 0;
    std::string previewTextureName = "level_select_txt_bg";
    bool locked = true;
};

}  // namespace trx
