/*
 * Draws characters one by one, cuts them into cells of equal height and packs the cells into one
 * sheet, whose regions are then recorded in points. `createFromFontWithPacker` prepares bitmaps
 * and ids and hands them to `createFromBitmapDatas`, which also takes ready-made bitmaps.
 * Everything up to the sheet is measured in pixels; only the regions are divided by the scale
 * factor.
 */
#include "game/display/advancedFont/packer/Atlas.hpp"

#include "platform/core/Errors.hpp"
#include "platform/core/Numbers.hpp"
#include "platform/display/TextureAtlas.hpp"
#include "platform/text/RectanglePacker.hpp"
#include "platform/text/TextLayout.hpp"
#include "platform/text/TextPicture.hpp"
#include "platform/text/TexturePages.hpp"

#include <algorithm>

namespace trx {
namespace {

/// Around each character's own box, in points.
constexpr double gutter = 1.6;
// Applies only when the caller brings no packer.
constexpr int largestSide = 2048;

struct Glyph {
    char32_t character = 0;
    TextPicture picture;
    /// In whole pixels, with the character's box centred on x = 0.
    Rectangle cell;
};

Glyph drawGlyph(char32_t character, const TextFormat& format, const TextFilters& filters, double scale) {
    const TextLayout layout(StyledText{{character}, {0}, {format}});
    // Shifted left by half its width, so that the character is centred on x = 0 like its cell.
    Glyph glyph{character, TextPicture::paint(layout, filters, 1, {-layout.width() / 2, 0})};

    // For a character 20 pixels wide at a scale of 2, the half width is 10 + 3.2, rounded to 13,
    // and the cell spans -13 to 13.
    const double halfWidth = std::round(layout.width() / 2 + gutter * scale);
    const double above = std::round(gutter * scale);
    glyph.cell = {-halfWidth, -above, 2 * halfWidth, std::round(layout.height()) + 2 * above};
    // A glyph without ink keeps the plain cell, so it still takes up width.
    if (const Bitmap& ink = glyph.picture.bitmap; !ink.empty()) {
        const Rectangle withRim{1.0 * glyph.picture.left, 1.0 * glyph.picture.top, 1.0 * ink.width(),
                                1.0 * ink.height()};
        // Widens the cell where an outline reaches beyond the gutter. The picture's outermost
        // pixel on each side is left out of account.
        glyph.cell = glyph.cell.united(withRim.inflated(-1, -1));
    }
    return glyph;
}

// Gives all cells the top and height of their union, so glyphs set at the same y share a baseline.
// Cells from -3 to 33 and from -5 to 30 both become -5 to 33. Widths stay individual.
void evenOutHeights(std::vector<Glyph>& glyphs) {
    Rectangle all;
    for (const Glyph& glyph : glyphs) all = all.united(glyph.cell);
    for (Glyph& glyph : glyphs) glyph.cell = {glyph.cell.x, all.y, glyph.cell.width, all.height};
}

Bitmap cutOut(const Glyph& glyph, const GlyphAtlasOptions& options) {
    const Rectangle cell = glyph.cell.inflated(options.horizontalPadding, options.verticalPadding);
    // With `forceMod2`, 27 becomes 28; the drawing offset is unchanged, so the extra pixel falls
    // on the right or at the bottom.
    const auto side = [&](double length) { return toInt32(length) + (options.forceMod2 ? toInt32(length) % 2 : 0); };
    Bitmap bitmap(side(cell.width), side(cell.height));
    // Converts from the character's coordinates to the cell's: a picture at -12 in a cell from -13
    // is drawn at 1.
    bitmap.draw(glyph.picture.bitmap, glyph.picture.left - toInt32(cell.x), glyph.picture.top - toInt32(cell.y));
    return bitmap;
}

}  // namespace

Ref<TextureAtlas> Atlas::createFromFontWithPacker(double atlasScaleFactor, const TextFormat& format,
                                                  std::string_view chars, const GlyphAtlasOptions& options) {
    TextFormat usedFormat = format;
    if (!options.embedded) usedFormat.font.clear();
    std::vector<Glyph> glyphs;
    for (const char32_t character : StyledText::fromPlain(chars, format).characters) {
        glyphs.push_back(drawGlyph(character, usedFormat, options.filters, atlasScaleFactor));
    }
    // Needs every glyph drawn first, and must precede the cutting, which takes its bitmap sizes
    // from the cells.
    evenOutHeights(glyphs);

    std::vector<Bitmap> bitmaps;
    std::vector<std::string> ids;
    for (const Glyph& glyph : glyphs) {
        bitmaps.push_back(cutOut(glyph, options));
        // The code in decimal: the digit 0 is named "48".
        ids.push_back(std::to_string(glyph.character));
    }
    return createFromBitmapDatas(atlasScaleFactor, bitmaps, ids, options.packer);
}

Ref<TextureAtlas> Atlas::createFromBitmapDatas(double atlasScaleFactor, const std::vector<Bitmap>& bitmaps,
                                               const std::vector<std::string>& ids, RectanglePacker* packer,
                                               int padding) {
    if (bitmaps.size() != ids.size()) throw ArgumentError("[Atlas] every bitmap needs one id");
    // Declared at function level because `packer` may point to it until the end.
    RectanglePacker ownPacker(1, 1, largestSide, largestSide);
    if (!packer) packer = &ownPacker;

    std::vector<RectanglePacker::Item> items;
    for (std::size_t index = 0; index < ids.size(); ++index)
        items.push_back({ids[index], bitmaps[index].width(), bitmaps[index].height()});
    items = packer->pack(items, padding);
    // Gives up before anything is added to the text pages.
    if (items.size() < bitmaps.size()) return nullptr;

    // The packer's area doubles until everything fits, so much of it may lie empty. A sheet that shares a text page
    // takes only the part that its glyphs cover and leaves the rest of the page to other texts.
    int width = 1;
    int height = 1;
    for (const auto& item : items) {
        // Keeps the padding beyond the last glyph too: one at x 40, 26 wide, with padding 2, needs
        // a sheet 68 wide.
        width = std::max(width, item.x + item.width + padding);
        height = std::max(height, item.y + item.height + padding);
    }
    if (!TexturePages::sharesAPage(width, height, atlasScaleFactor)) {
        width = packer->width();
        height = packer->height();
    }
    Bitmap sheet(width, height);
    for (std::size_t index = 0; index < items.size(); ++index)
        sheet.draw(bitmaps[index], items[index].x, items[index].y);
    auto atlas = make<TextureAtlas>(TexturePages::getInstance().add(sheet, atlasScaleFactor));
    // At a scale of 2, a region at pixel 40, 26 wide, is recorded at 20, 13 wide.
    const Matrix toPoints = Matrix::scaling(1 / atlasScaleFactor, 1 / atlasScaleFactor);
    for (const auto& item : items) {
        atlas->addRegion(item.name,
                         toPoints.boundsOf({1.0 * item.x, 1.0 * item.y, 1.0 * item.width, 1.0 * item.height}));
    }
    return atlas;
}

}  // namespace trx
