#pragma once

#include "Cache.hpp"
#include "Library.hpp"

#include <string>
#include <vector>

namespace bake {

/// Turns the whole library into the texture folders that the game loads.
class Bakery {
public:
    /// `fontFingerprint` is part of every cached picture's recipe.
    Bakery(const Cache& cache, const std::string& fontFingerprint, const fs::path& output);

    void bake(const Library& library);

private:
    /// A picture at one scale, and where in the cache its pixels are.
    struct Rendering {
        const Picture* picture;
        double scale;
        fs::path png;
    };

    /// One file of the output: an atlas with its frames, or a texture with a single rendering.
    struct Product {
        enum class Kind { atlas, texture, icon };
        Kind kind;
        fs::path file;
        std::vector<Rendering> renderings;
    };

    std::vector<Product> plan(const fs::path& root, const std::vector<Picture>& pictures) const;
    void renderAll(std::vector<Product>& products) const;
    void write(const Product& product) const;
    void writeAtlas(const Product& atlas) const;
    void removeLeftovers(const std::vector<Product>& products) const;

    Cache _cache;
    std::string _recipePrefix;
    fs::path _output;
};

}  // namespace bake
