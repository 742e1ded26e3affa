/*
 * Turns a Value into JSON text and back, with an nlohmann ordered_json tree in between. encode()
 * and decode() mirror each other, so an escape added to one needs its reverse in the other.
 * parseJson() gives the parser a callback that bounds the nesting and, on request, also collects
 * replaced members. Failures in the callback or in decode() are thrown, and parseJson() turns them
 * into an empty result.
 */
#include "platform/storage/ValueJson.hpp"

#include "platform/core/Errors.hpp"
#include "platform/core/Numbers.hpp"

#include <nlohmann/json.hpp>

#include <cmath>
#include <map>

namespace trx {

namespace {

using Json = nlohmann::ordered_json;

constexpr const char* numberTag = "$number";
constexpr int deepestNesting = 64;

Json encodeNumber(double number) {
    if (!std::isfinite(number)) return Json::object({{numberTag, toText(number)}});
    // 3.0 is written as 3, while 2.5 stays 2.5. Negative zero equals 0 but goes out as the double
    // -0.0, since an integer would drop its sign.
    const bool whole = number == toInt32(number) && !(number == 0 && std::signbit(number));
    return whole ? Json(toInt32(number)) : Json(number);
}

Json encode(const Value& value) {
    if (value.isFlag()) return value.flag();
    if (value.isNumber()) return encodeNumber(value.number());
    if (value.isText()) return value.text();
    // Stays null for a value of no kind tested here; decode() reads null as a default Value.
    Json json;
    if (value.isList()) {
        json = Json::array();
        for (const Value& item : value.items()) json.push_back(encode(item));
    } else if (value.isMap()) {
        json = Json::object();
        // A real key "$number" becomes "$$number", so decode() cannot take its map for an encoded
        // number.
        for (const auto& [key, member] : value.members()) json[key.starts_with('$') ? '$' + key : key] = encode(member);
    }
    return json;
}

Value decode(const Json& json) {
    if (json.is_boolean()) return json.get<bool>();
    if (json.is_number()) return json.get<double>();
    if (json.is_string()) return json.get<std::string>();
    if (json.is_array()) {
        Value list = Value::list();
        for (const Json& item : json) list.items().push_back(decode(item));
        return list;
    }
    if (!json.is_object()) return {};
    // Throws if the tag holds no string or no readable number, and the whole text is then
    // rejected.
    if (json.contains(numberTag)) return parseNumber(json[numberTag].get<std::string>()).value();

    Value map = Value::map();
    for (const auto& [key, member] : json.items()) map.set(key.substr(key.starts_with("$$") ? 1 : 0), decode(member));
    return map;
}

bool limitNesting(int depth, Json::parse_event_t, Json&) {
    // Returning false would merely drop this part and let the parser go on. The limit also bounds
    // the recursion of decode().
    if (depth > deepestNesting) throw RangeError("nested too deeply");
    return true;
}

/// Follows the parser through the text and notes each member that a later one of the same key replaces.
class DuplicateFinder {
public:
    // The parser keeps its own copy of the callback, so the results go to a list outside it.
    explicit DuplicateFinder(std::vector<OverwrittenMember>& overwritten) : _overwritten(overwritten) {}

    bool operator()(int depth, Json::parse_event_t event, Json& parsed) {
        limitNesting(depth, event, parsed);
        using Event = Json::parse_event_t;
        switch (event) {
            case Event::object_start: _open.push_back({.isMap = true}); break;
            case Event::array_start: _open.push_back({.isMap = false}); break;
            case Event::key: _open.back().key = parsed.get<std::string>(); break;
            case Event::object_end:
            case Event::array_end:
                // Popped first, so that the finished container counts as a member or item of the
                // one around it.
                _open.pop_back();
                finished(parsed);
                break;
            case Event::value: finished(parsed); break;
        }
        return true;
    }

private:
    struct Container {
        bool isMap = false;
        std::string key;
        std::size_t index = 0;
        std::map<std::string, Json, std::less<>> members;
    };

    void finished(const Json& value) {
        if (_open.empty()) return;
        Container& container = _open.back();
        if (!container.isMap) {
            ++container.index;
            return;
        }
        // For {"a":1,"a":2,"a":3}, 1 is stored; 2 replaces it and 1 is listed; 3 replaces 2 and 2
        // is listed.
        const auto [member, isNew] = container.members.try_emplace(container.key, value);
        if (isNew) return;
        _overwritten.push_back({path(), decode(member->second)});
        member->second = value;
    }

    // In {"a":[{"b":1,"b":2}]} the replaced value lies at "a.0.b". Keys stand as the text spells
    // them, with any doubled "$".
    std::string path() const {
        std::string path;
        for (const Container& container : _open) {
            if (!path.empty()) path += '.';
            path += container.isMap ? container.key : std::to_string(container.index);
        }
        return path;
    }

    std::vector<OverwrittenMember>& _overwritten;
    std::vector<Container> _open;
};

}  // namespace

std::string toJson(const Value& value) {
    // Bytes that are not valid UTF-8 become the replacement character; the default handler would
    // throw.
    return encode(value.toPlain()).dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::optional<Value> parseJson(std::string_view text, std::vector<OverwrittenMember>* overwritten) {
    // The parser ends the text at its first NUL, whatever follows; toJson() writes none.
    if (text.find('\0') != std::string_view::npos) return std::nullopt;
    try {
        if (overwritten) {
            // Collected apart, so that a text that fails halfway leaves the caller's list as it
            // was.
            std::vector<OverwrittenMember> found;
            Value value = decode(Json::parse(text, DuplicateFinder(found)));
            overwritten->insert(overwritten->end(), found.begin(), found.end());
            return value;
        }
        return decode(Json::parse(text, limitNesting));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace trx
