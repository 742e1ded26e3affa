#pragma once

#include "kelve/utils/DisplayItems.hpp"

namespace trx {

/// Lays display objects out in a grid that has its corner at the offset. Each layout gives the size that it covers.
class GridAlign {
public:
    /// Where an item lies in its cell: left or top, in the middle, right or bottom.
    enum class InCell { Start, Center, End };

    // Regular grids: each cell is as large as its own item, so they are even only for items of one size.

    static Point left2Right(const DisplayItems& items, int gridWidth, int offsetX, int offsetY, int spacingX,
                            int spacingY);
    static Point top2Bottom(const DisplayItems& items, int gridHeight, int offsetX, int offsetY, int spacingX,
                            int spacingY);
    /// The offset is the top right corner.
    static Point right2Left(const DisplayItems& items, int gridWidth, int offsetX, int offsetY, int spacingX,
                            int spacingY);
    /// A cell reaches to the right and bottom edges that its item has before it is moved.
    static Point left2RightBoundary(const DisplayItems& items, int gridWidth, int offsetX, int offsetY, int spacingX,
                                    int spacingY);

    // Irregular grids: a column is as wide as its widest item, a row as tall as its tallest.

    static Point left2RightIrregular(const DisplayItems& items, int gridWidth, int offsetX, int offsetY, int spacingX,
                                     int spacingY, InCell horizontalAlign = InCell::Center,
                                     InCell verticalAlign = InCell::Center);
    /// Places each item by the corner of its bounds, not by its origin.
    static Point top2BottomIrregular(const DisplayItems& items, int gridHeight, int offsetX, int offsetY, int spacingX,
                                     int spacingY, InCell horizontalAlign = InCell::Center,
                                     InCell verticalAlign = InCell::Center);
};

}  // namespace trx
