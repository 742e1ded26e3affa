#pragma once

#include "platform/text/FontFace.hpp"
#include "platform/text/TextFormat.hpp"

#include <map>

namespace trx {

/// Fonts by name, and the glyphs drawn from them so far. A file is opened when a character first needs it.
class FontLibrary {
public:
    /// The face of unknown names, and the last fallback of every font; in the application folder.
    static constexpr const char* plainFile = "fonts/DejaVuSans.ttf";
    static constexpr const char* plainBoldFile = "fonts/DejaVuSans-Bold.ttf";

    static FontLibrary& getInstance();

    /// Each character comes from the first of the files, in the application folder, that has it.
    void registerFont(std::string name, std::vector<std::string> files);

    /// The face whose measures make the line.
    const FontFace& mainFace(const TextFormat& format);
    const FontFace& faceFor(const TextFormat& format, char32_t character);

    /// FontFace::rasterize(), remembered. The mask is good until the next trimGlyphs().
    const AlphaMask& glyph(const FontFace& face, unsigned id, double size, double shift, double outline);
    /// Forgets all glyphs if they have outgrown their budget.
    void trimGlyphs();
    std::size_t numGlyphs() const { return _glyphs.size(); }

private:
    static constexpr std::size_t glyphBudgetBytes = 8 << 20;

    struct GlyphKey {
        unsigned id;
        double size;
        double shift;
        double outline;
        std::uintptr_t face;

        auto operator<=>(const GlyphKey&) const = default;  // NOLINT(modernize-use-nullptr): clang-tidy 14 misreads it
    };

    const FontFace& open(std::string_view file);
    const FontFace& plainFace(const TextFormat& format) { return open(format.bold ? plainBoldFile : plainFile); }

    std::map<std::string, std::vector<std::string>, std::less<>> _fonts;
    std::map<std::string, std::unique_ptr<FontFace>, std::less<>> _faces;
    std::map<GlyphKey, AlphaMask> _glyphs;
    std::size_t _glyphBytes = 0;
};

}  // namespace trx
