/*
 * Finds the face for a character, opening font files on demand, and caches the glyphs rasterized
 * from them. Lookups by name end in open(), which makes one FontFace per file name and keeps it in
 * _faces, so the references handed out stay valid. That also lets glyph() use a face's address as
 * part of its key. _glyphBytes grows with the glyph cache, and trimGlyphs() resets the two
 * together.
 */
#include "platform/text/FontLibrary.hpp"

#include "platform/core/Errors.hpp"
#include "platform/core/Singleton.hpp"
#include "platform/runtime/AppFolder.hpp"

namespace trx {

FontLibrary& FontLibrary::getInstance() {
    return singleton<FontLibrary>();
}

void FontLibrary::registerFont(std::string name, std::vector<std::string> files) {
    if (files.empty()) throw ArgumentError("[FontLibrary] no file for the font " + name);
    _fonts.insert_or_assign(std::move(name), std::move(files));
}

const FontFace& FontLibrary::mainFace(const TextFormat& format) {
    const auto font = _fonts.find(format.font);
    return font == _fonts.end() ? plainFace(format) : open(font->second.front());
}

const FontFace& FontLibrary::faceFor(const TextFormat& format, char32_t character) {
    if (const auto font = _fonts.find(format.font); font != _fonts.end()) {
        for (const std::string& file : font->second) {
            if (const FontFace& face = open(file); face.has(character)) return face;
        }
    }
    // Reached by an unknown name and by a character that none of the font's files has.
    return plainFace(format);
}

const AlphaMask& FontLibrary::glyph(const FontFace& face, unsigned id, double size, double shift, double outline) {
    const auto [entry, isNew] =
        _glyphs.try_emplace({id, size, shift, outline, reinterpret_cast<std::uintptr_t>(&face)});
    if (isNew) {
        entry->second = face.rasterize(id, size, shift, outline);
        _glyphBytes += sizeof *entry + entry->second.values.size();
    }
    return entry->second;
}

void FontLibrary::trimGlyphs() {
    if (_glyphBytes <= glyphBudgetBytes) return;
    _glyphs.clear();
    _glyphBytes = 0;
}

const FontFace& FontLibrary::open(std::string_view file) {
    auto face = _faces.find(file);
    if (face == _faces.end()) {
        face = _faces.emplace(file, std::make_unique<FontFace>(AppFolder::getInstance().resolve(file))).first;
    }
    return *face->second;
}

}  // namespace trx
