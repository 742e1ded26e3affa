#pragma once

#include "platform/runtime/Input.hpp"

namespace trx::ui {

/// Offers each key press to the kit's controls before the game sees it, the latest to ask first: a focused text input,
/// then an open pick list, then the screen under them.
class KeyStack : public Owner {
public:
    /// The handler stays until its owner ends. It sets `consumed` to keep a press, and its release, from the others.
    static void push(Callback<KeyEvent&> handler);
    /// For a handler that wants only the back button, which is Escape on a desktop.
    static void pushBackButton(Owner* owner, Callback<> onBack);

    KeyStack();

private:
    void offer(KeyEvent& event);

    std::vector<Callback<KeyEvent&>> _handlers;
    std::vector<Key> _consumedPresses;
};

}  // namespace trx::ui
