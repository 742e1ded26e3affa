/*
 * Creates text fields and keeps the cache of rendered texts that they share. A field looks a key
 * up, adds its picture if there is none, and then registers as a user; when the last user leaves,
 * the entry is erased. Fields are held weakly, so whoever asked for one has to keep it.
 */
#include "game/display/advancedFont/textfield/MTextFieldManager.hpp"

#include "game/display/advancedFont/GFont.hpp"
#include "platform/core/Numbers.hpp"
#include "platform/core/Random.hpp"
#include "platform/display/Texture.hpp"

#include <algorithm>

namespace trx {

MTextFieldManager::MTextFieldManager() : uuid(toText(randomUnit())) {}

Ref<MTextField> MTextFieldManager::_createNewTextField(std::string fontName, double size, Color fontColorTop,
                                                       TextFilters filters) {
    auto field = make<MTextField>(std::move(fontName), size, fontColorTop, this, uuid, std::move(filters));
    field->_disposeBitmapDataWhenLoadedOnGpu = GFont::settings().DISPOSE_BITMAPDATA_WHEN_LOADED_ON_GPU;
    // Fields that are gone read as null; sweeping them here keeps the list from growing with each
    // new field.
    std::erase(_fields, nullptr);
    _fields.emplace_back(field);
    return field;
}

void MTextFieldManager::_removeTextField(const MTextField& field) {
    std::erase(_fields, &field);
}

void MTextFieldManager::_dispose() {
    // Fields go first: disposing one calls removeUsingTexture(), which may erase from _cache and
    // would upset a loop over it.
    for (MTextField* field : std::exchange(_fields, {})) {
        if (field) field->dispose();
    }
    for (auto& [key, entry] : _cache) entry.rendered.texture.disposeAndReset();
    _cache.clear();
}

const RenderedText& MTextFieldManager::addTexture(const std::string& key, RenderedText rendered) {
    // The reference outlasts later insertions, since an unordered_map does not move its elements,
    // but not the erasing of this key.
    return _cache.try_emplace(key, Entry{std::move(rendered)}).first->second.rendered;
}

void MTextFieldManager::removeTexture(const std::string& key) {
    _cache.erase(key);
}

const RenderedText* MTextFieldManager::getTextureById(const std::string& key) const {
    const auto entry = _cache.find(key);
    return entry == _cache.end() ? nullptr : &entry->second.rendered;
}

void MTextFieldManager::addUsingTexture(const MTextField& field, const std::string& key) {
    // Does not look for duplicates: the field calls this only for keys that it does not hold yet.
    if (const auto entry = _cache.find(key); entry != _cache.end()) entry->second.users.push_back(&field);
}

void MTextFieldManager::removeUsingTexture(const MTextField& field, const std::string& key) {
    const auto entry = _cache.find(key);
    if (entry == _cache.end()) return;
    std::erase(entry->second.users, &field);
    if (entry->second.users.empty()) _cache.erase(entry);
}

bool MTextFieldManager::isUsingAnotherMTextField(const std::string& key) const {
    const auto entry = _cache.find(key);
    return entry != _cache.end() && !entry->second.users.empty();
}

}  // namespace trx
