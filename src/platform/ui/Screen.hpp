#pragma once

#include "platform/ui/LayoutGroup.hpp"

namespace trx::ui {

/// One page of a navigator. It stacks its children from the top, each as wide as itself.
class Screen : public LayoutGroup {
public:
    /// Dispatched on the screen once it has been shown.
    static constexpr const char* TRANSITION_IN_COMPLETE = "transitionInComplete";
    /// The usual event for leaving a screen.
    static constexpr const char* COMPLETE = "complete";

    Screen() : LayoutGroup(Layout::column(Alignment::Stretch, 0)) {}

    /// Called by the back button while the screen is being shown.
    const Callback<>& backButtonHandler() const { return _backButtonHandler; }
    void setBackButtonHandler(Callback<> handler) { _backButtonHandler = std::move(handler); }

    /// On coming back to a screen, gives its new instance the data of the push event that left the old one.
    virtual void restore(const Value& /*pushData*/) {}

protected:
    bool solid() const override { return true; }

private:
    Callback<> _backButtonHandler;
};

}  // namespace trx::ui
