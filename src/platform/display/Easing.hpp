#pragma once

#include <string_view>

namespace trx {

/// Maps linear progress, 0 to 1, to eased progress.
using Easing = double (*)(double);

double linear(double t);
double easeIn(double t);
double easeOut(double t);
double easeInOut(double t);
double easeInBack(double t);
double easeOutBack(double t);
double easeOutElastic(double t);

/// The easing of that name, such as "easeOutBack"; null if there is none.
Easing easingNamed(std::string_view name);

}  // namespace trx
