#pragma once

#include "platform/assets/PictureDecoder.hpp"
#include "platform/core/Callback.hpp"
#include "platform/core/Value.hpp"

#include <map>

namespace trx {

class SoundClip;
class Texture;
class TextureAtlas;
struct TextureOptions;

/// Loads files of the application folder and finds them again by name, which is the file's without folder and
/// extension. The extension tells the kind: a picture, a sound, XML, JSON or plain bytes. A JSON file beside a
/// picture of the same name makes that picture an atlas. Other large pictures are OnDemandTextures.
class AssetManager : public Owner {
public:
    /// `scaleFactor` is the textures' pixels per point.
    explicit AssetManager(double scaleFactor = 1);
    virtual ~AssetManager();

    double scaleFactor() const { return _scaleFactor; }
    /// Pictures enqueued while this is on get wrap-around sampling.
    void setTextureRepeat(bool repeat) { _textureRepeat = repeat; }

    /// Has the atlas of that name read on demand too, as large single pictures are.
    void deferAtlas(std::string name) { _deferredAtlases.push_back(std::move(name)); }

    /// Enqueues a file, or every file in a folder.
    void enqueue(const std::string& location);
    /// Loads the queue over the next frames, always equally many; the last progress is exactly 1. A file that cannot
    /// be loaded goes to the error edge and is left out.
    void loadQueue(Callback<double> onProgress);

    // Each gives null for an unknown name.

    /// Looks among the single pictures first, then among the atlases' regions.
    Texture* getTexture(std::string_view name) const;
    TextureAtlas* getTextureAtlas(std::string_view name) const;
    /// Asks for a single picture, or else an atlas's, for a screen to come (`Texture::prepareInTurn`), where
    /// getTexture() would have it read at once.
    Texture* prepareInTurn(std::string_view name) const;
    SoundClip* getSound(std::string_view name) const;
    /// The document's text.
    const std::string* getXml(std::string_view name) const;
    const Value* getObject(std::string_view name) const;
    const std::string* getByteArray(std::string_view name) const;

protected:
    /// The name under which a file of that base name is kept.
    virtual std::string nameFor(std::string_view baseName) const { return std::string(baseName); }
    /// How much a picture of that base name is enlarged before it becomes a texture.
    virtual double resampleRatioFor(std::string_view /*baseName*/) const { return 1; }

private:
    enum class Kind { Picture, Sound, Xml, Json, Bytes };
    struct Entry {
        std::string name;
        std::string location;
        Kind kind;
        bool repeat;
        /// The location of an atlas's regions.
        std::string description;
    };
    template <class T>
    using Table = std::map<std::string, T, std::less<>>;

    static Kind kindOf(std::string_view location);
    void pairAtlases();
    void deferLargePictures();
    PictureFile fileOf(const Entry& entry) const;
    TextureOptions optionsOf(const Entry& entry) const;
    void loadStep(int step);
    void load(const Entry& entry);
    void keep(const Entry& entry, const Ref<Texture>& texture);

    double _scaleFactor;
    bool _textureRepeat = false;
    std::vector<std::string> _deferredAtlases;
    std::vector<Entry> _queue;
    std::size_t _loadedEntries = 0;
    std::unique_ptr<PictureDecoder> _decoder;
    Callback<double> _onProgress;

    Table<Ref<Texture>> _textures;
    Table<Ref<TextureAtlas>> _atlases;
    Table<Ref<SoundClip>> _sounds;
    Table<std::string> _documents;
    Table<Value> _objects;
    Table<std::string> _byteArrays;
};

}  // namespace trx
