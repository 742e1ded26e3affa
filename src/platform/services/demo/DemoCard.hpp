#pragma once

#include "platform/display/Sprite.hpp"

#include <vector>

namespace trx {

/// What a demo service shows in place of its own dialog: a card marked "demo", above everything else and modal.
class DemoCard : public Sprite {
public:
    struct Choice {
        std::string label;
        /// Runs in the frame after the card has closed.
        Callback<> action;
    };

    static DemoCard& show(std::string title, std::string text, std::vector<Choice> choices);
    /// The card in front; null if none is showing. A card that is fading out after a choice no longer counts.
    static DemoCard* top();

    DemoCard(std::string title, std::string text, std::vector<Choice> choices);

    /// Fills a bar over that time, then closes the card and calls back.
    void runFor(double seconds, Callback<> onEnd);

    const std::string& title() const { return _title; }
    /// Where to tap for that choice, on the stage. Throws an ArgumentError if there is no such choice.
    Point placeOf(std::string_view label) const;

protected:
    void construct() override;

private:
    void addButton(const Choice& choice, const Rectangle& box, bool main);
    void close(const Callback<>& then);
    void stayInFront();

    std::string _title;
    std::string _text;
    std::vector<Choice> _choices;
    Ref<Sprite> _card;
    bool _closing = false;
};

}  // namespace trx
