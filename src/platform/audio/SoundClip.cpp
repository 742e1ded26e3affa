#include "platform/audio/SoundClip.hpp"

#include "platform/core/Errors.hpp"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

namespace trx {

SoundClip::SoundClip(std::string path) : _path(std::move(path)) {
    OggVorbis_File file;
    if (ov_fopen(_path.c_str(), &file) != 0) throw IOError("Cannot read the sound " + _path);
    _length = ov_time_total(&file, -1) * 1000;
    ov_clear(&file);
    if (_length <= 0) throw IOError("No audio in the sound " + _path);
}

}  // namespace trx
