/*
 * Keeps a snapping list's selection and cell sizes in line with its scroll position. Each scroll
 * step rescales the cells, and the end of a scroll selects the centred one. A tap only starts a
 * scroll, so the selection follows when that settles.
 */
#include "game/display/ui/listSpinner/ListSpinner.hpp"

#include "game/display/ui/listSpinner/ListSpinnerItemRenderer.hpp"
#include "platform/core/Errors.hpp"
#include "platform/core/Numbers.hpp"

#include <algorithm>

namespace trx {

namespace {
constexpr double decelerationRate = 0.99;
constexpr double tapScrollSeconds = 0.35;
}  // namespace

void ListSpinner::construct() {
    List::construct();
    setScrollBarsEnabled(false);
    setSnapToPages(true);
    setDecelerationRate(decelerationRate);
    scrollStarted.add(this, [this] { onScrollStateChanged_Sig.dispatch(true); });
    scrolled.add(this, &ListSpinner::onScrollHandler);
    scrollCompleted.add(this, [this] {
        // Selects before reporting the end, so listeners to the settled state find the new index.
        selectCentredItem();
        onScrollStateChanged_Sig.dispatch(false);
    });
}

void ListSpinner::showThreeCells() {
    setClipContent(false);
    // The size comes from a real cell, so the data must be set first; without cells only the
    // clipping changes.
    if (cells().empty()) return;
    const Point cell = cells().front()->size();
    setPageWidth(cell.x);
    setSize(3 * cell.x, cell.y);
}

void ListSpinner::setSelectedIndex(int index) {
    List::setSelectedIndex(index);
    onIndexChanged_Sig.dispatch(index);
}

void ListSpinner::setSnapToPages(bool snap) {
    // selectCentredItem() relies on a settled position being a whole number of cells.
    if (!snap) throw ArgumentError("[ListSpinner] always snaps to pages");
    List::setSnapToPages(snap);
}

void ListSpinner::setAllowMultipleSelection(bool allow) {
    if (allow) throw ArgumentError("[ListSpinner] selects one item only");
    List::setAllowMultipleSelection(allow);
}

void ListSpinner::jumpToIndex(int index) {
    updateAllItems();
    scrollToDisplayIndex(index);
}

void ListSpinner::updateAllItems() {
    for (int index = 0; dataProvider() && index < dataProvider()->length(); ++index)
        dataProvider()->updateItemAt(index);
}

void ListSpinner::updateSelectedItemGraphic() {
    if (dataProvider()) dataProvider()->updateItemAt(selectedIndex());
}

void ListSpinner::onItemTriggered(int index) {
    // Read before the scroll starts, so the signal carries the earlier selection.
    const int last = selectedIndex();
    scrollToDisplayIndex(index, tapScrollSeconds);
    onClickOnIndex_Sig.dispatch(last, index);
}

void ListSpinner::selectCentredItem() {
    // The 1 added is for the leading spacer: at position 0 it stands on the left and item 1 in the
    // centre. With cells 200 wide, position 400 selects item 3.
    if (cells().empty()) return;
    // Rounded, because a cell's width need not be a whole number and the quotient can fall just short of the page.
    setSelectedIndex(toInt32(std::round(horizontalScrollPosition() / cells().front()->width())) + 1);
}

Point ListSpinner::layOut() {
    const Point natural = List::layOut();
    // A new layout can move cells without any scrolling, so they are rescaled here too.
    scaleCells(sizeOr(natural).x);
    return natural;
}

void ListSpinner::onScrollHandler() {
    scaleCells(size().x);
}

void ListSpinner::scaleCells(double listWidth) {
    if (cells().empty()) return;
    const int cellWidth = toInt32(cells().front()->width());
    // The x of a cell standing in the centre. For a list 600 wide, cells of 200 and position 200,
    // it is 200 + 300 - 100 = 400.
    const double centredX = horizontalScrollPosition() + half(listWidth) - half(cellWidth);
    // Three cell widths, at which the scale reaches 0: with cells of 200, a direct neighbour gets
    // 1 - 200 / 600, about 0.67. The minimum of 1 prevents a division by zero.
    const double vanishingDistance = std::max(1, 2 * (cellWidth + half(cellWidth)));
    for (const auto& cell : cells()) {
        if (auto* card = dynamic_cast<ListSpinnerItemRenderer*>(cell.get())) {
            card->itemsGroup()->setScale(1 - std::min(1.0, std::abs(centredX - cell->x()) / vanishingDistance));
        }
    }
}

}  // namespace trx
