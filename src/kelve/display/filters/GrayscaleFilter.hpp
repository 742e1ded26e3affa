#pragma once

#include "platform/display/ColorMatrixFilter.hpp"

namespace trx {

/// Turns colours into the grey that is their weighted sum, and keeps alpha.
class GrayscaleFilter : public ColorMatrixFilter {
public:
    explicit GrayscaleFilter(double red = 0.299, double green = 0.587, double blue = 0.114)
        : ColorMatrixFilter(ColorMatrix{{
              red, green, blue, 0, 0,  //
              red, green, blue, 0, 0,  //
              red, green, blue, 0, 0,  //
              0,   0,     0,    1, 0,  //
          }}) {}
};

}  // namespace trx
