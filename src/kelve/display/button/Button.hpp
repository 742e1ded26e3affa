#pragma once

#include "platform/core/Value.hpp"
#include "platform/display/Sprite.hpp"

namespace trx {

class ColorFilter;
class HightlightComponent;
class Image;
class Sound;
class TextField;
class Texture;
enum class TextAlign;
enum class VerticalAlign;

/// A touch button: a texture per state, an icon and a text, each optional. A touch that began on it releases it
/// wherever the finger lifts. The release plays a sound, calls back, signals, and raises a bubbling event, which the
/// screen or window around the button turns into the game event `buttonID`.
class Button : public Sprite {
public:
    /// The listeners get `buttonID` and `params`.
    using Handler = Callback<const std::string&, const Value&>;
    using Notice = Signal<const std::string&, const Value&>;

    /// How far beyond the button a finger may stray before the button no longer looks pressed.
    static constexpr double MAX_DRAG_DIST = 50;
    static constexpr double MIN_TEXT_WIDTH = 10;
    static constexpr double MIN_TEXT_HEIGHT = 10;

    /// Without a down texture, the button shrinks while it is pressed.
    explicit Button(Ref<Texture> upState = nullptr, Ref<Texture> downState = nullptr, Ref<Texture> overState = nullptr,
                    Ref<DisplayObject> icon = nullptr, std::string text = {}, std::string id = "default",
                    Value parameters = {});
    ~Button() override;

    bool enabled() const { return _enabled; }
    void setEnabled(bool enabled);
    bool isDown() const { return _isDown; }

    // Background.

    /// Down and over fall back to up. Hover handling goes on if there is any texture for it, else off.
    void setStateTextures(Ref<Texture> upState = nullptr, Ref<Texture> downState = nullptr,
                          Ref<Texture> overState = nullptr);
    Texture* upState() const { return _upState; }
    void setUpState(Ref<Texture> texture);
    Texture* downState() const { return _downState; }
    void setDownState(Ref<Texture> texture);
    Texture* overState() const { return _overState; }
    void setOverState(Ref<Texture> texture) { _overState = std::move(texture); }
    /// Background, text and icon: what shrinks on a press and fades when disabled.
    Sprite& contents() const { return *_contents; }

    // Icon.

    DisplayObject* icon() const { return _icon_0; }
    /// Disposes the old one.
    virtual void setIcon(Ref<DisplayObject> icon);
    bool alignIconToCenter() const { return _alignIconToCenter; }
    virtual void setAlignIconToCenter(bool center);

    // Plain text. Styled text is passed as the icon.

    const std::string& text() const { return _text_0; }
    virtual void setText(std::string text);
    std::string fontName() const;
    void setFontName(std::string fontName);
    double fontSize() const;
    void setFontSize(double size);
    Color fontColor() const;
    void setFontColor(Color color);
    bool fontBold() const;
    void setFontBold(bool bold);
    TextAlign textHAlign() const;
    void setTextHAlign(TextAlign align);
    VerticalAlign textVAlign() const;
    void setTextVAlign(VerticalAlign align);
    const Rectangle& textBounds() const { return _textBounds; }
    void setTextBounds(const Rectangle& bounds);

    // Look when pressed, hovered or disabled.

    double scaleWhenDown() const { return _scaleWhenDown; }
    void setScaleWhenDown(double scale) { _scaleWhenDown = scale; }
    bool overStateEnabled() const { return _overStateEnabled; }
    void setOverStateEnabled(bool enabled);
    bool glowOnHoverEnabled() const { return _glowOnHoverEnabled; }
    void setGlowOnHoverEnabled(bool enabled) { _glowOnHoverEnabled = enabled; }
    Filter* glowFilter() const { return _glowFilter; }
    void setGlowFilter(Ref<Filter> glow) { _glowFilter = std::move(glow); }
    double alphaWhenDisabled() const { return _alphaWhenDisabled; }
    void setAlphaWhenDisabled(double alpha);
    /// Shows only while the colour filter is enabled.
    double saturationWhenDisabled() const { return _saturationWhenDisabled; }
    void setSaturationWhenDisabled(double saturation);
    bool colorFilterEnabled() const { return _colorFilterEnabled; }
    void setColorFilterEnabled(bool enabled);
    ColorFilter& colorFilter();

    /// Pulses the brightness `repeat` + 1 times, for `duration` drawn frames each.
    void showHighLight(int repeat, int duration, double strong = 0.5);
    /// After the present pulse; with `force`, at once.
    void stopHighLight(bool force = false);
    bool ishighLighting() const;

    // What a release or a press sets off.

    const Handler& releaseCallback() const { return _releaseCallback; }
    void setReleaseCallback(Handler callback) { _releaseCallback = std::move(callback); }
    const Handler& pressCallback() const { return _pressCallback; }
    void setPressCallback(Handler callback) { _pressCallback = std::move(callback); }

    /// Changes the event and the button's id, and adds to its params. The empty type switches the event off, and
    /// these never switch it on.
    void setUpReleaseEventDispatch(std::string eventType, std::string id = {}, bool bubbles = true,
                                   const Value& moreParams = {});
    void setUpPressEventDispatch(std::string eventType, std::string id = {}, bool bubbles = true,
                                 const Value& moreParams = {});
    /// Raises that game event, in place of the one named by the button's id.
    void setUpReleaseGameEventDispatch(std::string_view eventType, bool bubbles = true, const Value& moreParams = {});
    void setUpPressGameEventDispatch(std::string_view eventType, bool bubbles = true, const Value& moreParams = {});

    void render(Renderer& renderer) override;

    std::string buttonID;
    /// A map; its member "button" is this button.
    Value params;
    bool stopTouchEventPropagation = false;

    Notice onPressed_Sig;
    Notice onReleased_Sig;
    Notice onRolledOver_Sig;
    Notice onRolledOut_Sig;

    Weak<Sound> pressedCSound;
    Weak<Sound> releasedCSound;
    Weak<Sound> rollOverCSound;

    bool releaseEventDispatchEnabled = true;
    std::string releaseEventType;
    bool releaseEventBubbles = true;
    bool pressedEventDispatchEnabled = false;
    std::string pressedEventType;
    bool pressedEventBubbles = true;

protected:
    void construct() override;
    void onAddedToStage() override;

    /// Runs when the button first reaches the stage.
    virtual void initialize() {}
    /// Back to the look of a button at rest.
    virtual void resetContents();
    virtual Ref<TextField> createTextField();
    /// Hears touches only while the button is enabled.
    virtual void onTouch(Touch& touch);
    virtual void onPressed();
    virtual void onReleased();

    void showPressedLook();
    void showText(const std::string& text);
    /// Puts `icon` in the place of `slot`, which is disposed.
    void replaceIcon(Ref<DisplayObject>& slot, Ref<DisplayObject> icon);
    /// Centres an icon on the background, or puts it in the corner, as alignIconToCenter() says.
    void alignIcon(DisplayObject* icon);

    Ref<Texture> _upState;
    Ref<Texture> _downState;
    Ref<Texture> _overState;
    Ref<Sprite> _contents;
    Ref<Image> _background;
    Ref<DisplayObject> _icon_0;
    std::string _text_0;
    bool _isDown = false;

private:
    void hear(Touch& touch);
    void trackHover(const Touch& touch);
    void rollOver();
    void rollOut();
    /// Tells the callback, the signal and, unless `eventType` is empty, the parents. Any of them may dispose the
    /// button.
    void announce(Handler callback, const Notice& signal, const std::string& eventType, bool bubbles);

    void showTexture(Texture* texture);
    void showEnabledLook();
    void updateSaturation();
    TextField& textField();
    void fitTextField();

    Ref<TextField> _textField;
    Rectangle _textBounds;
    bool _alignIconToCenter = true;
    double _scaleWhenDown;
    double _alphaWhenDisabled = 0.5;
    double _saturationWhenDisabled = 0;
    bool _enabled = true;
    bool _initialized = false;
    bool _overStateEnabled = false;
    bool _hovered = false;
    bool _glowOnHoverEnabled = false;
    bool _colorFilterEnabled = false;
    Ref<ColorFilter> _colorFilter;
    Ref<Filter> _glowFilter;
    std::unique_ptr<HightlightComponent> _highlight;
    Handler _releaseCallback;
    Handler _pressCallback;
};

}  // namespace trx
