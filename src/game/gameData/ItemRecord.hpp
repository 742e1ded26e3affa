#pragma once

#include "kelve/utils/datastructure/DataStorage.hpp"
#include "platform/core/Signal.hpp"

#include <optional>

namespace trx {

/// What the player has earned with one driver, vehicle or track, in a store of its own. Every setter saves, then
/// announces the change. Without a store, the getters give fixed values and the setters do nothing.
template <class Record>
class ItemRecord : public Owner {
public:
    void flushData() {
        if (_store) _store->flushData();
    }
    void clearData() {
        if (_store) _store->clearData();
    }
    void dispose() {
        _store.reset();
        _id.clear();
        onDataChanged_Sig.removeAll();
        _onLoaded.removeAll();
    }

    bool savingImmediately = true;
    Signal<Record&> onDataChanged_Sig;

protected:
    DataStorage& open(const char* storePrefix, std::string_view id) {
        _id = id;
        return _store.emplace(storePrefix + _id);
    }

    /// None without a store.
    Value read(std::string_view key) const { return _store ? _store->get(key) : Value(); }

    void write(std::string_view key, Value value) {
        if (!_store) return;
        _store->set(key, std::move(value));
        saveAndAnnounce();
    }

    /// Writes one member of the map under a key, making the map if need be.
    void writeMember(std::string_view key, std::string_view member, Value value) {
        Value map = read(key);
        map.set(member, std::move(value));
        write(key, std::move(map));
    }

    mutable std::optional<DataStorage> _store;
    std::string _id;  // empty while nothing is loaded
    Signal<Record&> _onLoaded;

private:
    void saveAndAnnounce() {
        if (savingImmediately) flushData();
        onDataChanged_Sig.dispatch(static_cast<Record&>(*this));
    }
};

}  // namespace trx
