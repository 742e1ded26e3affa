/*
 * Unpacks each WOFF file into the cache and registers the results with a fontconfig configuration
 * that starts empty, so the system's fonts stay out. The configuration becomes current only after
 * its last font was added. The cached names, hashes of the WOFF bytes, make up the fingerprint.
 */
#include "Fonts.hpp"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H

#include "BakeError.hpp"

#include <memory>
#include <set>

namespace bake {
namespace {

/// The text shaper cannot read WOFF, but FreeType hands out the plain font inside.
std::string unwrap(const fs::path& woff) {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library)) throw BakeError(woff, "FreeType did not start");
    // Ending the library also frees the face opened from it, on the error paths too.
    const std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> owner(library, FT_Done_FreeType);

    constexpr FT_ULong wholeFont = 0;
    FT_Face face = nullptr;
    FT_ULong size = 0;
    // With no buffer, FreeType only reports the size; the second call below fills the string.
    if (FT_New_Face(library, woff.c_str(), 0, &face) || FT_Load_Sfnt_Table(face, wholeFont, 0, nullptr, &size)) {
        throw BakeError(woff, "is not a font");
    }
    std::string font(size, '\0');
    if (FT_Load_Sfnt_Table(face, wholeFont, 0, reinterpret_cast<FT_Byte*>(font.data()), &size)) {
        throw BakeError(woff, "cannot be unpacked");
    }
    return font;
}

}  // namespace

std::string installFonts(const fs::path& folder, const Cache& cache) {
    // The set sorts the paths, as directory order may vary and would change the fingerprint.
    std::set<fs::path> woffs;
    if (fs::is_directory(folder)) {
        for (const auto& entry : fs::directory_iterator(folder)) {
            if (entry.path().extension() == ".woff") woffs.insert(entry.path());
        }
    }
    if (woffs.empty()) {
        throw BakeError(folder,
                        "holds no .woff font: run tools/setup, which fetches the display font into build/fonts");
    }

    const std::unique_ptr<FcConfig, decltype(&FcConfigDestroy)> config(FcConfigCreate(), FcConfigDestroy);
    std::string fingerprint;
    for (const fs::path& woff : woffs) {
        const fs::path font = cache.obtain(readFile(woff), [&] { return unwrap(woff); });
        if (!FcConfigAppFontAddFile(config.get(), reinterpret_cast<const FcChar8*>(font.c_str()))) {
            throw BakeError(woff, "was refused by fontconfig");
        }
        fingerprint += font.filename().string();
    }
    // fontconfig takes its own reference here, so the local owner may let go on return.
    FcConfigSetCurrent(config.get());
    return fingerprint;
}

}  // namespace bake
