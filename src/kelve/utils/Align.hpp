#pragma once

#include "kelve/utils/DisplayItems.hpp"

namespace trx {

/// Lines display objects up, taking each one's position for its top left corner. The names tell the direction of the
/// line: "vertically" sets x, "horizontally" sets y. With `fastDivide`, halves are whole numbers; see half().
class Align {
public:
    /// Centres the items on `centerItem`, which stays.
    static void verticallyFromItem(const DisplayObject* centerItem, const DisplayItems& items, bool fastDivide = true);
    static void horizontallyFromItem(const DisplayObject* centerItem, const DisplayItems& items,
                                     bool fastDivide = true);

    /// A row centred on `middleX`. Gives its width.
    static int aroundMiddleOnX(int middleX, const DisplayItems& items, double spacing, bool fastDivide = true);
    /// A column centred on `middleY`. Gives its height.
    static double aroundMiddleOnY(int middleY, const DisplayItems& items, double spacing, bool fastDivide = true);

    /// Centres the items on a line. Gives the height of the tallest, or the width of the widest.
    static int horizontally(double centerY, const DisplayItems& items, bool fastDivide = true);
    static int vertically(double centerX, const DisplayItems& items, bool fastDivide = true);
};

}  // namespace trx
