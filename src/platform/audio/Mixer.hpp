#pragma once

#include <memory>

namespace trx {

class SoundClip;

/// The audio device. While it is closed, as it is in tests and on a machine without one, every operation does nothing.
/// It only makes the noise: what is playing, and for how long, is Sound's business.
class Mixer {
public:
    /// One playback. It goes stale when the playback ends, and is then ignored.
    struct Voice {
        int channel = 0;
        unsigned serial = 0;   ///< 0 for a playback that nobody hears
        bool refused = false;  ///< the device was open but could not play it
    };

    static Mixer& getInstance();
    Mixer();
    ~Mixer();

    /// Opens the default device; false if there is none.
    bool open();
    void close();
    bool isOpen() const { return _device != nullptr; }

    /// Decodes a clip now, so that its first playback does not stall a frame.
    void prepare(const SoundClip& clip);
    /// `repeats` is the number of passes after the first, or negative for no end. `volume` runs from 0 to 1, and `pan`
    /// from -1 (left) to 1.
    Voice play(const SoundClip& clip, int repeats, double volume, double pan);
    /// Whether the device has finished a playback, or never started it for want of a channel or a decodable file.
    /// Without a device nothing ends here.
    bool hasEnded(Voice voice) const;
    void adjust(Voice voice, double volume, double pan);
    /// Fades out over a few milliseconds, since a cut in mid-wave clicks.
    void stop(Voice voice);
    void setPaused(bool paused);

private:
    struct Device;

    std::unique_ptr<Device> _device;
};

}  // namespace trx
