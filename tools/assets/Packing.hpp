#pragma once

#include <optional>
#include <vector>

namespace bake {

struct Box {
    int width = 0;
    int height = 0;
    int x = 0;
    int y = 0;
};

/// Places the boxes without overlap on as small a sheet as it can find and returns that sheet,
/// or nothing when they do not fit within `maxSide` each way.
std::optional<Box> pack(std::vector<Box>& boxes, int maxSide);

}  // namespace bake
