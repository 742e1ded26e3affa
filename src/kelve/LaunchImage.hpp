#pragma once

#include "platform/core/Object.hpp"

#include <string_view>

namespace trx {

class Image;

/// The picture that iOS shows while it starts an application. The engine keeps it up until it has something to draw.
struct LaunchImage {
    /// The file in the application folder for a screen of that size in pixels; empty for an unknown size.
    static std::string_view fileFor(int width, int height);
    /// As large as the stage. Null on other systems, and without the file.
    static Ref<Image> forThisDevice();
};

}  // namespace trx
