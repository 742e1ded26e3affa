#pragma once

#include "platform/display/Sprite.hpp"
#include "platform/runtime/Input.hpp"

namespace trx {

class TextField;

/// The on-screen console: the log's latest lines on a panel across the stage. It starts hidden; a key toggles it.
/// There is one at a time.
class LoggerView : public Sprite {
public:
    static constexpr int TOP = 0;
    static constexpr int BOTTOM = 1;

    /// Null if there is none.
    static LoggerView* getInstance();
    static Ref<LoggerView> _getDefaultLoggerView() { return make<LoggerView>(); }

    explicit LoggerView(double defaultHeight = 250, int verticalPosition = BOTTOM, Key toggleKey = Key::Backquote);

    /// Gives whether the view now shows.
    bool toggleVisibility();
    /// Rich text, shown scrolled to its last line.
    void setText(std::string text);

    int verticalPosition() const { return _verticalPosition; }
    void setVerticalPosition(int position) { restyle(_verticalPosition, position); }
    double defaultHeight() const { return _defaultHeight; }
    void setDefaultHeight(double height) { restyle(_defaultHeight, height); }
    Color textColor() const { return _textColor; }
    void setTextColor(Color color) { restyle(_textColor, color); }
    Color backgroundColor() const { return _backgroundColor; }
    void setBackgroundColor(Color color) { restyle(_backgroundColor, color); }
    Key toggleKey() const { return _toggleKey; }
    void setToggleKey(Key key) { _toggleKey = key; }
    bool enabled() const { return _enabled; }
    void setEnabled(bool enabled);

    /// A tap on the "Console" button, which is for the engine's developer console and not for this view.
    Signal<> onConsoleButton_Sig;

protected:
    void construct() override;
    void onAddedToStage() override;

private:
    template <class T>
    void restyle(T& field, T value) {
        field = value;
        layOut();
    }

    void layOut();
    Ref<Sprite> makeButton();
    void showLastLines();
    void handleKey(const KeyEvent& event);

    double _defaultHeight;
    int _verticalPosition;
    Key _toggleKey;
    Color _textColor = 0x00FF00;
    Color _backgroundColor = 0x000000;
    bool _enabled = true;
    bool _wanted = false;
    std::string _text = "Logger ready.";
    Ref<TextField> _field;
};

}  // namespace trx
