#pragma once

#include "platform/core/Value.hpp"
#include "platform/ui/Screen.hpp"

#include <functional>
#include <map>

namespace trx::ui {

/// Shows one screen at a time and remembers the way there. A screen is made anew each time it is shown, and disposed
/// once it has slid out. Screens get the size that is set on the navigator, and are clipped to it.
/// A screen asks to go on or back by dispatching events on itself.
class StackScreenNavigator : public Control {
public:
    struct Item {
        /// Makes the screen and sets its properties.
        std::function<Ref<Screen>()> make;
        /// From event types to screen ids.
        std::map<std::string, std::string> pushEvents;
        std::string popEvent = Screen::COMPLETE;
    };

    void addScreen(std::string id, Item item) { _items[std::move(id)] = std::move(item); }

    // An id that was not added is an ArgumentError.

    /// Forgets the stack and shows that screen at once.
    void setRootScreen(const std::string& id);
    /// Slides to the left. `savedData` goes to Screen::restore() on the way back.
    void pushScreen(const std::string& id, Value savedData = {});
    /// Slides to the right. Does nothing on the root screen.
    void popScreen();

    Screen* activeScreen() const { return _active; }
    const std::string& activeScreenID() const { return _activeID; }

protected:
    void onDispose() override;
    Point layOut() override;

private:
    struct Visit {
        std::string id;
        Value savedData;
    };

    const Item& itemOf(const std::string& id) const;
    /// `direction` is the side that the new screen comes from: 1 for the right, -1 for the left, 0 for no slide.
    void show(const Visit& visit, int direction);
    void listenTo(Screen& screen, const Item& item);
    void endTransition();

    std::map<std::string, Item> _items;
    std::vector<Visit> _stack;
    std::string _activeID;
    Ref<Screen> _active;
    Ref<Screen> _leaving;
    Owner _activeListeners;
};

}  // namespace trx::ui
