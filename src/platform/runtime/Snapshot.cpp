/*
 * Lends the captured pixels to an SDL surface and has SDL_image encode them as a PNG file.
 */
#include "platform/runtime/Snapshot.hpp"

#include "platform/core/Errors.hpp"

#include <SDL_image.h>
#include <fmt/core.h>

namespace trx {

void Snapshot::savePng(const std::string& path) const {
    // The surface borrows the vector's memory: freeing it leaves the pixels alone.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color*>(pixels.data()), width, height, 32,
                                                              width * sizeof(Color), SDL_PIXELFORMAT_RGB888);
    const bool saved = surface && IMG_SavePNG(surface, path.c_str()) == 0;
    SDL_FreeSurface(surface);
    if (!saved) throw IOError(fmt::format("cannot write {}: {}", path, SDL_GetError()));
}

}  // namespace trx
