#pragma once

#include "platform/core/Object.hpp"

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <variant>
#include <vector>

namespace trx {

class Value;
class ValueMap;
using ValueList = std::vector<Value>;

/// Typed data that can lie in a store by reference. The store asks for its plain form whenever it is written out.
class Storable {
public:
    virtual ~Storable() = default;
    virtual Value toStored() const = 0;
};

/// The dynamic value of the stores and of game events' parameters; all other data is typed.
/// Copies of a Value share its list, map or referenced object.
class Value {
public:
    enum class Kind { None, Flag, Number, Text, List, Map, Reference };

    Value();
    Value(bool flag);
    Value(double number);
    template <class Number>
    requires std::is_integral_v<Number> Value(Number number) : Value(static_cast<double>(number)) {}
    Value(std::string text);
    Value(std::string_view text);
    Value(const char* text);
    Value(const void*) = delete;  // else any pointer would become a flag
    Value(const Value& other);
    Value(Value&& other) noexcept;
    Value& operator=(Value other) noexcept;
    ~Value();

    static Value list(std::initializer_list<Value> items = {});
    static Value list(ValueList items);
    static Value map(std::initializer_list<std::pair<std::string_view, Value>> members = {});

    /// A reference to typed data, read back by `get<T>()` with the same T. None for a null pointer.
    template <class T>
    static Value shared(std::shared_ptr<T> data) {
        const Storable* storable = nullptr;
        if constexpr (std::is_base_of_v<Storable, T>) storable = data.get();
        return data ? Value(Reference{std::const_pointer_cast<std::remove_const_t<T>>(data), &typeid(T), storable})
                    : Value();
    }
    /// The same for a copy of `data`: a Point, say.
    template <class T>
    static Value wrap(T data) {
        return shared(std::make_shared<T>(std::move(data)));
    }
    /// References to an Object, read back by `get<T>()` with any class that it is of.
    static Value strong(Object* object);
    static Value weak(Object* object);

    Kind kind() const { return static_cast<Kind>(_content.index()); }
    bool isNone() const { return kind() == Kind::None; }
    bool isFlag() const { return kind() == Kind::Flag; }
    bool isNumber() const { return kind() == Kind::Number; }
    bool isText() const { return kind() == Kind::Text; }
    bool isList() const { return kind() == Kind::List; }
    bool isMap() const { return kind() == Kind::Map; }
    /// Anything but none, false, 0, NaN and the empty text.
    bool truthy() const;

    /// The content if it is of that kind, else the fallback. Nothing is converted.
    bool flag(bool fallback = false) const;
    double number(double fallback = 0) const;
    std::int32_t integer(std::int32_t fallback = 0) const;
    std::string text(std::string_view fallback = {}) const;

    /// The shared list or map. Throws an ArgumentError for another kind.
    ValueList& items() const;
    ValueMap& members() const;

    /// A member of a map; none if it is missing or this is no map, so `params["screen"].text()` is always safe.
    const Value& operator[](std::string_view key) const;
    /// Writes a member. A Value that is none becomes a map first.
    void set(std::string_view key, Value value);

    /// The referenced T, or null.
    template <class T>
    T* get() const {
        if constexpr (std::is_base_of_v<Object, T>) {
            return dynamic_cast<T*>(object());
        } else {
            return share<T>().get();
        }
    }
    template <class T>
    std::shared_ptr<T> share() const {
        const auto* reference = std::get_if<Reference>(&_content);
        return reference && *reference->type == typeid(T) ? std::static_pointer_cast<T>(reference->data) : nullptr;
    }

    /// A deep copy without references: a Storable is replaced by its stored form, any other by none.
    Value toPlain() const;

    /// Lists and maps compare by content, references by identity.
    bool operator==(const Value& other) const;

private:
    struct Reference {
        std::shared_ptr<void> data;
        const std::type_info* type;
        const Storable* storable;
    };

    explicit Value(Reference reference);
    Object* object() const;

    // In the order of Kind.
    std::variant<std::monostate, bool, double, std::string, std::shared_ptr<ValueList>, std::shared_ptr<ValueMap>,
                 Reference>
        _content;
};

/// Named values in the order in which they were first written. Made for the handful of keys that a store has.
class ValueMap {
public:
    using Member = std::pair<std::string, Value>;

    const Value* find(std::string_view key) const;
    bool contains(std::string_view key) const { return find(key) != nullptr; }
    void set(std::string_view key, Value value);
    /// Whether there was such a member.
    bool erase(std::string_view key);
    void clear() { _members.clear(); }

    std::size_t size() const { return _members.size(); }
    bool empty() const { return _members.empty(); }
    auto begin() const { return _members.begin(); }
    auto end() const { return _members.end(); }

private:
    std::vector<Member> _members;
};

}  // namespace trx
