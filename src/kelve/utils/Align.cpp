/*
 * Moves display objects so that they share a centre or follow one another in a row or column. The
 * public methods pick an axis and hand the work to helpers written once for both directions, so a
 * change to a helper affects x and y alike. Items are moved in place, and sizes are read but never
 * changed.
 */
#include "kelve/utils/Align.hpp"

#include "platform/core/Numbers.hpp"

#include <algorithm>

namespace trx {

namespace {

// Member pointers that let one helper work on x with width or on y with height.
struct Axis {
    double (DisplayObject::*position)() const;
    void (DisplayObject::*setPosition)(double);
    double (DisplayObject::*size)() const;
};

constexpr Axis xAxis{&DisplayObject::x, &DisplayObject::setX, &DisplayObject::width};
constexpr Axis yAxis{&DisplayObject::y, &DisplayObject::setY, &DisplayObject::height};

double halve(double size, bool fastDivide) {
    return fastDivide ? half(size) : size / 2;
}

void centerOnItem(const Axis& axis, const DisplayObject& center, const DisplayItems& items, bool fastDivide) {
    for (DisplayObject* item : items) {
        if (!item) continue;
        // An item larger than the centre gives a negative spare and sticks out evenly on both
        // sides.
        const double spare = (center.*axis.size)() - (item->*axis.size)();
        (item->*axis.setPosition)((center.*axis.position)() + halve(spare, fastDivide));
    }
}

int centerOnLine(const Axis& axis, double line, const DisplayItems& items, bool fastDivide) {
    // Starting at 0 makes an empty list give 0.
    int largest = 0;
    for (DisplayObject* item : items) {
        if (!item) continue;
        const double size = (item->*axis.size)();
        (item->*axis.setPosition)(line - halve(size, fastDivide));
        largest = std::max(largest, toInt32(size));
    }
    return largest;
}

void lineUp(const Axis& axis, double position, const DisplayItems& items, double spacing) {
    for (DisplayObject* item : items) {
        if (!item) continue;
        (item->*axis.setPosition)(position);
        position += (item->*axis.size)() + spacing;
    }
}

double gapsOf(const DisplayItems& items, double spacing) {
    // The cast comes before the subtraction because size() is unsigned and would wrap for an empty
    // list.
    return (static_cast<double>(items.size()) - 1) * spacing;
}

}  // namespace

void Align::verticallyFromItem(const DisplayObject* centerItem, const DisplayItems& items, bool fastDivide) {
    centerOnItem(xAxis, *centerItem, items, fastDivide);
}

void Align::horizontallyFromItem(const DisplayObject* centerItem, const DisplayItems& items, bool fastDivide) {
    centerOnItem(yAxis, *centerItem, items, fastDivide);
}

int Align::aroundMiddleOnX(int middleX, const DisplayItems& items, double spacing, bool fastDivide) {
    if (items.size() == 1) return vertically(middleX, items, fastDivide);

    int total = toInt32(gapsOf(items, spacing));
    for (const DisplayObject* item : items) {
        // The sum is cut to a whole number after every item: widths of 10.6 and 10.6 with spacing
        // 5 give 5, 15, then 25.
        if (item) total = toInt32(total + item->width());
    }
    // For middleX 100, widths 30 and 50 and spacing 10, the total is 90, so the items start at 55
    // and 95 and end at 145.
    lineUp(xAxis, middleX - halve(total, fastDivide), items, spacing);
    return total;
}

double Align::aroundMiddleOnY(int middleY, const DisplayItems& items, double spacing, bool fastDivide) {
    // Unlike the row's total, this one keeps its fractions.
    double total = gapsOf(items, spacing);
    for (const DisplayObject* item : items) {
        if (item) total += item->height();
    }
    lineUp(yAxis, middleY - halve(total, fastDivide), items, spacing);
    return total;
}

int Align::horizontally(double centerY, const DisplayItems& items, bool fastDivide) {
    return centerOnLine(yAxis, centerY, items, fastDivide);
}

int Align::vertically(double centerX, const DisplayItems& items, bool fastDivide) {
    return centerOnLine(xAxis, centerX, items, fastDivide);
}

}  // namespace trx
