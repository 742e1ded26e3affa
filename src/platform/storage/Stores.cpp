#include "platform/storage/Stores.hpp"

#include "platform/core/ErrorEdge.hpp"
#include "platform/core/Errors.hpp"
#include "platform/core/Singleton.hpp"
#include "platform/runtime/Clock.hpp"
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

/// On a virtual clock, as in tests and the harness, a run must replay alike whatever the disk does: each frame waits
/// for its writes, and hears at once what came of them.
bool waitsForWriter() {
    const Clock* clock = existingSingleton<Clock>();
    return !clock || clock->isVirtual();
}
}  // namespace

Stores& Stores::getInstance() {
    return singleton<Stores>();
}

Stores::Stores() {
    FrameLoop::getInstance().on(FrameLoop::Phase::Commit).add(this, &Stores::commitFrame);
    Lifecycle::getInstance().lastChanceToSave.add(this, &Stores::saveEverything);
}

Stores::~Stores() {
    if (!_failing) guarded([this] { commit(); });  // what was flushed while the game was being taken down
}

void Stores::open(const std::string& folder) {
    if (_writer || !_stores.empty()) throw StateError("[Stores] opened after their first use");
    try {
        _writer = std::make_unique<StoreWriter>(folder + "/progress.db");
    } catch (const StoreDatabase::HeldByAnotherProgram&) {
        throw;
    } catch (const StoreDatabase::InUse& error) {
        throw IOError(fmt::format("the game is already running on the data folder {}: {}", folder, error.what()));
    }
    _path = _writer->path();
    for (const auto& [name, json] : _writer->takeRows()) {
        std::vector<OverwrittenMember> overwritten;
        if (const auto data = parseJson(json, &overwritten); data && data->isMap()) {
            _stores[name] = {*data, json};
            if (!overwritten.empty()) keepOverwritten(name, overwritten);
        } else {
            _writer->call([&name = name](StoreDatabase& database) { database.setRowAside(name); });
        }
    }
}

Value Stores::data(const std::string& name) {
    return _stores[name].data;
}

void Stores::flush(const std::string& name) {
    Store& store = _stores[name];
    std::string json = toJson(store.data);
    if (json != store.flushedJson) _uncommitted.rows[name] = store.flushedJson = std::move(json);
}

void Stores::clear(const std::string& name) {
    Store& store = _stores[name];
    store.data.members().clear();
    store.flushedJson = "{}";
    _uncommitted.rows[name].clear();
}

void Stores::flushChanged() {
    for (const auto& [name, store] : _stores) guarded([this, &name = name] { flush(name); });
}

std::string Stores::inFile() const {
    return _writer ? " in " + _path : "";
}

void Stores::keepAside(const std::string& name, const std::string& key, const Value& value, std::string_view expected,
                       std::string_view outcome) {
    _uncommitted.keptValues.push_back({name, key, toJson(value)});
    printProblem(
        fmt::format("the saved \"{}\" of the store \"{}\"{} is not {}; it is kept in the table "
                    "damaged_values, and {}",
                    key, name, inFile(), expected, outcome));
    noteSetAside(SetAside::Kind::DamagedValues);
}

void Stores::keepStoreAside(const std::string& name, const Value& content, std::string_view fault) {
    _uncommitted.keptStores[name] = toJson(content);
    printProblem(fmt::format("the store \"{}\"{} {}; it is kept in the table damaged_stores", name, inFile(), fault));
    noteSetAside(SetAside::Kind::DamagedStores);
}

void Stores::keepOverwritten(const std::string& name, const std::vector<OverwrittenMember>& overwritten) {
    std::string keys;
    for (const auto& [path, value] : overwritten) {
        _uncommitted.keptValues.push_back({name, path, toJson(value)});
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
    _uncommitted.rows[name] = store.flushedJson;
}

void Stores::noteSetAside(SetAside::Kind kind) {
    if (_writer) addOnce(_setAside, {kind, _path});  // in memory only, nothing is kept anywhere
}

std::vector<SetAside> Stores::takeSetAside() {
    std::vector<SetAside> taken = _writer ? _writer->takeSetAside() : std::vector<SetAside>();
    for (SetAside& each : std::exchange(_setAside, {})) addOnce(taken, std::move(each));
    return taken;
}

bool Stores::commit() {
    handOver();
    if (_writer) _writer->settle();
    hearFromWriter();
    return !_failing;
}

void Stores::handOver() {
    if (!_writer) {
        _uncommitted = {};  // in memory only
        _failing = false;
        return;
    }
    // While commits fail, the writer keeps what failed, and an empty hand-over tries it again.
    if (_uncommitted.empty() && !_failing) return;
    if (!_uncommitted.empty() && !std::exchange(_unfolded, true)) _secondsToFold = foldSeconds;
    _writer->write(std::exchange(_uncommitted, {}));
    if (_failing) _secondsToRetry = retrySeconds;
}

void Stores::hearFromWriter() {
    if (!_writer) return;
    const StoreWriter::Outcome outcome = _writer->takeOutcome();
    if (outcome.writes > 0) {
        const bool told = _failing;
        if (outcome.writeError && !told) printProblem(std::string("progress is not saved: ") + *outcome.writeError);
        _failing = outcome.writeFailing;
        _secondsToRetry = _failing ? retrySeconds : 0;
        if (outcome.writeError && !told) saveFailed.dispatch();
    }
    if (outcome.folds > 0) {
        // While commits fail too, their report says enough.
        if (outcome.foldError && !_foldFailing && !_failing) {
            printProblem(
                fmt::format("progress is saved, but {} alone lacks some of it: {}", _path, *outcome.foldError));
        }
        _foldFailing = outcome.foldFailing;
        if (_foldFailing) {
            _unfolded = true;
            _secondsToFold = retrySeconds;
        }
    }
    if (outcome.fault) std::rethrow_exception(outcome.fault);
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

void Stores::askToFold() {
    _unfolded = false;
    if (_writer) _writer->fold();
}

void Stores::fold() {
    if (!_writer) return;
    askToFold();
    _writer->settle();
    hearFromWriter();
}

void Stores::commitFrame(double seconds) {
    hearFromWriter();
    _secondsToRetry -= seconds;
    if (_secondsToRetry <= 0) handOver();
    if (_unfolded && (_secondsToFold -= seconds) <= 0) askToFold();
    if (waitsForWriter() && _writer) {
        _writer->settle();
        hearFromWriter();
    }
}

void Stores::saveEverything() {
    flushChanged();
    Lifecycle& lifecycle = Lifecycle::getInstance();
    if (lifecycle.exitRequested() || waitsForWriter()) {
        if (!commit() && lifecycle.exitRequested()) lifecycle.setExitCode(EXIT_FAILURE);
        fold();  // no frame may follow for a long while
    } else {
        // No frame may follow for a long while, but the writer goes on meanwhile; the next frame hears how it went.
        handOver();
        askToFold();
    }
}

}  // namespace trx
