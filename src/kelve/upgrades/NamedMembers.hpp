#pragma once

#include "platform/core/Object.hpp"

#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace trx {

class DisplayObject;
struct Effect;

using CallArgument = std::variant<bool, double, std::string>;
using CallArguments = std::vector<CallArgument>;

/// Implemented by an Object that lets upgrades and their views reach some of its members by name.
class NamedMembers {
public:
    template <class T>
    struct Property {
        std::function<T()> get;
        std::function<void(T)> set;
    };
    using Number = Property<double>;
    using Text = Property<std::string>;
    struct ImageSlot {
        std::function<void(Ref<DisplayObject>)> set;
    };
    struct EffectSlot {
        std::function<void(const Effect&)> set;
    };
    struct Method {
        std::function<void(const CallArguments&)> call;
    };
    /// The first alternative is no member; the last is a part with members of its own, or null. A Member points into
    /// its object, so use it at once.
    using Member = std::variant<std::monostate, Number, Text, ImageSlot, EffectSlot, Method, Object*>;

    virtual Member member(std::string_view name) = 0;

    /// No member if `object` is null or names none.
    static Member find(Object* object, std::string_view name) {
        auto* members = dynamic_cast<NamedMembers*>(object);
        return members ? members->member(name) : Member{};
    }

protected:
    ~NamedMembers() = default;

    template <class T>
    static Property<T> field(T& value) {
        return {[&value] { return value; }, [&value](T newValue) { value = std::move(newValue); }};
    }
};

}  // namespace trx
