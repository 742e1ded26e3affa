#pragma once

#include "platform/display/Sprite.hpp"
#include "platform/text/TextFilter.hpp"
#include "platform/text/TextFormat.hpp"

#include <optional>

namespace trx {

class Bitmap;
class Image;
class MTextFieldManager;
struct RenderedText;

/// Styled text, drawn once into a texture when it is set. Get one from GFont.
///
/// It is laid out in render pixels (points times the text render scale) in a box 10 of them wider and higher than the
/// text. That box is its bounds; outlines and shadows may reach beyond it, and are never cut off. Settings show at the
/// next _setText(), unless they say otherwise.
class MTextField : public Sprite {
public:
    static constexpr TextAlign LEFT = TextAlign::Left;
    static constexpr TextAlign RIGHT = TextAlign::Right;
    static constexpr TextAlign CENTER = TextAlign::Center;
    static constexpr TextAlign JUSTIFY = TextAlign::Justify;

    explicit MTextField(std::string fontName = "orbitron_medium", double size = 12, Color color = 0xFFFFFF,
                        MTextFieldManager* manager = nullptr, std::string keyPrefix = {}, TextFilters filters = {});

    /// Shows markup (see StyledText). None changes nothing, and the empty text is one blank. A new picture puts the
    /// field's scale back to 1.
    void _setText(std::optional<std::string_view> text);
    const std::string& _getText() const { return _text; }

    /// The colour last drawn. Setting it redraws at once.
    Color _colorRedraw() const { return _format.color; }
    void _setColorRedraw(Color color);
    /// In render pixels. Setting it redraws at once.
    double _fontSize() const { return _format.size; }
    void _setFontSize(double renderPixels);
    /// The extra room between lines and between letters, in render pixels.
    double _lineHeight() const { return _format.leading; }
    void _setLineHeight(double leading) { _format.leading = leading; }
    double _letterSpacing() const { return _format.letterSpacing; }
    void _setLetterSpacing(double spacing) { _format.letterSpacing = spacing; }

    TextAlign _align() const { return _format.align; }
    void _setAlign(TextAlign align) { _format.align = align; }
    void _alignL() { _setAlign(LEFT); }
    void _alignR() { _setAlign(RIGHT); }
    void _alignC() { _setAlign(CENTER); }

    /// In whole points. Setting it fixes the width, at which the text then wraps; 0 fixes it at the next text's own.
    int _width() const;
    void _setWidth(double width);
    /// Lets the width follow the text again, as it does at first.
    void _widthAutoSize() { _widthIsSet = false; }
    /// Of the text's box, in whole points. Setting it only gives the height that _alignVC() centres in.
    int _height() const;
    void _setHeight(double height);
    /// Centres the text in the set height, or puts it back at the top; at once.
    void _alignVC();
    void _alignVT();

    /// Positions are cut to whole points. y() leaves out the shift that centres the text.
    void setX(double x) override;
    double y() const override { return _logicalY; }
    void setY(double y) override;
    /// Centres the present text on the field's position.
    void _setRegPointToCenter();

    void _addFilter(const TextFilter& filter) { _filters.push_back(filter); }
    void _addDropShadow(double spread = 0);

    /// The pixels on show, unless they were freed.
    const Bitmap* _bitmapData() const;
    /// The cache key of the picture on show; empty while there is none.
    const std::string& _textureName() const { return _key; }
    /// Lets go of the picture on show.
    void _disposeTexture();

    Rectangle boundsUnder(const Matrix& matrix) const override;
    DisplayObject* hitTest(Point local) override;

    Color _colorValue;
    /// While false, the last few pictures stay cached for when their texts come back.
    bool _disposeWhenSetText = false;
    bool _disposeBitmapDataWhenLoadedOnGpu = false;
    bool _allwaysUseSystemFonts = false;
    /// Frames the box.
    bool _debug = false;
    /// Move the text within its box, which grows by them; in render pixels.
    int _leftOffset = 0;
    int _topOffset = 0;
    /// The height that the text is centred in, in render pixels.
    int m_height = 0;
    /// Sent after every _setText(), also one that found nothing to redraw.
    Signal<> _signalRedrawFont;

protected:
    void onDispose() override;

private:
    void redraw();
    TextFormat effectiveFormat() const;
    std::string cacheKey() const;
    RenderedText renderText() const;
    void show(const RenderedText& rendered);
    void releaseKeys(std::size_t keptCount);
    void placeVertically();
    Rectangle box() const;

    Weak<MTextFieldManager> _manager;
    std::string _keyPrefix;
    double _renderScale;
    TextFormat _format;
    TextFilters _filters;
    std::string _text;

    bool _widthIsSet = false;
    bool _heightIsSet = false;
    bool _centersVertically = false;
    int _pixelWidth = 0;
    int _pixelHeight = 0;
    int _logicalY = 0;

    std::string _key;
    /// Those that this field is a user of, oldest first.
    std::vector<std::string> _heldKeys;
    Point _boxCorner;  ///< in points, as is the size
    Point _shownSize;
    Ref<Image> _image;
};

}  // namespace trx
