#pragma once

#include "platform/core/Signal.hpp"
#include "platform/core/Value.hpp"
#include "platform/storage/SetAside.hpp"
#include "platform/storage/StoreDatabase.hpp"
#include "platform/storage/StoreWriter.hpp"
#include "platform/storage/ValueJson.hpp"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace trx {

/// The named maps of saved progress. All flushes of one frame reach the disk as one transaction, so a purchase is
/// whole or absent. One game at a time holds the file. Until open() is called the stores work alike, but live in memory
/// only. The disk is the writer thread's (StoreWriter): a frame hands over what it flushed and goes on, and hears of a
/// failure in a later frame; on a virtual clock, where a run must replay alike, each frame waits for its commit.
class Stores : public Owner {
public:
    static Stores& getInstance();

    Stores();
    ~Stores();

    /// Loads `progress.db` of the folder. Call it before any store is used. Throws an IOError if it cannot be used.
    void open(const std::string& folder);

    /// The map of that name, shared by all who ask for it; empty if it is new.
    Value data(const std::string& name);
    /// Takes the store's content of this moment for the next commit.
    void flush(const std::string& name);
    /// Empties the store, and removes it from the disk with the next commit.
    void clear(const std::string& name);
    /// Flushes every store that differs from its last flush. Happens by itself on deactivation and at exit.
    void flushChanged();

    /// Keeps a value that the store's owner cannot use, and is about to remove, in the table `damaged_values` with
    /// the next commit, and names it on stderr. `expected` says what it should have been, such as "a flag", and
    /// `outcome` what the owner does instead.
    void keepAside(const std::string& name, const std::string& key, const Value& value, std::string_view expected,
                   std::string_view outcome);
    /// Keeps the content of a store that its owner cannot use, and is about to replace, in the table
    /// `damaged_stores` with the next commit, and names it on stderr. `fault` says what is wrong with it.
    void keepStoreAside(const std::string& name, const Value& content, std::string_view fault);

    /// What has been kept aside since the last call, each kind and place once: whole files at opening, stores and
    /// values as their owners find them.
    std::vector<SetAside> takeSetAside();

    /// Writes what has been flushed, and waits for it: for tests and the exit. At the end of each frame the same
    /// happens without waiting. A failure is reported and returns false, and the same content is tried again later.
    /// Within half a second, and on deactivation, what has been written is folded into `progress.db` itself, so that
    /// a copy of that file alone holds it.
    bool commit();

    /// What the store held at its last flush: the map that the next start would find.
    Value flushedData(const std::string& name) const;
    /// The stores that held something at their last flush: the rows that the next start would find.
    std::vector<std::string> flushedNames() const;

    /// Whether the last commit that has been heard of failed, so that what has been flushed since is not on the disk
    /// yet.
    bool failing() const { return _failing; }
    /// Announces that commits have begun to fail; once, however often they are tried again, until one succeeds.
    Signal<> saveFailed;

private:
    struct Store {
        Value data = Value::map();
        std::string flushedJson = "{}";
    };

    void commitFrame(double seconds);
    /// Hands over what has been flushed, and anything kept aside, to the writer.
    void handOver();
    /// Asks the writer to fold what has been written into the file.
    void askToFold();
    /// Folds what has been written into the file, if anything is waiting, and waits for it.
    void fold();
    /// Tells what came of the writer's work since the last look.
    void hearFromWriter();
    /// Where stderr messages say the stores lie: " in " and the file, or nothing while they live in memory.
    std::string inFile() const;
    void noteSetAside(SetAside::Kind kind);
    void keepOverwritten(const std::string& name, const std::vector<OverwrittenMember>& overwritten);
    void saveEverything();

    std::map<std::string, Store> _stores;
    /// What has been flushed or kept aside since the last hand-over.
    StoreWriter::Batch _uncommitted;
    std::vector<SetAside> _setAside;
    std::unique_ptr<StoreWriter> _writer;
    /// Where the stores lie, once open.
    std::string _path;
    bool _failing = false;
    double _secondsToRetry = 0;
    bool _unfolded = false;
    double _secondsToFold = 0;
    bool _foldFailing = false;
};

}  // namespace trx
