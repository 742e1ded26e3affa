/*
 * Gives the scroller the height that the header leaves, and reveals its scroll bars once the
 * screen has been shown. header(), scroller() and content() dereference parts made in construct(),
 * so they must not be called before it has run.
 */
#pragma once

#include "platform/ui/Header.hpp"
#include "platform/ui/Screen.hpp"
#include "platform/ui/Scroller.hpp"

namespace trx::ui {

/// A screen of a header over scrolling content.
class PanelScreen : public Screen {
public:
    Header& header() const { return *_header; }
    Scroller& scroller() const { return *_scroller; }
    LayoutGroup& content() const { return _scroller->viewPort(); }

protected:
    void construct() override {
        Screen::construct();
        _header = addChild(make<Header>());
        _scroller = addChild(make<Scroller>());
        setFillingChild(_scroller);
        on(TRANSITION_IN_COMPLETE).add(this, [this] { _scroller->revealScrollBars(); });
    }

private:
    Ref<Header> _header;
    Ref<Scroller> _scroller;
};

}  // namespace trx::ui
