/*
 * Queues files, loads them in steps spread over frames and keeps the results in one table per
 * kind. loadQueue() first joins pictures with their atlas descriptions, then takes out the large
 * pictures that can be read on demand, and hands the remaining pictures to a decoder. The
 * decoder's existence also marks a load as running, which blocks enqueue() and a second
 * loadQueue() until the last step resets it. A failing entry is passed over, and the rest of the
 * queue still loads.
 */
#include "platform/assets/AssetManager.hpp"

#include "platform/assets/OnDemandTexture.hpp"
#include "platform/audio/SoundClip.hpp"
#include "platform/core/ErrorEdge.hpp"
#include "platform/core/Errors.hpp"
#include "platform/display/TextureAtlas.hpp"
#include "platform/runtime/AppFolder.hpp"
#include "platform/runtime/Timers.hpp"
#include "platform/storage/ValueJson.hpp"

#include <algorithm>

namespace trx {

namespace {

/// Frames that a load takes. Each waits for its share of the pictures, so a run does not depend on the workers' speed.
constexpr int loadSteps = 4;

// Without a dot, rfind() gives npos and the whole text stays. The search covers folders too, so
// "a.b/c" would become "a"; baseNameOf() cuts the folder off first for that reason.
std::string_view withoutExtension(std::string_view location) {
    return location.substr(0, location.rfind('.'));
}

std::string_view baseNameOf(std::string_view location) {
    return withoutExtension(location.substr(location.rfind('/') + 1));
}

template <class Table>
const typename Table::mapped_type* find(const Table& table, std::string_view name) {
    const auto found = table.find(name);
    return found != table.end() ? &found->second : nullptr;
}

template <class Table>
auto* findObject(const Table& table, std::string_view name) {
    const auto* held = find(table, name);
    return held ? held->get() : nullptr;
}

}  // namespace

AssetManager::AssetManager(double scaleFactor) : _scaleFactor(scaleFactor) {}

AssetManager::~AssetManager() = default;

AssetManager::Kind AssetManager::kindOf(std::string_view location) {
    if (location.ends_with(".png") || location.ends_with(".jpg") || location.ends_with(".jpeg")) return Kind::Picture;
    if (location.ends_with(".ogg")) return Kind::Sound;
    if (location.ends_with(".xml")) return Kind::Xml;
    if (location.ends_with(".json")) return Kind::Json;
    return Kind::Bytes;
}

void AssetManager::enqueue(const std::string& location) {
    // A running load computes its goals from the queue's length and holds references into it, and
    // the decoder's list of pictures is already fixed.
    if (_decoder) throw StateError("[AssetManager] cannot enqueue " + location + " while loading");

    const auto contents = AppFolder::getInstance().list(location);
    for (const auto& entry : contents) enqueue(location + "/" + entry.name);
    // A location that lists no contents is taken for a file.
    if (contents.empty()) {
        _queue.push_back({nameFor(baseNameOf(location)), location, kindOf(location), _textureRepeat, {}});
    }
}

void AssetManager::loadQueue(Callback<double> onProgress) {
    if (_decoder) throw StateError("[AssetManager] already loading");

    // The order matters: deferring depends on which pictures are atlases, and the decoder may get
    // just the pictures that stay in the queue, since load() takes them from it one by one.
    pairAtlases();
    deferLargePictures();
    std::vector<PictureFile> files;
    for (const Entry& entry : _queue) {
        if (entry.kind == Kind::Picture) files.push_back(fileOf(entry));
    }
    _decoder = std::make_unique<PictureDecoder>(std::move(files));
    _onProgress = std::move(onProgress);
    Timers::getInstance().nextTurn({this, [this] { loadStep(0); }});
}

// Two passes, so that it does not matter whether "ui/a.png" or "ui/a.json" was enqueued first. The
// picture takes the JSON file's location as its description, and the JSON entry then leaves the
// queue, so it is not loaded as an object.
void AssetManager::pairAtlases() {
    for (Entry& entry : _queue) {
        if (entry.kind != Kind::Picture) continue;
        const std::string description = std::string(withoutExtension(entry.location)) + ".json";
        if (std::ranges::count(_queue, description, &Entry::location) > 0) entry.description = description;
    }
    // Copied rather than erased in place, because the test reads the whole queue, whose entries an
    // erasure would be moving.
    std::vector<Entry> rest;
    for (const Entry& entry : _queue) {
        if (std::ranges::count(_queue, entry.location, &Entry::description) == 0) rest.push_back(entry);
    }
    _queue = std::move(rest);
}

void AssetManager::deferLargePictures() {
    std::erase_if(_queue, [this](const Entry& entry) {
        // An atlas is loaded up front unless deferAtlas() named it. The comparison uses the name
        // given by nameFor(), not the file's.
        const bool neededThroughout =
            !entry.description.empty() && std::ranges::count(_deferredAtlases, entry.name) == 0;
        if (entry.kind != Kind::Picture || neededThroughout) return false;
        const Ref<Texture> texture = OnDemandTexture::ifLarge(fileOf(entry), optionsOf(entry));
        // The entry leaves the queue even if its atlas description cannot be read: the failure is
        // reported and the atlas left out. A picture that is not large gives null and stays for
        // the decoder.
        if (texture) guarded([&] { keep(entry, texture); });
        return texture != nullptr;
    });
}

PictureFile AssetManager::fileOf(const Entry& entry) const {
    return {AppFolder::getInstance().resolve(entry.location), resampleRatioFor(baseNameOf(entry.location))};
}

/// A repeating texture is laid out by its pixels wherever it is drawn, so its points are its pixels at any scale.
TextureOptions AssetManager::optionsOf(const Entry& entry) const {
    return {.scale = entry.repeat ? 1 : _scaleFactor, .repeat = entry.repeat, .name = entry.location};
}

// Step 0 loads nothing, so that the first frame is shown without waiting for a picture.
void AssetManager::loadStep(int step) {
    // Multiplying before dividing spreads the remainder: ten entries give the goals 0, 2, 5, 7 and
    // 10. An empty queue takes the same steps and reports the same progress.
    const std::size_t goal = _queue.size() * static_cast<std::size_t>(step) / loadSteps;
    while (_loadedEntries < goal) guarded([this] { load(_queue[_loadedEntries++]); });

    if (step < loadSteps) {
        Timers::getInstance().nextTurn({this, [this, step] { loadStep(step + 1); }});
    } else {
        // The state is reset before the last progress is reported, so that the callback can
        // enqueue and load again. The copy below keeps the running callback alive when loadQueue()
        // replaces `_onProgress`.
        _queue.clear();
        _loadedEntries = 0;
        _decoder.reset();
    }
    const auto onProgress = _onProgress;  // it may start another load
    onProgress(static_cast<double>(step) / loadSteps);
}

void AssetManager::load(const Entry& entry) {
    const AppFolder& folder = AppFolder::getInstance();
    switch (entry.kind) {
        // takeNext() is told no name, so pictures have to be taken in the order in which
        // loadQueue() listed them.
        case Kind::Picture: keep(entry, Texture::fromBitmap(_decoder->takeNext(), optionsOf(entry))); break;
        case Kind::Sound: _sounds[entry.name] = make<SoundClip>(folder.resolve(entry.location)); break;
        case Kind::Xml: _documents[entry.name] = folder.read(entry.location); break;
        case Kind::Bytes: _byteArrays[entry.name] = folder.read(entry.location); break;
        case Kind::Json:
            const auto object = parseJson(folder.read(entry.location));
            if (!object) throw IOError("cannot read the data in " + entry.location);
            _objects[entry.name] = *object;
            break;
    }
}

void AssetManager::keep(const Entry& entry, const Ref<Texture>& texture) {
    if (entry.description.empty()) {
        _textures[entry.name] = texture;
        return;
    }
    const auto atlas = make<TextureAtlas>(texture);
    atlas->addRegions(AppFolder::getInstance().read(entry.description), entry.description);
    // Stored last, so an atlas whose regions fail to load is not found by name.
    _atlases[entry.name] = atlas;
}

Texture* AssetManager::getTexture(std::string_view name) const {
    if (Texture* single = findObject(_textures, name)) {
        single->prepare();  // asked for by what is about to show it
        return single;
    }
    // If several atlases have a region of that name, the atlas whose own name sorts first wins.
    for (const auto& [atlasName, atlas] : _atlases) {
        if (Texture* region = atlas->getTexture(name)) return region;
    }
    return nullptr;
}

TextureAtlas* AssetManager::getTextureAtlas(std::string_view name) const {
    return findObject(_atlases, name);
}

Texture* AssetManager::prepareInTurn(std::string_view name) const {
    Texture* texture = findObject(_textures, name);
    // Names of regions are not searched here: the name is that of a single picture or of a whole
    // atlas, and an atlas gives its full texture.
    if (const TextureAtlas* atlas = texture ? nullptr : getTextureAtlas(name)) texture = &atlas->texture();
    if (texture) texture->prepareInTurn();
    return texture;
}

SoundClip* AssetManager::getSound(std::string_view name) const {
    return findObject(_sounds, name);
}

const std::string* AssetManager::getXml(std::string_view name) const {
    return find(_documents, name);
}

const Value* AssetManager::getObject(std::string_view name) const {
    return find(_objects, name);
}

const std::string* AssetManager::getByteArray(std::string_view name) const {
    return find(_byteArrays, name);
}

}  // namespace trx
