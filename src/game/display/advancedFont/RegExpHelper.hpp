#pragma once

#include <string>
#include <string_view>

namespace trx {

class RegExpHelper {
public:
    /// Multiplies the last `size='digits'` of every font tag by the text render scale.
    static std::string _resizeFontSizeInHtml(std::string_view text);
};

}  // namespace trx
