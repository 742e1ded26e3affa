#pragma once

#include "platform/physics/internal/JointRows.hpp"

#include <chipmunk/chipmunk.h>

namespace trx::physics {

struct JointSettings;

/// Solves the rows of one joint as a block.
///
/// The rows are first made orthogonal to each other under the bodies' inverse masses. Each can then be solved alone,
/// exactly, with a range of allowed speeds, and a row that the bodies cannot answer (two locked rotations) drops out.
///
/// A rigid joint works off its error through the bodies' bias velocities, which move them but are then forgotten, so
/// correcting adds no energy. A soft one does it through their real velocities.
class JointSolver {
public:
    /// Forgets the impulses that would start off the next sub-step.
    void reset() { *this = {}; }
    void prepare(const JointRows& rows, const JointSettings& settings, cpBody& body1, cpBody& body2, double subStep,
                 double step);
    void warmStart(double scale);
    void iterate();

    /// Whether the last iteration wanted more than the force limit.
    bool overloaded() const { return _overloaded; }

private:
    using Numbers = std::array<double, JointRows::capacity>;

    /// One kind of velocity, real or bias: the speeds that each row allows and the impulse that it has given.
    struct Channel {
        Numbers slowest{};
        Numbers fastest{};
        Numbers impulse{};
    };
    struct Velocities {
        cpVect& linear1;
        double& angular1;
        cpVect& linear2;
        double& angular2;
    };

    void allowRigidSpeeds(int index, const JointRows::Row& row, double errorScale, double subStep);
    void allowSoftSpeeds(int index, const JointRows::Row& row, double speedPerError);
    void orthogonalise(int index);
    double coupling(const Axis& a, const Axis& b) const;
    bool solve(Channel& channel, const Velocities& velocities) const;
    bool limitForce(Numbers& impulses) const;
    void apply(const Numbers& impulses, const Velocities& velocities) const;

    cpBody* _body1 = nullptr;
    cpBody* _body2 = nullptr;
    int _count = 0;
    std::array<Axis, JointRows::capacity> _axes;
    std::array<Numbers, JointRows::capacity> _shares{};  // [i][j]: how much of axis j was taken out of axis i
    Numbers _response{};                                 // speed gained per impulse
    Numbers _mass{};                                     // impulse given per missing speed, softened
    Channel _real;
    Channel _bias;
    bool _corrects = false;  // whether the bias channel is in use
    double _softness = 0;
    double _maxImpulse = 0;
    bool _overloaded = false;
};

}  // namespace trx::physics
