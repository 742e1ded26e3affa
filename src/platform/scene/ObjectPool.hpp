#pragma once

#include "platform/core/Object.hpp"

#include <algorithm>
#include <vector>

namespace trx {

/// Objects that are made once and used again and again. It never shrinks; disposing it disposes them all, also those in
/// use. For objects that live in a scene, see ScenePool.
template <class T>
class ObjectPool : public Object {
public:
    /// `growthRate` objects are made whenever it runs dry.
    explicit ObjectPool(int growthRate = 10) : _growthRate(std::max(growthRate, 1)) {}

    /// Makes `count` more objects.
    void fill(int count) {
        for (int made = 0; made < count; ++made) _free.push_back(_all.emplace_back(create()));
    }

    T* get() {
        if (_free.empty()) fill(_growthRate);
        T* object = _free.back();
        _free.pop_back();
        onRecycle(*object);
        return object;
    }

    /// Takes back an object that get() gave. Releasing it twice does no harm.
    void release(T* object) {
        if (disposed() || std::ranges::find(_free, object) != _free.end()) return;
        onRelease(*object);
        _free.push_back(object);
    }

    int size() const { return static_cast<int>(_all.size()); }
    int numFree() const { return static_cast<int>(_free.size()); }

protected:
    virtual Ref<T> create() = 0;
    /// Runs as an object is handed out.
    virtual void onRecycle(T&) {}
    /// Runs as an object comes back.
    virtual void onRelease(T&) {}

    void onDispose() override {
        _free.clear();
        for (const Ref<T>& object : std::exchange(_all, {})) object->dispose();
        Object::onDispose();
    }

private:
    int _growthRate;
    std::vector<Ref<T>> _all;
    std::vector<T*> _free;
};

}  // namespace trx
