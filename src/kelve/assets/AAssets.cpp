/*
 * Keeps a registry of the first AAssets made and of the nine-slice skins, and answers static
 * lookups from it. init() lets the subclass enqueue its files, some of them by way of probes that
 * check whether they exist. loadWhenReady() starts the one load when everything is enqueued and no
 * probe is left. Lookups give null until that load reports exactly 1.
 */
#include "kelve/assets/AAssets.hpp"

#include "kelve/assets/CustomAssetManager.hpp"
#include "kelve/assets/SafeEnqueueAssets.hpp"
#include "platform/core/Errors.hpp"
#include "platform/core/MissingContent.hpp"
#include "platform/core/Singleton.hpp"
#include "platform/display/NineSliceImage.hpp"

#include <algorithm>

namespace trx {

namespace {

struct Skin {
    std::string alias;
    NineSlice slices;
};

struct AssetRegistry {
    Ref<AAssets> assets;
    std::vector<Skin> skins;  // in the order of registration
};

AssetRegistry& registry() {
    return singleton<AssetRegistry>();
}

// The pointer leads into the vector, so it holds only until another skin is added.
Skin* findSkin(std::string_view alias) {
    auto& skins = registry().skins;
    const auto found = std::ranges::find(skins, alias, &Skin::alias);
    return found != skins.end() ? &*found : nullptr;
}

}  // namespace

AAssets* AAssets::getInstance() {
    return registry().assets;
}

// The gate for all lookups by name: null without an instance, and null while its load is still
// running.
const AssetManager* AAssets::loadedManager() {
    const AAssets* assets = getInstance();
    return assets && assets->_loaded ? assets->_manager.get() : nullptr;
}

Texture* AAssets::getTexture(std::string_view name) {
    const AssetManager* manager = loadedManager();
    return manager ? MissingContent::unless(manager->getTexture(name), name) : nullptr;
}

TextureAtlas* AAssets::getAtlas(std::string_view name) {
    const AssetManager* manager = loadedManager();
    return manager ? MissingContent::unless(manager->getTextureAtlas(name), name) : nullptr;
}

Texture* AAssets::prepareInTurn(std::string_view name) {
    const AssetManager* manager = loadedManager();
    return manager ? MissingContent::unless(manager->prepareInTurn(name), name) : nullptr;
}

SoundClip* AAssets::getSound(std::string_view name) {
    const AssetManager* manager = loadedManager();
    return manager ? MissingContent::unless(manager->getSound(name), name) : nullptr;
}

// XML, objects and byte arrays come straight from the manager. Textures, atlases and sounds go
// through MissingContent with their name first.
const std::string* AAssets::getXML(std::string_view name) {
    const AssetManager* manager = loadedManager();
    return manager ? manager->getXml(name) : nullptr;
}

const Value* AAssets::getObject(std::string_view name) {
    const AssetManager* manager = loadedManager();
    return manager ? manager->getObject(name) : nullptr;
}

const std::string* AAssets::getByteArray(std::string_view name) {
    const AssetManager* manager = loadedManager();
    return manager ? manager->getByteArray(name) : nullptr;
}

// An alias registered before gets its slices replaced and keeps its place in the order. Without a
// texture or an alias nothing is registered, and the call is a plain getScale9Image(), with its
// fallback and its StateError.
Ref<NineSliceImage> AAssets::createScale9Image(Texture* texture, std::string_view alias, const Rectangle& middleRect) {
    if (texture && !alias.empty()) {
        Skin* skin = findSkin(alias);
        if (!skin) skin = &registry().skins.emplace_back(Skin{std::string(alias), {}});
        skin->slices = {texture, middleRect};
    }
    return getScale9Image(alias);
}

Ref<NineSliceImage> AAssets::getScale9Image(std::string_view alias) {
    if (registry().skins.empty()) throw StateError("[AAssets] no nine-slice skin is registered");
    const Skin* skin = findSkin(alias);
    return make<NineSliceImage>((skin ? *skin : registry().skins.front()).slices);
}

const NineSlice* AAssets::getScale9Textures(std::string_view alias) {
    const Skin* skin = findSkin(alias);
    return skin ? &skin->slices : nullptr;
}

AAssets::AAssets(ASoundAssets sounds) : _soundAssets(std::move(sounds)) {}

AAssets::~AAssets() = default;

// Later instances can load too, but the static lookups stay with the first.
void AAssets::construct() {
    if (!registry().assets) registry().assets = this;
}

void AAssets::init(double scaleFactor, bool embedded, Callback<double> onProgress,
                   Callback<const std::string&> onDebugLog) {
    useEmbedded = embedded;
    // A second call changes useEmbedded and nothing else: the new callbacks are dropped and no
    // file is enqueued twice.
    if (_manager) return;

    _manager = std::make_unique<CustomAssetManager>(scaleFactor);
    _onProgress = std::move(onProgress);
    _onDebugLog = std::move(onDebugLog);
    enqueueAssets(scaleFactor);
    if (embedded) {
        enqueueEmbeddedAssets(scaleFactor);
    } else {
        enqueueExternalAssets(scaleFactor);
    }
    // Until this is set, a probe that finishes during the enqueueing cannot start the load with
    // part of the files.
    _allEnqueued = true;
    loadWhenReady();
}

// Takes the files for granted: "sound/", "click" and ".ogg" enqueue "sound/click.ogg" without a
// check.
void AAssets::enqueueSoundAssets(const std::string& path, const std::vector<std::string>& names,
                                 const std::string& fileExtension) {
    for (const std::string& name : names) _manager->enqueue(path + name + fileExtension);
}

void AAssets::safeEnqueueExternalAssets(const std::string& path, const std::vector<std::string>& names,
                                        const std::string& fileExtension) {
    const auto probe = make<SafeEnqueueAssets>(path, names, fileExtension);
    // Stored before start(), because a probe with no names completes inside that call, and
    // onProbeComplete() must find it in the list to remove it.
    _probes.push_back(probe);
    probe->onFileChecked_Sig.add(this, [this](const std::string& location, bool found) {
        if (found) _manager->enqueue(location);
    });
    probe->onComplete_Sig.add(this, &AAssets::onProbeComplete);
    probe->start();
}

void AAssets::onProbeComplete(SafeEnqueueAssets& probe) {
    probe.dispose();
    std::erase(_probes, &probe);
    loadWhenReady();
}

void AAssets::loadWhenReady() {
    // With two probes running, the first to finish leaves one in the list and returns here; the
    // second starts the load. Without probes, the call from init() does.
    if (!_allEnqueued || !_probes.empty()) return;
    const auto onProgress = [this](double ratio) {
        // Set before the report is passed on, so a listener that hears 1 can already look up
        // textures and sounds.
        _loaded = ratio == 1;
        _onProgress(ratio);
    };
    _manager->loadQueue({this, onProgress});
    _initialized = true;
}

}  // namespace trx
