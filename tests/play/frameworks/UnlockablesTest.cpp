/*
 * Checks when achievements and objectives are tested, what an unlock sets off, and how stacks of
 * objectives move on. Requirements are Conditions that a test meets by hand, so the moment of an
 * unlock is known and the checks can be counted. Achievements go through the game's own manager,
 * into a group that decides when they are checked. Objectives go through a manager made by the
 * test and handed to the game, whose scene then checks it in each frame; the test stands in for
 * the animations by dispatching their signals.
 */
#include "kelve/display/objectives/ObjectiveDisplayAnimator.hpp"
#include "kelve/unlockables/achievement/Achievement.hpp"
#include "kelve/unlockables/achievement/AchievementManager.hpp"
#include "kelve/unlockables/achievement/display/DefaultAchmntPopUp.hpp"
#include "kelve/unlockables/objectives/IObjectiveDisplay.hpp"
#include "kelve/unlockables/objectives/Objective.hpp"
#include "kelve/unlockables/objectives/ObjectiveManager.hpp"
#include "kelve/unlockables/objectives/ObjectiveStack.hpp"
#include "platform/display/Stage.hpp"
#include "play/frameworks/Frameworks.hpp"

namespace trx {

namespace {

using enum AchievementManager::Group;
using Unlockables = Frameworks;

AchievementManager& achievements() {
    return *Game::achievementsManager();
}

// The caller gets a bare reference, so it relies on the manager to keep the achievement once the
// local one is gone.
Achievement& addAchievement(const std::string& id, Ref<IUnlockable> requirement, AchievementManager::Group group) {
    const auto achievement = make<Achievement>(id, "Title of " + id, "");
    achievement->addUnlockable(requirement);
    achievements().addAchievement(achievement);
    achievements().addToGroup(*achievement, group);
    return *achievement;
}

// Looks among the stage's direct children and returns null if no pop-up is there. Call it again
// after a wait, since the pop-up found earlier may have left.
DisplayObject* popUp() {
    for (DisplayObject* child : Stage::getInstance().children()) {
        if (dynamic_cast<DefaultAchmntPopUp*>(child)) return child;
    }
    return nullptr;
}

TEST_F(Unlockables, AnAchievementUnlocksInPlayShowsItsPopUpAndSurvivesARestart) {
    Condition* condition = make<Condition>();
    const Achievement& first = addAchievement("first", condition, LEVEL_EACH_FRAME_GROUP);
    // Without this listener the unlock would not be saved, and the restart below would have
    // nothing to load.
    achievements().onAchievementUnlocked_Sig.add(&achievements(), &AchievementManager::saveUnlockedAchievement);
    game.wait(5);
    EXPECT_FALSE(first.unlocked());

    condition->met = true;
    game.wait();
    EXPECT_TRUE(first.unlocked());
    ASSERT_TRUE(popUp());
    // The pop-up starts with its right edge at 0, just outside the left side of the stage. It has
    // slid in to x = 0 after 120 frames and is gone 130 frames later.
    EXPECT_NEAR(popUp()->bounds().right(), 0, 1);
    game.wait(120);
    EXPECT_EQ(popUp()->bounds().x, 0);
    game.wait(130);
    EXPECT_FALSE(popUp());

    game.restart();
    game.boot();
    // Both get new Conditions that are never met, so "first" can be unlocked only by what was
    // saved. Loading must do that without a second pop-up.
    const Achievement& again = addAchievement("first", make<Condition>(), ALL);
    const Achievement& other = addAchievement("other", make<Condition>(), ALL);
    achievements().loadUnlockedAchievements();
    EXPECT_TRUE(again.unlocked());
    EXPECT_FALSE(other.unlocked());
    EXPECT_FALSE(popUp());
}

TEST_F(Unlockables, EachGroupIsCheckedAtItsOwnPace) {
    // Checks expected in 120 frames: 120 / 15 = 8 and 120 / 60 = 2, and two for the timer that
    // fires once a second. The level does not end here, so its group gets none.
    const std::pair<AchievementManager::Group, int> paces[] = {
        {LEVEL_EACH_FRAME_GROUP, 120}, {LEVEL_15_FRAMES_GROUP, 8}, {LEVEL_60_FRAMES_GROUP, 2},
        {GLOBAL_1S_TIMER_GROUP, 2},    {LEVEL_END_GROUP, 0},
    };
    for (const auto& [group, checks] : paces) {
        // A new Condition for each group starts its count at 0, whatever the earlier ones still
        // receive.
        const auto condition = make<Condition>();
        addAchievement("paced", condition, group);
        game.wait(120);
        EXPECT_EQ(condition->checks, checks) << "group " << group;
    }

    const auto timed = make<Condition>();
    addAchievement("timed", timed, GLOBAL_1S_TIMER_GROUP);
    // Suspended time must not be made up for. Two seconds pass without a check, and the first one
    // comes about 60 frames after the release: not yet at 58, but by 62.
    achievements().setSuspendTimerCheck(true);
    game.wait(120);
    achievements().setSuspendTimerCheck(false);
    game.wait(58);
    EXPECT_EQ(timed->checks, 0);
    game.wait(4);
    EXPECT_EQ(timed->checks, 1);
}

TEST_F(Unlockables, NeighboursUnlockInOneCheckAndOnlyOnceEach) {
    const auto condition = make<Condition>();
    condition->met = true;
    Achievement& first = addAchievement("a", condition, ALL);
    // The requirement of "b" is "a" itself, so it can unlock only after "a" has.
    Achievement& second = addAchievement("b", &first, ALL);
    addAchievement("c", condition, ALL);
    achievements().addToGroup(second, LEVEL_END_GROUP);
    // Starts a second check from inside the first one. As "b" is also in the level-end group, the
    // inner check unlocks it and the outer one must not count it again: 2 from outside, 3 in
    // total.
    achievements().onAchievementUnlocked_Sig.add(this, [] { achievements().doOnLevelEndAchievementsCheck(); });

    EXPECT_EQ(achievements().checkAchievements(ALL), 2);  // the listener's own check took "b"
    EXPECT_EQ(achievements().unlockedAchievements().size(), 3u);
    // Unlocking must take "b" out of both its groups, not just the one being checked.
    EXPECT_TRUE(second.groups().empty());
}

// Keeps the last thing it was told to show. The percentage starts at -1, so a view that was never
// updated cannot pass for one at 0.
struct ObjectiveView : IObjectiveDisplay {
    void displayObjective(const IObjective& objective) override { title = objective.title(); }
    void displayNoObjective() override { title = "none"; }
    void setPercentageUnlocked(int value) override { percentage = value; }

    std::string title;
    int percentage = -1;
};

TEST_F(Unlockables, ObjectiveStacksAdvanceToTheirEndsAndOnlyThenCountAsCompleted) {
    const auto manager = make<ObjectiveManager>();
    Game::seObjectivesManager(manager);
    const auto early = make<Condition>(), late = make<Condition>();
    for (int slot = 0; slot < 3; ++slot) {
        const auto stack = make<ObjectiveStack>();
        for (const char* title : {"one", "two"}) {
            const auto objective = make<Objective>(title, "");
            // All six objectives share the same two Conditions. Meeting one puts each at 50
            // percent, and meeting both unlocks whichever objective a stack has reached.
            objective->addUnlockable(early);
            objective->addUnlockable(late);
            stack->addObjective(objective);
        }
        // The slots run from 0 to 2, so 3 must be refused.
        EXPECT_FALSE(manager->setObjectiveStack(3, stack));
        manager->setObjectiveStack(slot, stack);
    }
    ObjectiveDisplayAnimator& holder = manager->getDisplayObject();
    ObjectiveView view;
    manager->linkStackToDisplay(0, &view);
    early->met = true;
    game.wait();
    EXPECT_EQ(view.percentage, 50);

    late->met = true;
    // An unlocked objective stays in its slot until both signals have come for it, and a check in
    // between finds nothing new. The first round moves the stacks from "one" to "two", the second
    // past their end, and only then do they count as completed.
    for (const char* nextTitle : {"two", "none"}) {
        game.wait();
        EXPECT_EQ(manager->checkObjectives(), 0) << "the scene's check has put all three slots to rest";
        EXPECT_FALSE(manager->allObjectivesCompleted());
        for (int slot = 0; slot < 3; ++slot) {
            holder.onNewDisplayReady_Sig.dispatch(&view, slot);
            holder.onNextAnimationReady_Sig.dispatch(slot);
        }
        EXPECT_EQ(view.title, nextTitle);
    }
    EXPECT_TRUE(manager->allObjectivesCompleted());
    manager->releaseDisplayObject();
}

TEST_F(Unlockables, ACircularStackWrapsAndAnEmptyOneStaysPut) {
    const auto stack = make<ObjectiveStack>();
    stack->isCircular = true;
    // An empty stack has nowhere to go and returns null, yet it must not count as completed.
    EXPECT_EQ(stack->moveToNextObjective(), nullptr);
    EXPECT_FALSE(stack->completed());
    for (const char* title : {"one", "two"}) stack->addObjective(make<Objective>(title, ""));
    // The stack stands at "one" from the start, so the first move gives "two" and the second wraps
    // round.
    EXPECT_EQ(stack->moveToNextObjective()->title(), "two");
    EXPECT_EQ(stack->moveToNextObjective()->title(), "one");
}

}  // namespace

}  // namespace trx
