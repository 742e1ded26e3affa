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

namespace trx {

namespace {
constexpr double retrySeconds = 1;
}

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
    _database = std::make_unique<StoreDatabase>(folder + "/progress.db");
    for (const auto& [name, json] : _database->readAll()) {
        if (const auto data = parseJson(json); data && data->isMap()) {
            _stores[name] = {*data, json};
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

void Stores::keepAside(const std::string& name, const std::string& key, const Value& value, std::string_view expected) {
    _keptAside.push_back({name, key, toJson(value)});
    const std::string file = _database ? " in " + _database->path() : "";
    printProblem(
        fmt::format("the saved \"{}\" of the store \"{}\"{} is not {}; it is kept in the table "
                    "damaged_values, and its default is used",
                    key, name, file, expected));
}

bool Stores::commit() {
    const bool wasFailing = _failing;
    try {
        if (_database && !(_uncommitted.empty() && _keptAside.empty())) _database->write(_uncommitted, _keptAside);
        _uncommitted.clear();
        _keptAside.clear();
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

void Stores::commitFrame(double seconds) {
    _secondsToRetry -= seconds;
    if (_secondsToRetry <= 0) commit();
}

void Stores::saveEverything() {
    flushChanged();
    Lifecycle& lifecycle = Lifecycle::getInstance();
    if (!commit() && lifecycle.exitRequested()) lifecycle.setExitCode(EXIT_FAILURE);
}

}  // namespace trx
