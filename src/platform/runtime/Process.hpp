#pragma once

namespace trx {

/// This process's id, which no other running process shares: for names of files that two games may write at once.
long processId();

}  // namespace trx
