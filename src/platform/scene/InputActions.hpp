#pragma once

#include "platform/runtime/Input.hpp"

#include <string>
#include <vector>

namespace trx {

/// Named actions on numbered channels, held by keys and by on-screen buttons. An action that several hold lasts until
/// the last of them lets go.
class InputActions : public Owner {
public:
    static constexpr int anyChannel = -1;

    static InputActions& getInstance();
    InputActions();

    bool isDoing(std::string_view action, int channel = anyChannel) const;
    /// Releases every action. A key that is still down takes its action up again when it repeats.
    void resetActions();

    void addKeyAction(std::string action, Key key, int channel = 0);
    void resetAllKeyActions();

    /// Holds an action until release(), resetActions() or the end of `holder`.
    void hold(const Owner& holder, std::string_view action, int channel);
    /// Lets go of all that `holder` holds.
    void release(const Owner& holder);

private:
    struct Action {
        std::string name;
        int channel = 0;

        bool matches(std::string_view action, int wanted) const {
            return (wanted == anyChannel || wanted == channel) && action == name;
        }
    };
    struct KeyBinding {
        Action action;
        Key key{};
        bool down = false;
    };
    struct Hold {
        Action action;
        Lifetime holder;
    };

    void handleKey(const KeyEvent& event);

    std::vector<KeyBinding> _keys;
    std::vector<Hold> _holds;
};

}  // namespace trx
