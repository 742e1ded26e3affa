#pragma once

#include "platform/assets/StripReader.hpp"
#include "platform/display/Texture.hpp"

#include <algorithm>
#include <memory>

namespace trx {

/// A large picture that takes memory only while it is in use: of the game's skies and grounds, one each shows at a
/// time. It is read when it is first drawn. When another is read and those in memory would be too many, the least
/// recently drawn or asked for of those out of sight give theirs back, and so do all out of sight after a screen
/// change. Asked for ahead of that, it is read beside the frame and sent to the GPU a strip of rows a frame as soon as
/// it is read, so that neither the frame that first draws it nor any other waits long.
class OnDemandTexture : public Texture {
public:
    /// Null, having read only the file's header, unless it is a PNG large enough for this to be worth it.
    static Ref<Texture> ifLarge(PictureFile file, const TextureOptions& options);

    OnDemandTexture(PictureFile file, Point nativeSize, const TextureOptions& options);

    /// Counts those in memory as not used since the start, for when what drew them is gone: a screen that was left.
    /// One asked for ahead is read on for one such change, since it is asked for the screen that follows, and dropped
    /// at the next.
    static void forgetUses();
    /// Gives back the pixels of those neither drawn nor asked for since that frame.
    static void dropUnusedSince(long frame);

    /// Starts reading the file on a thread of its own, unless the pixels are here or on their way. Either way they are
    /// kept for this frame and the next.
    void prepare() override;
    void prepareInTurn() override;
    void putAway() override;

    /// Once a frame: sends the next strips of those read ahead, at most a few megabytes in all, and then starts
    /// reading the next of those asked for in turn, if none is on its way.
    static void sendReadAhead();
    /// How many are being read, or have been and are being sent to the GPU.
    static int onTheirWay();

protected:
    /// A file that cannot be read goes to the error edge, once, and the texture then draws nothing.
    void willBeDrawn() override;
    void onDispose() override;

private:
    void load();
    void startReading(double aheadBytes);
    /// Leaves out of `readings` those that have taken GPU memory, or are read no longer.
    static void eraseBegun(std::vector<Weak<OnDemandTexture>>& readings);
    /// Starts reading the first of those waiting for their turn, unless another is on its way.
    static void startNextInTurn();
    /// Gives back the pixels of the least recently used of those out of sight, until this one fits beside the rest.
    void makeRoom(long frame);
    /// Takes GPU memory, for the rows of its reading.
    void beginSending();
    /// Sends rows worth at most `bytes`, one row at least, of those read so far, or `waiting` for them to be read;
    /// gives the bytes sent.
    double send(double bytes, bool waiting);
    void release();
    bool sending() const { return handle() != 0 && _reading; }
    double pixelBytes() const { return nativeWidth() * nativeHeight() * 4; }
    long lastUsedIn() const { return std::max(_lastDrawnIn, _lastAskedIn); }

    PictureFile _file;
    std::unique_ptr<StripReader> _reading;  // until all its rows are on the GPU
    Bitmap _unsent;                         // the strip being sent
    int _takenRows = 0;                     // of that strip
    int _sentRows = 0;
    bool _sentOpaque = true;
    /// Has its pixels, read for a screen that has not drawn it yet: kept as its reading would be.
    bool _ahead = false;
    long _lastDrawnIn = 0;  // frame
    long _lastAskedIn = 0;
    bool _unreadable = false;
};

}  // namespace trx
