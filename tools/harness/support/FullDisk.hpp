#pragma once

namespace trx {

/// Makes every write of SQLite in this process fail as on a full disk, for as long as it lives. Reading still works.
class FullDisk {
public:
    FullDisk();
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
    ~FullDisk();

private:
    void (*_usualWrite)();
};

}  // namespace trx
