#pragma once

#include "game/Zumbrel.hpp"
#include "platform/core/Owner.hpp"

#include <memory>
#include <type_traits>

namespace trx {

class TitlePicture;

/// The application's entry. It shows the title picture for a second, in which the screen settles on its size, and then
/// makes the application object and hands over to it.
class DelayForResolution : public Owner {
public:
    /// The title picture's name; it is baked at several densities.
    static constexpr const char* GameTitle = "GameTitle";
    /// How long the title picture stands before the application is made.
    static constexpr double titleMilliseconds = 1000;
    /// The application class.
    using gameMainClass = Zumbrel;
    static_assert(std::is_base_of_v<KelvEngine, gameMainClass>, "the start-up class must derive from KelvEngine");

    DelayForResolution();
    ~DelayForResolution();

private:
    /// Handed to the application.
    std::unique_ptr<TitlePicture> _titlePicture;
};

}  // namespace trx
