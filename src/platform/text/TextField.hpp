#pragma once

#include "platform/display/Sprite.hpp"
#include "platform/text/TextFilter.hpp"
#include "platform/text/TextFormat.hpp"

namespace trx {

class Image;
class TextLayout;

enum class VerticalAlign { Top, Center, Bottom };

/// Text in a box, wrapped and centred both ways at first. Lengths are in points. It is drawn at the screen's own
/// resolution, and only when it is shown after a change. Writing its width or height resizes the box.
class TextField : public Sprite {
public:
    /// Which sides of the box follow the text. With `Both`, lines break only where the text breaks them.
    enum class AutoSize { None, Vertical, Both };

    TextField(double width, double height, std::string text = {}, std::string fontName = "Verdana",
              double fontSize = 12, Color color = 0x000000, bool bold = false);
    ~TextField() override;

    const std::string& text() const { return _text; }
    void setText(std::string text) { alter(_text, std::move(text)); }
    /// Whether the text is read as markup; see StyledText.
    bool isMarkup() const { return _isMarkup; }
    void setIsMarkup(bool isMarkup) { alter(_isMarkup, isMarkup); }

    const TextFormat& format() const { return _format; }
    void setFormat(TextFormat format) { alter(_format, std::move(format)); }
    const std::string& fontName() const { return _format.font; }
    void setFontName(std::string name) { alter(_format.font, std::move(name)); }
    double fontSize() const { return _format.size; }
    void setFontSize(double size) { alter(_format.size, size); }
    Color color() const { return _format.color; }
    void setColor(Color color) { alter(_format.color, color); }
    bool bold() const { return _format.bold; }
    void setBold(bool bold) { alter(_format.bold, bold); }
    TextAlign hAlign() const { return _format.align; }
    void setHAlign(TextAlign align) { alter(_format.align, align); }
    VerticalAlign vAlign() const { return _vAlign; }
    void setVAlign(VerticalAlign align) { alter(_vAlign, align); }
    void setTextFilters(TextFilters filters) { alter(_filters, std::move(filters)); }

    /// Shrinks the font until the text fits the box without a broken word.
    bool autoScale() const { return _autoScale; }
    void setAutoScale(bool autoScale) { alter(_autoScale, autoScale); }
    AutoSize autoSize() const { return _autoSize; }
    void setAutoSize(AutoSize autoSize) { alter(_autoSize, autoSize); }

    /// What the lines take up, in the field's own space.
    Rectangle textBounds() const;

    void setWidth(double width) override { alter(_box.x, width); }
    void setHeight(double height) override { alter(_box.y, height); }
    Rectangle boundsUnder(const Matrix& matrix) const override;
    DisplayObject* hitTest(Point local) override;
    void render(Renderer& renderer) override;

private:
    template <class T>
    void alter(T& field, T value) {
        if (field == value) return;
        field = std::move(value);
        _layoutIsStale = true;
        _drawnAtScale = 0;
    }

    const TextLayout& layout() const;
    Rectangle box() const;
    void redraw(double scale);

    Point _box;
    std::string _text;
    bool _isMarkup = false;
    TextFormat _format;
    VerticalAlign _vAlign = VerticalAlign::Center;
    TextFilters _filters;
    bool _autoScale = false;
    AutoSize _autoSize = AutoSize::None;

    mutable std::unique_ptr<TextLayout> _layout;
    mutable bool _layoutIsStale = true;
    double _drawnAtScale = 0;
    Ref<Image> _image;
};

}  // namespace trx
