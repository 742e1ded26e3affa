/*
 * Holds one dynamic value in a variant whose index is its kind. Texts, numbers and flags are
 * copied with the Value, while lists, maps and references sit behind shared pointers, so a write
 * through one copy shows in the others. Lookups answer a missing or mismatched value with none or
 * a fallback; only items() and members() throw. toPlain() is the way to get data that shares
 * nothing.
 */
#include "platform/core/Value.hpp"

#include "platform/core/Errors.hpp"
#include "platform/core/Numbers.hpp"

#include <algorithm>
#include <cmath>

namespace trx {

Value::Value() = default;
Value::Value(bool flag) : _content(flag) {}
Value::Value(double number) : _content(number) {}
Value::Value(std::string text) : _content(std::move(text)) {}
Value::Value(std::string_view text) : Value(std::string(text)) {}
Value::Value(const char* text) : Value(std::string(text)) {}
Value::Value(Reference reference) : _content(std::move(reference)) {}
Value::Value(const Value& other) = default;
Value::Value(Value&& other) noexcept = default;
Value::~Value() = default;

// The parameter is a finished copy before the old content goes, so `value = value["child"]` works
// even if this held the last share of the map.
Value& Value::operator=(Value other) noexcept {
    _content = std::move(other._content);
    return *this;
}

Value Value::list(std::initializer_list<Value> items) {
    return list(ValueList(items));
}

Value Value::list(ValueList items) {
    Value value;
    value._content = std::make_shared<ValueList>(std::move(items));
    return value;
}

Value Value::map(std::initializer_list<std::pair<std::string_view, Value>> members) {
    Value value;
    value._content = std::make_shared<ValueMap>();
    // Goes through set(), so a key given twice keeps its first place and takes its last value.
    for (const auto& [key, member] : members) value.set(key, member);
    return value;
}

// What is stored is the handle, `Ref<Object>`, whatever the object's class. object() looks for
// exactly that type, and get<T>() then casts to the class asked for.
Value Value::strong(Object* object) {
    return object ? wrap(Ref<Object>(object)) : Value();
}

Value Value::weak(Object* object) {
    return object ? wrap(Weak<Object>(object)) : Value();
}

Object* Value::object() const {
    if (const auto strong = share<Ref<Object>>()) return *strong;
    if (const auto weak = share<Weak<Object>>()) return *weak;
    return nullptr;
}

bool Value::truthy() const {
    switch (kind()) {
        case Kind::None: return false;
        case Kind::Flag: return flag();
        case Kind::Number: return number() != 0 && !std::isnan(number());
        case Kind::Text: return !std::get<std::string>(_content).empty();
        // Lists and maps count as true even when empty, and so does a reference whatever it points
        // to.
        default: return true;
    }
}

bool Value::flag(bool fallback) const {
    return isFlag() ? std::get<bool>(_content) : fallback;
}

double Value::number(double fallback) const {
    return isNumber() ? std::get<double>(_content) : fallback;
}

std::int32_t Value::integer(std::int32_t fallback) const {
    // The fallback passes through a double, which holds every 32-bit integer exactly.
    return toInt32(number(fallback));
}

std::string Value::text(std::string_view fallback) const {
    return isText() ? std::get<std::string>(_content) : std::string(fallback);
}

ValueList& Value::items() const {
    if (!isList()) throw ArgumentError("[Value] not a list");
    return *std::get<std::shared_ptr<ValueList>>(_content);
}

ValueMap& Value::members() const {
    if (!isMap()) throw ArgumentError("[Value] not a map");
    return *std::get<std::shared_ptr<ValueMap>>(_content);
}

const Value& Value::operator[](std::string_view key) const {
    // One shared none to refer to, so that lookups can be chained: `a["x"]["y"]` is none when "x"
    // is missing.
    static const Value none;
    const Value* member = isMap() ? members().find(key) : nullptr;
    return member ? *member : none;
}

void Value::set(std::string_view key, Value value) {
    // The new map belongs to this Value alone; other copies of the none stay none. If there was a
    // map already, all its sharers see the write.
    if (isNone()) *this = map();
    members().set(key, std::move(value));
}

Value Value::toPlain() const {
    if (isList()) {
        Value copy = list();
        for (const Value& item : items()) copy.items().push_back(item.toPlain());
        return copy;
    }
    if (isMap()) {
        Value copy = map();
        for (const auto& [key, member] : members()) copy.set(key, member.toPlain());
        return copy;
    }
    if (const auto* reference = std::get_if<Reference>(&_content)) {
        // The stored form is made plain in turn, as it may itself hold references or shared lists.
        return reference->storable ? reference->storable->toStored().toPlain() : Value();
    }
    return *this;
}

bool Value::operator==(const Value& other) const {
    if (kind() != other.kind()) return false;
    switch (kind()) {
        case Kind::None: return true;
        case Kind::Flag: return flag() == other.flag();
        // As with any doubles, NaN is unequal even to itself.
        case Kind::Number: return number() == other.number();
        case Kind::Text: return std::get<std::string>(_content) == std::get<std::string>(other._content);
        case Kind::List: return items() == other.items();
        case Kind::Map:
            // Order does not count. Keys are unique within a map, so equal sizes and a match for
            // each of mine are enough.
            return members().size() == other.members().size() && std::ranges::all_of(members(), [&](const auto& mine) {
                       const Value* theirs = other.members().find(mine.first);
                       return theirs && *theirs == mine.second;
                   });
        case Kind::Reference: break;
    }
    // Compares the objects rather than the handles, so a strong and a weak reference to one object
    // are equal. Other data must be the same instance: two wrap() calls on equal points give
    // unequal Values.
    if (object()) return object() == other.object();
    return std::get<Reference>(_content).data == std::get<Reference>(other._content).data;
}

// A linear search. The pointer leads into the vector, so adding or erasing a member can invalidate
// it.
const Value* ValueMap::find(std::string_view key) const {
    const auto member = std::ranges::find(_members, key, &Member::first);
    return member == _members.end() ? nullptr : &member->second;
}

void ValueMap::set(std::string_view key, Value value) {
    const auto member = std::ranges::find(_members, key, &Member::first);
    if (member == _members.end()) {
        _members.emplace_back(key, std::move(value));
    } else {
        member->second = std::move(value);
    }
}

bool ValueMap::erase(std::string_view key) {
    const auto member = std::ranges::find(_members, key, &Member::first);
    if (member == _members.end()) return false;
    _members.erase(member);
    return true;
}

}  // namespace trx
