#pragma once

#include "platform/ui/List.hpp"

namespace trx {

/// A carousel: a row of ListSpinnerItemRenderers that snaps to one cell a page, with the selected cell in the centre
/// and the others shrinking with their distance from it. Its collection has a spacer at each end.
///
///     spinner->setItemRendererFactory([] { return make<TrackCell>(); });
///     spinner->setDataProvider(tracks);
///     spinner->showThreeCells();
class ListSpinner : public ui::List {
public:
    ListSpinner() : List(ui::Direction::Horizontal) {}

    /// Measures the first cell, makes a page as wide as that and the list three times as wide, and stops clipping.
    void showThreeCells();

    /// Reports the index even if it has not changed. Does not scroll.
    void setSelectedIndex(int index) override;
    /// Off is an ArgumentError.
    void setSnapToPages(bool snap) override;
    /// On is an ArgumentError.
    void setAllowMultipleSelection(bool allow) override;

    /// Puts that item in the centre at once, and draws every cell afresh.
    void jumpToIndex(int index);
    void updateAllItems();
    void updateSelectedItemGraphic();

    Signal<int> onIndexChanged_Sig;
    /// True when a scroll starts, false when it has settled.
    Signal<bool> onScrollStateChanged_Sig;
    /// The selected index before the tap, then the tapped one, which may be a spacer's.
    Signal<int, int> onClickOnIndex_Sig;

protected:
    void construct() override;
    Point layOut() override;
    void onItemTriggered(int index) override;

private:
    void onScrollHandler();
    void scaleCells(double listWidth);
    void selectCentredItem();
};

}  // namespace trx
