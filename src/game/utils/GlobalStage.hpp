/*
 * Declares the concrete global stage and the static access point to it. Listeners register either
 * by event type, in per-type lists, or directly on the frame signal that _onEnterFrame() hands out
 * by reference. The stage queries read weak references that disposal empties, which is why they
 * are guarded in the source file.
 */
#pragma once

#include "game/utils/EnterFrameSignal.hpp"
#include "game/utils/IGlobalStage.hpp"
#include "platform/core/Geometry.hpp"
#include "platform/core/Object.hpp"

#include <array>

namespace trx {

struct RawTouch;

/// The IGlobalStage of the runtime's stage.
class GlobalStage : public Object, public IGlobalStage {
public:
    /// Throws an ArgumentError for no stage.
    explicit GlobalStage(Stage* stage);

    void _addEventListener(EventType type, Callback<> callback) override;
    void _removeEventListener(EventType type, const Owner& owner) override;
    Signal<>& _onEnterFrame() override { return _enterFrame; }

    Stage* _getStage() const override { return _stage; }
    unsigned _frameRate() const override;
    void _setFrameRate(unsigned rate) override;
    int _width() const override;
    int _height() const override;
    int _mouseX() const override;
    int _mouseY() const override;
    DisplayObject* _stageFocus() const override { return _focus; }
    void _setStageFocus(DisplayObject* object) override;

    void _dispose() override { dispose(); }

protected:
    void construct() override;
    void onDispose() override;

private:
    // The enumerator's value is the index: MouseDown, the second, uses list 1.
    std::vector<Callback<>>& callbacksOf(EventType type) { return _callbacks[static_cast<std::size_t>(type)]; }
    void announce(EventType type);
    void onTouch(const RawTouch& touch);

    EnterFrameSignal _enterFrame;
    // Stage and focused object are owned elsewhere; this class must not be what keeps them alive.
    Weak<Stage> _stage;
    Weak<DisplayObject> _focus;
    Point _mouse;
    // Deactivate is 7, which gives 8 lists. An enumerator placed after it would index past the end
    // unless this size follows.
    std::array<std::vector<Callback<>>, static_cast<std::size_t>(EventType::Deactivate) + 1> _callbacks;
};

/// Holds the one GlobalStage of the run.
struct StaticManagers {
    static void _init(Stage* stage);
    /// Null before _init().
    static IGlobalStage* _globalStage();
};

}  // namespace trx
