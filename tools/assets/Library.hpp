#pragma once

#include "Markup.hpp"
#include "Picture.hpp"

#include <map>
#include <string>
#include <vector>

namespace bake {

/// The tree of picture sources with its palette. README.md describes the source format.
class Library {
public:
    explicit Library(const fs::path& root);

    /// The nearest folder at or above `path` that holds a palette.
    static fs::path findRoot(const fs::path& path);

    const fs::path& root() const { return _root; }

    /// Every picture that a source file, or all the sources in a folder, yield.
    std::vector<Picture> pictures(const fs::path& fileOrFolder) const;

private:
    /// One <?picture?> instruction, or the single picture of a source that has none.
    struct Variant {
        std::string name;
        fs::path source;
        markup::Attributes variables;
    };

    std::vector<Variant> variants(const fs::path& fileOrFolder) const;
    /// One source may give one picture at several densities: the same variables under names with other prefixes.
    static bool sameAtAnotherDensity(const Variant& known, const Variant& variant);
    std::vector<Variant> variantsOfFile(const fs::path& source) const;
    Picture finish(const Variant& variant, int depth) const;
    std::string expand(const fs::path& source, const markup::Attributes& variables, int depth) const;
    std::string place(markup::Attributes image, const std::string& idPrefix, int depth) const;

    fs::path _root;
    markup::Attributes _palette;
    std::map<std::string, Variant> _byName;
};

/// A picture's name as the game knows it: without the prefix that gives a texture's density.
std::string assetName(const std::string& pictureName);
/// The density that prefix gives, or 1.
double pixelsPerPoint(const std::string& pictureName);

}  // namespace bake
