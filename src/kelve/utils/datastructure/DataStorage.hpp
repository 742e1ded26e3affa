#pragma once

#include "platform/core/Value.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace trx {

/// A named store of saved values, with a default for each key that its owner expects. All DataStorages of one name
/// share their data, but not their defaults. Writing changes only memory until the store is flushed.
/// Every misuse throws an ArgumentError and leaves the store as it was.
class DataStorage : public Storable {
public:
    explicit DataStorage(std::string shObjID);

    /// Flushes every store that has changed since its last flush.
    static void flushChangedStores();

    const std::string& id() const { return _id; }

    /// The stored value, even if it is none; else the default itself. Throws if there is neither.
    Value get(std::string_view key);
    bool flag(std::string_view key) { return get(key).flag(); }
    double number(std::string_view key) { return get(key).number(); }
    std::int32_t integer(std::string_view key) { return get(key).integer(); }
    std::string text(std::string_view key) { return get(key).text(); }

    /// With `typeVerification`, a key keeps the class of its stored value. None can always be written.
    void set(std::string_view key, Value value);
    /// Whether the stored value or the default is something other than none.
    bool has(std::string_view key) const;
    /// Whether the key was stored. Its default stays.
    bool remove(std::string_view key);

    /// The stored value alone; none if there is none.
    Value stored(std::string_view key) const { return _data[key]; }
    bool isStored(std::string_view key) const { return _data.members().contains(key); }
    /// Stored and defaulted keys, in the order of their first mention.
    const std::vector<std::string>& keys() const { return _keys; }
    /// The stored value of each of keys(); none where there is only a default.
    ValueList values() const;
    /// Answers "hasProperty" and "print" by name.
    Value call(std::string_view name, const ValueList& arguments = {}) const;

    void flushData();
    /// Erases the data in memory and on disk. The defaults stay.
    void clearData();
    /// Removes the maps and lists that have no members.
    void clearEmptyObjects();

    void addDefaultValue(std::string_view propertyName, Value value);
    bool hasDefaultValue(std::string_view propertyName) const { return _defaults.contains(propertyName); }
    Value getDefaultValue(std::string_view propertyName) const;
    /// With `initializeWithDefaultWhenUndefined`, stores a copy of the default, unless that is none or a map.
    bool fillWithDefault(std::string_view propertyName, bool clearNonDefaults = false);
    void fillWithDefaults(bool clearNonDefaults = false);
    bool isClassAllowed(const Value& object) const;

    /// Removes a stored value of any other kind, so that the key reads as its default and can be written again.
    /// Records do this for each of their keys on opening: a save file may hold anything.
    void dropUnless(std::string_view key, Value::Kind kind);
    /// Removes a stored value that its owner cannot use, as dropUnless() does. Unless it is none, the value is kept
    /// aside in the save and named on stderr; `expected` says what it should have been, such as "a flag", and
    /// `outcome` what the owner does instead.
    void setAside(std::string_view key, std::string_view expected, std::string_view outcome = "its default is used");
    /// Removes a stored value that is none of `choices`, as setAside() does; `expected` says what they are.
    void dropUnlessOneOf(std::string_view key, const ValueList& choices, std::string_view expected);
    /// Keeps a value aside in the save and names it on stderr, as setAside() does, for one that the owner drops from
    /// within a stored value; `path` says where it lay, such as "bdds.dm", and `outcome` what is done instead.
    void keepAside(std::string_view path, const Value& value, std::string_view expected,
                   std::string_view outcome) const;
    /// Keeps the store's content aside in the save and names it on stderr, before the owner replaces it; `fault`
    /// says what is wrong with it. `content` is what the store held, if it has changed since.
    void keepAllAside(std::string_view fault, const Value& content) const;
    void keepAllAside(std::string_view fault) const { keepAllAside(fault, _data); }
    /// addDefaultValue(), and dropUnless() with the kind of that default.
    void addProperty(std::string_view key, const Value& defaultValue);

    /// Lets go of the data without flushing or erasing it.
    void dispose();

    Value toStored() const override { return _data; }

    bool initializeWithDefaultWhenUndefined = false;
    bool typeVerification = true;

private:
    void requireAllowed(const Value& value) const;
    void listKey(std::string_view key);

    std::string _id;
    Value _data;
    ValueMap _defaults;
    std::vector<std::string> _keys;
};

}  // namespace trx
