/*
 * Fills a grid window with one marker for each achievement. The markers come from a factory,
 * either the shared default, which is read when the window initializes, or one that a caller
 * passes to displayAchievements. Each new object is checked for both of its roles before it
 * receives its achievement and enters the grid.
 */
#include "kelve/unlockables/achievement/display/DefaultAchmntWindow.hpp"

#include "kelve/unlockables/achievement/display/DefaultAchmntDisplay.hpp"
#include "platform/core/Errors.hpp"
#include "platform/core/Singleton.hpp"

namespace trx {

namespace {
struct AchievementDisplayClass {
    DefaultAchmntWindow::DisplayClass factory = [] { return make<DefaultAchmntDisplay>(); };
};
}  // namespace

DefaultAchmntWindow::DisplayClass& DefaultAchmntWindow::defaultAchDisplayClass() {
    return singleton<AchievementDisplayClass>().factory;
}

void DefaultAchmntWindow::initialize() {
    // The markers go in before the base class initializes, so they are already in place when it
    // does.
    displayAchievements(_achievements, defaultAchDisplayClass());
    GridWindow::initialize();
}

void DefaultAchmntWindow::displayAchievements(const std::vector<Ref<Achievement>>& achievements,
                                              const DisplayClass& displayClass) {
    for (const Ref<Achievement>& achievement : achievements) {
        // This reference keeps the new object alive while only plain pointers to it are used
        // below.
        const Ref<Object> made = displayClass();
        auto* display = dynamic_cast<IAchievementDisplay*>(made.get());
        // The check is made per object: an empty list never tests the factory, and a throw leaves
        // earlier markers in the window.
        if (!display) {
            throw ArgumentError(
                "Error: displayAchievements() displayClass does not implement IAchievementDisplay interface!");
        }
        auto* object = dynamic_cast<DisplayObject*>(made.get());
        if (!object) throw ArgumentError("Error: displayAchievements() displayClass is not a DisplayObject");
        display->setAchievement(achievement);
        addDisplay(object);
    }
}

}  // namespace trx
