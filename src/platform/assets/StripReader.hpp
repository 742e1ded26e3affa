#pragma once

#include "platform/assets/PictureDecoder.hpp"
#include "platform/display/Bitmap.hpp"

#include <memory>

namespace trx {

/// Reads a picture on a thread of its own and hands it over a strip of rows at a time, holding at most `aheadBytes`
/// of rows that have not been taken (or one strip, if that is more), so that a picture sent to the GPU strip by strip
/// need not be in memory whole beside its GPU copy. A PNG of 8-bit RGBA rows, as the asset builder writes it, is
/// decoded row by row, in strips of half a megabyte where under 2 MB are to be held; any other picture, one to be
/// resampled, or one with more room ahead, is decoded whole and handed over as one strip.
class StripReader {
public:
    StripReader(PictureFile file, double aheadBytes);
    /// Stops reading, and waits for the thread.
    ~StripReader();

    /// Whether takeStrip() would not wait.
    bool ready() const;
    /// Waits for the next rows, as wide as the picture. Throws whatever reading threw; an empty bitmap once all rows
    /// have been taken.
    Bitmap takeStrip();

private:
    struct Work;

    std::unique_ptr<Work> _work;
};

}  // namespace trx
