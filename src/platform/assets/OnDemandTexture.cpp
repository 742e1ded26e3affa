/*
 * Reads large pictures when they are needed and frees their pixels when others need the room. A
 * reader decodes a file into strips, beginSending() allocates the texture, and send() uploads the
 * rows, over several frames for pictures read ahead or at once in willBeDrawn(). The shared lists
 * hold weak references to what has GPU memory, what is being read and what waits its turn.
 * sendReadAhead() runs in the frame loop's timer phase, shares out a budget of bytes and then
 * starts the next waiting picture. Frame numbers of the last drawing and the last request decide
 * what may be freed.
 */
#include "platform/assets/OnDemandTexture.hpp"

#include "platform/core/ErrorEdge.hpp"
#include "platform/core/Errors.hpp"
#include "platform/core/Singleton.hpp"
#include "platform/runtime/FrameLoop.hpp"

#include <algorithm>
#include <array>
#include <fstream>
#include <limits>
#include <utility>

namespace trx {

namespace {

constexpr double fewestPixels = 65'536;  // a track's surface, a quarter of a megabyte, of which a screen shows one
/// Those read last stay while they fit in this, so that the moves within one screen, such as the garage's pickers,
/// read nothing again: the garage's picture, a sky and a ground, and room for another sky.
constexpr double keptBytes = 24e6;
/// What a frame sends of the pictures read ahead: a few milliseconds of the software renderer's time.
constexpr double sentBytesPerFrame = 4e6;
/// What a picture asked for in its turn holds of rows decoded and not yet sent; one asked for by what is about to
/// show it is read as fast as it can be.
constexpr double aheadInTurn = 1.1e6;
constexpr double aheadAtOnce = std::numeric_limits<double>::infinity();

// Created on first use, which also hooks the sending into the frame loop. The weak references keep
// no texture alive, so a user of the lists has to check for null first.
struct LoadedTextures : Owner {
    LoadedTextures() {
        FrameLoop::getInstance().on(FrameLoop::Phase::Timers).add(this, [] { OnDemandTexture::sendReadAhead(); });
    }

    std::vector<Weak<OnDemandTexture>> all;      // with GPU memory, some still being sent
    std::vector<Weak<OnDemandTexture>> reading;  // some may have been taken since
    std::vector<Weak<OnDemandTexture>> inTurn;   // waiting to be read, first first; some may have been read since
    bool readInTurn = false;                     // since the freed heap was last given back
    long previousForgetting = 0;                 // frame
};

/// Zero for a file that does not begin as a PNG does.
Point sizeOfPng(const std::string& path) {
    // A PNG starts with 8 bytes of signature, then the length and type of the IHDR chunk, then
    // width and height at 16 and 20, so 24 bytes tell the size without decoding.
    std::array<char, 24> header{};
    if (!std::ifstream(path, std::ios::binary).read(header.data(), header.size())) return {};
    if (std::string_view(&header[1], 3) != "PNG" || std::string_view(&header[12], 4) != "IHDR") return {};
    const auto numberAt = [&](std::size_t start) {
        double number = 0;
        // The numbers are big-endian: the bytes 0, 0, 4, 0 give 1024. The cast keeps bytes from
        // 128 up from counting as negative where char is signed.
        for (std::size_t i = start; i < start + 4; ++i) number = number * 256 + static_cast<unsigned char>(header[i]);
        return number;
    };
    return {numberAt(16), numberAt(20)};
}

}  // namespace

Ref<Texture> OnDemandTexture::ifLarge(PictureFile file, const TextureOptions& options) {
    const Point size = sizeOfPng(file.path);
    // Measured before resampling. 256 by 256 is just large enough; a file that is no PNG or cannot
    // be read has size zero and gives null too.
    if (size.x * size.y < fewestPixels) return nullptr;
    // Truncated to whole pixels: 333 at a ratio of 1.5 becomes 499. send() expects the reader to
    // deliver this many rows.
    const Point resampled{std::trunc(size.x * file.resampleRatio), std::trunc(size.y * file.resampleRatio)};
    return make<OnDemandTexture>(std::move(file), resampled, options);
}

OnDemandTexture::OnDemandTexture(PictureFile file, Point nativeSize, const TextureOptions& options)
    : Texture(nativeSize, nativeSize / options.scale, options.repeat), _file(std::move(file)) {}

// Clears the marks of pictures that have been drawn, so that they are the first to make room. One
// read ahead but not yet drawn gets a grace period: with calls at frames 100 and 200, one asked
// for at 90 survives the first call and is released by the second, while one asked for at 150
// survives both.
void OnDemandTexture::forgetUses() {
    auto& loaded = singleton<LoadedTextures>();
    for (const Weak<OnDemandTexture>& texture : loaded.all) {
        if (!texture) continue;
        if (!texture->_ahead) {
            texture->_lastDrawnIn = texture->_lastAskedIn = 0;
        } else if (texture->_lastAskedIn < loaded.previousForgetting) {
            texture->release();
        }
    }
    for (const Weak<OnDemandTexture>& texture : loaded.reading) {
        if (texture && texture->handle() == 0 && texture->_lastAskedIn < loaded.previousForgetting) {
            texture->_reading.reset();
        }
    }
    eraseBegun(loaded.reading);
    std::erase_if(loaded.inTurn, [&](const Weak<OnDemandTexture>& texture) {
        return !texture || texture->_lastAskedIn < loaded.previousForgetting;
    });
    // Set last, because the three tests above compare with the call before this one.
    loaded.previousForgetting = FrameLoop::getInstance().frameCount();
}

void OnDemandTexture::dropUnusedSince(long frame) {
    auto& loaded = singleton<LoadedTextures>();
    for (const Weak<OnDemandTexture>& texture : loaded.all) {
        // Pictures read ahead are spared, as they have yet to be drawn. release() leaves the list
        // as it is, so it can be called inside the loop; the emptied entries are erased
        // afterwards.
        if (texture && !texture->_ahead && texture->lastUsedIn() < frame) texture->release();
    }
    std::erase_if(loaded.all, [](const Weak<OnDemandTexture>& texture) { return !texture || texture->handle() == 0; });
}

void OnDemandTexture::prepare() {
    _lastAskedIn = FrameLoop::getInstance().frameCount();
    startReading(aheadAtOnce);
}

void OnDemandTexture::prepareInTurn() {
    // Stamped even if the picture is already loaded or waiting, since a fresh request is what
    // saves it in forgetUses().
    _lastAskedIn = FrameLoop::getInstance().frameCount();
    if (disposed() || handle() != 0 || _unreadable || _reading) return;
    auto& waiting = singleton<LoadedTextures>().inTurn;
    if (std::ranges::none_of(waiting, [this](const Weak<OnDemandTexture>& texture) { return texture.get() == this; })) {
        waiting.emplace_back(this);
    }
}

// Does nothing if the pixels are there, a reader is at work or the picture has failed before. A
// reader that prepareInTurn() led to therefore keeps its smaller limit when prepare() follows.
void OnDemandTexture::startReading(double aheadBytes) {
    if (disposed() || handle() != 0 || _unreadable || _reading) return;
    _reading = std::make_unique<StripReader>(_file, aheadBytes);
    singleton<LoadedTextures>().reading.emplace_back(this);
}

void OnDemandTexture::startNextInTurn() {
    auto& loaded = singleton<LoadedTextures>();
    std::erase_if(loaded.inTurn, [](const Weak<OnDemandTexture>& texture) {
        return !texture || texture->disposed() || texture->handle() != 0 || texture->_unreadable || texture->_reading;
    });
    // Waiting pictures are read one at a time, and not until everything else has been read and
    // sent.
    if (onTheirWay() > 0) return;
    // The strips of the last one read in turn came from the heap, which keeps what is freed.
    if (std::exchange(loaded.readInTurn, false)) FrameLoop::getInstance().giveBackFreedMemory();
    if (loaded.inTurn.empty()) return;
    loaded.readInTurn = true;
    // Copied before the erasure, which would shift another entry into the place of the front one.
    const Weak<OnDemandTexture> next = loaded.inTurn.front();
    loaded.inTurn.erase(loaded.inTurn.begin());
    next->startReading(aheadInTurn);
}

// A picture counts as being read until it has GPU memory and as being sent after that, so the test
// of handle() keeps it from counting in both lists.
int OnDemandTexture::onTheirWay() {
    const auto& loaded = singleton<LoadedTextures>();
    const auto count = [](const std::vector<Weak<OnDemandTexture>>& textures, auto onItsWay) {
        return std::ranges::count_if(textures, [&](const Weak<OnDemandTexture>& texture) {
            return texture && !texture->disposed() && onItsWay(*texture);
        });
    };
    return static_cast<int>(
        count(loaded.reading,
              [](const OnDemandTexture& texture) { return texture._reading != nullptr && texture.handle() == 0; }) +
        count(loaded.all, [](const OnDemandTexture& texture) { return texture.sending(); }));
}

// Cancels a waiting or running read and frees the pixels. A later request or drawing can read the
// picture again.
void OnDemandTexture::putAway() {
    std::erase_if(singleton<LoadedTextures>().inTurn,
                  [this](const Weak<OnDemandTexture>& texture) { return texture.get() == this; });
    _reading.reset();
    _lastDrawnIn = _lastAskedIn = 0;
    release();
}

void OnDemandTexture::sendReadAhead() {
    auto& loaded = singleton<LoadedTextures>();
    double bytes = sentBytesPerFrame;
    // Pictures already begun come first, so that they are finished before the budget goes to new
    // ones.
    for (const Weak<OnDemandTexture>& texture : loaded.all) {
        if (!texture || !texture->sending() || bytes <= 0) continue;
        guarded([&] { bytes -= texture->send(bytes, false); });
        // A failed send() has released the pixels, so a missing handle here means that the picture
        // could not be read.
        texture->_unreadable = texture->handle() == 0;
    }
    for (const Weak<OnDemandTexture>& texture : loaded.reading) {
        if (bytes <= 0) break;
        // A reader without a finished strip is passed over, so the frame does not wait for it.
        if (!texture || texture->disposed() || texture->handle() != 0 || !texture->_reading ||
            !texture->_reading->ready()) {
            continue;
        }
        guarded([&] {
            // Must come before beginSending(): it counts this picture's bytes on top of those
            // listed and drops a stale entry of it, whereas beginSending() adds it to the list.
            texture->makeRoom(FrameLoop::getInstance().frameCount());
            texture->beginSending();
            // Protects the picture from makeRoom() until it is first drawn.
            texture->_ahead = true;
            bytes -= texture->send(bytes, false);
        });
        texture->_unreadable = texture->handle() == 0;
    }
    eraseBegun(loaded.reading);
    startNextInTurn();
}

void OnDemandTexture::eraseBegun(std::vector<Weak<OnDemandTexture>>& readings) {
    std::erase_if(readings, [](const Weak<OnDemandTexture>& texture) {
        return !texture || !texture->_reading || texture->handle() != 0;
    });
}

// The picture has to be complete in this frame, so what is missing is read and sent at once,
// waiting for the reader if necessary. The frame is noted first because load() hands it to
// makeRoom().
void OnDemandTexture::willBeDrawn() {
    _lastDrawnIn = FrameLoop::getInstance().frameCount();
    _ahead = false;
    if (_unreadable) return;
    if (handle() == 0) guarded([this] { load(); });
    if (sending()) guarded([this] { send(pixelBytes(), true); });
    _unreadable = handle() == 0;
}

void OnDemandTexture::onDispose() {
    _unsent = {};
    _reading.reset();
    Texture::onDispose();
}

void OnDemandTexture::load() {
    makeRoom(_lastDrawnIn);
    // A reader that prepare() has started is used further, so the rows it has decoded are not
    // lost.
    if (!_reading) _reading = std::make_unique<StripReader>(_file, aheadAtOnce);
    beginSending();
}

void OnDemandTexture::makeRoom(long frame) {
    auto& loaded = singleton<LoadedTextures>().all;
    // Dead references have to go before the sort, which looks into each entry.
    std::erase_if(loaded, [](const Weak<OnDemandTexture>& other) { return !other || other->handle() == 0; });
    std::ranges::sort(loaded, {}, [](const Weak<OnDemandTexture>& other) { return other->lastUsedIn(); });
    double bytes = pixelBytes();
    for (const Weak<OnDemandTexture>& other : loaded) bytes += other->pixelBytes();
    // Frees the least recently used first. If this picture needs 8 MB and two old ones hold 10 MB
    // each, the total of 28 MB exceeds 24 MB; freeing the older leaves 18 MB and the loop stops.
    // If all are in recent use, the total stays above the limit.
    for (const Weak<OnDemandTexture>& other : loaded) {
        if (bytes <= keptBytes) break;
        // Drawn or asked for in this frame or the last, or read for a screen to come.
        if (other->lastUsedIn() + 1 >= frame || other->_ahead) continue;
        bytes -= other->pixelBytes();
        other->release();
    }
    std::erase_if(loaded, [](const Weak<OnDemandTexture>& other) { return other->handle() == 0; });
}

void OnDemandTexture::beginSending() {
    allocatePixels(_file.path);
    _unsent = {};
    _takenRows = _sentRows = 0;
    _sentOpaque = true;
    singleton<LoadedTextures>().all.emplace_back(this);
}

// Uploads whole rows within the budget and returns the bytes sent. With rows of 4,000 bytes and a
// budget of 10,000, two rows go and 8,000 is returned. The first row goes even if it exceeds the
// budget, so that a very wide picture still makes progress.
double OnDemandTexture::send(double bytes, bool waiting) {
    const double rowBytes = nativeWidth() * 4;
    double sent = 0;
    try {
        while (_sentRows < nativeHeight() && (sent == 0 || sent + rowBytes <= bytes)) {
            // Also true at the start, when there is no strip and both are zero. An empty strip
            // means that the reader has run out of rows too early.
            if (_takenRows == _unsent.height()) {
                if (!waiting && !_reading->ready()) break;
                _unsent = _reading->takeStrip();
                _takenRows = 0;
                if (_unsent.empty()) throw IOError("the picture " + _file.path + " has fewer rows than it said");
            }
            const int rows =
                std::min(_unsent.height() - _takenRows, std::max(1, static_cast<int>((bytes - sent) / rowBytes)));
            uploadRows(_unsent, _takenRows, rows, _sentRows);
            _sentOpaque = _sentOpaque && _unsent.opaqueRows(_takenRows, rows);
            _takenRows += rows;
            _sentRows += rows;
            sent += rows * rowBytes;
        }
    } catch (...) {
        // Leaves no half-filled texture behind; the callers recognise the failure by the missing
        // handle.
        release();
        throw;
    }
    // Whether the picture is opaque is known once all its rows have been looked at. The reader and
    // the last strip are of no more use then.
    if (_sentRows == nativeHeight()) {
        setOpaque(_sentOpaque);
        _unsent = {};
        _reading.reset();
    }
    return sent;
}

// Keeps the picture's file and its marks, so that it can be read afresh later.
void OnDemandTexture::release() {
    _unsent = {};
    _reading.reset();
    _ahead = false;
    releasePixels();
}

}  // namespace trx
