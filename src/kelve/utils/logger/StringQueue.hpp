#pragma once

#include <deque>
#include <memory>
#include <string>
#include <string_view>

namespace trx {

/// The newest texts, joined oldest first. The joined text is kept up to date in place, and never rebuilt.
class StringQueue {
public:
    explicit StringQueue(std::size_t size) : _maxQueueSize(size) {}

    static std::unique_ptr<StringQueue> _getDefaultStringQueue() { return std::make_unique<StringQueue>(200); }

    void addString(std::string_view text);
    const std::string& getString() const { return _joined; }

private:
    std::size_t _maxQueueSize;
    std::deque<std::size_t> _lengths;
    std::string _joined;
};

}  // namespace trx
