#pragma once

#include <algorithm>
#include <string>
#include <vector>

namespace trx {

/// Saved progress that could not be used and was kept where the player can find it, for the game to tell.
struct SetAside {
    enum class Kind {
        /// The whole file, damaged: `place` is the name that it is kept under.
        DamagedFile,
        /// Another program's database where the save belongs: `place` is the name that it is kept under.
        ForeignFile,
        /// A journal beside the file that another content of it left, which is not laid over the file: `place` is the
        /// name that it is kept under.
        StaleJournal,
        /// Stores kept in the table `damaged_stores` of the file `place`.
        DamagedStores,
        /// Values kept in the table `damaged_values` of the file `place`.
        DamagedValues,
    };

    Kind kind;
    std::string place;

    bool operator==(const SetAside&) const = default;
};

/// Adds `what` to `list` unless it is there already, so that a kind and place is told once however much it holds.
inline void addOnce(std::vector<SetAside>& list, SetAside what) {
    if (std::ranges::find(list, what) == list.end()) list.push_back(std::move(what));
}

}  // namespace trx
