#pragma once

#include "platform/core/Object.hpp"

#include <string>
#include <vector>

namespace trx {

class Sound;

/// Sounds that are muted or turned down together. The settings also hold for sounds that join later.
class SoundGroup : public Object {
public:
    explicit SoundGroup(std::string name) : _name(std::move(name)) {}

    const std::string& name() const { return _name; }
    bool mute() const { return _mute; }
    void setMute(bool mute);
    /// 0 to 1; multiplies each sound's own volume.
    double volume() const { return _volume; }
    void setVolume(double volume);

private:
    friend class SoundManager;

    void applyLevels();

    std::string _name;
    bool _mute = false;
    double _volume = 1;
    std::vector<Weak<Sound>> _sounds;
};

}  // namespace trx
