#include "platform/storage/StoreWriter.hpp"

#include "platform/core/Errors.hpp"
#include "platform/runtime/Process.hpp"

#include <memory>
#include <utility>

namespace trx {

namespace {

/// Runs `work`, and gives the message of the error that it threw, if any. One that is no IOError is a fault of the
/// game's, which also goes to `fault`, to be told on the frames' thread like any other uncaught error.
template <class Function>
std::optional<std::string> failureOf(Function work, std::exception_ptr& fault) {
    try {
        work();
    } catch (const IOError& error) {
        return error.what();
    } catch (const std::exception& error) {
        fault = std::current_exception();
        return error.what();
    } catch (...) {
        fault = std::current_exception();
        return "an unknown error";
    }
    return std::nullopt;
}

}  // namespace

void StoreWriter::Batch::add(Batch later) {
    for (auto& [name, json] : later.rows) rows.insert_or_assign(name, std::move(json));
    for (auto& kept : later.keptValues) keptValues.push_back(std::move(kept));
    for (auto& [name, json] : later.keptStores) keptStores.insert_or_assign(name, std::move(json));
}

StoreWriter::StoreWriter(const std::string& path) {
    _thread = std::jthread([this, path] { run(path); });
    std::unique_lock lock(_mutex);
    _changed.wait(lock, [this] { return _opened; });
    if (_openingError) {
        lock.unlock();
        _thread.join();
        std::rethrow_exception(_openingError);
    }
}

StoreWriter::~StoreWriter() {
    const std::scoped_lock lock(_mutex);
    _stopping = true;
    _changed.notify_all();
}

void StoreWriter::run(const std::string& path) {
    nameThisThread("store writer");
    std::unique_ptr<StoreDatabase> database;
    {
        std::exception_ptr error;
        try {
            database = std::make_unique<StoreDatabase>(path);
            _path = database->path();
            _rows = database->readAll();
            _setAside = database->takeSetAside();
        } catch (...) {
            error = std::current_exception();
        }
        const std::scoped_lock lock(_mutex);
        _openingError = error;
        _opened = true;
        _changed.notify_all();
        if (error) return;
    }
    serve(*database);
    database.reset();  // here too, on this thread
}

void StoreWriter::serve(StoreDatabase& database) {
    bool unfolded = false;  // whether something has been written since the last fold
    std::unique_lock lock(_mutex);
    for (;;) {
        _changed.wait(lock, [this] { return _stopping || !idle(); });
        if (idle()) return;  // and stopping

        // In the order asked for: the writes asked for so far, then a fold if one was asked for, which folds what
        // was written before it and is never put off by writes that keep coming, then a task, which only waits for
        // the others.
        _busy = true;
        Batch batch;
        if (std::exchange(_writeWanted, false)) batch = std::exchange(_waiting, {});
        const bool folding = std::exchange(_foldWanted, false);
        const auto* task = std::exchange(_task, nullptr);
        lock.unlock();

        std::exception_ptr fault;
        std::optional<std::string> writeError;
        if (!batch.empty()) {
            writeError = failureOf([&] { database.write(batch.rows, batch.keptValues, batch.keptStores); }, fault);
            unfolded = unfolded || !writeError;
        }
        std::optional<std::string> foldError;
        const bool foldTried = folding && unfolded;
        if (foldTried) {
            foldError = failureOf([&] { database.fold(); }, fault);
            unfolded = foldError.has_value();
        }
        std::exception_ptr taskError;
        if (task) {
            try {
                (*task)(database);
            } catch (...) {
                taskError = std::current_exception();
            }
        }
        std::vector<SetAside> setAside = database.takeSetAside();

        lock.lock();
        if (task) _taskError = taskError;
        if (!batch.empty()) {
            ++_outcome.writes;
            if (writeError && !_outcome.writeError) _outcome.writeError = writeError;
            _outcome.writeFailing = writeError.has_value();
            if (writeError) {
                batch.add(std::exchange(_waiting, {}));
                _waiting = std::move(batch);
            }
        }
        if (foldTried) {
            ++_outcome.folds;
            if (foldError && !_outcome.foldError) _outcome.foldError = foldError;
            _outcome.foldFailing = foldError.has_value();
        }
        if (fault && !_outcome.fault) _outcome.fault = fault;
        for (SetAside& each : setAside) addOnce(_setAside, std::move(each));
        _busy = false;
        _changed.notify_all();
    }
}

void StoreWriter::write(Batch batch) {
    const std::scoped_lock lock(_mutex);
    _waiting.add(std::move(batch));
    _writeWanted = true;
    _changed.notify_all();
}

void StoreWriter::fold() {
    const std::scoped_lock lock(_mutex);
    _foldWanted = true;
    _changed.notify_all();
}

void StoreWriter::call(const std::function<void(StoreDatabase&)>& task) {
    std::unique_lock lock(_mutex);
    _task = &task;
    _changed.notify_all();
    _changed.wait(lock, [this] { return idle(); });
    if (_taskError) std::rethrow_exception(std::exchange(_taskError, nullptr));
}

void StoreWriter::settle() {
    std::unique_lock lock(_mutex);
    _changed.wait(lock, [this] { return idle(); });
}

StoreWriter::Outcome StoreWriter::takeOutcome() {
    const std::scoped_lock lock(_mutex);
    return std::exchange(_outcome, {});
}

std::vector<SetAside> StoreWriter::takeSetAside() {
    const std::scoped_lock lock(_mutex);
    return std::exchange(_setAside, {});
}

}  // namespace trx
