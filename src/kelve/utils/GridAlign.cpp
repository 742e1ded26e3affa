/*
 * Places items in a grid by their index in the list, filling either rows or columns first. The
 * public methods describe the grid and pass it to one of two layouts: the regular one works out
 * each position from the item's own size, the irregular one first measures all columns and rows.
 * Two of the methods then correct the positions in a second step, which relies on what the layout
 * has just set. A null item is not moved but still uses up its index.
 */
#include "kelve/utils/GridAlign.hpp"

#include "platform/core/Numbers.hpp"

#include <algorithm>

namespace trx {

namespace {

using InCell = GridAlign::InCell;

// The direction in which consecutive indexes run before a new line begins.
enum class Fill { ByRows, ByColumns };

struct Cell {
    std::size_t column = 0;
    std::size_t row = 0;
};

struct Grid {
    // Multiplying by 1.0 turns the ints into doubles, which the braces would otherwise reject as
    // narrowing.
    Grid(Fill order, int lineLength, int offsetX, int offsetY, int spacingX, int spacingY)
        : fill(order),
          length(lineLength),
          offset{1.0 * offsetX, 1.0 * offsetY},
          spacing{1.0 * spacingX, 1.0 * spacingY} {}

    Cell cellOf(std::size_t index) const {
        // Without a usable line length everything lands in the first cell, which also avoids
        // dividing by zero.
        if (length <= 0) return {};
        const auto perLine = static_cast<std::size_t>(length);
        // With three cells to a line, index 7 is column 1, row 2 by rows, but column 2, row 1 by
        // columns.
        return fill == Fill::ByRows ? Cell{index % perLine, index / perLine} : Cell{index / perLine, index % perLine};
    }

    /// From the grid's corner to a cell's, if all cells are of that size.
    Point stepTo(std::size_t index, Point size) const {
        const Cell cell = cellOf(index);
        return {static_cast<double>(cell.column) * (size.x + spacing.x),
                static_cast<double>(cell.row) * (size.y + spacing.y)};
    }

    Fill fill;
    /// Cells in a row, or in a column.
    int length;
    Point offset;
    Point spacing;
};

/// The widths of a grid's columns, or the heights of its rows.
class Tracks {
public:
    explicit Tracks(double spacing) : _spacing(spacing) {}

    void widen(std::size_t track, double size) {
        // New tracks start at 0, so a track that gets no larger item stays empty but still takes
        // its spacing.
        if (track >= _sizes.size()) _sizes.resize(track + 1);
        // Sizes are kept as whole numbers, so a width of 20.6 makes a track of 20.
        _sizes[track] = std::max(_sizes[track], toInt32(size));
    }

    /// Where an item of that size begins, from the grid's corner.
    double place(std::size_t track, double size, InCell align) const {
        // The track must have been widened before. With tracks of 40 and 60 and spacing 10, an
        // item of 20 in track 1 begins at 50 for Start, 70 for Center and 90 for End.
        const double spare = _sizes[track] - size;
        return start(track) + (align == InCell::End ? spare : align == InCell::Center ? half(spare) : 0);
    }

    // start() adds a spacing after every track, so the one behind the last is taken off again.
    double total() const { return start(_sizes.size()) - _spacing; }

private:
    double start(std::size_t track) const {
        double position = 0;
        for (std::size_t i = 0; i < track; ++i) position += _sizes[i] + _spacing;
        return position;
    }

    std::vector<int> _sizes;
    double _spacing;
};

Point sizeOf(const DisplayObject& item) {
    return {item.width(), item.height()};
}

// Depends on where the item is now, unlike sizeOf().
Point farCornerOf(const DisplayObject& item) {
    return {item.bounds().right(), item.bounds().bottom()};
}

Point layRegular(const DisplayItems& items, const Grid& grid, Point (*cellSizeOf)(const DisplayObject&)) {
    Point farthest;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (!items[i]) continue;
        // Must be read before setPosition(), since farCornerOf() would give another result for the
        // moved item.
        const Point size = cellSizeOf(*items[i]);
        // The step uses this item's size alone: in column 2, a width of 30 with spacing 5 begins
        // at 70, whatever the widths before it.
        const Point corner = grid.offset + grid.stepTo(i, size);
        items[i]->setPosition(corner);
        farthest = {std::max(farthest.x, corner.x + size.x), std::max(farthest.y, corner.y + size.y)};
    }
    return farthest - grid.offset;
}

Point layIrregular(const DisplayItems& items, const Grid& grid, InCell horizontalAlign, InCell verticalAlign) {
    Tracks columns(grid.spacing.x);
    Tracks rows(grid.spacing.y);
    // All items are measured before the first is placed, because a later item can still widen a
    // column or row that the positions of others depend on.
    for (std::size_t i = 0; i < items.size(); ++i) {
        // A null item counts as size zero, yet its column and row come into being.
        const Point size = items[i] ? sizeOf(*items[i]) : Point{};
        columns.widen(grid.cellOf(i).column, size.x);
        rows.widen(grid.cellOf(i).row, size.y);
    }
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (!items[i]) continue;
        const Point size = sizeOf(*items[i]);
        const Cell cell = grid.cellOf(i);
        items[i]->setPosition(grid.offset + Point{columns.place(cell.column, size.x, horizontalAlign),
                                                  rows.place(cell.row, size.y, verticalAlign)});
    }
    return {columns.total(), rows.total()};
}

}  // namespace

Point GridAlign::left2Right(const DisplayItems& items, int gridWidth, int offsetX, int offsetY, int spacingX,
                            int spacingY) {
    return layRegular(items, {Fill::ByRows, gridWidth, offsetX, offsetY, spacingX, spacingY}, sizeOf);
}

Point GridAlign::top2Bottom(const DisplayItems& items, int gridHeight, int offsetX, int offsetY, int spacingX,
                            int spacingY) {
    return layRegular(items, {Fill::ByColumns, gridHeight, offsetX, offsetY, spacingX, spacingY}, sizeOf);
}

Point GridAlign::right2Left(const DisplayItems& items, int gridWidth, int offsetX, int offsetY, int spacingX,
                            int spacingY) {
    // Laid out in a mirror, then turned back.
    const Point covered = left2Right(items, gridWidth, -offsetX, offsetY, spacingX, spacingY);
    for (DisplayObject* item : items) {
        // The item's right edge becomes its left edge in the mirror, hence the width. With offset
        // 300, widths of 40 and spacing 10, the mirrored x of -300 and -250 become 260 and 210.
        if (item) item->setX(-item->x() - item->width());
    }
    return covered;
}

Point GridAlign::left2RightBoundary(const DisplayItems& items, int gridWidth, int offsetX, int offsetY, int spacingX,
                                    int spacingY) {
    return layRegular(items, {Fill::ByRows, gridWidth, offsetX, offsetY, spacingX, spacingY}, farCornerOf);
}

Point GridAlign::left2RightIrregular(const DisplayItems& items, int gridWidth, int offsetX, int offsetY, int spacingX,
                                     int spacingY, InCell horizontalAlign, InCell verticalAlign) {
    return layIrregular(items, {Fill::ByRows, gridWidth, offsetX, offsetY, spacingX, spacingY}, horizontalAlign,
                        verticalAlign);
}

Point GridAlign::top2BottomIrregular(const DisplayItems& items, int gridHeight, int offsetX, int offsetY, int spacingX,
                                     int spacingY, InCell horizontalAlign, InCell verticalAlign) {
    const Point covered = layIrregular(items, {Fill::ByColumns, gridHeight, offsetX, offsetY, spacingX, spacingY},
                                       horizontalAlign, verticalAlign);
    for (DisplayObject* item : items) {
        if (!item) continue;
        const Rectangle bounds = item->bounds();
        // Shifts the item by the distance between its origin and the corner of its bounds. If the
        // layout put it at x 100 and its bounds begin at 90, it moves to 110, and the bounds then
        // begin at 100.
        item->setPosition(item->position() * 2 - Point{bounds.x, bounds.y});
    }
    return covered;
}

}  // namespace trx
