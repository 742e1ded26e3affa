#pragma once

#include "platform/core/Object.hpp"
#include "platform/display/Bitmap.hpp"
#include "platform/text/TextFilter.hpp"

#include <string>
#include <unordered_map>

namespace trx {

class MTextField;
class Texture;

/// A text's picture, and how it lies in the field's box.
struct RenderedText {
    /// In render pixels.
    int boxWidth = 0;
    int boxHeight = 0;
    Ref<Texture> texture;
    /// Of the texture's corner, in points.
    Point position;
    /// Empty once freed.
    Bitmap bitmap;
};

/// Makes text fields, and lets those that look the same share one texture for as long as any of them uses it.
class MTextFieldManager : public Owner {
public:
    static constexpr const char* BIG_NOODLE = "big_noodle_titling";
    static constexpr const char* WALIBI_HOLAND = "walibi-holland";
    static constexpr const char* POETSEN_ONE = "poetsen_one";

    MTextFieldManager();

    Ref<MTextField> _createNewTextField(std::string fontName, double size, Color fontColorTop = 0xFFFFFF,
                                        TextFilters filters = {});
    /// Spares a field from _dispose().
    void _removeTextField(const MTextField& field);
    /// Disposes every field that it made, and every texture.
    void _dispose();

    /// Keeps what the key has already, if anything; gives what it has afterwards.
    const RenderedText& addTexture(const std::string& key, RenderedText rendered);
    void removeTexture(const std::string& key);
    /// Null for a key that is not cached.
    const RenderedText* getTextureById(const std::string& key) const;
    int numTextures() const { return static_cast<int>(_cache.size()); }

    void addUsingTexture(const MTextField& field, const std::string& key);
    /// A texture goes with its last user.
    void removeUsingTexture(const MTextField& field, const std::string& key);
    bool isUsingAnotherMTextField(const std::string& key) const;

    /// Begins the keys of all its fields.
    const std::string uuid;

private:
    struct Entry {
        RenderedText rendered;
        std::vector<const MTextField*> users;  ///< only compared
    };

    std::unordered_map<std::string, Entry> _cache;
    std::vector<Weak<MTextField>> _fields;
};

}  // namespace trx
