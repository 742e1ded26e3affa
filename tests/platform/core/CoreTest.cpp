/*
 * Checks when objects are freed, how signals behave while they are being changed, how a frame goes
 * on after a failing listener, and how values and numbers convert. Probe writes its life into a
 * string, so the tests compare the order of events and not just the end. Disposing and freeing are
 * separate steps: a disposed object keeps its memory until freeUnreferencedObjects() or the end of
 * runFrame(), and a test runs one of these before it expects "freed".
 */
#include "platform/core/ErrorEdge.hpp"
#include "platform/core/Errors.hpp"
#include "platform/core/Geometry.hpp"
#include "platform/core/Numbers.hpp"
#include "platform/core/Singleton.hpp"
#include "platform/core/Value.hpp"
#include "platform/runtime/FrameLoop.hpp"

#include <gtest/gtest.h>

#include <limits>

namespace trx {
namespace {

// The log is borrowed and the destructor still writes to it, so the string must outlive the probe,
// including the delay before it is freed. The tests declare it first for that reason.
class Probe : public Object {
public:
    explicit Probe(std::string& log) : _log(log) {}
    ~Probe() override { _log += "freed "; }

    void hear() { _log += "heard "; }
    Signal<int> pressed;

protected:
    void construct() override { _log += "made "; }
    void onDispose() override { _log += "disposed "; }

private:
    std::string& _log;
};

TEST(Lifetimes, AnObjectDisposedInsideItsOwnCallStackLastsToTheEndOfTheFrame) {
    std::string log;
    Ref<Probe> probe = make<Probe>(log);
    const Weak<Probe> weak = probe;
    Probe* plain = probe;
    probe->pressed.add(plain, [&] {
        // This drops the last reference, yet `plain` stays usable because the memory is kept until
        // the objects are freed. The second dispose() adds nothing to the log. The single "heard"
        // comes from the direct call: the listener added after this one is no longer called on a
        // disposed owner.
        probe.disposeAndReset();
        plain->dispose();
        plain->hear();
    });
    probe->pressed.add(plain, &Probe::hear);

    plain->pressed.dispatch(1);
    EXPECT_EQ(log, "made disposed heard ");
    EXPECT_FALSE(weak);
    freeUnreferencedObjects();
    EXPECT_EQ(log, "made disposed heard freed ");
}

TEST(Lifetimes, AnObjectTakenUpAgainWithinTheFrameSurvives) {
    std::string log;
    // The Ref returned by make() ends with this statement, so the probe has no reference until
    // `again` takes it up. When that one is dropped too, freeing first disposes the probe, as
    // nobody else has.
    Probe* plain = make<Probe>(log);
    Ref<Object> again = plain;
    freeUnreferencedObjects();
    EXPECT_EQ(log, "made ");
    again = nullptr;
    freeUnreferencedObjects();
    EXPECT_EQ(log, "made disposed freed ");
}

TEST(Lifetimes, SingletonsStartAfreshAfterTheyEnd) {
    struct Counter {
        int count = 0;
    };
    singleton<Counter>().count = 5;
    endSingletons();
    // existingSingleton() looks without creating and so finds null here, while singleton() makes a
    // new Counter that starts at 0.
    EXPECT_EQ(existingSingleton<Counter>(), nullptr);
    EXPECT_EQ(singleton<Counter>().count, 0);
}

TEST(Signals, AMethodIsAddedOnceAndChangesDuringADispatchAreSafe) {
    struct Listener : Owner {
        void add(int amount) { sum += amount; }
        int sum = 0;
    } first, removed, late, once;
    auto signal = std::make_unique<Signal<int>>();
    signal->add(&first, &Listener::add);
    signal->add(&first, &Listener::add);
    signal->addOnce(&once, &Listener::add);
    signal->add(&first, [&] {
        signal->remove(&removed, &Listener::add);
        signal->add(&late, &Listener::add);
    });
    signal->add(&removed, &Listener::add);

    // The first listener is added twice but hears each dispatch once: 1 + 10 = 11. `removed` is
    // taken off before its turn comes and stays at 0. `late` joins during the first dispatch and
    // hears only the second, so 10, and being added again then does not double it.
    signal->dispatch(1);
    signal->dispatch(10);
    EXPECT_EQ((std::vector{first.sum, once.sum, removed.sum, late.sum}), (std::vector{11, 1, 0, 10}));

    signal->removeAll();
    // The listener destroys the signal inside its own dispatch. The dispatch must end there
    // without reaching `late`, whose sum would otherwise become 110.
    signal->add(&first, [&] { signal.reset(); });
    signal->add(&late, &Listener::add);
    signal->dispatch(100);
    EXPECT_EQ(late.sum, 10);
}

TEST(Frames, AListenerThatDisposesItsOwnerOrThrowsLeavesTheFrameGoingOn) {
    Owner owner;
    std::string log;
    FrameLoop& loop = FrameLoop::getInstance();
    ErrorEdge::getInstance().uncaught.add(&owner, [&](const UncaughtError& error) { log += error.name + " "; });
    Ref<Probe> probe = make<Probe>(log);
    loop.on(FrameLoop::Phase::Update).add(probe.get(), [&] {
        probe.disposeAndReset();  // the last reference to this listener's owner
        log += "alone ";
    });
    // The error ends this listener alone: its name goes to the log through `uncaught`, and the
    // next Update listener still runs. It stays registered and throws again in the second frame.
    loop.on(FrameLoop::Phase::Update).add(&owner, [] { throw StateError("on purpose"); });
    loop.on(FrameLoop::Phase::Update).addOnce(&owner, [&] { log += "updated "; });
    loop.on(FrameLoop::Phase::Draw).add(&owner, [&] { log += "drawn "; });
    loop.runFrame(0);
    EXPECT_EQ(log, "made disposed alone StateError updated drawn freed ");
    loop.runFrame(0);
    EXPECT_EQ(log, "made disposed alone StateError updated drawn freed StateError drawn ");
}

TEST(Values, ListsAreSharedAndRecordsAreTakenAsTheyAreWhenMadePlain) {
    struct Wheel : Storable {
        Value toStored() const override { return Value::map({{"radius", radius}}); }
        double radius = 1;
    };
    const auto wheel = std::make_shared<Wheel>();
    const Value wheels = Value::list();
    const Value bag = Value::map({{"wheels", wheels}, {"at", Value::wrap(Point{1, 2})}});
    // The bag was made before this push and still sees the wheel, because a copied list value
    // refers to the same items. The wheel is kept by pointer and asked for its stored form only in
    // toPlain(), hence the radius of 32. The wrapped Point has no plain form and becomes an empty
    // value.
    wheels.items().push_back(Value::shared(wheel));
    wheel->radius = 32;

    EXPECT_EQ(bag["at"].get<Point>()->y, 2);
    EXPECT_EQ(bag.toPlain(), Value::map({{"wheels", Value::list({Value::map({{"radius", 32}})})}, {"at", Value()}}));
    EXPECT_NE(Value(), Value(""));
    EXPECT_EQ(bag["missing"]["deeper"].text("fallback"), "fallback");
}

TEST(Numbers, ConversionsTruncateAndWrap) {
    constexpr double infinity = std::numeric_limits<double>::infinity();
    // Fractions are cut towards zero and the rest is taken modulo 2^32 into the signed range:
    // 4294967301.9 becomes 4294967301, less 4294967296 is 5. 1e300 is a multiple of 2^32 and gives
    // 0, as do infinity and infinity - infinity, which is NaN.
    const std::pair<double, int> cases[] = {
        {-48.7, -48},  {2147483648.0, -2147483648}, {4294967301.9, 5}, {-4294967297.0, -1},
        {infinity, 0}, {infinity - infinity, 0},    {1e300, 0}};
    for (const auto& [value, expected] : cases) EXPECT_EQ(toInt32(value), expected) << value;
    EXPECT_EQ(toUint32(-1.5), 4294967295U);
    // half() rounds down, where dividing the integer -7 by 2 would give -3. In the next line a tie
    // goes up to -2, where std::round would give -3.
    EXPECT_EQ(half(-7.9), -4);
    EXPECT_EQ(roundHalfUp(-2.5), -2);
    for (const char* text : {"0.1", "-3", "1000000", "1e+21", "-Infinity"}) EXPECT_EQ(toText(*parseNumber(text)), text);
    for (const char* text : {"", "1,5", "12px", "+-1"}) EXPECT_FALSE(parseNumber(text)) << text;
}

}  // namespace
}  // namespace trx
