#pragma once

#include "platform/core/Owner.hpp"

#include <memory>

namespace trx {

class TitlePicture;

/// The application's entry. It shows the title picture for a second, in which the screen settles on its size, and then
/// makes the application object and hands over to it.
class DelayForResolution : public Owner {
public:
    DelayForResolution();
    ~DelayForResolution();

private:
    /// Handed to the application.
    std::unique_ptr<TitlePicture> _titlePicture;
};

}  // namespace trx
