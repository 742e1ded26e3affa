#pragma once

#include "platform/storage/SetAside.hpp"
#include "platform/storage/StoreDatabase.hpp"

#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace trx {

/// The thread that owns the connection to the file of saved progress: every call on its StoreDatabase, the opening and
/// the closing included, runs there. So the thread that runs the frames never waits for the disk; it hands over what
/// to write and goes on, and later takes what came of it.
class StoreWriter {
public:
    /// What one or more frames hand over, written in one transaction, so that each frame's rows are whole or absent.
    struct Batch {
        /// JSON text by store name; an empty text deletes the row.
        StoreDatabase::Rows rows;
        std::vector<StoreDatabase::KeptValue> keptValues;
        StoreDatabase::Rows keptStores;

        bool empty() const { return rows.empty() && keptValues.empty() && keptStores.empty(); }
        /// Lays a later batch over this one: its rows and stores replace those of the same name, its values follow.
        void add(Batch later);
    };

    /// What came of the writer's work since the last look.
    struct Outcome {
        /// Transactions tried, the message of the first that failed, and whether the last one failed.
        int writes = 0;
        std::optional<std::string> writeError;
        bool writeFailing = false;
        /// The same of folds; a fold that finds nothing new to fold is not tried.
        int folds = 0;
        std::optional<std::string> foldError;
        bool foldFailing = false;
        /// An error that is no IOError, which the writer cannot tell as a failing save.
        std::exception_ptr fault;
    };

    /// Opens the file on the writer's thread, and returns once it has been opened and read; rethrows, as it is, what
    /// the opening threw.
    explicit StoreWriter(const std::string& path);
    /// Does what has been asked for, then closes the file, which folds what is left, and ends the thread.
    ~StoreWriter();
    StoreWriter(const StoreWriter&) = delete;
    StoreWriter& operator=(const StoreWriter&) = delete;

    /// The file's path, as the database names it.
    const std::string& path() const { return _path; }
    /// The rows that the file held at opening, once.
    StoreDatabase::Rows takeRows() { return std::move(_rows); }

    /// Hands over `batch`, to be written in one transaction with all that waits; returns at once. A batch whose write
    /// failed waits too, under those that come after it, until a write succeeds: this asks for it to be tried again.
    void write(Batch batch);
    /// Asks that what has been written be folded into the file itself, after the writes asked for before; returns at
    /// once.
    void fold();
    /// Runs `task` on the writer's thread after all that was asked for before, waits for it, and rethrows what it
    /// throws.
    void call(const std::function<void(StoreDatabase&)>& task);
    /// Waits until all that was asked for has been done or has failed.
    void settle();
    /// What came of the work since the last call.
    Outcome takeOutcome();
    /// What the database has kept aside since the last call.
    std::vector<SetAside> takeSetAside();

private:
    void run(const std::string& path);
    /// Writes, folds and runs what has been asked for, until the writer is to stop.
    void serve(StoreDatabase& database);
    bool idle() const { return !_writeWanted && !_foldWanted && !_task && !_busy; }

    std::string _path;
    StoreDatabase::Rows _rows;

    std::mutex _mutex;
    /// Tells the writer that there is something to do, and those who wait that it has done something.
    std::condition_variable _changed;
    bool _opened = false;
    std::exception_ptr _openingError;
    Batch _waiting;
    bool _writeWanted = false;
    bool _foldWanted = false;
    const std::function<void(StoreDatabase&)>* _task = nullptr;
    std::exception_ptr _taskError;
    bool _busy = false;
    bool _stopping = false;
    Outcome _outcome;
    std::vector<SetAside> _setAside;
    std::jthread _thread;  // last, so that it is joined before the rest goes
};

}  // namespace trx
