#pragma once

#include "platform/display/Bitmap.hpp"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace trx {

/// Reads and decodes a list of picture files on worker threads, in the list's order.
class PictureDecoder {
public:
    /// Runs on a worker, so it may touch nothing but the bitmap.
    using Conversion = std::function<Bitmap(Bitmap)>;

    struct Job {
        /// A full path.
        std::string file;
        Conversion convert;
    };

    explicit PictureDecoder(std::vector<Job> jobs);
    /// Drops the jobs that have not begun.
    ~PictureDecoder();

    /// Waits for the next picture of the list. Throws whatever its job threw.
    Bitmap takeNext();

private:
    struct Work;

    std::unique_ptr<Work> _work;
    std::size_t _taken = 0;
};

}  // namespace trx
