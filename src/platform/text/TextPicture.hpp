#pragma once

#include "platform/display/Bitmap.hpp"
#include "platform/text/TextFilter.hpp"

namespace trx {

class TextLayout;

/// A drawn text. The bitmap holds all that the letters and their filters cover, so nothing is ever cut off, and little
/// more. It is empty for a text of blanks.
struct TextPicture {
    /// Draws at `scale` pixels per unit of the layout and the filters, with the layout's corner moved to `offset`, in
    /// those units. Throws a RangeError for a text that is too large for a bitmap.
    static TextPicture paint(const TextLayout& layout, const TextFilters& filters, double scale = 1, Point offset = {});

    Bitmap bitmap;
    /// Where the bitmap's corner belongs, in pixels.
    int left = 0;
    int top = 0;
};

}  // namespace trx
