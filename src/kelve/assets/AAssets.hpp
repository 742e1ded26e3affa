#pragma once

#include "kelve/assets/ASoundAssets.hpp"
#include "platform/core/Callback.hpp"
#include "platform/core/Geometry.hpp"
#include "platform/core/Object.hpp"

#include <memory>
#include <string_view>

namespace trx {

class AssetManager;
class NineSliceImage;
class SafeEnqueueAssets;
class SoundClip;
class Texture;
class TextureAtlas;
class Value;
struct NineSlice;

/// Loads the game's textures and sounds once, and finds them by name from anywhere. A subclass says what to load.
/// The first one made becomes the registry, and is kept for the rest of the run.
class AAssets : public Object {
public:
    /// Null before the first is made.
    static AAssets* getInstance();

    // Each gives null for an unknown name, and for any name until loading has finished.

    static Texture* getTexture(std::string_view name);
    static TextureAtlas* getAtlas(std::string_view name);
    /// A single picture, or else an atlas's, asked for a screen to come (`Texture::prepareInTurn`).
    static Texture* prepareInTurn(std::string_view name);
    static SoundClip* getSound(std::string_view name);
    static const std::string* getXML(std::string_view name);
    static const Value* getObject(std::string_view name);
    static const std::string* getByteArray(std::string_view name);

    /// Registers a nine-slice skin, unless the texture or the alias is missing. Gives an image of the alias's skin.
    static Ref<NineSliceImage> createScale9Image(Texture* texture, std::string_view alias, const Rectangle& middleRect);
    /// An unknown alias gives the first skin registered. Throws a StateError if there is none.
    static Ref<NineSliceImage> getScale9Image(std::string_view alias);
    /// Null for an unknown alias. Good until the next skin is registered.
    static const NineSlice* getScale9Textures(std::string_view alias);

    explicit AAssets(ASoundAssets sounds = {});
    ~AAssets() override;

    /// Starts loading. Unless `embedded`, sound files are probed first and the missing ones left out.
    void init(double scaleFactor = 1, bool embedded = true, Callback<double> onProgress = {},
              Callback<const std::string&> onDebugLog = {});

    const ASoundAssets& soundAssets() const { return _soundAssets; }
    /// Whether loading has begun, and whether it has finished.
    bool initialized() const { return _initialized; }
    bool loaded() const { return _loaded; }

    bool useEmbedded = true;
    bool verbose = false;

protected:
    void construct() override;

    virtual void enqueueAssets(double /*scaleFactor*/) {}
    virtual void enqueueEmbeddedAssets(double /*scaleFactor*/) {}
    virtual void enqueueExternalAssets(double /*scaleFactor*/) {}

    AssetManager& assetManager() { return *_manager; }
    /// For a subclass that has something to tell the developers.
    const Callback<const std::string&>& debugLog() const { return _onDebugLog; }
    void enqueueSoundAssets(const std::string& path, const std::vector<std::string>& names,
                            const std::string& fileExtension);
    /// Enqueues those of the files that turn out to exist.
    void safeEnqueueExternalAssets(const std::string& path, const std::vector<std::string>& names,
                                   const std::string& fileExtension);

private:
    /// The registry's, once everything is loaded.
    static const AssetManager* loadedManager();

    void onProbeComplete(SafeEnqueueAssets& probe);
    void loadWhenReady();

    ASoundAssets _soundAssets;
    std::unique_ptr<AssetManager> _manager;
    Callback<double> _onProgress;
    Callback<const std::string&> _onDebugLog;
    std::vector<Ref<SafeEnqueueAssets>> _probes;
    bool _allEnqueued = false;
    bool _initialized = false;
    bool _loaded = false;
};

}  // namespace trx
