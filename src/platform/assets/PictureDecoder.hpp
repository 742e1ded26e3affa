#pragma once

#include "platform/display/Bitmap.hpp"

#include <memory>
#include <string>
#include <vector>

namespace trx {

struct PictureFile {
    /// Safe on any thread. Throws an IOError that names the file.
    Bitmap read() const;

    /// A full path.
    std::string path;
    double resampleRatio = 1;
};

/// Reads and decodes a list of picture files on worker threads, in the list's order.
class PictureDecoder {
public:
    explicit PictureDecoder(std::vector<PictureFile> files);
    /// Drops the files that have not begun.
    ~PictureDecoder();

    /// Waits for the next picture of the list. Throws whatever reading it threw.
    Bitmap takeNext();

private:
    struct Work;

    std::unique_ptr<Work> _work;
    std::size_t _taken = 0;
};

}  // namespace trx
