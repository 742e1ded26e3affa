#include "platform/audio/SoundClip.hpp"

#include "platform/core/Errors.hpp"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <ogg/ogg.h>
#include <vorbis/vorbisfile.h>

#include <fstream>

namespace trx {
namespace {

/// Whether the file is whole Ogg pages from start to end, each with its checksum right, the last closing the stream.
/// The decoder would end a playback early at a damaged page without saying so, and a cut file still tells a length.
bool isWholeStream(const std::string& path) {
    constexpr long readSize = 16384;
    std::ifstream file(path, std::ios::binary);
    ogg_sync_state sync;
    ogg_sync_init(&sync);
    bool whole = true;
    bool ended = false;
    while (whole) {
        ogg_page page;
        const int found = ogg_sync_pageout(&sync, &page);
        if (found < 0 || (found > 0 && ended)) {
            whole = false;  // bytes that are no page, or a page after the last one
        } else if (found > 0) {
            ended = ogg_page_eos(&page) != 0;
        } else {
            char* buffer = ogg_sync_buffer(&sync, readSize);
            file.read(buffer, readSize);
            if (file.gcount() == 0) break;
            ogg_sync_wrote(&sync, file.gcount());
        }
    }
    const bool leftOver = sync.fill > sync.returned;  // the start of a page that the file lacks the rest of
    ogg_sync_clear(&sync);
    return whole && ended && !leftOver;
}

}  // namespace

SoundClip::SoundClip(std::string path) : _path(std::move(path)) {
    OggVorbis_File file;
    if (ov_fopen(_path.c_str(), &file) != 0) throw IOError("Cannot read the sound " + _path);
    _length = ov_time_total(&file, -1) * 1000;
    ov_clear(&file);
    if (_length <= 0) throw IOError("No audio in the sound " + _path);
    if (!isWholeStream(_path)) throw IOError("The sound " + _path + " is damaged or cut short");
}

}  // namespace trx
