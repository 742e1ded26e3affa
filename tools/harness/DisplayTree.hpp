#pragma once

#include "platform/display/Sprite.hpp"

#include <vector>

namespace trx {

/// Everything of one class in a tree of the display list, in drawing order.
template <class T>
std::vector<T*> findAll(DisplayObject& root) {
    std::vector<T*> found;
    if (auto* match = dynamic_cast<T*>(&root)) found.push_back(match);
    if (const auto* container = dynamic_cast<Sprite*>(&root)) {
        for (const auto& child : container->children()) {
            for (T* match : findAll<T>(*child)) found.push_back(match);
        }
    }
    return found;
}

/// The first in the tree with that name, or null.
inline DisplayObject* findNamed(DisplayObject& root, std::string_view name) {
    for (DisplayObject* object : findAll<DisplayObject>(root)) {
        if (object->name == name) return object;
    }
    return nullptr;
}

}  // namespace trx
