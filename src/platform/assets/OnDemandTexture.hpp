#pragma once

#include "platform/assets/PictureDecoder.hpp"
#include "platform/display/Texture.hpp"

#include <algorithm>
#include <memory>

namespace trx {

/// A large picture that takes memory only while it is in use: of the game's skies and grounds, one each shows at a
/// time. It is read when it is first drawn. When another is read and those in memory would be too many, the least
/// recently drawn or asked for of those out of sight give theirs back, and so do all out of sight after a screen
/// change. Asked for ahead of that, it is read beside the frame.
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
    void putAway() override;

protected:
    /// A file that cannot be read goes to the error edge, once, and the texture then draws nothing.
    void willBeDrawn() override;

private:
    void load();
    double pixelBytes() const { return nativeWidth() * nativeHeight() * 4; }
    long lastUsedIn() const { return std::max(_lastDrawnIn, _lastAskedIn); }

    PictureFile _file;
    std::unique_ptr<PictureDecoder> _reading;  // while the file is read ahead
    long _lastDrawnIn = 0;                     // frame
    long _lastAskedIn = 0;
    bool _unreadable = false;
};

}  // namespace trx
