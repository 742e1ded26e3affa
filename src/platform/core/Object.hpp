#pragma once

#include "platform/core/Owner.hpp"

#include <concepts>
#include <cstddef>
#include <utility>

namespace trx {

template <class T>
class Ref;

/// Base of everything that can be disposed inside its own call stack: display objects, scene objects, textures.
///
/// An object is made by make<T>() and held by Refs. It is never freed before the end of the frame, so a plain pointer
/// or reference is good for the rest of the frame in which it was obtained. To keep one longer, use Ref or Weak.
class Object : public Owner {
public:
    /// Ends the object's life logically: its callbacks end, Weaks to it read null, and onDispose() runs. May be
    /// repeated. An object that loses its last Ref undisposed is disposed at the end of that frame.
    void dispose();
    bool disposed() const { return _disposed; }

protected:
    Object() = default;
    virtual ~Object() = default;

    /// Second construction phase, where virtual calls work. Overrides call their base first.
    virtual void construct() {}
    /// Runs once. Overrides call their base last.
    virtual void onDispose() {}

private:
    template <class T>
    friend class Ref;
    template <class T, class... Args>
    friend Ref<T> make(Args&&... args);
    friend void freeUnreferencedObjects();

    void retain() { ++_references; }
    void release() {
        if (--_references == 0) markUnreferenced();
    }
    void markUnreferenced();

    int _references = 0;
    bool _disposed = false;
    bool _awaitsFreeing = false;
    Object* _nextToFree = nullptr;
};

/// Disposes and frees every object that no Ref holds. The frame loop calls it last in each frame.
void freeUnreferencedObjects();

/// Shared ownership of an Object. Converts from and to a plain pointer. T may be incomplete where a Ref is only
/// declared, copied or destroyed, so headers can get by with forward declarations.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <std::convertible_to<Object*> Pointer>
    requires std::convertible_to<Pointer, T*> Ref(Pointer pointer) : Ref(pointer, pointer) {}
    Ref(const Ref& other) : Ref(other._pointer, other._object) {}
    Ref(Ref&& other) noexcept { swap(other); }
    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : Ref(other._pointer, other._object) {}
    Ref& operator=(Ref other) noexcept {
        swap(other);
        return *this;
    }
    ~Ref() {
        if (_object) _object->release();
    }

    T* get() const { return _pointer; }
    T* operator->() const { return _pointer; }
    T& operator*() const { return *_pointer; }
    operator T*() const { return _pointer; }

    /// Disposes the object, if there is one, and lets go of it.
    void disposeAndReset() {
        Ref held = std::move(*this);
        if (held._object) held._object->dispose();
    }

private:
    template <class U>
    friend class Ref;

    Ref(T* pointer, Object* object) : _pointer(pointer), _object(object) {
        if (_object) _object->retain();
    }
    void swap(Ref& other) noexcept {
        std::swap(_pointer, other._pointer);
        std::swap(_object, other._object);
    }

    T* _pointer = nullptr;
    Object* _object = nullptr;
};

/// A reference back or sideways to any Owner. Reads null once its target is disposed or destroyed.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    template <class U>
    requires std::convertible_to<U*, T*> Weak(U* target)
        : _pointer(target), _lifetime(target ? target->lifetime() : Lifetime()) {}
    template <class U>
    requires std::convertible_to<U*, T*> Weak(const Ref<U>& target) : Weak(target.get()) {}

    T* get() const { return _lifetime.alive() ? _pointer : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    operator T*() const { return get(); }

private:
    T* _pointer = nullptr;
    Lifetime _lifetime;
};

/// Makes an object in two phases: its constructor, then construct().
template <class T, class... Args>
Ref<T> make(Args&&... args) {
    Ref<T> object(new T(std::forward<Args>(args)...));
    static_cast<Object&>(*object).construct();
    return object;
}

}  // namespace trx
