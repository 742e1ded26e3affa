/*
 * Reads a JSON settings file into a Settings object, strictly: an unknown key or a value of the
 * wrong kind is an error that names its place in the file. Tables of Field pair each key with a
 * pointer into the object being filled, and the read() overloads walk the JSON beside these
 * tables, one overload for each kind of target. Settings::load drives this and turns what the
 * parser and the checks throw into an IOError with the file's path. SyntaxError words the parser's
 * complaints without quoting the file.
 */
#include "platform/runtime/Settings.hpp"

#include "platform/core/Errors.hpp"
#include "platform/core/Singleton.hpp"
#include "platform/runtime/AppFolder.hpp"
#include "platform/runtime/Device.hpp"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <limits>
#include <variant>

namespace trx {

namespace {

using Json = nlohmann::json;

/// A real settings file holds a few kilobytes; one larger than this would only fill the memory.
constexpr std::size_t largestFile = 1 << 20;

// Declared ahead because a Field can hold a Fields of its own; std::vector may be named with a
// type that is still incomplete.
struct Field;
using Fields = std::vector<Field>;

/// A key of the file, and where its value goes.
struct Field {
    const char* key;
    // The kind of target decides which read() runs, and so which JSON type is accepted. A nested
    // Fields stands for a JSON object.
    std::variant<std::string*, int*, std::vector<PartnerApp>*, Fields> target;
};

// The pointers lead into `s`, so the table must not outlive it. A new setting needs a row here, or
// read() refuses its key as unknown.
Fields fieldsOf(Settings& s) {
    return {{"analyticsId", &s.analyticsId},
            {"reachabilityUrl", &s.reachabilityUrl},
            {"ratingAppId", &s.ratingAppId},
            {"adverts", Fields{{"bannerUnitId", &s.adverts.bannerUnitId},
                               {"interstitialUnitId", &s.adverts.interstitialUnitId},
                               {"videoAppId", &s.adverts.videoAppId},
                               {"videoAppSignature", &s.adverts.videoAppSignature}}},
            {"social", Fields{{"appId", &s.social.appId},
                              {"productPageId", &s.social.productPageId},
                              {"makerPageId", &s.social.makerPageId},
                              {"productPageLink", &s.social.productPageLink},
                              {"sharePictureBaseLink", &s.social.sharePictureBaseLink},
                              {"inviteLink", &s.social.inviteLink},
                              {"invitePreviewImageLink", &s.social.invitePreviewImageLink}}},
            {"links", Fields{{"web", &s.links.web},
                             {"social", &s.links.social},
                             {"secondSocial", &s.links.secondSocial},
                             {"videos", &s.links.videos},
                             {"messages", &s.links.messages}}},
            {"credits", Fields{{"thanks", &s.credits.thanks},
                               {"music", &s.credits.music},
                               {"musicLicence", &s.credits.musicLicence},
                               {"musicLicenceAddress", &s.credits.musicLicenceAddress}}},
            {"partnerApps", &s.partnerApps}};
}

// Every key listed here is required in each row of the list, unlike the keys of the table above.
Fields fieldsOf(PartnerApp& app) {
    return {{"promoId", &app.promoId},     {"reward", &app.reward}, {"currency", &app.currency},  {"title", &app.title},
            {"packageId", &app.packageId}, {"saveId", &app.saveId}, {"thumbnail", &app.thumbnail}};
}

// An empty place is the top level, giving "the content must be an object"; deeper down it reads
// "adverts must be an object".
void require(bool condition, const std::string& place, std::string_view complaint) {
    if (!condition) throw ArgumentError(fmt::format("{} {}", place.empty() ? "the content" : place, complaint));
}

// Declared ahead because the overload for partner apps reads each row as an object.
void read(const Json& json, const std::string& place, const Fields& fields);

void read(const Json& json, const std::string& place, std::string* text) {
    require(json.is_string(), place, "must be a text");
    *text = json.get<std::string>();
}

void read(const Json& json, const std::string& place, int* count) {
    // The type is tested first, since get<double>() throws on anything but a number. -1 and 5.0
    // are not unsigned and fail there. The limit is compared as a double, which holds every int
    // exactly, so 2147483648 is refused before get<int>() could narrow it.
    require(json.is_number_unsigned() && json.get<double>() <= std::numeric_limits<int>::max(), place,
            fmt::format("must be a whole number from 0 to {}", std::numeric_limits<int>::max()));
    *count = json.get<int>();
}

void read(const Json& json, const std::string& place, std::vector<PartnerApp>* apps) {
    require(json.is_array(), place, "must be a list");
    // The file's list replaces what the vector held; it is not added to it.
    apps->clear();
    for (const Json& row : json) {
        // Taken before the row is added, so the size is the row's index: the first is
        // "partnerApps[0]".
        const std::string rowPlace = fmt::format("{}[{}]", place, apps->size());
        PartnerApp& app = apps->emplace_back();
        // These pointers lead into the vector's last element and hold only until the next
        // emplace_back() may move it, so they are made anew for each row.
        const Fields fields = fieldsOf(app);
        read(row, rowPlace, fields);
        // Comes after read(), which has made sure that the row is an object and has filled the
        // values checked below.
        for (const Field& field : fields) require(row.contains(field.key), rowPlace + "." + field.key, "is missing");
        require(app.currency == "coin" || app.currency == "ruby", rowPlace + ".currency", "must be coin or ruby");
        require(Device::isAppId(app.packageId), rowPlace + ".packageId",
                "must be a desktop entry's name: letters, digits, '.', '_' and '-', from a letter or digit on");
    }
}

// Walks the keys of the file, not those of the table: a key that the file leaves out keeps the
// value its target already had.
void read(const Json& json, const std::string& place, const Fields& fields) {
    require(json.is_object(), place, "must be an object");
    for (const auto& member : json.items()) {
        // Builds the dotted path for complaints: "adverts" and "bannerUnitId" give
        // "adverts.bannerUnitId".
        const std::string memberPlace = place.empty() ? member.key() : place + "." + member.key();
        const auto field = std::ranges::find_if(fields, [&](const Field& known) { return member.key() == known.key; });
        require(field != fields.end(), memberPlace, "is not a setting");
        // Calls the overload for the target's type; for a nested Fields that is this function
        // again, one level deeper.
        std::visit([&](const auto& target) { read(member.value(), memberPlace, target); }, field->target);
    }
}

/// Finds where a file's syntax fails and what was expected there, without the excerpt of the file that the library's
/// message quotes: that could be a signature or an id.
class SyntaxError : public nlohmann::json_sax<Json> {
public:
    // Parses the text a second time, for the error alone. The callbacks below return true to let
    // the parser go on until it reaches the fault and calls parse_error().
    static std::string in(const std::string& text) {
        SyntaxError finder;
        Json::sax_parse(text, &finder);
        return finder._message;
    }

    bool null() override { return true; }
    bool boolean(bool /*value*/) override { return true; }
    bool number_integer(number_integer_t /*value*/) override { return true; }
    bool number_unsigned(number_unsigned_t /*value*/) override { return true; }
    bool number_float(number_float_t /*value*/, const string_t& /*text*/) override { return true; }
    bool string(string_t& /*value*/) override { return true; }
    bool binary(binary_t& /*value*/) override { return true; }
    bool start_object(std::size_t /*members*/) override { return true; }
    bool key(string_t& /*value*/) override { return true; }
    bool end_object() override { return true; }
    bool start_array(std::size_t /*items*/) override { return true; }
    bool end_array() override { return true; }

    bool parse_error(std::size_t /*position*/, const std::string& lastToken,
                     const nlohmann::detail::exception& error) override {
        std::string message = error.what();
        // Leaves the space after the bracket in place, which is why callers write "{}:{}" with
        // none of their own. Without a bracket, npos + 1 wraps to 0 and nothing is erased.
        message.erase(0, message.find(']') + 1);  // the library's code, in brackets
        const std::string excerpt = "; last read: '" + lastToken + "'";
        if (const auto at = message.find(excerpt); at != std::string::npos) message.erase(at, excerpt.size());
        _message = message;
        // Ends the parse at the first error.
        return false;
    }

private:
    std::string _message = " cannot be read";
};

}  // namespace

Settings& Settings::getInstance() {
    return singleton<Settings>();
}

Settings Settings::load(const std::string& path) {
    const std::string text = readFile(path, largestFile);
    // The parser takes a NUL for the end of the text, and would let whatever follows it pass.
    if (const std::size_t nul = text.find('\0'); nul != std::string::npos) {
        const std::size_t lineStart = text.rfind('\n', nul) + 1;  // 0 on the first line, as npos + 1 wraps
        throw IOError(fmt::format("bad settings file {}: parse error at line {}, column {}: a NUL byte", path,
                                  1 + std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(nul), '\n'),
                                  nul - lineStart + 1));
    }
    // Filled apart and returned only once every check has passed, so a bad file never leaves the
    // caller with half of its values.
    Settings settings;
    try {
        read(Json::parse(text), "", fieldsOf(settings));
        // Looks at the filled object, not at the file's keys, so it also applies when the file has
        // no "adverts" at all.
        require(!settings.adverts.bannerUnitId.empty() && !settings.adverts.interstitialUnitId.empty(), "adverts",
                "needs both of its unit ids");
    } catch (const Json::parse_error&) {
        // A parse_error is also a Json::exception, so its handler stands first; the general one
        // would pass on the library's message with the excerpt in it.
        throw IOError(fmt::format("bad settings file {}:{}", path, SyntaxError::in(text)));
    } catch (const Json::exception& error) {
        const std::string_view message = error.what();  // begins with the library's code, in brackets
        throw IOError(fmt::format("bad settings file {}:{}", path, message.substr(message.find(']') + 1)));
    } catch (const ArgumentError& error) {
        throw IOError(fmt::format("bad settings file {}: {}", path, error.what()));
    }
    return settings;
}

std::vector<PartnerApp> Settings::defaultPartnerApps() {
    // clang-format off
    return {
        // promo id       reward currency title         package id               save id     thumbnail
        {"promo_rocket",  3000, "coin", "Zoomlet",    "org.example.zoomlet",   "_rocket",  "shop_app_1"},
        {"promo_fish",       5, "ruby", "Finwhirl",   "org.example.finwhirl",  "_fish",    "shop_app_2"},
        {"promo_castle",  3000, "coin", "Turretop",   "org.example.turretop",  "_castle",  "shop_app_3"},
        {"promo_cupcake",    5, "ruby", "Frostle",    "org.example.frostle",   "_cupcake", "shop_app_4"},
        {"promo_carrot",  1000, "coin", "Sproutle",   "org.example.sproutle",  "_carrot",  "shop_app_5"},
        {"promo_owl",        2, "ruby", "Hootwit",    "org.example.hootwit",   "_owl",     "shop_app_6"},
        {"promo_golf",    1000, "coin", "Puttaroo",   "org.example.puttaroo",  "_golf",    "shop_app_7"},
        {"promo_robot",      2, "ruby", "Clankle",    "org.example.clankle",   "_robot",   "shop_app_8"},
    };
    // clang-format on
}

}  // namespace trx
