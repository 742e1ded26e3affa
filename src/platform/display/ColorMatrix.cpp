/*
 * Folds two colour maps into one matrix.
 */
#include "platform/display/ColorMatrix.hpp"

namespace trx {

ColorMatrix ColorMatrix::operator*(const ColorMatrix& first) const {
    ColorMatrix product;
    for (std::size_t row = 0; row < 20; row += 5) {
        for (std::size_t column = 0; column < 5; ++column) {
            // Only the offset column takes this map's own offset; the first map's offsets still
            // pass through the factors below.
            double sum = column == 4 ? values[row + 4] : 0;
            for (std::size_t i = 0; i < 4; ++i) sum += values[row + i] * first.values[i * 5 + column];
            product.values[row + column] = sum;
        }
    }
    return product;
}

}  // namespace trx
