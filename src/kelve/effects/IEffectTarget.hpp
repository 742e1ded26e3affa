#pragma once

namespace trx {

class EffectHolder;
class EffectReceiver;

/// An object that effects can be handed to: they act through its receiver, and are copied into its holder.
class IEffectTarget {
public:
    /// Either may be null.
    virtual EffectReceiver* effectReceiver() const = 0;
    virtual EffectHolder* effectHolder() const = 0;

protected:
    ~IEffectTarget() = default;
};

}  // namespace trx
