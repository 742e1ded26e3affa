#include "game/DelayForResolution.hpp"
#include "game/gameData/GlobalDataPropIDs.hpp"
#include "game/gameSetup/levels/LevelPresets.hpp"
#include "game/level/Level.hpp"
#include "game/level/LevelEvents.hpp"
#include "game/objects/terrain/generation/SectionChain.hpp"
#include "game/objects/vehicle/Vehicle.hpp"
#include "game/objects/vehicle/parts/FuelTank.hpp"
#include "game/screen/LevelScreen.hpp"
#include "harness/GroundLine.hpp"
#include "kelve/events/GameEvent.hpp"
#include "kelve/screen/ScreenNavID.hpp"
#include "pilot/Commands.hpp"
#include "platform/display/Renderer.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/Texture.hpp"

#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <ctime>
#include <fstream>

namespace trx {

namespace {

constexpr const char* grassHills = "lvl_06";
constexpr double nearX = 10'000;  // world units, of which a hundred are a metre
constexpr double farX = 500'000;

/// Since the machine started, as the kernel counts a process's start too.
double nowMs() {
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

/// The CPU time of this thread, or of the whole process with the renderer's threads, in milliseconds. Unlike the
/// time on the wall, it leaves out whatever else the machine runs meanwhile.
double cpuMs(clockid_t clock = CLOCK_THREAD_CPUTIME_ID) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

double processStartMs() {
    constexpr int startTimeField = 22;
    std::ifstream stat("/proc/self/stat");
    std::string field;
    for (int i = 0; i < startTimeField; ++i) stat >> field;
    return std::stod(field) * 1000 / static_cast<double>(sysconf(_SC_CLK_TCK));
}

/// `name` is a line of the process's status: "VmRSS:" now, "VmHWM:" at its peak.
double memoryMb(std::string_view name) {
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word;) {
        if (word == name && status >> word) return std::stod(word) / 1024;
    }
    throw HarnessFailure(fmt::format("the process's status has no {}", name));
}

double percentile(std::vector<double> samples, double share) {
    std::ranges::sort(samples);
    return samples.at(static_cast<std::size_t>(share * static_cast<double>(samples.size() - 1)));
}

double median(const std::vector<double>& samples) {
    return percentile(samples, 0.5);
}

class Bench : public Owner {
public:
    explicit Bench(const HarnessOptions& options) : _game(options) {}

    void measure() {
        _game.store("ZMB.default._gd", GlobalDataPropIDs::GAME_PLAYS, 8);  // the whole HUD, and no offer to continue
        measureStart();
        measureScreenChanges();
        measureDriving();
        measureMemory();
        for (std::size_t i = 0; i < _figures.size(); ++i) {
            fmt::print("{}\"{}\":{:.3f}", i == 0 ? "{" : ",", _figures[i].first, _figures[i].second);
        }
        fmt::print("}}\n");
    }

private:
    /// Runs one frame and gives its milliseconds: to the end of drawing if it is shown, else the main thread's CPU
    /// time without the GL calls.
    double frame(bool shown) {
        _game.setDrawEveryFrame(shown);
        const double start = shown ? nowMs() : cpuMs();
        _game.wait();
        if (shown) Renderer::getInstance().finish();
        _game.setDrawEveryFrame(false);
        return (shown ? nowMs() : cpuMs()) - start;
    }

    /// The CPU time of the whole process, the renderer's threads included, over one shown frame.
    double frameCpu() {
        _game.setDrawEveryFrame(true);
        const double start = cpuMs(CLOCK_PROCESS_CPUTIME_ID);
        _game.wait();
        Renderer::getInstance().finish();
        _game.setDrawEveryFrame(false);
        return cpuMs(CLOCK_PROCESS_CPUTIME_ID) - start;
    }

    /// The title picture's wait costs no time on the virtual clock. The window has the driver build the code of the
    /// first screens' draws in that still second, so the bench does too, and leaves out the time that it takes up to
    /// the second's end, as the window hides it there.
    void measureStart() {
        _game.boot();
        const double readying = readyDriver();
        frame(true);
        _figures.emplace_back("start_ms",
                              nowMs() - processStartMs() - std::min(readying, DelayForResolution::titleMilliseconds));
    }

    static double readyDriver() {
        Renderer& renderer = Renderer::getInstance();
        const double start = nowMs();
        renderer.prepareDrawStates(renderer.commonDrawStates());
        while (renderer.preparesDrawStates()) renderer.prepareQueuedDrawStates(DelayForResolution::titleMilliseconds);
        renderer.finish();
        return nowMs() - start;
    }

    void measureScreenChanges() {
        double longest = 0;
        const auto watch = [&](std::string_view event, const Value& params) {
            const double start = nowMs();
            _game.setDrawEveryFrame(true);
            _game.event(event, params);
            Renderer::getInstance().finish();
            longest = std::max(longest, nowMs() - start);
            for (int i = 0; i < 90; ++i) longest = std::max(longest, frame(true));
        };
        watch(ScreenNavID::CHANGE_SCREEN, Value::map({{"screen", "scr_sps"}, {"state", 1}}));
        watch(ScreenNavID::CHANGE_SCREEN, LevelScreen::runOn(_track));
        watch(LevelEvents::GAME_OVER_WINDOW, {});
        watch(GameEvent::RESTART_LEVEL, {});
        watch(ScreenNavID::CHANGE_SCREEN, LevelEvents::toGarage());
        watch(ScreenNavID::CHANGE_SCREEN, Value::map({{"screen", ScreenNavID::SCREEN_MAIN_MENU}}));
        _figures.emplace_back("change_ms", longest);
    }

    void measureDriving() {
        _ground.points = SectionChain(_track.terrainSettings()).outlineTo(2 * farX);
        startRun();

        std::vector<double> drawCalls;
        const std::vector<double> frames = drive(900, true, &drawCalls);
        _figures.emplace_back("frame_ms", median(frames));
        _figures.emplace_back("floor_ms", measureFloor());
        _figures.emplace_back("draw_calls", median(drawCalls));

        // In the main thread's CPU time, which a busy machine does not stretch as it stretches the time on the wall.
        // Near and far are measured in rounds, each in a fresh run, and their ratio is the median of the rounds'.
        constexpr int rounds = 5;
        std::vector<double> cpu;
        std::vector<double> ratios;
        for (int round = 0; round < rounds; ++round) {
            _game.event(ScreenNavID::CHANGE_SCREEN, LevelEvents::toGarage());
            _game.untilScreen("scr_sps");
            startRun();
            travelTo(nearX);
            const double near = paceOfDriving(1000, cpu);
            travelTo(farX);
            const double far = paceOfDriving(1000, cpu);
            ratios.push_back(far / near);
        }
        _figures.emplace_back("cpu_ms", median(cpu));
        _figures.emplace_back("cpu_worst_ms", percentile(cpu, 0.999));
        _figures.emplace_back("far_over_near", median(ratios));
        measurePause();
    }

    /// A shared machine slows the main thread now and then, by half or more, for seconds at a time; measured by CPU
    /// time alone, near and far moved by a third against each other whenever one of them fell into such a while.
    /// So every ten frames the same fixed piece of the game's work is timed too, and this gives the median of the
    /// frames' times over it, which a slower while moves little. The frames' own times go to `cpu`.
    double paceOfDriving(int frames, std::vector<double>& cpu) {
        constexpr int block = 10;
        std::vector<double> paces;
        for (double before = referenceMs(); frames > 0; frames -= block) {
            const std::vector<double> times = drive(block, false);
            const double after = referenceMs();
            for (const double time : times) paces.push_back(2 * time / (before + after));
            cpu.insert(cpu.end(), times.begin(), times.end());
            before = after;
        }
        return median(paces);
    }

    /// Outlines the first 200 m of the track, which costs the same whatever the run has built.
    double referenceMs() const {
        const double start = cpuMs();
        const Outline outline = SectionChain(_track.terrainSettings()).outlineTo(20'000);
        if (outline.empty()) throw HarnessFailure("the track has no ground");
        return cpuMs() - start;
    }

    /// The whole process's CPU in shown frames of a paused run against those of driving, and the peak memory so far,
    /// of a window of the real size that has shown the title, a run and its pause.
    void measurePause() {
        std::vector<double> driving;
        for (int i = 0; i < 300; ++i) driving.push_back(drivenFrameCpu());
        hold(0);
        _game.event(GameEvent::SHOW_OPTIONS_WINDOW);
        _game.untilWindow("OptionsWindow");
        std::vector<double> paused;
        for (int i = 0; i < 300; ++i) paused.push_back(frameCpu());
        _figures.emplace_back("paused_over_driving", median(paused) / median(driving));
        _figures.emplace_back("window_peak_mb", memoryMb("VmHWM:"));
    }

    double drivenFrameCpu() {
        Vehicle& vehicle = *_game.run()->vehicle();
        if (std::exchange(_crashed, false)) standAt(vehicle.objectPosition().x + 300);
        vehicle.fuelTank().fillUp();
        hold(_ground.carefulPedal(vehicle));
        return frameCpu();
    }

    /// A crash would end the measuring, so it only stands the vehicle up again.
    void startRun() {
        Vehicle& vehicle = *_game.startRun(grassHills).vehicle();
        vehicle.onHeadCollision_Sig.removeAll();
        vehicle.onHeadCollision_Sig.add(this, [this] { _crashed = true; });
    }

    std::vector<double> drive(int frames, bool shown, std::vector<double>* drawCalls = nullptr) {
        Vehicle& vehicle = *_game.run()->vehicle();
        std::vector<double> times;
        for (int i = 0; i < frames; ++i) {
            if (std::exchange(_crashed, false)) standAt(vehicle.objectPosition().x + 300);
            vehicle.fuelTank().fillUp();
            hold(_ground.carefulPedal(vehicle));
            const long before = Renderer::getInstance().drawCalls();
            times.push_back(frame(shown));
            if (drawCalls) drawCalls->push_back(static_cast<double>(Renderer::getInstance().drawCalls() - before));
        }
        hold(0);
        return times;
    }

    void hold(int pedal) {
        if (pedal == _pedal) return;
        if (_pedal != 0) _game.keyUp(_pedal > 0 ? Key::Right : Key::Left);
        if (pedal != 0) _game.keyDown(pedal > 0 ? Key::Right : Key::Left);
        _pedal = pedal;
    }

    void standAt(double x) { _game.run()->moveVehicle(x, _ground.yAt(x) - 120); }

    /// In hops, so that the whole way is built and dropped as in a real run.
    void travelTo(double goal) {
        const Vehicle& vehicle = *_game.run()->vehicle();
        for (double x = vehicle.objectPosition().x; x < goal; x += 100) {
            standAt(x);
            vehicle.fuelTank().fillUp();
            _game.wait();
        }
        drive(120, false);
    }

    /// A clear and three blended, textured layers over the whole window.
    static double measureFloor() {
        const Stage& stage = Stage::getInstance();
        Renderer& renderer = Renderer::getInstance();
        const Ref<Texture> veil = Texture::fromBitmap(Bitmap(512, 512, Pixel::of(0x4080C0, 0.5)));
        std::vector<double> times;
        for (int i = 0; i < 300; ++i) {
            const double start = nowMs();
            {
                Renderer::Pass pass(renderer, stage.viewport(), stage.area());
                pass.clear(0, 1);
                for (int layer = 0; layer < 3; ++layer) renderer.drawTexture(*veil, stage.area());
            }
            renderer.finish();
            times.push_back(nowMs() - start);
        }
        return median(times);
    }

    void measureMemory() {
        double afterTen = 0;
        for (int run = 1; run <= 100; ++run) {
            _game.event(ScreenNavID::CHANGE_SCREEN, LevelEvents::toGarage());
            _game.untilScreen("scr_sps");
            _game.startRun(grassHills);
            drive(300, false);
            frame(true);
            _game.event(LevelEvents::GAME_OVER_WINDOW);
            _game.wait(120);
            frame(true);
            if (run == 10) afterTen = memoryMb("VmRSS:");
        }
        _figures.emplace_back("rss_mb", memoryMb("VmHWM:"));
        _figures.emplace_back("growth_mb", memoryMb("VmRSS:") - afterTen);
    }

    Harness _game;
    LevelSettings& _track = *LevelPresets::getLevelSettings(grassHills);
    GroundLine _ground;
    bool _crashed = false;
    int _pedal = 0;
    std::vector<std::pair<const char*, double>> _figures;
};

}  // namespace

int benchCommand(Arguments& arguments) {
    if (auto options = arguments.harnessOptions()) {
        options->measuring = true;
        Bench(*options).measure();
    }
    return EXIT_SUCCESS;
}

}  // namespace trx
