/*
 * Turns frame ticks, touches, keys and application activation into one set of argument-free
 * notifications. StaticManagers keeps the current GlobalStage in a singleton slot and hands it
 * out. construct() subscribes to the platform's sources, and their handlers pass through
 * announce(), which calls the listeners stored under the event's type. Disposal clears listeners,
 * stage and focus, after which the queries fall back to 0 or null.
 */
#include "game/utils/GlobalStage.hpp"

#include "platform/core/Errors.hpp"
#include "platform/core/Numbers.hpp"
#include "platform/core/Singleton.hpp"
#include "platform/display/Stage.hpp"
#include "platform/runtime/FrameLoop.hpp"
#include "platform/runtime/Input.hpp"
#include "platform/runtime/Lifecycle.hpp"

#include <algorithm>

namespace trx {

namespace {
struct GlobalStageSlot {
    Ref<GlobalStage> stage;
};
}  // namespace

void StaticManagers::_init(Stage* stage) {
    // A null stage makes the constructor throw before the assignment, so the slot keeps what it
    // held. A second call replaces the earlier GlobalStage.
    singleton<GlobalStageSlot>().stage = make<GlobalStage>(stage);
}

IGlobalStage* StaticManagers::_globalStage() {
    return singleton<GlobalStageSlot>().stage;
}

GlobalStage::GlobalStage(Stage* stage) : _stage(stage) {
    if (!stage) throw ArgumentError("stage is null");
}

void GlobalStage::construct() {
    Object::construct();
    using enum EventType;
    FrameLoop::getInstance().on(FrameLoop::Phase::Update).add(this, [this](double frameTime) {
        // Listeners of the signal run before the EnterFrame callbacks of the same frame.
        _enterFrame._dispatchEvent(frameTime);
        announce(EnterFrame);
    });
    Input::getInstance().touch.add(this, &GlobalStage::onTouch);
    Input::getInstance().key.add(this, [this](const KeyEvent& event) { announce(event.down ? KeyDown : KeyUp); });
    Lifecycle::getInstance().activated.add(this, [this] { announce(Activate); });
    Lifecycle::getInstance().deactivated.add(this, [this] { announce(Deactivate); });
}

void GlobalStage::onDispose() {
    _stage = nullptr;
    _focus = nullptr;
    _mouse = {};
    _callbacks = {};
    _enterFrame.removeAll();
    Object::onDispose();
}

void GlobalStage::_addEventListener(EventType type, Callback<> callback) {
    // Callbacks that have become empty are swept out on an addition, which keeps them from piling
    // up in the list.
    std::erase_if(callbacksOf(type), [](const Callback<>& old) { return !old; });
    callbacksOf(type).push_back(std::move(callback));
}

void GlobalStage::_removeEventListener(EventType type, const Owner& owner) {
    auto& callbacks = callbacksOf(type);
    const auto first =
        std::ranges::find_if(callbacks, [&](const Callback<>& callback) { return callback.belongsTo(owner); });
    if (first != callbacks.end()) callbacks.erase(first);
}

void GlobalStage::announce(EventType type) {
    // Iterating a copy means that a callback added meanwhile waits for the next announcement, and
    // one removed meanwhile is still called in this one.
    for (const Callback<>& callback : std::vector(callbacksOf(type))) callback();  // they may add and remove
}

void GlobalStage::onTouch(const RawTouch& touch) {
    // The position is stored before the announcement, so a listener that asks for _mouseX() gets
    // this touch's. A stationary touch updates it too, but announces nothing.
    if (_stage) _mouse = _stage->pointAt(touch.position);
    switch (touch.phase) {
        case TouchPhase::Began: return announce(EventType::MouseDown);
        case TouchPhase::Ended: return announce(EventType::MouseUp);
        case TouchPhase::Hover:
        case TouchPhase::Moved: return announce(EventType::MouseMove);
        case TouchPhase::Stationary: return;
    }
}

unsigned GlobalStage::_frameRate() const {
    return _stage ? toUint32(FrameLoop::getInstance().frameRate()) : 0;
}

void GlobalStage::_setFrameRate(unsigned rate) {
    if (_stage) FrameLoop::getInstance().setFrameRate(rate);
}

int GlobalStage::_width() const {
    return _stage ? _stage->stageWidth() : 0;
}

int GlobalStage::_height() const {
    return _stage ? _stage->stageHeight() : 0;
}

int GlobalStage::_mouseX() const {
    return toInt32(_mouse.x);
}

int GlobalStage::_mouseY() const {
    return toInt32(_mouse.y);
}

void GlobalStage::_setStageFocus(DisplayObject* object) {
    if (_stage) _focus = object ? object : _stage.get();
}

}  // namespace trx
