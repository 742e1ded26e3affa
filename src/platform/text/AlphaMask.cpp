/*
 * Adds and blurs rectangles of 8-bit coverage whose left and top place them in shared coordinates.
 * The blur slides a window sum along rows, then columns, so its cost per pixel does not grow with
 * the reach.
 */
#include "platform/text/AlphaMask.hpp"

#include <algorithm>

namespace trx {
namespace {

/// Blurs `count` values that lie `stride` apart.
void blurLine(const std::uint8_t* from, std::uint8_t* to, int count, std::ptrdiff_t stride, int reach) {
    // A 16-bit fixed-point reciprocal, rounded up so that full coverage stays full: for reach 1 it
    // is 21846, and 765 * 21846 >> 16 is 255, where 21845 would give 254. For long reaches the
    // excess can pass 255, hence the cap below.
    const int weight = 65536 / (2 * reach + 1) + 1;
    int sum = 0;
    for (int index = 0; index < std::min(reach, count); ++index) sum += from[index * stride];
    for (int index = 0; index < count; ++index) {
        if (index + reach < count) sum += from[(index + reach) * stride];
        to[index * stride] = static_cast<std::uint8_t>(std::min(sum * weight >> 16, 255));
        if (index >= reach) sum -= from[(index - reach) * stride];
    }
}

}  // namespace

AlphaMask::AlphaMask(int left, int top, int width, int height)
    : left(left), top(top), width(width), height(height), values(static_cast<std::size_t>(width) * height) {}

void AlphaMask::add(const AlphaMask& other, int x, int y) {
    const int columns = other.width;
    for (int line = 0; line < other.height; ++line) {
        const std::uint8_t* from = other.row(line);
        // Nothing is clipped here.
        std::uint8_t* to = row(other.top + y + line - top) + (other.left + x - left);
        for (int column = 0; column < columns; ++column) {
            to[column] = static_cast<std::uint8_t>(std::min(to[column] + from[column], 255));
        }
    }
}

void AlphaMask::blur(int reachX, int reachY) {
    // Blurring in place would subtract values already overwritten.
    AlphaMask across(left, top, width, height);
    for (int y = 0; y < height; ++y) blurLine(row(y), across.row(y), width, 1, reachX);
    for (int x = 0; x < width; ++x) blurLine(across.row(0) + x, row(0) + x, height, width, reachY);
}

}  // namespace trx
