#pragma once

namespace trx {

class IObjective;

/// The view of one stack's active objective. Take it from its stack before it ends.
class IObjectiveDisplay {
public:
    virtual void displayObjective(const IObjective& objective) = 0;
    virtual void displayNoObjective() = 0;
    /// 0 to 100.
    virtual void setPercentageUnlocked(int percentage) = 0;

protected:
    ~IObjectiveDisplay() = default;
};

}  // namespace trx
