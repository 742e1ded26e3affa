/*
 * Computes the impulses that hold two Chipmunk bodies to one joint's rows. prepare turns the rows
 * into orthogonal axes with allowed speeds and masses, warmStart gives back the impulses kept from
 * the sub-step before, and iterate corrects them, both by changing the bodies' velocities in
 * place. prepare must run first, since the other two use the body pointers, axes and masses that
 * it stores. Real impulses outlive it, while bias impulses start again from zero.
 */
#include "platform/physics/internal/JointSolver.hpp"

#include "platform/core/Numbers.hpp"
#include "platform/physics/internal/Native.hpp"

#include <algorithm>

namespace trx::physics {

namespace {

constexpr double correctedShare = 0.5;  // of a rigid joint's error, per sub-step
constexpr double leastResponse = 1e-14;
constexpr double unlimited = std::numeric_limits<double>::infinity();

}  // namespace

void JointSolver::prepare(const JointRows& rows, const JointSettings& settings, cpBody& body1, cpBody& body2,
                          double subStep, double step) {
    _body1 = &body1;
    _body2 = &body2;
    _count = static_cast<int>(rows.rows().size());
    _corrects = settings.stiff && !rows.driven();
    _softness = 0;
    _maxImpulse = std::max(settings.maxForce, 0.0) * subStep;
    _overloaded = false;
    _bias.impulse = {};

    const double error = rows.error();
    const double maxError = std::max(settings.maxError, 0.0);
    // An error of 8 with a limit of 2 gives 0.25, so the joint corrects as if it were off by 2.
    const double errorScale = error > maxError ? maxError / error : 1;

    const bool soft = !settings.stiff && !rows.driven();
    const double omega = 2 * pi * settings.frequency;
    if (soft) {
        // The added term keeps the damping that solving one whole step would bring; nearly undamped springs rely on it.
        const double zeta = std::max(settings.damping, 0.0) + omega * (step - subStep) / 2;
        // With a sub-step of 0.01, omega 10 and zeta 1 this is 1 / (0.1 * 2.1), about 4.76, and
        // orthogonalise then divides the row's mass by 5.76.
        _softness = 1 / (subStep * omega * (2 * zeta + subStep * omega));
        // The negated test catches NaN too. With no rows the joint does nothing, and the last loop
        // clears its impulses.
        if (!(omega > 0) || !usable(omega) || !usable(_softness)) _count = 0;
    }

    for (int i = 0; i < _count; ++i) {
        const JointRows::Row& row = rows.rows()[i];
        _axes[i] = row.axis;
        if (rows.driven()) {
            _real.slowest[i] = _real.fastest[i] = row.value;
        } else if (!soft) {
            allowRigidSpeeds(i, row, errorScale, subStep);
        } else if (row.min < row.max && row.error() == 0) {
            _count = i;  // slack, and the last row
            break;
        } else {
            allowSoftSpeeds(i, row, -subStep * omega * omega * _softness * errorScale);
        }
        orthogonalise(i);
    }
    for (int i = 0; i < JointRows::capacity; ++i) {
        if (i >= _count || _mass[i] == 0 || !usable(_real.impulse[i])) _real.impulse[i] = 0;
    }
}

// A value of 3 in a range of 0 to 5, with a sub-step of 0.01, may move at -300 to 200. Beyond a
// limit, the clamp to 0 stops it from moving further out.
void JointSolver::allowRigidSpeeds(int index, const JointRows::Row& row, double errorScale, double subStep) {
    const double correction = -correctedShare * errorScale * row.error() / subStep;
    if (row.min == row.max) {
        _real.slowest[index] = _real.fastest[index] = 0;
        _bias.slowest[index] = _bias.fastest[index] = correction;
        return;
    }
    // Towards a limit, just the speed that reaches it within the sub-step.
    _real.slowest[index] = std::min((row.min - row.value) / subStep, 0.0);
    _real.fastest[index] = std::max((row.max - row.value) / subStep, 0.0);
    // Beyond a limit the correction replaces that bound, so the bias speed must lead back at least
    // that fast.
    _bias.slowest[index] = row.value < row.min ? correction : _real.slowest[index];
    _bias.fastest[index] = row.value > row.max ? correction : _real.fastest[index];
}

void JointSolver::allowSoftSpeeds(int index, const JointRows::Row& row, double speedPerError) {
    _real.slowest[index] = _real.fastest[index] = speedPerError * row.error();
    if (row.min == row.max) return;
    if (row.value < row.min) {
        // Bodies that already return faster than asked are not held back.
        _real.fastest[index] = unlimited;
    } else {
        _real.slowest[index] = -unlimited;
    }
}

double JointSolver::coupling(const Axis& a, const Axis& b) const {
    return a.linear.dot(b.linear) * (_body1->m_inv + _body2->m_inv) + a.angular1 * b.angular1 * _body1->i_inv +
           a.angular2 * b.angular2 * _body2->i_inv;
}

void JointSolver::orthogonalise(int index) {
    Axis& axis = _axes[index];
    for (int earlier = 0; earlier < index; ++earlier) {
        const Axis& other = _axes[earlier];
        const double share = _mass[earlier] == 0 ? 0 : coupling(axis, other) / _response[earlier];
        _shares[index][earlier] = share;
        axis = {axis.linear - other.linear * share, axis.angular1 - other.angular1 * share,
                axis.angular2 - other.angular2 * share};
        // An earlier row is never a range, so it allows one speed.
        for (Channel* channel : {&_real, &_bias}) {
            // The earlier row's share leaves the speed as it left the axis: with a share of 0.5
            // and an earlier speed of 4, a range of 0 to 10 becomes -2 to 8.
            channel->slowest[index] -= share * channel->slowest[earlier];
            channel->fastest[index] -= share * channel->slowest[earlier];
        }
    }
    _response[index] = coupling(axis, axis);
    // A row that repeats earlier ones is left with almost no axis, and dividing by its response
    // would give a huge impulse.
    _mass[index] = _response[index] > leastResponse ? 1 / (_response[index] * (1 + _softness)) : 0;
}

void JointSolver::warmStart(double scale) {
    // The stored impulses are scaled too, not just those applied, because solve subtracts them as
    // what the bodies have received.
    for (double& impulse : _real.impulse) impulse *= scale;
    apply(_real.impulse, {_body1->v, _body1->w, _body2->v, _body2->w});
}

void JointSolver::iterate() {
    if (_count == 0) return;
    _overloaded = solve(_real, {_body1->v, _body1->w, _body2->v, _body2->w});
    if (_corrects) solve(_bias, {_body1->v_bias, _body1->w_bias, _body2->v_bias, _body2->w_bias});
}

inline bool JointSolver::solve(Channel& channel, const Velocities& velocities) const {
    // All speeds are read before any impulse is applied. That is exact only because the axes are
    // orthogonal: no row's impulse changes another row's speed.
    const Point relative = toPoint(velocities.linear2) - toPoint(velocities.linear1);
    Numbers impulses{};
    for (int i = 0; i < _count; ++i) {
        const Axis& axis = _axes[i];
        const double speed =
            axis.linear.dot(relative) + axis.angular1 * velocities.angular1 + axis.angular2 * velocities.angular2;
        // The speed without this row's impulse so far, so that each pass finds the whole impulse
        // anew. A speed already within the range gives 0, which takes back what was given before.
        const double unaided = speed - _response[i] * channel.impulse[i];
        const double allowed = std::min(std::max(unaided, channel.slowest[i]), channel.fastest[i]);
        impulses[i] = (allowed - unaided) * _mass[i];
    }
    const bool limited = _maxImpulse < unlimited && limitForce(impulses);

    Numbers change{};
    for (int i = 0; i < _count; ++i) change[i] = impulses[i] - std::exchange(channel.impulse[i], impulses[i]);
    apply(change, velocities);
    return limited;
}

bool JointSolver::limitForce(Numbers& impulses) const {
    // The limit holds for the impulses along the joint's own axes, not the orthogonal ones.
    Numbers own = impulses;
    double squared = 0;
    // Undoes orthogonalise from the last row back. With a share of 0.5, impulses of 5 and 4 are 3
    // and 4 along the joint's own axes, of length 5; a limit of 2.5 then halves both.
    for (int i = _count - 1; i >= 0; --i) {
        for (int earlier = 0; earlier < i; ++earlier) own[earlier] -= _shares[i][earlier] * own[i];
        squared += own[i] * own[i];
    }
    // Also returns where both sides are 0, before the division by the root.
    if (squared <= _maxImpulse * _maxImpulse) return false;
    for (double& impulse : impulses) impulse *= _maxImpulse / std::sqrt(squared);
    return true;
}

inline void JointSolver::apply(const Numbers& impulses, const Velocities& velocities) const {
    Axis sum;
    for (int i = 0; i < _count; ++i) {
        sum.linear += _axes[i].linear * impulses[i];
        sum.angular1 += _axes[i].angular1 * impulses[i];
        sum.angular2 += _axes[i].angular2 * impulses[i];
    }
    // The bodies get opposite linear impulses, whereas the signs of the angular ones are already
    // in the axis.
    velocities.linear1 = toNative(toPoint(velocities.linear1) - sum.linear * _body1->m_inv);
    velocities.linear2 = toNative(toPoint(velocities.linear2) + sum.linear * _body2->m_inv);
    velocities.angular1 += sum.angular1 * _body1->i_inv;
    velocities.angular2 += sum.angular2 * _body2->i_inv;
}

}  // namespace trx::physics
