#pragma once

#include "platform/core/Object.hpp"

#include <string>

namespace trx {

/// An Ogg Vorbis file that can be played. Making one checks the file but decodes none of it, and needs no audio device.
class SoundClip : public Object {
public:
    /// `path` is a full path. Throws an IOError that names the file if it is missing, damaged or cut short.
    explicit SoundClip(std::string path);

    const std::string& path() const { return _path; }
    /// In milliseconds.
    double length() const { return _length; }
    /// Long clips are decoded while they play, which keeps start-up short. Only one of them is heard at a time.
    bool streamed() const { return _length > longestDecodedLength; }

private:
    static constexpr double longestDecodedLength = 15000;

    std::string _path;
    double _length = 0;
};

}  // namespace trx
