#pragma once

namespace trx::ui {

enum class Direction {
    None,  ///< children keep the positions that they are given
    Horizontal,
    Vertical,
};

/// Left or top, the middle, right or bottom. Stretch applies across a row or a column, to the controls in it.
enum class Alignment { Start, Center, End, Stretch };

struct Insets {
    double top = 0;
    double right = 0;
    double bottom = 0;
    double left = 0;
};

/// How a group places its children.
struct Layout {
    Direction direction = Direction::None;
    Alignment horizontalAlign = Alignment::Start;
    Alignment verticalAlign = Alignment::Start;
    double gap = 0;
    Insets padding{};

    static constexpr Layout row(Alignment align, double gap) {
        return {Direction::Horizontal, align, Alignment::Center, gap};
    }
    static constexpr Layout column(Alignment align, double gap) {
        return {Direction::Vertical, align, Alignment::Start, gap};
    }
    constexpr Layout padded(Insets insets) const { return {direction, horizontalAlign, verticalAlign, gap, insets}; }
};

}  // namespace trx::ui
