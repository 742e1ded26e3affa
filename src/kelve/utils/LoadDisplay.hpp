#pragma once

#include "platform/display/Sprite.hpp"

#include <cstdint>

namespace trx {

class Image;
class Quad;
class TextField;

/// The start-up's load bar. It needs no asset, and never shrinks.
class LoadDisplay : public Sprite {
public:
    /// `ratio` runs from 0 to 1.
    void progress(double ratio);
    /// Progress in bytes, which the caption then names.
    void progressEvent(std::int64_t bytesLoaded, std::int64_t bytesTotal);
    void updateGraphic();

    double ratio() const { return _ratio; }
    /// Of the caption and of the bar.
    Color textColor() const { return _textColor; }
    void setTextColor(Color color);
    /// Of the border.
    Color graphicColor() const { return _graphicColor; }
    void setGraphicColor(Color color);
    bool showText() const;
    void setShowText(bool show);

    /// Shown above the percentage from the next progress on.
    std::string text;

protected:
    void construct() override;

private:
    void show(double ratio, const std::string& detail);

    double _ratio = 0;
    Color _textColor = 0xAAAAAA;
    Color _graphicColor = 0xDDDDDD;
    Ref<Quad> _bar;
    Ref<Image> _border;
    Ref<TextField> _caption;
};

}  // namespace trx
