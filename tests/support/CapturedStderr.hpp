/*
 * Captures what an action writes to stderr and matches text that should be one line.
 */
#pragma once

#include <gmock/gmock.h>

#include <algorithm>
#include <string>

namespace trx {

/// What `action` writes to stderr.
template <class Function>
std::string stderrOf(Function action) {
    testing::internal::CaptureStderr();
    // An exception becomes a test failure here, so the capture begun above is still ended below.
    EXPECT_NO_THROW(action());
    return testing::internal::GetCapturedStderr();
}

MATCHER_P(IsOneLineAbout, subject, std::string("is one line that mentions ") + testing::PrintToString(subject)) {
    return std::count(arg.begin(), arg.end(), '\n') == 1 && arg.ends_with('\n') && arg.find(subject) != arg.npos;
}

}  // namespace trx
