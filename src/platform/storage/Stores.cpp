#include "platform/storage/Stores.hpp"

#include "platform/core/ErrorEdge.hpp"
#include "platform/core/Errors.hpp"
#include "platform/core/Singleton.hpp"
#include "platform/runtime/FrameLoop.hpp"
#include "platform/runtime/Lifecycle.hpp"
#include "platform/storage/StoreDatabase.hpp"
#include "platform/storage/ValueJson.hpp"

#include <fmt/core.h>

#include <cstdlib>
#include <utility>

namespace trx {

namespace {
constexpr double retrySeconds = 1;
/// How long after a commit the file itself holds it at the latest. Folding waits for the disk, so it is done once for
/// the commits of this while, not in every frame that commits.
constexpr double foldSeconds = 0.5;
}  // namespace

Stores& Stores::getInstance() {
    return singleton<Stores>();
}

Stores::Stores() {
    FrameLoop::getInstance().on(FrameLoop::Phase::Commit).add(this, &Stores::commitFrame);
    Lifecycle::getInstance().lastChanceToSave.add(this, &Stores::saveEverything);
}

Stores::~Stores() {
    if (!_failing) commit();  // what was flushed while the game was being taken down
}

void Stores::open(const std::string& folder) {
    if (_database || !_stores.empty()) throw StateError("[Stores] opened after their first use");
    try {
        _database = std::make_unique<StoreDatabase>(folder + "/progress.db");
    } catch (const StoreDatabase::HeldByAnotherProgram&) {
        throw;
    } catch (const StoreDatabase::InUse& error) {
        throw IOError(fmt::format("the game is already running on the data folder {}: {}", folder, error.what()));
    }
    for (const auto& [name, json] : _database->readAll()) {
        std::vector<OverwrittenMember> overwritten;
        if (const auto data = parseJson(json, &overwritten); data && data->isMap()) {
            _stores[name] = {*data, json};
            if (!overwritten.empty()) keepOverwritten(name, overwritten);
        } else {
            _database->setRowAside(name);
        }
    }
}

Value Stores::data(const std::string& name) {
    return _stores[name].data;
}

void Stores::flush(const std::string& name) {
    Store& store = _stores[name];
    std::string json = toJson(store.data);
    if (json != store.flushedJson) _uncommitted[name] = store.flushedJson = std::move(json);
}

void Stores::clear(const std::string& name) {
    Store& store = _stores[name];
    store.data.members().clear();
    store.flushedJson = "{}";
    _uncommitted[name].clear();
}

void Stores::flushChanged() {
    for (const auto& [name, store] : _stores) guarded([this, &name = name] { flush(name); });
}

std::string Stores::inFile() const {
    return _database ? " in " + _database->path() : "";
}

void Stores::keepAside(const std::string& name, const std::string& key, const Value& value, std::string_view expected,
                       std::string_view outcome) {
    _keptAside.push_back({name, key, toJson(value)});
    printProblem(
        fmt::format("the saved \"{}\" of the store \"{}\"{} is not {}; it is kept in the table "
                    "damaged_values, and {}",
                    key, name, inFile(), expected, outcome));
    noteSetAside(SetAside::Kind::DamagedValues);
}

void Stores::keepStoreAside(const std::string& name, const Value& content, std::string_view fault) {
    _storesKeptAside[name] = toJson(content);
    printProblem(fmt::format("the store \"{}\"{} {}; it is kept in the table damaged_stores", name, inFile(), fault));
    noteSetAside(SetAside::Kind::DamagedStores);
}

void Stores::keepOverwritten(const std::string& name, const std::vector<OverwrittenMember>& overwritten) {
    std::string keys;
    for (const auto& [path, value] : overwritten) {
        _keptAside.push_back({name, path, toJson(value)});
        const std::string key = fmt::format("\"{}\"", path);
        if (keys.find(key) == std::string::npos) keys += (keys.empty() ? "" : ", ") + key;
    }
    printProblem(
        fmt::format("the store \"{}\"{} gives {} more than once; the last is used, and the earlier are kept "
                    "in the table damaged_values",
                    name, inFile(), keys));
    noteSetAside(SetAside::Kind::DamagedValues);
    // Written again at once, so that the next start finds each key once.
    Store& store = _stores[name];
    store.flushedJson = toJson(store.data);
    _uncommitted[name] = store.flushedJson;
}

void Stores::noteSetAside(SetAside::Kind kind) {
    if (_database) addOnce(_setAside, {kind, _database->path()});  // in memory only, nothing is kept anywhere
}

std::vector<SetAside> Stores::takeSetAside() {
    std::vector<SetAside> taken = _database ? _database->takeSetAside() : std::vector<SetAside>();
    for (SetAside& each : std::exchange(_setAside, {})) addOnce(taken, std::move(each));
    return taken;
}

bool Stores::commit() {
    const bool wasFailing = _failing;
    try {
        if (_database && !(_uncommitted.empty() && _keptAside.empty() && _storesKeptAside.empty())) {
            _database->write(_uncommitted, _keptAside, _storesKeptAside);
            if (!std::exchange(_unfolded, true)) _secondsToFold = foldSeconds;
        }
        _uncommitted.clear();
        _keptAside.clear();
        _storesKeptAside.clear();
        _failing = false;
    } catch (const IOError& error) {
        if (!_failing) printProblem(std::string("progress is not saved: ") + error.what());
        _failing = true;
    }
    _secondsToRetry = _failing ? retrySeconds : 0;
    if (_failing && !wasFailing) saveFailed.dispatch();
    return !_failing;
}

Value Stores::flushedData(const std::string& name) const {
    const auto store = _stores.find(name);
    return store == _stores.end() ? Value::map() : parseJson(store->second.flushedJson).value();
}

std::vector<std::string> Stores::flushedNames() const {
    std::vector<std::string> names;
    for (const auto& [name, store] : _stores) {
        if (store.flushedJson != "{}") names.push_back(name);
    }
    return names;
}

void Stores::fold() {
    if (!_unfolded) return;
    try {
        _database->fold();
        _unfolded = false;
        _foldFailing = false;
    } catch (const IOError& error) {
        // While commits fail too, their report says enough.
        if (!_foldFailing && !_failing) {
            printProblem(
                fmt::format("progress is saved, but {} alone lacks some of it: {}", _database->path(), error.what()));
        }
        _foldFailing = true;
        _secondsToFold = retrySeconds;
    }
}

void Stores::commitFrame(double seconds) {
    _secondsToRetry -= seconds;
    if (_secondsToRetry <= 0) commit();
    if (_unfolded && (_secondsToFold -= seconds) <= 0) fold();
}

void Stores::saveEverything() {
    flushChanged();
    Lifecycle& lifecycle = Lifecycle::getInstance();
    if (!commit() && lifecycle.exitRequested()) lifecycle.setExitCode(EXIT_FAILURE);
    fold();  // no frame may follow for a long while
}

}  // namespace trx
